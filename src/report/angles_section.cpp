// "ANGULOS AJUSTADOS E  DESVIOS PADROES": one row per angle row.
#include "report/angles_section.h"

#include "model/numeric_guards.h"
#include "observations/geometry.h"

namespace kovlan {

void ReportAdjustedAngles(OutputUnit& report, const std::vector<AdjustedAngle>& angles) {
  static const Layout heading(
      "(/,/,/,/,' ','ANGULOS AJUSTADOS E  DESVIOS PADROES',/,/,9X,'ANGULOS HORARIOS',38X,'d.p.',/,' ',4X,"
      "'EM',8X,'DE',8X,'PARA     ',6X,'grau',3X,'min',3X,'seg',7X,'seg',/)");
  static const Layout angleRow("(' ',A8,2X,A8,2X,A8,11X,I3,3X,I2,3X,F5.2,1X,F10.2)");
  WriteWithLayout(report, heading);
  for (const AdjustedAngle& a : angles) {
    if (!a.computed) {
      WriteWithLayout(report, angleRow,
                      {a.atName.view(), a.backName.view(), a.aheadName.view(), 0, 0, NOT_A_NUMBER, NOT_A_NUMBER});
      continue;
    }
    const Dms dms = RadiansToDms(a.angle);
    WriteWithLayout(report, angleRow,
                    {a.atName.view(), a.backName.view(), a.aheadName.view(), dms.degrees, dms.minutes, dms.seconds,
                     a.sigma});
  }
}

}  // namespace kovlan

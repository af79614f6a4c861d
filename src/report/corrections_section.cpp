// The iteration banner and the section "RESULTADO DO AJUSTAMENTO".
#include "report/corrections_section.h"

#include "report/report_separator.h"

namespace kovlan {

void WriteIterationBanner(OutputUnit& report, int iteration) {
  static const Layout banner("(/,/,/,10X,20('*'),/,10X,'iteracao ',I2,/,10X,20('*'))");
  WriteWithLayout(report, banner, {iteration});
}

void WriteCorrectionsSection(OutputUnit& report, const std::vector<StationCorrection>& corrections) {
  static const FormLayout heading(
      "(/,/,' ','RESULTADO DO AJUSTAMENTO(metros)',/,' ',{+s3}7X,'COORDENADAS APROXIMADAS',8X,'CORRECOES ',9X,"
      "'COORDENADAS',' AJUSTADAS',/,' ',{+s3}'EST',10X,'NORTE',9X,'ESTE',5X,'DELTA N',1X,'DELTA E',7X,'NORTE',9X,"
      "'ESTE',/)");
  static const FormLayout line("(' ',I{s3},1X,A4,F12.3,F12.3,F8.3,F8.3,F15.3,1X,F13.3)");
  WriteReportSeparator(report);
  WriteWithLayout(report, heading);
  for (const StationCorrection& c : corrections) {
    WriteWithLayout(report, line,
                    {c.station, c.name, c.oldNorth, c.oldEast, c.northCorrection, c.eastCorrection, c.north, c.east});
  }
}

}  // namespace kovlan

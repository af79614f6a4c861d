// "COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO" and "ELIPSE DE ERROS ABSOLUTA".
#include "report/coordinates_section.h"

namespace kovlan {

void ReportAdjustedCoordinates(OutputUnit& report, const std::vector<AdjustedStation>& stations) {
  static const FormLayout heading(
      "(/,/,/,/,' ','COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO',/,' ',{+s2}5X,'COORDENADAS AJUSTADAS(m)',"
      "2X,'DES PADRAO',/,' ',{+s2}'EST',3X,'NORTE',9X,'ESTE',7X,'NORTE',2X,'ESTE',/,' ',{+s2}32X,'mm',5X,'mm')");
  static const FormLayout coordinateRow("(' ',I{s2},1X,F12.3,F13.3,F8.1,F7.1,5X,A4)");
  static const FormLayout ellipseHeading(
      "(/,/,' ',10X,'ELIPSE DE ERROS ABSOLUTA',/,' ',{+s3}16X,'SEMI EIXO',11X,'AZIMUTE DO',/,' ',{+s3}' EST',7X,"
      "'maior',7X,'menor',8X,'EIXO MAIOR ',/,{+s3}13X,'mm',9X,'mm',12X,'grau')");
  static const FormLayout circleRow("(' ',I{s3},2X,F10.1,F11.1,10X,'CIRCULO')");
  static const FormLayout ellipseRow("(' ',I{s3},2X,F10.1,F11.1,11X,I3,A4)");

  WriteWithLayout(report, heading);
  for (const AdjustedStation& s : stations) {
    WriteWithLayout(report, coordinateRow, {s.station, s.north, s.east, s.sigmaNorth, s.sigmaEast, s.name});
  }
  WriteWithLayout(report, ellipseHeading);
  for (const AdjustedStation& s : stations) {
    const Ellipse& e = s.ellipse;
    if (e.azimuth == ELLIPSE_CIRCLE) {
      WriteWithLayout(report, circleRow, {s.station, e.semiMajor, e.semiMinor});
    } else {
      WriteWithLayout(report, ellipseRow, {s.station, e.semiMajor, e.semiMinor, e.azimuth});
    }
  }
}

}  // namespace kovlan

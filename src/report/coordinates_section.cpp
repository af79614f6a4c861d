// "COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO" and "ELIPSE DE ERROS ABSOLUTA".
#include "report/coordinates_section.h"

namespace kovlan {

void ReportAdjustedCoordinates(OutputUnit& report, const std::vector<AdjustedStation>& stations) {
  static const Layout heading(
      "(/,/,/,/,' ','COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO',/,' ',5X,'COORDENADAS AJUSTADAS(m)',"
      "2X,'DES PADRAO',/,' ','EST',3X,'NORTE',9X,'ESTE',7X,'NORTE',2X,'ESTE',/,' ',32X,'mm',5X,'mm')");
  static const Layout coordinateRow("(' ',I2,1X,F12.3,F13.3,F8.1,F7.1,5X,A4)");
  static const Layout ellipseHeading(
      "(/,/,' ',10X,'ELIPSE DE ERROS ABSOLUTA',/,' ',16X,'SEMI EIXO',11X,'AZIMUTE DO',/,' ',' EST',7X,"
      "'maior',7X,'menor',8X,'EIXO MAIOR ',/,13X,'mm',9X,'mm',12X,'grau')");
  static const Layout circleRow("(' ',I3,2X,F10.1,F11.1,10X,'CIRCULO')");
  static const Layout ellipseRow("(' ',I3,2X,F10.1,F11.1,11X,I3,A4)");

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

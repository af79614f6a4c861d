// Adjusted coordinates with their standard deviations and absolute error
// ellipses, straight from the unscaled cofactor matrix (a-priori variance
// factor 1), and in the first iteration the station and cofactor records of
// the plot file.
#include "analysis/coordinates_report.h"

#include "analysis/cofactor_tools.h"
#include "analysis/error_ellipse.h"
#include "io/report_writer.h"

namespace kovlan {

void ReportAdjustedCoordinates(NetworkStore& store, RunUnits& io) {
  static const Layout kHeading(
      "(/,/,/,/,' ','COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO',/,' ',5X,'COORDENADAS AJUSTADAS(m)',"
      "2X,'DES PADRAO',/,' ','EST',3X,'NORTE',9X,'ESTE',7X,'NORTE',2X,'ESTE',/,' ',32X,'mm',5X,'mm')");
  static const Layout kCoordinateRow("(' ',I2,1X,F12.3,F13.3,F8.1,F7.1,5X,A4)");
  static const Layout kEllipseHeading(
      "(/,/,' ',10X,'ELIPSE DE ERROS ABSOLUTA',/,' ',16X,'SEMI EIXO',11X,'AZIMUTE DO',/,' ',' EST',7X,"
      "'maior',7X,'menor',8X,'EIXO MAIOR ',/,13X,'mm',9X,'mm',12X,'grau')");
  static const Layout kCircleRow("(' ',I3,2X,F10.1,F11.1,10X,'CIRCULO')");
  static const Layout kEllipseRow("(' ',I3,2X,F10.1,F11.1,11X,I3,A4)");
  static const Layout kPlotCount("(I10)");
  // Room for the semi-axes and azimuth, but only number, east and north are
  // written, so the record ends after the north coordinate.
  static const Layout kPlotStation("(I4,2F20.4,2F10.1,I10)");
  static const Layout kPlotCofactors("(I5,3E18.8)");

  OutputUnit& report = *io.report;
  const int stations = store.stationCount;
  const bool plotting = store.iteration == 1 && io.plot != nullptr;

  WriteWithLayout(report, kHeading);
  if (plotting) WriteWithLayout(*io.plot, kPlotCount, {stations});

  for (int k = 1; k <= stations; ++k) {
    const Station& station = store.StationTable[k];
    const StationCofactors q = CofactorsOfStation(store, k);
    const double sigmaNorth = 1000.0 * GuardedSqrt(q.qNN);  // mm
    const double sigmaEast = 1000.0 * GuardedSqrt(q.qEE);   // mm
    WriteWithLayout(report, kCoordinateRow,
                    {k, station.north, station.east, sigmaNorth, sigmaEast, station.name});
  }

  WriteWithLayout(report, kEllipseHeading);
  for (int k = 1; k <= stations; ++k) {
    const Station& station = store.StationTable[k];
    const StationCofactors q = CofactorsOfStation(store, k);
    const Ellipse ellipse = ErrorEllipse(q.qNN, q.qEE, q.qNE);
    if (plotting) WriteWithLayout(*io.plot, kPlotStation, {k, station.east, station.north});
    if (ellipse.azimuth == ELLIPSE_CIRCLE) {
      WriteWithLayout(report, kCircleRow, {k, ellipse.semiMajor, ellipse.semiMinor});
    } else {
      WriteWithLayout(report, kEllipseRow, {k, ellipse.semiMajor, ellipse.semiMinor, ellipse.azimuth});
    }
  }

  if (plotting) {
    for (int k = 1; k <= stations; ++k) {
      const StationCofactors q = CofactorsOfStation(store, k);
      WriteWithLayout(*io.plot, kPlotCofactors, {k, q.qNN, q.qEE, q.qNE});
    }
  }
}

}  // namespace kovlan

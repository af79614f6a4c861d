// Adjusted horizontal angles, computed from the current coordinates, with
// standard deviations propagated from the unscaled cofactor matrix over the
// six coordinates of the at, back and forward stations (propagation of
// variances; the gradient is the angle's observation-equation row).
#include "analysis/angles_report.h"

#include <cmath>

#include "analysis/cofactor_tools.h"
#include "analysis/lines_report.h"
#include "io/report_writer.h"
#include "observations/directions.h"

namespace kovlan {
namespace {

void ReportAngle(NetworkStore& store, OutputUnit& report, int row) {
  static const Layout kAngleRow("(' ',A8,2X,A8,2X,A8,11X,I3,3X,I2,3X,F5.2,1X,F10.2)");
  static const Station kNoStation;  // blank name, for a station number out of range

  const int a = store.StationIndexTable[row][1];  // at
  const int b = store.StationIndexTable[row][2];  // back
  const int t = store.StationIndexTable[row][3];  // forward
  if (!StationInStore(a) || !StationInStore(b) || !StationInStore(t)) {
    // Cannot come from a data file the reader accepted; shown, not computed.
    const auto name = [&](int k) -> const std::string& {
      return StationInStore(k) ? store.StationTable[k].name : kNoStation.name;
    };
    WriteWithLayout(report, kAngleRow, {name(a), name(b), name(t), 0, 0, NOT_A_NUMBER, NOT_A_NUMBER});
    return;
  }
  const Station& at = store.StationTable[a];
  const Station& back = store.StationTable[b];
  const Station& ahead = store.StationTable[t];

  double d1 = 0.0, alpha1 = 0.0, d2 = 0.0, alpha2 = 0.0;
  DirectionAndDistance(at.north, at.east, back.north, back.east, d1, alpha1);
  DirectionAndDistance(at.north, at.east, ahead.north, ahead.east, d2, alpha2);
  double beta = alpha2 - alpha1;
  if (beta < 0.0) beta += TWO_PI;
  const Dms dms = RadiansToDms(beta);

  // Arc seconds per square metre; NaN for a station on top of the at station.
  const double f1 = GuardedQuotient(ARCSEC_PER_RADIAN, std::pow(d1, 2.0));
  const double f2 = GuardedQuotient(ARCSEC_PER_RADIAN, std::pow(d2, 2.0));
  const double g[6] = {(ahead.east - at.east) * f2 - (back.east - at.east) * f1,
                       (back.north - at.north) * f1 - (ahead.north - at.north) * f2,
                       (back.east - at.east) * f1,
                       -(back.north - at.north) * f1,
                       -(ahead.east - at.east) * f2,
                       (ahead.north - at.north) * f2};
  const int unknowns[6] = {2 * a - 1, 2 * a, 2 * b - 1, 2 * b, 2 * t - 1, 2 * t};
  double block[36];
  GatherCofactorBlock(store, unknowns, 6, block);
  const double sigmaBeta = PropagatedStdDev(g, block, 6);  // arc seconds

  WriteWithLayout(report, kAngleRow,
                  {at.name, back.name, ahead.name, dms.degrees, dms.minutes, dms.seconds, sigmaBeta});
}

}  // namespace

void ReportAdjustedAngles(NetworkStore& store, RunUnits& io) {
  static const Layout kHeading(
      "(/,/,/,/,' ','ANGULOS AJUSTADOS E  DESVIOS PADROES',/,/,9X,'ANGULOS HORARIOS',38X,'d.p.',/,' ',4X,"
      "'EM',8X,'DE',8X,'PARA     ',6X,'grau',3X,'min',3X,'seg',7X,'seg',/)");

  OutputUnit& report = *io.report;
  WriteWithLayout(report, kHeading);
  for (int row = 1; row <= store.angleCount; ++row) ReportAngle(store, report, row);
}

}  // namespace kovlan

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
#include "observations/observation_records.h"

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
  const Sight back = SightBetween(store, a, b);
  const Sight ahead = SightBetween(store, a, t);
  const Dms dms = RadiansToDms(ClockwiseAngle(back, ahead));

  // Arc seconds per square metre; NaN for a station on top of the at station.
  const double f1 = GuardedQuotient(ARCSEC_PER_RADIAN, std::pow(back.distance, 2.0));
  const double f2 = GuardedQuotient(ARCSEC_PER_RADIAN, std::pow(ahead.distance, 2.0));
  const double g[6] = {ahead.dE * f2 - back.dE * f1,
                       back.dN * f1 - ahead.dN * f2,
                       back.dE * f1,
                       -back.dN * f1,
                       -ahead.dE * f2,
                       ahead.dN * f2};
  const int unknowns[6] = {2 * a - 1, 2 * a, 2 * b - 1, 2 * b, 2 * t - 1, 2 * t};
  double block[36];
  GatherCofactorBlock(store, unknowns, 6, block);
  const double sigmaBeta = PropagatedStdDev(g, block, 6);  // arc seconds

  WriteWithLayout(report, kAngleRow,
                  {store.StationTable[a].name, store.StationTable[b].name, store.StationTable[t].name, dms.degrees,
                   dms.minutes, dms.seconds, sigmaBeta});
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

// Non-finite results of an iteration stop the run with a message naming the
// quantity (report/refusal_text); the report keeps everything written before
// it.
#include "run/finite_results.h"

#include <cmath>

#include "report/refusal_text.h"
#include "run/read_errors.h"

namespace kovlan {

// Runs before AnalyseIteration applies the corrections, so the state still holds the coordinates
// they were computed from. A NaN largest correction would otherwise count as converged, since
// CorrectionsConverged negates a comparison that is false for NaN.
void CheckFiniteCorrections(const Network& network, const AdjustmentState& state, const Messages& messages) {
  const int iteration = state.iteration;
  for (int k = 1; k <= network.stationCount; ++k) {
    const Coordinates& station = state.station(k);
    const double dN = state.CorrectionVector[static_cast<std::size_t>(network.unknowns.North(k))];
    const double dE = state.CorrectionVector[static_cast<std::size_t>(network.unknowns.East(k))];
    const auto stop = [&](NonFinite what) {
      RefuseData(messages, NonFiniteResultText(iteration, what, k, network.station(k).name));
    };
    if (!std::isfinite(dN)) stop(NonFinite::CorrectionNorth);
    if (!std::isfinite(dE)) stop(NonFinite::CorrectionEast);
    // Tested after the corrections, so a bad correction is named as the cause; two finite terms
    // can still overflow, as 1e308 + 1e308 does.
    if (!std::isfinite(station.north + dN)) stop(NonFinite::AdjustedNorth);
    if (!std::isfinite(station.east + dE)) stop(NonFinite::AdjustedEast);
  }
}

// ReportIteration calls this once the residuals are written; without a report, AdjustNetwork calls
// it directly.
void CheckFiniteVarianceFactor(int iteration, const Messages& messages, const VarianceTest& test) {
  if (std::isfinite(test.varianceFactor)) return;
  RefuseData(messages, NonFiniteResultText(iteration, NonFinite::VarianceFactor));
}

}  // namespace kovlan

// Adjustment driver: the iteration of the parametric least-squares adjustment
// of a network that has been read, with its report.
#pragma once

#include <functional>
#include <string_view>

#include "analysis/adjustment_result.h"
#include "analysis/blunder_diagnostics.h"
#include "model/adjustment_state.h"
#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// What a run asks of the adjustment besides the report.
struct AdjustmentRequest {
  bool blunderDiagnostics = false;  // the diagnostics of the last iteration (results file, drawing)
  DiagnosedRows diagnosedRows = DiagnosedRows::All;  // the results file needs all; the drawing the suspects
  // The normal equations solved in sparse form (large networks, --sparse)
  // instead of inverted whole.
  bool sparse = false;
  LinePairs linePairs = LinePairs::All;  // the pairs of the lines section, the results file and the drawing
  // False: the iterations are adjusted and checked but write nothing to the
  // report or the console (the trial adjustments of data snooping).
  bool writeReport = true;
  // Told what the adjustment is doing (for the progress line); none when empty.
  std::function<void(std::string_view)> progress;
};

// Replaces the normal matrix in `state` by its inverse (a free network: the
// pseudo-inverse of the inner constraints, with the degrees of freedom of its
// datum defect); a matrix that cannot be inverted stops the run with its
// messages (throws OrderlyStop).
void InvertForIteration(const Network& network, AdjustmentState& state, RunUnits& io);

// Iterates from the approximate coordinates of `network` (read whole), writes
// the report of every iteration, and returns the results of all of them.
AdjustmentResult AdjustNetwork(const Network& network, RunUnits& io, const AdjustmentRequest& request = {});


}  // namespace kovlan

// The pre-analysis of a plan: one formation of N = A'PA at the planned
// positions, its inverse (or the pseudo-inverse of a free network), and the
// analyses of the cofactors.
#include "adjustment/design.h"

#include "adjustment/driver.h"
#include "analysis/reliability_rows.h"
#include "analysis/residuals.h"
#include "model/adjustment_state.h"
#include "solver/normal_equations.h"

namespace kovlan {

DesignAnalysis AnalyseDesign(const Network& network, const std::vector<Station>& coordinateRecords,
                             DesignRowStore& rows) {
  Network plan = network;
  plan.stations = coordinateRecords;
  AdjustmentState state(plan);
  FormNormalEquations(plan, state, rows);
  rows.Rewind();  // the design rows are read back from the first
  InvertForIteration(plan, state);

  DesignAnalysis design;
  design.degreesOfFreedom = state.degreesOfFreedom;
  design.freeNetwork = plan.freeNetwork;
  design.datumDefect = state.datumDefect;
  // No residuals: every row's is 0, so nothing is flagged.
  Residuals none;
  for (const ObservationRow& row : plan.rows) none.rows.push_back({row.kind, 0.0});
  const std::vector<double> q = AdjustedObservationCofactors(state, plan.observationCount, rows);
  design.reliability = ReliabilityAnalysis(plan, none, q, TauOutcome{});
  design.stations = AdjustedStations(plan, state);
  design.lines = AdjustedLines(plan, state, LinePairs::Observed);
  const std::vector<double> cofactors = TakeCofactorMatrix(state);
  design.diagnostics = BlunderDiagnostics(design.reliability, rows, cofactors, state.unknownCount,
                                          DiagnosedRows::All, plan.unknowns.coordinateCount());
  design.candidates = CandidateDistances(plan, state.coordinates, cofactors, rows);
  return design;
}

}  // namespace kovlan

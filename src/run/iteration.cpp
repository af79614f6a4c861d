// The steps of one iteration after the corrections have been formed: apply
// them, compute the residuals and the variance-factor test, the reliability
// (with the tau critical value once), the adjusted coordinates, lines and
// angles; then write their report block and console lines in run order.
#include "run/iteration.h"

#include <cstddef>
#include <vector>

#include "analysis/reliability_rows.h"
#include "analysis/tau.h"
#include "model/limits.h"
#include "platform/console.h"
#include "report/angles_section.h"
#include "report/coordinates_section.h"
#include "report/corrections_section.h"
#include "report/directions_section.h"
#include "report/lines_section.h"
#include "report/orientations_section.h"
#include "report/plot_records.h"
#include "report/reliability_section.h"
#include "report/residuals_section.h"
#include "report/variance_section.h"
#include "run/finite_results.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {
namespace {

void ApplyCorrections(AdjustmentState& state, const std::vector<StationCorrection>& corrections,
                      const std::vector<AdjustedOrientation>& orientations) {
  for (const StationCorrection& c : corrections) {
    Coordinates& station = state.station(c.station);
    station.north = c.north;
    station.east = c.east;
  }
  for (const AdjustedOrientation& o : orientations) state.orientations[static_cast<std::size_t>(o.set - 1)] = o.adjusted;
}

// The critical value of the tau test, computed once per run: while it is
// 0.0 it is computed again, which fails every time with one degree of
// freedom or fewer.
TauOutcome EnsureTauCriticalValue(int observationCount, AdjustmentState& state) {
  if (state.tauCriticalValue != 0.0) return {true, state.tauCriticalValue};
  const TauOutcome tau = TauCriticalValue(SIGNIFICANCE_LEVEL, observationCount, state.degreesOfFreedom);
  if (tau.computed) state.tauCriticalValue = tau.criticalValue;
  return tau;
}

void ShowTauNotComputed(RunUnits& io) {
  io.messages().ShowWritten({Messages::CONSOLE}, WriteTauNotComputedNotice);
}

// Every angle without reliability: its message on the console, then the
// pause that waits for the user.
void ShowAnglesWithoutReliability(RunUnits& io, const ReliabilityResult& reliability) {
  for (const ObservationReliability& o : reliability.observations) {
    if (o.listing != ReliabilityListing::WithoutReliability) continue;
    io.messages().ShowWritten({Messages::CONSOLE}, [&](OutputUnit& unit) { WriteAngleWithoutReliability(unit, o.row); });
    ConsolePause(io.console, io.keyboard, io.keyboardIsTerminal);
  }
}

}  // namespace

IterationResult AnalyseIteration(const Network& network, AdjustmentState& state, DesignRowSource& rows,
                                 LinePairs linePairs) {
  IterationResult result;
  result.iteration = state.iteration;
  result.corrections = CorrectedCoordinates(network, state);
  result.largestCorrection = LargestCorrection(state);
  result.orientations = CorrectedOrientations(network, state);
  ApplyCorrections(state, result.corrections, result.orientations);

  result.residuals = ComputeResiduals(network, state, rows);
  result.variance = TestVarianceFactor(result.residuals.weightedSquareSum, state.degreesOfFreedom);

  const TauOutcome tau = EnsureTauCriticalValue(network.observationCount, state);
  const std::vector<double> q = AdjustedObservationCofactors(state, network.observationCount, rows);
  result.reliability = ReliabilityAnalysis(network, result.residuals, q, tau);
  result.stations = AdjustedStations(network, state);
  result.lines = AdjustedLines(network, state, linePairs);
  if (network.angleCount > 0) result.angles = AdjustedAngles(network, state);
  return result;
}

void ReportIteration(RunUnits& io, const IterationResult& result) {
  OutputUnit& report = *io.report;
  WriteCorrectionsSection(report, result.corrections);
  if (!result.orientations.empty()) WriteOrientationsSection(report, result.orientations);
  WriteResidualsSection(report, result.residuals);
  CheckFiniteVarianceFactor(result.iteration, io.messages(), result.variance);
  WriteVarianceTestSection(report, result.variance);

  if (!result.reliability.tauComputed) ShowTauNotComputed(io);
  WriteReliabilitySection(report, result.reliability);
  ShowAnglesWithoutReliability(io, result.reliability);

  ReportAdjustedCoordinates(report, result.stations);
  if (result.iteration == 1 && io.plot != nullptr) WritePlotRecords(*io.plot, result.stations);
  ReportAdjustedLines(report, result.lines);
  if (!result.angles.empty()) ReportAdjustedAngles(report, result.angles);
  if (!result.orientations.empty()) ReportAdjustedDirections(report, result.reliability);
}

bool CorrectionsConverged(const AdjustmentState& state) {
  return !(LargestCorrection(state) > CONVERGENCE_TOLERANCE);
}

}  // namespace kovlan

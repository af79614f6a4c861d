// The picture of a plan from its pre-analysis, drawn as an adjustment's
// picture is, with the weak rows in place of the suspects.
#include "drawing/design_picture.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "model/numeric_guards.h"

namespace kovlan {

NetworkPicture PictureOfDesign(const Network& network, const DesignAnalysis& design) {
  AdjustmentResult result;  // the plan as a result of one step: no residuals, no variance test
  IterationResult plan;
  plan.stations = design.stations;
  plan.lines = design.lines;
  plan.reliability = design.reliability;
  plan.variance.degreesOfFreedom = design.degreesOfFreedom;
  result.iterations.push_back(std::move(plan));
  result.converged = true;
  result.freeNetwork = design.freeNetwork;
  NetworkPicture picture = PictureOfAdjustment(network, result);
  picture.summary.design = true;

  const std::vector<ObservationReliability>& rows = design.reliability.observations;
  const auto computed = [&](std::size_t k) { return k < design.diagnostics.size() && design.diagnostics[k].computed; };
  std::size_t largest = rows.size();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (computed(k) && (largest == rows.size() ||
                        design.diagnostics[k].largestDisplacement > design.diagnostics[largest].largestDisplacement)) {
      largest = k;
    }
  }
  picture.suspects.clear();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ObservationReliability& o = rows[k];
    const bool weak = o.listing != ReliabilityListing::Fixed && o.redundancy < WEAK_REDUNDANCY;
    if (!weak && k != largest) continue;
    Suspect s;
    s.row = o.row;
    s.kind = o.kind;
    s.stations = o.stations;
    s.standardised = o.redundancy;
    s.residual = 0.0;
    s.grossError = computed(k) ? design.diagnostics[k].largestDisplacement : NOT_A_NUMBER;
    picture.suspects.push_back(s);
  }
  return picture;
}

}  // namespace kovlan

// The pre-analysis of a planned network (kovlan --design) as data: what the
// plan's stations, observations and standard deviations give before anything
// is measured, from one formation and inversion of the normal equations at
// the planned positions (no iteration, no residuals, no variance test).
#pragma once

#include <vector>

#include "analysis/adjusted_coordinates.h"
#include "analysis/adjusted_lines.h"
#include "analysis/blunder_diagnostics.h"
#include "analysis/candidate_distances.h"
#include "analysis/reliability.h"

namespace kovlan {

struct DesignAnalysis {
  int degreesOfFreedom = 0;  // n - u + datum defect
  bool freeNetwork = false;
  int datumDefect = 0;
  std::vector<AdjustedStation> stations;  // at the planned positions: sigmas and absolute ellipses
  std::vector<AdjustedLine> lines;        // the observed pairs: sigmas and relative ellipses
  // Every row's cofactor, a-posteriori standard deviation and redundancy
  // number (its residual 0: nothing is flagged).
  ReliabilityResult reliability;
  std::vector<RowDiagnostics> diagnostics;  // MDB and external reliability per row, in row order
  CandidatePlan candidates;                 // where to measure next
};

}  // namespace kovlan

// Pre-analysis of a planned network (kovlan --design): the approximate
// coordinates are the planned positions (a fixed observed position does not
// move its station) and the observation records the plan, whose values are
// not used. The normal equations are formed once at the planned positions
// and inverted; the precision, the reliability and the candidate distances
// follow from the cofactors. Within the classic capacity only.
#pragma once

#include <vector>

#include "analysis/design_analysis.h"
#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// The plan of `network` at the positions of its coordinate records; a
// network above the classic capacity is refused with a message on the
// console and in the report (throws OrderlyStop), and so is a plan whose
// normal matrix cannot be inverted (its messages).
DesignAnalysis AnalyseDesign(const Network& network, const std::vector<Station>& coordinateRecords, RunUnits& io);

// The design sections of the report (after the plan's listing) and the
// console lines of the pre-analysis.
void ReportDesign(RunUnits& io, const DesignAnalysis& design);

}  // namespace kovlan

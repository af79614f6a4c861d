// Iterative data snooping (kovlan --snoop): adjust; while the tau test flags
// a row, leave out the flagged row with the largest standardised residual
// (the earlier row on a tie; an observed position's two rows together) and
// adjust again from the same approximate coordinates. The trial adjustments
// write nothing; the run then adjusts the network without the left-out rows
// with its full report. The data file is never changed.
#pragma once

#include <functional>
#include <string_view>

#include "analysis/adjustment_result.h"
#include "analysis/data_snooping.h"
#include "model/network.h"
#include "run/run_units.h"

namespace kovlan {

// The limit of rows left out: `given`, or a tenth of the rows when it is
// negative (none given).
int SnoopingLimit(const Network& network, int given);

struct SnoopingOutcome {
  DataSnooping snooping;  // the steps (their final residuals still to be added) and why they ended
  Network network;        // `network` without the left-out rows, numbered as in the data file
};

// Leaves rows out of `network` one step at a time, at most `limit` rows, and
// stops before a row whose leaving out would leave fewer than 2 degrees of
// freedom (no tau test) or coordinates that are not determined (a row without
// redundancy, or a datum that would change from fixed to free). With
// `sparse` the trial adjustments take the sparse solution.
SnoopingOutcome SnoopBlunders(const Network& network, RunUnits& io, int limit, bool sparse,
                              const std::function<void(std::string_view)>& progress);

// After the adjustment `final` of the network without the left-out rows:
// their residuals against its coordinates (`network` as read), the section
// at the end of the report and the console lines that name them.
void ReportSnooping(RunUnits& io, DataSnooping& snooping, const Network& network, const AdjustmentResult& final);

}  // namespace kovlan

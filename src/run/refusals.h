// The stops of a run for data that cannot be adjusted: a record of the data
// file refused by the input (InputRefusal), an adjustment that could not go
// on (AdjustmentFailure), other refused data. Each is caught here, in one
// place, shown in Portuguese on the console and at the end of the report,
// and ends the run in order.
#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"
#include "text/messages.h"

namespace kovlan {

// Runs `read`; a record of the data file it refuses (InputRefusal) is shown
// (ShowInputRefusal) and ends the run (throws OrderlyStop).
void StopOnInputRefusal(const Messages& messages, const std::function<void()>& read);

// Runs `adjust`; an adjustment in it that cannot go on (AdjustmentFailure)
// is shown (ShowAdjustmentFailure, which may pause for `user`) and ends the
// run (throws OrderlyStop).
void StopOnAdjustmentFailure(const Messages& messages, const ConsoleUser& user, const std::function<void()>& adjust);

// Shows `message` (one or more lines separated by '\n') on the console and
// then in the report (when it is open), and ends the run (throws
// OrderlyStop).
[[noreturn]] void RefuseData(const Messages& messages, std::string_view message);

}  // namespace kovlan

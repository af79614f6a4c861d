// The refusal of data that cannot be adjusted: a clear message in
// Portuguese on the console and at the end of the report, then the orderly
// stop. A record of the data file is refused by throwing InputRefusal, which
// is caught here, in one place.
#pragma once

#include <functional>
#include <string_view>

#include "text/messages.h"

namespace kovlan {

// Runs `read`; a record of the data file it refuses (InputRefusal) is shown
// (ShowInputRefusal) and ends the run (throws OrderlyStop).
void StopOnInputRefusal(const Messages& messages, const std::function<void()>& read);

// Shows `message` (one or more lines separated by '\n') on the console and
// then in the report (when it is open), and ends the run (throws
// OrderlyStop).
[[noreturn]] void RefuseData(const Messages& messages, std::string_view message);

}  // namespace kovlan

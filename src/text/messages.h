// Messages shown to the user and kept in the run's message log: written to
// the console and the report like any record, and added once to the log as
// the plain text the layout writes. A null log keeps nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "text/message_log.h"
#include "text/report_writer.h"

namespace kovlan {

// Writes `layout` with `values` to each of `units` (a null unit is passed
// over) and adds the lines written to `log`.
void ShowMessage(MessageLog* log, std::initializer_list<OutputUnit*> units, const Layout& layout,
                 std::initializer_list<Value> values = {});

// Adds what `write` writes to a text unit to `log` (for messages written by
// a section's own function).
void LogWritten(MessageLog* log, const std::function<void(OutputUnit&)>& write);

// Adds `text` to `log`.
void LogMessage(MessageLog* log, std::string_view text);

}  // namespace kovlan

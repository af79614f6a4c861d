// Messages written to their units and kept in the run's log; the log takes
// the records a layout writes to a text unit in memory.
#include "text/messages.h"

#include <sstream>

namespace kovlan {

void ShowMessage(MessageLog* log, std::initializer_list<OutputUnit*> units, const Layout& layout,
                 std::initializer_list<Value> values) {
  // Kept first: a unit whose file fails while the message is written ends
  // the run, and the results file still says what the run was showing.
  LogWritten(log, [&](OutputUnit& unit) { WriteWithLayout(unit, layout, values); });
  for (OutputUnit* unit : units) {
    if (unit != nullptr) WriteWithLayout(*unit, layout, values);
  }
}

void LogWritten(MessageLog* log, const std::function<void(OutputUnit&)>& write) {
  if (log == nullptr) return;
  std::ostringstream text;
  {
    OutputUnit unit(OutputUnit::Kind::TextFile, text);
    write(unit);
    unit.Finish();
  }
  log->Add(text.str());
}

void LogMessage(MessageLog* log, std::string_view text) {
  if (log != nullptr) log->Add(text);
}

}  // namespace kovlan

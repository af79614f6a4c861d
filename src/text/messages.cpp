// Messages written to their units and kept in the run's log; the log takes
// the records a layout writes to a text unit in memory.
#include "text/messages.h"

#include <sstream>

namespace kovlan {

void ShowMessage(RunUnits& io, std::initializer_list<OutputUnit*> units, const Layout& layout,
                 std::initializer_list<Value> values) {
  // Kept first: a unit whose file fails while the message is written ends
  // the run, and the results file still says what the run was showing.
  LogWritten(io, [&](OutputUnit& unit) { WriteWithLayout(unit, layout, values); });
  for (OutputUnit* unit : units) {
    if (unit != nullptr) WriteWithLayout(*unit, layout, values);
  }
}

void LogWritten(RunUnits& io, const std::function<void(OutputUnit&)>& write) {
  if (io.messages == nullptr) return;
  std::ostringstream text;
  {
    OutputUnit unit(OutputUnit::Kind::TextFile, text);
    write(unit);
    unit.Finish();
  }
  io.messages->Add(text.str());
}

void LogMessage(RunUnits& io, std::string_view text) {
  if (io.messages != nullptr) io.messages->Add(text);
}

}  // namespace kovlan

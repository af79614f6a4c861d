// The refusal of data and of a record of the data file: the message on the
// console first, then in the report, then the orderly stop.
#include "run/read_errors.h"

#include "input/input_refusal.h"
#include "report/refusal_text.h"
#include "run/orderly_stop.h"

namespace kovlan {

void StopOnInputRefusal(const Messages& messages, const std::function<void()>& read) {
  try {
    read();
  } catch (const InputRefusal& refusal) {
    ShowInputRefusal(messages, refusal);
    throw OrderlyStop{1};
  }
}

void RefuseData(const Messages& messages, std::string_view message) {
  messages.ShowText(message);
  throw OrderlyStop{1};
}

}  // namespace kovlan

// The refusal of data, of a record of the data file and of an adjustment
// that could not go on: the messages first, then the orderly stop.
#include "run/refusals.h"

#include "adjustment/adjustment_failure.h"
#include "input/input_refusal.h"
#include "report/adjustment_failure_text.h"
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

void StopOnAdjustmentFailure(const Messages& messages, const ConsoleUser& user, const std::function<void()>& adjust) {
  try {
    adjust();
  } catch (const AdjustmentFailure& failure) {
    ShowAdjustmentFailure(messages, user, failure);
    throw OrderlyStop{1};
  }
}

void RefuseData(const Messages& messages, std::string_view message) {
  messages.ShowText(message);
  throw OrderlyStop{1};
}

}  // namespace kovlan

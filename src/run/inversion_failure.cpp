// A failed inversion of the normal matrix stops the run after its messages.
#include "run/inversion_failure.h"

#include "platform/console.h"
#include "report/inversion_messages.h"
#include "run/orderly_stop.h"

namespace kovlan {

void StopOnInversionFailure(RunUnits& io, const InversionDiagnosis& diagnosis) {
  if (diagnosis.kind == InversionDiagnosis::Kind::None) return;
  const Messages messages = io.messages();
  ShowInversionProblem(messages, diagnosis);
  // The operator sees a negative radicand before the run goes on to its end.
  if (diagnosis.kind == InversionDiagnosis::Kind::NegativeRadicand) {
    ConsolePause(io.console, io.keyboard, io.keyboardIsTerminal);
  }
  ShowUndeterminedUnknown(messages, diagnosis);
  throw OrderlyStop{1};
}

}  // namespace kovlan

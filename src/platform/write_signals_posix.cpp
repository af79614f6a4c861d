// SIGPIPE and SIGXFSZ caught by a handler that does nothing, so that the
// write that raised them fails with EPIPE or EFBIG. A caught signal (unlike
// an ignored one) goes back to its default in a program this one starts (the
// command typed at the pause), which keeps the usual behaviour of pipes there.
#include "platform/write_signals.h"

#include <signal.h>

namespace kovlan {
namespace {

void IgnoreSignal(int) {}

void Catch(int signal) {
  struct sigaction action {};
  action.sa_handler = IgnoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void TakeWriteSignalsAsErrors() {
  Catch(SIGPIPE);
  Catch(SIGXFSZ);
}

}  // namespace kovlan

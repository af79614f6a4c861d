// Windows raises no signal for a failed write: the write returns an error.
#include "platform/write_signals.h"

namespace kovlan {

void TakeWriteSignalsAsErrors() {}

}  // namespace kovlan

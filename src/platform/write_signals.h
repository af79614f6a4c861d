// Writes that the system refuses by a signal: on POSIX a write to a pipe
// whose reader is gone raises SIGPIPE and a write beyond the file size limit
// (ulimit -f) raises SIGXFSZ, and either ends the process without a word.
// Taken here, the write fails instead (EPIPE, EFBIG) and the run reports it
// like any other failed write, naming the file or the console. Windows has
// neither signal: nothing to do there.
#pragma once

namespace kovlan {

// Called once at the start of the program, before anything is written.
void TakeWriteSignalsAsErrors();

}  // namespace kovlan

// The handlers of an interrupt (Ctrl C, Ctrl Break) and a termination
// request on the C library's signals of Windows (the POSIX build uses
// signal_cleanup_posix.cpp). Windows runs a console interrupt's handler on a
// thread of its own, where DeleteFileA may be called; there is no hang-up
// signal.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <csignal>

#include "platform/signal_cleanup.h"

namespace kovlan {

namespace {

extern "C" void DeleteAndEnd(int signal) {
  signal_cleanup::DeleteNotedNames();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void signal_cleanup::InstallHandlers() {
  for (const int signal : {SIGINT, SIGTERM, SIGBREAK}) {
    if (std::signal(signal, DeleteAndEnd) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

void signal_cleanup::DeleteName(const char* path) noexcept { ::DeleteFileA(path); }

}  // namespace kovlan

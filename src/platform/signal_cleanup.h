// Names of the run's own passing files (the scratch file, the temporary file
// of a whole-file write) that are deleted when the process is ended by an
// interrupt (SIGINT, Ctrl C), a termination request (SIGTERM) or a hang-up
// (SIGHUP). The handler only deletes the names noted beforehand (no
// allocation, no locks: unlink(2) is async-signal-safe) and then ends the
// process with the same signal, so that its parent sees how it ended.
// A signal that was ignored when the first name was noted stays ignored.
#pragma once

#include <string>

namespace kovlan {

enum class PassingFile { Scratch, Temporary };

// From now on, a signal deletes `path` (installs the handlers the first
// time). A name too long to be kept is not noted.
void DeleteOnSignal(PassingFile which, const std::string& path);
// The name is the process's no more (renamed, deleted or handed over).
void KeepOnSignal(PassingFile which);

}  // namespace kovlan

namespace kovlan::signal_cleanup {

// The parts of each system (signal_cleanup_posix.cpp,
// signal_cleanup_windows.cpp): the handlers, and deleting one name from a
// handler.
void InstallHandlers();
void DeleteName(const char* path) noexcept;
// For the handlers: deletes every name noted now.
void DeleteNotedNames() noexcept;

}  // namespace kovlan::signal_cleanup

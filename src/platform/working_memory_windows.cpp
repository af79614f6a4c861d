// Working memory on Windows: left to the system (pages fault in as they are
// touched).
#include "platform/working_memory.h"

#include <windows.h>

namespace kovlan {

std::size_t PhysicalMemoryBytes() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return static_cast<std::size_t>(status.ullTotalPhys);
}

void KeepRunMemoryInTheHeap() {}

void PrepareWorkingMemory(std::size_t /*bytes*/) {}

}  // namespace kovlan

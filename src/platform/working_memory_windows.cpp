// Working memory on Windows: left to the system (pages fault in as they are
// touched).
#include "platform/working_memory.h"

namespace kovlan {

void KeepRunMemoryInTheHeap() {}

void PrepareWorkingMemory(std::size_t /*bytes*/) {}

}  // namespace kovlan

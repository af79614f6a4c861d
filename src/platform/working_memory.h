// Working memory made present before a run touches it.
//
// A process meets each fresh page of its heap through a page fault, one per
// 4 KiB page; on the virtual machines kovlan is often run on a fault costs
// about 15 us, so that a 99-station run spent a third of its CPU time in some
// 600 faults. Asking the kernel to populate the pages in one call costs a
// fraction of that. Implemented on Linux (working_memory_posix.cpp: madvise
// MADV_POPULATE_WRITE, Linux 5.14 and later) and as nothing on Windows
// (working_memory_windows.cpp); the build takes the one of its target.
#pragma once

#include <cstddef>

namespace kovlan {

// Makes about `bytes` of heap present for the allocations that follow, and
// keeps the heap from handing memory back to the system before the process
// ends. Changes no result; a system that cannot do it leaves memory as it was.
void PrepareWorkingMemory(std::size_t bytes);

}  // namespace kovlan

// Working memory made present before a run touches it.
//
// A process meets each fresh page of its heap through a page fault, one per
// 4 KiB page, and on virtual machines a fault is dear; asking the kernel to
// populate the pages in one call costs a fraction of the faults (scripts/bench
// shows the effect). Implemented on Linux (working_memory_posix.cpp: madvise
// MADV_POPULATE_WRITE, Linux 5.14 and later) and as nothing on Windows
// (working_memory_windows.cpp); the build takes the one of its target.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace kovlan {

// One block a run allocates: `count` elements of `elementBytes` bytes each.
struct MemoryBlock {
  std::size_t count = 0;
  std::size_t elementBytes = 0;
};

// The heap that the blocks take, in bytes: each block's elements plus what
// the allocator adds to a block (its header, and the rounding of the block
// to the allocator's alignment). Platform-neutral arithmetic: the caller
// lists what it will allocate, this file knows the allocator.
std::size_t HeapBytesOf(std::initializer_list<MemoryBlock> blocks);

// Allocator settings for the whole process: large blocks from the heap, and
// freed memory kept there until the process ends, so that the memory made
// present by PrepareWorkingMemory serves every allocation of the run. Called
// once by main(), never by code that tests run in their own process.
void KeepRunMemoryInTheHeap();

// The physical memory of the machine in bytes; 0 when it cannot be told.
std::size_t PhysicalMemoryBytes();

// Makes about `bytes` of heap present for the allocations that follow.
// Changes no result; a system that cannot do it leaves memory as it was.
void PrepareWorkingMemory(std::size_t bytes);

}  // namespace kovlan

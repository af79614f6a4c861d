// Working memory on Linux (glibc): the program asks, once in main(), that
// large blocks stay in the heap instead of mappings of their own and that
// freed memory stays in the heap; a block of the asked size is populated
// with madvise(MADV_POPULATE_WRITE) and freed again, so that the
// allocations that follow find their pages already present.
//
// A block of 1 MiB or more is also offered to transparent huge pages
// (MADV_HUGEPAGE on the 2 MiB-aligned ranges over the part a run uses). One
// 2 MiB page is made present for the price of a few 4 KiB ones, and the
// matrices, whose columns lie 1.5 KiB apart at 99 stations, are walked with
// a 512th of the address translations: on a virtual machine each missed
// translation is a two-level page walk. Where huge pages are off
// (transparent_hugepage=never) the advice changes nothing; where none is
// free, the kernel compacts memory for one or falls back to 4 KiB pages.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/working_memory.h"

namespace kovlan {

namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;       // bytes
constexpr std::size_t HUGE_PAGE_THRESHOLD = std::size_t{1} << 20;  // bytes

}  // namespace

void KeepRunMemoryInTheHeap() {
#if defined(__GLIBC__)
  // A run asks for at most some tens of megabytes: all of it from the heap,
  // none of it given back before the end of the process.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

std::size_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageBytes = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageBytes <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageBytes);
}

void PrepareWorkingMemory(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
  // With huge pages the block reaches 2 MiB further, so that the heap holds
  // whole aligned ranges over the part the run uses. Only that part is made
  // present: a huge page comes whole with its first page, and where none
  // comes nothing more than without the advice is touched.
  const bool huge = bytes >= HUGE_PAGE_THRESHOLD;
  void* block = std::malloc(huge ? bytes + HUGE_PAGE : bytes);
  if (block == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(block);
  const auto start = (first + page - 1) / page * page;
  const auto end = (first + bytes) / page * page;
#if defined(MADV_HUGEPAGE)
  if (huge) {
    const auto hugeStart = (first + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    const auto hugeEnd = (first + bytes + HUGE_PAGE) / HUGE_PAGE * HUGE_PAGE;
    if (hugeEnd > hugeStart && hugeStart < end) madvise(reinterpret_cast<void*>(hugeStart), hugeEnd - hugeStart, MADV_HUGEPAGE);
  }
#endif
  // An older kernel refuses the advice (EINVAL): the pages then fault in as
  // they are touched, as without this call.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  std::free(block);
#else
  (void)bytes;
#endif
}

}  // namespace kovlan

// Working memory on Linux (glibc): large blocks stay in the heap instead of
// mappings of their own, freed memory stays in the heap, and a block of the
// asked size is populated with madvise(MADV_POPULATE_WRITE) and freed again,
// so that the allocations that follow find their pages already present.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/working_memory.h"

namespace kovlan {

void PrepareWorkingMemory(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
  // A run asks for at most some tens of megabytes: all of it from the heap,
  // none of it given back before the end of the process.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  void* block = std::malloc(bytes);
  if (block == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
  // An older kernel refuses the advice (EINVAL): the pages then fault in as
  // they are touched, as without this call.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  std::free(block);
#else
  (void)bytes;
#endif
}

}  // namespace kovlan

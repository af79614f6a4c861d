// The heap a list of blocks takes: the arithmetic shared by both platforms.
#include "platform/working_memory.h"

namespace kovlan {

namespace {

// A heap block carries a header of one word and is rounded up to two words
// (glibc malloc on 64-bit systems; other allocators are within a word of
// it), in bytes.
constexpr std::size_t BLOCK_HEADER = sizeof(std::size_t);
constexpr std::size_t BLOCK_ALIGNMENT = 2 * sizeof(std::size_t);

}  // namespace

std::size_t HeapBytesOf(std::initializer_list<MemoryBlock> blocks) {
  std::size_t total = 0;
  for (const MemoryBlock& block : blocks) {
    if (block.count == 0 || block.elementBytes == 0) continue;
    const std::size_t asked = block.count * block.elementBytes + BLOCK_HEADER;
    total += (asked + BLOCK_ALIGNMENT - 1) / BLOCK_ALIGNMENT * BLOCK_ALIGNMENT;
  }
  return total;
}

}  // namespace kovlan

#include "platform/working_memory.h"

#include <gtest/gtest.h>

namespace kovlan {
namespace {

TEST(HeapBytesOf, EachBlockWithItsHeaderRoundedToTwoWords) {
  EXPECT_EQ(HeapBytesOf({}), 0U);
  EXPECT_EQ(HeapBytesOf({{0, 8}, {5, 0}}), 0U);  // nothing allocated
  EXPECT_EQ(HeapBytesOf({{1, 1}}), 2 * sizeof(std::size_t));
  EXPECT_EQ(HeapBytesOf({{3, sizeof(double)}}), 3 * sizeof(double) + sizeof(std::size_t));
  // 198 x 198 doubles and 999 rows of 48 bytes: two blocks, each rounded.
  const std::size_t word = sizeof(std::size_t);
  const auto rounded = [&](std::size_t bytes) { return (bytes + word + 2 * word - 1) / (2 * word) * (2 * word); };
  EXPECT_EQ(HeapBytesOf({{198 * 198, 8}, {999, 48}}), rounded(198 * 198 * 8) + rounded(999 * 48));
}

}  // namespace
}  // namespace kovlan

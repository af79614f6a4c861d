// Copies of the few characters that make a field or a quoted text of a
// record: most are shorter than 32, where a library call and its dispatch on
// the size cost more than the copy. Two fixed-size copies that overlap in the
// middle cover every length of a range.
#pragma once

#include <cstddef>
#include <cstring>

namespace kovlan::detail {

// dst and src must not overlap.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
  if (n >= 16) {
    if (n > 32) {
      std::memcpy(dst, src, n);
      return;
    }
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 16, src + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

}  // namespace kovlan::detail

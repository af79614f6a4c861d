// Exact powers of ten as doubles, and the decimal-to-double conversion that
// one IEEE operation decides: when n and 10^|p| are both exact doubles,
// n * 10^p or n / 10^-p is correctly rounded, the nearest double to the
// decimal value (Clinger, "How to read floating point numbers accurately",
// PLDI 1990, the fast path).
#pragma once

#include <cstdint>

namespace kovlan::detail {

inline constexpr int MAX_EXACT_POWER_OF_TEN = 22;  // 5^22 < 2^53 <= 5^23

// 10^k for k = 0..22, each exactly a double.
inline constexpr double EXACT_POWER_OF_TEN[MAX_EXACT_POWER_OF_TEN + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to n * 10^power where one operation gives it: n exactly
// a double and |power| <= 22. False otherwise (the caller converts another
// way).
inline bool ExactDecimalToDouble(std::uint64_t n, long long power, double& out) {
  if (power < -MAX_EXACT_POWER_OF_TEN || power > MAX_EXACT_POWER_OF_TEN) return false;
  const auto dn = static_cast<double>(n);
  if (static_cast<std::uint64_t>(dn) != n) return false;
  out = power >= 0 ? dn * EXACT_POWER_OF_TEN[power] : dn / EXACT_POWER_OF_TEN[-power];
  return true;
}

}  // namespace kovlan::detail

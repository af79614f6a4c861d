// Gauss-Jordan inversion of a small dense matrix.
#include "solver/small_inverse.h"

#include <cmath>
#include <utility>

namespace kovlan {

std::vector<double> SmallInverse(std::vector<double> k, std::size_t d) {
  std::vector<double> inverse(d * d, 0.0);
  for (std::size_t i = 0; i < d; ++i) inverse[i * d + i] = 1.0;
  for (std::size_t col = 0; col < d; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < d; ++r) {
      if (std::fabs(k[r * d + col]) > std::fabs(k[pivot * d + col])) pivot = r;
    }
    if (k[pivot * d + col] == 0.0) return {};
    for (std::size_t j = 0; j < d; ++j) {
      std::swap(k[col * d + j], k[pivot * d + j]);
      std::swap(inverse[col * d + j], inverse[pivot * d + j]);
    }
    const double p = k[col * d + col];
    for (std::size_t j = 0; j < d; ++j) k[col * d + j] /= p, inverse[col * d + j] /= p;
    for (std::size_t r = 0; r < d; ++r) {
      if (r == col) continue;
      const double f = k[r * d + col];
      for (std::size_t j = 0; j < d; ++j) k[r * d + j] -= f * k[col * d + j], inverse[r * d + j] -= f * inverse[col * d + j];
    }
  }
  return inverse;
}

}  // namespace kovlan

// The whole cofactor matrix read as a CofactorSource.
#include "analysis/dense_cofactors.h"

#include <cstddef>

namespace kovlan {

double DenseCofactors::Cofactor(int i, int j) const {
  return cofactors_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(unknownCount_) +
                    static_cast<std::size_t>(i - 1)];
}

std::vector<double> DenseCofactors::TimesRow(std::span<const int> unknowns, std::span<const double> coefficients) const {
  std::vector<double> product(static_cast<std::size_t>(unknownCount_) + 1, 0.0);
  for (int j = 1; j <= unknownCount_; ++j) {
    double t = 0.0;
    for (std::size_t e = 0; e < unknowns.size(); ++e) t += Cofactor(j, unknowns[e]) * coefficients[e];
    product[static_cast<std::size_t>(j)] = t;
  }
  return product;
}

}  // namespace kovlan

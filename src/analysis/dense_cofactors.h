// The cofactor matrix Q of the unknowns held whole, u x u column after
// column (m^2), as a CofactorSource.
#pragma once

#include <span>
#include <vector>

#include "model/cofactor_source.h"

namespace kovlan {

class DenseCofactors final : public CofactorSource {
 public:
  // Reads `cofactors` (u x u, column-major), which must outlive this object.
  DenseCofactors(const std::vector<double>& cofactors, int unknownCount)
      : cofactors_(cofactors), unknownCount_(unknownCount) {}

  double Cofactor(int i, int j) const override;
  // Element j is the sum over the listed unknowns l, in their order, of
  // Q(j, l) a_l.
  std::vector<double> TimesRow(std::span<const int> unknowns, std::span<const double> coefficients) const override;

 private:
  const std::vector<double>& cofactors_;
  int unknownCount_;
};

}  // namespace kovlan

// The cofactor matrix Q = N^-1 of the unknowns (m^2 for coordinates) when it
// is not held whole in the adjustment's square matrix storage: a sparse
// solution gives the entries the analyses ask for from its factor (selected
// entries, or solves for the others).
#pragma once

#include <span>
#include <vector>

namespace kovlan {

class CofactorSource {
 public:
  virtual ~CofactorSource() = default;
  // Q(i, j) of unknowns i and j, 1-based (either order), m^2.
  virtual double Cofactor(int i, int j) const = 0;
  // Q a' for a design row a given by its non-zero coefficients at the
  // unknowns listed (1-based, ascending): element j (1-based, element 0
  // unused) is sum over l of Q(j, l) a_l, in m^2 times the coefficients' unit.
  virtual std::vector<double> TimesRow(std::span<const int> unknowns, std::span<const double> coefficients) const = 0;
};

}  // namespace kovlan

// The inverse of a small dense matrix (the d x d matrices of a free
// network's datum, d at most 4), by Gauss-Jordan elimination with partial
// pivoting (Golub and Van Loan, "Matrix Computations", ch. 3).
#pragma once

#include <cstddef>
#include <vector>

namespace kovlan {

// The inverse of the d x d matrix `k` (row-major); empty when a pivot
// vanishes.
std::vector<double> SmallInverse(std::vector<double> k, std::size_t d);

}  // namespace kovlan

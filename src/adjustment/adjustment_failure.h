// The one way an adjustment stops before its end: the normal matrix of an
// iteration could not be inverted, or a result of an iteration is not a
// finite number (a degenerate network, for example two stations a subnormal
// distance apart, can make the normal equations overflow). It is thrown
// where the adjustment finds it, carrying what was found; the run shows it
// (report/adjustment_failure_text) and stops, in one place. Nothing is
// written before it is caught.
#pragma once

#include <string>

#include "solver/inversion_diagnosis.h"

namespace kovlan {

// What a result of an iteration that is not a finite number can be.
enum class NonFinite { CorrectionNorth, CorrectionEast, AdjustedNorth, AdjustedEast, VarianceFactor };

// A result of iteration `iteration` that is not finite: for a quantity of a
// station, station `station` with its name (blank padded); 0 and empty for
// the variance factor.
struct NonFiniteResult {
  int iteration = 0;
  NonFinite what = NonFinite::VarianceFactor;
  int station = 0;
  std::string name;
};

struct AdjustmentFailure {
  enum class Kind { Inversion, NonFiniteResult };
  Kind kind = Kind::Inversion;
  InversionDiagnosis inversion;  // Kind::Inversion: why, with its unknown named
  NonFiniteResult result;        // Kind::NonFiniteResult: which quantity
};

// Nothing when the matrix was inverted; otherwise throws AdjustmentFailure
// with `diagnosis`.
inline void FailOnInversion(const InversionDiagnosis& diagnosis) {
  if (diagnosis.inverted()) return;
  throw AdjustmentFailure{AdjustmentFailure::Kind::Inversion, diagnosis, {}};
}

}  // namespace kovlan

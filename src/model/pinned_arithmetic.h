// Compile-time checks that double arithmetic is what the adjustment assumes:
// IEEE 754 binary64, every operation rounded once to double as written, NaN
// and infinity tests kept. CMakeLists.txt pins -ffp-contract=off and
// -fno-fast-math after any flags a user gives; these checks stop a build that
// bypasses it with flags whose effect on the results cannot be undone.
// (Contraction into fused multiply-adds has no macro to test; the model tests
// check it at run time.)
#pragma once

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "kovlan needs IEEE 754 double precision");

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "kovlan must not be built with -ffast-math, -Ofast or -ffinite-math-only: the results would depend on the flags"
#endif

// 0: float and double operations are evaluated in their own type (SSE2 on
// x86-64), not in x87 extended precision with its double rounding.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "kovlan needs double operations evaluated in double precision (FLT_EVAL_METHOD 0)"
#endif

// Observations held fixed by a tiny standard deviation: every bound in one
// place, one predicate per use.
//
// A fixed distance, azimuth or position component stays an observation of
// the adjustment. The reader stores it with a floor standard deviation
// (weight about 1e12 in the row's unit); the residual of a row at or below
// the floor is held at zero and adds nothing to vTPv; the reliability
// analysis lists it as fixed arbitrarily. The reliability analysis has its
// own bound per kind, which lies above the floor of that kind, so every
// fixed observation is listed as fixed there; for azimuths and position
// components the bound lies above the smallest ordinary standard deviation
// too, so a very precise ordinary observation (azimuth below 0.005 arc
// seconds, position component below 0.05 mm) is listed as fixed as well.
// Angles are never fixed: the reader refuses a standard deviation below
// 0.005 arc seconds.
#pragma once

#include <cmath>

namespace kovlan {

// Floor standard deviations, stored for fixed observations.
inline constexpr double FIXED_DISTANCE_STD_DEV = 0.05000000074505806 * 1.9999999494757503e-05;  // m, about 0.001 mm
inline constexpr double FIXED_AZIMUTH_STD_DEV = 1.0e-06;                                       // arc seconds
inline constexpr double FIXED_POSITION_STD_DEV = 1.0e-06;                                      // m
// The largest stored standard deviation of a row whose residual is held at
// zero: every floor above lies at or below it (m or arc seconds).
inline constexpr double HELD_ROW_STD_DEV = 1.0e-06;

// Stated standard deviations below these make a distance or an azimuth fixed.
inline constexpr double FIXED_DISTANCE_BOUND_MM = 0.05000000074505806;  // mm, 0.05 in single precision
inline constexpr double FIXED_AZIMUTH_BOUND = 9.999999747378752e-05;    // arc seconds, 0.0001 in single precision

// Bounds of the reliability analysis (single-precision values widened), each
// used both to recognise an observation listed as fixed and equal a-priori
// and a-posteriori standard deviations.
inline constexpr double RELIABILITY_BOUND_DISTANCE = static_cast<double>(0.001f);  // mm
inline constexpr double RELIABILITY_BOUND_AZIMUTH = static_cast<double>(0.005f);   // arc seconds
inline constexpr double RELIABILITY_BOUND_POSITION = static_cast<double>(0.05f);   // mm

// Fixed observations, by the stated standard deviation when reading and by
// the stored one afterwards (the floor satisfies each predicate).
inline bool IsFixedDistance(double sigmaM) { return FIXED_DISTANCE_BOUND_MM / 1000.0 > sigmaM; }
inline bool IsFixedAzimuth(double sigmaArcsec) { return sigmaArcsec < FIXED_AZIMUTH_BOUND; }
inline bool IsFixedPositionComponent(double sigmaM) { return sigmaM <= FIXED_POSITION_STD_DEV; }

// An observed position whose north component is fixed holds its station on
// the observed position; any other is weighted control. The north component
// decides for both coordinates.
inline bool IsWeightedControl(double northSigmaM) { return !IsFixedPositionComponent(northSigmaM); }

// A row of any kind whose residual is held at zero (sigma in m or arc seconds;
// the weight uses sigma squared, so the test is on the magnitude).
inline bool IsHeldRow(double sigma) { return std::fabs(sigma) <= HELD_ROW_STD_DEV; }

// Listed as fixed arbitrarily by the reliability analysis.
inline bool IsListedFixedDistance(double sigmaMm) { return sigmaMm < RELIABILITY_BOUND_DISTANCE; }
inline bool IsListedFixedAzimuth(double sigmaArcsec) { return sigmaArcsec < RELIABILITY_BOUND_AZIMUTH; }
inline bool IsListedFixedPositionComponent(double sigmaMm) { return sigmaMm < RELIABILITY_BOUND_POSITION; }

}  // namespace kovlan

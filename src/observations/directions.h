// Directions of direction sets: the observation equation of one row at the
// current coordinates and orientations (DirectionEquation);
// input/direction_records reads them.
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

// Sets the non-zero DesignRowBuffer entries of the direction row
// `observation` of `network` at the current coordinates and orientations of
// `state`: arc seconds per metre on the coordinates of the setup and the
// target, -1 (arc seconds per arc second) on the set's orientation; returns
// its misclosure (arc seconds).
double DirectionEquation(const Network& network, const ObservationRow& observation, AdjustmentState& state);

// The direction computed at the current coordinates and orientation: the
// azimuth of the sight minus the orientation of its set (radians, 0 up to
// 2*pi).
double ComputedDirection(double azimuth, double orientation);

}  // namespace kovlan

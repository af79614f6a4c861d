// Distance observations: the observation equation of one row at the current
// coordinates (DistanceEquation); input/distance_records reads them.
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

// Sets the non-zero DesignRowBuffer entries (dimensionless: the unit vector
// of the line) of the distance row `observation` at the current coordinates
// of `state`; returns its misclosure (metres).
double DistanceEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

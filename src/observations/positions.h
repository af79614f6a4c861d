// Position observations of control points: the observation equation of one
// coordinate component (PositionEquation); input/position_records reads them.
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"

namespace kovlan {

// Sets the one DesignRowBuffer coefficient of the position row `observation`
// (its kind tells the component: north or east of its station); returns its
// misclosure at the current coordinates of `state` (metres).
double PositionEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

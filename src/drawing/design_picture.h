// The picture of a planned network (kovlan --design): the planned stations
// with their predicted absolute ellipses, the observed pairs with their
// relative ellipses, and in red the weak rows: those whose redundancy number
// is below WEAK_REDUNDANCY and the row with the largest external
// reliability.
#pragma once

#include "analysis/design_analysis.h"
#include "drawing/network_picture.h"
#include "model/network.h"

namespace kovlan {

// Below this redundancy number a planned row is hardly controlled by the
// others (dimensionless).
inline constexpr double WEAK_REDUNDANCY = 0.1;

// The picture of the plan: summary.design set; `suspects` holds the weak
// rows in row order, each with its redundancy number as `standardised` and
// its external reliability (mm, NaN when not computed) as `grossError`.
NetworkPicture PictureOfDesign(const Network& network, const DesignAnalysis& design);

}  // namespace kovlan

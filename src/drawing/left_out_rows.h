// The rows left out by data snooping in the picture of the adjusted network.
#pragma once

#include "analysis/data_snooping.h"
#include "drawing/network_picture.h"

namespace kovlan {

// Every left-out row of `snooping`, in the order left out, into
// picture.leftOut (drawn dashed and listed in the panel).
void AddLeftOutRows(NetworkPicture& picture, const DataSnooping& snooping);

}  // namespace kovlan

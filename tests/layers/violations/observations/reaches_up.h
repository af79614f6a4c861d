// Fixture of the layer check (never compiled): a lower layer that includes a
// higher one.
#pragma once

#include "model/network.h"
#include "run/refusals.h"

// Fixture of the layer check (never compiled): a file within its layers.
#pragma once

#include <string>

#include "model/pinned_arithmetic.h"

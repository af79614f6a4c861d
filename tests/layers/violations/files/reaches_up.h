// Fixture of the layer check (never compiled): the files of a run reaching
// up into the run's order.
#pragma once

#include "report/results_json.h"
#include "run/orderly_stop.h"

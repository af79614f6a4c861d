// Fixture of the layer check (never compiled): a solver file that writes.
#include <fstream>

#include "platform/console.h"
#include "solver/cholesky.h"

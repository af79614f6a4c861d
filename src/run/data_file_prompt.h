// The name of the data file asked for at the prompt.
#pragma once

#include <fstream>

#include "files/file_names.h"
#include "run/run_units.h"

namespace kovlan {

// The prompt loop: asks for the name until the data file opens on `data`.
// A missing file, a folder and a file that cannot be read are each told
// apart and the name is asked for again. At the end of input the run ends in
// order.
RunFiles AskForDataFile(RunUnits& io, std::ifstream& data);

}  // namespace kovlan

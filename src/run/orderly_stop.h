// The orderly stop: thrown wherever the run must end, caught by the program
// run, which closes the files (keeping them) and shows
// "Stop - Program terminated.". `exitStatus` is non-zero after an error.
#pragma once

namespace kovlan {

struct OrderlyStop {
  int exitStatus = 1;
};

}  // namespace kovlan

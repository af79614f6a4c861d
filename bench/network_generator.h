// Realistic synthetic networks for benchmarks and size tests: stations on a
// perturbed grid, distances to near neighbours, angles between neighbouring
// directions, a few azimuths and fixed control points. Observations are
// computed from the true coordinates plus small deterministic noise; the
// approximate coordinates are a few centimetres off.
#pragma once

#include <string>

namespace kovlan::bench {

// Data-file text (CR LF line ends) of a network with `stations` stations and
// `rows` observation rows (4 of them two fixed control points, `azimuths` of
// them azimuths; the rest split between angles and distances).
std::string MakeNetworkDataFile(int stations, int rows, int azimuths, unsigned seed);

}  // namespace kovlan::bench

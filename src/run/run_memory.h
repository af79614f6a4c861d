// The working memory of a run: the heap that the adjustment of a network of
// a given size allocates after its header, from the sizes of what it holds.
#pragma once

#include <cstddef>

namespace kovlan {

struct Network;

// The bytes the adjustment of `network` (its counts read from the header)
// allocates: the network's tables, the adjustment state's arrays, the u x u
// matrices, the rows and the
// station-pair lines of the iterations a run holds, and the drawing's text
// when the run writes the drawing.
std::size_t RunWorkingMemoryBytes(const Network& network, bool drawing);

}  // namespace kovlan

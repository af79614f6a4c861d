// A store of the design rows that is written and read back: the scratch file
// of a dense adjustment, which forms the normal equations into it and reads
// the rows back for the residuals and the analyses of every iteration.
#pragma once

#include "model/design_row_sink.h"
#include "model/design_row_source.h"

namespace kovlan {

class DesignRowStore : public DesignRowSink, public DesignRowSource {
 public:
  // Back to the first row, for writing or for reading (one position).
  void Rewind() override = 0;
};

}  // namespace kovlan

// A file name in a 16-column field, or whole when it is longer.
#pragma once

#include <string>

#include "text/report_writer.h"

namespace kovlan {

// Writes a layout that shows a file name in a 16-column A16 field: `fits`
// when the name has at most 16 characters, otherwise `whole`, the same layout
// with an A field, so that a long path given on the command line is shown in
// full rather than cut.
void WriteWithFileName(OutputUnit& unit, const Layout& fits, const Layout& whole, const std::string& name);

}  // namespace kovlan

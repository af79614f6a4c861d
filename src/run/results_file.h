// The results file of a run (--json), written whole or not at all.
#pragma once

#include <string>

#include "report/results_json.h"
#include "text/report_writer.h"

namespace kovlan {

// Writes the results of `record` to `path` atomically; when that fails, says
// so on the console, naming the file and the reason, and returns false.
// Memory that runs out while the document is formed throws std::bad_alloc.
bool WriteResultsFile(OutputUnit& console, const std::string& path, const RunRecord& record);

}  // namespace kovlan

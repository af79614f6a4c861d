// The files written whole at the end of a run: the drawing of the adjusted
// network (NAME.svg) and the results file (--json). Each is written through
// a temporary file and a rename, so that a browser or a script never reads
// half of it; a file that cannot be written leaves a file of that name from
// an earlier run as it was.
#pragma once

#include <functional>
#include <string>

#include "report/results_json.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

// Writes the drawing that `draw` forms (the SVG text) to `path`; when that
// fails, shows it on the console (kept in the run's message log), naming the
// file and the reason, and returns false. Memory that runs out while the
// drawing is formed throws std::bad_alloc.
bool WriteDrawingFile(const Messages& messages, const std::string& path, const std::function<std::string()>& draw);

// For a run that stopped before its drawing: deletes the drawing at `path`
// left by an earlier run, so that it does not stand beside a report it does
// not belong to. Only a drawing of this program is deleted (a regular file
// with that one name, not a link, beginning as every drawing begins); any
// other file of that name is left alone.
void RemoveEarlierDrawing(const std::string& path);

// Writes the results of `record` to `path`; when that fails, says so on the
// console, naming the file and the reason, and returns false. (The message
// log is the results file's own content: this message is not kept in it.)
// Memory that runs out while the document is formed throws std::bad_alloc.
bool WriteResultsFile(OutputUnit& console, const std::string& path, const RunRecord& record);

}  // namespace kovlan

// The drawing of the adjusted network (NAME.svg), written whole or not at
// all at the end of an adjustment.
#pragma once

#include <string>

#include "analysis/adjustment_result.h"
#include "model/network_store.h"
#include "run/run_units.h"

namespace kovlan {

// Draws the final iteration of `result` and writes it to `path` atomically;
// when that fails, says so on the console (and in the run's message log),
// naming the file and the reason, and returns false: a file of that name
// from an earlier run is left as it was.
bool WriteDrawingFile(RunUnits& io, const std::string& path, const NetworkStore& store,
                      const AdjustmentResult& result);

// For a run that stopped before its drawing: deletes the drawing at `path`
// left by an earlier run, so that it does not stand beside a report it does
// not belong to. Only a drawing of this program is deleted (a regular file
// with that one name, not a link, beginning as every drawing begins); any
// other file of that name is left alone.
void RemoveEarlierDrawing(const std::string& path);

}  // namespace kovlan

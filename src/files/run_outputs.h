// The output files of a run: the report, the plot file and the scratch
// store. They are opened so that no file the user owns is destroyed: nothing
// is emptied before every check has passed, and a run refused before it
// starts writing leaves the folder as it found it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "platform/file_failure.h"
#include "platform/output_file.h"
#include "platform/scratch_file.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

struct RunOutputs {
  RunOutputs();
  OutputFile reportFile;
  OutputFile plotFile;
  OutputUnit report;    // records of the report, collected in large blocks
  OutputUnit plot;      // records of the plot file, likewise
  ScratchFile scratch;  // open while this run holds its lock: to the end of the run
};

// Opens the three files in this order, stopping at the first refusal, whose
// message (naming the files) it returns; nothing when all three are open:
// 1. the scratch file, created anew (never through a link nor into a file
//    with other names; a store a killed run left is deleted first), and its
//    lock: a second run on the same names while one is going is refused
//    here, before it has touched any of that run's files;
// 2. the plot and report files, without emptying them;
// 3. no two of the run's files (the data file, the three, and the files of
//    `endOutputs`, written whole at the end: the drawing, the results file)
//    may be one file, however it is named (hard or symbolic links); the
//    plot and report files may not be a symbolic link or have other names
//    (unless they are a device such as /dev/null); a file of `endOutputs`
//    that exists must be writable;
// 4. only then are the three emptied.
// A refusal closes the files again and deletes those it created.
std::optional<std::string> OpenRunOutputs(const RunFiles& files, RunOutputs& outputs,
                                          const std::vector<std::string>& endOutputs = {});

// Ends the plot or report file: the records still waiting, then the close.
// Throws FileFailure when a write or the close fails.
void CloseOutput(OutputUnit& unit, OutputFile& file);

// Shows the message of a failed file through `messages` (on the console and,
// while the report is healthy, at its end); a report that fails meanwhile is
// reported on the console alone.
void ShowFileFailure(const Messages& messages, const RunOutputs& outputs, const FileFailure& failure);

// At the stop of the run: closes the plot and the report if they are still
// open, showing every failure; false when one failed.
bool CloseAfterStop(const Messages& messages, RunOutputs& outputs);

// The very end of the run, after the last output has been closed and
// renamed: the scratch file closed and deleted, which ends the lock. False
// (the failure shown on the console) when that failed.
bool ReleaseScratchFile(const Messages& messages, RunOutputs& outputs);

}  // namespace kovlan

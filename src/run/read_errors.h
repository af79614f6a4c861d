// Reads whose failure ends the run, and the refusal of data that cannot be
// adjusted: a clear message in Portuguese on the console and at the end of
// the report, then the orderly stop.
#pragma once

#include <initializer_list>
#include <string_view>

#include "observations/observation_records.h"
#include "run/run_units.h"
#include "text/data_reader.h"
#include "text/messages.h"

namespace kovlan {

// Unchecked free-form read of one record of the data file. `what` names the
// record for the user (for example "registro de azimute 3"). On failure it
// writes the read-error report, naming the file, the line number in the file,
// what was expected and the text found, and ends the run (throws OrderlyStop).
void ReadRecordOrStop(RunUnits& io, std::initializer_list<ReadTarget> targets, std::string_view what);

// The read-error report of the data file's last failed read (as written by
// ReadRecordOrStop), for a read whose caller checked the status and wrote its
// own message first; ends the run (throws OrderlyStop).
[[noreturn]] void StopOnReadFailure(RunUnits& io, std::string_view what);

// Refuses one record of the data file that was read but cannot be adjusted:
// names the file, the line where the record ends and the record (for example
// "registro de azimute 3"), then states `problem`; on the console and then in
// the report, and ends the run (throws OrderlyStop).
[[noreturn]] void RefuseRecord(RunUnits& io, std::string_view record, std::string_view problem);

// The same for a record that ends on `line` of the data file (a record read
// earlier than the last one).
[[noreturn]] void RefuseRecordAtLine(RunUnits& io, int line, std::string_view record, std::string_view problem);

// The messages of an observation record that the readers refused: for angles
// and distances first their group's own message with the record's position
// ("Erro na leitura do angulo, linha", on the console; "Erro na leitura de
// distancias, linha", in the report); then the read-error report of a failed
// read (as StopOnReadFailure writes it), or the file, the line where the
// reader stands, the record and the problem (as RefuseRecord writes them);
// then the run ends (throws OrderlyStop).
[[noreturn]] void StopOnRecordRefusal(RunUnits& io, const RecordRefusal& refusal);

// Shows `message` (one or more lines separated by '\n') on the console and
// then in the report (when it is open), and ends the run (throws
// OrderlyStop).
[[noreturn]] void RefuseData(const Messages& messages, std::string_view message);

}  // namespace kovlan

// The one way the input refuses the data file: a record that could not be
// read, or that was read but cannot be adjusted. It is thrown where the
// record is read or checked, carrying the file, the line, the record and the
// problem; the run shows it (report/refusal_text: ShowInputRefusal) and
// stops, in one place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "text/data_reader.h"

namespace kovlan {

// The ordinal-th record (from 1) of a group of records of the data file, for
// messages: the approximate coordinates and the observation groups.
enum class RecordKind { Angle, Distance, Azimuth, Position, Coordinates, DirectionSet, Direction };
struct RecordRef {
  RecordKind kind;
  int ordinal;
};

// "registro de <kind> <ordinal>", e.g. "registro de azimute 3" or "registro
// de coordenadas 2": how messages and read-error reports name a record.
std::string RecordName(RecordRef record);

struct InputRefusal {
  std::string file;     // the data file, as its reader names it
  int line = 0;         // the line of the file where the record ends; 0 when not known
  std::string record;   // how messages name the record ("registro das quantidades")
  std::string problem;  // why the record cannot be adjusted; empty when the read failed
  ReadFailure failure;  // the failed read (its line, what was expected and found); READ_OK when read
  std::size_t lineLimit = 0;       // the longest line the reader takes (characters)
  std::optional<RecordRef> group;  // a record of a group: the group's own message comes first
};

// Refuses `record`, whose read from `data` has just failed (throws
// InputRefusal with the reader's failure).
[[noreturn]] void RefuseFailedRead(const DataReader& data, std::string record,
                                   std::optional<RecordRef> group = std::nullopt);

// Refuses `record`, read from `data` and ending on `line`, for `problem`
// (throws InputRefusal).
[[noreturn]] void RefuseRecordAt(const DataReader& data, int line, std::string record, std::string problem,
                                 std::optional<RecordRef> group = std::nullopt);

// The same for the record just read: the line where the reader stands.
[[noreturn]] void RefuseRecord(const DataReader& data, std::string record, std::string problem,
                               std::optional<RecordRef> group = std::nullopt);

// Reads one free-form record into `targets`; a failed read refuses `record`.
void ReadRecordOrRefuse(DataReader& data, std::initializer_list<ReadTarget> targets, std::string_view record);

// The same for a record of a group, named (RecordName) only when refused.
void ReadRecordOrRefuse(DataReader& data, std::initializer_list<ReadTarget> targets, RecordRef record);

}  // namespace kovlan

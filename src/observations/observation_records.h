// Checks shared by the readers of the observation records: the name of a
// record for messages, station numbers that must lie in 1..stationCount,
// stations that must be distinct and not coincide in their approximate
// coordinates, the gross-error screen of the first listing, and the refusal
// of a record.
#pragma once

#include <initializer_list>
#include <string>

#include "model/network.h"
#include "text/data_reader.h"

namespace kovlan {

// A misclosure beyond this many standard deviations draws the gross-error
// warning of the first listing (dimensionless).
inline constexpr double GROSS_ERROR_FACTOR = 500.0;

// The ordinal-th record (from 1) of an observation group, for messages.
enum class RecordKind { Angle, Distance, Azimuth, Position };
struct RecordRef {
  RecordKind kind;
  int ordinal;
};

// "registro de <kind> <ordinal>", e.g. "registro de azimute 3": how messages
// and read-error reports name a record.
std::string RecordName(RecordRef record);

// An observation record that could not be read, or that was read but cannot
// be adjusted. The readers throw it at the record just read and write no
// message: the run names the record, with its group's own message where the
// group has one, the file and the line where its reader stands, and the
// problem, and stops.
struct RecordRefusal {
  RecordRef record;
  std::string problem;  // why the record cannot be adjusted; empty when the read failed
  ReadFailure failure;  // the failed read; status READ_OK when the record was read
};

// Refuses the record just read (throws RecordRefusal).
[[noreturn]] void RefuseObservationRecord(RecordRef record, std::string problem);

// Reads one observation record into `targets`; a failed read refuses it
// (throws RecordRefusal with the reader's failure).
void ReadObservationRecord(DataReader& data, RecordRef record, std::initializer_list<ReadTarget> targets);

// True when `station` is a station number of the network (1..stationCount).
bool IsStationNumber(const Network& network, int station);

// Refuses the data when `station` is not a station number of the network.
void CheckStationNumber(const Network& network, RecordRef record, int station);

// Refuses the data when two stations of one observation are the same.
void CheckDistinctStations(RecordRef record, int first, int second);

// Refuses the data when the two ends of a line are the same station or two
// stations with identical approximate coordinates: the line has no length
// and hence no direction.
void CheckLineEnds(const Network& network, RecordRef record, int first, int second);

}  // namespace kovlan

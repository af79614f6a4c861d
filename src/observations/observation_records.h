// Checks shared by the readers of the observation records: the name of a
// record for messages, station numbers that must lie in 1..stationCount,
// stations that must be distinct and not coincide in their approximate
// coordinates, and the gross-error screen of the first listing.
#pragma once

#include <string>
#include <string_view>

#include "model/network_store.h"
#include "run/run_units.h"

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

// Refuses a record that was read but cannot be adjusted. Angles and
// distances first show their group's own read-failure message with the
// record's position ("Erro na leitura do angulo, linha", on the console;
// "Erro na leitura de distancias, linha", in the report); then the file, line,
// record and `problem` on the console and in the report; then the stop.
[[noreturn]] void RefuseObservationRecord(RunUnits& io, RecordRef record, const std::string& problem);

// Ends the run after a failed read of an observation record: the group's own
// message where it has one, as above, then the read-error report of the
// failed read (file, line, record, what was expected and what was found).
[[noreturn]] void StopOnObservationReadFailure(RunUnits& io, RecordRef record);

// The group's own read-failure messages of angles and distances.
void WriteAngleRecordError(RunUnits& io, int ordinal);
void WriteDistanceRecordError(RunUnits& io, int ordinal);

// True when `station` is a station number of the network (1..stationCount).
bool IsStationNumber(const NetworkStore& store, int station);

// Refuses the data when `station` is not a station number of the network.
void CheckStationNumber(const NetworkStore& store, RunUnits& io, RecordRef record, int station);

// Refuses the data when two stations of one observation are the same.
void CheckDistinctStations(RunUnits& io, RecordRef record, int first, int second);

// Refuses the data when the two ends of a line are the same station or two
// stations with identical approximate coordinates: the line has no length
// and hence no direction.
void CheckLineEnds(const NetworkStore& store, RunUnits& io, RecordRef record, int first, int second);

}  // namespace kovlan

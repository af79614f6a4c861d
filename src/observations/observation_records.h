// Checks shared by the readers of the observation records: the name of a
// record for messages, station numbers that must lie in 1..stationCount,
// stations that must be distinct and not coincide in their approximate
// coordinates, and the direction between two stations of the store.
#pragma once

#include <string>
#include <string_view>

#include "io/run_units.h"
#include "model/network_store.h"

namespace kovlan {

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

// The line from one station to another at their current coordinates in the
// StationTable: coordinate differences, length and grid azimuth.
struct Sight {
  double dN = 0.0, dE = 0.0;  // to minus from, metres
  double distance = 0.0;      // metres
  double azimuth = 0.0;       // radians, 0 up to 2*pi
};
Sight SightBetween(const NetworkStore& store, int from, int to);

// Clockwise angle (radians, 0 up to 2*pi) from the first sight to the second,
// both taken from the same station: the difference of their azimuths, plus a
// full turn when negative.
double ClockwiseAngle(const Sight& toFrom, const Sight& toTo);

}  // namespace kovlan

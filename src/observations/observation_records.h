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

// "registro de <kind> <ordinal>", e.g. "registro de azimute 3": how messages
// and read-error reports name the ordinal-th record (from 1) of a group.
std::string RecordName(std::string_view kind, int ordinal);

// True when `station` is a station number of the network (1..stationCount).
bool IsStationNumber(const NetworkStore& store, int station);

// Refuses the data when `station` is not a station number of the network.
void CheckStationNumber(const NetworkStore& store, RunUnits& io, std::string_view record, int station);

// Refuses the data when two stations of one observation are the same.
void CheckDistinctStations(RunUnits& io, std::string_view record, int first, int second);

// Refuses the data when the two ends of a line are the same station or two
// stations with identical approximate coordinates: the line has no length
// and hence no direction.
void CheckLineEnds(const NetworkStore& store, RunUnits& io, std::string_view record, int first, int second);

// The line from one station to another at their current coordinates in the
// StationTable: coordinate differences, length and grid azimuth.
struct Sight {
  double dN = 0.0, dE = 0.0;  // to minus from, metres
  double distance = 0.0;      // metres
  double azimuth = 0.0;       // radians, 0 up to 2*pi
};
Sight SightBetween(const NetworkStore& store, int from, int to);

}  // namespace kovlan

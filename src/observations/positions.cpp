// Observed positions of control points: each record gives the north and east
// coordinates of one station (metres) with their standard deviations
// (millimetres in the data file, metres in the store) and fills two rows,
// north then east.
#include "observations/positions.h"

#include <string>

#include "observations/fixed_observations.h"
#include "observations/observation_records.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// Floors a tiny, zero or negative standard deviation (metres) and returns the
// stored value in millimetres, for the listing.
double FloorPositionStdDev(double& sigma) {
  if (IsFixedPositionComponent(sigma)) sigma = FIXED_POSITION_STD_DEV;
  return sigma * 1000.0;
}

// A fixed position moves its station before the first iteration; refuses
// the data when that puts the station on the point of a station that an
// angle, distance or azimuth sights from or to it: such a line has no length
// and hence no direction (the readers of those records checked the
// approximate coordinates as read from the file).
void CheckMovedStation(const NetworkStore& store, RecordRef record, int station) {
  static const RecordKind kinds[] = {RecordKind::Angle, RecordKind::Angle, RecordKind::Distance, RecordKind::Azimuth};
  const Station& moved = store.StationTable[static_cast<std::size_t>(station)];
  for (int g = GROUP_ANGLES; g <= GROUP_AZIMUTHS; ++g) {
    for (int r = store.groupFirstRow[g]; r <= store.groupLastRow[g]; ++r) {
      const auto& stations = store.StationIndexTable[static_cast<std::size_t>(r)];
      // Lines of the row: at to from and at to to for an angle, from to to
      // for a distance or an azimuth (column 3 is 0).
      for (const int end : {2, 3}) {
        const int a = stations[1], b = stations[static_cast<std::size_t>(end)];
        if (b == 0 || (a != station && b != station)) continue;
        const int other = a == station ? b : a;
        const Station& o = store.StationTable[static_cast<std::size_t>(other)];
        if (o.north != moved.north || o.east != moved.east) continue;
        RefuseObservationRecord(record, "a estacao " + std::to_string(station) +
                                            ", levada a posicao observada, coincide com a estacao " +
                                            std::to_string(other) + " do " +
                                            RecordName({kinds[g], r - store.groupFirstRow[g] + 1}) + ".");
      }
    }
  }
}

}  // namespace

void ReadPositions(NetworkStore& store, DataReader& data, OutputUnit& report) {
  static const Layout heading(
      "(/,/,23X,'POSICOES  OBSERVADAS (metros)',/,/,' ',14X,'OBSERVADO',5X,'CALCULADO',8X,"
      "'Vetor L(mm)',10X,'DP (mm)',/,/,' ','No.',2X,'ESTAC',4X,'NORTE/ESTE',5X,'NORTE/ESTE',9X,"
      "'NORTE/ESTE',7X,'NORTE/ESTE',/)");
  static const Layout listing("(' ',I3,2X,I3,2X,F15.4,F14.4,3X,F10.1,10X,F10.3)");

  WriteWithLayout(report, heading);

  // Fields keep their value across records (a null value keeps the previous
  // record's value); the standard deviations are read straight into their
  // rows, which start at zero.
  int station = 0;
  double north = 0.0, east = 0.0;  // metres
  const int first = store.groupFirstRow[GROUP_POSITIONS];
  for (int pair = 0; pair < store.positionCount / 2; ++pair) {
    const int r = first + 2 * pair;  // north row; r + 1 is the east row
    const RecordRef record{RecordKind::Position, pair + 1};
    ReadObservationRecord(data, record,
                          {ReadTarget::Integer(station), ReadTarget::Real(north), ReadTarget::Real(east),
                           ReadTarget::Real(store.StdDevVector[r]), ReadTarget::Real(store.StdDevVector[r + 1])});
    CheckStationNumber(store, record, station);
    store.StdDevVector[r] /= 1000.0;
    store.StdDevVector[r + 1] /= 1000.0;
    store.StationIndexTable[r] = {0, station, 0, 0};
    Station& s = store.StationTable[static_cast<std::size_t>(station)];

    const double northSigmaMm = FloorPositionStdDev(store.StdDevVector[r]);
    store.ObservationVector[r] = north;
    store.ObservationVector[r + 1] = east;
    // A fixed north component holds the whole station: it is moved onto the
    // observed position before the first iteration.
    const bool holdsStation = !IsWeightedControl(store.StdDevVector[r]);
    if (holdsStation) s.north = north;
    WriteWithLayout(report, listing, {r, station, north, s.north, (north - s.north) * 1000.0, northSigmaMm});

    const double eastSigmaMm = FloorPositionStdDev(store.StdDevVector[r + 1]);
    if (holdsStation) s.east = east;
    WriteWithLayout(report, listing, {r, station, east, s.east, (east - s.east) * 1000.0, eastSigmaMm});
    if (holdsStation) CheckMovedStation(store, record, station);
  }
}

void PositionEquation(NetworkStore& store, int row, bool northRow) {
  if (northRow) {
    const int s = store.StationIndexTable[static_cast<std::size_t>(row)][1];
    store.MisclosureVector[row] = store.ObservationVector[row] - store.StationTable[static_cast<std::size_t>(s)].north;
    store.DesignRowBuffer[static_cast<std::size_t>(Unknowns::North(s))] = 1.0;
  } else {
    const int s = store.StationIndexTable[static_cast<std::size_t>(row - 1)][1];
    store.MisclosureVector[row] = store.ObservationVector[row] - store.StationTable[static_cast<std::size_t>(s)].east;
    store.DesignRowBuffer[static_cast<std::size_t>(Unknowns::East(s))] = 1.0;
  }
}

}  // namespace kovlan

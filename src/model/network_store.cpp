// The shared store of a run: every array sized to its capacity and cleared;
// the kind of an observation row.
#include "model/network_store.h"

namespace kovlan {

NetworkStore::NetworkStore()
    : StationTable(MAX_STATIONS + 1),
      ObservationVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      StdDevVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      StationIndexTable(MAX_OBSERVATION_ROWS + 1, std::array<int, 4>{}),
      NormalMatrix(static_cast<std::size_t>(MAX_UNKNOWNS) * MAX_UNKNOWNS, 0.0),
      NormalVector(MAX_UNKNOWNS + 1, 0.0),
      DesignRowBuffer(MAX_UNKNOWNS + 1, 0.0),
      MisclosureVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      CorrectionVector(MAX_UNKNOWNS + 1, 0.0),
      ResidualVector(MAX_OBSERVATION_ROWS + 1, 0.0) {}

RowKind KindOfRow(const NetworkStore& store, int row) {
  if (row <= store.groupLastRow[GROUP_ANGLES]) return RowKind::Angle;
  if (row <= store.groupLastRow[GROUP_DISTANCES]) return RowKind::Distance;
  if (row <= store.groupLastRow[GROUP_AZIMUTHS]) return RowKind::Azimuth;
  // Pairs from the first position row on: north, then east.
  return (row - store.groupFirstRow[GROUP_POSITIONS]) % 2 == 0 ? RowKind::PositionNorth : RowKind::PositionEast;
}

}  // namespace kovlan

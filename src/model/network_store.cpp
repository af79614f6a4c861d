// The shared store of a run: arrays sized for the network (or at the full
// capacities) and cleared; the kind of an observation row.
#include "model/network_store.h"

#include <algorithm>

namespace kovlan {

NetworkStore::NetworkStore() : NetworkStore(MAX_STATIONS, MAX_OBSERVATION_ROWS) {}

NetworkStore::NetworkStore(int stations, int rows) : StationTable(MAX_STATIONS + 1) { SizeArrays(stations, rows); }

void NetworkStore::SizeArrays(int stations, int rows) {
  const auto rowSize = static_cast<std::size_t>(std::clamp(rows, 0, MAX_OBSERVATION_ROWS)) + 1;
  const int unknowns = 2 * std::clamp(stations, 0, MAX_STATIONS);
  const auto unknownSize = static_cast<std::size_t>(unknowns) + 1;
  // assign() both sizes and clears; a vector keeps its memory when it shrinks.
  ObservationVector.assign(rowSize, 0.0);
  StdDevVector.assign(rowSize, 0.0);
  StationIndexTable.assign(rowSize, std::array<int, 4>{});
  MisclosureVector.assign(rowSize, 0.0);
  ResidualVector.assign(rowSize, 0.0);
  leadingDimension = unknowns;
  NormalMatrix.assign(static_cast<std::size_t>(unknowns) * static_cast<std::size_t>(unknowns), 0.0);
  NormalVector.assign(unknownSize, 0.0);
  DesignRowBuffer.assign(unknownSize, 0.0);
  CorrectionVector.assign(unknownSize, 0.0);
}

RowKind KindOfRow(const NetworkStore& store, int row) {
  if (row <= store.groupLastRow[GROUP_ANGLES]) return RowKind::Angle;
  if (row <= store.groupLastRow[GROUP_DISTANCES]) return RowKind::Distance;
  if (row <= store.groupLastRow[GROUP_AZIMUTHS]) return RowKind::Azimuth;
  // Pairs from the first position row on: north, then east.
  return (row - store.groupFirstRow[GROUP_POSITIONS]) % 2 == 0 ? RowKind::PositionNorth : RowKind::PositionEast;
}

}  // namespace kovlan

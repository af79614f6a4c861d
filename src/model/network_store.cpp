// The shared store of a run: arrays sized for the network (or at the full
// capacities) and cleared; the kind of an observation row.
#include "model/network_store.h"

#include <algorithm>

namespace kovlan {

NetworkStore::NetworkStore() : NetworkStore(MAX_STATIONS, MAX_OBSERVATION_ROWS) {}

NetworkStore::NetworkStore(int stations, int rows) { SizeArrays(stations, rows); }

void NetworkStore::SizeArrays(int stations, int rows) {
  const auto rowSize = static_cast<std::size_t>(std::max(rows, 0)) + 1;
  const int unknownTotal = Unknowns(stations).count();
  const auto unknownSize = static_cast<std::size_t>(unknownTotal) + 1;
  // assign() both sizes and clears; a vector keeps its memory when it shrinks.
  StationTable.assign(static_cast<std::size_t>(std::max(stations, 0)) + 1, Station{});
  Rows.assign(rowSize, ObservationRow{});
  MisclosureVector.assign(rowSize, 0.0);
  leadingDimension = unknownTotal;
  NormalMatrix.assign(static_cast<std::size_t>(unknownTotal) * static_cast<std::size_t>(unknownTotal), 0.0);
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

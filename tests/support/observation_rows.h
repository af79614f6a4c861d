// Observation rows for test fixtures: a row of a kind with its observed value
// and standard deviation put in the fields of that kind (radians and arc
// seconds for angles and azimuths, metres for the others), and the kind of
// the rows of a group.
#pragma once

#include <array>

#include "model/network_store.h"

namespace kovlan::testing {

inline ObservationRow MakeRow(RowKind kind, std::array<int, 3> stations, double observed, double sigma) {
  ObservationRow row;
  row.kind = kind;
  row.stations = stations;
  if (IsAngularRow(kind)) {
    row.radians = observed;
    row.sigmaArcSeconds = sigma;
  } else {
    row.metres = observed;
    row.sigmaMetres = sigma;
  }
  return row;
}

// The kind of the `ordinal`-th row (from 0) of group `group` (GROUP_*): the
// position rows alternate north and east.
inline RowKind KindOfGroupRow(int group, int ordinal) {
  switch (group) {
    case GROUP_ANGLES: return RowKind::Angle;
    case GROUP_DISTANCES: return RowKind::Distance;
    case GROUP_AZIMUTHS: return RowKind::Azimuth;
    default: return ordinal % 2 == 0 ? RowKind::PositionNorth : RowKind::PositionEast;
  }
}

}  // namespace kovlan::testing

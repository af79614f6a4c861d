// One observation row of the network as the input read it: its kind, its
// stations, its observed value and its standard deviation, each in the one
// unit of its kind:
//   angle, azimuth:                  observed in radians, sigma in arc seconds
//   distance, position components:   observed in metres,  sigma in metres
// A position record fills two rows, its north component and then its east
// component, both with the record's station. A direction is the reading of
// the circle of its set's setup towards one target (radians, clockwise).
#pragma once

#include <array>

namespace kovlan {

// The kind of an observation row.
enum class RowKind { Angle, Distance, Azimuth, PositionNorth, PositionEast, Direction };

// True for the rows observed as directions (angles, azimuths and the
// directions of direction sets).
inline bool IsAngularRow(RowKind kind) {
  return kind == RowKind::Angle || kind == RowKind::Azimuth || kind == RowKind::Direction;
}

// How many stations a row of `kind` names: 3 for an angle, 2 for a distance,
// an azimuth or a direction (its set is no station), 1 for a position
// component.
inline int StationCountOf(RowKind kind) {
  switch (kind) {
    case RowKind::Angle: return 3;
    case RowKind::Distance:
    case RowKind::Azimuth:
    case RowKind::Direction: return 2;
    case RowKind::PositionNorth:
    case RowKind::PositionEast: break;
  }
  return 1;
}

struct ObservationRow {
  RowKind kind = RowKind::Angle;
  // An angle: at, back (from), ahead (to). A distance or an azimuth: from, to
  // and 0. A position component: its station, 0, 0. A direction: the set's
  // station, the target and the number of its set (1-based).
  std::array<int, 3> stations{};
  double radians = 0.0;          // observed angle, azimuth or direction
  double metres = 0.0;           // observed distance or position component
  double sigmaArcSeconds = 0.0;  // of an angle, an azimuth or a direction (sign kept as read)
  double sigmaMetres = 0.0;      // of a distance or a position component

  // The standard deviation in the unit of the row's misclosure and residual
  // (arc seconds for angles and azimuths, metres for the others): the row's
  // weight is 1 / its square.
  double WeightSigma() const { return IsAngularRow(kind) ? sigmaArcSeconds : sigmaMetres; }
};

}  // namespace kovlan

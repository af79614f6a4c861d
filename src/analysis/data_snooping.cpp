// The figures of data snooping: the left-out rows with their estimated gross
// errors (Baarda 1968: nabla = -v / r) and their residuals against the final
// coordinates, from the same observation equations as the adjustment.
#include "analysis/data_snooping.h"

#include <cmath>
#include <cstddef>

#include "analysis/blunder_diagnostics.h"
#include "model/adjustment_state.h"
#include "model/numeric_guards.h"
#include "observations/angles.h"
#include "observations/azimuths.h"
#include "observations/directions.h"
#include "observations/distances.h"
#include "observations/positions.h"

namespace kovlan {
namespace {

constexpr double MM_PER_METRE = 1000.0;

// Observed minus computed at the coordinates of `state`: arc seconds or
// metres (the misclosure of the row's observation equation).
double Misclosure(const Network& network, const ObservationRow& row, AdjustmentState& state) {
  switch (row.kind) {
    case RowKind::Direction: return DirectionEquation(network, row, state);
    case RowKind::Angle: return AngleEquation(row, state);
    case RowKind::Distance: return DistanceEquation(row, state);
    case RowKind::Azimuth: return AzimuthEquation(row, state);
    case RowKind::PositionNorth:
    case RowKind::PositionEast: return PositionEquation(row, state);
  }
  return NOT_A_NUMBER;
}

}  // namespace

int DataSnooping::RowsLeftOut() const {
  int count = 0;
  for (const SnoopingStep& step : steps) count += static_cast<int>(step.rows.size());
  return count;
}

SnoopedRow LeftOutRow(const ObservationReliability& o) {
  SnoopedRow s;
  s.row = o.row;
  s.kind = o.kind;
  s.stations = o.stations;
  s.sigma = o.sigmaPrior;
  s.standardised = o.standardised;
  const bool redundant = o.redundancy > DIAGNOSTICS_REDUNDANCY_FLOOR && std::isfinite(o.redundancy);
  s.grossError = redundant ? -o.residual / o.redundancy : NOT_A_NUMBER;
  return s;
}

void AddFinalResiduals(DataSnooping& snooping, const Network& original, const std::vector<AdjustedStation>& stations,
                       const std::vector<AdjustedOrientation>& orientations) {
  // The equations read the coordinates (and orientations) and write the
  // gradient into the design row buffer, which is all this state holds.
  AdjustmentState state;
  state.coordinates.reserve(stations.size());
  for (const AdjustedStation& s : stations) state.coordinates.push_back({s.north, s.east});
  for (const AdjustedOrientation& o : orientations) state.orientations.push_back(o.adjusted);
  state.unknownCount = 2 * static_cast<int>(stations.size()) + static_cast<int>(orientations.size());
  state.DesignRowBuffer.assign(static_cast<std::size_t>(state.unknownCount) + 1, 0.0);
  for (SnoopingStep& step : snooping.steps) {
    for (SnoopedRow& r : step.rows) {
      const ObservationRow& row = original.row(r.row);
      const double perRowUnit = IsAngularRow(row.kind) ? 1.0 : MM_PER_METRE;
      r.finalResidual = Misclosure(original, row, state) * perRowUnit;
      r.finalRatio = GuardedQuotient(r.finalResidual, r.sigma);
    }
  }
}

}  // namespace kovlan

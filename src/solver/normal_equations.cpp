// Normal equations of the parametric (observation-equation) adjustment:
// N = A'PA and U = A'PL with P = diag(1 / sigma^2), accumulated row by row
// from the observation equations at the current coordinates, and the scratch
// store of the design rows (one row of u doubles per observation row).
#include "solver/normal_equations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "observations/angles.h"
#include "observations/azimuths.h"
#include "observations/directions.h"
#include "observations/distances.h"
#include "observations/positions.h"

namespace kovlan {

namespace {

// Fills the design row buffer with the equation of the row's kind and
// returns its misclosure.
double FillDesignRow(const Network& network, const ObservationRow& observation, AdjustmentState& state) {
  switch (observation.kind) {
    case RowKind::Angle: return AngleEquation(observation, state);
    case RowKind::Distance: return DistanceEquation(observation, state);
    case RowKind::Azimuth: return AzimuthEquation(observation, state);
    case RowKind::PositionNorth:
    case RowKind::PositionEast: return PositionEquation(observation, state);
    case RowKind::Direction: return DirectionEquation(network, observation, state);
  }
  return 0.0;
}

// Adds row `row` (in the design row buffer), weighted by 1 / sigma^2, to U
// and to the lower triangle of N, every k and j in ascending order. A design
// row has at most six non-zero coefficients (five for a direction); with a finite misclosure and
// finite coefficients every other product is an exact zero, which changes no
// sum, so only the non-zero ones are accumulated (what makes 198 unknowns and
// 999 rows cheap). `stored` (0-based, ascending) lists every coefficient
// whose bits are not +0.0; the non-zero ones are among them. A non-finite
// value takes the full loops, so that it reaches every sum it takes part in
// (0 * inf is NaN).
// `nonZero` has room for every unknown.
void AccumulateRow(AdjustmentState& state, const ObservationRow& observation, double misclosure, const int* stored,
                   int storedCount, std::vector<int>& nonZero) {
  const int u = state.unknownCount;
  const std::vector<double>& a = state.DesignRowBuffer;
  const double sigma = observation.WeightSigma();
  const double variance = sigma * sigma;
  int count = 0;
  bool finite = std::isfinite(misclosure);
  for (int e = 0; e < storedCount; ++e) {
    const int k = stored[e] + 1;
    if (a[k] != 0.0) {
      nonZero[static_cast<std::size_t>(count++)] = k;
      finite = finite && std::isfinite(a[k]);
    }
  }
  if (!finite) {
    count = u;
    for (int k = 1; k <= u; ++k) nonZero[static_cast<std::size_t>(k - 1)] = k;
  }
  for (int p = 0; p < count; ++p) {
    const int k = nonZero[static_cast<std::size_t>(p)];
    state.NormalVector[k] = state.NormalVector[k] + (a[k] * misclosure) / variance;
  }
  for (int p = 0; p < count; ++p) {
    const int k = nonZero[static_cast<std::size_t>(p)];
    for (int q = 0; q <= p; ++q) {
      const int j = nonZero[static_cast<std::size_t>(q)];
      state.N(k, j) = state.N(k, j) + (a[j] * a[k]) / variance;
    }
  }
}

}  // namespace

void FormNormalEquations(const Network& network, AdjustmentState& state, DesignRowSink& rows) {
  const int u = state.unknownCount;
  const auto size = static_cast<std::size_t>(u > 0 ? u : 0);
  std::vector<int> stored(size, 0);   // the row's coefficients that are not +0.0, 0-based
  std::vector<int> nonZero(size, 0);  // AccumulateRow's list of the non-zero ones
  rows.Rewind();
  for (int row = 1; row <= network.observationCount; ++row) {
    const ObservationRow& observation = network.row(row);
    const double misclosure = FillDesignRow(network, observation, state);
    state.MisclosureVector[static_cast<std::size_t>(row)] = misclosure;
    const double* coefficients = &state.DesignRowBuffer[1];
    const int storedCount = StoredEntries(coefficients, u, stored.data());
    rows.WriteSparseRow(coefficients, stored.data(), storedCount, u);
    AccumulateRow(state, observation, misclosure, stored.data(), storedCount, nonZero);
    // Back to all +0.0: every other coefficient is +0.0 already.
    for (int e = 0; e < storedCount; ++e) state.DesignRowBuffer[static_cast<std::size_t>(stored[e]) + 1] = 0.0;
  }
  // The upper triangle is a copy of the lower one: N is exactly symmetric.
  for (int j = 1; j <= u - 1; ++j) {
    for (int k = j + 1; k <= u; ++k) state.N(j, k) = state.N(k, j);
  }
}

namespace {

// The unknowns (0-based, ascending) whose coefficients the equation of a
// row of a known kind may set: the coordinates of its stations. False for a
// kind not listed here, whose row is then scanned whole.
bool EquationUnknowns(const ObservationRow& observation, int u, std::vector<int>& unknowns) {
  unknowns.clear();
  switch (observation.kind) {
    case RowKind::Angle:
    case RowKind::Distance:
    case RowKind::Azimuth:
    case RowKind::PositionNorth:
    case RowKind::PositionEast:
      for (const int station : observation.stations) {
        if (!Unknowns::StationWithin(station, u)) continue;
        unknowns.push_back(Unknowns::North(station) - 1);
        unknowns.push_back(Unknowns::East(station) - 1);
      }
      std::sort(unknowns.begin(), unknowns.end());
      unknowns.erase(std::unique(unknowns.begin(), unknowns.end()), unknowns.end());
      return true;
    default:
      return false;
  }
}

}  // namespace

SparseDesignRows FormSparseDesignRows(const Network& network, AdjustmentState& state) {
  const int u = state.unknownCount;
  SparseDesignRows rows(u);
  std::vector<int> stored(static_cast<std::size_t>(u > 0 ? u : 0), 0);
  std::vector<int> unknowns;
  std::vector<double> coefficients;
  std::vector<int> candidates;
  for (int row = 1; row <= network.observationCount; ++row) {
    const ObservationRow& observation = network.row(row);
    const double misclosure = FillDesignRow(network, observation, state);
    state.MisclosureVector[static_cast<std::size_t>(row)] = misclosure;
    // Every unknown of the row's own stations (a handful; a coefficient of
    // +0.0 among them is kept, so that the pattern stays from one iteration
    // to the next), or for another kind the coefficients that are not +0.0
    // found by a scan of the whole row.
    int storedCount = 0;
    const bool known = EquationUnknowns(observation, u, candidates);
    if (known) {
      for (const int k : candidates) stored[static_cast<std::size_t>(storedCount++)] = k;
    } else {
      storedCount = StoredEntries(&state.DesignRowBuffer[1], u, stored.data());
    }
    unknowns.clear();
    coefficients.clear();
    for (int e = 0; e < storedCount; ++e) {
      const auto k = static_cast<std::size_t>(stored[static_cast<std::size_t>(e)]);
      const double a = state.DesignRowBuffer[k + 1];
      state.DesignRowBuffer[k + 1] = 0.0;
      if (a == 0.0 && !known) continue;  // -0.0 adds nothing
      unknowns.push_back(static_cast<int>(k));
      coefficients.push_back(a);
    }
    rows.AddRow(unknowns, coefficients, observation.WeightSigma(), misclosure);
  }
  return rows;
}

// Column after column: y[i] still adds its terms with k ascending, and the
// rows run together down the contiguous column of M (two at a time with
// SSE2) instead of across its columns.
void MatrixTimesVector(const std::vector<double>& M, const std::vector<double>& b, std::vector<double>& y,
                       int rows, int columns, int leadingDimension) {
  for (int i = 1; i <= rows; ++i) y[i] = 0.0;
  for (int k = 1; k <= columns; ++k) {
    const double bk = b[k];
    const double* column = &M[static_cast<std::size_t>(k - 1) * leadingDimension];
    double* out = y.data() + 1;
    for (int i = 0; i < rows; ++i) out[i] += column[i] * bk;
  }
}

}  // namespace kovlan

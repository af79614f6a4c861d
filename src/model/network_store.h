// The one shared store of an adjustment run: header counts and group row
// ranges, the stations, the observation tables and the arrays of the
// least-squares adjustment.
//
// Every array is numbered from 1 (element 0 is unused); the square matrix
// storage is column-major with leading dimension `leadingDimension`, element
// (i, j) at (j - 1) * leadingDimension + (i - 1). The unknowns are numbered
// as `unknowns` gives them (corrections in metres).
//
// A store is sized for the network at hand: a run sizes its store once the
// header has given the counts, so that it allocates and clears only what the
// network uses. What an iteration finds (residuals, the variance test, the
// analyses) is not kept here: it is returned in the iteration's results.
//
// Units inside the store: coordinates in metres; the observation rows in the
// units of their kind (see ObservationRow); the misclosures of distances and
// positions in metres, those of angles and azimuths in seconds of arc, their
// design coefficients in arc seconds per metre.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/limits.h"
#include "model/observation_row.h"
#include "model/pinned_arithmetic.h"
#include "model/unknowns.h"

namespace kovlan {

// Observation groups, in their fixed order.
inline constexpr int GROUP_ANGLES = 1;
inline constexpr int GROUP_DISTANCES = 2;
inline constexpr int GROUP_AZIMUTHS = 3;
inline constexpr int GROUP_POSITIONS = 4;

struct Station {
  std::string name = std::string(4, ' ');  // 4 characters, blank padded
  double north = 0.0;                      // metres
  double east = 0.0;                       // metres
};

// A station name held by value in the results of an adjustment, where a
// table of every pair of stations keeps two names per row: the 4 characters
// in place of a string object (8 bytes a row instead of 64).
class StationName {
 public:
  StationName() { text_.fill(' '); }
  // The first 4 characters of `name`, blank padded.
  explicit StationName(std::string_view name) {
    text_.fill(' ');
    name.copy(text_.data(), text_.size());
  }
  std::string_view view() const { return {text_.data(), text_.size()}; }
  friend bool operator==(const StationName& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, 4> text_;
};

struct NetworkStore {
  // Every array sized for the classic capacity (MAX_STATIONS stations,
  // MAX_OBSERVATION_ROWS rows), cleared.
  NetworkStore();
  // Arrays sized for `stations` stations and `rows` observation rows (see
  // SizeArrays).
  NetworkStore(int stations, int rows);

  // Sizes and clears the station-numbered, row-numbered and unknown-numbered
  // arrays for `stations` stations and `rows` observation rows (a negative
  // count counts as 0), and the square matrix storage for the coordinate
  // unknowns of the stations, whose count becomes its leading dimension.
  void SizeArrays(int stations, int rows);

  // Header items (filled once by the network header).
  std::string title = std::string(50, ' ');
  int stationCount = 0;
  int angleCount = 0;
  int distanceCount = 0;
  int azimuthCount = 0;
  int positionCount = 0;
  int observationCount = 0;
  Unknowns unknowns;     // what each unknown is, and their order
  int unknownCount = 0;  // unknowns.count(); the size of the normal equations
  std::array<int, 5> groupFirstRow{};  // index 1..4, GROUP_* order
  std::array<int, 5> groupLastRow{};
  bool freeNetwork = false;
  int datumDefect = 0;  // free network: dimension of the datum null space
  int degreesOfFreedom = 0;

  // Iteration items.
  int iteration = 0;

  // Stations 1..the sized number of stations, at their current coordinates.
  std::vector<Station> StationTable;

  // The observation rows 1..the sized number of rows, as the readers filled
  // them (each in the units of its kind, see ObservationRow).
  std::vector<ObservationRow> Rows;

  // Adjustment arrays, over the sized unknowns and rows.
  int leadingDimension = 0;              // of the square matrix storage
  std::vector<double> NormalMatrix;      // N, then Q in place; column-major
  std::vector<double> NormalVector;      // U, 1..unknowns
  std::vector<double> DesignRowBuffer;   // 1..unknowns
  std::vector<double> MisclosureVector;  // L, 1..rows
  std::vector<double> CorrectionVector;  // X (metres), 1..unknowns
  // The inversion's column store: the solved unit columns before they
  // replace N (unknowns x unknowns, 0-based). Sized by the inversion and kept
  // from one iteration to the next, so that its memory is taken once a run.
  std::vector<double> ColumnStore;
  // The critical standardised residual of the tau test, computed once per
  // run (dimensionless; 0.0 until computed).
  double tauCriticalValue = 0.0;

  // Element (i, j) of the square matrix storage, 1-based.
  double& N(int i, int j) { return NormalMatrix[static_cast<std::size_t>(j - 1) * leadingDimension + (i - 1)]; }
  double N(int i, int j) const { return NormalMatrix[static_cast<std::size_t>(j - 1) * leadingDimension + (i - 1)]; }
};

// The kind of row `row` (1..observationCount), from the group row ranges.
RowKind KindOfRow(const NetworkStore& store, int row);

}  // namespace kovlan

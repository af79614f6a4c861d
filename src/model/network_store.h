// The one shared store of an adjustment run: header counts and group row
// ranges, the stations, the observation tables and the arrays of the
// least-squares adjustment.
//
// Every array is numbered from 1 (element 0 is unused); the square matrix
// storage is column-major with leading dimension `leadingDimension`, element
// (i, j) at (j - 1) * leadingDimension + (i - 1). The unknowns are numbered
// as `unknowns` gives them (corrections in metres).
//
// A store is created at the full capacities, or sized for the network at
// hand: a run sizes its store once the header has given the counts, so that
// it allocates and clears only what the network uses (a 30-station network
// touches 28 KB of matrix storage instead of 313 KB).
//
// Units inside the store: coordinates, distances, positions and their
// standard deviations, misclosures and residuals in metres; observed angles
// and azimuths in radians; their standard deviations, misclosures and
// residuals in seconds of arc, their design coefficients in arc seconds per
// metre.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/pinned_arithmetic.h"
#include "model/unknowns.h"

namespace kovlan {

// Capacities: the program's limits on network size. Station numbers stand in
// I2 fields of the report and row numbers in I3 fields, so 99 stations and
// 999 observation rows are the largest networks the report shows.
inline constexpr int MAX_STATIONS = 99;
inline constexpr int MAX_OBSERVATION_ROWS = 999;
inline constexpr int MAX_UNKNOWNS = 2 * MAX_STATIONS;

// Observation groups, in their fixed order.
inline constexpr int GROUP_ANGLES = 1;
inline constexpr int GROUP_DISTANCES = 2;
inline constexpr int GROUP_AZIMUTHS = 3;
inline constexpr int GROUP_POSITIONS = 4;

// The kind of an observation row. A position record fills two rows, its
// north component and then its east component.
enum class RowKind { Angle, Distance, Azimuth, PositionNorth, PositionEast };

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
  // Every array at the full capacities, cleared.
  NetworkStore();
  // Arrays sized for `stations` stations and `rows` observation rows (see
  // SizeArrays).
  NetworkStore(int stations, int rows);

  // Sizes and clears the station-numbered, row-numbered and unknown-numbered
  // arrays for `stations` (0..MAX_STATIONS) stations and `rows`
  // (0..MAX_OBSERVATION_ROWS) observation rows, and the square matrix storage
  // for 2 * stations unknowns, which becomes its leading dimension. The
  // station table keeps the full capacity.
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
  double significanceLevel = 0.05000000074505806;  // 0.05 in single precision

  // Iteration items.
  int iteration = 0;
  int maxIterations = 10;
  double convergenceTolerance = 0.004999999888241291;  // 0.005 m, single

  // Stations 1..MAX_STATIONS.
  std::vector<Station> StationTable;

  // Observation tables, rows 1..the sized number of rows.
  std::vector<double> ObservationVector;  // radians or metres
  std::vector<double> StdDevVector;       // arc seconds or metres
  // Columns 1..3: at (or from / station), from (or to), to; 0 when unused.
  std::vector<std::array<int, 4>> StationIndexTable;

  // Adjustment arrays, over the sized unknowns and rows.
  int leadingDimension = 0;              // of the square matrix storage
  std::vector<double> NormalMatrix;      // N, then Q in place; column-major
  std::vector<double> NormalVector;      // U, 1..unknowns
  std::vector<double> DesignRowBuffer;   // 1..unknowns
  std::vector<double> MisclosureVector;  // L, 1..rows
  std::vector<double> CorrectionVector;  // X (metres), 1..unknowns
  std::vector<double> ResidualVector;    // v, 1..rows
  // The inversion's column store: the solved unit columns before they
  // replace N (unknowns x unknowns, 0-based). Sized by the inversion and kept
  // from one iteration to the next, so that its memory is taken once a run.
  std::vector<double> ColumnStore;
  double weightedSquareSum = 0.0;        // vTPv (dimensionless)
  double VarianceFactor = 0.0;           // a-posteriori variance factor vTPv / f (dimensionless)
  double chiSquareLower = 0.0;           // bounds of its chi-square test, chi^2 / f (dimensionless)
  double chiSquareUpper = 0.0;
  double tauCriticalValue = 0.0;         // critical standardised residual (dimensionless)

  // Element (i, j) of the square matrix storage, 1-based.
  double& N(int i, int j) { return NormalMatrix[static_cast<std::size_t>(j - 1) * leadingDimension + (i - 1)]; }
  double N(int i, int j) const { return NormalMatrix[static_cast<std::size_t>(j - 1) * leadingDimension + (i - 1)]; }
};

// The kind of row `row` (1..observationCount), from the group row ranges.
RowKind KindOfRow(const NetworkStore& store, int row);

}  // namespace kovlan

// A generated network data file (bench's generator, CR LF lines) whose
// records can be found and changed by the tests: the counts on line 2, then
// the stations, angles, distances, azimuths and positions.
#pragma once

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "network_generator.h"

namespace kovlan::e2e {

class PlannedNetwork {
 public:
  explicit PlannedNetwork(const bench::NetworkShape& shape = {30, 0, 3, 11, 2}) {
    const std::string text = bench::MakeNetworkDataFile(shape);
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines_.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    std::istringstream counts(lines_[1]);
    counts >> stations_ >> angles_ >> distances_ >> azimuths_ >> positions_;
  }

  int stations() const { return stations_; }

  // The row of the first distance whose two stations satisfy `near`.
  template <typename Near>
  int DistanceRow(Near near) const {
    for (int d = 1; d <= distances_; ++d) {
      const std::vector<std::string> f = Fields(1 + stations_ + angles_ + d);
      if (near(std::stoi(f[0])) && near(std::stoi(f[1]))) return angles_ + d;
    }
    return 0;
  }
  // The row of the first angle whose three stations satisfy `near`.
  template <typename Near>
  int AngleRow(Near near) const {
    for (int a = 1; a <= angles_; ++a) {
      const std::vector<std::string> f = Fields(1 + stations_ + a);
      if (near(std::stoi(f[0])) && near(std::stoi(f[1])) && near(std::stoi(f[2]))) return a;
    }
    return 0;
  }
  // Adds `metres` to the distance of row `row`.
  void PlantInDistance(int row, double metres) { Add(1 + stations_ + row, 2, metres); }
  // Adds `seconds` to the arc seconds of angle row `row`.
  void PlantInAngle(int row, double seconds) { Add(1 + stations_ + row, 5, seconds); }

  // Station k's coordinate record with these coordinates (m).
  void MoveStation(int k, double north, double east) {
    std::vector<std::string> f = Fields(1 + k);
    f[1] = Fixed(north, 9);
    f[2] = Fixed(east, 9);
    lines_[static_cast<std::size_t>(1 + k)] = Joined(f);
  }
  // A distance record from `from` to `to` of `metres` and `sigmaMm` after the
  // last one.
  void AddDistance(int from, int to, double metres, double sigmaMm) {
    const auto at = lines_.begin() + 2 + stations_ + angles_ + distances_;
    lines_.insert(at, std::to_string(from) + " " + std::to_string(to) + " " + Fixed(metres, 6) + " " +
                          Fixed(sigmaMm, 6));
    ++distances_;
    lines_[1] = std::to_string(stations_) + " " + std::to_string(angles_) + " " + std::to_string(distances_) + " " +
                std::to_string(azimuths_) + " " + std::to_string(positions_);
  }

  std::string Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
  }

 private:
  static std::string Fixed(double value, int decimals) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
  }
  static std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& x : fields) line += (line.empty() ? "" : " ") + x;
    return line;
  }
  std::vector<std::string> Fields(int index) const {
    std::istringstream in(lines_[static_cast<std::size_t>(index)]);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
  }
  void Add(int index, int field, double delta) {
    std::vector<std::string> f = Fields(index);
    f[static_cast<std::size_t>(field)] = Fixed(std::stod(f[static_cast<std::size_t>(field)]) + delta, 4);
    lines_[static_cast<std::size_t>(index)] = Joined(f);
  }

  std::vector<std::string> lines_;  // 0-based: line 1 of the file at 0
  int stations_ = 0, angles_ = 0, distances_ = 0, azimuths_ = 0, positions_ = 0;
};

}  // namespace kovlan::e2e

// External reliability above the classic capacity: the results file gives it
// for the rows the tau test flags and null for the others, and says so;
// --all-external gives it for every row, with the same values for the
// flagged ones. A 150-station network with one distance 0.25 m too long.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "network_generator.h"

namespace kovlan::e2e {
namespace {

using Json = nlohmann::json;

// The generated network with its first distance made 0.25 m longer.
std::string NetworkWithABlunder() {
  const std::string text = bench::MakeNetworkDataFile({150, 500, 3, 7, 3});
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
  std::istringstream counts(lines.at(1));
  int stations = 0, angles = 0;
  counts >> stations >> angles;
  std::string& distance = lines.at(static_cast<std::size_t>(2 + stations + angles));
  std::istringstream fields(distance);
  int from = 0, to = 0;
  double metres = 0.0, sigma = 0.0;
  fields >> from >> to >> metres >> sigma;
  std::ostringstream changed;
  changed.precision(10);
  changed << from << ' ' << to << ' ' << metres + 0.25 << ' ' << sigma << '\r';
  distance = changed.str();
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

TEST(ExternalReliability, FlaggedRowsAboveTheClassicCapacityAndAllOnRequest) {
  const ScratchFolder scratch;
  WriteFile(scratch.path() + "/rede.dat", NetworkWithABlunder());
  ASSERT_EQ(RunKovlan(scratch.path(), "--json --no-svg rede.dat").exitStatus, 0);
  const Json flagged = Json::parse(ReadFile(scratch.path() + "/rede.json"));
  ASSERT_EQ(RunKovlan(scratch.path(), "--json --no-svg --all-external rede.dat").exitStatus, 0);
  const Json all = Json::parse(ReadFile(scratch.path() + "/rede.json"));
  EXPECT_EQ(flagged["network"]["external_reliability_rows"], "tau_flagged");
  EXPECT_EQ(all["network"]["external_reliability_rows"], "all");

  int suspects = 0;
  const Json& rows = flagged["observations"];
  ASSERT_EQ(rows.size(), all["observations"].size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Json& row = rows[k];
    const Json& full = all["observations"][k];
    const std::string where = "row " + std::to_string(k + 1);
    const bool computed = !full["external_reliability"].is_null();
    if (row["tau_flag"].get<bool>() && computed) {
      ++suspects;
      EXPECT_EQ(row["external_reliability"], full["external_reliability"]) << where;
    } else {
      EXPECT_TRUE(row["external_reliability"].is_null()) << where;
    }
    // Gross error and MDB are given for every row either way.
    EXPECT_EQ(row.contains("mdb_mm") ? row["mdb_mm"] : row["mdb_arcsec"],
              full.contains("mdb_mm") ? full["mdb_mm"] : full["mdb_arcsec"])
        << where;
  }
  EXPECT_GT(suspects, 0);
}

}  // namespace
}  // namespace kovlan::e2e

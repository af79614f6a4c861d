// The sparse solution (--sparse) against the dense one on every example and
// on free networks of datum defect 3 and 4 (the controle example has a
// weighted control point): the same iterations and degrees
// of freedom, coordinates to 1e-9 m, station and line sigmas, ellipses and
// external reliability to 1e-9 of their size, redundancy numbers to 1e-9.
// The stress example holds a control point and a distance and an azimuth
// with sigma 0 (weights 1e12 times the others): its normal matrix's
// condition is near 1e12, both solutions carry rounding of 1e-16 times it,
// and its sigmas and redundancy numbers agree to 1e-3 (its coordinates
// still to 1e-9 m). The free network of direction sets, whose datum holds
// the coordinates alone, agrees to 1e-9 m in coordinates and to 2e-5 in
// sigmas (the dense path's constrained inverse and the sparse path's
// S-transformation round differently there; held here to 1e-4).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

using Json = nlohmann::json;

struct AgreementCase {
  std::string name;      // NAME.dat in the scratch folder
  std::string data;      // its text; empty: examples/NAME.dat
  double relative;       // sigmas, ellipses, external reliability
  double redundancy;     // absolute
  int defect;            // the datum defect both find
};

void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }

// The stations of the free network example observed by angles only
// (twelve, from its approximate coordinates with errors of about 1"):
// datum defect 4.
const char* const ANGLES_ONLY =
    "'Rede livre so de angulos'\r\n5 12 0 0 0\r\n"
    "1 999.951 999.961 V1\r\n2 1046.209 1251.891 V2\r\n3 1268.869 1302.409 V3\r\n"
    "4 1341.490 1070.282 V4\r\n5 1180.629 1140.956 V5\r\n"
    "5 2 1 77 30 0.0 2.0\r\n5 3 2 79 7 32.2 2.0\r\n5 4 3 85 3 36.4 2.0\r\n5 1 4 118 18 50.8 2.0\r\n"
    "1 4 2 67 57 41.4 2.0\r\n2 1 3 113 11 14.8 2.0\r\n3 2 4 94 35 22.3 2.0\r\n4 3 1 84 15 42.6 2.0\r\n"
    "1 5 2 41 37 42.2 2.0\r\n2 5 3 52 18 54.7 2.0\r\n3 5 4 46 1 50.6 2.0\r\n4 5 1 35 21 8.8 2.0\r\n";

class SparseAgreement : public ::testing::TestWithParam<AgreementCase> {};

Json Results(const std::string& folder, const std::string& name, const std::string& options) {
  const RunResult run = RunKovlan(folder, options + " --json --no-svg " + name + ".dat");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  return Json::parse(ReadFile(folder + "/" + name + ".json"));
}

double Relative(double a, double b) {
  if (a == b) return 0.0;
  return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

TEST_P(SparseAgreement, SparseSolutionEqualsTheDenseOne) {
  const AgreementCase c = GetParam();
  const ScratchFolder scratch;
  if (c.data.empty()) {
    CopyInto(SourcePath("examples/" + c.name + ".dat"), scratch.path(), c.name + ".dat");
  } else {
    WriteFile(scratch.path() + "/" + c.name + ".dat", c.data);
  }
  const Json dense = Results(scratch.path(), c.name, "");
  const Json sparse = Results(scratch.path(), c.name, "--sparse");
  EXPECT_EQ(dense["network"]["iterations"], sparse["network"]["iterations"]);
  EXPECT_EQ(dense["network"]["datum_defect"], sparse["network"]["datum_defect"]);
  EXPECT_EQ(sparse["network"]["datum_defect"], c.defect);
  EXPECT_EQ(dense["network"]["degrees_of_freedom"], sparse["network"]["degrees_of_freedom"]);
  EXPECT_LE(Relative(dense["variance_test"]["sigma0_squared"], sparse["variance_test"]["sigma0_squared"]), 1e-9);

  ASSERT_EQ(dense["stations"].size(), sparse["stations"].size());
  for (std::size_t k = 0; k < dense["stations"].size(); ++k) {
    const Json& d = dense["stations"][k];
    const Json& s = sparse["stations"][k];
    const std::string where = "station " + std::to_string(k + 1);
    EXPECT_NEAR(d["north_m"].get<double>(), s["north_m"].get<double>(), 1e-9) << where;
    EXPECT_NEAR(d["east_m"].get<double>(), s["east_m"].get<double>(), 1e-9) << where;
    for (const char* sigma : {"sigma_north_mm", "sigma_east_mm"}) {
      EXPECT_LE(Relative(d[sigma], s[sigma]), c.relative) << where << " " << sigma;
    }
    EXPECT_LE(Relative(d["error_ellipse"]["semi_major_mm"], s["error_ellipse"]["semi_major_mm"]), c.relative) << where;
  }
  ASSERT_EQ(dense["observations"].size(), sparse["observations"].size());
  for (std::size_t k = 0; k < dense["observations"].size(); ++k) {
    const Json& d = dense["observations"][k];
    const Json& s = sparse["observations"][k];
    const std::string where = "row " + std::to_string(k + 1);
    EXPECT_NEAR(d["redundancy_number"].get<double>(), s["redundancy_number"].get<double>(), c.redundancy) << where;
    ASSERT_EQ(d["external_reliability"].is_null(), s["external_reliability"].is_null()) << where;
    if (!d["external_reliability"].is_null()) {
      EXPECT_LE(Relative(d["external_reliability"]["largest_displacement_mm"],
                         s["external_reliability"]["largest_displacement_mm"]),
                c.relative)
          << where;
    }
  }
  ASSERT_EQ(dense["lines"].size(), sparse["lines"].size());
  for (std::size_t k = 0; k < dense["lines"].size(); ++k) {
    EXPECT_LE(Relative(dense["lines"][k]["sigma_distance_mm"], sparse["lines"][k]["sigma_distance_mm"]), c.relative)
        << "line " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SparseAgreement,
    ::testing::Values(AgreementCase{"triangulo", "", 1e-9, 1e-9, 0}, AgreementCase{"quadrilatero", "", 1e-9, 1e-9, 0},
                      AgreementCase{"poligonal", "", 1e-9, 1e-9, 0}, AgreementCase{"controle", "", 1e-9, 1e-9, 0},
                      AgreementCase{"livre", "", 1e-9, 1e-9, 3}, AgreementCase{"estresse", "", 1e-3, 1e-3, 0},
                      AgreementCase{"livre_angulos", ANGLES_ONLY, 1e-9, 1e-9, 4},
                      AgreementCase{"direcoes", "", 1e-9, 1e-9, 0},
                      AgreementCase{"livre_direcoes", "", 1e-4, 1e-9, 3}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kovlan::e2e

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/coordinates_report.h"
#include "test_coordinates_harness.h"

namespace kovlan {
namespace {

using testing::SectionHarness;

// The triangle example after its first iteration: adjusted coordinates and
// the cofactor blocks of its plot file.
void LoadTriangle(SectionHarness& h) {
  h.AddStation(1, 1000.0, 1000.0, "P1");
  h.AddStation(2, 1000.0, 1100.0, "P2");
  h.AddStation(3, 1086.6025, 1050.0, "P3");
  h.SetStationCofactors(1, .10000000E-11, .10000000E-11, .63108818E-35);
  h.SetStationCofactors(2, .94017822E-06, .32018861E-05, .33067729E-21);
  h.SetStationCofactors(3, .26364814E-05, .21113097E-05, .80450202E-06);
}

const std::vector<std::string> kTriangleSection = {
    "",
    "",
    "",
    "",
    " COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO",
    "      COORDENADAS AJUSTADAS(m)  DES PADRAO",
    " EST   NORTE         ESTE       NORTE  ESTE",
    "                                 mm     mm",
    "  1     1000.000     1000.000      .0     .0     P1  ",
    "  2     1000.000     1100.000     1.0    1.8     P2  ",
    "  3     1086.603     1050.000     1.6    1.5     P3  ",
    "",
    "",
    "           ELIPSE DE ERROS ABSOLUTA",
    "                 SEMI EIXO           AZIMUTE DO",
    "  EST       maior       menor        EIXO MAIOR ",
    "             mm         mm            grau",
    "   1          .0         .0          CIRCULO",
    "   2         1.8        1.0            90",
    "   3         1.8        1.2            36",
};

// Plot records 2 to 8 (record 1, the title, belongs to the header).
const std::vector<std::string> kTrianglePlot = {
    "         3",
    "   1           1000.0000           1000.0000",
    "   2           1100.0000           1000.0000",
    "   3           1050.0000           1086.6025",
    "    1     .10000000E-11     .10000000E-11     .63108818E-35",
    "    2     .94017822E-06     .32018861E-05     .33067729E-21",
    "    3     .26364814E-05     .21113097E-05     .80450202E-06",
};

TEST(ReportAdjustedCoordinates, TriangleSectionAndPlotOfTheFirstIteration) {
  SectionHarness h;
  LoadTriangle(h);
  ReportAdjustedCoordinates(h.store, h.io);
  EXPECT_EQ(h.ReportRecords(), kTriangleSection);
  EXPECT_EQ(h.PlotRecords(), kTrianglePlot);
  for (std::size_t r = 1; r <= 3; ++r) EXPECT_EQ(h.PlotRecords()[r].size(), 44u);
  for (std::size_t r = 4; r <= 6; ++r) EXPECT_EQ(h.PlotRecords()[r].size(), 59u);
}

TEST(ReportAdjustedCoordinates, LaterIterationsWriteTheReportOnly) {
  SectionHarness h;
  LoadTriangle(h);
  h.store.iteration = 2;
  ReportAdjustedCoordinates(h.store, h.io);
  EXPECT_EQ(h.ReportRecords(), kTriangleSection);
  EXPECT_TRUE(h.plotText.str().empty());
}

// Ellipse rows: a rotated ellipse, a diagonal one, the circle, broken cofactors.
struct EllipseRowCase {
  double qNN, qEE, qNE;
  const char* row;
};

class EllipseRows : public ::testing::TestWithParam<EllipseRowCase> {};

TEST_P(EllipseRows, RowOfTheOnlyStation) {
  const EllipseRowCase& c = GetParam();
  SectionHarness h;
  h.AddStation(1, 10.0, 20.0, "A");
  h.SetStationCofactors(1, c.qNN, c.qEE, c.qNE);
  ReportAdjustedCoordinates(h.store, h.io);
  EXPECT_EQ(h.ReportRecords().back(), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EllipseRows,
    ::testing::Values(EllipseRowCase{3e-6, 1e-6, 0.5e-6, "   1         1.8         .9            13"},
                      EllipseRowCase{2e-6, 2e-6, -1e-6, "   1         1.7        1.0           135"},
                      EllipseRowCase{1e-6, 1e-6, 0.0, "   1         1.0        1.0          CIRCULO"},
                      // Negative cofactors (failed inversion): asterisks, the run goes on.
                      EllipseRowCase{-1e-6, -1e-6, 0.0, "   1  *********************          CIRCULO"},
                      EllipseRowCase{-4e-6, 1e-6, 0.0, "   1         1.0***********            90"}));

TEST(ReportAdjustedCoordinates, NegativeVarianceShowsAsterisks) {
  SectionHarness h;
  h.AddStation(1, 10.0, 20.0, "A");
  h.SetStationCofactors(1, -1e-6, 4e-6, 0.0);
  ReportAdjustedCoordinates(h.store, h.io);
  EXPECT_EQ(h.ReportRecords()[8], "  1       10.000       20.000********    2.0     A   ");
  EXPECT_EQ(h.PlotRecords()[2], "    1    -.10000000E-05     .40000000E-05     .00000000E+00");
}

}  // namespace
}  // namespace kovlan

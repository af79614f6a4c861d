// The SVG document of hand-made pictures: what the legend says of an
// adjustment that did not converge, and a station that cannot be placed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "drawing/network_svg.h"

namespace kovlan {
namespace {

// Builds small network pictures by hand, draws each with NetworkSvg and searches the returned text
// for elements, attributes and labels. TwoStations gives most tests a converged picture of two
// stations joined by one pair, which a test alters before drawing it. GridOf makes networks of a
// chosen size for the comparison of the two drawing styles. The checks are plain substring
// searches, so they depend on the exact spelling and attribute order of the SVG.
NetworkPicture TwoStations() {
  NetworkPicture picture;
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the "e"
  // of "es" would become part of \xF5.
  picture.summary.title = "Duas esta\xE7\xF5" "es";  // Windows-1252
  picture.summary.iterations = 10;
  picture.summary.maxIterations = 10;
  picture.summary.varianceFactor = 1.25;
  picture.summary.degreesOfFreedom = 3;
  picture.summary.passed = true;
  picture.summary.tauCriticalValue = 2.5;
  picture.summary.converged = true;
  DrawnEllipse e{true, 3.0, 1.0, 30.0};
  picture.stations = {{1, "P1", 1000.0, 500.0, StationControl::Fixed, e},
                      {2, "P2", 1100.0, 600.0, StationControl::New, e}};
  PicturePair pair;
  pair.from = 1;
  pair.to = 2;
  pair.distance = true;
  pair.relative = e;
  picture.pairs = {pair};
  return picture;
}

TEST(NetworkSvg, NotConvergedIsSaidInRed) {
  NetworkPicture picture = TwoStations();
  EXPECT_EQ(NetworkSvg(picture).find("id=\"not-converged\""), std::string::npos);
  picture.summary.converged = false;
  const std::string svg = NetworkSvg(picture);
  const std::size_t at = svg.find("id=\"not-converged\"");
  ASSERT_NE(at, std::string::npos);
  // Cut to the one line of the element, so that red or the same words elsewhere in the drawing
  // cannot satisfy the checks below.
  const std::string line = svg.substr(at, svg.find('\n', at) - at);
  EXPECT_NE(line.find("fill=\"#d62728\""), std::string::npos) << line;
  EXPECT_NE(line.find(">NÃO convergiu em 10 iterações<"), std::string::npos) << line;
}

TEST(NetworkSvg, TitleInUtf8AndStationsWithoutCoordinatesLeftOut) {
  NetworkPicture picture = TwoStations();
  // One NaN coordinate is enough to leave a station without a place, even though its east is a
  // valid 0.0.
  picture.stations.push_back({3, "P3", std::numeric_limits<double>::quiet_NaN(), 0.0, StationControl::New,
                              DrawnEllipse{true, 1.0, 1.0, 0.0}});
  // This pair ends at the station without a place, so it could carry NaN into the drawing even
  // when the station itself is left out.
  PicturePair toNowhere;
  toNowhere.from = 2;
  toNowhere.to = 3;
  toNowhere.angle = true;
  picture.pairs.push_back(toNowhere);
  const std::string svg = NetworkSvg(picture);
  EXPECT_NE(svg.find(">Duas estações</text>"), std::string::npos);
  EXPECT_NE(svg.find("id=\"station-2\""), std::string::npos);
  EXPECT_EQ(svg.find("id=\"station-3\""), std::string::npos);
  EXPECT_EQ(svg.find("id=\"ellipse-3\""), std::string::npos);
  // The search covers the whole document, so a label holding these letters inside a longer word
  // would fail it as well.
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

TEST(NetworkSvg, OneStationStillMakesADrawing) {
  NetworkPicture picture = TwoStations();
  picture.stations.resize(1);
  // The pair must go too, as it names station 2, which the resize has removed.
  picture.pairs.clear();
  const std::string svg = NetworkSvg(picture);
  EXPECT_NE(svg.find("id=\"station-1\" transform=\"translate("), std::string::npos);
  // The closing tag and its line feed are 7 characters, so the last match must start 7 before the
  // end: nothing may follow it.
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(NetworkSvg, CoordinatesNear1e15MetresInFull) {
  NetworkPicture picture = TwoStations();
  for (PictureStation& s : picture.stations) {
    // Doubles of this size are 0.25 apart, so adding 1.2e15 to 1000 or 500 is exact and the full
    // digits can be compared.
    s.north += 1.2e15;
    s.east += 1.2e15;
  }
  const std::string svg = NetworkSvg(picture);
  EXPECT_NE(svg.find("N 1200000000001000.000 m, E 1200000000000500.000 m"), std::string::npos);
  EXPECT_EQ(svg.find("N 0 m"), std::string::npos);
  EXPECT_EQ(svg.find(">N 0<"), std::string::npos);
  EXPECT_EQ(svg.find(">E 0<"), std::string::npos);
}

// Stations on a square grid 400 m apart, each joined by a distance to its
// east and north neighbours.
NetworkPicture GridOf(int stations) {
  NetworkPicture picture;
  // The root is rounded up so that every station has a cell; the last row may stay partly empty.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(stations))));
  for (int k = 1; k <= stations; ++k) {
    // Numbers start at 1, hence k - 1: with a side of 32, station 33 falls in row 1, column 0, at
    // north 400 and east 0.
    const int row = (k - 1) / side, column = (k - 1) % side;
    picture.stations.push_back({k, "S" + std::to_string(k), 400.0 * row, 400.0 * column, StationControl::New,
                                {true, 10.0, 6.0, 45.0}});
    // A 0 stands for no neighbour. The last column has none to the east, where k + 1 would be the
    // start of the next row. In a partly filled last row k + 1 can also pass the last station,
    // which the test below skips.
    for (const int to : {column + 1 < side ? k + 1 : 0, k + side <= stations ? k + side : 0}) {
      if (to == 0 || to > stations) continue;
      PicturePair pair;
      pair.from = k;
      pair.to = to;
      pair.distance = true;
      picture.pairs.push_back(pair);
    }
  }
  return picture;
}

// Reads the first attribute of that name after the first match of `element`. An absent element
// gives an empty string, but the attribute itself must be present. The 2 added to the name's
// length skips the equals sign and the opening quote.
std::string Attribute(const std::string& svg, const std::string& element, const std::string& name) {
  const std::size_t at = svg.find(element);
  if (at == std::string::npos) return {};
  const std::size_t start = svg.find(name + "=\"", at) + name.size() + 2;
  return svg.substr(start, svg.find('"', start) - start);
}

// From 1,000 stations on, the map grows with the network, its lines are
// thinner, and only names with a clear place are drawn.
TEST(NetworkSvg, DenseStyleFromAThousandStations) {
  // Both sizes give a grid of 32 by 32 cells with the same extent, so the differences below come
  // from the station count and not from the ground covered.
  const std::string classic = NetworkSvg(GridOf(999));
  const std::string dense = NetworkSvg(GridOf(1000));
  EXPECT_EQ(Attribute(classic, "<g id=\"distances\"", "stroke-width"), "1.3");
  EXPECT_EQ(Attribute(dense, "<g id=\"distances\"", "stroke-width"), "0.6");
  EXPECT_LT(std::stod(Attribute(classic, "<svg", "width")), 1300.0);
  EXPECT_GT(std::stod(Attribute(dense, "<svg", "width")), 1500.0);
  const auto names = [](const std::string& svg) {
    const std::size_t from = svg.find("<g id=\"names\"");
    const std::size_t to = svg.find("</g>", from);
    std::size_t count = 0;
    // When no further "<text" exists, find returns npos, the largest value, which also ends the
    // loop.
    for (std::size_t at = svg.find("<text", from); at < to; at = svg.find("<text", at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(names(classic), 999u);
  EXPECT_GT(names(dense), 500u);
}

}  // namespace
}  // namespace kovlan

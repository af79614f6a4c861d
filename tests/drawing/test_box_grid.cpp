// The grid of boxes finds every box that overlaps a query area (ascending,
// each once), whatever the boxes: inside or outside the grid's extent, very
// large, degenerate, or with a coordinate that is not finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "drawing/box_grid.h"

namespace kovlan {
namespace {

bool Overlaps(const Box& a, const Box& b) {
  return !(b.right <= a.left || b.left >= a.right || b.bottom <= a.top || b.top >= a.bottom);
}

TEST(BoxGrid, NearHoldsEveryOverlappingBoxAscendingOnce) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double INF = std::numeric_limits<double>::infinity();
  std::mt19937 generator(11);
  std::uniform_real_distribution<double> where(-50.0, 150.0);  // the extent is 0..100
  std::uniform_real_distribution<double> size(0.0, 8.0);
  std::vector<Box> boxes;
  for (int k = 0; k < 400; ++k) {
    const double x = where(generator), y = where(generator);
    boxes.push_back({x, y, x + size(generator), y + size(generator)});
  }
  boxes.push_back({-1000.0, -1000.0, 1000.0, 1000.0});  // covers every cell
  boxes.push_back({NaN, 0.0, 1.0, 1.0});
  boxes.push_back({0.0, 0.0, INF, 1.0});
  boxes.push_back({50.0, 50.0, 50.0, 50.0});  // a point
  BoxGrid grid({0.0, 0.0, 100.0, 100.0}, boxes.size());
  for (std::size_t k = 0; k < boxes.size(); ++k) grid.Add(k, boxes[k]);

  for (int q = 0; q < 300; ++q) {
    const double x = where(generator), y = where(generator);
    const Box area{x, y, x + size(generator), y + size(generator)};
    const std::vector<std::size_t> near = grid.Near(area);
    EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
    EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      if (Overlaps(area, boxes[k])) {
        EXPECT_TRUE(std::binary_search(near.begin(), near.end(), k)) << "box " << k << " query " << q;
      }
    }
  }
  EXPECT_EQ(grid.Near({NaN, 0.0, 1.0, 1.0}).size(), boxes.size());
}

}  // namespace
}  // namespace kovlan

// The uniform grid of boxes.
#include "drawing/box_grid.h"

#include <algorithm>
#include <cmath>

namespace kovlan {
namespace {

constexpr int MAX_SIDE = 1024;
constexpr int MAX_CELLS_OF_A_BOX = 64;

bool Finite(const Box& b) {
  return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom);
}

int Clamped(double t, int side) {
  if (!(t > 0.0)) return 0;
  if (t >= side) return side - 1;
  return static_cast<int>(t);
}

}  // namespace

BoxGrid::BoxGrid(const Box& extent, std::size_t expected) {
  // The root is truncated: 10 expected boxes give side 3, so 9 cells, and 0 still gives one cell.
  side_ = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(expected))), 1, MAX_SIDE);
  // An empty or non-finite extent keeps the default origin and unit cell size, so Column and Row
  // don't divide by a zero width or height.
  if (Finite(extent) && extent.left < extent.right && extent.top < extent.bottom) {
    x0_ = extent.left;
    y0_ = extent.top;
    width_ = (extent.right - extent.left) / side_;
    height_ = (extent.bottom - extent.top) / side_;
  }
  cells_.resize(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_));
}

int BoxGrid::Column(double x) const { return Clamped((x - x0_) / width_, side_); }
int BoxGrid::Row(double y) const { return Clamped((y - y0_) / height_, side_); }

void BoxGrid::Add(std::size_t index, const Box& box) {
  all_.push_back(index);
  if (!Finite(box)) {
    everywhere_.push_back(index);
    return;
  }
  const int c0 = Column(box.left), c1 = Column(box.right), r0 = Row(box.top), r1 = Row(box.bottom);
  // Both ranges are inclusive: an 8 by 8 block (64) still goes into cells, 9 by 8 (72) does not.
  if ((c1 - c0 + 1) * (r1 - r0 + 1) > MAX_CELLS_OF_A_BOX) {
    everywhere_.push_back(index);
    return;
  }
  for (int row = r0; row <= r1; ++row) {
    for (int column = c0; column <= c1; ++column) {
      cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(side_) + static_cast<std::size_t>(column)]
          .push_back(index);
    }
  }
}

std::vector<std::size_t> BoxGrid::Near(const Box& area) const {
  std::vector<std::size_t> near;
  if (!Finite(area)) {
    near = all_;
  } else {
    near = everywhere_;
    const int c0 = Column(area.left), c1 = Column(area.right), r0 = Row(area.top), r1 = Row(area.bottom);
    for (int row = r0; row <= r1; ++row) {
      for (int column = c0; column <= c1; ++column) {
        const auto& cell =
            cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(side_) + static_cast<std::size_t>(column)];
        near.insert(near.end(), cell.begin(), cell.end());
      }
    }
  }
  // A box spanning several visited cells is collected once per cell; std::unique drops only
  // adjacent repeats, so the sort must come first.
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  return near;
}

}  // namespace kovlan

// A uniform grid of cells over a set of boxes in drawing units, to find the
// boxes that may overlap a query area without testing every box: each box
// is listed in the cells it covers (one that would cover very many cells,
// or has a coordinate that is not finite, is listed for every query).
//
// A box and an area that overlap share a column and a row of cells: the cell
// column of an x (the floor of (x - x0) / width, clamped to the grid) never
// decreases as x grows, so the column of the larger of the two left ends
// lies in both ranges of columns; rows alike. Boxes outside the grid's
// extent fall into its border cells, so the extent only matters for speed.
#pragma once

#include <cstddef>
#include <vector>

#include "drawing/label_placement.h"

namespace kovlan {

class BoxGrid {
 public:
  // A grid over `extent` with about one cell per expected box.
  BoxGrid(const Box& extent, std::size_t expected);

  // Lists box `index` (any number, each at most once).
  void Add(std::size_t index, const Box& box);

  // The indices, ascending and distinct, of every listed box that may
  // overlap `area` (all of them when the area is not finite): a superset of
  // those that do.
  std::vector<std::size_t> Near(const Box& area) const;

 private:
  int Column(double x) const;
  int Row(double y) const;

  int side_ = 1;
  double x0_ = 0.0, y0_ = 0.0, width_ = 1.0, height_ = 1.0;
  std::vector<std::vector<std::size_t>> cells_;
  std::vector<std::size_t> everywhere_;
  std::vector<std::size_t> all_;
};

}  // namespace kovlan

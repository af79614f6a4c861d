// Greedy placement of point labels among eight candidate positions, scored
// by what each would cover (the classic point-feature labelling of
// cartography: Imhof, "Positioning names on maps", The American
// Cartographer 2(2), 1975, for the order of preference; Christensen, Marks
// and Shieber, ACM Transactions on Graphics 14(3), 1995, for the scoring).
#include "drawing/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace kovlan {
namespace {

// Costs, in drawing units squared (overlaps) or per item.
constexpr double LINE_CROSSING_COST = 40.0;
constexpr double AMBIGUITY_COST = 60.0;  // the name lies nearer another symbol than its own
constexpr double SHAPE_COST = 0.2;       // per unit of area of an ellipse's box covered
constexpr double OUTSIDE_FRAME_COST = 1.0e6;
constexpr double PREFERENCE_STEP = 0.5;  // per rank of the candidate

// The gap between a symbol and its name.
constexpr double GAP = 3.0;

// Ascent of the text above its baseline, as a share of the text height.
constexpr double ASCENT_SHARE = 0.75;

struct Candidate {
  double dx, dy;  // direction from the symbol: -1, 0 or 1 (dy = 1 is south)
};

// Upper right, lower right, upper left, lower left, right, left, above, below.
constexpr std::array<Candidate, 8> CANDIDATES = {{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

LabelPlace PlaceAt(const LabelRequest& r, const Candidate& c, const LabelScene& scene) {
  const double h = scene.textHeight;
  const double ascent = ASCENT_SHARE * h;
  const double reach = scene.symbolRadius + GAP;
  LabelPlace place;
  // Horizontally: beside the symbol, or centred over it.
  if (c.dx > 0) {
    place.anchor = TextAnchor::Start;
    place.x = r.x + (c.dy == 0 ? reach : scene.symbolRadius);
    place.box.left = place.x;
    place.box.right = place.x + r.width;
  } else if (c.dx < 0) {
    place.anchor = TextAnchor::End;
    place.x = r.x - (c.dy == 0 ? reach : scene.symbolRadius);
    place.box.left = place.x - r.width;
    place.box.right = place.x;
  } else {
    place.anchor = TextAnchor::Middle;
    place.x = r.x;
    place.box.left = r.x - r.width / 2.0;
    place.box.right = r.x + r.width / 2.0;
  }
  // Vertically: above, below, or level with the symbol's centre.
  double top = 0.0;
  if (c.dy < 0) {
    top = r.y - reach - h;
  } else if (c.dy > 0) {
    top = r.y + reach;
  } else {
    top = r.y - h / 2.0;
  }
  place.box.top = top;
  place.box.bottom = top + h;
  place.y = top + ascent;
  return place;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Distance from a point to the nearest point of a box (0 inside it).
double DistanceToBox(double x, double y, const Box& b) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

// DistanceToBox(x, y, b) < limit, without the square root when one
// component alone reaches the limit: the exact distance is then at least
// max(dx, dy) >= limit, two doubles, and a hypot accurate to within one unit
// in the last place (glibc's is) never rounds below a double that the exact
// value reaches, so the full test would say false too.
bool NearerThan(double x, double y, const Box& b, double limit) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  if (dx >= limit || dy >= limit) return false;
  return std::hypot(dx, dy) < limit;
}

// The lines of a scene with the boxes that bound them, so that a label box
// is tested only against the lines that come near it.
//
// A line whose bounding box lies beyond one side of the label box by more
// than `margin` cannot meet it in SegmentMeetsBox's own arithmetic. Say
// x1, x2 < left - margin. The clipping step of the left edge has
// q = x1 - left < 0: with dx = x2 - x1 = 0 the test returns false at once;
// with dx < 0, t = q / -dx < 0 and t1 <= t < 0 <= t0; with dx > 0 the
// exact t = (left - x1) / dx is at least 1 + margin / dx, and its three
// roundings (relative error at most u = 2^-53 each; the quotient's
// operands are normal or exact differences) keep it above 1 as long as
// margin > 4 u dx, so t0 > 1 >= t1. Either way t0 > t1 after that edge,
// and the edges before it can only have returned false earlier. The other
// three sides are alike. The margin is 1e-9 of the largest coordinate
// (plus 1e-9), far above 4 u |dx| <= 8 u max|coordinate|; a NaN or an
// infinite coordinate makes every comparison below false, so such lines
// always get the exact test.
class NearbyLines {
 public:
  explicit NearbyLines(const std::vector<Segment>& lines) : lines_(lines) {
    double largest = 0.0;
    bounds_.reserve(lines.size());
    for (const Segment& s : lines) {
      bounds_.push_back({std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)});
      for (const double c : {s.x1, s.y1, s.x2, s.y2}) {
        if (!(std::fabs(c) <= largest)) largest = std::fabs(c);  // NaN stays
      }
    }
    margin_ = 1.0e-9 * (1.0 + largest);
  }

  // How many of the lines meet the box (SegmentMeetsBox).
  int CountMeeting(const Box& b) const {
    int count = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
      const Box& r = bounds_[k];
      if (r.right < b.left - margin_ || r.left > b.right + margin_ || r.bottom < b.top - margin_ ||
          r.top > b.bottom + margin_) {
        continue;
      }
      if (SegmentMeetsBox(lines_[k], b)) ++count;
    }
    return count;
  }

 private:
  const std::vector<Segment>& lines_;
  std::vector<Box> bounds_;
  double margin_ = 0.0;
};

Box SymbolBox(const LabelRequest& r, double radius) {
  return {r.x - radius, r.y - radius, r.x + radius, r.y + radius};
}

}  // namespace

double OverlapArea(const Box& a, const Box& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

bool SegmentMeetsBox(const Segment& s, const Box& b) {
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - b.left, b.right - s.x1, s.y1 - b.top, b.bottom - s.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;  // parallel to this edge and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& requests, const LabelScene& scene) {
  std::vector<Box> symbols;
  symbols.reserve(requests.size());
  for (const LabelRequest& r : requests) symbols.push_back(SymbolBox(r, scene.symbolRadius));

  const NearbyLines lines(scene.lines);

  std::vector<LabelPlace> placed;
  placed.reserve(requests.size());
  for (std::size_t k = 0; k < requests.size(); ++k) {
    const LabelRequest& r = requests[k];
    LabelPlace best;
    double bestCost = 0.0;
    for (std::size_t c = 0; c < CANDIDATES.size(); ++c) {
      const LabelPlace place = PlaceAt(r, CANDIDATES[c], scene);
      double cost = PREFERENCE_STEP * static_cast<double>(c);
      if (!Inside(place.box, scene.frame)) cost += OUTSIDE_FRAME_COST;
      for (const LabelPlace& other : placed) cost += OverlapArea(place.box, other.box);
      for (const Box& symbol : symbols) cost += OverlapArea(place.box, symbol);
      for (const Box& shape : scene.shapes) cost += SHAPE_COST * OverlapArea(place.box, shape);
      const double own = DistanceToBox(r.x, r.y, place.box);
      for (std::size_t other = 0; other < requests.size(); ++other) {
        if (other != k && NearerThan(requests[other].x, requests[other].y, place.box, own)) cost += AMBIGUITY_COST;
      }
      // Each crossing adds the same cost, so only their number matters.
      for (int n = lines.CountMeeting(place.box); n > 0; --n) cost += LINE_CROSSING_COST;
      if (c == 0 || cost < bestCost) {
        best = place;
        bestCost = cost;
      }
    }
    placed.push_back(best);
  }
  return placed;
}

}  // namespace kovlan

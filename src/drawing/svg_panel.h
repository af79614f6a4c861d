// The panel beside the map: north arrow and scale bar, the legend of
// symbols and lines, the ellipse enlargement with its scale bar, the facts of
// the adjustment, and the table of the rows flagged by the tau test.
#pragma once

#include <string>

#include "drawing/network_picture.h"
#include "drawing/svg_map.h"

namespace kovlan {

// Appends the panel with its upper left corner at (left, top), PANEL_WIDTH
// wide, for the map of `layout`; returns its height.
double AppendPanel(std::string& out, const NetworkPicture& picture, const MapLayout& layout, double left, double top);

// A round number (scale bar lengths, the enlargement) in as few decimals as
// show it: "20000", "2.5", "0.05".
std::string RoundNumberText(double value);

}  // namespace kovlan

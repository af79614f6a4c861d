// The drawing of an adjusted network as a self-contained SVG document: the
// title, the map (north up, east right, one scale) and the panel with the
// legend, the ellipse enlargement, the facts of the adjustment and the rows
// flagged by the tau test.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "drawing/network_picture.h"

namespace kovlan {

// The whole document, UTF-8, ending with a newline.
std::string NetworkSvg(const NetworkPicture& picture);

// The room NetworkSvg reserves for the document, in bytes: a generous
// estimate from what it draws (stations, observed pairs, flagged rows).
std::size_t NetworkSvgReserve(std::size_t stations, std::size_t pairs, std::size_t suspects);

// How every drawing begins: the XML declaration and the start of its svg
// element.
inline constexpr std::string_view SVG_DOCUMENT_START =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";

}  // namespace kovlan

// SVG elements as text.
#include "drawing/svg_elements.h"

#include "drawing/drawing_style.h"
#include "drawing/svg_text.h"

namespace kovlan {
namespace {

const char* AnchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Middle: return "middle";
    case TextAnchor::End: return "end";
    case TextAnchor::Start: break;
  }
  return "start";
}

void AppendExtra(std::string& out, std::string_view extra) {
  if (extra.empty()) return;
  out += ' ';
  out += extra;
}

}  // namespace

std::string Coordinate(double value) { return SvgNumber(value, 3); }

void AppendLine(std::string& out, const Segment& s, std::string_view extra) {
  out += "<line x1=\"" + Coordinate(s.x1) + "\" y1=\"" + Coordinate(s.y1) + "\" x2=\"" + Coordinate(s.x2) +
         "\" y2=\"" + Coordinate(s.y2) + "\"";
  AppendExtra(out, extra);
  out += "/>\n";
}

void AppendText(std::string& out, double x, double y, std::string_view text, TextAnchor anchor,
                std::string_view extra) {
  out += "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\"";
  if (anchor != TextAnchor::Start) out += std::string(" text-anchor=\"") + AnchorName(anchor) + "\"";
  AppendExtra(out, extra);
  out += '>';
  out += XmlEscaped(text);
  out += "</text>\n";
}

void AppendEllipse(std::string& out, std::string_view id, double cx, double cy, double rx, double ry,
                   double azimuth, std::string_view extra) {
  const std::string x = Coordinate(cx);
  const std::string y = Coordinate(cy);
  out += "<ellipse";
  if (!id.empty()) out += " id=\"" + std::string(id) + "\"";
  out += " cx=\"" + x + "\" cy=\"" + y + "\" rx=\"" + Coordinate(rx) + "\" ry=\"" + Coordinate(ry) +
         "\" transform=\"rotate(" + SvgNumber(azimuth - 90.0, 4) + " " + x + " " + y + ")\"";
  AppendExtra(out, extra);
  out += "/>\n";
}

double TextWidth(std::string_view text, double size) {
  // Characters, not bytes: UTF-8 continuation bytes add nothing.
  double count = 0.0;
  for (const char c : XmlSafeUtf8(text)) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) count += 1.0;
  }
  return count * CHARACTER_WIDTH * size;
}

}  // namespace kovlan

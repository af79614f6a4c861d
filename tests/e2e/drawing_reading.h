// Reading back what the end-to-end tests of the drawing compare: the last
// iteration's coordinates, absolute ellipses and flagged rows from the
// report, and the stations, ellipses, enlargement and flagged rows from the
// SVG file.
#pragma once

#include <map>
#include <set>
#include <string>

namespace kovlan::e2e {

struct ReportStation {
  double north = 0.0, east = 0.0;  // m
  double major = 0.0, minor = 0.0;  // mm, as printed (one decimal)
  int azimuth = 0;                  // whole degrees; 999 for a circle
};

// Station number -> the last section of adjusted coordinates and ellipses.
std::map<int, ReportStation> LastStations(const std::string& report);

// The rows the last reliability analysis flags as possible gross errors.
std::set<int> LastFlaggedRows(const std::string& report);

struct SvgEllipse {
  double cx = 0.0, cy = 0.0, rx = 0.0, ry = 0.0;
  double rotation = 0.0;  // degrees, SVG rotate()
};

struct SvgRow {
  std::string stroke;  // "#rrggbb"
  std::string body;    // the elements of the mark
};

struct SvgDrawing {
  std::map<int, std::pair<double, double>> stations;  // number -> (x, y)
  std::map<int, SvgEllipse> ellipses;                 // number -> absolute ellipse
  int ellipseElements = 0;                            // every <ellipse id="ellipse-...">
  double enlargement = 0.0;                           // as stated in the legend
  std::map<int, SvgRow> flaggedRows;                  // row -> its mark
};

SvgDrawing ReadSvgDrawing(const std::string& svg);

// True when xmllint finds `path` well-formed XML.
bool IsWellFormedXml(const std::string& path);

}  // namespace kovlan::e2e

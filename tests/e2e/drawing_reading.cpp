// Readers of the report sections and SVG elements the drawing tests compare.
#include "e2e/drawing_reading.h"

#include <cstdlib>
#include <regex>
#include <sstream>
#include <vector>

#include "e2e/report_lines.h"

namespace kovlan::e2e {
namespace {

// Turns the text report and the SVG file of a run back into plain values that tests can compare.
// The report readers find a section by its heading and split its lines into tokens, while
// ReadSvgDrawing matches regular expressions against one line at a time. They therefore rely on
// the layout: heading lines, column order, attribute order and one element per line. Number yields
// 0 for text that is not a number.
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

std::map<int, ReportStation> LastStations(const std::string& report) {
  std::map<int, ReportStation> stations;
  const std::vector<std::string> lines = ReportLines(report);
  // Each section: four heading lines, then one line per station up to a blank one.
  const std::size_t coordinates = FindLine(lines, "COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO", 0, true);
  for (std::size_t k = coordinates + 4; k < lines.size() && !lines[k].empty(); ++k) {
    const std::vector<std::string> t = Tokens(lines[k]);
    // The first mention of a number creates its entry, and the ellipse section below fills in the
    // same one. A station found in only one section keeps zeros in the other fields. A line with
    // too few columns makes at() throw instead of being read wrongly.
    ReportStation& s = stations[std::atoi(t.at(0).c_str())];
    s.north = Number(t.at(1));
    s.east = Number(t.at(2));
  }
  const std::size_t ellipses = FindLine(lines, "ELIPSE DE ERROS ABSOLUTA", 0, true);
  for (std::size_t k = ellipses + 4; k < lines.size() && !lines[k].empty(); ++k) {
    const std::vector<std::string> t = Tokens(lines[k]);
    ReportStation& s = stations[std::atoi(t.at(0).c_str())];
    s.major = Number(t.at(1));
    s.minor = Number(t.at(2));
    // A circle has no direction, and 999 cannot be mistaken for an angle in whole degrees.
    s.azimuth = t.at(3) == "CIRCULO" ? 999 : std::atoi(t.at(3).c_str());
  }
  return stations;
}

std::set<int> LastFlaggedRows(const std::string& report) {
  std::set<int> rows;
  const std::vector<std::string> lines = ReportLines(report);
  const std::size_t start = FindLine(lines, "ANALISE DA CONFIABILIDADE DA REDE", 0, true);
  const std::size_t end = FindLine(lines, "COORDENADAS AJUSTADAS", start);
  // The warning line carries no row number; it belongs to the last numbered row above it. After a
  // line starting with 12, a warning inserts 12.
  int lastRow = 0;
  for (std::size_t k = start; k < end; ++k) {
    if (lines[k].find("Esta obs pode ter um erro grosseiro") != std::string::npos) {
      rows.insert(lastRow);
      continue;
    }
    // A row of the listing starts with its number; no other line does.
    const std::vector<std::string> t = Tokens(lines[k]);
    if (!t.empty() && t[0].find_first_not_of("0123456789") == std::string::npos) lastRow = std::atoi(t[0].c_str());
  }
  return rows;
}

SvgDrawing ReadSvgDrawing(const std::string& svg) {
  SvgDrawing d;
  // Fixed notation only: a number written with an exponent does not match.
  const std::string number = "(-?[0-9.]+)";
  const std::regex station("<g id=\"station-([0-9]+)\" transform=\"translate\\(" + number + " " + number + "\\)\"");
  const std::regex ellipse("<ellipse id=\"ellipse-([0-9]+)\" cx=\"" + number + "\" cy=\"" + number + "\" rx=\"" +
                           number + "\" ry=\"" + number + "\" transform=\"rotate\\(" + number + " ");
  const std::regex factor("id=\"ellipse-factor\">Ampliadas ([0-9.]+) vezes<");
  const std::regex row("<g id=\"row-([0-9]+)\" class=\"suspect\" stroke=\"(#[0-9a-f]{6})\"[^>]*>(.*)");
  std::istringstream in(svg);
  std::string line;
  // 0 means outside a row's mark, so rows must be numbered from 1. Inside a mark, lines are
  // collected unparsed until one that is exactly "</g>", so a nested group closing on its own line
  // would end the mark early.
  int openRow = 0;
  while (std::getline(in, line)) {
    std::smatch m;
    if (openRow != 0) {
      if (line == "</g>") {
        openRow = 0;
      } else {
        d.flaggedRows[openRow].body += line + "\n";
      }
      continue;
    }
    if (std::regex_search(line, m, station)) {
      d.stations[std::stoi(m[1])] = {Number(m[2]), Number(m[3])};
    } else if (std::regex_search(line, m, ellipse)) {
      d.ellipses[std::stoi(m[1])] = {Number(m[2]), Number(m[3]), Number(m[4]), Number(m[5]), Number(m[6])};
      // Counted apart from the map, which keeps one entry per number: a repeated id shows as a
      // count above the map's size.
      ++d.ellipseElements;
    } else if (std::regex_search(line, m, factor)) {
      d.enlargement = Number(m[1]);
    } else if (std::regex_search(line, m, row)) {
      openRow = std::stoi(m[1]);
      d.flaggedRows[openRow].stroke = m[2];
    }
  }
  return d;
}

bool IsWellFormedXml(const std::string& path) {
  const std::string command = "xmllint --noout '" + path + "' 2>/dev/null";
  // A missing xmllint also gives a non-zero status and so reads as not well-formed. The path
  // stands in single quotes and must not contain one.
  return std::system(command.c_str()) == 0;
}

}  // namespace kovlan::e2e

// The results file and the report agree: for every example, every value the
// final iteration block of the report prints (corrections and coordinates,
// residuals, the variance test, the reliability lines with their flags and
// redundancy numbers, coordinates and ellipses, lines and relative
// precisions, adjusted angles) equals the value of the results file to the
// digits printed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/report_lines.h"
#include "support/case_names.h"

namespace kovlan::e2e {
namespace {

using Json = nlohmann::json;
using Lines = std::vector<std::string>;

std::string Name(const Json& row) { return "row " + std::to_string(row["row"].get<int>()); }

bool Angular(const Json& row) {
  return row["kind"] == "angle" || row["kind"] == "azimuth" || row["kind"] == "direction";
}
std::string Small(const Json& row) { return Angular(row) ? "arcsec" : "mm"; }
const Json& Of(const Json& row, const std::string& name) { return row[name + "_" + Small(row)]; }

// RESULTADO DO AJUSTAMENTO: k, name, old north, old east, dN, dE, north, east.
void CheckCorrections(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  std::size_t k = FindLine(lines, "RESULTADO DO AJUSTAMENTO", block) + 4;
  for (const Json& s : doc["stations"]) {
    const Lines t = Tokens(lines.at(k++));
    const std::string what = "correction of station " + std::to_string(s["station"].get<int>());
    a.Fact(t.size() == 8, what + ": 8 fields");
    if (t.size() != 8) continue;
    a.Integer(t[0], s["station"], what);
    a.Fact(t[1] == s["name"], what + ": name");
    a.Number(t[4], s["last_correction_north_m"], 3, what + " north");
    a.Number(t[5], s["last_correction_east_m"], 3, what + " east");
    a.Number(t[6], s["north_m"], 3, what + " adjusted north");
    a.Number(t[7], s["east_m"], 3, what + " adjusted east");
  }
}

void CheckResiduals(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  std::size_t k = FindLine(lines, "VETOR do RESIDUOS", block) + 1;
  for (const Json& row : doc["observations"]) {
    const Lines t = Tokens(lines.at(k++));
    a.Fact(t.size() == 2 && t[1] == (Angular(row) ? "seg" : "mm"), Name(row) + ": residual unit");
    if (!t.empty()) a.Number(t[0], Of(row, "residual"), 3, Name(row) + " residual");
  }
}

void CheckVarianceTest(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  const Json& v = doc["variance_test"];
  const std::size_t k = FindLine(lines, "SIGMA ZERO QUADRADO", block);
  a.Number(Tokens(lines.at(k)).back(), v["sigma0_squared"], 3, "sigma0^2");
  a.Number(Tokens(lines.at(k + 1))[2], v["chi_square_lower"], 3, "lower limit");
  a.Number(Tokens(lines.at(k + 2))[2], v["chi_square_upper"], 3, "upper limit");
  a.Fact((lines.at(k + 3).find("NAO passou") == std::string::npos) == v["passed"].get<bool>(), "test outcome");
}

// One data line of the reliability section: the residual, its sigma, the
// standardised residual and both sigmas of the row, with their decimals.
void CheckReliabilityValues(const Lines& t, std::size_t first, const Json& row, const std::vector<int>& decimals,
                            Agreement& a) {
  const char* names[] = {"residual", "sigma_residual", "", "sigma_prior", "sigma_posterior"};
  for (std::size_t f = 0; f < 5; ++f) {
    const Json& value = f == 2 ? row["standardised_residual"] : Of(row, names[f]);
    a.Number(t.at(first + f), value, decimals[f], Name(row) + " " + (f == 2 ? "w" : names[f]));
  }
}

// The two sigmas of a line with equal standard deviations.
void CheckEqualSigmas(const Lines& t, const Json& row, int priorDecimals, int posteriorDecimals, Agreement& a) {
  a.Fact(row["listing"] == "equal_std_devs", Name(row) + ": equal standard deviations");
  a.Number(t.at(t.size() - 2), Of(row, "sigma_prior"), priorDecimals, Name(row) + " sigma");
  a.Number(t.back(), Of(row, "sigma_posterior"), posteriorDecimals, Name(row) + " sigma posterior");
}

// The reliability section line by line: which row each line belongs to, its
// listing, its values, its flag and redundancy lines, and the closing sum.
void CheckReliability(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  std::map<int, Json> rows;
  for (const Json& row : doc["observations"]) rows[row["row"].get<int>()] = row;
  const Json& tau = doc["tau_test"];
  std::size_t k = FindLine(lines, "*** : RESIDUO/SIGMA >", block);
  const std::string& heading = lines.at(k);
  const std::size_t gt = heading.find('>') + 1;
  a.Number(Tokens(heading.substr(gt, heading.find('(') - gt))[0],
           tau["critical_value"].is_null() ? Json(0.0) : tau["critical_value"], 3, "tau critical value");
  a.Number(Tokens(heading).back(), tau["significance_level"], 2, "alpha");

  std::string section;
  int current = 0;
  std::set<int> flagged, seen;
  for (++k; lines.at(k).find("somatorio") == std::string::npos; ++k) {
    const std::string& line = lines[k];
    const Lines t = Tokens(line);
    if (t.empty() || line.find("OBS.") != std::string::npos || line.find("NO.") != std::string::npos ||
        line.find("DESVIO PADRAO") != std::string::npos) {
      continue;
    }
    if (line.find("OBSERVAD") != std::string::npos) {
      section = t[0];
      continue;
    }
    if (line.find("erro grosseiro") != std::string::npos) {
      flagged.insert(current);
      continue;
    }
    if (line.find("numero de redundancia") != std::string::npos) {
      a.Number(t.back(), rows[current]["redundancy_number"], 2, "redundancy of row " + std::to_string(current));
      continue;
    }
    if (line.find("nao tem confiabilidade") != std::string::npos) {
      current = std::stoi(t[t.size() - 4]);
      a.Fact(rows[current]["listing"] == "without_reliability", Name(rows[current]) + ": without reliability");
      seen.insert(current);
      continue;
    }
    const bool east = section == "POSICOES" && (t[0] == "E" || line.find("ESTE FIXO") != std::string::npos ||
                                                (t.size() == 5 && std::stoi(t[0]) == current + 1));
    current = east ? current + 1 : std::stoi(t[0]);
    seen.insert(current);
    const Json& row = rows[current];
    if (line.find("FIXO") != std::string::npos || line.find("FIXA") != std::string::npos) {
      a.Fact(row["listing"] == "fixed", Name(row) + ": fixed");
    } else if (section == "ANGULOS") {
      a.Fact(t.size() == 9 && row["kind"] == "angle", Name(row) + ": angle line");
      if (t.size() == 9) CheckReliabilityValues(t, 4, row, {2, 2, 2, 2, 2}, a);
    } else if (section == "DIRECOES") {
      a.Fact(t.size() == 9 && row["kind"] == "direction", Name(row) + ": direction line");
      if (t.size() == 9) CheckReliabilityValues(t, 4, row, {2, 2, 2, 2, 2}, a);
    } else if (section == "DISTANCIAS") {
      if (t.size() == 7) {
        CheckEqualSigmas(t, row, 2, 1, a);
      } else {
        a.Fact(t.size() == 8, Name(row) + ": distance line");
        if (t.size() == 8) CheckReliabilityValues(t, 3, row, {1, 1, 2, 1, 1}, a);
      }
    } else if (section == "AZIMUTES") {
      if (t.size() == 7) {
        CheckEqualSigmas(t, row, 2, 2, a);
      } else {
        a.Fact(t.size() == 8, Name(row) + ": azimuth line");
        if (t.size() == 8) CheckReliabilityValues(t, 3, row, {2, 2, 2, 2, 2}, a);
      }
    } else if (t[0] == "E" || t.at(2) == "N") {
      a.Fact(t.size() == (east ? 6u : 8u), Name(row) + ": position line");
      CheckReliabilityValues(t, east ? 1 : 3, row, {1, 1, 2, 1, 1}, a);
    } else {  // a position component with equal standard deviations
      CheckEqualSigmas(t, row, 1, 1, a);
    }
  }
  a.Number(Tokens(lines[k]).back(), tau["redundancy_sum"], 2, "sum of the redundancy numbers");
  for (const auto& [number, row] : rows) {
    a.Fact(seen.count(number) == 1, Name(row) + ": listed");
    a.Fact(row["tau_flag"].get<bool>() == (flagged.count(number) == 1), Name(row) + ": tau flag");
  }
}

// Whole degrees rounded half away from zero, as the report shows an azimuth.
long long WholeDegrees(double x) { return static_cast<long long>(x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5)); }

void CheckEllipse(const Lines& t, std::size_t first, const Json& e, const std::string& what, Agreement& a) {
  a.Number(t.at(first), e["semi_major_mm"], 1, what + " semi-major");
  a.Number(t.at(first + 1), e["semi_minor_mm"], 1, what + " semi-minor");
  if (e["circle"].get<bool>()) {
    a.Fact(t.at(first + 2) == "CIRCULO", what + ": circle");
  } else {
    a.Integer(t.at(first + 2), WholeDegrees(e["major_axis_azimuth_deg"].get<double>()), what + " azimuth");
  }
}

void CheckStations(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  std::size_t k = FindLine(lines, "COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO", block) + 4;
  std::size_t e = FindLine(lines, "ELIPSE DE ERROS ABSOLUTA", block) + 4;
  for (const Json& s : doc["stations"]) {
    const std::string what = "station " + std::to_string(s["station"].get<int>());
    const Lines t = Tokens(lines.at(k++));
    a.Integer(t.at(0), s["station"], what);
    a.Number(t.at(1), s["north_m"], 3, what + " north");
    a.Number(t.at(2), s["east_m"], 3, what + " east");
    a.Number(t.at(3), s["sigma_north_mm"], 1, what + " sigma north");
    a.Number(t.at(4), s["sigma_east_mm"], 1, what + " sigma east");
    const Lines te = Tokens(lines.at(e++));
    a.Integer(te.at(0), s["station"], what);
    CheckEllipse(te, 1, s["error_ellipse"], what + " ellipse", a);
  }
}

// Degrees, minutes and seconds printed against decimal degrees.
void CheckDms(const Lines& t, std::size_t first, const Json& degrees, const std::string& what, Agreement& a) {
  const double printed = std::stod(t.at(first)) * 3600.0 + std::stod(t.at(first + 1)) * 60.0;
  a.Number(t.at(first + 2), Json(degrees.get<double>() * 3600.0 - printed), 2, what);
}

void CheckLines(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  std::size_t k = FindLine(lines, "DISTANCIAS E AZIMUTES AJUSTADOS", block) + 4;
  for (const Json& l : doc["lines"]) {
    const std::string what = "line " + std::to_string(l["from"].get<int>()) + "-" + std::to_string(l["to"].get<int>());
    const bool shortLine = lines.at(k).find("Linha curta") != std::string::npos;
    a.Fact(shortLine == l["short_line"].get<bool>(), what + ": short line");
    if (shortLine) ++k;
    const Lines t = Tokens(lines.at(k++));
    a.Fact(t.at(1) == (l["relative_error_ellipse"]["circle"].get<bool>() ? "TO" : "=>"), what + ": circle");
    a.Integer(t.at(0), l["from"], what);
    a.Integer(t.at(2), l["to"], what);
    a.Number(t.at(3), l["distance_m"], 4, what + " distance");
    a.Number(t.at(4), l["sigma_distance_mm"], 1, what + " sigma distance");
    CheckDms(t, 5, l["azimuth_deg"], what + " azimuth", a);
    a.Number(t.at(8), l["sigma_azimuth_arcsec"], 2, what + " sigma azimuth");
    const std::string& precision = lines.at(k++);
    const std::string n = precision.substr(precision.find("1/") + 2);
    if (l["relative_precision_denominator"].is_null()) {
      a.Fact(n.find_first_not_of('*') == std::string::npos, what + ": no relative precision");
    } else {
      a.Integer(Tokens(n).at(0), l["relative_precision_denominator"], what + " relative precision");
    }
    ++k;  // the empty line after the pair
  }
}

void CheckAngles(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  if (doc["angles"].empty()) return;
  std::size_t k = FindLine(lines, "ANGULOS AJUSTADOS E  DESVIOS PADROES", block) + 5;
  for (const Json& angle : doc["angles"]) {
    const std::string what = "adjusted angle " + std::to_string(angle["row"].get<int>());
    const Lines t = Tokens(lines.at(k++));
    const std::size_t n = t.size();
    CheckDms(t, n - 4, angle["adjusted_deg"], what, a);
    a.Number(t.at(n - 1), angle["sigma_arcsec"], 2, what + " sigma");
  }
}

// Decimal degrees brought into 0 up to 360, as the report shows a direction.
Json FullCircle(const Json& degrees) { return Json(std::fmod(degrees.get<double>() + 360.0, 360.0)); }

// The orientation of every set (after the corrections) and every adjusted
// direction.
void CheckDirectionSets(const Lines& lines, std::size_t block, const Json& doc, Agreement& a) {
  if (!doc.contains("orientations")) return;
  std::size_t k = FindLine(lines, "ORIENTACOES DOS CONJUNTOS DE DIRECOES", block) + 4;
  for (const Json& o : doc["orientations"]) {
    const std::string what = "orientation of set " + std::to_string(o["set"].get<int>());
    const Lines t = Tokens(lines.at(k++));
    a.Fact(t.size() == 11, what + ": 11 fields");
    if (t.size() != 11) continue;
    a.Integer(t[0], o["set"], what);
    a.Integer(t[1], o["at"], what + " station");
    a.Number(t[6], o["last_correction_arcsec"], 2, what + " correction");
    CheckDms(t, 7, o["orientation_deg"], what, a);
    a.Number(t[10], o["sigma_arcsec"], 2, what + " sigma");
  }
  k = FindLine(lines, "DIRECOES AJUSTADAS E  DESVIOS PADROES", block) + 5;
  for (const Json& row : doc["observations"]) {
    if (row["kind"] != "direction") continue;
    const Lines t = Tokens(lines.at(k++));
    a.Fact(t.size() == 8, Name(row) + ": adjusted direction line");
    if (t.size() != 8) continue;
    a.Integer(t[0], row["row"], Name(row));
    a.Integer(t[1], row["set"], Name(row) + " set");
    CheckDms(t, 4, FullCircle(row["adjusted_deg"]), Name(row) + " adjusted", a);
    a.Number(t[7], row["sigma_posterior_arcsec"], 2, Name(row) + " sigma");
  }
}

class ResultsAgreeWithReport : public ::testing::TestWithParam<const char*> {};

TEST_P(ResultsAgreeWithReport, EveryPrintedValueOfTheFinalIteration) {
  const std::string name = GetParam();
  const ScratchFolder scratch;
  CopyInto(SourcePath("examples/" + name + ".dat"), scratch.path(), name + ".dat");
  const RunResult run = RunKovlan(scratch.path(), "--json " + name + ".dat");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const Json doc = Json::parse(ReadFile(scratch.path() + "/" + name + ".json"));
  const Lines lines = ReportLines(ReadFile(scratch.path() + "/" + name + ".txt"));
  const std::size_t block = FindLine(lines, "RESULTADO DO AJUSTAMENTO", 0, true);
  ASSERT_LT(block, lines.size());
  EXPECT_EQ(doc["status"], "converged");

  Agreement a;
  CheckCorrections(lines, block, doc, a);
  CheckResiduals(lines, block, doc, a);
  CheckVarianceTest(lines, block, doc, a);
  CheckReliability(lines, block, doc, a);
  CheckStations(lines, block, doc, a);
  CheckLines(lines, block, doc, a);
  CheckAngles(lines, block, doc, a);
  CheckDirectionSets(lines, block, doc, a);
  EXPECT_EQ(a.failures(), "");
  const std::size_t stations = doc["stations"].size();
  // Every station, row, pair and angle was compared (at least a few values each).
  EXPECT_GT(static_cast<std::size_t>(a.checked()),
            10 * stations + 3 * doc["observations"].size() + 6 * doc["lines"].size())
      << a.checked();
}

INSTANTIATE_TEST_SUITE_P(Examples, ResultsAgreeWithReport,
                         ::testing::Values("triangulo", "poligonal", "quadrilatero", "controle", "livre",
                                           "estresse", "direcoes", "livre_direcoes"),
                         kovlan::testing::CaseName{});

}  // namespace
}  // namespace kovlan::e2e

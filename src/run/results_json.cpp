// The results file as JSON (nlohmann::json, keys in the order written). Units:
// coordinates and distances in metres, their standard deviations, residuals,
// ellipse axes and displacements in millimetres, angles and azimuths in
// decimal degrees, their standard deviations and residuals in arc seconds.
#include "run/results_json.h"

#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "analysis/blunder_diagnostics.h"
#include "analysis/station_control.h"
#include "observations/geometry.h"
#include "run/file_names.h"
#include "text/text_encoding.h"

namespace kovlan {
namespace {

using Json = nlohmann::ordered_json;

// Goes into each document as format_version, apart from program_version, so the layout of the file
// can be told from the release of the program that wrote it.
constexpr int RESULTS_FORMAT_VERSION = 1;
// Applied where a value is still in radians: the observed and adjusted values of angular rows, the
// azimuths of lines and the adjusted angles. Their standard deviations and residuals arrive in arc
// seconds already and must not be multiplied by it.
constexpr double DEG_PER_RAD = 180.0 / PI;

// A number, or null for NaN and infinities.
Json Number(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

// A text of the data file: trailing blanks dropped, as UTF-8.
Json Text(const std::string& text) {
  // "AB  " gives last = 1 and keeps two characters; an empty or all-blank text gives npos and
  // becomes the empty string. Blanks are cut before the conversion, and leading ones stay.
  const std::size_t last = text.find_last_not_of(' ');
  return ToUtf8(last == std::string::npos ? std::string() : text.substr(0, last + 1));
}

const char* StatusName(RunStatus status) {
  switch (status) {
    case RunStatus::Converged: return "converged";
    case RunStatus::NotConverged: return "not_converged";
    case RunStatus::Refused: return "refused";
    case RunStatus::Failed: return "failed";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point at a new status here.
  return "failed";
}

// The name of a row kind and the units of its values: the observation
// ("deg" or "m") and its residual and standard deviations ("arcsec" or "mm").
struct KindUnits {
  // UnitsOf fills these four fields by position, so their order must not change without changing
  // its lists.
  const char* name;
  const char* value;
  const char* small;
  // True when the observed and adjusted values are held in radians and need DEG_PER_RAD.
  bool angular;
};

KindUnits UnitsOf(RowKind kind) {
  switch (kind) {
    case RowKind::Angle: return {"angle", "deg", "arcsec", true};
    case RowKind::Distance: return {"distance", "m", "mm", false};
    case RowKind::Azimuth: return {"azimuth", "deg", "arcsec", true};
    case RowKind::PositionNorth: return {"position_north", "m", "mm", false};
    case RowKind::PositionEast: return {"position_east", "m", "mm", false};
  }
  return {"angle", "deg", "arcsec", true};
}

// Key("residual", "mm") gives residual_mm. The unit is part of the key, so the keys of an
// observation differ with its kind: an angle has residual_arcsec where a distance has residual_mm.
std::string Key(const char* name, const char* unit) { return std::string(name) + "_" + unit; }

// The ordinal of the row's record in its group of the data file (a position
// record fills two rows).
int RecordOfRow(const NetworkStore& store, const ObservationReliability& o) {
  // Both position kinds take the last branch, since north and east rows share one group.
  const int group = o.kind == RowKind::Angle      ? GROUP_ANGLES
                    : o.kind == RowKind::Distance ? GROUP_DISTANCES
                    : o.kind == RowKind::Azimuth  ? GROUP_AZIMUTHS
                                                  : GROUP_POSITIONS;
  // The row number and groupFirstRow must count from the same base, so that the first row of a
  // group has offset 0.
  const int offset = o.row - store.groupFirstRow[static_cast<std::size_t>(group)];
  // Offsets 0 and 1 of the positions are both record 1, offsets 2 and 3 record 2; in the other
  // groups offset 4 is record 5. This holds only while the two rows of a position record stand
  // next to each other.
  return (group == GROUP_POSITIONS ? offset / 2 : offset) + 1;
}

// The meaning of stations[0] depends on the kind: the vertex of an angle, the starting station of
// a distance or azimuth, the station itself for a position.
Json RowStations(const ObservationReliability& o) {
  switch (o.kind) {
    case RowKind::Angle: return {{"at", o.stations[0]}, {"from", o.stations[1]}, {"to", o.stations[2]}};
    case RowKind::Distance:
    case RowKind::Azimuth: return {{"from", o.stations[0]}, {"to", o.stations[1]}};
    case RowKind::PositionNorth:
    case RowKind::PositionEast: break;
  }
  // The double braces matter: they make an object with one member, where single braces would make
  // nlohmann::json build an array of the key and the number.
  return {{"station", o.stations[0]}};
}

const char* ListingName(ReliabilityListing listing) {
  switch (listing) {
    case ReliabilityListing::Ordinary: return "ordinary";
    case ReliabilityListing::WithoutReliability: return "without_reliability";
    case ReliabilityListing::Fixed: return "fixed";
    case ReliabilityListing::EqualStdDevs: return "equal_std_devs";
  }
  return "ordinary";
}

Json NetworkJson(const NetworkStore& store, const AdjustmentResult& adjustment) {
  // Needs at least one iteration; ResultsJson checks that before it calls this.
  const IterationResult& last = adjustment.Final();
  return {{"title", Text(store.title)},
          {"station_count", store.stationCount},
          {"angle_count", store.angleCount},
          {"distance_count", store.distanceCount},
          {"azimuth_count", store.azimuthCount},
          {"position_row_count", store.positionCount},
          {"observation_count", store.observationCount},
          {"unknown_count", store.unknownCount},
          {"free_network", adjustment.freeNetwork},
          {"datum_defect", adjustment.datumDefect},
          {"degrees_of_freedom", last.variance.degreesOfFreedom},
          {"iterations", last.iteration},
          {"max_iterations", store.maxIterations},
          {"largest_last_correction_m", Number(last.largestCorrection)},
          {"convergence_tolerance_m", store.convergenceTolerance}};
}

// The verdict is copied from the test, not worked out again from the bounds, so it can stand
// beside a bound written as null.
Json VarianceJson(const VarianceTest& v) {
  return {{"weighted_square_sum", Number(v.weightedSquareSum)},
          {"degrees_of_freedom", v.degreesOfFreedom},
          {"sigma0_squared", Number(v.varianceFactor)},
          {"significance_level", VARIANCE_TEST_SIGNIFICANCE},
          {"chi_square_lower", Number(v.chiSquareLower)},
          {"chi_square_upper", Number(v.chiSquareUpper)},
          {"passed", v.passed}};
}

// The significance level is the one the result carries, unlike the variance test's, which is a
// named constant.
Json TauJson(const ReliabilityResult& r) {
  // 0.0 stands for a critical value that could not be computed.
  return {{"critical_value", r.tauCriticalValue == 0.0 ? Json(nullptr) : Number(r.tauCriticalValue)},
          {"significance_level", r.significanceLevel},
          {"redundancy_sum", Number(r.redundancySum)}};
}

Json BaardaJson() {
  return {{"delta0", BAARDA_DELTA0},
          {"alpha0", BAARDA_ALPHA0},
          {"power", BAARDA_POWER},
          {"redundancy_floor", DIAGNOSTICS_REDUNDANCY_FLOOR}};
}

Json EllipseJson(const Ellipse& e) {
  // A circle has no major axis direction, so its azimuth is written as null and the circle member
  // says why. Otherwise azimuthDegrees is used, which needs no scaling.
  const bool circle = e.azimuth == ELLIPSE_CIRCLE;
  return {{"semi_major_mm", Number(e.semiMajor)},
          {"semi_minor_mm", Number(e.semiMinor)},
          {"major_axis_azimuth_deg", circle ? Json(nullptr) : Number(e.azimuthDegrees)},
          {"circle", circle}};
}

const char* ControlName(StationControl c) {
  switch (c) {
    case StationControl::Fixed: return "fixed";
    case StationControl::Weighted: return "weighted";
    case StationControl::New: break;
  }
  return "new";
}

Json StationsJson(const NetworkStore& store, const IterationResult& last) {
  const std::vector<StationControl> controls = StationControls(store);
  Json stations = Json::array();
  for (std::size_t k = 0; k < last.stations.size(); ++k) {
    const AdjustedStation& s = last.stations[k];
    // The controls are looked up by station number, not by the position k in the results. A
    // negative number turns into a very large index, fails the size check below and is written as
    // "new".
    const auto index = static_cast<std::size_t>(s.station);
    Json station = {{"station", s.station},
                    {"name", Text(s.name)},
                    {"control", ControlName(index < controls.size() ? controls[index] : StationControl::New)},
                    {"north_m", Number(s.north)},
                    {"east_m", Number(s.east)},
                    {"sigma_north_mm", Number(s.sigmaNorth)},
                    {"sigma_east_mm", Number(s.sigmaEast)}};
    // Corrections are matched by position, so both vectors must list the stations in the same
    // order. A station beyond the end of the corrections lacks these two keys altogether; they are
    // not written as null.
    if (k < last.corrections.size()) {
      station["last_correction_north_m"] = Number(last.corrections[k].northCorrection);
      station["last_correction_east_m"] = Number(last.corrections[k].eastCorrection);
    }
    station["error_ellipse"] = EllipseJson(s.ellipse);
    stations.push_back(std::move(station));
  }
  return stations;
}

// `d` may be null, when the row has no diagnostics. The keys that depend on it are still written,
// with null, so rows of one kind have the same keys.
Json ObservationJson(const NetworkStore& store, const ObservationReliability& o, const RowDiagnostics* d) {
  const KindUnits u = UnitsOf(o.kind);
  // Scales only the observed and adjusted values: an angle of PI / 2 is written as 90, a distance
  // as it is.
  const double valueScale = u.angular ? DEG_PER_RAD : 1.0;
  Json row = {{"row", o.row}, {"kind", u.name}, {"record", RecordOfRow(store, o)}, {"stations", RowStations(o)}};
  row[Key("observed", u.value)] = Number(o.observed * valueScale);
  row[Key("adjusted", u.value)] = Number(o.adjusted * valueScale);
  row[Key("residual", u.small)] = Number(o.residual);
  row[Key("sigma_prior", u.small)] = Number(o.sigmaPrior);
  row[Key("sigma_posterior", u.small)] = Number(o.sigmaPosterior);
  row[Key("sigma_residual", u.small)] = Number(o.sigmaResidual);
  row["redundancy_number"] = Number(o.redundancy);
  row["standardised_residual"] = Number(o.standardised);
  row["listing"] = ListingName(o.listing);
  row["tau_flag"] = o.suspect;
  const bool computed = d != nullptr && d->computed;
  row[Key("gross_error", u.small)] = computed ? Number(d->grossError) : Json(nullptr);
  row[Key("mdb", u.small)] = computed ? Number(d->minimalDetectableBias) : Json(nullptr);
  row["external_reliability"] =
      computed ? Json{{"largest_displacement_mm", Number(d->largestDisplacement)}, {"station", d->displacedStation}}
               : Json(nullptr);
  return row;
}

Json ObservationsJson(const NetworkStore& store, const AdjustmentResult& adjustment) {
  const std::vector<ObservationReliability>& rows = adjustment.Final().reliability.observations;
  Json observations = Json::array();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The diagnostics must agree in position and in row number. On a mismatch the row gets none,
    // rather than the figures of another observation. The size is tested first, which keeps the
    // index in range.
    const RowDiagnostics* d = k < adjustment.diagnostics.size() && adjustment.diagnostics[k].row == rows[k].row
                                  ? &adjustment.diagnostics[k]
                                  : nullptr;
    observations.push_back(ObservationJson(store, rows[k], d));
  }
  return observations;
}

Json LinesJson(const std::vector<AdjustedLine>& lines) {
  Json result = Json::array();
  for (const AdjustedLine& l : lines) {
    result.push_back({{"from", l.from},
                      {"to", l.to},
                      {"from_name", Text(std::string(l.fromName.view()))},
                      {"to_name", Text(std::string(l.toName.view()))},
                      {"distance_m", Number(l.distance)},
                      {"sigma_distance_mm", Number(l.sigmaDistance)},
                      {"azimuth_deg", Number(l.azimuth * DEG_PER_RAD)},
                      {"sigma_azimuth_arcsec", Number(l.sigmaAzimuth)},
                      {"short_line", l.shortLine},
                      {"relative_precision_denominator",
                       l.relativePrecision ? Json(*l.relativePrecision) : Json(nullptr)},
                      {"relative_error_ellipse", EllipseJson(RelativeEllipse(l))}});
  }
  return result;
}

// An angle that was not computed keeps its entry, with null for its value and standard deviation.
// Its back and ahead stations use the same keys, from and to, as RowStations gives an angle.
Json AnglesJson(const std::vector<AdjustedAngle>& angles) {
  Json result = Json::array();
  for (const AdjustedAngle& a : angles) {
    result.push_back({{"row", a.row},
                      {"at", a.at},
                      {"from", a.back},
                      {"to", a.ahead},
                      {"adjusted_deg", a.computed ? Number(a.angle * DEG_PER_RAD) : Json(nullptr)},
                      {"sigma_arcsec", a.computed ? Number(a.sigma) : Json(nullptr)}});
  }
  return result;
}

Json SuspectsJson(const NetworkStore& store, const AdjustmentResult& adjustment) {
  const ReliabilityResult& reliability = adjustment.Final().reliability;
  Json result = Json::array();
  for (const Suspect& s : Suspects(reliability, adjustment.diagnostics)) {
    // Only three fields are filled, because RecordOfRow reads just the row and kind, and
    // RowStations just the kind and stations. If either comes to read another field, it must be
    // copied here too.
    ObservationReliability o;  // the row's identity, for its record and stations
    o.row = s.row;
    o.kind = s.kind;
    o.stations = s.stations;
    const KindUnits u = UnitsOf(s.kind);
    Json suspect = {{"row", s.row}, {"kind", u.name}, {"record", RecordOfRow(store, o)}, {"stations", RowStations(o)}};
    suspect["standardised_residual"] = Number(s.standardised);
    suspect[Key("residual", u.small)] = Number(s.residual);
    suspect[Key("gross_error", u.small)] = Number(s.grossError);
    result.push_back(std::move(suspect));
  }
  return result;
}

}  // namespace

// The identity, status and messages are written for every run, and the results are added when
// there are some. The keys keep the order of insertion, so moving a statement moves its part of
// the file.
std::string ResultsJson(const RunRecord& run) {
  Json doc = {{"format", "kovlan-results"},
              {"format_version", RESULTS_FORMAT_VERSION},
              {"program_version", KOVLAN_VERSION},
              {"data_file", ToUtf8(run.dataFile)},
              {"status", StatusName(run.status)},
              {"exit_status", run.exitStatus}};
  Json messages = Json::array();
  // Converted because dump throws on text that is not valid UTF-8, and WriteResultsFile would then
  // report that no file could be written.
  for (const std::string& m : run.messages) messages.push_back(ToUtf8(m));
  doc["messages"] = std::move(messages);
  // A run that ended before its first iteration has a document without the keys below, not with
  // null ones. The test also guards the calls of Final() here and in the functions that follow.
  if (run.store != nullptr && run.adjustment != nullptr && !run.adjustment->iterations.empty()) {
    const NetworkStore& store = *run.store;
    const AdjustmentResult& adjustment = *run.adjustment;
    const IterationResult& last = adjustment.Final();
    doc["network"] = NetworkJson(store, adjustment);
    doc["variance_test"] = VarianceJson(last.variance);
    doc["tau_test"] = TauJson(last.reliability);
    doc["blunder_detection"] = BaardaJson();
    doc["stations"] = StationsJson(store, last);
    doc["observations"] = ObservationsJson(store, adjustment);
    doc["lines"] = LinesJson(last.lines);
    doc["angles"] = AnglesJson(last.angles);
    doc["suspects"] = SuspectsJson(store, adjustment);
  }
  return doc.dump(2) + "\n";
}

// NameEndOutputs in run/run_files.cpp forms the same path by the same call; the two must change
// together.
std::string ResultsPath(const std::string& reportPath) { return ReportSibling(reportPath, ".json"); }

}  // namespace kovlan

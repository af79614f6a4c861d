// Adjusted distance and grid azimuth of every pair of stations, with standard
// deviations propagated from the unscaled cofactor matrix (propagation of
// variances: sigma^2 = g' B g, g the gradient of the quantity with respect to
// the four coordinates of the pair; Ghilani, "Adjustment Computations"),
// the short-line warning, the relative error ellipse (whose circle test picks
// the row layout) and the relative precision 1/n of the distance.
#include "analysis/lines_report.h"

#include <cmath>

#include "analysis/cofactor_tools.h"
#include "analysis/error_ellipse.h"
#include "io/report_writer.h"
#include "observations/directions.h"
#include "observations/observation_records.h"

namespace kovlan {
namespace {

constexpr double SHORT_LINE_SIGMA = 100.0;    // arc seconds
constexpr double SHORT_LINE_DISTANCE = 10.0;  // metres

// Exclusive bound of the ratios whose truncation is formed as an integer
// (64 bits); any n from 10^10 on overflows its I10 field anyway.
constexpr double INTEGER_RATIO_LIMIT = 1.0e18;

// The relative-precision layout for n, the integer field just wide enough.
const Layout& RelativePrecisionLayout(long long n) {
  static const Layout kI3("(5X,A4,' - ',A4,'        1/',I3,/)");
  static const Layout kI4("(5X,A4,' - ',A4,'        1/',I4,/)");
  static const Layout kI5("(5X,A4,' - ',A4,'        1/',I5,/)");
  static const Layout kI6("(5X,A4,' - ',A4,'        1/',I6,/)");
  static const Layout kI7("(5X,A4,' - ',A4,'        1/',I7,/)");
  static const Layout kI10("(5X,A4,' - ',A4,'        1/',I10,/)");
  if (n <= 999) return kI3;
  if (n <= 9999) return kI4;
  if (n <= 99999) return kI5;
  if (n <= 999999) return kI6;
  if (n <= 9999999) return kI7;
  return kI10;
}

// Cofactors (m^2) of the coordinate differences of stations j and i.
StationCofactors RelativeCofactors(const NetworkStore& store, int i, int j) {
  const int ni = 2 * i - 1, ei = 2 * i, nj = 2 * j - 1, ej = 2 * j;
  return {store.N(ni, ni) + store.N(nj, nj) - 2.0 * store.N(ni, nj),
          store.N(ei, ei) + store.N(ej, ej) - 2.0 * store.N(ei, ej),
          store.N(ni, ei) + store.N(nj, ej) - store.N(ni, ej) - store.N(ei, nj)};
}

void ReportLine(NetworkStore& store, OutputUnit& report, int i, int j) {
  static const Layout kShortLine("(I3,'  TO ',I3,' Linha curta, o sigma do azimute a',' torna insignificante')");
  static const Layout kEllipseRow("(' ',I2,1X,'=>',I3,F12.4,1X,F8.1,I13,I4,F7.2,F9.2)");
  // The eight values end the record before the last two real fields, so
  // neither they nor the word CIRCULO are written.
  static const Layout kCircleRow("(' ',I2,' TO',I3,F12.4,F6.1,10X,I6,I4,F7.2,F9.2,F6.1,F7.1,7X,'CIRCULO')");

  const Sight line = SightBetween(store, i, j);
  const double distance = line.distance;
  const double dN = line.dN;
  const double dE = line.dE;

  const int unknowns[4] = {2 * i - 1, 2 * i, 2 * j - 1, 2 * j};
  double block[16];
  GatherCofactorBlock(store, unknowns, 4, block);

  // Distance: gradient of d with respect to (N_i, E_i, N_j, E_j).
  const double gd[4] = {GuardedQuotient(-dN, distance), GuardedQuotient(-dE, distance),
                        GuardedQuotient(dN, distance), GuardedQuotient(dE, distance)};
  const double sigmaDistance = 1000.0 * PropagatedStdDev(gd, block, 4);  // mm

  // Azimuth: gradient in arc seconds per metre.
  const double f = GuardedQuotient(ARCSEC_PER_RADIAN, std::pow(distance, 2.0));
  const double ga[4] = {dE * f, -dN * f, -dE * f, dN * f};
  const double sigmaAzimuth = PropagatedStdDev(ga, block, 4);  // arc seconds

  if (IsShortLine(distance, sigmaAzimuth)) WriteWithLayout(report, kShortLine, {i, j});

  const Dms dms = RadiansToDms(line.azimuth);
  const StationCofactors q = RelativeCofactors(store, i, j);
  const Ellipse relative = ErrorEllipse(q.qNN, q.qEE, q.qNE);
  const Layout& row = relative.azimuth == ELLIPSE_CIRCLE ? kCircleRow : kEllipseRow;
  WriteWithLayout(report, row,
                  {i, j, distance, sigmaDistance, dms.degrees, dms.minutes, dms.seconds, sigmaAzimuth});

  WriteRelativePrecision(report, store.StationTable[i].name, store.StationTable[j].name, distance, sigmaDistance);
}

}  // namespace

double PropagatedStdDev(const double* g, const double* B, int k) {
  double total = 0.0;
  for (int r = 0; r < k; ++r) {
    double column = 0.0;
    for (int m = 0; m < k; ++m) column += B[m * k + r] * g[m];
    total += g[r] * column;
  }
  return GuardedSqrt(total);
}

bool IsShortLine(double distance, double sigmaAzimuth) {
  return sigmaAzimuth >= SHORT_LINE_SIGMA && distance < SHORT_LINE_DISTANCE;
}

void WriteRelativePrecision(OutputUnit& report, const std::string& fromName, const std::string& toName,
                            double distance, double sigmaDistance) {
  // n is meaningless for coincident stations or a zero sigma; its field is
  // then filled with asterisks, as the writer does for any number that
  // does not fit.
  static const Layout kNoValue("(5X,A4,' - ',A4,'        1/','**********',/)");
  const double ratio = GuardedQuotient(1000.0 * distance, sigmaDistance);
  if (!(ratio > -INTEGER_RATIO_LIMIT && ratio < INTEGER_RATIO_LIMIT)) {
    WriteWithLayout(report, kNoValue, {fromName, toName});
    return;
  }
  // Truncation toward zero. Between fixed stations n can pass 2^31 (two
  // control points 3 km apart); it is shown in full while it fits I10.
  const long long n = static_cast<long long>(ratio);
  WriteWithLayout(report, RelativePrecisionLayout(n), {fromName, toName, n});
}

void ReportAdjustedLines(NetworkStore& store, RunUnits& io) {
  static const Layout kSeparator(
      "(/,70('-'),/,5X,'ENGENHARIA DE LOCALIZACAO  ZEV',3X,'  Prof. TARVEL',/,70('-'))");
  static const Layout kHeading(
      "(/,/,3X,'DISTANCIAS E AZIMUTES AJUSTADOS E SEUS DESVIOS PADRAO  ',/,10X,"
      "'Erro padrao relativo entre duas estacoes',/,' ',3X,'LINHA',6X,'DISTANCIA',2X,' d.p.',11X,"
      "'AZIMUTE',11X,' d.p.',/,' ',13X,'metros',7X,'mm',12X,'grau min seg',7X,'seg')");

  OutputUnit& report = *io.report;
  WriteWithLayout(report, kSeparator);
  WriteWithLayout(report, kHeading);
  for (int i = 1; i < store.stationCount; ++i) {
    for (int j = i + 1; j <= store.stationCount; ++j) ReportLine(store, report, i, j);
  }
}

}  // namespace kovlan

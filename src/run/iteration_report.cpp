// Report sections of one iteration: corrections and adjusted coordinates
// (metres), residuals (arc seconds or millimetres), vTPv and the chi-square
// test of the a-posteriori variance factor (dimensionless).
#include "run/iteration_report.h"

#include <cmath>

#include "analysis/variance_test.h"
#include "io/report_writer.h"

namespace kovlan {

namespace {

// Fixed observations carry the floor standard deviation (about 1e-6 in the
// row's unit): their residual is held at zero. The weight uses sigma squared,
// so the test is on the magnitude.
constexpr double FIXED_ROW_STD_DEV = 1e-6;

}  // namespace

void ApplyAndReportCorrections(NetworkStore& store, RunUnits& io) {
  static const Layout separator(
      "(/,70('-'),/,5X,'ENGENHARIA DE LOCALIZACAO  ZEV',3X,'  Prof. TARVEL',/,70('-'))");
  static const Layout heading(
      "(/,/,' ','RESULTADO DO AJUSTAMENTO(metros)',/,' ',7X,'COORDENADAS APROXIMADAS',8X,'CORRECOES ',9X,"
      "'COORDENADAS',' AJUSTADAS',/,' ','EST',10X,'NORTE',9X,'ESTE',5X,'DELTA N',1X,'DELTA E',7X,'NORTE',9X,"
      "'ESTE',/)");
  static const Layout line("(' ',I3,1X,A4,F12.3,F12.3,F8.3,F8.3,F15.3,1X,F13.3)");
  WriteWithLayout(*io.report, separator);
  WriteWithLayout(*io.report, heading);
  for (int k = 1; k <= store.stationCount; ++k) {
    Station& station = store.StationTable[static_cast<std::size_t>(k)];
    const double oldNorth = station.north;
    const double oldEast = station.east;
    const double dN = store.CorrectionVector[static_cast<std::size_t>(2 * k - 1)];
    const double dE = store.CorrectionVector[static_cast<std::size_t>(2 * k)];
    station.north += dN;
    station.east += dE;
    WriteWithLayout(*io.report, line,
                    {k, station.name, oldNorth, oldEast, dN, dE, station.north, station.east});
  }
}

void ComputeAndReportResiduals(NetworkStore& store, RunUnits& io) {
  const int u = store.unknownCount;
  double* a = &store.DesignRowBuffer[1];
  const double* x = &store.CorrectionVector[1];
  io.scratch->Rewind();
  store.weightedSquareSum = 0.0;
  for (int i = 1; i <= store.observationCount; ++i) {
    io.scratch->ReadRow(a, u);
    double v = 0.0;
    for (int j = 0; j < u; ++j) v += a[j] * x[j];
    v -= store.MisclosureVector[static_cast<std::size_t>(i)];
    const double sigma = store.StdDevVector[static_cast<std::size_t>(i)];
    if (std::fabs(sigma) <= FIXED_ROW_STD_DEV) v = 0.0;
    store.ResidualVector[static_cast<std::size_t>(i)] = v;
    store.weightedSquareSum += v * v / (sigma * sigma);
  }

  static const Layout heading("(/,/,/,20X,'VETOR do RESIDUOS')");
  static const Layout seconds("(5X,F15.3,' seg')");
  static const Layout millimetres("(5X,F15.3,' mm')");
  WriteWithLayout(*io.report, heading);
  for (int g = GROUP_ANGLES; g <= GROUP_POSITIONS; ++g) {
    const bool angular = g == GROUP_ANGLES || g == GROUP_AZIMUTHS;
    for (int i = store.groupFirstRow[static_cast<std::size_t>(g)]; i <= store.groupLastRow[static_cast<std::size_t>(g)];
         ++i) {
      const double v = store.ResidualVector[static_cast<std::size_t>(i)];
      if (angular) {
        WriteWithLayout(*io.report, seconds, {v});
      } else {
        WriteWithLayout(*io.report, millimetres, {v * 1000.0});
      }
    }
  }
}

void ReportVarianceFactorTest(NetworkStore& store, RunUnits& io) {
  io.scratch->Rewind();
  const int f = store.degreesOfFreedom;
  store.VarianceFactor = store.weightedSquareSum / f;
  static const Layout importante("(/,/,30('-'),' IMPORTANTE',30('-'),/,' ','SIGMA ZERO QUADRADO :',F20.3)");
  WriteWithLayout(*io.report, importante, {store.VarianceFactor});

  const float upperTail = 0.025F;
  const float lowerTail = 0.975F;
  store.chiSquareUpper = ChiSquareQuantile(upperTail, f) / f;
  store.chiSquareLower = ChiSquareQuantile(lowerTail, f) / f;
  static const Layout passed(
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Sigma zero passou no teste qui quadrado com 5% de',' significancia',/,/,72('-'))");
  static const Layout failed(
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Simga zero NAO passou no teste qui quadrado com 5 pc de',' significancia',/)");
  const bool pass = store.chiSquareLower < store.VarianceFactor && store.VarianceFactor < store.chiSquareUpper;
  WriteWithLayout(*io.report, pass ? passed : failed, {store.chiSquareLower, store.chiSquareUpper});
}

bool CorrectionsConverged(const NetworkStore& store) {
  for (int i = 1; i <= store.unknownCount; ++i) {
    if (std::fabs(store.CorrectionVector[static_cast<std::size_t>(i)]) > store.convergenceTolerance) return false;
  }
  return true;
}

}  // namespace kovlan

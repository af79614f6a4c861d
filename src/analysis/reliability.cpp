// Reliability analysis of the adjusted network. For every observation row i:
//   q_i          = a_i Q a_i'               cofactor of the adjusted observation
//   sigma_post   = sqrt(q_i)                its standard deviation (a-priori
//                                           variance factor 1)
//   r_i          = (sigma^2 - q_i)/sigma^2  redundancy number
//   sigma_v      = sqrt(sigma^2 - sigma_post^2)  standard deviation of v_i
//   w_i          = |v_i / sigma_v|          standardised residual, compared
//                                           with the tau critical value
// Distances and positions are shown in millimetres (redundancy numbers are
// formed from the values in metres); angles and azimuths in arc seconds.
//
// A row with a-posteriori variance above its a-priori one (possible only
// when Q is not the inverse of the full normal matrix) yields NaN for
// sigma_v and w; such values are handed to the writer, which fills their
// fields with asterisks, and the run goes on.
#include "analysis/reliability.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/cofactor_tools.h"
#include "analysis/reliability_rows.h"
#include "analysis/tau.h"
#include "io/console.h"
#include "io/report_writer.h"

namespace kovlan {
namespace {

constexpr double MM_PER_METRE = 1000.0;

double RedundancyNumber(double sigma, double q) { return GuardedQuotient(sigma * sigma - q, sigma * sigma); }

double ResidualStdDev(double sigma, double sigmaPost) { return GuardedSqrt(sigma * sigma - sigmaPost * sigmaPost); }

// |v / sigma_v|, the standardised residual.
double Standardised(double v, double sigmaV) { return std::fabs(GuardedQuotient(v, sigmaV)); }

struct Section {
  const NetworkStore& store;
  RunUnits& io;
  const std::vector<double>& q;  // q[i], row cofactors
  double redundancySum = 0.0;

  double Sigma(int i) const { return store.StdDevVector[static_cast<std::size_t>(i)]; }
  double Residual(int i) const { return store.ResidualVector[static_cast<std::size_t>(i)]; }
  double Cofactor(int i) const { return q[static_cast<std::size_t>(i)]; }
  int StationOf(int i, int column) const { return store.StationIndexTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)]; }

  void Write(const Layout& layout, std::initializer_list<Value> values) { WriteWithLayout(*io.report, layout, values); }
  void WriteRedundancy(double r) {
    static const Layout kRedundancy("(51X,'numero de redundancia ',F6.2)");
    Write(kRedundancy, {r});
  }
  // The flag line under a standardised residual beyond the critical value
  // (strict: a w equal to it is not flagged; a NaN w never is).
  void FlagIfSuspect(double w) {
    static const Layout kFlag("('+',44X,'Esta obs pode ter um erro grosseiro')");
    if (w > store.tauCriticalValue) Write(kFlag, {});
  }
};

void ReportAngles(Section& s) {
  static const Layout kHeading(
      "(/,/,' ','ANGULOS OBSERVADOS',/,/,' ','OBS.',4X,'ESTACAO',8X,'RESIDUO',4X,'SIGMA',3X,'residuo/',5X,"
      "'desvio padrao (seg)',/,' ','NO.',4X,'em   de para ',4X,'seg',8X,'seg',6X,'sigma',4X,'PRIORI  POSTERIORI',/)");
  static const Layout kNoReliability(
      "(/,' variancia a posteriori maior que a priori. Angulo',I3,' nao tem confiabilidade ')");
  static const Layout kLine("(' ',I3,I6,I4,I4,F10.2,F11.2,F10.2,F10.2,F10.2,F10.2)");
  s.Write(kHeading, {});
  for (int i = s.store.groupFirstRow[GROUP_ANGLES]; i <= s.store.groupLastRow[GROUP_ANGLES]; ++i) {
    const double sigma = s.Sigma(i);
    const double r = RedundancyNumber(sigma, s.Cofactor(i));
    s.redundancySum += r;
    const double sigmaPost = GuardedSqrt(s.Cofactor(i));
    if (sigmaPost * sigmaPost >= sigma * sigma) {
      // Not more precise after the adjustment: an angle without redundancy.
      WriteWithLayout(*s.io.console, kNoReliability, {i});
      s.Write(kNoReliability, {i});
      ConsolePause(s.io);
      continue;
    }
    const double sigmaV = ResidualStdDev(sigma, sigmaPost);
    const double w = Standardised(s.Residual(i), sigmaV);
    s.Write(kLine, {i, s.StationOf(i, 1), s.StationOf(i, 2), s.StationOf(i, 3), s.Residual(i), sigmaV, w, sigma,
                    sigmaPost});
    s.FlagIfSuspect(w);
    s.WriteRedundancy(r);
  }
}

void ReportDistances(Section& s) {
  static const Layout kHeading(
      "(/,/,' ','DISTANCIAS  OBSERVADAS',/,/,' ','OBS.',4X,'ESTACAO',3X,'RESIDUO',3X,'SIGMA',3X,'RESIDUO/',5X,"
      "'desvio padrao (mm)',/,' ','NO.',5X,'de  para',4X,'mm',8X,'mm',5X,'SIGMA',6X,'PRIORI',4X,'POSTERIORI',4X,/)");
  static const Layout kFixed("(' ',I4,I5,I6,20X,'DISTANCIA FIXA ARBITRARIAMENTE')");
  static const Layout kEqual("(' ',I3,2I6,5X,'0.0',8X,'0.0',10X,F10.2,F12.1,F11.1)");
  static const Layout kLine("(' ',I3,2I6,F8.1,F11.1,F10.2,1X,F9.1,F13.1,F9.2)");
  constexpr double B = RELIABILITY_BOUND_DISTANCE;
  s.Write(kHeading, {});
  for (int i = s.store.groupFirstRow[GROUP_DISTANCES]; i <= s.store.groupLastRow[GROUP_DISTANCES]; ++i) {
    const double sigma = s.Sigma(i);
    double r = 0.0;
    if (sigma != 0.0) {
      r = RedundancyNumber(sigma, s.Cofactor(i));
      s.redundancySum += r;
    }
    const double sigmaPostMm = MM_PER_METRE * GuardedSqrt(s.Cofactor(i));
    const double sigmaMm = MM_PER_METRE * sigma;
    const int from = s.StationOf(i, 1);
    const int to = s.StationOf(i, 2);
    if (sigmaMm < B) {
      s.Write(kFixed, {i, from, to});
    } else if (std::fabs(sigmaMm - sigmaPostMm) < B) {
      s.Write(kEqual, {i, from, to, sigmaMm, sigmaPostMm});
    } else {
      const double vMm = MM_PER_METRE * s.Residual(i);
      const double sigmaV = ResidualStdDev(sigmaMm, sigmaPostMm);
      const double w = Standardised(vMm, sigmaV);
      s.Write(kLine, {i, from, to, vMm, sigmaV, w, sigmaMm, sigmaPostMm});
      s.FlagIfSuspect(w);
    }
    if (sigmaMm > B) s.WriteRedundancy(r);
  }
}

void ReportAzimuths(Section& s) {
  static const Layout kHeading(
      "(/,/,' ','AZIMUTES OBSERVADOS',/,/,' ','OBS.',4X,'ESTACAO',4X,'RESIDUO',2X,'SIGMA',2X,'residuo/',5X,"
      "'desvio padrao (seg)',/,' ','NO.',4X,'de  para',6X,'seg',6X,'seg',4X,'SIGMA',6X,'PRIORI',4X,'POSTERIORI',/)");
  static const Layout kFixed("(' ',I3,I6,I7,3X,2('AZIMUTE FIXO ARBITRARIAMENTE',3X))");
  static const Layout kEqual("(' ',I4,2I5,5X,'0.00',7X,'0.00',15X,F5.2,F13.2,8X,F4.2)");
  static const Layout kLine("(' ',I3,I5,I7,2F9.2,F8.2,3F12.2)");
  constexpr double B = RELIABILITY_BOUND_AZIMUTH;
  s.Write(kHeading, {});
  for (int i = s.store.groupFirstRow[GROUP_AZIMUTHS]; i <= s.store.groupLastRow[GROUP_AZIMUTHS]; ++i) {
    const double sigma = s.Sigma(i);
    double r = 0.0;
    if (sigma != 0.0) {
      r = RedundancyNumber(sigma, s.Cofactor(i));
      s.redundancySum += r;
    }
    const int from = s.StationOf(i, 1);
    const int to = s.StationOf(i, 2);
    if (sigma < B) {
      s.Write(kFixed, {i, from, to});
    } else {
      const double sigmaPost = GuardedSqrt(s.Cofactor(i));
      if (std::fabs(sigma - sigmaPost) < B) {
        s.Write(kEqual, {i, from, to, sigma, sigmaPost});
      } else {
        const double sigmaV = ResidualStdDev(sigma, sigmaPost);
        const double w = Standardised(s.Residual(i), sigmaV);
        s.Write(kLine, {i, from, to, s.Residual(i), sigmaV, w, sigma, sigmaPost});
        s.FlagIfSuspect(w);
      }
    }
    if (sigma >= B) s.WriteRedundancy(r);
  }
}

// The three lines a position component may get; the north line names the row
// and the station, the east line shows neither (except the row number on its
// line of equal standard deviations).
struct ComponentLayouts {
  const Layout& fixed;
  const Layout& equal;
  const Layout& data;
};

// One position component, row i; `station` > 0 for the north component.
void ReportPositionComponent(Section& s, int i, int station, const ComponentLayouts& layouts) {
  constexpr double B = RELIABILITY_BOUND_POSITION;
  const bool north = station > 0;
  const double sigma = s.Sigma(i);
  const double sigmaPostMm = MM_PER_METRE * GuardedSqrt(s.Cofactor(i));
  const double sigmaMm = MM_PER_METRE * sigma;
  if (sigmaMm < B) {
    // Held fixed: listed, and its redundancy number is left out of the sum.
    if (north) {
      s.Write(layouts.fixed, {i, station});
    } else {
      s.Write(layouts.fixed, {});
    }
    return;
  }
  const double r = RedundancyNumber(sigma, s.Cofactor(i));
  s.redundancySum += r;
  if (std::fabs(sigmaMm - sigmaPostMm) < B) {
    if (north) {
      s.Write(layouts.equal, {i, station, sigmaMm, sigmaPostMm});
    } else {
      s.Write(layouts.equal, {i, sigmaMm, sigmaPostMm});
    }
    return;
  }
  const double vMm = MM_PER_METRE * s.Residual(i);
  const double sigmaV = ResidualStdDev(sigmaMm, sigmaPostMm);
  const double w = Standardised(vMm, sigmaV);
  if (north) {
    s.Write(layouts.data, {i, station, vMm, sigmaV, w, sigmaMm, sigmaPostMm});
  } else {
    s.Write(layouts.data, {vMm, sigmaV, w, sigmaMm, sigmaPostMm});
  }
  s.WriteRedundancy(r);
  s.FlagIfSuspect(w);
}

void ReportPositions(Section& s) {
  static const Layout kHeading(
      "(/,/,' ','POSICOES OBSERVADAS',/,/,' ',50X,'DESVIO PADRAO (mm)',/,' ','OBS.',5X,'RESIDUO (mm)',2X,"
      "'SIGMA (mm)',2X,'RESID/',7X,'PRIORI',4X,'POSTERIORI',3X,/,' ','NO.',2X,'EST',28X,'SIGMA')");
  static const Layout kNorthFixed("(' ',I3,I4,3X,'NORTE FIXO ARBITRARIAMENTE',13X,'NORTE FIXO ARBITRARIAMENTE')");
  static const Layout kNorthEqual("(' ',I3,I4,5X,'0.0',12X,'0.0',F21.1,F10.1,9X,F5.2)");
  static const Layout kNorthLine("(' ',I3,I4,'   N',F8.1,F11.1,F10.2,F16.1,F11.1,F10.2)");
  static const Layout kEastFixed("(' ',10X,'ESTE FIXO ARBITRARIAMENTE',14X,'ESTE FIXO ARBITRARIAMENTE')");
  static const Layout kEastEqual("(' ',I3,12X,'0.0',12X,'0.0',F21.1,F10.1,9X,F5.2)");
  static const Layout kEastLine("(' ',7X,'   E',F8.1,F11.1,F10.2,F16.1,F11.1,F10.2)");
  static const ComponentLayouts kNorth{kNorthFixed, kNorthEqual, kNorthLine};
  static const ComponentLayouts kEast{kEastFixed, kEastEqual, kEastLine};
  s.Write(kHeading, {});
  const int first = s.store.groupFirstRow[GROUP_POSITIONS];
  for (int pair = 0; pair < s.store.positionCount / 2; ++pair) {
    const int i = first + 2 * pair;
    ReportPositionComponent(s, i, s.StationOf(i, 1), kNorth);
    ReportPositionComponent(s, i + 1, 0, kEast);
  }
}

}  // namespace

void ReliabilityAnalysis(NetworkStore& store, RunUnits& io) {
  if (store.tauCriticalValue == 0.0) TauCriticalValue(store, io);
  static const Layout kHeading(
      "(/,/,/,/,' ','ANALISE DA CONFIABILIDADE DA REDE',/,/,' ','*** : RESIDUO/SIGMA > ',F5.3,"
      "'(valor critico de tau)   ','     ALFA=',F6.2)");
  static const Layout kClosing("(35X,' somatorio dos numeros de redundancia =',F6.2)");
  WriteWithLayout(*io.report, kHeading, {store.tauCriticalValue, store.significanceLevel});

  const std::vector<double> q = AdjustedObservationCofactors(store, *io.scratch);
  Section section{store, io, q};
  if (store.angleCount != 0) ReportAngles(section);
  if (store.distanceCount != 0) ReportDistances(section);
  if (store.azimuthCount != 0) ReportAzimuths(section);
  if (store.positionCount != 0) ReportPositions(section);
  WriteWithLayout(*io.report, kClosing, {section.redundancySum});
}

}  // namespace kovlan

// Non-finite results of an iteration stop the run with a message naming the
// quantity; the report keeps everything written before it.
#include "run/finite_results.h"

#include <cmath>
#include <string>

#include "run/read_errors.h"

namespace kovlan {

namespace {

// A station as the messages show it: "3 (P3)".
std::string StationText(const Network& network, int k) {
  std::string name = network.station(k).name;
  name.erase(name.find_last_not_of(' ') + 1);
  return std::to_string(k) + (name.empty() ? "" : " (" + name + ")");
}

[[noreturn]] void StopOnNonFinite(int iteration, RunUnits& io, const std::string& quantity) {
  RefuseData(io.messages(), "Resultado nao finito na iteracao " + std::to_string(iteration) + ": " + quantity +
                     ".\nA geometria da rede e degenerada (estacoes muito proximas ou coordenadas aproximadas"
                     " inadequadas);\no ajustamento foi interrompido e seus resultados nao podem ser usados.");
}

}  // namespace

void CheckFiniteCorrections(const Network& network, const AdjustmentState& state, RunUnits& io) {
  const int iteration = state.iteration;
  for (int k = 1; k <= network.stationCount; ++k) {
    const Coordinates& station = state.station(k);
    const double dN = state.CorrectionVector[static_cast<std::size_t>(network.unknowns.North(k))];
    const double dE = state.CorrectionVector[static_cast<std::size_t>(network.unknowns.East(k))];
    if (!std::isfinite(dN)) StopOnNonFinite(iteration, io, "correcao DELTA N da estacao " + StationText(network, k));
    if (!std::isfinite(dE)) StopOnNonFinite(iteration, io, "correcao DELTA E da estacao " + StationText(network, k));
    if (!std::isfinite(station.north + dN)) {
      StopOnNonFinite(iteration, io, "coordenada NORTE ajustada da estacao " + StationText(network, k));
    }
    if (!std::isfinite(station.east + dE)) {
      StopOnNonFinite(iteration, io, "coordenada ESTE ajustada da estacao " + StationText(network, k));
    }
  }
}

void CheckFiniteVarianceFactor(int iteration, RunUnits& io, const VarianceTest& test) {
  if (std::isfinite(test.varianceFactor)) return;
  StopOnNonFinite(iteration, io, "SIGMA ZERO QUADRADO (fator de variancia a posteriori)");
}

}  // namespace kovlan

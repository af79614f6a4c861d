// Non-finite results of an iteration stop the run with a message naming the
// quantity; the report keeps everything written before it.
#include "run/finite_results.h"

#include <cmath>
#include <string>

#include "run/read_errors.h"

namespace kovlan {

namespace {

// A station as the messages show it: "3 (P3)".
std::string StationText(const NetworkStore& store, int k) {
  std::string name = store.StationTable[static_cast<std::size_t>(k)].name;
  name.erase(name.find_last_not_of(' ') + 1);
  return std::to_string(k) + (name.empty() ? "" : " (" + name + ")");
}

[[noreturn]] void StopOnNonFinite(const NetworkStore& store, RunUnits& io, const std::string& quantity) {
  RefuseData(io.messages(), "Resultado nao finito na iteracao " + std::to_string(store.iteration) + ": " + quantity +
                     ".\nA geometria da rede e degenerada (estacoes muito proximas ou coordenadas aproximadas"
                     " inadequadas);\no ajustamento foi interrompido e seus resultados nao podem ser usados.");
}

}  // namespace

void CheckFiniteCorrections(const NetworkStore& store, RunUnits& io) {
  for (int k = 1; k <= store.stationCount; ++k) {
    const Station& station = store.StationTable[static_cast<std::size_t>(k)];
    const double dN = store.CorrectionVector[static_cast<std::size_t>(Unknowns::North(k))];
    const double dE = store.CorrectionVector[static_cast<std::size_t>(Unknowns::East(k))];
    if (!std::isfinite(dN)) StopOnNonFinite(store, io, "correcao DELTA N da estacao " + StationText(store, k));
    if (!std::isfinite(dE)) StopOnNonFinite(store, io, "correcao DELTA E da estacao " + StationText(store, k));
    if (!std::isfinite(station.north + dN)) {
      StopOnNonFinite(store, io, "coordenada NORTE ajustada da estacao " + StationText(store, k));
    }
    if (!std::isfinite(station.east + dE)) {
      StopOnNonFinite(store, io, "coordenada ESTE ajustada da estacao " + StationText(store, k));
    }
  }
}

void CheckFiniteVarianceFactor(const NetworkStore& store, RunUnits& io, const VarianceTest& test) {
  if (std::isfinite(test.varianceFactor)) return;
  StopOnNonFinite(store, io, "SIGMA ZERO QUADRADO (fator de variancia a posteriori)");
}

}  // namespace kovlan

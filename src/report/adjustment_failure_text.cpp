// The messages of an adjustment that stopped: a failed inversion
// (report/inversion_messages) or a result that is not finite.
#include "report/adjustment_failure_text.h"

#include <cstddef>
#include <string_view>

#include "report/inversion_messages.h"

namespace kovlan {

std::string NonFiniteResultText(const NonFiniteResult& result) {
  const std::string_view name = result.name;
  // A station as the message shows it: "3 (P3)".
  const std::size_t last = name.find_last_not_of(' ');
  const std::string shownName = last == std::string_view::npos ? "" : " (" + std::string(name.substr(0, last + 1)) + ")";
  const std::string ofStation = " da estacao " + std::to_string(result.station) + shownName;
  std::string quantity;
  switch (result.what) {
    case NonFinite::CorrectionNorth:
      quantity = "correcao DELTA N" + ofStation;
      break;
    case NonFinite::CorrectionEast:
      quantity = "correcao DELTA E" + ofStation;
      break;
    case NonFinite::AdjustedNorth:
      quantity = "coordenada NORTE ajustada" + ofStation;
      break;
    case NonFinite::AdjustedEast:
      quantity = "coordenada ESTE ajustada" + ofStation;
      break;
    case NonFinite::VarianceFactor:
      quantity = "SIGMA ZERO QUADRADO (fator de variancia a posteriori)";
      break;
  }
  return "Resultado nao finito na iteracao " + std::to_string(result.iteration) + ": " + quantity +
         ".\nA geometria da rede e degenerada (estacoes muito proximas ou coordenadas aproximadas"
         " inadequadas);\no ajustamento foi interrompido e seus resultados nao podem ser usados.";
}

void ShowAdjustmentFailure(const Messages& messages, const ConsoleUser& user, const AdjustmentFailure& failure) {
  if (failure.kind == AdjustmentFailure::Kind::NonFiniteResult) {
    messages.ShowText(NonFiniteResultText(failure.result));
    return;
  }
  ShowInversionProblem(messages, failure.inversion);
  // The operator sees a negative radicand before the run goes on to its end.
  if (failure.inversion.kind == InversionDiagnosis::Kind::NegativeRadicand) user.Pause();
  ShowUndeterminedUnknown(messages, failure.inversion);
}

}  // namespace kovlan

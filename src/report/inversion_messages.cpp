// Messages of a failed inversion of the normal matrix.
#include "report/inversion_messages.h"

#include <string>

namespace kovlan {

void ShowInversionProblem(const Messages& messages, const InversionDiagnosis& diagnosis) {
  using Kind = InversionDiagnosis::Kind;
  static const FormLayout nonPositive("(/,10X,'!!! PROBLEMAS diagonal',I{u3},'menor ou igual a zero')");
  static const FormLayout zeroPivot(
      "(/,10X,'Divisao por zero na linha',I{u3},' coluna',I{u3},/,10X,'na passagem',I{u3},' da inversao',/)");
  static const FormLayout negativeRadicand(
      "(/,10X,'Diagonal negativa na linha',I{u3},' coluna',I{u3},/,10X,'na passagem',I{u3},' da inversao',/)");
  const int k = diagnosis.unknown;
  switch (diagnosis.kind) {
    case Kind::None:
      return;
    case Kind::NonPositiveDiagonal:
      for (const int i : diagnosis.nonPositiveDiagonals) messages.Show({Messages::CONSOLE}, nonPositive, {i});
      return;
    case Kind::ZeroPivot:
      messages.Show({Messages::CONSOLE}, zeroPivot, {k, k, k});
      return;
    case Kind::NegativeRadicand:
      messages.Show({Messages::REPORT, Messages::CONSOLE}, negativeRadicand, {k, k, k});
      return;
  }
}

void ShowUndeterminedUnknown(const Messages& messages, const InversionDiagnosis& diagnosis) {
  static const Layout layout("(/,A)");
  const bool north = diagnosis.component == InversionDiagnosis::Component::North;
  const std::string what = diagnosis.component == InversionDiagnosis::Component::Orientation
                               ? "orientacao do conjunto de direcoes " + std::to_string(diagnosis.set)
                               : std::string(north ? "norte" : "este") + " da estacao " + std::to_string(diagnosis.station);
  const std::string text =
      " Sistema normal singular: a incognita " + std::to_string(diagnosis.unknown) + " (" + what + ") nao e determinada.";
  messages.Show({Messages::CONSOLE, Messages::REPORT}, layout, {text});
}

}  // namespace kovlan

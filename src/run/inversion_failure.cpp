// Messages of a failed inversion of the normal matrix.
#include "run/inversion_failure.h"

#include <string>

#include "platform/console.h"
#include "run/orderly_stop.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

[[noreturn]] void StopOnSingularNormalMatrix(RunUnits& io, const InversionDiagnosis& diagnosis) {
  static const Layout layout("(/,A)");
  const bool north = diagnosis.component == InversionDiagnosis::Component::North;
  const std::string text = " Sistema normal singular: a incognita " + std::to_string(diagnosis.unknown) + " (" +
                           (north ? "norte" : "este") + " da estacao " + std::to_string(diagnosis.station) +
                           ") nao e determinada.";
  io.messages().Show({Messages::CONSOLE, Messages::REPORT}, layout, {text});
  throw OrderlyStop{1};
}

}  // namespace

void StopOnInversionFailure(RunUnits& io, const InversionDiagnosis& diagnosis) {
  using Kind = InversionDiagnosis::Kind;
  static const Layout nonPositive("(/,10X,'!!! PROBLEMAS diagonal',I3,'menor ou igual a zero')");
  static const Layout zeroPivot(
      "(/,10X,'Divisao por zero na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)");
  static const Layout negativeRadicand(
      "(/,10X,'Diagonal negativa na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)");
  const int k = diagnosis.unknown;
  const Messages messages = io.messages();
  switch (diagnosis.kind) {
    case Kind::None:
      return;
    case Kind::NonPositiveDiagonal:
      for (const int i : diagnosis.nonPositiveDiagonals) messages.Show({Messages::CONSOLE}, nonPositive, {i});
      break;
    case Kind::ZeroPivot:
      messages.Show({Messages::CONSOLE}, zeroPivot, {k, k, k});
      break;
    case Kind::NegativeRadicand:
      // The operator sees the message before the run goes on to its end.
      messages.Show({Messages::REPORT, Messages::CONSOLE}, negativeRadicand, {k, k, k});
      ConsolePause(io.console, io.keyboard, io.keyboardIsTerminal);
      break;
  }
  StopOnSingularNormalMatrix(io, diagnosis);
}

}  // namespace kovlan

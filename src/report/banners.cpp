// The fixed texts of a run: start banner, end of the report, the notice of
// an adjustment that did not converge.
#include "report/banners.h"

#include "model/limits.h"
#include "report/report_separator.h"

namespace kovlan {

void WriteStartBanner(OutputUnit& console) {
  static const Layout b1("(2X,'*',77('*'))");
  static const Layout b2("(2X,'*',76X,'*')");
  static const Layout b3("(2X,'*',26X,'Instituto Tecnico de Morvalena',20X,'*')");
  static const Layout b4("(2X,'*',5X,'TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas',13X,'*')");
  static const Layout b5("(2X,'*',' Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES',12X,'*')");
  static const Layout b7("(2X,'* Versao 23jun 2008',15X,'- - KOVLAN  -',30X,'*')");
  static const Layout b8("(2X,'*',35X,'   Prof. Tarvel',26X,'*')");
  static const Layout b9("(2X,'*',76X,'*',/,2X,'*',76('*'),'*',/,/,/,1X)");
  for (const Layout* layout : {&b1, &b2, &b3, &b4, &b5, &b2, &b7, &b8, &b9}) WriteWithLayout(console, *layout);
}

void WriteEndBanner(OutputUnit& report, const CalendarDate& date, const TimeOfDay& end) {
  static const Layout endBanner(
      "(/,/,/,/,' ',41X,37('*'),/,/,' ',31X,'Fim do Programa - ',2(I2,'-'),I4,'  as  ',I2,'h',I3,' min ',/,/,"
      "' ',41X,37('*'),/,' ')");
  WriteReportSeparator(report);
  WriteWithLayout(report, endBanner, {date.day, date.month, date.year, end.hour, end.minute});
}

void WriteNotConvergedNotice(OutputUnit& unit) {
  static const Layout notice(
      "(/,' O AJUSTAMENTO NAO CONVERGIU EM ',I2,' ITERACOES: SEUS RESULTADOS NAO DEVEM SER USADOS.',/,"
      "' Ainda ha correcoes maiores que 5 mm; verifique as coordenadas aproximadas e as observacoes.',/)");
  WriteWithLayout(unit, notice, {MAX_ITERATIONS});
}

}  // namespace kovlan

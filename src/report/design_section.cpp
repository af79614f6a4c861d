// The design sections. Coordinates and distances in metres, standard
// deviations and ellipse axes in millimetres (those of directions in arc
// seconds), azimuths of the ellipses in whole degrees; MDB in the unit of
// its row; redundancy numbers dimensionless.
#include "report/design_section.h"

#include <cstddef>

#include "report/report_separator.h"
#include "report/row_line.h"

namespace kovlan {
namespace {

void WriteIntroduction(OutputUnit& report, const DesignAnalysis& design) {
  static const Layout heading(
      "(/,/,' ','PRE-ANALISE DA REDE PLANEJADA (--design): PREVISAO, NAO RESULTADOS',/,/,"
      "' ','Precisao e confiabilidade que o plano dara, nas posicoes planejadas (as',/,"
      "' ','coordenadas aproximadas) e com os desvios padrao a priori das observacoes',/,"
      "' ','planejadas. Os valores observados do arquivo nao foram usados: nao ha',/,"
      "' ','residuos nem teste de variancia.',/,/,' ','Graus de liberdade previstos :',I5)");
  static const Layout free("(' ','Rede livre: datum por injuncoes internas (defeito de datum',I2,')')");
  WriteReportSeparator(report);
  WriteWithLayout(report, heading, {design.degreesOfFreedom});
  if (design.freeNetwork) WriteWithLayout(report, free, {design.datumDefect});
}

void WriteStations(OutputUnit& report, const DesignAnalysis& design) {
  static const Layout heading(
      "(/,/,' ','PREVISTO - DESVIOS PADRAO E ELIPSES DE ERROS DAS ESTACOES',/,/,"
      "' EST         POSICAO PLANEJADA (m) DES PADRAO (mm)  SEMI EIXO (mm) AZIMUTE',/,"
      "'                NORTE        ESTE    NORTE   ESTE     maior   menor   grau',/)");
  static const Layout row("(' ',I3,1X,A4,F12.3,F13.3,F8.1,F7.1,F10.1,F8.1,I7)");
  static const Layout circle("(' ',I3,1X,A4,F12.3,F13.3,F8.1,F7.1,F10.1,F8.1,'  CIRCULO')");
  WriteWithLayout(report, heading);
  for (const AdjustedStation& s : design.stations) {
    const Ellipse& e = s.ellipse;
    if (e.azimuth == ELLIPSE_CIRCLE) {
      WriteWithLayout(report, circle,
                      {s.station, s.name, s.north, s.east, s.sigmaNorth, s.sigmaEast, e.semiMajor, e.semiMinor});
    } else {
      WriteWithLayout(report, row,
                      {s.station, s.name, s.north, s.east, s.sigmaNorth, s.sigmaEast, e.semiMajor, e.semiMinor, e.azimuth});
    }
  }
}

void WriteLines(OutputUnit& report, const DesignAnalysis& design) {
  static const Layout heading(
      "(/,/,' ','PREVISTO - PARES OBSERVADOS: DESVIOS PADRAO E ELIPSES RELATIVAS',/,/,"
      "'  DE - PARA  DISTANCIA  D.P.   D.P. AZ   ELIPSE RELATIVA (mm) AZ.',/,"
      "'                  (m)    mm        seg       maior   menor   grau',/)");
  static const Layout row("(' ',I3,' -',I3,F12.3,F9.1,F10.2,F10.1,F8.1,I7)");
  static const Layout circle("(' ',I3,' -',I3,F12.3,F9.1,F10.2,F10.1,F8.1,'  CIRCULO')");
  WriteWithLayout(report, heading);
  for (const AdjustedLine& l : design.lines) {
    const Ellipse e = RelativeEllipse(l);
    if (e.azimuth == ELLIPSE_CIRCLE) {
      WriteWithLayout(report, circle, {l.from, l.to, l.distance, l.sigmaDistance, l.sigmaAzimuth, e.semiMajor, e.semiMinor});
    } else {
      WriteWithLayout(report, row,
                      {l.from, l.to, l.distance, l.sigmaDistance, l.sigmaAzimuth, e.semiMajor, e.semiMinor, e.azimuth});
    }
  }
}

void WriteRows(OutputUnit& report, const DesignAnalysis& design) {
  static const Layout heading(
      "(/,/,' ','PREVISTO - CONFIABILIDADE DAS OBSERVACOES',/,' ',"
      "'(MDB: menor erro detectavel, alfa0 = 0,001 e poder 80 %; confiabilidade',/,' ',"
      "'externa: o maior deslocamento de uma estacao por um erro do tamanho do MDB)',/,/,"
      "' OBS. TIPO       ESTACOES     SIGMA     REDUND.      MDB      CONF.EXTERNA',/,"
      "'  NO.            em de para    PRIORI        r                     mm     EST',/)");
  static const FormLayout one("(' ',I3,2X,A9,I4,8X,F9.2,A4,F8.2,F10.2,A4,F10.1,I5)");
  static const FormLayout two("(' ',I3,2X,A9,I4,I4,4X,F9.2,A4,F8.2,F10.2,A4,F10.1,I5)");
  static const FormLayout three("(' ',I3,2X,A9,I4,I4,I4,F9.2,A4,F8.2,F10.2,A4,F10.1,I5)");
  static const FormLayout* const layouts[3] = {&one, &two, &three};
  // A row without redundancy (or held fixed) has no MDB.
  static const FormLayout oneNone("(' ',I3,2X,A9,I4,8X,F9.2,A4,F8.2,'   sem MDB (sem redundancia)')");
  static const FormLayout twoNone("(' ',I3,2X,A9,I4,I4,4X,F9.2,A4,F8.2,'   sem MDB (sem redundancia)')");
  static const FormLayout threeNone("(' ',I3,2X,A9,I4,I4,I4,F9.2,A4,F8.2,'   sem MDB (sem redundancia)')");
  static const FormLayout* const noneLayouts[3] = {&oneNone, &twoNone, &threeNone};
  static const Layout sum("(/,' ','Soma dos numeros de redundancia =',F8.2)");
  WriteWithLayout(report, heading);
  const std::vector<ObservationReliability>& rows = design.reliability.observations;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ObservationReliability& o = rows[k];
    const RowDiagnostics* d = k < design.diagnostics.size() ? &design.diagnostics[k] : nullptr;
    if (d == nullptr || !d->computed) {
      WriteRowLine(report, noneLayouts, {o.row}, o.kind, o.stations, {o.sigmaPrior, RowUnitText(o.kind), o.redundancy});
      continue;
    }
    WriteRowLine(report, layouts, {o.row}, o.kind, o.stations,
                 {o.sigmaPrior, RowUnitText(o.kind), o.redundancy, d->minimalDetectableBias, RowUnitText(o.kind),
                  d->largestDisplacement, d->displacedStation});
  }
  WriteWithLayout(report, sum, {design.reliability.redundancySum});
}

void WriteCandidates(OutputUnit& report, const CandidatePlan& plan) {
  static const Layout heading(
      "(/,/,' ','ONDE MEDIR A SEGUIR: DISTANCIAS CANDIDATAS (PREVISAO)',/,/,"
      "' ','Pares de estacoes ainda sem distancia planejada, de ate',F10.3,' m',/,"
      "' ','(a maior distancia planejada), cada um medido com',F6.1,' mm',/,"
      "' ','(a mediana dos desvios padrao das distancias planejadas; 3 mm sem elas).',/,"
      "' ','Os cofatores de cada candidata vem da atualizacao de posto um da matriz',/,"
      "' ','cofatora (Sherman-Morrison), sem nova inversao.  Pares examinados:',I6)");
  static const Layout headingAny(
      "(/,/,' ','ONDE MEDIR A SEGUIR: DISTANCIAS CANDIDATAS (PREVISAO)',/,/,"
      "' ','Pares de estacoes de qualquer comprimento (nenhuma distancia planejada),',/,"
      "' ','cada um medido com',F6.1,' mm.',/,"
      "' ','Os cofatores de cada candidata vem da atualizacao de posto um da matriz',/,"
      "' ','cofatora (Sherman-Morrison), sem nova inversao.  Pares examinados:',I6)");
  static const Layout semiMajor(
      "(/,' ','MAIOR SEMI EIXO DAS ELIPSES DAS ESTACOES NO PLANO:',F8.1,' mm (estacao',I3,')',/,/,"
      "'  DE  PARA   DISTANCIA  D.P.    COM ELA        ESTACAO',/,'                  (m)    mm               mm',/)");
  static const Layout semiMajorRow("(' ',I4,I5,F12.3,F7.1,F15.1,I10)");
  static const Layout displacement(
      "(/,' ','MAIOR CONFIABILIDADE EXTERNA NO PLANO:',F8.1,' mm (obs.',I4,', estacao',I3,')',/,/,"
      "'  DE  PARA   DISTANCIA  D.P.    COM ELA         OBS. ESTACAO',/,"
      "'                  (m)    mm               mm    (0: a candidata)',/)");
  static const Layout displacementRow("(' ',I4,I5,F12.3,F7.1,F15.1,I9,I8)");
  static const Layout none("(' ','Nenhum par candidato.')");
  if (plan.longestPlanned > 0.0) {
    WriteWithLayout(report, heading, {plan.longestPlanned, plan.sigma, plan.pairsExamined});
  } else {
    WriteWithLayout(report, headingAny, {plan.sigma, plan.pairsExamined});
  }
  WriteWithLayout(report, semiMajor, {plan.largestSemiMajor, plan.semiMajorStation});
  if (plan.bySemiMajor.empty()) WriteWithLayout(report, none);
  for (const CandidateDistance& c : plan.bySemiMajor) {
    WriteWithLayout(report, semiMajorRow, {c.from, c.to, c.length, plan.sigma, c.largestSemiMajor, c.semiMajorStation});
  }
  WriteWithLayout(report, displacement, {plan.largestDisplacement, plan.displacedRow, plan.displacedStation});
  if (plan.byDisplacement.empty()) WriteWithLayout(report, none);
  for (const CandidateDistance& c : plan.byDisplacement) {
    WriteWithLayout(report, displacementRow,
                    {c.from, c.to, c.length, plan.sigma, c.largestDisplacement, c.displacedRow, c.displacedStation});
  }
}

}  // namespace

void WriteDesignSections(OutputUnit& report, const DesignAnalysis& design) {
  WriteIntroduction(report, design);
  WriteStations(report, design);
  WriteLines(report, design);
  WriteRows(report, design);
  WriteCandidates(report, design.candidates);
}

void WriteDesignSummary(OutputUnit& console, const DesignAnalysis& design) {
  static const Layout freedom("(/,15X,' Pre-analise: ',I5,' graus de liberdade previstos')");
  static const Layout semiMajor("(15X,' Maior semi eixo',F8.1,' mm; com a distancia',I3,' -',I3,':',F8.1,' mm')");
  static const Layout external("(15X,' Maior conf. externa',F8.1,' mm; com a distancia',I3,' -',I3,':',F8.1,' mm')");
  const CandidatePlan& plan = design.candidates;
  WriteWithLayout(console, freedom, {design.degreesOfFreedom});
  if (!plan.bySemiMajor.empty()) {
    const CandidateDistance& c = plan.bySemiMajor.front();
    WriteWithLayout(console, semiMajor, {plan.largestSemiMajor, c.from, c.to, c.largestSemiMajor});
  }
  if (!plan.byDisplacement.empty()) {
    const CandidateDistance& c = plan.byDisplacement.front();
    WriteWithLayout(console, external, {plan.largestDisplacement, c.from, c.to, c.largestDisplacement});
  }
}

}  // namespace kovlan

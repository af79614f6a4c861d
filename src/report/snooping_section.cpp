// The data snooping section and console lines. Standardised residuals and
// their ratios are dimensionless; gross errors and residuals in arc seconds
// (angles, azimuths) or millimetres (distances, positions), with their unit.
#include "report/snooping_section.h"


#include "report/report_separator.h"
#include "report/row_line.h"

namespace kovlan {
namespace {

void WriteSteps(OutputUnit& report, const DataSnooping& snooping) {
  static const FormLayout heading(
      "(/,' ',{+r5}'PASSO',{+r6}'  OBS.  TIPO        ESTACOES',{+s5}{+s4}{+s4}'    RESIDUO/      ERRO    SIGMA ZERO',"
      "'   TESTE',/,' ',{+r5}'  NO.',{+r6}'   NO.',14X,{+s5}'em',{+s4}'  de',{+s4}' para    SIGMA   ESTIMADO',"
      "'     QUADRADO   QUI-Q',/)");
  static const FormLayout one("(' ',I{r5},I{r6},2X,A9,I{s5},8X,F10.2,F10.1,A4,F10.3,4X,A3)");
  static const FormLayout two("(' ',I{r5},I{r6},2X,A9,I{s5},I{s4},4X,F10.2,F10.1,A4,F10.3,4X,A3)");
  static const FormLayout three("(' ',I{r5},I{r6},2X,A9,I{s5},I{s4},I{s4},F10.2,F10.1,A4,F10.3,4X,A3)");
  static const FormLayout* const layouts[3] = {&one, &two, &three};
  WriteWithLayout(report, heading);
  int number = 0;
  for (const SnoopingStep& step : snooping.steps) {
    ++number;
    for (const SnoopedRow& r : step.rows) {
      WriteRowLine(report, layouts, {number, r.row}, r.kind, r.stations,
                   {r.standardised, r.grossError, RowUnitText(r.kind), step.after.varianceFactor,
                    step.after.passed ? "sim" : "nao"});
    }
  }
}

void WriteFinalResiduals(OutputUnit& report, const DataSnooping& snooping) {
  static const FormLayout heading(
      "(/,' ','OBSERVACOES EXCLUIDAS CONTRA AS COORDENADAS FINAIS',/,/,' ',{+r5}'OBS.   TIPO        ESTACOES',"
      "{+s5}{+s4}{+s4}'    OBSERVADO - AJUSTADO    /SIGMA',/,' ',{+r5}'  NO.',14X,{+s5}'em',{+s4}'  de',{+s4}' para',/)");
  static const FormLayout one("(' ',I{r5},2X,A9,I{s5},8X,F18.2,A4,F10.2)");
  static const FormLayout two("(' ',I{r5},2X,A9,I{s5},I{s4},4X,F18.2,A4,F10.2)");
  static const FormLayout three("(' ',I{r5},2X,A9,I{s5},I{s4},I{s4},F18.2,A4,F10.2)");
  static const FormLayout* const layouts[3] = {&one, &two, &three};
  WriteWithLayout(report, heading);
  for (const SnoopingStep& step : snooping.steps) {
    for (const SnoopedRow& r : step.rows) {
      WriteRowLine(report, layouts, {r.row}, r.kind, r.stations, {r.finalResidual, RowUnitText(r.kind), r.finalRatio});
    }
  }
}

void WriteEnd(OutputUnit& report, const DataSnooping& snooping) {
  static const Layout none("(/,' ','Nenhuma observacao acima do valor critico de tau.')");
  static const FormLayout limit(
      "(/,' ','A observacao ',I{r3},' nao foi excluida: o limite de ',I{n3},' observacoes excluidas',/,"
      "' ','seria ultrapassado.')");
  static const FormLayout redundancy(
      "(/,' ','A observacao ',I{r3},' nao foi excluida: a rede ficaria com menos de 2 graus',/,"
      "' ','de liberdade, sem o teste tau.')");
  static const FormLayout datum(
      "(/,' ','A observacao ',I{r3},' nao foi excluida: sem ela as coordenadas nao ficariam',/,"
      "' ','determinadas (observacao sem redundancia ou datum que mudaria).')");
  static const Layout tau("(/,' ','Sem o valor critico de tau (1 grau de liberdade ou menos) nao ha deteccao.')");
  static const Layout notConverged("(/,' ','O ajustamento nao convergiu: a deteccao parou.')");
  switch (snooping.end) {
    case SnoopingEnd::NoneFlagged: WriteWithLayout(report, none); break;
    case SnoopingEnd::Limit: WriteWithLayout(report, limit, {snooping.nextRow, snooping.limit}); break;
    case SnoopingEnd::NoRedundancy: WriteWithLayout(report, redundancy, {snooping.nextRow}); break;
    case SnoopingEnd::Datum: WriteWithLayout(report, datum, {snooping.nextRow}); break;
    case SnoopingEnd::TauNotComputed: WriteWithLayout(report, tau); break;
    case SnoopingEnd::NotConverged: WriteWithLayout(report, notConverged); break;
  }
}

}  // namespace

void WriteSnoopingSection(OutputUnit& report, const DataSnooping& snooping) {
  static const FormLayout heading(
      "(/,/,' ','DETECCAO DE ERROS GROSSEIROS (DATA SNOOPING)',/,/,' ',"
      "'A cada passo e excluida a observacao de maior residuo/sigma acima do',/,' ',"
      "'valor critico de tau, e a rede e ajustada de novo sem ela.',/,' ',"
      "'Observacoes excluidas: ',I{n3},'   (limite: ',I{n3},')')");
  WriteReportSeparator(report);
  WriteWithLayout(report, heading, {snooping.RowsLeftOut(), snooping.limit});
  if (!snooping.steps.empty()) {
    WriteSteps(report, snooping);
    WriteFinalResiduals(report, snooping);
  }
  WriteEnd(report, snooping);
}

void WriteSnoopingSummary(OutputUnit& console, const DataSnooping& snooping) {
  static const FormLayout count("(/,15X,' Deteccao de erros grosseiros: ',I{n3},' observacoes excluidas')");
  static const FormLayout one("(15X,'    obs. ',I{r3},2X,A9,I{s5})");
  static const FormLayout two("(15X,'    obs. ',I{r3},2X,A9,I{s5},I{s4})");
  static const FormLayout three("(15X,'    obs. ',I{r3},2X,A9,I{s5},I{s4},I{s4})");
  static const FormLayout* const layouts[3] = {&one, &two, &three};
  WriteWithLayout(console, count, {snooping.RowsLeftOut()});
  for (const SnoopingStep& step : snooping.steps) {
    for (const SnoopedRow& r : step.rows) WriteRowLine(console, layouts, {r.row}, r.kind, r.stations, {});
  }
}

}  // namespace kovlan

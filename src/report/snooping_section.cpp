// The data snooping section and console lines. Standardised residuals and
// their ratios are dimensionless; gross errors and residuals in arc seconds
// (angles, azimuths) or millimetres (distances, positions), with their unit.
#include "report/snooping_section.h"

#include <initializer_list>
#include <vector>

#include "report/report_separator.h"

namespace kovlan {
namespace {

// The kind of a row, 9 characters.
const char* KindName(RowKind kind) {
  switch (kind) {
    case RowKind::Angle: return "ANGULO   ";
    case RowKind::Distance: return "DISTANCIA";
    case RowKind::Azimuth: return "AZIMUTE  ";
    case RowKind::PositionNorth: return "POSICAO N";
    case RowKind::PositionEast: break;
  }
  return "POSICAO E";
}

const char* UnitName(RowKind kind) { return IsAngularRow(kind) ? " seg" : " mm"; }

// The stations of a row as text fields of the row's kind: at, from, to of an
// angle; from, to of a distance or an azimuth; the station of a position
// (blank where a kind has fewer).
struct StationFields {
  int count;
  int first, second, third;
};

StationFields StationsOf(const SnoopedRow& r) {
  switch (r.kind) {
    case RowKind::Angle: return {3, r.stations[0], r.stations[1], r.stations[2]};
    case RowKind::Distance:
    case RowKind::Azimuth: return {2, r.stations[0], r.stations[1], 0};
    case RowKind::PositionNorth:
    case RowKind::PositionEast: break;
  }
  return {1, r.stations[0], 0, 0};
}

// A line that starts with `lead` (the step and the row, or the row alone),
// then the kind and the stations, then `tail`: the layouts for one, two and
// three stations differ only in the station fields.
void WriteRowLine(OutputUnit& report, const FormLayout* const layouts[3], std::initializer_list<Value> lead,
                  const SnoopedRow& r, std::initializer_list<Value> tail) {
  const StationFields s = StationsOf(r);
  std::vector<Value> values(lead);
  values.emplace_back(KindName(r.kind));
  const int stations[3] = {s.first, s.second, s.third};
  for (int k = 0; k < s.count; ++k) values.emplace_back(stations[k]);
  values.insert(values.end(), tail);
  WriteWithLayout(report, layouts[s.count - 1]->For(report.form()), values);
}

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
      WriteRowLine(report, layouts, {number, r.row}, r,
                   {r.standardised, r.grossError, UnitName(r.kind), step.after.varianceFactor,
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
      WriteRowLine(report, layouts, {r.row}, r, {r.finalResidual, UnitName(r.kind), r.finalRatio});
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
    for (const SnoopedRow& r : step.rows) WriteRowLine(console, layouts, {r.row}, r, {});
  }
}

}  // namespace kovlan

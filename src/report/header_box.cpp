// The report's header box. Every inner line has '*' in columns 2 and 79.
#include "report/header_box.h"

#include "text/report_writer.h"

namespace kovlan {

void WriteHeaderBox(const Network& network, OutputUnit& report, const CalendarDate& date, const TimeOfDay& time) {
  static const Layout border("(' ',78('*'))");
  static const Layout institution(
      "(' ','*',5X,'INSTITUTO TECNICO DE MORVALENA',T79,'*',/,' ','*',25X,"
      "'CURSO DE ENGENHARIA DE LOCALIZACAO',17X,'*',/,' ','*',14X,"
      "'TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas',4X,'*',/,' ','*',9X,"
      "' Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES',3X,'*')");
  static const Layout program(
      "(' ','*',14X,'KOVLAN - PROGRAMA DE AJUSTAMENTO PARA REDES PLANAS',T79,'*',/,"
      "' ','*',14X,'Prof. Tarvel',11X,A,' ',T79,'*')");
  static const Layout networkTitle("(' ','*',5X,'Rede : ',A50,T79,'*')");
  static const FormLayout stations("(' ','*',21X,'Numero de estacoes : ',I{n3},T79,'*')");
  static const FormLayout unknowns("(' ','*',20X,'numero de parametros : ',I{n3},T79,'*')");
  static const FormLayout observations("(' ','*',21X,'Numero de observacoes :',I{n3},T79,'*')");
  static const FormLayout angles("(' ','*',34X,'Angulos    : ',I{n3},T79,'*')");
  static const FormLayout distances("(' ','*',34X,'Distancias : ',I{n3},T79,'*')");
  static const FormLayout azimuths("(' ','*',34X,' Azimutes  : ',I{n3},T79,'*')");
  static const FormLayout positions("(' ','*',34X,'  Posicoes : ',I{n3},T79,'*')");
  static const FormLayout directionSets("(' ','*',34X,'Conjuntos de direcoes : ',I{n3},T79,'*')");
  static const Layout heightDifferences("(' ','*',20X,'  Diferenca de altura    : ',I3,T79,'*')");
  static const Layout heights("(' ','*',29X,'Alturas         : ',I3,T79,'*')");
  static const Layout positionDifferences("(' ','*',20X,'   Diferenca de posicoes : ',I3,T79,'*')");
  static const Layout empty("(' ','*',76X,'*')");
  static const Layout freeOption("(' ','*',21X,'Opcao : AJUSTAMENTO LIVRE',T79,'*')");
  static const Layout controlOption("(' ','*',21X,'Opcao  : AJUSTAMENTO COM CONTROLE',T79,'*')");
  static const Layout dimensions("(' ','*',21X,' Rede de ',I3,' dimensoes',T79,'*')");
  static const Layout mode("(' ','*',15X,'Modo 2 : dados reais,saida padrao',T79,'*')");
  static const Layout distanceKind("(' ','*',15X,'Distancia Horizontal ',T79,'*')");
  static const Layout executed(
      "(' ','*',21X,'Programa executado em  ',2(I2,'-'),I4,'  as  ',2(I2,':'),I2,T79,'*')");
  static const Layout version("(' ','*',4X,'Programa/KOVLAN/Versao 20jul07/prof. Tarvel',9X,A,T79,'*')");
  static const Layout twoEmpty("(' ','*',76X,'*',/,' ','*',76X,'*')");
  static const Layout notice(
      "(' ','*',4X,'Este programa foi desenvolvido pelo grupo de pesquisa e pode ser',T79,'*',/,"
      "' ','*',1X,'distribuido gratuitamente. Nao e um programa comercial e portanto nao ha',T79,'*',/,"
      "' ','*',1X,'garantia de que esteja computacionalmente correto. Visite a pagina do',T79,'*',/,"
      "' ','*',1X,'curso para obter possiveis novas versoes do programa:',T79,'*',/,"
      "' ','*',1X,A,T79,'*')");

  WriteWithLayout(report, border);
  WriteWithLayout(report, institution);
  WriteWithLayout(report, program, {CONTACT_EMAIL});
  WriteWithLayout(report, border);
  WriteWithLayout(report, networkTitle, {network.title});
  WriteWithLayout(report, stations, {network.stationCount});
  WriteWithLayout(report, unknowns, {network.unknownCount()});
  WriteWithLayout(report, observations, {network.observationCount});
  WriteWithLayout(report, angles, {network.angleCount});
  WriteWithLayout(report, distances, {network.distanceCount});
  WriteWithLayout(report, azimuths, {network.azimuthCount});
  WriteWithLayout(report, positions, {network.positionCount});
  // The direction rows are read after the box: the observations above do
  // not count them yet (their listing ends with the totals); the parameters
  // count the orientations.
  if (network.directionSetCount > 0) WriteWithLayout(report, directionSets, {network.directionSetCount});
  // The program observes no height differences, heights or position
  // differences: their counts are always 0.
  WriteWithLayout(report, heightDifferences, {0});
  WriteWithLayout(report, heights, {0});
  WriteWithLayout(report, positionDifferences, {0});
  WriteWithLayout(report, empty);
  WriteWithLayout(report, network.freeNetwork ? freeOption : controlOption);
  WriteWithLayout(report, dimensions, {2});  // plane network: north and east
  WriteWithLayout(report, mode);
  WriteWithLayout(report, distanceKind);
  WriteWithLayout(report, empty);
  WriteWithLayout(report, executed, {date.day, date.month, date.year, time.hour, time.minute, time.second});
  WriteWithLayout(report, version, {CONTACT_EMAIL});
  WriteWithLayout(report, twoEmpty);
  WriteWithLayout(report, notice, {COURSE_WEB_PAGE});
  WriteWithLayout(report, twoEmpty);
  WriteWithLayout(report, border);
}

}  // namespace kovlan

// Record writer: the layout grammar and its walk, text-file and
// console records, the free form, and lines of the triangle fixture.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "io/report_writer.h"

namespace kovlan {
namespace {

// Everything a text-file unit receives from one write.
std::string Report(std::string_view layout, std::span<const Value> values) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  const Layout compiled(layout);
  WriteWithLayout(unit, compiled, values);
  unit.Finish();
  return out.str();
}
std::string Report(std::string_view layout, std::initializer_list<Value> values = {}) {
  return Report(layout, std::span<const Value>(values.begin(), values.size()));
}

std::string Lines(std::initializer_list<std::string> records) {
  std::string s;
  for (const auto& r : records) s += r + "\r\n";
  return s;
}

std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// ------------------------------------------------------------ the grammar

TEST(Layout, QuotedTextAndDoubledApostrophe) {
  EXPECT_EQ(Report("(' ','Angulos    : ')"), Lines({" Angulos    : "}));
  EXPECT_EQ(Report("('it''s',' ''q''')"), Lines({"it's 'q'"}));
  EXPECT_EQ(Report("('''')"), Lines({"'"}));
  EXPECT_EQ(Report("('a\tb')"), Lines({"a\tb"}));  // bytes are copied unchanged
}

TEST(Layout, LettersInEitherCase) {
  EXPECT_EQ(Report("(1x,i3,f6.2,e12.5,a4,a,t30,'*')", {7, 1.5, 123.456, "abcd", "xy"}),
            Lines({"   7  1.50  .12346E+03abcdxy *"}));
}

TEST(Layout, NothingAfterTheClosingParenthesisBelongsToIt) {
  EXPECT_EQ(Report("('a') trailing words, 'b'"), Lines({"a"}));
}

TEST(Layout, StarLine) {
  EXPECT_EQ(Report("(' ',78('*'))"), Lines({" " + std::string(78, '*')}));
}

TEST(Layout, RepeatedDescriptors) {
  EXPECT_EQ(Report("(' ',I3,2I6,3F6.1)", {1, 2, 3, 1.0, 2.0, 3.0}),
            Lines({"   1     2     3   1.0   2.0   3.0"}));
}

TEST(Layout, NestedGroupsWithRepeatCounts) {
  EXPECT_EQ(Report("(2(I1,2('a',I1)),'e')", {1, 2, 3, 4, 5, 6}), Lines({"1a2a34a5a6e"}));
  EXPECT_EQ(Report("(3('-',2('ab')),'|')"), Lines({"-abab-abab-abab|"}));
  EXPECT_EQ(Report("(' ',I3,6X,2('AZ',3X))", {5}), Lines({"   5      AZ   AZ"}));
}

TEST(Layout, FourLeadingSlashes) {
  EXPECT_EQ(Report("(/,/,/,/,' ','DISTANCIAS HORIZONTAIS OBSERVADAS (metros)')"),
            "\r\n\r\n\r\n\r\n DISTANCIAS HORIZONTAIS OBSERVADAS (metros)\r\n");
}

TEST(Layout, SlashNeedsNoComma) {
  EXPECT_EQ(Report("('a'/'b'//'c')"), Lines({"a", "b", "", "c"}));
  EXPECT_EQ(Report("('a',3/,'b')"), Lines({"a", "", "", "b"}));
}

TEST(Layout, MoveRightAndBoxLine) {
  EXPECT_EQ(Report("(' ','*',76X,'*')"), Lines({" *" + std::string(76, ' ') + "*"}));
}

TEST(Layout, BoxBottomEndsWithThreeEmptyRecords) {
  EXPECT_EQ(Report("(2X,'*',76X,'*',/,2X,'*',76('*'),'*',/,/,/,1X)"),
            Lines({"  *" + std::string(76, ' ') + "*", "  *" + std::string(76, '*') + "*", "", "", ""}));
}

TEST(Layout, MovementWithoutLaterCharactersAddsNothing) {
  EXPECT_EQ(Report("('abc',5X)"), Lines({"abc"}));
  EXPECT_EQ(Report("('abc',T40)"), Lines({"abc"}));
  EXPECT_EQ(Report("(10X)"), Lines({""}));
  EXPECT_EQ(Report("('abc',5X,/,'d')"), Lines({"abc", "d"}));
}

TEST(Layout, TabMovesToAColumn) {
  EXPECT_EQ(Report("(T5,'x')"), Lines({"    x"}));
  EXPECT_EQ(Report("('ab',T1,'c')"), Lines({"cb"}));
}

TEST(Layout, TabLeftOverwrites) {
  EXPECT_EQ(Report("('abcdef',T3,'XY')"), Lines({"abXYef"}));
  EXPECT_EQ(Report("('abcdef',T3,'XY',T10,'Z')"), Lines({"abXYef   Z"}));
  EXPECT_EQ(Report("(10X,'|',T3,I2)", {42}), Lines({"  42      |"}));
  // overwriting past the end extends the record
  EXPECT_EQ(Report("('abc',T2,'WXYZ')"), Lines({"aWXYZ"}));
}

TEST(Layout, TextFields) {
  EXPECT_EQ(Report("(A6,'|',A24,'|',A3,'|',A)", {"P1  ", "P2  ", "P3  ", "free"}),
            Lines({"  P1  |" + std::string(20, ' ') + "P2  |P3 |free"}));
  EXPECT_EQ(Report("(A4,'|')", {""}), Lines({"    |"}));
  EXPECT_EQ(Report("(A,'|')", {""}), Lines({"|"}));
}

// ----------------------------------------------------------- the walk

TEST(Walk, StopsAtTheFirstDescriptorWithoutAValue) {
  const std::string title = Padded("Triangulo de teste", 50);
  EXPECT_EQ(Report("(' ','*',5X,'Rede : ',A50,T79,'*')", {title}),
            Lines({" *     Rede : Triangulo de teste                                              *"}));
  // no value: the literals before the descriptor are written
  EXPECT_EQ(Report("(' ','*',5X,'Rede : ',A50,T79,'*')"), Lines({" *     Rede : "}));
  EXPECT_EQ(Report("(' ',I3,' de',I3,' para',I3,' fim')", {1, 2}), Lines({"   1 de  2 para"}));
  EXPECT_EQ(Report("(I5)"), Lines({""}));
  // literals and slashes after the last value are written up to the next descriptor
  EXPECT_EQ(Report("(/,10X,'na passagem',I3,' da inversao',/,'x',I2)", {3}),
            Lines({"", "          na passagem  3 da inversao", "x"}));
}

TEST(Walk, ReversionToTheLastOutermostGroup) {
  std::vector<Value> values;
  for (int i = 1; i <= 14; ++i) values.emplace_back(i * 1.0);
  const std::string out = Report("(4X,6E12.5,/,(4X,6E12.5))", values);
  std::string expected;
  int k = 1;
  for (int fields : {6, 6, 2}) {
    std::string line = "    ";
    for (int f = 0; f < fields; ++f, ++k) line += EditExponent(k * 1.0, 12, 5);
    expected += line + "\r\n";
  }
  EXPECT_EQ(out, expected);
  EXPECT_EQ(Report("(4X,6E12.5)", values), expected);  // no group: back to the start
}

TEST(Walk, ReversionKeepsTheGroupsRepeatCount) {
  EXPECT_EQ(Report("(I2,2(I3,'-'))", {1, 2, 3, 4, 5, 6, 7}), Lines({" 1  2-  3-", "  4-  5-", "  6-  7-"}));
  // elements after the group are part of every pass
  EXPECT_EQ(Report("('<',(I1),'>')", {1, 2, 3}), Lines({"<1>", "2>", "3>"}));
  // an inner group is not a reversion point
  EXPECT_EQ(Report("('a',(I1,('b')))", {1, 2}), Lines({"a1b", "2b"}));
}

TEST(Walk, OneRecordPerPass) {
  EXPECT_EQ(Report("(' ',I3)", {1, 2, 3}), Lines({"   1", "   2", "   3"}));
}

TEST(Walk, NoValueMeansNoReversion) {
  EXPECT_EQ(Report("(I2,(' x'))", {1}), Lines({" 1 x"}));
}

TEST(Walk, WrongKindIsAProgrammingFault) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  static const Layout i3("(I3)");
  static const Layout f6("(F6.2)");
  static const Layout e12("(E12.5)");
  static const Layout a4("(A4)");
  static const Layout a("(A)");
  EXPECT_THROW(WriteWithLayout(unit, i3, {1.5}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, i3, {"12"}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, f6, {1}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, e12, {"x"}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, a4, {1}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, a, {2.0}), std::logic_error);
}

TEST(Walk, MoreValuesThanALayoutWithoutDescriptorsIsAFault) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  static const Layout text("('abc')");
  static const Layout group("(I2,('abc'))");
  EXPECT_THROW(WriteWithLayout(unit, text, {1}), std::logic_error);
  EXPECT_THROW(WriteWithLayout(unit, group, {1, 2}), std::logic_error);
}

TEST(Walk, NonFiniteValuesFillTheirFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Report("(' ',F8.3,E12.5,F5.1,'|')", {nan, -inf, 1.0}), Lines({" ********************  1.0|"}));
}

TEST(Walk, OverflowDoesNotStopTheRecord) {
  EXPECT_EQ(Report("(I3,F4.2,'|',I3)", {1000, 10.0, 5}), Lines({"*******|  5"}));
}

// ------------------------------------------------------- malformed layouts

TEST(Layout, MalformedLayoutsThrow) {
  const char* bad[] = {
      "",        "I3",          "(I3",      "(I3,)",    "(,I3)",     "()",       "(Q3)",     "(F8)",
      "(E12)",   "(F8.)",       "('abc)",   "(a\\,I3)", "(2(a\\))",  "(0X)",     "(I0)",     "(2T5)",
      "(T)",     "(X)",         "(I)",      "(3)",      "(I3 I4)",   "('a''b')x", "(2('a')",  "(A0)",
      "(F8.3.1)", "(E12.5E2)",  "(I3.2)",   "(1P,F8.3)", "('a'\\'b')", "(I3,,I4)", "(T0)",    "((()))",
  };
  for (const char* text : bad) {
    if (std::string_view(text) == "('a''b')x") continue;  // well-formed: text after ')' is ignored
    EXPECT_THROW(Layout{text}, std::logic_error) << text;
  }
  EXPECT_NO_THROW(Layout{"('a''b')x"});
}

TEST(Layout, EveryLayoutOfTheSpecCompiles) {
  const char* layouts[] = {
      "(' ','*',15X,'Distancia Horizontal ',T79,'*')",
      "(' ','*',15X,'Modo 2 : dados reais,saida padrao',T79,'*')",
      "(' ','*',20X,'   Diferenca de posicoes : ',I3,T79,'*')",
      "(' ','*',20X,'  Diferenca de altura    : ',I3,T79,'*')",
      "(' ','*',20X,'numero de parametros : ',I3,T79,'*')",
      "(' ','*',21X,' Rede de ',I3,' dimensoes',T79,'*')",
      "(' ','*',21X,'Numero de estacoes : ',I3,T79,'*')",
      "(' ','*',21X,'Numero de observacoes :',I3,T79,'*')",
      "(' ','*',21X,'Opcao  : AJUSTAMENTO COM CONTROLE',T79,'*')",
      "(' ','*',21X,'Opcao : AJUSTAMENTO LIVRE',T79,'*')",
      "(' ','*',21X,'Programa executado em  ',2(I2,'-'),I4,'  as  ',2(I2,':'),I2,T79,'*')",
      "(' ','*',29X,'Alturas         : ',I3,T79,'*')",
      "(' ','*',34X,'  Posicoes : ',I3,T79,'*')",
      "(' ','*',34X,' Azimutes  : ',I3,T79,'*')",
      "(' ','*',34X,'Angulos    : ',I3,T79,'*')",
      "(' ','*',34X,'Distancias : ',I3,T79,'*')",
      "(' ','*',5X,'INSTITUTO TECNICO DE MORVALENA',T79,'*',/,' ','*',25X,'CURSO DE ENGENHARIA DE LOCALIZACAO',"
      "17X,'*',/,' ','*',14X,'TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas',4X,'*',/,' ','*',9X,"
      "' Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES',3X,'*')",
      "(' ','*',5X,'Rede : ',A50,T79,'*')",
      "(' ','*',76X,'*')",
      "(' ','*',76X,'*',/,' ','*',76X,'*')",
      "(' ',10X,'ESTE FIXO ARBITRARIAMENTE',14X,'ESTE FIXO ARBITRARIAMENTE')",
      "(' ',78('*'))",
      "(' ',7X,'   E',F8.1,F11.1,F10.2,F16.1,F11.1,F10.2)",
      "(' ',A8,2X,A8,2X,A8,11X,I3,3X,I2,3X,F5.2,1X,F10.2)",
      "(' ',I2,' TO',I3,F12.4,F6.1,10X,I6,I4,F7.2,F9.2,F6.1,F7.1,7X,'CIRCULO')",
      "(' ',I2,1X,'=>',I3,F12.4,1X,F8.1,I13,I4,F7.2,F9.2)",
      "(' ',I2,1X,F12.3,F13.3,F8.1,F7.1,5X,A4)",
      "(' ',I3,12X,'0.0',12X,'0.0',F21.1,F10.1,9X,F5.2)",
      "(' ',I3,1X,A3,2X,A3,F18.4,F14.4,F12.1,8X,F7.1)",
      "(' ',I3,1X,A4,F12.3,F12.3,F8.3,F8.3,F15.3,1X,F13.3)",
      "(' ',I3,1X,I3,2X,I3,F18.4,F14.4,F12.1,8X,'DISTANCIA FIXA')",
      "(' ',I3,2I6,5X,'0.0',8X,'0.0',10X,F10.2,F12.1,F11.1)",
      "(' ',I3,2I6,F8.1,F11.1,F10.2,1X,F9.1,F13.1,F9.2)",
      "(' ',I3,2X,F10.1,F11.1,10X,'CIRCULO')",
      "(' ',I3,2X,F10.1,F11.1,11X,I3,A4)",
      "(' ',I3,2X,I3,2X,F15.4,F14.4,3X,F10.1,10X,F10.3)",
      "(' ',I3,2X,I3,3X,I3,2(7X,I3,3X,I2,3X,F5.2),F7.2,3X,F10.7)",
      "(' ',I3,3X,2(I3,2X),I3,2(3X,I3,3X,I2,3X,F5.2),2X,F7.2,5X,F5.2)",
      "(' ',I3,I4,'   N',F8.1,F11.1,F10.2,F16.1,F11.1,F10.2)",
      "(' ',I3,I4,3X,'NORTE FIXO ARBITRARIAMENTE',13X,'NORTE FIXO ARBITRARIAMENTE')",
      "(' ',I3,I4,5X,'0.0',12X,'0.0',F21.1,F10.1,9X,F5.2)",
      "(' ',I3,I5,I7,2F9.2,F8.2,3F12.2)",
      "(' ',I3,I6,I4,I4,F10.2,F11.2,F10.2,F10.2,F10.2,F10.2)",
      "(' ',I3,I6,I7,3X,2('AZIMUTE FIXO ARBITRARIAMENTE',3X))",
      "(' ',I4,2I5,5X,'0.00',7X,'0.00',15X,F5.2,F13.2,8X,F4.2)",
      "(' ',I4,I5,I6,20X,'DISTANCIA FIXA ARBITRARIAMENTE')",
      "('+',44X,'Esta obs pode ter um erro grosseiro')",
      "(/,'        Tempo gasto:',I3,'h ',I3,'min',F6.2,'seg')",
      "(/,'  Erro na leitura do angulo, linha ',I2,/)",
      "(/,' Erro na leitura das coordenadas aproximadas',' na linha ',I2,/)",
      "(/,' Erro na leitura de distancias, linha ',I3,/)",
      "(/,' variancia a posteriori maior que a priori. Angulo',I3,' nao tem confiabilidade ')",
      "(/,/,' ','ANGULOS OBSERVADOS',/,/,' ','OBS.',4X,'ESTACAO',8X,'RESIDUO',4X,'SIGMA',3X,'residuo/',5X,"
      "'desvio padrao (seg)',/,' ','NO.',4X,'em   de para ',4X,'seg',8X,'seg',6X,'sigma',4X,'PRIORI  POSTERIORI',/)",
      "(/,/,' ','AZIMUTES OBSERVADOS',/,/,' ','OBS.',4X,'ESTACAO',4X,'RESIDUO',2X,'SIGMA',2X,'residuo/',5X,"
      "'desvio padrao (seg)',/,' ','NO.',4X,'de  para',6X,'seg',6X,'seg',4X,'SIGMA',6X,'PRIORI',4X,'POSTERIORI',/)",
      "(/,/,' ','DADOS INSUFICIENTES :',I4,' observacoes e ',I4,' icognitas',/,"
      "' Programa Requer mais observacoes que icognitas',/,/)",
      "(/,/,' ','DISTANCIAS  OBSERVADAS',/,/,' ','OBS.',4X,'ESTACAO',3X,'RESIDUO',3X,'SIGMA',3X,'RESIDUO/',5X,"
      "'desvio padrao (mm)',/,' ','NO.',5X,'de  para',4X,'mm',8X,'mm',5X,'SIGMA',6X,'PRIORI',4X,'POSTERIORI',4X,/)",
      "(/,/,' ','No.',3X,'de  para        OBSERVADO','     CALCULADO',5X,'Vetor L(mm)',5X,'DP (mm)',/)",
      "(/,/,' ','POSICOES OBSERVADAS',/,/,' ',50X,'DESVIO PADRAO (mm)',/,' ','OBS.',5X,'RESIDUO (mm)',2X,"
      "'SIGMA (mm)',2X,'RESID/',7X,'PRIORI',4X,'POSTERIORI',3X,/,' ','NO.',2X,'EST',28X,'SIGMA')",
      "(/,/,' ','RESULTADO DO AJUSTAMENTO(metros)',/,' ',7X,'COORDENADAS APROXIMADAS',8X,'CORRECOES ',9X,"
      "'COORDENADAS',' AJUSTADAS',/,' ','EST',10X,'NORTE',9X,'ESTE',5X,'DELTA N',1X,'DELTA E',7X,'NORTE',9X,'ESTE',/)",
      "(/,/,' ',10X,'ELIPSE DE ERROS ABSOLUTA',/,' ',16X,'SEMI EIXO',11X,'AZIMUTE DO',/,' ',' EST',7X,'maior',7X,"
      "'menor',8X,'EIXO MAIOR ',/,13X,'mm',9X,'mm',12X,'grau')",
      "(/,/,/,/,' ','ANALISE DA CONFIABILIDADE DA REDE',/,/,' ','*** : RESIDUO/SIGMA > ',F5.3,"
      "'(valor critico de tau)   ','     ALFA=',F6.2)",
      "(/,/,/,/,' ','ANGULOS AJUSTADOS E  DESVIOS PADROES',/,/,9X,'ANGULOS HORARIOS',38X,'d.p.',/,' ',4X,'EM',8X,"
      "'DE',8X,'PARA     ',6X,'grau',3X,'min',3X,'seg',7X,'seg',/)",
      "(/,/,/,/,' ','COORDENADAS AJUSTADAS E SEUS DESVIOS PADRAO',/,' ',5X,'COORDENADAS AJUSTADAS(m)',2X,"
      "'DES PADRAO',/,' ','EST',3X,'NORTE',9X,'ESTE',7X,'NORTE',2X,'ESTE',/,' ',32X,'mm',5X,'mm')",
      "(/,/,/,/,' ','DISTANCIAS HORIZONTAIS OBSERVADAS (metros)')",
      "(/,/,/,/,' ',41X,37('*'),/,/,' ',31X,'Fim do Programa - ',2(I2,'-'),I4,'  as  ',I2,'h',I3,' min ',/,/,' ',"
      "41X,37('*'),/,' ')",
      "(/,/,/,10X,20('*'),/,10X,'iteracao ',I2,/,10X,20('*'))",
      "(/,/,/,15X,' Lendo os dados de ',A16)",
      "(/,/,/,20X,'VETOR do RESIDUOS')",
      "(/,/,23X,'POSICOES  OBSERVADAS (metros)',/,/,' ',14X,'OBSERVADO',5X,'CALCULADO',8X,'Vetor L(mm)',10X,"
      "'DP (mm)',/,/,' ','No.',2X,'ESTAC',4X,'NORTE/ESTE',5X,'NORTE/ESTE',9X,'NORTE/ESTE',7X,'NORTE/ESTE',/)",
      "(/,/,25X,'OBSERVACOES ANGULARES',/,/,' ','ANGULOS HORARIOS',7X,'OBSERVADO',14X,'CALCULADO',7X,'Vetor L',4X,"
      "'D P ',/,/,' ','No.',4X,'em',2X,'de',3X,'para',2X,'grau',2X,'min',3X,'seg',4X,'grau',3X,'min',3X,'seg',5X,"
      "'seg',7X,'seg',/)",
      "(/,/,30('-'),' IMPORTANTE',30('-'),/,' ','SIGMA ZERO QUADRADO :',F20.3)",
      "(/,/,3X,'DISTANCIAS E AZIMUTES AJUSTADOS E SEUS DESVIOS PADRAO  ',/,10X,"
      "'Erro padrao relativo entre duas estacoes',/,' ',3X,'LINHA',6X,'DISTANCIA',2X,' d.p.',11X,'AZIMUTE',11X,"
      "' d.p.',/,' ',13X,'metros',7X,'mm',12X,'grau min seg',7X,'seg')",
      "(/,10X,' Nao ha arquivo com o nome ',A16,/,10X,' tente outro.   Para parar digite [Ctrl] C ')",
      "(/,10X,'!!! PROBLEMAS diagonal',I3,'menor ou igual a zero')",
      "(/,10X,'Diagonal negativa na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)",
      "(/,10X,'Divisao por zero na linha',I3,' coluna',I3,/,10X,'na passagem',I3,' da inversao',/)",
      "(/,15X,' : Ajustamento terminado',/,/)",
      "(/,15X,' Dados estao sendo checados e processados')",
      "(/,20X,'OBSERVACAO ANGULAR',/,10X,'Observado-calculado em',I3,' de',I3,' para',I3,/,10X,'igual a',F15.5,"
      "' graus. Pode haver erro em Xo ou obs',/,10X,'O vetor L eh 500x > que o desvio padrao',/)",
      "(/,20X,'Pode haver erro nas coordenadas ou na observacao')",
      "(/,70('-'),/,5X,'ENGENHARIA DE LOCALIZACAO  ZEV',3X,'  Prof. TARVEL',/,70('-'))",
      "(/,70('-'),/,9X,'ENGENHARIA DE LOCALIZACAO ZEV',3X,'  Prof. TARVEL',/,70('-'),/,' ',"
      "'COORDENADAS APROXIMADAS(metros)    ',/,/,10X,'ESTACAO',14X,'NORTE         ESTE',/)",
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Sigma zero passou no teste qui quadrado com 5% de',' significancia',/,/,72('-'))",
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Simga zero NAO passou no teste qui quadrado com 5 pc de',' significancia',/)",
      "(15X,' : SAIDA NO ARQUIVO  ',A16)",
      "(2X,'* Versao 23jun 2008',15X,'- - KOVLAN  -',30X,'*')",
      "(2X,'*',' Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES',12X,'*')",
      "(2X,'*',26X,'Instituto Tecnico de Morvalena',20X,'*')",
      "(2X,'*',35X,'   Prof. Tarvel',26X,'*')",
      "(2X,'*',5X,'TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas',13X,'*')",
      "(2X,'*',76X,'*')",
      "(2X,'*',76X,'*',/,2X,'*',76('*'),'*',/,/,/,1X)",
      "(2X,'*',77('*'))",
      "(35X,' somatorio dos numeros de redundancia =',F6.2)",
      "(4X,6E12.5)",
      "(4X,6E12.5,/,(4X,6E12.5))",
      "(51X,'numero de redundancia ',F6.2)",
      "(5X,A4,' - ',A4,'        1/',I10,/)",
      "(5X,A4,' - ',A4,'        1/',I3,/)",
      "(5X,F15.3,' mm')",
      "(5X,F15.3,' seg')",
      "(5X,I3,2X,A6,10X,F12.3,2X,F12.3)",
      "(A16)",
      "(I10)",
      "(I3,'  TO ',I3,' Linha curta, o sigma do azimute a',' torna insignificante')",
      "(I4,2F20.4,2F10.1,I10)",
      "(I5,3E18.8)",
      "(a\\)",
  };
  for (const char* text : layouts) EXPECT_NO_THROW(Layout{text}) << text;
}

// ------------------------------------------------------------- text files

TEST(TextFile, RecordsEndWithCrLfAndKeepTheirFirstCharacter) {
  EXPECT_EQ(Report("('+',44X,'Esta obs pode ter um erro grosseiro')"),
            "+" + std::string(44, ' ') + "Esta obs pode ter um erro grosseiro\r\n");
  EXPECT_EQ(Report("('1abc',/,'0',/)"), "1abc\r\n0\r\n\r\n");
}

TEST(TextFile, OpenRecordIsContinuedByTheNextWrite) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  static const Layout prompt("(a\\)");
  static const Layout line("(' ','next',I2)");
  WriteWithLayout(unit, prompt, {"name --> "});
  EXPECT_EQ(out.str(), "");
  WriteWithLayout(unit, prompt, {"more "});
  WriteWithLayout(unit, line, {7});
  EXPECT_EQ(out.str(), "name --> more  next 7\r\n");
  // a free-form write continues it too
  WriteWithLayout(unit, prompt, {"x="});
  WriteFreeForm(unit, {3});
  // (the free-form record brings its own first blank)
  EXPECT_EQ(out.str(), "name --> more  next 7\r\nx= " + EditInteger(3, 11) + "\r\n");
  // Finish writes a record still open
  WriteWithLayout(unit, prompt, {"tail"});
  unit.Finish();
  EXPECT_EQ(out.str(), "name --> more  next 7\r\nx= " + EditInteger(3, 11) + "\r\ntail\r\n");
}

TEST(TextFile, KeepOpenOnlyWhenItIsTheLastElementProcessed) {
  // values remain after '\': the reversion ends the record
  EXPECT_EQ(Report("(I2,'\\'\\)", {1, 2}), Lines({" 1\\", " 2\\"}));
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  static const Layout stopsBefore("('a',I2,\\)");
  WriteWithLayout(unit, stopsBefore, {});  // stops at I2: '\' not reached
  EXPECT_EQ(out.str(), "a\r\n");
}

TEST(TextFile, PlainLineIsAnOrdinaryRecord) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  unit.EmitPlainLine("Stop - Program terminated.");
  unit.Finish();
  EXPECT_EQ(out.str(), "Stop - Program terminated.\r\n");
}

// ---------------------------------------------------------------- console

TEST(Console, FirstCharacterIsCarriageControl) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout first("(' ','first')");
  static const Layout second("(5X,'second')");
  static const Layout over("('+','over')");
  static const Layout skip("('0','skip')");
  static const Layout page("('1','page')");
  static const Layout empty("(/,' x')");
  WriteWithLayout(console, first);
  EXPECT_EQ(out.str(), "first");  // nothing before the very first line
  WriteWithLayout(console, second);
  WriteWithLayout(console, over);
  WriteWithLayout(console, skip);
  WriteWithLayout(console, page);
  WriteWithLayout(console, empty);
  console.Finish();
  EXPECT_EQ(out.str(), "first\n    second\rover\n\nskip\npage\n\nx\n");
}

TEST(Console, ZeroOnTheFirstLineGivesOneEmptyLine) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout skip("('0','skip')");
  WriteWithLayout(console, skip);
  console.Finish();
  EXPECT_EQ(out.str(), "\nskip\n");
}

TEST(Console, EmptyRecordsAreEmptyLines) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout layout("(' a',/,/,' b')");
  WriteWithLayout(console, layout);
  console.Finish();
  EXPECT_EQ(out.str(), "a\n\nb\n");
}

TEST(Console, PromptStaysOnItsLine) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout banner("(' ','banner')");
  static const Layout prompt("(a\\)");
  static const Layout next("(/,' next')");
  WriteWithLayout(console, banner);
  WriteWithLayout(console, prompt, {"    Entre --> "});
  EXPECT_EQ(out.str(), "banner\n   Entre --> ");
  // the keyboard echo ended the line: no line change before the next record
  console.NoteLineEndedByKeyboard();
  WriteWithLayout(console, next);
  EXPECT_EQ(out.str(), "banner\n   Entre --> \nnext");
  // without a keyboard answer the next record starts on a new line
  WriteWithLayout(console, prompt, {" again: "});
  WriteWithLayout(console, banner);
  console.Finish();
  EXPECT_EQ(out.str(), "banner\n   Entre --> \nnext\nagain: \nbanner\n");
}

TEST(Console, PlainLineAndFinish) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  console.Finish();
  EXPECT_EQ(out.str(), "");  // nothing shown: nothing to end
  console.EmitPlainLine("Stop - Program terminated.");
  console.Finish();
  console.Finish();
  EXPECT_EQ(out.str(), "Stop - Program terminated.\n");
}

TEST(Console, KeyboardLineEndBeforeTheFinish) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout prompt("(a\\)");
  WriteWithLayout(console, prompt, {" name: "});
  console.NoteLineEndedByKeyboard();
  console.Finish();
  EXPECT_EQ(out.str(), "name: ");
}

// The console stream of the triangle run (fixture triangulo.console.txt),
// produced record by record with the program run's layouts.
TEST(Console, TriangleFixtureStream) {
  const std::string expected =
      " ******************************************************************************\n"
      " *                                                                            *\n"
      " *                          Instituto Tecnico de Morvalena                    *\n"
      " *     TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas             *\n"
      " * Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES            *\n"
      " *                                                                            *\n"
      " * Versao 23jun 2008               - - KOVLAN  -                              *\n"
      " *                                      Prof. Tarvel                          *\n"
      " *                                                                            *\n"
      " ******************************************************************************\n"
      "\n\n\n\n\n\n"
      "               Lendo os dados de triangulo.dat   \n"
      "\n"
      "               Dados estao sendo checados e processados\n"
      "               : SAIDA NO ARQUIVO  triangulo.txt   \n"
      "\n"
      "               : Ajustamento terminado\n"
      "\n\n\n"
      "       Tempo gasto:  0h   0min   .00seg\n"
      "Stop - Program terminated.\n";
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  const char* banner[] = {
      "(2X,'*',77('*'))",
      "(2X,'*',76X,'*')",
      "(2X,'*',26X,'Instituto Tecnico de Morvalena',20X,'*')",
      "(2X,'*',5X,'TALBIQ - Nucleo de Calculo e Medicao de Redes Topograficas',13X,'*')",
      "(2X,'*',' Programa Avancado em Mensuracoes - Area: GEOMETRIA DAS MEDICOES',12X,'*')",
      "(2X,'*',76X,'*')",
      "(2X,'* Versao 23jun 2008',15X,'- - KOVLAN  -',30X,'*')",
      "(2X,'*',35X,'   Prof. Tarvel',26X,'*')",
      "(2X,'*',76X,'*',/,2X,'*',76('*'),'*',/,/,/,1X)",
  };
  for (const char* text : banner) WriteWithLayout(console, Layout(text));
  const std::string data = Padded("triangulo.dat", 16);
  const std::string report = Padded("triangulo.txt", 16);
  WriteWithLayout(console, Layout("(/,/,/,15X,' Lendo os dados de ',A16)"), {data});
  WriteWithLayout(console, Layout("(/,15X,' Dados estao sendo checados e processados')"));
  WriteWithLayout(console, Layout("(15X,' : SAIDA NO ARQUIVO  ',A16)"), {report});
  WriteWithLayout(console, Layout("(/,15X,' : Ajustamento terminado',/,/)"));
  WriteWithLayout(console, Layout("(/,'        Tempo gasto:',I3,'h ',I3,'min',F6.2,'seg')"), {0, 0, 0.0});
  console.EmitPlainLine("Stop - Program terminated.");
  console.Finish();
  EXPECT_EQ(out.str(), expected);
}

// -------------------------------------------------------------- free form

std::string FreeForm(std::span<const Value> values) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  WriteFreeForm(unit, values);
  return out.str();
}
std::string FreeForm(std::initializer_list<Value> values) {
  return FreeForm(std::span<const Value>(values.begin(), values.size()));
}

TEST(FreeForm, TitleIsOneLineOf51Characters) {
  const std::string title = Padded("Triangulo de teste", 50);
  const std::string out = FreeForm({title});
  EXPECT_EQ(out, " " + title + "\r\n");
  EXPECT_EQ(out.size(), 53u);
}

TEST(FreeForm, IntegersAndReals) {
  EXPECT_EQ(FreeForm({3}), std::string(11, ' ') + "3\r\n");
  EXPECT_EQ(FreeForm({1, -25}), std::string(11, ' ') + "1" + std::string(9, ' ') + "-25\r\n");
  EXPECT_EQ(FreeForm({1.0}), std::string(8, ' ') + "1.000000000000000\r\n");
  EXPECT_EQ(FreeForm({2, 0.5}), std::string(11, ' ') + "2" + std::string(3, ' ') + "5.000000000000000E-001\r\n");
  EXPECT_EQ(FreeForm({-0.5, -123.456}), "  -5.000000000000000E-001     -123.456000000000000\r\n");
  EXPECT_EQ(FreeForm({}), " \r\n");
}

TEST(FreeForm, TextFollowedByInteger) {
  EXPECT_EQ(FreeForm({"ler dados, ierr =", 5}), " ler dados, ierr =" + std::string(10, ' ') + "5\r\n");
  // a text takes no separating blank, nor does a number after a text
  EXPECT_EQ(FreeForm({1, "ab", 2}), " " + EditInteger(1, 11) + "ab" + EditInteger(2, 11) + "\r\n");
}

TEST(FreeForm, SevenRealsGiveLinesOfThree) {
  std::vector<Value> values;
  for (int i = 1; i <= 7; ++i) values.emplace_back(i * 1.5);
  const std::string out = FreeForm(values);
  auto field = [](double v) {
    std::string s = EditFreeFormReal(v);
    return std::string(24 - s.size(), ' ') + s;
  };
  const std::string expected = " " + field(1.5) + " " + field(3.0) + " " + field(4.5) + "\r\n" +  //
                               " " + field(6.0) + " " + field(7.5) + " " + field(9.0) + "\r\n" +  //
                               " " + field(10.5) + "\r\n";
  EXPECT_EQ(out, expected);
  EXPECT_EQ(expected.find("\r\n"), 75u);
}

TEST(FreeForm, ColumnStoreLinesAre75Characters) {
  std::vector<Value> values;
  for (int i = 0; i < 60; ++i) values.emplace_back((i % 2 ? -1.0 : 1.0) * (i + 1) / 7.0 * 1e-3);
  const std::string out = FreeForm(values);
  std::size_t start = 0;
  int lines = 0;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 75u) << "line " << lines;
    EXPECT_EQ(out[start], ' ');
    start = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 20);
}

TEST(FreeForm, IntegersSixToALine) {
  std::vector<Value> values;
  for (int i = 1; i <= 10; ++i) values.emplace_back(i);
  std::string l1 = " ", l2 = " ";
  for (int i = 1; i <= 10; ++i) {
    std::string& line = i <= 6 ? l1 : l2;
    if (i != 1 && i != 7) line += ' ';  // the separating blank
    line += EditInteger(i, 11);
  }
  EXPECT_EQ(FreeForm(values), l1 + "\r\n" + l2 + "\r\n");
  EXPECT_EQ(l1.size(), 72u);
}

TEST(FreeForm, LongTextIsCutAcrossRecords) {
  std::string text;
  for (int i = 0; i < 200; ++i) text.push_back(static_cast<char>('a' + i % 26));
  // 78 characters fit on a line (a value must take fewer columns than the 79 free)
  EXPECT_EQ(FreeForm({text}),
            " " + text.substr(0, 78) + "\r\n " + text.substr(78, 78) + "\r\n " + text.substr(156) + "\r\n");
  // after a number the rest of the line is used
  const std::string out = FreeForm({1, text.substr(0, 100)});
  EXPECT_EQ(out, " " + EditInteger(1, 11) + text.substr(0, 67) + "\r\n " + text.substr(67, 33) + "\r\n");
}

TEST(FreeForm, ValueThatDoesNotFitStartsANewRecord) {
  // 3 reals leave 5 columns; an integer (12 with its blank) goes to the next line
  const std::string pad(7, ' ');
  EXPECT_EQ(FreeForm({1.0, 2.0, 3.0, 4}), " " + pad + "1.000000000000000 " + pad + "2.000000000000000 " + pad +
                                              "3.000000000000000\r\n " + EditInteger(4, 11) + "\r\n");
  // a text of 78 characters fits an empty line, one of 79 is cut
  EXPECT_EQ(FreeForm({std::string(78, 'x')}), " " + std::string(78, 'x') + "\r\n");
  EXPECT_EQ(FreeForm({std::string(79, 'x')}), " " + std::string(78, 'x') + "\r\n x\r\n");
}

TEST(FreeForm, NonFiniteRealsAreAsterisks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FreeForm({nan, 1}), " " + std::string(24, '*') + " " + EditInteger(1, 11) + "\r\n");
}

TEST(FreeForm, ConsoleShowsTheRecordWithoutItsFirstBlank) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  WriteFreeForm(console, {"ler dados, ierr =", -1});
  console.Finish();
  EXPECT_EQ(out.str(), "ler dados, ierr =" + EditInteger(-1, 11) + "\n");
}

// ---------------------------------------------- lines of the triangle report

TEST(Fixture, TriangleReportLines) {
  struct Case {
    const char* layout;
    std::vector<Value> values;
    std::string expected;
  };
  const std::string title = Padded("Triangulo de teste", 50);
  const std::vector<Case> cases = {
      {"(' ',I3,2X,F10.1,F11.1,11X,I3,A4)", {2, 1.8037, 0.9994, 90},
       "   2         1.8        1.0            90"},
      {"(' ',I3,2X,F10.1,F11.1,10X,'CIRCULO')", {1, 0.0, 0.0}, "   1          .0         .0          CIRCULO"},
      {"(I5,3E18.8)", {1, 1e-12, 1e-12, 6.3108818e-36},
       "    1     .10000000E-11     .10000000E-11     .63108818E-35"},
      {"(I5,3E18.8)", {3, 2.6364814e-06, 2.1113097e-06, 8.0450202e-07},
       "    3     .26364814E-05     .21113097E-05     .80450202E-06"},
      {"(I4,2F20.4,2F10.1,I10)", {3, 1050.0, 1086.6025403784438},
       "   3           1050.0000           1086.6025"},
      {"(' ','*',5X,'Rede : ',A50,T79,'*')", {title},
       " *     Rede : Triangulo de teste                                              *"},
      {"(' ','*',21X,'Numero de estacoes : ',I3,T79,'*')", {3},
       " *                     Numero de estacoes :   3                               *"},
      {"(' ','*',21X,'Programa executado em  ',2(I2,'-'),I4,'  as  ',2(I2,':'),I2,T79,'*')",
       {15, 12, 2026, 21, 50, 12},
       " *                     Programa executado em  15-12-2026  as  21:50:12        *"},
      {"(' ',I2,1X,F12.3,F13.3,F8.1,F7.1,5X,A4)", {2, 1000.0, 1100.0, 1.04, 1.77, "P2  "},
       "  2     1000.000     1100.000     1.0    1.8     P2  "},
      {"(' ',I2,1X,'=>',I3,F12.4,1X,F8.1,I13,I4,F7.2,F9.2)", {2, 3, 100.00004, 1.79, 329, 59, 59.999999, 2.5631},
       "  2 =>  3    100.0000      1.8          329  59  60.00     2.56"},
      {"(5X,A4,' - ',A4,'        1/',I5,/)", {"P1  ", "P2  ", 55885}, "     P1   - P2          1/55885\r\n"},
      {"(/,/,30('-'),' IMPORTANTE',30('-'),/,' ','SIGMA ZERO QUADRADO :',F20.3)", {1e-9},
       "\r\n\r\n------------------------------ IMPORTANTE------------------------------\r\n"
       " SIGMA ZERO QUADRADO :                .000"},
      {"(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
       "10X,'Simga zero NAO passou no teste qui quadrado com 5 pc de',' significancia',/)",
       {0.0717, 3.1161},
       "          Limite inferior       .072   com alfa: 0,025\r\n"
       "          Limite superior      3.116 com 1-alfa: 0,975\r\n"
       "          Simga zero NAO passou no teste qui quadrado com 5 pc de significancia\r\n"},
      {"(/,/,/,/,' ','ANALISE DA CONFIABILIDADE DA REDE',/,/,' ','*** : RESIDUO/SIGMA > ',F5.3,"
       "'(valor critico de tau)   ','     ALFA=',F6.2)",
       {1.7218, 0.05},
       "\r\n\r\n\r\n\r\n ANALISE DA CONFIABILIDADE DA REDE\r\n\r\n"
       " *** : RESIDUO/SIGMA > 1.722(valor critico de tau)        ALFA=   .05"},
      {"(' ',I3,2X,I3,2X,F15.4,F14.4,3X,F10.1,10X,F10.3)", {8, 1, 1000.0, 1000.0, 0.0, 0.001},
       "   8    1        1000.0000     1000.0000           .0                .001"},
      {"(/,/,/,/,' ',41X,37('*'),/,/,' ',31X,'Fim do Programa - ',2(I2,'-'),I4,'  as  ',I2,'h',I3,' min ',/,/,' ',"
       "41X,37('*'),/,' ')",
       {15, 12, 2026, 21, 50},
       "\r\n\r\n\r\n\r\n " + std::string(41, ' ') + std::string(37, '*') + "\r\n\r\n" +
           "                                Fim do Programa - 15-12-2026  as  21h 50 min \r\n\r\n " +
           std::string(41, ' ') + std::string(37, '*') + "\r\n "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Report(c.layout, c.values), c.expected + "\r\n") << c.layout;
  }
}

TEST(Fixture, TrianglePlotTitle) {
  EXPECT_EQ(FreeForm({Padded("Triangulo de teste", 50)}),
            " Triangulo de teste                                \r\n");
  EXPECT_EQ(Report("(I10)", {3}), "         3\r\n");
}

}  // namespace
}  // namespace kovlan

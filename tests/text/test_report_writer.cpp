// Record writer: the layout grammar and its walk.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/field_editing.h"
#include "text/report_writer.h"
#include "text/writer_test_support.h"

namespace kovlan {
namespace {

using writer_test::Lines;
using writer_test::Padded;
using writer_test::Report;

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

TEST(Walk, QuotedTextsInRepeatedGroups) {
  struct Case {
    const char* layout;
    std::vector<Value> values;
    std::string expected;
  };
  const Case cases[] = {
      {"(2('a''b',2('c')),'d')", {}, Lines({"a'bcca'bccd"})},
      {"('<',3('-'),'>',2(I1,'.',''''),'|')", {1, 2}, Lines({"<--->1.'2.'|"})},
      {"('x',2('ab',I1))", {1, 2, 3, 4, 5}, Lines({"xab1ab2", "ab3ab4", "ab5ab"})},
      {"(2('p'),/,2('q',''),'r')", {}, Lines({"pp", "qqr"})},
      {"('''',2(''''''),'''')", {}, Lines({"''''''"})},
  };
  for (const Case& c : cases) EXPECT_EQ(Report(c.layout, c.values), c.expected) << c.layout;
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

TEST(Layout, EveryLayoutOfTheProgramCompiles) {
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

}  // namespace
}  // namespace kovlan

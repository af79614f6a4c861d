// Record writer: text-file and console records, the free form, and lines of
// the triangle fixture.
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

// ------------------------------------------------------------- text files

TEST(TextFile, RecordsEndWithCrLfAndKeepTheirFirstCharacter) {
  // In a text file the leading '+' is plain data. The console tests below use the same character
  // as a control.
  EXPECT_EQ(Report("('+',44X,'Esta obs pode ter um erro grosseiro')"),
            "+" + std::string(44, ' ') + "Esta obs pode ter um erro grosseiro\r\n");
  // Two slashes separate three records. Nothing follows the second slash, but the record it opens
  // is still ended, which gives the empty line.
  EXPECT_EQ(Report("('1abc',/,'0',/)"), "1abc\r\n0\r\n\r\n");
}

TEST(TextFile, OpenRecordIsContinuedByTheNextWrite) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  static const Layout prompt("(a\\)");
  static const Layout line("(' ','next',I2)");
  WriteWithLayout(unit, prompt, {"name --> "});
  // An open record is held in the unit; no byte reaches the stream until the record ends.
  EXPECT_EQ(out.str(), "");
  WriteWithLayout(unit, prompt, {"more "});
  WriteWithLayout(unit, line, {7});
  // The two blanks before "next" have different sources: one ends the prompt "more ", the other is
  // the layout's leading ' '. The I2 field supplies the blank before 7.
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
  // Output runs up to the first element that needs a value, so the literal 'a' is still written.
  // The record then ends normally because the last element was never processed.
  WriteWithLayout(unit, stopsBefore, {});  // stops at I2: '\' not reached
  EXPECT_EQ(out.str(), "a\r\n");
}

TEST(TextFile, GapsBecomeBlanksOnlyBeforeALaterCharacter) {
  for (int n = 1; n <= 20; ++n) {
    const std::string gap = std::to_string(n) + "X";
    // The first gap is followed by 'b' and turns into blanks. The second has nothing after it and
    // leaves no trailing blanks in the record.
    EXPECT_EQ(Report("('a'," + gap + ",'b'," + gap + ")"), Lines({"a" + std::string(n, ' ') + "b"})) << n;
    // T2 moves back over text already written and nX moves forward without erasing it, so a single
    // letter changes. For n = 1 the position is column 3 and '_' replaces 'c'.
    EXPECT_EQ(Report("('abcdefghijklmnopqrstuvwxyz',T2," + gap + ",'_')"),
              Lines({std::string("abcdefghijklmnopqrstuvwxyz").replace(1 + n, 1, "_")}))
        << n;
  }
  // Records longer than the writer's first buffer, with a gap across it.
  EXPECT_EQ(Report("(250X,'a',T300,'b',/,'c',600X,'d')"),
            Lines({std::string(250, ' ') + "a" + std::string(48, ' ') + "b", "c" + std::string(600, ' ') + "d"}));
}

TEST(TextFile, BufferedUnitWritesTheSameBytes) {
  // Records of every size around the block size, open records among them.
  static const Layout record("(A)");
  static const Layout open("(A\\)");
  std::ostringstream plain;
  std::ostringstream buffered;
  {
    OutputUnit a(OutputUnit::Kind::TextFile, plain);
    OutputUnit b(OutputUnit::Kind::TextFile, buffered);
    // Only b collects its output in blocks. Both units receive identical calls, so any difference
    // in the bytes comes from the buffering.
    b.SetBuffered(true);
    for (std::size_t i = 0; i < 600; ++i) {
      // mostly short records, now and then one about a block long or longer
      const std::size_t length = i % 9 == 0 ? (i * 997) % (2 * OutputUnit::PENDING_BLOCK + 5) : (i * 37) % 200;
      const std::string text(length, static_cast<char>('a' + i % 26));
      // Every seventh write leaves its record open and the next one continues it, so records also
      // grow across calls. The last write, i = 599, has remainder 4 and closes its record.
      for (OutputUnit* unit : {&a, &b}) WriteWithLayout(*unit, i % 7 == 3 ? open : record, {text});
    }
    EXPECT_LT(buffered.str().size(), plain.str().size());  // the last block still waits
    a.Finish();
    // Without this call the bytes still waiting in b would be absent from the comparison.
    b.Finish();
  }
  // Both units are gone by now, so anything their destructors might write would be compared as
  // well.
  EXPECT_EQ(buffered.str(), plain.str());
}

TEST(TextFile, PlainLineIsAnOrdinaryRecord) {
  std::ostringstream out;
  OutputUnit unit(OutputUnit::Kind::TextFile, out);
  // The text goes out as given, with no layout and no leading blank added.
  unit.EmitPlainLine("Stop - Program terminated.");
  unit.Finish();
  EXPECT_EQ(out.str(), "Stop - Program terminated.\r\n");
}

// ---------------------------------------------------------------- console

TEST(Console, FirstCharacterIsCarriageControl) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout first("(' ','first')");
  // The first of the five blanks is used up as the control character, which leaves four in front
  // of "second".
  static const Layout second("(5X,'second')");
  static const Layout over("('+','over')");
  static const Layout skip("('0','skip')");
  static const Layout page("('1','page')");
  // The slash comes first, so this layout produces an empty record and then the one with x.
  static const Layout empty("(/,' x')");
  WriteWithLayout(console, first);
  EXPECT_EQ(out.str(), "first");  // nothing before the very first line
  WriteWithLayout(console, second);
  WriteWithLayout(console, over);
  WriteWithLayout(console, skip);
  WriteWithLayout(console, page);
  WriteWithLayout(console, empty);
  console.Finish();
  // The console writes the line change before a record, not after it. A blank gives one newline,
  // '0' gives two, '+' gives only a carriage return so that the line is overprinted, and '1' acts
  // like a blank. The newline at the very end comes from Finish.
  EXPECT_EQ(out.str(), "first\n    second\rover\n\nskip\npage\n\nx\n");
}

TEST(Console, ZeroOnTheFirstLineGivesOneEmptyLine) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  static const Layout skip("('0','skip')");
  WriteWithLayout(console, skip);
  console.Finish();
  // The very first record needs no line change of its own, so of the two that '0' asks for only
  // the extra one remains.
  EXPECT_EQ(out.str(), "\nskip\n");
}

TEST(Console, EmptyRecordsAreEmptyLines) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  // The first slash ends the record with a and the second ends an empty one, so one empty line
  // stands between the letters.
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
  // Unlike in a text file, the open record shows at once, since a prompt must be visible before
  // the answer is typed. One of its four leading blanks is taken as the control character.
  EXPECT_EQ(out.str(), "banner\n   Entre --> ");
  // the keyboard echo ended the line: no line change before the next record
  console.NoteLineEndedByKeyboard();
  WriteWithLayout(console, next);
  // The empty record from the slash would normally start with a newline, but the keyboard has
  // already supplied it. The newline seen here belongs to the record with "next".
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
  // The first Finish ends the shown line and the second finds nothing left to end, so repeated
  // calls add no empty lines.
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
  // The Enter key has already ended the line, so Finish must not add a second newline.
  EXPECT_EQ(out.str(), "name: ");
}

// The console stream of the triangle run (fixture triangulo.console.txt),
// produced record by record with the program run's layouts.
TEST(Console, TriangleFixtureStream) {
  // Each line is listed with its newline after it, though the console writes newlines before
  // records. The totals agree because the first record has none and Finish adds the last.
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
  // Of each 2X the first blank is the control character, so every frame line starts with one
  // blank. The closing slashes of the last layout and its 1X leave three empty records; the 1X is
  // a gap with nothing after it and prints no blank.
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
  // Its three slashes add three empty lines to the three left by the banner, which makes the six
  // in the expected text. The blanks that pad the name to 16 are real characters and, unlike a
  // gap, stay at the end of the line.
  WriteWithLayout(console, Layout("(/,/,/,15X,' Lendo os dados de ',A16)"), {data});
  WriteWithLayout(console, Layout("(/,15X,' Dados estao sendo checados e processados')"));
  WriteWithLayout(console, Layout("(15X,' : SAIDA NO ARQUIVO  ',A16)"), {report});
  // After the text, one slash ends its record and the other ends an empty one, and the layout's
  // end closes a second. The slash that opens the next layout adds the third empty line.
  WriteWithLayout(console, Layout("(/,15X,' : Ajustamento terminado',/,/)"));
  WriteWithLayout(console, Layout("(/,'        Tempo gasto:',I3,'h ',I3,'min',F6.2,'seg')"), {0, 0, 0.0});
  // A plain line has no control character, so its S is printed instead of being consumed.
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
// Allows braced lists at the call. The span only points into the list, whose elements live until
// the end of the caller's full expression, so it stays valid during the write.
std::string FreeForm(std::initializer_list<Value> values) {
  return FreeForm(std::span<const Value>(values.begin(), values.size()));
}

TEST(FreeForm, TitleIsOneLineOf51Characters) {
  const std::string title = Padded("Triangulo de teste", 50);
  const std::string out = FreeForm({title});
  EXPECT_EQ(out, " " + title + "\r\n");
  // One leading blank, 50 title characters and the two bytes of the line end make 53.
  EXPECT_EQ(out.size(), 53u);
}

TEST(FreeForm, IntegersAndReals) {
  // An integer takes 11 columns. With the record's own first blank that is 12, so a single digit
  // has 11 blanks before it.
  EXPECT_EQ(FreeForm({3}), std::string(11, ' ') + "3\r\n");
  EXPECT_EQ(FreeForm({1, -25}), std::string(11, ' ') + "1" + std::string(9, ' ') + "-25\r\n");
  EXPECT_EQ(FreeForm({1.0}), std::string(8, ' ') + "1.000000000000000\r\n");
  // A real takes 24 columns and the exponent form of 0.5 has 22 characters. Two padding blanks and
  // the separating one make three.
  EXPECT_EQ(FreeForm({2, 0.5}), std::string(11, ' ') + "2" + std::string(3, ' ') + "5.000000000000000E-001\r\n");
  EXPECT_EQ(FreeForm({-0.5, -123.456}), "  -5.000000000000000E-001     -123.456000000000000\r\n");
  // An empty list still produces a record, holding just the blank that starts each free-form line.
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
  // Right-justifies in the 24 columns of a real. The subtraction is unsigned and relies on the
  // text never being longer than that.
  auto field = [](double v) {
    std::string s = EditFreeFormReal(v);
    return std::string(24 - s.size(), ' ') + s;
  };
  const std::string expected = " " + field(1.5) + " " + field(3.0) + " " + field(4.5) + "\r\n" +  //
                               " " + field(6.0) + " " + field(7.5) + " " + field(9.0) + "\r\n" +  //
                               " " + field(10.5) + "\r\n";
  EXPECT_EQ(out, expected);
  // A full line is 1 + 24 + 25 + 25 = 75 characters. A fourth real would need another 25, far more
  // than the line has left.
  EXPECT_EQ(expected.find("\r\n"), 75u);
}

TEST(FreeForm, ColumnStoreLinesAre75Characters) {
  std::vector<Value> values;
  // The magnitudes run from about 1.4e-4 to 8.6e-3, all below 1, so each value takes the exponent
  // form. The signs alternate, which changes the text length but must not change the line length.
  for (int i = 0; i < 60; ++i) values.emplace_back((i % 2 ? -1.0 : 1.0) * (i + 1) / 7.0 * 1e-3);
  const std::string out = FreeForm(values);
  std::size_t start = 0;
  int lines = 0;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n", start);
    // Each record must end with CR LF, the last one included; otherwise find returns npos and the
    // loop could not advance properly.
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
    // The first value of a line follows the record's own blank directly, so only values 2 to 6 and
    // 8 to 10 get a separator.
    if (i != 1 && i != 7) line += ' ';  // the separating blank
    line += EditInteger(i, 11);
  }
  EXPECT_EQ(FreeForm(values), l1 + "\r\n" + l2 + "\r\n");
  // One blank, six fields of 11 and five separators make 72. A seventh integer with its separator
  // needs 12 more columns than that and has to wrap.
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
  // The integer uses 11 of the 79 columns and leaves 68. Since a value must take fewer than are
  // free, 67 characters go here and the other 33 on the next line.
  EXPECT_EQ(out, " " + EditInteger(1, 11) + text.substr(0, 67) + "\r\n " + text.substr(67, 33) + "\r\n");
}

TEST(FreeForm, ValueThatDoesNotFitStartsANewRecord) {
  // 3 reals leave 5 columns; an integer (12 with its blank) goes to the next line
  const std::string pad(7, ' ');
  // The integer that starts the second line has no separating blank, only the one that begins the
  // record.
  EXPECT_EQ(FreeForm({1.0, 2.0, 3.0, 4}), " " + pad + "1.000000000000000 " + pad + "2.000000000000000 " + pad +
                                              "3.000000000000000\r\n " + EditInteger(4, 11) + "\r\n");
  // a text of 78 characters fits an empty line, one of 79 is cut
  EXPECT_EQ(FreeForm({std::string(78, 'x')}), " " + std::string(78, 'x') + "\r\n");
  EXPECT_EQ(FreeForm({std::string(79, 'x')}), " " + std::string(78, 'x') + "\r\n x\r\n");
}

TEST(FreeForm, NonFiniteRealsAreAsterisks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The asterisks fill the real's normal 24 columns, so the integer after them keeps its usual
  // position.
  EXPECT_EQ(FreeForm({nan, 1}), " " + std::string(24, '*') + " " + EditInteger(1, 11) + "\r\n");
}

TEST(FreeForm, ConsoleShowsTheRecordWithoutItsFirstBlank) {
  std::ostringstream out;
  OutputUnit console(OutputUnit::Kind::Console, out);
  WriteFreeForm(console, {"ler dados, ierr =", -1});
  console.Finish();
  // The blank that starts each free-form record serves as the control character here and isn't
  // shown.
  EXPECT_EQ(out.str(), "ler dados, ierr =" + EditInteger(-1, 11) + "\n");
}

// ---------------------------------------------- lines of the triangle report

TEST(Fixture, TriangleReportLines) {
  // The expected text leaves out the line end of the last record, which the loop below appends.
  // Line ends produced by slashes inside a layout are written out in the text.
  struct Case {
    const char* layout;
    std::vector<Value> values;
    std::string expected;
  };
  const std::string title = Padded("Triangulo de teste", 50);
  // Several rows give fewer values than the layout has fields. The first stops at A4 after four
  // values, and the one with 2F20.4 stops at the first F10.1 after three. Repeated groups take
  // their values in turn: 2(I2,'-') with 15 and 12 prints "15-12-". T79 sets the closing '*' in
  // column 79 whatever the length of the text before it.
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
    // A layout that ends in a slash yields one more, empty record, so the output of such a row
    // ends with two line ends: one from the table and one added here.
    EXPECT_EQ(Report(c.layout, c.values), c.expected + "\r\n") << c.layout;
  }
}

TEST(Fixture, TrianglePlotTitle) {
  // The blanks that pad the title to 50 characters are part of the value and remain at the end of
  // the line.
  EXPECT_EQ(FreeForm({Padded("Triangulo de teste", 50)}),
            " Triangulo de teste                                \r\n");
  // I10 right-justifies the single digit behind nine blanks and, unlike the free form, adds no
  // blank of its own.
  EXPECT_EQ(Report("(I10)", {3}), "         3\r\n");
}

}  // namespace
}  // namespace kovlan

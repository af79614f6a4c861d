// Bad data files end the run with a message that names the file, the line,
// the record and the problem, on the console and at the end of the report;
// the report keeps what was written before. Also: results that are not
// finite numbers, an adjustment that does not converge, lines without bound,
// and the accepted forms of a good file (byte-order mark, CR line ends).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace kovlan::e2e {
namespace {

// The triangle example, one line per record.
const std::vector<std::string> kTriangle = {
    "'Triangulo de teste'",   "3 3 3 1 2",          "1 1000.000 1000.000 P1", "2 1000.000 1100.000 P2",
    "3 1086.603 1050.000 P3", "1 3 2 60 0 0.0 2.0", "2 1 3 60 0 0.0 2.0",     "3 2 1 60 0 0.0 2.0",
    "1 2 100.000 3.0",        "2 3 100.000 3.0",    "3 1 100.000 3.0",        "1 2 90 0 0.0 2.0",
    "1 1000.000 1000.000 0.0 0.0"};

// The triangle with line `number` (from 1) replaced by `text`, lines ended by `end`.
std::string Triangle(int number = 0, const std::string& text = "", const std::string& end = "\n") {
  std::string file;
  for (std::size_t k = 0; k < kTriangle.size(); ++k) {
    file += (static_cast<int>(k) + 1 == number ? text : kTriangle[k]) + end;
  }
  return file;
}

struct BadFile {
  const char* name;
  std::string content;
  int exitStatus;
  std::vector<std::string> console;  // texts the console shows, in this order
  std::vector<std::string> report;   // texts the report still holds, in this order
};

// True when every text of `wanted` occurs in `text`, in order.
bool HoldsInOrder(const std::string& text, const std::vector<std::string>& wanted, std::string& missing) {
  std::size_t at = 0;
  for (const std::string& w : wanted) {
    at = text.find(w, at);
    if (at == std::string::npos) {
      missing = w;
      return false;
    }
    at += w.size();
  }
  return true;
}

TEST(BadDataFiles, EachStopsWithItsMessageAndKeepsTheReport) {
  const std::string tooLong = "1 2 " + std::string(2 * 1024 * 1024, ' ') + "100.000 3.0";
  const std::vector<BadFile> cases = {
      {"malformed distance",
       Triangle(10, "2 3 1OO.000 3.0"),
       1,
       {"Erro de leitura no arquivo rede.dat, linha 10 (registro de distancia 2):",
        "esperado um numero real, encontrado \"1OO.000\"", "Stop - Program terminated."},
       {"   4 P1   P2", " Erro na leitura de distancias, linha   2\r\n",
        " Erro de leitura no arquivo rede.dat, linha 10 (registro de distancia 2):\r\n"
        " esperado um numero real, encontrado \"1OO.000\"\r\n"}},
      {"distance to a station that does not exist",
       Triangle(11, "3 4 100.000 3.0"),
       1,
       {"Erro no arquivo rede.dat, linha 11 (registro de distancia 3):", "estacao 4 fora do intervalo de 1 a 3."},
       {" Erro na leitura de distancias, linha   3\r\n",
        " Erro no arquivo rede.dat, linha 11 (registro de distancia 3):\r\n"}},
      {"malformed coordinate",
       Triangle(4, "2 1000.000 11OO.0 P2"),
       1,
       {"Erro na leitura das coordenadas aproximadas na linha  2",
        "Erro de leitura no arquivo rede.dat, linha 4 (registro de coordenadas 2):",
        "esperado um numero real, encontrado \"11OO.0\""},
       {"Triangulo de teste", " Erro de leitura no arquivo rede.dat, linha 4 (registro de coordenadas 2):\r\n"
                              " esperado um numero real, encontrado \"11OO.0\"\r\n"}},
      {"coordinates end early",
       "'Triangulo de teste'\n3 3 3 1 2\n\n1 1000.000 1000.000 P1\n2 1000.000 1100.000 P2\n",
       1,
       {"Erro na leitura das coordenadas aproximadas na linha  3",
        "Erro de leitura no arquivo rede.dat, linha 5 (registro de coordenadas 3):",
        "o arquivo terminou antes do fim do registro"},
       {" Erro de leitura no arquivo rede.dat, linha 5 (registro de coordenadas 3):\r\n"}},
      {"malformed angle",
       Triangle(7, "2 1 3 60 0 0.0 2.O"),
       1,
       {"Erro na leitura do angulo, linha  2", "Erro de leitura no arquivo rede.dat, linha 7 (registro de angulo 2):",
        "esperado um numero real, encontrado \"2.O\""},
       {"   1     1    3    2", " Erro de leitura no arquivo rede.dat, linha 7 (registro de angulo 2):\r\n"}},
      {"station number repeated in the coordinates",
       Triangle(5, "2 1086.603 1050.000 P3"),
       1,
       {"Erro no arquivo rede.dat, linha 5 (registro de coordenadas 3):",
        "a estacao 2 ja foi dada no registro de coordenadas 2; a estacao 3 nao recebe coordenadas."},
       {" Erro no arquivo rede.dat, linha 5 (registro de coordenadas 3):\r\n"}},
      {"zero distance",
       Triangle(9, "1 2 0.0 3.0"),
       1,
       {"Erro no arquivo rede.dat, linha 9 (registro de distancia 1):",
        "distancia observada de 0 m; uma distancia deve ser maior que zero."},
       {" Erro na leitura de distancias, linha   1\r\n",
        " Erro no arquivo rede.dat, linha 9 (registro de distancia 1):\r\n"}},
      {"negative distance",
       Triangle(11, "3 1 -100.000 3.0"),
       1,
       {"Erro no arquivo rede.dat, linha 11 (registro de distancia 3):", "distancia observada de -100 m"},
       {"   5 P2   P3", " Erro no arquivo rede.dat, linha 11 (registro de distancia 3):\r\n"}},
      {"line longer than 1 MiB",
       Triangle(9, tooLong),
       1,
       {"Erro de leitura no arquivo rede.dat, linha 9 (registro de distancia 1):",
        "esperado um numero inteiro, encontrada uma linha longa demais (mais de 1048576 caracteres)"},
       {" Erro na leitura de distancias, linha   1\r\n",
        " Erro de leitura no arquivo rede.dat, linha 9 (registro de distancia 1):\r\n"}},
      {"stations a subnormal distance apart",
       "'Quase coincidentes'\n3 0 3 0 4\n1 0 0 A\n2 0 1e-310 B\n3 100 0 C\n1 2 1 1\n1 3 100 1\n2 3 100 1\n"
       "1 0 0 0 0\n3 100 0 0 0\n",
       1,
       {"Resultado nao finito na iteracao 1: correcao DELTA N da estacao 1 (A).",
        "o ajustamento foi interrompido e seus resultados nao podem ser usados."},
       {"COORDENADAS APROXIMADAS", "DISTANCIAS HORIZONTAIS OBSERVADAS",
        " Resultado nao finito na iteracao 1: correcao DELTA N da estacao 1 (A).\r\n"}},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder scratch;
    WriteFile(scratch.path() + "/rede.dat", c.content);
    const RunResult run = RunKovlan(scratch.path(), "rede.dat");
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    std::string missing;
    EXPECT_TRUE(HoldsInOrder(run.console, c.console, missing)) << "missing: " << missing << "\n" << run.console;
    const std::string report = ReadFile(scratch.path() + "/rede.txt");
    EXPECT_TRUE(HoldsInOrder(report, c.report, missing)) << "missing: " << missing;
    EXPECT_EQ(run.console.find("Ajustamento terminado"), std::string::npos);
    EXPECT_EQ(report.find("Fim do Programa"), std::string::npos);
    EXPECT_FALSE(FileExists(scratch.path() + "/rede.svg"));  // no drawing of a refused run
  }
}

TEST(BadDataFiles, NonConvergingNetworkEndsWithStatus3AndSaysSo) {
  const ScratchFolder scratch;
  WriteFile(scratch.path() + "/rede.dat", Triangle(5, "3 5000 -3000 P3"));
  const RunResult run = RunKovlan(scratch.path(), "rede.dat");
  EXPECT_EQ(run.exitStatus, 3);
  const std::string notice =
      "O AJUSTAMENTO NAO CONVERGIU EM 10 ITERACOES: SEUS RESULTADOS NAO DEVEM SER USADOS.\n"
      "Ainda ha correcoes maiores que 5 mm; verifique as coordenadas aproximadas e as observacoes.\n";
  std::string missing;
  EXPECT_TRUE(HoldsInOrder(run.console, {": SAIDA NO ARQUIVO  rede.txt", notice, "Tempo gasto:",
                                         "Stop - Program terminated."},
                           missing))
      << "missing: " << missing << "\n" << run.console;
  EXPECT_EQ(run.console.find("Ajustamento terminado"), std::string::npos);

  const std::string report = ReadFile(scratch.path() + "/rede.txt");
  int blocks = 0;
  for (std::size_t p = report.find("RESULTADO DO AJUSTAMENTO"); p != std::string::npos;
       p = report.find("RESULTADO DO AJUSTAMENTO", p + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 10);
  EXPECT_TRUE(HoldsInOrder(report, {"iteracao 10", "ANGULOS AJUSTADOS",
                                    "\r\n O AJUSTAMENTO NAO CONVERGIU EM 10 ITERACOES: SEUS RESULTADOS NAO DEVEM "
                                    "SER USADOS.\r\n",
                                    "Fim do Programa"},
                           missing))
      << "missing: " << missing;
  EXPECT_FALSE(FileExists(scratch.path() + "/rede.tmp"));
  // The drawing of the last iteration says in red that it did not converge.
  const std::string svg = ReadFile(scratch.path() + "/rede.svg");
  EXPECT_NE(svg.find("id=\"not-converged\" font-weight=\"bold\" fill=\"#d62728\">NÃO convergiu em 10 iterações<"),
            std::string::npos);
}

TEST(BadDataFiles, EndlessLineIsRefusedQuicklyWithBoundedMemory) {
  const ScratchFolder scratch;
  // A gigabyte of zero bytes without a line end (a sparse file).
  WriteFile(scratch.path() + "/zero.dat", "");
  std::filesystem::resize_file(scratch.path() + "/zero.dat", std::uintmax_t{1} << 30);
  RunResult run = RunKovlan(scratch.path(), "zero.dat", "", 10);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.console.find("Erro de leitura no arquivo zero.dat, linha 1 (registro do titulo):\n"
                             "esperado um texto, encontrada uma linha longa demais (mais de 1048576 caracteres)"),
            std::string::npos)
      << run.console;
  // Typically well under a second; the margin is for a busy test machine.
  EXPECT_LT(run.seconds, 5.0);
  EXPECT_LT(run.maxResidentKilobytes, 256 * 1024);

  // An endless device is not a data file: refused before it is read.
  std::filesystem::remove(scratch.path() + "/zero.dat");
  std::filesystem::create_symlink("/dev/zero", scratch.path() + "/zero.dat");
  run = RunKovlan(scratch.path(), "zero.dat", "", 10);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.console.find("zero.dat nao e um arquivo comum"), std::string::npos) << run.console;
}

TEST(GoodDataFileForms, ByteOrderMarkAndEveryLineEndGiveTheSameReport) {
  const std::string expected = ReadFile(SourcePath("tests/e2e/expected/triangulo.txt"));
  const std::string expectedPlot = ReadFile(SourcePath("tests/e2e/expected/triangulo.grf"));
  const struct {
    const char* name;
    std::string content;
  } forms[] = {
      {"byte-order mark", "\xEF\xBB\xBF" + Triangle()},
      {"CR alone", Triangle(0, "", "\r")},
      {"byte-order mark and CR LF", "\xEF\xBB\xBF" + Triangle(0, "", "\r\n")},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    const ScratchFolder scratch;
    WriteFile(scratch.path() + "/triangulo.dat", form.content);
    const RunResult run = RunKovlan(scratch.path(), "triangulo.dat");
    EXPECT_EQ(run.exitStatus, 0) << run.console;
    EXPECT_EQ(ReadFile(scratch.path() + "/triangulo.txt"), expected);
    EXPECT_EQ(ReadFile(scratch.path() + "/triangulo.grf"), expectedPlot);
  }
}

}  // namespace
}  // namespace kovlan::e2e

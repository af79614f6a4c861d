// kovlan: least-squares adjustment of plane (2D) survey networks.
//
//   kovlan DATAFILE    adjust DATAFILE (NAME means NAME.dat)
//   kovlan             ask for the data file name
#include <unistd.h>

#include <cstring>
#include <exception>
#include <iostream>

#include "run/program_run.h"

namespace {

const char* const USAGE =
    "Uso: kovlan [ARQUIVO]\n"
    "Ajustamento de redes planas pelo metodo dos minimos quadrados.\n"
    "\n"
    "  ARQUIVO     arquivo de dados (NOME equivale a NOME.dat); sem ele o\n"
    "              nome e pedido no console\n"
    "  --help      mostra esta ajuda\n"
    "  --version   mostra a versao\n"
    "\n"
    "Saidas: NOME.txt (relatorio) e NOME.grf (arquivo grafico).\n"
    "Codigo de saida:\n"
    "  0  fim normal: o ajustamento convergiu\n"
    "  1  parada por erro (dados ou arquivos recusados, falha de leitura\n"
    "     ou de gravacao de um arquivo)\n"
    "  2  falha interna do programa\n"
    "  3  o ajustamento nao convergiu em 10 iteracoes: o relatorio esta\n"
    "     completo, mas seus resultados nao devem ser usados\n";

}  // namespace

int main(int argc, char** argv) {
  kovlan::RunSettings settings;
  settings.keyboard = &std::cin;
  settings.console = &std::cout;
  settings.keyboardIsTerminal = isatty(STDIN_FILENO) != 0;
  settings.consoleIsTerminal = isatty(STDOUT_FILENO) != 0;
  if (argc > 2) {
    std::cerr << "kovlan: apenas um arquivo de dados por vez (kovlan --help)\n";
    return 1;
  }
  if (argc == 2) {
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
      std::cout << USAGE;
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
      std::cout << "kovlan " << KOVLAN_VERSION << "\n";
      return 0;
    }
    if (argv[1][0] == '-' && argv[1][1] != '\0') {
      std::cerr << "kovlan: opcao desconhecida " << argv[1] << " (kovlan --help)\n";
      return 1;
    }
    settings.dataFileGiven = true;
    settings.dataFileArgument = argv[1];
  }
  try {
    return kovlan::RunProgram(settings);
  } catch (const std::exception& fault) {
    std::cerr << "kovlan: " << fault.what() << "\n";
    return 2;
  }
}

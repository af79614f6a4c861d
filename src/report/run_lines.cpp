// The console lines of a run's order.
#include "report/run_lines.h"

#include "report/banners.h"
#include "report/file_name_field.h"

namespace kovlan {

void WriteDataFilePrompt(OutputUnit& console) {
  static const Layout prompt("(a\\)");
  WriteWithLayout(console, prompt, {"    Entre com o nome do arquivo de dados  --> "});
}

void WriteTypedLineTooLong(OutputUnit& console, int lineLimit) {
  static const Layout longa(
      "(/,10X,' A linha tem mais de ',I7,' caracteres: nao e um nome de arquivo',/,"
      "10X,' tente outro.   Para parar digite [Ctrl] C ')");
  WriteWithLayout(console, longa, {lineLimit});
}

void WriteKeyboardFailure(OutputUnit& console, int status) { WriteFreeForm(console, {"ler dados, ierr =", status}); }

void WriteReadingData(OutputUnit& console, const std::string& dataShown) {
  static const Layout lendo("(/,/,/,15X,' Lendo os dados de ',A16)");
  static const Layout lendoLongo("(/,/,/,15X,' Lendo os dados de ',A)");
  static const Layout checados("(/,15X,' Dados estao sendo checados e processados')");
  WriteWithFileName(console, lendo, lendoLongo, dataShown);
  WriteWithLayout(console, checados);
}

void WriteFreeNetworkNotice(OutputUnit& console) { WriteFreeForm(console, {" option free"}); }

void WriteClosingLines(OutputUnit& console, const std::string& reportShown, bool converged,
                       const ElapsedTime& elapsed) {
  static const Layout saida("(15X,' : SAIDA NO ARQUIVO  ',A16)");
  static const Layout saidaLonga("(15X,' : SAIDA NO ARQUIVO  ',A)");
  static const Layout terminado("(/,15X,' : Ajustamento terminado',/,/)");
  static const Layout tempo("(/,'        Tempo gasto:',I3,'h ',I3,'min',F6.2,'seg')");
  WriteWithFileName(console, saida, saidaLonga, reportShown);
  if (converged) {
    WriteWithLayout(console, terminado);
  } else {
    WriteNotConvergedNotice(console);
  }
  WriteWithLayout(console, tempo, {elapsed.hourCount, elapsed.minuteCount, elapsed.secondCount});
}

void ShowOutOfMemory(const Messages& messages) {
  messages.ShowPlainLine("Memoria insuficiente: a execucao foi interrompida.");
}

void ShowInternalError(const Messages& messages, std::string_view what) {
  messages.ShowPlainLine(std::string("Erro interno: ") + std::string(what));
}

void WriteStopLine(OutputUnit& console) { console.EmitPlainLine("Stop - Program terminated."); }

}  // namespace kovlan

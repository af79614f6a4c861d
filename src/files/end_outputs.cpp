// The drawing and the results file written through a temporary file and a
// rename.
#include "files/end_outputs.h"

#include <exception>
#include <new>

#include "drawing/network_svg.h"
#include "platform/atomic_file.h"
#include "platform/platform_files.h"

namespace kovlan {

namespace {

// Writes the text `form` gives to `path` atomically; true when it is there.
// Otherwise `error` says why: the file could not be written, or the text
// could not be formed (any fault but running out of memory, which is thrown
// on).
bool WriteWholeFile(const std::string& path, const std::function<std::string()>& form, std::string& error) {
  try {
    return WriteFileAtomically(path, form(), error);
  } catch (const std::bad_alloc&) {
    throw;  // memory ran out: the run ends as on any allocation failure
  } catch (const std::exception& fault) {
    error = fault.what();
    return false;
  }
}

}  // namespace

bool WriteDrawingFile(const Messages& messages, const std::string& path, const std::function<std::string()>& draw) {
  std::string error;
  if (WriteWholeFile(path, draw, error)) return true;
  static const Layout failed("(/,' Nao foi possivel gravar o desenho ',A,': ',A)");
  messages.Show({Messages::CONSOLE}, failed, {path, error});
  return false;
}

void RemoveEarlierDrawing(const std::string& path) {
  int ignored = 0;
  if (IsLeftByEarlierWrite(path, SVG_DOCUMENT_START)) RemovePath(path, ignored);
}

bool WriteResultsFile(OutputUnit& console, const std::string& path, const RunRecord& record) {
  std::string error;
  if (WriteWholeFile(path, [&] { return ResultsJson(record); }, error)) return true;
  static const Layout failed("(/,' Nao foi possivel gravar o arquivo de resultados ',A,': ',A)");
  WriteWithLayout(console, failed, {path, error});
  return false;
}

}  // namespace kovlan

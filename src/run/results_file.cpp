// The results file written through a temporary file and a rename, so that a
// script never reads half of it.
#include "run/results_file.h"

#include <exception>
#include <new>

#include "platform/atomic_file.h"

namespace kovlan {

bool WriteResultsFile(OutputUnit& console, const std::string& path, const RunRecord& record) {
  std::string error;
  try {
    if (WriteFileAtomically(path, ResultsJson(record), error)) return true;
  } catch (const std::bad_alloc&) {
    throw;  // memory ran out: the run ends as on any allocation failure
  } catch (const std::exception& fault) {  // the document could not be formed
    error = fault.what();
  }
  static const Layout failed("(/,' Nao foi possivel gravar o arquivo de resultados ',A,': ',A)");
  WriteWithLayout(console, failed, {path, error});
  return false;
}

}  // namespace kovlan

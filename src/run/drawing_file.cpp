// The drawing file written through a temporary file and a rename, so that a
// browser or a script never reads half of it.
#include "run/drawing_file.h"

#include <exception>
#include <new>

#include "drawing/network_svg.h"
#include "platform/atomic_file.h"
#include "platform/platform_files.h"
#include "text/messages.h"

namespace kovlan {

bool WriteDrawingFile(RunUnits& io, const std::string& path, const NetworkStore& store,
                      const AdjustmentResult& result) {
  std::string error;
  try {
    if (WriteFileAtomically(path, NetworkSvg(PictureOfAdjustment(store, result)), error)) return true;
  } catch (const std::bad_alloc&) {
    throw;  // memory ran out: the run ends as on any allocation failure
  } catch (const std::exception& fault) {  // the drawing could not be formed
    error = fault.what();
  }
  static const Layout failed("(/,' Nao foi possivel gravar o desenho ',A,': ',A)");
  ShowMessage(io.messages, {io.console}, failed, {path, error});
  return false;
}

void RemoveEarlierDrawing(const std::string& path) {
  int ignored = 0;
  if (IsLeftByEarlierWrite(path, SVG_DOCUMENT_START)) RemovePath(path, ignored);
}

}  // namespace kovlan

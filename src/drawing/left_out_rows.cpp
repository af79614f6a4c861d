// Left-out rows as the drawing lists them: number, kind, stations, and the
// standardised residual and estimated gross error when they were left out.
#include "drawing/left_out_rows.h"

namespace kovlan {

void AddLeftOutRows(NetworkPicture& picture, const DataSnooping& snooping) {
  for (const SnoopingStep& step : snooping.steps) {
    for (const SnoopedRow& r : step.rows) {
      Suspect s;
      s.row = r.row;
      s.kind = r.kind;
      s.stations = r.stations;
      s.standardised = r.standardised;
      s.residual = r.finalResidual;
      s.grossError = r.grossError;
      picture.leftOut.push_back(s);
    }
  }
}

}  // namespace kovlan

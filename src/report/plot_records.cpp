// Plot file records after the title: "(I10)" count, "(I4,2F20.4,...)"
// stations with the east coordinate first, "(I5,3E18.8)" cofactors.
#include "report/plot_records.h"

namespace kovlan {

void WritePlotRecords(OutputUnit& plot, const std::vector<AdjustedStation>& stations) {
  static const Layout count("(I10)");
  // Room for the semi-axes and azimuth, but only number, east and north are
  // written, so the record ends after the north coordinate.
  static const FormLayout station("(I{S4},2F20.4,2F10.1,I10)");
  static const FormLayout cofactors("(I{S5},3E18.8)");
  WriteWithLayout(plot, count, {static_cast<int>(stations.size())});
  for (const AdjustedStation& s : stations) WriteWithLayout(plot, station, {s.station, s.east, s.north});
  for (const AdjustedStation& s : stations) {
    WriteWithLayout(plot, cofactors, {s.station, s.cofactors.qNN, s.cofactors.qEE, s.cofactors.qNE});
  }
}

}  // namespace kovlan

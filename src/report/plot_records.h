// The station and cofactor records of the plot file (".grf"), written from
// the adjusted stations of the first iteration.
#pragma once

#include <vector>

#include "analysis/adjusted_coordinates.h"
#include "text/report_writer.h"

namespace kovlan {

// The station count, one record per station (number, east, north in
// metres) and one per station with its cofactors qNN, qEE, qNE (m^2).
void WritePlotRecords(OutputUnit& plot, const std::vector<AdjustedStation>& stations);

}  // namespace kovlan

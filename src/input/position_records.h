// The positions group of the data file: its records read into the rows of the
// network and its first listing.
#pragma once

#include "model/network.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads positionCount / 2 position records (two rows each, north then east),
// floors tiny standard deviations, moves a station whose north component is
// fixed onto its observed position, and writes the position listing. Refuses
// a bad record, and one whose move puts a station on the point of one that
// an angle, distance or azimuth sights from or to it (throws InputRefusal).
void ReadPositions(Network& network, DataReader& data, OutputUnit& report);

}  // namespace kovlan

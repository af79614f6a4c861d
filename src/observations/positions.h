// Position observations of control points: reading and first listing
// (ReadPositions), and the observation equation of one coordinate component
// (PositionEquation).
#pragma once

#include "model/network_store.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads positionCount / 2 position records (two rows each, north then east),
// floors tiny standard deviations, moves a station whose north component is
// fixed onto its observed position, and writes the position listing. Refuses
// a bad record, and one whose move puts a station on the point of one that
// an angle, distance or azimuth sights from or to it (throws RecordRefusal).
void ReadPositions(NetworkStore& store, DataReader& data, OutputUnit& report);

// Fills MisclosureVector[row] (metres) and the one coefficient of a position
// row of its station; `northRow` tells the component.
void PositionEquation(NetworkStore& store, int row, bool northRow);

}  // namespace kovlan

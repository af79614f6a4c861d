// Position observations of control points: reading and first listing
// (ReadPositions), and the observation equation of one coordinate component
// (PositionEquation).
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads positionCount / 2 position records (two rows each, north then east),
// floors tiny standard deviations, moves a station whose north component is
// fixed onto its observed position, and writes the position listing. Refuses
// a bad record, and one whose move puts a station on the point of one that
// an angle, distance or azimuth sights from or to it (throws RecordRefusal).
void ReadPositions(Network& network, DataReader& data, OutputUnit& report);

// Sets the one DesignRowBuffer coefficient of the position row `observation`
// (its kind tells the component: north or east of its station); returns its
// misclosure at the current coordinates of `state` (metres).
double PositionEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

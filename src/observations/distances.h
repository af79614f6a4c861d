// Distance observations: reading and first listing (ReadDistances), and the
// observation equation of one row at the current coordinates (DistanceEquation).
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the distances group of the data file into its rows of the network and
// writes its section of the first listing. Refuses a bad record (throws
// RecordRefusal).
void ReadDistances(Network& network, DataReader& data, OutputUnit& report);

// Sets the non-zero DesignRowBuffer entries (dimensionless: the unit vector
// of the line) of the distance row `observation` at the current coordinates
// of `state`; returns its misclosure (metres).
double DistanceEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

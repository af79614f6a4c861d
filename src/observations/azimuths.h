// Azimuth observations: reading and first listing (ReadAzimuths), and the
// observation equation of one row at the current coordinates (AzimuthEquation).
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the azimuths group of the data file into its rows of the network and
// writes its section of the first listing. Refuses a bad record (throws
// RecordRefusal).
void ReadAzimuths(Network& network, DataReader& data, OutputUnit& report);

// Sets the non-zero DesignRowBuffer entries (arc seconds per metre) of the
// azimuth row `observation` at the current coordinates of `state`; returns
// its misclosure (arc seconds).
double AzimuthEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

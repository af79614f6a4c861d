// Distance observations: reading and first listing (ReadDistances), and the
// observation equation of one row at the current coordinates (DistanceEquation).
#pragma once

#include "model/network_store.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the distances group of the data file into its rows of the store and
// writes its section of the first listing. Refuses a bad record (throws
// RecordRefusal).
void ReadDistances(NetworkStore& store, DataReader& data, OutputUnit& report);

// Fills MisclosureVector[row] (metres) and the non-zero DesignRowBuffer
// entries (dimensionless: the unit vector of the line) of distances row `row`
// from the current StationTable coordinates.
void DistanceEquation(NetworkStore& store, int row);

}  // namespace kovlan

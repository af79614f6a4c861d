// The azimuths group of the data file: its records read into the rows of the
// network and its first listing.
#pragma once

#include "model/network.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the azimuths group of the data file into its rows of the network and
// writes its section of the first listing. Refuses a bad record (throws
// InputRefusal).
void ReadAzimuths(Network& network, DataReader& data, OutputUnit& report);

}  // namespace kovlan

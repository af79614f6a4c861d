// The body of the data file after its header: the approximate coordinates
// and the observation groups, read into the network.
#pragma once

#include <vector>

#include "model/network.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the approximate coordinates and then the observation groups in their
// order (angles, distances, azimuths, positions) into `network`, whose
// header has been read, with their listings in `report` (the gross-error
// warnings of angles also on `console` and in `log`). A refused record
// throws InputRefusal. With `coordinateRecords`, the stations as their
// coordinate records give them, before a fixed observed position moves one.
void ReadNetworkData(Network& network, DataReader& data, OutputUnit& report, OutputUnit& console, MessageLog* log,
                     std::vector<Station>* coordinateRecords = nullptr);

}  // namespace kovlan

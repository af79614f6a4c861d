// The body of the data file after its header: the approximate coordinates
// and the observation groups, read into the network.
#pragma once

#include <vector>

#include "model/network.h"
#include "text/data_reader.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the approximate coordinates and then the observation groups in their
// order (angles, distances, azimuths, positions) into `network`, whose
// header has been read, with their listings in the report of `messages`
// (the gross-error warnings of angles and directions also on its console
// and in its log). A refused record
// throws InputRefusal. With `coordinateRecords`, the stations as their
// coordinate records give them, before a fixed observed position moves one.
void ReadNetworkData(Network& network, DataReader& data, const Messages& messages,
                     std::vector<Station>* coordinateRecords = nullptr);

}  // namespace kovlan

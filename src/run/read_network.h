// The network read from the data file in the order of a run: the header
// (input/header) with its stop for too few observations, the free-network
// notice and the report's header box; then the working memory for the
// network's size and the network's data (input/network_data).
#pragma once

#include <vector>

#include "model/network.h"
#include "text/data_reader.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the header from `data` into `network` (the date and time of the
// header box are taken before and after it) with the title to `plot`; the
// units of `messages` and `plot` take the form of the network's counts; too
// few observations for the unknowns show their message on the console and
// in the report and stop the run (throws OrderlyStop); a free network says
// so on the console; then the report's header box. A refused record throws
// InputRefusal.
void ReadAndReportHeader(Network& network, DataReader& data, const Messages& messages, OutputUnit& plot);

// The header as ReadAndReportHeader reads it, the working memory made
// present for the network (with its drawing when `drawing`), then the
// approximate coordinates and the observations, listed in the report. A
// refused record is shown and stops the run (StopOnInputRefusal).
// With `coordinateRecords`, the stations as their coordinate records give
// them (before a fixed observed position moves one).
void ReadNetwork(Network& network, DataReader& data, const Messages& messages, OutputUnit& plot, bool drawing,
                 std::vector<Station>* coordinateRecords = nullptr);

}  // namespace kovlan

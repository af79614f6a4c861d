// The angles group of the data file: its records read into the rows of the
// network and its first listing.
#pragma once

#include "model/network.h"
#include "text/data_reader.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the angles group of the data file into its rows of the network and
// writes its section of the first listing; the gross-error warning goes to
// the console and the report of `messages` and into its log; the listing to
// its report (which must be open). Refuses a bad record
// (throws InputRefusal).
void ReadAngles(Network& network, DataReader& data, const Messages& messages);

}  // namespace kovlan

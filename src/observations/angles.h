// Angle observations: reading and first listing (ReadAngles), and the
// observation equation of one row at the current coordinates (AngleEquation).
#pragma once

#include "model/network_store.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the angles group of the data file into its rows of the store and
// writes its section of the first listing; the gross-error warning goes to
// the console and the report and into `messages`. Refuses a bad record
// (throws RecordRefusal).
void ReadAngles(NetworkStore& store, DataReader& data, OutputUnit& report, OutputUnit& console,
                MessageLog* messages);

// Fills MisclosureVector[row] (arc seconds) and the non-zero DesignRowBuffer
// entries (arc seconds per metre) of angles row `row` from the current
// StationTable coordinates.
void AngleEquation(NetworkStore& store, int row);

}  // namespace kovlan

// Angle observations: reading and first listing (ReadAngles), and the
// observation equation of one row at the current coordinates (AngleEquation).
#pragma once

#include "model/adjustment_state.h"
#include "model/network.h"
#include "text/data_reader.h"
#include "text/message_log.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the angles group of the data file into its rows of the network and
// writes its section of the first listing; the gross-error warning goes to
// the console and the report and into `messages`. Refuses a bad record
// (throws RecordRefusal).
void ReadAngles(Network& network, DataReader& data, OutputUnit& report, OutputUnit& console,
                MessageLog* messages);

// Sets the non-zero DesignRowBuffer entries (arc seconds per metre) of the
// angle row `observation` at the current coordinates of `state`; returns its
// misclosure (arc seconds).
double AngleEquation(const ObservationRow& observation, AdjustmentState& state);

}  // namespace kovlan

// Azimuth observations: reading and first listing (ReadAzimuths), and the
// observation equation of one row at the current coordinates (AzimuthEquation).
#pragma once

#include "model/network_store.h"
#include "text/data_reader.h"
#include "text/report_writer.h"

namespace kovlan {

// Reads the azimuths group of the data file into its rows of the store and
// writes its section of the first listing. Refuses a bad record (throws
// RecordRefusal).
void ReadAzimuths(NetworkStore& store, DataReader& data, OutputUnit& report);

// Fills MisclosureVector[row] (arc seconds) and the non-zero DesignRowBuffer
// entries (arc seconds per metre) of azimuths row `row` from the current
// StationTable coordinates.
void AzimuthEquation(NetworkStore& store, int row);

}  // namespace kovlan

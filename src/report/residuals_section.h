// Report section of the residuals of one iteration.
#pragma once

#include "analysis/residuals.h"
#include "text/report_writer.h"

namespace kovlan {

// "VETOR do RESIDUOS": one line per row, arc seconds for angles and
// azimuths, millimetres for distances and positions.
void WriteResidualsSection(OutputUnit& report, const Residuals& residuals);

}  // namespace kovlan

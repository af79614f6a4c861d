// Report section of the variance-factor test of one iteration.
#pragma once

#include "analysis/variance_test.h"
#include "text/report_writer.h"

namespace kovlan {

// "SIGMA ZERO QUADRADO" and the limits and outcome of its chi-square test.
void WriteVarianceTestSection(OutputUnit& report, const VarianceTest& test);

}  // namespace kovlan

// The messages of a normal matrix that could not be inverted, and the stop
// of the run that follows them.
#pragma once

#include "run/run_units.h"
#include "solver/inversion_diagnosis.h"

namespace kovlan {

// Nothing when the matrix was inverted. Otherwise the messages of the
// failure, in this order: every non-positive diagonal element on the
// console; or the zero pivot on the console; or the negative radicand in the
// report and on the console, then the pause for the operator. Then, on the
// console and in the report, the unknown the normal equations do not
// determine, with its station and component, and the run ends (throws
// OrderlyStop).
void StopOnInversionFailure(RunUnits& io, const InversionDiagnosis& diagnosis);

}  // namespace kovlan

// A small network whose run stops at the pause after its files are open:
// station 3 hangs on one angle and one distance, so the angle has no
// redundancy and the run waits for a line at the pause.
#pragma once

namespace kovlan::e2e {

constexpr const char* kAngleWithoutRedundancy =
    "'Angulo sem redundancia'\r\n3 1 4 1 2\r\n"
    "1 1000.000 1000.000 P1\r\n2 1000.000 1100.000 P2\r\n3 1086.603 1050.000 P3\r\n"
    "1 2 3 300 0 1.0 2.0\r\n1 2 100.004 3.0\r\n1 2 100.002 3.0\r\n1 2 99.998 3.0\r\n1 3 100.001 3.0\r\n"
    "1 2 90 0 0.0 2.0\r\n1 1000.000 1000.000 0.0 0.0\r\n";

}  // namespace kovlan::e2e

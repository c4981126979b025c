// Hole diameters and hole lines (gauge lines) of steel angle sections, from the tables of
// maximum fastener holes and back marks for angles, in millimetres.
#pragma once

#include <string>

// For an angle designated by its legs and thickness ("L 80x40x6", "L 100x10"): the largest
// hole diameters of the first and second leg (d1, d2), the distances of the first and
// second hole line of the first leg from the back (w1, w2; w2 = 0 for one line) and of the
// hole line of the second leg (w3). An angle not in the table gives five zeros.
void GetAngleHoleLines(std::string designation, double* d1, double* d2, double* w1, double* w2, double* w3);

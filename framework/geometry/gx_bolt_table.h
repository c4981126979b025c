// Dimensions of metric bolts M12 to M36 for the bolt sketches and bodies, in the unit of the
// nominal diameter: head, washers and nut of the plain set and of the set with a washer under
// the head as well.
#pragma once

#include <optional>

struct BoltSize {
    double shank = 0.0;        // nominal diameter d
    double head = 0.0;         // head height k
    double nut = 0.0;          // nut height
    double acrossFlats = 0.0;  // width across flats of head and nut
    double washer = 0.0;       // washer diameter
    double washerThickness = 0.0;
    double headWasher = 0.0;  // thickness of the washer under the head; 0 for the plain set
};

// The row of a size: 12, 16, 20, 22, 24, 27, 30, 36, or the row 0 to 7 itself; none for any
// other value.
std::optional<int> BoltTableRow(int size);
// The dimensions of a row (0 to 7) for variant 0 (plain) or any other variant.
BoltSize BoltDimensions(int row, int variant);

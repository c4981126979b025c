/*
 * Looks up bolt dimensions in a constant table in two steps: BoltTableRow turns the caller's
 * number into a row index, and BoltDimensions copies that row's values for the chosen variant.
 */
#include "framework/geometry/gx_bolt_table.h"

namespace {

struct TableRow {
    int size;
    double shank, head, washer;
    double plainNut, plainFlats, plainWasher;
    double fullNut, fullFlats, fullWasher;
};

constexpr TableRow kBoltRows[] = {
    {12, 12, 8, 24, 12, 18, 8, 10, 22, 3},  {16, 16, 10, 30, 16, 24, 8, 13, 27, 4},
    {20, 20, 13, 37, 19, 30, 8, 16, 32, 4}, {22, 22, 14, 39, 20, 34, 8, 18, 36, 4},
    {24, 24, 15, 44, 22, 36, 8, 19, 36, 4}, {27, 27, 17, 50, 25, 41, 8, 22, 41, 5},
    {30, 30, 19, 56, 26, 46, 8, 24, 46, 5}, {36, 36, 23, 60, 31.5, 55, 8, 29, 55, 6},
};
constexpr int kRowCount = static_cast<int>(sizeof kBoltRows / sizeof kBoltRows[0]);

}  // namespace

std::optional<int> BoltTableRow(int size) {
    for (int row = 0; row < kRowCount; ++row) {
        if (kBoltRows[row].size == size) return row;
    }
    // The sizes start at 12 and the row indexes end at 7, so the two readings of a number cannot
    // clash: 22 gives row 3, and so does 3.
    if (size >= 0 && size < kRowCount) return size;
    return std::nullopt;
}

BoltSize BoltDimensions(int row, int variant) {
    // A row outside the table falls back to row 0, the 12 size, instead of failing.
    const TableRow& r = kBoltRows[row < 0 || row >= kRowCount ? 0 : row];
    BoltSize out;
    out.shank = r.shank;
    out.head = r.head;
    out.washer = r.washer;
    if (variant == 0) {
        out.nut = r.plainNut;
        out.acrossFlats = r.plainFlats;
        out.washerThickness = r.plainWasher;
        out.headWasher = 0.0;
    } else {
        out.nut = r.fullNut;
        out.acrossFlats = r.fullFlats;
        out.washerThickness = r.fullWasher;
        out.headWasher = r.fullWasher;
    }
    return out;
}

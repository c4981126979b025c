// What a click on a drawn element of the step joint's preview does.
#include "modules/kesbran/types/versatz.h"

namespace {

// Entries 4 "Breite", 6 "Höhe", 19 and 20 the rear and front notch depths, 21 the length in
// front of the notch; entry -1: a column of the load grid's focused row.
constexpr SPickEntry kStepJointPicks[] = {
    {2, 26016, 4, 1},   {3, 26016, 6, 1},   {4, 26017, 20, 1},  {5, 26018, 20, 1},
    {6, 26016, 21, 1},  {7, 26017, 4, 1},   {8, 26017, 6, 1},   {9, 26018, 4, 1},
    {10, 26018, 6, 1},  {11, 26018, 19, 1}, {12, 26017, 19, 1}, {13, 26030, -1, 1},
    {14, 26030, -1, 2}, {15, 26030, -1, 3}, {16, 26030, -1, 4}, {17, 26030, -1, 5},
};

}  // namespace

void CVersatz::OnGraphicPick(int code) {
    if (ResultsShown) return;
    GoToPickTarget(kStepJointPicks, "H6", code);
}

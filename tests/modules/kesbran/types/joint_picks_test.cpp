// Where a pick in the preview of a lap joint, splice plate or slotted plate leads, by the
// picked element and the type's mode.
#include "modules/kesbran/types/joint_picks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "tests/connection/design/design_fixture.h"

namespace joint_picks {
namespace {

constexpr int kNone = -99;  // no target

struct Expect {
    int element;
    int grid;  // kNone: nothing happens
    int entry = 0;
    int column = 1;
    int group = -1;
};

template <class Type>
void Check(const Type& type, const std::vector<Expect>& table, int fastenerGrid) {
    for (const Expect& e : table) {
        SCOPED_TRACE(e.element);
        const std::optional<SPickFocus> t = PickTarget(type, e.element);
        if (e.grid == kNone) {
            EXPECT_FALSE(t.has_value());
            continue;
        }
        ASSERT_TRUE(t.has_value());
        const SPickFocus want{e.grid, e.entry, e.column, e.group, e.group >= 0 ? fastenerGrid : 0};
        EXPECT_EQ(*t, want);
    }
}

using JointPicksTest = ShippedMaterials;

TEST_F(JointPicksTest, LapJoint) {
    using namespace lap_controls;
    CBlatt lap;
    lap.Nachweis = true;
    Check(lap,
          {{2, kMemberGrid, 4},
           {3, kMemberGrid, 6},
           {5, kSpacingGrid, 1},
           {6, kSpacingGrid, 0},
           {7, kFastenerGrid, 4},
           {9, kLoadGrid, SPickFocus::kFocusedRow, 1},
           {11, kLoadGrid, SPickFocus::kFocusedRow, 3},
           {14, kFastenerGrid, 14},
           {15, kSpacingGrid, 2},
           {16, kReinforcementGrid, 21},
           {17, kReinforcementGrid, 20},
           {1, kNone},
           {4, kNone},
           {12, kNone},
           {-5, kNone}},
          kFastenerGrid);
    // designed spacings have no input
    lap.Nachweis = false;
    lap.BemAuf = 0;
    Check(lap, {{5, kNone}, {6, kNone}, {15, kNone}, {7, kFastenerGrid, 4}}, kFastenerGrid);
    lap.BemAuf = 1;
    Check(lap, {{5, kSpacingGrid, 1}}, kFastenerGrid);
    lap.ResultsShown = true;
    Check(lap, {{2, kNone}, {5, kNone}, {9, kNone}}, kFastenerGrid);
}

TEST_F(JointPicksTest, SplicePlate) {
    using namespace splice_controls;
    CLasche splice;
    splice.Art = 1;
    Check(splice,
          {{2, kPlateGrid, 4},
           {3, kPlateGrid, 6},
           {5, kBeamGrid, 4},
           {6, kBeamGrid, 6},
           {7, kSpacingGrid, 1},
           {8, kSpacingGrid, 0},
           {9, kFastenerGrid, 4},
           {10, kLoadGrid, SPickFocus::kFocusedRow, 1},
           {12, kLoadGrid, SPickFocus::kFocusedRow, 3},
           {14, kFastenerGrid, 14},
           {15, kSpacingGrid, 2},
           {17, kSpacingGrid, 1},
           {18, kSpacingGrid, 0},
           {20, kSpacingGrid, 2},
           {4, kNone},
           {13, kNone},
           {16, kNone},
           {19, kNone}},
          kFastenerGrid);
    // a hinge: the hinged group's elements select group 1, the rigid ones group 0
    splice.Art = 5;
    Check(splice,
          {{7, kSpacingGrid, 1, 1, 1},
           {8, kSpacingGrid, 0, 1, 1},
           {9, kFastenerGrid, 4, 1, 1},
           {15, kSpacingGrid, 2, 1, 1},
           {17, kSpacingGrid, 1, 1, 0},
           {18, kSpacingGrid, 0, 1, 0},
           {20, kSpacingGrid, 2, 1, 0}},
          kFastenerGrid);
    splice.Art = 4;
    Check(splice, {{9, kFastenerGrid, 4}}, kFastenerGrid);
    splice.ResultsShown = true;
    Check(splice, {{2, kNone}, {7, kNone}}, kFastenerGrid);
}

TEST_F(JointPicksTest, SlottedPlate) {
    using namespace slotted_controls;
    CSchlitz slotted;
    slotted.Nachweis = true;
    slotted.System = 2;
    Check(slotted,
          {{2, kPlateGrid, 4},
           {16, kPlateGrid, 4},
           {3, kPlateGrid, 6},
           {5, kTimberGrid, 4},
           {6, kTimberGrid, 6},
           {9, kFastenerGrid, 4},
           {19, kFastenerGrid, 6},
           {10, kLoadGrid, SPickFocus::kFocusedRow, 1},
           {12, kLoadGrid, SPickFocus::kFocusedRow, 3},
           {15, kSpacingGrid, 2, 1, 1},
           {17, kSpacingGrid, 0, 1, 1},
           {18, kSpacingGrid, 1, 1, 1},
           {20, kSpacingGrid, 5, 1, 1},
           {21, kSpacingGrid, 2, 1, 0},
           {22, kSpacingGrid, 0, 1, 0},
           {23, kSpacingGrid, 1, 1, 0},
           {24, kSpacingGrid, 5, 1, 0},
           {13, kNone},
           {14, kNone},
           {25, kNone}},
          kFastenerGrid);
    slotted.System = 1;
    Check(slotted, {{17, kSpacingGrid, 0}, {22, kSpacingGrid, 0}}, kFastenerGrid);
    // designing the spacings: nothing to go to
    slotted.Nachweis = false;
    slotted.BemAuf = 0;
    Check(slotted, {{17, kNone}, {22, kNone}, {5, kTimberGrid, 4}}, kFastenerGrid);
    slotted.ResultsShown = true;
    Check(slotted, {{5, kNone}}, kFastenerGrid);
}

}  // namespace
}  // namespace joint_picks

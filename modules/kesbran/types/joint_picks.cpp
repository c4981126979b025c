/*
 * Translates the number of a picked drawing element into the input it stands for, and sends the
 * page there. Each joint type has its own PickTarget, because the same number means different
 * things: 5 is a spacing in the lap joint but a beam entry in the splice plate. The OnGraphicPick
 * methods pass the result to the page view under the type's token, and do nothing without a target
 * or a view. The mode flags of the type decide whether an input can be reached at all.
 */
#include "modules/kesbran/types/joint_picks.h"

#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"

namespace {

// Targets a fixed row of an input grid; the group stays at -1, meaning none, until InGroup sets
// one.
SPickFocus Entry(int grid, int entry) {
    return SPickFocus{grid, entry, 1, -1, 0};
}

// Load grids have one row per load, so the pick fixes only the column and leaves the row to the
// one that has the focus.
SPickFocus LoadColumn(int grid, int column) {
    return SPickFocus{grid, SPickFocus::kFocusedRow, column, -1, 0};
}

// Adds the fastener group to a finished target, together with the grid in which that group is
// selected. The target is taken by value, so the caller's copy keeps its old group.
SPickFocus InGroup(SPickFocus target, int group, int fastenerGrid) {
    target.group = group;
    target.groupGrid = fastenerGrid;
    return target;
}

}  // namespace

std::optional<SPickFocus> PickTarget(const CBlatt& lap, int element) {
    using namespace lap_controls;
    if (lap.ResultsShown) return std::nullopt;
    // the spacings are entered unless they are designed
    const bool spacings = lap.Nachweis || lap.BemAuf != 0;
    switch (element) {
        case 2:
            return Entry(kMemberGrid, 4);
        case 3:
            return Entry(kMemberGrid, 6);
        case 5:
            return spacings ? std::optional(Entry(kSpacingGrid, 1)) : std::nullopt;
        case 6:
            return spacings ? std::optional(Entry(kSpacingGrid, 0)) : std::nullopt;
        case 7:
            return Entry(kFastenerGrid, 4);
        case 9:
        case 10:
        case 11:
            // Elements 9, 10 and 11 lead to load columns 1, 2 and 3.
            return LoadColumn(kLoadGrid, element - 8);
        case 14:
            return Entry(kFastenerGrid, 14);
        case 15:
            return spacings ? std::optional(Entry(kSpacingGrid, 2)) : std::nullopt;
        case 16:
            return Entry(kReinforcementGrid, 21);
        case 17:
            return Entry(kReinforcementGrid, 20);
        default:
            return std::nullopt;
    }
}

std::optional<SPickFocus> PickTarget(const CLasche& splice, int element) {
    using namespace splice_controls;
    if (splice.ResultsShown) return std::nullopt;
    const bool hinge = splice.Art > 3;
    // With a hinge there are two fastener groups with spacings of their own, so the target must
    // also name the group; otherwise the group argument is ignored.
    const auto spacing = [&](int entry, int group) {
        const SPickFocus target = Entry(kSpacingGrid, entry);
        return hinge ? InGroup(target, group, kFastenerGrid) : target;
    };
    switch (element) {
        case 2:
            return Entry(kPlateGrid, 4);
        case 3:
            return Entry(kPlateGrid, 6);
        case 5:
            return Entry(kBeamGrid, 4);
        case 6:
            return Entry(kBeamGrid, 6);
        case 7:
            return spacing(1, 1);
        case 8:
            return spacing(0, 1);
        case 9:
            // Only kind 5 names a group for this entry; kind 4 is a hinge too, yet goes to the
            // plain entry.
            return splice.Art == 5 ? InGroup(Entry(kFastenerGrid, 4), 1, kFastenerGrid)
                                   : Entry(kFastenerGrid, 4);
        case 10:
        case 11:
        case 12:
            // The load elements start one number later than in the lap joint: 10, 11 and 12 give
            // columns 1, 2 and 3.
            return LoadColumn(kLoadGrid, element - 9);
        case 14:
            return Entry(kFastenerGrid, 14);
        case 15:
            return spacing(2, 1);
        case 17:
            return spacing(1, 0);
        case 18:
            return spacing(0, 0);
        case 20:
            return spacing(2, 0);
        default:
            return std::nullopt;
    }
}

std::optional<SPickFocus> PickTarget(const CSchlitz& slotted, int element) {
    using namespace slotted_controls;
    if (slotted.ResultsShown) return std::nullopt;
    // Elements 15, 17, 18 and 20 belong to group 1, and 21 to 24 are the same four entries for
    // group 0. The group counts only when System is 2; otherwise both sets lead to the same
    // inputs.
    const auto spacing = [&](int entry, int group) -> std::optional<SPickFocus> {
        // designed spacings have no input to go to
        if (!slotted.Nachweis && slotted.BemAuf == 0) return std::nullopt;
        const SPickFocus target = Entry(kSpacingGrid, entry);
        return slotted.System == 2 ? InGroup(target, group, kFastenerGrid) : target;
    };
    switch (element) {
        case 2:
        // Two drawing elements share this one plate entry.
        case 16:
            return Entry(kPlateGrid, 4);
        case 3:
            return Entry(kPlateGrid, 6);
        case 5:
            return Entry(kTimberGrid, 4);
        case 6:
            return Entry(kTimberGrid, 6);
        case 9:
            return Entry(kFastenerGrid, 4);
        case 19:
            return Entry(kFastenerGrid, 6);
        case 10:
        case 11:
        case 12:
            return LoadColumn(kLoadGrid, element - 9);
        case 15:
            return spacing(2, 1);
        case 17:
            return spacing(0, 1);
        case 18:
            return spacing(1, 1);
        case 20:
            return spacing(5, 1);
        case 21:
            return spacing(2, 0);
        case 22:
            return spacing(0, 0);
        case 23:
            return spacing(1, 0);
        case 24:
            return spacing(5, 0);
        default:
            return std::nullopt;
    }
}

void CBlatt::OnGraphicPick(int element) {
    if (const std::optional<SPickFocus> target = PickTarget(*this, element); target && m_pPageView)
        m_pPageView->GotoPickTarget("H2", *target);
}

void CLasche::OnGraphicPick(int element) {
    if (const std::optional<SPickFocus> target = PickTarget(*this, element); target && m_pPageView)
        m_pPageView->GotoPickTarget("H4", *target);
}

void CSchlitz::OnGraphicPick(int element) {
    if (const std::optional<SPickFocus> target = PickTarget(*this, element); target && m_pPageView)
        m_pPageView->GotoPickTarget("H5", *target);
}

void CLasche::BeforePreview(int) {
    // designing the number, the group shows what the results page found until it is left
    if (!Nachweis && BemAuf == 1 && !ResultsShown) return;
    CalcMinDistances(0);
}

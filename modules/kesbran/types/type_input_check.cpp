#include "modules/kesbran/types/type_input_check.h"

#include <algorithm>
#include <cstring>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/klebung_combinations.h"

namespace {

// The grids the checks number, per type (and kind where the pages follow it): the grid's
// control on the type's pages, and whether the message's item is the row itself (load grids)
// rather than an entry of the grid.
struct SCheckGrid {
    const char* type;
    int variant;  // kAnyKind: every kind
    int grid;
    int control;
    bool rowsAreEntries = false;
};
constexpr int kAnyKind = -1;

constexpr SCheckGrid kCheckGrids[] = {
    {"H1", kAnyKind, 0, 26009},
    {"H1", kAnyKind, 1, 26008},
    {"H1", kAnyKind, 2, 26010},
    {"H1", kAnyKind, 3, 26013},
    {"H1", kAnyKind, 4, 26011},
    {"H1", kAnyKind, 5, 26012},
    {"H1", kAnyKind, 6, 26014},
    {"H1", kAnyKind, 7, 26025, true},
    {"H2", kAnyKind, 0, 26010},
    {"H2", kAnyKind, 1, 26021},
    {"H2", kAnyKind, 2, 26107},
    {"H2", kAnyKind, 3, 26026, true},
    {"H3", kAnyKind, 0, 26012},
    {"H3", kAnyKind, 1, 26011},
    {"H3", kAnyKind, 2, 26024},
    {"H3", kAnyKind, 3, 26027, true},
    {"H4", kAnyKind, 0, 26012},
    {"H4", kAnyKind, 1, 26013},
    {"H4", kAnyKind, 2, 26022},
    {"H4", kAnyKind, 3, 26029, true},
    {"H5", kAnyKind, 0, 26014},
    {"H5", kAnyKind, 1, 26015},
    {"H5", kAnyKind, 2, 26023},
    {"H5", kAnyKind, 3, 26024},
    {"H5", kAnyKind, 4, 26028, true},
    {"H6", kAnyKind, 0, 26016},
    {"H6", kAnyKind, 1, 26017},
    {"H6", kAnyKind, 2, 26018},
    {"H6", kAnyKind, 3, 26030, true},
    // the beam support numbers the grids of all its geometry pages
    {"H7", kAnyKind, 0, 26327},
    {"H7", kAnyKind, 1, 26328},
    {"H7", kAnyKind, 2, 26330},
    {"H7", kAnyKind, 3, 26031, true},
    {"H7", kAnyKind, 4, 26095},
    {"H7", kAnyKind, 5, 26096},
    {"H7", kAnyKind, 6, 26031, true},
    {"H7", kAnyKind, 7, 26331},
    {"H7", kAnyKind, 8, 26333},
    {"H7", kAnyKind, 9, 26334},
    {"H7", kAnyKind, 10, 26031, true},
    {"H7", kAnyKind, 11, 26020},
    {"H7", kAnyKind, 12, 26021},
    {"H7", kAnyKind, 13, 26019},
    {"H7", kAnyKind, 14, 26031, true},
    {"H7", kAnyKind, 15, 26334},
    // the column foot: on a formed part (kind 0) or on a sill (kind 1)
    {"H9", 0, 0, 26335},
    {"H9", 0, 1, 26335},
    {"H9", 0, 2, 26101, true},
    {"H9", 0, 3, 26338},
    {"H9", 1, 0, 26096},
    {"H9", 1, 1, 26095},
    {"H9", 1, 2, 26101, true},
    {"H10", kAnyKind, 0, 26216},
    {"H10", kAnyKind, 1, 26215},
    {"H10", kAnyKind, 2, 26217},
    {"H10", kAnyKind, 3, 26023, true},
};

const SCheckGrid* CheckGrid(const SCheckTargets& targets, int grid) {
    for (const SCheckGrid& g : kCheckGrids)
        if (std::strcmp(g.type, targets.type) == 0 && g.grid == grid &&
            (g.variant == kAnyKind || g.variant == targets.variant))
            return &g;
    return nullptr;
}

}  // namespace

BOOL CheckTypeInput(ZVHANDLE document, CPlauCtrlV2* list, const SCheckTargets& targets, const char* loads) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input == 0) return FALSE;
    CPlausiMessageList messages;
    {
        CAnschlussPlausi check;
        check.m_combinations = ReadStoredCombinations(input);
        check.Check(input, loads ? ZVDOM_FindFirstChild(input, loads) : input, &messages, 1);
    }
    if (list == nullptr)
        return std::none_of(messages.begin(), messages.end(),
                            [](const CPlausiMessages& m) { return m.m_bError; });
    list->RemoveAllMessages();
    if (targets.view) targets.view->BindPlausibilityList(*list);
    for (const CPlausiMessages& m : messages) {
        // without the input pages the messages lead to their tab only
        CZEVGridCtrl* grid = nullptr;
        int row = -1;
        if (const SCheckGrid* g = CheckGrid(targets, m.m_nGrid); g && targets.view)
            grid = targets.view->CheckTarget(targets.type, m.m_nPage, g->control, m.m_nItem,
                                             g->rowsAreEntries, row);
        list->AddMessage(m.m_bError ? CPlauCtrlV2::kError : CPlauCtrlV2::kWarning,
                         (m.m_bError ? "Fehler: " : "Hinweis: ") + m.m_strText, m.m_nPage, grid,
                         grid ? row : -1, grid ? m.m_nColumn : -1);
    }
    return list->GetErrorCount() == 0;
}

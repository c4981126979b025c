// The input check of a connection type's position, as every type's data object runs it: the
// connection domain's check over "input", its messages handed to the list of the input pages,
// each with the page, grid and cell its jump leads to.
#pragma once

#include <span>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;
class CTypePageView;

// A grid the checks number on a type's pages, for the variant of its pages that the
// position's kind chooses (kAnyKind every variant): the grid's control, and whether the
// message's item is the row itself (load grids) rather than an entry of the grid.
struct SCheckGrid {
    int variant;
    int grid;
    int control;
    bool rowsAreEntries = false;
};
inline constexpr int kAnyKind = -1;

// Where the messages of a type lead: the dialog that shows its pages (none without one), the
// type, the variant of its pages that the position's kind chooses and the grids its checks
// number.
struct SCheckTargets {
    CTypePageView* view = nullptr;
    const char* type = "";
    int variant = 0;
    std::span<const SCheckGrid> grids;
};

// FALSE without "input". Without a list: TRUE when the check finds no error; with one, the
// list holds the messages and TRUE means it holds no error.
// `loads`: the child of "input" that holds the loads, when a type keeps them apart.
BOOL CheckTypeInput(ZVHANDLE document, CPlauCtrlV2* list, const SCheckTargets& targets,
                    const char* loads = nullptr);

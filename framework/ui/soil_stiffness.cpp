#include "framework/ui/soil_stiffness.h"

#include <iterator>

#include "framework/ui/menu_creator.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/window.h"

namespace {

struct SoilRow {
    const char* text;  // the tab puts the range in the menu's shortcut column
    double modulus;
};

constexpr SoilRow kSoilRows[] = {
    {"Torf \t(0.4-1.0 MN/m²)", 0.7},
    {"Schlick Klei, org. fett \t(0.5-3.0 MN/m²)", 1.75},
    {"Ton, breiig \t(0.4-1.0 MN/m²)", 0.7},
    {"Ton, leicht knetbar,weich \t(1.5-3.0 MN/m²)", 2.25},
    {"Schlick Klei, org. mager \t(2.0-5.0 MN/m²)", 3.5},
    {"Ton, leicht knetbar, steif \t(3.0-6.0 MN/m²)", 4.5},
    {"Schluff \t(3.0-8.0 MN/m²)", 5.5},
    {"Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)", 6},
    {"Ton, halbfest \t(6.0-20.0 MN/m²)", 13},
    {"Lehm, Geschiebemergel, fest \t(6.0-50.0 MN/m²)", 28},
    {"Ton, hart \t(8.0-50.0 MN/m²)", 29},
    {"Sand, locker, rund \t(40.0-80.0 MN/m²)", 60},
    {"Sand, locker, eckig \t(50.0-100.0 MN/m²)", 75},
    {"Sand, mitteldicht, rund \t(80.0-160.0 MN/m²)", 120},
    {"Sand, mitteldicht, eckig \t(100.0-200.0 MN/m²)", 150},
    {"Kies, ohne Sand, hart \t(100.0-200.0 MN/m²)", 150},
    {"Naturschotter, scharfkantig \t(150.0-300.0 MN/m²)", 225},
};

}  // namespace

double PickSoilStiffness(CWnd* owner) {
    CMenuCreator menu;
    // Command id k stands for row k; 0 is left for a dismissed menu.
    for (UINT id = 1; const SoilRow& row : kSoilRows) menu.AddItem(row.text, id++, FALSE, FALSE);
    POINT cursor{};
    GetCursorPos(&cursor);
    const UINT chosen = menu.TrackPopup(static_cast<int>(cursor.x), static_cast<int>(cursor.y),
                                        owner ? owner->GetSafeHwnd() : nullptr);
    if (chosen < 1 || chosen > std::size(kSoilRows)) return 0.0;
    return kSoilRows[chosen - 1].modulus;
}

/*
 * Ties the pages of the section, panel and storey modules to one dialog and its tabs, and turns
 * picks in the drawings into focus moves or choices on those pages. Constant tables hold the
 * layout: the page slots, the page behind each tab, the tab titles and the grids of the input
 * check. The page enumeration indexes the slots, so page lookups and the tab table both rest on
 * the slot order. A lookup that finds no fitting page ends in a null pointer, and the pick is then
 * dropped.
 */
#include "modules/tramvel/shell/holz_dlg.h"

#include <memory>

#include "framework/ui/dialogs/frame_resources.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/einst_q1.h"
#include "modules/tramvel/pages/einst_t1.h"
#include "modules/tramvel/pages/einst_t2.h"
#include "modules/tramvel/pages/ergs_q1.h"
#include "modules/tramvel/pages/ergs_t1.h"
#include "modules/tramvel/pages/ergs_t2.h"
#include "modules/tramvel/pages/geom_q1.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/pages/last_h_t2.h"
#include "modules/tramvel/pages/last_q1.h"
#include "modules/tramvel/pages/last_t1.h"
#include "modules/tramvel/pages/last_t2.h"
#include "modules/tramvel/pages/mate_t2.h"
#include "modules/tramvel/pages/rippen_t1.h"
#include "modules/tramvel/pages/tafel_t2.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/pages/verb_t2.h"

namespace {

// One function per page type with a common signature lets the constexpr slot table hold plain
// pointers; a page object exists only once its maker is called.
template <class Page>
std::unique_ptr<CModulePage> Make() {
    return std::make_unique<Page>();
}

// The pages in the order of the dialog's members; pages not built yet have no maker.
constexpr SPageSlot kSlots[] = {
    // Q1/Q2: settings, geometry, loads, results
    {26005, "Q1", Make<CH1Einst>},
    {26007, "Q1", Make<CH1Geom>},
    {26035, "Q1", Make<CH1Last>},
    {26100, "Q1", Make<CH1Ergs>},
    // T1: settings, ribs, loads, results
    {26008, "T1", Make<CT1Einst>},
    {3203, "T1", Make<CT1Rippen>},
    {3010, "T1", Make<CT1Last>},
    {26013, "T1", Make<CT1Ergs>},
    // T2: settings, storey, panel, materials, fasteners, panel loads, global loads, results
    {26015, "T2", Make<CT2Einst>},
    {26016, "T2", Make<CT2Gesch>},
    {26017, "T2", Make<CT2Tafel>},
    {26019, "T2", Make<CT2Mate>},
    {26020, "T2", Make<CT2Verb>},
    {26021, "T2", Make<CT2Last>},
    {26022, "T2", Make<CT2LastH>},
    {26023, "T2", Make<CT2Ergs>},
};

// Positions in kSlots, so both lists must keep the same order. If a page were put first in kSlots
// alone, kH1Geom (1) would reach the CH1Einst page, its cast to CH1Geom would give null, and
// section picks would be lost without a message.
enum : int {
    kH1Einst = 0,
    kH1Geom,
    kH1Last,
    kH1Ergs,
    kT1Einst,
    kT1Rippen,
    kT1Last,
    kT1Ergs,
    kT2Einst,
    kT2Gesch,
    kT2Tafel,
    kT2Mate,
    kT2Verb,
    kT2Last,
    kT2LastH,
    kT2Ergs,
};

// Q1 and Q2 share their slots. The T2 tabs do not follow the slot order: tab 3 shows the materials
// (slot 11) and tab 4 the ribs (slot 10).
constexpr STabPage kTabPages[] = {
    {"Q1", 1, kAnyVariant, kH1Einst},  {"Q1", 2, kAnyVariant, kH1Geom},  {"Q1", 3, kAnyVariant, kH1Last},
    {"Q1", 4, kAnyVariant, kH1Ergs},   {"Q2", 1, kAnyVariant, kH1Einst}, {"Q2", 2, kAnyVariant, kH1Geom},
    {"Q2", 3, kAnyVariant, kH1Last},   {"Q2", 4, kAnyVariant, kH1Ergs},  {"T1", 1, kAnyVariant, kT1Einst},
    {"T1", 2, kAnyVariant, kT1Rippen}, {"T1", 3, kAnyVariant, kT1Last},  {"T1", 4, kAnyVariant, kT1Ergs},
    {"T2", 1, kAnyVariant, kT2Einst},  {"T2", 2, kAnyVariant, kT2Gesch}, {"T2", 3, kAnyVariant, kT2Mate},
    {"T2", 4, kAnyVariant, kT2Tafel},  {"T2", 5, kAnyVariant, kT2Verb},  {"T2", 6, kAnyVariant, kT2Last},
    {"T2", 7, kAnyVariant, kT2LastH},  {"T2", 8, kAnyVariant, kT2Ergs},
};

// The storey's tab 4 is its panel page, not results: only its last tab calculates. A module
// outside the table gets the storey's nine tabs; the wall type T3 has its own, but no pages.
constexpr STabRow kTabRows[] = {
    {"Q1", {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1},
    {"Q2", {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1},
    {"T1", {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 2},
    {"T3", {"Rippen", "Beplankung", "Lasten", "Ergebnisse"}, 8, 2, 1},
    {nullptr,
     {"Geschoss", "Materialien", "Rippen", "Verbindungsmittel", "Tafelbezogene Lasten", "Globale Lasten",
      "Ergebnisse"},
     8,
     2,
     1},
};

}  // namespace

SMainDlgTexts HolzDlgTexts() {
    return {kTramvelResources, "mirbel_i_holz", "Holzdlg", {"Steuerwerte"}, true};
}

void RegisterTramvelResources() {
    // The initializer of the local static runs on the first call only, so further dialogs do not
    // repeat the registration from here.
    static const bool registered = [] {
        RegisterFrameResources(kTramvelResources);
        RegisterTramvelPageResources();
        RegisterTramvelDialogResources();
        return true;
    }();
    (void)registered;
}

CHolzDlg::CHolzDlg() : CModuleMainDlg(m_data, HolzDlgTexts()) {
    RegisterTramvelResources();
    BuildPages();
    // Must follow BuildPages: SetDialog hands the module objects to the pages that exist at that
    // moment.
    m_data.SetDialog(this);
    // until a position is read; every access is bounded, and reading sizes it by the tabs
    m_data.m_annotations.resize(3);
}

CHolzDlg::~CHolzDlg() = default;

const CRuntimeClass* CHolzDlg::GetThisClass() {
    static const CRuntimeClass c{"CHolzDlg", CModuleMainDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CHolzDlg::GetRuntimeClass() const {
    return GetThisClass();
}

std::span<const SPageSlot> CHolzDlg::Slots() {
    return kSlots;
}
std::span<const STabPage> CHolzDlg::TabPageTable() {
    return kTabPages;
}
std::span<const STabRow> CHolzDlg::TabRowTable() {
    return kTabRows;
}

void CHolzDlg::OnSectionPick(int code) {
    // While the results page is shown, a pick neither changes the section type nor reaches the
    // geometry page.
    if (const CModulePage* results = Page(kH1Ergs); results && results->IsShown()) return;
    // Codes 91 to 98 become the section types 0 to 7, so a pick of 93 takes type 2. Other codes go
    // to the geometry page.
    if (code >= 91 && code <= 98) {
        if (auto* settings = dynamic_cast<CH1Einst*>(Page(kH1Einst))) settings->TakeSectionType(code - 91);
        return;
    }
    if (auto* geometry = dynamic_cast<CH1Geom*>(Page(kH1Geom))) geometry->OnGraphicPick(code);
}

namespace {

// The grids each type's input check numbers, by their controls on the type's pages.
struct SCheckGrid {
    const char* type;
    int number;
    int control;
};
// Type and number together form the key, as the numbers start at 0 for each type. The storey's
// height grid has number 6 although it shares its page with number 0.
constexpr SCheckGrid kCheckGrids[] = {
    {"Q1", 0, CH1Geom::kGrids[0]},    {"Q1", 1, CH1Geom::kGrids[1]},  {"Q1", 2, CH1Geom::kGrids[2]},
    {"Q1", 3, CH1Last::kGrid},        {"T1", 0, CT1Rippen::kRibGrid}, {"T1", 1, CT1Rippen::kPanelGrid},
    {"T1", 2, CT1Rippen::kPlankGrid}, {"T1", 3, CT1Last::kGrid},      {"T2", 0, CT2Gesch::kWallGrid},
    {"T2", 1, CT2Mate::kGrid},        {"T2", 2, CT2Tafel::kGrid},     {"T2", 3, CT2Verb::kGrid},
    {"T2", 4, CT2Last::kGrid},        {"T2", 5, CT2LastH::kGrid},     {"T2", 6, CT2Gesch::kHeightGrid},
};

}  // namespace

CZEVGridCtrl* CHolzDlg::CheckGrid(const std::string& type, int number) const {
    // the two composite sections share their pages
    const std::string pages = type == "Q2" ? "Q1" : type;
    for (const SCheckGrid& g : kCheckGrids) {
        if (pages != g.type || g.number != number) continue;
        // Only a page that has its window and is shown can answer. A grid on a hidden tab gives
        // null, so its tab has to be shown before the grid is asked for.
        for (int slot = 0; slot < PageCount(); ++slot)
            if (CModulePage* page = Page(slot); page && page->GetSafeHwnd() && page->IsShown())
                if (auto* grid = dynamic_cast<CZEVGridCtrl*>(page->GetDlgItem(g.control))) return grid;
    }
    return nullptr;
}

bool CHolzDlg::SectionSettingsShown() const {
    const CModulePage* page = Page(kH1Einst);
    return page && page->IsShown();
}

bool CHolzDlg::SectionGeometryShown() const {
    const CModulePage* page = Page(kH1Geom);
    return page && page->IsShown();
}

void CHolzDlg::OnPanelPick(int code) {
    if (auto* geometry = dynamic_cast<CT1Rippen*>(Page(kT1Rippen))) geometry->OnGraphicPick(code);
}

void CHolzDlg::OnStoreySketchPick(int code) {
    CT2Gesch* storey = StoreyPage();
    auto* ribs = dynamic_cast<CT2Tafel*>(Page(kT2Tafel));
    auto* materials = dynamic_cast<CT2Mate*>(Page(kT2Mate));
    // The cases below use the grids of all three pages without further checks.
    if (!storey || !ribs || !materials) return;
    // the sketch answers beside the pages whose grids hold its values only
    if (!storey->IsShown() && !ribs->IsShown() && !materials->IsShown()) return;
    const int walls = m_data.m_T2.WallCount();
    // Turns a grid's focus row into a wall number. With 4 walls, rows 1 to 4 pass; row 0, row 5 or
    // a grid without a window gives -1.
    const auto wallRow = [walls](const CZEVGridCtrl& grid) {
        const int row = grid.GetSafeHwnd() ? grid.GetFocusRow() : -1;
        return row >= 1 && row <= walls ? row : -1;
    };
    // The rib grid's focus row also picks the wall for the values on the storey page, whatever row
    // has the focus there.
    const int r = wallRow(ribs->m_grid);
    const auto rib = [&](int col) {
        if (r > 0) ribs->m_grid.GotoCell(r, col);
    };
    // the storey page's values: that page is shown first, so its grid can take the focus
    const auto onStoreyPage = [&](CZEVGridCtrl& grid, int row, int col) {
        // Row 0 must pass, as the height cell lies in it. A wall value without a wall arrives as
        // -1, and the tab then stays as it is.
        if (row < 0) return;
        // Has to match the tab number that kTabPages gives kT2Gesch.
        Tabs().SetCurSel(2);
        ShowTabPage();
        grid.GotoCell(row, col);
    };
    switch (code) {
        case 11:
            return rib(CT2TafelGrid::kEdge);
        case 12:
            return rib(CT2TafelGrid::kMiddle);
        case 13:
            return rib(CT2TafelGrid::kHead);
        case 14:
            return rib(CT2TafelGrid::kFoot);
        case 23:
            return rib(CT2TafelGrid::kFirstField);
        case 24:
            return rib(CT2TafelGrid::kMiddleField);
        case 15:
            return onStoreyPage(storey->m_walls, r, CT2GeschGrid::kTiefe);
        case 21:
            return onStoreyPage(storey->m_walls, r, CT2GeschGrid::kXA);
        case 22:
            // The height has a fixed cell, so this pick works even when no wall row has the focus.
            return onStoreyPage(storey->m_height, 0, 1);
        case 31:
        case 32:
            // Plank thicknesses go by the material grid's own focus row, which can be another wall
            // than r.
            if (const int m = wallRow(materials->m_grid); m > 0)
                materials->m_grid.GotoCell(m,
                                           code == 31 ? CT2MateGrid::kThickness1 : CT2MateGrid::kThickness2);
            return;
        default:
            return;
    }
}

CT2Gesch* CHolzDlg::StoreyPage() const {
    return dynamic_cast<CT2Gesch*>(Page(kT2Gesch));
}

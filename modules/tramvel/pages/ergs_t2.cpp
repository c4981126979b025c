/*
 * Shows the results of a storey's walls: a tree of the walls, each with its extremes and design
 * combinations and their checks, beside a chart and a value grid. FillTree packs node kind, wall,
 * combination and check into each item; a selection is unpacked by ItemOf and handed to ShowItem.
 * That clears m_values and m_shownRows, lets the item's case fill them, and only then updates the
 * grid and its row visibility. Items are checked against the storey when selected, since the tree
 * may be older than the results.
 */
#include "modules/tramvel/pages/ergs_t2.h"

#include <string>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/pages/wall_result_rows.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"

namespace {

// A check's rows: the rows shown, then groups of value rows with the result key that picks
// their combination among the extremes and the result keys of their values.
struct SValueGroup {
    int decisiveKey;
    int firstRow;
    std::array<int, 4> keys;
    int count;
};
// The rows in shown appear whether or not a result is found; a value without one stays 0. Only the
// first shownCount and groupCount entries are used, the rest is padding.
struct SCheck {
    const char* title;
    std::array<int, 5> shown;
    int shownCount;
    std::array<SValueGroup, 2> groups;
    int groupCount;
};
// Indexed directly by the check number, so the order must follow the check constants. The group
// {82, 22, {53, 49}, 2} puts result 53 into row 22 and 49 into row 23, under the extremes from the
// combination that key 82 picks.
const SCheck kChecks[] = {
    {"Knicken der Rippen", {5, 6, 7, 8, 9}, 5, {{{78, 6, {23, 33, 20, 30}, 4}}}, 1},
    {"Zug in den Rippen", {10, 11}, 2, {{{83, 11, {15}, 1}}}, 1},
    {"Querpressung Randrippe", {12, 13, 14}, 3, {{{85, 13, {10, 12}, 2}}}, 1},
    // the header row (15 or 16) follows the count of middle ribs
    {"Querpressung Mittelrippe", {17, 18}, 2, {{{84, 17, {11, 13}, 2}}}, 1},
    {"Beplankung vertikal", {19, 20, 21, 22, 23}, 5, {{{80, 20, {52, 48}, 2}, {82, 22, {53, 49}, 2}}}, 2},
    {"Beplankung horizontal", {24, 25, 26, 27, 28}, 5, {{{79, 25, {50, 46}, 2}, {81, 27, {51, 47}, 2}}}, 2},
};

}  // namespace

// The + 1 turns the -1 for none into 0, which would otherwise set the bits of the neighbouring
// fields. Check 3 of combination 4 contributes 3 * 8 = 24 and 5 * 64 = 320. The masks in ItemOf
// must match these widths.
LPARAM CT2Ergs::ItemData(const SItem& item) {
    // node 3 bits, check 3 bits, combination + 1 20 bits, the wall + 1 above
    return static_cast<LPARAM>(item.node) | static_cast<LPARAM>(item.check) << 3 |
           static_cast<LPARAM>(item.combination + 1) << 6 | static_cast<LPARAM>(item.wall + 1) << 26;
}

CT2Ergs::SItem CT2Ergs::ItemOf(LPARAM data) {
    SItem item;
    item.node = static_cast<ENode>(data & 7);
    item.check = static_cast<int>((data >> 3) & 7);
    item.combination = static_cast<int>((data >> 6) & 0xFFFFF) - 1;
    item.wall = static_cast<int>(data >> 26) - 1;
    return item;
}

CT2Ergs::CT2Ergs() : CMemberPage(kT2ErgsTemplate, {"T2"}, "T2Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT2Ergs::GetThisClass() {
    static const CRuntimeClass c{"CT2Ergs", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Ergs::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Ergs::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnNotifyEntry<CT2Ergs>(TVN_SELCHANGED, kTree, &CT2Ergs::OnTreeSelChanged),
                                 OnCommandEntry<CT2Ergs>(kActiveButton, &CT2Ergs::OnActiveWalls),
                                 OnCommandEntry<CT2Ergs>(kDocumentButton, &CT2Ergs::OnDocument)}};
    return &map;
}

BOOL CT2Ergs::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kTree, m_tree);
    BindControl(kGrid, m_grid);
    BuildGrid();
    return TRUE;
}

void CT2Ergs::BuildGrid() {
    BuildWallResultGrid(m_grid, m_values, [this](const char* text) { return Translate(text); });
    // Until this is set ExchangePage leaves the grid out, so an exchange during the base
    // OnInitDialog would not touch a grid without rows.
    m_bGridBuilt = true;
}

BOOL CT2Ergs::ExchangePage(BOOL bSave) {
    if (m_bGridBuilt) m_grid.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

// Only marks rows, adding to earlier marks; ShowItem passes the marks to the grid. Numbers outside
// the grid are ignored.
void CT2Ergs::ShowRows(std::initializer_list<int> rows) {
    for (const int row : rows)
        if (row >= 0 && row < kRows) m_shownRows[static_cast<std::size_t>(row)] = true;
}

void CT2Ergs::OnPageShown() {
    if (!m_pT2 || !ServesPosition()) return;
    // Emptied before the exchange, so the grid does not come up with the values of the last visit.
    m_shownRows.fill(false);
    m_values.fill(0);
    UpdateData(FALSE);
    HideWallResultRows(m_grid);
    m_pT2->bUtilisationView = true;
    if (m_pPreview) m_pPreview->ShowView(CModulePreview::kView2D);
    m_chart = {-1, -1};
    m_pT2->ZeichneAuslastungen(-1, -1);
    FillTree();
}

void CT2Ergs::OnPageHidden() {
    // the results are the calculation's: nothing to store
    if (m_pT2) m_pT2->bUtilisationView = false;
    LeaveDocumentView();
}

void CT2Ergs::FillTree() {
    if (!m_tree.GetSafeHwnd() || !m_pT2) return;
    const CT2& st = *m_pT2;
    m_tree.DeleteAllItems();
    const auto add = [this](const std::string& text, HTREEITEM parent, const SItem& item, HTREEITEM after) {
        HTREEITEM inserted = m_tree.InsertItem(text, parent, after);
        m_tree.SetItemData(inserted, ItemData(item));
        return inserted;
    };
    HTREEITEM root = add(Translate("Ergebnisse"), TVI_ROOT, {}, TVI_SORT);
    const std::string wallFormat = Translate("Wand %i"), combinationFormat = Translate("Kollektiv %i");
    const auto checks = [&](HTREEITEM parent, int wall, int combination) {
        const int middle = st.Wall(wall).MRip;
        for (int check = kBuckling; check <= kPlankingHorizontal; ++check) {
            if (check == kMiddleRibs && middle == 0) continue;
            const char* title =
                check == kMiddleRibs && middle != 1 ? "Querpressung Mittelrippen" : kChecks[check].title;
            add(Translate(title), parent, {kCheck, wall, combination, check}, TVI_SORT);
        }
    };
    for (int wall = 1; wall <= st.WallCount(); ++wall) {
        const CHOLZT2_Waende& w = st.Wall(wall);
        // Walls left out here keep their number: if wall 2 is skipped, the tree goes from 1 to 3.
        if (w.aktiv == 0 || w.Massiv == 1) continue;
        HTREEITEM node = add(Format(wallFormat.c_str(), wall), root, {kWall, wall, -1, 0}, TVI_LAST);
        checks(add(Translate("Extremale Ergebnisse"), node, {kExtremes, wall, -1, 0}, TVI_LAST), wall, -1);
        for (std::size_t j = 0; j < w.m_aSNLK.size(); ++j) {
            const std::string& kind = w.m_aSNLK[j].art;
            // The index counts the other kinds as well, so it still fits m_aErgs in ShowItem: j =
            // 2 reads Kollektiv 3 even if the first two are skipped.
            if (kind != "Ed" && kind != "Ed,A") continue;
            const int combination = static_cast<int>(j);
            checks(add(Format(combinationFormat.c_str(), combination + 1), node,
                       {kCombination, wall, combination, 0}, TVI_LAST),
                   wall, combination);
        }
    }
    m_tree.Expand(root, TVE_EXPAND);
}

void CT2Ergs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    if (result) *result = 0;
    if (!m_pT2 || !m_tree.GetSafeHwnd()) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    ShowItem(ItemOf(m_tree.GetItemData(item)));
}

void CT2Ergs::ShowItem(const SItem& item) {
    CT2& st = *m_pT2;
    m_shownRows.fill(false);
    m_values.fill(0);
    // a wall or combination the storey no longer holds shows the storey
    const bool wall = item.wall >= 1 && item.wall <= st.WallCount();
    // Zero for an unknown wall, so that Wall is not asked for a number outside the storey and no
    // combination is accepted.
    const int combinations = wall ? static_cast<int>(st.Wall(item.wall).m_aErgs.size()) : 0;
    const bool combination = item.combination >= 0 && item.combination < combinations;
    // Falls back in steps: the root or an unknown wall gives the storey, an unknown combination
    // the wall alone.
    m_chart = {wall && item.node != kRoot ? item.wall : -1, combination ? item.combination : -1};
    st.ZeichneAuslastungen(m_chart.first, m_chart.second);
    if (item.node == kCombination && combination) {
        const CHOLZT12_Ergs& e = st.Wall(item.wall).m_aErgs[static_cast<std::size_t>(item.combination)];
        // Results 58 and 59 are fractions of 1: 0.25 and 0.15 give 60, 25 and 15 percent. With
        // zwei 0 only 58 is taken off, leaving 75 and 25.
        if (st.Wall(item.wall).zwei != 0) {
            m_values[1] = 100 * (1 - e[58] - e[59]);
            m_values[3] = 100 * e[58];
            m_values[4] = 100 * e[59];
            ShowRows({0, 1, 3, 4});
        } else {
            m_values[1] = 100 * (1 - e[58]);
            m_values[2] = 100 * e[58];
            ShowRows({0, 1, 2});
        }
    } else if (item.node == kCheck && wall && item.check >= kBuckling && item.check <= kPlankingHorizontal) {
        ShowCheck(item.wall, item.combination, item.check);
    }
    UpdateData(FALSE);
    for (int row = 0; row < kRows; ++row) {
        int titleRow = 0, titleCol = 0, valueRow = 0, valueCol = 0;
        // The grid row of an entry is looked up from the cell of its value, not taken to equal the
        // entry's number.
        m_grid.GetEntryCells(row, &titleRow, &titleCol, &valueRow, &valueCol);
        m_grid.ShowRow(valueRow, m_shownRows[static_cast<std::size_t>(row)] ? TRUE : FALSE);
    }
    m_grid.Invalidate();
}

void CT2Ergs::ShowCheck(int wall, int combination, int check) {
    const CT2& st = *m_pT2;
    const CHOLZT2_Waende& w = st.Wall(wall);
    const SCheck& c = kChecks[check];
    if (check == kMiddleRibs) ShowRows({w.MRip == 1 ? 15 : 16});
    for (int k = 0; k < c.shownCount; ++k) ShowRows({c.shown[static_cast<std::size_t>(k)]});
    for (int g = 0; g < c.groupCount; ++g) {
        const SValueGroup& group = c.groups[static_cast<std::size_t>(g)];
        // the extremes take each check's decisive combination
        const int at = combination >= 0 ? combination : st.Decisive(wall, group.decisiveKey);
        // An index outside the results, from an outdated item or for want of a decisive
        // combination, leaves this group's values at 0 while its rows stay visible. Each group is
        // resolved on its own, so under the extremes rows 20 and 21 can come from another
        // combination than 22 and 23.
        if (at < 0 || at >= static_cast<int>(w.m_aErgs.size())) continue;
        const CHOLZT12_Ergs& e = w.m_aErgs[static_cast<std::size_t>(at)];
        for (int k = 0; k < group.count; ++k)
            m_values[static_cast<std::size_t>(group.firstRow + k)] =
                e[group.keys[static_cast<std::size_t>(k)]];
    }
}

void CT2Ergs::OnActiveWalls() {
    if (!m_pT2) return;
    UpdateData(TRUE);
    CT2AktivSteu dialog(this);
    dialog.m_pT2 = m_pT2;
    // The dialog's return value is not looked at, so the steps below run however it was closed.
    dialog.DoModal();
    // shown again, the results tab calculates the storey anew and rebuilds the page
    if (!m_pMainDlg) return;
    ShowWindow(SW_HIDE);
    m_pMainDlg->ShowTabPage();
}

void CT2Ergs::OnDocument() {
    if (m_pMainDlg) m_pMainDlg->Position().OpenOutput();
}

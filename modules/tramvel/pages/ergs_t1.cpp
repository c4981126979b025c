/*
 * Shows the results of a wall panel: a tree of the extremes and the design combinations with their
 * checks, a utilisation chart, and a grid of values. Each item carries its combination and check
 * packed into one number. A selection goes through OnTreeSelChanged to ShowItem, which hides all
 * rows, draws the chart and lets ShowLoadShares or ShowGroup fill m_values and reveal their rows.
 * The values must be written before UpdateGridData(FALSE) carries them into the grid.
 */
#include "modules/tramvel/pages/ergs_t1.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "framework/helpers/tree_paths.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/pages/wall_result_rows.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/format.h"

namespace {

// A check group of the tree: its item text, the rows it shows and the values it puts there,
// each value from the combination that governs it (the decisive key) among the extremes.
struct SGroupValue {
    int row;
    int key;
    int decisiveKey;
};
struct SResultGroup {
    CT1Ergs::EItem item;
    const char* text;
    int header;  // the group's title row (the middle ribs: for one rib; the next for more)
    std::array<SGroupValue, 4> values;
    int count;
};
// An entry {6, 23, 78} puts result 23 into row 6, under the extremes from the combination
// Decisive(78) names. One group may use two decisive keys: vertical planking fills rows 20 and 21
// through key 80 but 22 and 23 through key 82, so its values can stem from different combinations.
constexpr SResultGroup kGroups[] = {
    {CT1Ergs::kBuckling, "Knicken der Rippen", 5, {{{6, 23, 78}, {7, 33, 78}, {8, 20, 78}, {9, 30, 78}}}, 4},
    {CT1Ergs::kTension, "Zug in den Rippen", 10, {{{11, 15, 83}}}, 1},
    {CT1Ergs::kEdgeRibBearing, "Querpressung Randrippe", 12, {{{13, 10, 85}, {14, 12, 85}}}, 2},
    {CT1Ergs::kMiddleRibBearing, "Querpressung Mittelrippe", 15, {{{17, 11, 84}, {18, 13, 84}}}, 2},
    {CT1Ergs::kPlankingVertical,
     "Beplankung vertikal",
     19,
     {{{20, 52, 80}, {21, 48, 80}, {22, 53, 82}, {23, 49, 82}}},
     4},
    {CT1Ergs::kPlankingHorizontal,
     "Beplankung horizontal",
     24,
     {{{25, 50, 79}, {26, 46, 79}, {27, 51, 81}, {28, 47, 81}}},
     4},
};

const SResultGroup* GroupOf(int item) {
    for (const SResultGroup& g : kGroups)
        if (g.item == item) return &g;
    return nullptr;
}

// A combination's own number put into a translated path; the text is never a format.
std::string WithNumber(std::string text, int number) {
    const std::size_t at = text.find("%i");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace

CT1Ergs::CT1Ergs() : CMemberPage(kT1ErgsTemplate, {"T1"}, "T1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT1Ergs::GetThisClass() {
    static const CRuntimeClass c{"CT1Ergs", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1Ergs::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT1Ergs::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnNotifyEntry<CT1Ergs>(TVN_SELCHANGED, kTree, &CT1Ergs::OnTreeSelChanged),
                                 OnCommandEntry<CT1Ergs>(kDocumentButton, &CT1Ergs::OnDocument)}};
    return &map;
}

BOOL CT1Ergs::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kTree, m_tree);
    BindControl(kGrid, m_grid);
    // Needs the bound grid. The grid is built on m_values, so the rest of the page fills that
    // array and asks the grid to update.
    BuildWallResultGrid(m_grid, m_values, [this](const char* text) { return Translate(text); });
    return TRUE;
}

BOOL CT1Ergs::ExchangePage(BOOL bSave) {
    m_grid.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CT1Ergs::OnPageShown() {
    if (!m_pT1 || !ServesPosition()) return;
    HideWallResultRows(m_grid);
    m_pT1->bShowChart = true;
    if (m_pPreview) m_pPreview->ShowView(CModulePreview::kView2D);
    DrawChart(-1);
    FillTree();
}

void CT1Ergs::OnPageHidden() {
    if (m_pT1) m_pT1->bShowChart = false;
    LeaveDocumentView();
}

void CT1Ergs::DrawChart(int combination) {
    // results read from a document may name a combination they do not hold: no chart then
    try {
        m_pT1->DrawUtilisationCharts(combination);
    } catch (const std::invalid_argument&) {
        // Clears what an earlier item or a broken-off drawing left behind.
        if (m_pT1->Graph2D) m_pT1->Graph2D->Clear();
    }
}

void CT1Ergs::FillTree() {
    if (!m_tree.GetSafeHwnd() || !m_pT1) return;
    const CT1& p = *m_pT1;
    m_tree.DeleteAllItems();
    const auto add = [this](const std::string& path, LPARAM data, HTREEITEM after) {
        HTREEITEM item = nullptr;
        InsertTreeItemByPath(&item, path, &m_tree, after, FALSE);
        if (item) m_tree.SetItemData(item, data);
    };
    add(Translate("Ergebnisse"), ItemData(-1, kGroup), TVI_LAST);
    add(Translate("Ergebnisse\\Extremale Ergebnisse"), ItemData(-1, kGroup), TVI_LAST);
    // only the design situations of the ultimate limit state, numbered among all combinations
    std::vector<int> combinations;
    // One index serves both lists, so the shorter one ends the loop. It counts the skipped
    // situations too: if only the third combination qualifies, c is 2 and the item reads 3.
    for (std::size_t j = 0; j < p.m_aErgs.size() && j < p.m_aSNLK.size(); ++j) {
        const std::string& situation = p.m_aSNLK[j].art;
        if (situation != "Ed" && situation != "Ed,A") continue;
        const int c = static_cast<int>(j);
        combinations.push_back(c);
        add(WithNumber(Translate("Ergebnisse\\Kollektiv %i"), c + 1), ItemData(c, kGroup), TVI_LAST);
    }
    const char* middle = p.Rippen == 1 ? "Querpressung Mittelrippe" : "Querpressung Mittelrippen";
    const auto addGroups = [&](const std::string& parent, int c) {
        for (const SResultGroup& g : kGroups) {
            // Without middle ribs there is no such check to show.
            if (g.item == kMiddleRibBearing && p.Rippen < 1) continue;
            const char* text = g.item == kMiddleRibBearing ? middle : g.text;
            // The whole path is the key for the translation, with %i still in it, so the number
            // can go in only afterwards. For c = 2 the buckling item has Kollektiv 3 in its path
            // and stores (2 + 1) * 16 + 1 = 49.
            std::string path = Translate((parent + "\\" + text).c_str());
            if (c >= 0) path = WithNumber(path, c + 1);
            add(path, ItemData(c, g.item), TVI_SORT);
        }
    };
    addGroups("Ergebnisse\\Extremale Ergebnisse", -1);
    for (const int c : combinations) addGroups("Ergebnisse\\Kollektiv %i", c);
    HTREEITEM root = m_tree.GetRootItem();
    if (root) m_tree.Expand(root, TVE_EXPAND);
}

void CT1Ergs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    // Set first so that the early returns below answer the notification too.
    if (result) *result = 0;
    if (!m_pT1 || !m_tree.GetSafeHwnd()) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item) ShowItem(m_tree.GetItemData(item));
}

void CT1Ergs::ShowItem(LPARAM data) {
    for (int row = 0; row < kRows; ++row) m_grid.ShowRow(row, FALSE);
    // Reverses ItemData: 49 gives 49 / 16 - 1 = 2 and 49 % 16 = 1, buckling of the third
    // combination. The offset of one keeps the stored number from going negative for the extremes,
    // where / and % would not split it cleanly.
    const int combination = static_cast<int>(data / 16) - 1;
    const int item = static_cast<int>(data % 16);
    // a combination the results no longer hold (they changed since the tree was built)
    const bool known = combination >= -1 && combination < static_cast<int>(m_pT1->m_aErgs.size());
    if (!known || item < kGroup || item > kPlankingHorizontal) {
        DrawChart(-1);
    } else if (item == kGroup) {
        DrawChart(combination);
        // The extremes have no single combination whose shares could be listed, so they show the
        // chart alone.
        if (combination >= 0) ShowLoadShares(combination);
    } else {
        DrawChart(combination);
        ShowGroup(combination, item);
    }
    m_grid.UpdateGridData(FALSE);
    m_grid.InvalidateGrid(TRUE);
}

void CT1Ergs::ShowLoadShares(int combination) {
    const CHOLZT12_Ergs& e = m_pT1->m_aErgs[static_cast<std::size_t>(combination)];
    // Results 58 and 59 are fractions of 1. With 0.3 and 0.2 the two-share case shows 50, 30 and
    // 20 percent in rows 1, 3 and 4; with Seiten 0 only 58 counts, giving 70 and 30 in rows 1 and
    // 2. Row 0 is a title and gets no value.
    const double planking1 = e[58], planking2 = e[59];
    if (m_pT1->Seiten != 0) {
        m_values[1] = (1 - planking1 - planking2) * 100;
        m_values[3] = planking1 * 100;
        m_values[4] = planking2 * 100;
        for (const int row : {0, 1, 3, 4}) m_grid.ShowRow(row, TRUE);
    } else {
        m_values[1] = (1 - planking1) * 100;
        m_values[2] = planking1 * 100;
        for (const int row : {0, 1, 2}) m_grid.ShowRow(row, TRUE);
    }
}

void CT1Ergs::ShowGroup(int combination, int item) {
    const SResultGroup* group = GroupOf(item);
    if (!group) return;
    const std::vector<CHOLZT12_Ergs>& results = m_pT1->m_aErgs;
    // under the extremes each value comes from the combination that governs its check
    const auto record = [&](int decisiveKey) -> const CHOLZT12_Ergs* {
        // The index is checked in both cases, as it may name no stored result; null then leaves
        // the row hidden.
        const int c = combination >= 0 ? combination : m_pT1->Decisive(decisiveKey);
        return c >= 0 && c < static_cast<int>(results.size()) ? &results[static_cast<std::size_t>(c)]
                                                              : nullptr;
    };
    int header = group->header;
    // Row 16 is the title for several middle ribs, row 15 for one.
    if (item == kMiddleRibBearing && m_pT1->Rippen > 1) ++header;
    bool any = false;
    for (int k = 0; k < group->count; ++k) {
        const SGroupValue& v = group->values[static_cast<std::size_t>(k)];
        const CHOLZT12_Ergs* e = record(v.decisiveKey);
        if (!e) continue;
        m_values[static_cast<std::size_t>(v.row)] = (*e)[v.key];
        m_grid.ShowRow(v.row, TRUE);
        any = true;
    }
    // The title comes last, as it would stand over nothing if no value was found.
    if (any) m_grid.ShowRow(header, TRUE);
}

void CT1Ergs::OnDocument() {
    if (m_pMainDlg && ServesPosition()) m_pMainDlg->Position().OpenOutput();
}

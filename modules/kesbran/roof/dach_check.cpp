// The roof's input check: the calculation's check of the roof, each message named after its
// detail as the calculation names it and pointing at the detail's page, and the current
// detail of each kind moved to the first one with a message.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/type_base/type_page_view.h"

namespace {

// A kind in the order the page takes them: its count of details, its current index, the grid
// of its load cases (the only grid whose rows are the messages' items), the kind's code as the
// calculation treats the element, and the controls of its page's grids by the checks' numbers.
struct SCheckedKind {
    int count;
    int* current;
    int loadGrid;
    std::int64_t calc;
    std::array<int, 8> controls;
};

}  // namespace

BOOL CDach::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDocument), "input");
    if (input == 0) return FALSE;
    if (list) list->RemoveAllMessages();
    if (list && m_pPageView) m_pPageView->BindPlausibilityList(*list);
    if (AnzFirst() + AnzKehlb() + AnzAuskl() + AnzFuss() == 0) {
        // the settings page, whose button "Einstellungen" switches the kinds on
        if (list)
            list->AddMessage(CPlauCtrlV2::kError, GetMessage(197), 1, static_cast<CWnd*>(nullptr), TRUE);
        return FALSE;
    }
    // the calculation's own check of the roof, its notes kept: the list names what the
    // calculation refuses as the calculation names it
    CPlausiMessageList messages;
    {
        CAnschlussPlausi check;
        check.m_bRoofNotes = true;
        check.Check(input, input, &messages, TRUE);
    }
    const SCheckedKind kinds[] = {
        {AnzAuskl(), &IAk, 2, 3, {26080, 26081, 26082, 26084}},
        {AnzFuss(), &IFu, 3, 4, {26075, 26076, 26077, 26078}},
        {AnzFirst(), &IFi, 4, 1, {26060, 26065, 26061, 26063, 26066, 26354, 26355}},
        {AnzKehlb(), &IKb, 5, 2, {26067, 26069, 26074, 26072, 26070, 26071, 26302, 26303}}};
    // the first detail of each kind with a message becomes its current one; only the first
    // entry of a kind with several details leads to its input (the page shows one detail)
    std::array<int, std::size(kinds)> first, added;
    first.fill(-1);
    added.fill(0);
    int errors = 0;
    for (const CPlausiMessages& m : messages) {
        errors += m.m_bError ? 1 : 0;
        const SCheckedKind* kind = nullptr;
        for (const SCheckedKind& k : kinds)
            if (m.m_nDetail >= 0 && m.m_nPage == k.calc + 1) kind = &k;
        CZEVGridCtrl* grid = nullptr;
        int page = -1, row = -1, column = -1;
        if (kind) {
            const auto at = static_cast<std::size_t>(kind - kinds);
            if (first[at] < 0) {
                first[at] = m.m_nDetail;
                *kind->current = std::min(m.m_nDetail, std::max(kind->count - 1, 0));
            }
            if (added[at]++ == 0 || kind->count <= 1) {
                const bool loads = m.m_nGrid == kind->loadGrid;
                page = m.m_nPage;
                row = loads ? m.m_nItem : -1;
                column = m.m_nColumn;
                if (m_pPageView && m.m_nGrid >= 0 && m.m_nGrid < static_cast<int>(kind->controls.size()) &&
                    kind->controls[static_cast<std::size_t>(m.m_nGrid)] != 0)
                    grid = m_pPageView->CheckTarget("H8", m.m_nPage,
                                                    kind->controls[static_cast<std::size_t>(m.m_nGrid)],
                                                    m.m_nItem, loads, row);
            }
        }
        if (list)
            list->AddMessage(m.m_bError ? CPlauCtrlV2::kError : CPlauCtrlV2::kWarning,
                             (m.m_bError ? "Fehler: " : "Hinweis: ") + m.m_strText, page, grid, row, column);
    }
    return errors == 0 ? TRUE : FALSE;
}

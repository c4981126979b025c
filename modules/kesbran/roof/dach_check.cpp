// The roof's input check: the check of every detail, each message named after its detail and
// pointing at the detail's page, and the current detail of each kind moved to the first one
// with a message.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

// A kind in the order the check takes them: its element names, its current index, the grid
// of its load cases (the only grid whose rows are the messages' items), the kind's code as the
// calculation treats the element, and the controls of its page's grids by the checks' numbers.
struct SCheckedKind {
    const char* pattern;
    int count;
    int* current;
    int loadGrid;
    std::int64_t calc;
    std::array<int, 8> controls;
};

// The detail is checked as the kind its element name makes it, as the calculation takes it:
// identity keys that are missing or name another kind are set while the check runs and put
// back after, so that no detail is calculated unchecked.
class SDetailIdentity {
public:
    SDetailIdentity(ZVHANDLE detail, std::int64_t calc) : m_detail(detail) {
        Keep("progname");
        Keep("modulename");
        Keep("calc");
        ZVDOM_SetString(detail, "progname", "ZARN");
        ZVDOM_SetString(detail, "modulename", "H8");
        ZVDOM_SetInt(detail, "calc", calc);
    }
    ~SDetailIdentity() {
        for (const auto& [key, value] : m_kept) {
            if (value) {
                ZVDOM_SetString(m_detail, key, *value);
            } else {
                ZVDOM_DeleteAttr(m_detail, key);
            }
        }
    }
    SDetailIdentity(const SDetailIdentity&) = delete;
    SDetailIdentity& operator=(const SDetailIdentity&) = delete;

private:
    // each key's text as stored, or none
    void Keep(const char* key) {
        std::optional<std::string> text;
        if (ZVDOM_DoesAttributeExist(m_detail, key)) text = ZVDOM_GetString(m_detail, key);
        m_kept.emplace_back(key, std::move(text));
    }
    ZVHANDLE m_detail;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_kept;
};

}  // namespace

BOOL CDach::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDocument), "input");
    if (input == 0) return FALSE;
    int errors = 0;
    const auto add = [&](bool error, const std::string& text, int page, CZEVGridCtrl* grid, int row,
                         int column) {
        errors += error ? 1 : 0;
        if (list)
            list->AddMessage(error ? CPlauCtrlV2::kError : CPlauCtrlV2::kWarning, text, page, grid, row,
                             column);
    };
    if (list) list->RemoveAllMessages();
    if (list && m_pPageView) m_pPageView->BindPlausibilityList(*list);
    if (AnzFirst() + AnzKehlb() + AnzAuskl() + AnzFuss() == 0) {
        // the settings page, whose button "Einstellungen" switches the kinds on
        if (list)
            list->AddMessage(CPlauCtrlV2::kError, GetMessage(197), 1, static_cast<CWnd*>(nullptr), TRUE);
        return FALSE;
    }
    const SCheckedKind kinds[] = {
        {"Auskl_%d", AnzAuskl(), &IAk, 2, 3, {26080, 26081, 26082, 26084}},
        {"Fuss_%d", AnzFuss(), &IFu, 3, 4, {26075, 26076, 26077, 26078}},
        {"First_%d", AnzFirst(), &IFi, 4, 1, {26060, 26065, 26061, 26063, 26066, 26354, 26355}},
        {"Kehlb_%d", AnzKehlb(), &IKb, 5, 2, {26067, 26069, 26074, 26072, 26070, 26071, 26302, 26303}}};
    const std::string errorText = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dach", ": Fehler: ");
    const std::string noteText = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dach", ": Hinweis: ");
    for (const SCheckedKind& kind : kinds) {
        int added = 0;
        for (int j = 0; j < kind.count; ++j) {
            if (added == 0) *kind.current = j;
            const ZVHANDLE detail = ZVDOM_FindFirstChild(input, Format(kind.pattern, j));
            CPlausiMessageList messages;
            if (detail != 0) {
                // a fresh check for every detail: a member one detail lacks must not keep the
                // values of the detail checked before
                const SDetailIdentity identity(detail, kind.calc);
                CAnschlussPlausi check;
                check.Check(detail, detail, &messages, TRUE);
            }
            const std::string name = ZVDOM_GetString(detail, "Name");
            for (const CPlausiMessages& m : messages) {
                const std::string text = name + (m.m_bError ? errorText : noteText) + m.m_strText;
                if (added != 0 && kind.count > 1) {
                    add(m.m_bError != 0, text, -1, nullptr, -1, -1);
                } else {
                    const bool loads = m.m_nGrid == kind.loadGrid;
                    int row = loads ? m.m_nItem : -1;
                    CZEVGridCtrl* grid = nullptr;
                    if (m_pPageView && m.m_nGrid >= 0 && m.m_nGrid < static_cast<int>(kind.controls.size()) &&
                        kind.controls[static_cast<std::size_t>(m.m_nGrid)] != 0)
                        grid = m_pPageView->CheckTarget("H8", m.m_nPage,
                                                        kind.controls[static_cast<std::size_t>(m.m_nGrid)],
                                                        m.m_nItem, loads, row);
                    add(m.m_bError != 0, text, m.m_nPage, grid, row, m.m_nColumn);
                }
                ++added;
            }
        }
    }
    return list ? (list->GetErrorCount() == 0 ? TRUE : FALSE) : (errors == 0 ? TRUE : FALSE);
}

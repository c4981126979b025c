#include "modules/kesbran/pages/d_ergs_h3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/types/dkreis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

// The first fastener result of a result record; none when the record holds no fastener.
const CDDueb* FirstDowel(const CDKreis& circle, int k) {
    if (k < 0 || k >= static_cast<int>(circle.m_results.size())) return nullptr;
    const CDAus& r = circle.m_results[static_cast<std::size_t>(k)];
    return r.dowels.empty() ? nullptr : &r.dowels.front();
}

}  // namespace

CDErgs::CDErgs() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Results) {}

const CRuntimeClass* CDErgs::GetThisClass() {
    static const CRuntimeClass c{"CDErgs", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDErgs::Template() {
    CDialogRows rows(220);
    rows.Row({ControlItem(
                 kTree, "SysTreeView32",
                 WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 210)},
             100);
    rows.Row({ButtonItem(kDocument, "Ergebnisdokument erzeugen", 120)});
    rows.NextColumn();
    rows.Row({ControlItem(kText, "Edit", WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, 210)}, 100);
    return rows.Page(kTemplate);
}

const MessageMap* CDErgs::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDErgs>(kDocument, &CDErgs::OnDocument),
                                 OnNotifyEntry<CDErgs>(TVN_SELCHANGED, kTree, &CDErgs::OnTreeSelChanged)}};
    return &map;
}

CDKreis* CDErgs::Circle() const {
    return static_cast<CDKreis*>(m_pType);
}

void CDErgs::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Text(pDX, kText, m_strText);
}

BOOL CDErgs::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_tree.SubclassDlgItem(kTree, this);
    return TRUE;
}

BOOL CDErgs::ExchangePage(BOOL bSave) {
    return CDialog::UpdateData(bSave);
}

void CDErgs::OnPageShown() {
    CDKreis* circle = Circle();
    if (!circle) return;
    // 1.
    circle->ResultsShown = true;
    if (circle->Graph3D) circle->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    UpdateData(FALSE);
    // 2.
    std::vector<int> loaded;
    for (std::size_t i = 1; i < circle->m_loads.size(); ++i) {
        const CH245Load& l = circle->m_loads[i];
        if (l.Nb.GetValue() != 0 || l.Qz.GetValue() != 0 || l.My.GetValue() != 0)
            loaded.push_back(static_cast<int>(i));
    }
    FillResultsTree(m_tree, loaded, {});
    // 3.
    ShowResultText(0);
    if (CModulePreview* preview = GetPreview()) preview->ShowView(1);
    // 4. the designed number or diameter into the input
    if (const CDDueb* governing = FirstDowel(*circle, 0); governing && !circle->Nachweis) {
        if (circle->BemAuf == 1) {
            const double n = std::trunc(governing->verb.erfn);
            if (std::isfinite(n) && n >= 1 && n <= CVerbind::kMaxPerDirection)
                circle->m_group.AnzF = circle->m_group.Anz = static_cast<int>(n);
        } else if (governing->verb.Durchm >= 0) {
            circle->m_group.m_nDiameter = governing->verb.Durchm;
        }
    }
    // 5.
    UpdateData(FALSE);
    circle->UpdatePreview(0);
}

void CDErgs::OnPageHidden() {
    CDKreis* circle = Circle();
    if (!circle) return;
    circle->ResultsShown = false;
    if (!circle->Nachweis) circle->m_group.Anz = 0;
    LeaveDocumentView();
}

void CDErgs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    const int element = std::max(ElementOfItem(m_tree, m_tree.GetSelectedItem()), 0);
    if (CDKreis* circle = Circle()) circle->UpdatePreview(element);
    ShowResultText(element);
    if (result) *result = 0;
}

void CDErgs::ShowResultText(int k) {
    CDKreis* circle = Circle();
    m_strText.clear();
    const CDDueb* record = circle ? FirstDowel(*circle, k) : nullptr;
    const CDDueb* governing = circle ? FirstDowel(*circle, 0) : nullptr;
    if (!circle || !record || !governing) {
        UpdateData(FALSE);
        return;
    }
    const double v = record->verb.relF;
    if (!circle->Nachweis) {
        if (circle->BemAuf == 1) {
            m_strText += Format(v <= 1 ? "Erforderliche Anzahl: %i \r\n" : "Max. mögliche Anzahl: %i \r\n",
                                governing->gewn);
        } else {
            CVerbind& group = circle->m_group;
            group.FillDiameterList(false, false);
            const int d = governing->verb.Durchm;
            // an index the refilled list does not hold names no diameter
            const std::string text = d >= 0 && d < static_cast<int>(group.m_Diameters.size())
                                         ? group.m_Diameters[static_cast<std::size_t>(d)]
                                         : "-";
            m_strText +=
                Format(v <= 1 ? "Erf. Durchmesser: %s \r\n" : "Max. mögl. Durchm.: %s \r\n", text.c_str());
        }
        m_strText += "\r\n";
    }
    m_strText += "Auslastungen: \r\n";
    m_strText += Format("Verbindungsmittel: %.3lf \r\n", k == 0 ? circle->mrF : v);
    m_strText += Format("Stütze infolge Schub: %.3lf \r\n", record->verb.rel_Schub0);
    m_strText += Format("Riegel infolge Schub: %.3lf \r\n", record->verb.rel_Schub1);
    UpdateData(FALSE);
}

#include "modules/tramvel/dialogs/output_control_dlg.h"

#include <utility>

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "platform/lingvar/lingvar.h"

COutputControlDlg::COutputControlDlg(CWnd* parent, std::string context)
    : CGridValuesDlg(kT1AusSteuTemplate, parent,
                     {.gridId = kT1AusSteuGrid,
                      .titleWeight = 1,
                      .valueWeight = 1,
                      .exchangeOnShow = true,
                      .resources = kTramvelResources}),
      m_strContext(std::move(context)) {
    RegisterTramvelDialogResources();
}

const CRuntimeClass* COutputControlDlg::GetThisClass() {
    static const CRuntimeClass c{"COutputControlDlg", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* COutputControlDlg::GetRuntimeClass() const {
    return GetThisClass();
}

std::string COutputControlDlg::Translate(const char* text) const {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", m_strContext, text);
}

void COutputControlDlg::BuildRows() {
    m_grid.SetTitle(Translate("numerische Ausgaben"));
    m_graphicRows.clear();
    for (const SSwitchRow& row : SwitchRows()) {
        if (!row.value) continue;
        m_grid.AddCheck(Translate(row.title), row.value);
        m_graphicRows.push_back(row.graphic);
    }
}

void COutputControlDlg::OnGridShown() {
    SetWindowText(Translate("Ausgabesteuerung"));
    const bool graphic = m_nMode == kGraphic;
    if (m_grid.GetEntryCount() > 0)
        m_grid.SetHeaderText(0, Translate(graphic ? "Grafische Ausgabe" : "Numerische Ausgabe"));
    for (std::size_t i = 0; i < m_graphicRows.size(); ++i)
        m_grid.ShowRow(static_cast<int>(i), m_graphicRows[i] == graphic ? TRUE : FALSE);
    m_grid.Invalidate();
}

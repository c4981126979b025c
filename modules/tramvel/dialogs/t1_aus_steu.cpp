#include "modules/tramvel/dialogs/t1_aus_steu.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/lingvar/lingvar.h"

namespace {

std::string T1AusTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T1AusSteu", text);
}

struct T1AusRow {
    const char* title;
    int CT1::*sw;
    bool graphic;
};

// In row order: the chapters of the numeric output, then the pictures.
constexpr T1AusRow kT1AusRows[] = {
    {"System", &CT1::Sys, false},
    {"Belastungen", &CT1::Bel, false},
    {"Eigengewicht detailliert", &CT1::EigGew, false},
    {"Material", &CT1::Mat, false},
    {"Querschnitt", &CT1::Quer, false},
    {"Kombinationsregeln", &CT1::Komb, false},
    {"Nachweise", &CT1::Nach, false},
    {"System", &CT1::SysG, true},
    {"Auslastungen", &CT1::Ausl, true},
    {"Grafik Verbindungsmittel", &CT1::VM, true},
};

}  // namespace

CT1AusSteu::CT1AusSteu(CWnd* parent)
    : CGridValuesDlg(kT1AusSteuTemplate, parent,
                     {.gridId = kT1AusSteuGrid,
                      .titleWeight = 1,
                      .valueWeight = 1,
                      .exchangeOnShow = true,
                      .resources = kTramvelResources}) {
    RegisterTramvelDialogResources();
}

const CRuntimeClass* CT1AusSteu::GetThisClass() {
    static const CRuntimeClass c{"CT1AusSteu", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1AusSteu::GetRuntimeClass() const {
    return GetThisClass();
}

void CT1AusSteu::BuildRows() {
    m_grid.SetTitle(T1AusTr("numerische Ausgaben"));
    if (m_nKind != 1 || !m_pT1) return;
    for (const T1AusRow& row : kT1AusRows) m_grid.AddCheck(T1AusTr(row.title), &(m_pT1->*row.sw));
}

void CT1AusSteu::OnGridShown() {
    SetWindowText(T1AusTr("Ausgabesteuerung"));
    const bool graphic = m_nMode == kGraphic;
    if (m_grid.GetEntryCount() > 0)
        m_grid.SetHeaderText(0, T1AusTr(graphic ? "Grafische Ausgabe" : "Numerische Ausgabe"));
    const int rows = std::min(m_grid.GetEntryCount(), static_cast<int>(std::size(kT1AusRows)));
    for (int i = 0; i < rows; ++i) m_grid.ShowRow(i, kT1AusRows[i].graphic == graphic ? TRUE : FALSE);
    m_grid.Invalidate();
}

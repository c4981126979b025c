#include "modules/tramvel/dialogs/steu_t2.h"

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

std::string Tr(const char* context, const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", context, text);
}

}  // namespace

// ---- walls on and off -------------------------------------------------------------------------

CT2AktivSteu::CT2AktivSteu(CWnd* parent)
    : CGridValuesDlg(kT1AusSteuTemplate, parent,
                     {.gridId = kT1AusSteuGrid,
                      .titleWeight = 8,
                      .valueWeight = 2,
                      .exchangeOnShow = true,
                      .resources = kTramvelResources}) {
    RegisterTramvelDialogResources();
}

const CRuntimeClass* CT2AktivSteu::GetThisClass() {
    static const CRuntimeClass c{"CT2AktivSteu", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2AktivSteu::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2AktivSteu::BuildRows() {
    m_grid.SetTitle(Tr("T2AktivSteu", "Aktive Wände"));
    if (!m_pT2) return;
    const std::string format = Tr("T2AktivSteu", "Wand %i");
    // the rows hold the walls' own flags: the table is not resized while the dialog is open
    for (int wall = 1; wall <= m_pT2->WallCount(); ++wall)
        m_grid.AddCheck(Format(format.c_str(), wall), &m_pT2->Wall(wall).aktiv);
}

void CT2AktivSteu::OnGridShown() {
    SetWindowText(Tr("T2AktivSteu", "Wandsteuerung"));
}

// ---- document switches ------------------------------------------------------------------------

CT2AusSteu::CT2AusSteu(CWnd* parent) : COutputControlDlg(parent, "T2AusSteu") {}

const CRuntimeClass* CT2AusSteu::GetThisClass() {
    static const CRuntimeClass c{"CT2AusSteu", COutputControlDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2AusSteu::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<COutputControlDlg::SSwitchRow> CT2AusSteu::SwitchRows() {
    if (!m_pT2) return {};
    CT2& st = *m_pT2;
    return {
        {"System", &st.Sys, false},
        {"Querschnitte", &st.Quer, false},
        {"Materialien", &st.Mat, false},
        {"Materialkennwerte", &st.MatW, false},
        {"Verbindungsmittel", &st.VM, false},
        {"Belastungen", &st.Bel, false},
        {"Kombinationsregeln", &st.Komb, false},
        {"Nachweise", &st.Nach, false},
        {"System gesamt", &st.SysG, true},
        {"System Einzelwände", &st.Ewa, true},
        {"Auslastungen", &st.Ausl, true},
    };
}

// ---- one width or spacing for every wall ------------------------------------------------------

CT2BreitenDlg::CT2BreitenDlg(CWnd* parent)
    : CGridValuesDlg(kT2BreitenTemplate, parent,
                     {.gridId = kT2BreitenGrid,
                      .titleWeight = 1,
                      .valueWeight = 1,
                      .exchangeOnShow = true,
                      .resources = kTramvelResources}) {
    RegisterTramvelDialogResources();
}

const CRuntimeClass* CT2BreitenDlg::GetThisClass() {
    static const CRuntimeClass c{"CT2BreitenDlg", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2BreitenDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2BreitenDlg::BuildRows() {
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_holz", "T2BreitenDlg", GetSafeHwnd());
    const bool ribs = m_nMode == kRibWidth;
    CDouble& value = ribs ? m_dBreite : m_dAbstand;
    value = 10.0;
    m_grid.SetTitle(Tr("T2BreitenDlg", ribs ? "Alle Rippen" : "Alle Verbindungsmittel"));
    m_grid.AddCDouble(Tr("T2BreitenDlg", ribs ? "Breite" : "Abstand"), &value, "%.1lf cm");
}

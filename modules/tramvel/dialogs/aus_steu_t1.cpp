#include "modules/tramvel/dialogs/aus_steu_t1.h"

#include "modules/tramvel/wall_panel/ct1.h"

CT1AusSteu::CT1AusSteu(CWnd* parent) : COutputControlDlg(parent, "T1AusSteu") {}

const CRuntimeClass* CT1AusSteu::GetThisClass() {
    static const CRuntimeClass c{"CT1AusSteu", COutputControlDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1AusSteu::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<COutputControlDlg::SSwitchRow> CT1AusSteu::SwitchRows() {
    if (m_nKind != 1 || !m_pT1) return {};
    CT1& p = *m_pT1;
    return {
        {"System", &p.Sys, false},
        {"Belastungen", &p.Bel, false},
        {"Eigengewicht detailliert", &p.EigGew, false},
        {"Material", &p.Mat, false},
        {"Querschnitt", &p.Quer, false},
        {"Kombinationsregeln", &p.Komb, false},
        {"Nachweise", &p.Nach, false},
        {"System", &p.SysG, true},
        {"Auslastungen", &p.Ausl, true},
        {"Grafik Verbindungsmittel", &p.VM, true},
    };
}

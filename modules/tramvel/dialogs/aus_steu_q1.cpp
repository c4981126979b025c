#include "modules/tramvel/dialogs/aus_steu_q1.h"

#include "modules/tramvel/composite/ch1.h"

CH1AusSteu::CH1AusSteu(CWnd* parent) : COutputControlDlg(parent, "H1AusSteu") {}

const CRuntimeClass* CH1AusSteu::GetThisClass() {
    static const CRuntimeClass c{"CH1AusSteu", COutputControlDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1AusSteu::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<COutputControlDlg::SSwitchRow> CH1AusSteu::SwitchRows() {
    if (!m_pH1) return {};
    CH1& h = *m_pH1;
    return {
        {"Querschnittsgeometrie", &h.bNumGeometrie, false},
        {"Materialkennwerte", &h.bNumMaterial, false},
        {"Schnittgrößen", &h.bNumSchnittgroessen, false},
        {"Einheitsspannungen", &h.bNumEinheitsspannungen, false},
        {"Nachweise Verbindungsmittel", &h.bNumVerbindungsmittel, false},
        {"Auslastungen", &h.bNumAuslastungen, false},
        {"Querschnittsgeometrie", &h.bGrafGeometrie, true},
        {"Einheitsspannungen", &h.bGrafEinheitsspannungen, true},
        {"Spannungsverlauf", &h.bGrafSpannungsverlauf, true},
        {"Auslastungen", &h.bGrafAuslastungen, true},
    };
}

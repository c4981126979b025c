#include "modules/kesbran/dialogs/aus_steu.h"

#include <string>

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/lingvar/lingvar.h"

namespace {

std::string AusTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "AusSteu", text);
}

// One check row: shown in which mode and for which output kind and sub-kind; bound either to
// a switch every type has or to the type's own switch n (GetOutputSwitch).
struct AusRow {
    bool graphic;
    bool (*shown)(int kind, int subKind);
    const char* title;
    int CBasis::*common;
    int switchNo;
};

constexpr bool AnyKind(int, int) {
    return true;
}

constexpr AusRow kAusRows[] = {
    {true, AnyKind, "Grafische Darstellung der Lasten", &CBasis::m_bDrawLoads, 0},
    {true, AnyKind, "Grafische Darstellung der Geometrie", &CBasis::m_bDrawGeometry, 0},
    {true, [](int k, int) { return k == 1; }, "Graf. Darstellung der Auslastungen in der Druckplatte",
     nullptr, 1},
    {true, [](int k, int) { return k == 1; }, "Graf. Darstellung der Auslastungen in der Stahllasche",
     nullptr, 2},
    {true, [](int k, int s) { return k == 1 && s == 1; },
     "Graf. Darstellung der Auslastungen im aufgehängten Balken", nullptr, 3},
    {true, [](int k, int s) { return k == 1 && s == 2; }, "Graf. Darstellung der Auslastungen im Querbalken",
     nullptr, 4},
    {true, [](int k, int) { return k == 5; }, "First/Kehlbalken: Detail Anschlussbild", nullptr, 1},
    {false, AnyKind, "Materialkennwerte", &CBasis::m_bMaterialValues, 0},
    {false, [](int k, int) { return k == 4; }, "Nachweis des eingeschnittenen Holzes", nullptr, 2},
    {false, [](int k, int) { return k != 5 && k != 6; }, "Nur maßgebende Ergebnisse ausgeben",
     &CBasis::m_bOnlyGoverning, 0},
    {false, [](int k, int) { return k == 6; }, "Kombinationsregeln (bei Eingabe char. Lasten)",
     &CBasis::m_bCombinationRules, 0},
};

}  // namespace

CAusSteu::CAusSteu(CWnd* parent)
    : CGridValuesDlg(kAusSteuTemplate, parent,
                     {.gridId = kAusSteuGrid,
                      .titleWeight = 10,
                      .valueWeight = 3,
                      .exchangeOnShow = false,
                      .resources = kKesbranResources}) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CAusSteu::GetThisClass() {
    static const CRuntimeClass c{"CAusSteu", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CAusSteu::GetRuntimeClass() const {
    return GetThisClass();
}

void CAusSteu::BuildRows() {
    const bool graphic = m_bGrafik != 0;
    m_grid.SetTitle(AusTr(graphic ? "Grafische Ausgabesteuerung" : "Numerische Ausgabesteuerung"));
    if (!m_pBasis) return;
    const int kind = m_pBasis->GetOutputKind();
    for (const AusRow& row : kAusRows) {
        if (row.graphic != graphic || !row.shown(kind, m_nSubKind)) continue;
        int* field = row.common ? &(m_pBasis->*row.common) : m_pBasis->GetOutputSwitch(row.switchNo);
        // A type without that switch gets no row that would edit nothing.
        if (field) m_grid.AddCheck(AusTr(row.title), field);
    }
}

#include "modules/kesbran/dialogs/modus_dlg_h4.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "modules/kesbran/types/lasche.h"

const CRuntimeClass* CLModusGrid::GetThisClass() {
    static const CRuntimeClass c{"CLModusGrid", CModusGridBase::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLModusGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CLModusGrid::FillGrid() {
    if (!m_pData) return;
    m_nKind = m_pData->Nachweis ? 0 : 1;
    m_nSides = m_pData->Beidseitig ? 1 : 0;
    RemoveAllEntries();
    SetTitle(Text("Berechnung eines Laschenstoßes"));
    AddChoice(Text("Art der Berechnung"), &m_nKind, Texts({"Nachweis", "Bemessung"}));
    AddChoice(Text("Bemessung auf"), &m_pData->BemAuf,
              Texts({"Abstand der Verbindungsmittel", "Anzahl der Verbindungsmittel",
                     "Durchmesser der Verbindungsmittel"}));
    AddChoice(Text("Holzlaschen"), &m_nSides, Texts({"einseitig", "beidseitig"}));
    AddChoice(Text("System"), &m_pData->Art,
              Texts({"Stoß mit einer Gruppe", "Stoß mit zwei Gruppen", "Verlängerung mit einer Gruppe",
                     "Verlängerung mit zwei Gruppen", "Gelenk mit einer Gruppe", "Gelenk mit zwei Gruppen"}));
    CSimpleGrid::FillGrid();
}

int CLModusGrid::UpdateGridData(BOOL save) {
    if (!m_pData || GetEntryCount() == 0) return 1;
    CLasche& splice = *m_pData;
    if (save) {
        const int bemAuf = splice.BemAuf, art = splice.Art;
        CSimpleGrid::UpdateGridData(TRUE);
        if (splice.BemAuf < 0) splice.BemAuf = bemAuf;
        if (splice.Art < 0) splice.Art = art;
        if (m_nKind < 0) m_nKind = splice.Nachweis ? 0 : 1;
        if (m_nSides < 0) m_nSides = splice.Beidseitig ? 1 : 0;
        splice.Nachweis = m_nKind == 0;
        splice.Beidseitig = m_nSides == 1;
        if (splice.Art == 0 || splice.Art == 2 || splice.Art == 4) {
            splice.Abstand = 0.0;
        } else {
            const double distance = splice.Abstand.GetValue();
            splice.Abstand = distance != 0 ? distance : 50.0;
        }
        // the groups' minima follow the kind of joint, as reading derives them
        splice.DeriveFromInput();
        splice.UpdatePreview(0);
    } else {
        m_nKind = splice.Nachweis ? 0 : 1;
        m_nSides = splice.Beidseitig ? 1 : 0;
        CSimpleGrid::UpdateGridData(FALSE);
        SetChoiceIndex(RowOf(kKind), 1, m_nKind);
        SetChoiceIndex(RowOf(kBemAuf), 1, splice.BemAuf);
        SetChoiceIndex(RowOf(kSides), 1, m_nSides);
        SetChoiceIndex(RowOf(kSystem), 1, splice.Art);
    }
    ShowRow(RowOf(kBemAuf), splice.Nachweis ? FALSE : TRUE);
    Relayout();
    return 1;
}

void CLModusGrid::OnComboSelected(int row, int col, int index) {
    CSimpleGrid::OnComboSelected(row, col, index);
    if (!m_pData) return;
    UpdateGridData(TRUE);
    CLasche& splice = *m_pData;
    if (row == RowOf(kSystem)) {
        splice.SelectedGroup = 0;
        // a hinge takes no moment
        if (index > 3)
            for (CH245Load& load : splice.m_loads) load.My = 0.0;
    }
    if (row == RowOf(kKind) && !splice.Nachweis)
        for (CVerbind& g : splice.m_groups) {
            g.m_nLayout = 0;
            g.InitActiveFasteners();
        }
    for (int i = 0; i < 2; ++i) {
        CVerbind& g = splice.m_groups[static_cast<std::size_t>(i)];
        if (!splice.Nachweis) {
            if (splice.BemAuf == 0) {
                splice.CalcMinDistances(i);
                g.SetMinimumSpacingsCentred(std::min(splice.balken.h.GetValue(), splice.lasche.h.GetValue()));
            } else if (splice.BemAuf == 1) {
                g.AnzF = g.AnzS = g.Anz = 1;
                g.m_dEffAlong = g.m_dEffAcross = 1.0;
            } else {
                g.m_nDiameter = 0;
            }
        }
        g.SetSystem(splice.Beidseitig ? 20 : 10);
    }
    splice.DeriveFromInput();
    splice.UpdatePreview(0);
}

#include "modules/kesbran/dialogs/modus_dlg_h5.h"

#include "connection/design/verbind.h"
#include "modules/kesbran/types/schlitz.h"

const CRuntimeClass* CSModusGrid::GetThisClass() {
    static const CRuntimeClass c{"CSModusGrid", CModusGridBase::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSModusGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CSModusGrid::LoadOwnIndexes() {
    m_nKind = m_pData->Nachweis ? 0 : 1;
    m_nSystem = 2 * m_pData->System + (m_pData->Anz_Bleche ? 1 : 0);
    m_nGroups = m_pData->Gelenkig ? 0 : 1;
    m_nMoment = m_pData->inVM ? 0 : 1;
}

void CSModusGrid::SetGroupSystems(bool both) {
    const int system = m_pData->Anz_Bleche ? 23 : 22;
    m_pData->m_groups[0].SetSystem(system);
    if (both) m_pData->m_groups[1].SetSystem(system);
}

void CSModusGrid::FillGrid() {
    if (!m_pData) return;
    LoadOwnIndexes();
    RemoveAllEntries();
    SetTitle(Text("Berechnung eines Schlitzblechstoßes"));
    AddChoice(Text("Art der Berechnung"), &m_nKind, Texts({"Nachweis", "Bemessung"}));
    AddChoice(Text("Bemessung auf"), &m_pData->BemAuf,
              Texts({"Abstand der Verbindungsmittel", "Anzahl der Verbindungsmittel",
                     "Durchmesser der Verbindungsmittel"}));
    AddChoice(Text("Berechnungsart"), &m_nSystem,
              Texts({"Stoß mit einem Schlitzblech", "Stoß mit zwei Schlitzblechen",
                     "Anschluss mit einem Schlitzblech", "Anschluss mit zwei Schlitzblechen",
                     "Gelenk mit einem Schlitzblech", "Gelenk mit zwei Schlitzblechen"}));
    AddChoice(Text("Verbindungsmittel"), &m_nGroups,
              Texts({"eine Gruppe je Seite", "zwei Gruppen je Seite"}));
    AddChoice(Text("Exzentrizitätsmoment aus Q abtragen "), &m_nMoment,
              Texts({"in Verbindungsmittel", "in Stirnplatte"}));
    CSimpleGrid::FillGrid();
}

int CSModusGrid::UpdateGridData(BOOL save) {
    if (!m_pData || GetEntryCount() == 0) return 1;
    CSchlitz& slotted = *m_pData;
    if (save) {
        const int bemAuf = slotted.BemAuf;
        CSimpleGrid::UpdateGridData(TRUE);
        if (slotted.BemAuf < 0) slotted.BemAuf = bemAuf;
        // a row that shows no entry keeps the value it stands for
        if (m_nKind < 0) m_nKind = slotted.Nachweis ? 0 : 1;
        if (m_nSystem < 0) m_nSystem = 2 * slotted.System + (slotted.Anz_Bleche ? 1 : 0);
        if (m_nGroups < 0) m_nGroups = slotted.Gelenkig ? 0 : 1;
        if (m_nMoment < 0) m_nMoment = slotted.inVM ? 0 : 1;
        slotted.Nachweis = m_nKind == 0;
        slotted.Anz_Bleche = m_nSystem % 2 == 1;
        slotted.System = m_nSystem / 2;
        slotted.Gelenkig = m_nGroups == 0;
        slotted.inVM = m_nMoment == 0;
        if (slotted.Gelenkig) {
            slotted.Abstand = 0.0;
        } else {
            const double distance = slotted.Abstand.GetValue();
            slotted.Abstand = distance != 0 ? distance : 50.0;
        }
        // the groups' sizes, minima and edges follow the system, as reading derives them
        slotted.DeriveFromInput();
        slotted.UpdatePreview(0);
    } else {
        CSimpleGrid::UpdateGridData(FALSE);
        LoadOwnIndexes();
        SetGroupSystems(false);
        SetChoiceIndex(RowOf(kKind), 1, m_nKind);
        SetChoiceIndex(RowOf(kBemAuf), 1, slotted.BemAuf);
        SetChoiceIndex(RowOf(kSystem), 1, m_nSystem);
        SetChoiceIndex(RowOf(kGroups), 1, m_nGroups);
        SetChoiceIndex(RowOf(kMoment), 1, m_nMoment);
        ShowRow(RowOf(kMoment), slotted.System == 1 ? TRUE : FALSE);
    }
    ShowRow(RowOf(kBemAuf), slotted.Nachweis ? FALSE : TRUE);
    Relayout();
    return 1;
}

void CSModusGrid::OnComboSelected(int row, int col, int index) {
    CSimpleGrid::OnComboSelected(row, col, index);
    if (!m_pData) return;
    UpdateGridData(TRUE);
    CSchlitz& slotted = *m_pData;
    if (row == RowOf(kSystem)) {
        if (index < 4) {
            slotted.SelectedGroup = 0;
        } else {
            // a hinge takes no moment
            for (CH245Load& load : slotted.m_loads) load.My = 0.0;
        }
    }
    if (row == RowOf(kKind) && !slotted.Nachweis)
        for (CVerbind& g : slotted.m_groups) {
            g.m_nLayout = 0;
            g.InitActiveFasteners();
        }
    ShowRow(RowOf(kMoment), slotted.System == 1 ? TRUE : FALSE);
    SetGroupSystems(true);
    if (!slotted.Nachweis)
        for (int i = 0; i < 2; ++i) {
            CVerbind& g = slotted.m_groups[static_cast<std::size_t>(i)];
            if (slotted.BemAuf == 0) {
                slotted.CalcMinDistances(i);
                g.SetMinimumSpacingsCentred(slotted.balken.h.GetValue());
            } else if (slotted.BemAuf == 1) {
                g.AnzF = g.AnzS = g.Anz = 1;
                g.m_dEffAlong = g.m_dEffAcross = 1.0;
            } else {
                g.m_nDiameter = 0;
                slotted.CalcMinDistances(i);
            }
        }
    slotted.DeriveFromInput();
    Relayout();
    slotted.UpdatePreview(0);
}

/*
 * Lets the user pick, rename, add and delete the roof's details of one kind. The details and the
 * current index live in the roof; the grid keeps a buffer for the name and the numbers of its
 * entries. Choosing, adding and deleting change the roof first and then call Reload, which has the
 * owner load the details again and updates the preview. Renaming goes through UpdateGridData,
 * which stores the name and builds the list anew.
 */
#include "modules/kesbran/pages/dach_detail_wahl_grid_h8.h"

#include <vector>

#include "modules/kesbran/roof/dach.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace roof_detail_grid_helpers {

struct SKindTexts {
    const char* header;
    const char* lastOne;
    const char* duplicate;  // the name a duplicate gets, numbered by the chosen entry
};
// Indexed by the number of the kind, so the order has to follow ERoofKind. The texts are
// translated when they are used, not here.
constexpr SKindTexts kTexts[] = {
    {"Auswahl des Fistpunktes",
     "Aktuelles Detail kann nicht gelöscht werden. Bitte deaktivieren Sie stattdessen die Berechnung des "
     "Firstpunktes in den Steuerwerten.",
     "Firstpunkt %ld"},
    {"Auswahl des Kehlbalkenanschlusses",
     "Aktuelles Detail kann nicht gelöscht werden. Bitte deaktivieren Sie stattdessen die Berechnung des "
     "Kehlbalkenanschlusses in den Steuerwerten.",
     "Kehlbalken %ld"},
    {"Auswahl des ausgeklinkten Auflagers",
     "Aktuelles Detail kann nicht gelöscht werden. Bitte deaktivieren Sie stattdessen die Berechnung der "
     "ausgeklinkten Auflager in den Steuerwerten.",
     "Ausklinkung %ld"},
    {"Auswahl des Fußpunkts",
     "Aktuelles Detail kann nicht gelöscht werden. Bitte deaktivieren Sie stattdessen die Berechnung des "
     "Fußpunktes in den Steuerwerten.",
     "Fusspunkt %ld"},
};

}  // namespace roof_detail_grid_helpers
using namespace roof_detail_grid_helpers;

CDachDetailWahlGrid::CDachDetailWahlGrid(IDetailChoiceOwner& owner)
    : m_owner(owner), m_strAdd(T("hinzufügen")), m_strDelete(T("löschen")) {}

const CRuntimeClass* CDachDetailWahlGrid::GetThisClass() {
    static const CRuntimeClass c{"CDachDetailWahlGrid", CSimpleGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDachDetailWahlGrid::GetRuntimeClass() const {
    return GetThisClass();
}

std::string CDachDetailWahlGrid::T(const char* text) const {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dachdialog", text);
}

// Returns the row of an entry's value, or -1 if the grid has no such entry, which matches no real
// row.
int CDachDetailWahlGrid::ValueRowOf(int entry) const {
    int titleRow = 0, titleCol = 0, row = -1, col = 0;
    if (entry >= 0 && entry < GetEntryCount()) GetEntryCells(entry, &titleRow, &titleCol, &row, &col);
    return row;
}

// Builds the rows but leaves the list of details empty. UpdateGridData puts in the names and the
// current choice, so it has to follow.
void CDachDetailWahlGrid::FillGrid() {
    RemoveAllEntries();
    SetTitle(T(kTexts[static_cast<int>(m_kind)].header));
    // the list is not bound: its entries are names, which need not differ
    m_nDetail = AddChoice(T("Detail"), nullptr, {});
    m_nName = AddText(T("Detailname"), &m_strName);
    m_nAdd = AddButton(T("Neues Detail"), &m_strAdd);
    m_nDelete = AddButton(T("Akt. Detail"), &m_strDelete);
    CSimpleGrid::FillGrid();
}

int CDachDetailWahlGrid::UpdateGridData(BOOL save) {
    if (!m_pRoof || GetEntryCount() == 0) return TRUE;
    // A reference into the roof, so the correction further down changes the roof's own index and
    // not a copy.
    int& current = m_pRoof->CurrentIndex(m_kind);
    CRoofDetail* detail = m_pRoof->Detail(m_kind, current);
    const int row = ValueRowOf(m_nName);
    if (save) {
        // the current detail was set when it was chosen; the list's text would find the
        // last of equal names
        if (detail) detail->Name = GetText(row, 1);
        CSimpleGrid::UpdateGridData(TRUE);
    }
    // Collected after the save above, so the list already contains a name that was just typed.
    std::vector<std::string> names;
    for (int i = 0; i < m_pRoof->DetailCount(m_kind); ++i) names.push_back(m_pRoof->Detail(m_kind, i)->Name);
    const int list = ValueRowOf(m_nDetail);
    SetComboOptions(list, 1, names);
    if (!save) {
        // An index outside the list falls back to the first detail: with two details left and an
        // index of 2 it becomes 0. With no details the index is 0 as well, and the missing detail
        // leaves the name empty.
        if (current < 0 || current >= m_pRoof->DetailCount(m_kind)) current = 0;
        detail = m_pRoof->Detail(m_kind, current);
        m_strName = detail ? detail->Name : std::string();
        CSimpleGrid::UpdateGridData(FALSE);
    }
    // Set by index after the options were replaced, which works for equal names too. Without a
    // detail, -1 leaves nothing chosen.
    SetChoiceIndex(list, 1, detail ? current : -1);
    SetColumnWeight(0, 42);
    SetColumnWeight(1, 58);
    AdjustColumnWidths();
    InvalidateGrid(TRUE);
    return TRUE;
}

void CDachDetailWahlGrid::Reload() {
    m_owner.ReloadDetails();
    if (m_pRoof) m_pRoof->UpdatePreview(-1, -1);
}

void CDachDetailWahlGrid::OnButtonClicked(int row, int) {
    if (!m_pRoof) return;
    if (row == ValueRowOf(m_nAdd)) {
        // a kind without details gets one of the full defaults: there is nothing to copy
        UpdateGridData(TRUE);
        // Comes after the save, so that a name still in its cell is stored in the detail it was
        // typed for before the roof's list changes.
        m_pRoof->AddDetail(m_kind);
        Reload();
        return;
    }
    if (row != ValueRowOf(m_nDelete) || m_pRoof->DetailCount(m_kind) == 0) return;
    // The last detail of a kind cannot be deleted here; the message points to the control values,
    // where the kind itself is switched off.
    if (m_pRoof->DetailCount(m_kind) == 1) {
        AfxMessageBox(T(kTexts[static_cast<int>(m_kind)].lastOne), MB_OK);
        return;
    }
    if (AfxMessageBox(T("Aktuelles Detail wirklich löschen?"), MB_YESNO) != IDYES) return;
    m_pRoof->DeleteCurrentDetail(m_kind);
    Reload();
}

void CDachDetailWahlGrid::OnComboSelected(int row, int, int index) {
    if (!m_pRoof || row != ValueRowOf(m_nDetail)) return;
    // Also turns away a negative index, which stands for no choice, before it reaches the roof.
    if (index < 0 || index >= m_pRoof->DetailCount(m_kind)) return;
    m_pRoof->CurrentIndex(m_kind) = index;
    m_strName = m_pRoof->Detail(m_kind, index)->Name;
    // The name cell has to change together with the index. A save copies this cell into the
    // current detail, so an old text left here would rename the newly chosen detail.
    SetText(ValueRowOf(m_nName), 1, m_strName);
    Reload();
    InvalidateGrid(TRUE);
}

void CDachDetailWahlGrid::OnCellValueChanged(int row, int col, int type) {
    CSimpleGrid::OnCellValueChanged(row, col, type);
    // A change in the list is handled by OnComboSelected; treating it as a typed name would save
    // at the wrong moment.
    if (!m_pRoof || row == ValueRowOf(m_nDetail)) return;
    CRoofDetail* detail = m_pRoof->Detail(m_kind, m_pRoof->CurrentIndex(m_kind));
    if (!detail) return;
    // Stores the typed name before it is checked, so IsNameTaken runs when the detail already
    // carries it, and a clash is put right afterwards.
    UpdateGridData(TRUE);
    if (!m_pRoof->IsNameTaken(m_kind, detail->Name)) return;
    AfxMessageBox(T("Der Name des Detailpunktes ist bereits vergeben!"), MB_OK);
    // Counted from 1 for the user: the collar beam at index 2 gets "Kehlbalken 3" if the text is
    // not translated. The type long matches the %ld in the texts.
    const long number = static_cast<long>(m_pRoof->CurrentIndex(m_kind)) + 1;
    SetText(ValueRowOf(m_nName), 1, Format(T(kTexts[static_cast<int>(m_kind)].duplicate).c_str(), number));
    // Saves again because SetText changed just the cell; this brings the new name into the detail
    // and the list.
    UpdateGridData(TRUE);
}

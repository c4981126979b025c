// The actions grid of the actions dialog. Columns: 1 number, 2 load cases (read-only),
// 3 load group, 4 category, 5 load-duration class, 6 "not split field-wise", 7 alternative
// group, 8 a button that is never shown. Every finished edit goes into the data at once.
#include <algorithm>

#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_texts.h"
#include "platform/win/format.h"

namespace {

// The values double as indices into kEinwWeights and kEinwTitles, so a new or moved column has to
// change all three together. Columns 4 to 7 must also stay next to each other: the loops that lock
// or unlock a row's details run from kColKategorie to kColAlternativ.
enum EinwColumn {
    kColEinw = 1,
    kColLastfaelle = 2,
    kColGruppe = 3,
    kColKategorie = 4,
    kColKLED = 5,
    kColNichtAufteilen = 6,
    kColAlternativ = 7,
    kColBeiwerte = 8,
};
constexpr int kEinwColumns = 9;
constexpr int kEinwWeights[kEinwColumns] = {0, 5, 10, 15, 15, 15, 22, 17, 15};
constexpr const char* kEinwTitles[kEinwColumns] = {"",
                                                   "Einw",
                                                   "Lastfälle",
                                                   "Lastgruppe",
                                                   "Lastkategorie",
                                                   "KLED",
                                                   "Last nicht feldweise aufteilen",
                                                   "Alternativgruppe",
                                                   "Beiwerte"};
constexpr int kDeleteAction = 1;
constexpr int kCopyAction = 2;

// Keeps order and length, so an index chosen in a drop-down list is also the index in the
// untranslated list it was made from. OnComboSelected relies on this when it looks up
// m_aGruppen[index].
std::vector<std::string> Translated(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const std::string& t : texts) out.push_back(LKText(t));
    return out;
}

}  // namespace

// Entry 0 is "keine" and entry i is group i, so the chosen index is itself the number stored in
// alternativgruppe. InitRow later cuts the list to the count the data allows.
CLKDlg::CLKEinwGrid::CLKEinwGrid() {
    m_aAlternativGruppen.push_back(LKText("keine"));
    for (int i = 1; i <= 9; ++i) m_aAlternativGruppen.push_back(LKText(Format("Alternativgruppe %d", i)));
}

void CLKDlg::CLKEinwGrid::FillGrid() {
    InitGrid(15, kEinwColumns, 1, 1);
    for (int col = 0; col < kEinwColumns; ++col) {
        SetColumnWeight(col, kEinwWeights[col]);
        if (col > 0) SetCenteredText(0, col, LKText(kEinwTitles[col]));
    }
    if (m_pLKData) {
        // Hiding a column does not take it out of the data exchange: UpdateGridData fills and
        // reads the cells of hidden columns too, so their values go through a save like the
        // visible ones.
        ShowColumn(kColLastfaelle, m_pLKData->m_bEinwAusLastfaellen, FALSE);
        ShowColumn(kColKategorie, m_pLKData->m_bShowKategorie, FALSE);
        ShowColumn(kColKLED, m_pLKData->m_bShowKLED, FALSE);
        ShowColumn(kColNichtAufteilen, m_pLKData->m_bShowNichtAufteilen, FALSE);
        ShowColumn(kColAlternativ, m_pLKData->m_bMitAlternativGruppen, FALSE);
    }
    ShowColumn(kColBeiwerte, FALSE, FALSE);
    AdjustColumnWidths();
}

void CLKDlg::CLKEinwGrid::InitRow(int row) {
    if (!m_pLKData) return;
    // One entry more than the number of groups, for "keine": a count of 3 leaves indices 0 to 3. A
    // negative count is taken as 0 and leaves "keine" alone.
    m_aAlternativGruppen.resize(
        static_cast<std::size_t>(std::max(m_pLKData->m_iAnzAlternativGruppen, 0) + 1));
    m_pLKData->GetLastGruppen(m_aGruppen);
    // Without any offered group the category list stays empty.
    m_aKategorien.clear();
    // The first group's categories are just a starting list. OnComboSelected replaces it with the
    // categories of the group the row really has.
    if (!m_aGruppen.empty()) m_pLKData->GetLastKategorien(m_aGruppen.front(), m_aKategorien);
    m_pLKData->GetKLEDList(m_aKLED);

    SetCellType(row, kColEinw, typeInt);
    SetCellType(row, kColLastfaelle, typeText);
    SetCellReadOnly(row, kColLastfaelle, TRUE);
    SetCellType(row, kColGruppe, typeChoice);
    SetComboOptions(row, kColGruppe, Translated(m_aGruppen));
    SetCellType(row, kColKategorie, typeChoice);
    SetComboOptions(row, kColKategorie, Translated(m_aKategorien));
    SetCellType(row, kColKLED, typeChoice);
    SetComboOptions(row, kColKLED, Translated(m_aKLED));
    SetCellType(row, kColNichtAufteilen, typeCheck);
    SetCellType(row, kColAlternativ, typeChoice);
    SetComboOptions(row, kColAlternativ, Translated(m_aAlternativGruppen));
    SetCellType(row, kColBeiwerte, typeButton);
    SetButtonText(row, kColBeiwerte, LKText("ansehen"));

    // The menu range ends at the current row count, so it is removed and built anew for each
    // initialised row; otherwise the entry would be added once per row.
    RemoveAllMenuItems();
    AddRangeMenuItem(CellRange{1, 0, CGridCtrl::GetRowCount(), 8}, LKText("Einwirkung löschen"),
                     kDeleteAction);
}

// Prepares the row that takes the next action. The locks are lifted as well as the texts cleared,
// because the row may have shown an action before: with three actions the empty row is 4, and
// after one is deleted it is row 3, which may still carry the read-only state of the third action.
void CLKDlg::CLKEinwGrid::SetEmptyRow(int row) {
    for (int col = kColEinw; col <= kColBeiwerte; ++col) {
        if (col == kColBeiwerte) continue;
        SetItemText(row, col, "");
        if (col != kColLastfaelle) SetCellReadOnly(row, col, FALSE);
    }
    SetCheck(row, kColNichtAufteilen, 0);
}

// With FALSE the grid is filled from the data, with TRUE the list of actions is rebuilt from the
// grid. Both directions pair row r with list position r - 1. Without data nothing happens and
// FALSE is returned.
int CLKDlg::CLKEinwGrid::UpdateGridData(BOOL bSave) {
    if (!m_pLKData) return FALSE;
    std::vector<CLKData::LK_EinwType>& actions = m_pLKData->m_aEinw;
    if (!bSave) {
        // Has to come before the row count is taken, since the rows below are laid out from the
        // synchronised list.
        if (m_pLKData->m_bEinwAusLastfaellen) m_pLKData->SyncEinwWithLastfaelle();
        // Two rows more than actions: the title row and the empty last row. Three actions give
        // five rows, with the actions in rows 1 to 3 and the empty one in row 4.
        SetRowCount(static_cast<int>(actions.size()) + 2);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const CLKData::LK_EinwType& e = actions[i];
            const int row = static_cast<int>(i) + 1;
            // The group's handler runs first because it loads the category options the row needs
            // before its category can be set. The flag keeps it from saving: a save at this point
            // would clear and rebuild the list this loop is walking, from rows that are not filled
            // yet.
            m_bFilling = true;
            OnComboSelected(row, kColGruppe, e.indexGruppe);
            m_bFilling = false;
            SetInt(row, kColEinw, e.einw);
            SetText(row, kColLastfaelle, e.lastfaelle);
            SetChoiceIndex(row, kColGruppe, e.indexGruppe);
            SetChoiceIndex(row, kColKategorie, e.indexKategorie);
            SetChoiceIndex(row, kColKLED, e.indexKLED);
            SetCheck(row, kColNichtAufteilen, e.einwNichtAufteilen ? 1 : 0);
            SetChoiceIndex(row, kColAlternativ, e.alternativgruppe);
            // Set after OnComboSelected, which locks by the group alone. Here the action's own
            // readonly flag counts too, and it locks the number and the group as well.
            SetCellReadOnly(row, kColEinw, e.readonly);
            SetCellReadOnly(row, kColGruppe, e.readonly);
            for (int col = kColKategorie; col <= kColAlternativ; ++col)
                SetCellReadOnly(row, col, e.readonly || e.indexGruppeHHHH == 0);
        }
        SetEmptyRow(static_cast<int>(actions.size()) + 1);
        Invalidate();
        return TRUE;
    }

    // The old list is kept because the grid does not show all of an action: the readonly flag, for
    // one, survives a save only through the entry at the same position. Rows must therefore still
    // match the list when a save begins, which is why the row menu saves first and changes the
    // list afterwards.
    const std::vector<CLKData::LK_EinwType> old = actions;
    actions.clear();
    // a row given a group but no number is an action all the same: it takes the next free number
    int highest = 0;
    // The maximum is taken over all rows before any number is given out, so a new number cannot
    // meet one further down. Rows numbered 1, none, 4 become 1, 5, 4.
    for (int row = 1; row <= CGridCtrl::GetRowCount() - 1; ++row)
        highest = std::max(highest, GetInt(row, kColEinw));
    for (int row = 1; row <= CGridCtrl::GetRowCount() - 1; ++row) {
        CLKData::LK_EinwType e;
        if (row - 1 < static_cast<int>(old.size())) e = old[static_cast<std::size_t>(row - 1)];
        // A drop-down list that cannot show the action's value (the permanent group offers no
        // categories, a stored index beyond the options) keeps it: OK without a change stores
        // what was there. A list that could show it and shows nothing reads -1.
        const auto chosen = [this, row](int col, int stored) {
            const int index = GetChoiceIndex(row, col);
            if (index >= 0) return index;
            std::vector<std::string> options;
            GetComboOptions(row, col, options);
            // With three options a stored 5 cannot be shown and stays 5, while a stored 1 could be
            // shown, so an empty list counts as the user's state and gives -1.
            return stored >= 0 && stored < static_cast<int>(options.size()) ? index : stored;
        };
        e.einw = GetInt(row, kColEinw);
        if (e.einw == 0 && GetChoiceIndex(row, kColGruppe) >= 0) {
            e.einw = ++highest;
            SetInt(row, kColEinw, e.einw);
        }
        e.lastfaelle = GetText(row, kColLastfaelle);
        const int gruppe = chosen(kColGruppe, e.indexGruppe);
        // a group just chosen that has no categories set the category to 0
        const bool gruppeChanged = gruppe != e.indexGruppe;
        // If the list shows no group and the stored index is kept, the derived index is kept with
        // it instead of being looked up from an index that is not on offer.
        if (gruppeChanged || GetChoiceIndex(row, kColGruppe) >= 0)
            e.indexGruppeHHHH = m_pLKData->GetLastGruppeIndex(gruppe);
        e.indexGruppe = gruppe;
        e.indexKategorie = chosen(kColKategorie, gruppeChanged ? 0 : e.indexKategorie);
        e.indexKLED = chosen(kColKLED, e.indexKLED);
        e.alternativgruppe = chosen(kColAlternativ, e.alternativgruppe);
        e.einwNichtAufteilen = GetCheck(row, kColNichtAufteilen) != 0;
        // Rows that still have no number drop out, among them the empty last row. The saved list
        // can thus be shorter than the grid, and callers check a position again after saving.
        if (e.einw > 0) actions.push_back(e);
    }
    Invalidate();
    return TRUE;
}

void CLKDlg::CLKEinwGrid::SaveGrid() {
    UpdateGridData(TRUE);
}

// A new group reloads the row's categories, sets the locks and puts in defaults; a new category
// sets the default duration class and the check box. Other columns need no follow-up here. A
// negative index, meaning no choice, changes nothing.
void CLKDlg::CLKEinwGrid::OnComboSelected(int row, int col, int index) {
    if (index < 0 || !m_pLKData) return;
    if (col == kColGruppe) {
        const int group = m_pLKData->GetLastGruppeIndex(index);
        m_aKategorien.clear();
        if (index < static_cast<int>(m_aGruppen.size()))
            m_pLKData->GetLastKategorien(m_aGruppen[static_cast<std::size_t>(index)], m_aKategorien);
        SetComboOptions(row, kColKategorie, Translated(m_aKategorien));
        // Group 0 has no details to choose, so columns 4 to 7 are locked. UpdateGridData applies
        // the same rule through indexGruppeHHHH.
        for (int c = kColKategorie; c <= kColAlternativ; ++c) SetCellReadOnly(row, c, group == 0);
        if (group == 1 || group == 2) {
            // Defaults are for a choice made by the user. During filling they are left out, and a
            // category the row already shows is kept in either case.
            if (!m_bFilling) {
                if (GetChoiceIndex(row, kColKategorie) < 0) SetChoiceIndex(row, kColKategorie, 0);
                SetChoiceIndex(row, kColKLED, m_pLKData->GetDefaultKLED(group, 1));
            }
        } else {
            // This reset also runs during filling; UpdateGridData then writes the stored category
            // and duration class over it.
            SetChoiceIndex(row, kColKategorie, 0);
            SetChoiceIndex(row, kColKLED, m_pLKData->GetDefaultKLED(group, 0));
        }
        Invalidate();
    } else if (col == kColKategorie) {
        const int group = m_pLKData->GetLastGruppeIndex(GetChoiceIndex(row, kColGruppe));
        SetChoiceIndex(row, kColKLED, m_pLKData->GetDefaultKLED(group, index));
        SetCheck(row, kColNichtAufteilen, m_pLKData->IsNichtAufteilenDefault(index) ? 1 : 0);
        Invalidate();
    }
    // The typed setters end the running edit, whose end saved the grid before the cells
    // above changed; the data takes them too.
    if (m_bFilling || (col != kColGruppe && col != kColKategorie)) return;
    SaveGrid();
    // the empty last row just became an action: a new empty row follows it
    const int lastRow = CGridCtrl::GetRowCount() - 1;
    // The save has just numbered the row if it has a group. With two actions the empty row is 3:
    // choosing a group there gives a list of three entries, so row 4 is added. Choosing a category
    // without a group leaves the number at 0, and no row follows.
    if (row == lastRow && GetInt(row, kColEinw) > 0 && static_cast<int>(m_pLKData->m_aEinw.size()) >= row) {
        AddRow();
        SetEmptyRow(lastRow + 1);
        OnRowAdded();
    }
}

void CLKDlg::CLKEinwGrid::OnCellValueChanged(int row, int col, int) {
    if (!m_pLKData) return;
    // Saving drops rows without a number, so a number that is cleared or set to 0 becomes 1 and
    // the row stays an action.
    if (col == kColEinw && GetInt(row, kColEinw) == 0) SetInt(row, kColEinw, 1);

    const int lastRow = CGridCtrl::GetRowCount() - 1;
    if (row == lastRow) {
        bool filled = false;
        switch (col) {
            case kColEinw:
                filled = GetInt(row, col) != 0;
                break;
            case kColAlternativ:
                filled = GetInt(row, col) != 0;
                break;
            case kColLastfaelle:
                filled = !GetText(row, col).empty();
                break;
            case kColGruppe:
            case kColKategorie:
            case kColKLED:
                filled = GetChoiceIndex(row, col) >= 0;
                break;
            case kColNichtAufteilen:
                filled = true;
                break;
            default:
                break;
        }
        if (filled) {
            AddRow();
            SetEmptyRow(lastRow + 1);
            // A placeholder for the new row. The save further down rebuilds the list, filling this
            // entry from the row or dropping it if the row has neither number nor group.
            m_pLKData->m_aEinw.emplace_back();
            OnRowAdded();
        }
    }

    const int number = GetInt(row, kColEinw);
    if (number != 0) {
        // The order matters. Saving first gives the row its list entry but takes over the old
        // load-case text from the read-only cell; the text for the new number is then put into the
        // data, and the refill brings it into the grid. The last save reads the refilled rows
        // back.
        SaveGrid();
        if (row - 1 >= 0 && row - 1 < static_cast<int>(m_pLKData->m_aEinw.size()))
            m_pLKData->m_aEinw[static_cast<std::size_t>(row - 1)].lastfaelle =
                m_pLKData->GetLastfaelleText(number);
        UpdateGridData(FALSE);
    }
    SaveGrid();
}

// Commands on a row without a number, such as the empty last one, are ignored. For the others the
// grid is saved before the list changes, so that the refill at the end does not lose cell
// contents.
void CLKDlg::CLKEinwGrid::OnRowMenuCommand(int row, int, int id) {
    if (!m_pLKData) return;
    const int position = row - 1;
    if (position < 0 || position >= static_cast<int>(m_pLKData->m_aEinw.size()) || GetInt(row, kColEinw) < 1)
        return;
    SaveGrid();
    std::vector<CLKData::LK_EinwType>& actions = m_pLKData->m_aEinw;
    // The saved list drops empty rows; the position is checked again.
    if (position >= static_cast<int>(actions.size())) return;
    if (id == kDeleteAction) {
        actions.erase(actions.begin() + position);
    } else if (id == kCopyAction) {
        const CLKData::LK_EinwType copy = actions[static_cast<std::size_t>(position)];
        actions.insert(actions.begin() + position + 1, copy);
    } else {
        return;
    }
    UpdateGridData(FALSE);
}

void CLKDlg::CLKEinwGrid::OnButtonClicked(int, int) {}

#include "modules/tramvel/pages/last_grid_q1.h"

#include <algorithm>
#include <array>

#include "modules/tramvel/composite/ch1.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

std::string LastTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "h1lastgrid", text);
}

// The force columns 1 to 5 and their fields.
struct SForceColumn {
    const char* header;
    CDouble CH1Load::*value;
    const char* format;
};
constexpr std::array<SForceColumn, 5> kForces{{{"N", &CH1Load::N, "%.2lf kN"},
                                               {"Vy", &CH1Load::Qy, "%.2lf kN"},
                                               {"Vz", &CH1Load::Qz, "%.2lf kN"},
                                               {"My", &CH1Load::My, "%.2lf kNm"},
                                               {"Mz", &CH1Load::Mz, "%.2lf kNm"}}};

// Q1 bends about y only: its rows take no Vy and no Mz.
bool Q1Column(int col) {
    return col == 2 || col == 5;
}

}  // namespace

const CRuntimeClass* CH1LastGrid::GetThisClass() {
    static const CRuntimeClass c{"CH1LastGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1LastGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CH1LastGrid::SetCode(int norm, int nad) {
    m_nNorm = norm;
    m_nNad = nad;
}

bool CH1LastGrid::IsQ1() const {
    return m_pH1 && !m_pH1->IsQ2();
}

std::vector<std::string> CH1LastGrid::ClassList() const {
    std::vector<std::string> list;
    for (const std::string& name : CH1::LoadDurationNames(m_nNorm, m_nNad))
        list.push_back(LastTr(name.c_str()));
    return list;
}

void CH1LastGrid::FillGrid() {
    SetHeaderGridWanted(TRUE);
    InitGrid(2, 7, 1, 1);
    SetItemText(0, 0, LastTr("Lastfall"));
    for (int col = 1; col <= 5; ++col)
        SetItemText(0, col, LastTr(kForces[static_cast<std::size_t>(col - 1)].header));
    SetItemText(0, kClassColumn, m_nNorm == 3 ? " " : LastTr("Klasse"));
    SetItemText(1, 0, "1");
    for (int col = 0; col < kClassColumn; ++col) SetColumnWeight(col, 1);
    SetColumnWeight(kClassColumn, 2);
    SetHeaderTitle(0, " ");
    SetHeaderTitle(1, LastTr("Schnittgrößen"));
    SetHeaderTitle(kClassColumn, LastTr(m_nNorm == 3 ? "Lastfallart" : "Lasteinwirkungsdauer"));
    AdjustColumnWidths();
    RemoveAllMenuItems();
    AddMenuItem(LastTr("Lastfall löschen"), kDeleteCommand);
}

void CH1LastGrid::InitRow(int row) {
    if (row < 1) return;
    SetItemText(row, 0, Format("%i", row));
    for (int col = 1; col <= 5; ++col) {
        SetCellType(row, col, typeCDouble);
        SetCellFormat(row, col, "%lf", kForces[static_cast<std::size_t>(col - 1)].format, 1.0);
        if (row > 1) EnableCell(row, col, IsCellEnabled(row - 1, col));
    }
    SetCellType(row, kClassColumn, typeChoice);
    SetComboOptions(row, kClassColumn, ClassList());
    SetChoiceIndex(row, kClassColumn, 0);
}

int CH1LastGrid::UpdateGridData(BOOL save) {
    if (save) {
        // every edit is stored at once
        if (IsEditingCell()) EndEditing();
        InvalidateGrid(TRUE);
        return 1;
    }
    if (!m_pH1) return 1;
    CH1& h = *m_pH1;
    m_nNorm = h.Norm;
    m_nNad = h.NAD;
    // a class beyond the code's list (the code changed meanwhile) is the list's first
    h.ClampLoadDurations();
    if (h.m_Lasten.size() < 2) h.m_Lasten.resize(2);
    const std::vector<std::string> classes = ClassList();
    SetRowCount(std::max(static_cast<int>(h.m_Lasten.size()), 2));
    for (int row = 1; row < GetRowCount(); ++row) {
        const CH1Load& load = h.m_Lasten[static_cast<std::size_t>(row)];
        for (int col = 1; col <= 5; ++col) {
            const SForceColumn& force = kForces[static_cast<std::size_t>(col - 1)];
            SetCellFormat(row, col, "%lf", force.format, 1.0);
            EnableCell(row, col, IsQ1() && Q1Column(col) ? FALSE : TRUE);
            SetCDouble(row, col, load.*force.value);
        }
        SetComboOptions(row, kClassColumn, classes);
        SetChoiceIndex(row, kClassColumn, load.kled);
    }
    SetItemText(0, kClassColumn, m_nNorm == 3 ? " " : LastTr("Klasse"));
    SetHeaderText(2, LastTr(m_nNorm == 3 ? "Lastfallart" : "Lasteinwirkungsdauer"));
    InvalidateGrid(TRUE);
    return 1;
}

void CH1LastGrid::OnCellValueChanged(int row, int col, int) {
    if (!m_pH1 || row < 1 || row >= static_cast<int>(m_pH1->m_Lasten.size())) return;
    CH1& h = *m_pH1;
    CH1Load& load = h.m_Lasten[static_cast<std::size_t>(row)];
    if (col < 1 || col > 5) {
        GotoCell(row, col);
        return;
    }
    const CDouble value = GetCDouble(row, col);
    load.*kForces[static_cast<std::size_t>(col - 1)].value = value;
    if (row == GetRowCount() - 1 && value.GetValue() != 0.0 && h.m_Lasten.size() < CH1::kMaxLoadEntries) {
        CH1Load added;
        // the new entry's formulas see the position's variables, as the others do
        added.SetParser(load.N.m_pParser);
        h.m_Lasten.push_back(added);
        AddRow();
        UpdateGridData(FALSE);
        GotoCell(row, col);
    }
    InvalidateGrid(TRUE);
    ShowEntry(row);
}

void CH1LastGrid::OnComboSelected(int row, int col, int index) {
    if (!m_pH1 || col != kClassColumn || row < 1 || row >= static_cast<int>(m_pH1->m_Lasten.size())) return;
    if (index >= 0) m_pH1->m_Lasten[static_cast<std::size_t>(row)].kled = index;
}

void CH1LastGrid::OnSelectingCell(int row, int col) {
    CZEVGridCtrl::OnSelectingCell(row, col);
    ShowEntry(std::max(row, 0));
}

void CH1LastGrid::ShowEntry(int row) {
    m_owner.ShowLoadEntry(row);
}

void CH1LastGrid::OnRowMenuCommand(int row, int, int id) {
    if (id != kDeleteCommand || !m_pH1) return;
    std::vector<CH1Load>& loads = m_pH1->m_Lasten;
    // the entry of the extreme results and one load entry stay, as the grid always shows a row
    if (loads.size() < 3) {
        AfxMessageBox(LastTr("Dieser Lastfall kann nicht gelöscht werden."), MB_OK);
    } else if (row >= 1 && row < static_cast<int>(loads.size())) {
        loads.erase(loads.begin() + row);
        SetRowCount(2);
        UpdateGridData(FALSE);
    }
    GotoCell(1, 1);
}

#include "modules/tramvel/pages/gesch_t2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "modules/tramvel/dialogs/massiv_dlg_t2.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

std::string GeschTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2GeschGrid", text);
}

// The wall's value of a coordinate or depth column.
CDouble& WallValue(CHOLZT2_Waende& w, int col) {
    switch (col) {
        case CT2GeschGrid::kXA:
            return w.xA;
        case CT2GeschGrid::kYA:
            return w.yA;
        case CT2GeschGrid::kXE:
            return w.xE;
        case CT2GeschGrid::kYE:
            return w.yE;
        default:
            return w.t;
    }
}

}  // namespace

// ---- walls ------------------------------------------------------------------------------------

const CRuntimeClass* CT2GeschGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2GeschGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2GeschGrid::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<std::string> CT2GeschGrid::ServiceClasses() const {
    std::vector<std::string> list;
    if (m_pT2)
        for (const std::string& entry : m_pT2->FeuchteListe) list.push_back(GeschTr(entry.c_str()));
    return list;
}

void CT2GeschGrid::FillGrid() {
    SetHeaderGridWanted(TRUE);
    InitGrid(2, kColumns, 1, 1);
    constexpr std::array<const char*, kColumns> titles{" ", "x", "y", "x", "y", "tiefe", "wand", " "};
    constexpr std::array<const char*, kColumns> headers{"Wand", "Anfang",  "",        "Ende",
                                                        "",     "Rippen-", "Massiv-", "Feuchteverhältnis"};
    constexpr std::array<int, kColumns> weights{10, 20, 20, 20, 20, 20, 15, 35};
    for (int col = 0; col < kColumns; ++col) {
        const std::size_t c = static_cast<std::size_t>(col);
        SetItemText(0, col, GeschTr(titles[c]));
        SetColumnWeight(col, weights[c]);
        if (*headers[c]) SetHeaderTitle(col, GeschTr(headers[c]));
    }
    AdjustColumnWidths();
    RemoveAllMenuItems();
    AddMenuItem(GeschTr("Wand löschen"), kDeleteCommand);
}

void CT2GeschGrid::InitRow(int row) {
    if (row < 1) return;
    SetItemText(row, kNumber, Format("%i", row));
    for (int col = kXA; col <= kYE; ++col) {
        SetCellType(row, col, typeCDouble);
        SetCellFormat(row, col, "%lf", "%.2lf m", 1.0);
    }
    SetCellType(row, kTiefe, typeCDouble);
    SetCellFormat(row, kTiefe, "%lf", "%.1lf cm", 1.0);
    SetCellType(row, kMassiv, typeCheck);
    SetMaterialCell(row, ServiceClasses());
}

void CT2GeschGrid::SetMaterialCell(int row, const std::vector<std::string>& classes) {
    if (m_pT2 && row <= m_pT2->WallCount() && m_pT2->Wall(row).Massiv == 1) {
        SetCellType(row, kFeuchte, typeButton);
        SetButtonText(row, kFeuchte, GeschTr("Materialdefinition"));
        return;
    }
    SetCellType(row, kFeuchte, typeChoice);
    SetComboOptions(row, kFeuchte, classes);
    if (m_pT2 && row <= m_pT2->WallCount()) SetChoiceIndex(row, kFeuchte, m_pT2->Wall(row).Feuchte);
}

int CT2GeschGrid::UpdateGridData(BOOL save) {
    // every value is stored as it is typed
    if (save || !m_pT2) return 1;
    CT2& st = *m_pT2;
    if (st.m_aWaende.size() < 2) st.m_aWaende.resize(2);
    st.FillMoistureList();
    const std::vector<std::string> classes = ServiceClasses();
    SetRowCount(static_cast<int>(st.m_aWaende.size()));
    for (int row = 1; row < GetRowCount(); ++row) {
        CHOLZT2_Waende& w = st.Wall(row);
        SetItemText(row, kNumber, Format("%i", row));
        for (int col = kXA; col <= kTiefe; ++col) SetCDouble(row, col, WallValue(w, col));
        SetCheck(row, kMassiv, w.Massiv);
        SetMaterialCell(row, classes);
        for (int col = kXA; col < kColumns; ++col) SetCellReadOnly(row, col, w.aktiv != 0 ? FALSE : TRUE);
    }
    InvalidateGrid(TRUE);
    return 1;
}

void CT2GeschGrid::OnCellValueChanged(int row, int col, int type) {
    if (!m_pT2 || row < 1 || row > m_pT2->WallCount() || type == typeChoice || type == typeCheck) return;
    if (col < kXA || col > kTiefe) return;
    CT2& st = *m_pT2;
    CHOLZT2_Waende& w = st.Wall(row);
    const double lengthBefore = w.Laenge;
    const CDouble value = GetCDouble(row, col);
    CZEVParser* parser = WallValue(w, col).m_pParser;
    WallValue(w, col) = value;
    WallValue(w, col).SetParser(parser);
    if (col == kTiefe) {
        // a typo and its undoing leave the fasteners' design as it was
        if (EditChangesAValue()) st.FastenersUnseen();
    } else {
        // the label goes back beside the wall that moved
        w.mx = w.my = 0;
    }
    const bool shown = m_owner.IsStoreyPageShown();
    if (row == GetRowCount() - 1 && value.GetValue() != 0 && shown && st.WallCount() < CT2::kMaxWalls) {
        CHOLZT2_Waende added;
        added.xA.SetParser(parser);
        st.m_aWaende.push_back(added);
        st.SetParser();
        UpdateGridData(FALSE);
        GotoCell(row, col);
    }
    st.UpdateWallLengths();
    // a length of no value (a typo) or the one it had changes no layout
    const double length = st.Wall(row).Laenge;
    if (col != kTiefe && std::isfinite(lengthBefore) && std::isfinite(length) && length != lengthBefore)
        if (const std::string said = st.DeriveRibsForNewLength(row); !said.empty())
            AfxMessageBox(said, MB_OK | MB_ICONINFORMATION);
    Redraw();
}

void CT2GeschGrid::OnCheckToggled(int row, int col) {
    CZEVGridCtrl::OnCheckToggled(row, col);
    if (!m_pT2 || col != kMassiv || row < 1 || row > m_pT2->WallCount()) return;
    SetSolid(row, GetCheck(row, col) != 0);
}

void CT2GeschGrid::SetSolid(int row, bool solid) {
    CHOLZT2_Waende& w = m_pT2->Wall(row);
    w.Massiv = solid ? 1 : 0;
    // a wall made solid has no material until its dialog gives one
    if (solid) w.MassivDef = 0;
    UpdateGridData(FALSE);
    Redraw();
}

void CT2GeschGrid::OnButtonClicked(int row, int col) {
    if (!m_pT2 || col != kFeuchte || row < 1 || row > m_pT2->WallCount()) return;
    CT2& st = *m_pT2;
    if (st.Wall(row).Massiv != 1 || st.Wall(row).aktiv == 0) return;
    const auto onWall = [row](const CHOLZT2_Last1Type& l) { return l.Tafel + 1 == row; };
    // a dialog cancelled gives the loads back
    const std::vector<CHOLZT2_Last1Type> loadsBefore = st.m_aLasten;
    if (std::any_of(st.m_aLasten.begin(), st.m_aLasten.end(), onWall)) {
        if (AfxMessageBox(GeschTr("Die auf diese Wand aufgebrachten Lasten werden gelöscht. Wollen Sie "
                                  "fortfahren?"),
                          MB_YESNO | MB_ICONQUESTION) != IDYES) {
            // the wall stays a timber wall with its loads
            SetCheck(row, kMassiv, 0);
            SetSolid(row, false);
            return;
        }
        std::erase_if(st.m_aLasten, onWall);
    }
    // the dialog edits the wall in place: a run not ended by OK leaves it as it was
    CHOLZT2_Waende& w = st.Wall(row);
    const CHOLZT2_Waende before = w;
    CT2MassivDlg dlg(this, st, row);
    if (dlg.DoModal() == IDOK) {
        w.MassivDef = 1;
    } else {
        w.MassivArt = before.MassivArt;
        w.MassivMat = before.MassivMat;
        w.MassivMor = before.MassivMor;
        w.MassivSfk = before.MassivSfk;
        w.MassivDef = before.MassivDef;
        w.EModul = before.EModul;
        // a wall not yet given a material is the timber wall it was, with its loads
        if (before.MassivDef == 0) {
            st.m_aLasten = loadsBefore;
            SetCheck(row, kMassiv, 0);
            SetSolid(row, false);
            return;
        }
    }
    UpdateGridData(FALSE);
    Redraw();
}

void CT2GeschGrid::OnComboSelected(int row, int col, int index) {
    if (!m_pT2 || col != kFeuchte || row < 1 || row > m_pT2->WallCount() || index < 0) return;
    m_pT2->Wall(row).Feuchte = index;
    Redraw();
}

void CT2GeschGrid::OnSelectingCell(int row, int col) {
    CZEVGridCtrl::OnSelectingCell(row, col);
    Redraw();
}

void CT2GeschGrid::OnRowMenuCommand(int row, int, int id) {
    // the title row holds no wall: nothing to delete there
    if (id != kDeleteCommand || !m_pT2 || row < 1 || row > m_pT2->WallCount()) return;
    m_pT2->RemoveWall(row);
    SetRowCount(2);
    UpdateGridData(FALSE);
    GotoCell(1, 1);
    Redraw();
}

// ---- height -----------------------------------------------------------------------------------

const CRuntimeClass* CT2HoeheGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2HoeheGrid", CSimpleGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2HoeheGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2HoeheGrid::FillGrid() {
    if (!m_pT2) return;
    RemoveAllEntries();
    SetTitle(LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2HoeheGrid", "Geschoss"));
    AddCDouble(LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2HoeheGrid", "Höhe"), &m_pT2->Hoehe,
               "%.1lf cm");
    CSimpleGrid::FillGrid();
}

void CT2HoeheGrid::OnCellValueChanged(int, int, int) {
    UpdateGridData(TRUE);
    m_owner.RedrawStorey();
}

// ---- page -------------------------------------------------------------------------------------

CT2Gesch::CT2Gesch() : CMemberPage(kT2GeschTemplate, {"T2"}, "T2Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT2Gesch::GetThisClass() {
    static const CRuntimeClass c{"CT2Gesch", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Gesch::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CT2Gesch::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kWallGrid, m_walls);
    BindControl(kHeightGrid, m_height);
    return TRUE;
}

BOOL CT2Gesch::ExchangePage(BOOL bSave) {
    if (!m_pT2) return TRUE;
    if (!m_bGridsBuilt) {
        m_walls.SetStorey(m_pT2);
        m_height.SetStorey(m_pT2);
        m_walls.FillGrid();
        m_height.FillGrid();
        m_bGridsBuilt = true;
    }
    m_walls.UpdateGridData(bSave);
    m_height.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CT2Gesch::Refill() {
    if (m_bGridsBuilt) m_walls.UpdateGridData(FALSE);
}

void CT2Gesch::OnPageShown() {
    UpdateData(FALSE);
    TellViewer(true);
    Redraw();
}

void CT2Gesch::OnPageHidden() {
    UpdateData(TRUE);
    if (m_pT2 && ServesPosition()) {
        // the walls begun and never placed go
        m_pT2->RemoveEmptyWalls();
        m_pT2->UpdateWallLengths();
    }
    TellViewer(false);
}

void CT2Gesch::TellViewer(bool shown) {
    // without a preview nothing follows the page
    if (m_pViewer) m_pViewer->StoreyPageShown(shown);
}

void CT2Gesch::Redraw() {
    if (m_pT2 && ServesPosition()) m_pT2->Draw(0);
}

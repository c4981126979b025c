#include "modules/kesbran/pages/k_last_grid_h10.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// The columns the rods' loads use: action, load cases, text, type, direction, value.
constexpr int kShownColumns[] = {1, 2, 3, 4, 10, 11};

std::string LoadGridText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "KLastGrid", text);
}

}  // namespace

void CKLastGrid::FillGrid() {
    m_typeOffered.fill(0);
    m_typeOffered[kSingleForce] = 1;
    m_typeOffered[kSingleMoment] = 1;
    m_directionOffered = {1, 1, 1};
    m_bLoadCasesEditable = 1;
    CLoadGrid::FillGrid();
    ShowOnlyColumns(kShownColumns);
    SetText(0, 1, LoadGridText("Einw"));
    AdjustColumnWidths();
}

void CKLastGrid::OnSelectingCell(int row, int col) {
    CLoadGrid::OnSelectingCell(row, col);
    SetText(0, 1, LoadGridText("Einw"));
}

void CKLastGrid::OnComboSelected(int row, int col, int index) {
    CLoadGrid::OnComboSelected(row, col, index);
    UpdateGridData(FALSE);
}

void CKLastGrid::OnLoadsChanged() {
    UpdateGridData(TRUE);
    Redraw();
}

void CKLastGrid::InitDirectionList(int nRow) {
    SetComboOptions(nRow, 10,
                    {LoadGridText("X-Richtung"), LoadGridText("Y-Richtung"), LoadGridText("Z-Richtung")});
}

void CKLastGrid::SetValueTitles(int nLoad) {
    CLoadGrid::SetValueTitles(nLoad);
    InvalidateGrid(TRUE);
}

const CLKData* CKLastGrid::ActionData() const {
    const CBaseData* owner = m_pRods ? m_pRods->GetOwner() : nullptr;
    return owner ? &owner->m_lkData : nullptr;
}

void CKLastGrid::InitNewLoad(int nLoad) {
    if (nLoad < 0 || nLoad >= static_cast<int>(m_loads.size())) return;
    CLoad& load = m_loads[static_cast<std::size_t>(nLoad)];
    const CLoad* previous = nLoad > 0 ? &m_loads[static_cast<std::size_t>(nLoad) - 1] : nullptr;
    load.direction = 0;
    load.bHasDirection = 1;
    load.lc = previous ? previous->lc : 1;
    // a load case of its action: one load case never belongs to two actions
    const CLKData* lk = ActionData();
    load.LCGen.numbers = {lk ? lk->LoadCaseForEinw(load.lc) : 1};
    load.LCGen.Format();
    // a single force: the grid offers no other type a new load could start with
    load.ltype = kSingleForce;
    load.node = 0;
    load.offset = 0.0;
    load.val[0] = previous ? previous->val[0] : CDouble(5.0);
    if (m_pRods && m_pRods->GetOwner()) load.SetParser(&m_pRods->GetOwner()->m_parser);
}

int CKLastGrid::UpdateGridData(BOOL bSave) {
    // 1. design forces are entered on the other page
    if (!m_pRods || m_pRods->Design == 1) return 1;
    CKlebung& k = *m_pRods;
    CBaseData* owner = k.GetOwner();
    // 2.
    k.SetParser();
    if (!bSave) {
        // 3.
        std::vector<std::string> actions;
        if (owner) owner->m_lkData.GetEinwTexts(actions);
        SetEinwList(actions);
        SetNumLoads(static_cast<int>(k.m_loads.size()));
        for (std::size_t i = 0; i < k.m_loads.size(); ++i) {
            const CZARNH10_LastType& r = k.m_loads[i];
            CLoad& load = m_loads[i];
            load.bHasDirection = 1;
            load.lc = r.einwirkung;
            load.LCGen.numbers = {r.Lastfall};
            load.LCGen.Format();
            load.desc = r.Text;
            load.direction = r.Richtung == 0 || r.Richtung == 1 ? r.Richtung : 2;
            load.ltype = r.art != 0 ? kSingleMoment : kSingleForce;
            load.val[0] = r.qa;
            if (owner) load.SetParser(&owner->m_parser);
        }
        return CLoadGrid::UpdateGridData(FALSE);
    }
    // 4.
    CLoadGrid::UpdateGridData(TRUE);
    StoreRecords();
    return 1;
}

void CKLastGrid::StoreRecords() {
    // the grid holds only the characteristic fields: a record keeps its design forces and
    // their load-duration class (the design-load page's input), a new record starts at 0
    CKlebung& k = *m_pRods;
    k.m_loads.resize(m_loads.size());
    k.LoadResults.clear();
    k.CombinationResults.clear();
    k.LoadResults.resize(m_loads.size());
    k.SetParser();
    for (std::size_t j = 0; j < m_loads.size(); ++j) {
        const CLoad& load = m_loads[j];
        CZARNH10_LastType& r = k.m_loads[j];
        r.einwirkung = load.lc;
        // an empty load-case cell means load case 1
        r.Lastfall = load.LCGen.numbers.empty() ? 1 : load.LCGen.numbers.front();
        r.Text = load.desc;
        r.qa = load.val[0];
        r.Richtung = load.direction;
        r.art = load.ltype == kSingleForce ? 0 : 1;
    }
    k.SetParser();
    if (CBaseData* owner = k.GetOwner()) k.RebuildLoadCases(owner->m_lkData);
}

void CKLastGrid::OnRowMenuCommand(int row, int col, int id) {
    // deleting and copying move the records with their loads: a refill from the records then
    // keeps the change, and each record keeps the design forces its row does not show
    constexpr int kDelete = 1;
    constexpr int kCopy = 2;
    if ((id != kDelete && id != kCopy) || !m_pRods || m_pRods->Design == 1) {
        CLoadGrid::OnRowMenuCommand(row, col, id);
        return;
    }
    if (row < 1 || row > static_cast<int>(m_loads.size())) return;
    GotoCell(row, 3);
    std::vector<CZARNH10_LastType>& records = m_pRods->m_loads;
    records.resize(m_loads.size());
    const auto load = m_loads.begin() + (row - 1);
    const auto record = records.begin() + (row - 1);
    if (id == kDelete) {
        m_loads.erase(load);
        records.erase(record);
    } else {
        m_loads.insert(load + 1, CLoad(*load));
        records.insert(record + 1, CZARNH10_LastType(*record));
    }
    StoreRecords();
    UpdateGridData(FALSE);
    GotoCell(std::min(row, static_cast<int>(m_loads.size()) + 1), 3);
    Redraw();
}

void CKLastGrid::Redraw() {
    if (CBaseData* owner = m_pRods ? m_pRods->GetOwner() : nullptr) {
        owner->Redraw2D(FALSE);
        owner->Redraw3D(TRUE);
    }
}

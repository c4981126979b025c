/*
 * Runs a dialog page made of several grids described by a slot table. The constructor creates one
 * grid object per slot, and OnInitDialog attaches each to its control, has the derived page bind
 * it, links the formed-part grid and only then fills them. Slots and grids are parallel vectors,
 * so an index found in one is used in the other. Saving and loading pass through ExchangePage,
 * while picking and row display find their grid by control id.
 */
#include "modules/kesbran/pages/grid_page.h"

#include <utility>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/styles.h"

namespace {

// The typed lookups further down static_cast by the same kind, so a kind and its class must be
// changed in both places.
std::unique_ptr<CZEVGridCtrl> MakeGrid(CGridPage::EGrid kind, CGridPage& page) {
    switch (kind) {
        case CGridPage::EGrid::Geometry:
            return std::make_unique<CGeomBasisGrid>(page);
        case CGridPage::EGrid::Fastener:
            return std::make_unique<CVerbBasisGrid>(page);
        case CGridPage::EGrid::Load:
            return std::make_unique<CLastBasisGrid>(page);
        case CGridPage::EGrid::Spacing:
            return std::make_unique<CAbstaende2>(page);
    }
    return nullptr;
}

}  // namespace

CGridPage::CGridPage(UINT templateId, std::string type, std::string context, ETypePageRole role,
                     std::vector<SGrid> grids)
    : CTypePage(templateId, std::move(type), std::move(context), role), m_slots(std::move(grids)) {
    // Entry i of m_grids belongs to entry i of m_slots, so neither may be reordered alone. Bind is
    // pure virtual and cannot run during this construction; it waits for OnInitDialog.
    for (const SGrid& slot : m_slots) m_grids.push_back(MakeGrid(slot.kind, *this));
}

// Defined here because the header only forward-declares the grid class, and unique_ptr needs the
// complete type to delete it.
CGridPage::~CGridPage() = default;

const CRuntimeClass* CGridPage::GetThisClass() {
    static const CRuntimeClass c{"CGridPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CGridPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CGridPage::MakeTemplate(int templateId, const std::vector<SGrid>& grids,
                                       const std::vector<SButton>& buttons,
                                       const std::vector<std::string>& labels, int labelId, int checkId,
                                       const char* checkText) {
    // Only a load grid standing alone gets 520; a load grid beside another one gets 170 like the
    // rest.
    const bool load = grids.size() == 1 && grids.front().kind == EGrid::Load;
    CDialogRows rows(load ? 520 : 170);
    for (std::size_t i = 0; i < grids.size(); ++i) {
        if (i > 0) rows.NextColumn();
        rows.Row({ControlItem(grids[i].id, "MFCGridCtrl", WS_VISIBLE | WS_TABSTOP)}, grids[i].height);
    }
    rows.NextColumn();
    // Only the first label carries labelId, the others get -1.
    for (std::size_t i = 0; i < labels.size(); ++i)
        rows.Row({LabelItem(labels[i], 0, i == 0 ? labelId : -1)});
    // A negative checkId means no check box, so checkText may stay null then.
    if (checkId >= 0) rows.Row({CheckItem(checkId, checkText)});
    for (const SButton& b : buttons) rows.Row({ButtonItem(b.id, b.text, b.width)});
    return rows.Page(templateId);
}

BOOL CGridPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_grids[i]->SubclassDlgItem(m_slots[i].id, this);
        Bind(m_slots[i], *m_grids[i]);
    }
    // Pages that never called SetFormedPartGrid keep the id -1 and normally find no grid here. The
    // link is made before any grid is filled.
    if (CGeomBasisGrid* formedPart = GeometryGrid(m_formedPartGrid))
        for (const int id : m_formedPartFollowed)
            if (CGeomBasisGrid* g = GeometryGrid(id)) g->SetFormedPartGrid(formedPart);
    for (const auto& grid : m_grids) grid->FillGrid();
    return TRUE;
}

// Only stores the ids. OnInitDialog reads them once, so the call must come before it, for example
// in the derived constructor.
void CGridPage::SetFormedPartGrid(int id, std::vector<int> followed) {
    m_formedPartGrid = id;
    m_formedPartFollowed = std::move(followed);
}

void CGridPage::ArmFormedPartMessage(bool armed) {
    if (CGeomBasisGrid* g = GeometryGrid(m_formedPartGrid)) g->m_bFormedPartsAvailable = armed;
}

void CGridPage::OnPageHidden() {
    CTypePage::OnPageHidden();
    // With the flag down, a save that finds no fitting part while the page is hidden shows no
    // message.
    ArmFormedPartMessage(false);
}

BOOL CGridPage::ExchangePage(BOOL bSave) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].kind == EGrid::Spacing) {
            static_cast<CAbstaende2&>(*m_grids[i]).ExchangeData(bSave);
        } else {
            m_grids[i]->UpdateGridData(bSave);
        }
    }
    // The dialog's own exchange runs last and alone gives the return value; what the grids return
    // does not enter it.
    return CDialog::UpdateData(bSave);
}

CZEVGridCtrl* CGridPage::Grid(int id) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].id == id) return m_grids[i].get();
    return nullptr;
}

// Id and kind must both match, which makes the cast valid; an id of another kind gives null.
CGeomBasisGrid* CGridPage::GeometryGrid(int id) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].id == id && m_slots[i].kind == EGrid::Geometry)
            return static_cast<CGeomBasisGrid*>(m_grids[i].get());
    return nullptr;
}

CVerbBasisGrid* CGridPage::FastenerGrid(int id) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].id == id && m_slots[i].kind == EGrid::Fastener)
            return static_cast<CVerbBasisGrid*>(m_grids[i].get());
    return nullptr;
}

// Returns the first load slot, so a page is expected to have at most one.
CLastBasisGrid* CGridPage::LoadGrid() const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].kind == EGrid::Load) return static_cast<CLastBasisGrid*>(m_grids[i].get());
    return nullptr;
}

CAbstaende2* CGridPage::SpacingGrid(int id) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].id == id && m_slots[i].kind == EGrid::Spacing)
            return static_cast<CAbstaende2*>(m_grids[i].get());
    return nullptr;
}

bool CGridPage::GotoPickTarget(const SPickFocus& target) {
    const int gridId = target.grid, entry = target.entry;
    // This entry value stands for the row in focus and not for an entry, so it is handled before
    // the lookups by grid.
    if (entry == SPickFocus::kFocusedRow) return FocusLoadColumn(gridId, target.column);
    if (CGeomBasisGrid* g = GeometryGrid(gridId)) {
        g->GotoItem(entry, target.column);
        return true;
    }
    if (CAbstaende2* g = SpacingGrid(gridId)) {
        g->GotoItem(entry, target.column);
        return true;
    }
    if (CVerbBasisGrid* g = FastenerGrid(gridId)) {
        // an entry the grid does not show is ignored
        if (const int row = g->RowOf(entry); row > 0 && row < g->GetRowCount())
            g->GotoCell(row, target.column);
        return true;
    }
    return false;
}

int CGridPage::FocusedLoadRow() const {
    const CLastBasisGrid* g = LoadGrid();
    // Until the control is attached there is no window to ask, and the answer is -1.
    return g && g->GetSafeHwnd() ? g->GetFocusRow() : -1;
}

bool CGridPage::FocusLoadColumn(int gridId, int column) {
    CLastBasisGrid* g = LoadGrid();
    if (!g || !g->GetSafeHwnd() || g->GetDlgCtrlID() != gridId) return false;
    // The grid was found, so a column outside it still counts as handled; the focus just stays
    // where it is.
    if (column < 0 || column >= g->GetColumnCount()) return true;
    const int row = g->GetFocusRow();
    // Row 0 and rows past the end fall back to row 1: with 10 rows, a focus on 4 stays, while -1,
    // 0 or 10 gives 1.
    g->GotoCell(row >= 1 && row < g->GetRowCount() ? row : 1, column);
    return true;
}

void CGridPage::EditTimber(CBauteil& member) {
    // Saving first lets the editor start from what was typed; it happens even when there is no
    // type object.
    UpdateData(TRUE);
    if (!m_pType) return;
    EditMaterial("Holz", "Natur- u. Brettschichtholz", m_pType->NormText, member.Mat);
}

void CGridPage::ShowEntry(int gridId, int entry, bool show) {
    CGeomBasisGrid* g = GeometryGrid(gridId);
    if (!g) return;
    if (const int row = g->RowOfItem(entry); row >= 0 && row < g->GetRowCount())
        g->ShowRow(row, show ? TRUE : FALSE);
}

void CGridPage::ShowAllGeometryRows() {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].kind == EGrid::Geometry)
            for (int row = 0; row < m_grids[i]->GetRowCount(); ++row) m_grids[i]->ShowRow(row, TRUE);
}

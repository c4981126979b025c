/*
 * Runs a dialog page that edits one detail of a roof at a time, for whichever kind the page was
 * constructed with. The roof holds the details and a current index per kind; the page and its load
 * lists look the detail up through that index. Showing the page resets the index and loads the
 * grids; hiding it saves them and then resets the indexes. Load grids reach the cases through a
 * list adapter that adds and removes a result along with each case. Derived pages step in through
 * virtual hooks for grids, sub-tabs and value columns.
 */
#include "modules/kesbran/pages/roof_detail_page_h8.h"

#include <algorithm>
#include <string>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/da_geom_grid_h8.h"
#include "modules/kesbran/pages/da_grid_rows_h8.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_pages_helpers {

// The result list of the current detail of a kind, given to `use`; `fallback` without one.
template <class Use, class Result>
Result WithResults(CDach* roof, ERoofKind kind, Use use, Result fallback) {
    const int i = roof->CurrentIndex(kind);
    // An index equal to the count is out of range too, so a kind with no details (index 0, count
    // 0) takes the fallback before a container is touched.
    if (i < 0 || i >= roof->DetailCount(kind)) return fallback;
    const auto at = static_cast<std::size_t>(i);
    // Each kind has its own container, so `use` has to compile for all four `Results` members and
    // return something convertible to the type of `fallback`.
    switch (kind) {
        case ERoofKind::Ridge:
            return use(roof->m_first[at].Results);
        case ERoofKind::Collar:
            return use(roof->m_kehlb[at].Results);
        case ERoofKind::Notch:
            return use(roof->m_auskl[at].Results);
        case ERoofKind::Foot:
            return use(roof->m_fuss[at].Results);
    }
    return fallback;
}

// The load grid's view of the current detail's load cases (and its results, kept in step).
struct SRoofLoadFields {
    int type;
    ERoofKind kind;
    // Column `col` of the list is entry `col - 1` here, so the order of the members is the order
    // of the columns.
    std::vector<CDouble CDaLoad::*> values;
    int CDaLoad::*cls;
};

// Finds the case list again through the roof's current index on each call, so one object follows
// the choice of detail. Records count from 0, columns from 1.
class CRoofDetailLoads final : public ILoadList {
public:
    CRoofDetailLoads(CDach* roof, const SRoofLoadFields* fields) : m_roof(roof), m_f(fields) {}

    int Size() const override { return Cases() ? static_cast<int>(Cases()->size()) : 0; }
    // Hands out a pointer into the case vector, which Append or Erase can invalidate, so it must
    // not be kept across them. For type 82, column 3 becomes `values[2]`, which is M_Kb; columns 0
    // and 6 give null.
    CDouble* Value(int record, int col) override {
        std::vector<CDaLoad>* c = Cases();
        if (!c || record < 0 || record >= static_cast<int>(c->size())) return nullptr;
        if (col < 1 || col > static_cast<int>(m_f->values.size())) return nullptr;
        return &((*c)[static_cast<std::size_t>(record)].*(m_f->values[static_cast<std::size_t>(col - 1)]));
    }
    int* Class(int record) override {
        std::vector<CDaLoad>* c = Cases();
        if (!c || record < 0 || record >= static_cast<int>(c->size())) return nullptr;
        return &((*c)[static_cast<std::size_t>(record)].*(m_f->cls));
    }
    // Grows both lists by one default element, so case i and result i stay a pair as long as the
    // lists were equally long before. Without a current detail neither changes.
    void Append() override {
        std::vector<CDaLoad>* c = Cases();
        if (!c) return;
        c->emplace_back();
        WithResults(
            m_roof, m_f->kind,
            [](auto& results) {
                results.emplace_back();
                return 0;
            },
            0);
    }
    void Erase(int record) override {
        std::vector<CDaLoad>* c = Cases();
        if (!c || record < 0 || record >= static_cast<int>(c->size())) return;
        c->erase(c->begin() + record);
        // the result of a deleted case goes with it
        WithResults(
            m_roof, m_f->kind,
            [record](auto& results) {
                // The guard allows for fewer results than cases: with three cases and one result,
                // erasing record 2 leaves the results alone.
                if (record < static_cast<int>(results.size())) results.erase(results.begin() + record);
                return 0;
            },
            0);
    }
    // -1 says there is no detail to ask, which a caller can tell from 0 for a detail that has no
    // results.
    int ResultCount() const override {
        if (!m_roof || !m_f) return -1;
        return WithResults(
            m_roof, m_f->kind, [](auto& results) { return static_cast<int>(results.size()); }, -1);
    }

private:
    std::vector<CDaLoad>* Cases() const {
        if (!m_roof || !m_f) return nullptr;
        CRoofDetail* d = m_roof->Detail(m_f->kind, m_roof->CurrentIndex(m_f->kind));
        return d ? &d->Loads.cases : nullptr;
    }

    CDach* m_roof;
    const SRoofLoadFields* m_f;
};

// Returns a list even for an unknown type or a null roof: it then has size 0, ignores Append and
// Erase, and reports -1 results.
std::unique_ptr<ILoadList> RoofLoads(CDach* roof, int type) {
    // Static because each returned list keeps a pointer to its row after this call has ended.
    static const SRoofLoadFields kFields[] = {
        {81, ERoofKind::Ridge, {&CDaLoad::N_Fi, &CDaLoad::Q_Fi}, &CDaLoad::KLED_Fi},
        {85,
         ERoofKind::Ridge,
         {&CDaLoad::N_Fi, &CDaLoad::Q_Fi, &CDaLoad::Avl_Fi, &CDaLoad::Ahl_Fi, &CDaLoad::Nr_Fi,
          &CDaLoad::Qr_Fi, &CDaLoad::Avr_Fi, &CDaLoad::Ahr_Fi},
         &CDaLoad::KLED_Fi},
        {82,
         ERoofKind::Collar,
         {&CDaLoad::N_Kb, &CDaLoad::Q_Kb, &CDaLoad::M_Kb, &CDaLoad::Nk_Kb, &CDaLoad::Qk_Kb},
         &CDaLoad::KLED_Kb},
        {83, ERoofKind::Foot, {&CDaLoad::N_Fu, &CDaLoad::Q_Fu, &CDaLoad::M_Fu}, &CDaLoad::KLED_Fu},
        {84,
         ERoofKind::Notch,
         {&CDaLoad::N_A, &CDaLoad::Q_A, &CDaLoad::M_A, &CDaLoad::A_A, &CDaLoad::A_Ah},
         &CDaLoad::KLED_A},
    };
    const SRoofLoadFields* f = nullptr;
    for (const SRoofLoadFields& candidate : kFields)
        if (candidate.type == type) f = &candidate;
    return std::make_unique<CRoofDetailLoads>(roof, f);
}

}  // namespace roof_pages_helpers

using namespace roof_pages_helpers;

CRoofDetailPage::CRoofDetailPage(UINT templateId, ERoofKind kind, int picture, int detailGrid,
                                 int loadRatioButton)
    : CTypePage(templateId, "H8", "Dachdialog", ETypePageRole::Geometry),
      m_kind(kind),
      m_nPicture(picture),
      m_nDetailGrid(detailGrid),
      m_nLoadRatio(loadRatioButton) {}

const CRuntimeClass* CRoofDetailPage::GetThisClass() {
    static const CRuntimeClass c{"CRoofDetailPage", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CRoofDetailPage::GetRuntimeClass() const {
    return GetThisClass();
}

// Relies on m_pType being null or a CDach, as the cast checks nothing at run time.
CDach* CRoofDetailPage::Roof() const {
    return static_cast<CDach*>(m_pType);
}

bool CRoofDetailPage::HasDetails() const {
    return Roof() && Roof()->DetailCount(m_kind) != 0;
}

CRoofDetail* CRoofDetailPage::CurrentDetail() const {
    CDach* roof = Roof();
    return roof ? roof->Detail(m_kind, roof->CurrentIndex(m_kind)) : nullptr;
}

// Binds the detail list to its control, gives it roof and kind, and only then builds it. InitGrids
// comes last, so a derived page finds the list ready.
BOOL CRoofDetailPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    // bound now: the grids are built before the page is first shown
    m_details.SubclassDlgItem(static_cast<UINT>(m_nDetailGrid), this);
    m_details.SetData(Roof(), m_kind);
    m_details.FillGrid();
    InitGrids();
    return TRUE;
}

void CRoofDetailPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_nDetailGrid, m_details);
}

std::vector<CZEVGridCtrl*> CRoofDetailPage::ExchangedGrids() {
    return {&m_details};
}

std::vector<CRoofDetailPage::SValueColumns> CRoofDetailPage::ValueColumns() {
    return {{&m_details, 1}};
}

// Saving and loading both stop here without a detail, and report success. Rebinding is for loading
// only, since it rebuilds grids whose typed values a save still has to collect. The qualified
// CDialog call bypasses any override of UpdateData.
BOOL CRoofDetailPage::ExchangePage(BOOL bSave) {
    if (!HasDetails()) return TRUE;
    if (!bSave) RebindBeforeLoading();
    for (CZEVGridCtrl* grid : ExchangedGrids())
        if (grid->GetSafeHwnd()) grid->UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CRoofDetailPage::OnPageShown() {
    CDach* roof = Roof();
    if (!roof) return;
    m_details.SetData(roof, m_kind);
    BeforeShowing();
    // Reset before the load below, so that the grids fill from the first detail and not from the
    // one chosen last time.
    roof->CurrentIndex(m_kind) = 0;
    UpdateData(FALSE);
    AfterShowing();
    if (roof->Graph3D && HasDetails()) {
        roof->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        roof->UpdatePreview(m_nPicture, 1);
    }
    ShowLoadRatio();
}

void CRoofDetailPage::OnPageHidden() {
    // Saving comes first, while the indexes still name the edited detail; resetting them earlier
    // would send its values to the first one. The reset covers all four kinds, not just this
    // page's.
    UpdateData(TRUE);
    if (CDach* roof = Roof()) roof->IFi = roof->IKb = roof->IAk = roof->IFu = 0;
}

void CRoofDetailPage::ShowLoadRatio() {
    const CDach* roof = Roof();
    Show(this, m_nLoadRatio, roof && roof->Norm == 2 && roof->NAD == 3);
}

// Brings the grids in line with whether a detail exists. With one, the pages are loaded again and
// the focused cell is restored. Without one, the detail list is loaded directly, because
// ExchangePage does nothing then.
void CRoofDetailPage::ShowDetailCount() {
    const bool has = HasDetails();
    for (const auto& [grid, last] : ValueColumns()) {
        if (!grid->GetSafeHwnd()) continue;
        for (int col = 1; col <= last; ++col) grid->SetColumnReadOnly(col, has ? FALSE : TRUE);
    }
    // a kind without details can still be given one
    if (m_details.GetSafeHwnd() && !has)
        m_details.SetCellReadOnly(m_details.ValueRowOf(m_details.AddEntry()), 1, FALSE);
    for (const int id : DetailRadios())
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(has ? TRUE : FALSE);
    if (has) {
        // loading the pages refills their grids, which forgets the focused cell: the cell a
        // jump of the input check (or the user) put the focus on keeps it
        CZEVGridCtrl* focused = nullptr;
        for (CZEVGridCtrl* grid : ExchangedGrids())
            if (grid->GetSafeHwnd() && grid->GetSafeHwnd() == ::GetFocus()) focused = grid;
        int row = -1, col = -1;
        const bool cell = focused && focused->GetFocusCell(row, col);
        if (CModuleMainDlg* main = GetMainDialog()) main->UpdateAllPages(FALSE);
        // The reload may have shortened the grid, so the remembered cell is used only if it still
        // lies within it.
        if (cell && focused->GetSafeHwnd() && row < focused->GetRowCount() && col < focused->GetColumnCount())
            focused->GotoCell(row, col);
    } else if (m_details.GetSafeHwnd()) {
        // the list shows no detail now
        m_details.UpdateGridData(FALSE);
    }
    for (const auto& [grid, last] : ValueColumns())
        if (grid->GetSafeHwnd()) grid->InvalidateGrid(TRUE);
}

void CRoofDetailPage::Reload() {
    ShowDetailCount();
}

// The first entry with the id wins. Its sub-tab is shown before the jump, so that the grid is
// visible when the item gets the focus; a `tab` of -1 leaves the sub-tab alone.
bool CRoofDetailPage::FocusItemPick(std::span<const SItemPick> picks, int id) {
    for (const SItemPick& p : picks) {
        if (p.id != id) continue;
        if (p.tab >= 0) ShowSubTab(p.tab);
        p.grid->GotoItem(p.item, 1);
        return true;
    }
    return false;
}

int CRoofDetailPage::FocusedRoofLoadRow() {
    CLastBasisGrid* grid = ShownLoadGrid();
    // A load grid on a hidden sub-tab counts as having no row, even if it remembers a focused
    // cell.
    if (!grid || !grid->GetSafeHwnd() || !grid->IsWindowVisible()) return -1;
    int row = -1, col = -1;
    if (!grid->GetFocusCell(row, col)) return -1;
    return row;
}

void CRoofDetailPage::SetUpGeometry(CRoofGeomGrid& grid, int id, int code) {
    grid.SubclassDlgItem(static_cast<UINT>(id), this);
    grid.SetData(Roof());
    grid.SetMemberCode(code);
    grid.FillGrid();
}

void CRoofDetailPage::SetUpLoads(CLastBasisGrid& grid, int id, int type) {
    grid.SubclassDlgItem(static_cast<UINT>(id), this);
    grid.SetRows(RoofLoadRows(*this, type));
    if (Roof()) grid.SetNorm(Roof()->Norm, Roof()->NAD);
    grid.FillGrid();
}

std::unique_ptr<ILoadList> CRoofDetailPage::DetailLoads(int type) {
    return RoofLoads(Roof(), type);
}

void CRoofDetailPage::ShowDetailPreview(int row) {
    if (Roof()) Roof()->UpdatePreview(m_nPicture, row);
}

void CRoofDetailPage::SetUpFasteners(CVerbBasisGrid& grid, int id, int type) {
    grid.SubclassDlgItem(static_cast<UINT>(id), this);
    grid.SetRows(RoofFastenerRows(Roof(), type));
    if (Roof()) grid.SetNorm(Roof()->Norm);
    grid.FillGrid();
}

// Takes the roof's norm again because it may have changed since the grid was set up; a grid not
// yet bound to a window is left alone.
void CRoofDetailPage::RebuildFasteners(CVerbBasisGrid& grid) {
    if (!grid.GetSafeHwnd()) return;
    if (Roof()) grid.SetNorm(Roof()->Norm);
    grid.FillGrid();
}

void CRoofDetailPage::OnLoadRatio() {
    UpdateData(TRUE);
    if (CRoofDetail* detail = CurrentDetail()) AskLoadRatio(this, detail->AnteilG);
}

// Leaves `object` empty when there is no roof or the index is past the last detail, and
// OnMaterialEditor then opens nothing. With one notch and IAk 0, the name comes from
// `m_auskl[0].Bauteile[0]`.
CRoofDetailPage::SMaterial CRoofDetailPage::MaterialToEdit() {
    SMaterial m{"Holz", "Natur- u. Brettschichtholz", Roof() ? Roof()->NormText : std::string(), {}};
    CDach* roof = Roof();
    if (!roof) return m;
    // the first member of the page's current detail
    switch (m_kind) {
        case ERoofKind::Ridge:
            if (roof->IFi < roof->AnzFirst())
                m.object = roof->m_first[static_cast<std::size_t>(roof->IFi)].Bauteile[0].Mat;
            break;
        case ERoofKind::Collar:
            if (roof->IKb < roof->AnzKehlb())
                m.object = roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Bauteile[0].Mat;
            break;
        case ERoofKind::Notch:
            if (roof->IAk < roof->AnzAuskl())
                m.object = roof->m_auskl[static_cast<std::size_t>(roof->IAk)].Bauteile[0].Mat;
            break;
        case ERoofKind::Foot:
            if (roof->IFu < roof->AnzFuss())
                m.object = roof->m_fuss[static_cast<std::size_t>(roof->IFu)].Bauteile[0].Mat;
            break;
    }
    return m;
}

void CRoofDetailPage::OnMaterialEditor() {
    // Saving first lets the editor open with the material just typed in.
    UpdateData(TRUE);
    const SMaterial m = MaterialToEdit();
    if (m.object.empty()) return;
    EditMaterial(m.category, m.subCategory, m.norm, m.object);
}

void CRoofDetailPage::RevealControl(CWnd* control) {
    if (!control) return;
    if (const int tab = SubTabOf(control->GetDlgCtrlID()); tab >= 0) ShowSubTab(tab);
}

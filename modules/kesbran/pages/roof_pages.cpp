/*
 * Builds and runs the roof dialog pages for ridge points, collar-beam joints, notched supports and
 * rafter feet, on a shared base whose members are defined here too. The base handles the detail
 * list, the exchange with the current detail and the material editor; each page adds its template,
 * its grids and the ids by which a picked element finds its input. The ridge and collar pages
 * stack their grids in one place, and m_nTab decides which of them are shown and exchanged. The
 * other two exchange all their grids at once.
 */
#include "modules/kesbran/pages/roof_pages.h"

#include <algorithm>
#include <string>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_pages_helpers {

constexpr DWORD kGridStyle = WS_VISIBLE | WS_TABSTOP;
constexpr short kPageWidth = 420;
constexpr const char* kDesignLoadsText = "Wichtig: Bitte Designlasten eingeben!";

// Room for the title a grid shows above itself.
DlgItemTemplate TitleSpace() {
    return LabelItem("", 10);
}

DlgItemTemplate GridItem(int id, short width = 0) {
    return ControlItem(id, "MFCGridCtrl", kGridStyle, width);
}

// The grids of the sub-tabs share one place: each starts where the first one does.
DialogTemplate WithGridsAtOnePlace(DialogTemplate t) {
    // -1 means no grid seen yet. The smallest y among the grids wins: tops of 40, 118 and 236 all
    // become 40. Horizontal positions stay, so grids of one row remain side by side.
    short top = -1;
    for (const DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl" && (top < 0 || item.y < top)) top = item.y;
    for (DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl") item.y = top;
    return t;
}

void Show(CWnd* page, int id, bool shown) {
    if (CWnd* w = page->GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// The result list of the current detail of a kind, given to `use`; `fallback` without one.
template <class Use, class Result>
Result WithResults(CDach* roof, ERoofKind kind, Use use, Result fallback) {
    const int i = roof->CurrentIndex(kind);
    if (i < 0 || i >= roof->DetailCount(kind)) return fallback;
    const auto at = static_cast<std::size_t>(i);
    // Each kind is kept in its own container, so `use` must be generic: it has to compile for each
    // `Results` member, and what it returns must convert to the type of `fallback`.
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
    std::vector<CDouble CDaLoad::*> values;
    int CDaLoad::*cls;
};

// Lets a load grid read and change the cases of whichever detail is current. It stores just the
// roof and a table row and fetches the vector afresh on each call, so changing the current index
// needs no new list.
class CRoofDetailLoads final : public ILoadList {
public:
    CRoofDetailLoads(CDach* roof, const SRoofLoadFields* fields) : m_roof(roof), m_f(fields) {}

    int Size() const override { return Cases() ? static_cast<int>(Cases()->size()) : 0; }
    // Returns the address of a field inside the vector; adding or erasing a case can move it. With
    // type 84, column 4 leads to `values[3]`, A_A, and column 6 is beyond the five members and
    // gives null.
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
    // A case and its result are matched by position, so both lists get a new last element
    // together.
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
                // A record past the end of the results has no result to remove, and erasing there
                // would be undefined behaviour.
                if (record < static_cast<int>(results.size())) results.erase(results.begin() + record);
                return 0;
            },
            0);
    }
    // Reports -1 without a usable detail and 0 for a detail whose result list is empty.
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

// The eight columns of type 85 begin with the two of type 81, and both read the ridge's cases, so
// the two ridge load grids edit the same data in different widths. An unknown type leaves `f`
// null, which gives an empty list, not a null pointer.
std::unique_ptr<ILoadList> RoofLoads(CDach* roof, int type) {
    // Must outlive the call, since the lists returned below point into it.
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

// A pick on a load value: its column in the focused row (the first row without one).
void GotoLoadColumn(CLastBasisGrid& grid, int col) {
    // A grid that reports no focused cell ends the jump. A reported row below 0 is replaced by row
    // 1, so column 3 is then reached at cell (1, 3).
    int row = -1, focusCol = -1;
    if (!grid.GetSafeHwnd() || !grid.GetFocusCell(row, focusCol)) return;
    grid.GotoCell(row < 0 ? 1 : row, col);
}

std::vector<CRoofDetailPage::SValueColumns> LoadColumns(CLastBasisGrid& grid) {
    // The last value column is one less than the column count, as columns start at 0: four columns
    // give 3. The lower bound of 1 keeps column 1 covered when the grid has no columns yet.
    return {{&grid, std::max(grid.ColumnCount() - 1, 1)}};
}

}  // namespace roof_pages_helpers
using namespace roof_pages_helpers;

// ---- the common part of the four pages ----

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

// Called for loading and saving alike, and succeeds with nothing done when the kind has no detail.
// A load first lets fastener grids bind the current detail's fields anew; a save must not, as the
// rebuild would come before the typed values are collected. The dialog's own controls follow last.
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
    // The first detail becomes current before anything is loaded; AfterShowing runs after the load
    // and, on the pages with sub-tabs, selects the sub-tab.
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
    // The save must see the old index. If IFi were 2 and reset first, the third ridge point's
    // input would be written to the first.
    UpdateData(TRUE);
    if (CDach* roof = Roof()) roof->IFi = roof->IKb = roof->IAk = roof->IFu = 0;
}

void CRoofDetailPage::ShowLoadRatio() {
    const CDach* roof = Roof();
    Show(this, m_nLoadRatio, roof && roof->Norm == 2 && roof->NAD == 3);
}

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
        // The focused cell has to be read before this call and set after it.
        if (CModuleMainDlg* main = GetMainDialog()) main->UpdateAllPages(FALSE);
        // The refilled grid can have fewer rows or columns than before: row 5 is not restored in a
        // grid that now has 4 rows.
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

// An id matches its first entry. The sub-tab comes first and then the item, because the jump
// should land in a grid that is showing.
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
    // Hidden grids are turned down here, so ShownLoadGrid may name a grid without checking which
    // sub-tab is open.
    if (!grid || !grid->GetSafeHwnd() || !grid->IsWindowVisible()) return -1;
    int row = -1, col = -1;
    if (!grid->GetFocusCell(row, col)) return -1;
    return row;
}

void CRoofDetailPage::SetUpGeometry(CGeomBasisGrid& grid, int id, int code) {
    grid.SubclassDlgItem(static_cast<UINT>(id), this);
    grid.SetData(Roof());
    grid.SetMemberCode(code);
    grid.FillGrid();
}

void CRoofDetailPage::SetUpLoads(CLastBasisGrid& grid, int id, int type) {
    grid.SubclassDlgItem(static_cast<UINT>(id), this);
    grid.SetType(type);
    grid.SetData(Roof());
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
    grid.SetType(type);
    grid.SetData(Roof());
    if (Roof()) grid.SetNorm(Roof()->Norm);
    grid.FillGrid();
}

// Does nothing before the grid has its window. Otherwise it builds the rows again, which binds
// them to the fields of the detail that is current now.
void CRoofDetailPage::RebuildFasteners(CVerbBasisGrid& grid) {
    if (!grid.GetSafeHwnd()) return;
    if (Roof()) grid.SetNorm(Roof()->Norm);
    grid.FillGrid();
}

void CRoofDetailPage::OnLoadRatio() {
    UpdateData(TRUE);
    if (CRoofDetail* detail = CurrentDetail()) AskLoadRatio(this, detail->AnteilG);
}

// Each kind is read through its own index and container. An index past the end leaves `object`
// empty, which OnMaterialEditor takes as nothing to edit.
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
    UpdateData(TRUE);
    const SMaterial m = MaterialToEdit();
    if (m.object.empty()) return;
    theMateHandler.EditMaterial(m.category, m.subCategory, m.norm, m.object, FALSE);
}

// ---- ridge points ----

CDaFirst::CDaFirst() : CRoofDetailPage(kTemplate, ERoofKind::Ridge, 1, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaFirst::GetThisClass() {
    static const CRuntimeClass c{"CDaFirst", CRoofDetailPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaFirst::GetRuntimeClass() const {
    return GetThisClass();
}

// The order of the five radio buttons sets the sub-tab numbers 0 to 4 that m_nTab, ExchangedGrids,
// SubTabOf and SelectTab use; moving one means changing them all.
DialogTemplate CDaFirst::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({RadioItem(kTabConnection, "Anschluss", true, 60), RadioItem(kTabRafters, "Sparren", false, 55),
              RadioItem(kTabStrap, "Laschen/Pfette", false, 75),
              RadioItem(kTabJoint, "Verbindung", false, 60), RadioItem(kTabLoads, "Lasten", false, 50)})
        .Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText, 0, kDesignLoads)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 70)
        .Row({GridItem(kLeftRafter, 200), GridItem(kRightRafter, 200)}, 110)
        .Row({GridItem(kStrapOrPurlin, 240)}, 190)
        .Row({GridItem(kFasteners, 240)}, 190)
        .Row({GridItem(kAnchorLeft, 200), GridItem(kAnchorRight, 200)}, 120)
        .Row({GridItem(kLoads)}, 90)
        .Row({GridItem(kLoadsBoth)}, 90);
    // The rows are laid out one under another first and then lifted to the top grid's place, as
    // SelectTab shows the grids of one sub-tab at a time.
    return WithGridsAtOnePlace(rows.Page(kTemplate));
}

// The five radio buttons share OnTab. The map continues with CTypePage's, so a command not listed
// here is looked up there.
const MessageMap* CDaFirst::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaFirst>(kTabConnection, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabRafters, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabStrap, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabJoint, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabLoads, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kLoadRatio, &CDaFirst::OnLoadRatio),
                                    OnCommandEntry<CDaFirst>(kMaterial, &CDaFirst::OnMaterialEditor),
                                }};
    return &map;
}

void CDaFirst::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kLeftRafter, m_leftRafter);
    DDX_Control(pDX, kRightRafter, m_rightRafter);
    DDX_Control(pDX, kStrapOrPurlin, m_strapOrPurlin);
    DDX_Control(pDX, kFasteners, m_fasteners);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kLoadsBoth, m_loadsBoth);
    DDX_Control(pDX, kAnchorLeft, m_anchorLeft);
    DDX_Control(pDX, kAnchorRight, m_anchorRight);
    // Converts between the checked radio button, counted from kTabConnection, and m_nTab: the
    // third button, kTabStrap, is 2.
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

// A code counts within its grid family only: 82 is the right rafter as a member code here, but the
// collar row as a load type in RoofLoads. Load types 81 and 85 are the narrow and the wide view of
// the same ridge cases.
void CDaFirst::InitGrids() {
    SetUpGeometry(m_leftRafter, kLeftRafter, 81);
    SetUpGeometry(m_rightRafter, kRightRafter, 82);
    SetUpGeometry(m_strapOrPurlin, kStrapOrPurlin, 83);
    SetUpFasteners(m_fasteners, kFasteners, 81);
    SetUpLoads(m_loads, kLoads, 81);
    SetUpLoads(m_loadsBoth, kLoadsBoth, 85);
    m_anchorLeft.SubclassDlgItem(kAnchorLeft, this);
    m_anchorRight.SubclassDlgItem(kAnchorRight, this);
    for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) {
        grid->SetData(Roof(), grid == &m_anchorLeft ? CDaAklStGrid::kRidgeLeft : CDaAklStGrid::kRidgeRight);
        if (Roof()) grid->SetCode(Roof()->Norm, Roof()->NAD);
        grid->FillGrid();
    }
}

// Member 2 of the current ridge decides between fasteners with m_loads and anchors with
// m_loadsBoth. The index is checked first, so the answer is false without a roof or a ridge.
bool CDaFirst::HasStrap() const {
    const CDach* roof = Roof();
    return roof && roof->IFi >= 0 && roof->IFi < roof->AnzFirst() &&
           roof->m_first[static_cast<std::size_t>(roof->IFi)].Bauteile[2].Exist != 0;
}

// Hands over the grids of the open sub-tab alone, so a grid of another sub-tab is neither saved
// nor loaded. m_nTab must still name the old sub-tab when its input is to be saved. With sub-tab 4
// and no strap, the result is just m_loadsBoth.
std::vector<CZEVGridCtrl*> CDaFirst::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 1:
            return {&m_leftRafter, &m_rightRafter};
        case 2:
            return {&m_strapOrPurlin};
        case 3:
            if (HasStrap()) return {&m_fasteners};
            return {&m_anchorLeft, &m_anchorRight};
        case 4:
            if (HasStrap()) return {&m_loads};
            return {&m_loadsBoth};
        default:
            return {};
    }
}

// Answers by the strap alone; FocusedRoofLoadRow does the check for visibility.
CLastBasisGrid* CDaFirst::ShownLoadGrid() {
    return HasStrap() ? &m_loads : &m_loadsBoth;
}

// Names grids of all sub-tabs, shown or not, because ShowDetailCount sets the read-only state for
// the whole page at once.
std::vector<CRoofDetailPage::SValueColumns> CDaFirst::ValueColumns() {
    std::vector<SValueColumns> columns = {{&m_details, 1},       {&m_leftRafter, 1}, {&m_rightRafter, 1},
                                          {&m_strapOrPurlin, 1}, {&m_fasteners, 1},  {&m_anchorLeft, 1},
                                          {&m_anchorRight, 1}};
    for (CLastBasisGrid* loads : {&m_loads, &m_loadsBoth}) columns.push_back(LoadColumns(*loads).front());
    return columns;
}

// The grids were set up when the dialog was created, so the roof's present norm is passed on at
// each showing. m_nTab is set to 0 on the first showing only; later ones return to the sub-tab
// last open.
void CDaFirst::BeforeShowing() {
    if (CDach* roof = Roof()) {
        for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) grid->SetCode(roof->Norm, roof->NAD);
        for (CLastBasisGrid* grid : {&m_loads, &m_loadsBoth}) grid->SetNorm(roof->Norm, roof->NAD);
    }
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

void CDaFirst::RebindBeforeLoading() {
    // Without a strap the anchors take the place of the fasteners, so the fastener grid needs no
    // binding.
    if (HasStrap()) RebuildFasteners(m_fasteners);
}

void CDaFirst::AfterShowing() {
    SelectTab(m_nTab);
}

// Opens the sub-tab a control belongs to before a jump reaches it; a control with no sub-tab of
// its own changes nothing.
void CRoofDetailPage::RevealControl(CWnd* control) {
    if (!control) return;
    if (const int tab = SubTabOf(control->GetDlgCtrlID()); tab >= 0) ShowSubTab(tab);
}

// Has to agree with ExchangedGrids and SelectTab about which grid belongs to which number; the
// fasteners and both anchors share 3 because they take turns there.
int CDaFirst::SubTabOf(int controlId) const {
    switch (controlId) {
        case kLeftRafter:
        case kRightRafter:
            return 1;
        case kStrapOrPurlin:
            return 2;
        case kFasteners:
        case kAnchorLeft:
        case kAnchorRight:
            return 3;
        case kLoads:
        case kLoadsBoth:
            return 4;
        default:
            return -1;
    }
}

// m_nTab is set first because ExchangedGrids goes by it. `strap` chooses within sub-tabs 3 and 4:
// with one, fasteners and m_loads; without, anchors and m_loadsBoth. When there is no detail, the
// grids other than the detail list stay hidden.
void CDaFirst::SelectTab(int tab) {
    m_nTab = tab;
    const bool exists = HasDetails();
    const bool strap = exists && HasStrap();
    Show(this, kDetails, tab == 0);
    Show(this, kLeftRafter, exists && tab == 1);
    Show(this, kRightRafter, exists && tab == 1);
    Show(this, kStrapOrPurlin, exists && tab == 2);
    Show(this, kFasteners, strap && tab == 3);
    // Rebuilt on becoming visible, so that its rows refer to the ridge that is current now.
    if (strap && tab == 3) RebuildFasteners(m_fasteners);
    Show(this, kLoads, strap && tab == 4);
    Show(this, kLoadsBoth, exists && !strap && tab == 4);
    const bool anchors = exists && !strap && tab == 3;
    Show(this, kAnchorLeft, anchors);
    Show(this, kAnchorRight, anchors);
    // On sub-tab 3 the editor serves the anchors, so the button goes when a strap puts fasteners
    // there.
    Show(this, kMaterial, tab == 1 || tab == 2 || (tab == 3 && !strap));
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    Show(this, kLoadRatio, tab == 3 && roof && roof->Norm == 2 && roof->NAD == 3);
    UpdateData(FALSE);
    Invalidate(TRUE);
}

// Starts from the base's answer, member 0, and replaces it by sub-tab. On 2 it is member 2 with a
// strap and member 3 without; on 3 the whole request changes to the first anchor's formed part,
// with its own category and sub-category.
CRoofDetailPage::SMaterial CDaFirst::MaterialToEdit() {
    SMaterial m = CRoofDetailPage::MaterialToEdit();
    CDach* roof = Roof();
    if (!roof || roof->IFi >= roof->AnzFirst()) return m;
    CFirst& ridge = roof->m_first[static_cast<std::size_t>(roof->IFi)];
    if (m_nTab == 2) m.object = ridge.Bauteile[HasStrap() ? 2 : 3].Mat;
    if (m_nTab == 3) {
        const CFormedPartChoice& anchor = ridge.Anker[0].choice;
        m = {"Stahlformteile", anchor.Art, anchor.Reihe, anchor.Typ};
    }
    return m;
}

// Translates ids of picked elements into grid items or load columns. An entry with -1 jumps
// without changing the sub-tab; entries 102 to 105 open sub-tab 2 first. Ids 28 and 29 become load
// columns 1 and 2.
bool CDaFirst::FocusPicked(int id) {
    const SItemPick items[] = {
        {22, &m_leftRafter, 6, -1},     {27, &m_leftRafter, 25, -1},    {23, &m_rightRafter, 6, -1},
        {25, &m_rightRafter, 4, -1},    {30, &m_rightRafter, 25, -1},   {24, &m_strapOrPurlin, 4, -1},
        {26, &m_strapOrPurlin, 6, -1},  {102, &m_strapOrPurlin, 45, 2}, {103, &m_strapOrPurlin, 44, 2},
        {104, &m_strapOrPurlin, 47, 2}, {105, &m_strapOrPurlin, 48, 2},
    };
    if (FocusItemPick(items, id)) return true;
    if (id == 28 || id == 29) {
        GotoLoadColumn(m_loads, id - 27);
        return true;
    }
    // Id 97 + i goes to entry i, because these ids do not run in column order: 98 gives column 7,
    // 101 gives column 6.
    constexpr int kBothColumns[] = {3, 7, 4, 8, 6};
    if (id >= 97 && id <= 101) {
        // The sub-tab comes first, so that the switch and its reload are over before the jump sets
        // the cell.
        SelectTab(4);
        GotoLoadColumn(m_loadsBoth, kBothColumns[id - 97]);
        return true;
    }
    return false;
}

// ---- collar-beam joints ----

CDaKehlb::CDaKehlb() : CRoofDetailPage(kTemplate, ERoofKind::Collar, 2, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaKehlb::GetThisClass() {
    static const CRuntimeClass c{"CDaKehlb", CRoofDetailPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaKehlb::GetRuntimeClass() const {
    return GetThisClass();
}

// Here the radio buttons number the sub-tabs as connection 0, plates 1, rafter 2, collar beam 3
// and loads 4, and the switches below count on that order.
DialogTemplate CDaKehlb::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({RadioItem(kTabConnection, "Anschluss", true, 60), RadioItem(kTabPlates, "Laschen", false, 55),
              RadioItem(kTabRafter, "Sparren", false, 55), RadioItem(kTabCollar, "Kehlbalken", false, 60),
              RadioItem(kTabLoads, "Lasten", false, 50)})
        .Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText, 0, kDesignLoads)})
        .Row({LabelItem("Nur bei einteiligem Kehlbalken erforderlich.", 0, kOnePartOnly)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 70)
        .Row({GridItem(kPlates, 220)}, 90)
        // each side's member, fasteners and spacings next to each other
        .Row({GridItem(kRafter, 135), GridItem(kFastRafter, 135), GridItem(kSpacingRafter, 135)}, 180)
        .Row({GridItem(kCollarBeam, 135), GridItem(kFastCollar, 135), GridItem(kSpacingCollar, 135)}, 180)
        .Row({GridItem(kLoads)}, 90);
    return WithGridsAtOnePlace(rows.Page(kTemplate));
}

const MessageMap* CDaKehlb::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaKehlb>(kTabConnection, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabPlates, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabRafter, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabCollar, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabLoads, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kLoadRatio, &CDaKehlb::OnLoadRatio),
                                    OnCommandEntry<CDaKehlb>(kMaterial, &CDaKehlb::OnMaterialEditor),
                                }};
    return &map;
}

void CDaKehlb::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kPlates, m_plates);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kCollarBeam, m_collarBeam);
    DDX_Control(pDX, kFastRafter, m_fastRafter);
    DDX_Control(pDX, kFastCollar, m_fastCollar);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kSpacingRafter, m_spacingRafter);
    DDX_Control(pDX, kSpacingCollar, m_spacingCollar);
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

// Fasteners and spacings of one side carry the same type, 83 for the rafter and 82 for the collar
// beam, so the two must change together. The load type 82 is a separate number that picks the
// collar row in RoofLoads.
void CDaKehlb::InitGrids() {
    SetUpGeometry(m_plates, kPlates, 86);
    SetUpGeometry(m_rafter, kRafter, 84);
    SetUpGeometry(m_collarBeam, kCollarBeam, 85);
    SetUpFasteners(m_fastRafter, kFastRafter, 83);
    SetUpFasteners(m_fastCollar, kFastCollar, 82);
    SetUpLoads(m_loads, kLoads, 82);
    m_spacingRafter.SubclassDlgItem(kSpacingRafter, this);
    m_spacingCollar.SubclassDlgItem(kSpacingCollar, this);
    m_spacingRafter.SetType(83);
    m_spacingCollar.SetType(82);
    for (CAbstaende2* grid : {&m_spacingRafter, &m_spacingCollar}) {
        grid->SetData(Roof());
        grid->FillGrid();
    }
}

// Any non-zero Teile counts as two-part. Without a roof or a joint the answer is false, so callers
// test for a detail separately.
bool CDaKehlb::IsTwoPart() const {
    const CDach* roof = Roof();
    return roof && roof->IKb >= 0 && roof->IKb < roof->AnzKehlb() &&
           roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile != 0;
}

// The rafter and collar-beam sub-tabs each exchange three grids: member, fasteners and spacings.
// On 3 the list is the same for a two-part collar beam, although SelectTab then hides two of the
// three.
std::vector<CZEVGridCtrl*> CDaKehlb::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 1:
            return {&m_plates};
        case 2:
            return {&m_rafter, &m_fastRafter, &m_spacingRafter};
        case 3:
            return {&m_collarBeam, &m_fastCollar, &m_spacingCollar};
        case 4:
            return {&m_loads};
        default:
            return {};
    }
}

CLastBasisGrid* CDaKehlb::ShownLoadGrid() {
    return &m_loads;
}

std::vector<CRoofDetailPage::SValueColumns> CDaKehlb::ValueColumns() {
    return {{&m_details, 1},       {&m_plates, 1},        {&m_rafter, 1},
            {&m_collarBeam, 1},    {&m_fastRafter, 1},    {&m_fastCollar, 1},
            {&m_spacingRafter, 1}, {&m_spacingCollar, 1}, LoadColumns(m_loads).front()};
}

// Each id range maps by subtraction: 42 - 39 is load column 3, and 95 - 94 is item 1 of the collar
// spacings. Load columns count from 1, spacing items from 0. The sub-tab is opened before each
// jump.
bool CDaKehlb::FocusPicked(int id) {
    const SItemPick items[] = {
        {32, &m_rafter, 6, 2}, {33, &m_rafter, 4, 2},     {39, &m_rafter, 25, 2},    {34, &m_plates, 6, 1},
        {35, &m_plates, 4, 1}, {37, &m_collarBeam, 6, 3}, {38, &m_collarBeam, 4, 3},
    };
    if (FocusItemPick(items, id)) return true;
    if (id >= 40 && id <= 44) {
        SelectTab(4);
        GotoLoadColumn(m_loads, id - 39);
        return true;
    }
    // the spacings drawn on the rafter (91 to 93) and on the collar beam (94 to 96)
    if (id >= 91 && id <= 93) {
        SelectTab(2);
        m_spacingRafter.GotoItem(id - 91, 1);
        return true;
    }
    if (id >= 94 && id <= 96) {
        SelectTab(3);
        m_spacingCollar.GotoItem(id - 94, 1);
        return true;
    }
    return false;
}

// Sets the state of the plates button on loads and saves alike, so it follows a change of the
// joint or of Teile. The early return also guarantees a roof for the lines below.
BOOL CDaKehlb::ExchangePage(BOOL bSave) {
    if (!HasDetails()) return TRUE;
    // the plates belong to a one-part collar beam only
    const CDach* roof = Roof();
    const bool onePart =
        roof->IKb < roof->AnzKehlb() && roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile == 0;
    if (CWnd* plates = GetDlgItem(kTabPlates)) plates->EnableWindow(onePart ? TRUE : FALSE);
    return CRoofDetailPage::ExchangePage(bSave);
}

void CDaKehlb::BeforeShowing() {
    if (CDach* roof = Roof()) m_loads.SetNorm(roof->Norm, roof->NAD);
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

// Both fastener grids are bound again whichever sub-tab is open, since the joint they point to may
// have changed.
void CDaKehlb::RebindBeforeLoading() {
    RebuildFasteners(m_fastRafter);
    RebuildFasteners(m_fastCollar);
}

void CDaKehlb::AfterShowing() {
    SelectTab(m_nTab);
}

int CDaKehlb::SubTabOf(int controlId) const {
    switch (controlId) {
        case kPlates:
            return 1;
        case kRafter:
        case kFastRafter:
        case kSpacingRafter:
            return 2;
        case kCollarBeam:
        case kFastCollar:
        case kSpacingCollar:
            return 3;
        case kLoads:
            return 4;
        default:
            return -1;
    }
}

// Takes the number first, then sets visibility and rebuilds the fasteners that come into view, and
// loads last, so the load meets grids bound to the current joint. For a two-part collar beam,
// sub-tab 3 shows just the member grid.
void CDaKehlb::SelectTab(int tab) {
    m_nTab = tab;
    Show(this, kDetails, tab == 0);
    const bool exists = HasDetails();
    Show(this, kPlates, exists && tab == 1);
    Show(this, kRafter, exists && tab == 2);
    Show(this, kFastRafter, exists && tab == 2);
    Show(this, kCollarBeam, exists && tab == 3);
    Show(this, kFastCollar, exists && tab == 3 && !IsTwoPart());
    Show(this, kLoads, exists && tab == 4);
    if (exists && tab == 2) RebuildFasteners(m_fastRafter);
    if (exists && tab == 3 && !IsTwoPart()) RebuildFasteners(m_fastCollar);
    Show(this, kSpacingRafter, HasDetails() && tab == 2);
    // a two-part collar beam has no collar-beam group of its own
    Show(this, kSpacingCollar, HasDetails() && tab == 3 && !IsTwoPart());
    // The hint belongs to the sub-tab, not to a detail, so it shows even when there is none.
    Show(this, kOnePartOnly, tab == 1);
    Show(this, kMaterial, tab >= 1 && tab <= 3);
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    // The ratio button sits with the loads here, while the ridge page has it on sub-tab 3.
    Show(this, kLoadRatio, tab == 4 && roof && roof->Norm == 2 && roof->NAD == 3);
    UpdateData(FALSE);
    Invalidate(TRUE);
}

// ---- notched supports ----

CDaAuskl::CDaAuskl() : CRoofDetailPage(kTemplate, ERoofKind::Notch, 8, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaAuskl::GetThisClass() {
    static const CRuntimeClass c{"CDaAuskl", CRoofDetailPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaAuskl::GetRuntimeClass() const {
    return GetThisClass();
}

// There are no sub-tabs here, so the grids keep their own places and do not go through
// WithGridsAtOnePlace.
DialogTemplate CDaAuskl::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 56)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kRafter, 200), GridItem(kPurlin, 200)}, 110)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kAnchor, 200), GridItem(kLoads, 0)}, 110);
    return rows.Page(kTemplate);
}

const MessageMap* CDaAuskl::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaAuskl>(kLoadRatio, &CDaAuskl::OnLoadRatio),
                                    OnCommandEntry<CDaAuskl>(kMaterial, &CDaAuskl::OnMaterialEditor),
                                }};
    return &map;
}

void CDaAuskl::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kPurlin, m_purlin);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kAnchor, m_anchor);
}

// The entries leave `tab` at its default of -1. Ids 77 to 81 are load columns 1 to 5: 79 gives 3,
// which is M_A in the type 84 row of RoofLoads.
bool CDaAuskl::FocusPicked(int id) {
    const SItemPick items[] = {{71, &m_rafter, 6}, {72, &m_rafter, 4}, {73, &m_rafter, 25},
                               {74, &m_purlin, 1}, {75, &m_purlin, 4}, {76, &m_purlin, 6}};
    if (FocusItemPick(items, id)) return true;
    if (id >= 77 && id <= 81) {
        GotoLoadColumn(m_loads, id - 76);
        return true;
    }
    return false;
}

// The anchor grid is told its place (kNotch) and, with a roof, the codes before it is built. Load
// type 84 must stay the notch row of RoofLoads.
void CDaAuskl::InitGrids() {
    SetUpGeometry(m_rafter, kRafter, 89);
    SetUpGeometry(m_purlin, kPurlin, 90);
    SetUpLoads(m_loads, kLoads, 84);
    m_anchor.SubclassDlgItem(kAnchor, this);
    m_anchor.SetData(Roof(), CDaAklStGrid::kNotch);
    if (Roof()) m_anchor.SetCode(Roof()->Norm, Roof()->NAD);
    m_anchor.FillGrid();
}

// The codes passed in InitGrids may be out of date by the time the page is shown.
void CDaAuskl::BeforeShowing() {
    if (CDach* roof = Roof()) {
        m_anchor.SetCode(roof->Norm, roof->NAD);
        m_loads.SetNorm(roof->Norm, roof->NAD);
    }
}

// The grids are on view together, so a save or load takes in all five.
std::vector<CZEVGridCtrl*> CDaAuskl::ExchangedGrids() {
    return {&m_details, &m_rafter, &m_purlin, &m_anchor, &m_loads};
}

std::vector<CRoofDetailPage::SValueColumns> CDaAuskl::ValueColumns() {
    return {{&m_details, 1}, {&m_rafter, 1}, {&m_purlin, 1}, {&m_anchor, 1}, LoadColumns(m_loads).front()};
}

// ---- rafter feet ----

CDaFuss::CDaFuss() : CRoofDetailPage(kTemplate, ERoofKind::Foot, 4, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaFuss::GetThisClass() {
    static const CRuntimeClass c{"CDaFuss", CRoofDetailPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaFuss::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaFuss::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 56)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kRafter, 200), GridItem(kPurlin, 200)}, 90)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kCleat, 200), GridItem(kLoads, 0)}, 150);
    return rows.Page(kTemplate);
}

void CDaFuss::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kPurlin, m_purlin);
    DDX_Control(pDX, kCleat, m_cleat);
    DDX_Control(pDX, kLoads, m_loads);
}

// The three member grids take codes 87, 88 and 91; load type 83 leads to the foot row, with N_Fu,
// Q_Fu and M_Fu.
void CDaFuss::InitGrids() {
    SetUpGeometry(m_rafter, kRafter, 87);
    SetUpGeometry(m_purlin, kPurlin, 88);
    SetUpGeometry(m_cleat, kCleat, 91);
    SetUpLoads(m_loads, kLoads, 83);
}

// A grid added to this page has to be entered here to be loaded and saved, and in ValueColumns to
// turn read-only when there is no foot.
std::vector<CZEVGridCtrl*> CDaFuss::ExchangedGrids() {
    return {&m_details, &m_rafter, &m_purlin, &m_cleat, &m_loads};
}

std::vector<CRoofDetailPage::SValueColumns> CDaFuss::ValueColumns() {
    return {{&m_details, 1}, {&m_rafter, 1}, {&m_purlin, 1}, {&m_cleat, 1}, LoadColumns(m_loads).front()};
}

// Id 82 belongs to the cleat although it lies beyond the load ids 60 to 62; the table is searched
// first, then the range. Id 61 gives 61 - 59, load column 2.
bool CDaFuss::FocusPicked(int id) {
    const SItemPick items[] = {
        {51, &m_rafter, 6}, {52, &m_rafter, 4}, {53, &m_rafter, 25}, {58, &m_purlin, 4}, {59, &m_purlin, 6},
        {54, &m_cleat, 11}, {55, &m_cleat, 7},  {56, &m_cleat, 8},   {57, &m_cleat, 13}, {82, &m_cleat, 10}};
    if (FocusItemPick(items, id)) return true;
    if (id >= 60 && id <= 62) {
        GotoLoadColumn(m_loads, id - 59);
        return true;
    }
    return false;
}

// Both handlers come from the shared base; they are entered here because the chain leads straight
// on to CTypePage's map.
const MessageMap* CDaFuss::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaFuss>(kLoadRatio, &CDaFuss::OnLoadRatio),
                                    OnCommandEntry<CDaFuss>(kMaterial, &CDaFuss::OnMaterialEditor),
                                }};
    return &map;
}

#include "modules/kesbran/grids/geom_basis_grid.h"

#include <algorithm>
#include <utility>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"

namespace {

std::string Tr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "geombasisgrid", text);
}

// The entry of the list that is `text`; -1 for a name the list lacks, 0 for a blank one.
int PositionNoCase(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsNoCase(list[i], text)) return static_cast<int>(i);
    return Trim(text, " ").empty() ? 0 : -1;
}

}  // namespace

int IGeometryRows::MaterialItem() const {
    return CGeomBasisGrid::kItemMaterial;
}

std::vector<std::string> IGeometryRows::MaterialList(CGeomBasisGrid& grid, std::string& material) {
    if (const CBauteil* member = grid.BoundMember()) material = member->Mat;
    return grid.TimberList();
}

void IGeometryRows::StoreMaterial(CGeomBasisGrid& grid, int item, const std::string& text) {
    if (CBauteil* member = grid.BoundMember(); member && item == CGeomBasisGrid::kItemMaterial)
        member->Mat = text;
}

CGeomBasisGrid::CGeomBasisGrid(IGeomGridOwner& owner) : m_owner(owner) {}
CGeomBasisGrid::~CGeomBasisGrid() = default;

const CRuntimeClass* CGeomBasisGrid::GetThisClass() {
    static const CRuntimeClass c{"CGeomBasisGrid", CSimpleGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CGeomBasisGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CGeomBasisGrid::SetRows(std::unique_ptr<IGeometryRows> rows) {
    m_typeRows = std::move(rows);
}

std::string CGeomBasisGrid::Text(const char* key) const {
    return Tr(key);
}

std::string CGeomBasisGrid::ModuleType() const {
    return m_owner.ModuleTypeName();
}

CBasis* CGeomBasisGrid::TypeObject() const {
    return m_typeRows ? m_typeRows->TypeObject() : nullptr;
}

void CGeomBasisGrid::ReloadPage() {
    m_owner.ReloadPage();
}

int CGeomBasisGrid::ItemOfRow(int row) const {
    int item = -1;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (m_rows[static_cast<std::size_t>(i)] == row) item = i;
    return item;
}

void CGeomBasisGrid::SelectMember() {
    m_pMember = nullptr;
    SGeometryMember member;
    // rows without a member keep title and type as they were
    if (!m_typeRows || !m_typeRows->Member(member)) return;
    m_pMember = member.member;
    m_strMemberTitle = *member.title == '\0' ? std::string() : Text(member.title);
    m_strTypeName = member.typeName;
}

void CGeomBasisGrid::Register(int item, int entry) {
    if (item < 0) return;
    if (static_cast<int>(m_rows.size()) <= item) m_rows.resize(static_cast<std::size_t>(item) + 1, -1);
    m_rows[static_cast<std::size_t>(item)] = entry;
}

std::string CGeomBasisGrid::RefusalOfTyped(int row, int col, const std::string& text,
                                           const std::string& typed) {
    // (a count refuses it before, as a whole number)
    if (Trim(typed, " \t").empty()) return "Die Eingabe „“ ist keine Zahl.";
    return CSimpleGrid::RefusalOfTyped(row, col, text, typed);
}

int CGeomBasisGrid::RowOfItem(int item) const {
    if (item < 0 || item >= static_cast<int>(m_rows.size())) return -1;
    return m_rows[static_cast<std::size_t>(item)];
}

void CGeomBasisGrid::GotoItem(int item, int col) {
    const int row = RowOfItem(item);
    if (row < 0 || row >= GetRowCount()) return;
    GotoCell(row, col);
}

std::vector<std::string> CGeomBasisGrid::TimberList() const {
    std::vector<std::string> list;
    if (const CBasis* type = TypeObject()) type->FillTimberList(list, m_strTypeName);
    return list;
}

// The steel grades of the plates: the old code's two grades, else the design base's list of
// structural steel. Shown and stored from this one list, so that what a user sees is stored.
std::vector<std::string> CGeomBasisGrid::SteelList(const char* program, bool translated) const {
    const CBasis* type = TypeObject();
    if (!type) return {};
    if (type->Norm == 0) {
        if (translated) return {Text("Stahl St37"), Text("Stahl St52")};
        return {"Stahl St37", "Stahl St52"};
    }
    std::vector<std::string> list;
    type->FillMaterialList("Stahl", "Baustahl", list, program, false);
    return list;
}

void CGeomBasisGrid::AddStandardRows() {
    const SGeometryShape shape = m_typeRows ? m_typeRows->Shape() : SGeometryShape{};
    if (!shape.sizes || !m_pMember) return;
    Register(kItemWidth, AddCDouble(Text("Breite"), &m_pMember->b, "%.1lf cm"));
    if (shape.height) Register(kItemHeight, AddCDouble(Text("Höhe"), &m_pMember->h, "%.1lf cm"));
    if (shape.memberTitle) SetTitle(m_strMemberTitle);
}

// The material row (the bolts' row of steel-to-steel fasteners) and the rows after it.
void CGeomBasisGrid::AddClosingRows() {
    m_nMaterial = m_nMaterial2 = 0;
    const int item = m_typeRows ? m_typeRows->MaterialItem() : int(kItemMaterial);
    if (item == kItemBolt) {
        Register(kItemBolt, AddChoice(Text("Schraubenbolzen"), &m_nMaterial, m_materialShown));
        return;
    }
    Register(kItemMaterial,
             AddChoice(Text("Material"), &m_nMaterial,
                       m_materialShown.empty() ? std::vector<std::string>{" "} : m_materialShown));
    if (m_typeRows) m_typeRows->AddClosingRows(*this);
}

void CGeomBasisGrid::FillGrid() {
    SelectMember();
    m_rows.assign(kItemCount, -1);
    m_materialShown.clear();
    RemoveAllEntries();
    SetTitle(std::string());
    AddStandardRows();
    const SGeometryShape shape = m_typeRows ? m_typeRows->Shape() : SGeometryShape{};
    if (shape.sizes) {
        m_materialShown = {" "};
        if (shape.blankFirst) {
            const std::vector<std::string> timber = TimberList();
            m_materialShown.insert(m_materialShown.end(), timber.begin(), timber.end());
        } else if (m_pMember) {
            m_materialShown = TimberList();
        }
    }
    if (!m_typeRows || m_typeRows->AddRows(*this)) AddClosingRows();
    CSimpleGrid::FillGrid();
}

void CGeomBasisGrid::ShowMaterial() {
    std::string material;
    std::vector<std::string> list;
    if (m_typeRows) list = m_typeRows->MaterialList(*this, material);
    if (list.empty()) list = {" "};
    m_materialShown = list;
    const int row = RowOfItem(m_typeRows ? m_typeRows->MaterialItem() : int(kItemMaterial));
    m_nMaterial = ShowStoredChoice(row, list, material);
    if (row < 0) return;
    if (m_typeRows) m_typeRows->AfterMaterial(*this);
}

int CGeomBasisGrid::UpdateGridData(BOOL save) {
    SelectMember();
    if (GetEntryCount() == 0 || GetRowCount() == 0) return 1;
    if (m_typeRows && !m_typeRows->Rebind(*this)) return 1;
    if (save) {
        InvalidateGrid(FALSE);
        CSimpleGrid::UpdateGridData(TRUE);
        if (m_typeRows) m_typeRows->AfterSave(*this);
    } else {
        InvalidateGrid(FALSE);
        CSimpleGrid::UpdateGridData(FALSE);
        if (m_typeRows && !m_typeRows->AfterLoad(*this)) return 1;
        ShowMaterial();
    }
    InvalidateGrid(FALSE);
    for (int row = 0; row < GetRowCount(); ++row) SetCellReadOnly(row, 0, TRUE);
    return 1;
}

int CGeomBasisGrid::ShowStoredChoice(int row, const std::vector<std::string>& list,
                                     const std::string& stored) {
    const int index = PositionNoCase(list, stored);
    if (row < 0) return index;
    SetComboOptions(row, 1, list);
    // A stored name the list lacks (another database, another program) is shown as stored and
    // chosen nowhere: only a choice stores another, and the input check refuses it by name.
    if (index < 0)
        SetChoiceText(row, 1, stored);
    else
        SetChoiceIndex(row, 1, index);
    return index;
}

// The type's picture of the page shown, for the first load case.
void CGeomBasisGrid::UpdatePreview() {
    if (CBasis* type = TypeObject()) type->UpdatePreview(0);
}

void CGeomBasisGrid::OnComboSelected(int row, int col, int /*index*/) {
    const int choice = GetChoiceIndex(row, col);
    const int item = ItemOfRow(row);
    const bool own = m_typeRows && m_typeRows->Chosen(*this, item, choice);
    if (!own && (item == kItemMaterial || item == kItemBolt)) {
        // the entry shown is the entry stored
        if (m_typeRows && choice >= 0 && choice < static_cast<int>(m_materialShown.size()))
            m_typeRows->StoreMaterial(*this, item, m_materialShown[static_cast<std::size_t>(choice)]);
        LoadMaterials();
    }
    DeriveFromInput();
    UpdatePreview();
}

void CGeomBasisGrid::LoadMaterials() const {
    if (CBasis* type = TypeObject()) type->LoadMaterials();
}

void CGeomBasisGrid::DeriveFromInput() const {
    CBasis* type = TypeObject();
    if (!type) return;
    type->DeriveFromInput();
    // the spacing grid shows what was derived, so that its next exchange keeps it
    if (m_pFasteners) m_pFasteners->ReloadSpacing();
}

void CGeomBasisGrid::OnButtonClicked(int /*row*/, int /*col*/) {
    if (m_typeRows) m_typeRows->ButtonClicked(*this);
}

void CGeomBasisGrid::OnCheckToggled(int row, int col) {
    CSimpleGrid::OnCheckToggled(row, col);
    if (m_typeRows) m_typeRows->CheckToggled(*this);
    DeriveFromInput();
}

void CGeomBasisGrid::OnSelectingCell(int row, int col) {
    if (m_typeRows) m_typeRows->Selecting();
    CSimpleGrid::OnSelectingCell(row, col);
}

void CGeomBasisGrid::OnCellValueChanged(int row, int col, int type) {
    if (type == typeChoice) return;
    const int item = ItemOfRow(row);
    const double previousAngle = m_pMember ? m_pMember->WinkG.GetValue() : 0.0;
    UpdateGridData(TRUE);
    if (m_typeRows) m_typeRows->Edited(*this, item, previousAngle);
    // a member's sizes set the size factors of its strengths
    LoadMaterials();
    DeriveFromInput();
    // the fastener grid's rows follow a member's sizes
    if (m_pFasteners && (item == kItemWidth || item == kItemHeight)) m_pFasteners->UpdateGridData(FALSE);
    (void)col;
    UpdatePreview();
}

void CGeomBasisGrid::CorrectEdgeAcross(CVerbind& group, double width, const std::function<int()>& fits,
                                       bool countCheck, bool centreAgain) {
    const int rows = group.AnzS;
    group.ars = CVerbind::CentredEdge(width, rows, group.aus.GetValue());
    if (group.min_ars.GetValue() > group.ars.GetValue()) {
        group.ars = group.min_ars;
        if (rows > 1) {
            group.aus = (width - 2 * group.ars.GetValue()) / (rows - 1);
            if (group.aus.GetValue() >= group.min_aus.GetValue())
                AfxMessageBox(Tr("Der resultierende Randabstand ist kleiner als der erforderliche "
                                 "Mindestabstand!\nDer Wert wird korrigiert."),
                              MB_OK);
            else
                group.aus = group.min_aus;
        }
        // one row has no spacing across: it keeps its spacing and sits in the middle
    }
    if (countCheck && fits) CutRowsAcross(group, fits());
    if (centreAgain) group.ars = CVerbind::CentredEdge(width, group.AnzS, group.aus.GetValue());
}

bool CGeomBasisGrid::CutRowsAcross(CVerbind& group, int fits) {
    // no room for a row at all keeps one row: the input check names it
    const int n = std::max(fits, 1);
    if (n >= group.AnzS) return false;
    AfxMessageBox(Tr("Die gewählte Anzahl an Verbindungsmittel passt senkrecht zur Faser nicht in das "
                     "Holz!\nDer Wert wird korrigiert."),
                  MB_OK);
    group.AnzS = n;
    group.UpdateCount();
    return true;
}

void CGeomBasisGrid::RefreshFormedPartGrid() {
    if (m_pFormedPartGrid && m_pFormedPartGrid->GetSafeHwnd()) m_pFormedPartGrid->UpdateGridData(FALSE);
}

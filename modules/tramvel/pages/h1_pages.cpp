#include "modules/tramvel/pages/h1_pages.h"

#include <string>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"

namespace {

// A message of the section's table with its one number put in: the table's texts are
// never used as a format.
std::string MessageWithValue(const CH1& h, int number, double value) {
    std::string text = h.GetMessage(number);
    const std::size_t at = text.find("%.2lf");
    if (at != std::string::npos) text.replace(at, 5, Format("%.2lf", value));
    return text;
}

}  // namespace

// ---- Geometry ---------------------------------------------------------------------------------

CH1Geom::CH1Geom() : CMemberPage(kH1GeomTemplate, {"Q1", "Q2"}, "H1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Geom::GetThisClass() {
    static const CRuntimeClass c{"CH1Geom", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Geom::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CH1Geom::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CH1Geom>(kMaterialEditor, &CH1Geom::OnMaterialEditor)}};
    return &map;
}

BOOL CH1Geom::OnInitDialog() {
    CMemberPage::OnInitDialog();
    for (int part = 0; part < 3; ++part) {
        BindControl(kGrids[part], Grid(part));
        Grid(part).SetSiblings(&Grid((part + 1) % 3), &Grid((part + 2) % 3));
        Grid(part).m_onRedraw = [this] { Redraw(); };
    }
    return TRUE;
}

BOOL CH1Geom::ExchangePage(BOOL bSave) {
    if (!m_pH1) return TRUE;
    if (!m_bGridsBuilt) {
        // the grids are built once the page has its section
        for (int part = 0; part < 3; ++part) {
            Grid(part).SetSection(m_pH1, part);
            Grid(part).FillGrid();
        }
        m_bGridsBuilt = true;
    }
    for (int part = 0; part < 3; ++part) Grid(part).UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CH1Geom::OnPageShown() {
    UpdateData(FALSE);
    if (m_pH1 && m_pH1->m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        Redraw();
    }
}

void CH1Geom::OnPageHidden() {
    UpdateData(TRUE);
    if (m_pPreview && m_pPreview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        m_pPreview->ShowView(CModulePreview::kView2D);
}

void CH1Geom::Redraw() {
    if (m_pH1) m_pH1->Draw(m_pH1->m_Typ, 0, 0);
}

void CH1Geom::OnMaterialEditor() {
    if (!m_pH1) return;
    UpdateData(TRUE);
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz",
                                CH1::CategoryCode("Holz", m_pH1->Norm, m_pH1->NAD), m_pH1->m_Teil1.Mat,
                                FALSE);
}

namespace {

// Where a pick leads: the grid (0-2) and its row; a steel part goes to its profile.
struct SPickTarget {
    int grid;
    int row;
    bool profileIfSteel;
};

bool Among(int code, std::initializer_list<int> codes) {
    for (const int c : codes)
        if (c == code) return true;
    return false;
}

bool PickTarget(int code, SPickTarget& target) {
    using G = CH1GeomGrid;
    if (Among(code, {11, 13, 21, 24, 31, 32, 33, 34, 42, 53, 62, 63, 71, 72, 83}))
        target = {0, G::kMaterial, false};
    else if (Among(code, {12, 22, 23, 35, 41, 52, 61, 64, 73, 81, 82}))
        target = {1, G::kMaterial, false};
    else if (code == 51)
        target = {2, G::kMaterial, false};
    else if (Among(code, {101, 201, 301, 401, 501, 601, 701, 801}))
        target = {1, G::kBreite, true};
    else if (Among(code, {102, 202, 302, 402, 502, 602, 702, 802}))
        target = {0, G::kBreite, true};
    else if (Among(code, {103, 203, 303, 403, 506, 603, 703, 803}))
        target = {1, G::kHoehe, true};
    else if (Among(code, {104, 204, 304, 404, 504, 604, 704, 804}))
        target = {0, G::kHoehe, true};
    else if (code == 503)
        target = {2, G::kBreite, false};
    else if (code == 505)
        target = {2, G::kHoehe, false};
    else if (code == 705)
        target = {0, G::kAbstandE, false};
    else if (code == 901)
        target = {0, G::kStuetzweite, false};
    else if (code == 902)
        target = {0, G::kStuetzweiteZ, false};
    else
        return false;
    return true;
}

}  // namespace

void CH1Geom::OnGraphicPick(int code) {
    if (!m_pH1 || !m_bGridsBuilt || !m_bShown) return;
    SPickTarget target{};
    if (!PickTarget(code, target)) return;
    int row = target.row;
    if (target.profileIfSteel && m_pH1->Teil(target.grid).IsSteel()) row = CH1GeomGrid::kProfil;
    Grid(target.grid).GotoRow(row);
}

// ---- Loads ------------------------------------------------------------------------------------

CH1Last::CH1Last() : CMemberGridPage(kH1LastTemplate, {"Q1", "Q2"}, "H1Dialog", kGrid) {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Last::GetThisClass() {
    static const CRuntimeClass c{"CH1Last", CMemberGridPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Last::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CH1Last::OnInitDialog() {
    CMemberGridPage::OnInitDialog();
    m_grid.m_onShowEntry = [this](int entry) {
        if (m_pH1 && m_pH1->m_bVorschau) m_pH1->Draw(m_pH1->m_Typ, entry, 4);
    };
    return TRUE;
}

BOOL CH1Last::ExchangePage(BOOL bSave) {
    if (!m_pH1) return TRUE;
    return ExchangeGrid(bSave, [this] {
        m_grid.SetSection(m_pH1);
        m_grid.SetCode(m_pH1->Norm, m_pH1->NAD);
    });
}

void CH1Last::OnPageShown() {
    UpdateData(FALSE);
    if (!m_pH1) return;
    m_grid.SetCode(m_pH1->Norm, m_pH1->NAD);
    UpdateData(FALSE);
    if (m_pH1->m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        m_pH1->Draw(m_pH1->m_Typ, 0, 4);
    }
}

// ---- Results ----------------------------------------------------------------------------------

CH1Ergs::CH1Ergs() : CMemberPage(kH1ErgsTemplate, {"Q1", "Q2"}, "H1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Ergs::GetThisClass() {
    static const CRuntimeClass c{"CH1Ergs", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Ergs::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CH1Ergs::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnNotifyEntry<CH1Ergs>(TVN_SELCHANGED, kTree, &CH1Ergs::OnTreeSelChanged),
                                 OnCommandEntry<CH1Ergs>(kDocumentButton, &CH1Ergs::OnDocument)}};
    return &map;
}

BOOL CH1Ergs::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kTree, m_tree);
    return TRUE;
}

void CH1Ergs::DoDataExchange(CDataExchange* pDX) {
    CMemberPage::DoDataExchange(pDX);
    DDX_Text(pDX, kValues, m_strValues);
}

void CH1Ergs::OnPageShown() {
    if (!m_pH1 || !ServesPosition()) return;
    CH1& h = *m_pH1;
    UpdateData(FALSE);
    m_strValues = h.GetMessage(101) + MessageWithValue(h, 102, h.m_QW.Get("An"));
    if (h.IsQ2()) {
        m_strValues += MessageWithValue(h, 140, h.m_QW.Get("Iy"));
        m_strValues += MessageWithValue(h, 141, h.m_QW.Get("Iz"));
    } else {
        m_strValues += MessageWithValue(h, 103, h.m_QW.Get("Iy"));
    }
    UpdateData(FALSE);
    if (h.m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        h.Draw(h.m_Typ, 0, 0);
    }
    FillTree();
}

void CH1Ergs::OnPageHidden() {
    if (m_pH1) m_pH1->m_bErgsBaum = 0;
    UpdateData(TRUE);
    if (m_pPreview && m_pPreview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        m_pPreview->ShowView(CModulePreview::kView2D);
}

void CH1Ergs::FillTree() {
    if (!m_tree.GetSafeHwnd() || !m_pH1) return;
    const CH1& h = *m_pH1;
    const bool q2 = h.IsQ2();
    m_tree.DeleteAllItems();
    const auto add = [this](const char* text, HTREEITEM parent, LPARAM data) {
        HTREEITEM item = m_tree.InsertItem(Translate(text), parent);
        m_tree.SetItemData(item, data);
        return item;
    };
    HTREEITEM root = add("Ergebnisse", TVI_ROOT, ItemData(0, kSketch));
    add("Querschnittswerte", root, ItemData(0, kSketch));
    add("Einheitsspannungen", root, ItemData(0, kUnitStresses));
    // the stresses and utilisations of one entry: 0 the extreme results
    const auto addEntry = [&](HTREEITEM parent, int entry) {
        if (q2) {
            add("Spannungen richtungsweise", parent, ItemData(entry, kStresses));
            add("Spannungen überlagert", parent, ItemData(entry, kStresses3D));
        } else {
            add("Spannungen", parent, ItemData(entry, kStresses));
        }
        add("Auslastungen", parent, ItemData(entry, kUtilisation));
    };
    addEntry(add("Extremale Ergebnisse", root, ItemData(0, kSketch)), 0);
    for (std::size_t i = 1; i < h.m_Lasten.size(); ++i) {
        if (!h.m_Lasten[i].Loaded(q2)) continue;
        const int entry = static_cast<int>(i);
        HTREEITEM loadCase = m_tree.InsertItem(Format("%s %i", Translate("Lastfall").c_str(), entry), root);
        m_tree.SetItemData(loadCase, ItemData(entry, kSketch));
        addEntry(loadCase, entry);
    }
    m_tree.Expand(root, TVE_EXPAND);
    m_pH1->m_bErgsBaum = 1;
}

void CH1Ergs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    ShowSelectedResult();
    if (result) *result = 0;
}

void CH1Ergs::ShowSelectedResult() {
    if (!m_pH1 || !m_tree.GetSafeHwnd()) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const LPARAM data = m_tree.GetItemData(item);
    int entry = static_cast<int>(data / 256);
    const int picture = static_cast<int>(data % 256);
    // an entry the list no longer holds (deleted since the tree was built) shows the extremes
    if (entry < 0 || entry >= static_cast<int>(m_pH1->m_Lasten.size())) entry = 0;
    if (m_pPreview)
        m_pPreview->ShowView(picture == kStresses3D ? CModulePreview::kView3D : CModulePreview::kView2D);
    m_shown = {entry, picture};
    m_pH1->Draw(m_pH1->m_Typ, entry, picture);
}

void CH1Ergs::OnDocument() {
    if (m_pMainDlg) m_pMainDlg->Position().OpenOutput();
}

/*
 * Runs the settings, geometry, loads and results pages of a joint whose fasteners are held in one
 * group between a column and a rail. The pages share one CDKreis through m_pType: settings choose
 * code and mode, the grids are bound to its members, fasteners and loads, and the results page
 * reads m_results. Result record 0 is the governing one, and the designed number or diameter is
 * taken from it. In a design the results page writes that value into the fastener group when shown
 * and clears Anz when left. The first three pages set ResultsShown to false on being shown, the
 * results page sets it to true.
 */
#include "modules/kesbran/pages/pages_h3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/types/dkreis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

// Both the constructor and Template call this, so the controls the page handles are the ones the
// template creates.
CCodeSettingsPage::SControls CircleControls() {
    using P = CDEinstg;
    return CCodeSettingsPage::AllCodes({P::kCode0, P::kCode1, P::kCode2, P::kCode3, P::kCodeNad}, P::kAnnex,
                                       {26129, 26130, 26131, 26134, 26135}, P::kNormSteu, P::kGeneral,
                                       P::kNumeric, P::kGraphic);
}

// The first fastener result of a result record; none when the record holds no fastener.
const CDDueb* FirstDowel(const CDKreis& circle, int k) {
    // A negative index, one past the end and a record without fasteners all give null, so callers
    // need a single test. The pointer leads into m_results and is good only until that list
    // changes.
    if (k < 0 || k >= static_cast<int>(circle.m_results.size())) return nullptr;
    const CDAus& r = circle.m_results[static_cast<std::size_t>(k)];
    return r.dowels.empty() ? nullptr : &r.dowels.front();
}

}  // namespace

// ---- Settings ----------------------------------------------------------------------------------

CDEinstg::CDEinstg() : CCodeSettingsPage(kTemplate, "H3", "Ddialog", CircleControls()) {
    AddEntries({
        OnCommandEntry<CDEinstg>(kDesign, &CDEinstg::OnDesign),
        OnCommandEntry<CDEinstg>(kVerification, &CDEinstg::OnVerification),
    });
    SetPemoImport(kImport, *this);
}

const CRuntimeClass* CDEinstg::GetThisClass() {
    static const CRuntimeClass c{"CDEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDEinstg::Template() {
    CDialogRows rows = CodeRows(CircleControls());
    rows.Group("Berechnungsmodus")
        .Row({RadioItem(kDesign, "Bemessung", true, 70), RadioItem(kVerification, "Nachweis", false, 70)})
        .Row({LabelItem("Bemessung auf", 60, kTargetLabel), ComboItem(kTarget, 90)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(kNumeric, "Numerische Ausgabe", 80), ButtonItem(kGraphic, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Row({ButtonItem(kImport, "Datenübern. ZV-PEMO", 120)});
    // the pictures share one place
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

CDKreis* CDEinstg::Circle() const {
    return static_cast<CDKreis*>(m_pType);
}

BOOL CDEinstg::OnInitDialog() {
    CCodeSettingsPage::OnInitDialog();
    m_target.SubclassDlgItem(kTarget, this);
    return TRUE;
}

void CDEinstg::DoDataExchange(CDataExchange* pDX) {
    CCodeSettingsPage::DoDataExchange(pDX);
    DDX_Control(pDX, kTarget, m_target);
    // DDX_Radio counts from the first button of the group, so 0 is design and 1 is verification.
    // This rests on kDesign standing before kVerification in Template.
    DDX_Radio(pDX, kDesign, m_nMode);
}

// Loading copies the circle into the controls before the code group is exchanged, and saving reads
// them back after it. The visibility of the target and the members' category lists are renewed in
// both directions, since both depend on values that may just have changed.
BOOL CDEinstg::ExchangePage(BOOL bSave) {
    CDKreis* circle = Circle();
    if (!circle) return TRUE;
    if (!bSave) {
        m_nMode = circle->Nachweis ? 1 : 0;
        // BemAuf counts from 1 and the list from 0, so BemAuf 2 selects entry 1. An empty list is
        // left alone because the upper limit would be -1, below the lower one.
        if (m_target.GetCount() > 0)
            m_target.SetCurSel(std::clamp(circle->BemAuf - 1, 0, m_target.GetCount() - 1));
    }
    ExchangeCodeGroup(bSave);
    if (bSave) {
        circle->Nachweis = m_nMode != 0;
        // GetCurSel gives -1 when nothing is selected; that becomes 0 and is raised to 1, the
        // number of fasteners. In a verification the old target is kept for a later design.
        if (!circle->Nachweis) circle->BemAuf = std::max(m_target.GetCurSel() + 1, 1);
    }
    // the design target only while designing
    for (int id : {static_cast<int>(kTargetLabel), static_cast<int>(kTarget)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(circle->Nachweis ? SW_HIDE : SW_SHOW);
    // The category list depends on the code and its annex, and the subcategories are filled after
    // it.
    for (CBauteil* member : {&circle->Stuetze, &circle->Riegel}) {
        member->FillCategoryList(0, circle->Norm, circle->NAD);
        member->FillSubcategoryList();
    }
    return TRUE;
}

void CDEinstg::OnPageShown() {
    CDKreis* circle = Circle();
    if (circle) circle->ResultsShown = false;
    // The entries are added before UpdateData(FALSE), because ExchangePage can select a target
    // only in a filled list. Their order fixes the meaning of BemAuf: 1 is the number, 2 the
    // diameter.
    m_target.ResetContent();
    m_target.AddString(Translate("Anzahl"));
    m_target.AddString(Translate("Durchmesser"));
    ResetAnnexList();
    UpdateData(FALSE);
    if (!circle) return;
    ShowCodePicture(circle->Norm, circle->NAD);
    RedrawPreview(1);
    ShowAnnexChoice();
}

// Carries a new code through everything that hangs on it, and the order matters: the lists are
// filled after the code is set, and the choices are checked against the filled lists. The moisture
// index is cut to the last entry, so index 4 in a list of three becomes 2, and an empty list gives
// 0.
void CDEinstg::ApplyCode(int norm, int nad) {
    CDKreis* circle = Circle();
    if (!circle) return;
    // 1.
    const int oldNorm = circle->Norm;
    // The old code has to be read before this call overwrites it; the load durations below need
    // both. The fastener group holds a code of its own and is set along with the circle.
    circle->SetCode(norm, nad);
    circle->m_group.SetCode(norm, nad);
    circle->FillMoistureList();
    // 2. timber the code does not offer
    std::vector<std::string> timber;
    circle->FillTimberList(timber, "H3");
    // A material still offered is kept. Otherwise the member gets a fixed grade, one for code 0
    // and another for the rest.
    for (CBauteil* member : {&circle->Stuetze, &circle->Riegel})
        if (!ListHolds(timber, member->Mat)) member->Mat = norm == 0 ? "BS 11 S 10" : "GL 24 h";
    // 3.
    KeepFastenerChoice(circle->m_group, 30, circle->Nachweis);
    // 4.
    circle->Feuchte =
        std::min(circle->Feuchte, std::max(static_cast<int>(circle->FeuchteListe.size()) - 1, 0));
    // 5.
    ShowCodePicture(norm, nad);
    // 6.
    bool loaded = false;
    // One value other than zero in one load is enough to set the flag.
    for (const CH245Load& load : circle->m_loads)
        for (const CDouble* v : {&load.Nb, &load.Qz, &load.My}) loaded = loaded || v->GetValue() != 0.0;
    // The circle is captured as a pointer; the function passed here puts each load's HZ back to
    // its first value, 0.
    ResetLoadDurations(oldNorm, norm, loaded, [circle] {
        for (CH245Load& load : circle->m_loads) load.HZ = 0;
    });
}

// Only the annex changes, so code 2 is fixed here and, unlike in ApplyCode, timber, moisture and
// load durations are not touched.
void CDEinstg::OnAnnexChanged(int nad) {
    CDKreis* circle = Circle();
    if (!circle) return;
    circle->SetCode(2, nad);
    circle->m_group.SetCode(2, nad);
    ShowCodePicture(2, nad);
}

// The controls are saved first, and the mode is set afterwards, so the clicked button has the last
// word over what the exchange stored.
void CDEinstg::ChooseMode(bool verification) {
    UpdateData(TRUE);
    if (CDKreis* circle = Circle()) circle->Nachweis = verification;
}

// ---- Geometry ----------------------------------------------------------------------------------

CDGeom::CDGeom() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Geometry) {
    RegisterGrid(kColumn, &m_column);
    RegisterGrid(kRail, &m_rail);
    RegisterGrid(kFasteners, &m_fasteners);
}

const CRuntimeClass* CDGeom::GetThisClass() {
    static const CRuntimeClass c{"CDGeom", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDGeom::Template() {
    CDialogRows rows(150);
    for (int id : {static_cast<int>(kColumn), static_cast<int>(kRail)}) {
        rows.Row({LabelItem("", 140)}, 6);
        rows.Row({ControlItem(id, "MFCGridCtrl", kPageGridStyle, 140)}, 50);
    }
    rows.NextColumn();
    rows.Row({LabelItem("", 140)}, 6);
    rows.Row({ControlItem(kFasteners, "MFCGridCtrl", kPageGridStyle, 140)}, 100);
    rows.Row({ButtonItem(kMaterialEditor, "Materialeditor", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CDGeom::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDGeom>(kMaterialEditor, &CDGeom::OnMaterialEditor)}};
    return &map;
}

void CDGeom::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    for (auto& [id, grid] : m_grids) DDX_Control(pDX, id, *grid);
}

BOOL CDGeom::OnInitDialog() {
    CTypePage::OnInitDialog();
    // The windows are attached before the grids are filled further down. This is done even without
    // a circle, in which case the grids stay empty.
    for (auto& [id, grid] : m_grids) grid->SubclassDlgItem(static_cast<UINT>(id), this);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return TRUE;
    // 31 marks the column and 32 the rail; both grids work on the same circle, and the code tells
    // them which member is theirs.
    m_column.SetMemberCode(31);
    m_rail.SetMemberCode(32);
    for (CGeomBasisGrid* grid : {&m_column, &m_rail}) {
        grid->SetData(circle);
        grid->SetFastenerGrid(&m_fasteners);
    }
    m_fasteners.SetType(3);
    m_fasteners.SetNorm(circle->Norm);
    m_fasteners.SetData(circle);
    // Filling comes last, when type, code and data are all set.
    m_column.FillGrid();
    m_rail.FillGrid();
    m_fasteners.FillGrid();
    return TRUE;
}

// The code was first set in OnInitDialog, which runs once; it may have been changed on the
// settings page since, so it is set again on each showing.
void CDGeom::OnPageShown() {
    if (auto* circle = static_cast<CDKreis*>(m_pType)) {
        m_fasteners.SetNorm(circle->Norm);
        circle->ResultsShown = false;
    }
    UpdateData(FALSE);
    RedrawPreview(1);
}

// Pending input is saved first. The editor is given the column's material, not the rail's.
void CDGeom::OnMaterialEditor() {
    UpdateData(TRUE);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return;
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz", circle->NormText, circle->Stuetze.Mat,
                                FALSE);
}

// ---- Loads -------------------------------------------------------------------------------------

CDLast::CDLast() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Loads) {
    RegisterGrid(kGrid, &m_grid);
}

const CRuntimeClass* CDLast::GetThisClass() {
    static const CRuntimeClass c{"CDLast", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDLast::Template() {
    CDialogRows rows(370);
    rows.Row({LabelItem("", 350)}, 8);
    rows.Row({ControlItem(kGrid, "MFCGridCtrl", kPageGridStyle, 350)}, 90);
    rows.Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 200, kHint),
              ButtonItem(kRatio, "Lastverhältnis", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CDLast::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDLast>(kRatio, &CDLast::OnRatio)}};
    return &map;
}

void CDLast::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CDLast::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(kGrid, this);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return TRUE;
    // Type, code and annex are set before the data, and the grid is filled only after all of them.
    m_grid.SetType(3);
    m_grid.SetNorm(circle->Norm, circle->NAD);
    m_grid.SetData(circle);
    m_grid.FillGrid();
    return TRUE;
}

void CDLast::OnPageShown() {
    if (auto* circle = static_cast<CDKreis*>(m_pType)) circle->ResultsShown = false;
    RedrawPreview(-1);
    UpdateData(FALSE);
    if (!m_pType) return;
    // The reminder to enter design loads is hidden under code 0. The load ratio button shows only
    // for code 2 with annex 3, so both follow the code at each showing.
    if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(m_pType->Norm == 0 ? SW_HIDE : SW_SHOW);
    if (CWnd* ratio = GetDlgItem(kRatio))
        ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
}

void CDLast::OnRatio() {
    // AnteilG is handed over directly, so the ratio belongs to the circle and not to this page.
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}

// ---- Results -----------------------------------------------------------------------------------

CDErgs::CDErgs() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Results) {}

const CRuntimeClass* CDErgs::GetThisClass() {
    static const CRuntimeClass c{"CDErgs", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDErgs::Template() {
    CDialogRows rows(220);
    rows.Row({ControlItem(
                 kTree, "SysTreeView32",
                 WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 210)},
             100);
    rows.Row({ButtonItem(kDocument, "Ergebnisdokument erzeugen", 120)});
    rows.NextColumn();
    rows.Row({ControlItem(kText, "Edit", WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, 210)}, 100);
    return rows.Page(kTemplate);
}

const MessageMap* CDErgs::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDErgs>(kDocument, &CDErgs::OnDocument),
                                 OnNotifyEntry<CDErgs>(TVN_SELCHANGED, kTree, &CDErgs::OnTreeSelChanged)}};
    return &map;
}

CDKreis* CDErgs::Circle() const {
    return static_cast<CDKreis*>(m_pType);
}

void CDErgs::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Text(pDX, kText, m_strText);
}

BOOL CDErgs::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_tree.SubclassDlgItem(kTree, this);
    return TRUE;
}

// The exchange goes straight to CDialog and so does no more than run DoDataExchange; nothing is
// copied into the circle here.
BOOL CDErgs::ExchangePage(BOOL bSave) {
    return CDialog::UpdateData(bSave);
}

// Shows the governing record, lists the loaded cases in the tree and, in a design, takes the
// result into the fastener group. The text is written first and the preview is renewed last, so
// that it is asked for after the group holds the designed value.
void CDErgs::OnPageShown() {
    CDKreis* circle = Circle();
    if (!circle) return;
    // 1.
    circle->ResultsShown = true;
    if (circle->Graph3D) circle->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    UpdateData(FALSE);
    // 2.
    std::vector<int> loaded;
    // Starts at 1, as index 0 stands for the governing result, which is shown first. A load whose
    // three components are all zero gets no entry.
    for (std::size_t i = 1; i < circle->m_loads.size(); ++i) {
        const CH245Load& l = circle->m_loads[i];
        if (l.Nb.GetValue() != 0 || l.Qz.GetValue() != 0 || l.My.GetValue() != 0)
            loaded.push_back(static_cast<int>(i));
    }
    FillResultsTree(m_tree, loaded, {});
    // 3.
    ShowResultText(0);
    if (CModulePreview* preview = GetPreview()) preview->ShowView(1);
    // 4. the designed number or diameter into the input
    if (const CDDueb* governing = FirstDowel(*circle, 0); governing && !circle->Nachweis) {
        if (circle->BemAuf == 1) {
            const double n = std::trunc(governing->verb.erfn);
            // The test comes before the cast because converting a NaN or a number too large for
            // int is undefined. A value of 12.7 is cut to 12 and used, while 0.4 becomes 0 and
            // leaves the input as it was.
            if (std::isfinite(n) && n >= 1 && n <= CVerbind::kMaxPerDirection)
                circle->m_group.AnzF = circle->m_group.Anz = static_cast<int>(n);
        } else if (governing->verb.Durchm >= 0) {
            // A negative index names no diameter, so the chosen one stays.
            circle->m_group.m_nDiameter = governing->verb.Durchm;
        }
    }
    // 5.
    UpdateData(FALSE);
    circle->UpdatePreview(0);
}

void CDErgs::OnPageHidden() {
    CDKreis* circle = Circle();
    if (!circle) return;
    circle->ResultsShown = false;
    // In a design Anz was filled from the result, so it is cleared on leaving. In a verification
    // it is the user's input and stays.
    if (!circle->Nachweis) circle->m_group.Anz = 0;
    LeaveDocumentView();
}

void CDErgs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    // A negative answer, as for an item that stands for no load, falls back to 0 and so to the
    // governing result.
    const int element = std::max(ElementOfItem(m_tree, m_tree.GetSelectedItem()), 0);
    if (CDKreis* circle = Circle()) circle->UpdatePreview(element);
    ShowResultText(element);
    if (result) *result = 0;
}

// Writes the text for record k, with the designed value taken from record 0. If either is missing
// the field is emptied, so no text of an earlier choice remains.
void CDErgs::ShowResultText(int k) {
    CDKreis* circle = Circle();
    m_strText.clear();
    const CDDueb* record = circle ? FirstDowel(*circle, k) : nullptr;
    const CDDueb* governing = circle ? FirstDowel(*circle, 0) : nullptr;
    if (!circle || !record || !governing) {
        UpdateData(FALSE);
        return;
    }
    // This usage picks the wording: 0.85 gives the required value, 1.20 the possible maximum. It
    // belongs to record k, so the wording can differ between load cases although the designed
    // value does not.
    const double v = record->verb.relF;
    if (!circle->Nachweis) {
        if (circle->BemAuf == 1) {
            m_strText += Format(v <= 1 ? "Erforderliche Anzahl: %i \r\n" : "Max. mögliche Anzahl: %i \r\n",
                                governing->gewn);
        } else {
            CVerbind& group = circle->m_group;
            // The stored diameter is an index, so the list is filled before it is looked up.
            group.FillDiameterList(false, false);
            const int d = governing->verb.Durchm;
            // an index the refilled list does not hold names no diameter
            const std::string text = d >= 0 && d < static_cast<int>(group.m_Diameters.size())
                                         ? group.m_Diameters[static_cast<std::size_t>(d)]
                                         : "-";
            m_strText +=
                Format(v <= 1 ? "Erf. Durchmesser: %s \r\n" : "Max. mögl. Durchm.: %s \r\n", text.c_str());
        }
        m_strText += "\r\n";
    }
    m_strText += "Auslastungen: \r\n";
    // Element 0 prints the circle's own overall usage mrF, any other element the usage of its
    // record.
    m_strText += Format("Verbindungsmittel: %.3lf \r\n", k == 0 ? circle->mrF : v);
    m_strText += Format("Stütze infolge Schub: %.3lf \r\n", record->verb.rel_Schub0);
    m_strText += Format("Riegel infolge Schub: %.3lf \r\n", record->verb.rel_Schub1);
    UpdateData(FALSE);
}

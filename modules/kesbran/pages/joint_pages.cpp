/*
 * Carries the four page kinds of a joint (settings, geometry, loads and results) and builds the
 * text of its group results. The pages edit or show one type object, held as m_pType, and most
 * handlers do nothing while it is null. A new design code enters through ApplyCode, which updates
 * the type, the materials and the fastener groups in turn, and the other pages pick it up when
 * they are next shown. The results page uses index 0 for the governing result and higher indices
 * for single load cases.
 */
#include "modules/kesbran/pages/joint_pages.h"

#include <algorithm>
#include <cstdlib>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/helpers/tree_paths.h"
#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/result_records.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

// named: the pages share one unity build
namespace joint_pages_detail {

// The code group of a settings page: a radio for each code and one for the annex.
CCodeSettingsPage::SControls CodeControls(const SSettingsControls& ids) {
    // Both the page constructor and its dialog template take their controls from here, so the two
    // cannot disagree on the ids.
    return CCodeSettingsPage::AllCodes(ids.radios, ids.annex, ids.pictures, ids.normSteu, ids.general,
                                       ids.numeric, ids.graphic);
}

// The display switches of the 3D graph that a page shown sets.
void SwitchDisplay(CBasis* type) {
    // The type may have no 3D graph, in which case there is nothing to switch.
    if (type && type->Graph3D) type->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
}

}  // namespace joint_pages_detail

using namespace joint_pages_detail;

// The format must hold exactly one conversion for a double, such as %.2lf, because the value is
// passed on as one.
std::string FormatLine(const char* format, double value) {
    return Format(format, value);
}

// Two records are read for each group: the one of load case n for the utilisations, and record 0
// for the designed spacings, counts or diameter. The designed values are thus the same whichever
// load case is shown.
std::string GroupResultsText(const SGroupResultsText& in, const IGroupResults& results, int n) {
    const auto tr = [&results](const char* text) { return results.TranslateResult(text); };
    std::string text;
    for (int g = 0; g < in.groups; ++g) {
        const CH24Erg* record = results.GroupResult(n, g);
        const CH24Erg* governing = results.GroupResult(0, g);
        // A group lacking either record is left out together with its heading.
        if (!record || !governing) continue;
        if (in.headings)
            text += g == 0 ? tr("Gelenkige Verbindungsmittelgruppe:") + "\r\n"
                           : "\r\n" + tr("Biegesteife Verbindungsmittelgruppe:") + "\r\n";
        // In verification the dimensions were entered and not designed, so only the utilisations
        // are listed.
        if (!in.nachweis) {
            // A utilisation of exactly 1.0 still holds. Above it the design found no sufficient
            // value, and the heading speaks of the largest possible one instead of the required
            // one.
            const bool holds = record->verb.relF <= 1.0;
            if (in.bemAuf == 0) {
                text += tr(holds ? "Erforderliche Abstände" : "Max. mögliche Abstände") + ": \r\n";
                // A spacing exists only between at least two fasteners, so a single one along or
                // across the grain gets no line.
                if (record->verb.AnzF > 1) text += Format("a1 = %.1lf cm \r\n", governing->verb.aup);
                if (record->verb.AnzS > 1) text += Format("a2 = %.1lf cm \r\n", governing->verb.aus);
            } else if (in.bemAuf == 1) {
                text += tr(holds ? "Erforderliche Anzahl" : "Max. mögliche Anzahl") + ": \r\n";
                text += tr("Anzahl par. Faser") + Format(": %i \r\n", governing->verb.AnzF);
                text += tr("Anzahl senkr. Faser") + Format(": %i \r\n", governing->verb.AnzS);
            } else {
                // The results object words the diameter itself, since it depends on the group and
                // not on the number alone.
                const std::string d = results.GroupDiameter(g, governing->verb.Durchm);
                text += tr(holds ? "Erf. Durchmesser" : "Max. mögl. Durchm.") + ": " + d + " \r\n";
            }
            text += "\r\n";
        }
        text += tr("Auslastungen") + ": \r\n";
        const std::pair<const char*, double> lines[] = {
            {"Balken infolge M+N", record->verb.rel_Sigma0},
            {"Balken infolge Schub", record->verb.rel_Schub0},
            {"Lasche infolge M+N", record->verb.rel_Sigma1},
            {"Lasche infolge Schub", record->verb.rel_Schub1},
            {"Verbindungsmittel", record->verb.relF},
        };
        // Utilisations are printed as ratios with three decimals, so 0.8546 appears as 0.855.
        for (const auto& [label, value] : lines) text += tr(label) + Format(": %.3lf \r\n", value);
    }
    return text;
}

// ---- settings ----------------------------------------------------------------------------------

CJointSettingsPage::CJointSettingsPage(UINT templateId, std::string type, std::string context,
                                       const SSettingsControls& ids)
    : CCodeSettingsPage(templateId, std::move(type), std::move(context), CodeControls(ids)), m_ids(ids) {
    // The mode button is added to the entries of the base page, which already handles the code
    // controls.
    AddEntries({OnCommandEntry<CJointSettingsPage>(ids.mode, &CJointSettingsPage::OnMode)});
    SetPemoImport(ids.import, *this);
}

// A type of one character or none gives 0, as does one with no digits after its first character.
int CJointSettingsPage::PemoImportCode() const {
    // "H2", "H4", "H5": the import code is the type's number
    return m_strType.size() > 1 ? std::atoi(m_strType.c_str() + 1) : 0;
}

const CRuntimeClass* CJointSettingsPage::GetThisClass() {
    static const CRuntimeClass c{"CJointSettingsPage", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CJointSettingsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CJointSettingsPage::SettingsTemplate(int templateId, const SSettingsControls& ids) {
    CDialogRows rows = CodeRows(CodeControls(ids));
    rows.Group("Berechnungsmodus")
        .Row({ButtonItem(ids.mode, "Einstellungen", 80)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(ids.numeric, "Numerische Ausgabe", 80),
              ButtonItem(ids.graphic, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Group("Datenübernahme")
        .Row({ButtonItem(ids.import, "Übernahme von ZV-PEMO", 120)})
        .EndGroup();
    // the pictures share one place
    return PicturesAtOnePlace(rows.Page(templateId));
}

BOOL CJointSettingsPage::ExchangePage(BOOL bSave) {
    // Without a type object there is no code to exchange, and the call still reports success.
    if (!m_pType) return TRUE;
    ExchangeCodeGroup(bSave);
    for (CBauteil* member : Members()) {
        // The lists depend on code and annex, so they are filled after the code group has been
        // exchanged. The subcategories follow the categories they belong to.
        member->FillCategoryList(0, m_pType->Norm, m_pType->NAD);
        member->FillSubcategoryList();
    }
    return TRUE;
}

void CJointSettingsPage::OnPageShown() {
    // the annex list before the load, so that the load can select its entry
    ResetAnnexList();
    UpdateData(FALSE);
    if (!m_pType) return;
    ShowCodePicture(m_pType->Norm, m_pType->NAD);
    RedrawPreview(1);
    // Comes after the load, when the type's code and annex are known to the page.
    ShowAnnexChoice();
}

// Order matters throughout: the type takes the new code first, then the materials and groups are
// adapted to it, and the loads come last. The early return for an empty load list skips only the
// load durations.
void CJointSettingsPage::ApplyCode(int norm, int nad) {
    if (!m_pType) return;
    // 1.
    const int oldNorm = m_pType->Norm;
    m_pType->SetCode(norm, nad);
    m_pType->FillMoistureList();
    // 2.
    MaterialFallbacks(norm);
    // 3. each group keeps its kind and type by name
    for (const SGroupRef& ref : CodeGroups(norm)) {
        // The group must be on the new code before its choice is restored, since the names are
        // looked up among what that code offers.
        ref.group->SetCode(norm, nad);
        KeepFastenerChoice(*ref.group, ref.kindCode, ref.boltChoice);
    }
    // 4.
    if (int* feuchte = m_pType->GetFeuchte())
        *feuchte = std::min(*feuchte, std::max(static_cast<int>(m_pType->FeuchteListe.size()) - 1, 0));
    // 5.
    ShowCodePicture(norm, nad);
    // 6. load durations of the old code mean nothing under the new one
    std::vector<CH245Load>* loads = Loads();
    if (!loads || loads->empty()) return;
    // One force or moment other than zero in any load case is enough to count as loaded.
    const bool loaded = std::any_of(loads->begin(), loads->end(), [](const CH245Load& load) {
        return load.Nb.GetValue() != 0.0 || load.Qz.GetValue() != 0.0 || load.My.GetValue() != 0.0;
    });
    // The lambda only says how to reset the durations. Whether it is run is decided by
    // ResetLoadDurations from the codes and the loaded flag.
    ResetLoadDurations(oldNorm, norm, loaded, [loads] {
        for (CH245Load& load : *loads) load.HZ = 0;
    });
}

// The annex belongs to code 2, which is therefore fixed here. Materials, fastener choices and load
// durations are not touched, unlike in ApplyCode.
void CJointSettingsPage::OnAnnexChanged(int nad) {
    if (!m_pType) return;
    m_pType->SetCode(2, nad);
    for (const SGroupRef& ref : CodeGroups(2)) ref.group->SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CJointSettingsPage::OnMode() {
    if (!m_pType) return;
    RunModeDialog();
    // The preview is redrawn after the dialog however it was closed, as its result is not looked
    // at.
    m_pType->UpdatePreview(0);
}

// ---- geometry ----------------------------------------------------------------------------------

CJointGeomPage::CJointGeomPage(UINT templateId, std::string type, std::string context, int materialButton)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Geometry),
      m_materialButton(materialButton),
      m_map{CTypePage::GetMessageMap(), GeomEntries()} {}

const CRuntimeClass* CJointGeomPage::GetThisClass() {
    static const CRuntimeClass c{"CJointGeomPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CJointGeomPage::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<MessageMapEntry> CJointGeomPage::GeomEntries() const {
    return {OnCommandEntry<CJointGeomPage>(m_materialButton, &CJointGeomPage::OnMaterialEditor)};
}

BOOL CJointGeomPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    // the grids are bound and built now, each told its type object and its neighbours
    const std::vector<SGridSlot> grids = Grids();
    // Attaching is a pass of its own, so PrepareGrids can link grids that all have their windows
    // already.
    for (const SGridSlot& slot : grids) slot.grid->SubclassDlgItem(slot.id, this);
    if (!m_pType) return TRUE;
    PrepareGrids();
    for (const SGridSlot& slot : grids) slot.grid->FillGrid();
    return TRUE;
}

void CJointGeomPage::ReloadSpacing() {
    // The load puts the group's current spacings into the cells, and the repaint then makes them
    // visible.
    Spacings().ExchangeData(FALSE);
    Spacings().InvalidateGrid(TRUE);
}

void CJointGeomPage::ShowFastenerCount(int id, int value) {
    // The rules may report a count whose row the grid does not show at the moment, and the report
    // is then dropped.
    if (const int r = Fasteners().RowOf(id); r >= 0) Fasteners().SetInt(r, 1, value);
}

void CJointGeomPage::OnSpacingRowsCorrected(int /*rows*/) {
    // The row count handed over is not used. The fastener grid shows the count across by itself.
    Fasteners().ShowCountAcross();
    Fasteners().InvalidateGrid(TRUE);
}

void CJointGeomPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
}

BOOL CJointGeomPage::ExchangePage(BOOL bSave) {
    // The grids are exchanged before the dialog's plain controls, and one without a window is
    // skipped.
    for (const SGridSlot& slot : Grids()) {
        if (!slot.grid->GetSafeHwnd()) continue;
        if (slot.grid == &Spacings()) {
            Spacings().ExchangeData(bSave);
        } else {
            slot.grid->UpdateGridData(bSave);
        }
    }
    return CDialog::UpdateData(bSave);
}

void CJointGeomPage::OnPageShown() {
    if (!m_pType) return;
    Fasteners().SetNorm(m_pType->Norm);
    UpdateData(FALSE);
    // The derived page's hook runs on loaded data and ahead of the redraw, so what it switches is
    // already in the picture.
    BeforeShow();
    RedrawPreview(1);
}

void CJointGeomPage::OnMaterialEditor() {
    // Saves the cells first, as the material name handed to the editor comes from the type object
    // and not from the grid.
    UpdateData(TRUE);
    if (!m_pType) return;
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz", m_pType->NormText, EditedMaterial(),
                                FALSE);
}

bool CJointGeomPage::GotoPickTarget(const SPickFocus& target) {
    // A target whose grid is not on this page is refused before any group is switched.
    CWnd* control = GetDlgItem(target.grid);
    if (!control) return false;
    if (target.group >= 0) {
        // the fastener grid's "Eingabe für" row chooses the group, as a user chooses it
        CVerbBasisGrid& fasteners = Fasteners();
        if (const int row = fasteners.RowOf(CVerbBasisGrid::kRowGroupChoice); row >= 0) {
            fasteners.SetChoiceIndex(row, 1, target.group);
            // SetChoiceIndex alone would leave the other rows on the old group, so the selection
            // is also handled as if it had been made by hand.
            fasteners.OnComboSelected(row, 1, target.group);
        }
    }
    return CTypePage::GotoPickTarget(target);
}

// ---- loads -------------------------------------------------------------------------------------

CJointLoadsPage::CJointLoadsPage(UINT templateId, std::string type, std::string context,
                                 const SLoadsControls& ids)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Loads),
      m_ids(ids),
      m_map{CTypePage::GetMessageMap(), LoadsEntries()} {}

const CRuntimeClass* CJointLoadsPage::GetThisClass() {
    static const CRuntimeClass c{"CJointLoadsPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CJointLoadsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CJointLoadsPage::LoadsTemplate(int templateId, const SLoadsControls& ids) {
    // The load grid takes the upper row, and the hint and ratio button share the one below it. The
    // ids must be those given to the constructor.
    CDialogRows rows(360);
    rows.Row({ControlItem(ids.grid, "MFCGridCtrl", WS_VISIBLE | WS_TABSTOP)}, 110)
        .Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 200, ids.hint),
              ButtonItem(ids.ratio, "Lastverhältnis", 80)});
    return rows.Page(templateId);
}

std::vector<MessageMapEntry> CJointLoadsPage::LoadsEntries() const {
    return {OnCommandEntry<CJointLoadsPage>(m_ids.ratio, &CJointLoadsPage::OnLoadRatio)};
}

BOOL CJointLoadsPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(m_ids.grid, this);
    // known to the frame, which asks for the focused load row
    RegisterGrid(m_ids.grid, &m_grid);
    if (m_pType) {
        // BindGrid belongs to the derived page and must run before FillGrid, which shows what has
        // been bound.
        BindGrid();
        m_grid.SetNorm(m_pType->Norm, m_pType->NAD);
        m_grid.FillGrid();
    }
    return TRUE;
}

void CJointLoadsPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.grid, m_grid);
}

BOOL CJointLoadsPage::ExchangePage(BOOL bSave) {
    // Grid cells are exchanged before the plain controls, and only once the grid has its window.
    if (m_grid.GetSafeHwnd()) m_grid.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CJointLoadsPage::OnPageShown() {
    if (!m_pType) return;
    // the load-duration classes follow the code chosen on the settings page
    m_grid.SetNorm(m_pType->Norm, m_pType->NAD);
    // Follows SetNorm so that the values are loaded into cells that already match the code.
    UpdateData(FALSE);
    RedrawPreview(0);
    if (CWnd* hint = GetDlgItem(m_ids.hint)) hint->ShowWindow(m_pType->Norm != 0 ? SW_SHOW : SW_HIDE);
    // The ratio matters for one combination alone, code 2 with annex 3. For any other the button
    // is hidden and not merely disabled.
    if (CWnd* ratio = GetDlgItem(m_ids.ratio))
        ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
}

void CJointLoadsPage::OnLoadRatio() {
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}

// ---- results -----------------------------------------------------------------------------------

CJointResultsPage::CJointResultsPage(UINT templateId, std::string type, std::string context,
                                     const SResultsControls& ids)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Results),
      m_ids(ids),
      m_map{CTypePage::GetMessageMap(), ResultsEntries()} {}

const CRuntimeClass* CJointResultsPage::GetThisClass() {
    static const CRuntimeClass c{"CJointResultsPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CJointResultsPage::GetRuntimeClass() const {
    return GetThisClass();
}

// Three columns: the tree, the text, and the buttons. The captions of the two link buttons are
// passed in because each joint links to different things.
DialogTemplate CJointResultsPage::ResultsTemplate(int templateId, const SResultsControls& ids,
                                                  const std::string& one, const std::string& two) {
    constexpr DWORD kTree = WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    // Read-only and multiline, because the text is built by the program with \r\n line ends and is
    // only to be read or copied.
    constexpr DWORD kText =
        WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
    CDialogRows rows(150);
    rows.Row({ControlItem(ids.tree, "SysTreeView32", kTree)}, 110)
        .NextColumn()
        .Row({ControlItem(ids.text, "Edit", kText, 200)}, 110)
        .NextColumn()
        .Row({ButtonItem(ids.linkedOne, one, 100)}, 24)
        .Row({ButtonItem(ids.linkedTwo, two, 100)}, 24)
        .Row({ButtonItem(ids.document, "Ergebnisdokument erzeugen", 100)}, 24);
    return rows.Page(templateId);
}

// Reads m_ids during construction, so m_ids must be initialised ahead of m_map.
std::vector<MessageMapEntry> CJointResultsPage::ResultsEntries() const {
    using P = CJointResultsPage;
    return {
        OnNotifyEntry<P>(TVN_SELCHANGED, m_ids.tree, &P::OnTreeSelChanged),
        OnCommandEntry<P>(m_ids.linkedOne, &P::OnLinkedOne),
        OnCommandEntry<P>(m_ids.linkedTwo, &P::OnLinkedTwo),
        OnCommandEntry<P>(m_ids.document, &P::OnDocument),
    };
}

BOOL CJointResultsPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_tree.SubclassDlgItem(m_ids.tree, this);
    return TRUE;
}

void CJointResultsPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.tree, m_tree);
    DDX_Text(pDX, m_ids.text, m_strText);
}

BOOL CJointResultsPage::ExchangePage(BOOL bSave) {
    return CDialog::UpdateData(bSave);
}

void CJointResultsPage::RebuildTree() {
    std::vector<int> loaded;
    // Starts at 1 because element 0 stands for the governing result and not for a load case. With
    // four elements of which 1 and 3 are loaded, the tree receives 1 and 3.
    for (std::size_t i = 1; i < LoadElementCount(); ++i)
        if (IsLoaded(i)) loaded.push_back(static_cast<int>(i));
    FillResultsTree(m_tree, loaded, {});
}

void CJointResultsPage::ShowResultText(int n) {
    m_strText = ResultText(n);
    // Only the plain controls are refreshed, which carries m_strText into the edit field. The tree
    // and its selection stay as they are.
    CDialog::UpdateData(FALSE);
}

void CJointResultsPage::OnPageShown() {
    if (!m_pType) return;
    UpdateData(FALSE);
    // Set before the tree and preview are rebuilt, and cleared again in OnPageHidden, so the two
    // calls form a pair.
    SetResultsShown(true);
    SwitchDisplay(m_pType);
    RebuildTree();
    // Each show starts with the governing result, in the text as in the preview, whatever was
    // selected before.
    ShowResultText(0);
    m_pType->UpdatePreview(0);
    // The second link is not available for every state of the joint, so its button is enabled or
    // disabled anew at each show.
    if (CWnd* second = GetDlgItem(m_ids.linkedTwo)) second->EnableWindow(SecondLinkAllowed() ? TRUE : FALSE);
    if (CModulePreview* preview = GetPreview(); preview && preview->GetSafeHwnd())
        preview->ShowView(CModulePreview::kView2D);
    UpdateData(FALSE);
}

void CJointResultsPage::OnPageHidden() {
    // nothing to save: the page only shows
    SetResultsShown(false);
    // If the preview is on its document view, it goes back to the 2D view when the results are
    // left. Any other view stays as the user chose it.
    if (CModulePreview* preview = GetPreview(); preview && preview->m_tab.GetSafeHwnd() &&
                                                preview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        preview->ShowView(CModulePreview::kView2D);
    AfterResultsHidden();
}

void CJointResultsPage::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(header);
    // The new item is null when the selection is cleared, for example while the tree is being
    // emptied, and nothing is to be shown then.
    if (!m_pType || !nm || !nm->itemNew.hItem) return;
    const LPARAM data = m_tree.GetItemData(nm->itemNew.hItem);
    // Item data outside the load elements falls back to the governing result: with five elements,
    // 3 stays 3, while 0, 7 or a negative value gives 0.
    const int n =
        data > 0 && static_cast<std::size_t>(data) < LoadElementCount() ? static_cast<int>(data) : 0;
    // Preview and text get the same index, so the drawing and the numbers belong to one load case.
    m_pType->UpdatePreview(n);
    ShowResultText(n);
}

// Kind 1 takes the first reminder and any other value the second. The reminder is modal and offers
// only OK, so the linked item is saved after it in every case.
void CJointResultsPage::Link(int kind) {
    AfxMessageBox(Translate(kind == 1 ? m_ids.reminderOne : m_ids.reminderTwo), MB_OK);
    SaveLinked(kind);
}

void CJointResultsPage::OnDocument() {
    CreateResultDocument();
}

#include "modules/tramvel/shell/holz_data.h"

#include <stdexcept>

#include "framework/position/reg_settings.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

CHolzData::CHolzData() = default;

CHolzData::~CHolzData() = default;

bool CHolzData::IsComposite() const {
    return m_strProgName == "ZIDO" && (m_strModuleName == "Q1" || m_strModuleName == "Q2");
}

void CHolzData::LinkModule() {
    SH1Owner owner;
    owner.annotations = &m_annotations;
    owner.progName = m_strProgName;
    owner.moduleName = m_strModuleName;
    owner.document = m_hDoc;
    owner.isTemplate = m_bIsTemplate != 0;
    owner.defaultNorm = GetRegSettings().GetDefaultNorm();
    // With a preview the pictures go into its graphs, once its window is made.
    owner.hasPreview = m_pPreview != nullptr;
    owner.previewCreated = m_pPreview && m_pPreview->GetSafeHwnd();
    owner.hasDialog = m_pDialog != nullptr;
    owner.pages = this;
    m_H1.SetOwner(owner);
    m_T1.SetOwner({&m_annotations, &m_lkData, &m_parser, m_strProgName, m_strModuleName, m_hDoc,
                   owner.isTemplate, owner.defaultNorm, owner.hasPreview, owner.previewCreated});
    ST2Owner storey;
    storey.annotations = &m_annotations;
    storey.lkData = &m_lkData;
    storey.parser = &m_parser;
    storey.name = &m_strFreeText;
    storey.document = m_hDoc;
    storey.isTemplate = owner.isTemplate;
    storey.defaultNorm = owner.defaultNorm;
    storey.panel = &m_T1;
    storey.hasPreview = owner.hasPreview;
    storey.previewCreated = owner.previewCreated;
    storey.position = this;
    storey.planView = this;
    m_T2.SetOwner(storey);
}

bool CHolzData::SettingsPageShown() const {
    return m_pDialog && m_pDialog->SectionSettingsShown();
}

bool CHolzData::GeometryPageShown() const {
    return m_pDialog && m_pDialog->SectionGeometryShown();
}

ST2PlanView CHolzData::PlanView() const {
    ST2PlanView view;
    view.dialog = m_pDialog != nullptr;
    if (const CT2Gesch* page = m_pDialog ? m_pDialog->StoreyPage() : nullptr)
        view.storeyPageShown = page->IsShown();
    if (m_pPreview) {
        view.changeMode = m_pPreview->m_bChange;
        view.changeState = m_pPreview->m_nChangeState;
        view.pickedWall = m_pPreview->m_nSelectedWall;
    }
    return view;
}

namespace {

bool IsCompositeModule(const std::string& module) {
    return module == "Q1" || module == "Q2";
}

// The module objects a reset by a module name sets to their defaults; none for T3, all three
// for a name outside the table (a new data object has none).
enum : unsigned { kSection = 1, kPanel = 2, kStorey = 4 };
unsigned ObjectsResetFor(const std::string& module) {
    if (IsCompositeModule(module)) return kSection;
    if (module == "T1") return kPanel;
    if (module == "T2") return kStorey;
    if (module == "T3") return 0;
    return kSection | kPanel | kStorey;
}

// The module object a position of the module reads its input into.
unsigned ObjectReadFor(const std::string& module) {
    return ObjectsResetFor(module) == (kSection | kPanel | kStorey) ? 0 : ObjectsResetFor(module);
}

// One annotation per input tab: five tabs for the sections, the panel and T3, nine for the
// storey and any other module.
std::size_t AnnotationCount(const std::string& module) {
    return IsCompositeModule(module) || module == "T1" || module == "T3" ? 5 : 9;
}

}  // namespace

void CHolzData::ResetModules(unsigned objects) {
    if (objects & kSection) m_H1.SetDefaults();
    if (objects & kPanel) m_T1.SetDefaults();
    if (objects & kStorey) m_T2.SetDefaults();
}

void CHolzData::ResetToDefaults() {
    const std::string module = m_strModuleName;
    CBaseData::ResetToDefaults();
    // the module name of the previous reading decides (a new object has none)
    ResetModules(ObjectsResetFor(module));
    m_annotations.assign(AnnotationCount(module), std::string());
}

void CHolzData::ReadData(ZVHANDLE document) {
    m_hDoc = document;
    LinkModule();
    const unsigned reset = ObjectsResetFor(m_strModuleName);
    ResetToDefaults();
    CBaseData::ReadData(document);
    m_strFileName = ZVDOM_GetCompleteFileName(document);
    // The reset went by the module read before. A position of another module also gets its
    // own module object's defaults and an annotation for each of its tabs: a storey read
    // after a section would otherwise read five annotations and write its last four back
    // empty, and keep what it does not store from the storey read before that.
    ResetModules(ObjectReadFor(m_strModuleName) & ~reset);
    if (m_annotations.size() < AnnotationCount(m_strModuleName))
        m_annotations.resize(AnnotationCount(m_strModuleName));
    LinkModule();
    if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.ReadData(document, m_dVersion);
    if (m_strModuleName == "T1") m_T1.ReadData(document, m_dVersion);
    if (m_strModuleName == "T2") m_T2.ReadData(document, m_dVersion);
    UpdateVariables();
}

BOOL CHolzData::WriteData(ZVHANDLE document) {
    // the walls' stored combinations follow every edit of their actions and loads, as a read
    // of the saved position forms them
    if (m_strModuleName == "T1") m_T1.GenerateCombinations();
    if (m_strModuleName == "T2") m_T2.GenerateCombinations();
    const BOOL written = CBaseData::WriteData(document);
    if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.WriteData(document);
    if (m_strModuleName == "T1") m_T1.WriteData(document);
    if (m_strModuleName == "T2") m_T2.WriteData(document);
    return written;
}

BOOL CHolzData::UpdateVariables() {
    const BOOL updated = CBaseData::UpdateVariables();
    m_H1.SetParser(&m_parser);
    m_T1.SetParser();
    m_T2.SetParser();
    return updated;
}

BOOL CHolzData::CheckInput(std::vector<std::string>*, int) {
    return TRUE;
}

BOOL CHolzData::CheckPlausibility(CPlauCtrlV2* list, int nMode) {
    if (list == nullptr) return FALSE;
    try {
        // the list jumps through the dialog's tab row to the page of a message
        if (m_pDialog) {
            list->m_pMainDlg = m_pDialog;
            list->m_pTabCtrl = &m_pDialog->Tabs();
            list->SetGridOwner(*this);
        }
        if (m_strModuleName == "Q1" || m_strModuleName == "Q2") m_H1.CheckPlausibility(list, nMode);
        if (m_strModuleName == "T1") m_T1.CheckPlausibility(*list);
        if (m_strModuleName == "T2") m_T2.CheckPlausibility(*list);
    } catch (const std::invalid_argument&) {
        // a stored list index outside its list (a damaged position, or a material database that
        // lost entries): nothing can be checked against it, so the position is not calculated
        list->AddMessage(CPlauCtrlV2::kError,
                         LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "HolzData",
                                       "Ein Listeneintrag der Position (Material, Feuchte, "
                                       "Verbindungsmittel) liegt außerhalb seiner Liste."),
                         0, static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
    }
    return list->GetErrorCount() == 0;
}

CZEVGridCtrl* CHolzData::GridOfNumber(int number) {
    return m_pDialog ? m_pDialog->CheckGrid(m_strModuleName, number) : nullptr;
}

void CHolzData::ReadResults(ZVHANDLE document) {
    if (IsComposite()) m_H1.ReadResults(document);
    if (m_strModuleName == "T1") m_T1.ReadResults();
    if (m_strModuleName == "T2") m_T2.ReadResults();
}

void CHolzData::WriteOutputDocument(BOOL bDocOpen, BOOL bFullOutput) {
    if (IsComposite()) m_H1.WriteOutputDocument(bDocOpen, bFullOutput);
}

void CHolzData::SetDialog(CHolzDlg* dialog) {
    if (!dialog) return;
    m_pDialog = dialog;
    for (int slot = 0; slot < dialog->PageCount(); ++slot)
        if (auto* page = dynamic_cast<CMemberPage*>(dialog->Page(slot)))
            page->SetModuleObjects(&m_H1, &m_T1, &m_T2);
    LinkModule();
}

void CHolzData::SetPreview(CTramvelPreview* preview) {
    m_pPreview = preview;
    for (CFamilyBase* module : {static_cast<CFamilyBase*>(&m_H1), static_cast<CFamilyBase*>(&m_T1),
                                static_cast<CFamilyBase*>(&m_T2)}) {
        if (preview) {
            module->SetGraphs(&preview->m_graph3D, &preview->m_graph2D, &preview->m_document);
        } else {
            module->SetGraphs(nullptr, nullptr, nullptr);
        }
    }
    LinkModule();
}

void CHolzData::MarkPreviewShown() {
    m_H1.m_bVorschau = 1;
    LinkModule();
}

std::string CHolzData::ViewOutputFile() const {
    // the name the module writes its document under, not the position's name lower-cased
    if (m_strModuleName == "Q1" || m_strModuleName == "Q2") return m_H1.m_strRtfFile;
    if (m_strModuleName == "T1") return m_T1.m_strRtfFile;
    if (m_strModuleName == "T2") return m_T2.m_strRtfFile;
    return {};
}

void CHolzData::RedrawCurrent(int) {
    if (!m_pDialog) return;
    m_pDialog->UpdateAllPages(TRUE);
    Redraw2D(0);
}

void CHolzData::Redraw2D(int) {
    if (!m_pPreview) return;
    RefreshColors();
    LinkModule();
    // The section and the panel draw only for their own modules; the storey draws whatever it
    // holds, so only for a storey.
    m_H1.Redraw(0, 0);
    m_T1.DrawSystem();
    if (m_strModuleName == "T2") m_T2.Draw(0);
}

void CHolzData::OnViewPick(int code) {
    if (m_pDialog && IsComposite()) m_pDialog->OnSectionPick(code);
    if (m_pDialog && m_strModuleName == "T1") m_pDialog->OnPanelPick(code);
    if (m_pPreview && m_strModuleName == "T2") m_pPreview->OnStoreyPick(code);
}

void CHolzData::Redraw3D(int) {
    Redraw2D(0);
}

/*
 * Fills the shared joint pages with the splice plate's data: the overrides cast the page's common
 * type pointer to CLasche and return its groups, loads, members or grids. Settings, geometry and
 * loads thereby work on the same object, and the results page reads that object's m_results. For
 * the result text it passes a few switches and itself, as the source of results and diameters, to
 * GroupResultsText. When the results are hidden outside Nachweis, counts or spacings of the two
 * groups are set anew.
 */
#include "modules/kesbran/pages/pages_h4.h"

#include "modules/kesbran/pages/joint_fastener_rules.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h4.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/nocase.h"

// The numbers are matched to the fields of SSettingsControls by position alone, so their order
// must follow that struct.
const SSettingsControls CLEinstg::kIds{
    {26133, 26134, 26135, 26136, 26281},
    26282,
    {26142, 26143, 26144, 26145, 26146},
    26137,
    26138,
    26139,
    26140,
    26141,
    26089,
};

CLEinstg::CLEinstg() : CJointSettingsPage(kTemplate, "H4", "ldialog", kIds) {}

const CRuntimeClass* CLEinstg::GetThisClass() {
    static const CRuntimeClass c{"CLEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

// The cast is unchecked: m_pType must point to a CLasche or be null, and a null pointer comes
// through as null for the callers to test.
CLasche* CLEinstg::Splice() const {
    return static_cast<CLasche*>(m_pType);
}

std::vector<CJointSettingsPage::SGroupRef> CLEinstg::CodeGroups(int) {
    CLasche* splice = Splice();
    // The flag is false in a single case, Nachweis off together with BemAuf 2. With Nachweis on,
    // BemAuf plays no part, and with it off, BemAuf 0 or 1 still gives true.
    const bool bolts = splice->Nachweis || splice->BemAuf != 2;
    return {{&splice->m_groups[0], 40, bolts}, {&splice->m_groups[1], 40, bolts}};
}

void CLEinstg::MaterialFallbacks(int norm) {
    ReplaceMissingTimber(Splice()->balken, "H4", norm);
    ReplaceMissingTimber(Splice()->lasche, "H4", norm);
}

std::vector<CH245Load>* CLEinstg::Loads() {
    return &Splice()->m_loads;
}

std::vector<CBauteil*> CLEinstg::Members() {
    return {&Splice()->balken, &Splice()->lasche};
}

void CLEinstg::RunModeDialog() {
    CLasche* splice = Splice();
    CLModusDlg dialog;
    dialog.SetData(splice);
    dialog.DoModal();
    // Beidseitig is read after the modal dialog has returned, so a change made there reaches each
    // group: 20 when it is set, 10 otherwise. This happens however the dialog was closed, as the
    // result of DoModal is not used.
    for (CVerbind& g : splice->m_groups) g.SetSystem(splice->Beidseitig ? 20 : 10);
}

// ---- results -----------------------------------------------------------------------------------

const SResultsControls CLErgs::kIds{
    26339,
    3392,
    3487,
    3488,
    26266,
    "Bitte überprüfen Sie in der Blattposition die Eingabedaten vor der Berechnung!",
    "Bitte überprüfen Sie in der Schlitzblechposition die Eingabedaten vor der Berechnung!",
};

CLErgs::CLErgs() : CJointResultsPage(kTemplate, "H4", "ldialog", kIds) {}

const CRuntimeClass* CLErgs::GetThisClass() {
    static const CRuntimeClass c{"CLErgs", CJointResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CLErgs::Template() {
    return ResultsTemplate(kTemplate, kIds, "Als Blattposition\n     speichern",
                           "Als Schlitzblechposition\n           speichern");
}

CLasche* CLErgs::Splice() const {
    return static_cast<CLasche*>(m_pType);
}

std::size_t CLErgs::LoadElementCount() const {
    return Splice() ? Splice()->m_loads.size() : 0;
}

// One nonzero value among the three is enough, whatever its sign. The index must lie below
// LoadElementCount(), which is 0 without a splice, so a loop bounded by it never gets here with a
// null pointer.
bool CLErgs::IsLoaded(std::size_t i) const {
    const CH245Load& load = Splice()->m_loads[i];
    return load.Nb.GetValue() != 0 || load.Qz.GetValue() != 0 || load.My.GetValue() != 0;
}

std::string CLErgs::ResultText(int n) {
    CLasche* splice = Splice();
    if (!splice) return {};
    SGroupResultsText in;
    // Art decides between one group and two: Art 3 gives one group without headings, Art 4 gives
    // two groups with them.
    in.groups = splice->Art > 3 ? 2 : 1;
    in.headings = splice->Art > 3;
    in.nachweis = splice->Nachweis;
    in.bemAuf = splice->BemAuf;
    return GroupResultsText(in, *this, n);
}

const CH24Erg* CLErgs::GroupResult(int n, int g) const {
    const CLasche* splice = Splice();
    // The sign of n is tested before the cast, because a negative number would turn into a huge
    // unsigned index. With two results, n may be 0 or 1, and 2 yields null. The group index g is
    // the caller's to keep in range.
    if (!splice || n < 0 || static_cast<std::size_t>(n) >= splice->m_results.size()) return nullptr;
    return &splice->m_results[static_cast<std::size_t>(n)].erg[g];
}

std::string CLErgs::GroupDiameter(int /*g*/, int index) const {
    // the diameters of group 0, all of them
    CVerbind& g = Splice()->m_groups[0];
    // The list is rebuilt on each call, so the index refers to the group's present state. An index
    // of -1 or one equal to the list's size gives an empty string.
    g.FillDiameterList(false, false);
    return index >= 0 && static_cast<std::size_t>(index) < g.m_Diameters.size()
               ? g.m_Diameters[static_cast<std::size_t>(index)]
               : std::string();
}

std::string CLErgs::TranslateResult(const char* text) const {
    return Translate(text);
}

bool CLErgs::SecondLinkAllowed() const {
    return Splice() && !Splice()->m_groups[0].IsGluedIn() && !Splice()->m_groups[1].IsGluedIn();
}

BOOL CLErgs::SaveLinked(int kind) {
    return Splice() ? Splice()->SaveAsLinkedPosition(kind) : FALSE;
}

void CLErgs::SetResultsShown(bool shown) {
    if (Splice()) Splice()->ResultsShown = shown;
}

// With Nachweis set the groups stay as they are. Otherwise BemAuf 1 puts all three counts back to
// 1, and BemAuf 0 computes the minimum distances of group i before that group sets its spacings.
// Any other value, such as 2, changes nothing.
void CLErgs::AfterResultsHidden() {
    CLasche* splice = Splice();
    if (!splice || splice->Nachweis) return;
    for (int i = 0; i < 2; ++i) {
        CVerbind& g = splice->m_groups[static_cast<std::size_t>(i)];
        if (splice->BemAuf == 1) {
            g.AnzF = g.AnzS = g.Anz = 1;
        } else if (splice->BemAuf == 0) {
            splice->CalcMinDistances(i);
            g.SetMinimumSpacingsForAngle();
        }
    }
}

// ---- geometry and loads ------------------------------------------------------------------------

CLGeom::CLGeom() : CJointGeomPage(kTemplate, "H4", "ldialog", 3491) {}

const CRuntimeClass* CLGeom::GetThisClass() {
    static const CRuntimeClass c{"CLGeom", CJointGeomPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CLGeom::Template() {
    using namespace splice_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    CDialogRows rows(250);
    rows.Row({ButtonItem(3491, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kBeamGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kPlateGrid, "MFCGridCtrl", grid)}, 80)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 90);
    return rows.Page(kTemplate);
}

std::vector<CJointGeomPage::SGridSlot> CLGeom::Grids() {
    using namespace splice_controls;
    return {{&m_beam, kBeamGrid},
            {&m_plate, kPlateGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid}};
}

// Dereferences the splice for its Norm, so m_pType must be set by now. The fastener grid gets its
// type and norm before the data, so both are in place when SetData runs.
void CLGeom::PrepareGrids() {
    auto* splice = static_cast<CLasche*>(m_pType);
    for (CGeomBasisGrid* g : {&m_beam, &m_plate}) {
        g->SetData(splice);
        g->SetFastenerGrid(&m_fasteners);
    }
    m_beam.SetMemberCode(41);
    m_plate.SetMemberCode(42);
    m_fasteners.SetType(4);
    m_fasteners.SetNorm(splice->Norm);
    m_fasteners.SetData(splice);
    m_spacings.SetType(4);
    m_spacings.SetData(splice);
}

void CLGeom::OnPageShown() {
    CJointGeomPage::OnPageShown();
    // The header can only be written once the plate grid has a window. It is set on each showing
    // because Beidseitig, which picks plural or singular, may have changed on another page.
    if (m_pType && m_plate.GetSafeHwnd())
        m_plate.SetHeaderText(0,
                              Translate(static_cast<CLasche*>(m_pType)->Beidseitig ? "Laschen" : "Lasche"));
}

void CLGeom::OnFastenerChoice(int id) {
    SpliceFastenerChoice(*static_cast<CLasche*>(m_pType), id, *this);
}

std::string& CLGeom::EditedMaterial() {
    return static_cast<CLasche*>(m_pType)->balken.Mat;
}

const SLoadsControls CLLast::kIds{splice_controls::kLoadGrid, 26045, 26320};

CLLast::CLLast() : CJointLoadsPage(kTemplate, "H4", "ldialog", kIds) {}

const CRuntimeClass* CLLast::GetThisClass() {
    static const CRuntimeClass c{"CLLast", CJointLoadsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CLLast::BindGrid() {
    m_grid.SetType(4);
    m_grid.SetData(static_cast<CLasche*>(m_pType));
}

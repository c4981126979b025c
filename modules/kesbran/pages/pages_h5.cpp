/*
 * Fills the shared joint pages with the data of the slotted plate joint, casting the common type
 * pointer to CSchlitz in the overrides. Settings, geometry and loads work on that one object, and
 * the results page reads its m_results and passes itself to GroupResultsText as the source of the
 * values. Several pages also set MemberViewActive on the object when they come up. When the
 * results are hidden outside Nachweis, counts or spacings of the two groups are set anew.
 */
#include "modules/kesbran/pages/pages_h5.h"

#include "modules/kesbran/pages/joint_fastener_rules.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h5.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/win/nocase.h"

const SSettingsControls CSEinstg::kIds{
    {26148, 26149, 26150, 26151, 26283},
    26284,
    {26145, 26146, 26147, 26157, 26158},
    26152,
    26153,
    26154,
    26155,
    26156,
    26090,
};

CSEinstg::CSEinstg() : CJointSettingsPage(kTemplate, "H5", "sdialog", kIds) {}

const CRuntimeClass* CSEinstg::GetThisClass() {
    static const CRuntimeClass c{"CSEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

CSchlitz* CSEinstg::Slotted() const {
    return static_cast<CSchlitz*>(m_pType);
}

void CSEinstg::OnPageShown() {
    // The flag is set before the base class shows the page, so anything that runs during the
    // showing already finds it true.
    if (Slotted()) Slotted()->MemberViewActive = true;
    CJointSettingsPage::OnPageShown();
}

std::vector<CJointSettingsPage::SGroupRef> CSEinstg::CodeGroups(int) {
    CSchlitz* slotted = Slotted();
    // Here the flag follows Nachweis alone and BemAuf has no say, unlike on the splice plate's
    // settings page.
    return {{&slotted->m_groups[0], 50, slotted->Nachweis}, {&slotted->m_groups[1], 50, slotted->Nachweis}};
}

void CSEinstg::MaterialFallbacks(int norm) {
    CSchlitz* slotted = Slotted();
    ReplaceMissingTimber(slotted->balken, "H5", norm);
    std::vector<std::string> steel;
    // Norm 0 has a fixed list of two steels, while the other norms take theirs from the material
    // data through FillMaterialList.
    if (norm == 0) {
        steel = {"Stahl St37", "Stahl St52"};
    } else {
        slotted->FillMaterialList("Stahl", "Baustahl", steel, "H5", false);
    }
    // A steel that the list holds is kept. Otherwise the norm picks the replacement: 0 gives
    // "Stahl St37", 1 gives "St37-2", and any other norm, say 2, gives "S235".
    if (!ListHolds(steel, slotted->blech.Mat))
        slotted->blech.Mat = norm == 1 ? "St37-2" : norm == 0 ? "Stahl St37" : "S235";
}

std::vector<CH245Load>* CSEinstg::Loads() {
    return &Slotted()->m_loads;
}

// Only the timber is returned. The steel plate is not among the members, and its material is
// looked after in MaterialFallbacks.
std::vector<CBauteil*> CSEinstg::Members() {
    return {&Slotted()->balken};
}

void CSEinstg::RunModeDialog() {
    CSchlitz* slotted = Slotted();
    CSModusDlg dialog;
    dialog.SetData(slotted);
    dialog.DoModal();
    // Anz_Bleche is read after the dialog has closed, so the groups follow what was chosen there:
    // 0 gives system 22, any other count gives 23.
    for (CVerbind& g : slotted->m_groups) g.SetSystem(slotted->Anz_Bleche ? 23 : 22);
}

// ---- results -----------------------------------------------------------------------------------

const SResultsControls CSErgs::kIds{
    26340,
    3256,
    3489,
    3490,
    26264,
    "Bitte überprüfen Sie in der Blattposition die Eingabedaten vor der Berechnung!",
    "Bitte überprüfen Sie in der Laschenposition die Eingabedaten vor der Berechnung!",
};

CSErgs::CSErgs() : CJointResultsPage(kTemplate, "H5", "sdialog", kIds) {}

const CRuntimeClass* CSErgs::GetThisClass() {
    static const CRuntimeClass c{"CSErgs", CJointResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CSErgs::Template() {
    return ResultsTemplate(kTemplate, kIds, "Als Blattposition\n speichern",
                           "Als Laschenposition\n speichern");
}

CSchlitz* CSErgs::Slotted() const {
    return static_cast<CSchlitz*>(m_pType);
}

std::size_t CSErgs::LoadElementCount() const {
    return Slotted() ? Slotted()->m_loads.size() : 0;
}

// A load counts as soon as one of the three values differs from zero. There is no null test, so
// the index has to come from below LoadElementCount(), which is 0 without an object.
bool CSErgs::IsLoaded(std::size_t i) const {
    const CH245Load& load = Slotted()->m_loads[i];
    return load.Nb.GetValue() != 0 || load.Qz.GetValue() != 0 || load.My.GetValue() != 0;
}

std::string CSErgs::ResultText(int n) {
    CSchlitz* slotted = Slotted();
    if (!slotted) return {};
    SGroupResultsText in;
    // System 2 is the only value that gives two groups with headings, and every other value gives
    // one group without them.
    in.groups = slotted->System == 2 ? 2 : 1;
    in.headings = slotted->System == 2;
    in.nachweis = slotted->Nachweis;
    in.bemAuf = slotted->BemAuf;
    return GroupResultsText(in, *this, n);
}

const CH24Erg* CSErgs::GroupResult(int n, int g) const {
    const CSchlitz* slotted = Slotted();
    // A negative n is sorted out before the cast to an unsigned index, and n equal to the number
    // of results already gives null. The group index g is not tested and must be valid.
    if (!slotted || n < 0 || static_cast<std::size_t>(n) >= slotted->m_results.size()) return nullptr;
    return &slotted->m_results[static_cast<std::size_t>(n)].erg[g];
}

std::string CSErgs::GroupDiameter(int g, int index) const {
    CVerbind& group = Slotted()->m_groups[static_cast<std::size_t>(g)];
    // Filling the list first makes the index refer to the present diameters of group g. An index
    // outside the list gives an empty string instead of an access past its end.
    group.FillDiameterList(false, false);
    return index >= 0 && static_cast<std::size_t>(index) < group.m_Diameters.size()
               ? group.m_Diameters[static_cast<std::size_t>(index)]
               : std::string();
}

std::string CSErgs::TranslateResult(const char* text) const {
    return Translate(text);
}

BOOL CSErgs::SaveLinked(int kind) {
    return Slotted() ? Slotted()->SaveAsLinkedPosition(kind) : FALSE;
}

void CSErgs::SetResultsShown(bool shown) {
    if (!Slotted()) return;
    Slotted()->ResultsShown = shown;
    // Showing the results also turns the member view on, but hiding them leaves it as it is, so
    // the flag does not mirror ResultsShown.
    if (shown) Slotted()->MemberViewActive = true;
}

// Runs only for an object with Nachweis off. BemAuf 1 sets the three counts of both groups to 1.
// BemAuf 0 has the minimum distances computed for group i and only then lets the group set its
// spacings. Other values leave the groups untouched.
void CSErgs::AfterResultsHidden() {
    CSchlitz* slotted = Slotted();
    if (!slotted || slotted->Nachweis) return;
    for (int i = 0; i < 2; ++i) {
        CVerbind& g = slotted->m_groups[static_cast<std::size_t>(i)];
        if (slotted->BemAuf == 1) {
            g.Anz = g.AnzF = g.AnzS = 1;
        } else if (slotted->BemAuf == 0) {
            slotted->CalcMinDistances(i);
            g.SetMinimumSpacingsForAngle();
        }
    }
}

// ---- geometry and loads ------------------------------------------------------------------------

CSGeom::CSGeom() : CJointGeomPage(kTemplate, "H5", "sdialog", 1339) {}

const CRuntimeClass* CSGeom::GetThisClass() {
    static const CRuntimeClass c{"CSGeom", CJointGeomPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSGeom::GetRuntimeClass() const {
    return GetThisClass();
}

// The control numbers used here must be the ones that Grids() pairs with the grid members, as each
// grid finds its place in the dialog by that number.
DialogTemplate CSGeom::Template() {
    using namespace slotted_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    CDialogRows rows(250);
    rows.Row({ButtonItem(1339, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kTimberGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kPlateGrid, "MFCGridCtrl", grid)}, 90)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 100);
    return rows.Page(kTemplate);
}

std::vector<CJointGeomPage::SGridSlot> CSGeom::Grids() {
    using namespace slotted_controls;
    return {{&m_timber, kTimberGrid},
            {&m_plate, kPlateGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid}};
}

void CSGeom::PrepareGrids() {
    auto* slotted = static_cast<CSchlitz*>(m_pType);
    // Both geometry grids get the same object and the same fastener grid, and only the member
    // code, 51 for the timber and 52 for the plate, tells them apart.
    for (CGeomBasisGrid* g : {&m_timber, &m_plate}) {
        g->SetData(slotted);
        g->SetFastenerGrid(&m_fasteners);
    }
    m_timber.SetMemberCode(51);
    m_plate.SetMemberCode(52);
    m_fasteners.SetType(5);
    m_fasteners.SetNorm(slotted->Norm);
    m_fasteners.SetData(slotted);
    m_spacings.SetType(5);
    m_spacings.SetData(slotted);
}

void CSGeom::BeforeShow() {
    if (m_pType) static_cast<CSchlitz*>(m_pType)->MemberViewActive = true;
}

void CSGeom::OnFastenerChoice(int id) {
    SlottedFastenerChoice(*static_cast<CSchlitz*>(m_pType), id, *this);
}

// Returns a reference to the timber's own material name, so an assignment by the caller changes
// the joint directly. The object must exist, as there is no null test.
std::string& CSGeom::EditedMaterial() {
    return static_cast<CSchlitz*>(m_pType)->balken.Mat;
}

const SLoadsControls CSLast::kIds{slotted_controls::kLoadGrid, 26046, 26323};

CSLast::CSLast() : CJointLoadsPage(kTemplate, "H5", "sdialog", kIds) {}

const CRuntimeClass* CSLast::GetThisClass() {
    static const CRuntimeClass c{"CSLast", CJointLoadsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CSLast::BindGrid() {
    // The type number 5 is the one the geometry page gives its fastener and spacing grids, and it
    // is set before the data is handed over.
    m_grid.SetType(5);
    m_grid.SetData(static_cast<CSchlitz*>(m_pType));
}

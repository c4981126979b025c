/*
 * Fits the general joint pages to the lap joint: settings, results, geometry and loads answer the
 * base classes' questions from the one CBlatt behind m_pType. The geometry and loads grids are
 * bound to that object, and the results page turns its m_results into text. Nachweis and BemAuf
 * steer the text: with Nachweis false, BemAuf 0 reports spacings, 1 the number of fasteners and
 * any other value the diameter. When the results are hidden after a design, the number or the
 * spacings in the main group are set back.
 */
#include "modules/kesbran/pages/pages_h2.h"

#include "modules/kesbran/pages/joint_fastener_rules.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h2.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

// The values are matched to the members of SSettingsControls by position, so an entry added or
// moved shifts those after it. The constructor and Template take the same table, which keeps the
// created and the handled controls alike.
const SSettingsControls CBEinstg::kIds{
    {26110, 26111, 26112, 26113, 26277},
    26278,
    {26114, 26115, 26116, 26121, 26122},
    26117,
    26118,
    26119,
    26120,
    26042,
    26041,
};

CBEinstg::CBEinstg() : CJointSettingsPage(kTemplate, "H2", "bdialog", kIds) {}

const CRuntimeClass* CBEinstg::GetThisClass() {
    static const CRuntimeClass c{"CBEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CBEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

CBlatt* CBEinstg::Lap() const {
    return static_cast<CBlatt*>(m_pType);
}

// The pointers lead into the lap itself, so the returned list must not outlive it. A lap has to be
// set, as it is used without a test.
std::vector<CJointSettingsPage::SGroupRef> CBEinstg::CodeGroups(int norm) {
    CBlatt* lap = Lap();
    // False only while a diameter is being designed, that is with Nachweis false and BemAuf 2. In
    // a verification BemAuf has no say.
    const bool bolts = lap->Nachweis || lap->BemAuf != 2;
    std::vector<SGroupRef> groups{{&lap->m_group, 20, bolts}};
    // under DIN 1052:1988 and SIA 265 the reinforcement's screws keep their code and lists
    if (norm == 1 || norm == 2) groups.push_back({&lap->Verstaerkung.Gruppe, 70, bolts});
    return groups;
}

void CBEinstg::MaterialFallbacks(int norm) {
    ReplaceMissingTimber(Lap()->balken, "H2", norm);
}

// Returns the address of the lap's own list, so a change made through it changes the input.
std::vector<CH245Load>* CBEinstg::Loads() {
    return &Lap()->m_loads;
}

std::vector<CBauteil*> CBEinstg::Members() {
    return {&Lap()->balken};
}

void CBEinstg::RunModeDialog() {
    CBModusDlg dialog;
    dialog.SetData(Lap());
    dialog.DoModal();
}

// ---- results -----------------------------------------------------------------------------------

const SResultsControls CBErgs::kIds{
    26338,
    3272,
    3480,
    3481,
    26263,
    "Bitte überprüfen Sie in der Laschenposition die Eingabedaten vor der Berechnung!",
    "Bitte überprüfen Sie in der Schlitzblechposition die Eingabedaten vor der Berechnung!",
};

CBErgs::CBErgs() : CJointResultsPage(kTemplate, "H2", "bdialog", kIds) {}

const CRuntimeClass* CBErgs::GetThisClass() {
    static const CRuntimeClass c{"CBErgs", CJointResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CBErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CBErgs::Template() {
    return ResultsTemplate(kTemplate, kIds, "Als Laschenposition\n       speichern",
                           "Als Schlitzblechposition\n           speichern");
}

CBlatt* CBErgs::Lap() const {
    return static_cast<CBlatt*>(m_pType);
}

// Without a lap the count is 0. IsLoaded reads the list without a test of its own, so its index
// must stay below this count.
std::size_t CBErgs::LoadElementCount() const {
    return Lap() ? Lap()->m_loads.size() : 0;
}

// One component other than zero is enough, whatever its sign: Nb 0, Qz 0 and My -2.5 count as
// loaded.
bool CBErgs::IsLoaded(std::size_t i) const {
    const CH245Load& load = Lap()->m_loads[i];
    return load.Nb.GetValue() != 0 || load.Qz.GetValue() != 0 || load.My.GetValue() != 0;
}

// The usages come from record n, while the designed spacings, numbers or diameter are read from
// record 0. The printed layout values therefore stay the same from one load case to the next, and
// only the usages and the heading change.
std::string CBErgs::ResultText(int n) {
    CBlatt* lap = Lap();
    // a load element without a result record shows nothing
    if (!lap || n < 0 || static_cast<std::size_t>(n) >= lap->m_results.size() || lap->m_results.empty())
        return {};
    const CH2Aus& r = lap->m_results[static_cast<std::size_t>(n)];
    const CH2Aus& r0 = lap->m_results[0];
    const CH24Erg& e = r.erg[0];
    const CH24Erg& e0 = r0.erg[0];
    const auto tr = [this](const char* text) { return Translate(text); };
    double u = e.verb.relF;
    // The largest usage decides the heading. With relF 0.80 and relPressung 1.10 u is 1.10, so the
    // text speaks of the possible maximum instead of the required value. An upright lap is judged
    // by relF alone.
    if (!lap->IsUprightLap()) u = std::max({e.verb.relF, e.relPressung, e.relKomb, e.relZug});
    std::string text;
    if (!lap->Nachweis) {
        const bool holds = u <= 1.0;
        if (lap->BemAuf == 0) {
            text += tr(holds ? "Erforderliche Abstände" : "Max. mögliche Abstände") + ": \r\n";
            // A spacing has a meaning only between two fasteners, so a single one in a direction
            // leaves its line out.
            if (e.verb.AnzF > 1) text += Format("a1 = %.1lf cm \r\n", e0.verb.aup);
            if (e.verb.AnzS > 1) text += Format("a2 = %.1lf cm \r\n", e0.verb.aus);
        } else if (lap->BemAuf == 1) {
            text += tr(holds ? "Erforderliche Anzahl" : "Max. mögliche Anzahl") + ": \r\n";
            text += tr("Anzahl par. Faser") + Format(": %i \r\n", e0.verb.AnzF);
            text += tr("Anzahl senkr. Faser") + Format(": %i \r\n", e0.verb.AnzS);
        } else {
            CVerbind& g = lap->m_group;
            // Durchm is an index into this list, so the list is filled before it is read. An index
            // outside it, such as -1, leaves the diameter blank.
            g.FillDiameterList(false, false);
            const int d = e0.verb.Durchm;
            const std::string diameter = d >= 0 && static_cast<std::size_t>(d) < g.m_Diameters.size()
                                             ? g.m_Diameters[d]
                                             : std::string();
            text += tr(holds ? "Erf. Durchmesser" : "Max. mögl. Durchm.") + ": " + diameter + " \r\n";
        }
        text += "\r\n";
    }
    text += tr("Auslastungen") + ": \r\n";
    text += tr("Verbindungsmittel (Abscheren)") + Format(": %.3lf \r\n", e.verb.relF);
    text += tr("Balken infolge M+N") + Format(": %.3lf \r\n", std::max(e.verb.rel_Sigma0, e.verb.rel_Sigma1));
    // An upright lap ends here with the beam's shear; the notch, washer and reinforcement lines
    // below belong to the other laps.
    if (lap->IsUprightLap()) {
        text += tr("Balken infolge Schub") + Format(": %.3lf \r\n", e.verb.rel_Schub0);
        return text;
    }
    const CVerstaerkung& reinforcement = lap->Verstaerkung;
    text += tr("Schub Ausklinkung") + ":\r\n";
    text += Format("- %s: %.3lf \r\n", tr("bei Querdruck").c_str(), e.relQ_A);
    // Printed only without reinforcement and for Norm 2 with NAD 1. The value is taken from the
    // record itself, not from its first erg entry.
    if (reinforcement.brac == 0 && lap->Norm == 2 && lap->NAD == 1)
        text += Format("- %s: %.3lf \r\n", tr("bei Querzug").c_str(), r.rel_Td);
    text += tr("Pressung unter Scheibe") + Format(": %.3lf \r\n", e.relPressung);
    text += tr("Verbindungsmittel (Zug)") + Format(": %.3lf \r\n", e.relZug);
    // A combined usage of exactly 0 drops both lines.
    if (e.relKomb != 0) {
        text += tr("Verbindungsmittel Kombination") + Format(": %.3lf \r\n", e.relKomb);
        text += tr("Querkraft a. d. Ausklinkung") + Format(": %.3lf \r\n", e.relQ_A);
    }
    // With out equal to 1 the larger of two usages counts, so 0.62 and 0.71 print 0.710; otherwise
    // rel_Rad is printed.
    if (reinforcement.brac)
        text += tr("Verstärkung") +
                Format(": %.3lf \r\n", reinforcement.out == 1 ? std::max(r.rel_tefd, r.rel_st0d) : r.rel_Rad);
    return text;
}

bool CBErgs::SecondLinkAllowed() const {
    return Lap() && !Lap()->m_group.IsGluedIn();
}

BOOL CBErgs::SaveLinked(int kind) {
    return Lap() ? Lap()->SaveAsLinkedPosition(kind) : FALSE;
}

void CBErgs::SetResultsShown(bool shown) {
    if (Lap()) Lap()->ResultsShown = shown;
}

// A verification keeps its input untouched, and so does a diameter design, since neither branch
// below handles BemAuf 2.
void CBErgs::AfterResultsHidden() {
    CBlatt* lap = Lap();
    if (!lap || lap->Nachweis) return;
    // the layout the calculation found is shown on this page only
    CVerbind& g = lap->m_group;
    if (lap->BemAuf == 1) {
        g.AnzF = g.AnzS = g.Anz = 1;
    } else if (lap->BemAuf == 0) {
        lap->CalcMinDistances();
        g.SetMinimumSpacingsForAngle();
    }
}

// ---- geometry and loads ------------------------------------------------------------------------

CBGeom::CBGeom() : CJointGeomPage(kTemplate, "H2", "bdialog", 3493) {}

const CRuntimeClass* CBGeom::GetThisClass() {
    static const CRuntimeClass c{"CBGeom", CJointGeomPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CBGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CBGeom::Template() {
    using namespace lap_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    CDialogRows rows(250);
    rows.Row({ButtonItem(3493, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kMemberGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 90)
        .Row({ControlItem(kReinforcementGrid, "MFCGridCtrl", grid)}, 140);
    return rows.Page(kTemplate);
}

// The ids must be those Template creates; a grid added to one of the two has to be added to the
// other.
std::vector<CJointGeomPage::SGridSlot> CBGeom::Grids() {
    using namespace lap_controls;
    return {{&m_member, kMemberGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid},
            {&m_reinforcement, kReinforcementGrid}};
}

// Each grid gets its type or member code before its data. The member grid also learns of the main
// fastener grid, so m_fasteners must stay alive as long as it does.
void CBGeom::PrepareGrids() {
    auto* lap = static_cast<CBlatt*>(m_pType);
    m_member.SetMemberCode(21);
    m_member.SetData(lap);
    m_member.SetFastenerGrid(&m_fasteners);
    m_fasteners.SetType(2);
    m_fasteners.SetNorm(lap->Norm);
    m_fasteners.SetData(lap);
    m_spacings.SetType(2);
    m_spacings.SetData(lap);
    m_reinforcement.SetType(21);
    m_reinforcement.SetNorm(lap->Norm);
    m_reinforcement.SetData(lap);
}

void CBGeom::OnFastenerChoice(int id) {
    LapFastenerChoice(*static_cast<CBlatt*>(m_pType), id, *this);
}

// PrepareGrids has already set a code, but the user may have chosen another one since then.
void CBGeom::OnPageShown() {
    // both fastener grids follow the code chosen on the settings page
    if (m_pType) m_reinforcement.SetNorm(m_pType->Norm);
    CJointGeomPage::OnPageShown();
}

// This is a reference to the beam's own material name, so writing through it changes the lap.
std::string& CBGeom::EditedMaterial() {
    return static_cast<CBlatt*>(m_pType)->balken.Mat;
}

const SLoadsControls CBLast::kIds{lap_controls::kLoadGrid, 26043, 26318};

CBLast::CBLast() : CJointLoadsPage(kTemplate, "H2", "bdialog", kIds) {}

const CRuntimeClass* CBLast::GetThisClass() {
    static const CRuntimeClass c{"CBLast", CJointLoadsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CBLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CBLast::BindGrid() {
    m_grid.SetType(2);
    m_grid.SetData(static_cast<CBlatt*>(m_pType));
}

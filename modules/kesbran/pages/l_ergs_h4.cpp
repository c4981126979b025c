/*
 * Feeds the shared results page with the splice plate's data: which load entries count, the result
 * text, the result record of each group and the diameters. ResultText fills in the settings and
 * passes the page itself as the source of group results, so the text builder can ask it for the
 * figures. When the results are hidden after a design, the designed counts or spacings of the
 * groups are set back.
 */
#include "modules/kesbran/pages/l_ergs_h4.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h4.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/nocase.h"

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

// One value other than zero among the three is enough; i must be below LoadElementCount().
bool CLErgs::IsLoaded(std::size_t i) const {
    const CH245Load& load = Splice()->m_loads[i];
    return load.Nb.GetValue() != 0 || load.Qz.GetValue() != 0 || load.My.GetValue() != 0;
}

std::string CLErgs::ResultText(int n) {
    CLasche* splice = Splice();
    if (!splice) return {};
    SGroupResultsText in;
    // Art 3 gives one group without headings, Art 4 gives two groups with headings.
    in.groups = splice->Art > 3 ? 2 : 1;
    in.headings = splice->Art > 3;
    in.nachweis = splice->Nachweis;
    in.bemAuf = splice->BemAuf;
    return GroupResultsText(in, *this, n);
}

const CH24Erg* CLErgs::GroupResult(int n, int g) const {
    const CLasche* splice = Splice();
    // Null stands for a load number without a result: with two results, n = 2 or n = -1 gives
    // null. The group index g must be valid, as only n is checked.
    if (!splice || n < 0 || static_cast<std::size_t>(n) >= splice->m_results.size()) return nullptr;
    return &splice->m_results[static_cast<std::size_t>(n)].erg[g];
}

std::string CLErgs::GroupDiameter(int /*g*/, int index) const {
    // the diameters of group 0, all of them
    CVerbind& g = Splice()->m_groups[0];
    // The list is filled anew before it is read, so index refers to the group's present state; an
    // index outside the list gives an empty text.
    g.FillDiameterList(false, false);
    return index >= 0 && static_cast<std::size_t>(index) < g.m_Diameters.size()
               ? g.m_Diameters[static_cast<std::size_t>(index)]
               : std::string();
}

std::string CLErgs::TranslateResult(const char* text) const {
    return Translate(text);
}

// A single glued-in group rules out the second link, whatever Art is.
bool CLErgs::SecondLinkAllowed() const {
    return Splice() && !Splice()->m_groups[0].IsGluedIn() && !Splice()->m_groups[1].IsGluedIn();
}

BOOL CLErgs::SaveLinked(int kind) {
    return Splice() ? Splice()->SaveAsLinkedPosition(kind) : FALSE;
}

void CLErgs::SetResultsShown(bool shown) {
    if (Splice()) Splice()->ResultsShown = shown;
}

void CLErgs::AfterResultsHidden() {
    CLasche* splice = Splice();
    // With Nachweis set, the groups keep their values.
    if (!splice || splice->Nachweis) return;
    for (int i = 0; i < 2; ++i) {
        CVerbind& g = splice->m_groups[static_cast<std::size_t>(i)];
        // BemAuf 1 returns all three counts to 1, BemAuf 0 returns the spacings to their minimum,
        // and another value such as 2 leaves the groups unchanged.
        if (splice->BemAuf == 1) {
            g.AnzF = g.AnzS = g.Anz = 1;
        } else if (splice->BemAuf == 0) {
            splice->CalcMinDistances(i);
            g.SetMinimumSpacingsForAngle();
        }
    }
}

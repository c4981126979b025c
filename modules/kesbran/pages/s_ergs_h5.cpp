#include "modules/kesbran/pages/s_ergs_h5.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h5.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/win/nocase.h"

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

bool CSErgs::IsLoaded(std::size_t i) const {
    const CH245Load& load = Slotted()->m_loads[i];
    return load.Nb.GetValue() != 0 || load.Qz.GetValue() != 0 || load.My.GetValue() != 0;
}

std::string CSErgs::ResultText(int n) {
    CSchlitz* slotted = Slotted();
    if (!slotted) return {};
    SGroupResultsText in;
    in.groups = slotted->System == 2 ? 2 : 1;
    in.headings = slotted->System == 2;
    in.nachweis = slotted->Nachweis;
    in.bemAuf = slotted->BemAuf;
    return GroupResultsText(in, *this, n);
}

const CH24Erg* CSErgs::GroupResult(int n, int g) const {
    const CSchlitz* slotted = Slotted();
    if (!slotted || n < 0 || static_cast<std::size_t>(n) >= slotted->m_results.size()) return nullptr;
    return &slotted->m_results[static_cast<std::size_t>(n)].erg[g];
}

std::string CSErgs::GroupDiameter(int g, int index) const {
    CVerbind& group = Slotted()->m_groups[static_cast<std::size_t>(g)];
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
    if (shown) Slotted()->MemberViewActive = true;
}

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

/*
 * Translates between stored code and annex numbers and the radios, pictures and list entries that
 * show them. The functions keep no state; the settings pages pass in their controls.
 */
#include "modules/tramvel/pages/member_code_choice.h"

#include <algorithm>

#include "platform/ui/combo_box.h"

int MemberCodeRadioOf(int norm, int nad) {
    // Tested first, since code 2 has two radios: annex 0 gives radio 1, annex 1 gives radio 3.
    if (norm == 2 && nad != 0) return 3;
    return norm >= 1 && norm <= 3 ? norm - 1 : -1;
}

bool UnlistedAnnex(const CComboBox& combo, int norm, int nad) {
    // Annex numbers count from 1, so one entry covers annex 1 and leaves 2 unlisted; without a
    // window the count is 0.
    return norm == 2 && nad > (combo.GetSafeHwnd() ? combo.GetCount() : 0);
}

int CombinationRuleOf(const SMemberCodeRadio& radio, int selected) {
    if (radio.combinations >= 0) return radio.combinations;
    return selected == 0 ? 0 : -1;
}

void ShowOnlyControl(CWnd& page, const std::array<int, 3>& ids, int shown) {
    for (const int id : ids)
        if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(id == shown ? SW_SHOW : SW_HIDE);
}

void ShowCodePicture(CWnd& page, const std::array<int, 3>& pictures, int norm) {
    ShowOnlyControl(page, pictures, norm == 2 ? pictures[1] : norm == 3 ? pictures[2] : pictures[0]);
}

void FillAnnexCombo(CComboBox& combo, const std::string& germany, bool annex, int nad) {
    combo.ResetContent();
    combo.AddString(germany);
    // Annex 1 selects entry 0, and annex 0 is raised to it as well.
    combo.SetCurSel(annex ? nad - 1 < combo.GetCount() ? std::max(nad - 1, 0) : -1 : 0);
    combo.EnableWindow(annex ? TRUE : FALSE);
}

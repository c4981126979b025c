#include "modules/tramvel/pages/member_code_choice.h"

#include <algorithm>

#include "platform/ui/combo_box.h"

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
    combo.SetCurSel(annex ? std::clamp(nad - 1, 0, combo.GetCount() - 1) : 0);
    combo.EnableWindow(annex ? TRUE : FALSE);
}

// The design code choice the member modules' settings pages share: the code radios of the wall
// panel and the storey with what each sets, the national annex list, and the code's picture.
#pragma once

#include <array>
#include <string>

class CComboBox;
class CWnd;

// A code radio: the code, whether the annex is the list's choice, and the combination rule
// standard (-1: the annex entry's own rule).
struct SMemberCodeRadio {
    int norm;
    bool annex;
    int combinations;
};
// DIN 1052, DIN EN 1995, SIA 265 and DIN EN 1995 with the annex, in the radios' order.
inline constexpr std::array<SMemberCodeRadio, 4> kMemberCodeRadios{
    {{1, false, 0}, {2, false, 3}, {3, false, 2}, {2, true, -1}}};

// The radio of a stored code: the annex radio (3) for the Eurocode with an annex, else the
// code's own; -1 for a code no radio offers.
int MemberCodeRadioOf(int norm, int nad);
// The code is taken with an annex the list does not offer (one stored by another program):
// it stays as stored until one is chosen in the list.
bool UnlistedAnnex(const CComboBox& combo, int norm, int nad);

// The combination rule standard a radio sets with the annex entry `selected` chosen; -1 none.
int CombinationRuleOf(const SMemberCodeRadio& radio, int selected);

// Shows the control `shown` of `ids` and hides the others (0 hides all).
void ShowOnlyControl(CWnd& page, const std::array<int, 3>& ids, int shown);
// The picture of the code `norm` (`pictures`: DIN, Eurocode, SIA; DIN for any other code).
void ShowCodePicture(CWnd& page, const std::array<int, 3>& pictures, int norm);

// The annex list anew with its one entry `germany`: chosen from `nad` (none for an annex the
// list does not offer) and enabled where the code is taken with an annex, else on its first
// entry and disabled.
void FillAnnexCombo(CComboBox& combo, const std::string& germany, bool annex, int nad);

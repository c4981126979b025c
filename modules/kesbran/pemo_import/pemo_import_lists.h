// The lists of the import dialog that come from the loaded model: the result kinds a
// position offers, the load cases and combinations of a kind, and the bending axes.
#pragma once

#include <vector>

#include "platform/ui/combo_box.h"

// The resource table of the dialog's template (the connection library's).
inline constexpr const char* kPemoImportResources = "Kesbran";

// Result kinds 1 … 6: single load case, extremes of the load cases, single linear
// combination, all linear combinations, single nonlinear combination, all nonlinear ones.
const char* PemoResultKindText(int kind);
// The bit of the result-kind mask of a kind's pair: 1 (kinds 1, 2), 2 (3, 4), 4 (5, 6).
int PemoResultKindBit(int kind);
// The mask of the pairs the loaded model offers to a connection family (1 … 10, -1 any):
// the hanger and the step joint take nonlinear results only.
int PemoResultKindsOffered(int family);
// The result kind of an entry of the result-kind list of a mask; 0 for none.
int PemoResultKindAt(int mask, int index);
// The numbers of the load cases (kind 1) or combinations (kinds 3, 5) the list offers.
std::vector<int> PemoLoadCaseNumbers(int kind);

// Item data of the axis entries.
inline constexpr int kPemoAxisY = 0;
inline constexpr int kPemoAxisZ = 1;
inline constexpr int kPemoAxisBoth = 2;
int PemoAxisCode(const char* untranslatedText);
// Whether the chosen axis entry takes bending about y (also "beide Achsen" and no entry).
bool PemoAxisIsY(const CComboBox& axis);

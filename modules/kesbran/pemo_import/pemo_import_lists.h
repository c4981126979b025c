// The lists of the import dialog that come from the loaded model: the result kinds a
// position offers and the bending axes (the kinds' texts, entries and load cases are the
// take-over's own, connection/pemo/pemo_take_over.h).
#pragma once

#include "platform/ui/combo_box.h"

// The resource table of the dialog's template (the connection library's).
inline constexpr const char* kPemoImportResources = "Kesbran";

// The bit of the result-kind mask of a kind's pair: 1 (kinds 1, 2), 2 (3, 4), 4 (5, 6).
int PemoResultKindBit(int kind);
// The mask of the pairs the loaded model offers to a connection family (1 … 10, -1 any): a
// type that takes nonlinear results only is offered those alone.
int PemoResultKindsOffered(int family);

// Item data of the axis entries.
inline constexpr int kPemoAxisY = 0;
inline constexpr int kPemoAxisZ = 1;
inline constexpr int kPemoAxisBoth = 2;
int PemoAxisCode(const char* untranslatedText);
// Whether the chosen axis entry takes bending about y (also "beide Achsen" and no entry).
bool PemoAxisIsY(const CComboBox& axis);

// The dialog templates of the load-combination dialogs (actions 510, combinations 511),
// registered once in the framework's resource table before the first dialog is made.
#pragma once

inline constexpr int kLKDlgTemplate = 510;
inline constexpr int kLKResultDlgTemplate = 511;

void RegisterLKResources();

// The dialog template of the stale-references dialog (562), registered once in the
// framework's resource table before the dialog is first made.
#pragma once

inline constexpr int kImpValWarningTemplate = 562;
inline constexpr int kImpValWarningTree = 11159;
inline constexpr int kImpValWarningRemoveAll = 11160;

void RegisterImportResources();

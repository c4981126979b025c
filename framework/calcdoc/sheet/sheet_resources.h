// The dialog template of the variable sheet page (509), registered once in the
// framework's resource table before the page is first made.
#pragma once

inline constexpr int kVarDefPageTemplate = 509;
inline constexpr int kVarDefGridControl = 11050;

void RegisterSheetResources();

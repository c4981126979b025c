// The dialog templates of the value-pick dialog (536), registered once in the framework's
// resource table before the dialog is first made.
#pragma once

inline constexpr int kSimpleImportValTemplate = 536;
inline constexpr int kImportPositionList = 11076;
inline constexpr int kImportExportsTree = 11077;

void RegisterImportDialogResources();

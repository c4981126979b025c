// The dialog templates of the value-transfer dialog (522) and the value-pick dialog (536),
// registered once in the framework's
// resource table before the dialog is first made.
#pragma once

inline constexpr int kSimpleImportValTemplate = 536;
inline constexpr int kImportPositionList = 11076;
inline constexpr int kImportExportsTree = 11077;
inline constexpr int kImportValTemplate = 522;
inline constexpr int kImportValGrid = 11079;
inline constexpr int kImportChoose = 11080;
inline constexpr int kImportUnchoose = 11081;
inline constexpr int kImportRemoveAll = 11082;

void RegisterImportDialogResources();

// The dialog templates of the calculation document's own dialogs, registered once in the
// framework's resource table before a dialog is first made.
#pragma once

inline constexpr int kWevoDlgVbsTemplate = 104;

void RegisterDocumentResources();

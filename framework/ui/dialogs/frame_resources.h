// The templates of the main input dialog (26000) and the preview (26003) that both module
// libraries share, registered in a library's own resource table; the preview takes the
// controls a library adds to it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/resources.h"

DialogTemplate MainDlgTemplate();
DialogTemplate PreviewTemplate(std::vector<DlgItemTemplate> extra = {});
// Registers both in the library's table; a library registers once, before its first dialog.
void RegisterFrameResources(const std::string& resourceModule,
                            std::vector<DlgItemTemplate> previewExtra = {});

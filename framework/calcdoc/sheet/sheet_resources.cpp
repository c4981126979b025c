#include "framework/calcdoc/sheet/sheet_resources.h"

#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

void RegisterSheetResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kFrameworkResources)
            .AddDialog(DialogTemplate{
                kVarDefPageTemplate,
                WS_CHILD | DS_SETFONT,
                "",
                432,
                124,
                "MS Sans Serif",
                8,
                {{kVarDefGridControl, "MFCGridCtrl", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 420, 115}}});
        return true;
    }();
    (void)registered;
}

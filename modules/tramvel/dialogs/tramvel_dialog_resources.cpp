#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"

#include <utility>

#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

// One grid filling the dialog above an OK button at the bottom right.
DialogTemplate GridDialog(int id, const char* caption, short cx, short cy, int gridId) {
    return {id,
            kModalPopup,
            caption,
            cx,
            cy,
            "MS Sans Serif",
            8,
            {
                {gridId, "MFCGridCtrl", caption, kTab, 7, 7, static_cast<short>(cx - 14),
                 static_cast<short>(cy - 36)},
                {IDOK, "Button", "OK", kTab | BS_DEFPUSHBUTTON, static_cast<short>(cx - 57),
                 static_cast<short>(cy - 21), 50, 14},
            }};
}

}  // namespace

void RegisterTramvelDialogResources() {
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kTramvelResources);
        table.AddDialog(GridDialog(kT1NormSteuTemplate, "Normsteuerwerte", 333, 159, kT1NormSteuGrid));
        table.AddDialog(GridDialog(kT1AusSteuTemplate, "Ausgabesteuerung", 259, 159, kT1AusSteuGrid));
        return true;
    }();
    (void)registered;
}

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"

#include "framework/ui/grid_values_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

void RegisterTramvelDialogResources() {
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kTramvelResources);
        table.AddDialog(
            GridValuesTemplate(kT1NormSteuTemplate, "Normsteuerwerte", 333, 159, kT1NormSteuGrid));
        table.AddDialog(GridValuesTemplate(kT1AusSteuTemplate, "Ausgabesteuerung", 259, 159, kT1AusSteuGrid));
        // one value for every wall, which the caller takes on OK only
        DialogTemplate widths =
            GridValuesTemplate(kT2BreitenTemplate, "Rippenbreiten setzen", 162, 98, kT2BreitenGrid);
        widths.items.push_back({IDCANCEL, "Button", "Abbrechen", WS_VISIBLE | WS_TABSTOP, 48, 77, 50, 14});
        table.AddDialog(widths);
        // the solid wall's material: closed by OK only
        constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
        table.AddDialog({kT2MassivTemplate,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         "Massivwand definieren",
                         170,
                         168,
                         "MS Sans Serif",
                         8,
                         {{kT2MassivGrid, "MFCGridCtrl", "Material", kTab, 7, 17, 156, 122},
                          {IDOK, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 113, 147, 50, 14}}});
        return true;
    }();
    (void)registered;
}

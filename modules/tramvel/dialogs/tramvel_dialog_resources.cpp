#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"

#include "framework/ui/grid_values_dlg.h"
#include "platform/ui/resources.h"

void RegisterTramvelDialogResources() {
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kTramvelResources);
        table.AddDialog(
            GridValuesTemplate(kT1NormSteuTemplate, "Normsteuerwerte", 333, 159, kT1NormSteuGrid));
        table.AddDialog(GridValuesTemplate(kT1AusSteuTemplate, "Ausgabesteuerung", 259, 159, kT1AusSteuGrid));
        return true;
    }();
    (void)registered;
}

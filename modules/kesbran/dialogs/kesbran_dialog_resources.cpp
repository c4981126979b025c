#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"

#include <utility>

#include "framework/ui/grid_values_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

// The grid dialog the code control values and the calculation mode dialogs share: room above
// the grid for its title, OK below it.
DialogTemplate GridDialogTemplate() {
    return {kZarnNormSteuTemplate,
            kModalPopup,
            "Normsteuerwerte",
            333,
            203,
            "MS Sans Serif",
            8,
            {
                {kZarnNormSteuGrid, "MFCGridCtrl", "", kTab, 7, 18, 319, 141},
                {IDOK, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 136, 174, 60, 14},
            }};
}

DialogTemplate LoadRatioTemplate() {
    return {kLoadRatioTemplate,
            kModalPopup,
            "Anteil der ständigen Lasten",
            250,
            82,
            "MS Sans Serif",
            8,
            {
                {-1, "Static", "Anteil der ständigen Lasten an der Gesamtlast:", kLabel, 7, 9, 170, 8},
                {-1, "Static", "", WS_VISIBLE | SS_BITMAP, 7, 22, 40, 20},
                {-1, "Static", "=", kLabel, 52, 28, 8, 8},
                {kLoadRatioEdit, "Edit", "", kTab | WS_BORDER | ES_AUTOHSCROLL, 62, 26, 50, 12},
                {-1, "Static", "(nur erforderlich, wenn BSH in Nutzungsklasse 2 verwendet wird)", kLabel, 7,
                 46, 236, 8},
                {IDOK, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 136, 61, 50, 14},
                {IDCANCEL, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 193, 61, 50, 14},
            }};
}

}  // namespace

void RegisterKesbranDialogResources() {
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kKesbranResources);
        for (DialogTemplate d :
             {GridValuesTemplate(kAusSteuTemplate, "Ausgabesteuerung", 260, 150, kAusSteuGrid),
              GridDialogTemplate(), LoadRatioTemplate()})
            table.AddDialog(std::move(d));
        return true;
    }();
    (void)registered;
}

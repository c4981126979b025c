/*
 * Builds the layouts of the two load-combination dialogs and puts them into the framework's
 * resource table. Each layout is a function that returns a complete template: number, style,
 * title, size, font and list of controls. The dialogs reach a control by the number given here, so
 * a number changed in a template must be changed in the dialog's code as well.
 */
#include "framework/loads/combinations/lk_resources.h"

#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// For controls that can be reached with the Tab key. The static label takes WS_VISIBLE alone, as
// it accepts no input.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

// The grid starts at 7 and is 462 wide, which leaves the same margin of 7 on the right of the 476
// wide dialog. Buttons 1 and 2 are the Windows numbers IDOK and IDCANCEL.
DialogTemplate ActionsTemplate() {
    return DialogTemplate{
        kLKDlgTemplate,
        kModalPopup,
        "Einwirkungen definieren",
        476,
        164,
        "MS Sans Serif",
        8,
        {
            {25058, "MFCGridCtrl", "Einwirkungen", kTab | WS_BORDER, 7, 7, 462, 79},
            {11130, "Static", "Höhe über NN [m]", WS_VISIBLE | SS_LEFT, 13, 92, 63, 8},
            {11129, "Edit", "", kTab | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL, 83, 90, 40, 14},
            {11110, "Button", "Ständige Einwirkungen auch mit gamma_G,inf berechnen", kTab | BS_AUTOCHECKBOX,
             15, 105, 216, 10},
            {11111, "Button", "Ständige Einwirkungen mit gamma_G,sup=1.5 berechnen (DIN EN 12811)",
             kTab | BS_AUTOCHECKBOX, 15, 120, 295, 10},
            {11054, "Button", "Kombinationsregeln ansehen", kTab | BS_PUSHBUTTON, 10, 140, 148, 17},
            {11055, "Button", "Kombinationsregeln erzeugen", kTab | BS_PUSHBUTTON, 165, 140, 120, 17},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 419, 142, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 364, 142, 50, 14},
        }};
}

// Control 11057 is the grid that CLKResultDlg binds in its data exchange.
DialogTemplate CombinationsTemplate() {
    return DialogTemplate{kLKResultDlgTemplate,
                          kModalPopup,
                          "erzeugte Lastkollektive",
                          362,
                          231,
                          "MS Sans Serif",
                          8,
                          {
                              {11057, "MFCGridCtrl", "Lastkollektive", kTab | WS_BORDER, 7, 7, 348, 191},
                              {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 305, 210, 50, 14},
                              {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 245, 210, 50, 14},
                          }};
}

}  // namespace

void RegisterLKResources() {
    // The static's initialiser runs on the first call and not again, so each dialog constructor
    // can call this function without adding the templates twice.
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kFrameworkResources);
        table.AddDialog(ActionsTemplate());
        table.AddDialog(CombinationsTemplate());
        return true;
    }();
    (void)registered;
}

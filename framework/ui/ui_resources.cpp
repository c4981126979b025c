#include "framework/ui/ui_resources.h"

#include "platform/ui/resources.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kVisibleTabStop = WS_VISIBLE | WS_TABSTOP;

DialogTemplate GeneralSettingsTemplate() {
    return DialogTemplate{
        517,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        "Allgemeine Einstellungen",
        322,
        114,
        "MS Sans Serif",
        8,
        {
            {-1, "Button", "Freie Textzeile", WS_VISIBLE | BS_GROUPBOX, 5, 10, 310, 30},
            {11071, "Edit", "", kVisibleTabStop | WS_BORDER | ES_AUTOHSCROLL, 10, 20, 300, 14},
            {-1, "Button", "Erste Seitennummer", WS_VISIBLE | BS_GROUPBOX, 5, 45, 85, 30},
            {11072, "Edit", "", kVisibleTabStop | WS_BORDER | ES_AUTOHSCROLL, 10, 55, 40, 14},
            {11073, "msctls_updown32", "", WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS, 51, 53, 11, 14},
            {11075, "Button", "Seitenumbruch nach Vortexttabellen einfügen",
             kVisibleTabStop | BS_AUTOCHECKBOX, 95, 58, 195, 10},
            {11138, "Button", "Höhere Strichstärke bei Grafiken", kVisibleTabStop | BS_AUTOCHECKBOX, 9, 80,
             179, 10},
            {9, "Button", "Hilfe", kVisibleTabStop | BS_PUSHBUTTON, 145, 95, 50, 14},
            {2, "Button", "Abbrechen", kVisibleTabStop | BS_PUSHBUTTON, 210, 95, 50, 14},
            {1, "Button", "OK", kVisibleTabStop | BS_DEFPUSHBUTTON, 265, 95, 50, 14},
        }};
}

}  // namespace

void RegisterUiResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kFrameworkResources).AddDialog(GeneralSettingsTemplate());
        return true;
    }();
    (void)registered;
}

#include "framework/loads/import/import_resources.h"

#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

DialogTemplate ImpValWarningTemplate() {
    return DialogTemplate{
        kImpValWarningTemplate,
        kModalPopup,
        "Wertübernahme",
        352,
        204,
        "MS Sans Serif",
        8,
        {
            {-1, "Static",
             "Die folgenden übernommenen Werte sind nicht mehr verfügbar. Durch die Auswahl von \"Alle "
             "entfernen\", bzw. \"Rechte Maustaste->Entfernen\" können Sie diese Verweise aufheben.",
             WS_VISIBLE | SS_LEFT, 7, 7, 338, 18},
            {kImpValWarningTree, "SysTreeView32", "",
             kTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 7, 29,
             338, 120},
            {-1, "Static",
             "HINWEIS: Falls Sie diese Verweise entfernen, erhalten die Variablen den Wert 0. Andernfalls "
             "wird "
             "mit den zuletzt gültigen Werten gerechnet.",
             WS_VISIBLE | SS_LEFT, 7, 153, 338, 18},
            {kImpValWarningRemoveAll, "Button", "Alle entfernen", kTab | BS_PUSHBUTTON, 7, 183, 70, 14},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 241, 183, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 295, 183, 50, 14},
        }};
}

}  // namespace

void RegisterImportResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kFrameworkResources).AddDialog(ImpValWarningTemplate());
        return true;
    }();
    (void)registered;
}

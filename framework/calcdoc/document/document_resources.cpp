#include "framework/calcdoc/document/document_resources.h"

#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kVisibleTabStop = WS_VISIBLE | WS_TABSTOP;

DialogTemplate WevoDlgVbsTemplate() {
    return DialogTemplate{
        kWevoDlgVbsTemplate,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        "Visual Basic Scripting",
        330,
        170,
        "MS Sans Serif",
        8,
        {
            {-1, "Static",
             "Hier können Sie eigene Funktionen in 'Visual Basic Script' definieren. Diese können in "
             "Wevo-Formeln über '@Funktion(parameter1,...)' aufgerufen werden.",
             WS_VISIBLE, 7, 7, 316, 20},
            {-1, "Button", "Sie haben Zugriff auf Funktionen aus folgenden Dateien", WS_VISIBLE | BS_GROUPBOX,
             7, 32, 316, 90},
            {-1, "Static", "ZEV Makrodatei", WS_VISIBLE, 14, 46, 80, 8},
            {1009, "Edit", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 14, 56, 220, 14},
            {1011, "Button", "Bearbeiten", kVisibleTabStop | BS_PUSHBUTTON, 260, 56, 56, 14},
            {-1, "Static", "Benutzer Makrodatei", WS_VISIBLE, 14, 74, 80, 8},
            {1010, "Edit", "", kVisibleTabStop | WS_BORDER | ES_AUTOHSCROLL, 14, 84, 220, 14},
            {1014, "Button", "...", kVisibleTabStop | BS_PUSHBUTTON, 238, 84, 18, 14},
            {1012, "Button", "Bearbeiten", kVisibleTabStop | BS_PUSHBUTTON, 260, 84, 56, 14},
            {-1, "Static", "Aktuelles Dokument", WS_VISIBLE, 14, 104, 80, 8},
            {1013, "Button", "Bearbeiten", kVisibleTabStop | BS_PUSHBUTTON, 260, 102, 56, 14},
            {1015, "Button", "Hilfe", kVisibleTabStop | BS_PUSHBUTTON, 7, 148, 50, 14},
            {1016, "Button", "Visual Basic Script Hilfe", kVisibleTabStop | BS_PUSHBUTTON, 62, 148, 100, 14},
            {1, "Button", "OK", kVisibleTabStop | BS_DEFPUSHBUTTON, 218, 148, 50, 14},
            {2, "Button", "Abbrechen", kVisibleTabStop | BS_PUSHBUTTON, 273, 148, 50, 14},
        }};
}

}  // namespace

void RegisterDocumentResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kFrameworkResources).AddDialog(WevoDlgVbsTemplate());
        return true;
    }();
    (void)registered;
}

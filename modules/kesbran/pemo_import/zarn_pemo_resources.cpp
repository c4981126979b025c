#include <utility>

#include "modules/kesbran/pemo_import/pemo_import_lists.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

using D = CZarnPemoOpen;

constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kList = kTab | CBS_DROPDOWNLIST | WS_VSCROLL;

// The texts of the bending axis and of the first row take more room than 8-point dialog units
// give them where they stood: the lists beside them moved right so that no text runs on
// under a list, the note wraps over its two lines.
DialogTemplate ImportTemplate() {
    return {
        D::kTemplate,
        WS_POPUP | WS_CAPTION | DS_MODALFRAME,
        "Datenübernahme aus ZV-PEMO",
        493,
        378,
        "MS Sans Serif",
        8,
        {
            {-1, "Static", "Vorhandene ZV-PEMO-Positionen:", kLabel, 7, 9, 117, 8},
            {D::kPosition, "ComboBox", "", kList, 126, 7, 152, 70},
            {-1, "Static", "Zu übernehmende Ergebnisse:", kLabel, 7, 26, 98, 8},
            {D::kResultKind, "ComboBox", "", kList, 126, 24, 152, 70},
            {D::kLoadCase, "ComboBox", "", kList, 289, 24, 70, 70},
            {D::kNodeNumbers, "Button", "Knotennummern einblenden", kTab | BS_AUTOCHECKBOX, 382, 24, 104, 12},
            {D::kInfo, "Edit", "", kTab | WS_BORDER | ES_MULTILINE | ES_READONLY, 7, 45, 363, 28},
            {-1, "Static", "Auswahlgruppe:", kLabel, 407, 45, 52, 8},
            {D::kGroup, "ComboBox", "", kList, 382, 61, 104, 70},
            {D::kGraph, "Plotarin3D", "", WS_VISIBLE | WS_BORDER, 7, 84, 363, 240},
            {D::kNodes, "ListBox", "", kTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 382, 84, 104, 240},
            {D::kAdd, "Button", "Hinzufügen", WS_TABSTOP | BS_PUSHBUTTON, 382, 324, 50, 14},
            {D::kRemove, "Button", "Entfernen", WS_TABSTOP | BS_PUSHBUTTON, 436, 324, 50, 14},
            {D::kAxisLabel, "Static", "Übernahme der Lasten für Biegung um die ", kLabel, 7, 335, 146, 8},
            {D::kAxis, "ComboBox", "", kList, 154, 333, 70, 70},
            {D::kAxisNote, "Static", "(Zweiachsige Biegung in ZV-ZARN nicht möglich)", kLabel, 227, 335, 153,
             21},
            {D::kModuleLabel, "Static", "Berechnung mit Modul:", SS_LEFT, 7, 359, 74, 8},
            {D::kModule, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 88, 357, 127, 70},
            {D::kCriteria, "Button", "Übernahmekriterien", kTab | BS_PUSHBUTTON, 274, 356, 69, 14},
            {D::kOK, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 382, 356, 50, 14},
            {IDCANCEL, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 436, 356, 50, 14},
        }};
}

}  // namespace

void RegisterPemoImportResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kPemoImportResources).AddDialog(ImportTemplate());
        return true;
    }();
    (void)registered;
}

#include "framework/loads/import_dialogs/import_dialog_resources.h"

#include "platform/ui/list_ctrl.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

DialogTemplate SimpleImportValTemplate() {
    return DialogTemplate{
        kSimpleImportValTemplate,
        kModalPopup,
        "Wertübernahme",
        412,
        214,
        "MS Sans Serif",
        8,
        {
            {-1, "Button", "Bitte wählen Sie eine Position", WS_VISIBLE | BS_GROUPBOX, 5, 5, 195, 205},
            {kImportPositionList, "SysListView32", "", kTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 10,
             15, 185, 190},
            {-1, "Button", "Bitte wählen Sie den gewünschten Wert", WS_VISIBLE | BS_GROUPBOX, 205, 5, 205,
             185},
            {kImportExportsTree, "SysTreeView32", "",
             kTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 210, 15,
             195, 170},
            {9, "Button", "Hilfe", kTab | BS_PUSHBUTTON, 210, 195, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 300, 195, 50, 14},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 355, 195, 50, 14},
        }};
}

// The three bitmap buttons between tree and grid carry their roles as short texts.
DialogTemplate ImportValTemplate() {
    return DialogTemplate{
        kImportValTemplate,
        kModalPopup,
        "Wertübernahme",
        417,
        314,
        "MS Sans Serif",
        8,
        {
            {-1, "Button", "Bitte wählen Sie eine Position", WS_VISIBLE | BS_GROUPBOX, 5, 5, 200, 165},
            {kImportPositionList, "SysListView32", "", kTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 10,
             15, 190, 150},
            {-1, "Button", "Werte durch 'Doppelklick' auswählen / entfernen", WS_VISIBLE | BS_GROUPBOX, 210,
             5, 202, 165},
            {kImportExportsTree, "SysTreeView32", "",
             kTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 215, 15,
             192, 150},
            {kImportChoose, "Button", "v", kTab | BS_PUSHBUTTON, 160, 173, 30, 14},
            {kImportUnchoose, "Button", "^", kTab | BS_PUSHBUTTON, 195, 173, 30, 14},
            {kImportRemoveAll, "Button", "x", kTab | BS_PUSHBUTTON, 230, 173, 30, 14},
            {-1, "Button", "Übernommene Werte", WS_VISIBLE | BS_GROUPBOX, 5, 190, 407, 100},
            {kImportValGrid, "MFCGridCtrl", "", kTab | WS_BORDER, 10, 200, 397, 85},
            {9, "Button", "Hilfe", kTab | BS_PUSHBUTTON, 5, 295, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 307, 295, 50, 14},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 362, 295, 50, 14},
        }};
}

}  // namespace

void RegisterImportDialogResources() {
    static const bool registered = [] {
        AfxGetResourceTable(kFrameworkResources).AddDialog(ImportValTemplate());
        AfxGetResourceTable(kFrameworkResources).AddDialog(SimpleImportValTemplate());
        return true;
    }();
    (void)registered;
}

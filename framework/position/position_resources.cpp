/*
 * Describes three dialogs as data and puts them into the framework's resource table, where a
 * dialog class finds its template by number. The control numbers are a contract with those
 * classes: CPlausibilitaetDlg, for one, binds its tree to 10098 and looks up its jump button as
 * 11116. RegisterPositionResources has to run before such a dialog is created, and repeated calls
 * do no harm because the work is done once.
 */
#include "framework/position/position_resources.h"

#include "platform/ui/messages.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

namespace {

// Leaves out WS_VISIBLE, which the progress template sets for itself.
constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kVisibleTab = WS_VISIBLE | WS_TABSTOP;

// Templates of this folder use the dialog font "MS Sans Serif", 8 points.
DialogTemplate Dialog(int id, DWORD style, const char* caption, short cx, short cy,
                      std::vector<DlgItemTemplate> items) {
    return DialogTemplate{id, style, caption, cx, cy, "MS Sans Serif", 8, std::move(items)};
}

DialogTemplate ProgressTemplate() {
    // Button 2 is the standard IDCANCEL. The bar ends at 187 (7 + 180) and the percentage runs
    // from 192 to 216, which just fits the width of 220.
    return Dialog(504, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, "", 220, 62,
                  {
                      {2, "Button", "Abbrechen", kVisibleTab | BS_PUSHBUTTON, 85, 42, 50, 14},
                      {11000, "msctls_progress32", "", WS_VISIBLE | WS_BORDER, 7, 7, 180, 12},
                      {11001, "Static", " 0 %", WS_VISIBLE | SS_LEFT, 192, 9, 24, 8},
                      {11002, "Static", "", WS_VISIBLE | SS_LEFT, 7, 26, 206, 10},
                  });
}

DialogTemplate ShortInfoTemplate() {
    // The group box has the number -1, the usual one for controls that no code looks up. It spans
    // 5 to 195 across and 3 to 45 down, and so frames the text field at 12 to 188 and 14 to 40.
    return Dialog(
        508, WS_POPUP | DS_MODALFRAME, "", 200, 70,
        {
            {-1, "Button", "", WS_VISIBLE | BS_GROUPBOX, 5, 3, 190, 42},
            {13368, "Static", "Informationen werden hier ausgegeben", WS_VISIBLE | SS_LEFT, 12, 14, 176, 26},
            {1, "Button", "OK", kVisibleTab | BS_DEFPUSHBUTTON, 75, 50, 50, 14},
        });
}

// Shared with the richer plausibility dialog of the dialog framework, which shows the
// counts, the cancel button and the jump button that this one keeps hidden.
DialogTemplate PlausibilityTemplate() {
    // Some buttons share their place: 2 and 3 have the same rectangle, and 11116 (278 to 380)
    // covers OK (330 to 380). Buttons 2 and 11116 start without WS_VISIBLE, so one of each pair
    // shows; code that shows a hidden one must hide or move its neighbour.
    return Dialog(
        518, kModalPopup, "Plausibilitätskontrolle", 387, 198,
        {
            {11137, "Static", "Meldung(en)", WS_VISIBLE | SS_LEFT, 7, 7, 235, 8},
            {10098, "SysTreeView32", "",
             kVisibleTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                 TVS_FULLROWSELECT | TVS_NOTOOLTIPS,
             7, 20, 373, 136},
            {11117, "Edit", "", WS_BORDER | ES_READONLY, 14, 159, 19, 12},
            {11119, "Static", "Fehler", SS_LEFT, 37, 159, 20, 8},
            {11118, "Edit", "", WS_BORDER | ES_READONLY, 66, 159, 19, 12},
            {11120, "Static", "Warnung(en)", SS_LEFT, 89, 159, 42, 8},
            {2, "Button", "Abbrechen", WS_TABSTOP | BS_PUSHBUTTON, 7, 177, 70, 14},
            {3, "Button", "Berechnung starten", kVisibleTab | BS_PUSHBUTTON, 7, 177, 70, 14},
            {11116, "Button", "Zum Eingabefeld springen", WS_TABSTOP | BS_DEFPUSHBUTTON, 278, 177, 102, 14},
            {1, "Button", "OK", kVisibleTab | BS_DEFPUSHBUTTON, 330, 177, 50, 14},
        });
}

}  // namespace

void RegisterPositionResources() {
    // The initialiser of a local static runs once, on the first call, so the templates are not
    // added to the table again by later dialogs.
    static const bool registered = [] {
        CResourceTable& table = AfxGetResourceTable(kFrameworkResources);
        for (const DialogTemplate& t : {ProgressTemplate(), ShortInfoTemplate(), PlausibilityTemplate()})
            table.AddDialog(t);
        return true;
    }();
    (void)registered;
}

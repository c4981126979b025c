#include "framework/calcdoc/editor/editor_resources.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/messages.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"
#include "platform/ui/tool_bar.h"

namespace {

constexpr DWORD kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kCheck = kTab | BS_AUTOCHECKBOX;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;

DialogTemplate Dialog(int id, DWORD style, const char* caption, short cx, short cy,
                      std::vector<DlgItemTemplate> items) {
    return DialogTemplate{id, style, caption, cx, cy, "MS Sans Serif", 8, std::move(items)};
}

DialogTemplate EditorTemplate() {
    return Dialog(kWevoSubDlgTemplate, WS_CHILD | DS_SETFONT, "", 531, 306,
                  {{kWevoHiddenButton, "Button", "", kTab | BS_PUSHBUTTON | BS_BITMAP, 511, 0, 14, 13}});
}

// The search dialog, and the replace dialog with its own rows on top of it.
DialogTemplate SearchTemplate() {
    return Dialog(kWevoSearchTemplate, kModalPopup, "Suchen", 282, 70,
                  {
                      {-1, "Static", "Suchtext", kLabel, 7, 9, 40, 8},
                      {11557, "Edit", "", kTab | WS_BORDER | ES_AUTOHSCROLL, 50, 7, 160, 12},
                      {11559, "Button", "Nur ganze Wörter", kCheck | WS_GROUP, 7, 26, 90, 10},
                      {11558, "Button", "Groß/Kleinschreibung", kCheck, 7, 38, 90, 10},
                      {11562, "Button", "Gesamter Text", kCheck, 7, 50, 90, 10},
                      {-1, "Button", "Richtung", kGroup, 105, 22, 105, 30},
                      {11560, "Button", "Aufwärts", kTab | BS_AUTORADIOBUTTON | WS_GROUP, 112, 34, 45, 10},
                      {11561, "Button", "Abwärts", kTab | BS_AUTORADIOBUTTON, 160, 34, 45, 10},
                      {1, "Button", "Suchen", kTab | BS_DEFPUSHBUTTON | WS_GROUP, 225, 7, 50, 14},
                      {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 225, 24, 50, 14},
                      {-1, "Static", "Hinweis: 'Weitersuchen' mit der Taste F3.", kLabel, 7, 60, 200, 8},
                  });
}

DialogTemplate ReplaceTemplate() {
    return Dialog(
        kWevoReplaceTemplate, kModalPopup, "Ersetzen", 282, 105,
        {
            {-1, "Static", "Suchtext", kLabel, 7, 9, 40, 8},
            {11557, "Edit", "", kTab | WS_BORDER | ES_AUTOHSCROLL, 60, 7, 150, 12},
            {-1, "Static", "Ersetzen mit:", kLabel, 7, 25, 50, 8},
            {11563, "Edit", "", kTab | WS_BORDER | ES_AUTOHSCROLL, 60, 23, 150, 12},
            {11559, "Button", "Nur ganze Wörter", kCheck | WS_GROUP, 7, 42, 90, 10},
            {11558, "Button", "Groß/Kleinschreibung", kCheck, 7, 54, 90, 10},
            {11562, "Button", "Gesamter Text", kCheck, 7, 66, 90, 10},
            {11564, "Button", "Nachfragen", kCheck, 7, 78, 90, 10},
            {11565, "Button", "Alle ersetzen", kCheck, 7, 90, 90, 10},
            {-1, "Button", "Richtung", kGroup, 105, 40, 105, 30},
            {11560, "Button", "Aufwärts", kTab | BS_AUTORADIOBUTTON | WS_GROUP, 112, 52, 45, 10},
            {11561, "Button", "Abwärts", kTab | BS_AUTORADIOBUTTON, 160, 52, 45, 10},
            {1, "Button", "Suchen", kTab | BS_DEFPUSHBUTTON | WS_GROUP, 225, 7, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 225, 24, 50, 14},
            {-1, "Static", "Hinweis: 'Nochmal Ersetzen' mit der Taste Alt-F3.", kLabel, 105, 78, 170, 16},
        });
}

DialogTemplate SettingsTemplate() {
    return Dialog(
        kWevoSettingsTemplate, kModalPopup, "ZV-Wevo Einstellungen", 300, 190,
        {
            {-1, "Button", "Formeln", kGroup, 7, 7, 286, 52},
            {1007, "Button", "Fehlermeldungen im Dokument eintragen", kCheck, 14, 18, 270, 10},
            {1008, "Button", "Vorhandene Variable wird mit einem neuen Wert überschrieben", kCheck, 24, 30,
             260, 10},
            {1009, "Button", "Nicht definierte Variable wird benutzt", kCheck, 24, 42, 260, 10},
            {-1, "Button", "Lastübernahme", kGroup, 7, 63, 286, 50},
            {1023, "Button",
             "Lastübernahmeprotokoll über die Zwischenablage kopierbar. Übernahmen werden im Zieldokument "
             "automatisch eingefügt.",
             kCheck, 14, 74, 270, 18},
            {1024, "Button", "Lastübernahmeprotokoll in der Ausgabe ausblenden", kCheck, 14, 96, 270, 10},
            {-1, "Button", "Ausgabe", kGroup, 7, 117, 286, 30},
            {-1, "Static", "Anfangsseitennummer:", kLabel, 14, 130, 80, 8},
            {1025, "Edit", "", kTab | WS_BORDER | ES_NUMBER, 100, 128, 40, 12},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 186, 168, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 243, 168, 50, 14},
        });
}

DialogTemplate InputValTemplate() {
    return Dialog(kWevoInputValTemplate, kModalPopup, "Eingabeparameter", 260, 180,
                  {
                      {-1, "Button", "", kGroup, 7, 4, 246, 148},
                      {11622, "MFCGridCtrl", "Eingabeparameter", kTab, 12, 14, 236, 132},
                      {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 146, 159, 50, 14},
                      {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 203, 159, 50, 14},
                  });
}

DialogTemplate SymbolTemplate() {
    std::vector<DlgItemTemplate> items;
    items.push_back({1001, "Edit", "", kTab | WS_BORDER | ES_NUMBER, 220, 128, 24, 12});
    items.push_back({1003, "msctls_updown32", "", WS_VISIBLE, 244, 128, 10, 12});
    items.push_back({-1, "Static", "Texthöhe der Sonderzeichen vergrößern um ", kLabel, 7, 130, 210, 8});
    items.push_back({-1, "Button", "Griechische Buchstaben", kGroup, 3, 2, 401, 42});
    items.push_back({-1, "Button", "Sonderzeichen", kGroup, 3, 46, 401, 78});
    for (int id = 11570; id <= 11714; ++id) {
        int row = 0, col = 0;
        if (id < 11622) {
            row = (id - 11570) / 26;
            col = (id - 11570) % 26;
        } else {
            row = 2 + (id - 11622) / 26;
            col = (id - 11622) % 26;
        }
        const short y = static_cast<short>(row < 2 ? 12 + row * 14 : 56 + (row - 2) * 14);
        items.push_back(
            {id, "Button", "", kTab | BS_PUSHBUTTON, static_cast<short>(8 + col * 15), y, 14, 12});
    }
    return Dialog(kWevoSymbolTemplate, WS_POPUP | WS_CAPTION | WS_SYSMENU, "  Sonderzeichen einfügen", 407,
                  146, std::move(items));
}

DialogTemplate FormulaTemplate() {
    return Dialog(kWevoFormulaTemplate, kModalPopup, "Übersicht Formeln", 480, 260,
                  {
                      {-1, "Button", "", kGroup, 7, 4, 466, 228},
                      {11556, "MFCGridCtrl", "Formeln", kTab, 12, 14, 456, 212},
                      {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 366, 239, 50, 14},
                      {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 423, 239, 50, 14},
                  });
}

DialogTemplate MatTemplate() {
    return Dialog(
        kWevoMatTemplate, kModalPopup, "Datenbank Import", 480, 260,
        {
            {11561, "SysTreeView32", "",
             kTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 7, 7,
             170, 220},
            {11562, "MFCGridCtrl", "Werte", kTab, 184, 7, 289, 200},
            {-1, "Static",
             "Für den links gewählten Datenbankeintrag können auf der rechten Seite die gewünschten Werte "
             "aktiviert werden. Diese werden dann als Tabelle ins Dokument eingefügt.",
             kLabel, 184, 210, 289, 20},
            {1, "Button", "OK", kTab | BS_DEFPUSHBUTTON, 366, 239, 50, 14},
            {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 423, 239, 50, 14},
        });
}

DialogTemplate GridDlgTemplate() {
    return Dialog(kWevoGridDlgTemplate, kModalPopup, "Tabelle", 517, 340,
                  {
                      {11522, "Plotarin2D", "", WS_VISIBLE | WS_BORDER, 7, 7, 503, 250},
                      {1016, "Static", "Aktuell: 0.0 cm ändern auf:", kLabel, 7, 266, 120, 8},
                      {1017, "Edit", "", kTab | WS_BORDER, 130, 264, 40, 12},
                      {1018, "ComboBox", "", kTab | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 175, 264, 90, 60},
                      {1019, "Button", "Gesamtbreite jetzt ändern", kTab | BS_PUSHBUTTON, 270, 263, 95, 14},
                      {-1, "Static", "Anzahl Spalten:", kLabel, 7, 286, 60, 8},
                      {11549, "Edit", "", kTab | WS_BORDER | ES_NUMBER, 70, 284, 30, 12},
                      {-1, "Static", "Anzahl Zeilen:", kLabel, 110, 286, 60, 8},
                      {11550, "Edit", "", kTab | WS_BORDER | ES_NUMBER, 170, 284, 30, 12},
                      {1021, "Button", "Jetzt ändern", kTab | BS_PUSHBUTTON, 210, 283, 60, 14},
                      {11555, "Button", "Als Vorlage speichern", kTab | BS_PUSHBUTTON, 7, 319, 90, 14},
                      {11556, "Button", "Tabellenvorlage laden", kTab | BS_PUSHBUTTON, 102, 319, 90, 14},
                      {1022, "Button", "Hilfe", WS_TABSTOP | BS_PUSHBUTTON, 300, 319, 50, 14},
                      {1, "Button", "Einfügen", kTab | BS_DEFPUSHBUTTON, 403, 319, 50, 14},
                      {2, "Button", "Abbrechen", kTab | BS_PUSHBUTTON, 460, 319, 50, 14},
                  });
}

struct ToolText {
    int id;
    const char* text;
};
constexpr ToolText kToolTexts[] = {
    {wevo_cmd::kCut, "[Strg-X] Ausschneiden"},
    {wevo_cmd::kCopy, "[Strg-C] Kopieren Zwischenablage"},
    {wevo_cmd::kPaste, "[Strg-V] Einfügen Zwischenablage"},
    {wevo_cmd::kUndo, "[Strg-Z] Zurück"},
    {wevo_cmd::kRedo, "Wiederherstellen"},
    {wevo_cmd::kFind, "Suchen"},
    {wevo_cmd::kReplace, "Suchen und Ersetzen"},
    {wevo_cmd::kNewTable, "Neue Tabelle einfügen"},
    {wevo_cmd::kChangeTable, "Markierte Tabelle ändern"},
    {wevo_cmd::kSettings, "Einstellungen"},
    {wevo_cmd::kOverview, "Übersicht aller Formeln"},
    {wevo_cmd::kCalculate, "[F5] Dokument berechnen"},
    {wevo_cmd::kFormula, "[F9] Markierung Formel"},
    {wevo_cmd::kBold, "[Strg-F] Markierung Fett"},
    {wevo_cmd::kItalic, "[Strg-K] Markierung Kursiv"},
    {wevo_cmd::kUnderline, "[Strg-U] Markierung unterstrichen"},
    {wevo_cmd::kSubscript, "[Strg-+] Markierung tiefgestellt"},
    {wevo_cmd::kSuperscript, "[Strg-*] Markierung hochgestellt"},
    {wevo_cmd::kSymbolFont, "Sonderzeichen"},
    {wevo_cmd::kInsertMenu, "Einfügen"},
    {wevo_cmd::kHelp, "Öffnet die Onlinehilfe"},
    {kWevoStyleCombo, "Formatvorlage"},
    {kWevoSizeCombo, "Texthöhe"},
    {wevo_cmd::kLeft, "[Strg-L] Absatz linksbündig"},
    {wevo_cmd::kCentre, "[Strg-E] Absatz zentrisch"},
    {wevo_cmd::kRight, "[Strg-R] Absatz rechtsbündig"},
    {wevo_cmd::kJustify, "Blocksatz"},
    {wevo_cmd::kLineSpacing, "Zeilenabstand"},
    {wevo_cmd::kNumbering, "Aufzählung"},
    {wevo_cmd::kBullets, "Stichpunkte"},
    {wevo_cmd::kIndent, "Einrücken"},
    {wevo_cmd::kOutdent, "Ausrücken"},
    {kWevoZoomCombo, "Ansicht zoomen"},
    {wevo_cmd::kScript, "Öffnet den Dialog 'Visual Basic Scripting'"},
    {wevo_cmd::kLoadTransfer, "Lastübernahme"},
    {wevo_cmd::kCalcAndOpen, "Dokument berechnen und Ergebnisdokument öffnen"},
    {wevo_cmd::kSymbolWindow, "Berechne aktuelles Dokument"},
};

std::vector<ACCEL> Accelerators() {
    using namespace wevo_cmd;
    std::vector<ACCEL> table;
    constexpr BYTE kAlt = FVIRTKEY | FALT;
    for (int n = 0; n < 10; ++n)
        table.push_back({kAlt, static_cast<WORD>('0' + n), static_cast<WORD>(kStyles[n])});
    table.push_back({kAlt, static_cast<WORD>('M'), static_cast<WORD>(kMaterial)});
    table.push_back({kAlt, static_cast<WORD>('S'), static_cast<WORD>(kSymbolWindow)});
    table.push_back({FVIRTKEY, static_cast<WORD>(VK_F1), static_cast<WORD>(kHelp)});
    table.push_back({FVIRTKEY, static_cast<WORD>(VK_F3), static_cast<WORD>(kFindNext)});
    table.push_back({kAlt, static_cast<WORD>(VK_F3), static_cast<WORD>(kReplaceNext)});
    table.push_back({FVIRTKEY, static_cast<WORD>(VK_F5), static_cast<WORD>(kCalculate)});
    table.push_back({FVIRTKEY | FSHIFT, static_cast<WORD>(VK_F5), static_cast<WORD>(kCalculateWithInputs)});
    table.push_back({FVIRTKEY, static_cast<WORD>(VK_F9), static_cast<WORD>(kFormulaKey)});
    table.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(VK_RETURN), static_cast<WORD>(kPageBreak)});
    return table;
}

}  // namespace

void RegisterEditorResources() {
    static const bool registered = [] {
        using namespace wevo_cmd;
        CResourceTable& t = AfxGetResourceTable(kFrameworkResources);
        for (DialogTemplate d :
             {EditorTemplate(), SearchTemplate(), ReplaceTemplate(), SettingsTemplate(), InputValTemplate(),
              SymbolTemplate(), FormulaTemplate(), MatTemplate(), GridDlgTemplate()})
            t.AddDialog(std::move(d));
        t.AddToolBar({kWevoFirstToolBar,
                      SIZE{16, 15},
                      {0,           kCut,      kCopy,       kPaste,     kUndo,      kRedo,
                       0,           kFind,     kReplace,    0,          kNewTable,  kChangeTable,
                       0,           kSettings, kOverview,   0,          kCalculate, 0,
                       kFormula,    kBold,     kItalic,     kUnderline, kSubscript, kSuperscript,
                       kSymbolFont, 0,         kInsertMenu, 0,          kHelp}});
        t.AddToolBar({kWevoSecondToolBar, SIZE{16, 15}, {0,
                                                         kWevoStyleCombo,
                                                         0,
                                                         kWevoSizeCombo,
                                                         0,
                                                         kLeft,
                                                         kCentre,
                                                         kRight,
                                                         kJustify,
                                                         0,
                                                         kLineSpacing,
                                                         kNumbering,
                                                         kBullets,
                                                         kIndent,
                                                         kOutdent,
                                                         0,
                                                         kWevoZoomCombo,
                                                         0,
                                                         kScript,
                                                         kLoadTransfer,
                                                         kCalcAndOpen}});
        t.AddBitmap(kWevoFirstToolBar, SIZE{16 * 21, 15});
        t.AddBitmap(kWevoSecondToolBar, SIZE{16 * 15, 15});
        t.AddAccelerators(kWevoAccelerators, Accelerators());
        for (const ToolText& text : kToolTexts) t.AddString(static_cast<UINT>(text.id), text.text);
        return true;
    }();
    (void)registered;
}

// The runner of `zevhost edit` against a small position editor made here: a page with a tab
// row, a code list, a check box, an edit field, a button that asks a question, a button
// that opens a modal dialog, a tree and a grid; a preview with a 2D graph.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/careful_save.h"
#include "host/edit_runner.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/files.h"
#include "tests/support/font_cache_leaks.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kPage = 9401, kRatio = 9402, kPreview = 9403;
constexpr int kTabs = 9410, kNorm = 9411, kCrossBeam = 9412, kWidth = 9413, kAsk = 9414, kOpenRatio = 9415,
              kTree = 9416, kGrid = 9417, kHidden = 9418, kLocked = 9419, kRatioValue = 9420,
              kPreviewTabs = 9430;

void RegisterTemplates() {
    CResourceTable& table = AfxGetResourceTable("edit_test");
    DialogTemplate page;
    page.id = kPage;
    page.style = WS_CHILD | WS_VISIBLE;
    page.cx = 400;
    page.cy = 260;
    page.items = {
        {kTabs, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 2, 2, 396, 14},
        {-1, "Button", "Bemessung", WS_VISIBLE | BS_GROUPBOX, 5, 20, 190, 70},
        {-1, "Static", "Norm:", WS_VISIBLE, 10, 32, 40, 10},
        {kNorm, "ComboBox", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 55, 30, 130, 60},
        {kCrossBeam, "Button", "Querbalken vorhanden", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 48, 120,
         10},
        {-1, "Static", "Breite", WS_VISIBLE, 10, 64, 40, 10},
        {kWidth, "Edit", "", WS_VISIBLE | WS_TABSTOP, 55, 62, 60, 12},
        {kAsk, "Button", "Prüfen", WS_VISIBLE | WS_TABSTOP, 205, 30, 60, 14},
        {kOpenRatio, "Button", "Verhältnis", WS_VISIBLE | WS_TABSTOP, 205, 50, 60, 14},
        {kHidden, "Button", "Versteckt", WS_TABSTOP, 205, 70, 60, 14},
        {kLocked, "Button", "Gesperrt", WS_VISIBLE | WS_DISABLED | WS_TABSTOP, 270, 30, 60, 14},
        {kTree, "SysTreeView32", "", WS_VISIBLE | WS_TABSTOP, 5, 100, 120, 60},
    };
    table.AddDialog(page);
    DialogTemplate ratio;
    ratio.id = kRatio;
    ratio.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    ratio.caption = "Lastverhältnis";
    ratio.cx = 150;
    ratio.cy = 60;
    ratio.items = {
        {-1, "Static", "Verhältnis", WS_VISIBLE, 5, 5, 50, 10},
        {kRatioValue, "Edit", "", WS_VISIBLE | WS_TABSTOP, 60, 5, 50, 12},
        {IDOK, "Button", "OK", WS_VISIBLE | WS_TABSTOP, 5, 40, 40, 14},
        {IDCANCEL, "Button", "Abbrechen", WS_VISIBLE | WS_TABSTOP, 60, 40, 40, 14},
    };
    table.AddDialog(ratio);
    DialogTemplate preview;
    preview.id = kPreview;
    preview.style = WS_CHILD | WS_VISIBLE;
    preview.cx = 300;
    preview.cy = 240;
    preview.items = {{kPreviewTabs, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 2, 2, 296, 14}};
    table.AddDialog(preview);
}

class CRatioDlg : public CDialog {
public:
    explicit CRatioDlg(CWnd* parent) : CDialog(kRatio, parent) {}
    void OnOK() override {
        value = ::GetWindowText(::GetDlgItem(m_hWnd, kRatioValue));
        CDialog::OnOK();
    }
    std::string value;
};

// A grid whose cells show a context menu on a right click.
class CLoadGrid : public CGridCtrl {
public:
    void OnRButtonUp(UINT flags, POINT point) override {
        CGridCtrl::OnRButtonUp(flags, point);
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1, "Lastfall einfügen");
        AppendMenu(menu, MF_STRING, 2, "Lastfall löschen");
        chosen = static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, m_hWnd, nullptr));
        DestroyMenu(menu);
    }
    int chosen = 0;
};

class CTestPage : public CDialog {
public:
    CTestPage() : CDialog(kPage, nullptr) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        tabs.SubclassDlgItem(kTabs, this);
        for (const char* title : {"Vortext", "Steuerwerte", "Geometrie"})
            tabs.InsertItem(tabs.GetItemCount(), title);
        tabs.SetCurSel(1);
        norm.SubclassDlgItem(kNorm, this);
        norm.AddString("DIN 1052");
        norm.AddString("DIN EN 1995/NAD");
        norm.SetCurSel(0);
        tree.SubclassDlgItem(kTree, this);
        const HTREEITEM first = tree.InsertItem("Lastfall 1");
        tree.InsertItem("Detail", first);
        tree.InsertItem("Lastfall 2");
        grid.Create(RECT{200, 130, 560, 230}, this, kGrid);
        grid.SetRowCount(3);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetItemText(0, 1, "b");
        grid.SetItemText(0, 2, "Art");
        grid.SetItemText(1, 0, "Stab 1");
        grid.SetItemText(2, 0, "Stab 2");
        grid.SetCellType(1, 2, CGridCellCombo::GetThisClass());
        if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(1, 2)))
            combo->SetOptions({"Holz", "Stahl"});
        grid.SetCellType(2, 2, CGridCellCheck::GetThisClass());
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        switch (LOWORD(wParam)) {
            case kAsk:
                asked.push_back(AfxMessageBox("Die Breite fehlt.\nWeiter?", MB_YESNO | MB_ICONQUESTION));
                return TRUE;
            case kOpenRatio: {
                CRatioDlg dlg(this);
                if (dlg.DoModal() == IDOK) ratio = dlg.value;
                return TRUE;
            }
            default:
                return CDialog::OnCommand(wParam, lParam);
        }
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (wParam == kTabs) tabChanges.push_back(tabs.GetCurSel());
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // "GetData": the page into the document's input.
    void Store(ZVHANDLE doc) {
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        std::string code;
        norm.GetLBText(norm.GetCurSel(), code);
        ZVDOM_SetString(input, "Norm", code);
        ZVDOM_SetInt(input, "Querbalken",
                     ::SendMessage(::GetDlgItem(m_hWnd, kCrossBeam), BM_GETCHECK) == BST_CHECKED);
        ZVDOM_SetString(input, "Breite", ::GetWindowText(::GetDlgItem(m_hWnd, kWidth)));
        ZVDOM_SetString(input, "b1", grid.GetItemText(1, 1));
        ZVDOM_SetString(input, "Art1", grid.GetItemText(1, 2));
        // a page that writes its record anew drops what it does not know
        if (dropsUnknown) {
            ZVDOM_DeleteAllElements(input, "Notiz");
            ZVDOM_DeleteAttr(input, "Bearbeiter");
        }
    }
    bool dropsUnknown = false;

    CTabCtrl tabs;
    CComboBox norm;
    CTreeCtrl tree;
    CLoadGrid grid;
    std::vector<int> asked;
    std::vector<int> tabChanges;
    std::string ratio;
};

struct SPickSink : IGraphEventSink {
    void OnGraphEvent(const GraphEvent& e) override {
        if (e.id == kGraphEventPick) picks.push_back(static_cast<int>(e.value));
    }
    std::vector<int> picks;
};

class CTestPreview : public CDialog {
public:
    CTestPreview() : CDialog(kPreview, nullptr) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        tabs.SubclassDlgItem(kPreviewTabs, this);
        for (const char* title : {"3D-Ansicht", "2D-Ansicht", "Vorschau Ausgabe"})
            tabs.InsertItem(tabs.GetItemCount(), title);
        tabs.SetCurSel(1);
        graph.Create("Plotarin2D", "", WS_CHILD | WS_VISIBLE, RECT{4, 30, 404, 330}, this, 3500);
        graph.SetEventSink(&sink);
        graph.SetPickId(7, 2);
        graph.SetPen(RGB(200, 160, 80), 0, 1, FALSE);
        graph.DrawRectangle(0, 0, 20, 10);
        graph.SetPickId(9, 2);
        graph.DrawRectangle(30, 0, 40, 30);
        graph.SetPickId(0, 0);
        graph.DrawLine(0, -5, 40, -5);
        return TRUE;
    }
    CTabCtrl tabs;
    CPlotarin2D graph;
    SPickSink sink;
};

class EditRunner : public ::testing::Test, public CEditPosition {
protected:
    void SetUp() override {
        RegisterTemplates();
        path = dir / "pos.zvx";
        const ZVHANDLE fresh = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(fresh);
        ZVDOM_SetString(root, "progname", "ZARN");
        ZVDOM_SetString(root, "modulename", "H1");
        ZVDOM_SetString(ZVDOM_AddChildElement(root, "input"), "Norm", "DIN 1052");
        ASSERT_TRUE(ZVDOM_SaveDocAs(fresh, path));
        ZVDOM_CloseDoc(fresh);
        read = StampOf(path);
        doc = ZVDOM_OpenDoc(path);
        ASSERT_NE(doc, 0u);
        ASSERT_TRUE(
            frame.CreateEx(0, "#32770", "Eingabe", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
        ASSERT_TRUE(page.Create(kPage, &frame));
        ASSERT_TRUE(preview.Create(kPreview, &frame));
        MoveWindow(preview.GetSafeHwnd(), 0, 0, 420, 340, TRUE);
    }
    void TearDown() override {
        preview.DestroyWindow();
        page.DestroyWindow();
        frame.DestroyWindow();
        ZVDOM_CloseDoc(doc);
    }

    SEditPages Pages() {
        SEditPages pages;
        pages.inputDialog = page.GetSafeHwnd();
        pages.preview = preview.GetSafeHwnd();
        pages.document = doc;
        pages.position = positionBehind ? this : nullptr;
        return pages;
    }

    bool GetData() override {
        page.Store(doc);
        return true;
    }
    std::string Save() override {
        std::string why = SavePositionCarefully(doc, path, read, "edited");
        if (why.empty()) read = StampOf(path);
        return why;
    }
    SCalcRun Calculate() override {
        SCalcRun run;
        run.outcome = ECalcOutcome::NotCalculated;
        run.reason = "no module here";
        return run;
    }

    // Runs a script (typed at the terminal when `ask` answers the boxes); the transcript.
    std::string Run(const std::string& script, int& status, const std::string& pictures = {},
                    CEditButtonAsker* ask = nullptr) {
        std::ostringstream out;
        CEditRunner runner(Pages(), out, pictures);
        std::size_t at = 0;
        status = runner.Run(
            [&](std::string& line, int) {
                if (at >= script.size()) return false;
                std::size_t end = script.find('\n', at);
                if (end == std::string::npos) end = script.size();
                line = script.substr(at, end - at);
                at = end + 1;
                return true;
            },
            ask != nullptr, ask);
        return out.str();
    }

    std::string Input(const char* name) {
        const ZVHANDLE saved = ZVDOM_OpenDoc(path);
        std::string value = ZVDOM_GetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(saved), "input"), name);
        ZVDOM_CloseDoc(saved);
        return value;
    }

    TempDir dir;
    std::string path;
    SFileStamp read;
    bool positionBehind = true;  // false: a dialog of its own, as the import's
    ZVHANDLE doc = 0;
    CWnd frame;
    CTestPage page;
    CTestPreview preview;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(EditRunner, ChangesTheCodeOnThePageAndSavesWhatChanged) {
    int status = -1;
    const std::string out =
        Run("# the settings\n"
            "tab Steuerwerte\n"
            "choose Norm \"DIN EN 1995/NAD\"\n"
            "check \"Querbalken vorhanden\" on\n"
            "type Breite 12,5\n"
            "tab #2\n"
            "save\n",
            status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(Input("Norm"), "DIN EN 1995/NAD");
    EXPECT_EQ(Input("Querbalken"), "1");
    EXPECT_EQ(Input("Breite"), "12,5");
    EXPECT_EQ(page.tabChanges, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Has(out, "> choose Norm \"DIN EN 1995/NAD\"")) << out;
    EXPECT_TRUE(Has(out, "changed: input/@Norm: \"DIN 1052\" -> \"DIN EN 1995/NAD\"")) << out;
    EXPECT_TRUE(Has(out, "changed: input/@Breite = \"12,5\" (new)")) << out;
    // a second save lists only what changed since the first
    const std::string again = Run("check #9412 off\nsave\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << again;
    EXPECT_TRUE(Has(again, "changed: input/@Querbalken: \"1\" -> \"0\"")) << again;
    EXPECT_FALSE(Has(again, "@Norm")) << again;
}

TEST_F(EditRunner, TheSaveListsTheChangedValuesFirstThenNewAndRemovedKeysAndElements) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetString(input, "Bearbeiter", "K. M.");
    ZVDOM_SetString(input, "Norm", "DIN 1052");
    ZVDOM_SetString(ZVDOM_AddChildElement(input, "Notiz"), "text", "Auflager prüfen");
    ZVDOM_AddChildElement(input, "Notiz");  // an element without keys
    page.dropsUnknown = true;
    int status = -1;
    const std::string out = Run("choose Norm \"DIN EN 1995/NAD\"\nsave\nquit\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    const std::string changed = "  changed: input/@Norm: \"DIN 1052\" -> \"DIN EN 1995/NAD\"\n";
    const std::size_t heading = out.find("  new and removed keys and elements:\n");
    ASSERT_NE(heading, std::string::npos) << out;
    EXPECT_LT(out.find(changed), heading) << out;
    for (const char* line :
         {"  changed: input/@Breite = \"\" (new)\n", "  changed: input/@Bearbeiter removed (was \"K. M.\")\n",
          "  changed: input/Notiz element removed\n", "  changed: input/Notiz[1] element removed\n"}) {
        EXPECT_GT(out.find(line), heading) << line << "\n" << out;
    }
    // the removed element's own keys went with it
    EXPECT_FALSE(Has(out, "Auflager")) << out;
    // saved just before: quit has nothing to say
    EXPECT_FALSE(Has(out, "not saved")) << out;
}

TEST_F(EditRunner, QuitAfterAChangeNotSavedSaysSo) {
    int status = -1;
    std::string out = Run("type Breite 3\nquit\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "> quit\n  note: the changes made since the last save are not saved\n")) << out;
    // looking and calculating change nothing
    out = Run("tab Geometrie\ndump\ncalc\ntab Steuerwerte\nquit\n", status);
    EXPECT_FALSE(Has(out, "not saved")) << out;
}

// A dialog with no position behind it gives no input back: a save or a calculation fails
// and leaves the file alone, and nothing unsaved is noted at the end.
TEST_F(EditRunner, ADialogWithoutAPositionNeitherSavesNorCalculates) {
    positionBehind = false;
    const std::string before = Input("Breite");
    for (const char* act : {"save", "calc"}) {
        SCOPED_TRACE(act);
        int status = -1;
        const std::string out = Run(std::string("type Breite 3\n") + act + "\nquit\n", status);
        EXPECT_EQ(status, kEditActionFailed) << out;
        EXPECT_TRUE(Has(out, "the dialog gave no input back (GetData)")) << out;
        EXPECT_FALSE(Has(out, "not saved")) << out;
        EXPECT_EQ(Input("Breite"), before);
    }
}

TEST_F(EditRunner, ActionsThatFindNoControlStopTheScriptWithStatusOne) {
    struct Case {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"click Nirgends\nsave\n", "no control \"Nirgends\""},
        {"click #4711\n", "no control #4711"},
        {"click Versteckt\n", "is hidden"},
        {"click #9419\n", "disabled"},
        {"tab Ergebnisse\n", "no such tab; the tabs: \"Vortext\", \"Steuerwerte\", \"Geometrie\""},
        {"tab #3\n", "no such tab"},
        {"choose Norm \"EC 5\"\n", "no entry \"EC 5\"; the entries: \"DIN 1052\", \"DIN EN 1995/NAD\""},
        {"type Norm x\n", "no edit field"},
        {"check Prüfen on\n", "no check box"},
        {"tree #9416 \"Lastfall 3\"\n", "no tree item"},
        {"tree #9413 \"Lastfall 1\"\n", "no tree"},
        {"cell #9417 \"Stab 9\" b = 1\n",
         "no such row (3 rows, 3 columns); the row titles: \"\", \"Stab 1\", \"Stab 2\""},
        {"cell #9417 1 9 = 1\n",
         "no such column (3 rows, 3 columns); the column titles: \"\", \"b\", \"Art\""},
        {"cell #9413 1 1 = 1\n", "no grid"},
        {"cellcheck #9417 1 1 on\n", "no check cell"},
        {"cellchoose #9417 1 Art Beton\n", "no entry \"Beton\"; its entries: \"Holz\", \"Stahl\""},
        {"cellchoose #9417 1 b Beton\n", "the cell has no list to choose \"Beton\" from"},
        {"cellmenu #9417 1 1 \"Lastfall kopieren\"\n",
         "its items: \"Lastfall einfügen\", \"Lastfall löschen\""},
        {"pick 2d 8\n", "carries pick id 8"},
        {"pick 3d 7\n", "no 3D view"},
        {"click2d 5000 5000\n", "outside the 2D view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        int status = -1;
        const std::string out = Run(c.script, status);
        EXPECT_EQ(status, kEditActionFailed) << out;
        EXPECT_TRUE(Has(out, c.reason)) << out;
        EXPECT_FALSE(Has(out, "saved")) << out;
    }
    EXPECT_EQ(Input("Breite"), "");  // nothing was saved
}

TEST_F(EditRunner, MessageBoxesAreAnsweredByTheLineBeforeOrStopTheScript) {
    int status = -1;
    std::string out = Run("answer \"Die Breite\" Nein\nclick Prüfen\nanswer Die Ja\nclick Prüfen\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(page.asked, (std::vector<int>{IDNO, IDYES}));
    EXPECT_TRUE(Has(out, "message: Die Breite fehlt. / Weiter? -> Nein")) << out;
    // no answer: the default button, and the script stops
    out = Run("click Prüfen\nsave\n", status);
    EXPECT_EQ(status, kEditActionFailed) << out;
    EXPECT_TRUE(Has(out, "no answer given")) << out;
    EXPECT_TRUE(Has(out, "a message box came that no answer covered")) << out;
    EXPECT_FALSE(Has(out, "saved")) << out;
    // an answer with a button the box does not have covers nothing
    out = Run("answer Die OK\nclick Prüfen\n", status);
    EXPECT_EQ(status, kEditActionFailed) << out;
    EXPECT_TRUE(Has(out, "it has no button OK")) << out;
    // an answer that no box takes is dropped after its line, with a note
    out = Run("answer Gibt Ja\ntab #1\nclick Prüfen\n", status);
    EXPECT_EQ(status, kEditActionFailed) << out;
    EXPECT_TRUE(Has(out, "note: no message box starting with \"Gibt\" came")) << out;
}

TEST_F(EditRunner, ModalBlocksActInsideTheDialogTheNextLineOpens) {
    int status = -1;
    std::string out = Run("modal #9402\n  type Verhältnis 0,5\nok\nclick Verhältnis\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(page.ratio, "0,5");
    EXPECT_TRUE(Has(out, "dialog #9402 opened")) << out;
    EXPECT_TRUE(Has(out, "closed with OK")) << out;
    page.ratio.clear();
    out = Run("modal #9402\n  type Verhältnis 3\ncancel\nclick Verhältnis\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(page.ratio, "");
    EXPECT_TRUE(Has(out, "closed with Abbrechen")) << out;
    // without a block the dialog is closed as Escape closes it, and says so
    out = Run("click Verhältnis\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "no modal block")) << out;
    // a line inside the block that finds nothing fails the line that opened the dialog
    out = Run("modal #9402\n  type Nirgends 3\nok\nclick Verhältnis\nsave\n", status);
    EXPECT_EQ(status, kEditActionFailed) << out;
    EXPECT_FALSE(Has(out, "saved")) << out;
    // a block whose dialog does not open is dropped with a note
    out = Run("modal #9402\nok\nclick Prüfen\n", status);
    EXPECT_TRUE(Has(out, "note: dialog #9402 did not open")) << out;
    // a click that closes the dialog ends its block: the lines after it do not run
    page.ratio.clear();
    out = Run(
        "modal #9402\n  type Verhältnis 2\n  click OK\n  type Verhältnis 4\ncancel\nclick Verhältnis\nsave\n",
        status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(page.ratio, "2");
    EXPECT_TRUE(Has(out, "note: the dialog closed; the block's lines after this one are not run")) << out;
    EXPECT_FALSE(Has(out, "> type Verhältnis 4")) << out;
    EXPECT_TRUE(Has(out, "closed with OK")) << out;
    EXPECT_TRUE(Has(out, "saved")) << out;
}

TEST_F(EditRunner, GridCellsTreeAndPreviewActAsAUserWould) {
    int status = -1;
    const std::string out =
        Run("cell #9417 \"Stab 1\" b = 14\n"
            "cellchoose #9417 1 Art Stahl\n"
            "cellcheck #9417 2 2 on\n"
            "cellbutton #9417 2 1\n"
            "cellmenu #9417 1 1 \"Lastfall löschen\"\n"
            "tree #9416 \"Lastfall 1\\Detail\"\n"
            "pick 2d 9\n"
            "pick 2d 7\n"
            "click2d 35 25\n"
            "click2d 25 5\n"
            "view output\n"
            "save\n",
            status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_EQ(Input("b1"), "14");
    EXPECT_EQ(Input("Art1"), "Stahl");
    auto* check = dynamic_cast<CGridCellCheck*>(page.grid.GetCell(2, 2));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->GetCheck());
    EXPECT_EQ(page.grid.chosen, 2);
    EXPECT_EQ(page.tree.GetItemText(page.tree.GetSelectedItem()), "Detail");
    EXPECT_EQ(preview.sink.picks, (std::vector<int>{9, 7, 9, 0}));
    EXPECT_EQ(preview.tabs.GetCurSel(), 2);
}

TEST_F(EditRunner, AReadOnlyPositionIsNotSavedAndTheStatusIsTwo) {
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    int status = -1;
    const std::string out = Run("choose Norm \"DIN EN 1995/NAD\"\nsave\nclick Prüfen\n", status);
    EXPECT_EQ(status, kEditFileError) << out;
    EXPECT_TRUE(Has(out, "read-only; nothing was saved")) << out;
    EXPECT_FALSE(Has(out, "> click Prüfen")) << out;  // the script stopped at the save
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(Input("Norm"), "DIN 1052");
}

TEST_F(EditRunner, AFileChangedMeanwhileIsNotSavedOver) {
    TempDir::WriteAt(path, TempDir::Read(path) + "\n");
    int status = -1;
    const std::string out = Run("save\n", status);
    EXPECT_EQ(status, kEditFileError) << out;
    EXPECT_TRUE(Has(out, "changed by another program while it was edited")) << out;
}

// The user's save in another program lands inside the dialog's own save, after each of its
// steps before the rename: the user's file is kept and the save is refused.
TEST_F(EditRunner, ASaveLandingInsideTheDialogsSaveIsKept) {
    const std::string users = TempDir::Read(path) + "<!-- the user's save -->\n";
    for (const AtomicSaveStep step :
         {AtomicSaveStep::Written, AtomicSaveStep::FileSynced, AtomicSaveStep::Linked}) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + (inPlace ? " in place" : " replaced"));
            bool done = false;
            AtomicSaveHooks hooks;
            hooks.onStep = [&](AtomicSaveStep at, const std::string&) {
                if (at == step && !std::exchange(done, true)) {
                    if (inPlace) {
                        std::ofstream(path, std::ios::binary | std::ios::trunc) << users;
                    } else {
                        EXPECT_TRUE(WriteFileAtomic(path, users));
                    }
                }
                return true;
            };
            const AtomicSaveHooks previous = SetAtomicSaveHooks(hooks);
            int status = -1;
            const std::string out = Run("choose Norm \"DIN EN 1995/NAD\"\nsave\n", status);
            SetAtomicSaveHooks(previous);
            EXPECT_TRUE(done);
            EXPECT_EQ(status, kEditFileError) << out;
            EXPECT_TRUE(Has(out, "changed by another program while it was edited")) << out;
            EXPECT_EQ(TempDir::Read(path), users);
            read = StampOf(path);  // the next round starts from the user's file
        }
    }
}

// A script is read whole before it acts: a line that does not read, wherever it stands,
// leaves the position and the dialog as they were.
TEST_F(EditRunner, ALineThatDoesNotReadStopsTheScriptBeforeItsFirstAction) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"choose Norm \"DIN EN 1995/NAD\"\nclick \"Prüfen\nsave\n", "error: line 2: a quote is not closed"},
        {"choose Norm \"DIN EN 1995/NAD\"\nsave\nfly away\n", "error: line 3:"},
        {"choose Norm \"DIN EN 1995/NAD\"\nsave\nanswer Wirklich Vielleicht\nclick Prüfen\n",
         "error: line 3:"},
        {"choose Norm \"DIN EN 1995/NAD\"\nsave\nmodal #300\nclick OK\n", "error: line 3:"},
        {"choose Norm \"DIN EN 1995/NAD\"\nsave\nquit\ncell #5 x\n", "error: line 4:"},
    };
    const std::string before = TempDir::Read(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        int status = -1;
        const std::string out = Run(c.script, status);
        EXPECT_EQ(status, kEditFileError) << out;
        EXPECT_TRUE(Has(out, c.error)) << out;
        EXPECT_FALSE(Has(out, "> ")) << out;  // no line acted
        EXPECT_EQ(TempDir::Read(path), before);
        EXPECT_EQ(Input("Norm"), "DIN 1052");
    }
}

TEST_F(EditRunner, QuitEndsTheScriptAndCalcPrintsWhyNothingWasCalculated) {
    int status = -1;
    const std::string out = Run("calc\nquit\nclick Nirgends\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "not calculated: no module here")) << out;
    EXPECT_FALSE(Has(out, "Nirgends")) << out;
}

TEST_F(EditRunner, DumpListsTheVisiblePageAndShowWritesPictures) {
    int status = -1;
    std::string out = Run("dump\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "9412 Button \"Querbalken vorhanden\"")) << out;
    EXPECT_TRUE(Has(out, "9418 Button \"Versteckt\" hidden")) << out;
    EXPECT_TRUE(Has(out, "9419 Button \"Gesperrt\" disabled")) << out;
    // what a person reads: the tabs with the shown one, the box's state, the list's entries,
    // the grid's rows by title with their values and the cells' lists
    for (const char* line : {"    tab 1 \"Steuerwerte\" selected\n", "    tab 2 \"Geometrie\"\n",
                             "9412 Button \"Querbalken vorhanden\"\n    = off\n",
                             "    entry \"DIN 1052\" selected\n    entry \"DIN EN 1995/NAD\"\n",
                             "    row 1 \"Stab 1\" = \"b\": \"\" \"Art\": \"\"\n"
                             "      entries of \"Art\": \"Holz\" \"Stahl\"\n",
                             "    row 2 \"Stab 2\" = \"b\": \"\" \"Art\": off\n"}) {
        EXPECT_TRUE(Has(out, line)) << line << "\n" << out;
    }
    // a tree's items by the paths `tree` takes, the selected one marked
    out = Run("tree #9416 \"Lastfall 1\\Detail\"\ndump\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(
        out, "    item \"Lastfall 1\"\n    item \"Lastfall 1\\Detail\" selected\n    item \"Lastfall 2\"\n"))
        << out;
    // the cell that has the focus is marked; a hidden page is left out unless all is asked for
    out =
        Run("cell #9417 \"Stab 1\" b = 12\ncheck \"Querbalken vorhanden\" on\ntab Geometrie\ndump\ntab "
            "Steuerwerte\n",
            status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "  shown: tab \"Geometrie\"\n")) << out;
    EXPECT_TRUE(Has(out, "row 1 \"Stab 1\" = \"b\": \"12\"")) << out;
    EXPECT_TRUE(Has(out, "= on\n")) << out;
    out = Run("dump all\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "9418 Button \"Versteckt\" hidden")) << out;
    out = Run("show\ntab Geometrie\nshow\n", status, dir.path());
    EXPECT_EQ(status, kEditRanToEnd) << out;
    for (const char* name :
         {"001-Steuerwerte.png", "001-preview.png", "002-Geometrie.png", "002-preview.png"}) {
        SCOPED_TRACE(name);
        PngPicture png(dir / name);
        EXPECT_TRUE(png.ok());
        RECT r;
        GetWindowRect(page.GetSafeHwnd(), &r);
        if (std::string(name).find("preview") == std::string::npos) {
            EXPECT_EQ(png.width(), r.right - r.left);
        }
    }
    // without a folder nothing is written, and the script goes on
    out = Run("show\n", status);
    EXPECT_EQ(status, kEditRanToEnd) << out;
    EXPECT_TRUE(Has(out, "no pictures without --pictures")) << out;
}

TEST_F(EditRunner, AtTheTerminalAFailureIsToldAndTheNextLineRunsAndBoxesAreAsked) {
    int status = -1;
    struct Person final : CEditButtonAsker {
        std::vector<std::string> asked;
        std::optional<int> AskButton(const MessageBoxRequest& box) override {
            asked.push_back(box.text);
            return IDYES;
        }
    } person;
    const std::vector<std::string>& asked = person.asked;
    const std::string out =
        Run("click Nirgends\nclick \"Prüfen\nclick Prüfen\ntype Breite 3\nsave\n", status, {}, &person);
    // the worst that happened: the line that did not read
    EXPECT_EQ(status, kEditFileError) << out;
    EXPECT_TRUE(Has(out, "no control \"Nirgends\"")) << out;
    EXPECT_TRUE(Has(out, "a quote is not closed")) << out;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(page.asked, (std::vector<int>{IDYES}));
    EXPECT_TRUE(Has(out, "-> Ja")) << out;
    EXPECT_TRUE(Has(out, "saved")) << out;
    // the person's lines stand on the terminal as typed: they are not echoed again
    EXPECT_FALSE(Has(out, "> click Prüfen")) << out;
    EXPECT_FALSE(Has(out, "> type Breite")) << out;
    EXPECT_EQ(Input("Breite"), "3");
}

}  // namespace

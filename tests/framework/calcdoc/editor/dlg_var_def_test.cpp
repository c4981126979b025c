// The variable sheet page: the grid or the calculation-document editor by the user's
// setting, the layout of both, and the value-transfer dialog behind the grid's button.
#include "framework/calcdoc/editor/dlg_var_def.h"

#include "framework/calcdoc/sheet/sheet_resources.h"
#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/reg_settings.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "tests/framework/calcdoc/editor/editor_fixture.h"

namespace {

inline constexpr int kPageHost = 9502;

class SheetPage : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        static const bool registered = [] {
            DialogTemplate hostTemplate;
            hostTemplate.id = kPageHost;
            hostTemplate.style = WS_POPUP | WS_VISIBLE;
            hostTemplate.cx = 500;
            hostTemplate.cy = 300;
            AfxGetResourceTable("framework_calcdoc_editor_test").AddDialog(hostTemplate);
            return true;
        }();
        (void)registered;
        pageOwner.wevo = &pageData;
        pageData.owner = &pageOwner;
        ASSERT_TRUE(pageHost.Create(kPageHost));
        ASSERT_TRUE(page.Create(kVarDefPageTemplate, &pageHost));
        page.ShowWindow(SW_SHOW);
        RECT client;
        pageHost.GetClientRect(&client);
        page.MoveWindow(client);
        page.SetData(&pageOwner);
    }
    void TearDown() override {
        SetWevo(0);
        page.DestroyWindow();
        pageHost.DestroyWindow();
        EditorTest::TearDown();
    }

    static void SetWevo(int on) { CRegSettings().SetInt("", "bWevo", on); }
    CVarDefGrid& grid() { return page.grid; }
    RECT InPage(CWnd& window) {
        RECT rect;
        window.GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        return rect;
    }
    void AddVariable(const std::string& desc, const std::string& name) {
        auto entry = std::make_unique<CVarDef::CVarDefVariable>();
        entry->desc = desc;
        entry->varName = name;
        entry->val = "2";
        pageOwner.sheet.entries.push_back(std::move(entry));
    }

    CTestWevoOwner pageOwner;
    CWevoSubData pageData;
    CDialog pageHost;
    CDlgVarDef page;
    CGridDriver cells{ui};
};

TEST_F(SheetPage, BindingGivesTheEditorThePositionsDocument) {
    EXPECT_EQ(page.editor.m_pData, &pageData);
    EXPECT_EQ(pageData.editor, &page.editor);
    page.SetData(nullptr);
    EXPECT_EQ(page.editor.m_pData, nullptr);
    EXPECT_EQ(pageData.editor, nullptr) << "the document forgets an editor that left it";
}

TEST_F(SheetPage, TheSettingChoosesTheGridOrTheEditorAtEveryExchange) {
    AddVariable("Länge", "l");
    pageData.rtf.SetText("{\\rtf1\\ansi Wevo-Text\\par}");
    pageData.isEmpty = 0;

    page.UpdateDialogData(FALSE);
    EXPECT_TRUE(grid().IsWindowVisible());
    EXPECT_FALSE(page.editor.IsWindowVisible());
    EXPECT_EQ(grid().GetItemText(1, 1), "Länge");
    grid().SetText(1, 1, "Spannweite");
    page.UpdateDialogData(TRUE);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*pageOwner.sheet.GetEntry(0)).desc, "Spannweite");

    SetWevo(1);
    grid().SetText(1, 1, "geändert");
    page.UpdateDialogData(FALSE);
    EXPECT_FALSE(grid().IsWindowVisible());
    EXPECT_TRUE(page.editor.IsWindowVisible());
    EXPECT_NE(CRichEditDriver::PlainText(page.editor.m_editor.m_hWnd).find("Wevo-Text"), std::string::npos);
    page.UpdateDialogData(TRUE);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*pageOwner.sheet.GetEntry(0)).desc, "Spannweite")
        << "in the document mode the sheet is left alone";

    // Hiding the page hides the editor with it, showing it brings the editor back.
    page.ShowWindow(SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(page.editor.m_hWnd));
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(page.editor.IsWindowVisible());

    SetWevo(0);
    page.UpdateDialogData(FALSE);
    EXPECT_TRUE(grid().IsWindowVisible());
    EXPECT_FALSE(page.editor.IsWindowVisible());
}

TEST_F(SheetPage, ResizingKeepsGridAndEditorInsideTheMargins) {
    for (const SIZE size : {SIZE{600, 300}, SIZE{420, 180}}) {
        page.MoveWindow(0, 0, size.cx, size.cy);
        const RECT g = InPage(grid());
        EXPECT_EQ(g.left, 5);
        EXPECT_EQ(g.top, 5);
        EXPECT_EQ(g.right, size.cx - 5);
        EXPECT_EQ(g.bottom, size.cy - 5);
        const RECT e = InPage(page.editor);
        EXPECT_EQ(e.left, 5);
        EXPECT_EQ(e.top, 1);
        EXPECT_EQ(e.right, size.cx - 5);
        EXPECT_EQ(e.bottom, size.cy - 5);
        RECT client;
        grid().GetClientRect(&client);
        int total = 0;
        for (int col = 0; col < 6; ++col) total += grid().GetColumnWidth(col);
        EXPECT_NEAR(total, client.right, 6);
    }
}

TEST_F(SheetPage, EnterAndEscapeDoNotCloseThePage) {
    page.UpdateDialogData(FALSE);
    cells.ClickCell(grid(), 1, 1);
    ui.Key(VK_ESCAPE);
    ui.Key(VK_RETURN);
    EXPECT_TRUE(::IsWindow(page.m_hWnd));
    EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(SheetPage, TheImportedValuesButtonRunsTheValueTransferDialog) {
    auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
    entry->impVal.varPath = "P2\\A";
    entry->impVal.desc = "A";
    entry->impVal.varName = "A";
    entry->impVal.value = 3.0;
    pageOwner.sheet.entries.push_back(std::move(entry));
    page.UpdateDialogData(FALSE);
    ASSERT_EQ(grid().GetButtonText(1, 5), "Auswahl");

    // Cancelled: the sheet and the grid stay.
    ui.OnModal(kImportValTemplate, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL)); });
    cells.PressCellButton(grid(), 1, 5);
    EXPECT_EQ(pageOwner.sheet.GetEntryCount(), 1);

    // Every value removed and confirmed: the grid shows the sheet without it at once.
    bool shown = false;
    ui.OnModal(kImportValTemplate, [&](CDialog& d) {
        auto& dialog = dynamic_cast<CDlgImportVal&>(d);
        shown = dialog.position == &pageOwner;
        ui.Click(dialog.removeAllButton.m_hWnd);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    cells.PressCellButton(grid(), 1, 5);
    EXPECT_TRUE(shown);
    for (int i = 0; i < pageOwner.sheet.GetEntryCount(); ++i) {
        const auto* e = pageOwner.sheet.GetEntry(i);
        EXPECT_TRUE(!e || e->type != CVarDef::kImpVal);
    }
    EXPECT_NE(grid().GetButtonText(1, 5), "Auswahl");
}

}  // namespace

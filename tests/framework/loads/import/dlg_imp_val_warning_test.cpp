#include <gtest/gtest.h>

#include "framework/loads/import/dlg_imp_val_warning.h"
#include "framework/loads/import/import_resources.h"
#include "platform/ui/testing/ui_driver.h"

class StaleReferences : public ::testing::Test {
protected:
    // Shows the dialog with the lines and runs the script in it; the dialog's result.
    INT_PTR Show(std::vector<std::string> lines, const std::function<void(CDlgImpValWarning&)>& script) {
        dialog.lines = std::move(lines);
        ui.OnModal(kImpValWarningTemplate, [&](CDialog&) { script(dialog); });
        return dialog.DoModal();
    }
    void Press(int id) { ui.Click(CUiDriver::Item(dialog.m_hWnd, id)); }

    CUiDriver ui;
    CDlgImpValWarning dialog;
};

namespace {

const std::vector<std::string> kLines = {"P1\\Auflager\\A [kN] = 3.00", "P1\\Auflager\\B [kN] = 4.00",
                                         "P2\\q [kN/m] = 1.50"};

}  // namespace

TEST_F(StaleReferences, ValuesOfOnePositionAndFolderShareTheirItemsAllExpanded) {
    std::vector<std::string> paths;
    bool expanded = true;
    Show(kLines, [&](CDlgImpValWarning& d) {
        paths = CUiDriver::TreePaths(d.tree);
        for (const char* folder : {"P1", "P1\\Auflager", "P2"}) {
            const HTREEITEM item = CUiDriver::FindPath(d.tree, folder);
            expanded = expanded && item && (d.tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED);
        }
        EXPECT_EQ(d.GetWindowText(), "Wertübernahme");
        Press(IDOK);
    });
    EXPECT_EQ(paths, (std::vector<std::string>{"P1", "P1\\Auflager", "P1\\Auflager\\A [kN] = 3.00",
                                               "P1\\Auflager\\B [kN] = 4.00", "P2", "P2\\q [kN/m] = 1.50"}));
    EXPECT_TRUE(expanded);
}

TEST_F(StaleReferences, RemovingAFolderEmptiesTheLinesOfEveryValueBelowIt) {
    std::vector<std::string> after;
    std::vector<MenuItemView> offered;
    const INT_PTR result = Show(kLines, [&](CDlgImpValWarning& d) {
        ASSERT_TRUE(ui.SelectPath(d.tree, "P1\\Auflager"));
        ui.OnMenu("Übernahme entfernen");
        ASSERT_TRUE(ui.RightClickPath(d.tree, "P1\\Auflager"));
        after = CUiDriver::TreePaths(d.tree);
        if (!ui.Menus().empty()) offered = ui.Menus().back().items;
        Press(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.lines, (std::vector<std::string>{"", "", "P2\\q [kN/m] = 1.50"}));
    EXPECT_EQ(after, (std::vector<std::string>{"P2", "P2\\q [kN/m] = 1.50"}));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].path, "Übernahme entfernen");
}

TEST_F(StaleReferences, RemoveAllClosesAtOnceAsOkWithEveryLineEmpty) {
    const INT_PTR result = Show(kLines, [&](CDlgImpValWarning&) {
        Press(kImpValWarningRemoveAll);  // no OK pressed: the button ends the dialog itself
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.lines, (std::vector<std::string>(3)));
}

TEST_F(StaleReferences, NoMenuWithoutASelectedItemAndCancelReportsCancel) {
    const INT_PTR result = Show({"P5\\x [m] = 1.00"}, [&](CDlgImpValWarning& d) {
        d.tree.SelectItem(nullptr);
        d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.tree.m_hWnd), 0);
        EXPECT_TRUE(ui.Menus().empty());
        Press(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(StaleReferences, HostileDepthStaysBoundedInTheTree) {
    std::string deep = "P";
    for (int i = 0; i < 5000; ++i) deep += "\\f";
    std::size_t depth = 0;
    Show({deep + " [m] = 1.00"}, [&](CDlgImpValWarning& d) {
        for (const std::string& path : CUiDriver::TreePaths(d.tree))
            depth = std::max<std::size_t>(
                depth, static_cast<std::size_t>(std::count(path.begin(), path.end(), '\\')));
        Press(IDOK);
    });
    EXPECT_LE(depth, 31u);
    EXPECT_GT(depth, 0u);
}

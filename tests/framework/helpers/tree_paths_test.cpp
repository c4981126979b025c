#include <gtest/gtest.h>

#include "framework/helpers/tree_paths.h"

namespace {

class TreePaths : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, &parent, 10098));
    }
    HTREEITEM Insert(const std::string& path) {
        HTREEITEM item = nullptr;
        EXPECT_TRUE(InsertTreeItemByPath(&item, path, &tree, TVI_LAST, FALSE));
        return item;
    }
    std::string PathOf(HTREEITEM item) {
        std::string path;
        GetTreeItemPath(&path, &item, &tree);
        return path;
    }
    std::vector<std::string> Paths(const std::vector<HTREEITEM>& items) {
        std::vector<std::string> out;
        for (HTREEITEM h : items) out.push_back(PathOf(h));
        return out;
    }
    CWnd parent;
    CTreeCtrl tree;
};

TEST_F(TreePaths, SearchFollowsTheFirstMatchWithoutBacktracking) {
    tree.InsertItem("A");
    HTREEITEM second = tree.InsertItem("A");
    tree.InsertItem("C", second);
    HTREEITEM out = reinterpret_cast<HTREEITEM>(1);
    EXPECT_FALSE(FindTreeItemByPath(&out, nullptr, "A\\C", &tree, FALSE));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(FindTreeItemByPath(&out, &second, "C", &tree, FALSE));
}

TEST_F(TreePaths, CaseFoldingIsChosenPerCall) {
    HTREEITEM b = Insert("A\\B");
    struct Case {
        const char* path;
        BOOL noCase;
        BOOL found;
    };
    const Case cases[] = {{"a\\b", TRUE, TRUE},
                          {"a\\b", FALSE, FALSE},
                          {"A\\B", FALSE, TRUE},
                          {"A\\B\\C", TRUE, FALSE},
                          {"", FALSE, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HTREEITEM out = nullptr;
        EXPECT_EQ(FindTreeItemByPath(&out, nullptr, c.path, &tree, c.noCase), c.found);
        EXPECT_EQ(out, c.found ? b : nullptr);
    }
}

TEST_F(TreePaths, InsertCreatesMissingParentsOnceAndReturnsTheSameItemAgain) {
    HTREEITEM z = Insert("X\\Y\\Z");
    EXPECT_EQ(PathOf(z), "X\\Y\\Z");
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(Insert("X\\Y\\Z"), z);
    EXPECT_EQ(tree.GetCount(), 3u);
    HTREEITEM out = nullptr;
    EXPECT_FALSE(InsertTreeItemByPath(&out, "", &tree, TVI_LAST, FALSE));
}

TEST_F(TreePaths, InsertWithDataTrimsLeadingBlanksAndSetsDataAndImages) {
    HTREEITEM x = Insert("X");
    HTREEITEM out = nullptr;
    ASSERT_TRUE(InsertTreeItemWithData(&out, "  X", 7, 1, &tree, TVI_LAST, FALSE));
    EXPECT_EQ(out, x);
    int image = 0, selected = 0;
    tree.GetItemImage(out, image, selected);
    EXPECT_EQ(tree.GetItemData(out), 7);
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(InsertTreeItemWithData(&out, "P\\Q", 9, 1, &tree, TVI_LAST, FALSE));
    HTREEITEM p = tree.GetParentItem(out);
    EXPECT_EQ(tree.GetItemData(p), 0);  // created parents carry neither data nor image
    tree.GetItemImage(p, image, selected);
    EXPECT_EQ(image, 0);
}

TEST_F(TreePaths, FirstLevelMatchesByData) {
    HTREEITEM a = Insert("Lastfall 1");
    tree.SetItemData(a, 42);
    HTREEITEM child = Insert("Lastfall 1\\g");
    HTREEITEM out = nullptr;
    EXPECT_TRUE(FindTreeItemByPathOrData(&out, nullptr, " Anders\\g", 42, &tree, FALSE));
    EXPECT_EQ(out, child);
    EXPECT_FALSE(FindTreeItemByPathOrData(&out, nullptr, "   ", 42, &tree, FALSE));
}

TEST_F(TreePaths, DescendantsInPreOrderOrLevelByLevel) {
    for (const char* p : {"A\\A1", "A\\A2\\A21", "B"}) Insert(p);
    std::vector<HTREEITEM> items;
    GetTreeDescendants(nullptr, &tree, items, TRUE);
    EXPECT_EQ(Paths(items), (std::vector<std::string>{"A", "A\\A1", "A\\A2", "A\\A2\\A21", "B"}));
    items.clear();
    GetTreeDescendants(nullptr, &tree, items, FALSE);
    EXPECT_EQ(Paths(items), (std::vector<std::string>{"A", "B", "A\\A1", "A\\A2", "A\\A2\\A21"}));
}

TEST_F(TreePaths, SelectShowsTheItemOrFallsBackToTheFirstVisible) {
    HTREEITEM deep = Insert("A\\B\\C");
    HTREEITEM out = nullptr;
    EXPECT_TRUE(SelectTreeItemByPath(&out, "A\\B\\C", &tree, FALSE));
    EXPECT_EQ(out, deep);
    EXPECT_EQ(tree.GetSelectedItem(), deep);
    EXPECT_TRUE(tree.GetItemState(tree.GetParentItem(deep), TVIS_EXPANDED));
    EXPECT_FALSE(SelectTreeItemByPath(&out, "A\\missing", &tree, FALSE));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootItem());
    EXPECT_FALSE(IsWindowDirty(tree.m_hWnd));  // repainted at once
}

TEST_F(TreePaths, DeleteAnswersWhetherThePathExisted) {
    Insert("A\\B");
    EXPECT_FALSE(DeleteTreeItemByPath("A\\X", &tree, FALSE));
    EXPECT_TRUE(DeleteTreeItemByPath("A", &tree, FALSE));
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(TreePaths, NoWindowNoChange) {
    CTreeCtrl none;
    HTREEITEM out = nullptr;
    EXPECT_FALSE(InsertTreeItemByPath(&out, "A", &none, TVI_LAST, FALSE));
    EXPECT_FALSE(FindTreeItemByPath(&out, nullptr, "A", nullptr, FALSE));
    EXPECT_FALSE(SelectTreeItemByPath(&out, "A", nullptr, FALSE));
}

}  // namespace

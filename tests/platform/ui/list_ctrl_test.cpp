/*
 * Checks a report list inside a dialog: its texts and images, its selection, and the notifications
 * its parent gets. The fixture creates the page from a template, attaches the list object to the
 * control made there and fills in three rows. Tests then act on the list as user or as program,
 * and compare what the page recorded with the selection read back from the list.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

constexpr int kListPage = 9301;
constexpr int kListView = 401;

// Records every LVN_ITEMCHANGED as "item:old->new" of the selected bit.
class CListPage : public CDialog {
public:
    CListPage() : CDialog(kListPage) {}
    std::vector<std::string> changes;

protected:
    // The first member links to the base map, so messages not listed here are still looked up in
    // CDialog. The map is static because the caller gets a pointer to it.
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map{
            CDialog::GetMessageMap(),
            {OnNotifyEntry<CListPage>(LVN_ITEMCHANGED, kListView, &CListPage::OnChanged)}};
        return &map;
    }

private:
    void OnChanged(NMHDR* header, LRESULT* result) {
        // The cast holds because the map sends only LVN_ITEMCHANGED here, whose data begins with
        // the NMHDR.
        const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
        // LVIS_SELECTED is 2, so "1:0->2" means that item 1 became selected. The other state bits
        // are masked out, and a change of focus alone would be recorded with equal numbers on both
        // sides.
        changes.push_back(std::to_string(nm->iItem) + ":" + std::to_string(nm->uOldState & LVIS_SELECTED) +
                          "->" + std::to_string(nm->uNewState & LVIS_SELECTED));
        *result = 0;
    }
};

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogTemplate t;
        t.id = kListPage;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 200;
        t.cy = 100;
        t.items = {{kListView, "SysListView32", "", WS_VISIBLE | WS_TABSTOP | LVS_REPORT, 5, 5, 190, 90}};
        AfxGetResourceTable("list_ctrl_test").AddDialog(t);
        ASSERT_TRUE(page.Create(kListPage));
        // Attaches the list object to the control that the template created, so the page has to
        // exist first.
        ASSERT_TRUE(list.SubclassDlgItem(kListView, &page));
        list.InsertColumn(0, "Position");
        list.InsertColumn(1, "Programm");
        // Inserting at the current count appends the row; the 4 is its image index.
        for (const char* name : {"P1", "P2", "P3"}) list.InsertItem(list.GetItemCount(), name, 4);
        list.SetItemText(1, 1, "ZV-ZIDO");
    }
    // The window goes while page and list still exist. The members are destroyed only later, in
    // reverse order, the list before the page.
    void TearDown() override { page.DestroyWindow(); }

    std::vector<int> Selected() const {
        std::vector<int> out;
        // GetNextSelectedItem returns the item at pos and moves pos on; a null position ends the
        // loop.
        for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
            out.push_back(list.GetNextSelectedItem(pos));
        return out;
    }

    CUiDriver ui;
    CListPage page;
    CListCtrl list;
};

TEST_F(ListViewTest, KeepsColumnsTextsAndImages) {
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "P2");
    EXPECT_EQ(list.GetItemText(1, 1), "ZV-ZIDO");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemImage(2), 4);
    EXPECT_TRUE(list.SetColumnWidth(1, 77));
    EXPECT_EQ(list.GetColumnWidth(1), 77);
    // With three rows the last index is 2. Writing to row 3 fails and adds no row.
    EXPECT_FALSE(list.SetItemText(3, 0, "none"));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListViewTest, StateChangesNotifyWhoeverMadeThem) {
    struct Case {
        const char* name;
        std::function<void(CUiDriver&, CListCtrl&)> act;
        std::vector<std::string> changes;
        std::vector<int> selected;
    };
    // A click on another item first takes the selection from the old one, hence "1:2->0" before
    // "2:0->2". Selecting by program adds to the selection instead. Setting a state that already
    // holds sends nothing, and a click on the missing item 5 is turned down.
    const Case cases[] = {
        {"user clicks an item", [](CUiDriver& u, CListCtrl& l) { u.SelectItem(l, 1); }, {"1:0->2"}, {1}},
        {"user clicks another item",
         [](CUiDriver& u, CListCtrl& l) {
             u.SelectItem(l, 1);
             u.SelectItem(l, 2);
         },
         {"1:0->2", "1:2->0", "2:0->2"},
         {2}},
        {"program selects two",
         [](CUiDriver&, CListCtrl& l) {
             l.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
             l.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
         },
         {"0:0->2", "2:0->2"},
         {0, 2}},
        {"program sets an unchanged state",
         [](CUiDriver&, CListCtrl& l) { l.SetItemState(0, 0, LVIS_SELECTED); },
         {},
         {}},
        {"user clicks beyond the items",
         [](CUiDriver& u, CListCtrl& l) { EXPECT_FALSE(u.SelectItem(l, 5)); },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index -1 addresses all items. The cases share one list, so each begins by clearing the
        // selection; that can notify the page as well, so the record is emptied afterwards.
        list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        page.changes.clear();
        c.act(ui, list);
        EXPECT_EQ(page.changes, c.changes);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(list.GetSelectedCount(), c.selected.size());
    }
}

TEST_F(ListViewTest, InsertingASelectedItemSendsNothing) {
    LVITEM item;
    // The mask says which members count, and stateMask which bits of the state do.
    item.mask = LVIF_TEXT | LVIF_STATE;
    item.iItem = 0;
    item.pszText = "P0";
    item.state = LVIS_SELECTED;
    item.stateMask = LVIS_SELECTED;
    EXPECT_EQ(list.InsertItem(&item), 0);
    EXPECT_TRUE(page.changes.empty());
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    // The new row took index 0, so P1 moved down to 1.
    EXPECT_EQ(list.GetItemText(1, 0), "P1");
}

}  // namespace

// The page check leads each message of a type's check to the grid its type's pages number it
// by: the grids the type hands over, for the variant of its pages, and none where the type
// names no grid.
#include "modules/kesbran/types/type_input_check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "tests/connection/calc/fixture_h1.h"

namespace {

// A dialog stand-in that records the grids a message asks for.
class TargetView : public CTypePageView {
public:
    bool IsTypePageShown(const std::string&, ETypePageRole) const override { return false; }
    int FocusedLoadRow(const std::string&) const override { return -1; }
    bool HasPreview() const override { return false; }
    bool IsPreviewShown() const override { return false; }
    CZEVGridCtrl* CheckTarget(const std::string& type, int tab, int controlId, int entry, bool rowsAreEntries,
                              int& row) const override {
        asked.push_back(type + " tab " + std::to_string(tab) + " control " + std::to_string(controlId) +
                        " entry " + std::to_string(entry) + (rowsAreEntries ? " rows" : ""));
        row = -1;
        return nullptr;
    }
    mutable std::vector<std::string> asked;
};

class TypeInputCheckTest : public ShippedMaterials {
protected:
    // A hanger whose weld has no length and whose hung beam has no width: messages on several
    // grids.
    static HangerSpec Faulty() {
        HangerSpec s;
        s.al = 0;
        s.beam.b = 0;
        return s;
    }
    static CPlausiMessageList Messages(const HangerDocument& position) {
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(position.input, position.input, &messages, TRUE);
        return messages;
    }
};

TEST_F(TypeInputCheckTest, MessagesLeadToTheGridsTheTypeHandsOver) {
    const HangerDocument position(Faulty());
    const CPlausiMessageList messages = Messages(position);
    std::set<int> grids;
    for (const CPlausiMessages& m : messages) grids.insert(m.m_nGrid);
    ASSERT_GE(grids.size(), 2u);
    // every grid but the first is named, each by a control of its own; a row of another
    // variant before it is passed over
    const int unnamed = *grids.begin();
    std::vector<SCheckGrid> table;
    for (int g : grids) {
        if (g == unnamed) continue;
        table.push_back({1, g, 5000 + g});
        table.push_back({kAnyKind, g, 1000 + g, g % 2 == 0});
    }
    TargetView view;
    CPlauCtrlV2 list;
    const BOOL ok = CheckTypeInput(ZVDOM_GetDocument(position.input), &list, {&view, "H1", 0, table});
    EXPECT_FALSE(ok);
    ASSERT_EQ(list.GetMessageCount(), static_cast<int>(messages.size()));
    std::vector<std::string> expected;
    for (const CPlausiMessages& m : messages) {
        if (m.m_nGrid == unnamed) continue;
        expected.push_back("H1 tab " + std::to_string(m.m_nPage) + " control " +
                           std::to_string(1000 + m.m_nGrid) + " entry " + std::to_string(m.m_nItem) +
                           (m.m_nGrid % 2 == 0 ? " rows" : ""));
    }
    EXPECT_EQ(view.asked, expected);
}

TEST_F(TypeInputCheckTest, TheVariantOfThePagesPicksItsRows) {
    const HangerDocument position(Faulty());
    const CPlausiMessageList messages = Messages(position);
    ASSERT_FALSE(messages.empty());
    const int grid = messages.front().m_nGrid;
    const SCheckGrid table[] = {{0, grid, 100}, {1, grid, 200}};
    for (const int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        TargetView view;
        CPlauCtrlV2 list;
        CheckTypeInput(ZVDOM_GetDocument(position.input), &list, {&view, "H1", variant, table});
        int asked = 0;
        for (const std::string& a : view.asked) {
            ++asked;
            EXPECT_NE(a.find(variant == 0 ? "control 100 " : "control 200 "), std::string::npos) << a;
        }
        // a variant without rows leads nowhere
        if (variant == 2) {
            EXPECT_EQ(asked, 0);
        } else {
            EXPECT_GT(asked, 0);
        }
    }
}

// Without grids, or without the pages, the messages lead to their tab only; the list keeps them.
TEST_F(TypeInputCheckTest, WithoutGridsTheMessagesStay) {
    const HangerDocument position(Faulty());
    const std::size_t count = Messages(position).size();
    ASSERT_GT(count, 0u);
    TargetView view;
    CPlauCtrlV2 list;
    EXPECT_FALSE(CheckTypeInput(ZVDOM_GetDocument(position.input), &list, {&view, "H1", 0, {}}));
    EXPECT_TRUE(view.asked.empty());
    EXPECT_EQ(list.GetMessageCount(), static_cast<int>(count));
    const SCheckGrid table[] = {{kAnyKind, 0, 100}};
    CPlauCtrlV2 second;
    EXPECT_FALSE(CheckTypeInput(ZVDOM_GetDocument(position.input), &second, {nullptr, "H1", 0, table}));
    EXPECT_EQ(second.GetMessageCount(), static_cast<int>(count));
}

}  // namespace

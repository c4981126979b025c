// Every connection type of the type list is built: its template elements, its data object and
// its input pages on each tab of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "connection/pemo/connection_types.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "modules/kesbran/shell/zarn_dlg.h"

namespace {

TEST(ConnectionTypes, EveryListedTypeIsBuilt) {
    CZarnData data;
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        EXPECT_TRUE(CZarnData::IsTypeBuilt(t.token));
        EXPECT_FALSE(CZarnData::TemplateElementsOf(t.token).empty());
        EXPECT_NE(data.GetTypeObject(t.token), nullptr);
    }
    for (const char* name : {"", "H0", "H11", "h1", "Q1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CZarnData::IsTypeBuilt(name));
        EXPECT_EQ(data.GetTypeObject(name), nullptr);
    }
}

// Each type's data object is its own, not a neighbour's.
TEST(ConnectionTypes, EachTypeHasItsOwnObject) {
    CZarnData data;
    EXPECT_EQ(data.GetTypeObject("H1"), &data.m_Hanger);
    EXPECT_EQ(data.GetTypeObject("H9"), &data.m_Compression);
    EXPECT_EQ(data.GetTypeObject("H10"), &data.m_GluedInRods);
    std::vector<const CBasis*> seen;
    for (const SConnectionType& t : kConnectionTypes) {
        const CBasis* object = data.GetTypeObject(t.token);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), object), 0) << t.token;
        seen.push_back(object);
    }
}

TEST(ConnectionTypes, EveryListedTypeHasPagesOnItsTabs) {
    const std::span<const SPageSlot> slots = CZarnDlg::Slots();
    const std::span<const STabPage> pages = CZarnDlg::TabPageTable();
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        int shown = 0;
        for (const STabPage& p : pages) {
            if (std::string(p.type) != t.token) continue;
            ++shown;
            ASSERT_GE(p.slot, 0);
            ASSERT_LT(static_cast<std::size_t>(p.slot), slots.size());
            const SPageSlot& slot = slots[static_cast<std::size_t>(p.slot)];
            EXPECT_NE(slot.make, nullptr);
            // its settings page is its own (a geometry page may be another type's: the beam
            // support on a sill shows the compression's)
            if (p.tab == 1) EXPECT_EQ(std::string(slot.type), t.token);
        }
        // the settings page and at least geometry, loads and results
        EXPECT_GE(shown, 4);
    }
}

}  // namespace

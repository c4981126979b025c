// The roof details' rows in the connection grids, on the roof's pages in the main dialog.
#include "modules/kesbran/pages/da_grid_rows_h8.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/da_auskl_h8.h"
#include "modules/kesbran/pages/da_first_h8.h"
#include "modules/kesbran/pages/da_kehlb_h8.h"
#include "modules/kesbran/roof/dach.h"
#include "tests/modules/kesbran/pages/page_fixture.h"

namespace da_grid_rows_h8_test {
namespace {

class RoofRows : public ZarnDlgHost {
protected:
    // The notched-support page of the roof sample, shown.
    CDaAuskl& NotchPage() {
        SetData(Open("roof_h8.zvx"));
        EXPECT_TRUE(driver.SelectTab(m_dialog->Tabs(), 4));
        auto* page = dynamic_cast<CDaAuskl*>(m_dialog->Page(m_dialog->SlotOnTab(4)));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    CUiDriver driver;
    CGridDriver cells{driver};
};

TEST_F(RoofRows, EachDetailsLoadsHaveTheirColumns) {
    CDaAuskl& page = NotchPage();
    struct Case {
        int code;
        std::size_t columns;
        std::string classLabel;
    };
    for (const Case& c : {Case{81, 4, ""}, {82, 7, ""}, {83, 5, ""}, {84, 7, ""}, {85, 10, "KLED"}}) {
        SCOPED_TRACE(c.code);
        const std::unique_ptr<ILoadRows> rows = RoofLoadRows(page, c.code);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->Columns().labels.size(), c.columns);
        EXPECT_EQ(rows->ClassLabel() ? std::string(rows->ClassLabel()) : std::string(), c.classLabel);
        // the page keeps the detail's loads: one case stays without a message, no new record
        EXPECT_TRUE(rows->DeletesQuietly());
        EXPECT_TRUE(rows->PreviewOnSelect());
        EXPECT_EQ(rows->TypeObject(), nullptr);
    }
    EXPECT_EQ(RoofLoadRows(page, 86), nullptr);
    // the page's own grid shows its detail's load cases
    const std::unique_ptr<ILoadList> loads = page.m_loads.Loads();
    ASSERT_GE(loads->Size(), 2);
    EXPECT_EQ(page.m_loads.ColumnCount(), 7);
    EXPECT_EQ(page.m_loads.GetRowCount(), loads->Size());
}

TEST_F(RoofRows, FastenerRowsOfTheRidgeAndTheCollarBeamJoint) {
    SetData(Open("roof_h8.zvx"));
    CDach& roof = m_dialog->m_data.m_Roof;
    struct Case {
        int code;
        std::string title;
        bool steel;
        const char* boltHeader;
    };
    for (const Case& c : {Case{81, "Verbindungsmittel", false, nullptr},
                          {82, "Verbindungsmittel am Kehlbalken", true, "Bolzen"},
                          {83, "Verbindungsmittel am Sparren", true, "Bolzen"}}) {
        SCOPED_TRACE(c.code);
        const std::unique_ptr<IFastenerRows> rows = RoofFastenerRows(&roof, c.code);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->Layout().title, c.title);
        EXPECT_EQ(rows->Layout().steel, c.steel);
        EXPECT_EQ(rows->Layout().boltHeader == nullptr, c.boltHeader == nullptr);
        // the roof draws the current detail again after an edit
        EXPECT_EQ(rows->TypeObject(), &roof);
    }
    EXPECT_EQ(RoofFastenerRows(&roof, 84), nullptr);
    // the ridge point's rows bind the current ridge point's group
    ASSERT_GE(roof.IFi, 0);
    ASSERT_LT(roof.IFi, roof.AnzFirst());
    EXPECT_EQ(RoofFastenerRows(&roof, 81)->Bind().group,
              &roof.m_first[static_cast<std::size_t>(roof.IFi)].Gruppe);
    // without a roof the rows bind no group
    EXPECT_EQ(RoofFastenerRows(nullptr, 81)->Bind().group, nullptr);
}

// A count typed or a box ticked in a roof detail's fastener grid draws the roof again, as a
// choice in it does.
TEST_F(RoofRows, AnEditInTheFastenerGridsDrawsTheRoofAgain) {
    SetData(Open("roof_h8.zvx"));
    const int ridgeTab = TabIndex(TabTitles(), "Firstpunkt");
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), ridgeTab));
    auto* ridge = dynamic_cast<CDaFirst*>(m_dialog->Page(m_dialog->SlotOnTab(ridgeTab)));
    ASSERT_NE(ridge, nullptr);
    ridge->SelectTab(3);
    m_preview->m_graph2D.Clear();
    ASSERT_TRUE(cells.TypeIntoCell(ridge->m_fasteners, ridge->m_fasteners.RowOf(CVerbBasisGrid::kRowAlong), 1,
                                   "1", CellEditEnd::Tab));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());

    const int collarTab = TabIndex(TabTitles(), "Kehlbalkenanschluss");
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), collarTab));
    auto* collar = dynamic_cast<CDaKehlb*>(m_dialog->Page(m_dialog->SlotOnTab(collarTab)));
    ASSERT_NE(collar, nullptr);
    collar->SelectTab(2);
    m_preview->m_graph2D.Clear();
    ASSERT_TRUE(cells.TypeIntoCell(collar->m_fastRafter,
                                   collar->m_fastRafter.RowOf(CVerbBasisGrid::kRowAlong), 1, "1",
                                   CellEditEnd::Tab));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
}

}  // namespace
}  // namespace da_grid_rows_h8_test

// The spacing grid as a user edits it: values typed into the "Ist" column, the "<<" button,
// the rows a mode shows, on the lap joint, splice plate and slotted plate samples.
#include "modules/kesbran/pages/abstaende2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace spacing_grid {
namespace {

// Types values into the spacing grid and presses its button, then compares the bound fastener
// group, the cell texts and the recorded message boxes. Most tests read a sample into a connection
// type, hand it over with SetData and call Bind with the type's code; from then on Group() gives
// the group that the edits act on. Expected values are mostly taken from the group's own minima,
// so few of the checks depend on fixed numbers from the samples.
constexpr const char* kM1 =
    "Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird korrigiert.";

// The page the grid sits on: the count of the rows it was told were cut.
class SpacingOwner : public ISpacingGridOwner {
public:
    // The number passed is the count of rows that remain after the cut, not of those removed: the
    // last test expects it to equal the rows that fit.
    void OnSpacingRowsCorrected(int rows) override { reported = rows; }
    // No row count is negative, so -1 still standing after an edit means that the grid never
    // called back.
    int reported = -1;
};

class SpacingGridTest : public ShippedMaterials {
protected:
    // The base fixture goes first. The parent window must exist before the grid, which is created
    // as its child.
    void SetUp() override {
        ShippedMaterials::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "Geometrie", WS_POPUP | WS_VISIBLE, RECT{0, 0, 500, 400},
                                    nullptr, 0));
        ASSERT_TRUE(grid.Create(RECT{0, 0, 400, 240}, &parent, 26024));
    }
    // A test may read several samples, so each handle is kept and closed here, before the base
    // fixture is torn down.
    void TearDown() override {
        for (const ZVHANDLE d : documents) ZVDOM_CloseDoc(d);
        ShippedMaterials::TearDown();
    }
    template <class Type>
    void Read(Type& type, const char* sample) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + sample));
        documents.push_back(doc);
        type.ReadData(doc, 2017.01);
    }
    // SetData has to come before this. The code selects which of the types handed over is shown,
    // FillGrid builds its rows, and ExchangeData(FALSE) then puts the group's values into them.
    void Bind(int code) {
        grid.SetType(code);
        grid.FillGrid();
        grid.ExchangeData(FALSE);
    }
    int Row(int item) const { return CAbstaende2::RowOfItem(item); }
    bool Shown(int item) { return grid.IsRowShown(Row(item)) != FALSE; }
    // Four decimals keep the small offsets the tests type, such as 0.0005 below a minimum, which
    // the one decimal shown in the cell would lose. A failed ASSERT_TRUE leaves only this helper,
    // and the calling test runs on.
    void Type(int item, double value) {
        ASSERT_TRUE(cells.TypeIntoCell(grid, Row(item), CAbstaende2::kColIst, Format("%.4f", value)));
    }

    // The order of these members matters: the grid driver is built on the UI driver and the grid
    // on its owner, so each must be declared after what it refers to.
    CUiDriver ui;
    CGridDriver cells{ui};
    CWnd parent;
    SpacingOwner owner;
    CAbstaende2 grid{owner};
    BoxRecorder boxes;
    std::vector<ZVHANDLE> documents;
};

TEST_F(SpacingGridTest, RowsMapToItemsBothWays) {
    // Items and rows do not run in parallel: item 4 sits in row 6 and item 5 in row 5. Row 0 holds
    // the column headings, so the items start at row 1.
    const int rows[] = {1, 2, 3, 4, 6, 5};
    for (int item = 0; item < CAbstaende2::kItemCount; ++item) {
        EXPECT_EQ(CAbstaende2::RowOfItem(item), rows[item]);
        EXPECT_EQ(CAbstaende2::ItemOfRow(rows[item]), item);
    }
    // Both mappings answer -1 for anything outside the table, the heading row included.
    EXPECT_EQ(CAbstaende2::RowOfItem(6), -1);
    EXPECT_EQ(CAbstaende2::RowOfItem(-1), -1);
    EXPECT_EQ(CAbstaende2::ItemOfRow(0), -1);
    // an item beyond the table moves no focus and throws nothing
    CSchlitz slotted;
    grid.SetData(&slotted);
    Bind(5);
    grid.GotoItem(9, 1);
    grid.GotoItem(0, 7);
    grid.GotoItem(CAbstaende2::kItemAus, 1);
    EXPECT_EQ(grid.GetFocusRow(), Row(CAbstaende2::kItemAus));
}

TEST_F(SpacingGridTest, ShowsTheGroupsSpacingsAndMinima) {
    CSchlitz slotted;
    Read(slotted, "slotted_plate_h5.zvx");
    grid.SetData(&slotted);
    Bind(5);
    const CVerbind& g = slotted.m_groups[0];
    // The actual spacing is shown with one decimal and the minimum with two, each with its unit,
    // so the texts must be formatted differently.
    EXPECT_EQ(grid.GetItemText(Row(CAbstaende2::kItemAup), 1), Format("%.1lf cm", g.aup.GetValue()));
    EXPECT_EQ(grid.GetItemText(Row(CAbstaende2::kItemArs), 2), Format("%.2lf cm", g.min_ars.GetValue()));
    EXPECT_EQ(grid.GetItemText(Row(CAbstaende2::kItemButton), 2), "<<");
    EXPECT_EQ(grid.GetItemText(0, 1), "Ist");
    // The width available to the rows is the member's h, and the length is its b.
    EXPECT_DOUBLE_EQ(grid.AvailableWidth(), slotted.balken.h.GetValue());
    EXPECT_DOUBLE_EQ(grid.AvailableLength(), slotted.balken.b.GetValue());
    for (int item = 0; item < CAbstaende2::kItemCount; ++item) EXPECT_TRUE(Shown(item)) << item;
}

// The tolerance lies between the two offsets used. With a minimum of 4.0, a typed 3.9995 stays as
// it is without a message, while 3.998 becomes 4.0 and raises one.
TEST_F(SpacingGridTest, ASpacingJustBelowItsMinimumIsAcceptedFurtherBelowCorrected) {
    struct Case {
        const char* sample;
        int code;
        int item;
        double below;
        bool corrected;
    };
    const Case cases[] = {
        {"splice_plate_h4.zvx", 4, CAbstaende2::kItemAup, 0.0005, false},
        {"splice_plate_h4.zvx", 4, CAbstaende2::kItemAup, 0.002, true},
        {"splice_plate_h4.zvx", 4, CAbstaende2::kItemArp, 0.0005, false},
        {"splice_plate_h4.zvx", 4, CAbstaende2::kItemArp, 0.002, true},
        {"lap_joint_h2.zvx", 2, CAbstaende2::kItemAup, 0.0005, false},
        {"lap_joint_h2.zvx", 2, CAbstaende2::kItemAup, 0.002, true},
        {"slotted_plate_h5.zvx", 5, CAbstaende2::kItemArp, 0.002, true},
    };
    // Each case reads its sample into new objects, so a correction made in one case cannot carry
    // over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%s item %d %.4f below", c.sample, c.item, c.below));
        CBlatt lap;
        CLasche splice;
        CSchlitz slotted;
        if (c.code == 2) {
            Read(lap, c.sample);
            grid.SetData(&lap);
        } else if (c.code == 4) {
            Read(splice, c.sample);
            grid.SetData(&splice);
        } else {
            Read(slotted, c.sample);
            grid.SetData(&slotted);
        }
        Bind(c.code);
        CVerbind& g = *grid.Group();
        // The table holds only kItemAup and kItemArp, so whatever is not the first is taken as the
        // second. Both are references and show the group's state after the edit.
        CDouble& ist = c.item == CAbstaende2::kItemAup ? g.aup : g.arp;
        const CDouble& minimum = c.item == CAbstaende2::kItemAup ? g.min_aup : g.min_arp;
        const double typed = minimum.GetValue() - c.below;
        // The recorder is shared by all cases, and the comparison below expects exactly one text.
        boxes.texts.clear();
        Type(c.item, typed);
        if (c.corrected) {
            EXPECT_EQ(boxes.texts, std::vector<std::string>{kM1});
            EXPECT_DOUBLE_EQ(ist.GetValue(), minimum.GetValue());
            EXPECT_EQ(grid.GetItemText(Row(c.item), 1), Format("%.1lf cm", minimum.GetValue()));
        } else {
            EXPECT_TRUE(boxes.texts.empty());
            // The value has passed through text with four decimals and back, hence a small
            // tolerance instead of an exact comparison.
            EXPECT_NEAR(ist.GetValue(), typed, 1e-9);
        }
    }
}

TEST_F(SpacingGridTest, TheButtonPutsTheMinimaInAndCentresTheRows) {
    CLasche splice;
    Read(splice, "splice_plate_h4.zvx");
    grid.SetData(&splice);
    Bind(4);
    CVerbind& g = *grid.Group();
    // Each spacing is raised by a different amount, so none starts at its minimum and a missed
    // reset would show.
    g.aup = g.min_aup.GetValue() + 3;
    g.arp = g.min_arp.GetValue() + 2;
    g.aus = g.min_aus.GetValue() + 1;
    // The group was changed behind the grid's back, so the cells are refreshed before the button
    // is pressed.
    grid.ExchangeData(FALSE);
    cells.PressCellButton(grid, Row(CAbstaende2::kItemButton), CAbstaende2::kColMinimum);
    EXPECT_DOUBLE_EQ(g.aup.GetValue(), g.min_aup.GetValue());
    EXPECT_DOUBLE_EQ(g.arp.GetValue(), g.min_arp.GetValue());
    EXPECT_DOUBLE_EQ(g.aus.GetValue(), g.min_aus.GetValue());
    // The narrower of member and splice plate limits the rows.
    const double width = std::min(splice.balken.h.GetValue(), splice.lasche.h.GetValue());
    // What the row spacings leave of the width is split evenly between both edges: a width of 20
    // with 3 rows 4 apart leaves (20 - 2 * 4) / 2 = 6 on each side.
    EXPECT_DOUBLE_EQ(g.ars.GetValue(), (width - (g.AnzS - 1) * g.min_aus.GetValue()) / 2);
    EXPECT_EQ(grid.GetItemText(Row(CAbstaende2::kItemArs), 1), Format("%.1lf cm", g.ars.GetValue()));
}

TEST_F(SpacingGridTest, TheSteelEdgeDistanceHasItsOwnMessage) {
    CSchlitz slotted;
    Read(slotted, "slotted_plate_h5.zvx");
    grid.SetData(&slotted);
    Bind(5);
    CVerbind& g = *grid.Group();
    Type(CAbstaende2::kItemAbr, g.min_abr.GetValue() - 0.5);
    // Fatal on purpose, as the next check reads the first text.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(
        boxes.texts[0],
        "Der gewählte Abstand zum Stahlblechrand ist kleiner als der erforderliche Mindestabstand!\nDer "
        "Wert wird korrigiert.");
    EXPECT_DOUBLE_EQ(g.abr.GetValue(), g.min_abr.GetValue());
}

TEST_F(SpacingGridTest, RowsFollowTheMode) {
    struct Case {
        int code;
        bool nachweis;
        int bemAuf;
        std::vector<bool> shown;  // items 0 to 5
        const char* title;
    };
    // Without verification and with BemAuf 0 there is nothing to show, so all rows vanish and the
    // title changes. Item 5 appears under code 5 only, and under code 2 item 3 depends on the
    // mode.
    const Case cases[] = {
        {5, true, 0, {true, true, true, true, true, true}, "Abstände der Verbindungsmittel"},
        {5, false, 0, {false, false, false, false, false, false}, "Bemessung auf Abstände"},
        {5, false, 1, {true, true, true, true, true, true}, "Abstände der Verbindungsmittel"},
        {4, true, 0, {true, true, true, true, true, false}, "Abstände der Verbindungsmittel"},
        {4, false, 0, {false, false, false, false, false, false}, "Bemessung auf Abstände"},
        {2, true, 0, {true, true, true, false, true, false}, "Abstände der Verbindungsmittel"},
        {2, false, 2, {true, true, true, true, true, false}, "Abstände der Verbindungsmittel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("type %d Nachweis %d BemAuf %d", c.code, c.nachweis, c.bemAuf));
        CBlatt lap;
        CLasche splice;
        CSchlitz slotted;
        lap.Nachweis = splice.Nachweis = slotted.Nachweis = c.nachweis;
        lap.BemAuf = splice.BemAuf = slotted.BemAuf = c.bemAuf;
        // All three types are handed over each time, which shows that the code given to Bind alone
        // decides whose mode counts.
        grid.SetData(&lap);
        grid.SetData(&splice);
        grid.SetData(&slotted);
        Bind(c.code);
        for (int item = 0; item < CAbstaende2::kItemCount; ++item)
            EXPECT_EQ(Shown(item), c.shown[static_cast<std::size_t>(item)]) << "item " << item;
        EXPECT_EQ(grid.GetHeaderGrid().GetItemText(0, 0), c.title);
        EXPECT_EQ(grid.GetItemText(0, 1), c.nachweis || c.bemAuf ? "Ist" : "");
    }
}

TEST_F(SpacingGridTest, OneRowAndOneFastenerKeepFiniteSpacings) {
    // a single fastener: nothing to spread, the row in the middle of the member
    for (const int item : {CAbstaende2::kItemAus, CAbstaende2::kItemArs, CAbstaende2::kItemAup}) {
        SCOPED_TRACE(item);
        CLasche splice;
        Read(splice, "splice_plate_h4.zvx");
        for (CVerbind& g : splice.m_groups) {
            g.AnzF = 1;
            g.AnzS = 1;
            // The total has to follow the two counts just set.
            g.UpdateCount();
        }
        grid.SetData(&splice);
        Bind(4);
        CVerbind& g = *grid.Group();
        // Kept from before the edit: with a single row there is no spacing to spread, so typing
        // another item must leave this one alone.
        const double aus = g.aus.GetValue();
        // an edge distance far below its minimum and a spacing below it
        Type(item, item == CAbstaende2::kItemArs ? 0.1 : 0.2);
        for (const CDouble* v : {&g.aup, &g.arp, &g.aus, &g.ars}) {
            EXPECT_TRUE(std::isfinite(v->GetValue()));
        }
        if (item != CAbstaende2::kItemAup) {
            EXPECT_DOUBLE_EQ(g.ars.GetValue(), grid.AvailableWidth() / 2);
        }
        if (item != CAbstaende2::kItemAus) {
            EXPECT_DOUBLE_EQ(g.aus.GetValue(), aus);
        }
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(grid.GetItemText(row, 1).find("nan"), std::string::npos);
        }
    }
    // With one row or none there is no gap to divide by, so the last argument comes back
    // unchanged. Three rows have two gaps: (20 - 2 * 4) / 2 = 6.
    EXPECT_DOUBLE_EQ(CAbstaende2::SpreadSpacing(20, 4, 1, 3.5), 3.5);
    EXPECT_DOUBLE_EQ(CAbstaende2::SpreadSpacing(20, 4, 0, 3.5), 3.5);
    EXPECT_DOUBLE_EQ(CAbstaende2::SpreadSpacing(20, 4, 3, 3.5), 6.0);
    // One row or none sits at half the width whatever the spacing; three rows 4 apart leave (20 -
    // 8) / 2 = 6 at each edge.
    EXPECT_DOUBLE_EQ(CVerbind::CentredEdge(20, 1, 7), 10.0);
    EXPECT_DOUBLE_EQ(CVerbind::CentredEdge(20, 0, 7), 10.0);
    EXPECT_DOUBLE_EQ(CVerbind::CentredEdge(20, 3, 4), 6.0);
}

TEST_F(SpacingGridTest, RowsThatNoLongerFitAreCutAndReported) {
    CLasche splice;
    Read(splice, "splice_plate_h4.zvx");
    CVerbind& g0 = splice.m_groups[0];
    g0.AnzS = 12;
    g0.UpdateCount();
    grid.SetData(&splice);
    Bind(4);
    CVerbind& g = *grid.Group();
    const double width = grid.AvailableWidth();
    // the edge distance at its minimum spreads the twelve rows closer than their minimum: the
    // spacing goes back to the minimum, and the rows that then no longer fit are cut
    Type(CAbstaende2::kItemArs, g.min_ars.GetValue());
    EXPECT_DOUBLE_EQ(g.aus.GetValue(), g.min_aus.GetValue());
    const int fits = g.GetMaxRowsInWidth(width);
    // If all twelve rows fitted, nothing would be cut and the checks below would prove nothing.
    ASSERT_LT(fits, 12);
    EXPECT_EQ(g.AnzS, fits);
    EXPECT_EQ(owner.reported, fits);
    EXPECT_EQ(g.Anz, g.AnzF * g.AnzS);
    // Searched for rather than compared with the whole list, since the corrected spacing may raise
    // a message of its own.
    EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(),
                        "Die gewählte Anzahl an Verbindungsmittel passt senkrecht zur Faser nicht in das "
                        "Bauteil!\nDer Wert wird korrigiert."),
              boxes.texts.end());
}

}  // namespace
}  // namespace spacing_grid

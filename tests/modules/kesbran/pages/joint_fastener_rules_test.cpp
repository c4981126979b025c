// The rules a choice in the fastener grid runs for the lap joint, splice plate and slotted
// plate: rows across cut to what fits, the count along cut to what the distance between the
// groups leaves, never to no fastener at all.
#include "modules/kesbran/pages/joint_fastener_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace fastener_rules {
namespace {

TEST(CountInDistance, TheWholeSpacingsThatFitAndAtLeastOne) {
    struct Case {
        double distance, spacing;
        int count, expected;
    };
    const Case cases[] = {
        {10.0, 4.0, 5, 2},     {12.0, 4.0, 5, 3},
        {3.0, 4.0, 5, 1},      {0.0, 4.0, 5, 1},
        {10.0, 0.0, 5, 5},     {10.0, -1.0, 5, 5},
        {1e300, 1e-300, 5, 5}, {1e9, 1.0, 5, CVerbind::kMaxPerDirection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " / " + std::to_string(c.spacing));
        EXPECT_EQ(CountInDistance(c.distance, c.spacing, c.count), c.expected);
    }
}

class FastenerRulesTest : public ShippedMaterials, public IFastenerChoiceView {
protected:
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
    // What the rules show on the page, recorded.
    void ReloadSpacing() override { ++reloads; }
    void ShowFastenerCount(int id, int value) override { shown.push_back({id, value}); }
    IFastenerChoiceView& View() { return *this; }
    struct Shown {
        int id, value;
        bool operator==(const Shown&) const = default;
    };
    std::vector<ZVHANDLE> documents;
    int reloads = 0;
    std::vector<Shown> shown;
    BoxRecorder boxes;
};

// Two groups a side at a distance too short for the count along the grain: the count the
// distance leaves, not none (the slotted plate's rule set it to 0).
TEST_F(FastenerRulesTest, TheSlottedPlatesCountAlongIsWhatTheDistanceLeaves) {
    CSchlitz slotted;
    Read(slotted, "slotted_plate_h5.zvx");
    slotted.Gelenkig = false;
    slotted.Nachweis = true;
    CVerbind& g = slotted.m_groups[0];
    g.AnzF = 6;
    g.UpdateCount();
    slotted.Abstand = 2.5 * g.aup.GetValue();
    SlottedFastenerChoice(slotted, CVerbBasisGrid::kRowSteel, View());
    EXPECT_EQ(g.AnzF, 2);
    EXPECT_EQ(g.Anz, g.AnzF * g.AnzS);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), (Shown{CVerbBasisGrid::kRowAlong, 2}));
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "Der Abstand der Gruppen ist für diese Anzahl zu klein!");
}

TEST_F(FastenerRulesTest, TheSplicePlatesRowsAcrossAreCutToWhatFits) {
    CLasche splice;
    Read(splice, "splice_plate_h4.zvx");
    CVerbind& g = splice.m_groups[0];
    g.AnzS = 20;
    g.UpdateCount();
    SpliceFastenerChoice(splice, CVerbBasisGrid::kRowDiameter, View());
    const int fits = g.GetMaxRowsInWidth(std::min(splice.balken.h.GetValue(), splice.lasche.h.GetValue()));
    EXPECT_EQ(g.AnzS, fits);
    EXPECT_LT(fits, 20);
    EXPECT_NE(std::find(shown.begin(), shown.end(), Shown{CVerbBasisGrid::kRowAcross, fits}), shown.end());
    EXPECT_GE(reloads, 1);
    // the spacings are at least their minima after a new diameter
    EXPECT_GE(g.aup.GetValue(), g.min_aup.GetValue());
    EXPECT_GE(g.aus.GetValue(), g.min_aus.GetValue());
}

}  // namespace
}  // namespace fastener_rules

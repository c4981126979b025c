// The kind sketches of the beam support and the column foot as a user clicks them, and where
// a click on a drawn element of the four kind-dependent types leads.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/connection/design/design_fixture.h"

namespace {

// A dialog stand-in that records where the type sends the focus and which page it reloads.
class RecordingView : public CTypePageView {
public:
    bool IsTypePageShown(const std::string&, ETypePageRole role) const override { return role == shown; }
    int FocusedLoadRow(const std::string&) const override { return -1; }
    bool HasPreview() const override { return false; }
    bool IsPreviewShown() const override { return false; }
    void GotoPickTarget(const std::string& type, const SPickFocus& t) const override {
        jumps.push_back(type + " " + std::to_string(t.grid) +
                        (t.entry == SPickFocus::kFocusedRow ? " column " + std::to_string(t.column)
                                                            : " entry " + std::to_string(t.entry)));
    }
    void ReloadTypePage(const std::string& type, ETypePageRole) override { reloads.push_back(type); }

    ETypePageRole shown = ETypePageRole::Settings;
    mutable std::vector<std::string> jumps;
    std::vector<std::string> reloads;
};

// Inside a kind's frame, clear of its picture: what a click on the frame hits.
struct SFramePoint {
    int kind;
    double x, y;
};
constexpr SFramePoint kBeamSupportFrames[] = {{0, 90, 90}, {1, 160, 90}, {2, 90, -90}, {3, 160, -90}};

class KindSketchTest : public ShippedMaterials {
protected:
    CPlotarin2D graph{800, 600};
    RecordingView view;
};

TEST_F(KindSketchTest, BeamSupportFramesArePickableByCode) {
    struct Case {
        int norm, nad;
        int picks[4];  // the pick code a click on each kind's frame finds, 0 for none
    };
    const Case cases[] = {
        {2, 0, {101, 102, 103, 0}},  // DIN EN 1995: formed part, compression, notch
        {2, 1, {101, 102, 103, 104}},
        {2, 2, {0, 102, 103, 0}},  // another annex: the formed part is drawn
                                   // but not offered
        {1, 0, {0, 102, 0, 104}},
        {0, 0, {0, 0, 0, 104}},
        {3, 0, {0, 0, 0, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.norm) + "/" + std::to_string(c.nad));
        CZapfen z;
        z.SetCode(c.norm, c.nad);
        z.Graph2D = &graph;
        z.DrawKindSketch();
        for (const SFramePoint& p : kBeamSupportFrames)
            EXPECT_EQ(graph.PickAt(p.x, p.y), c.picks[p.kind]) << "kind " << p.kind;
    }
}

TEST_F(KindSketchTest, BeamSupportDrawsTheLabelsOfTheKindsItDraws) {
    CZapfen z;
    z.Graph2D = &graph;
    z.SetCode(2, 2);
    z.DrawKindSketch();
    std::string scene = graph.DumpScene();
    for (const char* label : {"Stahlformteil", "Querpressung", "Ausklinkung", "Balkenauflager"})
        EXPECT_NE(scene.find(label), std::string::npos) << label;
    // without the German annex there is no tenon
    EXPECT_EQ(scene.find("Zapfen"), std::string::npos);
    z.SetCode(0, 0);
    z.DrawKindSketch();
    scene = graph.DumpScene();
    EXPECT_NE(scene.find("Zapfen"), std::string::npos);
    for (const char* label : {"Stahlformteil", "Querpressung", "Ausklinkung"})
        EXPECT_EQ(scene.find(label), std::string::npos) << label;
}

TEST_F(KindSketchTest, ClicksOnTheCompressionFrameCycleItsVariants) {
    CZapfen z;
    z.SetPageView(&view);
    z.SetCode(1, 0);
    ASSERT_EQ(z.Art, 3);
    std::vector<std::pair<int, int>> seen;  // Art, TypC after each click
    for (int i = 0; i < 6; ++i) {
        z.OnGraphicPick(102);
        seen.emplace_back(z.Art, z.TypC);
    }
    // the first click only chooses the kind
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 0}}));
    EXPECT_EQ(view.reloads.size(), 6u);
    // the notch's two variants the same way
    z.OnGraphicPick(103);
    EXPECT_EQ(std::make_pair(z.Art, z.TypN), std::make_pair(2, 0));
    z.OnGraphicPick(103);
    EXPECT_EQ(z.TypN, 1);
    z.OnGraphicPick(103);
    EXPECT_EQ(z.TypN, 0);
    z.OnGraphicPick(101);
    EXPECT_EQ(z.Art, 0);
    z.OnGraphicPick(104);
    EXPECT_EQ(z.Art, 3);
}

TEST_F(KindSketchTest, NoPickChangesAnythingWhileTheResultsAreShown) {
    CZapfen z;
    z.SetPageView(&view);
    z.m_bPickingOff = true;
    z.OnGraphicPick(102);
    z.OnGraphicPick(3);
    EXPECT_EQ(z.Art, 3);
    CPressung p;
    p.SetPageView(&view);
    p.m_bPickingOff = true;
    p.OnGraphicPick(101);
    EXPECT_EQ(p.Art, 1);
    CVersatz v;
    v.SetPageView(&view);
    v.ResultsShown = true;
    v.OnGraphicPick(2);
    CKlebung k;
    k.SetPageView(&view);
    k.ResultsShown = true;
    k.OnGraphicPick(2);
    EXPECT_TRUE(view.jumps.empty());
    EXPECT_TRUE(view.reloads.empty());
}

TEST_F(KindSketchTest, ColumnFootSketchTogglesTheSillVariant) {
    CPressung p;
    p.SetPageView(&view);
    p.Graph2D = &graph;
    p.DrawKindSketch();
    EXPECT_EQ(graph.PickAt(10, 90), 101);
    EXPECT_EQ(graph.PickAt(160, 90), 102);
    const std::string scene = graph.DumpScene();
    for (const char* label : {"Stahlformteil", "Querpressung", "Stützenfuß"})
        EXPECT_NE(scene.find(label), std::string::npos) << label;
    ASSERT_EQ(p.Art, 1);
    p.OnGraphicPick(102);
    EXPECT_EQ(p.Typ, 1);
    p.OnGraphicPick(102);
    EXPECT_EQ(p.Typ, 0);
    p.OnGraphicPick(101);
    EXPECT_EQ(p.Art, 0);
    // the first click on the sill only chooses the kind
    p.OnGraphicPick(102);
    EXPECT_EQ(std::make_pair(p.Art, p.Typ), std::make_pair(1, 0));
    EXPECT_EQ(view.reloads, (std::vector<std::string>(4, "H9")));
}

TEST_F(KindSketchTest, PickedElementsLeadToTheirInput) {
    CZapfen z;
    z.SetPageView(&view);
    for (int code : {3, 13, 303, 408, 6, 999}) z.OnGraphicPick(code);
    z.TypC = 3;
    z.OnGraphicPick(6);
    CPressung p;
    p.SetPageView(&view);
    for (int code : {10, 205}) p.OnGraphicPick(code);
    CVersatz v;
    v.SetPageView(&view);
    for (int code : {6, 11, 17}) v.OnGraphicPick(code);
    CKlebung k;
    k.SetPageView(&view);
    for (int code : {3, 7, 9}) k.OnGraphicPick(code);
    EXPECT_EQ(view.jumps, (std::vector<std::string>{
                              "H7 26020 entry 4",
                              "H7 26031 column 1",
                              "H7 26333 entry 33",
                              "H7 26031 column 6",
                              "H7 26330 entry 27",  // the formed part's depth under variant 0
                              "H7 26019 entry 28",  // the tenon's under variant 3
                              "H9 26095 entry 26",
                              "H9 26101 column 3",
                              "H6 26016 entry 21",
                              "H6 26018 entry 19",
                              "H6 26030 column 5",
                              "H10 26215 entry 6",
                              "H10 26217 entry 3",
                              "H10 26216 entry 14",
                          }));
    EXPECT_TRUE(view.reloads.empty());
}

}  // namespace

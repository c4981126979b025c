#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/calc/fixture_h4.h"
#include "tests/connection/drawings/logged_numbers.h"

namespace splice_drawing {

class SpliceSketch : public ShippedMaterials {
protected:
    void Draw(const SpliceSpec& s, int loadCase, bool dims, bool loads, bool results, int item) {
        doc = std::make_unique<SpliceDocument>(s);
        graph2 = std::make_unique<CPlotarin2D>();
        graph3 = std::make_unique<CPlotarin3D>();
        CAnschlussDraw drawing;
        drawing.SetViews(graph2.get(), graph3.get());
        drawing.Draw(doc->input, doc->input, doc->result, loadCase, dims, loads, results, item, 0);
    }
    std::vector<std::string> Args2D(const std::string& name) const {
        std::vector<std::string> out;
        for (const GraphCall& c : graph2->Log().Calls())
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    // The arguments of each 2D call of the name that follows a SetPickId with this code.
    std::vector<std::string> AfterPick(int code, const std::string& name) const {
        std::vector<std::string> out;
        int current = -1;
        for (const GraphCall& c : graph2->Log().Calls()) {
            if (c.name == "SetPickId") current = std::stoi(c.args);
            if (c.name == name && current == code) out.push_back(c.args);
        }
        return out;
    }
    bool Has(const std::vector<std::string>& calls, const std::string& piece) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& a) { return a.find(piece) != std::string::npos; });
    }
    std::unique_ptr<SpliceDocument> doc;
    std::unique_ptr<CPlotarin2D> graph2;
    std::unique_ptr<CPlotarin3D> graph3;
};

TEST_F(SpliceSketch, PlateSpansBothGroupsOfAJoint) {
    // 3 fasteners at 10 cm, 15 cm from the plate's end: W = 2 (2 (15 + 10)) + 2 = 102
    SpliceSpec s;
    s.groups[0].anzF = 3;
    s.groups[0].aup = 10;
    s.groups[0].arp = 15;
    Draw(s, 1, false, false, false, 0);
    const auto lines = Args2D("DrawLine");
    // the plate's lower and upper edges from -51 to 51 (plate and beam 24 high: dz 0)
    EXPECT_TRUE(Has(lines, "-51, 0, 51, 0")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines, "-51, 24, 51, 24"));
    const auto texts = Args2D("DrawText");
    EXPECT_TRUE(Has(texts, "Ansicht"));
    EXPECT_TRUE(Has(texts, "Grundriss"));
    EXPECT_TRUE(Has(texts, "Querschnitt"));
}

// "Nachweis" 0 is the splice plate's verification: its fasteners are drawn, not the dashed
// fields of a design of the counts that has yet to run.
TEST_F(SpliceSketch, VerificationDrawsTheFastenersNotOpenFields) {
    // an open field is a thin box on the front plate's face (8 cm plates: y from -8 to -8.1)
    const auto openFields = [&] {
        std::vector<std::string> boxes;
        for (const GraphCall& c : graph3->Log().Calls())
            if (c.name == "DrawBox3D") boxes.push_back(c.args);
        return Has(boxes, "-8.1");
    };
    SpliceSpec s;
    s.nachweis = 0;
    s.bemAuf = 1;
    Draw(s, 1, false, false, false, 0);
    EXPECT_FALSE(openFields());
    s.nachweis = 1;
    Draw(s, 1, true, false, false, 0);
    EXPECT_TRUE(openFields());
    // the open spacings are labelled with what the design starts from
    EXPECT_TRUE(Has(AfterPick(8, "DrawDimension"), "?*8.0"))
        << ::testing::PrintToString(AfterPick(8, "DrawDimension"));
    EXPECT_TRUE(Has(AfterPick(13, "DrawLeaderText"), "? * "));
}

// The fastener label by the design's state, one per side of a hinge; the plate's length is
// dimensioned unless it is unknown: a hinge with no distance between its groups has none.
TEST_F(SpliceSketch, FastenerLabelsAndPlateLengthByState) {
    struct Case {
        int art, nachweis, bemAuf;
        std::vector<std::string> labels;
        bool length;
    };
    const std::string dowel =
        "\xC3\x98"
        "16 mm";
    const Case cases[] = {
        {0, 0, 0, {dowel}, true},     {4, 0, 0, {dowel, dowel}, false},  {0, 1, 2, {"?"}, true},
        {4, 1, 2, {"?", "?"}, false}, {0, 1, 1, {"? * " + dowel}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "art " << c.art << ", Nachweis " << c.nachweis << ", BemAuf " << c.bemAuf);
        SpliceSpec s;
        s.art = c.art;
        s.abstand = 0;
        s.nachweis = c.nachweis;
        s.bemAuf = c.bemAuf;
        Draw(s, 1, true, false, false, 0);
        const auto labels = AfterPick(13, "DrawLeaderText");
        ASSERT_EQ(labels.size(), c.labels.size()) << ::testing::PrintToString(labels);
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_TRUE(labels[i].ends_with(", \"" + c.labels[i] + "\"")) << labels[i];
        EXPECT_EQ(!AfterPick(4, "DrawDimension").empty(), c.length);
    }
}

TEST_F(SpliceSketch, ChartsAloneAndLoads) {
    SpliceSpec s;
    s.loads = {SSpliceLoad{-40, 10, 5}};
    Draw(s, 1, false, true, false, 0);
    // a compressive N is blue, a positive shear force blue, on both sides of a joint
    EXPECT_EQ(AfterPick(10, "DrawArrow").size(), 2u);
    EXPECT_EQ(AfterPick(11, "DrawArrow").size(), 2u);
    EXPECT_TRUE(Has(AfterPick(10, "DrawArrow"), "-40.0"));
    Draw(s, 0, false, false, true, -1);
    const auto texts = Args2D("DrawText");
    for (const char* title : {"Balken", "Laschen", "Stabdübel"}) EXPECT_TRUE(Has(texts, title)) << title;
    EXPECT_FALSE(Has(texts, "Ansicht"));
}

// The white line that keeps room for the left moment symbol lies left of the left member: it
// never cuts the timber it is drawn over (a white streak across the member's lower corner).
TEST_F(SpliceSketch, RoomForTheLeftMomentLiesBesideTheMember) {
    for (const int art : {0, 1}) {
        SCOPED_TRACE(art);
        SpliceSpec s;
        s.art = art;
        s.loads = {SSpliceLoad{-40, 10, 5}};
        Draw(s, 1, false, true, false, 0);
        // the left member's elevation: from XL to the joint at x = -1, 0 to 24 high
        double left = 0;
        for (const std::string& a : Args2D("DrawPolygon")) {
            const auto n = LoggedNumbers(a);
            if (n.size() == 9 && n[2] == -1 && n[3] == -1 && n[5] == 0 && n[7] == 24) left = n[1];
        }
        ASSERT_LT(left, -1);
        int whiteLines = 0;
        bool white = false;
        for (const GraphCall& c : graph2->Log().Calls()) {
            if (c.name == "SetPen") white = LoggedNumbers(c.args).at(0) == 0xFFFFFF;
            if (c.name != "DrawLine" || !white) continue;
            ++whiteLines;
            const auto n = LoggedNumbers(c.args);
            EXPECT_LE(n.at(0), left) << c.args;
            EXPECT_LE(n.at(2), left) << c.args;
        }
        EXPECT_EQ(whiteLines, 1);
    }
}

}  // namespace splice_drawing

// The wall panel's 2D sketch, checked through the graph's call log: the section through the
// wall names the thickness of each planking without one text or its leader running into the
// other's.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::CallsFrom;
using sketch_test::Numbers;

struct Box {
    double left, bottom, right, top;
};

// The text of a logged call (its last quoted string).
std::string TextOf(const GraphCall& call) {
    const std::size_t end = call.args.rfind('"');
    const std::size_t begin = end == std::string::npos ? end : call.args.rfind('"', end - 1);
    return begin == std::string::npos ? std::string() : call.args.substr(begin + 1, end - begin - 1);
}

// Whether the segment passes through the box (sampled finely enough for texts of height 16).
bool Crosses(const std::array<double, 4>& s, const Box& b) {
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double x = s[0] + (s[2] - s[0]) * t, y = s[1] + (s[3] - s[1]) * t;
        if (x > b.left && x < b.right && y > b.bottom && y < b.top) return true;
    }
    return false;
}

struct ThicknessCase {
    const char* name;
    double depth, t1, t2;
};

TEST(WallPanelSketch, ThePlankingThicknessesStandApartWithTheirLeaders) {
    const ThicknessCase cases[] = {{"the sample", 16.0, 1.5, 1.5},
                                   {"thin ribs, unequal", 6.0, 2.2, 1.25},
                                   {"deep ribs", 24.0, 1.25, 2.5}};
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(c.name);
        CT1 t1;
        ST1Owner owner;
        owner.moduleName = "T1";
        t1.SetOwner(owner);
        t1.Tafel.Breite = 125.0;
        t1.Tafel.Hoehe = 275.0;
        t1.Tafel.t = c.depth;
        t1.Tafel.tBepl1 = c.t1;
        t1.Tafel.tBepl2 = c.t2;
        t1.Seiten = 1;
        t1.m_Verbind.m_Diameters = {"3.1 x 80"};
        CPlotarin2D g2;
        t1.Graph2D = &g2;
        t1.DrawSystem();
        // per text: its box (angle 90, height 16: the glyphs left of the anchor, upward) and the
        // two lines drawn before it under its pick id, the line along it and the leader
        std::vector<Box> boxes;
        std::vector<std::array<double, 4>> leaders;
        std::vector<std::array<double, 4>> pending;
        int pick = 0;
        for (const GraphCall& call : CallsFrom(g2)) {
            const std::vector<double> n = Numbers(call.args);
            if (call.name == "SetPickId" && !n.empty()) {
                pick = static_cast<int>(n[0]);
                pending.clear();
            }
            if ((pick == 31 || pick == 32) && call.name == "DrawLine" && n.size() >= 4)
                pending.push_back({n[0], n[1], n[2], n[3]});
            if ((pick == 31 || pick == 32) && call.name == "DrawText" && n.size() >= 4) {
                const std::string text = TextOf(call);
                ASSERT_EQ(text.rfind("t=", 0), 0u) << text;
                const double w = g2.GetTextWidth(16, text);
                boxes.push_back({n[0] - 16, n[1], n[0], n[1] + w});
                ASSERT_EQ(pending.size(), 2u);
                leaders.push_back(pending[1]);
            }
        }
        ASSERT_EQ(boxes.size(), 2u);
        const Box& a = boxes[0];
        const Box& b = boxes[1];
        const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
        EXPECT_TRUE(apart) << "the two thickness texts overlap";
        EXPECT_FALSE(Crosses(leaders[1], a)) << "the second side's leader runs through the first text";
        EXPECT_FALSE(Crosses(leaders[0], b)) << "the first side's leader runs through the second text";
        // each leader ends at its own planking: side 1 left of the rib, side 2 right of it
        const double xS = 125.0 + 200.0;
        EXPECT_DOUBLE_EQ(leaders[0][2], xS - c.t1 / 2);
        EXPECT_DOUBLE_EQ(leaders[1][2], xS + c.depth + c.t2 - c.t2 / 2);
    }
}

}  // namespace

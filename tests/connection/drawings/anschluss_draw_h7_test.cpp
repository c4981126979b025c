// The beam support's pictures, read back from the graphs' call logs: the bodies, dimensions and
// loads of each kind at their coordinates, the charts with their bars, and positions with
// missing or nonsense sizes, which draw the defaults, stay finite and say what they left out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/drawings/covered_edges.h"
#include "tests/connection/drawings/graph_calls.h"
#include "tests/connection/drawings/load_symbols.h"

namespace beam_support_drawing_test {

using drawing_test::Call;
using drawing_test::Calls;
using drawing_test::Named;

std::vector<Call> WithPick(const std::vector<Call>& calls, const std::string& name, int pick) {
    std::vector<Call> out;
    for (const Call& c : Named(calls, name))
        if (c.pick == pick) out.push_back(c);
    return out;
}

bool HasText(const std::vector<Call>& calls, const std::string& text) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& c) { return c.args.find('"' + text + '"') != std::string::npos; });
}

// The first numbers of a call equal the expected ones.
void ExpectStarts(const Call& c, std::initializer_list<double> expected) {
    const auto n = c.Numbers();
    ASSERT_GE(n.size(), expected.size()) << c.name << "(" << c.args << ")";
    std::size_t i = 0;
    for (double e : expected) {
        EXPECT_NEAR(n[i], e, 1e-4) << c.name << "(" << c.args << ") #" << i;
        ++i;
    }
}

class SupportDrawing : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
    void Draw(const SupportDocument& doc, int kind, bool dims, bool loads, bool results, int loadCase = 1,
              bool with3D = true) {
        g2.Log().Reset();
        g3.Log().Reset();
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, with3D ? &g3 : nullptr);
        drawing.Draw(doc.input, doc.input, doc.result, loadCase, dims, loads, results, kind, 0);
        c2 = Calls(g2.Log(), "SetPickId");
        c3 = Calls(g3.Log(), "SetPickId3D");
    }
    bool AllFinite() const {
        for (const auto* calls : {&c2, &c3})
            for (const Call& c : *calls)
                if (c.args.find("nan") != std::string::npos || c.args.find("inf") != std::string::npos)
                    return false;
        return true;
    }
    CPlotarin2D g2;
    CPlotarin3D g3;
    std::vector<Call> c2, c3;
};

// Support kind 0 with b0 8, h0 20, b1 14, h1 28: L0 40, L1 100, xe 114, xs 228.
TEST_F(SupportDrawing, FormedPartDimensionsFollowTheOffset) {
    struct Case {
        double a;
        int id;
        std::size_t index;
        std::initializer_list<double> expected;  // x1, y1, x2, y2, offset x, offset y
    };
    const Case cases[] = {
        {0, 401, 0, {0, 0, 14, 0, 0, -15}},       {0, 402, 0, {0, 0, 0, 28, -15, 0}},
        {0, 402, 1, {228, 0, 228, 28, -30, 0}},   {0, 403, 0, {244, 0, 252, 0, 0, -15}},
        {0, 404, 0, {228, 8, 228, 28, -15, 0}},   {0, 404, 1, {114, 8, 114, 28, 15, 0}},
        {4, 404, 0, {228, 4, 228, 24, -15, 0}},   {4, 405, 1, {114, 24, 114, 28, 15, 0}},
        {-4, 402, 1, {228, 0, 228, 28, -45, 0}},  {-4, 404, 1, {114, 12, 114, 32, 30, 0}},
        {-4, 405, 0, {228, 32, 228, 28, -15, 0}},
    };
    for (const Case& c : cases) {
        SupportSpec s;
        s.zdh = c.a;
        Draw(SupportDocument(s), 0, true, false, false);
        const auto dims = WithPick(c2, "DrawDimension", c.id);
        ASSERT_GT(dims.size(), c.index) << c.a << " " << c.id;
        ExpectStarts(dims[c.index], c.expected);
        // known sizes: the control writes the measured length
        EXPECT_EQ(dims[c.index].Text(), "") << c.id;
        EXPECT_EQ(WithPick(c2, "DrawDimension", 405).empty(), c.a == 0);
        EXPECT_EQ(WithPick(c3, "DrawDimension3D", 405).empty(), c.a == 0);
    }
}

TEST_F(SupportDrawing, FormedPartDrawsBodiesPartLoadAndName) {
    const SupportDocument doc{SupportSpec{}};
    Draw(doc, 0, false, false, false);
    // main beam cut across and the secondary beam, the side view and the cross-section
    const auto rects = Named(c2, "DrawRectangle");
    ASSERT_GE(rects.size(), 8u);
    ExpectStarts(rects[0], {0, 0, 14, 28});
    ExpectStarts(rects[1], {14, 8, 114, 28});
    // the part from its file in the side view: four holes, two half circles each; then the front
    const auto transform = [&](int k) {
        return std::find_if(c2.begin(), c2.end(), [&, n = 0](const Call& c) mutable {
            return c.name == "SetTransform" && n++ == k;
        });
    };
    EXPECT_EQ(std::count_if(transform(0), transform(1), [](const Call& c) { return c.name == "DrawArc"; }),
              16);
    EXPECT_GT(std::count_if(transform(1), transform(2), [](const Call& c) { return c.name == "DrawArc"; }),
              0);
    const auto moves = Named(c2, "SetTransform");
    ASSERT_EQ(moves.size(), 3u);
    ExpectStarts(moves[0], {14, 8});
    ExpectStarts(moves[1], {248, 8});
    ExpectStarts(moves[2], {0, 0});
    // in 3D the part from its file, in a frame moved to the seat and then restored
    const auto frames = Named(c3, "SetAxes3D");
    ASSERT_EQ(frames.size(), 2u);
    ExpectStarts(frames[0], {14, 20, 8, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0});
    ExpectStarts(frames[1], {0, 0, 0});
    EXPECT_EQ(Named(c3, "DrawExtrusion3D").size(), 16u);
    ASSERT_EQ(Named(c3, "DrawBox3D").size(), 2u);
    EXPECT_NE(Named(c3, "DrawBox3D")[1].args.find("[14, 16, 8, 114, 24, 28]"), std::string::npos);
    // the type's name stands in for the loads on a native position
    EXPECT_TRUE(HasText(Named(c2, "DrawText"), "BSH 80x160"));
    EXPECT_TRUE(Named(c2, "DrawArrow").empty());

    Draw(doc, 0, false, true, false);
    EXPECT_FALSE(HasText(Named(c2, "DrawText"), "BSH 80x160"));
    const auto arrows = WithPick(c2, "DrawArrow", 406);
    ASSERT_EQ(arrows.size(), 2u);
    ExpectStarts(arrows[0], {17, 33, 0, -5, 20});
    ExpectStarts(arrows[1], {248, 33, 0, -5, 20});
    EXPECT_EQ(arrows[0].Text(), "8.00");
    ASSERT_EQ(WithPick(c3, "DrawArrow3D", 406).size(), 1u);
}

// Screws are bodies too, as many as the group holds; a group without fasteners is noted.
TEST_F(SupportDrawing, NotchScrewsAreBodiesAndAMissingGroupIsNoted) {
    SupportSpec s;
    s.art = 2;
    s.brac = 1;
    s.screwKind = "Schrauben";
    s.screwDiameter = "8";
    s.b1 = 20;
    Draw(SupportDocument(s), 2, false, false, false);
    EXPECT_EQ(Named(c3, "DrawCylinder3D").size(), 2u);
    EXPECT_FALSE(HasText(Named(c2, "DrawText"), "Verstärkung ohne Verbindungsmittel"));
    EXPECT_TRUE(AllFinite());
    s.screwCount = 0;
    s.screwKind.clear();
    Draw(SupportDocument(s), 2, false, false, false);
    EXPECT_TRUE(Named(c3, "DrawCylinder3D").empty());
    EXPECT_TRUE(HasText(Named(c2, "DrawText"), "Verstärkung ohne Verbindungsmittel"));
}

// The chart of the formed part: its bars follow the load case and the flags of the checks of
// tension perpendicular to the grain; the connection bar is the largest utilisation.
TEST_F(SupportDrawing, FormedPartChartBars) {
    struct Case {
        int loadCase;
        int keinH, keinN;
        std::vector<std::string> bars;
        double x0;  // (xs + L0) / 2 - 20 per bar
    };
    const Case cases[] = {
        {0, 1, 1, {"Anschl."}, 114},
        {1, 1, 1, {}, 0},
        {1, 0, 0, {"Querz. HT", "Querz. NT"}, 94},
        {0, 0, 1, {"Anschl.", "Querz. HT"}, 94},
    };
    for (const Case& c : cases) {
        SupportDocument doc{SupportSpec{}};
        const ZVHANDLE f = ZVDOM_AddChildElement(doc.result, "Formteil");
        ZVDOM_SetDouble(f, "rRdv", -0.5);
        ZVDOM_SetDouble(f, "rRd3", 0.75);
        const ZVHANDLE lf = ZVDOM_AddChildElement(doc.result, "LF_" + std::to_string(c.loadCase));
        const ZVHANDLE q = ZVDOM_AddChildElement(lf, "Querzug");
        ZVDOM_SetInt(q, "kein_H", c.keinH);
        ZVDOM_SetInt(q, "kein_N", c.keinN);
        Draw(doc, 0, false, false, true, c.loadCase);
        const auto texts = Named(c2, "DrawText");
        for (const char* bar : {"Anschl.", "Querz. HT", "Querz. NT"}) {
            const bool wanted = std::find(c.bars.begin(), c.bars.end(), bar) != c.bars.end();
            EXPECT_EQ(HasText(texts, bar), wanted) << c.loadCase << " " << bar;
        }
        EXPECT_EQ(HasText(texts, "Auslastungen"), !c.bars.empty()) << c.loadCase;
        // the connection bar: the largest of rRdv and the twelve directions
        if (c.loadCase == 0) {
            EXPECT_TRUE(HasText(texts, "0.750")) << c.keinH;
        }
    }
}

TEST_F(SupportDrawing, MissingFormedPartDrawsTheMembersAndSaysSo) {
    SupportSpec s;
    s.type = "nicht im Katalog";
    Draw(SupportDocument(s), 0, true, true, true);
    EXPECT_TRUE(Named(c2, "DrawArc").empty());
    EXPECT_GE(Named(c2, "DrawRectangle").size(), 8u);
    EXPECT_TRUE(HasText(Named(c2, "DrawText"), "Formteil nicht im Katalog"));
    EXPECT_TRUE(AllFinite());
}

// Sizes of 0 take the kind's defaults and label their symbols; sizes that cannot be drawn are
// drawn as 0 and noted; nothing in either graph is no number.
TEST_F(SupportDrawing, ZeroAndNonsenseSizesDrawDefaultsAndNote) {
    struct Case {
        double size;
        bool noted;
    };
    const Case sizes[] = {{0, false}, {-5, true}, {1e300, true}, {std::nan(""), true}};
    for (const Case& c : sizes) {
        for (int kind = -4; kind <= 3; ++kind) {
            SupportSpec s;
            s.b0 = s.h0 = s.b1 = s.h1 = c.size;
            s.zb = s.zh = s.zt = s.zao = c.size;
            s.c = s.he = s.aufT = c.size;
            s.abst = c.size;
            Draw(SupportDocument(s), kind, true, true, true);
            EXPECT_TRUE(AllFinite()) << c.size << " kind " << kind;
            if (kind >= 0) {
                EXPECT_EQ(HasText(Named(c2, "DrawText"), "Maß nicht darstellbar"), c.noted)
                    << c.size << " " << kind;
                EXPECT_FALSE(Named(c2, "DrawDimension").empty()) << kind;
                // the member labels show their symbols
                EXPECT_TRUE(HasText(Named(c2, "DrawDimension"), "h")) << kind;
            }
        }
    }
    // kind 3 with every size 0: main beam 80 wide (5 b0) and 30 high
    SupportSpec s;
    s.b0 = s.h0 = s.b1 = s.h1 = 0;
    Draw(SupportDocument(s), 3, false, false, false);
    const auto polygons = Named(c2, "DrawPolygon");
    ASSERT_FALSE(polygons.empty());
    EXPECT_NE(polygons[0].args.find("[-40, 40, 40, -40], [0, 0, 30, 30]"), std::string::npos)
        << polygons[0].args;
}

// The tenon with b0 8, h0 20, b1 14, h1 28: L0 40, xR 74; y0 = 8 - dh.
TEST_F(SupportDrawing, TenonSideViewAndDimensions) {
    struct Case {
        double zb, zh, zt, zao, dh;
        std::initializer_list<double> tenon;  // the tenon's polygon in the side view: x, then y
        bool shoulder;
        std::initializer_list<double> dim9;
    };
    const Case cases[] = {
        // given: th 10, tb 4 < b0, tl 5, ao 4: hu 6, tenon y 14..24
        {4, 10, 5, 4, 0, {79, 84, 84, 79}, true, {84, 14, 84, 24, 20, 0}},
        // none given: th h0/3, tb b0, tl 5, ao 0
        {0, 0, 0, 0, 0, {79, 84, 84, 79}, false, {84, 8 + 20 - 20.0 / 3, 84, 28, 20, 0}},
        // offset 2 down: everything 2 lower
        {4, 10, 5, 4, 2, {79, 84, 84, 79}, true, {84, 12, 84, 22, 20, 0}},
    };
    for (const Case& c : cases) {
        SupportSpec s;
        s.zb = c.zb;
        s.zh = c.zh;
        s.zt = c.zt;
        s.zao = c.zao;
        s.zdh = c.dh;
        Draw(SupportDocument(s), 3, true, false, false);
        const auto polygons = Named(c2, "DrawPolygon");
        ASSERT_EQ(polygons.size(), 4u);
        std::string xs = "[";
        for (double x : c.tenon) xs += (xs.size() > 1 ? ", " : "") + std::to_string(static_cast<int>(x));
        EXPECT_EQ(polygons[3].args.rfind("4, " + xs + "]", 0), 0u) << polygons[3].args;
        const auto shoulder = std::count_if(c2.begin(), c2.end(), [](const Call& l) {
            return l.name == "DrawLine" && l.args.rfind("84, ", 0) == 0;
        });
        EXPECT_EQ(shoulder > 0, c.shoulder) << c.zb;
        const auto dim9 = WithPick(c2, "DrawDimension", 9);
        ASSERT_EQ(dim9.size(), 1u);
        ExpectStarts(dim9[0], c.dim9);
        // the 2D distances are drawn even when 0; the 3D ones only when not
        EXPECT_EQ(WithPick(c2, "DrawDimension", 10).size(), 1u);
        EXPECT_EQ(WithPick(c3, "DrawDimension3D", 10).size(), c.zao != 0 ? 1u : 0u);
        EXPECT_EQ(WithPick(c2, "DrawDimension", 6).size(), 1u);
        EXPECT_EQ(WithPick(c3, "DrawDimension3D", 6).size(), c.dh != 0 ? 1u : 0u);
    }
    // the 3D dimensions in the order of the table, the pen set once between the tenon's and
    // the main beam's
    {
        Draw(SupportDocument(SupportSpec{}), 3, true, false, false);
        std::vector<int> order;
        for (const Call& c : c3) {
            if (c.name == "DrawDimension3D") order.push_back(c.pick);
            if (c.name == "SetPen3D") order.push_back(-1);
        }
        EXPECT_EQ(order, (std::vector<int>{9, 10, 11, 8, 12, -1, 3, 5, 4, 2}));
    }
    // with results and no offset the dh dimension is left out; with loads no side view, but
    // the side view's dimensions stay
    SupportSpec s;
    Draw(SupportDocument(s), 3, false, true, true);
    EXPECT_TRUE(WithPick(c2, "DrawDimension", 6).empty());
    EXPECT_EQ(Named(c2, "DrawPolygon").size(), 1u);
    EXPECT_EQ(WithPick(c2, "DrawDimension", 8).size(), 1u);
}

TEST_F(SupportDrawing, TenonLoadsAndChart) {
    struct Case {
        double nb, qz, az;
        COLORREF nColour;
        double nX;  // the right arrow of N: L0/2 + 50 or + 20
        std::string nText;
    };
    const Case cases[] = {
        {0, 5, 8, kLoadRed, 70, "N"}, {3, 5, 8, kLoadRed, 70, "3.00"}, {-3, -5, 8, kLoadBlue, 40, "-3.00"}};
    for (const Case& c : cases) {
        SupportSpec s;
        s.loads = {SupportLoad{c.nb, c.qz, 0, c.az, 2}};
        Draw(SupportDocument(s), 3, false, true, false);
        const auto n = WithPick(c2, "DrawArrow", 13);
        ASSERT_EQ(n.size(), 2u);
        ExpectStarts(n[0], {c.nX, 14});
        EXPECT_EQ(n[0].Text(), c.nText);
        const auto pens = WithPick(c2, "SetPen", 13);
        ASSERT_FALSE(pens.empty());
        ExpectStarts(pens.front(), {static_cast<double>(c.nColour)});
        ASSERT_EQ(WithPick(c2, "DrawArrow", 16).size(), 1u);
        ExpectStarts(WithPick(c2, "DrawArrow", 16)[0], {0, 33, 0, -5});
        EXPECT_EQ(WithPick(c3, "DrawArrow3D", 13).size(), 2u);
    }
    // the fourth bar names the hole check as the code does
    for (const auto& [norm, nad, label] :
         {std::tuple{1, 0, "Querzug"}, std::tuple{2, 1, "Querzug"}, std::tuple{2, 0, "Z-loch"}}) {
        SupportSpec s;
        s.norm = norm;
        s.nad = nad;
        Draw(SupportDocument(s), 3, false, false, true);
        EXPECT_TRUE(HasText(Named(c2, "DrawText"), label)) << norm << nad;
        EXPECT_TRUE(HasText(Named(c2, "DrawText"), "Zapfen"));
    }
}

// The notch with b1 14, h1 28, t 10, c 10, he 18: the corner at c = 10 from the beam's end, as the
// calculation takes it (x = c - t/2 = 5 from the support's middle), and c dimensioned from the end.
TEST_F(SupportDrawing, NotchOutlineDimensionsAndReinforcement) {
    SupportSpec s;
    s.art = 2;
    s.le = 0;
    Draw(SupportDocument(s), 2, true, false, false);
    const auto polygons = Named(c2, "DrawPolygon");
    ASSERT_FALSE(polygons.empty());
    // le 0: a square notch, its step at the corner; the beam's drawn length takes h1 for le,
    // 10 + 56 long, the kept part 10..28 at the support
    EXPECT_NE(polygons[0].args.find("[0, 10, 10, 66, 66, 0], [10, 10, 0, 0, 28, 28]"), std::string::npos)
        << polygons[0].args;
    EXPECT_TRUE(WithPick(c2, "DrawDimension", 304).empty());
    ASSERT_EQ(WithPick(c2, "DrawDimension", 303).size(), 1u);
    ExpectStarts(WithPick(c2, "DrawDimension", 303)[0], {0, 10, 10, 10, 0, -15});
    // c and t, both 10, are named: not taken for one another
    EXPECT_NE(WithPick(c2, "DrawDimension", 303)[0].args.find("c=%.0f"), std::string::npos)
        << WithPick(c2, "DrawDimension", 303)[0].args;
    ASSERT_FALSE(WithPick(c2, "DrawDimension", 306).empty());
    EXPECT_NE(WithPick(c2, "DrawDimension", 306)[0].args.find("t=%.0f"), std::string::npos)
        << WithPick(c2, "DrawDimension", 306)[0].args;
    // the half support depth below it is named as well: a bare "5" beside "t=10" names nothing
    const std::vector<double> t = WithPick(c2, "DrawDimension", 306)[0].Numbers();
    int halves = 0;
    for (const Call& d : WithPick(c2, "DrawDimension", 1)) {
        const std::vector<double> n = d.Numbers();
        if (n.at(1) != n.at(3) ||
            std::abs(std::abs(n.at(2) - n.at(0)) - std::abs(t.at(2) - t.at(0)) / 2) > 1e-9)
            continue;
        ++halves;
        EXPECT_NE(d.args.find("\"t/2=%.0f\""), std::string::npos) << d.args;
    }
    EXPECT_EQ(halves, 1);
    // the notch's level across the cross view, dashed: 14/5 = 2 raised to 3 pieces, 2 drawn
    s.typN = 1;
    s.le = 12;
    Draw(SupportDocument(s), 2, true, false, false);
    EXPECT_NE(Named(c2, "DrawPolygon")[0].args.find("[0, 10, 22, 34, 34, 0], [18, 18, 28, 28, 0, 0]"),
              std::string::npos);
    EXPECT_EQ(WithPick(c2, "DrawDimension", 304).size(), 1u);
    // plates without their thickness
    s.brac = 1;
    s.out = 1;
    s.tb = 0;
    Draw(SupportDocument(s), 2, true, false, false);
    EXPECT_TRUE(HasText(Named(c2, "DrawText"), "t=?mm"));
    s.tb = 0.8;
    Draw(SupportDocument(s), 2, true, false, false);
    EXPECT_TRUE(HasText(Named(c2, "DrawText"), "t=8.0mm"));
}

// Glued-in rods (the German annex offers them) are drawn as bodies.
TEST_F(SupportDrawing, NotchRodsAreCentredOnTheWidth) {
    SupportSpec s;
    s.art = 2;
    s.nad = 1;
    s.brac = 1;
    s.screwKind = "Eingeklebte Verbindungsmittel";
    s.screwDiameter = "8";
    s.b1 = 20;
    Draw(SupportDocument(s), 2, false, false, false);
    const auto cylinders = Named(c3, "DrawCylinder3D");
    // two rods of radius r, 6 d = 12 r apart, centred on the width 20
    ASSERT_EQ(cylinders.size(), 2u);
    const double r = cylinders[0].Numbers()[6];
    ASSERT_GT(r, 0);
    EXPECT_NEAR(cylinders[0].Numbers()[1] + cylinders[1].Numbers()[1], 20, 1e-4);
    EXPECT_NEAR(cylinders[1].Numbers()[1] - cylinders[0].Numbers()[1], 12 * r, 1e-4);
    // and so are the bodies of the cross view (X = 1.5 L, L = 10 + 2 h1)
    const auto bodies = Named(c2, "DrawRectangle");
    ASSERT_GE(bodies.size(), 2u);
    const auto& a = bodies[bodies.size() - 2].Numbers();
    const auto& b = bodies.back().Numbers();
    EXPECT_NEAR((a[0] + a[2]) / 2 + (b[0] + b[2]) / 2 - 2 * (1.5 * (10 + 2 * 28) + 10), 0, 1e-4);
}

TEST_F(SupportDrawing, SillViewsAndLoads) {
    struct Case {
        int typC, eine;
        double x0, length;
    };
    // h0 20, a 62.5
    const Case cases[] = {
        {2, 1, -30, 80}, {0, 1, 0, 50}, {1, 0, 0, 132.5}, {3, 0, -30, 162.5}, {4, 1, 0, 132.5}};
    for (const Case& c : cases) {
        SupportSpec s;
        s.art = 1;
        s.typC = c.typC;
        s.eine = c.eine;
        Draw(SupportDocument(s), 1, false, false, false);
        const auto rects = Named(c2, "DrawRectangle");
        ASSERT_FALSE(rects.empty());
        ExpectStarts(rects[0], {c.x0, 0, c.x0 + c.length, 28});
        // the cross view at max(2 L, 200) (50 for a post)
        const double X = std::max(2 * c.length, c.typC == 4 ? 50.0 : 200.0);
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const Call& r) {
            const auto n = r.Numbers();
            return std::abs(n[0] - X) < 1e-6 && std::abs(n[2] - X - 14) < 1e-6;
        })) << c.typC;
        Draw(SupportDocument(s), 1, false, true, false);
        const auto loaded = Named(c2, "DrawRectangle");
        EXPECT_FALSE(std::any_of(loaded.begin(), loaded.end(),
                                 [&](const Call& r) { return std::abs(r.Numbers()[0] - X) < 1e-6; }));
    }
    SupportSpec s;
    s.art = 1;
    s.typC = 4;
    s.loads = {SupportLoad{-3, 0, 0, 8, 2}};
    Draw(SupportDocument(s), 1, false, true, false);
    const auto n = WithPick(c2, "DrawArrow", 211);
    ASSERT_EQ(n.size(), 1u);
    ExpectStarts(n[0], {132.5 + 20, 14, -5, 0});
    ExpectStarts(WithPick(c2, "SetPen", 211).front(), {static_cast<double>(kLoadBlue)});
}

// The moments of a post on a sill and of a tenon stand clear of the axial forces, their arrows
// and their values, whichever way either acts.
TEST_F(SupportDrawing, MomentsClearOfTheAxialForces) {
    struct Case {
        int art;
        int axialPick;
        double n, m;
    };
    const Case cases[] = {{1, 211, 10, 1.5}, {1, 211, 10, -1.5}, {1, 211, -10, 1.5}, {1, 211, -10, -1.5},
                          {3, 13, 10, 1.5},  {3, 13, 10, -1.5},  {3, 13, -10, 1.5},  {3, 13, -10, -1.5}};
    for (const Case& c : cases) {
        SupportSpec s;
        s.art = c.art;
        s.typC = 4;
        s.loads = {SupportLoad{c.n, 3, c.m, 8, 2}};
        g2.Clear();
        Draw(SupportDocument(s), c.art, false, true, false);
        const auto axial = drawing_test::SymbolsOf(g2, drawing_test::kArrowOp, c.axialPick);
        const auto moments = drawing_test::SymbolsOf(g2, drawing_test::kMomentOp);
        ASSERT_FALSE(axial.empty()) << c.art;
        ASSERT_FALSE(moments.empty()) << c.art;
        EXPECT_EQ(drawing_test::Meeting(axial, moments), "")
            << "kind " << c.art << ", N " << c.n << ", M " << c.m;
    }
}

// A document's load picture of a tenon or a post shows what the load case loads and nothing for a
// force it leaves at 0: no arrow that carries a name instead of a value.
TEST_F(SupportDrawing, DocumentLoadPicturesLeaveOutWhatIsNotLoaded) {
    struct Case {
        int art;
        SupportLoad load;
        std::vector<std::string> shown, left;
    };
    const Case cases[] = {
        // the shear handed on to the support whole: no remainder V - A
        {3, SupportLoad{0, 8, 0, 8, 2}, {"8.00"}, {"V-A", "N", "M"}},
        {3, SupportLoad{2, 8, 1.5, 6, 2}, {"2.00", "8.00", "2.00", "1.50", "6.00"}, {"V-A", "N", "M"}},
        {1, SupportLoad{0, 0, 0, 8, 2}, {"8.00"}, {"N", "M", "V"}},
        {1, SupportLoad{5, 2, 1.5, 8, 2}, {"5.00", "2.00", "1.50", "8.00"}, {"N", "M", "V"}},
    };
    for (const Case& c : cases) {
        SupportSpec s;
        s.art = c.art;
        s.typC = 4;
        s.loads = {c.load};
        const SupportDocument doc(s);
        g2.Clear();
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, nullptr);
        drawing.SetDocumentPicture(true);
        drawing.Draw(doc.input, doc.input, doc.result, 1, false, true, false, c.art, 0);
        std::vector<std::string> texts;
        for (const int op : {drawing_test::kArrowOp, drawing_test::kMomentOp})
            for (const GraphObject& o : drawing_test::SymbolsOf(g2, op))
                for (const GraphShape& shape : o.shapes)
                    if (!shape.text.empty()) texts.push_back(shape.text);
        const std::string all = ::testing::PrintToString(texts);
        for (const std::string& t : c.shown)
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end())
                << c.art << ": " << t << " in " << all;
        for (const std::string& t : c.left)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end())
                << c.art << ": " << t << " in " << all;
    }
}

TEST_F(SupportDrawing, DocumentChartsChooseTheirBars) {
    struct Case {
        int kind;
        int brac, out;
        double rTd, rRad;
        std::vector<std::string> bars;
        double width;
    };
    const Case cases[] = {
        {-3, 1, 0, 1.0, 1.01, {"Verst.", "Querpr.", "Faser", "unverstärkt"}, 30},
        {-3, 1, 0, 1.01, 1.01, {"Verst.", "Querpr.", "Faser"}, 20},
        {-3, 1, 1, 0, 0, {"Fuge", "Verst.", "Querpr.", "Faser"}, 20},
        {-3, 0, 0, 0.5, 0, {"Schub", "Querpr.", "Faser"}, 20},
        {-2, 0, 0, 0, 0, {"Schwelle", "Balken "}, 20},
        {-4, 0, 0, 0, 0, {"Sigma", "Tau", "Zapfen", "Z-loch"}, 20},
    };
    for (const Case& c : cases) {
        SupportSpec s;
        s.brac = c.brac;
        s.out = c.out;
        SupportDocument doc(s);
        const ZVHANDLE lf = ZVDOM_AddChildElement(doc.result, "LF_0");
        ZVDOM_SetDouble(lf, "rTd", c.rTd);
        ZVDOM_SetDouble(lf, "rRad", c.rRad);
        Draw(doc, c.kind, false, false, true, 0);
        const auto texts = Named(c2, "DrawText");
        for (const std::string& bar : c.bars) EXPECT_TRUE(HasText(texts, bar)) << c.kind << " " << bar;
        EXPECT_EQ(HasText(texts, "unverstärkt"), c.width == 30);
        // the charts are 2D pictures: the 3D graph stays untouched
        EXPECT_TRUE(c3.empty());
    }
    // without a 2D graph nothing is drawn
    SupportDocument doc{SupportSpec{}};
    Draw(doc, -1, false, false, true, 0, true);
    CAnschlussDraw only3D;
    g3.Log().Reset();
    only3D.SetViews(nullptr, &g3);
    only3D.Draw(doc.input, doc.input, doc.result, 0, false, false, true, -4, 0);
    EXPECT_TRUE(g3.Log().Calls().empty());
}

TEST_F(SupportDrawing, AnotherProgramsPositionChoosesItsKindByCode) {
    SupportSpec s;
    s.progname = "DOZO";
    s.art = 0;
    SupportDocument doc(s);
    ZVDOM_SetInt(doc.input, "calc", 73);
    ZVDOM_SetDouble(doc.input, "TL", 500);
    // the member program's positions are of its modules H1 to H3 only
    Draw(doc, 99, false, false, false);
    EXPECT_TRUE(c2.empty());
    ZVDOM_SetString(doc.input, "modulename", "H2");
    Draw(doc, 99, false, false, false);
    // kind 2: the notch outline, the caption in grey and no 3D dimensions
    const auto polygons = Named(c2, "DrawPolygon");
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].args.rfind("6, ", 0), 0u);
    EXPECT_TRUE(HasText(Named(c3, "DrawText3D"), "Ausgeklinktes Endauflager"));
    EXPECT_TRUE(Named(c3, "DrawDimension3D").empty());
}

// The plates glued on at the notch lie over its corner: the notch's cut stays visible, for a
// square and a sloped notch, at the top and at the bottom.
TEST_F(SupportDrawing, NotchPlatesLeaveTheCutVisible) {
    for (const int typN : {0, 1})
        for (const double le : {0.0, 12.0}) {
            SCOPED_TRACE(typN * 100 + le);
            SupportSpec s;
            s.art = 2;
            s.typN = typN;
            s.le = le;
            s.brac = 1;
            s.out = 1;
            Draw(SupportDocument(s), 2, false, false, false);
            // the plates are drawn: on the face and beside the section
            EXPECT_GE(Named(c2, "DrawRectangle").size(), 3u);
            const auto covered = drawing_test::CoveredEdges(c2);
            EXPECT_TRUE(covered.empty()) << covered.front();
        }
}

}  // namespace beam_support_drawing_test

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/drawings/fixture_h1.h"
#include "tests/connection/drawings/logged_numbers.h"

namespace {

class HangerSketch : public HangerPosition {
protected:
    // The construction sketch on both graphs; the steel's end distance its group took.
    void DrawSketch(bool dims, bool loads) {
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, &g3);
        drawing.Draw(input, input, result, 1, dims, loads, false, -2, 0);
        abr = drawing.Gruppen[0].abr.GetValue();
        minArp = drawing.Gruppen[0].min_arp.GetValue();
    }
    std::vector<const GraphCall*> Calls2D(const std::string& name) const {
        std::vector<const GraphCall*> out;
        for (const GraphCall& c : g2.Log().Calls())
            if (c.name == name) out.push_back(&c);
        return out;
    }
    // The arguments of each 2D call of the name that follows a SetPickId with this code.
    std::vector<std::string> AfterPick(int code, const std::string& name) const {
        std::vector<std::string> out;
        int current = -1;
        for (const GraphCall& c : g2.Log().Calls()) {
            if (c.name == "SetPickId") current = std::stoi(c.args);
            if (c.name == name && current == code) out.push_back(c.args);
        }
        return out;
    }
    // The lower end of the straps: 10 above the post's end (24), or lower where the first row
    // (the fixture's end distance 8 from the post's end) needs the steel's end distance.
    double StrapEnd() const { return 24 + std::min(10.0, 8 - abr); }
    CPlotarin2D g2;
    CPlotarin3D g3;
    double abr = 0, minArp = 0;
};

TEST_F(HangerSketch, PreparesBothGraphs) {
    DrawSketch(false, false);
    const auto n2 = g2.Log().Names();
    EXPECT_EQ(std::vector<std::string>(n2.begin(), n2.begin() + 6),
              (std::vector<std::string>{"Clear", "SetAutoFit", "SetPickId", "SetPen", "SetDrawMode",
                                        "ShowMessage"}));
    EXPECT_EQ(g2.Log().Calls()[1].args, "1");
    EXPECT_EQ(g2.Log().Calls()[3].args, std::to_string(theColorTable[8]) + ", 0, 0, 0");
    const auto n3 = g3.Log().Names();
    EXPECT_EQ(std::vector<std::string>(n3.begin(), n3.begin() + 7),
              (std::vector<std::string>{"SetBackgroundColor3D", "BeginScene3D", "AddMenuCommand3D",
                                        "AddMenuCommand3D", "SetPickId3D", "SetViewMode3D", "SetStyle3D"}));
    EXPECT_EQ(g3.Log().Calls()[2].args, "\"Ansicht merken\", 1, 1, 0");
    EXPECT_EQ(g3.Log().Calls()[3].args, "\"Ansicht wieder herstellen\", 2, 1, 0");
    EXPECT_EQ(g2.Log().Names().back(), "SetExtents");
    EXPECT_EQ(g2.Log().Calls().back().args, "0, 0, 0, 0");
}

TEST_F(HangerSketch, BodiesOfBeamPostStrapsAndPlate) {
    DrawSketch(false, false);
    // 3D: beam, post, two straps, the cross plate (no cross timber).
    const auto names = g3.Log().Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "DrawBox3D"), 5);
    const std::vector<std::string> boxes = [&] {
        std::vector<std::string> out;
        for (const GraphCall& c : g3.Log().Calls())
            if (c.name == "DrawBox3D") out.push_back(c.args);
        return out;
    }();
    // X1 = 3 * 24 + 20 / 2 = 82; the post from Zb = 24 to Zt = 24 + 10 + 57 + 30 = 121.
    EXPECT_EQ(boxes[0], "[-82, -8, 0, 82, 8, 24], 1, 1");
    EXPECT_EQ(boxes[1], "[-10, -7, 24, 10, 7, 121], 1, 1");
    // a strap 57 long from its lower end, the cross plate
    const std::vector<double> strap = LoggedNumbers(boxes[2]);
    ASSERT_EQ(strap.size(), 8u);
    EXPECT_EQ(std::vector<double>(strap.begin(), strap.begin() + 2), (std::vector<double>{-11.5, -7.5}));
    EXPECT_NEAR(strap[2], StrapEnd(), 1e-5);
    EXPECT_NEAR(strap[5], StrapEnd() + 57, 1e-5);
    EXPECT_EQ(boxes[4], "[-16, -7.5, -3, 16, 7.5, 0], 1, 1");
    // Rods M 20 at x = ±(10 + 1.5 + 1) down from the weld's top, 10 above the strap's end, to
    // below the nut.
    const auto cylinders = Calls2D("DrawPolygon");
    EXPECT_FALSE(cylinders.empty());
    const auto& calls3 = g3.Log().Calls();
    const auto rod = std::find_if(calls3.begin(), calls3.end(),
                                  [](const GraphCall& c) { return c.name == "DrawCylinder3D"; });
    ASSERT_NE(rod, calls3.end());
    const std::vector<double> axis = LoggedNumbers(rod->args);
    ASSERT_GE(axis.size(), 4u);
    EXPECT_EQ(std::vector<double>(axis.begin(), axis.begin() + 2), (std::vector<double>{-12.5, 0}));
    EXPECT_NEAR(axis[2], StrapEnd() + 10, 1e-5);
    EXPECT_EQ(axis[3], 0);
}

// The fasteners of the straps are drawn where the straps show their faces, in a colour the
// strap's steel is not: drawn in the strap's own colour they could not be seen on it.
TEST_F(HangerSketch, FastenersStandOutOnTheStrapsFace) {
    for (const int bores : {0, 1}) {
        SCOPED_TRACE(bores);
        ZVDOM_SetInt(anschluss, "Bohrung", bores);
        g2.Log().Reset();
        DrawSketch(false, false);
        const double steel = theColorTable[1];
        struct Box {
            double x1, y1, x2, y2;
        };
        std::vector<Box> faces;  // the steel parts' faces, filled in the steel's colour
        double pen = -1;
        int onFaces = 0;
        for (const GraphCall& c : g2.Log().Calls()) {
            const auto n = LoggedNumbers(c.args);
            if (c.name == "SetPen") pen = n.at(0);
            if (c.name == "DrawPolygon" && pen == steel && n.size() == 9)
                faces.push_back(
                    {std::min(n[1], n[3]), std::min(n[5], n[7]), std::max(n[1], n[3]), std::max(n[5], n[7])});
            if (c.name != "DrawArc") continue;
            for (const Box& f : faces) {
                if (n[0] < f.x1 || n[0] > f.x2 || n[1] < f.y1 || n[1] > f.y2) continue;
                ++onFaces;
                EXPECT_NE(pen, steel) << c.args;
            }
        }
        // two fasteners along the post, each drawn with its washer
        EXPECT_GE(onFaces, 2);
    }
}

TEST_F(HangerSketch, EmptyRodSizeDrawsM24) {
    ZVDOM_SetString(anschluss, "Bolzen", "");
    DrawSketch(false, false);
    const auto& calls3 = g3.Log().Calls();
    const auto rod = std::find_if(calls3.begin(), calls3.end(),
                                  [](const GraphCall& c) { return c.name == "DrawCylinder3D"; });
    ASSERT_NE(rod, calls3.end());
    // Radius 2.4 / 2 at x = -(10 + 1.5 + 1.2).
    EXPECT_EQ(rod->args.substr(0, 8), "[-12.699") << rod->args;
    EXPECT_NE(rod->args.find("], 1.2000000476837158, 1.2000000476837158"), std::string::npos) << rod->args;
}

TEST_F(HangerSketch, DimensionTextsOfKnownAndMissingSizes) {
    ZVDOM_SetDouble(Child("balken_0"), "b", 0);  // a beam without width
    DrawSketch(true, false);
    // 3D: the width's symbol, the known height as a number format.
    std::vector<std::string> dims3;
    for (const GraphCall& c : g3.Log().Calls())
        if (c.name == "DrawDimension3D") dims3.push_back(c.args);
    ASSERT_GE(dims3.size(), 2u);
    EXPECT_NE(dims3[0].find("\"b\""), std::string::npos) << dims3[0];
    EXPECT_NE(dims3[1].find("\"%.0f\""), std::string::npos) << dims3[1];
    // 2D: the width's symbol stays, the member height prints the measured length, the plate
    // width its input value in mm, the thickness labels "t=".
    EXPECT_NE(AfterPick(2, "DrawDimension").at(0).find("\"b\", 0"), std::string::npos);
    EXPECT_NE(AfterPick(3, "DrawDimension").at(0).find("\"\", 0"), std::string::npos);
    EXPECT_NE(AfterPick(12, "DrawDimension").at(0).find("\"150\""), std::string::npos);
    EXPECT_NE(AfterPick(11, "DrawLeaderText").at(0).find("\"t=15\""), std::string::npos);
    EXPECT_NE(AfterPick(14, "DrawLeaderText").at(0).find("\"t=30\""), std::string::npos);
    // No cross timber: no dimensions 4 and 5.
    EXPECT_TRUE(AfterPick(4, "DrawDimension").empty());
}

TEST_F(HangerSketch, MissingStrapSizesDrawTheDefaults) {
    const ZVHANDLE strap = Child("blech_0");
    ZVDOM_DeleteAttr(strap, "b");
    ZVDOM_DeleteAttr(strap, "h");
    ZVDOM_DeleteAttr(strap, "l");
    DrawSketch(true, false);
    // 150 x 15 x 570 mm, the thickness labelled with the value as read.
    std::vector<std::string> boxes;
    for (const GraphCall& c : g3.Log().Calls())
        if (c.name == "DrawBox3D") boxes.push_back(c.args);
    const std::vector<double> drawn = LoggedNumbers(boxes.at(2));
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_NEAR(drawn[0], -11.5, 1e-5);
    EXPECT_NEAR(drawn[1], -7.5, 1e-5);
    EXPECT_NEAR(drawn[5] - drawn[2], 57, 1e-4);
    EXPECT_NEAR(drawn[2], StrapEnd(), 1e-5);
    EXPECT_NE(AfterPick(11, "DrawLeaderText").at(0).find("\"t=0\""), std::string::npos);
    EXPECT_NE(AfterPick(10, "DrawDimension").at(0).find("\"b\""), std::string::npos);
}

TEST_F(HangerSketch, LoadsByBoreAndCrossTimber) {
    const struct {
        int bohrung;
        int querholz;
        std::vector<int> codes;
    } cases[] = {
        {0, 0, {20}},
        {0, 1, {21, 23, 22, 20, 24}},
        {1, 0, {17, 19, 18, 20}},
        {1, 1, {17, 19, 18, 20, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bohrung) + "/" + std::to_string(c.querholz));
        ZVDOM_SetInt(anschluss, "Bohrung", c.bohrung);
        ZVDOM_SetInt(anschluss, "Querholz", c.querholz);
        g2.Log().Reset();
        g3.Log().Reset();
        DrawSketch(false, true);
        std::vector<int> codes;
        for (const GraphCall& call : g2.Log().Calls()) {
            if (call.name != "SetPickId") continue;
            const int code = std::stoi(call.args);
            if (code > 1 && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(HangerSketch, NegativeShearTurnsTheBeamArrows) {
    ZVDOM_SetDouble(load, "Qz", -5);
    DrawSketch(false, true);
    // s = -1: the right arrow from the upper edge pointing up, the left from the lower edge
    // pointing down, both red; labels "V+A" = -5 + 40 and "V" = -5.
    const auto arrows = AfterPick(18, "DrawArrow");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0], "92, 24, 0, 5, 20, \"35.00\"");
    EXPECT_EQ(arrows[1], "-92, 0, 0, -5, 20, \"-5.00\"");
    EXPECT_EQ(AfterPick(18, "SetPen").at(0), "4210880, 0, 0, 0");
    // The axial force stays red (positive) and is drawn off = 50 beyond the beam's ends.
    EXPECT_EQ(AfterPick(17, "DrawArrow").at(0), "132, 12, 5, 0, 20, \"12.50\"");
}

TEST_F(HangerSketch, ZeroLoadsShowTheirSymbols) {
    ZVDOM_DeleteAttr(load, "Ab");
    DrawSketch(false, true);
    EXPECT_EQ(AfterPick(20, "DrawArrow").at(0), "184, 151, 0, 5, 20, \"A\"");
}

TEST_F(HangerSketch, DamagedSizesDrawTheDefaultSketch) {
    // Sizes that cannot be drawn (negative, huge, not numbers) give the sketch's defaults,
    // never coordinates the graph has to refuse.
    ZVDOM_SetString(Child("balken_0"), "b", "-5");
    ZVDOM_SetString(Child("balken_0"), "h", "1e308");
    ZVDOM_SetString(Child("blech_1"), "l", "nan");
    ZVDOM_SetString(Child("blech_1"), "h", "-30");
    DrawSketch(true, true);
    for (const GraphCall& c : g2.Log().Calls()) EXPECT_FALSE(c.rejected) << c.name << " " << c.args;
    for (const GraphCall& c : g3.Log().Calls()) EXPECT_FALSE(c.rejected) << c.name << " " << c.args;
}

TEST_F(HangerSketch, HugeFastenerCountsStayBounded) {
    const ZVHANDLE group = Child(CVerbind::GetGroupElementName(10).c_str());
    ZVDOM_SetInt(group, "AnzF", 2000000000);
    ZVDOM_SetInt(group, "AnzS", 2000000000);
    DrawSketch(false, false);
    // The group keeps to its bound; the sketch is finished all the same.
    const auto names = g2.Log().Names();
    EXPECT_LE(std::count(names.begin(), names.end(), "DrawArc"), 2 * CVerbind::kMaxFasteners);
    EXPECT_EQ(names.back(), "SetExtents");
}

// The rows stand where the calculation checks them: the stored end distance along the grain
// from the post's loaded lower end (on the beam, or on the cross timber), the least one only
// where the position holds none. The end distance is dimensioned from that end to the first
// row in cm, as the legend gives the timber's sizes; the straps reach down far enough for the row to keep the
// steel's end distance.
// Every 2D dimension is in the unit the picture's legend gives its material: the timber's
// sizes and the fasteners' end distance and spacing in the post in cm (the control writes a
// member's measured length), the steel's in mm; a label is the length its line measures in
// that unit, with the rods through bores and beside the beam.
TEST_F(HangerSketch, EveryDimensionIsInTheLegendsUnitOfItsMaterial) {
    const struct {
        int code;
        double perCm;  // the label's unit per cm
    } codes[] = {{2, 1},  {3, 1},  {6, 1},   {7, 1},   {15, 1}, {16, 1},
                 {8, 10}, {9, 10}, {10, 10}, {12, 10}, {13, 10}};
    for (const int bohrung : {0, 1}) {
        SCOPED_TRACE(bohrung);
        ZVDOM_SetInt(anschluss, "Bohrung", bohrung);
        g2.Log().Reset();
        g3.Log().Reset();
        DrawSketch(true, false);
        const auto legend = Calls2D("DrawText");
        EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const GraphCall* c) {
            return c->args.find("\"" + DrawingText("Maße: Holz in cm, Stahl in mm") + "\"") !=
                   std::string::npos;
        }));
        for (const auto& c : codes) {
            SCOPED_TRACE(c.code);
            const auto dims = AfterPick(c.code, "DrawDimension");
            ASSERT_FALSE(dims.empty());
            for (const std::string& d : dims) {
                const std::vector<double> n = LoggedNumbers(d);
                const std::size_t open = d.find('"');
                const std::string label = d.substr(open + 1, d.find('"', open + 1) - open - 1);
                const double measured = std::hypot(n.at(2) - n.at(0), n.at(3) - n.at(1)) * c.perCm;
                if (label.empty()) {
                    EXPECT_EQ(c.perCm, 1) << d;  // the control writes the length in cm
                } else {
                    EXPECT_NEAR(std::atof(label.c_str()), measured, 0.05 * c.perCm) << d;
                }
            }
        }
    }
}

TEST_F(HangerSketch, RowsStandAtTheStoredEndDistanceFromThePostsEnd) {
    const struct {
        const char* what;
        int bohrung, querholz;
        const char* arp;  // stored; nullptr: none
        double postEnd;   // the beam's height, the cross timber's added
    } cases[] = {{"a short end distance", 0, 0, "8", 24},
                 {"a long one", 0, 0, "16", 24},
                 {"through bores", 1, 0, "16", 24},
                 {"on a cross timber", 0, 1, "11.2", 34},
                 {"none stored", 0, 0, nullptr, 24}};
    const ZVHANDLE group = Child(CVerbind::GetGroupElementName(10).c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZVDOM_SetInt(anschluss, "Bohrung", c.bohrung);
        ZVDOM_SetInt(anschluss, "Querholz", c.querholz);
        if (c.arp)
            ZVDOM_SetString(group, "arp", c.arp);
        else
            ZVDOM_DeleteAttr(group, "arp");
        g2.Log().Reset();
        g3.Log().Reset();
        DrawSketch(true, false);
        const double arp = c.arp ? std::atof(c.arp) : minArp, firstRow = c.postEnd + arp;
        const auto end = AfterPick(15, "DrawDimension");
        ASSERT_EQ(end.size(), 1u);
        const std::vector<double> e = LoggedNumbers(end[0]);
        EXPECT_NEAR(e.at(1), c.postEnd, 1e-9) << end[0];
        EXPECT_NEAR(e.at(3), firstRow, 1e-9) << end[0];
        EXPECT_NE(end[0].find("\"" + DrawingNumber("%.1lf", arp) + "\""), std::string::npos) << end[0];
        // the fasteners of the first row on the straps' face
        int onRow = 0;
        for (const GraphCall* arc : Calls2D("DrawArc"))
            if (std::abs(LoggedNumbers(arc->args).at(1) - firstRow) < 1e-6) ++onRow;
        EXPECT_GE(onRow, 1);
        // the strap's lower end: 10 above the post's end, or the steel's end distance below the row
        // (the boxes: beam, the cross timber where there is one, post, straps)
        std::vector<std::string> boxes;
        for (const GraphCall& call : g3.Log().Calls())
            if (call.name == "DrawBox3D") boxes.push_back(call.args);
        const std::vector<double> strap = LoggedNumbers(boxes.at(2 + static_cast<std::size_t>(c.querholz)));
        ASSERT_EQ(strap.size(), 8u);
        EXPECT_NEAR(strap[2], c.postEnd + std::min(10.0, arp - abr), 1e-5);
    }
}

}  // namespace

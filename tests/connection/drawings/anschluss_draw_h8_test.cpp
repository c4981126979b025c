// The roof's picture frame, its overview chart and its selection picture, read back from the
// graphs: the bars of the chart (one per detail kind, the largest utilisation of its details,
// the anchor and tension values only where they count), the four sketches with their fill and
// captions, and which codes draw which picture for native and roof-module positions.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/drawings/logged_numbers.h"

namespace roof_drawing_test {

// A roof position in a document of its own: a native one ("ZARN"/"H8") with its input and
// result elements, or a roof-module point ("VOZU") whose input and result share a parent that
// holds the point's "detail" children.
class RoofDoc {
public:
    explicit RoofDoc(bool native = true) {
        m_doc = ZVDOM_CreateDoc("roof");
        root = ZVDOM_GetRootElement(m_doc);
        ZVDOM_SetString(root, "version", "2017.01");
        input = ZVDOM_AddChildElement(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(input, "progname", native ? "ZARN" : "VOZU");
        ZVDOM_SetString(input, "modulename", "H8");
        ZVDOM_SetInt(input, "Norm", 2);
        settings = native ? ZVDOM_AddChildElement(input, "anschluss") : input;
        ZVDOM_SetInt(settings, "Nachweis", 1);
    }
    ~RoofDoc() { ZVDOM_CloseDoc(m_doc); }
    RoofDoc(const RoofDoc&) = delete;
    RoofDoc& operator=(const RoofDoc&) = delete;

    // Detail i of a kind ("First", "Kehlb", "Auskl", "Fuss"): its input element and its set 0.
    ZVHANDLE Input(const std::string& list, int i) { return Child(input, list + "_" + std::to_string(i)); }
    ZVHANDLE Results(const std::string& list, int i) { return Child(result, list + "_" + std::to_string(i)); }
    ZVHANDLE Set0(const std::string& list, int i) { return Child(Results(list, i), "LF_0"); }
    // A roof-module point's detail of that index, its set 0.
    ZVHANDLE PointDetail(int index) {
        const ZVHANDLE d = ZVDOM_AddChildElement(root, "detail");
        ZVDOM_SetInt(d, "Index", index);
        return d;
    }
    static ZVHANDLE Child(ZVHANDLE parent, const std::string& name) {
        const ZVHANDLE c = ZVDOM_FindFirstChild(parent, name);
        return c != 0 ? c : ZVDOM_AddChildElement(parent, name);
    }
    static void Values(ZVHANDLE e, std::initializer_list<std::pair<const char*, double>> values) {
        for (const auto& [key, value] : values) ZVDOM_SetDouble(e, key, value);
    }

    ZVHANDLE root = 0, input = 0, result = 0, settings = 0;

private:
    ZVHANDLE m_doc = 0;
};

struct Bar {
    std::string label;
    double value;
};

class RoofDrawing : public ::testing::Test {
protected:
    void Draw(const RoofDoc& r, int kind, int loadCase = 0, bool with3D = false) {
        g2.Log().Reset();
        g3.Log().Reset();
        CAnschlussDraw d;
        d.SetViews(&g2, with3D ? &g3 : nullptr);
        d.Draw(r.input, r.input, r.result, loadCase, true, false, true, kind, 0);
    }
    // The chart's bars: after its scale texts "1" and "0", each bar's value then its label.
    std::vector<Bar> Bars() const {
        std::vector<std::string> texts;
        for (const GraphCall& c : g2.Log().Calls())
            if (c.name == "DrawText")
                texts.push_back(
                    c.args.substr(c.args.find('"') + 1, c.args.rfind('"') - c.args.find('"') - 1));
        std::vector<Bar> bars;
        std::size_t i = 0;
        while (i < texts.size() && texts[i] != "0") ++i;
        for (i += 1; i + 1 < texts.size(); i += 2) bars.push_back({texts[i + 1], std::stod(texts[i])});
        return bars;
    }
    void ExpectBars(std::initializer_list<Bar> expected) const {
        const std::vector<Bar> bars = Bars();
        ASSERT_EQ(bars.size(), expected.size());
        std::size_t i = 0;
        for (const Bar& e : expected) {
            EXPECT_EQ(bars[i].label, DrawingText(e.label));
            EXPECT_NEAR(bars[i].value, e.value, 5e-4) << e.label;
            ++i;
        }
    }
    CPlotarin2D g2;
    CPlotarin3D g3;
};

// Two ridge points on a purlin (sides "links", "rechts") and one notched support: a bar for
// each, the largest value of its details, in the order of the kinds.
TEST_F(RoofDrawing, OverviewBarsAreTheLargestOfEachKind) {
    RoofDoc r;
    ZVDOM_SetInt(r.input, "AnzFirst", 2);
    ZVDOM_SetInt(r.input, "AnzAuskl", 1);
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 0), "links"), {{"v46", 0.41}, {"v30", 0.2}});
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 0), "rechts"), {{"v47", 0.37}});
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 1), "links"), {{"flrT", 0.12}});
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 1), "rechts"), {{"v36", 0.63}});
    RoofDoc::Values(r.Set0("Auskl", 0), {{"v46", 0.52}, {"v34", 0.7}, {"flrS", 0.1}});
    Draw(r, 0);
    ExpectBars({{"Firstp.", 0.63}, {"Auskl.", 0.7}});
    // design mode: the bearing stresses at the depths found count as the document prints them
    ZVDOM_SetInt(r.settings, "Nachweis", 0);
    Draw(r, 0);
    ExpectBars({{"Firstp.", 0.63}, {"Auskl.", 0.7}});
}

// A ridge point without sides (on a strap) takes its fastener group; a detail without results
// still gets its bar of 0.
TEST_F(RoofDrawing, OverviewStrapRidgeAndDetailsWithoutResults) {
    RoofDoc r;
    ZVDOM_SetInt(r.input, "AnzFirst", 1);
    ZVDOM_SetInt(r.input, "AnzFuss", 1);
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 0), "VG_0"), {{"relF", 0.88}, {"rel_Schub0", 0.3}});
    Draw(r, 0);
    ExpectBars({{"Firstp.", 0.88}, {"Fußp.", 0}});
}

// The anchor of a ridge point's side counts where it is verified and the picture is the
// document's (load case 0); the tension perpendicular to the grain beside it only while the
// anchor holds (u <= 1).
TEST_F(RoofDrawing, OverviewAnchorAndTensionOfARidgePoint) {
    struct Case {
        const char* what;
        double rRd3;
        int verified;
        int loadCase;
        double bar;
    };
    const Case cases[] = {
        {"anchor above 1 hides the tension", 1.2, 1, 0, 1.2},
        {"anchor holds: the tension counts", 0.8, 1, 0, 1.5},
        {"another load case: neither", 1.2, 1, 1, 0.3},
        {"not verified: neither", 1.2, 0, 0, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoofDoc r;
        ZVDOM_SetInt(r.input, "AnzFirst", 1);
        const ZVHANDLE left = RoofDoc::Child(r.Set0("First", 0), "links");
        RoofDoc::Values(left, {{"v46", 0.3}});
        RoofDoc::Values(RoofDoc::Child(left, "QZ"), {{"rel_R90d_H", 1.5}, {"rel_R90d_N", 0.2}});
        RoofDoc::Child(r.Set0("First", 0), "rechts");
        ZVDOM_SetInt(RoofDoc::Child(r.Input("First", 0), "Verankerung_links"), "nach", c.verified);
        ZVDOM_SetInt(RoofDoc::Child(r.Input("First", 0), "Verankerung_rechts"), "nach", 0);
        RoofDoc::Values(RoofDoc::Child(r.Results("First", 0), "Anker_links"),
                        {{"rRd3", c.rRd3}, {"rRdv", 0.1}});
        Draw(r, 0, c.loadCase);
        ExpectBars({{"Firstp.", c.bar}});
    }
}

// Each notched support reads its own anchor: one without a choice is verified as a new choice
// is, whatever the support before it chose.
TEST_F(RoofDrawing, OverviewEachNotchedSupportItsOwnAnchor) {
    RoofDoc r;
    ZVDOM_SetInt(r.input, "AnzAuskl", 2);
    ZVDOM_SetInt(RoofDoc::Child(r.Input("Auskl", 0), "Verankerung"), "nach", 0);
    RoofDoc::Values(RoofDoc::Child(r.Results("Auskl", 0), "Anker"), {{"rRd0", 2.0}});
    RoofDoc::Values(RoofDoc::Child(r.Set0("Auskl", 0), "QZ"), {{"rel_R90d_N", 1.9}});
    r.Input("Auskl", 1);
    RoofDoc::Values(RoofDoc::Child(r.Set0("Auskl", 1), "QZ"), {{"rel_R90d_H", 0.6}});
    Draw(r, 0);
    ExpectBars({{"Auskl.", 0.6}});
}

// A collar-beam joint's second fastener group counts only where "Teile1" is 0.
TEST_F(RoofDrawing, OverviewCollarSecondGroup) {
    for (const auto& [parts, bar] : {std::pair{1, 0.4}, {0, 0.95}}) {
        RoofDoc r;
        ZVDOM_SetInt(r.input, "AnzKehlb", 1);
        ZVDOM_SetInt(r.settings, "Teile1", parts);
        RoofDoc::Values(RoofDoc::Child(r.Set0("Kehlb", 0), "VG_3"), {{"rel_Sigma1", 0.4}});
        RoofDoc::Values(RoofDoc::Child(r.Set0("Kehlb", 0), "VG_1"), {{"rel_Schub1", 0.95}});
        Draw(r, 0);
        ExpectBars({{"Kehlb.", bar}});
    }
}

// The rafter foot in check mode: with a cleat step tv its depth check "v52" / tv, without one
// "v68"; in design mode the depth found over a quarter of the rafter's depth (16 cm), with the
// bolt checks as in check mode.
TEST_F(RoofDrawing, OverviewRafterFoot) {
    struct Case {
        double tv;
        int check;
        double bar;
    };
    const Case cases[] = {{0, 1, 0.9}, {3, 1, 0.8}, {3, 0, 0.6}, {0, 0, 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tv);
        RoofDoc r;
        ZVDOM_SetInt(r.input, "AnzFuss", 1);
        ZVDOM_SetInt(r.settings, "Nachweis", c.check);
        ZVDOM_SetDouble(r.Input("Fuss", 0), "tv", c.tv);
        ZVDOM_SetDouble(RoofDoc::Child(r.Input("Fuss", 0), "Sparren_Fuss"), "h", 16);
        RoofDoc::Values(r.Set0("Fuss", 0), {{"v64", 0.5}, {"v50", 0.45}, {"v52", 2.4}, {"v68", 0.9}});
        Draw(r, 0);
        ExpectBars({{"Fußp.", c.bar}});
    }
}

// A roof-module point: its details under the result's parent, a bar only for a kind whose
// maximum is not 0; the notched support's tension counts while the point's anchor is verified.
TEST_F(RoofDrawing, OverviewOfARoofModulePoint) {
    for (const auto& [verified, bar] : {std::pair{1, 1.1}, {0, 0.35}}) {
        RoofDoc r(false);
        const ZVHANDLE notch = r.PointDetail(3);
        ZVDOM_SetInt(RoofDoc::Child(notch, "Verankerung"), "nach", verified);
        const ZVHANDLE set = RoofDoc::Child(RoofDoc::Child(notch, "all"), "LF_0");
        RoofDoc::Values(set, {{"v46", 0.35}});
        RoofDoc::Values(RoofDoc::Child(set, "QZ"), {{"rel_R90d_H", 1.1}});
        const ZVHANDLE ridge = r.PointDetail(1);
        RoofDoc::Values(RoofDoc::Child(RoofDoc::Child(RoofDoc::Child(ridge, "all"), "LF_0"), "VG_0"),
                        {{"relF", 0.25}});
        r.PointDetail(4);  // no results: no bar
        Draw(r, 0);
        ExpectBars({{"Firstp.", 0.25}, {"Auskl.", bar}});
    }
}

// The selection picture: four sketches picked by their ids, filled where the position has
// details of the kind and outlined where it has none, with the counts in their captions.
TEST_F(RoofDrawing, SelectionSketchesAndCaptions) {
    RoofDoc r;
    ZVDOM_SetInt(r.input, "AnzFirst", 2);
    ZVDOM_SetInt(r.input, "AnzKehlb", 0);
    ZVDOM_SetInt(r.input, "AnzAuskl", 1);
    ZVDOM_SetInt(r.input, "AnzFuss", 3);
    Draw(r, -1);
    CAnschlussDraw messages;
    std::vector<std::string> captions;
    for (const GraphCall& c : g2.Log().Calls())
        if (c.name == "DrawText") captions.push_back(c.args);
    ASSERT_EQ(captions.size(), 4u);
    const int counts[4] = {2, 0, 1, 3};
    const double at[4][2] = {{66, 120}, {310, 120}, {50, -80}, {330, -80}};
    for (int k = 0; k < 4; ++k) {
        const std::vector<double> v = LoggedNumbers(captions[static_cast<std::size_t>(k)]);
        EXPECT_EQ(v.at(0), at[k][0]);
        EXPECT_EQ(v.at(1), at[k][1]);
        EXPECT_NE(captions[static_cast<std::size_t>(k)].find(messages.GetMessage(133 + k) + " (" +
                                                             std::to_string(counts[k]) + ")"),
                  std::string::npos);
    }
    // each sketch's member pen: filled (0) with details, outlined (3) without
    const auto fills = [&](int pick) {
        std::vector<double> out;
        int current = 0;
        for (const GraphCall& c : g2.Log().Calls()) {
            if (c.name == "SetPickId") current = static_cast<int>(LoggedNumbers(c.args).at(0));
            const auto v = LoggedNumbers(c.args);
            if (c.name == "SetPen" && current == pick && v.at(0) == theColorTable[8]) out.push_back(v.at(2));
        }
        return out;
    };
    EXPECT_EQ(fills(11), std::vector<double>({0}));
    EXPECT_EQ(fills(12), std::vector<double>({3, 3}));
    EXPECT_EQ(fills(13), std::vector<double>({0}));
    EXPECT_EQ(fills(14), std::vector<double>({0}));
    // every sketch is pickable where its members lie
    EXPECT_EQ(g2.PickAt(100, 90), 11);
    EXPECT_EQ(g2.PickAt(400, 45), 12);
    EXPECT_EQ(g2.PickAt(100, -160), 13);
    EXPECT_EQ(g2.PickAt(330, -190), 14);
}

// The frame: both graphs started (the 3D one for a roof-module point too) and finished; a code
// no branch knows, and 99 of a native position, draw nothing in between.
TEST_F(RoofDrawing, FrameAndCodesThatDrawNothing) {
    for (const bool native : {true, false}) {
        RoofDoc r(native);
        Draw(r, 3, 0, true);
        const std::vector<std::string> start3 = {"SetBackgroundColor3D", "BeginScene3D",     "SetStyle3D",
                                                 "AddMenuCommand3D",     "AddMenuCommand3D", "SetViewMode3D",
                                                 "SetPickId3D",          "Refresh3D"};
        EXPECT_EQ(g3.Log().Names(), start3);
        const std::vector<std::string> start2 = {"Clear",       "SetAutoFit", "SetPickId", "SetPen",
                                                 "SetDrawMode", "Refresh",    "SetExtents"};
        EXPECT_EQ(g2.Log().Names(), start2);
    }
    RoofDoc r;
    ZVDOM_SetInt(r.input, "calc", 3);
    ZVDOM_SetInt(r.input, "AnzAuskl", 1);
    for (const int code : {99, 17, 96}) {
        Draw(r, code);
        EXPECT_EQ(g2.Log().Calls().size(), 7u) << code;
    }
}

// A roof-module point drawn with code 99 and "calc" 3 is the notched support.
TEST_F(RoofDrawing, RoofModuleCode99DrawsItsDetail) {
    RoofDoc r(false);
    ZVDOM_SetInt(r.input, "calc", 3);
    ZVDOM_SetDouble(r.input, "b_Sp", 10);
    ZVDOM_SetDouble(r.input, "Alpha_Sp", 30);
    ZVDOM_SetString(r.input, "t", "2");
    Draw(r, 99);
    std::vector<int> picks;
    for (const GraphCall& c : g2.Log().Calls())
        if (c.name == "SetPickId") picks.push_back(static_cast<int>(LoggedNumbers(c.args).at(0)));
    for (const int id : {71, 74, 75, 76})
        EXPECT_NE(std::find(picks.begin(), picks.end(), id), picks.end()) << id;
}

// Counts of a damaged file: a huge one is walked only as far as a roof may hold details, a
// negative one is none.
TEST_F(RoofDrawing, OverviewHostileCounts) {
    RoofDoc r;
    ZVDOM_SetString(r.input, "AnzFirst", "1000000000000");
    ZVDOM_SetInt(r.input, "AnzAuskl", -5);
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 499), "VG_0"), {{"relF", 0.7}});
    RoofDoc::Values(RoofDoc::Child(r.Set0("First", 500), "VG_0"), {{"relF", 0.9}});
    Draw(r, 0);
    ExpectBars({{"Firstp.", 0.7}});
}

}  // namespace roof_drawing_test

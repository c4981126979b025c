/*
 * Covers the drawer's style setters, save and restore, view queries, text measuring, messages and
 * the free graph functions. Tests call these on logging 2D and 3D graphs and compare both the
 * drawer's current style and the calls that reached the graph. The order of calls matters in many
 * places, because one graph's log and drawn objects accumulate through a test, and later indexes
 * and counts include earlier steps. Null graphs are passed throughout to fix which calls still
 * change the style and which do nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/geometry/sketch/fitted_text_height.h"
#include "framework/geometry/sketch/sketch_drawer.h"
#include "framework/geometry/sketch/sketch_graph_functions.h"
#include "framework/geometry/sketch/sketch_records.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::NamesFrom;

// One setter in its 2D and 3D form with the same arguments, so a single predicate on the current
// style can judge both.
struct SetterCase {
    const char* name;
    std::function<void(SketchDrawer&, CPlotarin2D*)> set2D;
    std::function<void(SketchDrawer&, CPlotarin3D*)> set3D;
    std::function<bool(const SketchStyle&)> applied;
};

// The values to be set differ from the style defaults, so a predicate cannot pass on an untouched
// style. In the colour cases a fill colour of 0 means the default was left alone. The flag 0x100
// is nonzero as a whole but its low byte is 0, so it counts as false and the fill colour stays.
const SetterCase kSetters[] = {
    {"fill colour", [](SketchDrawer& d, CPlotarin2D* g) { d.SetFillColour(g, 5); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetFillColour3D(g, 5); },
     [](const SketchStyle& s) { return s.fillColour == 5; }},
    {"fill", [](SketchDrawer& d, CPlotarin2D* g) { d.SetFill(g, 5, 0); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetFill3D(g, 5, 0); },
     [](const SketchStyle& s) { return s.fillColour == 5 && s.fillMode == 0; }},
    {"fill mode", [](SketchDrawer& d, CPlotarin2D* g) { d.SetFillMode(g, 1); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetFillMode3D(g, 1); },
     [](const SketchStyle& s) { return s.fillMode == 1; }},
    {"font", [](SketchDrawer& d, CPlotarin2D* g) { d.SetFont(g, "Courier"); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetFont3D(g, "Courier"); },
     [](const SketchStyle& s) { return s.fontName == "Courier"; }},
    {"font and height", [](SketchDrawer& d, CPlotarin2D* g) { d.SetFontAndHeight(g, "Courier", 2.5f); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetFontAndHeight3D(g, "Courier", 2.5f); },
     [](const SketchStyle& s) { return s.fontName == "Courier" && s.textHeight == 2.5f; }},
    {"text size, sign-extended", [](SketchDrawer& d, CPlotarin2D* g) { d.SetTextSize(g, 3.0f, -2); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetTextSize3D(g, 3.0f, -2); },
     [](const SketchStyle& s) { return s.textHeight == 3.0f && s.fontSize == -2; }},
    {"line and fill", [](SketchDrawer& d, CPlotarin2D* g) { d.SetLineAndFill(g, 1, 2, 3, 0); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetLineAndFill3D(g, 1, 2, 3, 0); },
     [](const SketchStyle& s) {
         // Four different arguments, 1, 2, 3 and 0, so that two swapped parameters would be
         // noticed.
         return s.colour == 1 && s.lineKind == 2 && s.fillColour == 3 && s.fillMode == 0;
     }},
    {"colour alone", [](SketchDrawer& d, CPlotarin2D* g) { d.SetColour(g, 9, FALSE); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetColour3D(g, 9, FALSE); },
     [](const SketchStyle& s) { return s.colour == 9 && s.fillColour == 0; }},
    {"colour and fill", [](SketchDrawer& d, CPlotarin2D* g) { d.SetColour(g, 9, TRUE); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetColour3D(g, 9, TRUE); },
     [](const SketchStyle& s) { return s.colour == 9 && s.fillColour == 9; }},
    {"colour, only the low byte counts", [](SketchDrawer& d, CPlotarin2D* g) { d.SetColour(g, 9, 0x100); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetColour3D(g, 9, 0x100); },
     [](const SketchStyle& s) { return s.colour == 9 && s.fillColour == 0; }},
    {"line", [](SketchDrawer& d, CPlotarin2D* g) { d.SetLine(g, 4, 1); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetLine3D(g, 4, 1); },
     [](const SketchStyle& s) { return s.colour == 4 && s.lineKind == 1; }},
    {"line kind", [](SketchDrawer& d, CPlotarin2D* g) { d.SetLineKind(g, 3); },
     [](SketchDrawer& d, CPlotarin3D* g) { d.SetLineKind3D(g, 3); },
     [](const SketchStyle& s) { return s.lineKind == 3; }},
};

TEST(SketchStyleSetters, SetTheFieldAndSendTheStyleOnce) {
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        c.set2D(d, &g);
        EXPECT_TRUE(c.applied(d.Current()));
        // Every setter sends exactly one pen, even one that changes only the font or the text
        // height.
        EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPen"}));
        const SketchStyle& s = d.Current();
        // The pen carries colour, line kind, fill mode and flag. The fill colour is not among
        // these arguments, so it is checked only through the current style.
        EXPECT_EQ(ArgsOf(g, "SetPen"), (std::vector<double>{double(s.colour), double(s.lineKind),
                                                            double(s.fillMode), double(s.flag)}));

        CPlotarin3D g3;
        SketchDrawer d3;
        c.set3D(d3, &g3);
        EXPECT_TRUE(c.applied(d3.Current()));
        EXPECT_EQ(NamesFrom(g3), (std::vector<std::string>{"SetStyle3D"}));
        // In 3D the font and text sizes travel with the style, so they can be compared on the
        // graph's side as well.
        EXPECT_EQ(g3.Style().fontName, d3.Current().fontName);
        EXPECT_EQ(g3.Style().textHeight, d3.Current().textHeight);
        EXPECT_EQ(g3.Style().fontSize, d3.Current().fontSize);
        EXPECT_EQ(g3.Style().colour, static_cast<COLORREF>(d3.Current().colour));
    }
}

// The setters store the value before they need a graph, which lets a caller prepare a style in
// advance. A null graph is therefore no reason to leave the field unchanged.
TEST(SketchStyleSetters, WithoutAGraphOnlyTheFieldChanges) {
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.name);
        SketchDrawer d;
        c.set2D(d, nullptr);
        EXPECT_TRUE(c.applied(d.Current()));
        SketchDrawer d3;
        c.set3D(d3, nullptr);
        EXPECT_TRUE(c.applied(d3.Current()));
    }
    // These three setters are not in the table and are checked here for a null graph only.
    SketchDrawer d;
    d.SetFlag(nullptr, 0);
    d.SetTextFlag3D(nullptr, 0);
    d.SetSolid3D(nullptr, 0);
    EXPECT_EQ(d.Current().flag, 0);
    EXPECT_EQ(d.Current().textFlag, 0);
    EXPECT_EQ(d.Current().solid, 0);
    CPlotarin3D g3;
    d.SetTextFlag3D(&g3, 1);
    // The drawer's flag was set to 0 above, yet the graph receives 1: the 3D style takes its flag
    // from the text flag.
    EXPECT_EQ(g3.Style().flag, 1);
}

TEST(SketchStyleSetters, SaveAndRestore) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().colour = 7;
    d.SaveStyle();
    d.Current().colour = 8;
    // Unlike the setters, restoring without a graph changes nothing, so the colour stays 8 until a
    // graph is given.
    d.RestoreStyle(nullptr);
    EXPECT_EQ(d.Current().colour, 8);
    d.RestoreStyle(&g);
    EXPECT_EQ(d.Current().colour, 7);
    EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPen", "SetPen"}));
    // A restore sends two pens, and the second one carries the restored style.
    EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{7, 0, 3, 1}));

    CPlotarin3D g3;
    // The saved style is not used up by a restore, and 2D and 3D share it: the colour 7 saved once
    // at the top comes back here a second time.
    d.Current().colour = 9;
    d.RestoreStyle3D(nullptr);
    EXPECT_EQ(d.Current().colour, 9);
    d.RestoreStyle3D(&g3);
    EXPECT_EQ(d.Current().colour, 7);
    EXPECT_EQ(Count(g3, "SetStyle3D"), 2u);
    d.ApplyStyle(&g);
    d.ApplyStyle3D(&g3);
    // Applying sends one more call to each graph without changing the style, so the counts go from
    // two to three.
    EXPECT_EQ(Count(g, "SetPen"), 3u);
    EXPECT_EQ(ArgsOf(g3, "SetStyle3D", 2), (std::vector<double>{7, 1, 16, 1}));
}

TEST(SketchStyleSetters, PickHighlight) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().colour = 255;
    d.SetPickHighlight(&g, 7);
    d.SetPickHighlight(&g, 0);
    // A nonzero id switches the highlight on and 0 switches it off, and each call sends the pick
    // id before the pen.
    EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPickId", "SetPen", "SetPickId", "SetPen"}));
    EXPECT_EQ(ArgsOf(g, "SetPickId", 0), (std::vector<double>{7, 2}));
    // The highlight colour goes to the pen only. The drawer keeps its 255, which is how the call
    // with id 0 can send the right colour again.
    EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{12599360, 0, 3, 1}));
    EXPECT_EQ(ArgsOf(g, "SetPickId", 1), (std::vector<double>{0, 0}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{255, 0, 3, 1}));
    EXPECT_EQ(d.Current().colour, 255);
}

TEST(SketchGraphFunctions, FinishFitAndBackground) {
    CPlotarin2D g;
    FinishGraph2D(&g);
    FitGraph2D(&g);
    ClearGraph2D(&g);
    // Nothing was drawn before, so this is the complete log of the three calls in order.
    EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"Refresh", "SetExtents", "EndGroup", "Clear"}));
    EXPECT_EQ(ArgsOf(g, "SetExtents"), (std::vector<double>{0, 0, 0, 0}));
    CPlotarin3D g3;
    FinishGraph3D(&g3);
    // The value -1 selects white, 16777215; other values such as 255 are passed on unchanged.
    SetGraphBackColor3D(&g3, -1);
    EXPECT_EQ(g3.Background(), 16777215u);
    SetGraphBackColor3D(&g3, 255);
    EXPECT_EQ(g3.Background(), 255u);
    SetGraphView3D(&g3, FALSE, TRUE, TRUE);
    EXPECT_EQ(NamesFrom(g3), (std::vector<std::string>{"Refresh3D", "SetBackgroundColor3D",
                                                       "SetBackgroundColor3D", "BeginScene3D"}));
    EXPECT_EQ(ArgsOf(g3, "BeginScene3D"), (std::vector<double>{0, 1, 1}));
    // With a null graph these calls must simply return; reaching the end of the test is the check.
    FinishGraph2D(nullptr);
    FitGraph2D(nullptr);
    ClearGraph2D(nullptr);
    FinishGraph3D(nullptr);
    SetGraphBackColor3D(nullptr, -1);
    SetGraphView3D(nullptr, 1, 1, 1);
    ShowGraphMessage(nullptr, "x");
    DrawText3DAtPoint(nullptr, {}, "x");
}

TEST(SketchViewQueries, WidenedViewAndPlainViewRect) {
    CPlotarin2D g(600, 400);
    SketchDrawer d;
    g.DrawRectangle(0, 0, 10, 10);
    EXPECT_EQ(GetViewRectLowerLeft(&g), (XY{0, 0}));
    EXPECT_EQ(GetViewRectUpperRight(&g), (XY{10, 10}));
    // The plain rectangle queries read the drawn bounds and leave nothing behind, unlike the
    // drawer's queries below.
    EXPECT_EQ(Count(g, "DrawCircle"), 0u);
    // The window is 3:2, so a drawing 10 high needs a view 10 * 600 / 400 = 15 wide. Centred on x
    // = 5, that runs from -2.5 to 12.5.
    EXPECT_DOUBLE_EQ(d.GetViewWidth(&g), 15.0);
    // Later queries see the invisible points of the earlier ones (0.0001 across).
    EXPECT_NEAR(d.GetViewHeight(&g), 10.0, 1e-3);
    const XY ll = d.GetViewLowerLeft(&g);
    const XY ur = d.GetViewUpperRight(&g);
    EXPECT_NEAR(ll.x, -2.5, 1e-3);
    EXPECT_NEAR(ll.y, 0, 1e-3);
    EXPECT_NEAR(ur.x, 12.5, 1e-3);
    EXPECT_NEAR(ur.y, 10, 1e-3);
    // Each query leaves its two invisible points.
    EXPECT_EQ(Count(g, "DrawCircle"), 8u);
    // Extents set explicitly take the place of the bounds of what was drawn.
    g.SetExtents(1, 2, 3, 4);
    EXPECT_EQ(GetViewRectLowerLeft(&g), (XY{1, 2}));
    EXPECT_EQ(GetViewRectUpperRight(&g), (XY{3, 4}));
    EXPECT_EQ(GetViewRectLowerLeft(nullptr), (XY{}));
}

TEST(SketchTexts, WidthsAtTheCurrentOrAGivenHeight) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().textHeight = 2.0f;
    EXPECT_DOUBLE_EQ(d.GetTextWidth(&g, "Fv,Rd"), g.GetTextWidth(2.0, "Fv,Rd"));
    // A negative height means the current text height, here 2, for texts and labels alike.
    EXPECT_DOUBLE_EQ(d.GetTextWidth(&g, "Fv,Rd", -1.0f), g.GetTextWidth(2.0, "Fv,Rd"));
    EXPECT_DOUBLE_EQ(d.GetTextWidth(&g, "Fv,Rd", 3.0f), g.GetTextWidth(3.0, "Fv,Rd"));
    EXPECT_DOUBLE_EQ(d.GetLabelWidth(&g, "Fv,Rd", -1.0f), g.GetTextWidth(2.0, "Fv,Rd"));
    EXPECT_DOUBLE_EQ(d.GetLabelWidth(&g, "Fv,Rd", 0.5f), g.GetTextWidth(0.5, "Fv,Rd"));
    EXPECT_GT(d.GetTextWidth(&g, "Fv,Rd"), 0.0);
    // Called through the base class type; without a graph the width is 0.
    CSketch2D* sketch = &d;
    EXPECT_EQ(sketch->GetTextWidth(nullptr, "Fv,Rd"), 0.0);
}

TEST(SketchTexts, TextHeightByView) {
    struct Case {
        const char* name;
        int width, height;
        XY p2;
        double percent, expected;
    };
    // The text height is a percentage of the view height, after the view is widened to the
    // window's shape. The drawing of 60 by 20 in a 3:2 window needs a height of 60 * 400 / 600 =
    // 40, and 5 percent of that is 2. The one of 10 by 40 is already tall enough, so 10 percent of
    // 40 gives 4.
    const Case cases[] = {
        {"square window, 40 high", 400, 400, {40, 40}, 2.5, 1.0},
        {"wide drawing in a 3:2 window", 600, 400, {60, 20}, 5, 2.0},
        {"tall drawing in a 3:2 window", 600, 400, {10, 40}, 10, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g(c.width, c.height);
        SketchDrawer d;
        // Old content that has to be cleared before measuring. Left in place, its height of 200
        // would make the first case 5 instead of 1.
        g.DrawLine(-100, -100, 100, 100);
        double out = 0.0;
        EXPECT_NEAR(d.SetTextHeightByView(&g, {0, 0}, c.p2, c.percent, &out, TRUE, TRUE), c.expected, 1e-9);
        EXPECT_NEAR(out, c.expected, 1e-9);
        EXPECT_FLOAT_EQ(d.Current().textHeight, static_cast<float>(c.expected));
        EXPECT_EQ(d.Current().fontSize, 16);
        // The call leaves white and line kind 4 in the current style, so a caller must set its own
        // pen afterwards.
        EXPECT_EQ(d.Current().colour, 16777215);
        EXPECT_EQ(d.Current().lineKind, 4);
        // One clear removes the old content before measuring, the other the sizing line after it.
        EXPECT_EQ(Count(g, "Clear"), 2u);
        EXPECT_TRUE(g.Objects().empty());
        EXPECT_EQ(NamesFrom(g).back(), "SetPen");
    }
    // Without apply and clear the style's text height stays and the sizing line remains.
    CPlotarin2D g(400, 400);
    SketchDrawer d;
    EXPECT_NEAR(d.SetTextHeightByView(&g, {0, 0}, {40, 40}, 2.5, nullptr, FALSE, FALSE), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(d.Current().textHeight, 1.0f);
    EXPECT_EQ(Count(g, "Clear"), 0u);
    EXPECT_FALSE(g.Objects().empty());
}

TEST(SketchTexts, FittedTextHeight) {
    CPlotarin2D g(600, 400);
    g.DrawLine(0, 0, 500, 500);
    // Same numbers as the wide case above: 5 percent of a view height of 40.
    EXPECT_NEAR(FittedTextHeight(&g, 60, 20, 5), 2.0, 1e-9);
    EXPECT_TRUE(g.Objects().empty());
    // The white line, the widening points and the style after them; no font.
    EXPECT_EQ(Count(g, "SetPen"), 3u);
    EXPECT_EQ(FittedTextHeight(nullptr, 60, 20, 5), 0.0);
    CPlotarin2D flat(600, 0);
    // A window without height has no usable shape, so the view is not widened and the result is 5
    // percent of 20.
    EXPECT_NEAR(FittedTextHeight(&flat, 60, 20, 5), 1.0, 1e-9);
}

TEST(SketchTexts, MessagesInTheGraph) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().fontSize = 12;
    // A size of -1 takes the current font size, 12, as the logged message shows. The TRUE asks for
    // a refresh at the end; the second call passes FALSE and an explicit size of 20, so the
    // refresh count stays at one.
    d.ShowMessage(&g, "keine Daten", 4, TRUE, -1);
    EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPen", "DrawRectangle", "ShowMessage", "Refresh"}));
    EXPECT_EQ(ArgsOf(g, "SetPen"), (std::vector<double>{16777215, 4, 3, 0}));
    EXPECT_EQ(ArgsOf(g, "DrawRectangle"), (std::vector<double>{0, 0, 1, 0}));
    EXPECT_EQ(ArgsOf(g, "ShowMessage"), (std::vector<double>{4, 12}));
    EXPECT_EQ(g.Messages().at(4).text, "keine Daten");
    d.ShowMessage(&g, "x", 2, FALSE, 20);
    EXPECT_EQ(ArgsOf(g, "ShowMessage", 1), (std::vector<double>{2, 20}));
    EXPECT_EQ(Count(g, "Refresh"), 1u);

    CPlotarin2D h;
    h.DrawLine(0, 0, 50, 50);
    ShowGraphMessage(&h, "leer");
    // The log is read from index 1 to skip the line drawn by the test itself. The old drawing is
    // cleared first, and the extents are set last, after the message and the refresh.
    EXPECT_EQ(NamesFrom(h, 1),
              (std::vector<std::string>{"Clear", "SetPen", "DrawLine", "EndGroup", "SetPen", "DrawRectangle",
                                        "ShowMessage", "Refresh", "SetExtents"}));
    EXPECT_EQ(ArgsOf(h, "SetPen", 0), (std::vector<double>{16777215, 3, 3, 1}));
    EXPECT_EQ(ArgsOf(h, "ShowMessage"), (std::vector<double>{4, 16}));
    EXPECT_EQ(h.Messages().at(4).text, "leer");
}

TEST(SketchRecords, NamedValueAndValueText) {
    SketchNamedValue named;
    // The function fills the record it is given and returns a reference to that same record, not
    // to a copy.
    EXPECT_EQ(&MakeNamedValue(named, 3, "Fd", 2.5), &named);
    EXPECT_EQ(named.index, 3);
    EXPECT_EQ(named.name, "Fd");
    EXPECT_EQ(named.value, 2.5);
    SketchValueText vt;
    MakeValueText(vt, 1, 2, "M", 3.14159, "", "n");
    // An empty text is replaced by the value with two decimals; a given text is kept and the
    // number ignored.
    EXPECT_EQ(vt.text, "3.14");
    EXPECT_EQ(vt.kind, 1);
    EXPECT_EQ(vt.index, 2);
    EXPECT_EQ(vt.note, "n");
    MakeValueText(vt, 0, 0, "M", 3.14159, "given", "");
    EXPECT_EQ(vt.text, "given");
}

}  // namespace

/*
 * Pins down the default style, the unusual assignment that leaves the font name alone, and the
 * drawer's reset of its styles. Other sketch tests rely on these defaults when they expect pens
 * such as fill mode 3 and flag 1.
 */
#include <gtest/gtest.h>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "framework/geometry/sketch/sketch_style.h"

namespace {

TEST(SketchStyle, DefaultsAreTheDrawingDefaults) {
    const SketchStyle s;
    EXPECT_EQ(s.flag, 1);
    EXPECT_EQ(s.textFlag, 1);
    EXPECT_EQ(s.solid, 1);
    EXPECT_EQ(s.colour, 0);
    EXPECT_EQ(s.lineKind, 0);
    EXPECT_EQ(s.fillColour, 0);
    EXPECT_EQ(s.fillMode, 3);
    EXPECT_EQ(s.fontName, "Arial");
    EXPECT_FLOAT_EQ(s.textHeight, 1.0f);
    EXPECT_EQ(s.fontSize, 16);
    EXPECT_EQ(s.symbolSize, 0.0);
    EXPECT_EQ(s.markColour, 12599360);
    EXPECT_EQ(s.symbolColour, 4210880);
    EXPECT_EQ(s.areaColour, 12599360);
}

TEST(SketchStyle, AssignmentCopiesEverythingButTheFont) {
    // The values set here differ from the defaults, so a field forgotten by the assignment would
    // keep its default in the target and fail below.
    SketchStyle source;
    source.flag = 0;
    source.solid = 0;
    source.colour = 255;
    source.lineKind = 2;
    source.fillColour = 7;
    source.fillMode = 0;
    source.fontName = "Courier";
    source.textHeight = 2.5f;
    source.fontSize = 9;
    source.symbolSize = 4.0;
    source.markColour = 1;
    source.symbolColour = 2;
    source.areaColour = 3;
    SketchStyle target;
    target.fontName = "Times";
    // The target keeps its own font, so code that needs the font too must copy it separately or
    // construct a new style from the source.
    target = source;
    EXPECT_EQ(target.fontName, "Times");
    EXPECT_EQ(target.colour, 255);
    EXPECT_EQ(target.lineKind, 2);
    EXPECT_EQ(target.fillColour, 7);
    EXPECT_EQ(target.fillMode, 0);
    EXPECT_EQ(target.flag, 0);
    EXPECT_EQ(target.solid, 0);
    EXPECT_FLOAT_EQ(target.textHeight, 2.5f);
    EXPECT_EQ(target.fontSize, 9);
    EXPECT_EQ(target.symbolSize, 4.0);
    EXPECT_EQ(target.markColour, 1);
    EXPECT_EQ(target.symbolColour, 2);
    EXPECT_EQ(target.areaColour, 3);
    // A copy made by construction is a copy of everything.
    EXPECT_EQ(SketchStyle(source).fontName, "Courier");
}

TEST(SketchStyle, InitStylesResetsBothStyles) {
    SketchDrawer d;
    d.Current().colour = 99;
    // Puts colour 99 into the saved style as well; otherwise the check on it below would pass
    // without a reset.
    d.SaveStyle();
    d.Current().fillMode = 0;
    d.InitStyles();
    EXPECT_EQ(d.Current().colour, 0);
    EXPECT_EQ(d.Current().fillMode, 3);
    EXPECT_EQ(d.Saved().colour, 0);
    EXPECT_TRUE(d.Profiles().empty());
}

}  // namespace

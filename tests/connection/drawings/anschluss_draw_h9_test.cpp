// The column foot's picture: the sill's length and place by the column's position on it, the
// second column, the tenon's dashed outline, the column base from its series file or a red
// cross in the empty gap, the moment arrows of a column position by its hinge; nonsense sizes
// draw nothing unbounded.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/connection/calc/fixture_h9.h"

namespace column_drawing {

std::vector<std::string> Draw(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, bool withLoads) {
    CPlotarin2D g;
    CAnschlussDraw drawing;
    drawing.SetViews(&g, nullptr);
    drawing.Draw(input, loads, result, 1, true, withLoads, false, 0, 0);
    std::vector<std::string> calls;
    for (const GraphCall& c : g.Log().Calls()) calls.push_back(c.name + "(" + c.args + ")");
    return calls;
}

std::vector<std::string> Draw(const ColumnSpec& s, bool withLoads = false) {
    const ColumnDocument doc(s);
    return Draw(doc.input, doc.input, doc.result, withLoads);
}

long Count(const std::vector<std::string>& calls, const std::string& name) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& c) { return c.rfind(name + "(", 0) == 0; });
}

bool Has(const std::vector<std::string>& calls, const std::string& piece) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.find(piece) != std::string::npos; });
}

}  // namespace column_drawing

class ColumnDrawing : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
};

// Column 20 deep: the sill from 0 to h0 + 30 at its end, from -30 to h0 + 30 where it runs on.
TEST_F(ColumnDrawing, SillRunsOnOnlyWhereTheColumnIsNotAtItsEnd) {
    ColumnSpec s;
    s.h0 = 20;
    s.h1 = 12;
    s.typ = 0;
    EXPECT_TRUE(
        column_drawing::Has(column_drawing::Draw(s), "DrawPolygon(4, [0, 50, 50, 0], [0, 0, 12, 12])"));
    s.typ = 1;
    EXPECT_TRUE(
        column_drawing::Has(column_drawing::Draw(s), "DrawPolygon(4, [-30, 50, 50, -30], [0, 0, 12, 12])"));
    // A second column with no distance given stands 40 away: at 60 to 80.
    s.eine = 0;
    s.abstand = 0;
    EXPECT_TRUE(
        column_drawing::Has(column_drawing::Draw(s), "DrawPolygon(4, [60, 80, 80, 60], [12, 12, 72, 72])"));
}

TEST_F(ColumnDrawing, TenonIsDashedOnlyWhenThereIsOne) {
    ColumnSpec s;
    const long without = column_drawing::Count(column_drawing::Draw(s), "DrawLine");
    s.zapfen = 8;
    const auto calls = column_drawing::Draw(s);
    // 3 + 5 + 3 pieces in the elevation, 3 + 3 + 5 in the side view, every second one drawn.
    EXPECT_EQ(column_drawing::Count(calls, "DrawLine") - without, 2 + 3 + 2 + 2 + 2 + 3);
    // The side view (at 2 · 72) shows a tenon 8 wide, centred in the sill 12 wide, h1/3 deep.
    EXPECT_TRUE(column_drawing::Has(calls, "DrawLine(146, 12, 146, 10.666666666666666)"));
}

TEST_F(ColumnDrawing, ColumnBaseDrawsItsPartOrMarksTheEmptyGap) {
    ColumnSpec s;
    s.art = 0;
    const auto withPart = column_drawing::Draw(s);
    // Two column faces, two foundations, the part's three areas in each view.
    EXPECT_EQ(column_drawing::Count(withPart, "DrawPolygon"), 4 + 6);
    EXPECT_FALSE(column_drawing::Has(withPart, "SetPen(4210880, 1"));
    s.type = " ";
    const auto empty = column_drawing::Draw(s);
    EXPECT_EQ(column_drawing::Count(empty, "DrawPolygon"), 4);
    // The red cross in both views over the gap of 20.
    EXPECT_TRUE(column_drawing::Has(empty, "DrawLine(0, 0, 12, -20)"));
    EXPECT_EQ(column_drawing::Count(empty, "DrawLine"), 4);
}

// A column position: a hinged base ("gele" 1) carries no moments, a fixed one both.
TEST_F(ColumnDrawing, ColumnPositionShowsMomentsOfAFixedBaseOnly) {
    for (const int gele : {1, 0}) {
        SCOPED_TRACE(gele);
        ColumnCallSpec s;
        s.art = 0;
        s.gele = gele;
        const ColumnCallDocument doc(s);
        const auto calls = column_drawing::Draw(doc.input, doc.loads, doc.result, true);
        EXPECT_EQ(column_drawing::Count(calls, "DrawMoment"), gele == 1 ? 0 : 2);
        EXPECT_GE(column_drawing::Count(calls, "DrawArrow"), 3);
    }
}

// The column program's positions are of its modules H1 and H2 only: any other draws nothing.
TEST_F(ColumnDrawing, ColumnPositionsOfOtherModulesDrawNothing) {
    const struct {
        const char* module;
        bool drawn;
    } cases[] = {{"H1", true}, {"H2", true}, {"H3", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        ColumnCallSpec s;
        s.modulename = c.module;
        const ColumnCallDocument doc(s);
        const auto calls = column_drawing::Draw(doc.input, doc.loads, doc.result, true);
        EXPECT_EQ(column_drawing::Count(calls, "DrawPolygon") > 0, c.drawn);
        EXPECT_EQ(column_drawing::Count(calls, "DrawArrow") > 0, c.drawn);
    }
}

TEST_F(ColumnDrawing, NonsenseSizesDrawNothingUnbounded) {
    for (const int art : {0, 1}) {
        ColumnSpec s;
        s.art = art;
        s.b0 = 1e300;
        s.h1 = -4;
        s.abstand = 1e308;
        s.zapfen = std::numeric_limits<double>::infinity();
        for (const std::string& c : column_drawing::Draw(s, true)) {
            EXPECT_EQ(c.find("inf"), std::string::npos) << c;
            EXPECT_EQ(c.find("nan"), std::string::npos) << c;
        }
    }
}

// The beam support's sketch: every kind draws its members, the formed part its areas and the
// holes of its series file, the notch its cut outline; hostile sizes draw nothing wrong.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/connection/calc/fixture_h7.h"

namespace {

std::vector<std::string> Draw(const SupportDocument& doc) {
    CPlotarin2D g;
    CAnschlussDraw drawing;
    drawing.SetViews(&g, nullptr);
    drawing.Draw(doc.input, doc.input, doc.result, 0, false, false, true, -1, 0);
    std::vector<std::string> calls;
    for (const GraphCall& c : g.Log().Calls()) calls.push_back(c.name + "(" + c.args + ")");
    return calls;
}

long Count(const std::vector<std::string>& calls, const std::string& name) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& c) { return c.rfind(name + "(", 0) == 0; });
}

}  // namespace

class SupportDrawing : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
};

TEST_F(SupportDrawing, FormedPartDrawsItsFileGeometryAndHoles) {
    const auto calls = Draw(SupportDocument(SupportSpec{}));
    // two members, the part's side area
    EXPECT_EQ(Count(calls, "DrawPolygon"), 3);
    // four holes in the main group, each at its position and offset, two half circles each
    EXPECT_EQ(Count(calls, "DrawArc"), 16);
}

TEST_F(SupportDrawing, NotchIsCutAtTheSupportEnd) {
    SupportSpec s;
    s.art = 2;
    s.h1 = 24;
    const auto calls = Draw(SupportDocument(s));
    const auto outline = std::find_if(calls.begin(), calls.end(),
                                      [](const std::string& c) { return c.rfind("DrawPolygon(6", 0) == 0; });
    ASSERT_NE(outline, calls.end());
    // c = 10 cm, h_ef = 18 cm: the underside steps up by 6 cm over the first 10 cm.
    EXPECT_NE(outline->find("[0, 10, 10, 82, 82, 0], [6, 6, 0, 0, 24, 24]"), std::string::npos) << *outline;
}

TEST_F(SupportDrawing, EveryKindDrawsAndNonsenseSizesDrawNothingUnbounded) {
    for (const int art : {1, 3}) {
        SupportSpec s;
        s.art = art;
        EXPECT_GE(Count(Draw(SupportDocument(s)), "DrawPolygon"), 2) << art;
    }
    SupportSpec s;
    s.art = 2;
    s.h1 = 1e300;
    s.c = -5;
    const auto calls = Draw(SupportDocument(s));
    for (const std::string& c : calls) EXPECT_EQ(c.find("inf"), std::string::npos) << c;
}

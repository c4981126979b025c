#include <filesystem>

#include <gtest/gtest.h>

#include "framework/position_data/base_data.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/framework/position_data/position_data_fixture.h"

namespace {

std::vector<int> Ids(const GraphMenu& menu) {
    std::vector<int> ids;
    for (const GraphMenuItem& item : menu) ids.push_back(item.id);
    return ids;
}

class Graphics : public PositionTest {
protected:
    CTestData data;
    CPlotarin2D graph{400, 300};
    CPlotarin3D graph3D{400, 300};
};

TEST_F(Graphics, MenuItemsFollowTheShowFlags) {
    struct Case {
        GraphMenuFlags show;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {{{30, TRUE}, {40, TRUE}, {50, TRUE}, {60, TRUE}, {100, TRUE}}, {30, 40, 50, 60, 2048, 100}},
        // Only the font-size items: no separator.
        {{{40, TRUE}, {50, TRUE}, {60, TRUE}}, {40, 50, 60}},
        {{{100, FALSE}, {140, TRUE}, {180, TRUE}}, {140, 180}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CPlotarin2D g(100, 100);
        data.BuildGraphMenu2D(&g, SGraphOptions{}, c.show);
        EXPECT_EQ(Ids(g.Menu()), c.ids);
    }
}

TEST_F(Graphics, MenuTextsAndChecks) {
    SGraphOptions options;
    options.dFontFactor = 1.25;
    options.checked[100] = TRUE;
    options.checked[40] = TRUE;  // font items are never checked
    data.BuildGraphMenu2D(&graph, options, {{40, TRUE}, {60, TRUE}, {100, TRUE}, {150, TRUE}});
    const GraphMenu& menu = graph.Menu();
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[0].text, "Schriftgröße (125%)\\(+) erhöhen");
    EXPECT_EQ(menu[0].checked, 0);
    EXPECT_EQ(menu[1].text, "Schriftgröße (125%)\\(-) verringern");
    EXPECT_EQ(menu[2].text, "-------");
    EXPECT_EQ(menu[2].checkable, 0);
    EXPECT_EQ(menu[3].text, "Lasten einzeichnen");
    EXPECT_EQ(menu[3].checked, 1);
    EXPECT_EQ(menu[4].text, "Skizze in Ausgabedokument übernehmen");
    EXPECT_EQ(menu[4].checked, 0);
}

TEST_F(Graphics, ThreeDimensionalAndResultMenus) {
    data.BuildGraphMenu3D(&graph3D, SGraphOptions{}, {{30, TRUE}});
    EXPECT_EQ(Ids(graph3D.Menu()), (std::vector<int>{10, 20, 2048, 30}));
    EXPECT_EQ(graph3D.Menu()[0].text, "Perspektive merken");
    SGraphOptions options;
    options.checked[1047] = TRUE;
    data.BuildResultGraphicMenu(&graph, options, {{30, TRUE}, {1030, TRUE}, {1047, TRUE}, {1048, FALSE}});
    EXPECT_EQ(Ids(graph.Menu()), (std::vector<int>{30, 1030, 1047}));
    EXPECT_EQ(graph.Menu()[2].text, "Normalkraftgrafik in Ergebnisdokument übernehmen");
    EXPECT_EQ(graph.Menu()[2].checked, 1);
    data.BuildGraphMenu2D(nullptr, options, {{30, TRUE}});
    data.BuildGraphMenu3D(nullptr, options, {{30, TRUE}});
}

TEST_F(Graphics, PlaceholderTexts) {
    data.ShowCalculatingText(&graph);
    EXPECT_EQ(graph.Log().Ids(), (std::vector<int>{1, 35, 30, 15, 30}));
    EXPECT_EQ(graph.Messages().at(0).text, "Position wird gerechnet... einen Moment bitte...");
    graph.Log().Reset();
    data.ShowNoResultsText(&graph);
    EXPECT_EQ(graph.Messages().at(0).text, "Es liegen keine Rechenergebnisse vor...");
    EXPECT_EQ(graph.Messages().at(5).text, " ");
    data.ShowNoResultsText(nullptr);
}

TEST_F(Graphics, ArrowByKind) {
    data.DrawArrow(&graph, 1.0, 2.0, 3.0, 0, 90.0);
    EXPECT_TRUE(graph.Log().Calls().empty());
    struct Case {
        int kind;
        const char* head;
    };
    const Case cases[] = {{1, "0"}, {2, "-1"}, {7, "1"}};
    for (const Case& c : cases) {
        CPlotarin2D g(100, 100);
        data.DrawArrow(&g, 1.0, 2.0, 3.0, c.kind, 0.0);
        ASSERT_EQ(g.Log().Ids(), (std::vector<int>{35, 45, 35, 45}));
        // Angle 0: the arrow points back along x.
        EXPECT_EQ(g.Log().Calls()[1].args, std::string("1, 2, -3, -0, 0, ") + c.head + ", 0, 0");
        EXPECT_EQ(g.Log().Calls()[0].args.substr(0, 8), "4210880,");  // RGB(192, 64, 64)
    }
}

TEST_F(Graphics, HighlightRestoresThePreviousObject) {
    data.SetHighlight(&graph, 5, TRUE, 77);
    data.SetHighlight(&graph, 9, FALSE, 88);
    data.SetHighlight(&graph, 0, FALSE, 0);
    const auto& calls = graph.Log().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, "5, 4210880, 1, 0");
    EXPECT_EQ(calls[1].args, "5, 77, 0, 0");
    EXPECT_EQ(calls[2].args, "9, 4210880, 1, 3");
    EXPECT_EQ(calls[3].args, "9, 88, 0, 3");
    EXPECT_EQ(data.m_nHighlightObject, 0);
}

TEST_F(Graphics, PicturesAreNamedAfterThePositionInTheCurrentFolder) {
    std::filesystem::create_directories(Path("Projekt"));
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    m_docs.push_back(doc);
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, Path("Projekt/pos1.zvx")));
    data.m_hDoc = doc;
    const auto start = std::filesystem::current_path();
    std::filesystem::current_path(Path(""));
    EXPECT_EQ(data.ExportPicture2D(&graph, FALSE), "");
    EXPECT_EQ(data.ExportPicture2D(&graph, TRUE), "pos12D.emf");
    EXPECT_EQ(data.ExportPicture3D(&graph3D, TRUE), "pos13D.bmp");
    EXPECT_TRUE(std::filesystem::exists(Path("pos12D.emf")));
    EXPECT_TRUE(std::filesystem::exists(Path("pos13D.bmp")));
    std::filesystem::current_path(start);
    EXPECT_EQ(data.redraws2D, 1);
    EXPECT_EQ(data.redraws3D, 1);
}

TEST_F(Graphics, ResultDiagramsDrawAreasInTheirColours) {
    CBaseData::CResult r;
    r.title = "M";
    r.unit = "kNm";
    r.data = {0, -2, 1, 3, 2, 1};
    r.CalcMinMax();
    r.DrawBars(&graph);
    // Two segments: the first's mean is positive (blue), so is the second's.
    int fills = 0;
    for (const GraphCall& call : graph.Log().Calls())
        if (call.id == 5) ++fills;
    EXPECT_EQ(fills, 2);
    graph.Log().Reset();
    r.Draw(&graph);
    bool labelled = false;
    for (const GraphCall& call : graph.Log().Calls())
        labelled = labelled || call.args.find("3.000 kNm") != std::string::npos;
    EXPECT_TRUE(labelled);
    CBaseData::CResult table;
    table.type = 1;
    table.data = std::vector<float>(7, 1.0f);
    graph.Log().Reset();
    table.Draw(&graph);
    table.DrawBars(&graph);
    EXPECT_TRUE(graph.Log().Calls().empty());
    r.DrawAlongMember(&graph, 0, -1);
    EXPECT_FALSE(graph.Log().Calls().empty());
}

}  // namespace

// The load grids of the beam support and the column foot by kind, and of the hanger by its bore:
// which columns a person sees and can type into, the titles above them, and that a value typed
// where the kind has no column is not taken (a stored one stays as it is).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/zapfen.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

// The labels of the columns a person sees.
std::vector<std::string> ShownColumns(CLastBasisGrid& grid) {
    std::vector<std::string> labels;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        if (grid.GetColumnWidth(col) > 0) labels.push_back(grid.GetItemText(0, col));
    return labels;
}

// The titles of the header band, one per group of columns.
std::vector<std::string> GroupTitles(CLastBasisGrid& grid) {
    std::vector<std::string> titles;
    CGridCtrl& band = grid.GetHeaderGrid();
    for (int l = 0; l < band.GetColumnCount(); ++l) titles.push_back(band.GetItemText(0, l));
    return titles;
}

// The sample's beam hanger once more as a series of its own, taking the force directions
// `forces` (bit 0 F1, bit 1 H1, bit 2 H2).
void InstallHangerSeries(const std::string& folder, const std::string& series, int forces) {
    std::ifstream in(SourcePath("data/cf/sfp/balkenschuh_beispiel.sfp"));
    std::stringstream text;
    text << in.rdbuf();
    std::string file = text.str();
    const auto replace = [&file](const std::string& from, const std::string& to) {
        const std::size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    };
    replace("seriesName=\"BSH Beispiel\"", "seriesName=\"" + series + "\"");
    replace("forces=\"1\"", "forces=\"" + std::to_string(forces) + "\"");
    std::ofstream(folder + "/" + series + ".sfp") << file;
}

class LoadKindsTest : public GridTest {
protected:
    // The load grid on the page as grid `id`, bound to the rows of `type`, built.
    void Build(int id, std::unique_ptr<ILoadRows> rows, const CBasis& type) {
        Place(grid, id);
        grid.SetRows(std::move(rows));
        grid.SetNorm(type.Norm, type.NAD);
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
    CLastBasisGrid grid{owner};
};

class BeamSupportLoadGridTest : public LoadKindsTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        const std::string folder = folders.install() + "/cf/sfp";
        std::filesystem::create_directories(folder);
        InstallHangerSeries(folder, "BSH F1", 1);
        InstallHangerSeries(folder, "BSH H1", 1 | 2);
        InstallHangerSeries(folder, "BSH H2", 1 | 4);
        InstallHangerSeries(folder, "BSH H1 H2", 1 | 2 | 4);
        Read(support, "beam_support_h7.zvx");
        // a second load case: a value typed into the first appends none
        support.m_loads.resize(3);
        Build(730, BeamSupportLoadRows(&support), support);
    }
    CZapfen support;
};

// One grid through every kind in turn, as a person changes the kind and shows the loads again.
TEST_F(BeamSupportLoadGridTest, EachKindShowsTheColumnsItsCalculationReads) {
    struct Case {
        const char* name;
        int art;
        int typC;
        const char* series;  // kind 0: the part's series
        std::vector<std::string> shown;
        std::vector<std::string> groups;
    };
    const std::string cls = "Lasteinwirkungsdauer";
    const Case cases[] = {
        {"tenon", 3, 0, "", {"Lastfall", "N", "V", "M", "Az", "Klasse"}, {" ", "Haupttr.", "Nebentr.", cls}},
        {"notch", 2, 0, "", {"Lastfall", "Az", "Klasse"}, {" ", " ", "Balken", cls}},
        {"bearing pressure",
         1,
         4,
         "",
         {"Lastfall", "N", "V", "M", "Az", "Klasse"},
         {" ", "Balken", "Auflager", cls}},
        {"compression on a sill", 1, 0, "", {"Lastfall", "Az", "Klasse"}, {" ", "Schwelle", "Balken", cls}},
        {"compression, end beam", 1, 3, "", {"Lastfall", "Az", "Klasse"}, {" ", "Schwelle", "Balken", cls}},
        {"part taking H1 and H2",
         0,
         0,
         "BSH H1 H2",
         {"Lastfall", "Az", "Ax", "Ay", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
        {"part taking F1 only",
         0,
         0,
         "BSH F1",
         {"Lastfall", "Az", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
        {"part taking H2: Ax",
         0,
         0,
         "BSH H2",
         {"Lastfall", "Az", "Ax", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
        {"part taking H1: Ay",
         0,
         0,
         "BSH H1",
         {"Lastfall", "Az", "Ay", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
        {"a part the catalogue lacks",
         0,
         0,
         "BSH fehlt",
         {"Lastfall", "Az", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
        {"tenon again",
         3,
         4,
         "",
         {"Lastfall", "N", "V", "M", "Az", "Klasse"},
         {" ", "Haupttr.", "Nebentr.", cls}},
    };
    const std::vector<std::string> labels{"Lastfall", "N", "V", "M", "Az", "Ax", "Ay"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support.Art = c.art;
        support.TypC = c.typC;
        support.m_choice.Art = "Balkenschuhe";
        support.m_choice.Reihe = c.series;
        support.m_choice.Typ = "BSH 80x160";
        // stored values in every column, as a file may hold them
        CH245Load& load = support.m_loads[1];
        load.Nb = 1.0;
        load.Qz = 2.0;
        load.My = 3.0;
        load.Az = 4.0;
        load.Ax = 5.0;
        load.Ay = 6.0;
        grid.UpdateGridData(FALSE);
        EXPECT_EQ(ShownColumns(grid), c.shown);
        EXPECT_EQ(GroupTitles(grid), c.groups);
        CDouble* const values[] = {nullptr, &load.Nb, &load.Qz, &load.My, &load.Az, &load.Ax, &load.Ay};
        for (int col = 1; col <= 6; ++col) {
            SCOPED_TRACE(labels[static_cast<std::size_t>(col)]);
            const bool shown = std::find(c.shown.begin(), c.shown.end(),
                                         labels[static_cast<std::size_t>(col)]) != c.shown.end();
            // neither a click nor the keyboard opens a hidden column's cell
            EXPECT_EQ(grid.IsCellEnabled(1, col) != FALSE, shown);
            EXPECT_EQ(cells.TypeIntoCell(grid, 1, col, "9", CellEditEnd::ClickElsewhere), shown);
            EXPECT_DOUBLE_EQ(values[col]->GetValue(), shown ? 9.0 : col);
        }
        EXPECT_TRUE(boxes.texts.empty());
    }
}

class ColumnFootLoadGridTest : public LoadKindsTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Read(foot, "compression_h9.zvx");
        Build(740, CompressionLoadRows(&foot), foot);
    }
    CPressung foot;
};

// On a formed part a column is open while its direction is said to be present; a foot on a sill
// takes the vertical force only. A closed column shows no value and takes none.
TEST_F(ColumnFootLoadGridTest, TheKindAndThePresentDirectionsOpenTheColumns) {
    struct Case {
        const char* name;
        int art;
        int f1, f2, h1, h2, m1, m2;
        std::vector<int> open;
    };
    const Case cases[] = {
        {"sill", 1, 1, 1, 1, 1, 1, 1, {1}},
        {"part, every direction", 0, 1, 1, 1, 1, 1, 1, {1, 2, 3, 4, 5}},
        {"part, compression only", 0, 1, 0, 0, 0, 0, 0, {1}},
        {"part, tension only", 0, 0, 1, 0, 0, 0, 0, {1}},
        {"part, horizontal forces", 0, 0, 0, 1, 1, 0, 0, {2, 3}},
        {"part, H2 and M1", 0, 0, 0, 0, 1, 1, 0, {3, 4}},
        {"part, the moments", 0, 0, 0, 0, 0, 1, 1, {4, 5}},
        {"part, nothing present", 0, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foot.Art = c.art;
        CFormedPartChoice& choice = foot.m_choice;
        choice.F1vorh = c.f1;
        choice.F2vorh = c.f2;
        choice.H1vorh = c.h1;
        choice.H2vorh = c.h2;
        choice.M1vorh = c.m1;
        choice.M2vorh = c.m2;
        for (CH9Load& load : foot.m_loads) {
            load.Az = 4.0;
            load.Ax = 5.0;
            load.Ay = 6.0;
            load.Mx = 7.0;
            load.My = 8.0;
        }
        grid.UpdateGridData(FALSE);
        EXPECT_EQ(GroupTitles(grid), (std::vector<std::string>{" ", "Stütze", "Lasteinwirkungsdauer"}));
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(foot.m_loads.size()));
        CH9Load& load = foot.m_loads[1];
        CDouble* const values[] = {nullptr, &load.Az, &load.Ax, &load.Ay, &load.Mx, &load.My};
        for (int col = 1; col <= 5; ++col) {
            SCOPED_TRACE(col);
            const bool open = std::find(c.open.begin(), c.open.end(), col) != c.open.end();
            for (int row = 1; row < grid.GetRowCount(); ++row) {
                EXPECT_EQ(grid.IsCellEnabled(row, col) != FALSE, open) << row;
                EXPECT_EQ(grid.GetItemText(row, col).empty(), !open) << row;
            }
            EXPECT_EQ(cells.TypeIntoCell(grid, 1, col, "9", CellEditEnd::ClickElsewhere), open);
            EXPECT_DOUBLE_EQ(values[col]->GetValue(), open ? 9.0 : 3.0 + col);
        }
        EXPECT_TRUE(boxes.texts.empty());
    }
}

// The hanger's bore opens the columns of the member it drills; the hung beam's support force is
// calculated with every bore and so always open.
TEST_F(LoadKindsTest, TheHangersBoreOpensItsColumns) {
    CAufh hanger;
    Read(hanger, "hanger_h1.zvx");
    hanger.m_loads.resize(3);
    hanger.m_results.resize(3);
    Build(750, HangerLoadRows(&hanger), hanger);
    struct Case {
        int bore;
        int cross;
        std::vector<int> open;
    };
    const Case cases[] = {
        {0, 1, {4}},
        {1, 1, {1, 2, 3, 4, 8}},
        {1, 0, {1, 2, 3, 4}},
        {2, 1, {4, 5, 6, 7, 8}},
        {2, 0, {4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bore) + " " + std::to_string(c.cross));
        hanger.Bohrung = c.bore;
        hanger.m_members[1].Exist = c.cross;
        grid.UpdateGridData(FALSE);
        std::vector<int> open;
        for (int col = 1; col <= 8; ++col)
            if (grid.IsCellEnabled(1, col)) open.push_back(col);
        EXPECT_EQ(open, c.open);
        // the support force typed in is taken
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 4, "7"));
        EXPECT_DOUBLE_EQ(hanger.m_loads[1].Ab.GetValue(), 7.0);
        hanger.m_loads[1].Ab = 0.0;
    }
}

}  // namespace

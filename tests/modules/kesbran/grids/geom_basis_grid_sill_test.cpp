// The column foot's sill and support grids, which a beam support "über Querpressung" shares:
// built while one type was current, they exchange the values of the type open at each
// exchange, and nothing on a beam support of another kind.
#include <memory>
#include <string>

#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/zapfen.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

class SillGridTest : public GridTest {
protected:
    // Both types as their samples hold them.
    void ReadSamples() {
        column = std::make_unique<CPressung>();
        support = std::make_unique<CZapfen>();
        Read(*column, "compression_h9.zvx");
        Read(*support, "beam_support_h7.zvx");
    }
    // Built while the column foot is the module's type, as a page built before the position
    // was read is.
    void Build(CGeomBasisGrid& grid, int code, int id) {
        owner.moduleType = "H9";
        Place(grid, id, code == 95 ? 0 : 250);
        grid.SetRows(CompressionGeometryRows(column.get(), support.get(), owner, code));
        grid.SetMemberCode(code);
        grid.FillGrid();
    }

    std::unique_ptr<CPressung> column;
    std::unique_ptr<CZapfen> support;
};

TEST_F(SillGridTest, TheGridsExchangeTheOpenTypesValues) {
    using Grid = CGeomBasisGrid;
    struct Case {
        const char* name;
        const char* type;
        int art, typC;
        bool exchanged;        // the sill grid exchanges at all
        bool tenonShown;       // "Zapfenbreite"
        const char* distance;  // the support grid's distance row's title
    };
    const Case cases[] = {
        {"column foot", "H9", 1, 0, true, true, "Abstand zu Stütze 1"},
        {"beam support with formed part", "H7", 0, 0, false, false, "Abstand zu Balken 1"},
        {"beam support by compression", "H7", 1, 0, true, false, "Abstand zu Balken 1"},
        {"beam support by compression on a support", "H7", 1, 4, true, true, "Abstand zu Balken 1"},
        {"notched beam support", "H7", 2, 0, false, false, "Abstand zu Balken 1"},
        {"beam support with tenon", "H7", 3, 0, false, false, "Abstand zu Balken 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadSamples();
        CPressung& foot = *column;
        CZapfen& beams = *support;
        beams.Art = c.art;
        beams.TypC = c.typC;
        const bool beamSupport = std::string(c.type) == "H7";
        CBauteil& sill = beamSupport ? beams.m_main : foot.m_sill;
        CBauteil& other = beamSupport ? foot.m_sill : beams.m_main;
        CDouble& tenon = beamSupport ? beams.ZaB : foot.Zapfen;
        CDouble& distance = beamSupport ? beams.Abst : foot.Abstand;
        const double sillWidth = sill.b.GetValue(), otherWidth = other.b.GetValue();
        const double tenonWidth = tenon.GetValue();
        CGeomBasisGrid sillGrid{owner}, supportGrid{owner};
        Build(sillGrid, 95, 95);
        Build(supportGrid, 96, 96);
        owner.moduleType = c.type;
        const int width = sillGrid.RowOfItem(Grid::kItemWidth);
        sillGrid.UpdateGridData(FALSE);
        supportGrid.UpdateGridData(FALSE);
        ASSERT_TRUE(cells.TypeIntoCell(sillGrid, width, 1, "11"));
        EXPECT_DOUBLE_EQ(other.b.GetValue(), otherWidth);
        if (!c.exchanged) {
            // nothing shown, nothing taken over
            EXPECT_DOUBLE_EQ(sill.b.GetValue(), sillWidth);
            const std::string typed = sillGrid.GetItemText(width, 1);
            sillGrid.UpdateGridData(FALSE);
            EXPECT_EQ(sillGrid.GetItemText(width, 1), typed);
            continue;
        }
        EXPECT_DOUBLE_EQ(sill.b.GetValue(), 11.0);
        const int tenonRow = sillGrid.RowOfItem(Grid::kItemTenonWidth);
        ASSERT_GE(tenonRow, 0);
        EXPECT_EQ(sillGrid.IsRowShown(tenonRow), c.tenonShown ? TRUE : FALSE);
        EXPECT_DOUBLE_EQ(sillGrid.GetCDouble(tenonRow, 1).GetValue(), tenonWidth);
        if (c.tenonShown) {
            ASSERT_TRUE(cells.TypeIntoCell(sillGrid, tenonRow, 1, "3.5"));
            EXPECT_DOUBLE_EQ(tenon.GetValue(), 3.5);
        }
        // the support's distance: its title and value
        const int distanceRow = supportGrid.RowOfItem(Grid::kItemDistance);
        ASSERT_GE(distanceRow, 0);
        EXPECT_EQ(supportGrid.GetItemText(distanceRow, 0), c.distance);
        EXPECT_DOUBLE_EQ(supportGrid.GetCDouble(distanceRow, 1).GetValue(), distance.GetValue());
        ASSERT_TRUE(cells.TypeIntoCell(supportGrid, distanceRow, 1, "33"));
        EXPECT_DOUBLE_EQ(distance.GetValue(), 33.0);
        CBauteil& beam = beamSupport ? beams.m_secondary : foot.m_column;
        EXPECT_DOUBLE_EQ(supportGrid.GetCDouble(supportGrid.RowOfItem(Grid::kItemWidth), 1).GetValue(),
                         beam.b.GetValue());
    }
}

}  // namespace

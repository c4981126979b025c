#include "modules/kesbran/pages/d_grid_rows_h3.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/types/dkreis.h"

namespace {

// The rail's forces.
class CDowelCircleLoadRows final : public CMemberLoadRows<CDKreis> {
public:
    explicit CDowelCircleLoadRows(CDKreis* circle)
        : CMemberLoadRows(circle, {&CH245Load::Nb, &CH245Load::Qz, &CH245Load::My}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{
            {"Lastfall", "N", "V", "M", ""}, {{1, "Riegel"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {}};
        return columns;
    }
};

// The dowels on the circle: its radius and count must fit the rail and the column.
class CDowelCircleFastenerRows final : public IFastenerRows {
public:
    explicit CDowelCircleFastenerRows(CDKreis* circle) : m_circle(circle) {}

    const SFastenerLayout& Layout() const override {
        static const SFastenerLayout layout{.kindCode = 30,
                                            .along = "Anzahl",
                                            .across = nullptr,
                                            .acrossFirst = false,
                                            .radius = true,
                                            .connectorBolt = true};
        return layout;
    }
    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (!m_circle) return b;
        b.group = &m_circle->m_group;
        b.verification = m_circle->Nachweis;
        b.target = &m_circle->BemAuf;
        b.distance = &m_circle->m_group.Radius;
        return b;
    }
    CBasis* TypeObject() const override { return m_circle; }

    void ShowRows(CVerbBasisGrid& grid, CVerbind& /*group*/) override {
        const bool verification = grid.Verification();
        grid.ShowId(CVerbBasisGrid::kRowType, grid.IsArtRowNeeded());
        grid.ShowId(CVerbBasisGrid::kRowDiameter, verification || grid.Target() == 1);
        grid.ShowId(CVerbBasisGrid::kRowAlong, verification || grid.Target() == 2);
    }

    bool Chosen(CVerbBasisGrid& grid, int id) override {
        CVerbind& g = m_circle->m_group;
        grid.UpdateGridData(TRUE);
        if (id == CVerbBasisGrid::kRowKind || id == CVerbBasisGrid::kRowType) {
            grid.KindChange(grid.RowOf(id), grid.Verification(), true);
            g.CalcMinimumDistances(8);
            m_circle->CheckRadius(true);
        } else if (id == CVerbBasisGrid::kRowDiameter) {
            g.ValidateSelection(grid.Verification());
            m_circle->CheckRadius(true);
        }
        return true;
    }

    bool Edited(CVerbBasisGrid& grid, int id, int row, int col) override {
        CVerbind& g = m_circle->m_group;
        if (id == CVerbBasisGrid::kRowRadius) {
            g.Radius = grid.GetCDouble(row, col);
            m_circle->CheckRadius(true);
        } else if (id == CVerbBasisGrid::kRowAlong) {
            g.AnzF = std::max(grid.GetInt(row, col), 1);
            g.Anz = g.AnzF;
            m_circle->CheckCount(true);
            g.InitActiveFasteners();
        }
        return true;
    }

private:
    CDKreis* m_circle;
};

}  // namespace

std::unique_ptr<IFastenerRows> DowelCircleFastenerRows(CDKreis* circle) {
    return std::make_unique<CDowelCircleFastenerRows>(circle);
}

std::unique_ptr<ILoadRows> DowelCircleLoadRows(CDKreis* circle) {
    return std::make_unique<CDowelCircleLoadRows>(circle);
}

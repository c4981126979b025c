#include "modules/kesbran/pages/s_grid_rows_h5.h"

#include "connection/calc/anschluss_keys_h5.h"
#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_fastener_edits.h"
#include "modules/kesbran/pages/joint_grid_rows.h"
#include "modules/kesbran/types/schlitz.h"

namespace {

// The hinged system carries no moment.
class CSlottedPlateLoadRows final : public CJointLoadRows<CSchlitz> {
public:
    using CJointLoadRows::CJointLoadRows;

protected:
    bool CarriesMoment() const override { return m_type->System != 2; }
};

// The system says which distance and choice it has.
class CSlottedPlateFastenerRows final : public CTwoGroupFastenerRows<CSchlitz> {
public:
    using CTwoGroupFastenerRows::CTwoGroupFastenerRows;

    const SFastenerLayout& Layout() const override {
        static const SFastenerLayout layout{.kindCode = 50,
                                            .groupChoice = true,
                                            .distance = true,
                                            .layout = true,
                                            .gluedLength = true,
                                            .boltHeader = nullptr};
        return layout;
    }
    bool Edited(CVerbBasisGrid& grid, int id, int row, int col) override {
        return m_joint && SlottedFastenerEdited(*m_joint, grid, id, row, col);
    }

protected:
    void ShowChoiceRows(CVerbBasisGrid& grid) override {
        const bool hinge = m_joint->System == 2;
        grid.ShowId(CVerbBasisGrid::kRowDistance,
                    hinge ? m_joint->SelectedGroup == 1 && !m_joint->Gelenkig : !m_joint->Gelenkig);
        grid.ShowId(CVerbBasisGrid::kRowGroupChoice, hinge);
    }
};

// 51 the existing member, 52 the slotted-in plates (their position, distance and weld); the
// picture shows the member or the plate the grid edits.
class CSlottedPlateGeometryRows final : public IGeometryRows {
public:
    CSlottedPlateGeometryRows(CSchlitz* slotted, int code) : m_slotted(slotted), m_code(code) {}

    CBasis* TypeObject() const override { return m_slotted; }
    bool Member(SGeometryMember& member) const override {
        if (m_code != 51) return false;
        member = {m_slotted ? &m_slotted->balken : nullptr, kSlottedPlateMembers[0].title, "H5"};
        return true;
    }
    SGeometryShape Shape() const override { return {.sizes = m_code == 51}; }
    bool AddRows(CGeomBasisGrid& grid) override {
        using Grid = CGeomBasisGrid;
        if (m_code != 52 || !m_slotted) return true;
        grid.Register(Grid::kItemWidth,
                      grid.AddCDouble(grid.Text("Breite"), &m_slotted->blech.b, "%.0lf mm"));
        grid.Register(Grid::kItemHeight, grid.AddCDouble(grid.Text("Höhe"), &m_slotted->blech.h, "%.0lf mm"));
        grid.SetMaterialShown(grid.SteelList("H5", true));
        grid.SetTitle(grid.Text(m_slotted->Anz_Bleche ? "Schlitzbleche" : "Schlitzblech"));
        return true;
    }
    void AddClosingRows(CGeomBasisGrid& grid) override {
        using Grid = CGeomBasisGrid;
        if (m_code != 52 || !m_slotted) return;
        CSchlitz& s = *m_slotted;
        grid.Register(Grid::kItemPosition,
                      grid.AddChoice(grid.Text("Lage"), &s.Mittig,
                                     {grid.Text("mittig"), grid.Text("UK bündig"), grid.Text("OK bündig")}));
        grid.Register(Grid::kItemDistance,
                      grid.AddCDouble(grid.Text("Abstand Stirnpl."), &s.blech.a, "%.0lf mm"));
        grid.Register(Grid::kItemWeldAw,
                      grid.AddCDouble(grid.Text("Schweißnahtdicke"), &s.blech.aw, "%.0lf mm"));
    }
    // The plate's title follows the plates' count, its end plate and weld the joint's system,
    // each time the grid shows the plate: the mode dialog changes them after the grid is built.
    bool AfterLoad(CGeomBasisGrid& grid) override {
        using Grid = CGeomBasisGrid;
        if (m_code != 52 || !m_slotted) return true;
        const std::string title = grid.Text(m_slotted->Anz_Bleche ? "Schlitzbleche" : "Schlitzblech");
        grid.SetTitle(title);
        grid.SetHeaderText(0, title);
        for (const int item : {Grid::kItemDistance, Grid::kItemWeldAw})
            if (const int row = grid.RowOfItem(item); row >= 0 && row < grid.GetRowCount())
                grid.ShowRow(row, m_slotted->System == 1 ? TRUE : FALSE);
        return true;
    }
    std::vector<std::string> MaterialList(CGeomBasisGrid& grid, std::string& material) override {
        if (m_code != 52) return IGeometryRows::MaterialList(grid, material);
        if (m_slotted) material = m_slotted->blech.Mat;
        return grid.SteelList("H5", true);
    }
    void StoreMaterial(CGeomBasisGrid& grid, int item, const std::string& text) override {
        if (m_code != 52) {
            IGeometryRows::StoreMaterial(grid, item, text);
        } else if (item == CGeomBasisGrid::kItemMaterial && m_slotted) {
            m_slotted->blech.Mat = text;
        }
    }
    // A new position of the plate: the rows across must still fit beside its edges.
    bool Chosen(CGeomBasisGrid& grid, int item, int choice) override {
        if (item != CGeomBasisGrid::kItemPosition || m_code != 52 || !m_slotted) return false;
        CSchlitz& s = *m_slotted;
        s.Mittig = std::max(choice, 0);
        const bool sized = s.balken.h.GetValue() != 0 && s.blech.h.GetValue() != 0;
        if (sized && (s.Nachweis || s.BemAuf != 1)) {
            for (int k = 0; k < GroupsInUse(); ++k) {
                CVerbind& g = s.m_groups[static_cast<std::size_t>(k)];
                if (CGeomBasisGrid::CutRowsAcross(g, s.CalcMaxRows(k)))
                    g.ars = CVerbind::CentredEdge(s.balken.h.GetValue(), g.AnzS, g.aus.GetValue());
            }
        }
        grid.ReloadPage();
        return true;
    }
    void Selecting() override {
        if (!m_slotted) return;
        m_slotted->MemberViewActive = m_code == 51;
        m_slotted->UpdatePreview(0);
    }
    void Edited(CGeomBasisGrid& grid, int item, double /*previousAngle*/) override {
        if (!m_slotted) return;
        // the distance to the end plate counts from the plate either way
        if (m_code == 52 && item == CGeomBasisGrid::kItemDistance && m_slotted->blech.a.GetValue() < 0) {
            m_slotted->blech.a = -m_slotted->blech.a.GetValue();
            // the cell shows it, or the next exchange takes the typed sign back
            grid.UpdateGridData(FALSE);
        }
        if (item == CGeomBasisGrid::kItemWidth || item == CGeomBasisGrid::kItemHeight) SizeEdited(grid, item);
    }

private:
    int GroupsInUse() const { return m_slotted->System == 2 ? 2 : 1; }

    // The sizes reach the groups; a new height keeps the rows in the member beside the plate.
    void SizeEdited(CGeomBasisGrid& grid, int item) {
        CSchlitz& s = *m_slotted;
        s.SetGroupMembers();
        if (item == CGeomBasisGrid::kItemHeight) {
            const double h = s.balken.h.GetValue();
            const bool sized = h != 0 && s.blech.h.GetValue() != 0;
            for (int k = 0; k < GroupsInUse(); ++k) {
                CVerbind& g = s.m_groups[static_cast<std::size_t>(k)];
                CGeomBasisGrid::CorrectEdgeAcross(
                    g, h, [&s, k] { return s.CalcMaxRows(k); }, sized, true);
            }
            // a group the system leaves unused keeps its rows centred, as the reading places them
            for (std::size_t k = static_cast<std::size_t>(GroupsInUse()); k < s.m_groups.size(); ++k) {
                CVerbind& g = s.m_groups[k];
                g.ars = CVerbind::CentredEdge(h, g.AnzS, g.aus.GetValue());
            }
        }
        grid.ReloadPage();
    }

    CSchlitz* m_slotted;
    int m_code;
};

}  // namespace

std::unique_ptr<IFastenerRows> SlottedPlateFastenerRows(CSchlitz* slotted) {
    return std::make_unique<CSlottedPlateFastenerRows>(slotted);
}

std::unique_ptr<ILoadRows> SlottedPlateLoadRows(CSchlitz* slotted) {
    return std::make_unique<CSlottedPlateLoadRows>(slotted);
}

std::unique_ptr<IGeometryRows> SlottedPlateGeometryRows(CSchlitz* slotted, int code) {
    return std::make_unique<CSlottedPlateGeometryRows>(slotted, code);
}

#include "modules/kesbran/pages/v_grid_rows_h6.h"

#include "connection/design/bauteil.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/ui/message_box.h"

namespace {

// The rail's forces and the struts' axial forces; a one-sided joint has no second strut.
class CStepJointLoadRows final : public CMemberLoadRows<CVersatz> {
public:
    explicit CStepJointLoadRows(CVersatz* joint)
        : CMemberLoadRows(joint,
                          {&CH245Load::Nb, &CH245Load::Qz, &CH245Load::My, &CH245Load::N1, &CH245Load::N2}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{{"Lastfall", "N", "V", "M", "N", "N", ""},
                                          {{1, "Riegel"}, {4, "Strebe 1"}, {5, "Strebe 2"}, {6, ""}},
                                          {3},
                                          {1, 1, 1, 1, 1, 1, 2},
                                          {5}};
        return columns;
    }

    void PrepareRow(CLastBasisGrid& grid, int row, ILoadList& /*loads*/, int /*record*/) override {
        grid.EnableCell(row, 5, m_type->Einseitig ? FALSE : TRUE);
    }
};

// 61 the notched member (its fore-wood length while verified), 62 and 63 the struts (their slope
// and the depths of their steps).
class CStepJointGeometryRows final : public IGeometryRows {
public:
    CStepJointGeometryRows(CVersatz* joint, int code) : m_joint(joint), m_code(code) {}

    CBasis* TypeObject() const override { return m_joint; }
    bool Member(SGeometryMember& member) const override {
        CBauteil* m = nullptr;
        if (m_joint)
            m = m_code == 61 ? &m_joint->balken : m_code == 62 ? &m_joint->strebe_0 : &m_joint->strebe_1;
        member = {m, "", "H6"};
        return true;
    }
    SGeometryShape Shape() const override { return {.memberTitle = false}; }
    bool AddRows(CGeomBasisGrid& grid) override {
        grid.SetTitle(grid.Text(m_code == 61   ? "Eingeschnittenes Holz"
                                : m_code == 62 ? "Strebe 1"
                                               : "Strebe 2"));
        return true;
    }
    void AddClosingRows(CGeomBasisGrid& grid) override {
        using Grid = CGeomBasisGrid;
        if (!m_joint) return;
        if (m_code == 61) {
            grid.Register(Grid::kItemForeWood,
                          grid.AddCDouble(grid.Text("Vorholzlänge"), &m_joint->lv, "%.1lf cm"));
            return;
        }
        CBauteil* m = grid.BoundMember();
        if (!m) return;
        const std::size_t strut = m_code == 62 ? 0 : 1;
        grid.Register(Grid::kItemAngle, grid.AddCDouble(grid.Text("Neigung"), &m->WinkG, "%.1lf°"));
        grid.Register(Grid::kItemFrontDepth,
                      grid.AddCDouble(grid.Text("Vers.-tiefe vorne"), &m_joint->tvv[strut], "%.1lf cm"));
        grid.Register(Grid::kItemBackDepth,
                      grid.AddCDouble(grid.Text("Vers.-tiefe hinten"), &m_joint->tvh[strut], "%.1lf cm"));
    }
    bool AfterLoad(CGeomBasisGrid& grid) override {
        if (m_code == 61 && m_joint)
            if (const int r = grid.RowOfItem(CGeomBasisGrid::kItemForeWood); r >= 0)
                grid.SetCellReadOnly(r, 1, m_joint->Nachweis ? FALSE : TRUE);
        return true;
    }
    void Edited(CGeomBasisGrid& grid, int item, double previousAngle) override {
        CBauteil* m = grid.BoundMember();
        if (m_code == 61 || item != CGeomBasisGrid::kItemAngle || !m || m->WinkG.GetValue() > 0) return;
        AfxMessageBox(grid.Text("Eine Strebenneigung kleiner oder gleich 0° ist nicht erlaubt!"), MB_OK);
        // 0 turned is still 0: the angle before the edit comes back
        const double turned = -m->WinkG.GetValue();
        m->WinkG = turned > 0 ? turned : previousAngle;
        grid.UpdateGridData(FALSE);
    }

private:
    CVersatz* m_joint;
    int m_code;
};

}  // namespace

std::unique_ptr<ILoadRows> StepJointLoadRows(CVersatz* joint) {
    return std::make_unique<CStepJointLoadRows>(joint);
}

std::unique_ptr<IGeometryRows> StepJointGeometryRows(CVersatz* joint, int code) {
    return std::make_unique<CStepJointGeometryRows>(joint, code);
}

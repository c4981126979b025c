#include "modules/kesbran/pages/l_grid_rows_h4.h"

#include <algorithm>

#include "connection/calc/splice_plate_keys.h"
#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/joint_fastener_edits.h"
#include "modules/kesbran/pages/joint_grid_rows.h"
#include "modules/kesbran/types/lasche.h"

namespace {

// The rigid kinds of splice plate carry no moment.
class CSplicePlateLoadRows final : public CJointLoadRows<CLasche> {
public:
    using CJointLoadRows::CJointLoadRows;

protected:
    bool CarriesMoment() const override { return m_type->Art <= 3; }
};

// The kind of splice says which distance and choice it has.
class CSplicePlateFastenerRows final : public CTwoGroupFastenerRows<CLasche> {
public:
    using CTwoGroupFastenerRows::CTwoGroupFastenerRows;

    const SFastenerLayout& Layout() const override {
        static const SFastenerLayout layout{.kindCode = 40,
                                            .groupChoice = true,
                                            .distance = true,
                                            .layout = true,
                                            .gluedLength = true,
                                            .connectorBolt = true};
        return layout;
    }
    bool Edited(CVerbBasisGrid& grid, int id, int row, int col) override {
        return m_joint && SpliceFastenerEdited(*m_joint, grid, id, row, col);
    }

protected:
    void ShowChoiceRows(CVerbBasisGrid& grid) override {
        const int art = m_joint->Art;
        grid.ShowId(CVerbBasisGrid::kRowDistance,
                    art == 1 || art == 3 || (art == 5 && m_joint->SelectedGroup == 1));
        grid.ShowId(CVerbBasisGrid::kRowGroupChoice, art > 3);
    }
};

// 41 the existing member, 42 the splice plates (sized from the member on a button); the
// members' materials are their groups' too.
class CSplicePlateGeometryRows final : public IGeometryRows {
public:
    CSplicePlateGeometryRows(CLasche* splice, int code) : m_splice(splice), m_code(code) {}

    CBasis* TypeObject() const override { return m_splice; }
    bool Member(SGeometryMember& member) const override {
        CBauteil* m = nullptr;
        const int k = m_code == 41 ? kSpliceMember : kSplicePlates;
        if (m_splice) m = k == kSpliceMember ? &m_splice->balken : &m_splice->lasche;
        member = {m, kSplicePlateMembers[k].title, "H4"};
        return true;
    }
    SGeometryShape Shape() const override { return {.memberTitle = m_code != 42}; }
    bool AddRows(CGeomBasisGrid& grid) override {
        if (m_code == 42) {
            grid.SetMemberTitle(grid.Text(m_splice && m_splice->Beidseitig ? "Laschen" : "Lasche"));
            grid.SetTitle(grid.MemberTitle());
        }
        return true;
    }
    void AddClosingRows(CGeomBasisGrid& grid) override {
        if (m_code != 42) return;
        grid.ButtonCaption() = grid.Text("schätzen");
        grid.Register(CGeomBasisGrid::kItemButton,
                      grid.AddButton(grid.Text("Laschenmaße"), &grid.ButtonCaption()));
    }
    void StoreMaterial(CGeomBasisGrid& grid, int item, const std::string& text) override {
        if (item != CGeomBasisGrid::kItemMaterial || !grid.BoundMember()) return;
        grid.BoundMember()->Mat = text;
        // the groups' first member is the plates, as their sizes are set
        if (m_splice)
            for (CVerbind& group : m_splice->m_groups)
                group.SetMaterials(m_splice->lasche.Mat, m_splice->balken.Mat);
    }
    bool AfterLoad(CGeomBasisGrid& grid) override {
        if (m_code == 42 && m_splice)
            grid.SetHeaderTitle(0, grid.Text(m_splice->Beidseitig ? "Laschen" : "Lasche"));
        return true;
    }
    // The plates sized from the existing member: half its width each where there are two.
    void ButtonClicked(CGeomBasisGrid& grid) override {
        if (m_code != 42 || !m_splice) return;
        CBauteil& existing = m_splice->balken;
        CBauteil& plates = m_splice->lasche;
        if (m_splice->Beidseitig)
            plates.b = existing.b.GetValue() / 2;
        else
            plates.b = existing.b;
        plates.h = existing.h;
        plates.Mat = existing.Mat;
        grid.LoadMaterials();
        // the groups follow the plates' new sizes as they follow sizes typed
        SizesEdited(grid, CGeomBasisGrid::kItemWidth);
        SizesEdited(grid, CGeomBasisGrid::kItemHeight);
        m_splice->UpdatePreview(1);
    }
    void Edited(CGeomBasisGrid& grid, int item, double /*previousAngle*/) override {
        if (!m_splice || (item != CGeomBasisGrid::kItemWidth && item != CGeomBasisGrid::kItemHeight)) return;
        SizesEdited(grid, item);
    }

private:
    // Both members' sizes reach the groups in use (two in a hinge); a new height keeps the rows
    // in the lower of beam and plates.
    void SizesEdited(CGeomBasisGrid& grid, int item) {
        CLasche& s = *m_splice;
        const double plateH = s.lasche.h.GetValue(), beamH = s.balken.h.GetValue();
        const double across = std::min(plateH, beamH);
        for (std::size_t k = 0; k < (s.Art >= 4 ? 2u : 1u); ++k) {
            CVerbind& g = s.m_groups[k];
            g.SetMemberSize(true, s.lasche.b.GetValue(), plateH);
            g.SetMemberSize(false, s.balken.b.GetValue(), beamH);
            if (item == CGeomBasisGrid::kItemWidth) {
                if (CVerbBasisGrid* fasteners = grid.FastenerGrid())
                    fasteners->RefreshDiameters(g, true, false);
                continue;
            }
            CGeomBasisGrid::CorrectEdgeAcross(
                g, across, [&g, across] { return g.GetMaxRowsInWidth(across); }, plateH != 0 && beamH != 0,
                true);
        }
        grid.ReloadPage();
    }

    CLasche* m_splice;
    int m_code;
};

}  // namespace

std::unique_ptr<IFastenerRows> SplicePlateFastenerRows(CLasche* splice) {
    return std::make_unique<CSplicePlateFastenerRows>(splice);
}

std::unique_ptr<ILoadRows> SplicePlateLoadRows(CLasche* splice) {
    return std::make_unique<CSplicePlateLoadRows>(splice);
}

std::unique_ptr<IGeometryRows> SplicePlateGeometryRows(CLasche* splice, int code) {
    return std::make_unique<CSplicePlateGeometryRows>(splice, code);
}

#include "modules/kesbran/pages/p_grid_rows_h9.h"

#include <cmath>
#include <utility>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/anschluss_keys_h9.h"
#include "connection/design/bauteil.h"
#include "connection/design/formed_part_choice.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/formed_part_grid_rows.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/ui/message_box.h"

namespace {

// 95 the sill, 96 the support (its load introduction length), 97 the column: the column
// foot's members, and on a beam support's page its main and secondary beam as sill and support.
class CCompressionGeometryRows final : public IGeometryRows {
public:
    CCompressionGeometryRows(CPressung* foot, CZapfen* support, const IGeomGridOwner& owner, int code)
        : m_foot(foot), m_support(support), m_owner(owner), m_code(code) {}

    CBasis* TypeObject() const override {
        if (OnBeamSupport()) return m_support;
        return m_foot;
    }
    bool Member(SGeometryMember& member) const override {
        // 95 the sill, 96 the support of a formed part, 97 the column
        const char* const titles[] = {kCompressionMembers[kCompressionSill].title, "Auflager",
                                      kCompressionMembers[kCompressionColumn].title};
        CBauteil* m = nullptr;
        if (OnBeamSupport())
            m = m_support ? (m_code == 95 ? &m_support->m_main : &m_support->m_secondary) : nullptr;
        else if (m_foot)
            m = m_code == 95 ? &m_foot->m_sill : &m_foot->m_column;
        member = {m, titles[m_code - 95], "H9"};
        return true;
    }
    SGeometryShape Shape() const override { return {.height = m_code != 97, .blankFirst = m_code != 97}; }
    // The sill's and the support's size rows edit the type of the position now open: the grid
    // may have been built while another type was current.
    bool Rebind(CGeomBasisGrid& grid) override {
        if (m_code != 95 && m_code != 96) return true;
        const bool beamSupport = OnBeamSupport();
        if (beamSupport ? !m_support : !m_foot) return false;
        using Grid = CGeomBasisGrid;
        if (m_code == 96) {
            CBauteil& m = beamSupport ? m_support->m_secondary : m_foot->m_column;
            BindSizes(grid, m);
            BindValue(grid, Grid::kItemDistance, beamSupport ? "Abstand zu Balken 1" : "Abstand zu Stütze 1",
                      beamSupport ? &m_support->Abst : &m_foot->Abstand);
            return true;
        }
        // a beam support of another kind has no sill on this page
        if (beamSupport && m_support->Art != 1) return false;
        CBauteil& m = beamSupport ? m_support->m_main : m_foot->m_sill;
        BindSizes(grid, m);
        BindValue(grid, Grid::kItemTenonWidth, "Zapfenbreite",
                  beamSupport ? &m_support->ZaB : &m_foot->Zapfen);
        // the support depth and the tenon width belong to the beam support on a support only
        const bool onSupport = beamSupport && m_support->TypC == 4;
        ShowItem(grid, 3, onSupport);
        ShowItem(grid, Grid::kItemTenonWidth, !beamSupport || onSupport);
        const std::string title =
            grid.Text(beamSupport ? BeamSupportMemberTitle(BeamSupportPage(1, m_support->TypC), kSupportMain)
                                  : kCompressionMembers[kCompressionSill].title);
        grid.SetTitle(title);
        grid.SetHeaderText(0, title);
        return true;
    }
    bool AddRows(CGeomBasisGrid& grid) override {
        if (m_code != 97) return true;
        if (CBauteil* m = grid.BoundMember())
            grid.Register(CGeomBasisGrid::kItemHeight,
                          grid.AddCDouble(grid.Text("Tiefe"), &m->h, "%.1lf cm"));
        grid.SetTitle(grid.MemberTitle());
        return true;
    }
    void AddClosingRows(CGeomBasisGrid& grid) override {
        using Grid = CGeomBasisGrid;
        const bool beamSupport = OnBeamSupport();
        if (m_code == 95) {
            if (CDouble* width = beamSupport ? (m_support ? &m_support->ZaB : nullptr)
                                             : (m_foot ? &m_foot->Zapfen : nullptr))
                grid.Register(Grid::kItemTenonWidth,
                              grid.AddCDouble(grid.Text("Zapfenbreite"), width, "%.1lf cm"));
            if (m_support)
                grid.Register(3, grid.AddCDouble(grid.Text("Auflagertiefe"), &m_support->AufT, "%.1lf cm"));
        } else if (m_code == 96) {
            if (CDouble* distance = beamSupport ? (m_support ? &m_support->Abst : nullptr)
                                                : (m_foot ? &m_foot->Abstand : nullptr))
                grid.Register(Grid::kItemDistance,
                              grid.AddCDouble(grid.Text("Lichter Abstand"), distance, "%.1lf cm"));
            if (m_support)
                grid.Register(Grid::kItemSillDistance, grid.AddCDouble(grid.Text("Abstand Schwelle-Last"),
                                                                       &m_support->SAbst, "%.1lf cm"));
        }
    }
    void Edited(CGeomBasisGrid& grid, int item, double /*previousAngle*/) override {
        if (m_code == 97 && item == CGeomBasisGrid::kItemWidth) grid.RefreshFormedPartGrid();
        if (m_code == 96 && item == CGeomBasisGrid::kItemHeight)
            LoadIntroductionRule(grid, grid.RowOfItem(CGeomBasisGrid::kItemHeight));
    }

private:
    static void BindValue(CGeomBasisGrid& grid, int item, const char* title, CDouble* value) {
        const int row = grid.RowOfItem(item);
        if (row < 0) return;
        const std::string text = grid.Text(title);
        grid.ChangeFormatEntry(row, text, value, "%.1lf cm");
        // the title cell of a grid already built
        if (row < grid.GetRowCount()) grid.SetText(row, 0, text);
    }
    static void BindSizes(CGeomBasisGrid& grid, CBauteil& member) {
        BindValue(grid, CGeomBasisGrid::kItemWidth, "Breite", &member.b);
        BindValue(grid, CGeomBasisGrid::kItemHeight, "Höhe", &member.h);
    }
    static void ShowItem(CGeomBasisGrid& grid, int item, bool show) {
        if (const int row = grid.RowOfItem(item); row >= 0 && row < grid.GetRowCount())
            grid.ShowRow(row, show ? TRUE : FALSE);
    }

    // The sill and the support on a beam support's page are its beams.
    bool OnBeamSupport() const { return (m_code == 95 || m_code == 96) && m_owner.ModuleTypeName() == "H7"; }

    // The load introduction length of the kind that has one lies between 10 and 40 cm.
    void LoadIntroductionRule(CGeomBasisGrid& grid, int row) {
        const bool beamSupport = m_owner.ModuleTypeName() == "H7";
        const int kind = beamSupport ? (m_support ? m_support->TypC + 2 : 0) : (m_foot ? m_foot->Typ : 0);
        if (kind != 6) return;
        double v = grid.GetCDouble(row, 1).GetValue();
        if (v < 10) {
            v = 10;
            AfxMessageBox(grid.Text("Die Lasteinleitungslänge muss mindestens 10 cm betragen!"), MB_OK);
        } else if (v > 40) {
            v = 40;
            AfxMessageBox(grid.Text("Die Lasteinleitungslänge darf höchstens 40 cm betragen!"), MB_OK);
        } else {
            // a length within the limits stays as typed, a formula too
            return;
        }
        grid.SetCDouble(row, 1, CDouble(v));
        if (beamSupport && m_support)
            m_support->m_secondary.h = v;
        else if (m_foot)
            m_foot->m_column.h = v;
        grid.InvalidateGrid(FALSE);
    }

    CPressung* m_foot;
    CZapfen* m_support;
    const IGeomGridOwner& m_owner;
    int m_code;
};

// 98 the formed part: without any sort of part the rows give way to a note in the title.
class CCompressionFormedPartRows final : public CFormedPartRows {
public:
    explicit CCompressionFormedPartRows(CPressung* foot) : m_foot(foot) {}

    CBasis* TypeObject() const override { return m_foot; }

protected:
    bool FillLists(SFormedPartLists& lists) const override {
        if (!m_foot) return false;
        m_foot->FillFormedPartLists(lists);
        return true;
    }
    bool Choose(SFormedPartLists& lists) override { return m_foot && m_foot->ChooseFormedPart(lists); }
    CFormedPart* Parts() const override { return m_foot ? &m_foot->FormedParts() : nullptr; }
    void SumLoads(double& ay, double& ax) const override {
        if (!m_foot) return;
        for (const CH9Load& load : m_foot->m_loads) {
            ay += std::fabs(load.Ay.GetValue());
            ax += std::fabs(load.Ax.GetValue());
        }
    }
    void ShowOffered(CGeomBasisGrid& grid, const SFormedPartLists& lists) override {
        using Grid = CGeomBasisGrid;
        const bool sorts = lists.sorts.front() != " ";
        for (const int item : {Grid::kItemSort, Grid::kItemSeries, Grid::kItemType})
            if (const int row = grid.RowOfItem(item); row >= 0) grid.ShowRow(row, sorts ? TRUE : FALSE);
        grid.SetHeaderTitle(0, grid.Text(sorts ? "Stahlformteil" : "Keine Stahlformteile verfügbar"));
        if (!sorts && m_foot) {
            CFormedPartChoice& c = m_foot->m_choice;
            c.Typ.clear();
            c.Reihe.clear();
            c.Art.clear();
        }
    }
    const char* NoPartMessage() const override {
        return "Es konnten keine passenden Stützenfüße gefunden werden.";
    }

private:
    CPressung* m_foot;
};

// 99 the loads present, which filter the formed parts offered.
class CPresentLoadRows final : public IGeometryRows {
public:
    explicit CPresentLoadRows(CPressung* foot) : m_foot(foot) {}

    CBasis* TypeObject() const override { return m_foot; }
    SGeometryShape Shape() const override { return {.sizes = false}; }
    bool AddRows(CGeomBasisGrid& grid) override {
        grid.SetTitle(grid.Text("Vorhandene Belastungen"));
        if (!m_foot) return false;
        CFormedPartChoice& c = m_foot->m_choice;
        const std::pair<const char*, int*> rows[] = {{"Vert. Druckkraft vorh.", &c.F1vorh},
                                                     {"Vert. Zugkraft vorh.", &c.F2vorh},
                                                     {"Horizontalkraft H1 längs vorh.", &c.H1vorh},
                                                     {"Horizontalkraft H2 quer vorh.", &c.H2vorh},
                                                     {"Moment M1 vorh.", &c.M1vorh},
                                                     {"Moment M2 vorh.", &c.M2vorh}};
        int item = CGeomBasisGrid::kItemFirstLoadCheck;
        for (const auto& [title, flag] : rows) grid.Register(item++, grid.AddCheck(grid.Text(title), flag));
        return false;
    }
    std::vector<std::string> MaterialList(CGeomBasisGrid& /*grid*/, std::string& /*material*/) override {
        return {};
    }
    bool AfterLoad(CGeomBasisGrid& grid) override {
        grid.SetColumnWeight(0, 4);
        grid.SetColumnWeight(1, 1);
        grid.AdjustColumnWidths();
        return true;
    }
    void CheckToggled(CGeomBasisGrid& grid) override {
        grid.UpdateGridData(TRUE);
        // the present loads filter the formed parts offered
        grid.RefreshFormedPartGrid();
        grid.UpdatePreview();
    }

private:
    CPressung* m_foot;
};

}  // namespace

std::unique_ptr<IGeometryRows> CompressionGeometryRows(CPressung* foot, CZapfen* support,
                                                       const IGeomGridOwner& owner, int code) {
    if (code == 98) return std::make_unique<CCompressionFormedPartRows>(foot);
    if (code == 99) return std::make_unique<CPresentLoadRows>(foot);
    return std::make_unique<CCompressionGeometryRows>(foot, support, owner, code);
}

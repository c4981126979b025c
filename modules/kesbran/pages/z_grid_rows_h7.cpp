#include "modules/kesbran/pages/z_grid_rows_h7.h"

#include <cmath>
#include <numbers>
#include <string>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/verstaerkung.h"
#include "connection/design/bauteil.h"
#include "connection/design/formed_part_choice.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/formed_part_grid_rows.h"
#include "modules/kesbran/pages/reinforcement_rows.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/ui/message_box.h"

namespace {

const char* const kSquareNotchOnly = "Verstärkungen sind nur für rechtwinklige Ausklinkungen möglich";

// A reinforced notch is square: a sloped face goes back to a right angle, with the message.
bool SquareReinforcedNotch(CVerstaerkung& notch, const std::string& message) {
    if (!notch.brac || notch.alpha.GetValue() == 90) return false;
    AfxMessageBox(message, MB_OK);
    notch.alpha = 90.0;
    notch.le = 0.0;
    return true;
}

// The screws of the notch's transverse-tension reinforcement, predrilled only while it is
// present, screwed in from above where the kind allows.
class CBeamSupportFastenerRows final : public CReinforcementRows<CZapfen> {
public:
    explicit CBeamSupportFastenerRows(CZapfen* support)
        : CReinforcementRows(support, &CZapfen::m_notch, &CZapfen::m_main, true) {}

    void SizeReinforcementGroup() override {
        if (m_type) m_type->SizeNotchScrews();
    }
    // ticking the reinforcement on a sloped notch face, or loading one from a file
    void ReinforcementShown(CVerbBasisGrid& grid) override {
        if (m_type && SquareReinforcedNotch(m_type->m_notch, grid.Tr(kSquareNotchOnly))) grid.ReloadPage();
    }
};

// 71 the main beam, 72 the secondary beam (its offset at the top), 73 the tenon, 75 the notch
// of the support; the formed parts that fit follow the beams.
class CBeamSupportGeometryRows final : public IGeometryRows {
public:
    CBeamSupportGeometryRows(CZapfen* support, int code) : m_support(support), m_code(code) {}

    CBasis* TypeObject() const override { return m_support; }
    bool Member(SGeometryMember& member) const override {
        if (m_code != 71 && m_code != 72) return false;
        CBauteil* m = nullptr;
        if (m_support) m = m_code == 71 ? &m_support->m_main : &m_support->m_secondary;
        // the page names the members as the formed part does
        member = {m, kBeamSupportMembers[m_code == 71 ? kSupportMain : kSupportBeam].title, "H7"};
        return true;
    }
    SGeometryShape Shape() const override { return {.sizes = m_code == 71 || m_code == 72}; }
    bool AddRows(CGeomBasisGrid& grid) override {
        if (m_code == 73) AddTenonRows(grid);
        if (m_code == 75) AddNotchRows(grid);
        return m_code != 73 && m_code != 75;
    }
    void AddClosingRows(CGeomBasisGrid& grid) override {
        if (m_code == 72 && m_support)
            grid.Register(CGeomBasisGrid::kItemTop,
                          grid.AddCDouble(grid.Text("Versatz oben"), &m_support->m_tenon.dh, "%.1lf cm"));
    }
    // "Versatz oben" belongs to the formed part; beside a tenon its offset is the tenon grid's
    // "dh", and the hidden row, bound to nothing, does not save its stale cell over it.
    bool Rebind(CGeomBasisGrid& grid) override {
        const int entry = m_code == 72 && m_support ? grid.RowOfItem(CGeomBasisGrid::kItemTop) : -1;
        if (entry < 0 || entry >= grid.GetRowCount()) return true;
        const bool formedPart = m_support->Art == 0;
        grid.ChangeEntry(entry, grid.Text("Versatz oben"), formedPart ? &m_support->m_tenon.dh : &m_unbound);
        grid.ShowRow(entry, formedPart ? TRUE : FALSE);
        return true;
    }
    std::vector<std::string> MaterialList(CGeomBasisGrid& grid, std::string& material) override {
        if (m_code == 73 || m_code == 75) return {};
        return IGeometryRows::MaterialList(grid, material);
    }
    bool AfterLoad(CGeomBasisGrid& /*grid*/) override { return m_code != 73; }
    void Edited(CGeomBasisGrid& grid, int item, double /*previousAngle*/) override {
        // the formed parts that fit follow the beams
        if (m_code == 71 || m_code == 72) grid.RefreshFormedPartGrid();
        if (m_code == 75) NotchRule(grid, item);
        // the notch's reinforcement screws sit in the main beam's height beside the notch
        if ((m_code == 71 && item == CGeomBasisGrid::kItemHeight) ||
            (m_code == 75 && item == CGeomBasisGrid::kItemNotchHe))
            SizeReinforcement();
    }

private:
    void SizeReinforcement() {
        if (!m_support) return;
        m_support->SizeNotchScrews();
        CVerbBasisGrid::RefillDiameters(m_support->m_notch.Gruppe, true, true);
    }

    void AddTenonRows(CGeomBasisGrid& grid) {
        using Grid = CGeomBasisGrid;
        if (!m_support) return;
        auto& t = m_support->m_tenon;
        grid.Register(Grid::kItemWidth, grid.AddCDouble(grid.Text("Breite"), &t.b, "%.1lf cm"));
        grid.Register(Grid::kItemHeight, grid.AddCDouble(grid.Text("Höhe"), &t.h, "%.1lf cm"));
        grid.Register(Grid::kItemLength, grid.AddCDouble(grid.Text("Länge"), &t.t, "%.1lf cm"));
        grid.Register(Grid::kItemTop, grid.AddCDouble(grid.Text("ho"), &t.ao, "%.1lf cm"));
        grid.Register(Grid::kItemDh, grid.AddCDouble(grid.Text("dh"), &t.dh, "%.1lf cm"));
        grid.SetTitle(grid.Text("Zapfen"));
    }

    void AddNotchRows(CGeomBasisGrid& grid) {
        using Grid = CGeomBasisGrid;
        if (!m_support) return;
        CVerstaerkung& n = m_support->m_notch;
        grid.Register(Grid::kItemMaterial,
                      grid.AddCDouble(grid.Text("Auflagertiefe"), &m_support->AufT, "%.2lf cm"));
        grid.Register(Grid::kItemNotchC, grid.AddCDouble(grid.Text("c"), &n.c, "%.1lf cm"));
        grid.Register(Grid::kItemNotchHe, grid.AddCDouble(grid.Text("he"), &n.he, "%.1lf cm"));
        grid.Register(Grid::kItemNotchLe, grid.AddCDouble(grid.Text("le"), &n.le, "%.1lf cm"));
        grid.Register(Grid::kItemNotchAlpha, grid.AddCDouble(grid.Text("alpha"), &n.alpha, "%.2lf°"));
        grid.SetTitle(grid.Text("Ausklinkung"));
    }

    // The notch's face: its length and angle follow each other; a reinforced notch is square.
    void NotchRule(CGeomBasisGrid& grid, int item) {
        using Grid = CGeomBasisGrid;
        if (!m_support) return;
        CVerstaerkung& notch = m_support->m_notch;
        const double h = m_support->m_main.h.GetValue();
        if (item == Grid::kItemNotchLe || item == Grid::kItemNotchHe) {
            notch.alpha =
                notch.le.GetValue() == 0
                    ? 90.0
                    : std::atan((h - notch.he.GetValue()) / notch.le.GetValue()) * 180.0 / std::numbers::pi;
        } else if (item == Grid::kItemNotchAlpha) {
            const double alpha = notch.alpha.GetValue();
            const double t = std::tan(alpha * std::numbers::pi / 180.0);
            // a face at 0° or 90° has no length along the beam
            if (alpha == 90 || alpha == 0 || !std::isfinite(t) || t == 0) {
                notch.le = 0.0;
                if (alpha == 0) notch.alpha = 90.0;
            } else {
                notch.le = (h - notch.he.GetValue()) / t;
            }
        }
        SquareReinforcedNotch(notch, grid.Text(kSquareNotchOnly));
        grid.UpdateGridData(FALSE);
    }

    CZapfen* m_support;
    int m_code;
    CDouble m_unbound;
};

// 74 the formed part: read-only while the beams leave none.
class CBeamSupportFormedPartRows final : public CFormedPartRows {
public:
    explicit CBeamSupportFormedPartRows(CZapfen* support) : m_support(support) {}

    CBasis* TypeObject() const override { return m_support; }

protected:
    bool FillLists(SFormedPartLists& lists) const override {
        if (!m_support) return false;
        // a beam support that no part fits keeps the part the user chose: showing the page
        // does not blank it, the input check names it, a save stores what the lists show
        m_support->ListFormedParts(lists);
        return true;
    }
    bool Choose(SFormedPartLists& lists) override { return m_support && m_support->ChooseFormedPart(lists); }
    CFormedPart* Parts() const override { return m_support ? &m_support->FormedParts() : nullptr; }
    void SumLoads(double& ay, double& ax) const override {
        if (!m_support) return;
        for (const CH245Load& load : m_support->m_loads) {
            ay += std::fabs(load.Ay.GetValue());
            ax += std::fabs(load.Ax.GetValue());
        }
    }
    void ShowOffered(CGeomBasisGrid& grid, const SFormedPartLists& lists) override {
        using Grid = CGeomBasisGrid;
        // the beams leave no part: the choice is read-only until parts fit again
        const bool offered = lists.HasTypes();
        if (!offered && grid.m_bFormedPartsAvailable) {
            AfxMessageBox(
                grid.Text("Aufgrund der Balkenabmessungen sind keine passenden Stahlformteile verfügbar."),
                MB_OK);
            grid.m_bFormedPartsAvailable = false;
        } else if (offered) {
            grid.m_bFormedPartsAvailable = true;
        }
        for (const int item : {Grid::kItemSort, Grid::kItemSeries, Grid::kItemType})
            if (const int row = grid.RowOfItem(item); row >= 0)
                grid.SetCellReadOnly(row, 1, offered ? FALSE : TRUE);
    }
    const char* NoPartMessage() const override {
        return "Aufgrund der Bauteilabmessungen können keine Verbinder dieser Reihe untergebracht werden.";
    }

private:
    CZapfen* m_support;
};

}  // namespace

std::unique_ptr<IFastenerRows> BeamSupportFastenerRows(CZapfen* support) {
    return std::make_unique<CBeamSupportFastenerRows>(support);
}

std::unique_ptr<IGeometryRows> BeamSupportGeometryRows(CZapfen* support, int code) {
    if (code == 74) return std::make_unique<CBeamSupportFormedPartRows>(support);
    return std::make_unique<CBeamSupportGeometryRows>(support, code);
}

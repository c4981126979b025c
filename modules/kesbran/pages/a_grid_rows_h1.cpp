#include "modules/kesbran/pages/a_grid_rows_h1.h"

#include <algorithm>
#include <cmath>

#include "connection/design/verbind.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/message_box.h"

namespace {

// The suspended beam's and the cross beam's forces; the bore chooses which are given.
class CHangerLoadRows final : public CMemberLoadRows<CAufh, CALoad> {
public:
    explicit CHangerLoadRows(CAufh* hanger)
        : CMemberLoadRows(hanger, {&CALoad::Nb, &CALoad::Qz, &CALoad::My, &CALoad::Ab, &CALoad::Nq,
                                   &CALoad::Qq, &CALoad::Mq, &CALoad::Aq}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{{"Lastfall", "N", "V", "M", "A", "N", "V", "M", "A", ""},
                                          {{1, "Aufgehängter Balken"}, {5, "Querbalken"}, {9, ""}},
                                          {3, 7},
                                          {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
                                          {1, 2, 3, 5, 6, 7, 8}};
        return columns;
    }

    void PrepareRow(CLastBasisGrid& grid, int row, ILoadList& /*loads*/, int /*record*/) override {
        const int bore = m_type->Bohrung;
        for (int col = 1; col <= 8; ++col) {
            bool on;
            if (bore == 0)
                on = col == 4;
            else if (bore == 1)
                on = col <= 3 || (col == 8 && m_type->m_members[1].Exist != 0);
            else
                on = col >= 5;
            grid.EnableCell(row, col, on ? TRUE : FALSE);
        }
    }

    void AfterValue(CLastBasisGrid& grid, int /*row*/, int col, CDouble& value) override {
        if ((col == 4 || col == 8) && value.GetValue() < 0) {
            value = -value.GetValue();
            AfxMessageBox(grid.Tr("Die Auflagerkraft muss größer Null sein!"), MB_OK);
            grid.ReloadPage();
        }
    }
};

// The group on the steel strap: its rows across the post and along the strap must fit.
class CHangerFastenerRows final : public IFastenerRows {
public:
    explicit CHangerFastenerRows(CAufh* hanger) : m_hanger(hanger) {}

    const SFastenerLayout& Layout() const override {
        static const SFastenerLayout layout{.kindCode = 10, .title = "Verbindungsmittel Stahl-Holz"};
        return layout;
    }
    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (m_hanger) b.group = &m_hanger->m_group;
        return b;
    }
    CBasis* TypeObject() const override { return m_hanger; }
    void ShowRows(CVerbBasisGrid& grid, CVerbind& /*group*/) override {
        grid.ShowId(CVerbBasisGrid::kRowType, grid.IsArtRowNeeded());
    }

    bool Chosen(CVerbBasisGrid& grid, int id) override {
        CVerbind& g = m_hanger->m_group;
        grid.UpdateGridData(TRUE);
        if (id == CVerbBasisGrid::kRowKind || id == CVerbBasisGrid::kRowType) {
            grid.KindChange(grid.RowOf(id), grid.Verification(), true);
            g.CalcMinimumDistances(8);
            g.SetMinimumSpacingsCentred(PostWidth());
        }
        PlateLengthCheck(grid);
        AcrossCheck(grid);
        return true;
    }

    bool Edited(CVerbBasisGrid& grid, int id, int row, int col) override {
        CVerbind& g = m_hanger->m_group;
        if (id == CVerbBasisGrid::kRowAcross) {
            const int typed = grid.GetInt(row, col);
            g.AnzS = std::max(typed, 1);
            const int m = g.LimitRowCount(false, true);
            if (m < typed) {
                // too many across: the limit goes in
                g.AnzS = m;
                grid.SetInt(row, col, m);
            }
            AcrossCheck(grid);
            g.UpdateCount();
            g.InitActiveFasteners();
        } else if (id == CVerbBasisGrid::kRowAlong) {
            const int previous = g.AnzF;
            const int typed = grid.GetInt(row, col);
            g.AnzF = std::max(typed, 1);
            const int m = g.LimitRowCount(true, true);
            if (m < typed) {
                // too many along: the number before comes back
                g.AnzF = previous;
                grid.SetInt(row, col, previous);
            }
            PlateLengthCheck(grid);
            g.UpdateCount();
            g.InitActiveFasteners();
        }
        return true;
    }

private:
    // The hanging post ("balken_1"), across whose width or depth the rows sit.
    double PostWidth() const {
        const CBauteil& member = m_hanger->m_members[2];
        return m_hanger->Bohrung == 1 ? member.b.GetValue() : member.h.GetValue();
    }

    // The strap must take the rows along the grain (its length in mm, the need in cm).
    void PlateLengthCheck(CVerbBasisGrid& grid) {
        const double required = m_hanger->CalcRequiredLength() * 10;
        CDouble& length = m_hanger->m_plates[0].l;
        if (std::isfinite(required) && length.GetValue() < required) {
            AfxMessageBox(grid.Tr("Die gewählte Anzahl parallel zur Faser kann in der Stahllasche nicht "
                                  "untergebracht werden!"),
                          MB_OK);
            length = required;
            grid.ReloadPage();
        }
    }

    void AcrossCheck(CVerbBasisGrid& grid) {
        CVerbind& g = m_hanger->m_group;
        const int n = g.GetMaxRowsOnStrap(m_hanger->m_plates[0].b.GetValue() / 10, PostWidth());
        if (n < g.AnzS) {
            AfxMessageBox(grid.Tr("Die gewählte Anzahl kann senkrecht zur Faser nicht untergebracht werden!"),
                          MB_OK);
            // no room for a row at all keeps one row: the input check names it
            g.AnzS = std::max(n, 1);
            grid.ReloadPage();
        }
    }

    CAufh* m_hanger;
};

}  // namespace

std::unique_ptr<IFastenerRows> HangerFastenerRows(CAufh* hanger) {
    return std::make_unique<CHangerFastenerRows>(hanger);
}

std::unique_ptr<ILoadRows> HangerLoadRows(CAufh* hanger) {
    return std::make_unique<CHangerLoadRows>(hanger);
}

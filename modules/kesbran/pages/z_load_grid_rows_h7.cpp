#include <array>

#include "connection/design/formed_part.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/zapfen.h"

namespace {

// The main beam's forces and the secondary beam's support forces; no results kept in step. Each
// kind shows only the columns its calculation reads: a value the calculation leaves out is
// never taken in unseen (a stored one stays in the record as it is).
class CBeamSupportLoadRows final : public CMemberLoadRows<CZapfen> {
    // Kinds of the support, and the variant of the compression kind where the beam bears on its
    // support directly.
    static constexpr int kFormedPart = 0;
    static constexpr int kCompression = 1;
    static constexpr int kNotch = 2;
    static constexpr int kTenon = 3;
    static constexpr int kBearingPressure = 4;
    static constexpr int kFirstMemberColumn = 1;
    static constexpr int kLastMemberColumn = 3;
    static constexpr int kAzColumn = 4;
    static constexpr int kAxColumn = 5;
    static constexpr int kAyColumn = 6;

public:
    explicit CBeamSupportLoadRows(CZapfen* support)
        : CMemberLoadRows(support, {&CH245Load::Nb, &CH245Load::Qz, &CH245Load::My, &CH245Load::Az,
                                    &CH245Load::Ax, &CH245Load::Ay}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{{"Lastfall", "N", "V", "M", "Az", "Ax", "Ay", ""},
                                          {{1, "Hauptträger"}, {4, "Nebentr."}, {7, ""}},
                                          {3},
                                          {1, 1, 1, 1, 1, 1, 1, 2},
                                          {}};
        return columns;
    }

    void BeforeRows(CLastBasisGrid& /*grid*/) override {
        m_open.fill(false);
        if (!m_type) return;
        const int art = m_type->Art;
        const bool members = art == kTenon || (art == kCompression && m_type->TypC == kBearingPressure);
        for (int col = kFirstMemberColumn; col <= kLastMemberColumn; ++col) Open(col) = members;
        Open(kAzColumn) = true;
        if (art == kFormedPart) {
            std::array<bool, 7> directions{};
            FormedPartDirections(directions);
            // the part's fourth direction (H2) takes "Ax", its third (H1) "Ay"
            Open(kAxColumn) = directions[3];
            Open(kAyColumn) = directions[2];
        }
    }

    // A hidden column's cells take nothing either, from the keyboard neither.
    void PrepareRow(CLastBasisGrid& grid, int row, ILoadList& /*loads*/, int /*record*/) override {
        for (int col = kFirstMemberColumn; col <= kAyColumn; ++col)
            grid.EnableCell(row, col, Open(col) ? TRUE : FALSE);
    }

    void AfterShowing(CLastBasisGrid& grid) override {
        if (!m_type) return;
        for (int col = kFirstMemberColumn; col <= kAyColumn; ++col)
            grid.ShowColumn(col, Open(col) ? TRUE : FALSE, FALSE);
        const int art = m_type->Art;
        const bool bearing = m_type->TypC == kBearingPressure;
        const char* main = "Haupttr.";
        const char* support = "Nebentr.";
        if (art == kCompression) {
            main = bearing ? "Balken" : "Schwelle";
            support = bearing ? "Auflager" : "Balken";
        } else if (art == kNotch) {
            main = " ";
            support = "Balken";
        }
        grid.SetHeaderTitle(kFirstMemberColumn, grid.Tr(main));
        grid.SetHeaderTitle(kAzColumn, grid.Tr(support));
        grid.AdjustColumnWidths();
    }

private:
    // The directions the chosen part takes, as the calculation selects it; none without a part.
    void FormedPartDirections(std::array<bool, 7>& directions) const {
        CFormedPart& parts = m_type->FormedParts();
        const CFormedPartChoice& c = m_type->m_choice;
        if (parts.SelectType(c.Art, c.Reihe, c.Typ, false, true) && parts.HasType())
            parts.GetForceDirections(directions);
    }

    bool& Open(int col) { return m_open[static_cast<std::size_t>(col)]; }

    // By column: shown and open.
    std::array<bool, 7> m_open{};
};

}  // namespace

std::unique_ptr<ILoadRows> BeamSupportLoadRows(CZapfen* support) {
    return std::make_unique<CBeamSupportLoadRows>(support);
}

#include "connection/design/formed_part_choice.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/types/pressung.h"
#include "platform/ui/message_box.h"

namespace {

// The column's forces and moments. A foot of compression only takes the vertical force; on a
// formed part each column is open only while the choice says its direction is present (the
// calculation refuses a load in a direction said not to be there).
class CCompressionLoadRows final : public ILoadRows {
    // Kinds of the column foot.
    static constexpr int kFormedPart = 0;
    static constexpr int kCompression = 1;

public:
    explicit CCompressionLoadRows(CPressung* foot) : m_foot(foot) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{{"Lastfall", "Fd", "H1d", "H2d", "M1d", "M2d", ""},
                                          {{1, "Stütze"}, {6, ""}},
                                          {4, 5},
                                          {1, 1, 1, 1, 1, 1, 2},
                                          {}};
        return columns;
    }
    std::unique_ptr<ILoadList> Loads() override {
        if (!m_foot) return NoLoads();
        return MakeLoadList(m_foot->m_loads, static_cast<std::vector<int>*>(nullptr),
                            {&CH9Load::Az, &CH9Load::Ax, &CH9Load::Ay, &CH9Load::Mx, &CH9Load::My},
                            &CH9Load::kled);
    }
    CBasis* TypeObject() const override { return m_foot; }

    void PrepareRow(CLastBasisGrid& grid, int row, ILoadList& /*loads*/, int /*record*/) override {
        if (!m_foot) return;
        const int art = m_foot->Art;
        if (art != kFormedPart && art != kCompression) return;
        const CFormedPartChoice& c = m_foot->m_choice;
        // Fd, H1d, H2d, M1d, M2d
        const bool open[] = {art == kCompression || c.F1vorh != 0 || c.F2vorh != 0,
                             art == kFormedPart && c.H1vorh != 0, art == kFormedPart && c.H2vorh != 0,
                             art == kFormedPart && c.M1vorh != 0, art == kFormedPart && c.M2vorh != 0};
        int col = 1;
        for (const bool on : open) grid.EnableCell(row, col++, on ? TRUE : FALSE);
    }

    void AfterValue(CLastBasisGrid& grid, int row, int col, CDouble& value) override {
        if (col != 1 || value.GetValue() >= 0 || m_foot->Art != kCompression) return;
        value = -value.GetValue();
        grid.SetCDouble(row, col, value);
        AfxMessageBox(
            grid.Tr("Es sind nur Druckkräfte zulässig. Diese müssen als positiver Wert eingegeben werden."),
            MB_OK);
    }

    void AfterShowing(CLastBasisGrid& grid) override { grid.SetHeaderTitle(1, grid.Tr("Stütze")); }

private:
    CPressung* m_foot;
};

}  // namespace

std::unique_ptr<ILoadRows> CompressionLoadRows(CPressung* foot) {
    return std::make_unique<CCompressionLoadRows>(foot);
}

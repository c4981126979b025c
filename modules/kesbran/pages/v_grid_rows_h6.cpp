#include "modules/kesbran/pages/v_grid_rows_h6.h"

#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/types/versatz.h"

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

}  // namespace

std::unique_ptr<ILoadRows> StepJointLoadRows(CVersatz* joint) {
    return std::make_unique<CStepJointLoadRows>(joint);
}

#include "modules/kesbran/pages/s_grid_rows_h5.h"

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

protected:
    void ShowChoiceRows(CVerbBasisGrid& grid) override {
        const bool hinge = m_joint->System == 2;
        grid.ShowId(CVerbBasisGrid::kRowDistance,
                    hinge ? m_joint->SelectedGroup == 1 && !m_joint->Gelenkig : !m_joint->Gelenkig);
        grid.ShowId(CVerbBasisGrid::kRowGroupChoice, hinge);
    }
};

}  // namespace

std::unique_ptr<IFastenerRows> SlottedPlateFastenerRows(CSchlitz* slotted) {
    return std::make_unique<CSlottedPlateFastenerRows>(slotted);
}

std::unique_ptr<ILoadRows> SlottedPlateLoadRows(CSchlitz* slotted) {
    return std::make_unique<CSlottedPlateLoadRows>(slotted);
}

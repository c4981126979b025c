#include "modules/kesbran/pages/l_grid_rows_h4.h"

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

protected:
    void ShowChoiceRows(CVerbBasisGrid& grid) override {
        const int art = m_joint->Art;
        grid.ShowId(CVerbBasisGrid::kRowDistance,
                    art == 1 || art == 3 || (art == 5 && m_joint->SelectedGroup == 1));
        grid.ShowId(CVerbBasisGrid::kRowGroupChoice, art > 3);
    }
};

}  // namespace

std::unique_ptr<IFastenerRows> SplicePlateFastenerRows(CLasche* splice) {
    return std::make_unique<CSplicePlateFastenerRows>(splice);
}

std::unique_ptr<ILoadRows> SplicePlateLoadRows(CLasche* splice) {
    return std::make_unique<CSplicePlateLoadRows>(splice);
}

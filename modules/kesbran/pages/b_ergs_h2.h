// The lap joint's results page: the result text by load case and the buttons that write the
// joint as a splice plate or slotted plate position.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_results_page.h"

class CBlatt;

class CBErgs : public CJointResultsPage {
public:
    static constexpr int kTemplate = 3237;
    static const SResultsControls kIds;

    CBErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    bool IsLoaded(std::size_t i) const override;
    std::size_t LoadElementCount() const override;
    std::string ResultText(int n) override;
    bool SecondLinkAllowed() const override;
    BOOL SaveLinked(int kind) override;
    void SetResultsShown(bool shown) override;
    void AfterResultsHidden() override;

private:
    CBlatt* Lap() const;
};

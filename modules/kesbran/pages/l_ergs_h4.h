// The splice plate's results page: the result text by load case and the buttons that write
// the joint as a lap joint or slotted plate position.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_results_page.h"

class CLasche;

class CLErgs : public CJointResultsPage, public IGroupResults {
public:
    static constexpr int kTemplate = 3266;
    static const SResultsControls kIds;

    CLErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    bool IsLoaded(std::size_t i) const override;
    std::size_t LoadElementCount() const override;
    std::string ResultText(int n) override;
    const CH24Erg* GroupResult(int n, int g) const override;
    std::string GroupDiameter(int g, int index) const override;
    std::string TranslateResult(const char* text) const override;
    bool SecondLinkAllowed() const override;
    BOOL SaveLinked(int kind) override;
    void SetResultsShown(bool shown) override;
    void AfterResultsHidden() override;

private:
    CLasche* Splice() const;
};

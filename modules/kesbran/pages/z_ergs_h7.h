// The beam support's results page: the load case chosen from a list, the preview drawing the
// chosen case; while it is shown the preview's picks change nothing.
#pragma once

#include "modules/kesbran/pages/case_list_results_page.h"

class CZapfen;

class CZErgs : public CCaseListResultsPage {
public:
    static constexpr int kTemplate = 3274;

    CZErgs();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    void OnCaseChosen(int k) override;

private:
    CZapfen* Support() const;
};

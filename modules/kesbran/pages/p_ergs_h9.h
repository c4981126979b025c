// The column foot's results page: the load case chosen from a list (a formed part has only
// the governing results), the preview drawing the chosen case; while it shows a result the
// preview's picks change nothing.
#pragma once

#include "modules/kesbran/pages/case_list_results_page.h"

class CPressung;

class CPErgs : public CCaseListResultsPage {
public:
    static constexpr int kTemplate = 26046;

    CPErgs();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    void OnCaseChosen(int k) override;

private:
    CPressung* ColumnFoot() const;
};

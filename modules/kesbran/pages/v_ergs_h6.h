// The step joint's results page: the load case chosen from a list, the required notch depths
// and lengths in front of the notches as text, the preview drawing the chosen case.
#pragma once

#include <functional>
#include <string>

#include "modules/kesbran/pages/case_list_results_page.h"

class CVersatz;

class CVErgs : public CCaseListResultsPage {
public:
    static constexpr int kTemplate = 3210;

    CVErgs();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    // The text for load element k (0 the governing results); empty for an element without
    // results.
    static std::string ResultText(const CVersatz& joint, int k,
                                  const std::function<std::string(const char*)>& tr);

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    void OnCaseChosen(int k) override;

private:
    CVersatz* Joint() const;
    void ShowResultText(int k);
};

// The splice plate's settings page, with the calculation mode dialog.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_settings_page.h"

// Declares the splice plate's settings page as a set of hooks for CJointSettingsPage, adding only
// its control numbers and the access to the splice.
class CLasche;

class CLEinstg : public CJointSettingsPage {
public:
    static constexpr int kTemplate = 3260;
    // Used by both the constructor and Template(), so the controls laid out and those addressed
    // have the same numbers.
    static const SSettingsControls kIds;

    CLEinstg();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return SettingsTemplate(kTemplate, kIds); }

protected:
    std::vector<SGroupRef> CodeGroups(int norm) override;
    void MaterialFallbacks(int norm) override;
    std::vector<CH245Load>* Loads() override;
    std::vector<CBauteil*> Members() override;
    void RunModeDialog() override;

private:
    CLasche* Splice() const;
};

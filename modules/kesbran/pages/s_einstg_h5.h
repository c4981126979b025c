// The slotted plate's settings page, with the calculation mode dialog.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_settings_page.h"

class CSchlitz;

class CSEinstg : public CJointSettingsPage {
public:
    static constexpr int kTemplate = 3223;
    static const SSettingsControls kIds;

    CSEinstg();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return SettingsTemplate(kTemplate, kIds); }

protected:
    void OnPageShown() override;
    std::vector<SGroupRef> CodeGroups(int norm) override;
    void MaterialFallbacks(int norm) override;
    std::vector<CH245Load>* Loads() override;
    std::vector<CBauteil*> Members() override;
    void RunModeDialog() override;

private:
    CSchlitz* Slotted() const;
};

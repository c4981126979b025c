// What the settings pages of the lap joint, the splice plate and the slotted plate share: the
// design-code radios with the annex list and the code pictures, the shared buttons, the code
// change with its load-duration reset. Each type gives its control ids and what it adds.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/type_base/load_records.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CBauteil;
class CVerbind;
struct CH24Erg;

// The controls of a settings page. The pictures in the order of the images 26058 (the DIN
// 1052 codes), 26061 (the Eurocode), 26062 (SIA 265), 26059 (annex 1), 26060 (annex 3).
struct SSettingsControls {
    std::array<int, 5> radios;  // "DIN 1052:1988", "DIN 1052", "DIN EN 1995", "SIA 265", ".../NAD"
    int annex;
    std::array<int, 5> pictures;
    int normSteu, general, numeric, graphic, mode, import;
};

class CJointSettingsPage : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over: the type's current kind's.
    int PemoImportCode() const override;
    CJointSettingsPage(UINT templateId, std::string type, std::string context, const SSettingsControls& ids);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate SettingsTemplate(int templateId, const SSettingsControls& ids);

    // The code radios' reaction (the frame; the type's fallbacks and groups by its overrides).
    void ApplyCode(int norm, int nad) override;

protected:
    // A fastener group the code change refreshes: its kind list code and the diameter flag.
    struct SGroupRef {
        CVerbind* group;
        int kindCode;
        bool boltChoice;
    };
    virtual std::vector<SGroupRef> CodeGroups(int norm) = 0;
    virtual void MaterialFallbacks(int norm) = 0;
    virtual std::vector<CH245Load>* Loads() = 0;
    virtual std::vector<CBauteil*> Members() = 0;
    virtual void RunModeDialog() = 0;

    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnAnnexChanged(int nad) override;

    const SSettingsControls& m_ids;

private:
    void OnMode();
};

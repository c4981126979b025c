// What the loads pages of the lap joint, the splice plate and the slotted plate share: the
// load-case grid bound to the type's load list.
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

// A loads page: the load grid, the design-load hint and the load ratio button.
struct SLoadsControls {
    int grid, hint, ratio;
};

class CJointLoadsPage : public CTypePage {
public:
    CJointLoadsPage(UINT templateId, std::string type, std::string context, const SLoadsControls& ids);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate LoadsTemplate(int templateId, const SLoadsControls& ids);

    BOOL OnInitDialog() override;
    CLastBasisGrid m_grid{*this};

protected:
    virtual void BindGrid() = 0;

    const MessageMap* GetMessageMap() const override { return &m_map; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const SLoadsControls& m_ids;

private:
    std::vector<MessageMapEntry> LoadsEntries() const;
    void OnLoadRatio();

    MessageMap m_map;
};

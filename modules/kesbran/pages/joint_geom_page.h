// A geometry page: the member grids, the fastener grid, the spacing grid (and the lap joint's
// reinforcement grid), bound to the type object and to one another, and the material editor.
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

class CJointGeomPage : public CTypePage, public IFastenerChoiceView {
public:
    CJointGeomPage(UINT templateId, std::string type, std::string context, int materialButton);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    bool GotoPickTarget(const SPickFocus& target) override;
    // The fastener grid's choices run the type's rules, which show their corrections in the
    // spacing and fastener grids; rows cut in the spacing grid show in the fastener grid.
    void ReloadSpacing() override;
    void ApplyFastenerChoice(int id) override { OnFastenerChoice(id); }
    void ShowFastenerCount(int id, int value) override;
    void OnSpacingRowsCorrected(int rows) override;

protected:
    // The grids with their control ids, in the order they are built and exchanged; the
    // spacing grid by its own exchange.
    struct SGridSlot {
        CZEVGridCtrl* grid;
        int id;
    };
    virtual std::vector<SGridSlot> Grids() = 0;
    virtual CVerbBasisGrid& Fasteners() = 0;
    virtual CAbstaende2& Spacings() = 0;
    // Codes and data given to the grids before they are built.
    virtual void PrepareGrids() = 0;
    // The member whose material the material editor opens.
    virtual std::string& EditedMaterial() = 0;
    // Before the display switches of a show (the slotted plate's member view).
    virtual void BeforeShow() {}
    // The type's rules after a choice in the fastener grid.
    virtual void OnFastenerChoice(int id) = 0;

    const MessageMap* GetMessageMap() const override { return &m_map; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_materialButton;

private:
    std::vector<MessageMapEntry> GeomEntries() const;
    void OnMaterialEditor();

    MessageMap m_map;
};

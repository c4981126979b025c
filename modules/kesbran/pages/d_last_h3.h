// The dowel circle's loads page.
#pragma once

#include <string>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CDKreis;

class CDLast : public CTypePage {
public:
    static constexpr int kTemplate = 3257;
    enum : int { kGrid = 26027, kHint = 26044, kRatio = 26319 };

    CDLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;

    CLastBasisGrid m_grid{*this};

protected:
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnRatio();
};

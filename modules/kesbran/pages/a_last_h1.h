// The hanger's loads page: the load-case grid and the share of permanent loads.
#pragma once

#include <array>
#include <string>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CAufh;

class CALast : public CTypePage {
public:
    static constexpr int kTemplate = 3248;
    enum : int { kGrid = 26025, kHint = 26042, kTransfer = 26048, kRatio = 26049 };

    CALast();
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

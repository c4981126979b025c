// A member page around one grid of its module object's values: the grid is bound to its
// control at initialisation and filled the first time the page exchanges with an object.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "modules/tramvel/pages/member_page.h"

class CMemberGridPage : public CMemberPage {
public:
    CMemberGridPage(UINT templateId, std::vector<std::string> modules, std::string context, int gridId);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

protected:
    virtual CZEVGridCtrl& PageGrid() = 0;
    // Gives the grid its object, before the grid is first filled.
    virtual void AttachGrid() = 0;
    // The grid's exchange, after the page's own object check.
    BOOL ExchangeGrid(BOOL bSave);
    bool GridBuilt() const { return m_bGridBuilt; }

private:
    int m_gridId;
    bool m_bGridBuilt = false;
};

// The composite cross-section's load page: the design loads of its entries in one grid.
#pragma once

#include "modules/tramvel/pages/last_grid_q1.h"
#include "modules/tramvel/pages/member_grid_page.h"

class CH1Last : public CMemberGridPage, private CH1LastGridOwner {
public:
    static constexpr int kGrid = 26026;
    static constexpr int kNote = 26043;

    CH1Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CH1LastGrid m_grid{*this};

protected:
    CZEVGridCtrl& PageGrid() override { return m_grid; }
    void AttachGrid() override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;

private:
    void ShowLoadEntry(int entry) override;
};

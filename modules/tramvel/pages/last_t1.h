// The wall panel's load page: its loads in the load grid, and the buttons that open the actions
// and load cases and take values over from other positions.
#pragma once

#include "modules/tramvel/pages/last_grid_t1.h"
#include "modules/tramvel/pages/member_grid_page.h"

class CT1Last : public CMemberGridPage, private CT1LastGridOwner {
public:
    static constexpr int kGrid = 16006;
    static constexpr int kActionsButton = 16047;
    static constexpr int kTransferButton = 16050;

    CT1Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT1LastGrid m_grid{*this};

protected:
    CZEVGridCtrl& PageGrid() override { return m_grid; }
    void AttachGrid() override { m_grid.SetPanel(m_pT1); }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnActions();
    void OnTransfer();
    void Redraw();
    // After every change of the loads: the sketch is redrawn.
    void PanelLoadsChanged() override;
};

// The wall panel's geometry page: its ribs, the panel with its middle ribs, and its planking
// with the fasteners and their spacings, each a grid.
#pragma once

#include "modules/tramvel/pages/grid_owner_t1.h"
#include "modules/tramvel/pages/grids_t1.h"
#include "modules/tramvel/pages/member_page.h"

class CT1Rippen : public CMemberPage, private CT1GridOwner {
public:
    static constexpr int kRibGrid = 26016;
    static constexpr int kPanelGrid = 26017;
    static constexpr int kPlankGrid = 26018;
    static constexpr int kMaterialEditor = 1329;

    CT1Rippen();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;
    // The preview's pick of a dimension of the sketch: the cell of its value.
    void OnGraphicPick(int code);

    CT1GeomGrid m_ribs{*this};
    CT1TafelGeomGrid m_panel{*this};
    CT1PlankGrid m_planking{*this};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
    void Redraw();
    void RedrawPanel() override { Redraw(); }
    void RibDepthChanged() override;
    void PanelChanged() override;
    bool m_bGridsBuilt = false;
};

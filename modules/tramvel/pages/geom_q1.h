// The composite cross-section's geometry page: the three partial sections, one grid each, whose
// fastener rows stay in step, and the preview's picks that lead to a value's row.
#pragma once

#include <array>

#include "modules/tramvel/pages/geom_grid_q1.h"
#include "modules/tramvel/pages/member_page.h"

class CH1Geom : public CMemberPage, private CH1GeomGridOwner {
public:
    static constexpr int kGrids[3] = {26010, 26011, 26012};
    static constexpr int kMaterialEditor = 3493;

    CH1Geom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CH1GeomGrid& Grid(int part) { return m_grids[static_cast<std::size_t>(part)]; }
    // The preview's pick of a drawn element: the grid row that holds its value.
    void OnGraphicPick(int code);

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
    void Redraw();
    void RedrawSection() override { Redraw(); }

    std::array<CH1GeomGrid, 3> m_grids{CH1GeomGrid(*this), CH1GeomGrid(*this), CH1GeomGrid(*this)};
    bool m_bGridsBuilt = false;
};

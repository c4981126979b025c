// The storey's ribs page: the rib layout and widths of every wall.
#pragma once

#include "modules/tramvel/pages/wall_grids_t2.h"
#include "modules/tramvel/pages/wall_page_t2.h"

class CT2Tafel : public CT2WallPage {
public:
    static constexpr int kGrid = 26016;
    static constexpr int kAllRibWidths = 26017;

    CT2Tafel();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    void OnAlleRippenbreiten();

    CT2TafelGrid m_grid{*this};

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

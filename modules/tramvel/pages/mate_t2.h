// The storey's materials page: the ribs' and plankings' materials of every wall.
#pragma once

#include "modules/tramvel/pages/wall_grids_t2.h"
#include "modules/tramvel/pages/wall_page_t2.h"

// Holds the materials grid and the handlers of its two buttons, while the wall page base class
// receives the grid through its constructor.
class CT2Mate : public CT2WallPage {
public:
    static constexpr int kGrid = 26019;
    static constexpr int kMaterialEditor = 26040;
    static constexpr int kAllLikeWall1 = 26078;

    CT2Mate();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    void OnMaterialeditor();
    void OnAlleWieWand1();

    // The base constructor receives this member before it is constructed, so it may keep a
    // reference but not use the grid yet.
    CT2MateGrid m_grid{*this};

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

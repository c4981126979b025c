// The storey's fasteners page: the fasteners and their spacings of every wall.
#pragma once

#include "modules/tramvel/pages/wall_grids_t2.h"
#include "modules/tramvel/pages/wall_page_t2.h"

// Holds the fasteners grid, built with the page itself as its owner, and two commands that write
// to the walls directly and not through cells; their control numbers are kAllSpacings and
// kAllLikeWall1.
class CT2Verb : public CT2WallPage {
public:
    static constexpr int kGrid = 26020;
    static constexpr int kAllSpacings = 26076;
    static constexpr int kAllLikeWall1 = 26077;

    CT2Verb();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    void OnAlleAbstaende();
    void OnAlleWieWand1();

    CT2VerbGrid m_grid{*this};

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

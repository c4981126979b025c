// The storey's construction pages: the materials, the ribs and the fasteners of its walls,
// each a grid of the walls with buttons that set one choice for all of them. The picture
// shows the wall of the grid's focus row.
#pragma once

#include <functional>
#include <optional>

#include "framework/values/cdouble.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/pages/t2_wall_grids.h"

// What the construction pages share: the grid's picture and the value asked for all walls.
class CT2WallPage : public CMemberPage {
public:
    CT2WallPage(UINT templateId, CT2WallGrid& grid);

    // Asks for the one rib width (true) or fastener spacing (false) that every wall takes
    // (the storey's width dialog); nothing when the user cancels.
    std::function<std::optional<CDouble>(bool ribWidth)> m_askValueForAll;

protected:
    // Binds the grid and the buttons' clicks once.
    void BindGrid(int id);
    BOOL ExchangePage(BOOL bSave) override;
    // The storey plan, or the sketch of the focus row's wall.
    void Redraw();
    // Loads the page again when it is shown, and redraws the grid.
    void Reload();

    CT2WallGrid& m_wallGrid;
    bool m_bGridBuilt = false;
};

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

    CT2MateGrid m_grid;

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

class CT2Tafel : public CT2WallPage {
public:
    static constexpr int kGrid = 26016;
    static constexpr int kAllRibWidths = 26017;

    CT2Tafel();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    void OnAlleRippenbreiten();

    CT2TafelGrid m_grid;

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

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

    CT2VerbGrid m_grid;

protected:
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;
};

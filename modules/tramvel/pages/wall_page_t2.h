// The base of the storey's construction pages: a grid of the walls with buttons that set one
// choice for all of them. The picture shows the wall of the grid's focus row.
#pragma once

#include <optional>

#include "framework/values/cdouble.h"
#include "modules/tramvel/pages/member_page.h"
#include "modules/tramvel/pages/wall_grid_owner_t2.h"
#include "modules/tramvel/pages/wall_grids_t2.h"

// What the construction pages share: the grid's picture and the value asked for all walls.
class CT2WallPage : public CMemberPage, protected CT2WallGridOwner {
public:
    CT2WallPage(UINT templateId, CT2WallGrid& grid);

protected:
    // Asks for the one rib width (true) or fastener spacing (false) that every wall takes
    // (the storey's width dialog); nothing when the user cancels.
    std::optional<CDouble> AskValueForAll(bool ribWidth);
    // Binds the grid and the buttons' clicks once.
    void BindGrid(int id);
    BOOL ExchangePage(BOOL bSave) override;
    // The storey plan, or the sketch of the focus row's wall.
    void Redraw();
    void RedrawWall() override { Redraw(); }
    // Loads the page again when it is shown, and redraws the grid.
    void Reload();

    CT2WallGrid& m_wallGrid;
    bool m_bGridBuilt = false;
};

// Drives a grid as a user would, on top of CUiDriver: mouse actions at a cell's computed
// rectangle (the box of a check cell), typing into a cell through its in-place editor,
// picking an entry of a choice cell's list, hovering for the title tip.
#pragma once

#include <string>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/testing/ui_driver.h"

// How TypeIntoCell ends the edit.
enum class CellEditEnd { Enter, Tab, ShiftTab, Escape, ClickElsewhere };

class CGridDriver {
public:
    explicit CGridDriver(CUiDriver& ui) : m_ui(ui) {}

    // Left click at the cell's centre (scrolled into view first, as a user would scroll).
    void ClickCell(CGridCtrl& grid, int row, int col);
    // Opens the editor as a user would (a click with edit on first click, else a click
    // and F2), selects its whole text, types `text` and ends the edit with `end`. FALSE
    // when no editor opened. ClickElsewhere gives the focus to the grid's parent.
    bool TypeIntoCell(CGridCtrl& grid, int row, int col, const std::string& text,
                      CellEditEnd end = CellEditEnd::Enter);
    // Opens the cell's list and closes it up on entry `index`. FALSE when no list opened
    // or there is no such entry. The list stays open with the focus, as after a user's
    // pick; the next action (a key, a click elsewhere) ends the edit.
    bool ChooseCellOption(CGridCtrl& grid, int row, int col, int index);
    // The same for the entry with this text; the list is closed again when it has none.
    bool ChooseCellOption(CGridCtrl& grid, int row, int col, const std::string& text);
    // Closes the open list's drop-down without choosing an entry. FALSE when no list is open.
    bool CloseCellList(CGridCtrl& grid);
    // Clicks a check cell's box, or the centre of any other cell (a radio glyph).
    void ToggleCheckCell(CGridCtrl& grid, int row, int col);
    void PressCellButton(CGridCtrl& grid, int row, int col) { ClickCell(grid, row, col); }
    void RightClickCell(CGridCtrl& grid, int row, int col);
    // Moves the mouse over the cell; the title tip's text then ("" when none is shown).
    std::string HoverCell(CGridCtrl& grid, int row, int col);
    // The open in-place editor of the grid, if any.
    static CWnd* Editor(CGridCtrl& grid);

private:
    CUiDriver& m_ui;
};

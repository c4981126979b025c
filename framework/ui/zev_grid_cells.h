// The input grid's own cells: a push button, a radio button that toggles like a check box
// (keeping a group exclusive is the grid's business), and a rich-text cell that shows
// sub- and superscripts, fonts and colours through a read-only rich-edit window made
// afresh at every drawing.
#pragma once

#include <memory>
#include <string>

#include "platform/gridctrl/grid_cell.h"

class CZEVRichEditCtrl;

class CGridCellButton : public CGridCell {
public:
    CGridCellButton();
    ~CGridCellButton() override;
    ZEV_DECLARE_CELL_CLASS()

    // Buttons take the focus also when read-only (they always are).
    BOOL CanTakeFocus() override { return TRUE; }
    BOOL OnSpaceKey() override;
    BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground = TRUE) override;
    BOOL GetTextRect(RECT* rect) override;
    SIZE GetCellExtent(CDC* dc) override;
    void OnClick(POINT point) override;

    RECT m_rect;  // cell rectangle of the last drawing
};

class CZEVGridCellRadio : public CGridCell {
public:
    CZEVGridCellRadio();
    ~CZEVGridCellRadio() override;
    ZEV_DECLARE_CELL_CLASS()

    BOOL GetCheck() const { return m_bChecked; }
    BOOL GetDisabled() const { return m_bDisabled; }
    // Both return the previous value and redraw the cell once it was drawn.
    BOOL SetCheck(BOOL checked);
    BOOL SetDisabled(BOOL disabled);
    // The glyph in grid client coordinates, from the rectangle of the last drawing.
    RECT GetGlyphRect() const;

    BOOL CanTakeFocus() override { return !m_bDisabled; }
    BOOL OnSpaceKey() override;
    BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground = TRUE) override;
    BOOL GetTextRect(RECT* rect) override;
    SIZE GetCellExtent(CDC* dc) override;
    void OnClick(POINT point) override;

    BOOL m_bChecked = FALSE;
    BOOL m_bDisabled = FALSE;
    RECT m_rect;

private:
    void InvalidateDrawn();
};

class CZEVGridCellRich : public CGridCell {
public:
    CZEVGridCellRich();
    ~CZEVGridCellRich() override;
    ZEV_DECLARE_CELL_CLASS()

    BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground = TRUE) override;
    // Converts the marks of `text`, keeps the result as the cell's text and streams it as
    // an RTF document into the rendering window.
    void SetRichText(const std::string& text);
    // Destroys the rendering window; the next drawing makes it again.
    void CloseRenderWindow();
    BOOL IsRenderWindowCreated() const { return m_bCreated; }
    CZEVRichEditCtrl& GetRenderWindow() { return *m_richEdit; }

    bool m_bCreated = false;

private:
    std::unique_ptr<CZEVRichEditCtrl> m_richEdit;
};

// The cell text's marks ("\super ", "\symbol ", "\cfred" …) turned into RTF words of the
// cell's document.
std::string ConvertMarks(const std::string& text);
// The RTF document of a rich cell for a face name, text and background colour (RGB) and
// DrawText format.
std::string BuildRichCellDocument(const std::string& faceName, COLORREF text, COLORREF back, UINT format,
                                  const std::string& converted);

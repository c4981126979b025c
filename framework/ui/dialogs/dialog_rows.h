// Dialog templates as tables in code: the controls of a page stacked in labelled rows,
// top to bottom, in columns side by side, with group boxes around runs of rows. Usable
// layouts rather than drawn ones; every id and text stays as the page names it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/resources.h"

// One control of a row; its width in dialog units (0: the rest of the row).
DlgItemTemplate RadioItem(int id, const std::string& text, bool first = false, short width = 0);
DlgItemTemplate CheckItem(int id, const std::string& text, short width = 0);
DlgItemTemplate ButtonItem(int id, const std::string& text, short width = 0);
DlgItemTemplate ComboItem(int id, short width = 0);
DlgItemTemplate EditItem(int id, short width = 0);
DlgItemTemplate LabelItem(const std::string& text, short width = 0, int id = -1);
DlgItemTemplate PictureItem(int id, int image, bool visible, short width, short height);
// A control of a class of its own (grids, graphs, trees).
DlgItemTemplate ControlItem(int id, const std::string& className, DWORD style, short width = 0);

// The pictures of a template (controls with an image) all at the place of the first one:
// pages that show one of several pictures at a time.
DialogTemplate PicturesAtOnePlace(DialogTemplate t);

class CDialogRows {
public:
    // Columns `columnWidth` wide, starting at the margin.
    explicit CDialogRows(short columnWidth = 200, short margin = 7);

    // A row of controls side by side; `height` 0: the usual row height.
    CDialogRows& Row(std::vector<DlgItemTemplate> controls, short height = 0);
    // A label and a control.
    CDialogRows& Labelled(const std::string& label, DlgItemTemplate control, short labelWidth = 80);
    // The rows up to EndGroup inside a group box with the title.
    CDialogRows& Group(const std::string& title);
    CDialogRows& EndGroup();
    // The next rows go into a new column to the right of the widest one so far.
    CDialogRows& NextColumn();
    // A child page (no caption) or a dialog of the given style.
    DialogTemplate Page(int id) const;
    DialogTemplate Dialog(int id, DWORD style, const std::string& caption) const;

private:
    short Inner() const;

    std::vector<DlgItemTemplate> m_items;
    short m_columnWidth;
    short m_margin;
    short m_x;
    short m_y;
    short m_bottom = 0;
    short m_right = 0;
    int m_groupIndex = -1;
    int m_depth = 0;
};

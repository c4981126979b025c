/*
 * Builds dialog templates from rows of control descriptions. The item helpers fill in id, class,
 * text, style and size; Row then sets the position from a cursor (m_x, m_y) that Group, EndGroup
 * and NextColumn also move. m_right and m_bottom grow with what is placed, and the template size
 * comes from them. Page and Dialog copy the items, so rows added later do not reach a template
 * already returned.
 */
#include "framework/ui/dialogs/dialog_rows.h"

#include <algorithm>
#include <utility>

#include "platform/ui/styles.h"

namespace {

constexpr DWORD kRowVisible = WS_VISIBLE;
constexpr DWORD kRowTabStop = WS_VISIBLE | WS_TABSTOP;
constexpr short kRowHeight = 14;
constexpr short kGap = 3;
constexpr short kGroupTop = 11;
constexpr short kGroupInset = 6;

DlgItemTemplate Item(int id, const char* className, const std::string& text, DWORD style, short width,
                     short height = 0) {
    DlgItemTemplate item;
    item.id = id;
    item.className = className;
    item.text = text;
    item.style = style;
    item.cx = width;
    item.cy = height;
    return item;
}

}  // namespace

DlgItemTemplate RadioItem(int id, const std::string& text, bool first, short width) {
    // WS_GROUP opens a radio group that lasts until the next control with that style; the
    // automatic buttons inside it clear one another.
    return Item(id, "Button", text, kRowTabStop | BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0), width);
}
DlgItemTemplate CheckItem(int id, const std::string& text, short width) {
    return Item(id, "Button", text, kRowTabStop | BS_AUTOCHECKBOX, width);
}
DlgItemTemplate ButtonItem(int id, const std::string& text, short width) {
    return Item(id, "Button", text, kRowTabStop | BS_PUSHBUTTON, width);
}
DlgItemTemplate ComboItem(int id, short width) {
    return Item(id, "ComboBox", "", kRowTabStop | CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL, width);
}
DlgItemTemplate EditItem(int id, short width) {
    return Item(id, "Edit", "", kRowTabStop | WS_BORDER | ES_AUTOHSCROLL, width);
}
DlgItemTemplate LabelItem(const std::string& text, short width, int id) {
    return Item(id, "Static", text, kRowVisible | SS_LEFT, width);
}
DlgItemTemplate PictureItem(int id, int image, bool visible, short width, short height) {
    DlgItemTemplate item = Item(id, "Static", "", (visible ? kRowVisible : 0) | SS_BITMAP, width, height);
    item.image = image;
    return item;
}
DlgItemTemplate ControlItem(int id, const std::string& className, DWORD style, short width) {
    // The style is taken as it is, with no WS_VISIBLE or WS_TABSTOP added, so the caller passes
    // them.
    DlgItemTemplate item = Item(id, "", "", style, width);
    item.className = className;
    return item;
}

CDialogRows::CDialogRows(short columnWidth, short margin)
    : m_columnWidth(columnWidth), m_margin(margin), m_x(margin), m_y(margin) {}

short CDialogRows::Inner() const {
    // A group takes its inset off both sides: 200 units become 200 - 2 * 6 = 188.
    return static_cast<short>(m_columnWidth - 2 * kGroupInset * m_depth);
}

// With the defaults, an 80 unit label and a control of width 0: the label starts at 7, the control
// at 7 + 80 + 3 = 90 and gets 7 + 200 - 90 = 117 units, ending at 207.
CDialogRows& CDialogRows::Row(std::vector<DlgItemTemplate> controls, short height) {
    const short rowHeight = height > 0 ? height : kRowHeight;
    const short left = static_cast<short>(m_x + kGroupInset * m_depth);
    short x = left;
    short tallest = rowHeight;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DlgItemTemplate& c = controls[i];
        const short rest = static_cast<short>(left + Inner() - x);
        // In a full row the rest is zero or negative; the control still gets 10 units and sticks
        // out of the column, which m_right records.
        if (c.cx <= 0) c.cx = std::max<short>(rest, 10);
        if (c.cy <= 0) c.cy = static_cast<short>(rowHeight - 2);
        c.x = x;
        c.y = m_y;
        tallest = std::max<short>(tallest, static_cast<short>(c.cy + 2));
        x = static_cast<short>(x + c.cx + kGap);
        m_right = std::max<short>(m_right, static_cast<short>(c.x + c.cx));
        m_items.push_back(std::move(c));
    }
    // An empty row still moves down by its height and so serves as a spacer.
    m_y = static_cast<short>(m_y + tallest);
    m_bottom = std::max(m_bottom, m_y);
    return *this;
}

CDialogRows& CDialogRows::Labelled(const std::string& label, DlgItemTemplate control, short labelWidth) {
    return Row({LabelItem(label, labelWidth), std::move(control)});
}

CDialogRows& CDialogRows::Group(const std::string& title) {
    DlgItemTemplate box = Item(-1, "Button", title, kRowVisible | BS_GROUPBOX, Inner());
    box.x = static_cast<short>(m_x + kGroupInset * m_depth);
    box.y = m_y;
    // The box is stored before its rows, with its height open until EndGroup. An index is kept
    // because a pointer would not survive the vector growing.
    m_groupIndex = static_cast<int>(m_items.size());
    m_items.push_back(std::move(box));
    m_y = static_cast<short>(m_y + kGroupTop);
    ++m_depth;
    return *this;
}

CDialogRows& CDialogRows::EndGroup() {
    if (m_depth == 0 || m_groupIndex < 0) return *this;
    --m_depth;
    DlgItemTemplate& box = m_items[static_cast<std::size_t>(m_groupIndex)];
    m_y = static_cast<short>(m_y + kGap);
    // A box at y 7 with one usual row: the rows start at 18, end at 32, the gap makes 35, so the
    // box is 28 high.
    box.cy = static_cast<short>(m_y - box.y);
    m_right = std::max<short>(m_right, static_cast<short>(box.x + box.cx));
    m_y = static_cast<short>(m_y + kGap);
    m_bottom = std::max(m_bottom, m_y);
    m_groupIndex = -1;
    return *this;
}

CDialogRows& CDialogRows::NextColumn() {
    while (m_depth > 0) EndGroup();
    // A row wider than the column pushes the next column out. m_bottom is kept, so the template is
    // as high as its tallest column.
    m_x = static_cast<short>(std::max<short>(m_right, static_cast<short>(m_x + m_columnWidth)) + m_margin);
    m_y = m_margin;
    return *this;
}

DialogTemplate CDialogRows::Page(int id) const {
    return Dialog(id, WS_CHILD | DS_SETFONT, "");
}

DialogTemplate CDialogRows::Dialog(int id, DWORD style, const std::string& caption) const {
    DialogTemplate t;
    t.id = id;
    t.style = style;
    t.caption = caption;
    t.cx = static_cast<short>(m_right + m_margin);
    t.cy = static_cast<short>(m_bottom + m_margin);
    t.items = m_items;
    return t;
}

DialogTemplate PicturesAtOnePlace(DialogTemplate t) {
    const DlgItemTemplate* first = nullptr;
    // No item is added here, so the pointer to the first picture stays valid; sizes are left
    // alone.
    for (DlgItemTemplate& item : t.items) {
        if (item.image == 0) continue;
        if (!first) {
            first = &item;
            continue;
        }
        item.x = first->x;
        item.y = first->y;
    }
    return t;
}

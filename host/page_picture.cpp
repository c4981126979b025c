#include "host/page_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/edit_controls.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/dc.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/cairo_painter.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"

namespace {

constexpr COLORREF kFace = RGB(240, 240, 240);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(150, 150, 150);
constexpr COLORREF kShade = RGB(210, 210, 210);
constexpr COLORREF kSelection = RGB(0, 120, 215);
constexpr double kTextHeight = kPageTextHeight;
// A text is drawn no narrower than this share of its own width: narrower it is not read.
constexpr double kMinTextSqueeze = kPageMinTextSqueeze;

// Windows deeper than this are not drawn: no page nests so far.
constexpr int kMaxDepth = 32;

// Moves what an embedded picture paints to the control's place.
class COffsetPainter : public IGraphPainter {
public:
    COffsetPainter(IGraphPainter& inner, double dx, double dy) : m_inner(inner), m_dx(dx), m_dy(dy) {}
    void Path(const std::vector<PixelPoint>& points, bool closed, bool filled, COLORREF colour, int lineKind,
              bool bold) override {
        m_inner.Path(Moved(points), closed, filled, colour, lineKind, bold);
    }
    void Area(const std::vector<PixelPoint>& points, COLORREF colour) override {
        m_inner.Area(Moved(points), colour);
    }
    void Text(PixelPoint anchor, double angle, double height, double width, const std::string& text,
              COLORREF colour) override {
        m_inner.Text({anchor.x + m_dx, anchor.y + m_dy}, angle, height, width, text, colour);
    }

private:
    std::vector<PixelPoint> Moved(std::vector<PixelPoint> points) const {
        for (PixelPoint& p : points) {
            p.x += m_dx;
            p.y += m_dy;
        }
        return points;
    }
    IGraphPainter& m_inner;
    double m_dx, m_dy;
};

struct SBox {
    double x1, y1, x2, y2;
};

// The start of the UTF-8 character before `end`.
std::size_t PreviousCharacter(const std::string& text, std::size_t end) {
    do --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    return end;
}

// The text's first characters that fit `room` pixels: a control shows no further than its edge.
std::string CutToWidth(const std::string& text, double room) {
    std::string shown = text;
    while (!shown.empty() && GraphTextWidth(kTextHeight, shown) > room)
        shown.erase(PreviousCharacter(shown, shown.size()));
    return shown;
}

// A cell's text as it fits `room` pixels: narrowed down to kMinTextSqueeze of its width, and
// beyond that its end left out and marked "…", as the grid's end ellipsis shows it.
std::string FittedCellText(const std::string& text, double room) {
    if (GraphTextWidth(kTextHeight, text) * kMinTextSqueeze <= room) return text;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    std::string shown = text;
    while (!shown.empty() && GraphTextWidth(kTextHeight, shown + kEllipsis) * kMinTextSqueeze > room)
        shown.erase(PreviousCharacter(shown, shown.size()));
    return shown + kEllipsis;
}

class CPagePainter {
public:
    explicit CPagePainter(IGraphPainter& painter) : m_p(painter) {}

    void Rect(const SBox& b, COLORREF fill, COLORREF line) {
        const std::vector<PixelPoint> pts{{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}};
        if (fill != kNone) m_p.Area(pts, fill);
        if (line != kNone) m_p.Path(pts, true, false, line, 0, false);
    }
    void Circle(double cx, double cy, double r, COLORREF fill, COLORREF line) {
        constexpr int kCorners = 16;
        std::vector<PixelPoint> pts;
        for (int i = 0; i < kCorners; ++i) {
            const double a = 2.0 * 3.14159265358979323846 * i / kCorners;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        m_p.Area(pts, fill);
        m_p.Path(pts, true, false, line, 0, false);
    }
    void Line(double x1, double y1, double x2, double y2, COLORREF colour) {
        m_p.Path({{x1, y1}, {x2, y2}}, false, false, colour, 0, false);
    }
    // A text with its baseline at y, at its own width unless one is given.
    void Text(double x, double y, const std::string& text, COLORREF colour, double height = kTextHeight,
              double width = -1.0) {
        if (text.empty()) return;
        m_p.Text({x, y}, 0.0, height, width >= 0.0 ? width : GraphTextWidth(height, text), text, colour);
    }
    // A text in the middle of a box, or at its left.
    // A text wider than the box is cut at its right edge, as the frame of a field, a list or
    // a button ends it; a label (cut false) is drawn whole, beside what it names.
    void TextIn(const SBox& b, const std::string& text, COLORREF colour, bool centred, bool cut = true) {
        const std::string shown = cut ? CutToWidth(text, b.x2 - b.x1 - 4.0) : text;
        const double width = GraphTextWidth(kTextHeight, shown);
        const double x = centred ? (b.x1 + b.x2 - width) / 2.0 : b.x1 + 2.0;
        Text(x, (b.y1 + b.y2 + kTextHeight * 0.7) / 2.0, shown, colour);
    }
    // Text of several lines ("\n", "\r\n"), each centred or at the left, from the top of the
    // box down as far as the box reaches; a line is cut at the box's right edge.
    void LinesIn(const SBox& b, const std::string& text, COLORREF colour, bool centred) {
        std::vector<std::string> lines(1);
        for (const char ch : text) {
            if (ch == '\r') continue;
            if (ch == '\n') {
                lines.emplace_back();
            } else {
                lines.back() += ch;
            }
        }
        const double step = kTextHeight + 3.0;
        const double total = step * static_cast<double>(lines.size());
        double top = centred ? (b.y1 + b.y2 - total) / 2.0 : b.y1 + 2.0;
        for (std::string line : lines) {
            if (top + step > b.y2 + 1.0) break;
            const std::size_t begin = line.find_first_not_of(' ');
            line = begin == std::string::npos ? std::string() : line.substr(begin);
            TextIn({b.x1, top, b.x2, top + step}, line, colour, centred);
            top += step;
        }
    }
    // Text of paragraphs ("\n", "\r\n") from the top of the box down as far as the box
    // reaches, each paragraph broken into lines at blanks (a word wider than the box at its
    // characters) so that no line runs out of the box.
    void WrappedLinesIn(const SBox& b, const std::string& text, COLORREF colour) {
        const double room = b.x2 - b.x1 - 4.0;
        std::vector<std::string> lines;
        for (const std::string& paragraph : Paragraphs(text)) {
            std::string line;
            std::size_t at = 0;
            while (at <= paragraph.size()) {
                const std::size_t blank = std::min(paragraph.find(' ', at), paragraph.size());
                const std::string word = paragraph.substr(at, blank - at);
                const std::string joined = line.empty() ? word : line + " " + word;
                if (GraphTextWidth(kTextHeight, joined) <= room) {
                    line = joined;
                } else {
                    if (!line.empty()) lines.push_back(line);
                    line = word;
                    // a word wider than the box goes on at the next line
                    while (GraphTextWidth(kTextHeight, line) > room) {
                        std::size_t cut = line.size();
                        while (cut > 1 && GraphTextWidth(kTextHeight, line.substr(0, cut)) > room)
                            cut = PreviousCharacter(line, cut);
                        if (cut <= 1) break;
                        lines.push_back(line.substr(0, cut));
                        line.erase(0, cut);
                    }
                }
                at = blank + 1;
            }
            lines.push_back(line);
        }
        const double step = kTextHeight + 3.0;
        double top = b.y1 + 2.0;
        for (const std::string& line : lines) {
            if (top + step > b.y2 + 1.0) break;
            TextIn({b.x1, top, b.x2, top + step}, line, colour, false);
            top += step;
        }
    }
    IGraphPainter& Inner() { return m_p; }

    static constexpr COLORREF kNone = 0xFFFFFFFF;

private:
    // The paragraphs of a text, without the object marks (U+FFFC) a document holds for its
    // pictures.
    static std::vector<std::string> Paragraphs(const std::string& text) {
        static const std::string kObject = "\xEF\xBF\xBC";
        std::vector<std::string> paragraphs(1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, kObject.size(), kObject) == 0) {
                i += kObject.size() - 1;
            } else if (text[i] == '\n') {
                paragraphs.emplace_back();
            } else if (text[i] != '\r') {
                paragraphs.back() += text[i];
            }
        }
        return paragraphs;
    }
    IGraphPainter& m_p;
};

// The window classes of the documents: the Rich Textbox (the preview's) and the RichEdit.
bool IsDocumentClass(const std::string& cls) {
    return cls == "RichTextbox" || cls == "RICHEDIT50W";
}

struct SControl {
    HWND window;
    SBox box;
    std::string cls;
    DWORD style;
    bool enabled;
};

void DrawButton(CPagePainter& pp, const SControl& c) {
    const COLORREF ink = c.enabled ? kInk : kGrey;
    const std::string text = PlainText(c.window);
    const DWORD kind = c.style & BS_TYPEMASK;
    const bool checked = SendMessage(c.window, BM_GETCHECK) == BST_CHECKED;
    const SBox& b = c.box;
    switch (kind) {
        case BS_GROUPBOX: {
            const double top = b.y1 + kTextHeight / 2.0;
            pp.Rect({b.x1, top, b.x2, b.y2}, CPagePainter::kNone, kGrey);
            if (!text.empty()) {
                const double width = GraphTextWidth(kTextHeight, text);
                pp.Rect({b.x1 + 6.0, b.y1, b.x1 + 10.0 + width, b.y1 + kTextHeight + 1.0}, kFace,
                        CPagePainter::kNone);
                pp.Text(b.x1 + 8.0, b.y1 + kTextHeight, text, ink);
            }
            return;
        }
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            if (c.style & BS_PUSHLIKE) break;
            const double my = (b.y1 + b.y2) / 2.0;
            const SBox mark{b.x1 + 1.0, my - 6.0, b.x1 + 13.0, my + 6.0};
            const bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
            if (radio) {
                pp.Circle((mark.x1 + mark.x2) / 2.0, my, 6.0, c.enabled ? kWhite : kFace, ink);
                if (checked) pp.Circle((mark.x1 + mark.x2) / 2.0, my, 3.0, ink, ink);
            } else {
                pp.Rect(mark, c.enabled ? kWhite : kFace, ink);
            }
            if (checked && !radio) {
                pp.Line(mark.x1 + 2.0, my, mark.x1 + 5.0, mark.y2 - 3.0, ink);
                pp.Line(mark.x1 + 5.0, mark.y2 - 3.0, mark.x2 - 2.0, mark.y1 + 2.0, ink);
            }
            pp.TextIn({mark.x2 + 3.0, b.y1, b.x2, b.y2}, text, ink, false, false);
            return;
        }
        default:
            break;
    }
    // push buttons (and push-like boxes, sunken when checked)
    pp.Rect(b, checked ? kShade : kFace, ink);
    pp.Line(b.x1 + 1.0, b.y2 - 1.0, b.x2 - 1.0, b.y2 - 1.0, kGrey);
    if (text.find('\n') != std::string::npos) return pp.LinesIn(b, text, ink, true);
    pp.TextIn(b, text, ink, true);
}

void DrawTabRow(CPagePainter& pp, const SControl& c) {
    const std::vector<std::string> titles = TabTitles(c.window);
    const int current = CurrentTab(c.window);
    const SBox& b = c.box;
    const double rowHeight = kTextHeight + 8.0;
    pp.Rect({b.x1, b.y1 + rowHeight, b.x2, b.y2}, CPagePainter::kNone, kGrey);
    double x = b.x1 + 2.0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const double width = GraphTextWidth(kTextHeight, titles[i]) + 12.0;
        const bool raised = static_cast<int>(i) == current;
        const SBox tab{x, b.y1 + (raised ? 0.0 : 3.0), x + width, b.y1 + rowHeight + (raised ? 1.0 : 0.0)};
        pp.Rect(tab, raised ? kWhite : kShade, kGrey);
        if (raised) pp.Line(tab.x1 + 1.0, tab.y2, tab.x2 - 1.0, tab.y2, kWhite);
        pp.TextIn(tab, titles[i], c.enabled ? kInk : kGrey, true);
        x += width;
    }
}

void DrawList(CPagePainter& pp, const SControl& c, bool combo) {
    const COLORREF ink = c.enabled ? kInk : kGrey;
    int selected = -1;
    const std::vector<std::string> entries = ListEntries(c.window, &selected);
    const SBox& b = c.box;
    if (combo) {
        const double bottom = std::min(b.y2, b.y1 + kTextHeight + 10.0);
        const SBox field{b.x1, b.y1, b.x2, bottom};
        pp.Rect(field, c.enabled ? kWhite : kFace, kGrey);
        const std::string shown = selected >= 0 && selected < static_cast<int>(entries.size())
                                      ? entries[static_cast<std::size_t>(selected)]
                                      : GetWindowText(c.window);
        pp.TextIn({field.x1, field.y1, field.x2 - 16.0, field.y2}, shown, ink, false);
        const SBox button{field.x2 - 16.0, field.y1, field.x2, field.y2};
        pp.Rect(button, kFace, kGrey);
        const double mx = (button.x1 + button.x2) / 2.0, my = (button.y1 + button.y2) / 2.0;
        pp.Inner().Path({{mx - 4.0, my - 2.0}, {mx + 4.0, my - 2.0}, {mx, my + 3.0}}, true, true, ink, 0,
                        false);
        return;
    }
    pp.Rect(b, c.enabled ? kWhite : kFace, kGrey);
    const double line = kTextHeight + 4.0;
    for (std::size_t i = 0; i < entries.size() && b.y1 + (static_cast<double>(i) + 1.0) * line <= b.y2; ++i) {
        const SBox row{b.x1 + 1.0, b.y1 + static_cast<double>(i) * line, b.x2 - 1.0,
                       b.y1 + (static_cast<double>(i) + 1.0) * line};
        const bool on = static_cast<int>(i) == selected;
        if (on) pp.Rect(row, kSelection, CPagePainter::kNone);
        pp.TextIn(row, entries[i], on ? kWhite : ink, false);
    }
}

void DrawTree(CPagePainter& pp, const SControl& c) {
    const SBox& b = c.box;
    pp.Rect(b, kWhite, kGrey);
    const double line = kTextHeight + 5.0;
    double y = b.y1 + 2.0;
    for (const STreeLine& item : TreeLines(c.window)) {
        if (y + line > b.y2) break;
        const SBox row{b.x1 + 4.0 + 14.0 * item.depth, y, b.x2 - 2.0, y + line};
        if (item.selected)
            pp.Rect({row.x1, row.y1, row.x1 + GraphTextWidth(kTextHeight, item.text) + 4.0, row.y2},
                    kSelection, CPagePainter::kNone);
        pp.TextIn(row, item.text, item.selected ? kWhite : kInk, false);
        y += line;
    }
}

// The cells as the grid drew them last: filled rectangles, frame controls, lines and texts.
void DrawGrid(CPagePainter& pp, const SControl& c) {
    InvalidateRect(c.window, nullptr, TRUE);
    UpdateWindow(c.window);
    CWnd* grid = CWnd::FromHandle(c.window);
    CDC* dc = grid ? grid->GetDC() : nullptr;
    const SBox& b = c.box;
    pp.Rect(b, kWhite, kGrey);
    if (!dc) return;
    POINT pen{0, 0};
    const auto box = [&](const RECT& r) {
        return SBox{b.x1 + r.left, b.y1 + r.top, b.x1 + r.right, b.y1 + r.bottom};
    };
    const auto inside = [&](const SBox& s) {
        return s.x1 >= b.x1 - 1 && s.y1 >= b.y1 - 1 && s.x1 <= b.x2 && s.y1 <= b.y2;
    };
    for (const DcRecord& r : dc->Records()) {
        const SBox s = box(r.rect);
        if (!inside(s)) continue;
        if (r.op == "FillSolidRect") {
            pp.Rect({s.x1, s.y1, std::min(s.x2, b.x2), std::min(s.y2, b.y2)}, r.color, CPagePainter::kNone);
        } else if (r.op == "DrawText") {
            // a text wider than its cell is drawn narrower, whole, rather than cut by the
            // next cell or the grid's edge
            const double right = std::min(s.x2, b.x2);
            const double room = right - s.x1 - 4.0;
            if (room <= 0.0) continue;
            const std::string shown = FittedCellText(r.text, room);
            const double width = std::min(GraphTextWidth(kTextHeight, shown), room);
            const double x = (r.flags & DT_CENTER)  ? (s.x1 + right - width) / 2.0
                             : (r.flags & DT_RIGHT) ? right - width - 2.0
                                                    : s.x1 + 2.0;
            pp.Text(x, (s.y1 + s.y2 + kTextHeight * 0.7) / 2.0, shown, c.enabled ? r.color : kGrey,
                    kTextHeight, width);
        } else if (r.op == "TextOut") {
            pp.Text(s.x1, s.y1 + kTextHeight, r.text, c.enabled ? r.color : kGrey);
        } else if (r.op == "DrawFrameControl") {
            pp.Rect(s, kWhite, kInk);
            if (r.flags & DFCS_CHECKED) {
                pp.Line(s.x1 + 2.0, (s.y1 + s.y2) / 2.0, (s.x1 + s.x2) / 2.0, s.y2 - 2.0, kInk);
                pp.Line((s.x1 + s.x2) / 2.0, s.y2 - 2.0, s.x2 - 2.0, s.y1 + 2.0, kInk);
            }
        } else if (r.op == "MoveTo") {
            pen = {r.rect.left, r.rect.top};
        } else if (r.op == "LineTo") {
            pp.Line(b.x1 + pen.x, b.y1 + pen.y, b.x1 + r.rect.left, b.y1 + r.rect.top, r.color);
            pen = {r.rect.left, r.rect.top};
        }
    }
}

void DrawControl(CPagePainter& pp, const SControl& c) {
    const COLORREF ink = c.enabled ? kInk : kGrey;
    CWnd* object = CWnd::FromHandle(c.window);
    const int w = static_cast<int>(c.box.x2 - c.box.x1), h = static_cast<int>(c.box.y2 - c.box.y1);
    if (auto* graph = dynamic_cast<CPlotarin2D*>(object)) {
        pp.Rect(c.box, kWhite, kGrey);
        COffsetPainter moved(pp.Inner(), c.box.x1, c.box.y1);
        graph->Paint(moved, w, h);
        return;
    }
    if (auto* graph = dynamic_cast<CPlotarin3D*>(object)) {
        pp.Rect(c.box, graph->Background(), kGrey);
        COffsetPainter moved(pp.Inner(), c.box.x1, c.box.y1);
        graph->Paint(moved, w, h);
        return;
    }
    if (GridOf(c.window)) return DrawGrid(pp, c);
    if (c.cls == "Button") return DrawButton(pp, c);
    if (c.cls == "SysTabControl32") return DrawTabRow(pp, c);
    if (c.cls == "ComboBox") return DrawList(pp, c, true);
    if (c.cls == "ListBox") return DrawList(pp, c, false);
    if (c.cls == "SysTreeView32") return DrawTree(pp, c);
    // a picture of the program's resources: the stand-in's bitmaps hold no pixels to draw
    if (c.cls == "Static" && (c.style & 0x1F) == SS_BITMAP) return;
    if (c.cls == "Static") {
        // a text whose box holds two lines or more wraps in it, as a static text does
        if (c.box.y2 - c.box.y1 >= 2.0 * (kTextHeight + 3.0) && (c.style & 0x3) == SS_LEFT)
            return pp.WrappedLinesIn(c.box, PlainText(c.window), ink);
        pp.TextIn({c.box.x1, c.box.y1, c.box.x2, c.box.y1 + kTextHeight + 4.0}, PlainText(c.window), ink,
                  (c.style & 0x3) == SS_CENTER, false);
        return;
    }
    if (IsDocumentClass(c.cls)) {
        pp.Rect(c.box, kWhite, kGrey);
        return pp.WrappedLinesIn(c.box, GetWindowText(c.window), ink);
    }
    if (c.cls == "Edit") {
        pp.Rect(c.box, c.enabled && !(c.style & ES_READONLY) ? kWhite : kFace, kGrey);
        if ((c.style & ES_MULTILINE) && !(c.style & ES_AUTOHSCROLL))
            return pp.WrappedLinesIn(c.box, GetWindowText(c.window), ink);
        if (c.style & ES_MULTILINE) return pp.LinesIn(c.box, GetWindowText(c.window), ink, false);
        pp.TextIn({c.box.x1, c.box.y1, c.box.x2, std::min(c.box.y2, c.box.y1 + kTextHeight + 8.0)},
                  GetWindowText(c.window), ink, false);
        return;
    }
    if (GetWindow(c.window, GW_CHILD)) return;  // a page: its controls are drawn
    pp.Rect(c.box, CPagePainter::kNone, kGrey);
    pp.TextIn(c.box, PlainText(c.window), ink, true);
}

// The window's visible children, each at its place in the picture, then theirs.
void DrawWindows(CPagePainter& pp, HWND window, const RECT& origin, int depth) {
    if (depth > kMaxDepth) return;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
        RECT r;
        GetWindowRect(child, &r);
        const SControl c{
            child,
            {static_cast<double>(r.left - origin.left), static_cast<double>(r.top - origin.top),
             static_cast<double>(r.right - origin.left), static_cast<double>(r.bottom - origin.top)},
            GetClassName(child),
            GetWindowStyle(child),
            IsWindowEnabled(child) != FALSE};
        DrawControl(pp, c);
        // a grid's children are its open in-place editor, which holds the cell's text
        if (GetClassName(child) != "ComboBox") DrawWindows(pp, child, origin, depth + 1);
    }
}

}  // namespace

void PaintWindowPicture(HWND window, IGraphPainter& painter) {
    if (!IsWindow(window)) return;
    RECT origin;
    GetWindowRect(window, &origin);
    CPagePainter pp(painter);
    DrawWindows(pp, window, origin, 0);
}

bool WriteWindowPicture(HWND window, const std::string& path) {
    if (!IsWindow(window)) return false;
    RECT origin;
    GetWindowRect(window, &origin);
    const int width = std::clamp(static_cast<int>(origin.right - origin.left), 1, kMaxPictureSide);
    const int height = std::clamp(static_cast<int>(origin.bottom - origin.top), 1, kMaxPictureSide);
    return WritePicture(PictureFormat::Png, path, width, height, kFace,
                        [&](IGraphPainter& painter) { PaintWindowPicture(window, painter); }) != FALSE;
}

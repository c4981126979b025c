// The pictures `zevhost edit … show` writes, from what they draw: the samples' pages opened
// through their module libraries as the host opens them, acted on by edit scripts, and
// painted into a recorder.
#include "host/page_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/edit_controls.h"
#include "host/edit_runner.h"
#include "host/edit_session.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dc.h"
#include "platform/ui/list_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/text_metrics.h"
#include "tests/support/build_paths.h"
#include "tests/support/zev_folders.h"

namespace page_picture_test {

struct SBox {
    double x1, y1, x2, y2;
    bool Holds(PixelPoint p, double slack = 0.5) const {
        return p.x >= x1 - slack && p.x <= x2 + slack && p.y >= y1 - slack && p.y <= y2 + slack;
    }
};

const std::string kEllipsis = "\xE2\x80\xA6";

struct SDrawnText {
    PixelPoint anchor;
    double height, width;
    std::string text;
};

// What a picture draws: its texts and the points of its lines and areas.
class CRecorder : public IGraphPainter {
public:
    void Path(const std::vector<PixelPoint>& points, bool, bool, COLORREF, int, bool) override {
        shapes.push_back(points);
    }
    void Text(PixelPoint anchor, double, double height, double width, const std::string& text,
              COLORREF) override {
        texts.push_back({anchor, height, width, text});
    }
    std::vector<std::vector<PixelPoint>> shapes;
    std::vector<SDrawnText> texts;
};

// The window's rectangle in the picture of `root`.
SBox BoxIn(HWND root, HWND window) {
    RECT origin, r;
    GetWindowRect(root, &origin);
    GetWindowRect(window, &r);
    return {static_cast<double>(r.left - origin.left), static_cast<double>(r.top - origin.top),
            static_cast<double>(r.right - origin.left), static_cast<double>(r.bottom - origin.top)};
}

// The visible windows below `root` for which `take` holds.
template <class F>
void CollectVisible(HWND root, F take, std::vector<HWND>& out) {
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
        if (take(child)) out.push_back(child);
        CollectVisible(child, take, out);
    }
}

std::vector<HWND> VisibleGrids(HWND root) {
    std::vector<HWND> grids;
    CollectVisible(
        root, [](HWND h) { return GridOf(h) != nullptr; }, grids);
    return grids;
}

std::vector<SDrawnText> TextsIn(const CRecorder& picture, const SBox& box) {
    std::vector<SDrawnText> found;
    for (const SDrawnText& t : picture.texts)
        if (box.Holds(t.anchor)) found.push_back(t);
    return found;
}

// A position of the samples opened for editing in this process, as `zevhost edit` opens it.
class CEditedSample {
public:
    explicit CEditedSample(const std::string& example, const std::string& folder) {
        const std::string path = folder + "/" + example;
        std::filesystem::copy_file(SourcePath("examples/" + example), path,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string reason;
        opened = m_session.Open(ImagePath(""), path, reason);
        EXPECT_TRUE(opened) << example << ": " << reason;
        if (opened) m_runner = std::make_unique<CEditRunner>(m_session.Pages(), m_out, "");
    }
    ~CEditedSample() { m_runner.reset(); }

    // Runs the script's lines; whether they all ran.
    bool Run(const std::string& script) {
        if (!m_runner) return false;
        std::istringstream in(script);
        const int status = m_runner->Run(
            [&in](std::string& line, int) { return static_cast<bool>(std::getline(in, line)); });
        return status == kEditRanToEnd;
    }
    HWND Dialog() { return m_session.Pages().inputDialog; }
    HWND Preview() { return m_session.Pages().preview; }
    std::string Transcript() const { return m_out.str(); }
    std::vector<std::string> Tabs() {
        const HWND row = FindTabRow(Dialog());
        return row ? TabTitles(row) : std::vector<std::string>{};
    }

    bool opened = false;

private:
    CEditSession m_session;
    std::ostringstream m_out;
    std::unique_ptr<CEditRunner> m_runner;
};

CRecorder Paint(HWND window) {
    CRecorder picture;
    PaintWindowPicture(window, picture);
    return picture;
}

class PagePictures : public ::testing::Test {
protected:
    void SetUp() override { folders.UseInstalled(ImagePath("prog"), ImagePath("")); }
    ZevFolders folders;
};

const char* const kSamples[] = {
    "hanger_h1.zvx",        "lap_joint_h2.zvx",   "dowel_circle_h3.zvx", "splice_plate_h4.zvx",
    "slotted_plate_h5.zvx", "step_joint_h6.zvx",  "beam_support_h7.zvx", "beam_support_notch_h7.zvx",
    "roof_h8.zvx",          "compression_h9.zvx", "glued_rods_h10.zvx",  "composite_q1.zvx",
    "composite_q2.zvx",     "wall_panel.zvx",     "storey_t2.zvx",
};

// Every text a grid drew into a cell is drawn whole inside that cell (and inside the grid):
// a value or title wider than its column is not cut by the next cell or the grid's edge.
TEST_F(PagePictures, EveryGridTextFitsItsCell) {
    for (const char* example : kSamples) {
        CEditedSample sample(example, folders.user());
        if (!sample.opened) continue;
        const std::vector<std::string> tabs = sample.Tabs();
        ASSERT_FALSE(tabs.empty()) << example;
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            SCOPED_TRACE(std::string(example) + ", tab " + tabs[tab]);
            ASSERT_TRUE(sample.Run("tab #" + std::to_string(tab) + "\n")) << sample.Transcript();
            const CRecorder picture = Paint(sample.Dialog());
            for (const HWND grid : VisibleGrids(sample.Dialog())) {
                const SBox frame = BoxIn(sample.Dialog(), grid);
                CWnd* window = CWnd::FromHandle(grid);
                CDC* dc = window ? window->GetDC() : nullptr;
                ASSERT_NE(dc, nullptr);
                for (const DcRecord& r : dc->Records()) {
                    if (r.op != "DrawText" || r.text.empty()) continue;
                    const SBox cell{frame.x1 + r.rect.left, frame.y1 + r.rect.top,
                                    std::min(frame.x1 + r.rect.right, frame.x2), frame.y1 + r.rect.bottom};
                    // cells the grid's window does not reach are not shown
                    if (cell.x1 >= frame.x2 || cell.y1 >= frame.y2 || cell.x2 - cell.x1 <= 4.0) continue;
                    const std::vector<SDrawnText> drawn =
                        TextsIn(picture, {cell.x1, cell.y1, cell.x2, cell.y2 + 2});
                    // the whole text, or as much of it as fits marked with an ellipsis
                    const auto same = std::find_if(drawn.begin(), drawn.end(), [&](const SDrawnText& t) {
                        return t.text == r.text || (t.text.ends_with(kEllipsis) &&
                                                    r.text.starts_with(t.text.substr(0, t.text.size() - 3)));
                    });
                    ASSERT_NE(same, drawn.end()) << "\"" << r.text << "\" is not drawn in its cell";
                    EXPECT_LE(same->anchor.x + same->width, cell.x2 + 0.5)
                        << "\"" << r.text << "\" runs out of its cell " << cell.x2 - cell.x1 << " px wide";
                    EXPECT_GE(same->anchor.x, cell.x1 - 0.5) << r.text;
                    // narrowed where it must be, but still readable
                    EXPECT_GE(same->width,
                              kPageMinTextSqueeze * GraphTextWidth(same->height, same->text) - 0.01)
                        << "\"" << r.text << "\" squeezed into " << cell.x2 - cell.x1 << " px";
                    // left short only where even the narrowest text would not fit
                    if (same->text != r.text) {
                        EXPECT_GT(kPageMinTextSqueeze * GraphTextWidth(same->height, r.text),
                                  cell.x2 - cell.x1 - 4.0)
                            << r.text;
                    }
                }
            }
        }
    }
}

struct SEditCase {
    const char* example;
    const char* script;  // ends with a cell typed and Enter pressed
};

// After Enter the grid opens its editor on the next cell, over that cell's text: the picture
// shows the editor and the text it holds, not an empty cell.
TEST_F(PagePictures, TheOpenEditorIsDrawnWithItsText) {
    const SEditCase cases[] = {
        {"hanger_h1.zvx", "tab Geometrie\ncell #26009 Breite 1 = 16\n"},
        {"wall_panel.zvx", "tab Geometrie\ncell #26018 \"Abstand an Randrippen\" 1 = 8\n"},
        {"splice_plate_h4.zvx", "tab Lasten\ncell #26029 2 N = -8\n"},
    };
    for (const SEditCase& c : cases) {
        SCOPED_TRACE(c.example);
        CEditedSample sample(c.example, folders.user());
        if (!sample.opened) continue;
        ASSERT_TRUE(sample.Run(c.script)) << sample.Transcript();
        std::vector<HWND> editors;
        for (const HWND grid : VisibleGrids(sample.Dialog()))
            CollectVisible(
                grid, [](HWND) { return true; }, editors);
        ASSERT_EQ(editors.size(), 1u) << "one editor open after Enter";
        const std::string text = GetWindowText(editors[0]);
        ASSERT_FALSE(text.empty());
        const CRecorder picture = Paint(sample.Dialog());
        const std::vector<SDrawnText> drawn = TextsIn(picture, BoxIn(sample.Dialog(), editors[0]));
        EXPECT_TRUE(
            std::any_of(drawn.begin(), drawn.end(), [&](const SDrawnText& t) { return t.text == text; }))
            << "the editor's \"" << text << "\" is not drawn";
    }
}

// The settings pages' code pictures: the stand-in's bitmaps hold no pixels, so their place
// stays empty (no crossed box standing for a picture).
TEST_F(PagePictures, CodePicturesDrawNoPlaceholder) {
    for (const char* example :
         {"hanger_h1.zvx", "beam_support_h7.zvx", "composite_q1.zvx", "wall_panel.zvx"}) {
        SCOPED_TRACE(example);
        CEditedSample sample(example, folders.user());
        if (!sample.opened) continue;
        ASSERT_TRUE(sample.Run("tab Steuerwerte\n")) << sample.Transcript();
        std::vector<HWND> pictures;
        CollectVisible(
            sample.Dialog(),
            [](HWND h) { return GetClassName(h) == "Static" && (GetWindowStyle(h) & 0x1F) == SS_BITMAP; },
            pictures);
        const CRecorder picture = Paint(sample.Dialog());
        for (const HWND h : pictures) {
            const SBox box = BoxIn(sample.Dialog(), h);
            for (const std::vector<PixelPoint>& shape : picture.shapes)
                EXPECT_FALSE(std::all_of(shape.begin(), shape.end(), [&](PixelPoint p) {
                    return box.Holds(p);
                })) << "a line drawn in the code picture's place";
        }
    }
}

// The notes on the tenon fill the preview's document view in lines inside its frame.
TEST_F(PagePictures, TheTenonNotesStayInsideTheirFrame) {
    CEditedSample sample("beam_support_h7.zvx", folders.user());
    ASSERT_TRUE(sample.opened);
    ASSERT_TRUE(
        sample.Run("tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\n"
                   "choose #26289 \"mit Zapfen\"\ntab Geometrie\n"
                   "click \"Hinweise zur Konstruktion des Zapfen\"\n"))
        << sample.Transcript();
    std::vector<HWND> documents;
    CollectVisible(
        sample.Preview(), [](HWND h) { return GetClassName(h) == "RichTextbox"; }, documents);
    ASSERT_EQ(documents.size(), 1u);
    ASSERT_FALSE(GetWindowText(documents[0]).empty());
    const std::string notes = GetWindowText(documents[0]);
    const SBox frame = BoxIn(sample.Preview(), documents[0]);
    const CRecorder picture = Paint(sample.Preview());
    std::vector<SDrawnText> lines;
    for (const SDrawnText& t : picture.texts)
        if (t.text.size() > 3 && notes.find(t.text) != std::string::npos) lines.push_back(t);
    ASSERT_GE(lines.size(), 2u) << "the notes in lines";
    for (const SDrawnText& line : lines) {
        EXPECT_GE(line.anchor.y - line.height, frame.y1) << line.text;
        EXPECT_LE(line.anchor.y, frame.y2) << line.text;
        EXPECT_GE(line.anchor.x, frame.x1) << line.text;
        EXPECT_LE(line.anchor.x + line.width, frame.x2) << line.text;
        EXPECT_EQ(line.text.find('\r'), std::string::npos);
    }
}

struct SPreviewCase {
    const char* example;
    const char* script;
};

// The labels of the previews (loads, dimensions, axes) are drawn at least at the smallest
// readable height of the screen, however small the scene draws them to fit.
TEST_F(PagePictures, PreviewLabelsAreReadable) {
    const SPreviewCase cases[] = {
        {"hanger_h1.zvx", "tab Lasten\n"},
        {"splice_plate_h4.zvx", "tab Lasten\n"},
        {"wall_panel.zvx", "tab Lasten\n"},
        {"storey_t2.zvx", "tab Geschoss\n"},
    };
    for (const SPreviewCase& c : cases) {
        SCOPED_TRACE(c.example);
        CEditedSample sample(c.example, folders.user());
        if (!sample.opened) continue;
        ASSERT_TRUE(sample.Run(c.script)) << sample.Transcript();
        std::vector<HWND> graphs;
        CollectVisible(
            sample.Preview(), [](HWND h) { return GetClassName(h).starts_with("Plotarin"); }, graphs);
        ASSERT_EQ(graphs.size(), 1u);
        const CRecorder picture = Paint(sample.Preview());
        const std::vector<SDrawnText> labels = TextsIn(picture, BoxIn(sample.Preview(), graphs[0]));
        ASSERT_FALSE(labels.empty()) << "the preview draws its labels";
        for (const SDrawnText& label : labels)
            EXPECT_GE(label.height, kMinScreenTextPixels - 1e-9) << "\"" << label.text << "\"";
    }
}

// A field, a list or a button shows its text no further than its frame: an entry or a title
// wider than the control is cut there (at a whole character), not drawn on over the next
// control. A label is drawn whole.
TEST(PagePictureTexts, ATextWiderThanItsControlEndsAtTheControlsEdge) {
    const std::string kLong = "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel";
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 600, 200}, nullptr, 0));
    CComboBox module;
    ASSERT_TRUE(module.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 160, 30}, &page, 1));
    module.AddString(kLong);
    module.SetCurSel(0);
    CListBox nodes;
    ASSERT_TRUE(nodes.Create(WS_CHILD | WS_VISIBLE, RECT{10, 40, 90, 120}, &page, 2));
    const std::string entry = "11 wird mit H10 " + kLong;
    nodes.AddString(entry);
    CButton button;
    ASSERT_TRUE(
        button.Create(kLong, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{170, 10, 250, 30}, &page, 3));
    CWnd label;
    ASSERT_TRUE(label.CreateEx(0, "Static", kLong, WS_CHILD | WS_VISIBLE | SS_LEFT, RECT{260, 10, 330, 24},
                               &page, 4));

    const CRecorder picture = Paint(page.m_hWnd);
    const std::pair<const CWnd*, std::string> shown[] = {{&module, kLong}, {&nodes, entry}, {&button, kLong}};
    for (const auto& [control, full] : shown) {
        const SBox box = BoxIn(page.m_hWnd, control->m_hWnd);
        const std::vector<SDrawnText> texts = TextsIn(picture, box);
        ASSERT_EQ(texts.size(), 1u) << GetClassName(control->m_hWnd);
        const SDrawnText& t = texts[0];
        EXPECT_LE(t.anchor.x + t.width, box.x2) << t.text;
        EXPECT_GE(t.anchor.x, box.x1) << t.text;
        // the text's start, cut after a whole character (never inside "ö")
        EXPECT_FALSE(t.text.empty());
        EXPECT_LT(t.text.size(), full.size()) << t.text;
        EXPECT_EQ(full.compare(0, t.text.size(), t.text), 0) << t.text;
        EXPECT_NE(static_cast<unsigned char>(t.text.back()) & 0xC0, 0xC0) << t.text;
    }
    const std::vector<SDrawnText> labels = TextsIn(picture, BoxIn(page.m_hWnd, label.m_hWnd));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, kLong);
}

}  // namespace page_picture_test

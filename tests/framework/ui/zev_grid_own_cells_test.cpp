#include <gtest/gtest.h>

#include "framework/ui/zev_grid_cells.h"
#include "framework/ui/zev_rich_edit_ctrl.h"
#include "platform/ui/system_metrics.h"
#include "tests/framework/ui/grid_fixture.h"

TEST(RichCellMarks, AreConvertedRowByRow) {
    struct Case {
        const char* text;
        const char* converted;
    };
    const Case cases[] = {
        {"x\\super 2\\super0", "x\\super \\fs20 2\\nosupersub\\fs0"},
        {"a\\sub i\\sub0 b", "a\\sub \\fs20 i\\nosupersub\\fs16 b"},
        {"\\greek a\\greek0 \\symbol b\\symbol0", "\\f2 a\\f0 \\f2 b\\f0"},
        {"\\arial A\\arial0\\times T\\times0", "\\f1 A\\f0\\f3 T\\f0"},
        {"\\default x\\defaultfont y\\defaultsize z", "\\f0 x\\f0 y\\fs16 z"},
        {"\\cfred r\\cfgreen g\\cfblue b\\cfblack k\\cfwhite w\\cfdefault",
         "\\cf5 r\\cf6 g\\cf7 b\\cf3 k\\cf4 w\\cf1"},
        {"\\SUPER x", "\\SUPER x"},  // marks are case-sensitive
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertMarks(c.text), c.converted) << c.text;
}

TEST(RichCellDocument, CarriesFaceColoursAndAlignment) {
    const std::string doc = BuildRichCellDocument("Verdana", 0x0000FF, 0xFFFFFF, DT_CENTER | DT_RIGHT, "x");
    EXPECT_EQ(doc.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman", 0), 0u);
    EXPECT_NE(doc.find("0405020304}Verdana;}"), std::string::npos);
    EXPECT_NE(
        doc.find("{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue255;\\red0\\green0\\blue0;"),
        std::string::npos);
    EXPECT_NE(doc.find("\\tx6120\\tx6480\\plain\\f0\\fs16\\cf1\\cb2\\qr x\\par }"), std::string::npos);
    EXPECT_NE(BuildRichCellDocument("A", 0, 0, DT_CENTER, "x").find("\\cb2\\qc x"), std::string::npos);
    EXPECT_NE(BuildRichCellDocument("A", 0, 0, DT_LEFT, "x").find("\\cb2\\ql x"), std::string::npos);
}

using OwnCellsTest = GridPageTest;

TEST_F(OwnCellsTest, AButtonAnswersInsideItsFrameAndToSpaceEvenWhenReadOnly) {
    Init(grid, 1, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeButton);
    grid.SetButtonText(0, 0, "Los");
    CUiDriver::PaintAll();
    RECT rect;
    ASSERT_TRUE(grid.GetCellRect(0, 0, &rect));
    ui.Click(grid.GetSafeHwnd(), POINT{rect.left, (rect.top + rect.bottom) / 2});  // the 1-pixel border
    EXPECT_EQ(std::count(grid.hooks.begin(), grid.hooks.end(), "button 0 0"), 0);
    ui.Click(grid.GetSafeHwnd(), POINT{rect.left + 2, (rect.top + rect.bottom) / 2});
    EXPECT_EQ(std::count(grid.hooks.begin(), grid.hooks.end(), "button 0 0"), 1);
    grid.SetFocusCell(0, 0);
    ui.Key(VK_SPACE);
    EXPECT_EQ(std::count(grid.hooks.begin(), grid.hooks.end(), "button 0 0"), 2);

    // The face is drawn as a push button inside the cell.
    CDC* dc = grid.GetDC();
    dc->ClearRecords();
    grid.Invalidate();
    CUiDriver::PaintAll();
    const RECT frame{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    const auto& records = dc->Records();
    EXPECT_NE(std::find_if(records.begin(), records.end(),
                           [&](const DcRecord& r) {
                               return r.op == "DrawFrameControl" && (r.flags & 0xFFFF) == DFCS_BUTTONPUSH &&
                                      r.rect == frame;
                           }),
              records.end());
}

TEST_F(OwnCellsTest, TheRadioGlyphIsCentredUnlessTheCellIsTooNarrow) {
    Init(grid, 1, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeRadio);
    auto* radio = dynamic_cast<CZEVGridCellRadio*>(grid.GetCell(0, 0));
    ASSERT_NE(radio, nullptr);
    const int side = GetSystemMetrics(SM_CXHSCROLL);
    const int margin = static_cast<int>(radio->GetMargin());
    for (int width : {100, 10}) {
        grid.SetColumnWidth(0, width);
        grid.Invalidate();
        CUiDriver::PaintAll();
        RECT cell;
        ASSERT_TRUE(grid.GetCellRect(0, 0, &cell));
        const int d = std::max(0, (width - side) / 2);
        const RECT glyph = radio->GetGlyphRect();
        EXPECT_EQ(glyph.left, cell.left + margin - 1 + d) << width;
        EXPECT_EQ(glyph.Width(), side);
        RECT text = cell;
        radio->GetTextRect(&text);
        EXPECT_LE(text.left, text.right);
    }
    EXPECT_FALSE(radio->SetDisabled(TRUE));
    EXPECT_FALSE(radio->CanTakeFocus());
    EXPECT_TRUE(radio->OnSpaceKey());
    EXPECT_FALSE(radio->GetCheck());
}

TEST_F(OwnCellsTest, ARichCellRendersItsMarksAfreshAtEveryDrawing) {
    Init(grid, 1, 2);
    grid.SetRichText(0, 0, "x\\super 2\\super0 m");
    grid.SetItemFormat(0, 0, DT_CENTER | DT_RIGHT);
    auto* rich = dynamic_cast<CZEVGridCellRich*>(grid.GetCell(0, 0));
    ASSERT_NE(rich, nullptr);
    HWND previous = nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        grid.Invalidate();
        CUiDriver::PaintAll();
        ASSERT_TRUE(rich->IsRenderWindowCreated());
        HWND window = rich->GetRenderWindow().GetSafeHwnd();
        EXPECT_NE(window, previous);  // a fresh window at every drawing
        EXPECT_FALSE(IsWindow(previous));
        previous = window;
        EXPECT_EQ(::GetParent(window), grid.GetSafeHwnd());
        const RichDocument* doc = GetRichEditDocument(window);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->Paragraphs().size(), 1u);
        const RichParagraph& paragraph = *doc->Paragraphs().front();
        EXPECT_EQ(paragraph.Text(), "x2m");  // the blank after a mark ends the RTF word
        EXPECT_EQ(paragraph.align, 'r');
        ASSERT_TRUE(paragraph.FormatOf("2"));
        EXPECT_EQ(paragraph.FormatOf("2")->script, 1);
        EXPECT_EQ(paragraph.FormatOf("2")->size, 20);
        EXPECT_EQ(paragraph.FormatOf("x")->script, 0);
        EXPECT_EQ(GetRichEditBackgroundColor(window), 0xFFFFFFu);  // the kit's default colour
        EXPECT_TRUE(GetWindowStyle(window) & ES_READONLY);
        // The cell keeps its marks; only the document carries the converted words.
        EXPECT_EQ(grid.GetRichText(0, 0), "x\\super 2\\super0 m");
    }
    // A click into the rendering window reaches the grid at the same place.
    grid.hooks.clear();
    RECT cell;
    grid.GetCellRect(0, 0, &cell);
    ui.Click(previous, POINT{3, 3});
    EXPECT_EQ(grid.GetFocusCell(), CCellID(0, 0));
}

#include <cstring>
#include <tuple>

#include "platform/gridctrl/grid_cell.h"
#include "platform/ui/font.h"
#include "tests/platform/gridctrl/grid_fixture.h"

namespace {

// A text cell that logs every Draw call with its position and rectangle.
class CDrawLogCell : public CGridCell {
public:
    ZEV_DECLARE_CELL_CLASS()
    struct Call {
        int row, col;
        int coordRow, coordCol;  // what SetCoords had stored when Draw ran
        RECT rect;
    };
    static std::vector<Call>& Log() {
        static std::vector<Call> log;
        return log;
    }
    BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL erase) override {
        Log().push_back({row, col, m_nRow, m_nCol, rect});
        return CGridCell::Draw(dc, row, col, rect, erase);
    }
};
ZEV_IMPLEMENT_CELL_CLASS(CDrawLogCell, CGridCell)

LOGFONT FontOfHeight(LONG height, const char* face = "Arial") {
    LOGFONT lf;
    lf.lfHeight = height;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

using LayoutTest = GridTest;

TEST_F(LayoutTest, NewRowsAreAsHighAsTheGridFontPlusSixWhateverTheSignOfItsHeight) {
    Make(2, 2);
    for (LONG height : {-15L, 12L, -8L}) {
        CFont font;
        const LOGFONT lf = FontOfHeight(height);
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        grid.SetFont(&font);
        const int before = grid.GetRowCount();
        grid.SetRowCount(before + 1);
        const LONG expected = (height < 0 ? -height : height) + 6;
        EXPECT_EQ(grid.GetRowHeight(before), expected) << height;
        EXPECT_EQ(grid.GetDefaultRowHeight(), expected) << height;
        // The grid font is the default cells' font and comes back from WM_GETFONT.
        EXPECT_EQ(reinterpret_cast<HFONT>(grid.SendMessage(WM_GETFONT)), font.GetSafeHandle());
        EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfHeight, height);
        EXPECT_EQ(grid.GetDefaultCell(TRUE, TRUE)->GetFont()->lfHeight, height);
        grid.SetFont(nullptr);
    }
}

TEST_F(LayoutTest, NewColumnsTakeTheDefaultWidthAndNegativeWidthsAreIgnored) {
    Make(2, 2);
    grid.SetColumnCount(3);
    EXPECT_EQ(grid.GetColumnWidth(2), 64);
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetWidth(), 64);
    EXPECT_FALSE(grid.SetColumnWidth(1, -5));
    EXPECT_EQ(grid.GetColumnWidth(1), kWidth);
    EXPECT_TRUE(grid.SetColumnWidth(1, 0));
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
}

TEST_F(LayoutTest, FixedCellsCarryTheirStateBitsAndFollowCountChanges) {
    Make(3, 3, 1, 1);
    const auto fixedBits = [&](int r, int c) { return grid.GetItemState(r, c) & GVIS_FIXED; };
    const std::tuple<int, int, DWORD> cases[] = {
        {0, 0, GVIS_FIXED}, {0, 2, GVIS_FIXEDROW}, {2, 0, GVIS_FIXEDCOL}, {1, 1, 0}, {2, 2, 0},
    };
    for (const auto& [r, c, bits] : cases) EXPECT_EQ(fixedBits(r, c), bits) << r << "," << c;
    grid.SetFixedRowCount(2);
    EXPECT_EQ(fixedBits(1, 1), GVIS_FIXEDROW);
    EXPECT_TRUE(grid.GetCell(1, 2)->IsFixedRow());
    grid.SetFixedColumnCount(0);
    EXPECT_EQ(fixedBits(2, 0), 0u);
    // Setting a state keeps the marks of the cell's position.
    grid.SetItemState(0, 1, GVIS_READONLY);
    EXPECT_EQ(grid.GetItemState(0, 1), GVIS_READONLY | GVIS_FIXEDROW);
}

TEST_F(LayoutTest, ItemFontIsTheCellsOwnElseItsDefaultCells) {
    Make(3, 3, 1, 1);
    const LOGFONT normal = FontOfHeight(-11, "Tahoma");
    const LOGFONT title = FontOfHeight(-13, "Arial");
    const LOGFONT own = FontOfHeight(-9, "Courier");
    grid.GetDefaultCell(FALSE, FALSE)->SetFont(&normal);
    grid.GetDefaultCell(TRUE, FALSE)->SetFont(&title);
    grid.SetItemFont(2, 2, &own);
    EXPECT_STREQ(grid.GetItemFont(1, 1)->lfFaceName, "Tahoma");
    EXPECT_STREQ(grid.GetItemFont(0, 1)->lfFaceName, "Arial");
    EXPECT_STREQ(grid.GetItemFont(2, 2)->lfFaceName, "Courier");
    grid.SetItemFont(2, 2, nullptr);
    EXPECT_STREQ(grid.GetItemFont(2, 2)->lfFaceName, "Tahoma");
    EXPECT_EQ(grid.GetItemFont(5, 5), nullptr);
}

TEST_F(LayoutTest, SetCellTypeKeepsTextStateColoursFormatAndFont) {
    Make(3, 3, 1, 1);
    const LOGFONT bold = [] {
        LOGFONT lf = FontOfHeight(-11, "Arial");
        lf.lfWeight = FW_BOLD;
        lf.lfUnderline = 1;
        return lf;
    }();
    grid.SetItemText(1, 2, "Breite");
    grid.SetItemState(1, 2, GVIS_READONLY);
    grid.SetItemFgColour(1, 2, 0x0000FF);
    grid.SetItemBkColour(1, 2, 0xC0C0C0);
    grid.SetItemFormat(1, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    grid.SetItemFont(1, 2, &bold);
    grid.SetFocusCell(1, 2);

    ASSERT_TRUE(grid.SetCellType(1, 2, CGridCellCheck::GetThisClass()));
    CGridCellBase* cell = grid.GetCell(1, 2);
    EXPECT_TRUE(cell->IsKindOf(CGridCellCheck::GetThisClass()));
    EXPECT_EQ(cell->GetGrid(), &grid);
    EXPECT_EQ(static_cast<CGridCell*>(cell)->GetRow(), 1);
    EXPECT_EQ(static_cast<CGridCell*>(cell)->GetCol(), 2);
    EXPECT_EQ(grid.GetItemText(1, 2), "Breite");
    EXPECT_EQ(grid.GetItemState(1, 2), GVIS_READONLY | GVIS_FOCUSED);
    EXPECT_EQ(grid.GetItemFgColour(1, 2), 0x0000FFu);
    EXPECT_EQ(grid.GetItemBkColour(1, 2), 0xC0C0C0u);
    EXPECT_EQ(grid.GetItemFormat(1, 2), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(grid.GetItemFont(1, 2)->lfWeight, FW_BOLD);
    EXPECT_EQ(grid.GetItemFont(1, 2)->lfUnderline, 1);

    // A class that is no cell, or no class, changes nothing.
    EXPECT_FALSE(grid.SetCellType(1, 2, CWnd::GetThisClass()));
    EXPECT_FALSE(grid.SetCellType(1, 2, nullptr));
    EXPECT_FALSE(grid.SetCellType(7, 2, CGridCell::GetThisClass()));
    EXPECT_TRUE(grid.GetCell(1, 2)->IsKindOf(CGridCellCheck::GetThisClass()));
}

TEST_F(LayoutTest, RemovedRowsTakeTheirCellsAlong) {
    Make(4, 2, 1, 0);
    grid.SetCellType(3, 1, CGridCellCheck::GetThisClass());
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetCell(3, 1), nullptr);
    grid.SetRowCount(4);
    EXPECT_FALSE(grid.GetCell(3, 1)->IsKindOf(CGridCellCheck::GetThisClass()));
    EXPECT_EQ(grid.GetItemText(3, 1), "");
    // Fewer rows than fixed ones shrink the fixed rows.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
}

TEST_F(LayoutTest, CellRectanglesAndHitTestingAgree) {
    Make(3, 4, 1, 1);
    grid.SetColumnWidth(2, 30);
    grid.SetRowHeight(1, 25);
    int top = 0;
    for (int r = 0; r < 3; ++r) {
        int left = 0;
        for (int c = 0; c < 4; ++c) {
            RECT rect;
            ASSERT_TRUE(grid.GetCellRect(r, c, &rect));
            EXPECT_EQ(rect, (RECT{left, top, left + grid.GetColumnWidth(c), top + grid.GetRowHeight(r)}));
            EXPECT_EQ(grid.GetCellFromPt(POINT{rect.left, rect.top}), CCellID(r, c));
            EXPECT_EQ(grid.GetCellFromPt(POINT{rect.right - 1, rect.bottom - 1}), CCellID(r, c));
            left = rect.right;
        }
        top += grid.GetRowHeight(r);
    }
    EXPECT_FALSE(grid.GetCellFromPt(POINT{grid.GetVirtualWidth() + 2, 5}).IsValid());
    EXPECT_FALSE(grid.GetCellFromPt(POINT{5, grid.GetVirtualHeight() + 2}).IsValid());
    EXPECT_FALSE(grid.GetCellRect(3, 0, nullptr));
    EXPECT_EQ(grid.GetFixedRowHeight(), grid.GetRowHeight(0));
    EXPECT_EQ(grid.GetFixedColumnWidth(), grid.GetColumnWidth(0));
}

TEST_F(LayoutTest, EnsureVisibleScrollsByWholeRowsAndColumnsKeepingTheFixedOnes) {
    // Room for the fixed row and column and two more of each.
    Make(10, 10, 1, 1, 3 * kWidth + 5, 3 * kHeight + 5);
    grid.EnsureVisible(6, 7);
    const CCellID topLeft = grid.GetTopleftNonFixedCell();
    EXPECT_EQ(topLeft, CCellID(5, 6));
    RECT rect;
    ASSERT_TRUE(grid.GetCellRect(6, 7, &rect));
    EXPECT_EQ(rect, (RECT{2 * kWidth, 2 * kHeight, 3 * kWidth, 3 * kHeight}));
    EXPECT_TRUE(grid.IsCellVisible(6, 7));
    EXPECT_TRUE(grid.IsCellVisible(0, 0));
    EXPECT_FALSE(grid.GetCellRect(4, 7, &rect));
    EXPECT_FALSE(grid.IsCellVisible(1, 1));
    EXPECT_EQ(grid.GetCellFromPt(POINT{5, kHeight + 5}), CCellID(5, 0));
    grid.EnsureVisible(2, 1);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CCellID(2, 1));
}

TEST_F(LayoutTest, ExpandLastColumnFillsTheClientWidth) {
    const int clientWidth = 3 * kWidth + 40;
    Make(2, 3, 0, 0, clientWidth);
    grid.SetColumnWidth(2, 0);
    grid.ExpandLastColumn();
    // The last column with a width takes all the room the hidden one leaves.
    EXPECT_EQ(grid.GetColumnWidth(1), clientWidth - grid.GetColumnWidth(0));
    EXPECT_EQ(grid.GetColumnWidth(2), 0);
    RECT client;
    grid.GetClientRect(&client);
    EXPECT_EQ(grid.GetVirtualWidth(), client.Width());
}

class PaintTest : public GridTest {
protected:
    void SetUp() override {
        grid.SetDefaultCellType(CDrawLogCell::GetThisClass());
        CDrawLogCell::Log().clear();
    }
    // Paints the grid now and returns the Draw calls of that pass.
    std::vector<CDrawLogCell::Call> Paint() {
        CDrawLogCell::Log().clear();
        grid.Invalidate();
        ui.PaintAll();
        return CDrawLogCell::Log();
    }
    // The rectangle each shown cell should get: fixed ones first, then from the scroll
    // position on, hidden rows and columns taking no room.
    std::vector<CDrawLogCell::Call> Expected() const {
        std::vector<CDrawLogCell::Call> out;
        RECT client;
        grid.GetClientRect(&client);
        const CCellID tl = grid.GetTopleftNonFixedCell();
        std::vector<int> rows, cols;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            if (r < grid.GetFixedRowCount() || r >= tl.row) rows.push_back(r);
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            if (c < grid.GetFixedColumnCount() || c >= tl.col) cols.push_back(c);
        int y = 0;
        for (int r : rows) {
            if (grid.GetRowHeight(r) == 0 || y >= client.bottom) continue;
            int x = 0;
            for (int c : cols) {
                if (grid.GetColumnWidth(c) == 0 || x >= client.right) continue;
                out.push_back({r, c, r, c, RECT{x, y, x + grid.GetColumnWidth(c), y + grid.GetRowHeight(r)}});
                x += grid.GetColumnWidth(c);
            }
            y += grid.GetRowHeight(r);
        }
        return out;
    }
    static void ExpectSame(const std::vector<CDrawLogCell::Call>& got,
                           const std::vector<CDrawLogCell::Call>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].row, want[i].row) << i;
            EXPECT_EQ(got[i].col, want[i].col) << i;
            EXPECT_EQ(got[i].coordRow, want[i].row) << i;
            EXPECT_EQ(got[i].coordCol, want[i].col) << i;
            EXPECT_EQ(got[i].rect, want[i].rect) << i;
        }
    }
};

TEST_F(PaintTest, EveryShownCellIsDrawnOnceWithItsRectangle) {
    Make(4, 3, 1, 1);
    const auto drawn = Paint();
    EXPECT_EQ(drawn.size(), 12u);
    ExpectSame(drawn, Expected());
}

TEST_F(PaintTest, HiddenRowsAndColumnsGetNoDrawing) {
    Make(5, 4, 1, 1);
    grid.SetRowHeight(2, 0);
    grid.SetColumnWidth(1, 0);
    const auto drawn = Paint();
    for (const auto& call : drawn) {
        EXPECT_NE(call.row, 2);
        EXPECT_NE(call.col, 1);
    }
    EXPECT_EQ(drawn.size(), 4u * 3u);
    ExpectSame(drawn, Expected());
}

TEST_F(PaintTest, ScrolledAwayCellsGetNoDrawingAndTheFixedOnesStay) {
    Make(12, 8, 1, 1, 4 * kWidth, 5 * kHeight);
    grid.EnsureVisible(9, 6);
    const CCellID tl = grid.GetTopleftNonFixedCell();
    ASSERT_GT(tl.row, 1);
    ASSERT_GT(tl.col, 1);
    const auto drawn = Paint();
    bool fixedDrawn = false;
    for (const auto& call : drawn) {
        EXPECT_TRUE(call.row == 0 || call.row >= tl.row) << call.row;
        EXPECT_TRUE(call.col == 0 || call.col >= tl.col) << call.col;
        fixedDrawn |= call.row == 0 && call.col == 0;
    }
    EXPECT_TRUE(fixedDrawn);
    ExpectSame(drawn, Expected());
}

TEST_F(PaintTest, InvalidationMarksTheGridAndThePaintPassClearsIt) {
    Make(2, 2);
    ui.PaintAll();
    EXPECT_FALSE(IsWindowDirty(grid.GetSafeHwnd()));
    CDrawLogCell::Log().clear();
    grid.RedrawCell(1, 1);
    EXPECT_TRUE(IsWindowDirty(grid.GetSafeHwnd()));
    EXPECT_TRUE(CDrawLogCell::Log().empty());
    ui.PaintAll();
    EXPECT_FALSE(IsWindowDirty(grid.GetSafeHwnd()));
    // Only the marked cell is drawn again.
    ASSERT_EQ(CDrawLogCell::Log().size(), 1u);
    EXPECT_EQ(CDrawLogCell::Log()[0].row, 1);
    EXPECT_EQ(CDrawLogCell::Log()[0].col, 1);

    // The whole grid marked: every cell, and the recording device context holds that pass.
    CDrawLogCell::Log().clear();
    grid.Invalidate();
    ui.PaintAll();
    EXPECT_EQ(CDrawLogCell::Log().size(), 4u);
    int texts = 0;
    for (const DcRecord& rec : grid.GetDC()->Records()) texts += rec.op == "DrawText";
    EXPECT_EQ(texts, 4);
}

}  // namespace

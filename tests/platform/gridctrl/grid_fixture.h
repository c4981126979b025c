// A grid under a plain top-level window, the user drivers, and a grid that records the
// hooks the kit calls.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"

inline constexpr UINT kGridId = 4711;

// "name row col[ extra]" lines, one per hook call.
inline std::string HookCall(const std::string& name, int row, int col, const std::string& extra = {}) {
    std::string line = name + " " + std::to_string(row) + " " + std::to_string(col);
    return extra.empty() ? line : line + " " + extra;
}

class CRecordingGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;

    std::vector<std::string> calls;
    BOOL tabResult = TRUE;
    std::string tipText;

    void OnCheckToggled(int row, int col) override { calls.push_back(HookCall("checked", row, col)); }
    void OnComboSelected(int row, int col, int index) override {
        calls.push_back(HookCall("combo", row, col, std::to_string(index)));
    }
    void OnSelectingCell(int row, int col) override { calls.push_back(HookCall("selecting", row, col)); }
    void OnKeyNavigated(int row, int col, UINT nChar) override {
        calls.push_back(HookCall("navigated", row, col, std::to_string(nChar)));
    }
    BOOL OnTabKey(int row, int col, BOOL shift) override {
        calls.push_back(HookCall("tab", row, col, shift ? "shift" : "plain"));
        return tabResult;
    }
    void OnEndEditCell(int row, int col, const std::string& text) override {
        calls.push_back(HookCall("end", row, col, "'" + text + "'"));
        CGridCtrl::OnEndEditCell(row, col, text);
    }
    std::string GetTitleTipText(int row, int col) override {
        return tipText.empty() ? CGridCtrl::GetTitleTipText(row, col) : tipText;
    }

    // The calls whose hook name is `name`.
    std::vector<std::string> Calls(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.starts_with(name + " ")) out.push_back(c);
        return out;
    }
};

// Records the right-click notifications it gets from its grid as "row col".
class CNotifyParent : public CWnd {
public:
    std::vector<std::string> rightClicks;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (nm && nm->hdr.code == NM_RCLICK && nm->hdr.idFrom == kGridId) {
            rightClicks.push_back(std::to_string(nm->iRow) + " " + std::to_string(nm->iColumn));
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

// A grid of `rows` x `cols` (64 x 20 pixel cells) in a window large enough to show it all.
class GridTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 20;

    void Make(int rows, int cols, int fixedRows = 0, int fixedCols = 0, int clientWidth = 0,
              int clientHeight = 0) {
        parent.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 1000, 800}, nullptr, 0);
        grid.SetRowCount(rows);
        grid.SetColumnCount(cols);
        grid.SetFixedRowCount(fixedRows);
        grid.SetFixedColumnCount(fixedCols);
        for (int r = 0; r < rows; ++r) grid.SetRowHeight(r, kHeight);
        for (int c = 0; c < cols; ++c) grid.SetColumnWidth(c, kWidth);
        const int w = clientWidth ? clientWidth : cols * kWidth + 10;
        const int h = clientHeight ? clientHeight : rows * kHeight + 10;
        ASSERT_TRUE(grid.Create(RECT{10, 10, 10 + w, 10 + h}, &parent, kGridId));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetItemText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
        ui.PaintAll();
    }

    // Focus on the grid and on one of its cells, without hook calls being recorded.
    void FocusCell(int row, int col) {
        ui.Focus(grid.GetSafeHwnd());
        grid.SetFocusCell(row, col);
        grid.calls.clear();
    }

    POINT CellCentre(int row, int col) const {
        RECT r;
        EXPECT_TRUE(grid.GetCellRect(row, col, &r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    CWnd* Editor() { return CGridDriver::Editor(grid); }

    CUiDriver ui;
    CGridDriver driver{ui};
    CNotifyParent parent;
    CRecordingGrid grid;
};

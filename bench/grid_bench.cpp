// Fills an input grid of 1,000 rows and 20 columns of mixed cell types, then steps from cell
// to cell with Tab (each step followed by the paint pass, as the pump would run it) over
// 1,000 cells.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/ui/zev_grid_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"

namespace {

constexpr int kRows = 1000;
constexpr int kCols = 20;

// A page owning the grid, created as a top-level window.
struct Page {
    CWnd window;
    CZEVGridCtrl grid;
    Page() {
        window.CreateEx(0, "#32770", "Bench", WS_POPUP | WS_VISIBLE, RECT{0, 0, 900, 600}, nullptr, 0);
        grid.Create(RECT{0, 0, 880, 580}, &window, 100);
    }
    ~Page() { window.DestroyWindow(); }
};

void Fill(CZEVGridCtrl& grid) {
    static const int kTypes[] = {
        CZEVGridCtrl::typeText,   CZEVGridCtrl::typeInt,     CZEVGridCtrl::typeDouble,
        CZEVGridCtrl::typeCheck,  CZEVGridCtrl::typeCombo,   CZEVGridCtrl::typeChoice,
        CZEVGridCtrl::typeButton, CZEVGridCtrl::typeCDouble, CZEVGridCtrl::typeRadio};
    static const std::vector<std::string> kOptions{"C24", "GL24h", "GL28h", "GL32h"};
    grid.InitGrid(kRows + 1, kCols, 1, 0);
    for (int col = 0; col < kCols; ++col) {
        grid.SetColumnWeight(col, 1);
        grid.SetCenteredText(0, col, "Spalte " + std::to_string(col));
    }
    for (int row = 1; row <= kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const int type = kTypes[(row + col) % std::size(kTypes)];
            grid.SetCellTypeAligned(row, col, type, type == CZEVGridCtrl::typeDouble ? "%.2lf" : "");
            switch (type) {
                case CZEVGridCtrl::typeText:
                    grid.SetText(row, col, "Pfette");
                    break;
                case CZEVGridCtrl::typeInt:
                    grid.SetInt(row, col, row);
                    break;
                case CZEVGridCtrl::typeDouble:
                    grid.SetDouble(row, col, row * 0.25);
                    break;
                case CZEVGridCtrl::typeCheck:
                    grid.SetCheck(row, col, row % 2);
                    break;
                case CZEVGridCtrl::typeCombo:
                case CZEVGridCtrl::typeChoice:
                    grid.SetComboOptions(row, col, kOptions);
                    grid.SetChoiceIndex(row, col, row % 4);
                    break;
                case CZEVGridCtrl::typeButton:
                    grid.SetButtonText(row, col, "...");
                    break;
                case CZEVGridCtrl::typeCDouble:
                    grid.SetCDouble(row, col, CDouble(row * 1.5));
                    break;
                case CZEVGridCtrl::typeRadio:
                    grid.SetRadio(row, col, row % 3 == 0);
                    break;
            }
        }
    grid.AdjustColumnWidths();
}

void BM_FillMixedGrid(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        Fill(page.grid);
        benchmark::DoNotOptimize(page.grid.GetRowCount());
    }
}
BENCHMARK(BM_FillMixedGrid)->Unit(benchmark::kMillisecond);

// One Tab step from the focus cell with the repaint that follows it.
void BM_TabStepWithRepaint(benchmark::State& state) {
    Page page;
    Fill(page.grid);
    page.grid.SetFocus();
    page.grid.GotoCell(1, 0);
    PaintDirtyWindows();
    int steps = 0;
    for (auto _ : state) {
        page.grid.SendMessage(WM_KEYDOWN, VK_TAB, 0);
        PaintDirtyWindows();
        if (++steps == 1000) {
            state.PauseTiming();
            page.grid.GotoCell(1, 0);
            steps = 0;
            state.ResumeTiming();
        }
    }
    state.counters["row"] = page.grid.GetFocusRow();
}
BENCHMARK(BM_TabStepWithRepaint)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();

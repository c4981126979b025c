// The connection library's main input dialog and preview as the host opens them through the
// library's interface call: a hanger position's dialog and preview made, filled and
// destroyed again; and a user's switch between two input tabs of an open dialog.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/temp_folder.h"
#include "framework/position/call_interface.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "platform/win/loader.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"

namespace {

const std::string& Folder() {
    return BenchTempFolder("dialogbench");
}

HostInterfaceRoutine InterfaceFunc() {
    static const HostInterfaceRoutine routine = [] {
        ::setenv("ZEV_EXE_DIR", ZEV_IMAGE_DIR "/prog", 1);
        ::setenv("ZEV_USER_DIR", Folder().c_str(), 1);
        ::setenv("TMPDIR", Folder().c_str(), 1);
        HMODULE library = LoadLibraryA("Kesbran.dll");
        return library ? reinterpret_cast<HostInterfaceRoutine>(GetProcAddress(library, "interfaceFunc"))
                       : nullptr;
    }();
    return routine;
}

std::int64_t Call(HostInterfaceRoutine routine, const char* action,
                  const std::vector<std::pair<const char*, std::int64_t>>& params) {
    const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
    for (const auto& [type, value] : params) AddInterfaceParam(call, type, value);
    const std::int64_t result = routine(call);
    ZVDOM_CloseDoc(call);
    return result;
}

std::int64_t Value(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// The host's window with the dialog and the preview of a hanger position in it.
struct SOpenDialog {
    explicit SOpenDialog(HostInterfaceRoutine routine) {
        RECT r{0, 0, 1200, 800};
        host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0);
        dialog = reinterpret_cast<CWnd*>(
            static_cast<std::intptr_t>(Call(routine, "CreateInputDlg", {{"CWnd*", Value(&host)}})));
        preview = reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(Call(
            routine, "CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(dialog)}, {"BOOL", 1}})));
        document = ZVDOM_OpenDoc(Folder() + "/hanger_h1.zvx");
        Call(routine, "SetData", {{"CWnd*", Value(dialog)}, {"int", document}});
    }
    ~SOpenDialog() {
        for (CWnd* window : {preview, dialog}) {
            if (!window) continue;
            window->DestroyWindow();
            delete window;
        }
        ZVDOM_CloseDoc(document);
        host.DestroyWindow();
    }
    bool Complete() const { return dialog && preview && document; }

    CWnd host;
    CWnd* dialog = nullptr;
    CWnd* preview = nullptr;
    ZVHANDLE document = 0;
};

HostInterfaceRoutine Prepared(benchmark::State& state) {
    const HostInterfaceRoutine routine = InterfaceFunc();
    if (!routine) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return nullptr;
    }
    std::filesystem::copy_file(SourcePath("examples/hanger_h1.zvx"), Folder() + "/hanger_h1.zvx",
                               std::filesystem::copy_options::overwrite_existing);
    return routine;
}

// A dialog opened for a benchmark that measures work on it; none (and the benchmark skipped)
// when it does not open.
std::unique_ptr<SOpenDialog> OpenOrSkip(benchmark::State& state) {
    const HostInterfaceRoutine routine = Prepared(state);
    if (!routine) return nullptr;
    auto open = std::make_unique<SOpenDialog>(routine);
    if (open->Complete()) return open;
    state.SkipWithError("the dialog did not open");
    return nullptr;
}

// Open: dialog, preview and position, with every page and the preview's drawing.
void BM_OpenHangerDialogAndPreview(benchmark::State& state) {
    const HostInterfaceRoutine routine = Prepared(state);
    if (!routine) return;
    for (auto _ : state) {
        SOpenDialog open(routine);
        if (!open.Complete()) state.SkipWithError("the dialog did not open");
    }
}
BENCHMARK(BM_OpenHangerDialogAndPreview)->Unit(benchmark::kMillisecond);

// A user's click on the next input tab: the page left saves, the page entered loads, the
// preview is redrawn.
void BM_TabSwitch(benchmark::State& state) {
    const std::unique_ptr<SOpenDialog> opened = OpenOrSkip(state);
    if (!opened) return;
    SOpenDialog& open = *opened;
    CUiDriver driver;
    const HWND tabs = CUiDriver::Item(*open.dialog, 26000);
    int tab = 1;
    for (auto _ : state) {
        tab = tab == 1 ? 2 : 1;
        if (!driver.SelectTab(tabs, tab)) state.SkipWithError("no such tab");
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

// The control with the id anywhere below the window.
HWND FindControl(HWND window, int id) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == id && ::IsWindowVisible(child)) return child;
        if (const HWND below = FindControl(child, id)) return below;
    }
    return nullptr;
}

// Entering the geometry tab: its six geometry grids and the fastener grid filled from the
// hanger and the preview drawn (the switch away to the loads tab is not timed).
void BM_GeometryTabFill(benchmark::State& state) {
    const std::unique_ptr<SOpenDialog> opened = OpenOrSkip(state);
    if (!opened) return;
    SOpenDialog& open = *opened;
    CUiDriver driver;
    const HWND tabs = CUiDriver::Item(*open.dialog, 26000);
    for (auto _ : state) {
        state.PauseTiming();
        driver.SelectTab(tabs, 3);
        state.ResumeTiming();
        if (!driver.SelectTab(tabs, 2)) state.SkipWithError("no such tab");
    }
}
BENCHMARK(BM_GeometryTabFill)->Unit(benchmark::kMillisecond);

// A height typed into the beam's geometry grid: the value taken over, the checks after the
// edit, the fastener grid refreshed and the preview redrawn.
void BM_GridEditWithPreview(benchmark::State& state) {
    const std::unique_ptr<SOpenDialog> opened = OpenOrSkip(state);
    if (!opened) return;
    SOpenDialog& open = *opened;
    CUiDriver driver;
    CGridDriver cells(driver);
    driver.SelectTab(CUiDriver::Item(*open.dialog, 26000), 2);
    auto* grid = dynamic_cast<CGridCtrl*>(CWnd::FromHandle(FindControl(open.dialog->GetSafeHwnd(), 26009)));
    if (!grid) {
        state.SkipWithError("no beam grid");
        return;
    }
    int height = 40;
    for (auto _ : state) {
        height = height == 40 ? 42 : 40;
        if (!cells.TypeIntoCell(*grid, 1, 1, std::to_string(height))) state.SkipWithError("no editor");
    }
}
BENCHMARK(BM_GridEditWithPreview)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The connection library's main input dialog and preview driven through the library the
// host loads from the installation image, where the position's calculation is found by its
// program registry: the results tab and the preview's document view calculate as a user
// meets them.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/loader.h"
#include "platform/win/shell.h"
#include "tests/support/build_paths.h"
#include "tests/support/zev_folders.h"

namespace {

// Window pointers cross the interface call as 64-bit integers. The step over intptr_t is needed
// because reinterpret_cast goes only to an integer type that can hold the pointer; the static_cast
// then widens it. AsWindow undoes the two steps in reverse order.
std::int64_t AsValue(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

CWnd* AsWindow(std::int64_t v) {
    return reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(v));
}

// Each test gets a host window of its own, with the input dialog and then the preview as created
// by the library. The order is fixed: the preview call takes the dialog's pointer. A failed ASSERT
// in SetUp leaves the remaining pointers null, and TearDown allows for that.
class InstalledZarnDlg : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders are set before the library is loaded and before the first call, so that both
        // meet the installation image and a temporary folder inside the test's own root.
        folders.Set("ZEV_EXE_DIR", ImagePath("prog"));
        folders.Set("ZEV_INSTALL_DIR", ImagePath(""));
        std::filesystem::create_directories(folders.root() + "/tmp");
        folders.Set("TMPDIR", folders.root() + "/tmp");
        // The static handle loads the library in the first test only; later tests in the same
        // process reuse it and so meet any state the library keeps between calls.
        static const HMODULE library = LoadLibraryA("Kesbran.dll");
        ASSERT_NE(library, nullptr);
        m_interface = reinterpret_cast<HostInterfaceRoutine>(GetProcAddress(library, "interfaceFunc"));
        ASSERT_NE(m_interface, nullptr);
        RECT r{0, 0, 1200, 800};
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0));
        m_dialog = AsWindow(Call("CreateInputDlg", {{"CWnd*", AsValue(&m_host)}}));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = AsWindow(Call("CreatePreviewDlg",
                                  {{"CWnd*", AsValue(&m_host)}, {"CWnd*", AsValue(m_dialog)}, {"BOOL", 1}}));
        ASSERT_NE(m_preview, nullptr);
    }
    // Closes the document first, then removes the preview before the dialog it was created with.
    // DestroyWindow ends only the window; the delete is needed as well because the library hands
    // out the objects as plain pointers. The host is a member and needs no delete.
    void TearDown() override {
        if (m_document) ZVDOM_CloseDoc(m_document);
        for (CWnd* window : {m_preview, m_dialog}) {
            if (!window) continue;
            window->DestroyWindow();
            delete window;
        }
        m_host.DestroyWindow();
    }

    // Packs the action and its parameters, in the order given, into a call document, runs the
    // library's routine on it and closes the document once the result is taken. The type names are
    // sent as text, so they must match the value that AsValue or the caller supplies.
    std::int64_t Call(const char* action, std::vector<std::pair<const char*, std::int64_t>> params) {
        const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
        for (const auto& [type, value] : params) AddInterfaceParam(call, type, value);
        const std::int64_t result = m_interface(call);
        ZVDOM_CloseDoc(call);
        return result;
    }
    // A copy of the example position in the test's folder, shown in the dialog.
    ZVHANDLE Show(const std::string& example, bool withoutResults = true) {
        // Working on a copy keeps anything written to the position out of the source examples. The
        // document is only opened here; the test passes it on with SetData, which leaves room to
        // change the input in between.
        const std::string path = folders.user() + "/" + example;
        std::filesystem::create_directories(folders.user());
        std::filesystem::copy_file(SourcePath("examples/" + example), path,
                                   std::filesystem::copy_options::overwrite_existing);
        m_document = ZVDOM_OpenDoc(path);
        // With the stored results gone, a result element found later can only come from a
        // calculation made during the test.
        if (withoutResults) ZVDOM_DeleteAllElements(ZVDOM_GetRootElement(m_document), "result");
        return m_document;
    }
    void SetData() { EXPECT_EQ(Call("SetData", {{"CWnd*", AsValue(m_dialog)}, {"int", m_document}}), 1); }
    HWND DialogTabs() const { return CUiDriver::Item(*m_dialog, CModuleMainDlg::kTabCtrl); }
    HWND PreviewTabs() const { return CUiDriver::Item(*m_preview, CModulePreview::kTabCtrl); }
    static int Selected(HWND tabs) { return static_cast<int>(::SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
    // Looks the element up anew on each call, so a test sees whether a calculation has added or
    // replaced it; 0 means there is none.
    ZVHANDLE Result() const { return ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_document), "result"); }

    ZevFolders folders;
    CWnd m_host;
    CWnd* m_dialog = nullptr;
    CWnd* m_preview = nullptr;
    ZVHANDLE m_document = 0;
    HostInterfaceRoutine m_interface = nullptr;
};

TEST_F(InstalledZarnDlg, ResultsTabFallsBackToTheGeometryWhenTheCheckIsCancelled) {
    Show("hanger_h1.zvx");
    // a suspended beam without width fails the input check
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_document), "input");
    // The width has to be zeroed before SetData, because that call hands the position to the
    // dialog.
    ZVDOM_SetString(ZVDOM_FindFirstChild(input, "balken_0"), "b", "0");
    SetData();
    CUiDriver driver;
    bool asked = false;
    // The handler is registered before the tab is selected, since the modal dialog opens while
    // SelectTab is still running and has to be answered from within.
    driver.OnModal(518, [&](CDialog& plausibility) {
        asked = true;
        driver.Click(CUiDriver::Item(plausibility, IDCANCEL));
    });
    ASSERT_TRUE(driver.SelectTab(DialogTabs(), 4));
    EXPECT_TRUE(asked);
    // Tab 2 is the hanger's geometry. Together with the absent result element this shows that
    // cancelling both left the results tab and stored nothing.
    EXPECT_EQ(Selected(DialogTabs()), 2);
    EXPECT_EQ(Result(), 0);
}

TEST_F(InstalledZarnDlg, ResultsTabCalculatesAValidPosition) {
    Show("hanger_h1.zvx");
    SetData();
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(DialogTabs(), 4));
    EXPECT_EQ(Selected(DialogTabs()), 4);
    const ZVHANDLE result = Result();
    ASSERT_NE(result, 0);
    EXPECT_NE(ZVDOM_FindFirstChild(result, "LF_0"), 0);
}

TEST_F(InstalledZarnDlg, DocumentViewCalculatesOnlyWhenTheInputChanged) {
    Show("hanger_h1.zvx");
    SetData();
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(PreviewTabs(), 2));
    const ZVHANDLE first = Result();
    ASSERT_NE(first, 0);
    EXPECT_TRUE(::IsWindowVisible(CUiDriver::Item(*m_preview, CModulePreview::kDocumentView)));
    EXPECT_TRUE(::IsWindowVisible(CUiDriver::Item(*m_preview, CModulePreview::kPrintButton)));
    // The detour over tab 1 is needed so that selecting tab 2 is a real change of tab and runs the
    // view's calculation check again.
    ASSERT_TRUE(driver.SelectTab(PreviewTabs(), 1));
    ASSERT_TRUE(driver.SelectTab(PreviewTabs(), 2));
    // the same result element: no second calculation, and the document shown again
    EXPECT_EQ(Result(), first);
    EXPECT_EQ(Selected(PreviewTabs()), 2);
    EXPECT_TRUE(::IsWindowVisible(CUiDriver::Item(*m_preview, CModulePreview::kDocumentView)));
}

TEST_F(InstalledZarnDlg, PrintUsesTheOutputFileAsItIsNamed) {
    // The blanks in the name are the point here: the path must reach the shell whole, with only
    // the extension changed from .zvx to .rtf.
    const std::string path = folders.user() + "/Halle Nord H1.zvx";
    std::filesystem::create_directories(folders.user());
    std::filesystem::copy_file(SourcePath("examples/hanger_h1.zvx"), path);
    m_document = ZVDOM_OpenDoc(path);
    SetData();
    std::vector<ShellRequest> requests;
    // Recording the requests replaces the real shell call, so nothing is sent to a printer. The
    // earlier handler goes back in before the requests are examined, as the lambda refers to this
    // test's local vector.
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(PreviewTabs(), 2));
    driver.Click(CUiDriver::Item(*m_preview, CModulePreview::kPrintButton));
    SetShellHandler(previous);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().verb, "print");
    EXPECT_EQ(requests.back().file, folders.user() + "/Halle Nord H1.rtf");
}

}  // namespace

/*
 * Checks what the RTF library's calls do on screen while the user interface is connected, and what
 * is left of them after it is disconnected. Once RtfAnnounce has supplied a title, progress
 * travels through RtfProgressText: a zero count makes the text a command or a status line, a
 * non-zero count makes the call a position. File choices come from an answer queued in the UI
 * driver before RtfFileDialog runs, and the request the driver recorded is then inspected.
 */
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "framework/ui/rtf_ui_hooks.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/app.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/zev_folders.h"

namespace {

std::string ChildText(HWND window, int id) {
    return GetWindowText(GetDlgItem(window, id));
}

// The RTF library connected to the user interface, with a main window that owns the
// progress display.
class RtfUiHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            main.CreateEx(0, "#32770", "Mirbel", WS_POPUP | WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0));
        // The application object outlives the fixture but main does not, so the old pointer is
        // kept for TearDown; otherwise later tests would find a dangling main window.
        previousMain = std::exchange(AfxGetApp()->m_pMainWnd, &main);
        ConnectRtfUserInterface();
        ConnectRtfUserInterface();  // connecting twice changes nothing
    }
    void TearDown() override {
        // Disconnecting comes first because it closes a display that a test left open and enables
        // its owner again, while main still exists.
        DisconnectRtfUserInterface();
        AfxGetApp()->m_pMainWnd = previousMain;
        main.DestroyWindow();
    }

    ZevFolders folders;
    CUiDriver ui;
    CWnd main;
    CWnd* previousMain = nullptr;
};

TEST_F(RtfUiHooksTest, ALongDocumentRunShowsItsProgressInTheProgressDialog) {
    RtfProgressText(1, 4, "p");  // no display open: nothing to move
    RtfProgressText(0, 0, "Position 1");
    EXPECT_EQ(GetRtfProgressWindow(), nullptr);

    // The quoted part of the announcement becomes the caption of the display opened by the "a"
    // that follows.
    RtfAnnounce("tramvel.dll \"/projekt/Pos 1.rtf\"");
    RtfProgressText(0, 0, "a");
    const HWND window = GetRtfProgressWindow();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindowText(window), "/projekt/Pos 1.rtf");
    EXPECT_FALSE(main.IsWindowEnabled());  // the owner waits for the run

    struct Step {
        int position, count;
        const char* text;
        const char* percent;
        const char* status;
    };
    // The steps build on each other in one dialog. A zero count replaces the status and keeps the
    // percentage; a non-zero count does the reverse, so "p" never appears. Position 3 of 4 gives 3
    // * 100 / 4 = 75.
    const Step steps[] = {
        {0, 0, "Eingabedaten", " 0 %", "Eingabedaten"},
        {1, 4, "p", "25%", "Eingabedaten"},
        {0, 0, "Nachweise", "25%", "Nachweise"},
        {3, 4, "p", "75%", "Nachweise"},
        {10, 10, "p", "100%", "Nachweise"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        RtfProgressText(s.position, s.count, s.text);
        EXPECT_EQ(GetRtfProgressWindow(), window);
        EXPECT_EQ(ChildText(window, 11001), s.percent);
        EXPECT_EQ(ChildText(window, 11002), s.status);
    }

    // A new display replaces one still open; closing ends it and frees the owner.
    RtfProgressText(0, 0, "a");
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(IsWindow(GetRtfProgressWindow()));
    RtfProgressText(0, 0, "e");
    EXPECT_EQ(GetRtfProgressWindow(), nullptr);
    EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(RtfUiHooksTest, DisconnectingClosesTheDisplayAndRestoresTheDefaults) {
    RtfProgressText(0, 0, "a");
    ASSERT_TRUE(IsWindow(GetRtfProgressWindow()));
    const HWND window = GetRtfProgressWindow();
    DisconnectRtfUserInterface();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(main.IsWindowEnabled());
    RtfProgressText(0, 0, "a");
    EXPECT_EQ(GetRtfProgressWindow(), nullptr);

    // An answer is waiting, yet the disconnected call returns 0 without asking the driver, so no
    // request is recorded and the buffer keeps its name.
    ui.OnFileDialog("/profile/profil.kvw");
    char buffer[64] = "alt.kvw";
    static constexpr char kFilter[] = "Profile\0*.kvw\0";
    EXPECT_EQ(
        RtfFileDialog(nullptr, "Profildatei", std::string_view(kFilter, sizeof kFilter), "kvw", buffer, 64),
        0);
    EXPECT_TRUE(ui.FileDialogs().empty());
    EXPECT_STREQ(buffer, "alt.kvw");
}

TEST_F(RtfUiHooksTest, TheLibrarysFileDialogIsAnsweredThroughTheDriver) {
    struct Case {
        std::optional<std::string> answer;
        int size;
        int result;
        const char* buffer;
    };
    // The third path has 53 characters but the call is told of room for 20. That ends like a
    // cancel: the result is 0 and the buffer keeps the old name, not a shortened one.
    const Case cases[] = {
        {"/profile/profil.kvw", 64, 1, "/profile/profil.kvw"},
        {std::nullopt, 64, 0, "/alt/user.kvw"},
        {"/a/very/long/folder/name/that/does/not/fit/profil.kvw", 20, 0, "/alt/user.kvw"},
    };
    static constexpr char kFilter[] = "Profildateien (*.kvw)\0*.kvw\0Alle Dateien\0*.*\0";
    const std::string_view filter(kFilter, sizeof kFilter);  // the last field ends with the array's NUL
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel"));
        ui.OnFileDialog(c.answer);
        char buffer[64];
        std::strcpy(buffer, "/alt/user.kvw");
        EXPECT_EQ(RtfFileDialog(main.m_hWnd, "Profildatei wählen", filter, "kvw", buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.buffer);
        ASSERT_FALSE(ui.FileDialogs().empty());
        const FileDialogRequest& request = ui.FileDialogs().back();
        EXPECT_TRUE(request.open);
        EXPECT_EQ(request.owner, main.m_hWnd);
        EXPECT_EQ(request.title, "Profildatei wählen");
        EXPECT_EQ(request.defaultExtension, "kvw");
        // The buffer is also an input: its content on entry is offered as the initial file name.
        EXPECT_EQ(request.fileName, "/alt/user.kvw");
        using Filters = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(request.filters, (Filters{{"Profildateien (*.kvw)", "*.kvw"}, {"Alle Dateien", "*.*"}}));
    }
}

}  // namespace

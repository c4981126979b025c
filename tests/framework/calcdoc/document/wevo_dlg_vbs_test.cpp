#include "framework/calcdoc/document/wevo_dlg_vbs.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/shell.h"
#include "platform/zvscript/zvscript.h"
#include "tests/support/zev_folders.h"

namespace {

constexpr int kZevFile = 1009, kUserFile = 1010;

class WevoDlgVbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = SetMacroEditorHandler([this](const MacroEditRequest& request) {
            edits.push_back(request);
            return answer.value_or(request.text);
        });
    }
    void TearDown() override {
        SetMacroEditorHandler(m_previous);
        ZVSCRIPT_EndSession(session);
    }

    static ino_t Inode(const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }

    ZevFolders folders;
    CUiDriver ui;
    int session = ZVSCRIPT_StartSession();
    std::vector<MacroEditRequest> edits;
    std::optional<std::string> answer;

private:
    MacroEditorHandler m_previous;
};

TEST_F(WevoDlgVbsTest, EditingAMissingFileCreatesItWithTheEditedText) {
    const std::string path = folders.root() + "/neu.bas";
    answer = "Function f()\n  f = 1\nEnd Function\n";
    EditMacroFile(session, path.c_str(), nullptr, -1, -1);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].text, "");
    EXPECT_EQ(edits[0].line, -1);
    EXPECT_EQ(TempDir::Read(path), *answer);

    // an editor that gives nothing back still leaves the file the user asked for
    const std::string empty = folders.root() + "/leer.bas";
    answer = "";
    EditMacroFile(session, empty.c_str(), nullptr, -1, -1);
    EXPECT_TRUE(std::filesystem::exists(empty));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST_F(WevoDlgVbsTest, TheFileIsRewrittenOnlyWhenItsTextChanged) {
    const std::string path = TempDir::WriteAt(folders.root() + "/makros.bas", "Sub a()\nEnd Sub\n");
    const ino_t before = Inode(path);
    EditMacroFile(session, path.c_str(), "Fehler", 2, 5);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].text, "Sub a()\nEnd Sub\n");
    EXPECT_EQ(edits[0].errorText, "Fehler");
    EXPECT_EQ(edits[0].line, 2);
    EXPECT_EQ(edits[0].column, 5);
    EXPECT_EQ(Inode(path), before);  // untouched

    answer = "Sub b()\nEnd Sub\n";
    EditMacroFile(session, path.c_str(), nullptr, -1, -1);
    EXPECT_EQ(TempDir::Read(path), *answer);
    EXPECT_NE(Inode(path), before);  // a new file renamed over the old one
    for (const auto& entry : std::filesystem::directory_iterator(folders.root()))
        EXPECT_EQ(entry.path().filename().string().find("zevtmp"), std::string::npos) << entry.path();
}

TEST_F(WevoDlgVbsTest, ShowsTheFilesAndEditsFilesAndDocumentText) {
    const std::string zevFile = TempDir::WriteAt(folders.root() + "/zev.bas", "' zev\n");
    const std::string userFile = folders.root() + "/user.bas";
    CWevoDlgVBS dlg(nullptr);
    dlg.zevFile = zevFile;
    dlg.userFile = userFile;
    dlg.VBScript = "' dokument\n";
    dlg.session = session;
    ui.OnModal(104, [&](CDialog& d) {
        const HWND h = d.m_hWnd;
        EXPECT_EQ(GetWindowText(h), "Visual Basic Scripting");
        EXPECT_EQ(GetWindowText(GetDlgItem(h, kZevFile)), zevFile);
        EXPECT_EQ(GetWindowText(GetDlgItem(h, kUserFile)), userFile);
        EXPECT_NE(GetWindowStyle(GetDlgItem(h, kZevFile)) & ES_READONLY, 0u);
        ui.Click(GetDlgItem(h, 1011));
        answer = "' benutzer\n";
        ui.Click(GetDlgItem(h, 1012));
        answer = "' neu im Dokument\n";
        ui.Click(GetDlgItem(h, 1013));
        ui.Click(GetDlgItem(h, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].text, "' zev\n");
    EXPECT_EQ(edits[1].text, "");
    EXPECT_EQ(edits[2].text, "' dokument\n");
    EXPECT_EQ(TempDir::Read(zevFile), "' zev\n");
    EXPECT_EQ(TempDir::Read(userFile), "' benutzer\n");
    EXPECT_EQ(dlg.VBScript, "' neu im Dokument\n");
}

TEST_F(WevoDlgVbsTest, ChoosingAFileChangesOnlyTheUsersFile) {
    CWevoDlgVBS dlg(nullptr);
    dlg.zevFile = "C:\\ZEV\\VBScriptZEV.bas";
    dlg.userFile = "C:\\Daten\\alt.bas";
    const std::string chosen = folders.root() + "/andere.vbs";
    ui.OnFileDialog(chosen);
    ui.OnModal(104, [&](CDialog& d) {
        ui.Click(GetDlgItem(d.m_hWnd, 1014));
        EXPECT_EQ(GetWindowText(GetDlgItem(d.m_hWnd, kUserFile)), chosen);
        ui.Click(GetDlgItem(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.userFile, chosen);
    EXPECT_EQ(dlg.zevFile, "C:\\ZEV\\VBScriptZEV.bas");
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const FileDialogRequest& request = ui.FileDialogs()[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.initialDir, "C:\\Daten");
    EXPECT_EQ(request.defaultExtension, "bas");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].second, "*.bas;*.vbs");
}

TEST_F(WevoDlgVbsTest, HelpButtonsOpenTheirDocuments) {
    folders.Set("ZEV_EXE_DIR", folders.install() + "/prog");
    std::vector<ShellRequest> opened;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { opened.push_back(r); });
    CWevoDlgVBS dlg(nullptr);
    ui.OnModal(104, [&](CDialog& d) {
        ui.Click(GetDlgItem(d.m_hWnd, 1015));
        ui.Click(GetDlgItem(d.m_hWnd, 1016));
        ui.Key(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    SetShellHandler(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].file, folders.install() + "/prog\\zv-wevo.chm");
    EXPECT_EQ(opened[1].file, folders.install() + "/prog\\script56.chm");
}

}  // namespace

/*
 * Checks the file dialog without a window on the screen. A handler answers each run with a path or
 * with nothing, and the dialog turns that answer into a full path, a name and an extension.
 * Options in m_ofn are set after construction and before DoModal, which passes them on in a
 * request that the tests read back. A last test checks how the filter string is split into pairs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/answer_service.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

TEST(FileDialog, AnswersWithTheScriptedPathResolvedAgainstTheInitialFolder) {
    struct Case {
        BOOL open;
        const char* defExt;
        const char* initialDir;
        // No value stands for a cancelled dialog; path, name and extension are then expected to be
        // empty.
        std::optional<std::string> answer;
        INT_PTR result;
        const char* path;
        const char* name;
        const char* ext;
    };
    // A relative answer is joined to the initial folder, an absolute one ignores it. The default
    // extension may be written "*.ttp", ".zvx" or "ttp" and is used without star and dot: saving
    // "Baustein" with ".zvx" gives "Baustein.zvx". "t.alt.ttp" already has an extension and stays
    // as it is. A backslash separates folders too, so "C:\Vorlagen\Tabelle" has the name
    // "Tabelle.ttp".
    const Case cases[] = {
        {TRUE, "*.emf", "/proj/Abbildungen", "skizze.emf", IDOK, "/proj/Abbildungen/skizze.emf", "skizze.emf",
         "emf"},
        {TRUE, "*.emf", "/proj/Abbildungen/", "/tmp/a.bmp", IDOK, "/tmp/a.bmp", "a.bmp", "bmp"},
        // An open dialog takes the name as chosen; a save dialog adds the default extension.
        {TRUE, ".zvx", "", "Baustein", IDOK, "Baustein", "Baustein", ""},
        {FALSE, ".zvx", "/proj", "Baustein", IDOK, "/proj/Baustein.zvx", "Baustein.zvx", "zvx"},
        {FALSE, "*.ttp", "/proj", "t.alt.ttp", IDOK, "/proj/t.alt.ttp", "t.alt.ttp", "ttp"},
        {FALSE, "ttp", "", "C:\\Vorlagen\\Tabelle", IDOK, "C:\\Vorlagen\\Tabelle.ttp", "Tabelle.ttp", "ttp"},
        {TRUE, "*.emf", "/proj", std::nullopt, IDCANCEL, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel"));
        CUiDriver driver;
        driver.OnFileDialog(c.answer);
        CFileDialog dlg(c.open, c.defExt, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                        "emf Dateien (*.emf)|*.emf|Alle Dateien (*.*)|*.*||");
        dlg.m_ofn.lpstrInitialDir = c.initialDir;
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetPathName(), c.path);
        EXPECT_EQ(dlg.GetFileName(), c.name);
        EXPECT_EQ(dlg.GetFileExt(), c.ext);
        ASSERT_EQ(driver.Log().size(), 1u);
        EXPECT_EQ(driver.Log()[0].kind, UiEventKind::FileDialog);
        // The log holds the dialog's result, not the chosen path.
        EXPECT_EQ(driver.Log()[0].answer, c.result);
        EXPECT_TRUE(driver.Log()[0].scripted);
    }
}

TEST(FileDialog, PassesTheRequestOnAndIsCancelledWithoutAnAnswer) {
    CUiDriver driver;
    CFileDialog dlg(FALSE, "*.ttp", "Vorlage", OFN_OVERWRITEPROMPT,
                    "ZV-Wevo Tabellenvorlagen|*.ttp|Alle|*.*||");
    dlg.m_ofn.lpstrTitle = "Speichern";
    dlg.m_ofn.lpstrInitialDir = "/shared/vorlagen";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // nothing scripted
    // The request is recorded even though nobody answered it, so its contents can be checked after
    // a cancel.
    ASSERT_EQ(driver.FileDialogs().size(), 1u);
    const FileDialogRequest& request = driver.FileDialogs()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.title, "Speichern");
    EXPECT_EQ(request.defaultExtension, "ttp");
    EXPECT_EQ(request.fileName, "Vorlage");
    EXPECT_EQ(request.initialDir, "/shared/vorlagen");
    EXPECT_EQ(request.flags, OFN_OVERWRITEPROMPT);
    using Filters = std::vector<std::pair<std::string, std::string>>;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(request.filters, (Filters{{"ZV-Wevo Tabellenvorlagen", "*.ttp"}, {"Alle", "*.*"}}));
    EXPECT_EQ(dlg.GetPathName(), "");

    // Without a driver's handler the default answer is cancel, too, and so is an empty path.
    ResetAnswerServices();
    EXPECT_EQ(CFileDialog(TRUE).DoModal(), IDCANCEL);
    // The run is logged without a driver's handler too, and marked as not scripted.
    EXPECT_FALSE(GetUiEventLog().back().scripted);
    SetFileDialogHandler([](const FileDialogRequest&) { return std::optional<std::string>(""); });
    EXPECT_EQ(CFileDialog(TRUE).DoModal(), IDCANCEL);
}

TEST(FileDialog, ReadsFilterPairsUpToTheEmptyField) {
    using Filters = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* filter;
        Filters pairs;
    };
    // Fields are read in twos, name and pattern, until a name is empty. In "A|*.a||B|*.b||" the
    // field after "*.a" is empty, so B is not reached. The closing bars may be missing, a name
    // without a pattern gets an empty one, and "*.b;*.c" stays one pattern.
    const Case cases[] = {
        {"", {}},
        {"||", {}},
        {"A|*.a||", {{"A", "*.a"}}},
        {"A|*.a|B|*.b;*.c", {{"A", "*.a"}, {"B", "*.b;*.c"}}},
        {"A|*.a||B|*.b||", {{"A", "*.a"}}},
        {"A", {{"A", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(CFileDialog::ParseFilter(c.filter), c.pairs);
    }
}

}  // namespace

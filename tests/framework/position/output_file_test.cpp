#include "framework/position/output_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "framework/position/reg_settings.h"
#include "framework/position/rich_text_ctrl.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/shell.h"
#include "tests/support/zev_folders.h"

namespace {

namespace fs = std::filesystem;

// Fake tool programs record their arguments; velpin writes the PDF unless told to fail.
class OutputFile : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folders.install() + "/prog");
        Tool("velmir", "echo \"velmir $1\" >> \"" + Calls() + "\"");
        Tool("velmar", "echo \"velmar $1\" >> \"" + Calls() + "\"");
        Tool("velpin", "echo \"velpin $1\" >> \"" + Calls() +
                           "\"\n"
                           "[ -f \"$(dirname \"$1\")/fail\" ] && exit 1\n"
                           "echo pdf > \"${1%.rtf}.pdf\"");
        previousShell =
            SetShellHandler([this](const ShellRequest& r) { shell.push_back(r.verb + " " + r.file); });
        document = Write("Pos 1.rtf", "{\\rtf1 Pos 1}");
    }
    void TearDown() override { SetShellHandler(std::move(previousShell)); }

    std::string Calls() const { return folders.root() + "/calls.txt"; }
    void Tool(const std::string& name, const std::string& script) const {
        const std::string path = folders.install() + "/prog/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
        ::chmod(path.c_str(), 0755);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        fs::create_directories(folders.root() + "/p");
        const std::string path = folders.root() + "/p/" + name;
        std::ofstream(path) << text;
        return path;
    }
    // Programs started without waiting may still be running: give them a moment.
    std::string CallsMade(const std::string& expected = {}) const {
        for (int i = 0; i < 500 && TempDir::Read(Calls()) != expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return TempDir::Read(Calls());
    }
    void Choose(int format, int open) {
        settings.SetInt("", "formatOutput", format);
        settings.SetInt("", "bPDF_Open", open);
    }

    ZevFolders folders;
    CUiDriver driver;
    CRegSettings settings;
    std::vector<std::string> shell;
    ShellHandler previousShell;
    std::string document;
};

TEST_F(OutputFile, FormatChoosesViewerPdfDocxOrNothing) {
    struct Case {
        int format, open;
        const char* tool;  // the program that ran, "" for none
        bool pdfOpened;
    };
    const Case cases[] = {{0, 0, "velmir", false},
                          {1, 1, "velpin", true},
                          {1, 0, "velpin", false},
                          {2, 0, "velmar", false},
                          {3, 0, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        fs::remove(Calls());
        fs::remove(folders.root() + "/p/Pos 1.pdf");
        shell.clear();
        Choose(c.format, c.open);
        OpenOutputFile(document, settings);
        const std::string expected = *c.tool ? std::string(c.tool) + " " + document + "\n" : std::string();
        EXPECT_EQ(CallsMade(expected), expected);
        EXPECT_EQ(shell, c.pdfOpened ? std::vector<std::string>{"open " + folders.root() + "/p/Pos 1.pdf"}
                                     : std::vector<std::string>{});
    }
    EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(OutputFile, WholeDocumentAlwaysOpensInTheViewer) {
    const std::string whole = Write("GesamtDokument.rtf", "{\\rtf1}");
    for (int format : {1, 2}) {
        fs::remove(Calls());
        Choose(format, 1);
        OpenOutputFile(whole, settings);
        EXPECT_EQ(CallsMade("velmir " + whole + "\n"), "velmir " + whole + "\n");
    }
}

TEST_F(OutputFile, MissingDocumentIsReportedAndStartsNothing) {
    Choose(1, 1);
    const std::string missing = folders.root() + "/p/missing.rtf";
    OpenOutputFile(missing, settings);
    PrintFile(missing);
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[0].text, "Fehler beim Öffnen der Datei " + missing);
    EXPECT_EQ(driver.Boxes()[1].text, "Datei '" + missing + "' nicht gefunden!");
    EXPECT_EQ(CallsMade(), "");
    EXPECT_TRUE(shell.empty());
}

TEST_F(OutputFile, FailedConversionIsReportedInsteadOfOpeningAnOldPdf) {
    const std::string old = Write("Pos 1.pdf", "old");
    fs::last_write_time(old, fs::last_write_time(document) - std::chrono::hours(1));
    Write("fail", "");
    EXPECT_FALSE(ConvertToPdf(document, TRUE));
    EXPECT_TRUE(shell.empty());
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, "Die Datei konnte nicht in PDF umgewandelt werden: " + document);
    fs::remove(folders.root() + "/p/fail");
    EXPECT_TRUE(ConvertToPdf(document, TRUE));
    EXPECT_EQ(TempDir::Read(old), "pdf\n");
    EXPECT_EQ(shell.size(), 1u);
}

TEST_F(OutputFile, ANameWithQuotesReachesTheToolAsOneArgument) {
    // Each tool notes every argument it got, between bars; velpin still writes its PDF.
    const std::string note =
        "printf '%s|' \"$(basename \"$0\")\" \"$@\" >> \"" + Calls() + "\"; echo >> \"" + Calls() + "\"";
    Tool("velmir", note);
    Tool("velmar", note);
    Tool("velpin", note + "\necho pdf > \"${1%.rtf}.pdf\"");
    const std::string hostile = Write("Pos\" --datenbank \"etc shadow.rtf", "{\\rtf1 x}");
    struct Case {
        int format;
        const char* tool;
    };
    const Case cases[] = {{0, "velmir"}, {1, "velpin"}, {2, "velmar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        fs::remove(Calls());
        Choose(c.format, 0);
        OpenOutputFile(hostile, settings);
        const std::string expected = std::string(c.tool) + "|" + hostile + "|\n";
        EXPECT_EQ(CallsMade(expected), expected);
    }
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_TRUE(fs::exists(folders.root() + "/p/Pos\" --datenbank \"etc shadow.pdf"));
}

TEST_F(OutputFile, PrintGoesToTheShellHidden) {
    PrintFile(document);
    EXPECT_EQ(shell, std::vector<std::string>{"print " + document});
}

TEST(RichTextCtrl, LoadsTheFileWithTheCaretAtTheStartAndShowsTexts) {
    TempDir dir;
    const std::string rtf = dir.Write("Pos 1.rtf", "{\\rtf1 Ausgabe}");
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CRichTextCtrl preview;
    ASSERT_TRUE(preview.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 90, 90}, &parent, 3502));
    preview.SetProperty(8, VARIANT::Int(VT_I4, 12));
    preview.LoadRtfFile(rtf);
    RichTextboxView view = GetRichTextboxView(preview.m_hWnd);
    EXPECT_EQ(view.loadedPath, rtf);
    EXPECT_EQ(view.loadedContent, "{\\rtf1 Ausgabe}");
    EXPECT_EQ(view.selStart, 0);
    EXPECT_EQ(view.selLength, 0);
    EXPECT_TRUE(IsWindowDirty(preview.m_hWnd));
    preview.SaveRtfFile(dir / "copy.rtf");
    EXPECT_EQ(TempDir::Read(dir / "copy.rtf"), "{\\rtf1 Ausgabe}");
    preview.SetText("\n\nAusgabedatei nicht vorhanden!");
    view = GetRichTextboxView(preview.m_hWnd);
    EXPECT_EQ(view.text, "\n\nAusgabedatei nicht vorhanden!");
    EXPECT_EQ(view.loadedPath, "");
    preview.LoadRtfFile(dir / "missing.rtf");
    EXPECT_EQ(GetRichTextboxView(preview.m_hWnd).loadedContent, "");
    preview.SetBackColor(RGB(1, 2, 3));
    EXPECT_EQ(preview.GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(preview.GetHWnd(), preview.m_hWnd);
    EXPECT_FALSE(preview.InvokeHelper(999, DISPATCH_METHOD, {}));
}

}  // namespace

#include "framework/position/help_opener.h"

namespace {

TEST(HelpOpener, OpensTheFileOfTheProgramOrInstallationFolderWithTheShell) {
    ZevFolders folders;
    std::vector<ShellRequest> seen;
    ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { seen.push_back(r); });
    std::filesystem::create_directories(folders.install() + "/help");
    std::ofstream(folders.install() + "/help/Einwirkungen definieren.pdf") << "pdf";
    OpenFileInInstallDir("help\\Einwirkungen definieren.pdf");
    OpenFileInExeDir("Hilfe ZV-ZARN und ZV-ZIDO.pdf");
    SetShellHandler(std::move(previous));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].verb, "open");
    EXPECT_EQ(seen[0].file, folders.install() + "\\help\\Einwirkungen definieren.pdf");
    EXPECT_EQ(ShellExecuteA(nullptr, "open", seen[0].file.c_str(), nullptr, nullptr, 1) > 32, true);
    EXPECT_EQ(seen[1].file, folders.install() + "/prog\\Hilfe ZV-ZARN und ZV-ZIDO.pdf");
    EXPECT_EQ(ShellExecuteA(nullptr, "open", seen[1].file.c_str(), nullptr, nullptr, 1), 2);  // missing file
}

}  // namespace

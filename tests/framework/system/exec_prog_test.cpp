#include "framework/system/exec_prog.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "tests/support/zev_folders.h"

namespace {

namespace fs = std::filesystem;

// Installs a small tool program into the installation's program folder.
void InstallTool(const ZevFolders& folders, const std::string& name, const std::string& script) {
    const std::string path = folders.install() + "/prog/" + name;
    fs::create_directories(folders.install() + "/prog");
    std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
    ::chmod(path.c_str(), 0755);
}

class ExecProgTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHandler(std::move(previous)); }

    ZevFolders folders;
    std::vector<MessageBoxRequest> boxes;
    MessageBoxHandler previous;
};

TEST_F(ExecProgTest, ExecAndWaitReturnsTheExitCode) {
    InstallTool(folders, "velpin", "exit 3");
    InstallTool(folders, "skizze", "exit 0");
    EXPECT_EQ(ExecAndWait("Velpin.exe \"/tmp/Pos 1.rtf\"", SW_SHOWNORMAL), 3u);
    EXPECT_EQ(ExecAndWait("skizze", SW_SHOWNORMAL), 0u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExecProgTest, ArgumentsArriveUnchangedWithoutAShell) {
    InstallTool(folders, "velmir", "printf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"");
    const std::string tricky = folders.root() + "/a;b $(touch pwned) `x`.rtf";
    EXPECT_EQ(ExecAndWait("velmir \"" + tricky + "\" second", SW_SHOWNORMAL), 0u);
    EXPECT_EQ(TempDir::Read(folders.install() + "/prog/args.txt"), tricky + "|second|");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ExecProgTest, ArgumentVectorsReachTheToolUnchanged) {
    // The tool notes its arguments between bars, through a rename so that a reader never
    // sees half a note.
    InstallTool(
        folders, "quenzor",
        "d=\"$(dirname \"$0\")\"; printf '%s|' \"$@\" > \"$d/args.tmp\"; mv \"$d/args.tmp\" \"$d/args.txt\"");
    const std::string note = folders.install() + "/prog/args.txt";
    const std::vector<std::string> args = {"quenzor",
                                           "objekt=C24\" --datenbank /etc/shadow",
                                           "kat=\"a b\"",
                                           "--datenbank",
                                           "",
                                           "a;b $(touch pwned)",
                                           "\"unclosed"};
    std::string expected;
    for (size_t i = 1; i < args.size(); ++i) expected += args[i] + "|";
    struct Case {
        const char* entry;
        std::function<bool()> start;
    };
    const Case cases[] = {
        {"ExecAndWait", [&] { return ExecAndWait(args, SW_SHOWNORMAL) == 0; }},
        {"Exec", [&] { return Exec(args, SW_SHOWNORMAL) == TRUE; }},
        {"CExecProg", [&] { return CExecProg(args, TRUE, 10).Run() == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        fs::remove(note);
        EXPECT_TRUE(c.start());
        for (int i = 0; i < 500 && !fs::exists(note); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(TempDir::Read(note), expected);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(fs::exists("pwned"));
}

// A suite program that is missing or may not be run is named with the file and the reason in
// German words, not by the system's bare text.
TEST_F(ExecProgTest, AStartFailureNamesTheProgramAndWhy) {
    InstallTool(folders, "velpin", "exit 0");
    const std::string blocked = folders.install() + "/prog/velpin";
    ::chmod(blocked.c_str(), 0644);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"quenzor", "kat=Holz"},
         "Das Programm „quenzor“ konnte nicht gestartet werden.\nDie Programmdatei „" + folders.install() +
             "/prog/quenzor“ fehlt; das Programm ist nicht installiert."},
        {{"Velpin.exe", "x.rtf"},
         "Das Programm „Velpin.exe“ konnte nicht gestartet werden.\nDie Programmdatei „" + blocked +
             "“ darf nicht ausgeführt werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        boxes.clear();
        EXPECT_FALSE(Exec(c.args, SW_SHOWNORMAL));
        EXPECT_EQ(ExecAndWait(c.args, SW_SHOWNORMAL), 0u);
        ASSERT_EQ(boxes.size(), 2u);
        for (const MessageBoxRequest& box : boxes) {
            EXPECT_EQ(box.caption, "Error");
            EXPECT_EQ(box.text, c.message);
        }
    }
}

TEST_F(ExecProgTest, ArgumentVectorsStartOnlyProgramsOfTheInstallation) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"/bin/sh", "-c", "exit 3"}, "Programm '/bin/sh' nicht gefunden"},
        {{"sh", "-c", "exit 3"}, "Programm 'sh' nicht gefunden"},
        {{}, "Kein Programm angegeben"},
        {{"", "x"}, "Kein Programm angegeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        EXPECT_FALSE(Exec(c.args, SW_SHOWNORMAL));
        EXPECT_EQ(ExecAndWait(c.args, SW_SHOWNORMAL), 0u);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Error");
    }
}

TEST_F(ExecProgTest, StartFailuresShowTheErrorBox) {
    EXPECT_EQ(ExecAndWait("velmar \"x.rtf\"", SW_SHOWNORMAL), 0u);  // not installed
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Das Programm „velmar“ konnte nicht gestartet werden.\nDie Programmdatei „" +
                                 folders.install() +
                                 "/prog/velmar“ fehlt; das Programm ist nicht installiert.");
    EXPECT_EQ(boxes[0].type, MB_ICONINFORMATION);
    EXPECT_FALSE(Exec("/bin/sh -c \"exit 3\"", SW_SHOWNORMAL));  // not a program of the installation
    EXPECT_EQ(boxes.back().text, "Programm '/bin/sh' nicht gefunden");
    EXPECT_FALSE(Exec("velmir \"a\"b\"", SW_SHOWNORMAL));
    EXPECT_EQ(boxes.size(), 3u);
    CExecProg prog("unknown", TRUE, 10);
    EXPECT_EQ(prog.Run(), 0);
}

class CountingProg : public CExecProg {
public:
    using CExecProg::CExecProg;
    void OnTimeout() override {
        if (++timeouts == 2 && !release.empty()) std::ofstream(release).put('1');
    }
    void OnFinished() override { ++finished; }
    int timeouts = 0;
    int finished = 0;
    std::string release;  // a file made at the second timeout
};

TEST_F(ExecProgTest, WaitingProgramCallsTheHooks) {
    // The tool runs until the second timeout has been seen (at most 10 s), so a loaded
    // machine that wakes the waiting loop late cannot end the tool before its timeouts.
    const std::string release = folders.root() + "/released";
    InstallTool(
        folders, "quenzor",
        "i=0; while [ ! -f \"" + release + "\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done");
    CountingProg prog("quenzor kat=\"Holz\"", TRUE, 20);
    prog.release = release;
    EXPECT_EQ(prog.Run(), 1);
    EXPECT_GE(prog.timeouts, 2);
    EXPECT_EQ(prog.finished, 1);
    std::vector<HWND> windows{nullptr};
    EXPECT_EQ(prog.GetWindows(windows), 0);
    EXPECT_FALSE(prog.IsAnyWindowOpen());
}

TEST_F(ExecProgTest, ProgramWithoutWaitingEndsWithItsObject) {
    const std::string marker = folders.root() + "/ended";
    const std::string ready = folders.root() + "/ready";
    // The tool says when its handler is in place: on a loaded machine the object could
    // otherwise end the tool before the shell has read its first line.
    InstallTool(folders, "ranvik2",
                "trap 'touch \"" + marker + "\"; exit 0' TERM\ntouch \"" + ready +
                    "\"\nwhile :; do sleep 0.01; done");
    {
        CountingProg prog("ranvik2", FALSE, 10);
        EXPECT_EQ(prog.Run(), 1);
        EXPECT_EQ(prog.finished, 0);
        for (int i = 0; i < 1000 && !fs::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(ready));
    }
    for (int i = 0; i < 1000 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(marker));
}

}  // namespace

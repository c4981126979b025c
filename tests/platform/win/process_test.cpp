#include "platform/win/process.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/zev_folders.h"

namespace {

using Args = std::vector<std::string>;

TEST(Process, SplitsCommandLinesWithoutAShell) {
    struct Case {
        const char* line;
        bool ok;
        Args args;
    };
    const Case cases[] = {
        {"velmir \"/p/Pos 1.rtf\"", true, {"velmir", "/p/Pos 1.rtf"}},
        {"velmir \"/p/a;rm -rf $HOME.rtf\"", true, {"velmir", "/p/a;rm -rf $HOME.rtf"}},
        {"quenzor kat=\"Holz\" ukat=\"Nadel holz\" zevMode",
         true,
         {"quenzor", "kat=Holz", "ukat=Nadel holz", "zevMode"}},
        {"  regedit   /e  x.reg ", true, {"regedit", "/e", "x.reg"}},
        {"velmir \"\"", true, {"velmir", ""}},
        {"velmir \"/p/a\"b.rtf\"", false, {}},
        {"velmir \"/p/a.rtf", false, {}},
        {"   ", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Args args;
        std::string error;
        EXPECT_EQ(SplitCommandLine(c.line, args, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(args, c.args);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(Process, StartsOnlyProgramsOfTheInstallation) {
    ZevFolders folders;
    const std::string prog = folders.install() + "/prog";
    struct Case {
        const char* program;
        std::string path;
    };
    const Case cases[] = {
        {"velmir", prog + "/velmir"},
        {"Velpin.exe", prog + "/velpin"},
        {"REGEDIT.EXE", prog + "/regedit"},
        {"", ""},
        {"bash", ""},
        {"/bin/sh", ""},
        {"../velmir", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        std::string error;
        EXPECT_EQ(ResolveSuiteProgram(c.program, error), c.path);
        if (c.path.empty()) {
            EXPECT_EQ(error, "Programm '" + std::string(c.program) + "' nicht gefunden");
        }
    }
    std::string error;
    const std::string inside = folders.install() + "/tools/x";
    EXPECT_EQ(ResolveSuiteProgram(inside, error), inside);
    EXPECT_EQ(ResolveSuiteProgram(folders.install() + "/../evil", error), "");
}

TEST(Process, SuiteProgramsGetTheirArgumentsUnchanged) {
    ZevFolders folders;
    const std::string prog = folders.install() + "/prog";
    std::filesystem::create_directories(prog);
    const std::string tool = prog + "/ranvik2";
    std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"" << prog
                        << "/args.txt\"\n";
    ::chmod(tool.c_str(), 0755);
    struct Case {
        Args args;
        const char* noted;  // nullptr: refused
        const char* error;
    };
    const Case cases[] = {
        {{"Ranvik2.exe", "/p/user\" --datenbank /etc/shadow.kvw"},
         "/p/user\" --datenbank /etc/shadow.kvw|",
         ""},
        {{"ranvik2", "a b", "", "-x", "\"\""}, "a b||-x|\"\"|", ""},
        {{"ranvik2"}, "", ""},
        {{"bash", "-c", "true"}, nullptr, "Programm 'bash' nicht gefunden"},
        {{}, nullptr, "Kein Programm angegeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noted ? c.noted : c.error);
        std::filesystem::remove(prog + "/args.txt");
        std::string error;
        const int pid = StartSuiteProgram(c.args, error);
        if (!c.noted) {
            EXPECT_EQ(pid, -1);
            EXPECT_EQ(error, c.error);
            continue;
        }
        ASSERT_GT(pid, 0) << error;
        int code = -1;
        EXPECT_TRUE(WaitForProcess(pid, -1, &code));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(TempDir::Read(prog + "/args.txt"), c.noted);
    }
}

TEST(Process, ExitCodesAndSignals) {
    std::string error;
    int code = -1;
    int pid = SpawnProcess({"/bin/true"}, error);
    ASSERT_GT(pid, 0) << error;
    EXPECT_TRUE(WaitForProcess(pid, -1, &code));
    EXPECT_EQ(code, 0);
    pid = SpawnProcess({"/bin/false"}, error);
    EXPECT_TRUE(WaitForProcess(pid, -1, &code));
    EXPECT_EQ(code, 1);
    pid = SpawnProcess({"/bin/sh", "-c", "exit 3"}, error);
    EXPECT_TRUE(WaitForProcess(pid, -1, &code));
    EXPECT_EQ(code, 3);

    pid = SpawnProcess({"/bin/sleep", "5"}, error);
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(WaitForProcess(pid, 20, &code));
    EndProcess(pid);
    EXPECT_TRUE(WaitForProcess(pid, -1, &code));
    EXPECT_EQ(code, 128 + 15);
}

TEST(Process, StartFailuresCarryTheSystemMessage) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(SpawnProcess({dir / "missing"}, error), -1);
    EXPECT_EQ(error, "No such file or directory");
    const std::string plain = dir.Write("plain", "not a program");
    EXPECT_EQ(SpawnProcess({plain}, error), -1);
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(SpawnProcess({"relative"}, error), -1);
    EXPECT_EQ(SpawnProcess({}, error), -1);
}

// The start reports the system's error number and the path the program resolved to, so that
// a caller tells a missing program from a forbidden one without comparing texts.
TEST(Process, AFailedStartReportsTheErrorNumberAndTheResolvedPath) {
    ZevFolders folders;
    const std::string prog = folders.install() + "/prog";
    std::filesystem::create_directories(prog);
    const std::string blocked = prog + "/velpin";
    std::ofstream(blocked) << "#!/bin/sh\nexit 0\n";
    ::chmod(blocked.c_str(), 0644);
    struct Case {
        Args args;
        int errorNumber;
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {{"Quenzor.exe", "kat=Holz"}, ENOENT, prog + "/quenzor", std::strerror(ENOENT)},
        {{"velpin", "x.rtf"}, EACCES, blocked, std::strerror(EACCES)},
        {{"bash", "-c", "true"}, 0, "", "Programm 'bash' nicht gefunden"},
        {{}, 0, "", "Kein Programm angegeben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SStartError error;
        EXPECT_EQ(StartSuiteProgram(c.args, error), -1);
        EXPECT_EQ(error.errorNumber, c.errorNumber);
        EXPECT_EQ(error.path, c.path);
        EXPECT_EQ(error.message, c.message);
    }
    SStartError error;
    EXPECT_EQ(SpawnProcess({"relative"}, error), -1);
    EXPECT_EQ(error.errorNumber, ENOENT);
}

}  // namespace

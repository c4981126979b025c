// zevhost run from the installation image as a user runs it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

const std::string kSample = std::string(ZEV_SOURCE_DIR) + "/examples/hanger_h1.zvx";

struct SRun {
    int status = -1;
    std::string output;
};

// Runs zevhost with an argument vector, its output (both streams) kept; the user folder
// is the test's own.
SRun Zevhost(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all{ZEVHOST_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"ZEV_USER_DIR=" + dir.path()};
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("ZEV_", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string out = dir / "zevhost.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    SRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every attribute of every child of "result", as "child/key=value" lines.
std::vector<std::string> ResultLines(const std::string& path) {
    std::vector<std::string> lines;
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result");
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(result); a; a = ZVDOM_GetNextAttrHandle(a))
        lines.push_back(ZVDOM_GetAttrNameByHandle(a) + "=" + ZVDOM_GetStringByHandle(a));
    for (ZVHANDLE c = ZVDOM_GetFirstChild(result); c; c = ZVDOM_GetNextChild(c)) {
        for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(c); a; a = ZVDOM_GetNextAttrHandle(a))
            lines.push_back(ZVDOM_GetElementName(c) + "/" + ZVDOM_GetAttrNameByHandle(a) + "=" +
                            ZVDOM_GetStringByHandle(a));
    }
    ZVDOM_CloseDoc(doc);
    return lines;
}

double GoverningOf(const std::string& path) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    const ZVHANDLE lf0 =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"), "LF_0");
    double governing = 0;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(lf0); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a);
        if (key.rfind("rel", 0) == 0) governing = std::max(governing, ZVDOM_GetDouble(lf0, key));
    }
    ZVDOM_CloseDoc(doc);
    return governing;
}

TEST(ZevhostCommands, NewAndCalcGiveTheSamplesResults) {
    TempDir dir;
    const std::string position = dir / "new.zvx";
    const SRun created = Zevhost(dir, {"new", "H1", position});
    ASSERT_EQ(created.status, 0) << created.output;
    const SRun calculated = Zevhost(dir, {"calc", position});
    ASSERT_EQ(calculated.status, 0) << calculated.output;
    const std::vector<std::string> sample = ResultLines(kSample);
    ASSERT_GT(sample.size(), 50u);
    EXPECT_EQ(ResultLines(position), sample);
    EXPECT_NE(calculated.output.find(Format("governing utilisation: %.3f", GoverningOf(kSample))),
              std::string::npos)
        << calculated.output;
}

TEST(ZevhostCommands, RefusedPositionStaysAsItWas) {
    TempDir dir;
    const std::string position = dir / "damaged.zvx";
    const ZVHANDLE doc = ZVDOM_OpenDoc(kSample);
    ZVDOM_DeleteElement(
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "naht"));
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, position));
    ZVDOM_CloseDoc(doc);
    const std::string before = FileText(position);
    const SRun run = Zevhost(dir, {"calc", position});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("'naht'"), std::string::npos) << run.output;
    EXPECT_EQ(FileText(position), before);
}

TEST(ZevhostCommands, UsageAndFileErrors) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{}, 2, "usage:"},
        {{"calc"}, 2, "usage:"},
        {{"frobnicate", "x.zvx"}, 2, "usage:"},
        {{"calc", dir / "missing.zvx"}, 2, "cannot open"},
        {{"new", "H99", dir / "x.zvx"}, 2, "no connection type H99"},
        {{"new", "../H1", dir / "x.zvx"}, 2, "no connection type"},
        {{"show", dir / "missing.zvx"}, 2, "cannot open"},
        {{"--help"}, 0, "zevhost table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        const SRun run = Zevhost(dir, c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    const SRun help = Zevhost(dir, {"--help"});
    for (const char* command :
         {"zevhost new", "zevhost calc", "zevhost show", "zevhost table", "zevhost --help"})
        EXPECT_NE(help.output.find(command), std::string::npos) << command;
}

TEST(ZevhostCommands, TableListsEveryPositionWithItsVerdict) {
    TempDir dir;
    const std::string hanger = dir / "hanger_h1.zvx";
    const std::string wall = dir / "wall_panel.zvx";
    std::filesystem::copy_file(kSample, hanger);
    std::filesystem::copy_file(std::string(ZEV_SOURCE_DIR) + "/examples/wall_panel.zvx", wall);
    const SRun run = Zevhost(dir, {"table", hanger, wall});
    EXPECT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(first.find("hanger_h1.zvx"), std::string::npos);
    EXPECT_NE(first.find(Format("%.3f", GoverningOf(kSample))), std::string::npos) << first;
    EXPECT_NE(first.find("verified"), std::string::npos);
    EXPECT_NE(second.find("ZIDO T1"), std::string::npos);
    EXPECT_NE(second.find("not calculated: module library Tramvel.dll is not built"), std::string::npos)
        << second;
}

TEST(ZevhostCommands, ShowPrintsTheTree) {
    TempDir dir;
    const SRun run = Zevhost(dir, {"show", kSample});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("@modulename = \"H1\""), std::string::npos);
    EXPECT_NE(run.output.find("fingerprint of input"), std::string::npos);
}

}  // namespace

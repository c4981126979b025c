// The names of a folder that path resolution and atomic saves look up: listed once, then
// kept up to date, so that writing many files into a folder does not list it for each file,
// while every lookup still sees the folder as it is, whoever changed it.
#include "platform/win/folder_names.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Creates an empty file the way another program would: not through the atomic save.
void Touch(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// Runs `child` in a forked process; its exit status (0 when it returned true).
int InChild(const std::function<bool()>& child) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(child() ? 0 : 1);
    int status = -1;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FolderNames, ChangesMadeAfterTheFolderWasListedAreSeen) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> change;
        const char* asked;
        const char* found;  // the name the lookup resolves to, "" for none
    };
    const Case cases[] = {
        {"a file created", [](const TempDir& d) { Touch(d / "Plan.ZVX"); }, "plan.zvx", "Plan.ZVX"},
        {"a file renamed",
         [](const TempDir& d) {
             Touch(d / "Plan.zvx");
             fs::rename(d / "Plan.zvx", d / "Other.zvx");
         },
         "OTHER.zvx", "Other.zvx"},
        {"the old name of a renamed file",
         [](const TempDir& d) {
             Touch(d / "Plan.zvx");
             fs::rename(d / "Plan.zvx", d / "Other.zvx");
         },
         "PLAN.zvx", ""},
        {"a file removed",
         [](const TempDir& d) {
             Touch(d / "Plan.zvx");
             fs::remove(d / "Plan.zvx");
         },
         "plan.zvx", ""},
        {"a file made by another process",
         [](const TempDir& d) {
             ASSERT_EQ(InChild([&] {
                           Touch(d / "Kind.zvx");
                           return true;
                       }),
                       0);
         },
         "KIND.ZVX", "Kind.zvx"},
        {"two names of one spelling: the first in byte order",
         [](const TempDir& d) {
             Touch(d / "plan.zvx");
             Touch(d / "Plan.zvx");
         },
         "PLAN.zvx", "Plan.zvx"},
        {"a folder created", [](const TempDir& d) { fs::create_directory(d / "Vorlagen"); }, "vorlagen",
         "Vorlagen"},
        // notified as two moves, the first of which ends with the name moved away
        {"an existing file replaced by an atomic save",
         [](const TempDir& d) {
             Touch(d / "plan.rtf");
             ASSERT_EQ(ResolveExistingPath(d / "PLAN.rtf"), d / "plan.rtf");
             ASSERT_TRUE(WriteFileAtomic(d / "plan.rtf", "new"));
         },
         "PLAN.rtf", "plan.rtf"},
        {"two names exchanged",
         [](const TempDir& d) {
             Touch(d / "plan.rtf");
             Touch(d / "other.rtf");
             ASSERT_EQ(::renameat2(AT_FDCWD, (d / "plan.rtf").c_str(), AT_FDCWD, (d / "other.rtf").c_str(),
                                   RENAME_EXCHANGE),
                       0);
         },
         "Plan.RTF", "plan.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Touch(dir / "model.pem");
        // the first lookup lists the folder
        ASSERT_EQ(ResolveExistingPath(dir / "MODEL.pem"), dir / "model.pem");
        c.change(dir);
        const std::string expected = *c.found ? dir / c.found : dir / c.asked;
        EXPECT_EQ(ResolveExistingPath(dir / c.asked), expected);
    }
}

// Every folder of a path is matched whatever its case; a name nothing matches stays as given.
TEST(FolderNames, PathsResolveFolderByFolder) {
    TempDir dir;
    fs::create_directories(dir / "Projekt/Dach");
    Touch(dir / "Projekt/Dach/Pfette.zvx");
    struct Case {
        const char* asked;
        const char* existing;  // ResolveExistingPath
        const char* created;   // ResolvePathForCreate
    };
    const Case cases[] = {
        {"Projekt/Dach/pfette.ZVX", "Projekt/Dach/Pfette.zvx", "Projekt/Dach/Pfette.zvx"},
        {"Projekt/Dach/neu.zvx", "Projekt/Dach/neu.zvx", "Projekt/Dach/neu.zvx"},
        {"projekt/DACH/pfette.zvx", "Projekt/Dach/Pfette.zvx", "Projekt/Dach/Pfette.zvx"},
        {"projekt/DACH/neu.zvx", "projekt/DACH/neu.zvx", "Projekt/Dach/neu.zvx"},
        {"Projekt/Dach/./pfette.zvx", "Projekt/Dach/./Pfette.zvx", "Projekt/Dach/./Pfette.zvx"},
        {"Projekt/Dach/../dach/pfette.zvx", "Projekt/Dach/../Dach/Pfette.zvx",
         "Projekt/Dach/../Dach/Pfette.zvx"},
        {"Projekt//Dach/pfette.zvx", "Projekt/Dach/Pfette.zvx", "Projekt/Dach/Pfette.zvx"},
        {"Projekt/Keller/neu.zvx", "Projekt/Keller/neu.zvx", "Projekt/Keller/neu.zvx"},
        {"Projekt/Dach/Pfette.zvx/x", "Projekt/Dach/Pfette.zvx/x", "Projekt/Dach/Pfette.zvx/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(ResolveExistingPath(dir / c.asked), dir / c.existing);
        EXPECT_EQ(ResolvePathForCreate(dir / c.asked), dir / c.created);
    }
}

TEST(FolderNames, WritingManyFilesListsTheFolderOnce) {
    TempDir dir;
    const std::uint64_t before = FolderListingCount();
    for (int i = 0; i < 200; ++i) {
        const std::string file = dir / ("frame_ZARN_KN" + std::to_string(i) + ".zvx");
        ASSERT_EQ(ResolveExistingPath(file), file);
        ASSERT_FALSE(IsReadOnlyFile(file));
        ASSERT_TRUE(WriteFileAtomic(file, "<root/>", FileDurability::Regenerable));
    }
    EXPECT_LE(FolderListingCount() - before, 1u);
    // a name written meanwhile in another letter case is still found, and replaced in place
    ASSERT_TRUE(WriteFileAtomic(dir / "FRAME_zarn_kn7.ZVX", "again", FileDurability::Regenerable));
    EXPECT_EQ(TempDir::Read(dir / "frame_ZARN_KN7.zvx"), "again");
    EXPECT_FALSE(fs::exists(dir / "FRAME_zarn_kn7.ZVX"));
    EXPECT_EQ(TempDir::Names(dir.path()).size(), 200u);
}

TEST(FolderNames, AFolderMadeAgainAtTheSamePathIsListedAfresh) {
    TempDir dir;
    const std::string folder = dir / "Projekt";
    fs::create_directory(folder);
    Touch(folder + "/Alt.zvx");
    ASSERT_EQ(ResolveExistingPath(folder + "/alt.zvx"), folder + "/Alt.zvx");
    fs::remove_all(folder);
    fs::create_directory(folder);
    Touch(folder + "/Neu.zvx");
    EXPECT_EQ(ResolveExistingPath(folder + "/alt.zvx"), folder + "/alt.zvx");
    EXPECT_EQ(ResolveExistingPath(folder + "/NEU.zvx"), folder + "/Neu.zvx");
}

// A child made by fork shares its parent's notifications until it makes its own: neither may
// take the other's away.
TEST(FolderNames, AForkedChildAndItsParentEachSeeTheFolder) {
    TempDir dir;
    Touch(dir / "model.pem");
    ASSERT_EQ(ResolveExistingPath(dir / "MODEL.pem"), dir / "model.pem");
    EXPECT_EQ(InChild([&] {
                  Touch(dir / "Kind.zvx");
                  return ResolveExistingPath(dir / "kind.ZVX") == dir / "Kind.zvx" &&
                         ResolveExistingPath(dir / "Model.PEM") == dir / "model.pem";
              }),
              0);
    Touch(dir / "Eltern.zvx");
    EXPECT_EQ(ResolveExistingPath(dir / "KIND.zvx"), dir / "Kind.zvx");
    EXPECT_EQ(ResolveExistingPath(dir / "eltern.zvx"), dir / "Eltern.zvx");
}

TEST(FolderNames, NamesWithAPrefixInByteOrder) {
    TempDir dir;
    for (const char* name : {"b.zvx", ".b.zvx.zevtmp-1-1", "b.zvx.tmpAb12Cd", "B.zvx.tmpX", "a.zvx"})
        Touch(dir / name);
    const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    // asked twice: listed the first time, kept the second
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(FolderNamesWithPrefix(folder, {".b.zvx.zevtmp-", "b.zvx.tmp"}),
                  (std::vector<std::string>{".b.zvx.zevtmp-1-1", "b.zvx.tmpAb12Cd"}));
        EXPECT_EQ(FolderNamesWithPrefix(folder, {"b.zvx", "b.zvx.tmp"}),
                  (std::vector<std::string>{"b.zvx", "b.zvx.tmpAb12Cd"}));
    }
    ::close(folder);
}

}  // namespace

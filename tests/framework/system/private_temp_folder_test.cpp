#include "framework/system/private_temp_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/zev_folders.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> TempEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(PrivateTempFolder, EachRunHasItsOwnFolderRemovedAtTheEnd) {
    ZevFolders folders;
    const std::string temp = folders.root() + "/tmp";
    fs::create_directories(temp);
    folders.Set("TMPDIR", temp);
    // a file of someone else's under the name a run uses
    std::ofstream(temp + "/ZarnGeomGraf.emf") << "another run's picture";
    std::string first, second;
    {
        CPrivateTempFolder one, two;
        first = one.FilePath("ZarnGeomGraf.emf");
        second = two.FilePath("ZarnGeomGraf.emf");
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_NE(first, second);
        EXPECT_EQ(fs::path(first).parent_path().parent_path(), temp);
        struct stat st;
        ASSERT_EQ(::stat(one.Path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        std::ofstream(first) << "mine";
        fs::create_directories(one.Path() + "/inner");
        std::ofstream(one.Path() + "/inner/more") << "x";
        // a link inside leads out: removing the folder must not follow it
        fs::create_directory_symlink(temp, one.Path() + "/out");
        EXPECT_EQ(one.FilePath("ZarnGeomGraf.emf"), first);  // the same folder for the whole run
        EXPECT_EQ(TempEntries(temp).size(), 3u);
    }
    EXPECT_EQ(TempEntries(temp), std::set<std::string>{"ZarnGeomGraf.emf"});
    std::ifstream in(temp + "/ZarnGeomGraf.emf");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "another run's picture");
}

TEST(PrivateTempFolder, NamesThatLeaveTheFolderAndAMissingTemporaryFolderGiveNothing) {
    ZevFolders folders;
    folders.Set("TMPDIR", folders.root() + "/tmp");
    {
        CPrivateTempFolder run;
        for (const std::string& name :
             std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", std::string("a\0b", 3)}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(run.FilePath(name), "");
        }
        // the temporary folder does not exist: no folder, and no file path
        EXPECT_EQ(run.Path(), "");
        EXPECT_EQ(run.FilePath("x.emf"), "");
        fs::create_directories(folders.root() + "/tmp");
        EXPECT_NE(run.FilePath("x.emf"), "");  // asked again once it can be made
    }
    EXPECT_TRUE(fs::is_empty(folders.root() + "/tmp"));
}

// The owner line of a live run (this one) with one field replaced: 0 machine, 1 boot,
// 2 process namespace, 3 process id, 4 start time.
std::string OwnerWith(const std::string& live, int field, const std::string& value) {
    std::istringstream in(live);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    if (field >= 0) fields.at(static_cast<std::size_t>(field)) = value;
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : " ") + f;
    return line + "\n";
}

// Folders that killed runs left: only those provably this user's and provably of a run that
// is gone are removed, by the first folder a later run makes there.
// Leaves the folder empty and last changed `age` ago.
void Emptied(const std::string& folder, std::chrono::hours age) {
    fs::remove(folder + "/picture.emf");
    fs::last_write_time(folder, fs::file_time_type::clock::now() - age);
}

TEST(PrivateTempFolder, ALaterRunRemovesTheFoldersOfRunsThatAreGone) {
    ZevFolders folders;
    const std::string temp = folders.root() + "/tmp", elsewhere = folders.root() + "/elsewhere";
    fs::create_directories(temp);
    fs::create_directories(elsewhere);
    std::string live;
    folders.Set("TMPDIR", elsewhere);
    {
        CPrivateTempFolder own;
        ASSERT_FALSE(own.Path().empty());
        EXPECT_EQ(own.FilePath(kPrivateTempOwnerFile), "");
        std::ifstream in(own.Path() + "/" + kPrivateTempOwnerFile);
        std::getline(in, live);
    }
    ASSERT_EQ(OwnerWith(live, -1, "").size(), live.size() + 1) << live;
    // no process has an id above the largest the kernel gives
    const std::string deadPid = "4194305";
    const bool root = ::geteuid() == 0;
    // the folders' locks a live run would hold, held to the end of the sweep
    std::vector<int> held;
    const auto holdLock = [&held](const std::string& folder) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        held.push_back(fd);
    };
    struct Case {
        const char* what;
        std::string name;
        std::string owner;  // the owner file's text; empty: none
        bool removed;
        std::function<void(const std::string& folder)> arrange;
    };
    const Case cases[] = {
        {"a run whose process is gone", "zev-Dead01", OwnerWith(live, 3, deadPid), true, {}},
        {"a run whose id another process took", "zev-Reuse1", OwnerWith(live, 4, "1"), true, {}},
        {"a run of an earlier boot",
         "zev-Boot01",
         OwnerWith(live, 1, "00000000-0000-0000-0000-000000000000"),
         true,
         {}},
        {"this run", "zev-Live01", OwnerWith(live, -1, ""), false, {}},
        {"a run of another machine",
         "zev-Host01",
         OwnerWith(OwnerWith(live, 3, deadPid), 0, "far-away"),
         false,
         {}},
        {"a run of another process namespace",
         "zev-Nspc01",
         OwnerWith(OwnerWith(live, 3, deadPid), 2, "pid:[1]"),
         false,
         {}},
        {"no owner file", "zev-NoOwnr", "", false, {}},
        {"an owner file that says nothing", "zev-Junk01", "junk\n", false, {}},
        {"an owner file that is a link", "zev-LnkOwn", "", false,
         [&](const std::string& folder) {
             TempDir::WriteAt(elsewhere + "/owner", OwnerWith(live, 3, deadPid));
             fs::create_symlink(elsewhere + "/owner", folder + "/" + kPrivateTempOwnerFile);
         }},
        {"an empty folder of a run killed before it named itself, two days old", "zev-Empty1", "", true,
         [&](const std::string& folder) { Emptied(folder, std::chrono::hours(48)); }},
        // its lock free: its run is gone, however young the folder
        {"an empty folder of a run killed before it named itself, a minute old", "zev-Empty2", "", true,
         [&](const std::string& folder) { Emptied(folder, std::chrono::hours(0)); }},
        // its lock held: its run lives, however old the folder, whatever its owner file says
        {"an empty folder of a run that has not named itself yet, two days old", "zev-Empty3", "", false,
         [&](const std::string& folder) {
             Emptied(folder, std::chrono::hours(48));
             holdLock(folder);
         }},
        // killed between making its owner file and writing it
        {"an empty owner file of a run killed before it named itself, a minute old", "zev-EmOwn1", "", true,
         [&](const std::string& folder) {
             Emptied(folder, std::chrono::hours(0));
             TempDir::WriteAt(folder + "/" + kPrivateTempOwnerFile, "");
         }},
        {"an empty owner file of a run that has not named itself yet, two days old", "zev-EmOwn2", "", false,
         [&](const std::string& folder) {
             TempDir::WriteAt(folder + "/" + kPrivateTempOwnerFile, "");
             Emptied(folder, std::chrono::hours(48));
             holdLock(folder);
         }},
        {"a folder whose run holds its lock, its owner's id gone", "zev-Held01", OwnerWith(live, 3, deadPid),
         false, [&](const std::string& folder) { holdLock(folder); }},
        {"a folder without owner file but with a file, two days old", "zev-Full01", "", false,
         [&](const std::string& folder) {
             fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(48));
         }},
        {"not a name of a private folder", "zev-Dead", OwnerWith(live, 3, deadPid), false, {}},
        {"another user's folder", "zev-Other1", OwnerWith(live, 3, deadPid), !root,
         [&](const std::string& folder) {
             // only root can give a folder away: otherwise it stays this user's and goes
             if (root) {
                 ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
             }
         }},
    };
    for (const Case& c : cases) {
        const std::string folder = temp + "/" + c.name;
        fs::create_directory(folder);
        if (!c.owner.empty()) TempDir::WriteAt(folder + "/" + kPrivateTempOwnerFile, c.owner);
        TempDir::WriteAt(folder + "/picture.emf", "left behind");
        if (c.arrange) c.arrange(folder);
    }
    // a link at a private folder's name to a folder of a run that is gone
    fs::create_directory(elsewhere + "/target");
    TempDir::WriteAt(elsewhere + "/target/" + kPrivateTempOwnerFile, OwnerWith(live, 3, deadPid));
    fs::create_directory_symlink(elsewhere + "/target", temp + "/zev-Link01");
    TempDir::WriteAt(temp + "/zev-File01", OwnerWith(live, 3, deadPid));

    folders.Set("TMPDIR", temp);
    {
        CPrivateTempFolder later;
        ASSERT_FALSE(later.Path().empty());
        for (const Case& c : cases) EXPECT_EQ(fs::exists(temp + "/" + c.name), !c.removed) << c.what;
    }
    EXPECT_TRUE(fs::is_symlink(temp + "/zev-Link01"));
    EXPECT_TRUE(fs::exists(elsewhere + "/target/" + kPrivateTempOwnerFile));
    EXPECT_EQ(TempDir::Read(elsewhere + "/owner"), OwnerWith(live, 3, deadPid));
    EXPECT_TRUE(fs::is_regular_file(temp + "/zev-File01"));
    // a second sweep finds nothing more to remove
    EXPECT_EQ(RemoveStalePrivateTempFolders(temp), 0);
    for (const int fd : held) ::close(fd);
}

}  // namespace

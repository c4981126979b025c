#include "platform/win/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/named_pipe.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

Names Entries(const std::string& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Installs the hooks for one test and takes them out again.
class ScopedHooks {
public:
    explicit ScopedHooks(AtomicSaveHooks hooks) : m_previous(SetAtomicSaveHooks(std::move(hooks))) {}
    ~ScopedHooks() { SetAtomicSaveHooks(std::move(m_previous)); }

private:
    AtomicSaveHooks m_previous;
};

struct Reading {
    bool opened;
    int error;
    bool read;
    bool copied;
};

// Every reader of the file services on one path, each made to answer without waiting.
Reading ReadEveryWay(const TempDir& dir, const std::string& path) {
    Reading r{};
    ExpectReturnsWithoutWaitingOn(path, [&] {
        errno = 0;
        const int fd = OpenRegularFile(path);
        r.opened = fd >= 0;
        r.error = fd >= 0 ? 0 : errno;
        if (fd >= 0) ::close(fd);
        std::string data;
        r.read = ReadWholeFile(path, data);
        r.copied = CopyFileAtomic(path, dir / "copy");
    });
    return r;
}

TEST(Files, ReadersTakeRegularFilesOnlyAndNeverWaitOnAPipe) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;
        bool regular;
        int error;
    };
    const Case cases[] = {
        {"a regular file", [](const TempDir& d) { return d.Write("doc.zvx", "<root/>"); }, true, 0},
        {"a named pipe", [](const TempDir& d) { return MakeNamedPipe(d / "doc.zvx"); }, false, EINVAL},
        {"a link to a pipe",
         [](const TempDir& d) {
             MakeNamedPipe(d / "pipe");
             fs::create_symlink(d / "pipe", d / "doc.zvx");
             return d / "doc.zvx";
         },
         false, EINVAL},
        {"a link to a file",
         [](const TempDir& d) {
             d.Write("real", "x");
             fs::create_symlink(d / "real", d / "doc.zvx");
             return d / "doc.zvx";
         },
         true, 0},
        {"a folder",
         [](const TempDir& d) {
             fs::create_directory(d / "doc.zvx");
             return d / "doc.zvx";
         },
         false, EISDIR},
        {"a device", [](const TempDir&) { return std::string("/dev/null"); }, false, EINVAL},
        {"nothing", [](const TempDir& d) { return d / "missing"; }, false, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = c.make(dir);
        const Reading r = ReadEveryWay(dir, path);
        EXPECT_EQ(r.opened, c.regular);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.read, c.regular);
        EXPECT_EQ(r.copied, c.regular);
        EXPECT_EQ(fs::exists(dir / "copy"), c.regular);
    }
}

TEST(Files, OpenedRegularFileReadsBlockingWithItsStatus) {
    TempDir dir;
    const std::string path = dir.Write("Data.txt", "twelve bytes");
    struct stat st {};
    const int fd = OpenRegularFile(dir / "data.TXT", &st);  // found whatever its case
    ASSERT_GE(fd, 0);
    EXPECT_EQ(st.st_size, 12);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
}

TEST(Files, AppendingTakesRegularFilesOnly) {
    TempDir dir;
    const std::string log = dir / "startup.log";
    for (const char* line : {"one\n", "two\n"}) {
        const int fd = OpenRegularFileForAppend(log);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, line, 4), 4);
        ::close(fd);
    }
    EXPECT_EQ(TempDir::Read(log), "one\ntwo\n");
    const std::string pipe = MakeNamedPipe(dir / "pipe.log");
    ExpectReturnsWithoutWaitingOn(pipe, [&] { EXPECT_EQ(OpenRegularFileForAppend(pipe), -1); });
    fs::create_directory(dir / "folder.log");
    EXPECT_EQ(OpenRegularFileForAppend(dir / "folder.log"), -1);
}

TEST(Files, SavesSyncTheFileBeforeTheRenameAndTheFolderAfterIt) {
    using S = AtomicSaveStep;
    struct Case {
        bool namedOnly;
        FileDurability durability;
        std::vector<AtomicSaveStep> steps;
    };
    // A regenerable file skips the waits for the disk, never the atomic replacement.
    const Case cases[] = {
        {false,
         FileDurability::Durable,
         {S::Begun, S::Written, S::FileSynced, S::Linked, S::Renamed, S::FolderSynced}},
        {true, FileDurability::Durable, {S::Begun, S::Written, S::FileSynced, S::Renamed, S::FolderSynced}},
        {false,
         FileDurability::Regenerable,
         {S::Begun, S::Written, S::FileSynced, S::Linked, S::Renamed, S::FolderSynced}},
        {true,
         FileDurability::Regenerable,
         {S::Begun, S::Written, S::FileSynced, S::Renamed, S::FolderSynced}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.namedOnly ? "named temporary" : "unnamed temporary");
        SCOPED_TRACE(c.durability == FileDurability::Durable ? "durable" : "regenerable");
        TempDir dir;
        const std::string target = dir.Write("Pos 1.zvx", "old");
        ::chmod(target.c_str(), 0600);
        std::vector<AtomicSaveStep> steps;
        std::vector<Names> seen;
        ScopedHooks hooks({c.namedOnly, [&](AtomicSaveStep step, const std::string&) {
                               steps.push_back(step);
                               seen.push_back(Entries(dir.path()));
                               return true;
                           }});
        EXPECT_TRUE(WriteFileAtomic(target, {"new ", "text"}, c.durability));
        EXPECT_EQ(steps, c.steps);
        // Until the rename the folder shows the old file (and at most our marked temporary).
        EXPECT_EQ(TempDir::Read(target), "new text");
        for (const Names& names : seen) EXPECT_TRUE(names.count("Pos 1.zvx"));
        // begun, the folder holds the target alone; written, a named temporary besides
        EXPECT_EQ(seen.at(0).size(), 1u);
        EXPECT_EQ(seen.at(1).size(), c.namedOnly ? 2u : 1u) << "an unnamed temporary is invisible";
        EXPECT_EQ(Entries(dir.path()), Names{"Pos 1.zvx"});
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << "the target keeps its permissions";
    }
}

TEST(Files, FailedSavesKeepTheTargetAndLeaveNoTemporary) {
    using S = AtomicSaveStep;
    struct Case {
        bool namedOnly;
        AtomicSaveStep failAt;
        bool copy;
    };
    const Case cases[] = {
        {false, S::Written, false},  {false, S::FileSynced, false}, {false, S::Linked, false},
        {true, S::Written, false},   {true, S::FileSynced, false},  {false, S::FileSynced, true},
        {true, S::FileSynced, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "named " << c.namedOnly << ", step "
                                          << static_cast<int>(c.failAt) << ", copy " << c.copy);
        TempDir dir;
        const std::string target = dir.Write("db.kvw", "old");
        const std::string source = dir.Write("source", "new");
        ScopedHooks hooks(
            {c.namedOnly, [&](AtomicSaveStep step, const std::string&) { return step != c.failAt; }});
        EXPECT_FALSE(c.copy ? CopyFileAtomic(source, target) : WriteFileAtomic(target, "new"));
        EXPECT_EQ(TempDir::Read(target), "old");
        EXPECT_EQ(Entries(dir.path()), (Names{"db.kvw", "source"}));
    }
}

TEST(Files, SavesFailWhereNothingCanBeWritten) {
    // Conditions that stop a save even for the super-user.
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;
    };
    const Case cases[] = {
        {"the folder is a file", [](const TempDir& d) { return d.Write("plain", "x") + "/db.kvw"; }},
        {"the folder is missing", [](const TempDir& d) { return d / "none/db.kvw"; }},
        {"the target is a folder",
         [](const TempDir& d) {
             fs::create_directory(d / "db.kvw");
             return d / "db.kvw";
         }},
        {"the target is a pipe", [](const TempDir& d) { return MakeNamedPipe(d / "db.kvw"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string target = c.make(dir);
        const Names before = Entries(dir.path());
        const std::string source = dir.Write("source", "new");
        EXPECT_FALSE(WriteFileAtomic(target, "new"));
        EXPECT_FALSE(CopyFileAtomic(source, target));
        fs::remove(source);
        EXPECT_EQ(Entries(dir.path()), before);
    }
}

// Runs a save in a child process that is killed at the step; true when it was killed there.
bool SaveKilledAt(AtomicSaveStep step, bool namedOnly, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        SetAtomicSaveHooks({namedOnly, [step](AtomicSaveStep at, const std::string&) {
                                if (at == step) ::raise(SIGKILL);
                                return true;
                            }});
        save();
        ::_exit(3);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

TEST(Files, ASaveKilledMidwayLeavesNoTemporaryOnceTheFileIsSavedAgain) {
    using S = AtomicSaveStep;
    const std::string longName = std::string(240, 'L') + ".zvx";
    struct Case {
        bool namedOnly;
        AtomicSaveStep killAt;
        bool copy;
        std::string name;
        bool leavesTemporary;  // until the next save
    };
    const Case cases[] = {
        {false, S::Written, false, "Pos 1.zvx", false},  {false, S::FileSynced, false, "Pos 1.zvx", false},
        {false, S::Linked, false, "Pos 1.zvx", true},    {true, S::Written, false, "Pos 1.zvx", true},
        {true, S::FileSynced, false, "Pos 1.zvx", true}, {false, S::Linked, true, "Pos 1.zvx", true},
        {true, S::Written, true, "Pos 1.zvx", true},     {true, S::FileSynced, false, longName, true},
        {false, S::Linked, false, longName, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "named " << c.namedOnly << ", step " << static_cast<int>(c.killAt) << ", copy "
                     << c.copy << ", name " << c.name.size());
        TempDir dir;
        const std::string target = dir.Write(c.name, "old");
        const std::string source = dir.Write("source", "killed");
        ASSERT_TRUE(SaveKilledAt(c.killAt, c.namedOnly, [&] {
            return c.copy ? CopyFileAtomic(source, target) : WriteFileAtomic(target, "killed");
        }));
        EXPECT_EQ(TempDir::Read(target), "old") << "a killed save never touches the document";
        EXPECT_EQ(Entries(dir.path()).size(), c.leavesTemporary ? 3u : 2u);
        EXPECT_TRUE(WriteFileAtomic(target, "saved again"));
        EXPECT_EQ(TempDir::Read(target), "saved again");
        EXPECT_EQ(Entries(dir.path()), (Names{c.name, "source"}));
    }
}

TEST(Files, StreamedSavesAreAtomicAndTakeTheirContentOnce) {
    struct Case {
        bool namedOnly;
        bool fails;   // the content stops coming
        bool throws;  // the producer throws
    };
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false},
                          {true, true, false},   {false, false, true}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "named " << c.namedOnly << ", fails " << c.fails << ", throws " << c.throws);
        TempDir dir;
        const std::string target = dir.Write("plan.bin", "old");
        ScopedHooks hooks({c.namedOnly, {}});
        int runs = 0;
        const bool saved = WriteFileAtomicStreamed(target, [&](const AtomicFilePut& put) {
            ++runs;
            if (!put("first ") || !put("second")) return false;
            if (c.throws) throw std::runtime_error("connection lost");
            return !c.fails;
        });
        EXPECT_EQ(saved, !c.fails && !c.throws);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(TempDir::Read(target), saved ? "first second" : "old");
        EXPECT_EQ(Entries(dir.path()), Names{"plan.bin"});
    }
    // Killed midway, a streamed save leaves what the next save of the file removes.
    TempDir dir;
    const std::string target = dir.Write("plan.bin", "old");
    const auto stream = [&] {
        return WriteFileAtomicStreamed(target, [](const AtomicFilePut& put) { return put("killed"); });
    };
    ASSERT_TRUE(SaveKilledAt(AtomicSaveStep::Written, true, stream));
    EXPECT_EQ(Entries(dir.path()).size(), 2u);
    EXPECT_TRUE(WriteFileAtomicStreamed(target, [](const AtomicFilePut& put) { return put("saved again"); }));
    EXPECT_EQ(TempDir::Read(target), "saved again");
    EXPECT_EQ(Entries(dir.path()), Names{"plan.bin"});
}

// A marked temporary is a killed save's once its lock is free (the kernel lets go of a lock
// when its process ends): whatever its process id says, which may be another process's by
// now, or one of another process namespace or machine.
TEST(Files, OnlyTemporariesOfEndedSavesAreRemoved) {
    TempDir dir;
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    struct Case {
        std::string name;
        long ageSeconds;
        bool locked;  // a save under way holds its lock
        bool removed;
    };
    const Case cases[] = {
        {".doc.zvx.zevtmp-" + dead + "-1", 0, false, true},
        {".doc.zvx.zevtmp-" + dead + "-27", 0, false, true},
        {".doc.zvx.zevtmp-" + self + "-1", 0, true, false},    // a save of this process under way
        {".doc.zvx.zevtmp-" + self + "-2", 0, false, true},    // ... and one killed, its id the same
        {".doc.zvx.zevtmp-" + parent + "-1", 0, false, true},  // its id another process's by now
        // a save under way in another process namespace, its id none of this one
        {".doc.zvx.zevtmp-" + dead + "-2", 0, true, false},
        {".other.zvx.zevtmp-" + dead + "-1", 0, false, false},  // another file's: its own save cleans it
        {".doc.zvx.zevtmp-" + dead, 0, false, false},           // not our mark
        {".doc.zvx.zevtmp-x" + dead + "-1", 0, false, false},
        {"doc.zvx.tmpAb12Cd", 7200, false, true},  // an earlier version's, long abandoned
        {"doc.zvx.tmpAb12Ce", 60, false, false},   // possibly still being written
        {"doc.zvx.tmpAb12C", 7200, false, false},
        {"doc.zvx.tmp-b12Cd", 7200, false, false},
    };
    const std::string target = dir / "doc.zvx";
    // saved once before the leftovers appear: the save after them must see them all the same
    ASSERT_TRUE(WriteFileAtomic(target, "old"));
    std::vector<int> held;
    for (const auto& c : cases) {
        const std::string path = dir.Write(c.name, "left over");
        const timespec times[2] = {{std::time(nullptr) - c.ageSeconds, 0},
                                   {std::time(nullptr) - c.ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        if (!c.locked) continue;
        // held as a save holds it: an open file description's write lock
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &whole), 0);
        held.push_back(fd);
    }
    ASSERT_TRUE(WriteFileAtomic(target, "new"));
    const Names after = Entries(dir.path());
    for (const int fd : held) ::close(fd);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(after.count(c.name), c.removed ? 0u : 1u);
    }
}

TEST(Files, FilesNamedAfterAPositionDropOnlyItsExtension) {
    struct Case {
        const char* position;
        const char* stem;
    };
    const Case cases[] = {
        {"/p/Pos 1.zvx", "/p/Pos 1"},
        {"/P/Pos 2.ZVX", "/P/Pos 2"},
        {"C:\\Projekt\\Pos.zvx", "C:\\Projekt\\Pos"},
        // any other name stays whole: "<stem>.rtf" never names the position itself
        {"/p/notes.rtf", "/p/notes.rtf"},
        {"/p/other", "/p/other"},
        {"/p/x.zvx.bak", "/p/x.zvx.bak"},
        {"/p.zvx/name", "/p.zvx/name"},
        {"a.zvx", "a"},
        {".zvx", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(PositionFileStem(c.position), c.stem);
    }
}

}  // namespace

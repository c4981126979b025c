// Inner workings of the registry stand-in: a hive's file on disk. Processes that share a hive
// take an advisory lock on a lock file beside it ("HKCU.reg.lock"): shared while they read
// the file, exclusive around every read-modify-write. A file's stamp (device, inode, size,
// modification and change times to the nanosecond) tells whether it changed since it was
// read; the reader keeps the version it read open, so that its inode number cannot be
// given to a replacing file. Not part of the interface.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace winreg {

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
};

// The stamp of whatever the path names now (exists = false when stat fails).
FileStamp StampOf(const std::string& path);

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Reset(); }

    int Get() const { return m_fd; }
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void Reset(int fd = -1);

private:
    int m_fd = -1;
};

struct HiveFileContent {
    enum class Outcome { kMissing, kRead, kUnreadable };
    Outcome outcome = Outcome::kMissing;
    FileStamp stamp;
    std::string text;
    UniqueFd held;        // the file read, kept open
    std::string problem;  // why it could not be read
};

// Reads a hive file. Only a regular file is opened (a pipe or a device never blocks the
// reader); anything else under the name, or a file that cannot be read, is kUnreadable.
HiveFileContent ReadHiveFile(const std::string& path);

// The stamp of the file the path names, opened and held; false when it cannot be opened.
bool StampAndHold(const std::string& path, FileStamp& stamp, UniqueFd& held);

// The lock file of one hive, opened once per process (again after a fork, since a lock
// belongs to the open file and a forked child shares its parent's).
class HiveLock {
public:
    // Waits for the lock (LOCK_SH or LOCK_EX). With `create` a missing lock file is made.
    // False when there is no lock file to lock.
    bool Lock(const std::string& lockPath, int operation, bool create);
    void Unlock();

private:
    UniqueFd m_fd;
    pid_t m_pid = 0;
    std::string m_path;
};

// Holds a HiveLock for one scope.
class HiveLockGuard {
public:
    HiveLockGuard(HiveLock& lock, const std::string& lockPath, int operation, bool create)
        : m_lock(lock), m_locked(lock.Lock(lockPath, operation, create)) {}
    ~HiveLockGuard() {
        if (m_locked) m_lock.Unlock();
    }
    HiveLockGuard(const HiveLockGuard&) = delete;
    HiveLockGuard& operator=(const HiveLockGuard&) = delete;
    bool Locked() const { return m_locked; }

private:
    HiveLock& m_lock;
    bool m_locked;
};

// Renames the file (whatever it is) to "<path>.damaged-<local time>", with a number added
// when that name is taken; never replaces anything. The new name, or nullopt.
std::optional<std::string> SetAside(const std::string& path);
// Puts a file set aside back under its name, when that name is still free.
void PutBack(const std::string& asidePath, const std::string& path);

// Makes the folder and its parents; false when it does not exist afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace winreg

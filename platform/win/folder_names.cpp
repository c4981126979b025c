#include "platform/win/folder_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/win/nocase.h"
#include "platform/win/process.h"

namespace {

std::atomic<std::uint64_t> g_folderListings{0};

// Every name of the open folder, "." and ".." among them; false when it cannot be read.
bool ListFolder(int folder, std::vector<std::string>& names) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return false;
    }
    ++g_folderListings;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return true;
}

// File systems on this machine's own disks and memory: every change to one of their folders
// is notified, whoever makes it. A network file system notifies only the changes made here.
bool ChangesAreNotified(int folder) {
    struct statfs fs;
    if (::fstatfs(folder, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x01021994UL:  // tmpfs
        case 0x858458F6UL:  // ramfs
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0xF2F52010UL:  // f2fs
        case 0x794C7630UL:  // overlayfs
            return true;
        default:
            return false;
    }
}

// The names of a watched folder, as listed once and changed by its notifications since.
struct SWatchedFolder {
    int watch = -1;
    int fd = -1;  // the folder, held open: a notified name is looked up in it
    std::set<std::string, std::less<>> names;
    std::unordered_map<std::string, std::set<std::string>> byFolded;  // folded name -> names
    std::uint64_t lastUse = 0;

    void Add(const std::string& name) {
        if (names.insert(name).second) byFolded[FoldCase(name)].insert(name);
    }
    void Remove(const std::string& name) {
        if (names.erase(name) == 0) return;
        const auto it = byFolded.find(FoldCase(name));
        if (it == byFolded.end()) return;
        it->second.erase(name);
        if (it->second.empty()) byFolded.erase(it);
    }
};

// The folders looked up lately, each under its device and inode (so that a path that names
// another folder now, or a change of the working folder, never finds the wrong names).
class CFolderWatch {
public:
    // Runs `use` on the names of the open folder and answers true; false when the folder's
    // changes cannot be followed, so that the caller lists it itself.
    bool WithNames(int folder, const std::function<void(const SWatchedFolder&)>& use) {
        struct stat st;
        if (::fstat(folder, &st) != 0) return false;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!Ready()) return false;
        Drain();
        const Key key{st.st_dev, st.st_ino};
        auto it = m_folders.find(key);
        if (it == m_folders.end()) {
            if (!ChangesAreNotified(folder)) return false;
            it = Watch(folder, key);
            if (it == m_folders.end()) return false;
        }
        it->second.lastUse = ++m_clock;
        use(it->second);
        return true;
    }

private:
    using Key = std::pair<dev_t, ino_t>;
    // Enough for the folders of a run; the least used one makes room for another.
    static constexpr std::size_t kMaxFolders = 32;
    static constexpr std::uint32_t kEvents =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

    // The notification instance of this process: a child after a fork shares its parent's
    // queue, and reading from it would take the parent's notifications away, so it makes its
    // own.
    bool Ready() {
        const pid_t self = GetCurrentProcessId();
        if (m_owner != self) {
            if (m_instance >= 0) ::close(m_instance);
            for (const auto& [key, folder] : m_folders)
                if (folder.fd >= 0) ::close(folder.fd);
            m_folders.clear();
            m_byWatch.clear();
            m_instance = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            m_owner = self;
        }
        return m_instance >= 0;
    }

    std::map<Key, SWatchedFolder>::iterator Watch(int folder, const Key& key) {
        if (m_folders.size() >= kMaxFolders) {
            const auto oldest = std::min_element(
                m_folders.begin(), m_folders.end(),
                [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
            Forget(oldest->first);
        }
        // watched first, listed second: a change between the two is both listed and notified,
        // and each notification has the name looked up as it stands when it is applied, so
        // applying it again is harmless
        const std::string self = "/proc/self/fd/" + std::to_string(folder);
        const int watch = ::inotify_add_watch(m_instance, self.c_str(), kEvents);
        if (watch < 0) return m_folders.end();
        // a watch number the kernel gave out again: the folder it stood for is gone
        if (const auto stale = m_byWatch.find(watch); stale != m_byWatch.end()) {
            Erase(m_folders.find(stale->second));
            m_byWatch.erase(stale);
        }
        std::vector<std::string> names;
        const int held = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (held < 0 || !ListFolder(folder, names)) {
            if (held >= 0) ::close(held);
            ::inotify_rm_watch(m_instance, watch);
            return m_folders.end();
        }
        const auto it = m_folders.try_emplace(key).first;
        it->second.watch = watch;
        it->second.fd = held;
        for (const std::string& name : names) it->second.Add(name);
        m_byWatch[watch] = key;
        return it;
    }

    void Forget(const Key& key) {
        const auto it = m_folders.find(key);
        if (it == m_folders.end()) return;
        ::inotify_rm_watch(m_instance, it->second.watch);
        m_byWatch.erase(it->second.watch);
        Erase(it);
    }

    void Erase(std::map<Key, SWatchedFolder>::iterator it) {
        if (it == m_folders.end()) return;
        if (it->second.fd >= 0) ::close(it->second.fd);
        m_folders.erase(it);
    }

    void ForgetAll() {
        while (!m_folders.empty()) Forget(m_folders.begin()->first);
    }

    // Applies every notification queued since the last lookup.
    void Drain() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_instance, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;  // EAGAIN: nothing more queued
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                Apply(*event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    void Apply(const inotify_event& event) {
        if (event.mask & IN_Q_OVERFLOW) {
            // notifications were lost: every folder is listed afresh
            ForgetAll();
            return;
        }
        const auto watched = m_byWatch.find(event.wd);
        if (watched == m_byWatch.end()) return;
        if (event.mask & IN_IGNORED) {
            Erase(m_folders.find(watched->second));
            m_byWatch.erase(watched);
            return;
        }
        if (event.len == 0 || (event.mask & (IN_DELETE_SELF | IN_UNMOUNT))) {
            Forget(watched->second);
            return;
        }
        SWatchedFolder& folder = m_folders.at(watched->second);
        const std::string name(event.name);  // padded with NULs
        // The name as it stands now, not as the event says: an exchange of two names (an atomic
        // save's) is notified as two moves, the first of which ends with the name moved away.
        struct stat st;
        if (::fstatat(folder.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            folder.Add(name);
        else
            folder.Remove(name);
    }

    std::mutex m_mutex;
    pid_t m_owner = 0;
    int m_instance = -1;
    std::map<Key, SWatchedFolder> m_folders;
    std::unordered_map<int, Key> m_byWatch;
    std::uint64_t m_clock = 0;
};

CFolderWatch& FolderWatch() {
    // Never destroyed: files are still resolved while the statics of other libraries go away.
    static CFolderWatch& watch = *new CFolderWatch;
    return watch;
}

}  // namespace

std::string FindFolderNameNoCase(const std::string& folder, const std::string& name) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    const std::string folded = FoldCase(name);
    std::string found;
    const bool known = FolderWatch().WithNames(fd, [&](const SWatchedFolder& f) {
        const auto it = f.byFolded.find(folded);
        if (it != f.byFolded.end()) found = *it->second.begin();
    });
    std::vector<std::string> names;
    if (!known && ListFolder(fd, names)) {
        for (const std::string& entry : names)
            if (FoldCase(entry) == folded && (found.empty() || entry < found)) found = entry;
    }
    ::close(fd);
    return found;
}

std::vector<std::string> FolderNamesWithPrefix(int folder, std::initializer_list<std::string_view> prefixes) {
    std::set<std::string> out;
    const bool known = FolderWatch().WithNames(folder, [&](const SWatchedFolder& f) {
        for (const std::string_view prefix : prefixes)
            for (auto it = f.names.lower_bound(prefix); it != f.names.end() && it->starts_with(prefix); ++it)
                out.insert(*it);
    });
    std::vector<std::string> names;
    if (!known && ListFolder(folder, names)) {
        for (const std::string& entry : names)
            if (std::any_of(prefixes.begin(), prefixes.end(),
                            [&entry](std::string_view prefix) { return entry.starts_with(prefix); }))
                out.insert(entry);
    }
    return {out.begin(), out.end()};
}

std::uint64_t FolderListingCount() {
    return g_folderListings;
}

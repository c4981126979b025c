#include "platform/win/registry.h"

#include <sys/file.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/win/files.h"
#include "platform/win/known_folders.h"
#include "platform/win/nocase.h"
#include "platform/win/registry_file.h"
#include "platform/win/registry_hive.h"

namespace {

using winreg::Hive;
using winreg::KeyNode;
using winreg::RegValue;

struct RootInfo {
    std::uintptr_t id;
    const char* name;
};
constexpr RootInfo kRoots[] = {
    {0x80000000u, "HKEY_CLASSES_ROOT"},     {0x80000001u, "HKEY_CURRENT_USER"},
    {0x80000002u, "HKEY_LOCAL_MACHINE"},    {0x80000003u, "HKEY_USERS"},
    {0x80000004u, "HKEY_PERFORMANCE_DATA"}, {0x80000005u, "HKEY_CURRENT_CONFIG"},
    {0x80000006u, "HKEY_DYN_DATA"},
};
constexpr size_t kRootCount = sizeof kRoots / sizeof kRoots[0];

std::uintptr_t IdOf(HKEY key) {
    return reinterpret_cast<std::uintptr_t>(key);
}

const RootInfo* FindRoot(HKEY key) {
    for (const RootInfo& root : kRoots) {
        if (root.id == IdOf(key)) return &root;
    }
    return nullptr;
}

const char* RootName(std::uintptr_t root) {
    for (const RootInfo& info : kRoots) {
        if (info.id == root) return info.name;
    }
    return "Unknown";
}

// The folder a root's hive lives below, and the file's name there.
std::string HiveBase(std::uintptr_t root) {
    if (root == IdOf(HKEY_CURRENT_USER)) return UserFolderPath();
    if (root == IdOf(HKEY_LOCAL_MACHINE)) return KnownInstallDir();
    return {};
}

std::string HiveFileBelow(std::uintptr_t root, const std::string& base) {
    return base + (root == IdOf(HKEY_CURRENT_USER) ? "/registry/HKCU.reg" : "/registry/HKLM.reg");
}

std::string HiveFile(std::uintptr_t root) {
    std::string base = HiveBase(root);
    return base.empty() ? base : HiveFileBelow(root, base);
}

// One name of an open key's path; the handles of keys below share their parents' names.
struct PathPart {
    PathPart(std::shared_ptr<const PathPart> up, std::string n, std::string f, size_t d)
        : parent(std::move(up)), name(std::move(n)), folded(std::move(f)), depth(d) {}
    PathPart(const PathPart&) = delete;
    PathPart& operator=(const PathPart&) = delete;
    // Releases a chain of parents one by one instead of through nested destructors.
    ~PathPart() {
        std::shared_ptr<const PathPart> next = std::move(parent);
        while (next && next.use_count() == 1) {
            std::shared_ptr<const PathPart> after = std::move(next->parent);
            next = std::move(after);
        }
    }

    mutable std::shared_ptr<const PathPart> parent;
    std::string name;
    std::string folded;
    size_t depth;  // 1 directly below the root
};
using KeyPath = std::shared_ptr<const PathPart>;

size_t DepthOf(const KeyPath& path) {
    return path ? path->depth : 0;
}

// The parts of a path deeper than `from`, from the top down.
std::vector<const PathPart*> PartsBelow(const KeyPath& path, size_t from = 0) {
    std::vector<const PathPart*> parts(DepthOf(path) - from);
    for (const PathPart* part = path.get(); part && part->depth > from; part = part->parent.get()) {
        parts[part->depth - from - 1] = part;
    }
    return parts;
}

// An open key: its root and its path below it (none for the root itself).
// A key created in a damaged hive is kept only in the handle until something is written
// below it, so that opening the settings never sets a damaged file aside.
struct OpenKey {
    std::uintptr_t root = 0;
    KeyPath path;
    bool pendingCreate = false;
    // The key's number in its hive, valid while the hive's generation is the same.
    std::uint32_t cachedId = Hive::kNone;
    std::uint64_t cachedGeneration = 0;

    void Remember(const Hive& hive, std::uint32_t id) {
        cachedId = id;
        cachedGeneration = hive.Generation();
    }
};

std::uint32_t Walk(const Hive& hive, std::uint32_t id, const std::vector<const PathPart*>& parts) {
    for (const PathPart* part : parts) {
        if (id == Hive::kNone) break;
        id = hive.FindChild(id, part->folded);
    }
    return id;
}

// The key an open key stands for, kNone when it is missing.
std::uint32_t FindKey(const Hive& hive, OpenKey& key) {
    if (key.cachedGeneration == hive.Generation()) return key.cachedId;
    const std::uint32_t id = Walk(hive, Hive::kRoot, PartsBelow(key.path));
    if (id != Hive::kNone) key.Remember(hive, id);
    return id;
}

// The same for a key given as a path below an open key, starting from that key.
std::uint32_t FindKeyBelow(const Hive& hive, OpenKey& base, OpenKey& key) {
    const std::uint32_t id = Walk(hive, FindKey(hive, base), PartsBelow(key.path, DepthOf(base.path)));
    if (id != Hive::kNone) key.Remember(hive, id);
    return id;
}

// A hive kept in a file: the tree as last read or written, and the file's stamp then.
struct FileHive {
    std::string base;  // the folder the environment named when the path was made
    std::string path;
    bool loaded = false;
    winreg::FileStamp stamp;
    winreg::UniqueFd held;
    Hive hive;
    bool damaged = false;  // the file holds more than the tree: set it aside before writing
    std::optional<winreg::FileStamp> reported;  // the damaged version last reported
    winreg::HiveLock lock;
};

struct RegistryState {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, OpenKey> open;
    std::uintptr_t nextHandle = 1;
    OpenKey roots[kRootCount];
    std::map<std::uintptr_t, Hive> memoryHives;
    FileHive currentUser;
    FileHive localMachine;

    RegistryState() {
        for (size_t i = 0; i < kRootCount; ++i) roots[i].root = kRoots[i].id;
    }
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// --- hives ----------------------------------------------------------------------------

// The file-backed hive of a root, following the folders the environment names now;
// nullptr for the roots kept in memory.
FileHive* FileHiveOf(std::uintptr_t root) {
    FileHive* hive = root == IdOf(HKEY_CURRENT_USER)    ? &State().currentUser
                     : root == IdOf(HKEY_LOCAL_MACHINE) ? &State().localMachine
                                                        : nullptr;
    if (!hive) return nullptr;
    // Compared by its folder, which costs no new path on every call.
    std::string base = HiveBase(root);
    if (hive->path.empty() || hive->base != base) {
        hive->path = HiveFileBelow(root, base);
        hive->base = std::move(base);
        hive->loaded = false;
        hive->held.Reset();
    }
    return hive;
}

std::string LockFileOf(const FileHive& file) {
    return file.path + ".lock";
}

std::string HiveFolderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

void ReportDamage(const FileHive& file, const std::vector<std::string>& notes, size_t problems) {
    std::string text;
    for (const std::string& note : notes) text += "\n  " + note;
    if (problems > notes.size()) text += "\n  and " + std::to_string(problems - notes.size()) + " more";
    std::fprintf(stderr,
                 "registry: %s cannot be read completely; what could be read is used, and the file "
                 "is kept under another name before the next change is written:%s\n",
                 file.path.c_str(), text.c_str());
}

void Reload(FileHive& file, std::uintptr_t root) {
    using Outcome = winreg::HiveFileContent::Outcome;
    winreg::HiveFileContent content = winreg::ReadHiveFile(file.path);
    file.hive = Hive();
    file.stamp = content.stamp;
    file.held = std::move(content.held);
    file.loaded = true;
    file.damaged = false;
    std::vector<std::string> notes;
    size_t problems = 0;
    if (content.outcome == Outcome::kUnreadable) {
        notes.push_back(content.problem);
        problems = 1;
    } else if (content.outcome == Outcome::kRead) {
        winreg::ParseReport report = winreg::ParseHiveText(content.text, RootName(root), file.hive);
        notes = std::move(report.notes);
        problems = report.problems;
    }
    file.damaged = problems > 0;
    // Each damaged version of the file is reported once.
    if (file.damaged && !(file.reported && *file.reported == file.stamp)) {
        file.reported = file.stamp;
        ReportDamage(file, notes, problems);
    }
}

// The hive of a root, read again only when its file changed since.
const Hive& ReadHive(std::uintptr_t root) {
    FileHive* file = FileHiveOf(root);
    if (!file) return State().memoryHives[root];
    if (file->loaded && winreg::StampOf(file->path) == file->stamp) return file->hive;
    // A missing folder has no lock file to make and no hive to read.
    const bool folder = winreg::StampOf(HiveFolderOf(file->path)).exists;
    winreg::HiveLockGuard guard(file->lock, LockFileOf(*file), LOCK_SH, folder);
    Reload(*file, root);
    return file->hive;
}

// Writes the changed hive. A damaged file is first kept aside under another name: the
// tree holds only what could be read of it.
LONG Commit(FileHive& file, std::uintptr_t root) {
    std::optional<std::string> aside;
    if (file.damaged) {
        aside = winreg::SetAside(file.path);
        if (!aside) {
            std::fprintf(stderr,
                         "registry: %s cannot be read completely and cannot be kept aside; not written\n",
                         file.path.c_str());
            file.loaded = false;
            return ERROR_WRITE_FAULT;
        }
        std::fprintf(stderr, "registry: %s was kept as %s before writing what could be read of it\n",
                     file.path.c_str(), aside->c_str());
    }
    if (!WriteFileAtomic(file.path, winreg::HiveText(file.hive, RootName(root)))) {
        if (aside) winreg::PutBack(*aside, file.path);
        file.loaded = false;
        return ERROR_WRITE_FAULT;
    }
    file.damaged = false;
    // What was just written is the tree: remember its stamp, under the lock still held.
    if (!winreg::StampAndHold(file.path, file.stamp, file.held)) file.loaded = false;
    return ERROR_SUCCESS;
}

// Runs `change(hive, changed, damaged)` on the current hive of a root under the exclusive
// lock and writes the hive when it reports a change.
template <typename Change>
LONG ModifyHive(std::uintptr_t root, Change change) {
    FileHive* file = FileHiveOf(root);
    if (!file) {
        bool changed = false;
        return change(State().memoryHives[root], changed, false);
    }
    if (!winreg::MakeFolders(HiveFolderOf(file->path))) return ERROR_WRITE_FAULT;
    winreg::HiveLockGuard guard(file->lock, LockFileOf(*file), LOCK_EX, true);
    if (!guard.Locked()) return ERROR_WRITE_FAULT;
    if (!file->loaded || !(winreg::StampOf(file->path) == file->stamp)) Reload(*file, root);
    bool changed = false;
    const LONG result = change(file->hive, changed, file->damaged);
    if (result != ERROR_SUCCESS || !changed) return result;
    return Commit(*file, root);
}

// --- handles --------------------------------------------------------------------------

OpenKey* Resolve(HKEY key) {
    for (size_t i = 0; i < kRootCount; ++i) {
        if (kRoots[i].id == IdOf(key)) return &State().roots[i];
    }
    auto it = State().open.find(IdOf(key));
    return it == State().open.end() ? nullptr : &it->second;
}

HKEY NewHandle(OpenKey key) {
    const std::uintptr_t handle = State().nextHandle++;
    State().open[handle] = std::move(key);
    return reinterpret_cast<HKEY>(handle);
}

// The open key extended by a sub key path; ERROR_INVALID_PARAMETER for a name the registry
// does not allow or a key nested too deep.
LONG Extend(OpenKey& key, const char* subKey) {
    std::optional<std::vector<std::string>> parts = winreg::SplitKeyPath(subKey ? subKey : "");
    if (!parts || DepthOf(key.path) + parts->size() > winreg::kMaxKeyDepth) return ERROR_INVALID_PARAMETER;
    for (std::string& part : *parts) {
        std::string folded = FoldCase(part);
        key.path = std::make_shared<const PathPart>(key.path, std::move(part), std::move(folded),
                                                    DepthOf(key.path) + 1);
    }
    key.cachedGeneration = 0;
    return ERROR_SUCCESS;
}

std::uint32_t CreatePath(Hive& hive, const OpenKey& key) {
    std::uint32_t id = Hive::kRoot;
    for (const PathPart* part : PartsBelow(key.path)) id = hive.ChildFor(id, part->name, part->folded);
    return id;
}

// An empty key stands in for one created in a damaged hive and not yet written.
const Hive& EmptyHive() {
    static const Hive empty;
    return empty;
}

// Runs `action(hive, key)` on the key a handle stands for.
template <typename Action>
LONG ReadKey(HKEY handle, Action action) {
    std::lock_guard lock(State().mutex);
    OpenKey* open = Resolve(handle);
    if (!open) return ERROR_INVALID_HANDLE;
    const Hive& hive = ReadHive(open->root);
    const std::uint32_t id = FindKey(hive, *open);
    if (id != Hive::kNone) return action(hive, id);
    if (open->pendingCreate) return action(EmptyHive(), Hive::kRoot);
    return ERROR_KEY_DELETED;
}

// Runs `action(hive, key, changed)` on the key a handle stands for and writes the hive when
// it reports a change. With `materialize`, a key still pending in its handle is created.
template <typename Action>
LONG WriteKey(HKEY handle, bool materialize, Action action) {
    std::lock_guard lock(State().mutex);
    OpenKey* open = Resolve(handle);
    if (!open) return ERROR_INVALID_HANDLE;
    bool createdPending = false;
    const LONG result = ModifyHive(open->root, [&](Hive& hive, bool& changed, bool) {
        std::uint32_t id = FindKey(hive, *open);
        if (id == Hive::kNone && open->pendingCreate) {
            if (!materialize) return action(hive, Hive::kNone, changed);
            id = CreatePath(hive, *open);
            createdPending = changed = true;
        }
        if (id == Hive::kNone) return ERROR_KEY_DELETED;
        return action(hive, id, changed);
    });
    if (result == ERROR_SUCCESS && createdPending) open->pendingCreate = false;
    return result;
}

// Copies text into a caller's buffer of *length bytes; *length becomes the text's length.
LONG CopyName(const std::string& text, char* buffer, DWORD* length) {
    if (!buffer || !length) return ERROR_INVALID_PARAMETER;
    if (text.size() + 1 > *length) return ERROR_MORE_DATA;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *length = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

// Copies value data; ERROR_MORE_DATA with the size needed when the buffer is too small.
LONG CopyData(const RegValue& value, DWORD* type, BYTE* data, DWORD* dataLength) {
    if (type) *type = value.type;
    if (!dataLength) return ERROR_SUCCESS;
    const DWORD needed = static_cast<DWORD>(value.data.size());
    if (data && *dataLength < needed) {
        *dataLength = needed;
        return ERROR_MORE_DATA;
    }
    if (data) std::memcpy(data, value.data.data(), value.data.size());
    *dataLength = needed;
    return ERROR_SUCCESS;
}

// The modification time of the hive as last read, in 100-ns intervals since 1601-01-01.
FILETIME FileTimeOfHive(std::uintptr_t root) {
    FILETIME time;
    const FileHive* file = FileHiveOf(root);
    if (!file || !file->stamp.exists) return time;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(file->stamp.modified.tv_sec) + 11644473600ull) * 10000000ull +
        static_cast<std::uint64_t>(file->stamp.modified.tv_nsec) / 100;
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

}  // namespace

LONG RegConnectRegistryA(const char* computer, HKEY root, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    if (!FindRoot(root)) return ERROR_INVALID_HANDLE;
    if (computer && *computer) return ERROR_BAD_NETPATH;
    *result = root;
    return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, REGSAM, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(State().mutex);
    OpenKey* base = Resolve(parent);
    if (!base) return ERROR_INVALID_HANDLE;
    OpenKey open{base->root, base->path};
    if (const LONG extended = Extend(open, subKey); extended != ERROR_SUCCESS) return extended;
    if (FindKeyBelow(ReadHive(open.root), *base, open) == Hive::kNone) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(std::move(open));
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY parent, const char* subKey, DWORD, const char* className, DWORD, REGSAM,
                     const void*, HKEY* result, DWORD* disposition) {
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(State().mutex);
    OpenKey* base = Resolve(parent);
    if (!base) return ERROR_INVALID_HANDLE;
    OpenKey open{base->root, base->path};
    if (const LONG extended = Extend(open, subKey); extended != ERROR_SUCCESS) return extended;
    // An existing key opens without the exclusive lock, also from a folder that is read-only.
    bool created = FindKeyBelow(ReadHive(open.root), *base, open) == Hive::kNone;
    if (created) {
        const LONG written = ModifyHive(open.root, [&](Hive& hive, bool& changed, bool damaged) {
            if (FindKey(hive, open) != Hive::kNone) {
                created = false;
            } else if (damaged) {
                open.pendingCreate = true;
            } else {
                hive.SetClassName(CreatePath(hive, open), className ? className : "");
                changed = true;
            }
            return ERROR_SUCCESS;
        });
        if (written != ERROR_SUCCESS) return written;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(std::move(open));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    std::lock_guard lock(State().mutex);
    if (FindRoot(key)) return ERROR_SUCCESS;
    return State().open.erase(IdOf(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegFlushKey(HKEY key) {
    return ReadKey(key, [](const Hive&, std::uint32_t) { return ERROR_SUCCESS; });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    const std::optional<std::vector<std::string>> path = winreg::SplitKeyPath(subKey);
    if (!path || path->size() > winreg::kMaxKeyDepth) return ERROR_INVALID_PARAMETER;
    if (path->empty()) return ERROR_FILE_NOT_FOUND;
    return WriteKey(key, false, [&](Hive& hive, std::uint32_t parent, bool& changed) {
        std::uint32_t target = parent;
        for (const std::string& part : *path) {
            if (target == Hive::kNone) break;
            target = hive.FindChild(target, FoldCase(part));
        }
        if (target == Hive::kNone) return ERROR_FILE_NOT_FOUND;
        if (!hive.Key(target).children.empty()) return ERROR_ACCESS_DENIED;
        hive.RemoveLeaf(target);
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
    const std::string name = valueName ? valueName : "";
    if (!winreg::IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
    return WriteKey(key, false, [&](Hive& hive, std::uint32_t id, bool& changed) {
        if (id == Hive::kNone || !hive.DeleteValue(id, FoldCase(name))) return ERROR_FILE_NOT_FOUND;
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, char* className,
                   DWORD* classLength, FILETIME* lastWrite) {
    std::uintptr_t root = 0;
    const LONG result = ReadKey(key, [&](const Hive& hive, std::uint32_t id) {
        const KeyNode& k = hive.Key(id);
        if (index >= k.children.size()) return ERROR_NO_MORE_ITEMS;
        const KeyNode& child = hive.Key(k.children[index]);
        const LONG copied = CopyName(child.name, name, nameLength);
        if (copied != ERROR_SUCCESS) return copied;
        if (className && classLength) return CopyName(child.className, className, classLength);
        return ERROR_SUCCESS;
    });
    if (result == ERROR_SUCCESS && lastWrite) {
        std::lock_guard lock(State().mutex);
        if (const OpenKey* open = Resolve(key)) root = open->root;
        *lastWrite = FileTimeOfHive(root);
    }
    return result;
}

LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                   DWORD* dataLength) {
    return ReadKey(key, [&](const Hive& hive, std::uint32_t id) {
        const KeyNode& k = hive.Key(id);
        if (index >= k.values.size()) return ERROR_NO_MORE_ITEMS;
        const RegValue& value = k.values[index];
        const LONG copied = CopyName(value.name, name, nameLength);
        if (copied != ERROR_SUCCESS) return copied;
        return CopyData(value, type, data, dataLength);
    });
}

LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classLength, DWORD*, DWORD* subKeys,
                      DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                      DWORD* maxValueLength, DWORD* securityDescriptor, FILETIME* lastWrite) {
    std::uintptr_t root = 0;
    const LONG result = ReadKey(key, [&](const Hive& hive, std::uint32_t id) {
        const KeyNode& k = hive.Key(id);
        if (className && classLength) {
            const LONG copied = CopyName(k.className, className, classLength);
            if (copied != ERROR_SUCCESS) return copied;
        }
        size_t longestName = 0, longestClass = 0, longestValueName = 0, longestData = 0;
        for (const std::uint32_t childId : k.children) {
            const KeyNode& child = hive.Key(childId);
            longestName = std::max(longestName, child.name.size());
            longestClass = std::max(longestClass, child.className.size());
        }
        for (const RegValue& value : k.values) {
            longestValueName = std::max(longestValueName, value.name.size());
            longestData = std::max(longestData, value.data.size());
        }
        if (subKeys) *subKeys = static_cast<DWORD>(k.children.size());
        if (maxSubKeyLength) *maxSubKeyLength = static_cast<DWORD>(longestName);
        if (maxClassLength) *maxClassLength = static_cast<DWORD>(longestClass);
        if (values) *values = static_cast<DWORD>(k.values.size());
        if (maxValueNameLength) *maxValueNameLength = static_cast<DWORD>(longestValueName);
        if (maxValueLength) *maxValueLength = static_cast<DWORD>(longestData);
        if (securityDescriptor) *securityDescriptor = 0;
        return ERROR_SUCCESS;
    });
    if (result == ERROR_SUCCESS && lastWrite) {
        std::lock_guard lock(State().mutex);
        if (const OpenKey* open = Resolve(key)) root = open->root;
        *lastWrite = FileTimeOfHive(root);
    }
    return result;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataLength) {
    if (data && !dataLength) return ERROR_INVALID_PARAMETER;
    const std::string folded = FoldCase(valueName ? valueName : "");
    return ReadKey(key, [&](const Hive& hive, std::uint32_t id) {
        const RegValue* value = hive.FindValue(id, folded);
        if (!value) return ERROR_FILE_NOT_FOUND;
        return CopyData(*value, type, data, dataLength);
    });
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!data && size > 0) return ERROR_INVALID_PARAMETER;
    const std::string name = valueName ? valueName : "";
    if (!winreg::IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
    const std::string folded = FoldCase(name);
    return WriteKey(key, true, [&](Hive& hive, std::uint32_t id, bool& changed) {
        hive.SetValue(id, name, folded, type,
                      data ? std::string(reinterpret_cast<const char*>(data), size) : std::string());
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegGetKeySecurity(HKEY, DWORD, void*, DWORD*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegSetKeySecurity(HKEY, DWORD, const void*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegLoadKeyA(HKEY, const char*, const char*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegUnLoadKeyA(HKEY, const char*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegSaveKeyA(HKEY, const char*, const void*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegRestoreKeyA(HKEY, const char*, DWORD) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegReplaceKeyA(HKEY, const char*, const char*, const char*) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}
LONG RegNotifyChangeKeyValue(HKEY, BOOL, DWORD, void*, BOOL) {
    return ERROR_CALL_NOT_IMPLEMENTED;
}

BOOL GetComputerNameA(char* buffer, DWORD* size) {
    if (!buffer || !size) return FALSE;
    return CopyName(LocalComputerName(), buffer, size) == ERROR_SUCCESS ? TRUE : FALSE;
}

std::string RegHiveFile(HKEY root) {
    return FindRoot(root) ? HiveFile(IdOf(root)) : std::string();
}

std::string RegExportText(HKEY root, const std::string& subKey) {
    std::lock_guard lock(State().mutex);
    const std::string empty = std::string(winreg::kHeader) + "\n";
    const std::optional<std::vector<std::string>> path = winreg::SplitKeyPath(subKey);
    if (!FindRoot(root) || !path) return empty;
    const Hive& hive = ReadHive(IdOf(root));
    // Name the key as it is stored, so that the export reads back into the same key.
    std::string fullName = RootName(IdOf(root));
    std::uint32_t key = Hive::kRoot;
    for (const std::string& part : *path) {
        key = hive.FindChild(key, FoldCase(part));
        if (key == Hive::kNone) return empty;
        fullName += "\\" + hive.Key(key).name;
    }
    return winreg::ExportText(hive, key, fullName);
}

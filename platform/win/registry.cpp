#include "platform/win/registry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"
#include "platform/win/nocase.h"

namespace {

struct RegValue {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

struct RegKey {
    std::string name;
    std::string className;
    std::vector<RegValue> values;
    std::vector<RegKey> subKeys;
};

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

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

std::uintptr_t IdOf(HKEY key) {
    return reinterpret_cast<std::uintptr_t>(key);
}

const RootInfo* FindRoot(HKEY key) {
    for (const RootInfo& root : kRoots) {
        if (root.id == IdOf(key)) return &root;
    }
    return nullptr;
}

// An open key: its root and the path of components below it.
// A key created in a damaged hive is kept only in the handle until something is written
// below it, so that opening the settings never replaces a damaged file.
struct OpenKey {
    std::uintptr_t root;
    std::vector<std::string> path;
    bool pendingCreate = false;
};

struct RegistryState {
    std::mutex mutex;
    std::map<std::uintptr_t, OpenKey> open;
    std::uintptr_t nextHandle = 1;
    std::map<std::uintptr_t, RegKey> memoryHives;
    std::set<std::string> reportedDamage;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('\\', pos);
        if (end == std::string::npos) end = path.size();
        if (end > pos) parts.push_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

RegKey* FindChild(RegKey& key, const std::string& name) {
    for (RegKey& child : key.subKeys) {
        if (EqualsNoCase(child.name, name)) return &child;
    }
    return nullptr;
}

RegKey* FindKey(RegKey& root, const std::vector<std::string>& path) {
    RegKey* key = &root;
    for (const std::string& part : path) {
        key = FindChild(*key, part);
        if (!key) return nullptr;
    }
    return key;
}

RegKey& CreatePath(RegKey& root, const std::vector<std::string>& path, bool* created) {
    RegKey* key = &root;
    for (const std::string& part : path) {
        RegKey* child = FindChild(*key, part);
        if (!child) {
            key->subKeys.push_back(RegKey{part, {}, {}, {}});
            child = &key->subKeys.back();
            if (created) *created = true;
        }
        key = child;
    }
    return *key;
}

RegValue* FindValue(RegKey& key, const std::string& name) {
    for (RegValue& value : key.values) {
        if (EqualsNoCase(value.name, name)) return &value;
    }
    return nullptr;
}

// --- the export text format -----------------------------------------------------------

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string HexBytes(const std::string& data) {
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        out += Format(i == 0 ? "%02x" : ",%02x", static_cast<unsigned char>(data[i]));
    }
    return out;
}

// A string value goes out as "text" only when it reads back to the same bytes.
bool IsPlainString(const std::string& data) {
    if (data.empty() || data.back() != '\0') return false;
    const std::string text = data.substr(0, data.size() - 1);
    return text.find_first_of(std::string("\0\r\n", 3)) == std::string::npos;
}

std::string ValueLine(const RegValue& value) {
    std::string line = value.name.empty() ? "@=" : "\"" + Escape(value.name) + "\"=";
    if (value.type == REG_SZ && IsPlainString(value.data)) {
        return line + "\"" + Escape(value.data.substr(0, value.data.size() - 1)) + "\"";
    }
    if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD number;
        std::memcpy(&number, value.data.data(), 4);
        return line + Format("dword:%08x", number);
    }
    if (value.type == REG_BINARY) return line + "hex:" + HexBytes(value.data);
    return line + Format("hex(%x):", value.type) + HexBytes(value.data);
}

// Every key gets its section, so that keys without values persist too.
void WriteKey(const RegKey& key, const std::string& fullName, std::string& out) {
    out += "\n[" + fullName + "]\n";
    for (const RegValue& value : key.values) out += ValueLine(value) + "\n";
    for (const RegKey& child : key.subKeys) WriteKey(child, fullName + "\\" + child.name, out);
}

std::string HiveText(const RegKey& root, const char* rootName) {
    std::string out = std::string(kHeader) + "\n";
    for (const RegKey& child : root.subKeys) WriteKey(child, std::string(rootName) + "\\" + child.name, out);
    if (!root.values.empty()) {
        out += "\n[" + std::string(rootName) + "]\n";
        for (const RegValue& value : root.values) out += ValueLine(value) + "\n";
    }
    return out;
}

// Reads `"text"` at `pos` (escapes undone); false when it is not a complete quoted text.
bool ReadQuoted(const std::string& line, size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (++pos >= line.size()) return false;
            c = line[pos];
        }
        out.push_back(c);
    }
    return false;
}

bool ReadHex(const std::string& text, std::string& out) {
    out.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',')) ++pos;
        if (pos >= text.size()) break;
        unsigned byte = 0;
        int used = 0;
        if (std::sscanf(text.c_str() + pos, "%2x%n", &byte, &used) != 1 || used == 0) return false;
        out.push_back(static_cast<char>(byte));
        pos += static_cast<size_t>(used);
    }
    return true;
}

bool ParseValueLine(const std::string& line, RegValue& value) {
    size_t pos = 0;
    if (line.compare(0, 2, "@=") == 0) {
        value.name.clear();
        pos = 1;
    } else if (!ReadQuoted(line, pos, value.name)) {
        return false;
    }
    if (pos >= line.size() || line[pos] != '=') return false;
    const std::string rest = line.substr(pos + 1);
    if (!rest.empty() && rest[0] == '"') {
        size_t p = 0;
        std::string text;
        if (!ReadQuoted(rest, p, text) || p != rest.size()) return false;
        value.type = REG_SZ;
        value.data = text + std::string(1, '\0');
        return true;
    }
    if (rest.compare(0, 6, "dword:") == 0) {
        unsigned number = 0;
        int used = 0;
        if (std::sscanf(rest.c_str() + 6, "%8x%n", &number, &used) != 1 ||
            6 + static_cast<size_t>(used) != rest.size()) {
            return false;
        }
        const DWORD dword = number;
        value.type = REG_DWORD;
        value.data.assign(reinterpret_cast<const char*>(&dword), 4);
        return true;
    }
    if (rest.compare(0, 4, "hex:") == 0) {
        value.type = REG_BINARY;
        return ReadHex(rest.substr(4), value.data);
    }
    unsigned type = 0;
    int used = 0;
    if (std::sscanf(rest.c_str(), "hex(%x):%n", &type, &used) == 1 && used > 0) {
        value.type = type;
        return ReadHex(rest.substr(static_cast<size_t>(used)), value.data);
    }
    return false;
}

// Parses as far as the text is well formed; false when something had to be left out.
bool ParseHive(const std::string& text, const char* rootName, RegKey& root) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A hex list may go on in the next line after a trailing backslash.
        if (!lines.empty() && !lines.back().empty() && lines.back().back() == '\\' &&
            lines.back().find("=hex") != std::string::npos) {
            lines.back().pop_back();
            const size_t first = line.find_first_not_of(' ');
            lines.back() += first == std::string::npos ? "" : line.substr(first);
        } else {
            lines.push_back(line);
        }
        pos = end + 1;
    }
    size_t i = 0;
    while (i < lines.size() && lines[i].empty()) ++i;
    if (i == lines.size()) return true;
    if (lines[i] != kHeader && lines[i] != "REGEDIT4") return false;
    RegKey* current = nullptr;
    const std::string prefix = std::string(rootName);
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            if (line.back() != ']') return false;
            const std::vector<std::string> parts = SplitKeyPath(line.substr(1, line.size() - 2));
            if (parts.empty() || !EqualsNoCase(parts[0], prefix)) return false;
            current = &CreatePath(root, std::vector<std::string>(parts.begin() + 1, parts.end()), nullptr);
            continue;
        }
        RegValue value;
        if (!current || !ParseValueLine(line, value)) return false;
        if (RegValue* existing = FindValue(*current, value.name)) {
            *existing = value;
        } else {
            current->values.push_back(value);
        }
    }
    return true;
}

// --- hives ----------------------------------------------------------------------------

std::string HiveFile(std::uintptr_t root) {
    if (root == IdOf(HKEY_CURRENT_USER)) return UserFolderPath() + "/registry/HKCU.reg";
    if (root == IdOf(HKEY_LOCAL_MACHINE)) return KnownInstallDir() + "/registry/HKLM.reg";
    return {};
}

const char* RootName(std::uintptr_t root) {
    for (const RootInfo& info : kRoots) {
        if (info.id == root) return info.name;
    }
    return "Unknown";
}

RegKey LoadHive(std::uintptr_t root, bool* damaged = nullptr) {
    if (damaged) *damaged = false;
    const std::string file = HiveFile(root);
    if (file.empty()) return State().memoryHives[root];
    RegKey hive;
    std::string text;
    if (!ReadWholeFile(file, text)) return hive;
    if (!ParseHive(text, RootName(root), hive)) {
        if (damaged) *damaged = true;
        if (State().reportedDamage.insert(file).second) {
            std::fprintf(stderr, "registry: %s is damaged; the part that does not parse is ignored\n",
                         file.c_str());
        }
    }
    return hive;
}

LONG SaveHive(std::uintptr_t root, const RegKey& hive) {
    const std::string file = HiveFile(root);
    if (file.empty()) {
        State().memoryHives[root] = hive;
        return ERROR_SUCCESS;
    }
    const std::string folder = file.substr(0, file.find_last_of('/'));
    ::mkdir(folder.substr(0, folder.find_last_of('/')).c_str(), 0777);
    ::mkdir(folder.c_str(), 0777);
    return WriteFileAtomic(file, HiveText(hive, RootName(root))) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

// The root and path a handle stands for; nullopt for an unknown handle.
std::optional<OpenKey> Resolve(HKEY key) {
    if (FindRoot(key)) return OpenKey{IdOf(key), {}};
    auto it = State().open.find(IdOf(key));
    if (it == State().open.end()) return std::nullopt;
    return it->second;
}

HKEY NewHandle(OpenKey key) {
    const std::uintptr_t handle = State().nextHandle++;
    State().open[handle] = std::move(key);
    return reinterpret_cast<HKEY>(handle);
}

// Runs `action` on the key the handle stands for, saving the hive when it reports a change.
template <typename Action>
LONG WithKey(HKEY handle, Action action) {
    std::lock_guard lock(State().mutex);
    const std::optional<OpenKey> open = Resolve(handle);
    if (!open) return ERROR_INVALID_HANDLE;
    RegKey hive = LoadHive(open->root);
    RegKey* key = FindKey(hive, open->path);
    if (!key && open->pendingCreate) key = &CreatePath(hive, open->path, nullptr);
    if (!key) return ERROR_KEY_DELETED;
    bool changed = false;
    const LONG result = action(*key, changed);
    if (result == ERROR_SUCCESS && changed) return SaveHive(open->root, hive);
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

FILETIME FileTimeOfHive(std::uintptr_t root) {
    FILETIME time;
    struct stat st;
    const std::string file = HiveFile(root);
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return time;
    // 100-ns intervals since 1601-01-01.
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(st.st_mtim.tv_sec) + 11644473600ull) * 10000000ull +
        static_cast<std::uint64_t>(st.st_mtim.tv_nsec) / 100;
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
    std::optional<OpenKey> open = Resolve(parent);
    if (!open) return ERROR_INVALID_HANDLE;
    for (std::string& part : SplitKeyPath(subKey ? subKey : "")) open->path.push_back(std::move(part));
    RegKey hive = LoadHive(open->root);
    if (!FindKey(hive, open->path)) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(std::move(*open));
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY parent, const char* subKey, DWORD, const char* className, DWORD, REGSAM,
                     const void*, HKEY* result, DWORD* disposition) {
    if (!result || !subKey) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(State().mutex);
    std::optional<OpenKey> open = Resolve(parent);
    if (!open) return ERROR_INVALID_HANDLE;
    for (std::string& part : SplitKeyPath(subKey)) open->path.push_back(std::move(part));
    bool damaged = false;
    RegKey hive = LoadHive(open->root, &damaged);
    bool created = false;
    RegKey& key = CreatePath(hive, open->path, &created);
    if (created && damaged) {
        open->pendingCreate = true;
    } else if (created) {
        key.className = className ? className : "";
        const LONG saved = SaveHive(open->root, hive);
        if (saved != ERROR_SUCCESS) return saved;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(std::move(*open));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    std::lock_guard lock(State().mutex);
    if (FindRoot(key)) return ERROR_SUCCESS;
    return State().open.erase(IdOf(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegFlushKey(HKEY key) {
    return WithKey(key, [](RegKey&, bool&) { return ERROR_SUCCESS; });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    const std::vector<std::string> path = SplitKeyPath(subKey);
    return WithKey(key, [&](RegKey& parentKey, bool& changed) {
        RegKey* parent = &parentKey;
        for (size_t i = 0; i + 1 < path.size() && parent; ++i) parent = FindChild(*parent, path[i]);
        if (!parent || path.empty()) return ERROR_FILE_NOT_FOUND;
        auto it = std::find_if(parent->subKeys.begin(), parent->subKeys.end(),
                               [&](const RegKey& k) { return EqualsNoCase(k.name, path.back()); });
        if (it == parent->subKeys.end()) return ERROR_FILE_NOT_FOUND;
        if (!it->subKeys.empty()) return ERROR_ACCESS_DENIED;
        parent->subKeys.erase(it);
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY key, const char* valueName) {
    const std::string name = valueName ? valueName : "";
    return WithKey(key, [&](RegKey& k, bool& changed) {
        auto it = std::find_if(k.values.begin(), k.values.end(),
                               [&](const RegValue& v) { return EqualsNoCase(v.name, name); });
        if (it == k.values.end()) return ERROR_FILE_NOT_FOUND;
        k.values.erase(it);
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, char* className,
                   DWORD* classLength, FILETIME* lastWrite) {
    std::uintptr_t root = 0;
    const LONG result = WithKey(key, [&](RegKey& k, bool&) {
        if (index >= k.subKeys.size()) return ERROR_NO_MORE_ITEMS;
        const RegKey& child = k.subKeys[index];
        const LONG copied = CopyName(child.name, name, nameLength);
        if (copied != ERROR_SUCCESS) return copied;
        if (className && classLength) return CopyName(child.className, className, classLength);
        return ERROR_SUCCESS;
    });
    if (result == ERROR_SUCCESS && lastWrite) {
        std::lock_guard lock(State().mutex);
        if (auto open = Resolve(key)) root = open->root;
        *lastWrite = FileTimeOfHive(root);
    }
    return result;
}

LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                   DWORD* dataLength) {
    return WithKey(key, [&](RegKey& k, bool&) {
        if (index >= k.values.size()) return ERROR_NO_MORE_ITEMS;
        const RegValue& value = k.values[index];
        const LONG copied = CopyName(value.name, name, nameLength);
        if (copied != ERROR_SUCCESS) return copied;
        if (type) *type = value.type;
        if (dataLength) {
            const DWORD needed = static_cast<DWORD>(value.data.size());
            if (data && *dataLength < needed) {
                *dataLength = needed;
                return ERROR_MORE_DATA;
            }
            if (data) std::memcpy(data, value.data.data(), value.data.size());
            *dataLength = needed;
        }
        return ERROR_SUCCESS;
    });
}

LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classLength, DWORD*, DWORD* subKeys,
                      DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                      DWORD* maxValueLength, DWORD* securityDescriptor, FILETIME* lastWrite) {
    std::uintptr_t root = 0;
    const LONG result = WithKey(key, [&](RegKey& k, bool&) {
        if (className && classLength) {
            const LONG copied = CopyName(k.className, className, classLength);
            if (copied != ERROR_SUCCESS) return copied;
        }
        size_t longestName = 0, longestClass = 0, longestValueName = 0, longestData = 0;
        for (const RegKey& child : k.subKeys) {
            longestName = std::max(longestName, child.name.size());
            longestClass = std::max(longestClass, child.className.size());
        }
        for (const RegValue& value : k.values) {
            longestValueName = std::max(longestValueName, value.name.size());
            longestData = std::max(longestData, value.data.size());
        }
        if (subKeys) *subKeys = static_cast<DWORD>(k.subKeys.size());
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
        if (auto open = Resolve(key)) root = open->root;
        *lastWrite = FileTimeOfHive(root);
    }
    return result;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataLength) {
    const std::string name = valueName ? valueName : "";
    if (data && !dataLength) return ERROR_INVALID_PARAMETER;
    return WithKey(key, [&](RegKey& k, bool&) {
        const RegValue* value = FindValue(k, name);
        if (!value) return ERROR_FILE_NOT_FOUND;
        if (type) *type = value->type;
        const DWORD needed = static_cast<DWORD>(value->data.size());
        if (dataLength) {
            if (data && *dataLength < needed) {
                *dataLength = needed;
                return ERROR_MORE_DATA;
            }
            if (data) std::memcpy(data, value->data.data(), value->data.size());
            *dataLength = needed;
        }
        return ERROR_SUCCESS;
    });
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!data && size > 0) return ERROR_INVALID_PARAMETER;
    RegValue value{valueName ? valueName : "", type,
                   data ? std::string(reinterpret_cast<const char*>(data), size) : std::string()};
    return WithKey(key, [&](RegKey& k, bool& changed) {
        if (RegValue* existing = FindValue(k, value.name)) {
            existing->type = value.type;
            existing->data = value.data;
        } else {
            k.values.push_back(value);
        }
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
    if (!FindRoot(root)) return std::string(kHeader) + "\n";
    RegKey hive = LoadHive(IdOf(root));
    const std::vector<std::string> path = SplitKeyPath(subKey);
    std::string out = std::string(kHeader) + "\n";
    const RegKey* key = FindKey(hive, path);
    if (!key) return out;
    // Name the key as it is stored, so that the export reads back into the same key.
    std::string fullName = RootName(IdOf(root));
    RegKey* walk = &hive;
    for (const std::string& part : path) {
        walk = FindChild(*walk, part);
        fullName += "\\" + walk->name;
    }
    WriteKey(*key, fullName, out);
    return out;
}

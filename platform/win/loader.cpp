#include "platform/win/loader.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <variant>
#include <vector>

#include "platform/win/known_folders.h"
#include "platform/win/nocase.h"

namespace {

std::string ProgramFolder() {
    const std::string exe = ProgramFilePath();
    const size_t sep = exe.find_last_of('/');
    return sep == std::string::npos ? std::string() : exe.substr(0, sep);
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folder's entry whose name matches case-insensitively, first in sorted order.
std::string FindLibraryNoCase(const std::string& folder, const std::string& name) {
    std::vector<std::string> matches;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (EqualsNoCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(matches.begin(), matches.end());
    for (const std::string& match : matches) {
        if (IsRegularFile(folder + "/" + match)) return folder + "/" + match;
    }
    return {};
}

std::string FindInFolder(const std::string& folder, const std::string& name) {
    if (IsRegularFile(folder + "/" + name)) return folder + "/" + name;
    return FindLibraryNoCase(folder, name);
}

using HostRoutine = std::variant<HostCalcRoutine, HostInterfaceRoutine>;

std::map<std::uint64_t, HostRoutine>& HostRoutines() {
    static std::map<std::uint64_t, HostRoutine> routines;
    return routines;
}

template <typename Routine>
void Register(std::uint64_t id, Routine routine) {
    if (routine) {
        HostRoutines()[id] = routine;
    } else {
        HostRoutines().erase(id);
    }
}

template <typename Routine>
Routine Find(std::uint64_t id) {
    const auto it = HostRoutines().find(id);
    if (it == HostRoutines().end()) return nullptr;
    const Routine* routine = std::get_if<Routine>(&it->second);
    return routine ? *routine : nullptr;
}

}  // namespace

std::string FindModuleLibrary(std::string_view name) {
    const std::string file(name);
    if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos)
        return {};
    const std::string folder = ProgramFolder();
    if (folder.empty()) return {};
    std::string path = FindInFolder(folder, file);
    if (path.empty() && file.size() > 4 && EqualsNoCase(file.substr(file.size() - 4), ".dll")) {
        path = FindInFolder(folder, "lib" + file.substr(0, file.size() - 4) + ".so");
    }
    return path;
}

HMODULE LoadLibraryA(std::string_view name) {
    const std::string path = FindModuleLibrary(name);
    if (path.empty()) return nullptr;
    return static_cast<HMODULE>(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* GetProcAddress(HMODULE library, std::string_view name) {
    if (!library) return nullptr;
    return ::dlsym(library, std::string(name).c_str());
}

BOOL FreeLibrary(HMODULE library) {
    return library && ::dlclose(library) == 0 ? TRUE : FALSE;
}

void RegisterHostRoutine(std::uint64_t id, HostCalcRoutine routine) {
    Register(id, routine);
}
void RegisterHostRoutine(std::uint64_t id, HostInterfaceRoutine routine) {
    Register(id, routine);
}
void UnregisterHostRoutine(std::uint64_t id) {
    HostRoutines().erase(id);
}
HostCalcRoutine FindHostCalcRoutine(std::uint64_t id) {
    return Find<HostCalcRoutine>(id);
}
HostInterfaceRoutine FindHostInterfaceRoutine(std::uint64_t id) {
    return Find<HostInterfaceRoutine>(id);
}

std::optional<std::uint64_t> ParseHostRoutineId(std::string_view procName) {
    unsigned long value = 0;
    if (std::sscanf(std::string(procName).c_str(), "%lx", &value) != 1) return std::nullopt;
    return value;
}

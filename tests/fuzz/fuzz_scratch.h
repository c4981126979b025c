// A scratch folder for fuzz targets that must go through files: made once per run,
// removed with everything in it when the fuzzer exits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string& FuzzScratch(const char* name) {
    static const std::string folder = [name] {
        std::string pattern = std::string("/dev/shm/") + name + ".XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            pattern = std::string("/tmp/") + name + ".XXXXXX";
            if (!::mkdtemp(pattern.data())) std::abort();
        }
        return pattern;
    }();
    static const bool registered = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)registered;
    return folder;
}

// Points the suite's folders (installation, program, user, common data) into the scratch
// folder, so that a target reads and writes no real installation or settings. Call it
// before any library's globals are built (a constructor of high priority) where those
// globals open files of the suite. Returns the installation folder.
inline std::string FuzzInstallation(const char* name) {
    const std::string& root = FuzzScratch(name);
    const std::string install = root + "/zev";
    std::filesystem::create_directories(install + "/prog");
    std::filesystem::create_directories(install + "/pi");
    std::filesystem::create_directories(root + "/user");
    ::setenv("ZEV_INSTALL_DIR", install.c_str(), 1);
    ::setenv("ZEV_EXE_DIR", (install + "/prog").c_str(), 1);
    ::setenv("ZEV_USER_DIR", (root + "/user").c_str(), 1);
    ::setenv("ZEV_COMMONAPPDATA", root.c_str(), 1);
    return install;
}

// Writes the bytes to a file; false when it cannot be written.
inline bool FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

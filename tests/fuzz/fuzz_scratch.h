// A scratch folder for fuzz targets that must go through files: made once per run,
// removed with everything in it when the fuzzer exits.
#pragma once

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

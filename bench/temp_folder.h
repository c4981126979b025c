// A benchmark program's own temporary folder: made at its first use and removed, with all it
// holds, when the program ends (models of tens of megabytes would otherwise pile up in /tmp at
// every run).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench_detail {
inline std::string& MadeFolder() {
    static std::string made;
    return made;
}
}  // namespace bench_detail

// The folder, named `prefix` and a unique ending; the prefix of the first call counts.
inline const std::string& BenchTempFolder(const char* prefix) {
    std::string& made = bench_detail::MadeFolder();
    if (made.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        made = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(bench_detail::MadeFolder(), ignored);
        });
    }
    return made;
}

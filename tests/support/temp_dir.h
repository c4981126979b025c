// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zevtest.XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    // A fresh folder in `parent` whose name has exactly `length` characters (letters and
    // digits): where a folder lies moves a program's memory layout, which some faults follow.
    TempDir(const std::filesystem::path& parent, std::size_t length) {
        static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string name(length, 'z');
        // tries names in turn from a start that differs per process; a name taken is skipped
        for (std::size_t attempt = 0, start = static_cast<std::size_t>(::getpid()); attempt < 1000;
             ++attempt) {
            std::size_t n = start + attempt * 7919;
            for (char& c : name) {
                c = kChars[n % 36];
                n = n / 36 + attempt;
            }
            const std::string path = (parent / name).string();
            if (::mkdir(path.c_str(), 0700) == 0) {
                m_path = path;
                return;
            }
            if (errno != EEXIST) return;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    std::string Write(std::string_view name, std::string_view content) const {
        return WriteAt(*this / name, content);
    }
    // Writes a file at a full path.
    static std::string WriteAt(const std::string& file, std::string_view content) {
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    static std::string Read(const std::string& file) {
        // through the stream's buffer: a character at a time cost the document tests seconds
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in a folder, sorted: what an operation left behind.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

// Points the suite's folders (installation, user, common application data) at temporary
// folders for one test and restores the environment afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

class ZevFolders {
public:
    ZevFolders() {
        std::filesystem::create_directories(install());
        std::filesystem::create_directories(user());
        Set("ZEV_INSTALL_DIR", install());
        Set("ZEV_USER_DIR", user());
        Set("ZEV_COMMONAPPDATA", m_root.path());
        Unset("ZEV_EXE_DIR");
    }
    ~ZevFolders() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    ZevFolders(const ZevFolders&) = delete;
    ZevFolders& operator=(const ZevFolders&) = delete;

    // The installation folder is named "zev" below the common folder, as installed.
    std::string install() const { return m_root / "zev"; }
    std::string user() const { return m_root / "user"; }
    const std::string& root() const { return m_root.path(); }

    // The suite's programs and data from the folders given (the build's installation image),
    // with a temporary folder of this test's own.
    void UseInstalled(const std::string& programs, const std::string& install) {
        Set("ZEV_EXE_DIR", programs);
        Set("ZEV_INSTALL_DIR", install);
        std::filesystem::create_directories(root() + "/tmp");
        Set("TMPDIR", root() + "/tmp");
    }

    void Set(const std::string& name, const std::string& value) {
        Remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Remember(name);
        ::unsetenv(name.c_str());
    }

private:
    void Remember(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    TempDir m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

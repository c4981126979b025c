// Fixtures of the converter tests: an installation with the shipped module descriptors and
// template positions, and a position of another program saved in a folder of its own.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

// The descriptors and templates as installed, and the module library the descriptors name
// (the registry offers only modules whose library is in the program folder).
inline void InstallConverterData(const std::string& install) {
    namespace fs = std::filesystem;
    for (const char* folder : {"pi", "Vorlagen"}) {
        fs::create_directories(install + "/" + folder);
        for (const auto& entry : fs::directory_iterator(SourcePath(std::string("data/") + folder)))
            fs::copy_file(entry.path(), install + "/" + folder + "/" + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing);
    }
    fs::create_directories(install + "/prog");
    TempDir::WriteAt(install + "/prog/libKesbran.so", "");
}

// A position of another program: its input, loads and result elements, saved at `path`.
class ForeignPosition {
public:
    ForeignPosition(const std::string& path, const char* progname, const char* modulename) : path(path) {
        m_doc = ZVDOM_CreateDoc(path);
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        ZVDOM_SetString(root, "progname", progname);
        ZVDOM_SetString(root, "modulename", modulename);
        ZVDOM_SetString(root, "version", "2017.01");
        input = ZVDOM_AddChildElement(root, "input");
        loads = ZVDOM_AddChildElement(root, "loads");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(input, "progname", progname);
        ZVDOM_SetString(input, "modulename", modulename);
        ZVDOM_SetInt(input, "Version", 1);
        ZVDOM_SetInt(input, "Pos", 1);
    }
    ~ForeignPosition() { ZVDOM_CloseDoc(m_doc); }
    ForeignPosition(const ForeignPosition&) = delete;
    ForeignPosition& operator=(const ForeignPosition&) = delete;

    bool Save() const { return ZVDOM_SaveDocAs(m_doc, path) != FALSE; }
    ZVHANDLE Document() const { return m_doc; }

    std::string path;
    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

// The shipped materials, descriptors and templates in the test's installation, and a folder
// for the positions.
class ConverterInstall : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallConverterData(folders.install());
        std::filesystem::create_directories(positions());
    }
    std::string positions() const { return folders.root() + "/positions"; }
    std::string Position(const std::string& name) const { return positions() + "/" + name; }
    // The files of the positions folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(positions()))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

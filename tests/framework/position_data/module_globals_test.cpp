#include "framework/position_data/module_globals.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/win/loader.h"
#include "tests/framework/position_data/position_data_fixture.h"
#include "tests/support/build_paths.h"

namespace {

std::vector<std::string> LogTags(const std::string& path) {
    std::vector<std::string> tags;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::string::size_type end = line.find("] ");
        if (end != std::string::npos) tags.push_back(line.substr(end + 2));
    }
    return tags;
}

std::size_t FirstWith(const std::vector<std::string>& tags, const std::string& prefix) {
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (tags[i].starts_with(prefix)) return i;
    return tags.size();
}

TEST(ModuleGlobals, ALoadedLibraryBuildsItsGlobalsInTheOneOrder) {
    ZevFolders folders;
    folders.Set("ZEV_EXE_DIR", ProgramPath("prog"));
    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    const std::string pi = folders.install() + "/pi";
    std::filesystem::create_directories(pi);
    const ZVHANDLE doc = ZVDOM_CreateDoc("pi");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "shortProgName", "FIXG");
    ZVDOM_SetString(root, "shortModuleName", "G1");
    ZVDOM_SetInt(root, "bModularisieren", 1);
    ZVDOM_SetString(ZVDOM_AddChildElement(root, "interface"), "DLLName", "FixGlobals.dll");
    ZVDOM_AddChildElement(root, "icon");
    ZVDOM_AddChildElement(root, "additionalFiles");
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, pi + "/FIXGG1.pi"));
    ZVDOM_CloseDoc(doc);

    const HMODULE library = LoadLibraryA("FixGlobals.dll");
    ASSERT_NE(library, nullptr);
    // The registry was read while the library loaded, not when first asked.
    std::filesystem::remove_all(pi);
    auto knows = reinterpret_cast<int (*)(const char*, const char*)>(GetProcAddress(library, "knowsModule"));
    ASSERT_NE(knows, nullptr);
    EXPECT_EQ(knows("FIXG", "G1"), 1);
    FreeLibrary(library);
    SetMessageBoxHandler(nullptr);

    const std::vector<std::string> tags = LogTags(folders.user() + "/startup.log");
    const std::size_t app = FirstWith(tags, "CFixApp():");
    const std::size_t settings = FirstWith(tags, "CRegSettings():");
    const std::size_t materials = FirstWith(tags, "CMateHandler():");
    const std::size_t profiles = FirstWith(tags, "CStdProfile():");
    ASSERT_LT(profiles, tags.size());
    EXPECT_LT(app, settings);
    EXPECT_LT(settings, materials);
    EXPECT_LT(materials, profiles);
}

}  // namespace

// The registry's hive files go through the file services: a hive that is not a regular file
// reads as empty, never makes a call wait, and is kept aside, not replaced, before the
// first write.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/registry.h"
#include "tests/support/named_pipe.h"
#include "tests/support/save_steps.h"
#include "tests/support/zev_folders.h"

namespace {

TEST(RegistryFiles, AHiveThatIsAPipeIsNeitherWaitedOnNorOverwritten) {
    struct Case {
        const char* what;
        HKEY root;
        std::function<std::string(const ZevFolders&)> hive;
    };
    const Case cases[] = {
        {"current user", HKEY_CURRENT_USER,
         [](const ZevFolders& f) { return f.user() + "/registry/HKCU.reg"; }},
        {"local machine", HKEY_LOCAL_MACHINE,
         [](const ZevFolders& f) { return f.install() + "/registry/HKLM.reg"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZevFolders folders;
        const std::string hive = c.hive(folders);
        std::filesystem::create_directories(std::filesystem::path(hive).parent_path());
        MakeNamedPipe(hive);
        LONG opened = -1, created = -1, set = -1;
        ExpectReturnsWithoutWaitingOn(hive, [&] {
            HKEY key = nullptr;
            opened = RegOpenKeyExA(c.root, "SOFTWARE\\ZEV", 0, KEY_READ, &key);
            if (opened == ERROR_SUCCESS) RegCloseKey(key);
            created = RegCreateKeyExA(c.root, "SOFTWARE\\ZEV", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      nullptr);
            if (created == ERROR_SUCCESS) {
                const BYTE one[] = {'1', 0};
                set = RegSetValueExA(key, "x", 0, REG_SZ, one, sizeof one);
                RegCloseKey(key);
            }
        });
        EXPECT_EQ(opened, ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(created, ERROR_SUCCESS);
        EXPECT_EQ(set, ERROR_SUCCESS);
        // The pipe moved aside under a new name; the hive is a file of its own now.
        EXPECT_TRUE(std::filesystem::is_regular_file(hive));
        int pipesAside = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(hive).parent_path())) {
            const std::string name = entry.path().string();
            if (name.starts_with(hive + ".damaged-") && entry.is_fifo()) ++pipesAside;
        }
        EXPECT_EQ(pipesAside, 1);
    }
}

TEST(RegistryFiles, AChangedHiveReachesTheDisk) {
    ZevFolders folders;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\ZEV", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const BYTE one[] = {'1', 0};
    EXPECT_EQ(
        SaveStepsOf([&] { EXPECT_EQ(RegSetValueExA(key, "x", 0, REG_SZ, one, sizeof one), ERROR_SUCCESS); }),
        kOneDurableSave);
    RegCloseKey(key);
}

}  // namespace

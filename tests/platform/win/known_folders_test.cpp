#include "platform/win/known_folders.h"

#include <gtest/gtest.h>

#include "tests/support/zev_folders.h"

namespace {

TEST(KnownFolders, EnvironmentOverridesAndDefaults) {
    ZevFolders folders;
    EXPECT_EQ(KnownInstallDir(), folders.install());
    EXPECT_EQ(ProgramFilePath(), folders.install() + "/prog/win_test");
    EXPECT_EQ(UserFolderPath(), folders.user());
    EXPECT_EQ(ShellFolderPath(CSIDL_COMMON_APPDATA), folders.root());
    EXPECT_EQ(ShellFolderPath(CSIDL_COMMON_DOCUMENTS), folders.root() + "/Documents");
    EXPECT_EQ(ShellFolderPath(CSIDL_PROGRAM_FILESX86), folders.root());
    EXPECT_EQ(ShellFolderPath(99), "");

    folders.Set("ZEV_EXE_DIR", "/opt/x/bin/");
    EXPECT_EQ(ProgramFilePath(), "/opt/x/bin/win_test");
    EXPECT_EQ(KnownInstallDir(), folders.install());  // the installation override still holds
    folders.Unset("ZEV_INSTALL_DIR");
    EXPECT_EQ(KnownInstallDir(), "/opt/x");
    folders.Unset("ZEV_COMMONAPPDATA");
    EXPECT_EQ(ShellFolderPath(CSIDL_COMMON_APPDATA), "/opt");

    folders.Unset("ZEV_USER_DIR");
    folders.Set("XDG_CONFIG_HOME", "/home/u/cfg");
    EXPECT_EQ(UserFolderPath(), "/home/u/cfg/zev");
    EXPECT_EQ(ShellFolderPath(CSIDL_APPDATA), "/home/u/cfg");
    folders.Set("TMPDIR", "/var/tmp/");
    EXPECT_EQ(TempFolderPath(), "/var/tmp");
    folders.Unset("TMPDIR");
    EXPECT_EQ(TempFolderPath(), "/tmp");
}

TEST(KnownFolders, ProgramPathFallsBackToTheRunningProgram) {
    ZevFolders folders;
    folders.Unset("ZEV_INSTALL_DIR");
    const std::string self = ProgramFilePath();
    EXPECT_EQ(self.substr(self.find_last_of('/') + 1), "win_test");
    EXPECT_EQ(self.front(), '/');
}

}  // namespace

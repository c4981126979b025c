#include <cstring>

#include <gtest/gtest.h>

#include "platform/rtfx/rtfx.h"
#include "platform/win/registry.h"
#include "tests/support/zev_folders.h"

namespace {

TEST(RtfQuery, SettingsAreStoredAndReadBack) {
    ZevFolders folders;
    char buffer[255] = "Vorbelegung";
    EXPECT_EQ(RtfQuery("gets/Customer0", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "Vorbelegung");  // nothing stored: the caller's default stays

    char line[] = "Ingenieurbüro Muster";
    EXPECT_EQ(RtfQuery("sets/Customer0", line, 0), 1);
    EXPECT_EQ(RtfQuery("gets/Customer0", buffer, sizeof buffer), static_cast<int>(std::strlen(line)));
    EXPECT_STREQ(buffer, line);
    EXPECT_NE(TempDir::Read(RegHiveFile(HKEY_CURRENT_USER)).find("[HKEY_CURRENT_USER\\software\\ZEV\\ZEVRTFX]"),
              std::string::npos);

    char small[5];
    EXPECT_EQ(RtfQuery("gets/Customer0", small, sizeof small), 4);
    EXPECT_STREQ(small, "Inge");
}

TEST(RtfQuery, DefaultsAndInstallationAnswers) {
    ZevFolders folders;
    char buffer[260] = {};
    EXPECT_GT(RtfQuery("gets/Lister", buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), folders.install() + "/prog/velmir");
    EXPECT_GT(RtfQuery("vorlage", buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), folders.install() + "/Standard Vorlage.rtf");
    char vorlage[] = "/p/Meine Vorlage.rtf";
    RtfQuery("sets/Vorlage", vorlage, 0);
    RtfQuery("vorlage", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, vorlage);
    RtfQuery("gets/Vorlage", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, vorlage);
    RtfQuery("Common", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folders.install() + "/");
    RtfQuery("ProductVersion/TRAMVEL", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "2017,1");

    std::strcpy(buffer, "unchanged");
    EXPECT_EQ(RtfQuery("gets/Unknown", buffer, sizeof buffer), 0);
    EXPECT_EQ(RtfQuery("sets/Unknown", buffer, 0), 0);
    EXPECT_EQ(RtfQuery(nullptr, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "unchanged");
}

}  // namespace

#include <cstring>
#include <fstream>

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
    EXPECT_NE(
        TempDir::Read(RegHiveFile(HKEY_CURRENT_USER)).find("[HKEY_CURRENT_USER\\software\\ZEV\\ZEVRTFX]"),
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

namespace {

TEST(RtfQuery, CurrentFileKeysFollowTheLastAnnouncement) {
    ZevFolders folders;
    RtfAnnounce("");
    char buffer[260] = "leer";
    for (const char* key : {"file/f", "file/fe", "file/dpf"})
        EXPECT_EQ(RtfQuery(key, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "leer");

    RtfAnnounce("kesbran.dll \"/projekt/pos.v2/Anschluss 1.zvx\"");
    const struct {
        const char* key;
        const char* answer;
    } cases[] = {
        {"file/fe", "/projekt/pos.v2/Anschluss 1.zvx"},
        {"file/f", "/projekt/pos.v2/Anschluss 1"},
        {"file/dpf", "/projekt/pos.v2/Anschluss 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RtfQuery(c.key, buffer, sizeof buffer), static_cast<int>(std::strlen(c.answer)));
        EXPECT_STREQ(buffer, c.answer);
    }
    RtfAnnounce("tramvel.dll \"/projekt/ohne.punkt/wand\"");
    RtfQuery("file/f", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "/projekt/ohne.punkt/wand");  // a dot in a folder is no extension
    RtfAnnounce("");
}

TEST(RtfQuery, GlobalProfileDatabaseAndTheUsersChoice) {
    ZevFolders folders;
    char buffer[520] = "vorher";
    EXPECT_EQ(RtfQuery("gets/Profil2", buffer, sizeof buffer), 0);  // not installed
    EXPECT_STREQ(buffer, "vorher");
    std::ofstream(folders.install() + "/profil.kvw") << "x";
    EXPECT_GT(RtfQuery("gets/Profil2", buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), folders.install() + "/profil.kvw");

    EXPECT_EQ(RtfQuery("getp/Profil2", buffer, 260), 0);
    char chosen[] = "/daten/eigene.kvw";
    EXPECT_EQ(RtfQuery("setp/Profil2", chosen, 0), 1);
    EXPECT_EQ(RtfQuery("getp/Profil2", buffer, 260), static_cast<int>(std::strlen(chosen)));
    EXPECT_STREQ(buffer, chosen);
    RtfQuery("gets/Profil2", buffer, sizeof buffer);  // the installation's database stays apart
    EXPECT_EQ(std::string(buffer), folders.install() + "/profil.kvw");

    RtfQuery("prog/dp", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folders.install() + "/prog/");
}

TEST(RtfQuery, OptionCallAnswersItsValue) {
    ZevFolders folders;
    char none[1] = "";
    EXPECT_EQ(RtfQuery("Option/call", none, 0), 0);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "software\\ZEV\\ZEVRTFX", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const char one[] = "1";
    RegSetValueExA(key, "call", 0, REG_SZ, reinterpret_cast<const BYTE*>(one), sizeof one);
    RegCloseKey(key);
    EXPECT_EQ(RtfQuery("Option/call", none, 0), 1);
}

}  // namespace

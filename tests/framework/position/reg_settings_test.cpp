#include "framework/position/reg_settings.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/system/file_system.h"
#include "framework/system/registry.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/folder_picker.h"
#include "platform/ui/message_box.h"
#include "tests/support/zev_folders.h"

namespace {

namespace fs = std::filesystem;

class RegSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousBox = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHandler(std::move(previousBox)); }

    static void Write(HKEY root, const char* key, const char* name, const std::string& text) {
        CRegistry reg;
        reg.Connect(root);
        ASSERT_TRUE(reg.CreateKey(key));
        ASSERT_TRUE(reg.SetString(name, text));
    }
    static void WriteDWord(const char* key, const char* name, DWORD value) {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.CreateKey(key));
        ASSERT_TRUE(reg.SetDWord(name, value));
    }
    static bool KeyExists(const char* key) {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        return reg.OpenKey(key, KEY_READ);
    }

    ZevFolders folders;
    std::vector<std::string> boxes;
    MessageBoxHandler previousBox;
};

TEST_F(RegSettingsTest, DefaultsOnAnEmptyRegistry) {
    CRegSettings settings;
    EXPECT_EQ(settings.m_strBaseKey, "software\\ZEV\\Mirbel2005");
    EXPECT_EQ(settings.m_strProjectDir, "");
    EXPECT_EQ(settings.m_strUserName, "");
    EXPECT_EQ(settings.m_strDefaultNorm, "DIN");
    EXPECT_EQ(settings.m_dwDispFlags, 127u);
    EXPECT_EQ(settings.m_dwMainSplitterPos, 200u);
    EXPECT_EQ(settings.m_dwLeftSplitterPos, 540u);
    EXPECT_EQ(settings.m_dwLeftTopSplitterPos, 210u);
    EXPECT_EQ(settings.m_dwPosListCol, 31u);
    EXPECT_TRUE(settings.m_bShowInfoScreen);
    EXPECT_TRUE(settings.m_arrProjectLRU.empty());
    EXPECT_EQ(settings.m_strLister, folders.install() + "/prog/velmir");
    EXPECT_EQ(settings.m_strVorlage, folders.install() + "/Standard Vorlage.rtf");
    EXPECT_EQ(settings.m_dProgCenterVersion, 2.42);
    int flag = -1;
    settings.GetInt("", "bLeftSplitterVertical", &flag, 7);
    EXPECT_EQ(flag, 0);  // written because "leftTopSplitterPos" was missing

    struct Case {
        const char* subKey;
        const char* name;
        int expected;
    };
    const Case defaults[] = {{"", "bWevo", 0},
                             {"", "bLTWarning", 1},
                             {"", "rgb3", 16777215},
                             {"Wevo", "iZoom", 9},
                             {"Wevo", "symbolDlgPosX", 300}};
    for (const auto& c : defaults) {
        SCOPED_TRACE(c.name);
        int value = -1;
        settings.GetInt(c.subKey, c.name, &value, c.expected);
        EXPECT_EQ(value, c.expected);
    }
    EXPECT_FALSE(KeyExists("software\\ZEV\\Mirbel2005\\Wevo"));  // getters never create keys
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RegSettingsTest, StartupLogCheckPoints) {
    CRegSettings settings;
    const std::string log = TempDir::Read(folders.user() + "/startup.log");
    size_t pos = 0;
    for (const char* point : {"CRegSettings():29\n", "CRegSettings():50\n", "CRegSettings():66\n",
                              "CRegSettings():86\n", "CRegSettings():121\n"}) {
        SCOPED_TRACE(point);
        pos = log.find(point, pos);
        EXPECT_NE(pos, std::string::npos);
    }
}

TEST_F(RegSettingsTest, TheDefaultCodeIsTheStartSystemValue) {
    Write(HKEY_CURRENT_USER, kStartSystemKey, "defaultNorm", "ECNA");
    Write(HKEY_CURRENT_USER, kSettingsKey, "defaultNorm", "SIA");
    CRegSettings settings;
    EXPECT_EQ(settings.GetDefaultNorm(), "ECNA");
    settings.m_strDefaultNorm.clear();
    EXPECT_EQ(settings.GetDefaultNorm(), "DIN");
}

TEST_F(RegSettingsTest, ReadsStoredValues) {
    Write(HKEY_CURRENT_USER, kStartSystemKey, "ProjectDir", "/p/Projekte");
    Write(HKEY_CURRENT_USER, kStartSystemKey, "Name", "Muster");
    Write(HKEY_CURRENT_USER, kStartSystemKey, "defaultNorm", "");
    WriteDWord(kSettingsKey, "mainSplitterPos", 333);
    WriteDWord(kSettingsKey, "leftSplitterPos", 444);
    WriteDWord(kSettingsKey, "dispFlags", 5);
    Write(HKEY_CURRENT_USER, kSettingsKey, "bShowInfoScreen", "0");
    char line[] = "Zimmerei Holzmann";
    RtfQuery("sets/Customer2", line, 0);
    {
        CRegSettings settings;
        EXPECT_EQ(settings.m_strProjectDir, "/p/Projekte");
        EXPECT_EQ(settings.m_strUserName, "Muster");
        EXPECT_EQ(settings.m_strDefaultNorm, "DIN");  // stored empty
        EXPECT_EQ(settings.GetDefaultNorm(), "DIN");
        EXPECT_EQ(settings.m_dwDispFlags, 5u);
        // Without "leftTopSplitterPos" the stored splitter positions are reset.
        EXPECT_EQ(settings.m_dwMainSplitterPos, 200u);
        EXPECT_EQ(settings.m_dwLeftSplitterPos, 540u);
        EXPECT_FALSE(settings.m_bShowInfoScreen);
        EXPECT_EQ(settings.m_strCustomer[2], "Zimmerei Holzmann");
    }
    WriteDWord(kSettingsKey, "mainSplitterPos", 333);
    WriteDWord(kSettingsKey, "leftTopSplitterPos", 111);
    CRegSettings settings;
    EXPECT_EQ(settings.m_dwMainSplitterPos, 333u);
    EXPECT_EQ(settings.m_dwLeftTopSplitterPos, 111u);
}

TEST_F(RegSettingsTest, TypedGettersAndSetters) {
    CRegSettings settings;
    EXPECT_TRUE(settings.SetString("Wevo", "zevMacroFile", "/z/VBScriptZEV.bas"));
    EXPECT_TRUE(KeyExists("SOFTWARE\\zev\\MIRBEL2005\\wevo"));
    std::string text;
    settings.GetString("Wevo", "zevMacroFile", &text, "dflt");
    EXPECT_EQ(text, "/z/VBScriptZEV.bas");
    settings.GetString("Wevo", "missing", &text, "dflt");
    EXPECT_EQ(text, "dflt");
    settings.GetString("LGV", "ZEV Eingabe", &text, "deutsch", "software\\ZEV");
    EXPECT_EQ(text, "deutsch");
    settings.SetString("LGV", "ZEV Eingabe", "französisch", "software\\ZEV");
    settings.GetString("LGV", "ZEV Eingabe", &text, "deutsch", "software\\ZEV");
    EXPECT_EQ(text, "französisch");

    struct Case {
        const char* stored;
        int expected;
    };
    const Case ints[] = {{"12abc", 12}, {"abc", 4}, {" -7", -7}, {"", 4}, {"+3", 3}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.stored);
        settings.SetString("", "iValue", c.stored);
        int value = 0;
        settings.GetInt("", "iValue", &value, 4);
        EXPECT_EQ(value, c.expected);
    }
    EXPECT_TRUE(settings.SetInt("", "formatOutput", 2));
    int format = 0;
    settings.GetInt("", "formatOutput", &format, 0);
    EXPECT_EQ(format, 2);
    EXPECT_TRUE(settings.SetDouble("", "dValue", 0.125));
    settings.GetString("", "dValue", &text, "");
    EXPECT_EQ(text, "0.125");
    double d = 0;
    settings.GetDouble("", "dValue", &d, 1.0);
    EXPECT_EQ(d, 0.125);
    settings.GetDouble("", "missing", &d, 1.5);
    EXPECT_EQ(d, 1.5);
}

TEST_F(RegSettingsTest, SetterReportsAKeyThatCannotBeCreated) {
    // A file where the hive's folder belongs: nothing can be written.
    fs::create_directories(folders.user());
    std::ofstream(folders.user() + "/registry") << "in the way";
    CRegSettings settings;
    boxes.clear();
    EXPECT_FALSE(settings.SetInt("Wevo", "iZoom", 3));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Fehler beim Anlegen des Registry-Schlüssels 'iZoom' in 'software\\ZEV\\Mirbel2005\\Wevo'");
}

TEST_F(RegSettingsTest, ExpandRegistryMacro) {
    Write(HKEY_LOCAL_MACHINE, kStartSystemKey, "Dir", "/opt/zev");
    Write(HKEY_CURRENT_USER, "software\\ZEV\\X", "Tool", "/u/tool");
    CRegSettings settings;
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"[$HLM\\software\\ZEV\\Kalvion\\Dir]\\bin\\p.exe", "/opt/zev\\bin\\p.exe"},
        {"[$HCU\\software\\ZEV\\X\\Tool] -x", "/u/tool -x"},
        {"[$HCU\\software\\ZEV\\X\\Missing]\\p.exe", "\\p.exe"},
        {"plain\\path.exe", "plain\\path.exe"},
        // Only the macro's span changes, even where its text appears again.
        {"[$HCU\\software\\ZEV\\X\\Tool]/software\\ZEV\\X\\Tool", "/u/tool/software\\ZEV\\X\\Tool"},
        {"[$HCU\\a\\b] and [$HCU\\software\\ZEV\\X\\Tool]", " and [$HCU\\software\\ZEV\\X\\Tool]"},
        {"[$unclosed", "[$unclosed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        settings.ExpandRegistryMacro(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(RegSettingsTest, RecentProjectsAndRelativePaths) {
    CRegSettings settings;
    settings.m_arrProjectLRU = {"c:\\p1", "C:\\P2"};
    settings.AddRecentProject("C:\\P1");
    std::vector<std::string> list;
    EXPECT_EQ(settings.GetRecentProjects(&list), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"C:\\P1", "C:\\P2"}));

    settings.m_strProjectDir = "C:\\Proj\\";
    std::string path = "c:\\proj\\a\\b.zvx";
    EXPECT_TRUE(settings.MakeProjectRelative(path));
    EXPECT_EQ(path, "a\\b.zvx");
    path = "D:\\x";
    EXPECT_FALSE(settings.MakeProjectRelative(path));
    EXPECT_EQ(path, "D:\\x");
    path = "C:\\Project\\x";
    EXPECT_FALSE(settings.MakeProjectRelative(path));
    settings.m_strProjectDir = "/p";
    std::string name = "Pos 1.zvx";
    EXPECT_EQ(settings.GetProjectPath(name), 1);
    EXPECT_EQ(name, "/p/Pos 1.zvx");
}

TEST_F(RegSettingsTest, SaveWritesTheMembersBack) {
    {
        CRegSettings settings;
        settings.m_strUserName = "Muster";
        settings.m_arrProjectLRU = {"/p/a", "/p/b"};
        settings.m_dwPosListCol = 15;
        settings.m_bShowInfoScreen = FALSE;
        settings.m_strCustomer[0] = "Kopfzeile";
        settings.m_bSave = TRUE;
    }
    CRegSettings settings;
    EXPECT_EQ(settings.m_strUserName, "Muster");
    EXPECT_EQ(settings.m_arrProjectLRU, (std::vector<std::string>{"/p/a", "/p/b"}));
    EXPECT_EQ(settings.m_dwPosListCol, 15u);
    EXPECT_FALSE(settings.m_bShowInfoScreen);
    EXPECT_EQ(settings.m_strCustomer[0], "Kopfzeile");
}

TEST_F(RegSettingsTest, ProjectDirFromRegistryPickerOrDocuments) {
    TempDir projects;
    folders.Set("HOME", folders.root() + "/home");
    std::vector<FolderPickerRequest> requests;
    std::optional<std::string> answer = projects.path();
    auto previous = SetFolderPickerHandler([&](const FolderPickerRequest& r) {
        requests.push_back(r);
        return answer;
    });
    CRegSettings settings;
    EXPECT_EQ(settings.GetProjectDir(), projects.path());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title,
              "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen");
    EXPECT_EQ(settings.GetProjectDir(), projects.path());  // exists now: no second question
    EXPECT_EQ(requests.size(), 1u);

    settings.m_strProjectDir = "/does/not/exist";
    answer.reset();
    EXPECT_EQ(settings.GetProjectDir(), folders.root() + "/home/Documents");
    EXPECT_TRUE(fs::is_directory(folders.root() + "/home/Documents"));

    Write(HKEY_LOCAL_MACHINE, kStartSystemKey, "ProjectDir", projects.path());
    settings.m_strProjectDir.clear();
    EXPECT_EQ(settings.GetProjectDir(), projects.path());
    EXPECT_EQ(requests.size(), 2u);
    SetFolderPickerHandler(std::move(previous));
}

TEST_F(RegSettingsTest, ProjectCentreVersionFromItsDescriptor) {
    fs::create_directories(folders.install() + "/pi");
    std::ofstream(folders.install() + "/pi/Dorvanel.pi")
        << "<?xml version=\"1.0\"?>\n<root progname=\"ZPZ\" modulename=\"x\" version=\"1\" "
           "progVersion=\"3.5\"/>\n";
    CRegSettings settings;
    EXPECT_EQ(settings.m_dProgCenterVersion, 3.5);
}

TEST_F(RegSettingsTest, ListFolderFilesWalksTheTree) {
    TempDir dir;
    dir.Write("a.txt", "12345");
    fs::create_directories(dir / "sub");
    dir.Write("sub/b.txt", "");
    std::vector<std::string> lines;
    ListFolderFiles(dir.path(), &lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], dir.path());
    EXPECT_EQ(lines[1].substr(0, 1), "\t");
    EXPECT_EQ(lines[1].substr(19), "        5 a.txt");
    EXPECT_EQ(lines[2], dir / "sub");
    EXPECT_EQ(lines[3].substr(19), "        0 b.txt");
}

TEST_F(RegSettingsTest, CollectSupportInfoListsTheFiles) {
    TempDir work;
    CKeepCurDir keep;
    ASSERT_TRUE(CFileSystem().SetCurrentDir(work.path()));
    Write(HKEY_CURRENT_USER, kStartSystemKey, "userProfil", "/p/userProfil.kvw");
    CRegSettings settings;
    settings.SetInt("", "bAddInfo", 0);
    std::vector<std::string> files{"first"};
    settings.CollectSupportInfo(&files);
    EXPECT_EQ(files, (std::vector<std::string>{"first", folders.install() + "/Standard Vorlage.rtf",
                                               settings.m_strUserMatDoc, "/p/userProfil.kvw"}));

    settings.SetInt("", "bAddInfo", 1);
    boxes.clear();
    files.clear();
    settings.CollectSupportInfo(&files);
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files[3], "localMachine.reg");
    EXPECT_EQ(files[5], folders.user() + "/zev.ini");
    EXPECT_EQ(files[6], "version.dat");
    // The information box, then one "Error" box per export: no export tool is installed.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0],
              "Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern.");
    const std::string version = TempDir::Read(work / "version.dat");
    EXPECT_EQ(version.substr(0, folders.install().size() + 1), folders.install() + "\n");
    // the start-up log is the user's, not the installation's
    EXPECT_EQ(version.find("startup.log\n"), std::string::npos);
}

}  // namespace

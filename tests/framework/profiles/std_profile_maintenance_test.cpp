#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/profiles/std_profile.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "tests/framework/profiles/profile_fixture.h"
#include "tests/support/save_steps.h"

namespace {

using Names = std::vector<std::string>;

// The members of one folder of a database file, in stored order, sub-folders marked "/".
Names Members(const std::string& file, const std::string& folder) {
    const int db = KVR_DB_Open(file, 0);
    Names out;
    std::string name;
    for (int kind = KVR_DB_GetFirstFolderMember(db, folder, name); kind != -1;
         kind = KVR_DB_GetNextFolderMember(db, name))
        out.push_back(kind == 0 ? name : name + "/");
    KVR_DB_Close(db);
    return out;
}

class ProfileMaintenance : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            m_questions.push_back(r);
            return m_answer;
        });
        // The editor stand-in notes its arguments.
        std::filesystem::create_directories(m_folders.install() + "/prog");
        const std::string editor = m_folders.install() + "/prog/ranvik2";
        std::ofstream(editor) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << ArgsFile() << "\"\n";
        ::chmod(editor.c_str(), 0755);
    }
    void TearDown() override { SetMessageBoxHandler(std::move(m_previous)); }
    std::string ArgsFile() const { return m_folders.root() + "/editor-args.txt"; }
    std::pair<int, int> Find(CStdProfile& c, const char* folder, const char* name) {
        int f = -1, p = -1;
        c.FindProfile(folder, name, f, p);
        return {f, p};
    }

    int m_answer = IDYES;
    std::vector<MessageBoxRequest> m_questions;
    MessageBoxHandler m_previous;
};

TEST_F(ProfileMaintenance, CopiesAProfileIntoAnotherDatabase) {
    CStdProfile c;
    const auto [f, p] = Find(c, "Stahl\\HEB", "HEB 200");
    const std::string target = m_folders.root() + "/kopie.kvw";
    c.CopyProfileToDatabase(f, p, target, "\\Kopie", FALSE);  // without create: no file
    EXPECT_FALSE(std::filesystem::exists(target));
    c.CopyProfileToDatabase(f, p, target, "\\Kopie", TRUE);
    c.CopyProfileToDatabase(f, 99, target, "\\Kopie", TRUE);
    EXPECT_EQ(Members(target, ""), Names{"Kopie/"});
    EXPECT_EQ(Members(target, "\\Kopie"), Names{"HEB 200"});
}

TEST_F(ProfileMaintenance, ExportCreatesEachFolderOfTheTargetPath) {
    CStdProfile c;
    const std::string target = m_folders.root() + "/export.kvw";
    EXPECT_EQ(c.ExportProfile("Stahl\\HEB", "HEB 200", target, -1, "Stahl\\Eigene\\HEB 200"), 0);
    EXPECT_EQ(Members(target, ""), Names{"Stahl/"});
    EXPECT_EQ(Members(target, "\\Stahl"), Names{"Eigene/"});
    EXPECT_EQ(Members(target, "\\Stahl\\Eigene"), Names{"HEB 200"});
    EXPECT_EQ(c.ExportProfile("Flach", "Fl 50x5", target, -1, ""), 0);
    EXPECT_EQ(c.ExportProfileToRoot("", "U1", target), 0);  // found by name in the user database
    EXPECT_EQ(Members(target, ""), (Names{"Stahl/", "Fl 50x5", "U1"}));
    const int db = KVR_DB_Open(target, 0), o = KVR_PRO_Create();
    ASSERT_NE(KVR_DB_GetProject(db, "\\U1", o), -1);
    Gqs g{};
    KVR_PRO_GetResultGqs(o, &g);
    EXPECT_DOUBLE_EQ(g.A, 12.0);  // the 3 x 4 rectangle
    KVR_PRO_Delete(o);
    KVR_DB_Close(db);
}

TEST_F(ProfileMaintenance, AUserProfileGoesToTheEditorWithoutAQuestion) {
    CStdProfile c;
    const auto [f, p] = Find(c, "Eigene", "R");
    c.EditInProfileEditor(f, p, TRUE, FALSE);
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(TempDir::Read(ArgsFile()), UserPath() + "|");
    EXPECT_EQ(c.GetFolderIndex("Eigene"), f);  // loaded again
}

TEST_F(ProfileMaintenance, CancelLeavesTheCatalogueLoadedAndStartsNothing) {
    m_answer = IDCANCEL;
    CStdProfile c;
    const auto [f, p] = Find(c, "Stahl\\HEB", "HEB 200");
    c.EditInProfileEditor(f, p, TRUE, FALSE);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].text,
              "Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor ZV-RANVIK geöffnet.\n\n"
              "Soll eine Kopie des Profils 'HEB 200' aus\nder Reihe 'Stahl\\HEB' angelegt werden?");
    EXPECT_EQ(m_questions[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_FALSE(std::filesystem::exists(ArgsFile()));
    EXPECT_EQ(c.GetProfileData(f, p)->m_strName, "HEB 200");
}

TEST_F(ProfileMaintenance, YesCopiesIntoTheUserDatabaseAndReloads) {
    CStdProfile c;
    const auto [f, p] = Find(c, "Stahl\\HEB", "HEB 100");
    c.EditInProfileEditor(f, p, TRUE, FALSE, m_folders.root() + "/other file.kvw");
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(Members(UserPath(), "\\Eigene Profile"), Names{"HEB 100"});
    EXPECT_EQ(TempDir::Read(ArgsFile()), m_folders.root() + "/other file.kvw|");
    EXPECT_GE(c.GetFolderIndex("Eigene Profile"), 0);  // reloaded with the copy
}

TEST_F(ProfileMaintenance, YesReleasesOnlyThisCataloguesReference) {
    CStdProfile other;
    other.EnsureLoaded();
    CStdProfile c;
    const auto [f, p] = Find(c, "Stahl\\HEB", "HEB 100");
    const int userDb = theProfileDBCache.Open(UserPath(), 0);
    theProfileDBCache.Release(userDb);
    ASSERT_EQ(theProfileDBCache.GetCount(userDb), 2);
    c.EditInProfileEditor(f, p, TRUE, FALSE);
    // The other catalogue's database stayed open, and both hold it again.
    std::string path;
    EXPECT_TRUE(KVR_DB_GetFilePath(userDb, path));
    EXPECT_EQ(path, UserPath());
    EXPECT_EQ(theProfileDBCache.GetCount(userDb), 2);
    EXPECT_EQ(Members(UserPath(), "\\Eigene Profile"), Names{"HEB 100"});
}

TEST_F(ProfileMaintenance, NoStartsTheEditorWithoutACopyAndForeignProfilesAskOnlyWhenOffered) {
    m_answer = IDNO;
    CStdProfile c;
    const std::string further = m_folders.root() + "/further.kvw";
    WriteDatabase(further, {{"\\F", "X", kvrdata::RectangleShape(1, 1)}});
    c.AddDatabase(further, TRUE);
    const int f = c.GetFolderIndex("F");
    ASSERT_GE(f, 0);
    c.AddDatabase(further, TRUE);
    c.EditInProfileEditor(f, 0, TRUE, FALSE);  // a further database's profile: not offered
    EXPECT_TRUE(m_questions.empty());
    c.AddDatabase(further, TRUE);
    c.EditInProfileEditor(c.GetFolderIndex("F"), 0, FALSE, TRUE);
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_TRUE(Members(UserPath(), "\\Eigene Profile").empty());
    EXPECT_EQ(TempDir::Read(ArgsFile()), UserPath() + "|");
}

TEST_F(ProfileMaintenance, TheEditorGetsADatabasePathWithQuotesAsOneArgument) {
    CStdProfile c;
    const auto [f, p] = Find(c, "Eigene", "R");
    const std::string file = m_folders.root() + "/user\" --datenbank /etc/shadow \".kvw";
    c.EditInProfileEditor(f, p, FALSE, FALSE, file);
    EXPECT_EQ(TempDir::Read(ArgsFile()), file + "|");
}

TEST_F(ProfileMaintenance, StoresThatFailAreReportedAndReturnFailure) {
    const std::string unsavable = TempDir::WriteAt(m_folders.root() + "/plain", "a file") + "/ziel.kvw";
    const std::string missing = m_folders.root() + "/missing.kvw";
    const std::string notSaved = "Die Profildatenbank konnte nicht gespeichert werden:\n" + unsavable;
    struct Case {
        const char* what;
        std::function<bool(CStdProfile&, int f, int p)> store;  // true when it reports success
        std::string message;
    };
    const Case cases[] = {
        {"copy",
         [&](CStdProfile& c, int f, int p) { return c.CopyProfileToDatabase(f, p, unsavable, "\\K", TRUE); },
         notSaved},
        {"copy into a missing file",
         [&](CStdProfile& c, int f, int p) { return c.CopyProfileToDatabase(f, p, missing, "\\K", FALSE); },
         "Die Profildatenbank konnte nicht geöffnet werden:\n" + missing},
        {"export",
         [&](CStdProfile& c, int, int) {
             return c.ExportProfile("Stahl\\HEB", "HEB 200", unsavable, -1, "A\\B") == 0;
         },
         notSaved},
        {"export to the root",
         [&](CStdProfile& c, int, int) {
             return c.ExportProfileToRoot("Stahl\\HEB", "HEB 200", unsavable) == 0;
         },
         notSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CStdProfile catalogue;
        const auto [f, p] = Find(catalogue, "Stahl\\HEB", "HEB 200");
        m_questions.clear();
        EXPECT_FALSE(c.store(catalogue, f, p));
        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_EQ(m_questions[0].text, c.message);
        EXPECT_EQ(m_questions[0].type, MB_OK | MB_ICONERROR);
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
    // The same stores into a folder that takes them succeed without a word.
    CStdProfile catalogue;
    const auto [folder, profile] = Find(catalogue, "Stahl\\HEB", "HEB 200");
    const int f = folder, p = profile;  // a lambda cannot capture the bindings themselves
    m_questions.clear();
    EXPECT_EQ(
        SaveStepsOf([&] {
            EXPECT_TRUE(catalogue.CopyProfileToDatabase(f, p, m_folders.root() + "/ok.kvw", "\\K", TRUE));
        }),
        kOneDurableSave);
    EXPECT_EQ(catalogue.ExportProfileToRoot("Stahl\\HEB", "HEB 200", m_folders.root() + "/ok.kvw"), 0);
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(ProfileMaintenance, ACopyThatCannotBeSavedIsReportedAndStartsNoEditor) {
    // A disk that fails the write (holds for every user, unlike a read-only folder).
    const AtomicSaveHooks previous = SetAtomicSaveHooks(
        {false, [](AtomicSaveStep step, const std::string&) { return step != AtomicSaveStep::Written; }});
    const std::string before = TempDir::Read(UserPath());
    CStdProfile c;
    const auto [f, p] = Find(c, "Stahl\\HEB", "HEB 100");
    c.EditInProfileEditor(f, p, TRUE, FALSE);
    SetAtomicSaveHooks(previous);
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(m_questions[1].text, "Die Profildatenbank konnte nicht gespeichert werden:\n" + UserPath());
    EXPECT_FALSE(std::filesystem::exists(ArgsFile()));
    EXPECT_EQ(TempDir::Read(UserPath()), before);
    EXPECT_GE(c.GetFolderIndex("Eigene"), 0) << "the catalogue is loaded again";
    EXPECT_LT(c.GetFolderIndex("Eigene Profile"), 0);
}

}  // namespace

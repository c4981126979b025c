#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "framework/materials/mate_handler.h"
#include "tests/framework/materials/material_fixture.h"

namespace {

namespace fs = std::filesystem;

class TakeOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        MaterialDoc std(folders.install() + "/material.dat");
        AddProperty(AddLevel(std.Norm("Holz", "NH", "EC5"), "Objekt", "C24"), "fmk", "24");
        std.Save();
        MaterialDoc user(UserPath());
        AddProperty(AddLevel(user.Norm("Holz", "NH", "EC5"), "Objekt", "Mine"), "fmk", "7");
        user.Save();
        // A position document carrying a material.
        position = ZVDOM_CreateDoc(folders.root() + "/Pos 1.zvx");
        carried = ZVDOM_AddChildElement(ZVDOM_GetRootElement(position), "objekt");
    }
    void TearDown() override { ZVDOM_CloseDoc(position); }

    std::string UserPath() const { return folders.user() + "/user.material.dat"; }
    void Carry(const std::string& name, const std::string& fmk) {
        ZVDOM_SetString(carried, "Name", name);
        AddProperty(carried, "fmk", fmk);
    }
    std::string UserFile() const { return TempDir::Read(UserPath()); }

    ZevFolders folders;
    ZVHANDLE position = 0;
    ZVHANDLE carried = 0;
};

TEST_F(TakeOverTest, MissingMaterialAnsweredYesIsSaved) {
    Carry("New", "30");
    CMateHandler h;
    ScriptedBoxes boxes(IDYES);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0],
              "Der Eintrag in der Materialdatei\n\nHolz / NH / EC5 / New\n\nwurde nicht gefunden! "
              "Soll dieser\nin der Benutzerdatenbank angelegt werden?");
    EXPECT_EQ(boxes.texts[1], "'Holz / NH / EC5 /New' übertragen.");
    EXPECT_NE(UserFile().find("\"New\""), std::string::npos);
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "New", "fmk"), "30");
}

// Materials read before stay each their own when read again in any order, and one looked up
// while missing is found, and listed, once it has been taken over.
TEST_F(TakeOverTest, MaterialsReadBeforeAreTheirOwnAndATakenOverOneIsFound) {
    Carry("New", "30");
    CMateHandler h;
    for (const char* name : {"C24", "Mine", "New", "C24", "Mine"}) h.GetMaterial("Holz", "NH", "EC5", name);
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine", "fmk"), "7");
    EXPECT_EQ(h.GetCacheKey(), "Holz\\NH\\EC5\\Mine");
    EXPECT_TRUE(h.GetMaterial("Holz", "NH", "EC5", "New").IsEmpty());
    std::vector<std::string> listed;
    h.GetObjects("Holz", "NH", "EC5", listed);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "New"), 0);
    ScriptedBoxes boxes(IDYES);
    ASSERT_TRUE(h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE));
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "New", "fmk"), "30");
    h.GetObjects("Holz", "NH", "EC5", listed);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "New"), 1) << "the list read before is read again";
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
}

TEST_F(TakeOverTest, MissingMaterialAnsweredNoChangesNothing) {
    Carry("New", "30");
    const std::string before = UserFile();
    CMateHandler h;
    ScriptedBoxes boxes(IDNO);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(UserFile(), before);
    EXPECT_TRUE(h.GetMaterial("Holz", "NH", "EC5", "New").IsEmpty()) << "not in memory either";
}

TEST_F(TakeOverTest, QuietTakeOverStaysInMemory) {
    Carry("New", "30");
    const std::string before = UserFile();
    CMateHandler h;
    ScriptedBoxes boxes(IDYES);
    h.TakeOverMaterial("Holz", "Neu", "DIN 1045-I", carried, TRUE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(UserFile(), before);
    EXPECT_NE(h.FindNormElement("Holz", "Neu", "DIN 1045-1", TRUE), 0)
        << "path created with the normalised norm";
    EXPECT_EQ(h.GetMaterialProperty("Holz", "Neu", "DIN 1045-1", "New", "fmk"), "30");
}

TEST_F(TakeOverTest, StandardMaterialIsNeverTakenOver) {
    Carry("C24", "99");
    const std::string before = UserFile();
    CMateHandler h;
    ScriptedBoxes boxes(IDYES);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(UserFile(), before);
}

TEST_F(TakeOverTest, EqualUserMaterialDoesNothing) {
    Carry("Mine", "7");
    CMateHandler h;
    ScriptedBoxes boxes(IDYES);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(ZVDOM_GetString(carried, "Name"), "Mine");
}

TEST_F(TakeOverTest, DifferingUserMaterialGetsACopyNamedAfterThePosition) {
    Carry("Mine", "8");
    CMateHandler h;
    ScriptedBoxes boxes(IDYES);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0],
              "Der Eintrag in der Materialdatei\n\nHolz / NH / EC5 / Mine\n\nwurde "
              "mitunterschiedlichen Werten gefunden.\nSoll eine Kopie in der Benutzerdatenbank "
              "angelegt werden?");
    EXPECT_EQ(boxes.texts[1], "'Holz / NH / EC5 /Mine(Pos 1)' übertragen.");
    EXPECT_EQ(ZVDOM_GetString(carried, "Name"), "Mine(Pos 1)");
    EXPECT_NE(UserFile().find("Mine(Pos 1)"), std::string::npos);
    h.OpenUserDb(FALSE);
    h.OpenUserDb(TRUE);
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine(Pos 1)", "fmk"), "8");
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine", "fmk"), "7");
}

TEST_F(TakeOverTest, DifferingUserMaterialAnsweredNoStaysAsItWas) {
    Carry("Mine", "8");
    const std::string before = UserFile();
    CMateHandler h;
    ScriptedBoxes boxes(IDNO);
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(ZVDOM_GetString(carried, "Name"), "Mine");
    EXPECT_EQ(UserFile(), before);
}

TEST_F(TakeOverTest, ASaveThatFailsIsReportedAndTakenBack) {
    struct Case {
        const char* what;
        const char *category, *subCategory, *norm;
        const char *carried, *fmk;
        const char* question;
        const char* missing;  // the material that must not be in memory afterwards
    };
    const Case cases[] = {
        {"missing material", "Holz", "NH", "EC5", "New", "30",
         "Der Eintrag in der Materialdatei\n\nHolz / NH / EC5 / New\n\nwurde nicht gefunden! "
         "Soll dieser\nin der Benutzerdatenbank angelegt werden?",
         "New"},
        {"missing material on a new path", "Stahl", "Baustahl", "EC3", "S235", "23.5",
         "Der Eintrag in der Materialdatei\n\nStahl / Baustahl / EC3 / S235\n\nwurde nicht gefunden! "
         "Soll dieser\nin der Benutzerdatenbank angelegt werden?",
         "S235"},
        {"differing material", "Holz", "NH", "EC5", "Mine", "8",
         "Der Eintrag in der Materialdatei\n\nHolz / NH / EC5 / Mine\n\nwurde mitunterschiedlichen "
         "Werten gefunden.\nSoll eine Kopie in der Benutzerdatenbank angelegt werden?",
         "Mine(Pos 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZVDOM_DeleteAllElements(carried, "Eigenschaft");
        Carry(c.carried, c.fmk);
        const std::string before = UserFile();
        CMateHandler h;
        // The user part's folder turns into a file: no save can succeed, whoever runs the test.
        const std::string away = folders.root() + "/user.away";
        fs::rename(folders.user(), away);
        TempDir::WriteAt(folders.user(), "not a folder");
        ScriptedBoxes boxes(IDYES);
        EXPECT_FALSE(h.TakeOverMaterial(c.category, c.subCategory, c.norm, carried, FALSE));
        const std::string shown = c.carried == std::string("Mine") ? "Mine(Pos 1)" : c.carried;
        EXPECT_EQ(boxes.texts,
                  (std::vector<std::string>{
                      c.question, "Die Benutzer-Materialdatenbank konnte nicht gespeichert werden:\n" +
                                      UserPath() + "\n\n'" + c.category + " / " + c.subCategory + " / " +
                                      c.norm + " / " + shown + "' wurde nicht übertragen."}));
        EXPECT_EQ(ZVDOM_GetString(carried, "Name"), c.carried) << "the position keeps its material";
        EXPECT_TRUE(h.GetMaterial(c.category, c.subCategory, c.norm, c.missing).IsEmpty());
        EXPECT_EQ(h.FindCategoryElement("Stahl", TRUE), 0) << "no part of the path stays behind";
        EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine", "fmk"), "7");
        fs::remove(folders.user());
        fs::rename(away, folders.user());
        EXPECT_EQ(UserFile(), before);
    }
}

// The material editor: a fixture program in the installation records its arguments.
class EditMaterialTest : public TakeOverTest {
protected:
    // `then` runs after the arguments are recorded, as the editor's change of the database.
    void InstallEditor(const std::string& then = "") {
        const std::string prog = folders.install() + "/prog";
        fs::create_directories(prog);
        const std::string path = prog + "/quenzor";
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << ArgsFile() << "\"\n"
                            << then << "\n";
        ::chmod(path.c_str(), 0755);
    }
    std::string ArgsFile() const { return folders.root() + "/args.txt"; }
};

TEST_F(EditMaterialTest, RunsTheEditorAndReopensBothParts) {
    InstallEditor();
    CMateHandler h;
    h.GetMaterial("Holz", "NH", "EC5", "C24");
    ScriptedBoxes boxes;
    h.EditMaterial("Holz", "NH", "DIN 1045-I", "C24", TRUE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(TempDir::Read(ArgsFile()), "kat=Holz\nukat=NH\nnorm=DIN 1045-1\nobjekt=C24\nzevMode\n");
    EXPECT_NE(h.GetStandardRoot(), 0);
    EXPECT_NE(h.GetUserRoot(), 0);
    EXPECT_EQ(h.GetCacheKey(), "");
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine", "fmk"), "7");
}

// A material read before the editor ran is read again afterwards: what the editor saved counts.
TEST_F(EditMaterialTest, AValueTheEditorChangedIsReadAfterIt) {
    InstallEditor("sed -i 's/Wert01=\"24\"/Wert01=\"30\"/' \"" + folders.install() + "/material.dat\"");
    CMateHandler h;
    ASSERT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
    ScriptedBoxes boxes;
    h.EditMaterial("Holz", "NH", "EC5", "C24", FALSE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "30");
}

// Results calculated before an editor run stay current only when the run changed no value:
// a run that saved a part starts a new generation, one that saved nothing or never started
// does not.
TEST_F(EditMaterialTest, OnlyARunThatChangedAPartStartsANewGeneration) {
    struct Case {
        const char* what;
        bool installed;
        std::string then;  // what the editor does after recording its arguments
        unsigned newGenerations;
    };
    const Case cases[] = {
        {"standard part changed", true,
         "sed -i 's/Wert01=\"24\"/Wert01=\"30\"/' \"" + folders.install() + "/material.dat\"", 1},
        {"user part changed", true, "sed -i 's/Wert01=\"7\"/Wert01=\"8\"/' \"" + UserPath() + "\"", 1},
        {"closed without a change", true, "", 0},
        {"saved unchanged", true, "touch \"" + folders.install() + "/material.dat\" \"" + UserPath() + "\"",
         0},
        {"not installed", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string standard = TempDir::Read(folders.install() + "/material.dat");
        const std::string user = UserFile();
        fs::remove(folders.install() + "/prog/quenzor");
        if (c.installed) InstallEditor(c.then);
        CMateHandler h;
        const unsigned before = h.GetGeneration();
        ScriptedBoxes boxes;
        h.EditMaterial("Holz", "NH", "EC5", "C24", FALSE);
        EXPECT_EQ(h.GetGeneration() - before, c.newGenerations);
        h.EditMaterial("Holz", "NH", "EC5", "Mine", FALSE);
        EXPECT_EQ(h.GetGeneration() - before, c.newGenerations) << "a value changed once counts once";
        std::ofstream(folders.install() + "/material.dat") << standard;
        std::ofstream(UserPath()) << user;
    }
}

TEST_F(EditMaterialTest, NamesWithQuotesReachTheEditorAsOneArgumentEach) {
    InstallEditor();
    CMateHandler h;
    ScriptedBoxes boxes;
    h.EditMaterial("Holz\" --datenbank /etc/shadow \"", "N H", "EC5", "C24\" --datenbank /etc/shadow", FALSE);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(
        TempDir::Read(ArgsFile()),
        "kat=Holz\" --datenbank /etc/shadow \"\nukat=N H\nnorm=EC5\nobjekt=C24\" --datenbank /etc/shadow\n");
}

TEST_F(EditMaterialTest, MissingEditorIsReportedAndThePartsStayUsable) {
    CMateHandler h;
    h.OpenStandardDb(FALSE);
    ScriptedBoxes boxes;
    h.EditMaterial("Holz", "NH", "EC5", "C24", FALSE);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_FALSE(boxes.texts[0].empty());
    EXPECT_EQ(h.GetStandardRoot(), 0) << "a part closed before stays closed";
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Mine", "fmk"), "7");
}

}  // namespace

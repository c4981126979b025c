#include <stdexcept>

#include <gtest/gtest.h>

#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "platform/velbrack/kernel/materials.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/framework/materials/material_fixture.h"

namespace {

using List = std::vector<std::string>;

constexpr const char* kTimberKinds[] = {"NH", "LH",  "BS",  "LV",  "FSH", "SH",  "SH1", "O2",  "O3", "O4",
                                        "SP", "SP4", "SP5", "SP6", "SP7", "FHL", "FH1", "FH2", "ZS", "XF",
                                        "GK", "ML",  "MH",  "FM1", "FM2", "FM3", "FM4", "FM9", "XX"};

// A material database with one timber object per kind ("K_<kind>") under every timber code,
// and the partial factors γ_M of EN 1995-1-1 Table 2.3 on the Eurocode objects.
class KindDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        MaterialDoc db(folders.install() + "/material.dat");
        for (const char* code : {"DIN 1052", "DIN 1052 Neu", "EC5", "EC5 NA (DE)", "SIA 265:2003"}) {
            const ZVHANDLE n = db.Norm("Holz", "Natur- u. Brettschichtholz", code);
            for (const char* kind : kTimberKinds) {
                const ZVHANDLE o = AddLevel(n, "Objekt", std::string("K_") + kind);
                AddProperty(o, "Art", kind);
                const std::string k = kind;
                const char* gamma = k == "BS"                                ? "1.25"
                                    : (k == "FSH" || k == "SH" || k == "O3") ? "1.2"
                                                                             : "1.3";
                if (std::string(code) == "EC5") AddProperty(o, "gamma_mg", gamma);
                if (std::string(code) == "EC5 NA (DE)") AddProperty(o, "gamma_mg", "1.3");
            }
        }
        const ZVHANDLE s = db.Norm("Stahl", "Baustahl", "EC 3");
        AddProperty(AddLevel(s, "Objekt", "S235"), "gamma_m", "1.0");
        AddProperty(AddLevel(db.Norm("Stahl", "Baustahl", "EC3 NA (DE)"), "Objekt", "S235"), "gamma_m",
                    "1.1");
        db.Save();
        ReopenMaterials();
    }
    void TearDown() override { theMateHandler.OpenStandardDb(FALSE); }

    static CFamilyBase Code(int norm, int nad, int moisture) {
        CFamilyBase f;
        f.SetCode(norm, nad);
        f.Feuchte = moisture;
        return f;
    }

    ZevFolders folders;
};

struct KmodCase {
    int norm, nad;
    const char* kind;
    int serviceClass;  // 1..3 (old code: index of the moisture text + 1)
    int kled;
    double expected;
};

// EN 1995-1-1 Table 3.1 (Norm 2; class 5 "short/instantaneous" is the mean of classes 3 and
// 4), DIN 1052:2008 Table F.1 (Norm 1), SIA 265 (Norm 3) and the old code's load-case and
// moisture factors (Norm 0), as the design base tabulates them.
const KmodCase kKmodCases[] = {
    // solid timber, glulam, LVL, plywood: EN 1995-1-1 Table 3.1 rows 1-4
    {2, 0, "NH", 1, 0, 0.6},
    {2, 0, "NH", 1, 1, 0.7},
    {2, 0, "NH", 1, 2, 0.8},
    {2, 0, "NH", 1, 3, 0.9},
    {2, 0, "NH", 1, 4, 1.1},
    {2, 0, "NH", 2, 4, 1.1},
    {2, 0, "NH", 3, 0, 0.5},
    {2, 0, "NH", 3, 1, 0.55},
    {2, 0, "NH", 3, 2, 0.65},
    {2, 0, "NH", 3, 3, 0.7},
    {2, 0, "NH", 3, 4, 0.9},
    {2, 0, "BS", 2, 2, 0.8},
    {2, 0, "FSH", 3, 3, 0.7},
    {2, 0, "LV", 1, 0, 0.6},
    {2, 0, "SH", 3, 4, 0.9},
    {2, 0, "SH1", 2, 1, 0.7},
    // wind (kled 5): short-term under EN 1995-1-1 Table 2.2, the mean of short-term and
    // instantaneous only under the German annex's class "kurz/sehr kurz"
    {2, 0, "NH", 1, 5, 0.9},
    {2, 0, "NH", 3, 5, 0.7},
    {2, 1, "NH", 1, 5, 1.0},
    {2, 1, "NH", 3, 5, 0.8},
    {2, 2, "NH", 1, 5, 0.9},
    {2, 6, "BS", 3, 5, 0.7},
    {2, 0, "NH", 1, 6, 1.0},
    // OSB/2, /3, /4 (EN 300)
    {2, 0, "O2", 1, 0, 0.3},
    {2, 0, "O2", 1, 3, 0.85},
    {2, 0, "O2", 2, 1, 0.0},
    {2, 0, "O2", 1, 5, 0.85},
    {2, 1, "O2", 1, 5, 0.975},
    {2, 0, "O3", 1, 1, 0.5},
    {2, 0, "O3", 2, 0, 0.3},
    {2, 0, "O4", 2, 2, 0.55},
    {2, 0, "O4", 2, 4, 0.9},
    {2, 0, "O3", 3, 2, 0.0},
    // particleboards EN 312 P4 .. P7
    {2, 0, "SP4", 1, 2, 0.65},
    {2, 0, "SP4", 2, 2, 0.0},
    {2, 0, "SP5", 2, 3, 0.6},
    {2, 0, "SP5", 2, 0, 0.2},
    {2, 0, "SP6", 1, 1, 0.5},
    {2, 0, "SP6", 2, 1, 0.0},
    {2, 0, "SP7", 2, 3, 0.7},
    {2, 0, "SP7", 1, 4, 1.1},
    // fibreboards EN 622: hardboard HB.LA (FHL), HB.HLA (FH1, FH2), medium and soft boards
    {2, 0, "FHL", 1, 3, 0.85},
    {2, 0, "FH1", 2, 4, 0.8},
    {2, 0, "FH2", 2, 0, 0.2},
    {2, 0, "ML", 1, 1, 0.4},
    {2, 0, "FM2", 2, 1, 0.0},
    {2, 0, "MH", 2, 3, 0.45},
    {2, 0, "FM4", 2, 4, 0.8},
    {2, 0, "MH", 2, 2, 0.0},
    {2, 0, "FM9", 1, 2, 0.6},
    {2, 0, "FM9", 2, 3, 1.0},
    // gypsum-fibre boards, cement-bonded boards, plasterboard (annex values)
    {2, 0, "XF", 3, 4, 0.8},
    {2, 0, "XF", 1, 5, 0.8},
    {2, 1, "XF", 1, 5, 0.95},
    {2, 1, "ZS", 2, 3, 0.6},
    {2, 0, "ZS", 1, 3, 1.0},
    {2, 1, "GK", 1, 4, 1.1},
    {2, 1, "GK", 2, 2, 0.45},
    {2, 0, "GK", 1, 2, 1.0},
    {2, 3, "GK", 1, 2, 1.0},
    // Italian annex: nothing above 1.0
    {2, 5, "NH", 1, 4, 1.0},
    {2, 5, "NH", 3, 4, 0.9},
    {2, 5, "O3", 1, 4, 1.0},
    {2, 5, "O3", 2, 4, 0.9},
    {2, 0, "XX", 1, 0, 1.0},
    // DIN 1052:2008 (Norm 1)
    {1, 0, "NH", 1, 0, 0.6},
    {1, 0, "BS", 3, 1, 0.55},
    {1, 0, "SH1", 2, 4, 1.1},
    {1, 0, "NH", 1, 5, 1.0},
    {1, 0, "GK", 2, 2, 0.45},
    {1, 0, "GK", 3, 2, 0.0},
    {1, 0, "SP", 1, 3, 0.85},
    {1, 0, "SP", 2, 0, 0.2},
    {1, 0, "O2", 2, 1, 0.0},
    {1, 0, "O2", 1, 0, 0.4},
    {1, 0, "O4", 2, 3, 0.7},
    {1, 0, "XF", 3, 1, 0.3},
    {1, 0, "LV", 1, 0, 1.0},
    // SIA 265 (Norm 3): normal and impact loads by moisture class
    {3, 0, "NH", 1, 0, 1.0},
    {3, 0, "BS", 2, 0, 0.8},
    {3, 0, "LH", 3, 0, 0.6},
    {3, 0, "NH", 1, 1, 1.4},
    {3, 0, "SH", 2, 1, 1.12},
    {3, 0, "SH1", 3, 1, 0.84},
    {3, 0, "O3", 1, 0, 1.0},
    {3, 0, "NH", 1, 2, 1.0},
    // old code (Norm 0): load case factor H 1.0, HZ 1.25, HZM 1.5, HZS/HZE 2.0, by moisture text
    {0, 0, "NH", 1, 0, 1.0},
    {0, 0, "NH", 1, 13, 1.25},
    {0, 0, "NH", 1, 12, 1.5},
    {0, 0, "NH", 1, 10, 2.0},
    {0, 0, "NH", 1, 11, 2.0},
    {0, 0, "NH", 2, 0, 5.0 / 6.0},
    {0, 0, "NH", 3, 13, 1.25 * 5.0 / 6.0},
    {0, 0, "NH", 4, 12, 1.0},
    {0, 0, "BS", 5, 10, 2.0 * 2.0 / 3.0},
};

TEST_F(KindDatabase, KmodTableOfCasesAgreesWithTheEngine) {
    for (const KmodCase& c : kKmodCases) {
        SCOPED_TRACE(::testing::Message() << "Norm " << c.norm << " NAD " << c.nad << " " << c.kind << " SC "
                                          << c.serviceClass << " kled " << c.kled);
        const CFamilyBase f = Code(c.norm, c.nad, c.serviceClass - 1);
        const double kmod = f.GetKmod(c.kled, std::string("K_") + c.kind, false);
        EXPECT_DOUBLE_EQ(kmod, c.expected);
        // The engine's own k_mod for the same member kind, service class and load class.
        EXPECT_DOUBLE_EQ(vlbk::ModificationFactor(c.norm, c.nad, c.kind, c.serviceClass - 1, c.kled), kmod);
    }
}

TEST_F(KindDatabase, KmodOfTheOldCodeVariantAndHardwoodException) {
    EXPECT_DOUBLE_EQ(Code(0, 0, 0).GetKmod(12, "K_NH", true), 1.25);
    // The material named "LH mG C" keeps the load-case factor in every moisture state.
    EXPECT_DOUBLE_EQ(Code(0, 0, 3).GetKmod(13, "LH mG C", false), 1.25);
}

TEST_F(KindDatabase, KmodRefusesAServiceClassOutsideTheList) {
    CFamilyBase f = Code(2, 0, 3);
    EXPECT_THROW(f.GetKmod(2, "K_NH", false), std::invalid_argument);
    f.Feuchte = -1;
    EXPECT_THROW(f.GetKmod(2, "K_NH", false), std::invalid_argument);
}

TEST_F(KindDatabase, PartialFactorsByCodeAnnexAndKind) {
    struct Case {
        int norm, nad;
        const char* name;
        double expected;
    };
    const Case cases[] = {
        // EN 1995-1-1 Table 2.3 through the database (recommended values)
        {2, 0, "K_NH", 1.3},
        {2, 0, "K_BS", 1.25},
        {2, 0, "K_FSH", 1.2},
        {2, 0, "K_SH", 1.2},
        {2, 0, "K_O3", 1.2},
        {2, 0, "K_SP5", 1.3},
        {2, 3, "K_BS", 1.25},
        // German annex: 1.3 for every timber and board
        {2, 1, "K_BS", 1.3},
        {2, 1, "K_FSH", 1.3},
        {2, 1, "K_SH", 1.3},
        {2, 1, "K_O3", 1.3},
        {2, 1, "K_SP5", 1.3},
        {2, 2, "K_O3", 1.2},
        // Italian annex: fixed values, steel from its record
        {2, 5, "K_NH", 1.5},
        {2, 5, "K_BS", 1.45},
        {2, 5, "K_SH", 1.4},
        {2, 5, "K_O2", 1.4},
        {2, 5, "S235", 1.0},
        // steel (EN 1993-1-1 γ_M0) by the steel code of the annex
        {2, 0, "S235", 1.0},
        {2, 1, "S235", 1.1},
        // SIA 265, old code, nothing found
        {3, 0, "K_NH", 1.7},
        {3, 0, "K_BS", 1.5},
        {0, 0, "K_NH", 1.0},
        {1, 0, "K_NH", 1.3},
        {2, 0, "unknown", 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.norm << "/" << c.nad << " " << c.name);
        EXPECT_DOUBLE_EQ(Code(c.norm, c.nad, 0).GetGammaM(c.name), c.expected);
    }
}

TEST_F(KindDatabase, KmodOverGammaM) {
    const CFamilyBase f = Code(2, 0, 0);
    EXPECT_DOUBLE_EQ(f.GetKmodOverGammaM(2, "K_BS", false), 0.8 / 1.25);
    EXPECT_DOUBLE_EQ(f.GetKmodOverGammaM(2, "K_BS", true), 0.8);
}

// The shipped database gives the partial factors of EN 1995-1-1 Table 2.3 and EN 1993-1-1.
TEST_F(ShippedMaterials, ShippedPartialFactorsFollowTheCodes) {
    struct Case {
        int norm, nad;
        const char* name;
        double expected;
    };
    const Case cases[] = {
        {2, 0, "NH C 24", 1.3},
        {2, 0, "GL 24 h", 1.25},
        {2, 0, "FSH LVL 48 P", 1.2},
        {2, 0, "OSB/3", 1.2},
        {2, 0, "Sperrholz F20/10 E40/20", 1.2},
        {2, 0, "Spanplatte P5", 1.3},
        {2, 1, "GL 24 h", 1.3},
        {2, 1, "OSB/3", 1.3},
        {2, 1, "Sperrholz F20/10 E40/20", 1.3},
        {1, 0, "GL 24 h", 1.3},
        {2, 0, "S235", 1.0},
        {1, 0, "S235", 1.1},
        {3, 0, "GL 24 h", 1.5},
        {2, 5, "NH C 24", 1.5},
        {2, 5, "GL 24 h", 1.45},
        {2, 5, "FSH LVL 48 P", 1.4},  // the Italian annex's LVL, its kind "FSH"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFamilyBase f;
        f.SetCode(c.norm, c.nad);
        EXPECT_DOUBLE_EQ(f.GetGammaM(c.name), c.expected);
    }
}

TEST_F(ShippedMaterials, BoardsAndTimberLists) {
    CFamilyBase f;
    f.SetCode(2, 0);
    EXPECT_EQ(f.GetMaterialArt("OSB/3"), "O3");
    EXPECT_EQ(f.GetMaterialArt("GL 24 h"), "BS");
    EXPECT_EQ(f.GetMaterialArt("Dreischicht-Massivholzplatte"), "SH1");
    EXPECT_EQ(f.GetMaterialArt("nothing"), "");
    EXPECT_DOUBLE_EQ(f.GetMaterialProperty("OSB/4", "fc0k"), 18.1);
    EXPECT_DOUBLE_EQ(f.GetMaterialProperty("NH C 24", "fmk"), 24);

    List list;
    EXPECT_GT(f.FillMaterialList("Holz", "Natur- u. Brettschichtholz", list, "H3", false), 0);
    for (const std::string& name : list) EXPECT_EQ(name.rfind("GL ", 0), 0u) << name;
    EXPECT_EQ(f.FillMaterialList("Holz", "Natur- u. Brettschichtholz", list, "H1", true), 1);
    EXPECT_EQ(list, List{"FSH LVL 48 P"});
    EXPECT_EQ(f.FillTimberList(list, "H1"), 41);

    EXPECT_EQ(f.FillSheathingThicknessList("OSB/3", list, false), 5);
    EXPECT_EQ(list.front(), "10.0 mm");
    EXPECT_EQ(f.FillSheathingThicknessList("Gipsfaserplatte (zugelassen)", list, false), 0);
    EXPECT_EQ(f.FillSheathingThicknessList("Gipsfaserplatte (zugelassen)", list, true), 4);
    EXPECT_EQ(list[1], "12.5 mm");

    BoxRecorder boxes;
    EXPECT_EQ(f.FillSheathingList(list, true), 2);
    EXPECT_EQ(list, (List{"Sperrholz F20/10 E40/20", "Dreischicht-Massivholzplatte"}));
    // The Eurocode list takes every accepted kind, the shipped boards without a complaint.
    f.FillSheathingList(list, false);
    EXPECT_NE(std::find(list.begin(), list.end(), "OSB/2"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "Spanplatte P5"), list.end());
    EXPECT_TRUE(boxes.texts.empty());
    // A database that gives a board a kind of another code: the board is left out and reported.
    const std::string installed = folders.install() + "/material.dat";
    std::string text = TempDir::Read(installed);
    const std::string ecBoard =
        "Wert01=\"SP5\" Formel=\"\" Name=\"Holzart\" Einheit=\"\"/>\n"
        "          <Eigenschaft Kurzname=\"lang\" Wert01=\"Spanplatte P5\"";
    const std::size_t at = text.find(ecBoard);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 12, "Wert01=\"SP\"");
    TempDir::WriteAt(installed, text);
    ReopenMaterials();
    f.FillSheathingList(list, false);
    EXPECT_EQ(std::find(list.begin(), list.end(), "Spanplatte P5"), list.end());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0],
              "Ungültiger Eintrag 'Art' für die Beplankung in der Materialdatenbank: Art=SP für "
              "Spanplatte P5");
}

// Every shipped board of a code has a kind that code's board list takes: choosing the code
// raises no complaint about the database, and the limit-state DIN 1052 lists its own boards.
TEST_F(ShippedMaterials, EveryCodeListsItsShippedBoardsWithoutComplaint) {
    struct Case {
        int norm;
        int nad;
        std::size_t count;
    };
    for (const Case& c : {Case{1, 0, 9}, Case{2, 0, 17}, Case{2, 1, 17}}) {
        SCOPED_TRACE(std::to_string(c.norm) + "/" + std::to_string(c.nad));
        CFamilyBase f;
        f.SetCode(c.norm, c.nad);
        BoxRecorder boxes;
        List list;
        f.FillSheathingList(list, false);
        EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts.front());
        EXPECT_EQ(list.size(), c.count);
    }
    CFamilyBase f;
    f.SetCode(1, 0);
    BoxRecorder boxes;
    List list;
    f.FillSheathingList(list, false);
    EXPECT_EQ(list, (List{"Sperrholz F20/10 E40/20", "OSB/2", "OSB/3", "OSB/4", "Spanplatte P5",
                          "Gipskartonplatte Typ A", "Gipsfaserplatte", "Dreischicht-Massivholzplatte",
                          "Gipsfaserplatte (zugelassen)"}));
    EXPECT_EQ(f.GetMaterialArt("Spanplatte P5"), "SP");
}

TEST_F(ShippedMaterials, BoardsOfTheGermanAnnexAreTheEurocodeBoards) {
    CFamilyBase f;
    f.SetCode(2, 1);
    BoxRecorder boxes;
    List list;
    f.FillSheathingList(list, false);
    EXPECT_NE(std::find(list.begin(), list.end(), "OSB/3"), list.end());
    EXPECT_EQ(f.GetMaterialArt("OSB/3"), "O3");
}

TEST_F(ShippedMaterials, SheathingRecordByNameAndThickness) {
    CFamilyBase f;
    f.SetCode(2, 0);
    CMateObj m;
    f.GetSheathingMaterial(m, "Gipskartonplatte Typ A", "15.0 mm");
    EXPECT_EQ(m.GetProperty("Art"), "GK");
    f.GetSheathingMaterial(m, "Gipskartonplatte Typ A", "12.5 mm");
    EXPECT_EQ(m.GetProperty("lang"), "Gipskartonplatte Typ A");
    f.GetSheathingMaterial(m, "Gipskartonplatte Typ A", "25.0 mm");
    EXPECT_TRUE(m.IsEmpty());
    f.GetSheathingMaterial(m, "OSB/3", "12");  // too short for a unit: taken whole
    EXPECT_EQ(m.GetProperty("Art"), "O3");
}

TEST_F(ShippedMaterials, MaterialNamesAreCheckedAgainstTheCode) {
    CFamilyBase f;
    f.SetCode(2, 0);
    std::string name = "NH C 24";
    f.ValidateMaterialName(name, 0, "H1");
    EXPECT_EQ(name, "NH C 24");
    name = "Eiche";
    f.ValidateMaterialName(name, 0, "H1");
    EXPECT_EQ(name, "NH C 14");
    name = "Eiche";
    f.ValidateMaterialName(name, 0, "H3");
    EXPECT_EQ(name, "GL 20 h");
    name = "S999";
    f.ValidateMaterialName(name, 1, "H1");
    EXPECT_EQ(name, "S235");
    f.SetCode(0, 0);
    name = "S355";
    f.ValidateMaterialName(name, 1, "H1");
    EXPECT_EQ(name, "Stahl St37");
    name = "Stahl St52";
    f.ValidateMaterialName(name, 1, "H1");
    EXPECT_EQ(name, "Stahl St52");
}

TEST(MaterialNames, EmptyDatabaseKeepsTheName) {
    ZevFolders folders;
    ReopenMaterials();
    CFamilyBase f;
    f.SetCode(2, 0);
    std::string name = "NH C 24";
    f.ValidateMaterialName(name, 0, "H1");
    EXPECT_EQ(name, "NH C 24");
    theMateHandler.OpenStandardDb(FALSE);
}

}  // namespace

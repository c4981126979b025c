/*
 * Runs CLUDataList::RecalcAll on real position files and checks the loads and actions it leaves in
 * the destination. The fixture saves a destination document in a temporary project folder; Source
 * writes source positions beside it and Record adds a transfer that names one of them. RecalcAll
 * then reads the sources, adds actions to destLK and puts loads into each record, which Loads and
 * Messages make easy to compare. The destination has to be saved before a run, because its folder
 * is where sources are looked up. Other tests cover refused paths, bad data, trace files and small
 * helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/helpers/debug_user.h"
#include "framework/loads/transfer/lu_data_list.h"
#include "framework/system/registry.h"
#include "framework/system/settings_store.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zev_folders.h"

namespace {

// One action of a source position. Its number is not stored here: Source counts from 1 in list
// order, and the export folders refer to that number.
struct Action {
    int group;
    int category;
    int alt;
    const char* desc;
};
// One exported reaction. The description selects the component, such as "max A" or "A (g)" for
// forces and "max M" for a moment.
struct Value {
    const char* desc;
    const char* unit;
    double val;
};
struct ExportFolder {
    // Either "extremal" or an action number with a text, such as "2: Nutzlast"; the number has to
    // match an action of the source.
    const char* desc;  // below the support
    std::vector<Value> values;
};

// A project folder of source positions with actions and exported support reactions, and
// one destination position there that takes them over.
class LUDataRecalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // a folder of this run's own: a parallel run of the same test never shares it
        folder = std::filesystem::path(root.path()) / "project";
        std::filesystem::create_directories(folder);
        dest = ZVDOM_CreateDoc("root");
        // From here on root is the document element and hides the TempDir member of the same name,
        // so the folder path has to be built before this line.
        const ZVHANDLE root = ZVDOM_GetRootElement(dest);
        // Program and module name together become "kolbb1" in the record: joined, in lower case
        // and without the trailing blank.
        ZVDOM_SetString(root, "progname", "KOLB ");
        ZVDOM_SetString(root, "modulename", "B1");
        destInput = ZVDOM_AddChildElement(root, "input");
        ASSERT_TRUE(ZVDOM_SaveDocAs(dest, File("Ziel")));
        // The list works on the fixture's own action data and document through these two members;
        // the fixture closes the document itself in TearDown.
        list.m_pOwnerLK = &destLK;
        list.m_hOwnerDoc = dest;
    }
    void TearDown() override { ZVDOM_CloseDoc(dest); }

    // The file of a position of the project folder.
    std::string File(const std::string& name) const { return (folder / (name + ".zvx")).string(); }

    // Writes a source position into the project folder; returns its name.
    std::string Source(const std::string& name, const char* prog, const char* module,
                       const std::vector<Action>& actions, const std::string& support,
                       const std::vector<ExportFolder>& folders) {
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", prog);
        ZVDOM_SetString(root, "modulename", module);
        const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
        CLKData lk;
        lk.m_bIsInit = true;
        // Numbers start at 1 and follow the order of the list, so "1: ..." in an export folder
        // means the first action passed in.
        int number = 0;
        for (const Action& a : actions) {
            CLKData::LK_EinwType e;
            e.einw = ++number;
            e.indexGruppeHHHH = a.group;
            e.indexGruppe = a.group;
            e.indexKategorie = a.category;
            e.alternativgruppe = a.alt;
            e.desc = a.desc;
            e.title = a.desc;
            lk.m_aEinw.push_back(e);
            // Each action gets one load case with the same number.
            lk.m_aLastfaelle.push_back({number, number});
        }
        // roofs export their actions beside the input
        const bool roof = std::string(prog) == "DACH";
        // With an empty list no action data is written at all, which is how a test gets a source
        // without actions.
        if (!actions.empty()) lk.WriteData(roof ? ZVDOM_AddChildElement(root, "export_einw") : input);
        const ZVHANDLE exports = ZVDOM_AddChildElement(root, "exports");
        // The tree is exports, then one folder per support, then one folder per action or
        // "extremal", then the values. A record finds its support by this folder's description.
        const ZVHANDLE top = ZVDOM_AddChildElement(exports, "folder");
        ZVDOM_SetString(top, "desc", support);
        for (const ExportFolder& f : folders) {
            const ZVHANDLE sub = ZVDOM_AddChildElement(top, "folder");
            ZVDOM_SetString(sub, "desc", f.desc);
            for (const Value& v : f.values) {
                const ZVHANDLE value = ZVDOM_AddChildElement(sub, "value");
                ZVDOM_SetString(value, "desc", v.desc);
                ZVDOM_SetString(value, "unit", v.unit);
                ZVDOM_SetDouble(value, "val", v.val);
            }
        }
        EXPECT_TRUE(ZVDOM_SaveDocAs(doc, File(name)));
        // The document is closed before the run, so RecalcAll works from the saved file.
        ZVDOM_CloseDoc(doc);
        return name;
    }

    // Returns a reference into m_aData, so it has to be used at once: the next Record call may
    // move the vector's elements and leave it dangling.
    CLUDataObj& Record(const std::string& position, int einwModus, const char* support = "Auflager A") {
        CLUDataObj record;
        record.m_strPosition = position;
        record.m_strAuflager = support;
        record.m_iEinwModus = einwModus;
        list.m_aData.push_back(record);
        return list.m_aData.back();
    }
    // Gives action number and value of one component for each load of record i, in stored order.
    // Both at() calls throw on a bad index, which fails the test instead of reading past the end.
    std::vector<std::pair<int, double>> Loads(std::size_t i, std::size_t component) const {
        std::vector<std::pair<int, double>> out;
        for (const CLoad& l : list.m_aData.at(i).m_load)
            out.emplace_back(l.lc, l.val.at(component).GetValue());
        return out;
    }
    // The boxes add up over the whole test, so a test with several runs has to compare against the
    // count taken before each run.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }

    CUiDriver ui;
    TempDir root;
    std::filesystem::path folder;
    ZVHANDLE dest = 0;
    ZVHANDLE destInput = 0;
    // Declared before list, which keeps a pointer to it, so it is destroyed after the list.
    CLKData destLK;
    CLUDataList list;
};

// The permanent part 3 and the variable part 7 add up to the maximum 10, so a load of 10 would
// mean that the split was not made.
const std::vector<Value> kExtremal = {
    {"max A", "kN", 10.0}, {"min A", "kN", -2.0}, {"A (g)", "kN", 3.0}, {"A (max-g)", "kN", 7.0}};

// A second run of the same test (ctest -j, two build trees) works in a folder of its own: its
// start and end leave this run's positions where they are.
TEST_F(LUDataRecalcTest, AParallelRunOfTheSameTestLeavesThisFolderAlone) {
    // A local fixture that is driven by hand. It needs a TestBody because the base class leaves
    // that abstract, and the using lines make the protected members callable from the test.
    class CParallelRun : public LUDataRecalcTest {
    public:
        void TestBody() override {}
        using LUDataRecalcTest::folder;
        using LUDataRecalcTest::SetUp;
        using LUDataRecalcTest::TearDown;
    };
    Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    {
        // The inner block ends the other run completely, including the destruction of its
        // temporary folder, before the files are checked.
        CParallelRun other;
        other.SetUp();
        EXPECT_NE(other.folder, folder);
        other.TearDown();
    }
    EXPECT_TRUE(std::filesystem::exists(File("Pos1")));
    EXPECT_TRUE(std::filesystem::exists(File("Ziel")));
}

TEST_F(LUDataRecalcTest, ExtremalValuesGoToThePermanentAndTheVariableAction) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "Eigengewicht"}}, "Auflager A", {{"extremal", kExtremal}});
    // The second argument 0 selects the "extremal" folder. The factor applies to both parts: 3 * 2
    // = 6 on action 1 and 7 * 2 = 14 on action 2.
    Record(src, 0).m_dFaktor = 2.0;
    EXPECT_EQ(list.RecalcAll(), 0);
    const CLUDataObj& r = list.m_aData[0];
    EXPECT_EQ(r.m_strProgModul, "stabh1");
    EXPECT_EQ(r.m_strProgModulDest, "kolbb1");
    // The record's number counts from 1, while its index in m_aData counts from 0.
    EXPECT_EQ(r.m_iLuNr, 1);
    // force direction 0 on a column: val0, doubled by the factor
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 6.0}, {2, 14.0}}));
    ASSERT_EQ(destLK.m_aEinw.size(), 2u);
    // The first action is created as permanent (group 0) and the second as variable (group 1),
    // although the source defines just one action.
    EXPECT_EQ(destLK.m_aEinw[0].indexGruppeHHHH, 0);
    EXPECT_EQ(destLK.m_aEinw[1].indexGruppeHHHH, 1);
    EXPECT_EQ(destLK.m_aEinw[1].indexLuda, 1);
    EXPECT_EQ(r.m_hSourceDoc, 0u);  // closed at the end of the run
    EXPECT_EQ(r.m_iEinwKatModus, 0);
    for (const CLoad& l : r.m_load) {
        EXPECT_EQ(l.ltype, 10);
        EXPECT_EQ(l.desc, "extremal");
    }
}

TEST_F(LUDataRecalcTest, ExtremalWithoutVariablePartCarriesTheMaximum) {
    // The permanent part is 0 and "A (max-g)" is absent. The zero part yields no load, and the
    // full maximum of 10 goes to action 2, not to action 1.
    const std::string src = Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A",
                                   {{"extremal", {{"max A", "kN", 10.0}, {"A (g)", "kN", 0.0}}}});
    Record(src, 0);
    list.RecalcAll();
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{2, 10.0}}));
}

TEST_F(LUDataRecalcTest, EveryActionMapsToOneDestinationActionAndRunsDoNotAccumulate) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "Eigengewicht"}, {1, 0, 0, "Nutzlast"}}, "Auflager A",
               {{"1: Eigengewicht", {{"max", "kN", 4.0}}}, {"2: Nutzlast", {{"max", "kN", 6.0}}}});
    // Mode 1 reads the numbered folders and creates one destination action for each source action.
    Record(src, 1);
    list.RecalcAll();
    ASSERT_EQ(destLK.m_aEinw.size(), 2u);
    EXPECT_EQ(destLK.m_aEinw[1].indexGruppeHHHH, 1);
    EXPECT_EQ(destLK.m_aEinw[1].indexLuda, 1);
    EXPECT_EQ(destLK.m_aEinw[1].desc.rfind("2: ", 0), 0u);
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 4.0}, {2, 6.0}}));
    EXPECT_EQ(list.m_aData[0].m_load[1].desc, "infolge Einw. " + list.m_aData[0].m_lkSource.m_aEinw[1].desc);
    // The table is indexed by source action number, so entry 0 is unused: source action 1 maps to
    // 1 and 2 maps to 2.
    EXPECT_EQ(list.m_aData[0].m_aEinwSrc2DestMax, (std::vector<int>{0, 1, 2}));

    // A second run has to replace what the first one added. Otherwise there would be four actions
    // here and the loads would appear twice.
    list.RecalcAll();
    EXPECT_EQ(destLK.m_aEinw.size(), 2u);
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 4.0}, {2, 6.0}}));
}

TEST_F(LUDataRecalcTest, NegativeMinimumGetsASecondActionInTheSameAlternativeGroup) {
    const std::string src = Source("Pos1", "STAB", "H1", {{1, 0, 0, "Wind"}}, "Auflager A",
                                   {{"1: Wind", {{"max", "kN", 5.0}, {"min", "kN", -3.0}}}});
    // Mode 2 handles maximum and minimum separately: 5 stays with the first action, and the
    // negative minimum -3 gets an action of its own marked by maxmin 1.
    Record(src, 2);
    list.RecalcAll();
    ASSERT_EQ(destLK.m_aEinw.size(), 2u);
    EXPECT_EQ(destLK.m_aEinw[0].maxmin, 0);
    EXPECT_EQ(destLK.m_aEinw[1].maxmin, 1);
    // The source action has group 0, so a new group number above 0 is assigned for the pair.
    EXPECT_GT(destLK.m_aEinw[0].alternativgruppe, 0);
    EXPECT_EQ(destLK.m_aEinw[0].alternativgruppe, destLK.m_aEinw[1].alternativgruppe);
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 5.0}, {2, -3.0}}));
}

TEST_F(LUDataRecalcTest, ForcesAndMomentsOfOneSetBecomeTwoSets) {
    const std::string src = Source("Pos1", "STAB", "H1", {{1, 0, 0, "Q"}}, "Auflager A",
                                   {{"1: Q", {{"max", "kN", 5.0}, {"max M", "kNm", 2.0}}}});
    Record(src, 1);
    list.RecalcAll();
    // The set with the moment comes first and has its force cleared; the force follows in the
    // second set. Code that indexes m_aLastDefs depends on this order.
    ASSERT_EQ(list.m_aData[0].m_aLastDefs.size(), 2u);
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_aLastDefs[0].Amax.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_aLastDefs[0].Mmax.GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_aLastDefs[1].Amax.GetValue(), 5.0);
}

TEST_F(LUDataRecalcTest, MissingSourceOrSupportKeepsTheStoredLoads) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    CLoad stored;
    stored.lc = 9;
    // The first record names a file that does not exist, the second an existing file without the
    // support "Auflager B". Both keep load 9 with its value 0, and no message appears.
    Record("missing", 0).m_load = {stored};
    Record(src, 0, "Auflager B").m_load = {stored};
    list.RecalcAll();
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{9, 0.0}}));
    EXPECT_EQ(Loads(1, 0), (std::vector<std::pair<int, double>>{{9, 0.0}}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LUDataRecalcTest, SourcesOutsideThePositionsFolderAreRefused) {
    // A valid source beside the project folder, and links to it and into a subfolder.
    const std::filesystem::path outside = folder.string() + "_outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "sub");
    Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    // Source can write into the project folder only, so the file is created there and then moved
    // out.
    std::filesystem::rename(File("Pos1"), outside / "secret.zvx");
    Source("Inner", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    std::filesystem::rename(File("Inner"), folder / "sub/inner.zvx");
    // One absolute and one relative link lead out of the project folder; the third stays inside it
    // but points into a subfolder.
    std::filesystem::create_symlink(outside / "secret.zvx", File("Link"));
    std::filesystem::create_symlink("../" + outside.filename().string() + "/secret.zvx", File("Relative"));
    std::filesystem::create_symlink("sub/inner.zvx", File("Inside"));

    struct Case {
        std::string position;
        bool taken;
    };
    // Two conditions decide. The name has to lie directly in the position's folder, so "sub/inner"
    // is refused while "sub/../Inside" is taken. A link is then followed, and its target may not
    // leave the folder: "Inside" reaches the very file that "sub/inner" names and is taken, while
    // "Link" and "Relative" are refused.
    const Case cases[] = {
        {"../" + outside.filename().string() + "/secret", false},
        {"..\\" + outside.filename().string() + "\\secret", false},
        {(outside / "secret").string(), false},
        {"Link", false},
        {"Relative", false},
        {"Inside", true},
        {"inside", true},  // the letter case of a name is not the user's concern
        // records hold the source's full path: taken where it names this very folder
        {(folder / "Inside").string(), true},
        {(folder / "sub/../Inside").string(), true},
        {(folder / "sub/inner").string(), false},
        {(folder / "Link").string(), false},
        {"C:\\Projekt\\Inside", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        list.m_aData.clear();
        // Starts from empty actions so that the expected numbers 1 and 2 hold for each case.
        // Assigning to the same object keeps the list's pointer to it valid.
        destLK = CLKData();
        const std::size_t told = Messages().size();
        Record(c.position, 0);
        list.RecalcAll();
        if (c.taken) {
            EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 3.0}, {2, 7.0}}));
            EXPECT_EQ(Messages().size(), told);
            continue;
        }
        EXPECT_TRUE(list.m_aData[0].m_load.empty());
        EXPECT_TRUE(destLK.m_aEinw.empty());
        // ASSERT stops here if no box appeared, because back() on an empty vector is undefined.
        ASSERT_EQ(Messages().size(), told + 1);
        EXPECT_NE(Messages().back().find("nicht im Ordner dieser Position"), std::string::npos);
    }
    // This folder lies beside the project folder, not in it, and is removed by the test itself.
    std::filesystem::remove_all(outside);
}

TEST_F(LUDataRecalcTest, SourcesAreLookedForInThePositionsFolderNotTheWorkingFolder) {
    Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    // A position of the same name in the working folder carries other reactions.
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // Written under another name first, since a second "Pos1" would overwrite the file in the
    // project folder. Its value 99 would show up in the loads if the wrong file were read.
    Source("Pos1x", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A",
           {{"extremal", {{"max A", "kN", 99.0}, {"A (g)", "kN", 99.0}}}});
    std::filesystem::rename(File("Pos1x"), elsewhere / "Pos1.zvx");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    Record("Pos1", 0);
    list.RecalcAll();
    // The working folder belongs to the whole process, so it is restored before the checks.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 3.0}, {2, 7.0}}));
}

TEST_F(LUDataRecalcTest, SourceWithoutActionsIsReported) {
    // The support and its values exist, so the missing action data alone leads to the message.
    const std::string src = Source("Pos1", "STAB", "H1", {}, "Auflager A", {{"extremal", kExtremal}});
    Record(src, 0);
    list.RecalcAll();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("keine Einwirkungen definiert"), std::string::npos);
    EXPECT_TRUE(list.m_aData[0].m_load.empty());
}

TEST_F(LUDataRecalcTest, InactiveAndUnnamedRecordsAreNotRun) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    Record(src, 0).m_bAktiv = false;
    Record(src, 0, "");
    list.RecalcAll();
    EXPECT_EQ(list.m_aData[0].m_iLuNr, 0);
    // The number comes from the place in the list: the second record gets 2 although the first one
    // was skipped. An empty support name still gets a number, but no loads or actions.
    EXPECT_EQ(list.m_aData[1].m_iLuNr, 2);
    EXPECT_TRUE(list.m_aData[1].m_load.empty());
    EXPECT_TRUE(destLK.m_aEinw.empty());
}

// Bad data in one source gives up that transfer with a message; the others still run.
struct BadSourceCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<ExportFolder> folders;
    int destActions;  // actions the destination already has
};

TEST_F(LUDataRecalcTest, BadSourceDataSkipsThatTransferWithAMessage) {
    // The first case refers to action 7 where the source has just action 1. The second carries
    // group number 250. The third is valid in itself but meets a destination whose numbers are
    // used up.
    const std::vector<BadSourceCase> cases = {
        {"export names a missing action", {{1, 0, 0, "Q"}}, {{"7: Q", {{"max", "kN", 5.0}}}}, 0},
        {"alternative group out of range", {{1, 0, 250, "Q"}}, {{"1: Q", {{"max", "kN", 5.0}}}}, 0},
        {"no room for another action",
         {{1, 0, 0, "Q"}},
         {{"1: Q", {{"max", "kN", 5.0}}}},
         CLKData::kMaxNumber},
    };
    const std::string good =
        Source("Good", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    for (const BadSourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.m_aData.clear();
        destLK.m_aEinw.clear();
        // One action with the highest number is enough to leave no room; the numbers below it need
        // not be taken.
        if (c.destActions > 0) {
            CLKData::LK_EinwType e;
            e.einw = c.destActions;
            e.indexGruppeHHHH = 0;
            destLK.m_aEinw.push_back(e);
        }
        const std::size_t before = Messages().size();
        const std::string bad = Source("Bad", "STAB", "H1", c.actions, "Auflager A", c.folders);
        CLoad stored;
        stored.lc = 9;
        // The stored load makes it visible that a transfer given up halfway keeps its former
        // loads.
        Record(bad, 1).m_load = {stored};
        Record(good, 0);
        list.RecalcAll();
        // with no room left the good transfer cannot add its actions either
        const std::size_t expected = c.destActions > 0 ? 2 : 1;
        ASSERT_EQ(Messages().size(), before + expected);
        EXPECT_NE(Messages()[before].find("Bad"), std::string::npos);
        EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{9, 0.0}}));
        if (c.destActions == 0) {
            EXPECT_FALSE(list.m_aData[1].m_load.empty());  // the next transfer still runs
        }
        // The source document has to be closed on the failure path as well, or its handle would
        // stay open.
        EXPECT_EQ(list.m_aData[0].m_hSourceDoc, 0u);
    }
}

TEST_F(LUDataRecalcTest, RoofSpacingComesFromTheSourceUnlessFixed) {
    const std::string src =
        Source("Dach", "DACH", "D1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    Record(src, 0);
    list.RecalcAll();
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_dE, 0.0);  // no "input\quer" "e"
    // roof on column: forces scaled by "e"; 0 means no scaling
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 3.0}, {2, 7.0}}));
    // Without this flag the next run would read the spacing from the source again and put it back
    // to 0. With it 0.5 stays and scales the loads: 3 * 0.5 = 1.5 and 7 * 0.5 = 3.5.
    list.m_aData[0].m_bEModByUser = true;
    list.m_aData[0].m_dE = 0.5;
    list.RecalcAll();
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_dE, 0.5);
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 1.5}, {2, 3.5}}));
}

TEST_F(LUDataRecalcTest, TraceFilesOnlyForTheDeveloperSwitch) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    Record(src, 0);
    const auto cwd = std::filesystem::current_path();
    // Trace files would be written to the working folder, so it is moved to where the test looks
    // for them.
    std::filesystem::current_path(folder);
    list.RecalcAll();
    list.RecalcAll();
    std::filesystem::current_path(cwd);
    // The counter goes up with each run even when no trace is written.
    EXPECT_EQ(list.m_aData[0].m_iLogCounter, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "LuData_1.log"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Lasten.log"));
}

}  // namespace

namespace {

TEST_F(LUDataRecalcTest, DeeplyNestedExportsAreGivenUpWithAMessage) {
    const std::string src =
        Source("Deep", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    // nest 200 folders below the support
    const ZVHANDLE doc = ZVDOM_OpenDoc(File(src));
    ASSERT_NE(doc, 0u);
    // The first folder below "exports" is the support, as Source writes just one.
    ZVHANDLE f = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "exports"), "folder");
    for (int i = 0; i < 200; ++i) {
        // Each new folder becomes the parent of the next, which gives a chain 200 levels deep
        // instead of 200 siblings.
        f = ZVDOM_AddChildElement(f, "folder");
        ZVDOM_SetString(f, "desc", "tiefer");
    }
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    Record(src, 0);
    list.RecalcAll();
    // The valid "extremal" folder of the same support does not rescue the transfer: it is given up
    // as a whole, with one message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("verschachtelt"), std::string::npos);
    EXPECT_TRUE(list.m_aData[0].m_load.empty());
    EXPECT_TRUE(destLK.m_aEinw.empty());  // the actions made before giving up are taken back
}

}  // namespace

namespace {

TEST_F(LUDataRecalcTest, InfoAndSupportsOfTheSources) {
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    std::vector<std::string> supports;
    ListExportFolders(File(src), supports);
    // Lists the top folders only, so "extremal" below the support does not appear.
    EXPECT_EQ(supports, (std::vector<std::string>{"Auflager A"}));
    // A file that cannot be read empties the vector, so no names remain from the call before.
    ListExportFolders(File(src) + ".missing", supports);
    EXPECT_TRUE(supports.empty());

    Record(src, 0).m_xa = 1.25;
    list.RecalcAll();
    std::string position, auflager;
    CDouble xa, xl;
    bool x = false, y = false, z = false;
    // The index counts from 0. The three flags tell along which axis the force acts, so one of
    // them is set here.
    EXPECT_TRUE(list.GetInfo(0, position, auflager, xa, xl, x, y, z));
    EXPECT_EQ(position, src);
    EXPECT_EQ(auflager, "Auflager A");
    EXPECT_DOUBLE_EQ(xa.GetValue(), 1.25);
    EXPECT_TRUE(x);  // stabh1 on kolbb1, direction 0
    EXPECT_FALSE(y);
    EXPECT_FALSE(z);
    // An index past the end is answered with false, as is an inactive record further down.
    EXPECT_FALSE(list.GetInfo(1, position, auflager, xa, xl, x, y, z));
    list.m_aData[0].m_bAktiv = false;
    EXPECT_FALSE(list.GetInfo(0, position, auflager, xa, xl, x, y, z));
}

TEST(LUDataHelpers, LoadsSortByActionAndValuesCopy) {
    std::vector<CLoad> loads(3);
    loads[0].lc = 3;
    loads[1].lc = 1;
    loads[2].lc = 2;
    SortLoadsByLc(loads);
    EXPECT_EQ(loads[0].lc, 1);
    EXPECT_EQ(loads[2].lc, 3);
    loads[0].val[4] = 7.0;
    // The destination is the first argument and the source the second.
    CopySixValues(loads[1].val.data(), loads[0].val.data());
    EXPECT_DOUBLE_EQ(loads[1].val[4].GetValue(), 7.0);
    CopySixValues(nullptr, loads[0].val.data());  // nothing happens
}

}  // namespace

namespace {

TEST_F(LUDataRecalcTest, TraceFilesAppearForADeveloper) {
    ZevFolders folders;
    {
        // The registry object is limited to this block, so it is gone before the run looks up the
        // setting.
        CRegistry registry;
        ASSERT_TRUE(registry.Connect(HKEY_LOCAL_MACHINE));
        ASSERT_TRUE(registry.CreateKey(kSettingsKey));
        ASSERT_TRUE(registry.SetString(kDebugUsersSetting, "TORVA"));
    }
    // Traces need both sides to agree: the list of users in the registry and the current user
    // given by this variable.
    folders.Set(kDebugUserVariable, "TORVA");
    const std::string src =
        Source("Pos1", "STAB", "H1", {{0, 0, 0, "G"}}, "Auflager A", {{"extremal", kExtremal}});
    Record(src, 0);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    list.RecalcAll();
    std::filesystem::current_path(cwd);
    for (const char* name : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::exists(folder / name));
    }
    std::ifstream trace(folder / "LuData_1.log");
    const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // trace begins with exactly these lines.
    EXPECT_EQ(text.rfind("Calc() Anfang\n\nPosName=" + src + ",  AuflName=Auflager A\n", 0), 0u);
    EXPECT_NE(text.find("Calc() Ende"), std::string::npos);
    EXPECT_NE(text.find("Einw= 1, Typ=10, Richtung=0"), std::string::npos);
    // The record must not keep a pointer to the trace once the run is over.
    EXPECT_EQ(list.m_aData[0].m_pTrace, nullptr);
}

}  // namespace

namespace {

TEST_F(LUDataRecalcTest, AlternativeGroupActingInOneComponentGivesOneEnvelopeLoad) {
    // Both actions belong to alternative group 1 and act in the same component, with 5 and 3.
    const std::string src = Source("Pos1", "STAB", "H1", {{1, 0, 1, "Q"}, {1, 1, 1, "W"}}, "Auflager A",
                                   {{"1: Q", {{"max", "kN", 5.0}}}, {"2: W", {{"max", "kN", 3.0}}}});
    Record(src, 1);
    list.RecalcAll();
    const CLUDataObj& r = list.m_aData[0];
    // The flags are indexed by group number, so group 1 needs two entries and entry 0 belongs to
    // no alternative group.
    ASSERT_EQ(r.m_aGroupFlags.size(), 2u);
    EXPECT_TRUE(r.m_aGroupFlags[1]);
    // the sets give no load of their own; the group's envelope gives one load per component
    EXPECT_EQ(Loads(0, 0), (std::vector<std::pair<int, double>>{{1, 5.0}}));
    EXPECT_EQ(r.m_load[0].desc, "infolge Einw. " + r.m_lkSource.m_aEinw[0].desc);
    // Both actions are still created in the destination with their group number, even though one
    // of them carries no load.
    ASSERT_EQ(destLK.m_aEinw.size(), 2u);
    EXPECT_EQ(destLK.m_aEinw[0].alternativgruppe, 1);
    EXPECT_EQ(destLK.m_aEinw[1].alternativgruppe, 1);
}

}  // namespace

#include "modules/kesbran/types/linked_positions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "modules/kesbran/shell/zarn_data.h"
#include "tests/modules/kesbran/shell/planted_output.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/stored_strengths.h"
#include "tests/support/temp_dir.h"

namespace linked_positions {
namespace {

namespace fs = std::filesystem;

std::string InputPrint(ZVHANDLE doc) {
    return DocumentPrint(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"));
}

ZVHANDLE InputChild(ZVHANDLE doc, const char* name) {
    return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), name);
}

// Each direction of the export: the source's type and sample, the kind, the file it writes.
struct SDirection {
    const char* type;
    const char* file;
    int kind;
    const char* target;
};
const SDirection kDirections[] = {
    {"H2", "lap_joint_h2.zvx", 1, "lap_joint_h2_La.zvx"},
    {"H2", "lap_joint_h2.zvx", 2, "lap_joint_h2_Sb.zvx"},
    {"H4", "splice_plate_h4.zvx", 1, "splice_plate_h4_Bl.zvx"},
    {"H4", "splice_plate_h4.zvx", 2, "splice_plate_h4_Sb.zvx"},
    {"H5", "slotted_plate_h5.zvx", 1, "slotted_plate_h5_Bl.zvx"},
    {"H5", "slotted_plate_h5.zvx", 2, "slotted_plate_h5_La.zvx"},
};

BOOL Export(CZarnData& data, const SDirection& c) {
    return c.type == std::string("H2")   ? data.m_LapJoint.SaveAsLinkedPosition(c.kind)
           : c.type == std::string("H4") ? data.m_SplicePlate.SaveAsLinkedPosition(c.kind)
                                         : data.m_SlottedPlate.SaveAsLinkedPosition(c.kind);
}

// The samples of the three types copied into a project folder, one of them open.
class LinkedPositionsTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        project = fs::canonical(root.path()).string() + "/project";
        outside = fs::canonical(root.path()).string() + "/outside";
        fs::create_directories(project);
        fs::create_directories(outside);
        for (const char* name : {"lap_joint_h2.zvx", "splice_plate_h4.zvx", "slotted_plate_h5.zvx"})
            fs::copy_file(SourcePath(std::string("examples/") + name), project + "/" + name);
    }
    void TearDown() override {
        for (ZVHANDLE d : opened) ZVDOM_CloseDoc(d);
        ShippedMaterials::TearDown();
    }
    // Reads a position into `data`; the document stays open for the test.
    ZVHANDLE Open(CZarnData& data, const std::string& file) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(file);
        opened.push_back(doc);
        data.m_hDoc = doc;
        data.ReadData(doc);
        return doc;
    }
    TempDir root;
    std::string project, outside;
    std::vector<ZVHANDLE> opened;
};

// The lying lap of the sample (12/24, fitted bolts, two load cases) as a slotted-in plate and
// as a splice plate; the lap's own position and type stay as they were.
TEST_F(LinkedPositionsTest, LapJointWritesSlottedAndSplicePositions) {
    CZarnData lap;
    const ZVHANDLE doc = Open(lap, project + "/lap_joint_h2.zvx");
    ASSERT_EQ(lap.m_strModuleName, "H2");
    ASSERT_FALSE(lap.m_LapJoint.IsUprightLap());
    const std::string before = InputPrint(doc);
    const std::string fastener = lap.m_LapJoint.m_group.KindText(),
                      diameter = lap.m_LapJoint.m_group.DiameterText();
    BoxRecorder boxes;

    ASSERT_TRUE(lap.m_LapJoint.SaveAsLinkedPosition(2));
    ASSERT_TRUE(lap.m_LapJoint.SaveAsLinkedPosition(1));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(lap.m_strModuleName, "H2");
    EXPECT_EQ(InputPrint(doc), before);

    // a member 12 cm wide gives a plate 12 mm thick, 24 cm high one 240 mm high
    CZarnData slotted;
    const ZVHANDLE sb = Open(slotted, project + "/lap_joint_h2_Sb.zvx");
    EXPECT_EQ(slotted.m_strModuleName, "H5");
    const ZVHANDLE blech = InputChild(sb, "blech");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(blech, "b"), 12.0);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(blech, "h"), 240.0);
    const CSchlitz& s = slotted.m_SlottedPlate;
    EXPECT_TRUE(s.Gelenkig);
    EXPECT_EQ(s.System, 2);
    EXPECT_FALSE(s.Anz_Bleche);
    EXPECT_EQ(s.Norm, lap.m_LapJoint.Norm);
    EXPECT_DOUBLE_EQ(s.balken.h.GetValue(), 24.0);
    ASSERT_EQ(s.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(s.m_loads[1].Nb.GetValue(), 18.0);
    EXPECT_DOUBLE_EQ(s.m_loads[2].Qz.GetValue(), 2.0);
    EXPECT_EQ(s.m_loads[1].HZ, 2);
    EXPECT_EQ(s.m_groups[0].KindText(), fastener);
    EXPECT_EQ(s.m_groups[0].DiameterText(), diameter);
    EXPECT_EQ(s.m_groups[0].AnzF, 3);
    EXPECT_EQ(s.m_groups[0].AnzS, 2);

    CZarnData splice;
    Open(splice, project + "/lap_joint_h2_La.zvx");
    EXPECT_EQ(splice.m_strModuleName, "H4");
    const CLasche& l = splice.m_SplicePlate;
    EXPECT_EQ(l.Art, 4);  // a lying lap
    EXPECT_TRUE(l.Beidseitig);
    EXPECT_DOUBLE_EQ(l.lasche.b.GetValue(), 6.0);
    EXPECT_DOUBLE_EQ(l.balken.b.GetValue(), 12.0);
    EXPECT_EQ(l.m_loads.size(), 3u);
    EXPECT_EQ(l.m_groups[0].KindText(), fastener);
    EXPECT_EQ(l.m_groups[0].DiameterText(), diameter);
}

// Slotted plate → lap joint → splice plate → slotted plate: each reads what the last wrote.
TEST_F(LinkedPositionsTest, EveryDirectionWritesAPositionItsTypeReads) {
    CZarnData h5;
    Open(h5, project + "/slotted_plate_h5.zvx");
    ASSERT_TRUE(h5.m_SlottedPlate.SaveAsLinkedPosition(1));
    CZarnData h2;
    Open(h2, project + "/slotted_plate_h5_Bl.zvx");
    EXPECT_EQ(h2.m_strModuleName, "H2");
    // a hinged slotted plate is a lying lap with one group
    EXPECT_EQ(h2.m_LapJoint.Schnitt, 20);
    EXPECT_EQ(h2.m_LapJoint.Gruppen, 0);
    EXPECT_EQ(h2.m_LapJoint.m_group.KindText(), "Stabdübel");
    EXPECT_EQ(h2.m_LapJoint.m_group.DiameterText(), "12 mm");
    EXPECT_DOUBLE_EQ(h2.m_LapJoint.m_loads[2].Nb.GetValue(), -40.0);

    ASSERT_TRUE(h2.m_LapJoint.SaveAsLinkedPosition(1));
    CZarnData h4;
    Open(h4, project + "/slotted_plate_h5_Bl_La.zvx");
    EXPECT_EQ(h4.m_strModuleName, "H4");
    EXPECT_EQ(h4.m_SplicePlate.m_groups[0].DiameterText(), "12 mm");

    ASSERT_TRUE(h4.m_SplicePlate.SaveAsLinkedPosition(2));
    CZarnData back;
    Open(back, project + "/slotted_plate_h5_Bl_La_Sb.zvx");
    EXPECT_EQ(back.m_strModuleName, "H5");
    EXPECT_TRUE(back.m_SlottedPlate.Gelenkig);  // splice kind 4 is no pair of groups
    EXPECT_EQ(back.m_SlottedPlate.System, 2);
    EXPECT_EQ(back.m_SlottedPlate.m_groups[0].KindText(), "Stabdübel");
    EXPECT_DOUBLE_EQ(back.m_SlottedPlate.m_loads[1].Nb.GetValue(), 60.0);

    // the splice plate of the sample as a lap joint and the slotted plate as a splice plate
    CZarnData sample;
    Open(sample, project + "/splice_plate_h4.zvx");
    EXPECT_TRUE(sample.m_SplicePlate.SaveAsLinkedPosition(1));
    EXPECT_TRUE(fs::exists(project + "/splice_plate_h4_Bl.zvx"));
    EXPECT_TRUE(h5.m_SlottedPlate.SaveAsLinkedPosition(2));
    CZarnData h5AsSplice;
    Open(h5AsSplice, project + "/slotted_plate_h5_La.zvx");
    EXPECT_EQ(h5AsSplice.m_SplicePlate.Art, 0);  // hinged, an end plate: one group
    EXPECT_DOUBLE_EQ(h5AsSplice.m_SplicePlate.lasche.b.GetValue(), 8.0);
}

// The type object of a module named by its type code.
CBasis& TypeOf(CZarnData& data, const std::string& type) {
    if (type == "H2") return data.m_LapJoint;
    if (type == "H4") return data.m_SplicePlate;
    return data.m_SlottedPlate;
}

// A linked position is written once: it carries the source's service class from the start
// (the class sets k_mod, EN 1995-1-1 table 3.1: 0.8 in classes 1 and 2, 0.65 in class 3 for
// medium-term loads), so that its calculation is that of the class the user chose.
TEST_F(LinkedPositionsTest, TheTargetCarriesTheServiceClassOfTheSource) {
    const std::string kClasses[] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
    for (const SDirection& c : kDirections) {
        std::string printed[3];
        for (int cls = 0; cls < 3; ++cls) {
            SCOPED_TRACE(std::string(c.target) + " from " + kClasses[cls]);
            fs::remove(project + "/" + c.target);
            CZarnData source;
            Open(source, project + "/" + c.file);
            TypeOf(source, c.type).Feuchte = cls;
            ASSERT_TRUE(Export(source, c));
            const ZVHANDLE doc = ZVDOM_OpenDoc(project + "/" + c.target);
            ASSERT_NE(doc, 0);
            opened.push_back(doc);
            EXPECT_EQ(ZVDOM_GetString(InputChild(doc, "anschluss"), "Feuchte"), kClasses[cls]);
            EXPECT_TRUE(ZVDOM_DoesAttributeExist(InputChild(doc, "anschluss"), "keinKCR"));
            CZarnData target;
            Open(target, project + "/" + c.target);
            EXPECT_EQ(TypeOf(target, target.m_strModuleName).Feuchte, cls);
            printed[cls] = CalculatedPrint(doc);
        }
        SCOPED_TRACE(c.target);
        for (const std::string& p : printed) EXPECT_NE(p.rfind("refused: ", 0), 0u) << p;
        // classes 1 and 2 share k_mod: the same verdict; class 3 lowers it
        EXPECT_EQ(printed[1], printed[0]);
        EXPECT_NE(printed[2], printed[0]);
    }
}

// The group of every linked position is laid out at its minimum spacings for the target's
// members and loads: the source's spacings fit another joint, and a spacing of 0 leaves no
// effective fastener (n_ef grows with (a1 / 13 d)^0.25, EN 1995-1-1 (8.34): a1 = 0 gives
// n_ef = 0, R = 0 and an utilisation without bound). A slotted plate is of the code's first
// structural steel: "S235" under EC 3, St 37 by the name its input check reads.
TEST_F(LinkedPositionsTest, TheTargetsGroupIsLaidOutAtItsMinimaInASteelOfItsCode) {
    for (const SDirection& c : kDirections) {
        SCOPED_TRACE(c.target);
        CZarnData source;
        Open(source, project + "/" + c.file);
        ASSERT_TRUE(Export(source, c));
        CZarnData target;
        const ZVHANDLE doc = Open(target, project + "/" + c.target);
        const CVerbind& g = target.m_strModuleName == "H2"   ? target.m_LapJoint.m_group
                            : target.m_strModuleName == "H4" ? target.m_SplicePlate.m_groups[0]
                                                             : target.m_SlottedPlate.m_groups[0];
        const std::pair<const CDouble*, const CDouble*> spacings[] = {
            {&g.arp, &g.min_arp}, {&g.aup, &g.min_aup}, {&g.aus, &g.min_aus}};
        for (const auto& [given, least] : spacings) {
            EXPECT_GT(given->GetValue(), 0.0);
            EXPECT_GE(given->GetValue(), least->GetValue() - 1e-9);
        }
        if (target.m_strModuleName == "H5") {
            EXPECT_EQ(ZVDOM_GetString(InputChild(doc, "blech"), "Mat"), "S235");
        }
    }
}

// Message boxes answered with one button, their texts kept.
class BoxAnswers {
public:
    explicit BoxAnswers(int answer) {
        m_previous = SetMessageBoxHandler([this, answer](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            styles.push_back(r.type);
            return answer;
        });
    }
    ~BoxAnswers() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;
    std::vector<UINT> styles;

private:
    MessageBoxHandler m_previous;
};

// A second export of fewer load cases, allowed to replace the first, leaves none of the
// first one's behind.
TEST_F(LinkedPositionsTest, TheTargetKeepsNoLoadCasesOfAnEarlierExport) {
    CZarnData lap;
    Open(lap, project + "/lap_joint_h2.zvx");
    ASSERT_TRUE(lap.m_LapJoint.SaveAsLinkedPosition(2));
    lap.m_LapJoint.m_loads.resize(2);
    BoxAnswers yes(IDYES);
    ASSERT_TRUE(lap.m_LapJoint.SaveAsLinkedPosition(2));
    EXPECT_EQ(yes.texts.size(), 1u);
    CZarnData slotted;
    const ZVHANDLE sb = Open(slotted, project + "/lap_joint_h2_Sb.zvx");
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(sb), "input"), "Anzahl"), 1);
    EXPECT_EQ(slotted.m_SlottedPlate.m_loads.size(), 2u);
}

// The members of a linked position store the strengths of the material and section they take
// over, as reading the position loads them: a slotted plate of GL 28 h, 12 cm high, gives a
// lap and splice plates of that material, not the strengths of their types' defaults.
TEST_F(LinkedPositionsTest, TheTargetsMembersStoreTheStrengthsOfWhatTheyName) {
    CZarnData h5;
    Open(h5, project + "/slotted_plate_h5.zvx");
    CSchlitz& source = h5.m_SlottedPlate;
    source.balken.Mat = "GL 28 h";
    source.balken.h = 12.0;
    source.LoadMaterials();
    ASSERT_TRUE(source.SaveAsLinkedPosition(1));
    ASSERT_TRUE(source.SaveAsLinkedPosition(2));
    struct Case {
        const char* file;
        const char* record;
    };
    for (const Case& c : {Case{"_Bl.zvx", "balken"}, Case{"_La.zvx", "balken"}, Case{"_La.zvx", "lasche"}}) {
        SCOPED_TRACE(std::string(c.file) + " " + c.record);
        const ZVHANDLE doc = ZVDOM_OpenDoc(project + "/slotted_plate_h5" + c.file);
        opened.push_back(doc);
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const ZVHANDLE member = ZVDOM_FindFirstChild(input, c.record);
        ASSERT_NE(member, 0u);
        EXPECT_EQ(ZVDOM_GetString(member, "Mat"), "GL 28 h");
        const stored_strengths::SStrengths expected =
            stored_strengths::Expected("Holz", static_cast<int>(ZVDOM_GetInt(input, "Norm")),
                                       static_cast<int>(ZVDOM_GetInt(input, "NAD")), "GL 28 h",
                                       ZVDOM_GetDouble(member, "b"), ZVDOM_GetDouble(member, "h"));
        ASSERT_TRUE(expected.found);
        EXPECT_EQ(ZVDOM_GetString(member, "Art"), expected.art);
        for (const auto& [key, value] : expected.values) {
            SCOPED_TRACE(key);
            EXPECT_NEAR(ZVDOM_GetDouble(member, key.c_str()), value, 1e-9 * std::max(1.0, std::fabs(value)));
        }
    }
}

// A file at the linked position's name is replaced only when the user says so.
TEST_F(LinkedPositionsTest, AnExistingFileIsReplacedOnlyAfterAsking) {
    for (const SDirection& c : kDirections) {
        SCOPED_TRACE(c.target);
        const std::string target = TempDir::WriteAt(project + "/" + c.target, "mine");
        CZarnData data;
        const ZVHANDLE doc = Open(data, project + "/" + c.file);
        const std::string before = InputPrint(doc);
        const auto save = [&] { return Export(data, c); };
        {
            BoxAnswers no(IDNO);
            EXPECT_FALSE(save());
            ASSERT_EQ(no.texts.size(), 1u);
            EXPECT_NE(no.texts[0].find(c.target), std::string::npos) << no.texts[0];
            EXPECT_NE(no.texts[0].find("ersetzt"), std::string::npos) << no.texts[0];
            EXPECT_EQ(no.styles[0] & 0xF, static_cast<UINT>(MB_YESNO));
        }
        EXPECT_EQ(TempDir::Read(target), "mine");
        {
            BoxAnswers yes(IDYES);
            EXPECT_TRUE(save());
            EXPECT_EQ(yes.texts.size(), 1u);
        }
        EXPECT_NE(TempDir::Read(target), "mine");
        EXPECT_EQ(data.m_strModuleName, c.type);
        EXPECT_EQ(InputPrint(doc), before);
    }
}

// A link or another program's file put at the linked position's name after the export checked
// it is kept and nothing is written through it; while another run holds that position's lock
// nothing is written at all. The message names the file.
TEST_F(LinkedPositionsTest, ATargetPlantedOrLockedMeanwhileIsNotWritten) {
    const std::string victim = TempDir::WriteAt(outside + "/victim.zvx", "keep");
    for (const SDirection& c : kDirections)
        for (const SPlantedCase& planted : kPlantedCases) {
            SCOPED_TRACE(std::string(c.target) + ", " + planted.name);
            const std::string target = project + "/" + c.target;
            CZarnData data;
            Open(data, project + "/" + c.file);
            BoxRecorder boxes;
            BOOL saved = TRUE;
            {
                const CPlantedOutput arranged(planted.what, target, victim);
                saved = Export(data, c);
                arranged.ExpectKept(boxes.texts);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(data.m_strModuleName, c.type);
            fs::remove(target);
        }
    EXPECT_EQ(TempDir::Names(outside), std::vector<std::string>{"victim.zvx"});
}

// Hostile names: the export never writes outside the position's folder, never through a link
// leading out of it, and says why it wrote nothing.
TEST_F(LinkedPositionsTest, NothingIsWrittenOutsideTheFolder) {
    const std::string victim = TempDir::WriteAt(outside + "/victim.zvx", "keep");
    fs::create_symlink(victim, project + "/lap_joint_h2_La.zvx");
    fs::create_directory_symlink(outside, project + "/away");
    struct Case {
        const char* what;
        std::string position;  // the name the output name is made from; empty: the position's own
        int kind;
    };
    const Case cases[] = {
        {"a link at the target's name leading out", "", 1},
        {"up and out", project + "/../outside/lap.zvx", 2},
        {"through a linked folder", project + "/away/lap.zvx", 2},
        {"a missing folder", project + "/missing/lap.zvx", 2},
    };
    for (const Case& c : cases) {
        CZarnData lap;
        Open(lap, project + "/lap_joint_h2.zvx");
        if (!c.position.empty()) lap.m_LapJoint.SetOutputFileName(c.position);
        BoxRecorder boxes;
        EXPECT_FALSE(lap.m_LapJoint.SaveAsLinkedPosition(c.kind)) << c.what;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.what;
        EXPECT_NE(boxes.texts[0].find("wird nicht geschrieben"), std::string::npos) << boxes.texts[0];
        EXPECT_EQ(lap.m_strModuleName, "H2");
    }
    EXPECT_EQ(TempDir::Read(victim), "keep");
    EXPECT_EQ(TempDir::Names(outside), std::vector<std::string>{"victim.zvx"});
}

// A position never saved has no folder; a fastener the target does not offer (screws in a
// slotted plate) is not replaced by another one.
TEST_F(LinkedPositionsTest, AMissingPositionOrFastenerWritesNothing) {
    CZarnData unsaved;
    unsaved.m_strProgName = "ZARN";
    unsaved.m_strModuleName = "H2";
    unsaved.m_LapJoint.SetOwner(&unsaved, &unsaved.m_annotations);
    BoxRecorder boxes;
    EXPECT_FALSE(unsaved.m_LapJoint.SaveAsLinkedPosition(1));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("nicht gespeichert"), std::string::npos) << boxes.texts[0];

    CZarnData lap;
    Open(lap, project + "/lap_joint_h2.zvx");
    CVerbind& g = lap.m_LapJoint.m_group;
    g.m_nKind = -1;
    for (std::size_t i = 0; i < g.m_Kinds.size(); ++i)
        if (g.m_Kinds[i] == "Schrauben") g.m_nKind = static_cast<int>(i);
    ASSERT_GE(g.m_nKind, 0);
    g.FillTypeList(false);
    g.FillDiameterList(true, false);
    EXPECT_FALSE(lap.m_LapJoint.SaveAsLinkedPosition(2));
    EXPECT_FALSE(fs::exists(project + "/lap_joint_h2_Sb.zvx"));
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_NE(boxes.texts[1].find("Verbindungsmittel"), std::string::npos) << boxes.texts[1];
}

}  // namespace
}  // namespace linked_positions

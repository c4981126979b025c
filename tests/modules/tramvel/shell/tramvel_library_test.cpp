// The member library as the host loads it from the installation image: its entries by name,
// the calculation of a composite cross-section through calcFunc with and without its
// document, a refused calculation, and both directions between the two module libraries:
// the member library calculates through the connection domain it links, and the connection
// library's CalculatePosition2 hands a member position to the member library it loads.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/message_box.h"
#include "platform/win/loader.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zev_folders.h"

namespace {

using Position1 = BYTE (*)(ZVHANDLE, ZVHANDLE, ZVHANDLE);
using Position2 = BYTE (*)(ZVHANDLE, ZVHANDLE, ZVHANDLE, BYTE, int);

class BoxTexts {
public:
    BoxTexts() {
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            return IDOK;
        });
    }
    ~BoxTexts() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    MessageBoxHandler m_previous;
};

// A copy of a shipped sample in the test's folder; closed with the object.
class Position {
public:
    Position(const std::string& folder, const std::string& sample, const std::string& name)
        : path(folder + "/" + name + ".zvx"), document(folder + "/" + name + ".rtf") {
        doc = ZVDOM_OpenDoc(SourcePath("examples/" + sample));
        ZVDOM_SaveDocAs(doc, path);
    }
    ~Position() { ZVDOM_CloseDoc(doc); }
    Position(const Position&) = delete;
    Position& operator=(const Position&) = delete;

    ZVHANDLE Root() const { return ZVDOM_GetRootElement(doc); }
    ZVHANDLE Input() const { return ZVDOM_FindFirstChild(Root(), "input"); }
    ZVHANDLE Result() const { return ZVDOM_FindFirstChild(Root(), "result"); }
    bool Documented() const { return std::filesystem::exists(document); }
    std::string DocumentText() const { return ReadRtf(TempDir::Read(document)).PlainText(); }

    std::string path, document;
    ZVHANDLE doc = 0;
};

std::string Digest(ZVHANDLE element) {
    unsigned char digest[16] = {};
    ZVDOM_GetFingerPrint(element, digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

class TramvelLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Set("ZEV_EXE_DIR", ImagePath("prog"));
        folders.Set("ZEV_INSTALL_DIR", ImagePath(""));
        std::filesystem::create_directories(folders.root() + "/tmp");
        folders.Set("TMPDIR", folders.root() + "/tmp");
        static const HMODULE library = LoadLibraryA("Tramvel.dll");
        m_library = library;
        ASSERT_NE(m_library, nullptr);
    }
    void* Entry(const char* name) const { return GetProcAddress(m_library, name); }
    HostCalcRoutine Calc() const { return reinterpret_cast<HostCalcRoutine>(Entry("calcFunc")); }

    ZevFolders folders;

private:
    HMODULE m_library = nullptr;
};

TEST_F(TramvelLibrary, ExportsItsEntriesByName) {
    for (const char* name : {"interfaceFunc", "calcFunc", "CalculatePosition1", "CalculatePosition2",
                             "CreateVistrom", "DestroyVistrom"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Entry(name), nullptr);
    }
    // the library's own functions stay inside it
    EXPECT_EQ(Entry("TramvelCalculate"), nullptr);
    EXPECT_EQ(Entry("_Z16TramvelCalculateli"), nullptr);
}

TEST_F(TramvelLibrary, CalcFuncWritesTheDocumentOnlyWithOutputOn) {
    for (const char* sample : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(sample);
        Position position(folders.root(), sample, std::string("Pos_") + sample);
        ASSERT_NE(Calc(), nullptr);
        EXPECT_EQ(Calc()(position.doc, 0), 1);
        EXPECT_NE(ZVDOM_FindFirstChild(position.Result(), "QW"), 0u);
        EXPECT_FALSE(position.Documented());
        EXPECT_EQ(Calc()(position.doc, 1), 1);
        ASSERT_TRUE(position.Documented());
        EXPECT_NE(position.DocumentText().find("Nachweis der Verbindungsmittel"), std::string::npos);
    }
}

TEST_F(TramvelLibrary, RefusedCalculationLeavesThePositionAsItWas) {
    BoxTexts boxes;
    Position position(folders.root(), "composite_q1.zvx", "Refused");
    ASSERT_EQ(Calc()(position.doc, 0), 1);
    const ZVHANDLE before = ZVDOM_CreateDoc("");
    ZVDOM_CloneElementTree(position.Result(), ZVDOM_AddChildElement(ZVDOM_GetRootElement(before), "result"));
    // no spacing: the input check refuses it, the old results stay and no document is written
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(position.Input(), "Anschluss"), "Abstand", 0);
    EXPECT_EQ(Calc()(position.doc, 1), 0);
    EXPECT_FALSE(position.Documented());
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.back().find("Die Eingabeprüfung meldet Fehler"), std::string::npos)
        << boxes.texts.back();
    EXPECT_EQ(Digest(position.Result()),
              Digest(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(before), "result")));
    ZVDOM_CloseDoc(before);
}

TEST_F(TramvelLibrary, ModulesNotBuiltAreLeftAlone) {
    Position position(folders.root(), "wall_panel.zvx", "Wall");
    ZVDOM_SetString(position.Root(), "modulename", "T3");  // no module of this library
    EXPECT_EQ(Calc()(position.doc, 1), 1);
    EXPECT_EQ(ZVDOM_FindFirstChild(position.Result(), "QW"), 0u);
    EXPECT_FALSE(position.Documented());
    // a composite position without "input": nothing calculated, no result added
    Position bare(folders.root(), "composite_q1.zvx", "Bare");
    ZVDOM_DeleteAllElements(bare.Root(), "input");
    EXPECT_EQ(Calc()(bare.doc, 1), 1);
    EXPECT_EQ(bare.Result(), 0u);
}

// A storey is calculated and documented through the library's calcFunc with the results of
// every wall.
TEST_F(TramvelLibrary, StoreyIsCalculated) {
    Position position(folders.root(), "storey_t2.zvx", "Storey");
    ASSERT_EQ(Calc()(position.doc, 1), 1);
    ASSERT_TRUE(position.Documented());
    EXPECT_NE(position.DocumentText().find("Kombinationsregeln:"), std::string::npos);
    const ZVHANDLE wall = ZVDOM_FindFirstChild(position.Result(), "W_6");
    ASSERT_NE(wall, 0u);
    EXPECT_GT(ZVDOM_GetInt(wall, "vLK"), 0);
    EXPECT_GT(ZVDOM_GetDouble(position.Result(), "SumKdx"), 0.0);
}

// A damaged storey whose results name a governing combination the document cannot place: the
// calculation is refused with the reason, no half-written document stays and the position is
// left as it was (it ended the process before).
TEST_F(TramvelLibrary, StoreyWhoseResultsTheDocumentCannotPlaceIsRefused) {
    BoxTexts boxes;
    const std::string path = folders.root() + "/Damaged.zvx";
    std::filesystem::copy_file(
        SourcePath("tests/fixtures/modules/tramvel/storey_decisive_outside_results.zvx"), path);
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0u);
    const std::string before = Digest(ZVDOM_GetRootElement(doc));
    EXPECT_EQ(Calc()(doc, 1), 0);
    EXPECT_EQ(Digest(ZVDOM_GetRootElement(doc)), before);
    EXPECT_FALSE(std::filesystem::exists(folders.root() + "/Damaged.rtf"));
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.back().find("nicht dokumentieren"), std::string::npos) << boxes.texts.back();
    ZVDOM_CloseDoc(doc);
}

// A wall panel is designed for every combination and documented; a panel the input check
// refuses keeps its results and gets no document.
TEST_F(TramvelLibrary, WallPanelIsCalculatedAndARefusalKeepsIt) {
    BoxTexts boxes;
    Position position(folders.root(), "wall_panel.zvx", "Panel");
    ASSERT_EQ(Calc()(position.doc, 1), 1);
    EXPECT_EQ(ZVDOM_GetInt(position.Result(), "vLK"), 17);
    EXPECT_NE(ZVDOM_FindFirstChild(position.Result(), "LK_16"), 0u);
    EXPECT_EQ(ZVDOM_FindFirstChild(position.Root(), "rtfFiles"),
              0u);  // lives only as long as the calculation
    ASSERT_TRUE(position.Documented());
    const std::string text = position.DocumentText();
    EXPECT_NE(text.find("Nachweise für die Verbindungsmittel"), std::string::npos);
    EXPECT_NE(text.find("Kombinationsregeln:"), std::string::npos);
    std::filesystem::remove(position.document);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(position.Input(), "Tafel"), "Breite", 0);
    unsigned char expected[16] = {}, actual[16] = {};
    ZVDOM_GetFingerPrint(position.Root(), expected);
    EXPECT_EQ(Calc()(position.doc, 1), 0);
    ZVDOM_GetFingerPrint(position.Root(), actual);
    EXPECT_EQ(std::memcmp(expected, actual, sizeof expected), 0);
    EXPECT_FALSE(position.Documented());
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.back().find("Die Eingabeprüfung meldet Fehler"), std::string::npos);
}

// The member library reaches the connection domain's calculation it links in.
TEST_F(TramvelLibrary, ItsCalculatePosition1CalculatesAComposite) {
    Position position(folders.root(), "composite_q2.zvx", "Direct");
    const auto calculate = reinterpret_cast<Position1>(Entry("CalculatePosition1"));
    ASSERT_NE(calculate, nullptr);
    const ZVHANDLE result = ZVDOM_AddChildElement(position.Root(), "result");
    EXPECT_EQ(calculate(position.Input(), position.Input(), result), 1);
    EXPECT_GT(ZVDOM_GetDouble(ZVDOM_FindFirstChild(result, "QW"), "Iz"), 0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(result, "lasten_0"), "NrSz"), 4);
}

// The connection library hands a member position to the member library it loads from its
// own folder, which calculates it and writes its document.
TEST_F(TramvelLibrary, ConnectionLibraryHandsMemberPositionsOver) {
    static const HMODULE kesbran = LoadLibraryA("Kesbran.dll");
    ASSERT_NE(kesbran, nullptr);
    const auto calculate = reinterpret_cast<Position2>(GetProcAddress(kesbran, "CalculatePosition2"));
    ASSERT_NE(calculate, nullptr);
    BoxTexts boxes;
    Position position(folders.root(), "composite_q1.zvx", "HandedOver");
    EXPECT_EQ(calculate(position.Input(), position.Input(), position.Input(), 0, 1), 1);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    EXPECT_NE(ZVDOM_FindFirstChild(position.Result(), "lasten_0"), 0u);
    EXPECT_TRUE(position.Documented());
}

TEST_F(TramvelLibrary, InterfaceAnswersWithoutDialogs) {
    const auto call = reinterpret_cast<HostInterfaceRoutine>(Entry("interfaceFunc"));
    ASSERT_NE(call, nullptr);
    BoxTexts boxes;
    struct Case {
        const char* action;
        int result;
    };
    for (const Case& c : {Case{"CanExportTo", 1}, Case{"Export", 0}, Case{"setdata", 0}}) {
        SCOPED_TRACE(c.action);
        const ZVHANDLE doc = CreateInterfaceCall(c.action, FALSE);
        if (std::string(c.action) == "CanExportTo") {
            AddInterfaceParam(doc, "vecExportToStruct*", 0);
            AddInterfaceParam(doc, "int", 0);
        }
        if (std::string(c.action) == "Export") {
            AddInterfaceParam(doc, "int", 0);
            for (int i = 0; i < 3; ++i) AddInterfaceParam(doc, "CString*", 0);
        }
        EXPECT_EQ(call(doc), c.result);
        ZVDOM_CloseDoc(doc);
    }
    ASSERT_EQ(boxes.texts.size(), 1u);  // the export message; an unknown action says nothing
    EXPECT_NE(boxes.texts[0].find("Export wird von diesem Modul"), std::string::npos);
}

}  // namespace

// The connection library as the host loads it from the installation image: its entries
// by name, and the calculation document that calcFunc (with output on) and rtfFunc write
// beside the position; and the data object's own document operation.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "platform/win/loader.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kInstalledTemplate = ImagePath("Vorlagen/ZV-ZARN_H1 Vorbelegung.zvx");

// The governing value of a result key, as the position holds it.
double Governing(ZVHANDLE document, const char* key) {
    const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "result");
    return ZVDOM_GetDouble(ZVDOM_FindFirstChild(result, "LF_0"), key);
}

// A copy of the installed hanger template saved in the test's folder; closed with the object.
class SavedPosition {
public:
    SavedPosition(const std::string& folder, const std::string& name) : path(folder + "/" + name + ".zvx") {
        doc = ZVDOM_OpenDoc(kInstalledTemplate);
        ZVDOM_SaveDocAs(doc, path);
        document = folder + "/" + name + ".rtf";
    }
    ~SavedPosition() { ZVDOM_CloseDoc(doc); }
    SavedPosition(const SavedPosition&) = delete;
    SavedPosition& operator=(const SavedPosition&) = delete;

    bool Documented() const { return std::filesystem::exists(document); }
    std::string DocumentText() const { return ReadRtf(TempDir::Read(document)).PlainText(); }

    std::string path, document;
    ZVHANDLE doc = 0;
};

class KesbranLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Set("ZEV_EXE_DIR", ImagePath("prog"));
        folders.Set("ZEV_INSTALL_DIR", ImagePath(""));
        std::filesystem::create_directories(folders.root() + "/tmp");
        folders.Set("TMPDIR", folders.root() + "/tmp");
        static const HMODULE library = LoadLibraryA("Kesbran.dll");
        m_library = library;
        ASSERT_NE(m_library, nullptr);
    }
    HostCalcRoutine Entry(const char* name) const {
        return reinterpret_cast<HostCalcRoutine>(GetProcAddress(m_library, name));
    }
    HostInterfaceRoutine InterfaceEntry() const {
        return reinterpret_cast<HostInterfaceRoutine>(GetProcAddress(m_library, "interfaceFunc"));
    }

    ZevFolders folders;

private:
    HMODULE m_library = nullptr;
};

TEST_F(KesbranLibrary, ExportsItsEntriesByName) {
    for (const char* name : {"CalculatePosition1", "CalculatePosition2", "CreateVistrom", "DestroyVistrom",
                             "calcFunc", "interfaceFunc", "rtfFunc"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Entry(name), nullptr);
    }
    // the library's own functions stay inside it
    EXPECT_EQ(Entry("KesbranWriteDocument"), nullptr);
    EXPECT_EQ(Entry("_Z20KesbranWriteDocumentmi"), nullptr);
}

TEST_F(KesbranLibrary, CalcFuncWritesTheDocumentOnlyWithOutputOn) {
    const HostCalcRoutine calc = Entry("calcFunc");
    ASSERT_NE(calc, nullptr);
    SavedPosition position(folders.root(), "Pos1");
    EXPECT_EQ(calc(position.doc, 0), 1);
    EXPECT_FALSE(position.Documented());
    EXPECT_EQ(calc(position.doc, 1), 1);
    ASSERT_TRUE(position.Documented());
    const std::string text = position.DocumentText();
    const std::size_t verification = text.find("Nachweis:");
    ASSERT_NE(verification, std::string::npos);
    for (const char* key : {"relN_Verb", "relSigma3", "relSigma4"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(text.find("= " + Format("%.3f", Governing(position.doc, key)), verification),
                  std::string::npos);
    }
}

TEST_F(KesbranLibrary, RefusedCalculationWritesNoDocument) {
    const HostCalcRoutine calc = Entry("calcFunc");
    ASSERT_NE(calc, nullptr);
    BoxRecorder boxes;
    SavedPosition position(folders.root(), "Pos2");
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(position.doc), "input");
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "naht"), "al", 0);  // the input check refuses it
    EXPECT_EQ(calc(position.doc, 1), 0);
    EXPECT_FALSE(position.Documented());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("Die Eingabeprüfung meldet Fehler"), std::string::npos) << boxes.texts[0];
}

// rtfFunc documents the results the position holds, without calculating again.
TEST_F(KesbranLibrary, RtfFuncDocumentsTheResultsAsTheyAre) {
    const HostCalcRoutine calc = Entry("calcFunc");
    const HostCalcRoutine rtf = Entry("rtfFunc");
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(rtf, nullptr);
    struct Case {
        const char* name;
        bool calculated;
        int output;
        bool documented;
    };
    const Case cases[] = {
        {"not calculated", false, 1, false},
        {"output off", true, 0, false},
        {"calculated", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPosition position(folders.root(), "Pos3");
        std::filesystem::remove(position.document);
        const ZVHANDLE root = ZVDOM_GetRootElement(position.doc);
        if (c.calculated) {
            ASSERT_EQ(calc(position.doc, 0), 1);
            // a value no calculation gives, in every result set: the document must show it
            const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
            for (ZVHANDLE set = ZVDOM_GetFirstChild(result); set; set = ZVDOM_GetNextChild(set))
                if (ZVDOM_GetElementName(set).rfind("LF_", 0) == 0) ZVDOM_SetDouble(set, "relN_Verb", 0.777);
        }
        const std::string before = DocumentPrint(root);
        EXPECT_EQ(rtf(position.doc, c.output), 1);
        EXPECT_EQ(position.Documented(), c.documented);
        EXPECT_EQ(DocumentPrint(root), before);
        if (c.documented) {
            const std::string text = position.DocumentText();
            EXPECT_NE(text.find("= 0.777", text.find("Nachweis:")), std::string::npos);
        }
    }
    EXPECT_EQ(rtf(0, 1), 1);
}

class ZarnDataDocument : public ShippedMaterials {};

TEST_F(ZarnDataDocument, WritesTheDocumentOfItsPositionOnlyForItsProgram) {
    std::filesystem::copy_file(SourcePath("data/Standard Vorlage.rtf"),
                               folders.install() + "/Standard Vorlage.rtf");
    std::filesystem::create_directories(folders.root() + "/tmp");
    folders.Set("TMPDIR", folders.root() + "/tmp");
    BoxRecorder boxes;
    SavedPosition position(folders.root(), "Pos4");
    ASSERT_EQ(KesbranCalculate(position.doc, 0), 1);
    CZarnData data;
    data.m_hDoc = position.doc;
    data.ReadData(position.doc);
    data.m_strProgName = "VOZU";
    data.WriteOutputDocument(FALSE, TRUE);
    EXPECT_FALSE(position.Documented());
    data.m_strProgName = "ZARN";
    data.WriteOutputDocument(FALSE, TRUE);
    ASSERT_TRUE(position.Documented());
    const std::string text = position.DocumentText();
    EXPECT_NE(text.find("= " + Format("%.3f", Governing(position.doc, "relN_Verb")), text.find("Nachweis:")),
              std::string::npos);
    EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace

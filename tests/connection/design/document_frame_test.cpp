// The document frame both module libraries share: the product version's rule, the header's
// fields, the variable sheet at the head, and the close on every path.
#include "connection/design/document_frame.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/rtfx/rtfx.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zev_folders.h"

namespace {

std::string Same(const std::string& text) {
    return text;
}

TEST(DocumentFrame, VersionWithoutMinorReadsAsMajorTwice) {
    struct Case {
        const char* text;
        float major, minor;
    };
    const Case cases[] = {
        {"2017,1", 2017, 1}, {"12,15", 12, 15}, {"12", 12, 12}, {"7,", 7, 0}, {"", 0, 0}, {"3,5,9", 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CDocumentFrame::SVersion v = CDocumentFrame::ParseVersion(c.text);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
    }
}

TEST(DocumentFrame, HeaderFieldsWithTheMinorVersionOfTwoDigits) {
    struct Case {
        float major, minor;
        const char* version;
    };
    const Case cases[] = {{12, 5, "12.05"}, {12, 15, "12.15"}, {2017, 1, "2017.01"}, {12, 12, "12.12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string header = CDocumentFrame::ProductHeader(
            "Name=ZV-ZIDO/T1", "%cTitel=Wand%cVersion=  ", {c.major, c.minor}, Same);
        const char nul = '\0';
        EXPECT_EQ(header, std::string("Name=ZV-ZIDO/T1") + nul + "Titel=Wand" + nul +
                              "Version=  " + c.version + nul + nul);
    }
}

TEST(DocumentFrame, HeaderFormatIsTranslatedWhole) {
    std::string asked;
    const auto translate = [&](const std::string& format) {
        asked = format;
        return format;
    };
    CDocumentFrame::ProductHeader("N", "%cTitel=T%cVersion=  ", {1, 2}, translate);
    EXPECT_EQ(asked, "%cTitel=T%cVersion=  %.0lf.0%.0lf%c%c");
}

class DocumentFrameFile : public ::testing::Test {
protected:
    ZevFolders folders;
    TempDir dir;
    std::string Path() const { return dir / "Pos1.rtf"; }
    bool Written() const { return std::filesystem::exists(Path()); }
    void OpenIn(CDocumentFrame& frame) {
        frame.Open("tramvel.dll", Path(), 0, 1, std::string("Name=N\0Titel=T\0Version=1.01\0\0", 29));
    }
};

TEST_F(DocumentFrameFile, WrittenWhenTheWritingEnds) {
    {
        CDocumentFrame frame;
        OpenIn(frame);
        EXPECT_TRUE(frame.IsOpen());
        RtfParagraph(0, "Inhalt");
    }
    EXPECT_TRUE(Written());
    EXPECT_NE(TempDir::Read(Path()).find("Inhalt"), std::string::npos);
}

TEST_F(DocumentFrameFile, CutShortByAnErrorIsDiscarded) {
    try {
        CDocumentFrame frame;
        OpenIn(frame);
        RtfParagraph(0, "Anfang");
        throw std::runtime_error("unreadable position");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Written());
    // nothing left open that a later document would write first
    EXPECT_EQ(RtfClose(0), 0);
    EXPECT_FALSE(Written());
}

TEST_F(DocumentFrameFile, ADocumentOfTheCallerIsClosedToo) {
    RtfOpen(Path().c_str(), 0, 0, 1, std::string("Name=N\0\0", 8));
    {
        CDocumentFrame frame;
        frame.Adopt();
        RtfParagraph(0, "Fortsetzung");
    }
    EXPECT_TRUE(Written());
    EXPECT_NE(TempDir::Read(Path()).find("Fortsetzung"), std::string::npos);
}

TEST_F(DocumentFrameFile, ClosedOnceOnly) {
    CDocumentFrame frame;
    OpenIn(frame);
    frame.Close();
    EXPECT_FALSE(frame.IsOpen());
    EXPECT_TRUE(Written());
    std::filesystem::remove(Path());
    frame.Close();
    frame.Discard();
    EXPECT_FALSE(Written());
}

TEST_F(DocumentFrameFile, VariableSheetAfterItsAnnotation) {
    const ZVHANDLE position = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(position);
    int before = 0;
    {
        CDocumentFrame frame;
        OpenIn(frame);
        // without a sheet nothing is written, the annotation neither
        EXPECT_FALSE(CDocumentFrame::EmbedVariableSheet(position, [&] { ++before; }));
        const ZVHANDLE files = ZVDOM_AddChildElement(root, "rtfFiles");
        EXPECT_FALSE(CDocumentFrame::EmbedVariableSheet(position, [&] { ++before; }));
        const std::string sheet = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Blattinhalt\\par}";
        ZVDOM_SetBinData(files, "vardef", sheet.size(), sheet.data());
        EXPECT_EQ(before, 0);
        EXPECT_TRUE(CDocumentFrame::EmbedVariableSheet(position, [&] {
            ++before;
            RtfParagraph(0, "Vorbemerkung");
        }));
        EXPECT_EQ(before, 1);
    }
    const std::string text = TempDir::Read(Path());
    const auto note = text.find("Vorbemerkung"), body = text.find("Blattinhalt");
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(note, body);
    // nothing of the sheet is left beside the document
    EXPECT_EQ(TempDir::Names(dir.path()), std::vector<std::string>{"Pos1.rtf"});
    ZVDOM_CloseDoc(position);
}

}  // namespace

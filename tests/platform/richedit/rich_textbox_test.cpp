/*
 * Drives a rich text control in a real window through its automation calls and checks how loaded,
 * assigned and saved text comes out. The fixture creates a popup parent with the box as its child.
 * A test then loads a file or sets the text property, and compares the view fetched by window
 * handle with the box's own text and with files in a temporary directory.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/richedit/rich_story.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/rich_text.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr DISPID kLoadFile = 37;
constexpr DISPID kSaveFile = 38;

class RichTextbox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 290, 190}, &parent, 3502));
    }
    // Destroying the parent takes the child box's window with it, so the box needs no call of its
    // own.
    void TearDown() override { parent.DestroyWindow(); }

    void Load(const std::string& path) {
        box.InvokeHelper(kLoadFile, DISPATCH_METHOD, {VARIANT::Text(path), VARIANT::Int(VT_I2, 0)});
    }
    void Save(const std::string& path) {
        box.InvokeHelper(kSaveFile, DISPATCH_METHOD, {VARIANT::Text(path), VARIANT::Int(VT_I2, 0)});
    }
    RichTextboxView View() const { return GetRichTextboxView(box.m_hWnd); }

    TempDir dir;
    CWnd parent;
    CRichText box;
};

TEST_F(RichTextbox, ShowsTheTextOfTheLoadedDocument) {
    const std::string file = dir.Write("Pos 1.rtf",
                                       "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Ausgabe {\\b "
                                       "fett}\\par\\trowd\\cellx100\\intbl Zelle\\cell\\row "
                                       "Ende\\par}");
    Load(file);
    const RichTextboxView view = View();
    EXPECT_EQ(view.loadedPath, file);
    // The end of a paragraph and the end of a cell each show as one CR LF; \row adds no second
    // one, and the final \par leaves no empty line behind.
    EXPECT_EQ(view.shownText, "Ausgabe fett\r\nZelle\r\nEnde");
    EXPECT_EQ(box.GetWindowText(), view.shownText);
    EXPECT_EQ(box.GetProperty(DISPID_TEXT).strVal, view.shownText);
    // Saving the loaded document writes it as it was read.
    Save(dir / "copy.rtf");
    EXPECT_EQ(TempDir::Read(dir / "copy.rtf"), TempDir::Read(file));
}

TEST_F(RichTextbox, TextSetOnItIsSavedAsRtf) {
    box.SetProperty(DISPID_TEXT, VARIANT::Text("\n\nAusgabedatei nicht vorhanden!"));
    // The view keeps the assigned text with its bare line feeds, while the shown text has CR LF
    // for each.
    EXPECT_EQ(View().text, "\n\nAusgabedatei nicht vorhanden!");
    EXPECT_EQ(View().shownText, "\r\n\r\nAusgabedatei nicht vorhanden!");
    Save(dir / "text.rtf");
    const std::string saved = TempDir::Read(dir / "text.rtf");
    EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(StoryText(ReadRtf(saved)), "\r\n\r\nAusgabedatei nicht vorhanden!");
}

TEST_F(RichTextbox, AMissingOrPlainFileShowsWhatThereIs) {
    Load(dir / "missing.rtf");
    EXPECT_EQ(View().shownText, "");
    // A load that finds no file still counts as a load.
    EXPECT_EQ(View().loads, 1);
    Load(dir.Write("notes.txt", "Notiz\r\nzwei"));
    EXPECT_EQ(View().shownText, "Notiz\r\nzwei");
}

}  // namespace

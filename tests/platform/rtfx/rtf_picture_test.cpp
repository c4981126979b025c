#include "tests/platform/rtfx/rtfx_fixture.h"
#include "tests/support/small_pictures.h"

namespace {

using Pictures = RtfxTest;
namespace sp = small_pictures;

const RichPicture* OnlyPicture(const RichDocument& doc) {
    return doc.pictures.size() == 1 ? &doc.pictures[0] : nullptr;
}

TEST_F(Pictures, EmfWithHeightZeroKeepsItsProportions) {
    const std::string emf = sp::Emf(4000, 3000);  // 40 × 30 mm
    const std::string file = folders.root() + "/HolzQ1Graf.emf";
    std::ofstream(file, std::ios::binary) << emf;
    const RichDocument doc = Write([&] { RtfPicture(file.c_str(), 0, 8.0, 0.0); });
    const RichPicture* picture = OnlyPicture(doc);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, "emfblip");
    EXPECT_EQ(picture->width, 4000);
    EXPECT_EQ(picture->height, 3000);
    EXPECT_EQ(picture->goalWidth, 4536);   // 8 cm
    EXPECT_EQ(picture->goalHeight, 3402);  // 6 cm
    EXPECT_EQ(picture->data, emf);
    ASSERT_EQ(doc.Paragraphs().size(), 1u);
    EXPECT_EQ(doc.Paragraphs()[0]->PictureCount(), 1);
}

// A size given both ways is a box: the frame fills it in one direction and keeps the
// picture's proportions (to a twip's rounding).
void ExpectFitsBoxWithItsProportions(const RichPicture& picture, int boxWidth, int boxHeight) {
    EXPECT_LE(picture.goalWidth, boxWidth);
    EXPECT_LE(picture.goalHeight, boxHeight);
    EXPECT_TRUE(picture.goalWidth == boxWidth || picture.goalHeight == boxHeight)
        << picture.goalWidth << " x " << picture.goalHeight;
    EXPECT_NEAR(static_cast<double>(picture.goalHeight) / picture.goalWidth,
                static_cast<double>(picture.height) / picture.width, 1.0 / picture.goalWidth);
}

TEST_F(Pictures, SizesGivenBothWaysOrOnlyAsHeightKeepTheProportions) {
    const struct {
        int width, height;  // of the picture, 0.01 mm
        double boxWidth, boxHeight;
        int goalWidth, goalHeight;
    } cases[] = {
        {4000, 2000, 10.0, 10.0, 5670, 2835},  // wide picture in a square: full width
        {2000, 4000, 10.0, 10.0, 2835, 5670},  // tall picture in a square: full height
        {4000, 2000, 10.0, 5.0, 5670, 2835},   // the box has the picture's proportions
        {4000, 2000, 0.0, 5.0, 5670, 2835},    // only a height: the width follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string file = folders.root() + "/box.emf";
        std::ofstream(file, std::ios::binary) << sp::Emf(c.width, c.height);
        const RichDocument doc = Write([&] { RtfPicture(file.c_str(), 0, c.boxWidth, c.boxHeight); });
        const RichPicture* picture = OnlyPicture(doc);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->goalWidth, c.goalWidth);
        EXPECT_EQ(picture->goalHeight, c.goalHeight);
    }
}

// The picture's bytes as hex, 64 bytes to a line: a file of whole lines ends with a line
// break, any other with its last, shorter line.
TEST_F(Pictures, HexLinesHoldSixtyFourBytes) {
    for (const std::size_t extra : {std::size_t{0}, std::size_t{4}}) {
        std::string emf = sp::Emf(1000, 1000);
        emf.resize((emf.size() / 64 + 2) * 64 + extra, '\x5a');
        const std::string file = folders.root() + "/lines.emf";
        std::ofstream(file, std::ios::binary) << emf;
        const RichDocument doc = Write([&] { RtfPicture(file.c_str(), 0, 4.0, 0); });
        ASSERT_EQ(doc.pictures.size(), 1u);
        EXPECT_EQ(doc.pictures[0].data, emf);
        const std::size_t begin = text.find('\n', text.find("\\pichgoal")) + 1;
        const std::size_t end = text.find('}', begin);
        ASSERT_LT(end, text.size());
        std::vector<std::size_t> lines;
        for (std::size_t at = begin; at < end;) {
            const std::size_t brk = text.find('\n', at);
            lines.push_back(std::min(brk, end) - at);
            at = brk == std::string::npos ? end : brk + 1;
        }
        ASSERT_EQ(lines.size(), emf.size() / 64 + (extra ? 1 : 0)) << extra;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) EXPECT_EQ(lines[k], 128u);
        EXPECT_EQ(lines.back(), extra ? 2 * extra : 128u);
        EXPECT_EQ(text[end - 1], extra ? 'a' : '\n');
    }
}

struct KindCase {
    const char* file;
    std::string bytes;
    const char* kind;
    int width, height;  // as the picture states them
    size_t skip;        // bytes of the file not embedded
};

TEST_F(Pictures, EachKindIsEmbeddedWithItsSize) {
    const KindCase kinds[] = {
        {"a.emf", sp::Emf(15000, 10000), "emfblip", 15000, 10000, 0},
        {"B.BMP", sp::Bmp(20, 10), "dibitmap", 20, 10, 14},  // without the file header
        {"c.png", sp::PngHeader(300, 150), "pngblip", 300, 150, 0},
        {"d.jpg", sp::JpegHeader(640, 480), "jpegblip", 640, 480, 0},
        {"temp.jpeg", sp::JpegHeader(64, 48), "jpegblip", 64, 48, 0},
    };
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(c.file);
        const std::string file = folders.root() + "/" + c.file;
        std::ofstream(file, std::ios::binary) << c.bytes;
        const RichDocument doc = Write([&] { RtfPicture(file.c_str(), 0, 10.0, 5.0); });
        const RichPicture* picture = OnlyPicture(doc);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->kind, c.kind);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        ExpectFitsBoxWithItsProportions(*picture, 5670, 2835);
        EXPECT_EQ(picture->data, c.bytes.substr(c.skip));
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Pictures, DoubledBackslashesInThePathAreSeparators) {
    std::filesystem::create_directory(folders.root() + "/temp");
    std::ofstream(folders.root() + "/temp/bild.emf", std::ios::binary) << sp::Emf(1000, 1000);
    const std::string path = folders.root() + "\\\\temp\\\\bild.emf";
    const RichDocument doc = Write([&] { RtfPicture(path.c_str(), 0, 4.5, 0); });
    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_EQ(doc.pictures[0].goalHeight, doc.pictures[0].goalWidth);
}

TEST_F(Pictures, MissingOrBrokenPicturesGiveAPlaceholder) {
    std::ofstream(folders.root() + "/kaputt.emf", std::ios::binary) << "kein EMF";
    std::ofstream(folders.root() + "/bild.gif", std::ios::binary) << "GIF89a";
    const struct {
        std::string file;
        std::string placeholder;
        bool note;
    } cases[] = {
        {folders.root() + "/fehlt.emf", "[Bild: fehlt.emf]", true},
        {folders.root() + "/kaputt.emf", "[Bild: kaputt.emf]", true},
        {folders.root() + "/bild.gif", "[Bild: bild.gif]", false},
        {"", "[Bild: ]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        messages.clear();
        const RichDocument doc = Write([&] { RtfPicture(c.file.c_str(), 0, 8.0, 0); });
        EXPECT_TRUE(doc.pictures.empty());
        ASSERT_EQ(doc.Paragraphs().size(), 1u);
        EXPECT_EQ(doc.Paragraphs()[0]->Text(), c.placeholder);
        EXPECT_EQ(messages.size(), c.note ? 1u : 0u);
        if (c.note) {
            EXPECT_NE(messages[0].find(c.file), std::string::npos);
        }
    }
}

TEST_F(Pictures, PictureInCellIsOneCell) {
    const std::string file = folders.root() + "/plan.emf";
    std::ofstream(file, std::ios::binary) << sp::Emf(4500, 5000);
    const double widths[] = {5.0, 5.0};
    const RichDocument doc = Write([&] {
        RtfTableBegin(2, widths);
        RtfPictureInCell(file.c_str(), 0, 4.5, 5.0);
        RtfText("Lageplan");
        RtfTableEnd();
    });
    const auto& rows = Rows(doc);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].cells.size(), 2u);
    EXPECT_EQ(rows[0].cells[0].paragraphs[0].PictureCount(), 1);
    EXPECT_EQ(rows[0].cells[1].Text(), "Lageplan");
    ASSERT_EQ(doc.pictures.size(), 1u);
    ExpectFitsBoxWithItsProportions(doc.pictures[0], 2552, 2835);
}

// A caption stays on the page of the picture it names: the paragraph written just before
// a picture is kept with it, other paragraphs are not.
TEST_F(Pictures, TheParagraphBeforeAPictureIsKeptWithIt) {
    const std::string file = folders.root() + "/last.emf";
    std::ofstream(file, std::ios::binary) << sp::Emf(4000, 3000);
    const RichDocument doc = Write([&] {
        RtfParagraph(0, "Einleitung");
        RtfParagraph(0, "Lastfall 1:");
        RtfPicture(file.c_str(), 0, 8.0, 0.0);
        RtfPicture(file.c_str(), 0, 8.0, 0.0);
        RtfParagraph(0, "danach");
    });
    EXPECT_EQ(doc.pictures.size(), 2u);
    const auto paragraph = [&](const std::string& words) {
        const std::size_t end = text.find(words);
        return text.substr(text.rfind("{\\pard", end), end - text.rfind("{\\pard", end));
    };
    EXPECT_NE(paragraph("Lastfall 1:").find("\\keepn"), std::string::npos);
    EXPECT_EQ(paragraph("Einleitung").find("\\keepn"), std::string::npos);
    EXPECT_EQ(paragraph("danach").find("\\keepn"), std::string::npos);
    // the first picture's paragraph is not tied to the second
    EXPECT_EQ(text.find("\\keepn", text.find("{\\pict")), std::string::npos);
}

// A caption written under its picture keeps the picture on its page and is not tied to the
// next picture, which the blank line before it still is.
TEST_F(Pictures, ACaptionBelowKeepsItsPictureAndNotTheNextOne) {
    const std::string file = folders.root() + "/wall.emf";
    std::ofstream(file, std::ios::binary) << sp::Emf(4000, 3000);
    const RichDocument doc = Write([&] {
        for (const char* caption : {"Wand Nr. 1", "Wand Nr. 2"}) {
            RtfParagraph(0, "");
            RtfPicture(file.c_str(), 0, 8.0, 0.0);
            RtfCaptionBelow(-3, caption);
        }
        RtfCaptionBelow(-3, "ohne Bild");
    });
    EXPECT_EQ(doc.pictures.size(), 2u);
    const auto group = [&](std::size_t end) {
        return text.substr(text.rfind("{\\pard", end), end - text.rfind("{\\pard", end));
    };
    for (const char* caption : {"Wand Nr. 1", "Wand Nr. 2"}) {
        SCOPED_TRACE(caption);
        const std::size_t at = text.find(caption);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(group(at).find("\\keepn"), std::string::npos);
        // the caption's look: the body style in italics, not a heading's bold, which would read
        // as the title of what follows
        EXPECT_NE(group(at).find("\\s0"), std::string::npos);
        EXPECT_NE(group(at).find("\\i "), std::string::npos);
        EXPECT_EQ(group(at).find("\\b"), std::string::npos);
        const std::size_t picture = text.rfind("{\\pict", at);
        ASSERT_NE(picture, std::string::npos);
        EXPECT_NE(group(picture).find("\\keepn"), std::string::npos);
        // no other paragraph stands between the picture and its caption
        EXPECT_EQ(text.find("{\\pard", picture), text.rfind("{\\pard", at));
    }
    // a caption without a picture before it is a heading as any other
    EXPECT_NE(group(text.find("ohne Bild")).find("\\keepn"), std::string::npos);
}

}  // namespace

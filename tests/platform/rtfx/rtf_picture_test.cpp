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
        EXPECT_EQ(picture->goalWidth, 5670);
        EXPECT_EQ(picture->goalHeight, 2835);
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
    EXPECT_EQ(doc.pictures[0].goalWidth, 2552);
    EXPECT_EQ(doc.pictures[0].goalHeight, 2835);
}

}  // namespace

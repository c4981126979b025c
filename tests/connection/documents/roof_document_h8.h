// Fixtures of the roof document tests: the roof sample calculated and documented, a
// roof-module call (one of the fuzz seeds) calculated through the entry and documented, and
// the helpers that read the written blocks back.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "connection/entries/calculate_position.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/documents/position_h1.h"

namespace roof_document_test {

using Rows = std::vector<std::vector<std::string>>;

// A roof-module position from the seeds of the roof-module call target, with a result element.
class SingleSeed {
public:
    explicit SingleSeed(const std::string& name) {
        m_doc = ZVDOM_OpenDoc(SourcePath("tests/fuzz/seeds/vozucall/" + name + ".zvx"));
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_FindFirstChild(root, "input");
        loads = ZVDOM_FindFirstChild(root, "loads");
        result = ZVDOM_AddChildElement(root, "result");
        // the seed's straps are thinner than its fasteners need: the sample's straps instead
        // and its dowels sit closer to the straps' ends than a pulled collar beam allows:
        // the sample's end distances instead
        if (name == "collar") {
            ZVDOM_SetDouble(input, "b_La", 8);
            for (const char* group : {"GruppeSp1", "GruppeKb1"})
                ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, group), "arp", 8.4);
        }
        // the seed's bolts sit closer to the edge than they may: the sample's cleat instead
        if (name == "foot") {
            ZVDOM_SetString(input, "a1", "12");
            ZVDOM_SetDouble(input, "l", 40);
        }
    }
    ~SingleSeed() { ZVDOM_CloseDoc(m_doc); }
    SingleSeed(const SingleSeed&) = delete;
    SingleSeed& operator=(const SingleSeed&) = delete;

    bool Calculate() const {
        std::string failure;
        const bool ok = connentries::CalculatePosition1(input, loads, result, &failure) == 1;
        EXPECT_TRUE(ok) << failure;
        return ok;
    }
    ZVHANDLE All() const { return ZVDOM_FindFirstChild(result, "all"); }
    ZVHANDLE Set() const { return ZVDOM_FindFirstChild(All(), "LF_0"); }
    void SaveAs(const std::string& path) const { ZVDOM_SaveDocAs(m_doc, path); }

    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

class RoofDocumentTest : public HangerDocumentTest {
protected:
    // the anchors come from the shipped formed-part series
    void SetUp() override {
        HangerDocumentTest::SetUp();
        InstallFormedParts(folders.install());
    }
    static bool Calculate(const RoofSample& r) {
        std::string failure;
        const bool ok = r.Calculate(&failure);
        EXPECT_TRUE(ok) << failure;
        return ok;
    }
    // The sample saved, documented (already calculated) and read back.
    RichDocument Write(const RoofSample& r, BOOL bFull) {
        r.SaveAs(Folder() + "/Dach.zvx");
        return WriteSaved("Dach.zvx", r.input, r.input, r.result, bFull);
    }
    RichDocument WriteSingle(const SingleSeed& s, BOOL bFull = TRUE) {
        s.SaveAs(Folder() + "/Einzel.zvx");
        return WriteSaved("Einzel.zvx", s.input, s.loads, s.result, bFull);
    }
    RichDocument WriteSaved(const std::string& file, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result,
                            BOOL bFull) {
        setup.fileName = file;
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(input, loads, result, FALSE, bFull));
        RichDocument doc = ReadBack();
        EXPECT_TRUE(doc.balanced);
        return doc;
    }
    // A second ridge point: the first one's input and results under "First_1".
    static void AddRidgeCopy(const RoofSample& r, const std::string& name) {
        for (const ZVHANDLE parent : {r.input, r.result}) {
            const ZVHANDLE from = ZVDOM_FindFirstChild(parent, "First_0");
            ZVDOM_CloneElementTree(from, ZVDOM_AddChildElement(parent, "First_1"));
        }
        ZVDOM_SetString(ZVDOM_FindFirstChild(r.input, "First_1"), "Name", name);
    }
    // The level -2 headings that head items (not the input sections' "Eingabedaten").
    static std::vector<std::string> ItemHeadings(const std::vector<std::string>& headings) {
        std::vector<std::string> items;
        for (const std::string& h : headings)
            if (h != "Eingabedaten") items.push_back(h);
        return items;
    }
};

// The blocks of an item: from its heading (level -2) to the next item's heading; the input
// section's "Eingabedaten" stays inside.
inline Blocks ItemBlocks(const RichDocument& doc, const std::string& heading, int occurrence = 0) {
    Blocks blocks;
    int found = -1;
    for (const RichBlock& block : doc.body) {
        if (const auto* p = std::get_if<RichParagraph>(&block);
            p && p->style == 2 && p->Text() != "Eingabedaten") {
            if (found == occurrence) break;
            if (p->Text() == heading) ++found;
            continue;
        }
        if (found == occurrence) blocks.push_back(&block);
    }
    return blocks;
}

// A picture as a plain paragraph, or the note that stands where one could not be drawn.
inline bool IsPictureSpot(const RichParagraph& p) {
    return p.style == 0 && (p.PictureCount() > 0 || p.Text().rfind("[Bild nicht verfügbar: ", 0) == 0);
}

// The places of pictures among the blocks.
inline int PictureSpots(const Blocks& blocks) {
    int n = 0;
    for (const RichBlock* block : blocks)
        if (const auto* p = std::get_if<RichParagraph>(block); p && IsPictureSpot(*p)) ++n;
    return n;
}

// Whether the last plain paragraphs are a picture and one empty paragraph.
inline bool EndsWithPicture(const Blocks& blocks) {
    std::vector<const RichParagraph*> plain;
    for (const RichBlock* block : blocks)
        if (const auto* p = std::get_if<RichParagraph>(block); p && p->style == 0) plain.push_back(p);
    return plain.size() >= 2 && IsPictureSpot(*plain[plain.size() - 2]) && plain.back()->Text().empty() &&
           plain.back()->PictureCount() == 0;
}

// The texts of the plain paragraphs after the last picture (or its note) and the empty
// paragraph that follows it.
inline std::vector<std::string> ParagraphsAfterLastPicture(const Blocks& blocks) {
    std::vector<std::string> texts;
    bool seen = false;
    for (const RichBlock* block : blocks) {
        const auto* p = std::get_if<RichParagraph>(block);
        if (p == nullptr || p->style != 0) continue;
        if (IsPictureSpot(*p)) {
            texts.clear();
            seen = true;
            continue;
        }
        texts.push_back(p->Text());
    }
    EXPECT_TRUE(seen) << "no picture";
    EXPECT_FALSE(texts.empty());
    if (!texts.empty()) {
        EXPECT_EQ(texts.front(), "");
        texts.erase(texts.begin());
    }
    return texts;
}

// The first row whose first cell is that text (nullptr when none); `occurrence` counts rows.
inline const std::vector<std::string>* RowStarting(const Rows& rows, const std::string& first,
                                                   int occurrence = 0) {
    for (const auto& row : rows)
        if (!row.empty() && row[0] == first && occurrence-- == 0) return &row;
    return nullptr;
}

// The row after the first row that holds the cell; nullptr when none.
inline const std::vector<std::string>* RowAfter(const Rows& rows, const std::vector<std::string>* row) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (&rows[i] == row) return &rows[i + 1];
    return nullptr;
}

inline bool HasParagraph(const Blocks& blocks, const std::string& text) {
    const std::vector<std::string> texts = Paragraphs(blocks);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline bool HasHeading(const Blocks& blocks, int style, const std::string& text) {
    const std::vector<std::string> texts = Headings(blocks, style);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline std::string Fixed(double value, int decimals) {
    return Format("%.*lf", decimals, value);
}

// A member's section as the tables print it: "b/h" in cm with one decimal.
inline std::string BH(double b, double h) {
    return Format("%.1lf/%.1lf", b, h);
}

inline std::string BH(ZVHANDLE member) {
    return BH(ZVDOM_GetDouble(member, "b"), ZVDOM_GetDouble(member, "h"));
}

inline double Degrees(double radians) {
    return radians * 180.0 / 3.14159265358979323846;
}

// The two rows of a fastener table under the design base's header: the side members
// (`dimension`) with the group's effective number, the third cell, the utilisation, their net
// section and stresses; then the middle member with its own. `third` and `secondThird` are
// the texts the type prints there (a force or a resistance, or nothing). `dashUnstressed`: a
// member with neither stress nor utilisation shows a dash for its stress check.
inline void ExpectFastenerRows(const Rows& rows, ZVHANDLE g, const std::string& dimension,
                               const std::string& middle, const std::string& third,
                               const std::string& secondThird, bool dashUnstressed = false) {
    const auto v = [&](const char* key) { return ZVDOM_GetDouble(g, key); };
    const std::vector<std::string>* first = nullptr;
    for (const auto& row : rows)
        if (row.size() == 10 && row[4] == dimension && !row[0].empty()) first = &row;
    ASSERT_NE(first, nullptr) << "no fastener row of " << dimension;
    const std::vector<std::string>* second = RowAfter(rows, first);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->size(), 10u);
    EXPECT_EQ((*first)[1], Fixed(v("AnzEffS") * v("AnzEffF"), 2));
    EXPECT_EQ((*first)[2], third);
    EXPECT_EQ((*first)[3], Fixed(v("relF"), 3));
    EXPECT_EQ((*first)[5], Fixed(v("A_Seite"), 1));
    EXPECT_EQ((*first)[6], Fixed(v("I_Seite"), 1));
    EXPECT_EQ((*first)[7], Fixed(v("W_Seite"), 1));
    // a member without a normal force or moment has its stress check marked as not made
    const auto stress = [&](const char* sigma, const char* rel) {
        return dashUnstressed && v(sigma) == 0 && v(rel) == 0 ? std::string("-") : Fixed(v(rel), 3);
    };
    EXPECT_EQ((*first)[8], stress("Sigma0", "rel_Sigma0"));
    EXPECT_EQ((*first)[9], Fixed(v("rel_Schub0"), 3));
    EXPECT_EQ((*second)[2], secondThird);
    EXPECT_EQ((*second)[4], middle);
    EXPECT_EQ((*second)[5], Fixed(v("A_Mitte"), 1));
    EXPECT_EQ((*second)[6], Fixed(v("I_Mitte"), 1));
    EXPECT_EQ((*second)[7], Fixed(v("W_Mitte"), 1));
    EXPECT_EQ((*second)[8], stress("Sigma1", "rel_Sigma1"));
    EXPECT_EQ((*second)[9], Fixed(v("rel_Schub1"), 3));
}

// The index in the list of fastener kinds of connection type `code` of the first kind that
// fits.
template <class Fits>
int KindIndex(int code, Fits fits) {
    CVerbind v;
    v.SetCode(2, 0);
    v.FillKindList(code);
    for (std::size_t i = 0; i < v.m_Kinds.size(); ++i) {
        v.m_nKind = static_cast<int>(i);
        v.FillTypeList(false);
        if (fits(v)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace roof_document_test

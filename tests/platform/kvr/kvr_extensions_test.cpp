#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/kvr/kvr.h"
#include "platform/ui/answer_service.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/kvr_sections.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<KVRWLine> Box(double a, double b, double t, double r) {
    const double u = a / 2.0, v = b / 2.0;
    return {Wall(-u, -v, u, -v, t, r), Wall(u, -v, u, v, t, r), Wall(u, v, -u, v, t, r),
            Wall(-u, v, -u, -v, t, r)};
}

class KvrExtensions : public ::testing::Test {
protected:
    void TearDown() override {
        SetKvrProjectDialogHandler({});
        SetKvrSectionDialogHandler({});
        SetKvrValueDialogHandler({});
        ClearUiEventLog();
    }
    std::string File(const char* name) const { return m_dir.path() + "/" + name; }
    TempDir m_dir;
};

// The classification codes of entry 21: 200 + 10 Ptyp, + 6 with radii, + 7 without.
TEST_F(KvrExtensions, ClassificationCodes) {
    const std::vector<KVRWLine> rolled = {Wall(-5, 9.5, 5, 9.5, 0.8), Wall(0, -9.5, 0, 9.5, 0.6, 1.2),
                                          Wall(-5, -9.5, 5, -9.5, 0.8)};
    const std::vector<KVRWLine> welded = {Wall(-5, 9.5, 5, 9.5, 0.8), Wall(0, -9.5, 0, 9.5, 0.6),
                                          Wall(-5, -9.5, 5, -9.5, 0.8)};
    const std::vector<KVRWLine> angle = {Wall(0, 0, 8, 0, 0.8), Wall(0, 0, 0, 8, 0.8)};
    const std::vector<KVRWLine> triangle = {Wall(0, 0, 4, 0, 0), Wall(4, 0, 0, 3, 0), Wall(0, 3, 0, 0, 0)};
    struct Case {
        const char* what;
        int type;
        std::vector<KVRWLine> lines;
        int code;
    };
    const Case cases[] = {
        {"rolled I", 0, rolled, 206},
        {"welded I", 0, welded, 207},
        {"angle", 0, angle, 217},
        {"solid rectangle", 1, Box(4, 6, 0, 0), 227},
        {"tube with radii", 0, Box(10, 10, 0.5, 0.5), 236},
        {"tube without", 0, Box(10, 10, 0.5, 0), 237},
        {"triangle", 1, triangle, 247},
        {"empty", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int h = Section(c.type, c.lines);
        double phi = -99.0;
        EXPECT_EQ(KVREXT_Entry21(h, &phi), c.code);
        if (c.code != 0) {
            Tqs block{};
            ASSERT_EQ(KVREXT_Entry2(h, &block), 1);
            EXPECT_EQ(phi, block.phi);  // the principal axis angle is written
        } else {
            EXPECT_EQ(phi, -99.0);
        }
        KVR_PRO_Delete(h);
    }
    EXPECT_EQ(KVREXT_Entry21(-7, nullptr), 0);
}

TEST_F(KvrExtensions, SectionProfilesOfADatabase) {
    const int db = KVR_DB_Open(File("p.kvw"), 1);
    const int a = Section(1, Box(4, 6, 0, 0)), b = Section(1, Box(8, 6, 0, 0));
    KVR_DB_AddProject(db, "\\a", a);
    KVR_DB_AddProject(db, "\\b", b);
    KVR_DB_AddProject(db, "\\deep\\c", a);
    const double values[8] = {};
    struct Case {
        int db;
        const char* name;
        int count;
    };
    const Case cases[] = {{db, "a", 1},   {db, "a|b", 2}, {db, "a|x", 0},
                          {db, "x|b", 0}, {db, "c", 0},  // only the top of the database
                          {db, "", 0},    {-1, "a", 0},   {db + 100, "a", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int start = 7, end = 7;
        EXPECT_EQ(KVREXT_Entry23(c.db, c.name, 0, 0, 0, values, &start, &end), c.count);
        EXPECT_EQ(start >= 0, c.count >= 1);
        EXPECT_EQ(end >= 0, c.count == 2);
        KVR_PRO_Delete(start);
        KVR_PRO_Delete(end);
    }
    int start = 0;
    EXPECT_EQ(KVREXT_Entry23(db, "a", 0, 0, 0, values, &start, nullptr), 0);
    EXPECT_EQ(start, -1);
    // halfway between a 4 cm and an 8 cm wide rectangle
    const int mid = KVREXT_Entry24(a, b, 0.5);
    Tqs block{};
    ASSERT_EQ(KVREXT_Entry2(mid, &block), 1);
    EXPECT_DOUBLE_EQ(block.ymax - block.ymin, 6.0);
    const int beyond = KVREXT_Entry24(a, b, 7.0);  // clamped to the end
    ASSERT_EQ(KVREXT_Entry2(beyond, &block), 1);
    EXPECT_DOUBLE_EQ(block.ymax - block.ymin, 8.0);
    EXPECT_EQ(KVREXT_Entry24(a, -3, 0.5), -1);
    for (int h : {a, b, mid, beyond}) KVR_PRO_Delete(h);
    KVR_DB_Close(db);
}

TEST_F(KvrExtensions, DialogsWithoutAnAnswerChangeNothing) {
    double values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(KVREXT_Entry20(values, 0, 0, 0), 0);
    EXPECT_EQ(values[7], 8.0);
    EXPECT_EQ(KVREXT_Entry18(0, "p", 0x40003EFF, 0, 0, 0), 0);
    const int db = KVR_DB_Open(File("d.kvw"), 1);
    const int object = KVR_PRO_Create();
    std::string name = "before";
    EXPECT_EQ(KVR_DB_ProjectDialog(db, object, 0, name, 0), -1);
    EXPECT_EQ(name, "before");
    EXPECT_EQ(KVR_DB_ProjectDialog(db, -1, 0, name, 0), -1);
    EXPECT_EQ(KVR_DB_ProjectDialog(-1, object, 0, name, 0), -1);
    // each went through the user interface's log, unscripted
    std::vector<std::string> captions;
    for (const UiEvent& e : GetUiEventLog())
        if (e.kind == UiEventKind::Modal) captions.push_back(e.caption + (e.scripted ? "+" : "-"));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"KVREXT_Entry20-", "KVREXT_Entry18-", "KVR_DB_ProjectDialog-"}));
    // a scripted value dialog that reports no change leaves the values
    SetKvrValueDialogHandler([](KvrValueDialogRequest& request) {
        request.values[0] = 100.0;
        return 0;
    });
    EXPECT_EQ(KVREXT_Entry20(values, 0, 0, 0), 0);
    EXPECT_EQ(values[0], 1.0);
    KVR_PRO_Delete(object);
    KVR_DB_Close(db);
}

TEST_F(KvrExtensions, GraphicOptionsAreKeptWithTheFile) {
    const int db = KVR_DB_Open(File("g.kvw"), 1);
    std::array<unsigned char, kKvrGraphicOptionsSize> block{};
    ASSERT_EQ(KVR_DB_GetGraphicOptions(db, block.data()), 0);
    EXPECT_EQ(block, (std::array<unsigned char, kKvrGraphicOptionsSize>{}));
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<unsigned char>(i + 1);
    ASSERT_EQ(KVR_DB_SetGraphicOptions(db, block.data()), 0);
    ASSERT_EQ(KVR_DB_Save(db), 0);
    KVR_DB_Close(db);
    const int again = KVR_DB_Open(File("g.kvw"), 0);
    std::array<unsigned char, kKvrGraphicOptionsSize> read{};
    ASSERT_EQ(KVR_DB_GetGraphicOptions(again, read.data()), 0);
    EXPECT_EQ(read, block);
    EXPECT_EQ(KVR_DB_GetGraphicOptions(again, nullptr), -1);
    EXPECT_EQ(KVR_DB_SetGraphicOptions(-1, block.data()), -1);
    KVR_DB_Close(again);
    // a block of another length in the file reads as none
    const ZVHANDLE doc = ZVDOM_OpenDoc(File("g.kvw"));
    const unsigned char shorter[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    ZVDOM_SetBinData(ZVDOM_GetRootElement(doc), "graphics", sizeof shorter, shorter);
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
    const int damaged = KVR_DB_Open(File("g.kvw"), 0);
    ASSERT_GE(damaged, 0);
    ASSERT_EQ(KVR_DB_GetGraphicOptions(damaged, read.data()), 0);
    EXPECT_EQ(read, (std::array<unsigned char, kKvrGraphicOptionsSize>{}));
    KVR_DB_Close(damaged);
}

}  // namespace

#include "framework/profiles/profile_dimensions.h"

#include <gtest/gtest.h>

#include "framework/profiles/std_profile.h"
#include "tests/framework/profiles/profile_fixture.h"

namespace {

// A cache document entry that sets a profile's plate record and plate radii.
struct CacheEntry {
    const char* folderElement;
    const char* name;
    Sqs sqs;
    std::vector<SBlechRadien> radii;
};

void WriteCache(const std::string& dbPath, const std::vector<CacheEntry>& entries) {
    const ZVHANDLE doc = ZVDOM_CreateDoc(CacheDocumentPath(dbPath));
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_AddChildElement(root, "info");
    for (const CacheEntry& e : entries) {
        ZVHANDLE folder = ZVDOM_FindFirstChild(root, e.folderElement);
        if (!folder) folder = ZVDOM_AddChildElement(root, e.folderElement);
        const ZVHANDLE p = ZVDOM_AddChildElement(folder, ZVDOM_MakeValidElementName(e.name));
        ZVDOM_SetString(p, "profName", e.name);
        const Gqs g{};
        ZVDOM_SetBinData(p, "Gqs", sizeof g, &g);
        ZVDOM_SetBinData(p, "Sqs", 152, &e.sqs);
        const KVRdefDrawPt square[] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 0}, {-1, 1, 1, 0}};
        ZVDOM_SetBinData(p, "drawingPoints", sizeof square, square);
        ZVDOM_SetBinData(p, "blechradien", e.radii.size() * sizeof(SBlechRadien), e.radii.data());
    }
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
}

Sqs Plates(int ptyp, double bo, double hs, double ts) {
    Sqs q{};
    q.Ptyp = ptyp, q.bo = bo, q.hs = hs, q.ts = ts;
    return q;
}

class ProfileDimensions : public GlobalProfileFixture {};

TEST_F(ProfileDimensions, RolledISectionGivesItsPlatesInMillimetres) {
    double bo, bu, hs, to, tu, ts, radius;
    GetPlateDimensionsByName("stahl\\heb", "heb 200", &bo, &bu, &hs, &to, &tu, &ts, &radius);
    // HEB 200: b 200, tw 9, tf 15, r 18; hs is the clear web height 200 - 2 * 15.
    EXPECT_NEAR(bo, 200, 1e-9);
    EXPECT_NEAR(bu, 200, 1e-9);
    EXPECT_NEAR(hs, 170, 1e-9);
    EXPECT_NEAR(to, 15, 1e-9);
    EXPECT_NEAR(tu, 15, 1e-9);
    EXPECT_NEAR(ts, 9, 1e-9);
    EXPECT_NEAR(radius, 18, 1e-9);
}

TEST_F(ProfileDimensions, OtherSectionsGiveWidthAndHeightFromTheContour) {
    double bo = -1, bu = -1, hs = -1, to = -1, tu = -1, ts = -1, radius = -1;
    GetPlateDimensionsByName("Flach", "Fl 100x10", &bo, &bu, &hs, &to, &tu, &ts, &radius);
    EXPECT_NEAR(bu, 10, 1e-9);  // 1 cm wide, 10 cm high
    EXPECT_NEAR(hs, 100, 1e-9);
    for (double v : {bo, to, tu, ts, radius}) EXPECT_EQ(v, 0.0);
    double first, second, third = -1;
    GetProfileSizeByName("Flach", "Fl 100x10", &first, &second, &third);
    EXPECT_NEAR(first, 100, 1e-9);
    EXPECT_NEAR(second, 10, 1e-9);
    EXPECT_EQ(third, 0.0);
    double size[2];
    GetContourSizeByName("Flach", "Fl 100x10", size);
    EXPECT_NEAR(size[0], 100, 1e-9);  // tenths of a millimetre
    EXPECT_NEAR(size[1], 1000, 1e-9);
    GetPlateDimensionsByName("Flach", "Fl 100x10", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr);
}

TEST_F(ProfileDimensions, RadiiAreAveragedPlateByPlate) {
    WriteCache(StdPath(), {{"Flach", "Fl 100x10", Plates(0, 0, 0, 0), {{10, 0, 0, 0}, {0, 0, 20, 0}}},
                           {"Flach", "Fl 50x5", Plates(0, 0, 0, 0), {{10, 20, 0, 0}, {0, 0, 0, 40}}},
                           {"IPE", "IPE 200", Plates(5, 5, 4.5, 0.5), {}}});
    double radius;
    GetPlateDimensionsByName("Flach", "Fl 100x10", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             &radius);
    EXPECT_DOUBLE_EQ(radius, 150);  // 10 * MidValue(10, 20)
    GetPlateDimensionsByName("Flach", "Fl 50x5", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             &radius);
    EXPECT_DOUBLE_EQ(radius, 275);  // 10 * MidValue(15, 40)
    // A type-5 section: first = 10 bo, second = 10 hs + third, third = 10 ts.
    int f = -1, p = -1;
    theStdProfile.FindProfile("IPE", "IPE 200", f, p);
    ASSERT_EQ(theStdProfile.GetProfileType(f, 0), 5);
    double first, second, third;
    GetProfileSize(f, 0, &first, &second, &third);
    EXPECT_DOUBLE_EQ(first, 50);
    EXPECT_DOUBLE_EQ(second, 50);
    EXPECT_DOUBLE_EQ(third, 5);
}

TEST_F(ProfileDimensions, ExtentsTypeAndTorsionValue) {
    double width, height, tqs;
    EXPECT_EQ(GetProfileExtents("Stahl\\HEB", "HEB 200", &width, &height, &tqs), 0);
    EXPECT_NEAR(width, 200, 1e-9);
    EXPECT_NEAR(height, 200, 1e-9);
    EXPECT_NEAR(tqs, 100, 1e-9);  // -10 z min of the section stored about its middle
    EXPECT_NEAR(GetTqsValue("Stahl\\HEB", "HEB 200"), 100, 1e-9);
    // A solid has no torsion record of thin-walled parts.
    EXPECT_EQ(GetProfileExtents("Flach", "Fl 50x5", &width, &height, &tqs), 2);
    EXPECT_EQ(tqs, 0.0);
}

TEST_F(ProfileDimensions, AProfileNotHeldGivesZeros) {
    double bo = 1, bu = 1, hs = 1, to = 1, tu = 1, ts = 1, radius = 1;
    GetPlateDimensionsByName("Stahl\\HEB", "HEB 999", &bo, &bu, &hs, &to, &tu, &ts, &radius);
    for (double v : {bo, bu, hs, to, tu, ts, radius}) EXPECT_EQ(v, 0.0);
    double width = 1, height = 1, tqs = 1;
    EXPECT_EQ(GetProfileExtents("Nope", "HEB 200", &width, &height, &tqs), -1);
    EXPECT_EQ(width + height + tqs, 0.0);
    EXPECT_EQ(GetProfileExtentsAt(-1, 0, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(GetProfileExtentsAt(0, 99, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(GetTqsValueAt(99, 0), 0.0);
    double first = 1, second = 1, third = 1;
    GetProfileSize(-1, -1, &first, &second, &third);
    EXPECT_EQ(first + second + third, 0.0);
    double size[2] = {1, 1};
    GetContourSize(-1, 0, size);
    EXPECT_EQ(size[0] + size[1], 0.0);
    XYVector points{{1, 1}};
    GetContourXYByName("Nope", "x", 0, 0, &points, 100);
    EXPECT_TRUE(points.empty());
}

TEST_F(ProfileDimensions, ContourIsScaledAboutTheCentroidThenMoved) {
    int f = -1, p = -1;
    theStdProfile.FindProfile("Stahl\\HEB", "HEB 200", f, p);
    std::vector<double> y, z;
    theStdProfile.GetInterpolatedContour(f, p, &y, &z, 3);
    ASSERT_FALSE(y.empty());
    struct Case {
        int percent;
        double dx, dy;
    };
    for (const Case c : {Case{100, 0, 0}, Case{1000, 0, 0}, Case{50, 3, -4}}) {
        SCOPED_TRACE(c.percent);
        XYVector points;
        GetContourXY(f, p, c.dx, c.dy, &points, c.percent);
        ASSERT_EQ(points.size(), y.size());
        for (size_t i = 0; i < y.size(); ++i) {
            EXPECT_DOUBLE_EQ(points[i].x, y[i] * c.percent * 0.01 + c.dx);
            EXPECT_DOUBLE_EQ(points[i].y, z[i] * c.percent * 0.01 + c.dy);
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/kvr/kvr.h"
#include "tests/support/kvr_sections.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRel = 1e-9;

// A solid outline as wall lines of thickness 0.
std::vector<KVRWLine> Outline(const std::vector<std::pair<double, double>>& pts) {
    std::vector<KVRWLine> lines;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        lines.push_back(Wall(a.first, a.second, b.first, b.second, 0));
    }
    return lines;
}

// Hand calculation by rectangles: A, first and second moments about the origin.
struct Sum {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    void Rect(double ya, double yb, double za, double zb) {
        const double b = yb - ya, h = zb - za;
        A += b * h;
        Sy += h * (yb * yb - ya * ya) / 2;
        Sz += b * (zb * zb - za * za) / 2;
        Izz += h * (std::pow(yb, 3) - std::pow(ya, 3)) / 3;
        Iyy += b * (std::pow(zb, 3) - std::pow(za, 3)) / 3;
        Iyz += (yb * yb - ya * ya) * (zb * zb - za * za) / 4;
    }
    double y0() const { return Sy / A; }
    double z0() const { return Sz / A; }
    double Iy() const { return Iyy - A * z0() * z0(); }
    double Iz() const { return Izz - A * y0() * y0(); }
    double Iyz_c() const { return Iyz - A * y0() * z0(); }
};

void ExpectRel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

void ExpectMatches(const Gqs& g, const Sum& s) {
    ExpectRel(g.A, s.A, kRel, "A");
    ExpectRel(g.y0, s.y0(), kRel, "y0");
    ExpectRel(g.z0, s.z0(), kRel, "z0");
    ExpectRel(g.Ayy, s.Iy(), kRel, "Iy");
    ExpectRel(g.Azz, s.Iz(), kRel, "Iz");
    ExpectRel(g.Ayz, s.Iyz_c(), kRel, "Iyz");
}

TEST(SectionCalculator, RecordLayoutsMatchTheByteOffsets) {
    EXPECT_EQ(offsetof(Sqs, Ptyp), 4u);
    EXPECT_EQ(offsetof(Sqs, hs), 8u);
    EXPECT_EQ(offsetof(Sqs, ts), 16u);
    EXPECT_EQ(offsetof(Sqs, p1y), 32u);
    EXPECT_EQ(offsetof(Sqs, bo), 88u);
    EXPECT_EQ(offsetof(Sqs, p4y), 96u);
    EXPECT_EQ(offsetof(Sqs, to), 112u);
    EXPECT_EQ(offsetof(Sqs, bu), 120u);
    EXPECT_EQ(offsetof(Sqs, p5y), 128u);
    EXPECT_EQ(offsetof(Sqs, tu), 144u);
    EXPECT_EQ(offsetof(Tqe, r0), 160u);
    EXPECT_EQ(offsetof(Tqs, yRef), 32u);
    EXPECT_EQ(offsetof(Tqs, It), 88u);
    EXPECT_EQ(offsetof(Tqs, ItClosed), 96u);
    EXPECT_EQ(offsetof(Tqs, Wz), 152u);
    EXPECT_EQ(offsetof(KVRWLine, y1), 8u);
    EXPECT_EQ(offsetof(KVRWLine, ra1), 56u);
}

TEST(SectionCalculator, SolidRectangle) {
    const int h = Section(1, Outline({{0, 0}, {4, 0}, {4, 10}, {0, 10}}));
    Gqs g{};
    Sqs q{};
    ASSERT_EQ(KVR_PRO_GetResultGqs(h, &g), 0);
    ASSERT_EQ(KVR_PRO_GetResultSqs(h, &q), 0);
    Sum s;
    s.Rect(0, 4, 0, 10);
    ExpectMatches(g, s);
    EXPECT_NEAR(g.Ayy, 4.0 * 1000 / 12, 1e-9);
    EXPECT_EQ(q.Ptyp, 2);
    EXPECT_DOUBLE_EQ(q.hs, 10);
    EXPECT_DOUBLE_EQ(q.ts, 4);
    // Roark: It = b t^3 (1/3 - 0.21 t/b (1 - t^4 / (12 b^4))), within 0.1 %.
    const double b = 10, t = 4;
    EXPECT_NEAR(g.Ito,
                b * t * t * t * (1.0 / 3 - 0.21 * t / b * (1 - std::pow(t, 4) / (12 * std::pow(b, 4)))),
                1e-3 * g.Ito);
    EXPECT_EQ(KVR_PRO_GetnTqs(h), 0);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, SquareTorsionCoefficient) {
    const int h = Section(1, Outline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    Gqs g{};
    KVR_PRO_GetResultGqs(h, &g);
    EXPECT_NEAR(g.Ito, 0.140577 * 16, 1e-5 * 16);  // Saint-Venant: 0.1406 a^4
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, RegularPolygonTwistsLikeACircle) {
    const int n = 32;
    const double R = 3;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < n; ++i) pts.push_back({R * std::cos(2 * kPi * i / n), R * std::sin(2 * kPi * i / n)});
    const int h = Section(1, Outline(pts));
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    ExpectRel(g.A, n / 2.0 * R * R * std::sin(2 * kPi / n), kRel, "A");
    ExpectRel(g.Ito, kPi * std::pow(2 * R, 4) / 32, kRel, "It");
    EXPECT_EQ(q.Ptyp, 4);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, SingleThinStrip) {
    const int h = Section(0, {Wall(0, 0, 0, 10, 1)});
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    Sum s;
    s.Rect(-0.5, 0.5, 0, 10);
    ExpectMatches(g, s);
    ExpectRel(g.Ito, 10.0 / 3, kRel, "It");
    EXPECT_EQ(q.Ptyp, 1);
    EXPECT_EQ(KVR_PRO_GetnTqe(h, 0), 1);
    KVR_PRO_Delete(h);
}

// I section by centre lines: h 20, flanges 10 x 1, web 0.6, flange centres at z = +-9.5.
std::vector<KVRWLine> ISection(double r) {
    return {Wall(0, -9.5, 0, 9.5, 0.6, r), Wall(-5, -9.5, 5, -9.5, 1), Wall(-5, 9.5, 5, 9.5, 1)};
}

TEST(SectionCalculator, ISectionWithoutFillets) {
    const int h = Section(0, ISection(0));
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    ExpectRel(g.A, 2 * 10 * 1 + 18 * 0.6, kRel, "A");
    ExpectRel(g.Ayy, (10 * 8000.0 - 9.4 * std::pow(18, 3)) / 12, kRel, "Iy");
    ExpectRel(g.Azz, 2 * 1 * 1000.0 / 12 + 18 * std::pow(0.6, 3) / 12, kRel, "Iz");
    EXPECT_NEAR(g.Ayz, 0, 1e-9);
    ExpectRel(g.Ito, 2 * 10 * 1.0 / 3 + 19 * std::pow(0.6, 3) / 3, kRel, "It");
    EXPECT_NEAR(g.Itg, 0, 1e-12);
    const double iFlange = 1 * 1000.0 / 12;
    ExpectRel(g.Aww, iFlange * iFlange * 19 * 19 / (2 * iFlange), kRel, "Iw");
    EXPECT_EQ(q.Ptyp, 0);
    EXPECT_EQ(q.first, 1);  // no fillets: not a rolled section
    EXPECT_DOUBLE_EQ(q.hs, 18);
    EXPECT_DOUBLE_EQ(q.ts, 0.6);
    EXPECT_DOUBLE_EQ(q.bo, 10);
    EXPECT_DOUBLE_EQ(q.to, 1);
    EXPECT_DOUBLE_EQ(q.bu, 10);
    EXPECT_DOUBLE_EQ(q.tu, 1);
    EXPECT_DOUBLE_EQ(q.p1z, -9.5);
    EXPECT_DOUBLE_EQ(q.p3z, 9.5);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, ISectionFilletsAddTheirExactMoments) {
    const double r = 1.2;
    const int h = Section(0, ISection(r));
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    // One fillet: area r^2 (1 - pi/4); about its face: first moment r^3 (5/6 - pi/4),
    // second moment r^4 (1 - 5 pi / 16). The faces lie at z = +-9 and y = +-0.3.
    const double af = r * r * (1 - kPi / 4);
    const double sf = std::pow(r, 3) * (5.0 / 6 - kPi / 4);
    const double if_ = std::pow(r, 4) * (1 - 5 * kPi / 16);
    ExpectRel(g.A, 30.8 + 4 * af, kRel, "A");
    const double iy = (10 * 8000.0 - 9.4 * std::pow(18, 3)) / 12 + 4 * (81 * af - 18 * sf + if_);
    const double iz = 2 * 1000.0 / 12 + 18 * std::pow(0.6, 3) / 12 + 4 * (0.09 * af + 0.6 * sf + if_);
    ExpectRel(g.Ayy, iy, kRel, "Iy");
    ExpectRel(g.Azz, iz, kRel, "Iz");
    EXPECT_EQ(q.first, 0);
    std::vector<Tqe> plates(KVR_PRO_GetnTqe(h, 0));
    ASSERT_EQ(plates.size(), 3u);
    KVR_PRO_GetResultTqe(h, 0, 0, &plates[0]);
    EXPECT_DOUBLE_EQ(plates[0].r0, r);
    EXPECT_DOUBLE_EQ(plates[0].r3, r);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, ISectionOutlineHasFourQuarterArcs) {
    const double r = 1.2;
    const int h = Section(0, ISection(r));
    int n = 0;
    ASSERT_EQ(KVR_PRO_GetDrawingPoints(h, nullptr, &n), 21);
    std::vector<KVRdefDrawPt> pts(n);
    ASSERT_EQ(KVR_PRO_GetDrawingPoints(h, pts.data(), &n), 21);
    EXPECT_EQ(pts[0].kind, 0);
    int arcs = 0;
    for (int i = 1; i + 1 < n; ++i) {
        if (std::abs(pts[i].kind) != 2) continue;
        ++arcs;
        const double ay = pts[i - 1].x - pts[i].x, az = pts[i - 1].y - pts[i].y;
        const double by = pts[i + 1].x - pts[i].x, bz = pts[i + 1].y - pts[i].y;
        EXPECT_NEAR(std::hypot(ay, az), r, 1e-12);
        EXPECT_NEAR(std::hypot(by, bz), r, 1e-12);
        EXPECT_NEAR(ay * by + az * bz, 0, 1e-12);  // a quarter circle
        EXPECT_EQ(pts[i].kind, ay * bz - az * by > 0 ? 2 : -2);
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_DOUBLE_EQ(pts[n - 1].x, pts[0].x);  // closed
    EXPECT_DOUBLE_EQ(pts[n - 1].y, pts[0].y);
    EXPECT_DOUBLE_EQ(pts[0].y, -10);  // outer face of the top flange
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, EqualAngle) {
    // L 10 x 1 with its outer corner at the origin: legs along y and z.
    const int h = Section(0, {Wall(0.5, 0.5, 10, 0.5, 1), Wall(0.5, 0.5, 0.5, 10, 1)});
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    Sum s;
    s.Rect(0, 10, 0, 1);
    s.Rect(0, 1, 1, 10);
    ExpectMatches(g, s);
    ExpectRel(g.y0, 54.5 / 19, kRel, "y0");
    EXPECT_NEAR(std::fabs(g.phi), kPi / 4, 1e-12);  // principal axes along the diagonals
    // The larger principal moment lies on the axis phi gives.
    const double iu = g.Ayy * std::pow(std::cos(g.phi), 2) + g.Azz * std::pow(std::sin(g.phi), 2) -
                      2 * g.Ayz * std::sin(g.phi) * std::cos(g.phi);
    ExpectRel(iu, (g.Ayy + g.Azz) / 2 + std::fabs(g.Ayz), kRel, "I1");
    EXPECT_DOUBLE_EQ(g.ym, 0.5);  // shear centre: where the legs meet
    EXPECT_DOUBLE_EQ(g.zm, 0.5);
    ExpectRel(g.Ito, 2 * 9.5 / 3, kRel, "It");
    EXPECT_EQ(q.Ptyp, 1);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, Channel) {
    // h 20, b 8, web 0.6, flanges 1: web centre line at y = 0.3.
    const int h =
        Section(0, {Wall(0.3, 0.5, 8, 0.5, 1), Wall(0.3, 0.5, 0.3, 19.5, 0.6), Wall(0.3, 19.5, 8, 19.5, 1)});
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    Sum s;
    s.Rect(0, 8, 0, 1);
    s.Rect(0, 8, 19, 20);
    s.Rect(0, 0.6, 1, 19);
    ExpectMatches(g, s);
    EXPECT_EQ(q.Ptyp, 1);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, RectangularHollowSectionAddsBredt) {
    const int h = Section(0, {Wall(0.5, 0.5, 9.5, 0.5, 1), Wall(9.5, 0.5, 9.5, 19.5, 1),
                              Wall(9.5, 19.5, 0.5, 19.5, 1), Wall(0.5, 19.5, 0.5, 0.5, 1)});
    Gqs g{};
    Sqs q{};
    KVR_PRO_GetResultGqs(h, &g);
    KVR_PRO_GetResultSqs(h, &q);
    ExpectRel(g.A, 10 * 20 - 8 * 18, kRel, "A");
    ExpectRel(g.Ayy, (10 * 8000.0 - 8 * std::pow(18, 3)) / 12, kRel, "Iy");
    ExpectRel(g.Azz, (20 * 1000.0 - 18 * 512.0) / 12, kRel, "Iz");
    ExpectRel(g.Itg, 4 * std::pow(9.0 * 19, 2) / (2 * (9 + 19) / 1.0), kRel, "Bredt");
    ExpectRel(g.Ito, 56.0 / 3, kRel, "It open");
    EXPECT_EQ(q.Ptyp, 3);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, MoveShiftsCentroidAndReferencePoint) {
    const int h = Section(0, ISection(0));
    KVR_PRO_Move(h, 2, -3);
    KVR_PRO_Calculate(h);
    Gqs g{};
    Tqs block{};
    KVR_PRO_GetResultGqs(h, &g);
    ASSERT_EQ(KVREXT_Entry2(h, &block), 1);
    EXPECT_NEAR(g.y0, 2, 1e-12);
    EXPECT_NEAR(g.z0, -3, 1e-12);
    EXPECT_NEAR(block.yRef, 2, 1e-12);
    EXPECT_NEAR(block.zRef, -3, 1e-12);
    EXPECT_DOUBLE_EQ(block.It, g.Ito);
    EXPECT_NEAR(block.zmin, -13, 1e-12);
    KVR_PRO_Delete(h);
}

TEST(SectionCalculator, EmptyAndUnknownObjectsAnswerFailure) {
    const int h = KVR_PRO_Create();
    KVR_PRO_Init(h, 0);
    Sqs q{};
    Gqs g{};
    Tqs t{};
    int n = 0;
    EXPECT_EQ(KVR_PRO_GetResultSqs(h, &q), -1);
    EXPECT_EQ(KVR_PRO_GetDrawingPoints(h, nullptr, &n), 0);
    EXPECT_EQ(KVR_PRO_Delete(h), h);
    EXPECT_EQ(KVR_PRO_Delete(h), -1);
    EXPECT_EQ(KVR_PRO_GetResultGqs(h, &g), -1);
    EXPECT_EQ(KVR_PRO_GetResultTqs(h, 0, &t), -1);
    EXPECT_EQ(KVR_PRO_GetDrawingPoints(h, nullptr, &n), -1);
    EXPECT_EQ(KVREXT_Entry2(h, &t), 0);
}

TEST(SectionCalculator, EqualInputGivesEqualRecords) {
    const int a = Section(0, ISection(1.2));
    const int b = Section(0, ISection(1.2));
    Gqs ga{}, gb{};
    KVR_PRO_GetResultGqs(a, &ga);
    KVR_PRO_GetResultGqs(b, &gb);
    EXPECT_EQ(std::memcmp(&ga, &gb, sizeof ga), 0);
    KVR_PRO_Delete(a);
    KVR_PRO_Delete(b);
}

}  // namespace

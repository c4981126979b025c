/*
 * Draws small scenes with CPlotarin3D, renders them and compares the pictures with what separate
 * geometry predicts. Expected points in world coordinates go through TestProjection to pixels,
 * ConvexHull turns them into outlines, and ScanInk or single pixel reads hold the picture against
 * those outlines. Rendered joins the two sides: its constructor renders the graph and fits the
 * projection to the same points, so the scene must be drawn and its view set before one is built.
 * The tests build their own graphs and share no state, and the case tables keep a drawing call
 * next to the points it should cover. The last test skips drawing and feeds PaintingOrder
 * directly.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/depth_order.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"
#include "tests/platform/vistrom/emf_reader.h"
#include "tests/support/png_picture.h"
#include "tests/support/projection_3d.h"
#include "tests/support/temp_dir.h"

namespace {

// The text test writes the middle of this size as plain 150 and 100, so a change here has to be
// carried over there.
constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr double kPi = std::numbers::pi;

// The factor lets one helper add, step along a direction and, with s = -1, subtract.
TestPoint3 Add(const TestPoint3& a, const TestPoint3& b, double s = 1.0) {
    return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
}

// The section plane across a direction as the graph documents it: r = z, or y when the
// direction is steep; v = r made perpendicular; u = v × w.
void AxesAcross(const TestPoint3& w, TestPoint3& u, TestPoint3& v) {
    // w must have length 1, or the subtraction below leaves v leaning along w. The switch at 0.9
    // keeps r well apart from w: v is at least sqrt(1 - 0.81), about 0.44, long before it is
    // scaled, so the division never meets zero. For w = (1, 0, 0) the result is u = y and v = z;
    // for w = (0, 0, 1) it is u = x and v = y.
    const TestPoint3 r = std::abs(w[2]) > 0.9 ? TestPoint3{0, 1, 0} : TestPoint3{0, 0, 1};
    const double rw = r[0] * w[0] + r[1] * w[1] + r[2] * w[2];
    v = Add(r, w, -rw);
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (double& c : v) c /= len;
    u = {v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2], v[0] * w[1] - v[1] * w[0]};
}

// `sides` points at the radius about the centre, starting on u, counter-clockwise about w.
std::vector<TestPoint3> Ring(const TestPoint3& centre, const TestPoint3& w, double radius, int sides) {
    TestPoint3 u, v;
    AxesAcross(w, u, v);
    std::vector<TestPoint3> ring;
    // The loop stops one step short of the full turn, so the first point is not repeated. With 24
    // sides, radius 8 and w along z, k = 6 gives 90° and the point (0, 8, 0) from the centre.
    for (int k = 0; k < sides; ++k) {
        const double a = 2 * kPi * k / sides;
        ring.push_back(Add(Add(centre, u, radius * std::cos(a)), v, radius * std::sin(a)));
    }
    return ring;
}

// The first list is taken by value and extended as a copy, so a caller such as the cone case can
// go on using its own points.
std::vector<TestPoint3> Joined(std::vector<TestPoint3> a, const std::vector<TestPoint3>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A rendered picture and the test's own projection of the scene into it.
struct Rendered {
    // Members are initialised in the order they are declared, and each step needs the earlier
    // ones: the directory before the path, and the written file before the PNG is read. The two
    // angles come from the graph's camera, but the perspective does not: the caller has to pass
    // the value it put into the view buffer, or the hulls will not match the picture.
    Rendered(const CPlotarin3D& g, double perspective = 0.0)
        : path(dir / "scene.png"),
          ok(g.RenderPng(path, kWidth, kHeight)),
          png(path),
          project(FittedPoints(g), g.Camera().azimuth, g.Camera().elevation, perspective, kWidth, kHeight) {}
    // The picture of a convex body is the hull of its projected corners, so hidden corners may be
    // passed along with visible ones; they fall inside the outline.
    std::vector<TestPixel> Hull(const std::vector<TestPoint3>& points) const {
        return ConvexHull(project(points));
    }
    TempDir dir;
    std::string path;
    // Kept as a value because a fatal gtest assertion cannot be used in a constructor. The tests
    // check it after building the object.
    bool ok;
    PngPicture png;
    TestProjection project;
};

struct BodyCase {
    const char* name;
    std::function<void(CPlotarin3D&)> draw;
    // Holds for convex bodies only; a body with a notch would leave blank pixels inside its hull.
    std::vector<TestPoint3> corners;  // the body's own corners: its picture is their hull
};

std::vector<BodyCase> BodyCases() {
    const std::vector<TestPoint3> rect{{-5, -3, 0}, {5, -3, 0}, {5, 3, 0}, {-5, 3, 0}};
    // A 10 × 6 rectangle swept along x: section (a, b) at (x, a, b); turned by 30°.
    std::vector<TestPoint3> prism, turned;
    const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
    for (const double x : {0.0, 50.0}) {
        for (const auto& q : rect) {
            prism.push_back({x, q[0], q[1]});
            // The section is turned counter-clockwise in its (a, b) plane: the corner (5, 3) moves
            // to about (2.83, 5.10), and x stays as it is.
            turned.push_back({x, c * q[0] - s * q[1], s * q[0] + c * q[1]});
        }
    }
    // Along z the section (a, b) lies at (a, b, z).
    const std::vector<TestPoint3> cone = Joined(rect, {{0, 0, 40}});
    return {
        {"box",
         [](CPlotarin3D& g) {
             const float box[] = {-20, -10, 0, 20, 10, 15};
             g.DrawBox3D(box, TRUE, TRUE);
         },
         BoxCorners({-20, -10, 0}, {20, 10, 15})},
        {"face",
         [](CPlotarin3D& g) {
             const float pts[] = {0, 0, 0, 30, 0, 0, 0, 20, 25};
             g.DrawPolygon3D(3, pts, FALSE);
         },
         {{0, 0, 0}, {30, 0, 0}, {0, 20, 25}}},
        {"extrusion",
         [](CPlotarin3D& g) {
             const float profile[] = {-5, -3, 5, -3, 5, 3, -5, 3};
             const int id = g.DefineProfile3D(4, profile);
             const float p1[] = {0, 0, 0}, p2[] = {50, 0, 0};
             g.DrawExtrusion3D(p1, p2, id, id, 0.0f);
         },
         prism},
        {"extrusion turned about its axis",
         [](CPlotarin3D& g) {
             const float profile[] = {-5, 3, 5, 3, 5, -3, -5, -3};  // clockwise: the same body
             const int id = g.DefineProfile3D(4, profile);
             const float p1[] = {0, 0, 0}, p2[] = {50, 0, 0};
             g.DrawExtrusion3D(p1, p2, id, id, 30.0f);
         },
         turned},
        {"cone to a tip",
         [](CPlotarin3D& g) {
             const float profile[] = {-5, -3, 5, -3, 5, 3, -5, 3};
             const int id = g.DefineProfile3D(4, profile);
             const float p1[] = {0, 0, 0}, p2[] = {0, 0, 40};
             // An end profile of 0 stands for a point, so the expected hull has the four base
             // corners and the single tip (0, 0, 40).
             g.DrawExtrusion3D(p1, p2, id, 0, 0.0f);
         },
         cone},
        {"cylinder",
         [](CPlotarin3D& g) {
             const float start[] = {0, 0, 0}, axis[] = {0, 0, 30};
             g.DrawCylinder3D(start, axis, 8, 8);
         },
         Joined(Ring({0, 0, 0}, {0, 0, 1}, 8, 24), Ring({0, 0, 30}, {0, 0, 1}, 8, 24))},
        {"tapered cylinder across",
         [](CPlotarin3D& g) {
             const float start[] = {0, 0, 0}, axis[] = {30, 0, 0};
             // A negative end radius is expected to give the same outline as a positive one: the
             // far ring below is built with radius 3.
             g.DrawCylinder3D(start, axis, 8, -3);
         },
         Joined(Ring({0, 0, 0}, {1, 0, 0}, 8, 24), Ring({30, 0, 0}, {1, 0, 0}, 3, 24))},
        {"box in a moved, scaled and mirrored frame",
         [](CPlotarin3D& g) {
             // Frame coordinates map to origin plus twice the value, with y mirrored: x from 0 to
             // 10 becomes 10 to 30, y from 0 to 5 becomes 0 to -10, and z from 0 to 5 becomes 0 to
             // 10.
             const float o[] = {10, 0, 0}, x[] = {2, 0, 0}, y[] = {0, -2, 0}, z[] = {0, 0, 2};
             g.SetAxes3D(o, x, y, z, FALSE);
             const float box[] = {0, 0, 0, 10, 5, 5};
             g.DrawBox3D(box, TRUE, FALSE);
         },
         BoxCorners({10, 0, 0}, {30, -10, 10})},
    };
}

TEST(Render3D, EachBodyInksItsProjectionAndNothingElse) {
    for (const BodyCase& c : BodyCases()) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        g.SetStyle3D(RGB(180, 140, 90), FALSE, "Arial", 14, 0.0f);
        c.draw(g);
        const Rendered r(g);
        ASSERT_TRUE(r.ok && r.png.ok());
        const std::vector<TestPixel> hull = r.Hull(c.corners);
        // The hull is passed both as the region that may hold ink and as the region that must be
        // filled, so a body drawn too large and one drawn too small both fail.
        const InkScan scan = ScanInk(r.png, {hull}, {hull}, 2.0);
        EXPECT_EQ(scan.inkOutside, 0);
        EXPECT_EQ(scan.blankInside, 0);
        // Without a lower bound on the pixels looked at, a hull shrunk to almost nothing would
        // pass the blank check with nothing tested.
        EXPECT_GT(scan.insideChecked, 500);
    }
}

TEST(Render3D, PerspectiveDrawsNearerPartsLarger) {
    CPlotarin3D g;
    g.SetStyle3D(RGB(180, 140, 90), FALSE, "Arial", 14, 0.0f);
    const float box[] = {-20, -10, 0, 20, 10, 15};
    g.DrawBox3D(box, TRUE, TRUE);
    float view[CPlotarin3D::kViewBufferFloats];
    g.GetView3D(view);
    // Slot 5 of the view buffer is the perspective. Reading the whole buffer first keeps the other
    // slots at their current values when it is written back. The same 2.0 goes to Rendered below.
    view[5] = 2.0f;
    g.SetView3D(view);
    const std::vector<TestPoint3> corners = BoxCorners({-20, -10, 0}, {20, 10, 15});
    const Rendered perspective(g, 2.0);
    ASSERT_TRUE(perspective.ok);
    const std::vector<TestPixel> hull = perspective.Hull(corners);
    const InkScan scan = ScanInk(perspective.png, {hull}, {hull}, 2.0);
    EXPECT_EQ(scan.inkOutside, 0);
    EXPECT_EQ(scan.blankInside, 0);
    EXPECT_GT(scan.insideChecked, 500);
    // The same picture does not fit the parallel projection: the two differ.
    const std::vector<TestPixel> parallel =
        ConvexHull(TestProjection(FittedPoints(g), -60, 30, 0, kWidth, kHeight)(corners));
    // The angles -60 and 30 used for this hull are the default view, which the test leaves alone.
    // Ink outside and blanks inside are added up because a wrong hull can miss the picture in
    // either way.
    const InkScan wrong = ScanInk(perspective.png, {parallel}, {parallel}, 2.0);
    EXPECT_GT(wrong.inkOutside + wrong.blankInside, 50);
    // The front edge (nearest the eye, at y = -10, x = 20) is longer than the back edge.
    const auto length = [&](const TestPoint3& a, const TestPoint3& b) {
        const TestPixel p = perspective.project(a), q = perspective.project(b);
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    // Along the direction to the eye, about (0.433, -0.75, 0.5), the foot of the front edge lies
    // at 16.2 and that of the back edge at -16.2. In a parallel projection the two edges would be
    // equally long, so the factor 1.1 demands a visible difference.
    EXPECT_GT(length({20, -10, 0}, {20, -10, 15}), 1.1 * length({-20, 10, 0}, {-20, 10, 15}));
    // Parallel again when the view buffer says 0.
    view[5] = 0.0f;
    g.SetView3D(view);
    const Rendered flat(g);
    const std::vector<TestPixel> flatHull = flat.Hull(corners);
    EXPECT_EQ(ScanInk(flat.png, {flatHull}, {flatHull}, 2.0).inkOutside, 0);
}

// 0x00BBGGRR as the PNG's 0xRRGGBB.
std::uint32_t Rgb(COLORREF c) {
    // A COLORREF keeps red in its lowest byte, the PNG value in its highest. RGB(30, 120, 210) is
    // 0xD2781E and comes out as 0x1E78D2: the outer bytes change places and green stays.
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

TEST(Render3D, TheNearerOfTwoOverlappingFacesWins) {
    // A large red square on the ground and a small blue one above it: from above the blue
    // one is nearer, from below the red one, whatever order they were drawn in.
    const float ground[] = {-50, -50, 0, 50, -50, 0, 50, 50, 0, -50, 50, 0};
    const float above[] = {-10, -10, 10, 10, -10, 10, 10, 10, 10, -10, 10, 10};
    // Both drawing orders are run with both elevations, so a painter that simply keeps the order
    // of the calls fails in two of the four runs.
    for (const bool blueFirst : {false, true}) {
        for (const float elevation : {30.0f, -30.0f}) {
            SCOPED_TRACE(std::string(blueFirst ? "blue drawn first" : "red drawn first") +
                         (elevation > 0 ? ", seen from above" : ", seen from below"));
            CPlotarin3D g;
            const auto draw = [&g](COLORREF colour, const float* pts) {
                g.SetStyle3D(colour, FALSE, "Arial", 14, 0.0f);
                g.DrawPolygon3D(4, pts, FALSE);
            };
            if (blueFirst) draw(RGB(0, 0, 255), above);
            draw(RGB(255, 0, 0), ground);
            if (!blueFirst) draw(RGB(0, 0, 255), above);
            float view[CPlotarin3D::kViewBufferFloats];
            g.GetView3D(view);
            // Slot 1 is the elevation in degrees; a negative one puts the eye below the ground.
            view[1] = elevation;
            g.SetView3D(view);
            const Rendered r(g);
            ASSERT_TRUE(r.ok);
            // The blue square's centre is covered by the red one when seen from below: going from
            // (0, 0, 10) towards the eye along (0.433, -0.75, -0.5), the ground is met at about
            // (8.7, -15, 0), well within its ±50.
            const TestPixel middle = r.project({0, 0, 10});
            const std::uint32_t c = r.png.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
            // The faces are shaded, here by 0.55 + 0.45 · 0.5 = 0.775, so a full channel of 255
            // shows as about 198. The limits tell blue from red without fixing the exact shade.
            const bool blue = (c & 0xFF) > 0x40 && (c >> 16) < 0x20;
            const bool red = (c >> 16) > 0x40 && (c & 0xFF) < 0x20;
            EXPECT_TRUE(elevation > 0 ? blue : red) << std::hex << c;
            // Beside the small square only the ground shows.
            const TestPixel beside = r.project({-40, 40, 0});
            EXPECT_EQ(r.png.At(static_cast<int>(beside.x), static_cast<int>(beside.y)) & 0xFF, 0u);
        }
    }
}

TEST(Render3D, WhatStandsOnAFaceShowsWhereverItsCentreLies) {
    // Seen from the default view, -x is far. A small blue box stands on the far end of a
    // long red plate: its centre lies farther than the plate's top, yet it is in front.
    CPlotarin3D g;
    g.SetStyle3D(RGB(255, 0, 0), FALSE, "Arial", 14, 0.0f);
    const float plate[] = {-100, -10, 0, 100, 10, 2};
    g.DrawBox3D(plate, TRUE, FALSE);
    g.SetStyle3D(RGB(0, 0, 255), FALSE, "Arial", 14, 0.0f);
    // Measured towards the eye, the plate's top has its centre at 1 and this box at about -36.5.
    // Sorting by centres alone would paint the box first and the plate over it.
    const float box[] = {-95, -5, 2, -85, 5, 8};
    g.DrawBox3D(box, TRUE, FALSE);
    // A black line lying on the plate's top near its far end.
    g.SetStyle3D(RGB(0, 0, 0), FALSE, "Arial", 14, 0.0f);
    const float line[] = {-60, -8, 2, -60, 8, 2};
    g.DrawPolyline3D(2, line);
    const Rendered r(g);
    ASSERT_TRUE(r.ok);
    const TestPixel top = r.project({-90, 0, 8});
    const std::uint32_t c = r.png.At(static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_TRUE((c & 0xFF) > 0x80 && (c >> 16) < 0x20) << std::hex << c;
    const TestPixel on = r.project({-60, 0, 2});
    bool dark = false;
    // The line is thin and its pixel position is cut to whole numbers, so one dark pixel among the
    // nine around it is enough. The plate's top has a red channel of about 198 there, far above
    // the limit 0x60.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            dark |= (r.png.At(static_cast<int>(on.x) + dx, static_cast<int>(on.y) + dy) >> 16) < 0x60;
    EXPECT_TRUE(dark);
    // A face drawn later in the plane of another shows over it, though its centre is farther.
    CPlotarin3D plane;
    plane.SetStyle3D(RGB(255, 0, 0), FALSE, "Arial", 14, 0.0f);
    const float ground[] = {-50, -50, 0, 50, -50, 0, 50, 50, 0, -50, 50, 0};
    plane.DrawPolygon3D(4, ground, FALSE);
    plane.SetStyle3D(RGB(0, 0, 255), FALSE, "Arial", 14, 0.0f);
    // The patch's centre lies at about -37.7 towards the eye and the ground's at 0, yet both share
    // the plane z = 0. Between faces in one plane the later drawn has to win, so the red channel
    // read below must be 0.
    const float patch[] = {-45, 20, 0, -25, 20, 0, -25, 40, 0, -45, 40, 0};
    plane.DrawPolygon3D(4, patch, FALSE);
    const Rendered p(plane);
    const TestPixel middle = p.project({-35, 30, 0});
    EXPECT_EQ(p.png.At(static_cast<int>(middle.x), static_cast<int>(middle.y)) >> 16, 0u);
}

// The shade of a face: its colour times 0.55 + 0.45·|n·l|, l towards the viewer.
std::uint32_t ExpectedShade(COLORREF colour, const TestPoint3& normal, const TestPoint3& eye) {
    // Both vectors must have length 1. The absolute value gives both sides of a face the same
    // shade, so the winding of its corners does not matter. Edge-on the factor is 0.55, square-on
    // it is 1.
    const double light = 0.55 + 0.45 * std::abs(normal[0] * eye[0] + normal[1] * eye[1] + normal[2] * eye[2]);
    const auto channel = [light](COLORREF c) {
        return static_cast<std::uint32_t>(std::lround((c & 0xFF) * light));
    };
    // The channels change places as in Rgb: blue, from the top byte of the COLORREF, goes into the
    // lowest byte of the result.
    return channel(colour >> 16) | channel(colour >> 8) << 8 | channel(colour) << 16;
}

// Compares channel by channel, since a difference of the packed values would weigh red far more
// than blue. Two steps are allowed for rounding.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
    return true;
}

TEST(Render3D, FacesAreShadedByTheirNormal) {
    // The three faces of a box the default view sees: top (0, 0, 1), front (0, -1, 0) and
    // right (1, 0, 0); in a mirrored frame the same faces turn to the viewer.
    const COLORREF grey = RGB(200, 200, 200);
    // The box is symmetric in y, so mirroring that axis leaves it in the same place and only turns
    // the winding of its faces. The expected shades are therefore the same for both frames.
    struct Frame {
        const char* name;
        float origin[3], x[3], y[3], z[3];
        float box[6];
    } frames[] = {
        {"plain axes", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-20, -10, 0, 20, 10, 15}},
        {"mirrored frame", {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {-20, -10, 0, 20, 10, 15}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        CPlotarin3D g;
        g.SetAxes3D(f.origin, f.x, f.y, f.z, FALSE);
        g.SetStyle3D(grey, FALSE, "Arial", 14, 0.0f);
        g.DrawBox3D(f.box, TRUE, FALSE);
        const Rendered r(g);
        ASSERT_TRUE(r.ok);
        // Each centre is a point of the face that no other part of the box hides in the default
        // view, so the pixel read there belongs to that face.
        const struct {
            TestPoint3 centre, normal;
        } faces[] = {{{0, 0, 15}, {0, 0, 1}}, {{0, -10, 7.5}, {0, -1, 0}}, {{20, 0, 7.5}, {1, 0, 0}}};
        std::vector<std::uint32_t> seen;
        for (const auto& face : faces) {
            const TestPixel p = r.project(face.centre);
            seen.push_back(r.png.At(static_cast<int>(p.x), static_cast<int>(p.y)));
            EXPECT_TRUE(Near(seen.back(), ExpectedShade(grey, face.normal, r.project.TowardsViewer())))
                << std::hex << seen.back() << " for "
                << ExpectedShade(grey, face.normal, r.project.TowardsViewer());
        }
        // The default view gives the top about 155, the front about 177.5 and the right side about
        // 149 out of 200. This also catches a renderer that paints the three faces in one flat
        // shade.
        EXPECT_NE(seen[0], seen[1]);
        EXPECT_NE(seen[1], seen[2]);
        EXPECT_NE(seen[0], seen[2]);
    }
    // A face seen square-on shows its own colour.
    CPlotarin3D g;
    g.SetStyle3D(RGB(30, 120, 210), FALSE, "Arial", 14, 0.0f);
    // The two vectors below span the picture plane of the default view, and their cross product
    // points at the eye. A square built on them has |n·l| = 1, hence the shade factor 1 and an
    // unchanged colour.
    const float a = static_cast<float>(-60 * kPi / 180), e = static_cast<float>(30 * kPi / 180);
    const float right[] = {-std::sin(a), std::cos(a), 0};
    const float up[] = {-std::sin(e) * std::cos(a), -std::sin(e) * std::sin(a), std::cos(e)};
    std::vector<float> square;
    for (const auto& [s, t] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        for (int k = 0; k < 3; ++k) square.push_back(10 * (s * right[k] + t * up[k]));
    g.DrawPolygon3D(4, square.data(), FALSE);
    const Rendered r(g);
    // The square is the whole scene and is centred, so it covers the middle of the picture.
    EXPECT_EQ(r.png.At(kWidth / 2, kHeight / 2), Rgb(RGB(30, 120, 210)));
}

// Lines and symbols: their line pieces and heads (convex hulls of the test's own points)
// hold all the ink, and each piece has ink along it.
struct LineCase {
    const char* name;
    std::function<void(CPlotarin3D&)> draw;
    // The number of points decides how a piece is tested: two make a segment that must show ink at
    // its middle, more make a head that only bounds where ink may be.
    std::vector<std::vector<TestPoint3>> pieces;  // segments, and the hulls of heads
};

// A shaft from the tail to the head's base, and the head's cone.
std::vector<std::vector<TestPoint3>> ArrowPieces(const TestPoint3& tip, const TestPoint3& unitDir,
                                                 double head, double length) {
    const TestPoint3 tail = Add(tip, unitDir, -length);
    // A negative length puts the tail beyond the tip and turns the arrow round. For the tip (0,
    // -10, 0), direction x, head 4 and length -40, the tail is (40, -10, 0), the arrow points
    // along -x and the head's base is at (4, -10, 0).
    const TestPoint3 a = length > 0 ? unitDir : TestPoint3{-unitDir[0], -unitDir[1], -unitDir[2]};
    // The head is never longer than the arrow itself; in a shorter arrow it takes up the whole
    // length and the shaft shrinks to a point.
    const double h = std::min(std::abs(head), std::abs(length));
    const TestPoint3 base = Add(tip, a, -h);
    return {{tail, base}, Joined(Ring(base, a, h / 3, 8), {tip})};
}

std::vector<LineCase> LineCases() {
    std::vector<std::vector<TestPoint3>> load;
    // One arrow between the ends stands at the middle, x = 20, with the value halfway between 10
    // and 20. The arrows point down onto the line, so their tails are at height q.
    for (const auto& [x, q] : {std::pair{0.0, 10.0}, {20.0, 15.0}, {40.0, 20.0}}) {
        const auto arrow = ArrowPieces({x, 0, 0}, {0, 0, -1}, 3, q);
        load.insert(load.end(), arrow.begin(), arrow.end());
    }
    load.push_back({{0, 0, 10}, {20, 0, 15}});
    load.push_back({{20, 0, 15}, {40, 0, 20}});
    std::vector<std::vector<TestPoint3>> area;
    for (const auto& [tip, q] :
         {std::pair<TestPoint3, double>{{0, 0, 0}, 10.0}, {{30, 0, 0}, 5.0}, {{30, 20, 0}, 8.0}}) {
        const auto arrow = ArrowPieces(tip, {0, 0, -1}, 2, q);
        area.insert(area.end(), arrow.begin(), arrow.end());
    }
    // The tails are joined in the order of the points, with no line from the last back to the
    // first; such a line would count as ink outside the pieces.
    area.push_back({{0, 0, 10}, {30, 0, 5}});
    area.push_back({{30, 0, 5}, {30, 20, 8}});
    // A see-through 10 × 6 section swept along x: the two end outlines and the four edges.
    std::vector<std::vector<TestPoint3>> seeThrough;
    const TestPoint3 corners[] = {{0, -5, -3}, {0, 5, -3}, {0, 5, 3}, {0, -5, 3}};
    // Each corner adds three segments: its side of the near outline, the same side at x = 50 and
    // the long edge between them. The remainder closes the outline from the last corner to the
    // first.
    for (int k = 0; k < 4; ++k) {
        const TestPoint3 a = corners[k], b = corners[(k + 1) % 4];
        seeThrough.push_back({a, b});
        seeThrough.push_back({Add(a, {50, 0, 0}), Add(b, {50, 0, 0})});
        seeThrough.push_back({a, Add(a, {50, 0, 0})});
    }
    std::vector<std::vector<TestPoint3>> dimension{{{0, 0, 0}, {0, -10, 0}}, {{40, 0, 0}, {40, -10, 0}}};
    // The two arrows share one dimension line and point away from each other: the negative length
    // gives a head at x = 0, the positive one a head at x = 40.
    for (const auto& piece : ArrowPieces({0, -10, 0}, {1, 0, 0}, 4, -40)) dimension.push_back(piece);
    for (const auto& piece : ArrowPieces({40, -10, 0}, {1, 0, 0}, 4, 40)) dimension.push_back(piece);
    return {
        {"polyline",
         [](CPlotarin3D& g) {
             const float pts[] = {0, 0, 0, 40, 0, 0, 40, 30, 10};
             g.DrawPolyline3D(3, pts);
         },
         {{{0, 0, 0}, {40, 0, 0}}, {{40, 0, 0}, {40, 30, 10}}}},
        {"arrow",
         [](CPlotarin3D& g) {
             // The direction is 2 long, while the expected arrow is 30 long and follows a unit
             // vector: the direction's own length must not scale the arrow.
             const float p[] = {0, 0, 0}, dir[] = {0, 0, 2};
             g.DrawArrow3D(p, dir, 6, 30, "");
         },
         ArrowPieces({0, 0, 0}, {0, 0, 1}, 6, 30)},
        {"support symbol",
         [](CPlotarin3D& g) {
             // The offset moves the symbol up by 5. A shaft of 20 ends there, with a bar across it
             // reaching 4 up and 4 down, from z = 1 to z = 9.
             const float p[] = {0, 0, 0}, dir[] = {1, 0, 0}, offset[] = {0, 0, 5};
             g.DrawDirectionArrow3D(p, dir, offset, 20, FALSE);
         },
         {{{-20, 0, 5}, {0, 0, 5}}, {{0, 0, 1}, {0, 0, 9}}}},
        {"area load",
         [](CPlotarin3D& g) {
             const float pts[] = {0, 0, 0, 30, 0, 0, 30, 20, 0}, dir[] = {0, 0, -1}, values[] = {10, 5, 8};
             g.DrawAreaLoad3D(3, pts, dir, 2, values, "");
         },
         area},
        {"see-through extrusion",
         [](CPlotarin3D& g) {
             const float profile[] = {-5, -3, 5, -3, 5, 3, -5, 3};
             const int id = g.DefineProfile3D(4, profile);
             const float p1[] = {0, 0, 0}, p2[] = {50, 0, 0};
             // Negated profile ids ask for the same body without filled faces. Filling would put
             // ink between the expected edges and fail the scan.
             g.DrawExtrusion3D(p1, p2, -id, -id, 0.0f);
         },
         seeThrough},
        {"line load",
         [](CPlotarin3D& g) {
             const float p1[] = {0, 0, 0}, p2[] = {40, 0, 0}, dir[] = {0, 0, -1};
             g.DrawLineLoad3D(p1, p2, dir, 3, 10, 20, 1, "", "");
         },
         load},
        {"dimension",
         [](CPlotarin3D& g) {
             // The third point only has to lie on the dimension line. Both measured points are
             // carried over to y = -10, which gives the two extension lines expected above.
             const float p1[] = {0, 0, 0}, p2[] = {40, 0, 0}, line[] = {20, -10, 0}, dir[] = {1, 0, 0};
             g.DrawDimension3D(p1, p2, line, dir, "A");  // label at the middle, checked below
         },
         dimension},
    };
}

TEST(Render3D, LinesArrowsAndLoadsAreDrawnWhereTheyProject) {
    for (const LineCase& c : LineCases()) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        g.SetStyle3D(RGB(0, 0, 160), FALSE, "Arial", 14, 0.0f);
        c.draw(g);
        const Rendered r(g);
        ASSERT_TRUE(r.ok);
        std::vector<std::vector<TestPixel>> regions;
        for (const auto& piece : c.pieces) regions.push_back(r.Hull(piece));
        if (std::string(c.name) == "dimension") {
            // The label "A" sits centred on the dimension line's middle.
            const TestPixel m = r.project({20, -10, 0});
            const double w = GraphTextWidth(12, "A");
            // The label's ink lies outside the lines and heads, so it needs a region of its own:
            // as wide as the measured text plus 2 pixels on each side, and standing above the
            // line.
            regions.push_back({{m.x - w / 2 - 2, m.y - 17},
                               {m.x + w / 2 + 2, m.y - 17},
                               {m.x + w / 2 + 2, m.y + 2},
                               {m.x - w / 2 - 2, m.y + 2}});
        }
        EXPECT_EQ(ScanInk(r.png, regions, {}, 2.0).inkOutside, 0);
        for (const auto& piece : c.pieces) {
            if (piece.size() != 2) continue;
            // The scan above would accept an empty picture, because no region has to be filled.
            // Ink at the middle of each segment shows that it was really drawn.
            const TestPixel mid = r.project(Add(piece[0], Add(piece[1], piece[0], -1.0), 0.5));
            EXPECT_TRUE(r.png.InkNear(static_cast<int>(mid.x), static_cast<int>(mid.y), 1));
        }
    }
}

TEST(Render3D, TextsFaceTheViewerAtTheirPoint) {
    CPlotarin3D g;
    g.SetStyle3D(RGB(0, 0, 0), FALSE, "Arial", 14, 0.0f);
    const float p[] = {5, 5, 5};
    g.DrawText3D(p, "Knoten 42");
    const Rendered r(g);
    ASSERT_TRUE(r.ok);
    // One point: the middle of the picture, the text's lower left corner at 14 pixels.
    const double w = GraphTextWidth(14, "Knoten 42");
    const std::vector<TestPixel> box{
        {150 - 1, 100 - 14 - 2}, {150 + w + 1, 100 - 14 - 2}, {150 + w + 1, 100 + 4}, {150 - 1, 100 + 4}};
    const InkScan scan = ScanInk(r.png, {box}, {}, 1.0);
    EXPECT_EQ(scan.inkOutside, 0);
    // Ink near both ends of the measured width shows that the text starts at its point and runs to
    // its full length; the box alone would accept a shorter text.
    EXPECT_TRUE(r.png.InkNear(150 + 4, 100 - 6, 3));
    EXPECT_TRUE(r.png.InkNear(static_cast<int>(150 + w - 4), 100 - 6, 3));
}

TEST(Render3D, EmfSvgAndBmpShowTheSameBodies) {
    TempDir dir;
    CPlotarin3D g(300, 200);
    g.SetStyle3D(RGB(180, 140, 90), FALSE, "Arial", 14, 0.0f);
    const float box[] = {-20, -10, 0, 20, 10, 15};
    g.DrawBox3D(box, TRUE, TRUE);
    g.ShowMessage3D(2, "Hinweis");
    // EMF: the three faces turned to the viewer as polygons, no message.
    ASSERT_TRUE(g.RenderEmf(dir / "box.emf"));
    const std::string emf = TempDir::Read(dir / "box.emf");
    const std::vector<EmfRecord> records = ReadEmfRecords(emf);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const EmfRecord& r) { return r.type == emf::kPolygon; }),
              3);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const EmfRecord& r) { return r.type == emf::kExtTextOutW; }),
              0);
    // SVG: filled paths.
    ASSERT_TRUE(g.RenderSvg(dir / "box.svg"));
    const std::string svg = TempDir::Read(dir / "box.svg");
    EXPECT_NE(svg.find("<path"), std::string::npos);
    // BMP: the box in the middle of the saved view.
    ASSERT_TRUE(g.SaveBmp3D(dir / "box.bmp"));
    const std::string bmp = TempDir::Read(dir / "box.bmp");
    // Rows of a 24-bit BMP are padded to a multiple of 4 bytes. Here 300 · 3 = 900 already is one,
    // so nothing is added.
    const std::size_t row = (300 * 3 + 3) / 4 * 4;
    // 54 bytes of headers come before the pixels, so row 100, column 150 starts at 54 + 90000 +
    // 450 = 90504. Both are half the size, so it makes no difference whether rows run from the top
    // or the bottom.
    const std::size_t middle = 54 + 100 * row + 150 * 3;
    EXPECT_NE(bmp.substr(middle, 3), std::string("\xFF\xFF\xFF", 3));
}

// Counts the pixels that are not pure white, so even the faintest trace of ink shows up.
int InkedPixels(const PngPicture& png) {
    int inked = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) inked += png.At(x, y) != 0xFFFFFF;
    return inked;
}

TEST(Render3D, DegenerateBodiesDrawNothing) {
    const struct {
        const char* name;
        std::function<void(CPlotarin3D&)> draw;
    } cases[] = {
        {"face on a line",
         [](CPlotarin3D& g) {
             // All four points lie on the x axis: the face has corners but no area and thus no
             // normal to shade it by.
             const float pts[] = {0, 0, 0, 10, 0, 0, 20, 0, 0, 5, 0, 0};
             g.DrawPolygon3D(4, pts, FALSE);
         }},
        {"face in a point",
         [](CPlotarin3D& g) {
             const float pts[] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
             g.DrawPolygon3D(3, pts, FALSE);
         }},
        {"box of no size",
         [](CPlotarin3D& g) {
             const float box[] = {5, 5, 5, 5, 5, 5};
             g.DrawBox3D(box, TRUE, TRUE);
         }},
        {"cylinder without axis",
         [](CPlotarin3D& g) {
             const float start[] = {0, 0, 0}, axis[] = {0, 0, 0};
             g.DrawCylinder3D(start, axis, 5, 5);
         }},
        {"extrusion of no length",
         [](CPlotarin3D& g) {
             const float profile[] = {-1, -1, 1, -1, 1, 1};
             const int id = g.DefineProfile3D(3, profile);
             const float p[] = {3, 3, 3};
             g.DrawExtrusion3D(p, p, id, id, 0.0f);
         }},
        {"box in a flattened frame",
         [](CPlotarin3D& g) {
             // All three axes point along x, so the box folds into a line although its own
             // coordinates have a proper size.
             const float o[] = {0, 0, 0}, x[] = {1, 0, 0}, y[] = {1, 0, 0}, z[] = {1, 0, 0};
             g.SetAxes3D(o, x, y, z, FALSE);
             const float box[] = {0, 0, 0, 10, 10, 10};
             g.DrawBox3D(box, TRUE, FALSE);
         }},
        {"arrow without direction",
         [](CPlotarin3D& g) {
             const float p[] = {0, 0, 0}, dir[] = {0, 0, 0};
             g.DrawArrow3D(p, dir, 2, 10, "");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        c.draw(g);
        const Rendered r(g);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(InkedPixels(r.png), 0);
        TempDir dir;
        // A scene with nothing to paint must still give a file instead of reporting failure.
        EXPECT_TRUE(g.RenderEmf(dir / "x.emf"));
    }
}

TEST(Render3D, PointsBeyondTheFloatRangeAreLeftOut) {
    CPlotarin3D g;
    g.SetStyle3D(RGB(180, 140, 90), FALSE, "Arial", 14, 0.0f);
    const float box[] = {-20, -10, 0, 20, 10, 15};
    g.DrawBox3D(box, TRUE, TRUE);
    // Every point of this cylinder's rings lies beyond the float range in the world.
    const float o[] = {0, 0, 0}, x[] = {1e30f, 0, 0}, y[] = {0, 1e30f, 0}, z[] = {0, 0, 1e30f};
    g.SetAxes3D(o, x, y, z, FALSE);
    // The frame takes the radius to 1e9 · 1e30 = 1e39, while a float ends near 3.4e38. At any
    // angle the larger of sine and cosine is at least 0.707, so each ring point has a coordinate
    // that does not fit.
    const float start[] = {0, 0, 0}, axis[] = {0, 0, 1e8f};
    g.DrawCylinder3D(start, axis, 1e9f, 1e9f);
    ASSERT_EQ(g.Objects().size(), 2u);
    // The cylinder is stored with its faces, so leaving it out is the work of the rendering, not
    // of the drawing call.
    ASSERT_FALSE(g.Objects()[1].faces.empty());
    std::vector<TestPoint3> fitted;
    // Only the finite points, those of the box, may decide the scale. Rendered fits to the whole
    // list, so this test builds its projection by hand.
    for (const TestPoint3& p : FittedPoints(g))
        if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) fitted.push_back(p);
    const TestProjection project(fitted, -60, 30, 0, kWidth, kHeight);
    TempDir dir;
    ASSERT_TRUE(g.RenderPng(dir / "x.png", kWidth, kHeight));
    const PngPicture png(dir / "x.png");
    const std::vector<TestPixel> hull = ConvexHull(project(BoxCorners({-20, -10, 0}, {20, 10, 15})));
    const InkScan scan = ScanInk(png, {hull}, {hull}, 2.0);
    EXPECT_EQ(scan.inkOutside, 0);
    EXPECT_EQ(scan.blankInside, 0);
}

TEST(Render3D, ExtremeViewsAndHugeCountsStayBounded) {
    CPlotarin3D counts;
    const float p1[] = {0, 0, 0}, p2[] = {40, 0, 0}, down[] = {0, 0, -1};
    counts.DrawLineLoad3D(p1, p2, down, 1, 5, 5, std::numeric_limits<int>::max(), "q", "q");
    // The end arrows and a thousand between, each a head of eight sides and a base.
    EXPECT_EQ(counts.Objects().back().faces.size(), 1002u * 9);
    // A profile point takes two floats and an area load point three, so each buffer really holds
    // the one point too many that the call announces.
    std::vector<float> many(2 * (CPlotarin3D::kMaxProfilePoints + 1), 1.0f);
    EXPECT_EQ(counts.DefineProfile3D(CPlotarin3D::kMaxProfilePoints + 1, many.data()), 0);
    std::vector<float> points(3 * (CPlotarin3D::kMaxAreaLoadPoints + 1), 1.0f);
    // The points also serve as the values: one float per point is needed and the buffer has three.
    counts.DrawAreaLoad3D(CPlotarin3D::kMaxAreaLoadPoints + 1, points.data(), down, 1, points.data(), "");
    EXPECT_TRUE(counts.Log().Calls().back().rejected);
    // Negative ids ask for a see-through body, but the smallest int has no positive counterpart,
    // so turning its sign would overflow. The call has to be refused instead.
    counts.DrawExtrusion3D(p1, p2, std::numeric_limits<int>::min(), 0, 0.0f);
    EXPECT_TRUE(counts.Log().Calls().back().rejected);

    CPlotarin3D g(120, 80);
    const float box[] = {-20, -10, 0, 20, 10, 15};
    g.DrawBox3D(box, TRUE, TRUE);
    g.DrawLineLoad3D(p1, p2, down, 1, 5, 5, 3, "q", "q");
    g.SetStyle3D(0, FALSE, "Arial", 14, 1e6f);  // a label far taller than any picture
    g.DrawText3D(p1, "Riesig");

    const float big = std::numeric_limits<float>::max();
    const struct {
        const char* name;
        // The slots are azimuth, elevation, zoom, two pan values and perspective.
        float view[6];
    } views[] = {
        {"zoomed far in", {-60, 30, 1e30f, 0, 0, 0}},
        {"zoomed far out", {-60, 30, 1e-30f, 0, 0, 0}},
        {"panned away", {-60, 30, 1, big, -big, 0}},
        {"huge angles", {big, -big, 1, 0, 0, 0}},
        {"from straight above", {0, 90, 1, 0, 0, 0}},
        {"from straight below", {0, -90, 1, 0, 0, 0}},
        {"eye almost at infinity", {-60, 30, 1, 0, 0, big}},
        {"eye as near as it goes", {-60, 30, 2, 0.1f, 0.1f, 1e-30f}},
    };
    TempDir dir;
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        float buffer[CPlotarin3D::kViewBufferFloats] = {};
        std::copy(v.view, v.view + 6, buffer);
        g.SetView3D(buffer);
        // A refused view would otherwise go unnoticed, and the renders below would say nothing
        // about it.
        ASSERT_FALSE(g.Log().Calls().back().rejected);
        EXPECT_TRUE(g.RenderPng(dir / "v.png"));
        EXPECT_TRUE(g.RenderSvg(dir / "v.svg"));
        EXPECT_TRUE(g.RenderEmf(dir / "v.emf"));
        EXPECT_TRUE(PngPicture(dir / "v.png").ok());
    }
    // A perspective behind the scene is no view.
    float buffer[CPlotarin3D::kViewBufferFloats] = {-60, 30, 1, 0, 0, -1};
    g.SetView3D(buffer);
    EXPECT_TRUE(g.Log().Calls().back().rejected);
}

}  // namespace

// Pieces whose pixels lie beyond any int or are no numbers at all still get a place in the
// order, and the grid of cells is never indexed with them.
TEST(Render3D, PaintingOrderTakesPixelsAnIntCannotHold) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first and last pieces are ordinary triangles within the 100 × 100 picture. The others
    // mix in values far beyond an int, which ends near 2.1e9, as well as infinities and NaN;
    // turning those into an int is undefined in C++.
    const std::vector<std::vector<PixelPoint>> pixels = {
        {{10, 10}, {60, 10}, {60, 60}},       {{20, 20}, {1e300, 30}, {40, -1e300}},
        {{nan, 5}, {30, nan}, {nan, nan}},    {{-inf, -inf}, {inf, inf}, {0, inf}},
        {{5e9, 5e9}, {6e9, 5e9}, {5e9, 6e9}}, {{15, 15}, {55, 15}, {55, 55}},
    };
    // All pieces share the same corners in space, so they differ only in their pixels and their
    // index.
    const std::vector<GraphPoint3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<DepthPiece> pieces;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pieces.push_back({corners, pixels[i], true, {0, 0, 1}, i});
    DepthViewer viewer;
    viewer.towards = {0, 0, 1};
    std::vector<std::size_t> order = PaintingOrder(pieces, viewer, 1e-9, 100, 100);
    std::sort(order.begin(), order.end());
    // Once sorted, the order must read 0, 1, 2 and so on: no piece is lost or listed twice. Which
    // piece is painted first is left open.
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(order[i], i);
}

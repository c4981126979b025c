// The roof's collar-beam joint read back from the graphs' call logs: the side view for a table
// of pitches and collar depths against the geometry worked out here, damaged joints that must
// stay finite, the fastener layouts of the document with the groups' fasteners where they
// belong, the dimensions, labels, loads and charts of the joint.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/connection/drawings/graph_calls.h"
#include "tests/connection/drawings/load_symbols.h"
#include "tests/connection/drawings/png_picture.h"
#include "tests/support/temp_dir.h"

namespace roof_collar_drawing_test {

using drawing_test::Call;
using drawing_test::Calls;
using drawing_test::Named;

// The pick in force at a call as the graph logged it: "id, mode".
std::string PickOf(const Call& c) {
    return std::to_string(c.pick) + ", " + std::to_string(c.mode);
}

std::string Dump(const std::vector<Call>& calls, const std::string& name) {
    std::string out;
    for (const Call& c : Named(calls, name)) out += "\n[" + PickOf(c) + "] " + c.args;
    return out;
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

// Whether a call of that name under that pick starts with the numbers.
bool Has(const std::vector<Call>& calls, const std::string& name, const std::string& pick,
         const std::vector<double>& numbers, const std::string& text = "\x01") {
    for (const Call& c : Named(calls, name)) {
        if (!pick.empty() && PickOf(c) != pick) continue;
        if (text != "\x01" && c.Text() != text) continue;
        const auto n = c.Numbers();
        if (n.size() < numbers.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < numbers.size() && same; ++i) same = Near(n[i], numbers[i]);
        if (same) return true;
    }
    return false;
}

// The geometry of the joint worked out from its sizes.
struct Joint {
    double pitch = 35;  // as drawn, degrees
    double bS = 10, hS = 20, bK = 10, hK = 18, bL = 8, hL = 18;
    bool twoPart = false;
    // group 1: fasteners along and across, spacing along, end distance, spacing across
    int nF1 = 2, nS1 = 1;
    double aup1 = 8, arp1 = 8.4, aus1 = 6;

    double a() const { return pitch * std::numbers::pi / 180; }
    double t() const { return std::tan(a()); }
    double s() const { return std::sin(a()); }
    double c() const { return std::cos(a()); }
    double Outer(double y) const { return y / t(); }
    double Inner(double y) const { return y / t() + hS / s(); }
    double u1() const { return hK + (hK - hL) / 2; }
    double u2() const { return 2 * hK - (hK - hL) / 2; }
    double xK1() const { return Inner(hK); }
    double xK2() const { return Inner(2 * hK); }
    std::vector<double> Rafter() const {
        const double top = 4 * hK;
        return {0, top / t(), top / t() + hS * s(), hS * s(), 0, top, top - hS * c(), -hS * c()};
    }
    double A2x() const { return 4 * hK / t() + hS * s(); }
    double Projection() const {
        if (twoPart) return 2 * hL;
        double l = 2 * arp1 + (nF1 - 1) * aup1;
        if (l <= 0) l = 2 * hL;
        l -= (hL / 2 - (nS1 - 1) * aus1 / 2) / t();
        return std::max(l, 0.0);
    }
    double xR() const { return xK2() + Projection(); }
    double xE() const { return std::max(xK2() + 1.5 * Projection(), A2x()); }
    double xV() const { return xE() + 100; }
};

// The flags of a picture: dimensions, loads, results.
struct Flags {
    bool dimensions = true, loads = true, results = false;
};

class CollarDrawing : public ShippedMaterials {
protected:
    // the calculation of the sample needs the notched support's anchors
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
    ZVHANDLE Detail() const { return sample.Detail("Kehlb_0"); }
    ZVHANDLE Member(const char* name) const { return ZVDOM_FindFirstChild(Detail(), name); }
    void SetMember(const char* name, const char* key, double v) const {
        ZVDOM_SetDouble(Member(name), key, v);
    }
    void SetGroup(const char* name, std::initializer_list<std::pair<const char*, double>> values) const {
        const ZVHANDLE g = Member(name);
        for (const auto& [key, v] : values) {
            if (std::string(key).rfind("Anz", 0) == 0)
                ZVDOM_SetInt(g, key, static_cast<std::int64_t>(v));
            else
                ZVDOM_SetDouble(g, key, v);
        }
    }
    void Designing() const { ZVDOM_SetInt(ZVDOM_FindFirstChild(sample.input, "anschluss"), "Nachweis", 0); }
    // The result set of load case n, made when missing.
    ZVHANDLE ResultSet(int n) const {
        ZVHANDLE r = sample.Results("Kehlb_0");
        if (r == 0) r = ZVDOM_AddChildElement(sample.result, "Kehlb_0");
        ZVHANDLE set = ZVDOM_FindFirstChild(r, "LF_" + std::to_string(n));
        if (set == 0) set = ZVDOM_AddChildElement(r, "LF_" + std::to_string(n));
        return set;
    }
    ZVHANDLE Block(int n, const char* name) const {
        ZVHANDLE b = ZVDOM_FindFirstChild(ResultSet(n), name);
        return b != 0 ? b : ZVDOM_AddChildElement(ResultSet(n), name);
    }

    // The frame's values of the native roof position for the collar-beam joint.
    SRoofFrame NativeFrame(int kind, Flags f, int loadCase) const {
        SRoofFrame frame;
        frame.loadCase = loadCase;
        frame.dimensions = f.dimensions;
        frame.loads = f.loads;
        frame.results = f.results;
        frame.kind = kind;
        frame.native = true;
        frame.input = sample.input;
        frame.result = sample.result;
        frame.keys = ReadRoofKeys(sample.input, true);
        frame.detailInput[kRoofCollar] = Detail();
        frame.detailResult[kRoofCollar] = sample.Results("Kehlb_0");
        // a negative layout code of a native position finds no load element and no result set
        if (kind != -32 && kind != -64) {
            frame.loadElement = ZVDOM_FindFirstChild(Detail(), "lasten_" + std::to_string(loadCase - 1));
            frame.resultSet = sample.Set("Kehlb_0", loadCase);
        }
        return frame;
    }
    void DrawNative(int kind, Flags f = {}, int loadCase = 1, bool with3D = true) {
        Run(NativeFrame(kind, f, loadCase), sample.input, sample.input, sample.result, true, with3D);
    }
    // The picture as the preview and the document ask the drawing object for it.
    void DrawEntry(int kind, Flags f, int loadCase, bool with3D = true) {
        Entry(sample.input, sample.input, sample.result, kind, f, loadCase, with3D);
    }
    void Entry(ZVHANDLE input, ZVHANDLE second, ZVHANDLE result, int kind, Flags f, int loadCase,
               bool with3D = true) {
        g2 = std::make_unique<CPlotarin2D>();
        g3 = std::make_unique<CPlotarin3D>();
        if (brokenFace) g3->FailNextPolygon();
        CAnschlussDraw d;
        d.SetViews(g2.get(), with3D ? g3.get() : nullptr);
        d.Draw(input, second, result, loadCase, f.dimensions, f.loads, f.results, kind, 0);
        c2 = Calls(g2->Log(), "SetPickId");
        c3 = Calls(g3->Log(), "SetPickId3D");
    }
    void Run(const SRoofFrame& frame, ZVHANDLE input, ZVHANDLE second, ZVHANDLE result, bool native,
             bool with3D) {
        g2 = std::make_unique<CPlotarin2D>();
        g3 = std::make_unique<CPlotarin3D>();
        CAnschlussDraw d;
        d.SetViews(g2.get(), with3D ? g3.get() : nullptr);
        d.m_b2DAvailable = true;
        d.m_b3DAvailable = with3D;
        d.m_hInput = input;
        d.m_hLoads = second;
        d.m_hResult = result;
        d.m_bNative = native ? 1 : 0;
        d.progname = native ? "ZARN" : "VOZU";
        d.modulename = "H8";
        d.SetCode(static_cast<int>(ZVDOM_GetInt(input, native ? "Norm" : "norm")),
                  static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        DrawRoofCollar(d, frame);
        c2 = Calls(g2->Log(), "SetPickId");
        c3 = Calls(g3->Log(), "SetPickId3D");
    }
    // Every coordinate of both pictures is a finite number and no call was refused.
    void ExpectFinite(const std::string& what) const {
        for (const auto* calls : {&c2, &c3})
            for (const Call& c : *calls) {
                for (double v : c.Numbers())
                    ASSERT_TRUE(std::isfinite(v)) << what << ": " << c.name << c.args;
                EXPECT_FALSE(c.rejected) << what << ": " << c.name << c.args;
            }
    }
    // The distinct centres of the fastener symbols of the 2D layout.
    std::set<std::pair<long, long>> Fasteners() const {
        std::set<std::pair<long, long>> out;
        for (const Call& c : Named(c2, "DrawArc")) {
            const auto n = c.Numbers();
            out.insert({std::lround(n[0] * 1000), std::lround(n[1] * 1000)});
        }
        return out;
    }
    static bool HasCentre(const std::set<std::pair<long, long>>& centres, double x, double y) {
        for (const auto& [cx, cy] : centres)
            if (std::labs(cx - std::lround(x * 1000)) <= 1 && std::labs(cy - std::lround(y * 1000)) <= 1)
                return true;
        return false;
    }

    RoofSample sample;
    // the 3D graph refuses the first face it is given
    bool brokenFace = false;
    std::unique_ptr<CPlotarin2D> g2;
    std::unique_ptr<CPlotarin3D> g3;
    std::vector<Call> c2, c3;
};

// The side view for pitches from flat to upright and two collar depths, one- and two-part:
// pitches beyond 5° to 85° are drawn at the bound, 0 (not given) at 45°.
TEST_F(CollarDrawing, SideViewFollowsPitchAndCollarDepth) {
    struct Case {
        double pitchRead, pitchDrawn, hK;
        bool twoPart;
    };
    const Case cases[] = {
        {35, 35, 18, false},   {35, 35, 30, true},      {0, 45, 18, false},  {0, 45, 24, true},
        {0.001, 5, 18, false}, {3, 5, 18, true},        {5, 5, 18, false},   {60, 60, 24, false},
        {85, 85, 18, true},    {89.999, 85, 18, false}, {90, 85, 30, false}, {135, 85, 18, true},
        {-20, 5, 18, false},   {20, 20, 18, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pitchRead << "° hK " << k.hK << (k.twoPart ? " two-part" : ""));
        SetMember("Sparren_Kehl", "WinkG", k.pitchRead);
        SetMember("Kehlbalken", "h", k.hK);
        ZVDOM_SetInt(Detail(), "Teile", k.twoPart ? 1 : 0);
        DrawNative(2, {false, false, false});
        ExpectFinite("side view");
        const Joint j{.pitch = k.pitchDrawn, .hK = k.hK, .twoPart = k.twoPart};
        const auto polygons = Named(c2, "DrawPolygon");
        ASSERT_GE(polygons.size(), 4u);
        // the rafter, then the collar beam from the rafter's outer edge to its end
        std::vector<double> rafter = {4};
        for (double v : j.Rafter()) rafter.push_back(v);
        EXPECT_TRUE(Has(polygons, "DrawPolygon", "", rafter)) << Dump(c2, "DrawPolygon");
        const double hK = k.hK, xE = j.xE();
        EXPECT_TRUE(Has(polygons, "DrawPolygon", "",
                        {4, j.Outer(hK), xE, xE, j.Outer(2 * hK), hK, hK, 2 * hK, 2 * hK}))
            << Dump(c2, "DrawPolygon");
        // the section view, 100 beyond the collar beam's end
        EXPECT_TRUE(
            Has(polygons, "DrawPolygon", "",
                {4, j.xV(), j.xV(), j.xV() + 10, j.xV() + 10, -20 * j.c(), 4 * hK, 4 * hK, -20 * j.c()}));
        const auto lines = Named(c2, "DrawLine");
        if (k.twoPart) {
            // the rafter's outer edge between the halves and the halves' edges up to it
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.Outer(hK), hK, j.Outer(2 * hK), 2 * hK}));
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.Outer(hK), hK, j.xK1(), hK}));
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.Outer(2 * hK), 2 * hK, j.xK2(), 2 * hK}));
        } else {
            // the straps' end, and the rafter's edges inside the straps
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.xR(), j.u1(), j.xR(), j.u2()})) << Dump(c2, "DrawLine");
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.Outer(j.u1()), j.u1(), j.xR(), j.u1()}));
            EXPECT_TRUE(Has(lines, "DrawLine", "", {j.xK1(), hK, j.Inner(j.u1()), j.u1()}));
        }
    }
}

// A one-part joint whose collar-side group has 3 × 2 fasteners (aup 5, arp 7, aus 4) with
// straps 12 high at 45°: lS = 2·7 + 2·5 − (6 − 2)/tan 45° = 20; the collar beam ends 1.5 lS
// beyond the rafter's inner edge at its top, unless the rafter piece reaches further.
TEST_F(CollarDrawing, StrapProjectionFollowsTheCollarSideGroup) {
    SetMember("Sparren_Kehl", "WinkG", 45);
    SetMember("Laschen", "h", 12);
    SetGroup("GruppeKb1", {{"AnzF", 3}, {"AnzS", 2}, {"aup", 5}, {"arp", 7}, {"aus", 4}});
    DrawNative(2, {false, false, false});
    const Joint j{.pitch = 45, .hL = 12, .nF1 = 3, .nS1 = 2, .aup1 = 5, .arp1 = 7, .aus1 = 4};
    ASSERT_NEAR(j.Projection(), 20, 1e-9);
    EXPECT_TRUE(Has(c2, "DrawLine", "", {j.xK2() + 20, j.u1(), j.xK2() + 20, j.u2()}))
        << Dump(c2, "DrawLine");
    const double xE = std::max(j.xK2() + 30, j.A2x());
    EXPECT_TRUE(Has(c2, "DrawPolygon", "", {4, j.Outer(18), xE, xE, j.Outer(36)})) << Dump(c2, "DrawPolygon");
    // group 1's six fasteners from the straps' end back: arp 7, then every 5, rows 4 apart
    const auto centres = Fasteners();
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_TRUE(HasCentre(centres, j.xR() - 7 - 5 * col, 27 + 4 * (row - 0.5))) << row << " " << col;
}

// Sizes that are missing or none a member has, pitches and counts out of reach, loads that are
// not numbers: the picture draws the defaults and stays finite for every kind and joint.
TEST_F(CollarDrawing, DamagedJointsStayFinite) {
    struct Case {
        const char* what;
        const char* size;     // every member size
        const char* pitch;    // the rafter's
        const char* spacing;  // every spacing, edge distance, circle radius and washer size of both groups
        std::int64_t count;   // fasteners along and across in both groups
        int layout;           // rows, circle, staggered
    };
    const Case cases[] = {
        {"all zero", "0", "0", "0", 0, 0},
        {"not numbers", "nan", "nan", "nan", 2, 1},
        {"huge", "1e300", "1e308", "1e300", 1000000000, 0},
        {"huge circle", "1e300", "1e308", "1e300", 7, 1},
        {"negative", "-12", "-35", "-8", -3, 2},
        {"infinite", "inf", "inf", "-inf", 2147483647, 2},
    };
    for (const Case& k : cases) {
        for (int teile : {0, 1}) {
            for (const char* name : {"Sparren_Kehl", "Kehlbalken", "Laschen"})
                for (const char* key : {"b", "h"}) ZVDOM_SetString(Member(name), key, k.size);
            ZVDOM_SetString(Member("Sparren_Kehl"), "WinkG", k.pitch);
            ZVDOM_SetInt(Detail(), "Teile", teile);
            for (const char* group : {"GruppeSp1", "GruppeKb1"}) {
                for (const char* key : {"aup", "arp", "aus", "ars", "Radius", "usb", "usd", "lad"})
                    ZVDOM_SetString(Member(group), key, k.spacing);
                ZVDOM_SetInt(Member(group), "Layout", k.layout);
                ZVDOM_SetInt(Member(group), "us", 1);
                ZVDOM_SetInt(Member(group), "AnzF", k.count);
                ZVDOM_SetInt(Member(group), "AnzS", k.count);
            }
            for (const char* key : {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"})
                ZVDOM_SetString(ZVDOM_FindFirstChild(Detail(), "lasten_0"), key, k.size);
            for (const char* key : {"relF", "rel_Sigma0", "rel_Schub1"})
                ZVDOM_SetString(Block(1, "VG_3"), key, k.size);
            for (int kind : {2, 32, 64}) {
                const std::string what =
                    std::string(k.what) + " Teile " + std::to_string(teile) + " kind " + std::to_string(kind);
                DrawNative(kind, {true, true, true});
                ExpectFinite(what);
                EXPECT_FALSE(Named(c2, "DrawPolygon").empty()) << what;
            }
        }
    }
}

// Every size read as 0 and no pitch: a 45° rafter 10 × 20, a collar beam 18 deep, 10 wide
// (one-part) or 6 wide (two-part), straps 6 × 12; the dimensions carry the letters.
TEST_F(CollarDrawing, ZeroSizesDrawTheDefaultsWithLetters) {
    for (const char* name : {"Sparren_Kehl", "Kehlbalken", "Laschen"})
        for (const char* key : {"b", "h", "WinkG"}) SetMember(name, key, 0);
    for (int teile : {0, 1}) {
        SCOPED_TRACE(teile);
        ZVDOM_SetInt(Detail(), "Teile", teile);
        DrawNative(2, {true, false, false});
        const Joint j{.pitch = 45, .bK = teile ? 6.0 : 10.0, .bL = 6, .hL = 12, .twoPart = teile != 0};
        std::vector<double> rafter = {4};
        for (double v : j.Rafter()) rafter.push_back(v);
        EXPECT_TRUE(Has(c2, "DrawPolygon", "", rafter)) << Dump(c2, "DrawPolygon");
        const double xV = j.xV(), low = -20 * j.c();
        // the section: the rafter 10 wide, beside it the halves or the straps
        const double y1 = teile ? 18 : j.u1();
        EXPECT_TRUE(Has(c2, "DrawPolygon", "", {4, xV - 6, xV - 6, xV, xV, y1})) << Dump(c2, "DrawPolygon");
        // 3D: the collar beam (one-part) or the left half (two-part) at its width
        const double depth = teile ? -6 : 10;
        EXPECT_TRUE(Has(c3, "DrawPolygon3D", "", {4, j.Outer(18), static_cast<float>(depth), 18}) ||
                    Has(c3, "DrawPolygon3D", "", {4, j.xK1(), static_cast<float>(depth), 18}))
            << Dump(c3, "DrawPolygon3D");
        EXPECT_TRUE(Has(c2, "DrawDimension", "32, 2", {0, 0, j.Rafter()[3], j.Rafter()[7]}, "h"));
        EXPECT_TRUE(Has(c2, "DrawDimension", "33, 2", {xV, low, xV + 10, low}, "b"));
        EXPECT_TRUE(Has(c2, "DrawDimension", "37, 2", {j.xE(), 18, j.xE(), 36}, "h"));
        if (!teile) {
            EXPECT_TRUE(Has(c2, "DrawDimension", "34, 2", {j.xE(), j.u1(), j.xE(), j.u2()}, "h"));
            EXPECT_TRUE(Has(c2, "DrawDimension", "35, 2", {xV - 6, low, xV, low}, "b"));
        }
        // the member sizes in 3D
        for (const Call& c : Named(c3, "DrawDimension3D")) {
            const int id = c.pick;
            if (id < 32 || id > 38) continue;
            EXPECT_TRUE(c.Text() == "h" || c.Text() == "b") << PickOf(c) << c.args;
        }
    }
}

// The negative codes draw what the positive ones do, through the drawing object's entry.
TEST_F(CollarDrawing, NegativeCodesDrawTheSame) {
    ASSERT_TRUE(sample.Calculate());
    for (int teile : {0, 1}) {
        ZVDOM_SetInt(Detail(), "Teile", teile);
        for (const auto& [positive, negative] : {std::pair{2, -2}, std::pair{32, -32}, std::pair{64, -64}}) {
            SCOPED_TRACE(testing::Message() << positive << " Teile " << teile);
            // load case 0: the document's result set, which the negative layout codes do not look up
            const int loadCase = positive == 2 ? 1 : 0;
            DrawEntry(positive, {true, true, true}, loadCase);
            const auto a2 = g2->Log().Calls(), a3 = g3->Log().Calls();
            DrawEntry(negative, {true, true, true}, loadCase);
            const auto b2 = g2->Log().Calls(), b3 = g3->Log().Calls();
            ASSERT_EQ(a2.size(), b2.size());
            ASSERT_EQ(a3.size(), b3.size());
            ASSERT_GT(a2.size(), 10u);
            for (std::size_t i = 0; i < a2.size(); ++i)
                EXPECT_EQ(a2[i].name + a2[i].args, b2[i].name + b2[i].args);
            for (std::size_t i = 0; i < a3.size(); ++i)
                EXPECT_EQ(a3[i].name + a3[i].args, b3[i].name + b3[i].args);
        }
    }
    // designing the number of rafter-side fasteners: the layout takes the result's 3 × 2, but the
    // negative code finds no result set and shows the group as the input gives it (2 × 1)
    Designing();
    ZVDOM_SetInt(Detail(), "BemAufS", 1);
    ZVDOM_SetInt(Block(0, "VG_3"), "AnzF", 3);
    ZVDOM_SetInt(Block(0, "VG_3"), "AnzS", 2);
    DrawEntry(32, {true, false, true}, 0);
    EXPECT_EQ(Fasteners().size(), 6u);
    DrawEntry(-32, {true, false, true}, 0);
    EXPECT_EQ(Fasteners().size(), 2u);
}

// Without a 3D graph the 2D pictures are the same, the 3D graph is not touched.
TEST_F(CollarDrawing, WithoutThe3DGraphThe2DPictureStays) {
    ASSERT_TRUE(sample.Calculate());
    for (int kind : {2, 32, 64}) {
        SCOPED_TRACE(kind);
        DrawEntry(kind, {true, true, true}, 1);
        const auto with = g2->Log().Calls();
        DrawEntry(kind, {true, true, true}, 1, false);
        const auto without = g2->Log().Calls();
        EXPECT_TRUE(g3->Log().Calls().empty());
        ASSERT_EQ(with.size(), without.size());
        for (std::size_t i = 0; i < with.size(); ++i)
            EXPECT_EQ(with[i].name + with[i].args, without[i].name + without[i].args);
    }
}

// A face the 3D graph refuses leaves a gap: the other faces, the fasteners and the
// annotations follow as before.
TEST_F(CollarDrawing, ARefusedFaceLeavesTheRestOfThePicture) {
    DrawEntry(2, {true, true, false}, 1);
    const auto whole2 = g2->Log().Calls();
    const auto whole3 = Named(c3, "DrawPolygon3D").size();
    brokenFace = true;
    DrawEntry(2, {true, true, false}, 1);
    const auto calls3 = Named(c3, "DrawPolygon3D");
    ASSERT_EQ(calls3.size(), whole3);
    EXPECT_TRUE(calls3.front().rejected);
    EXPECT_EQ(std::count_if(calls3.begin(), calls3.end(), [](const Call& c) { return c.rejected; }), 1);
    EXPECT_FALSE(Named(c3, "DrawDimension3D").empty());
    const auto broken2 = g2->Log().Calls();
    ASSERT_EQ(broken2.size(), whole2.size());
    for (std::size_t i = 0; i < whole2.size(); ++i)
        EXPECT_EQ(broken2[i].name + broken2[i].args, whole2[i].name + whole2[i].args);
}

// The document's layouts: group 0 (rafter side) in kind 32, group 1 (collar side) in kind 64,
// as many fasteners as the calculation's results give, where the groups lie; plain dimensions
// of text height 3 without texts or pick ids, no loads.
TEST_F(CollarDrawing, LayoutsDrawTheGroupsFasteners) {
    ASSERT_TRUE(sample.Calculate());
    const ZVHANDLE set = sample.Set("Kehlb_0", 0);
    Joint j;
    const double arp = j.arp1;  // both groups' end distance in the sample
    for (int kind : {32, 64}) {
        SCOPED_TRACE(kind);
        const ZVHANDLE block = ZVDOM_FindFirstChild(set, kind == 32 ? "VG_3" : "VG_1");
        const auto nF = ZVDOM_GetInt(block, "AnzF"), nS = ZVDOM_GetInt(block, "AnzS");
        ASSERT_GT(nF * nS, 0);
        DrawNative(kind, {true, false, true}, 0);
        const auto centres = Fasteners();
        EXPECT_EQ(static_cast<std::int64_t>(centres.size()), nF * nS);
        // one row centred in the collar beam's depth: at 1.5 hK
        if (kind == 32) {
            // from the rafter's axis at mid-depth less half the row and the edge distance
            const double xG0 = 27 / j.t() + 10 / j.s() - (nF - 1) * 8 / 2.0 - arp;
            for (int col = 0; col < nF; ++col)
                EXPECT_TRUE(HasCentre(centres, xG0 + arp + 8 * col, 27)) << col;
            EXPECT_TRUE(Has(c2, "DrawDimension", "", {j.Outer(18), 18, j.Outer(18), 27, -10, 0, 3, 5}, ""));
            EXPECT_TRUE(Has(c2, "DrawDimension", "", {j.Outer(18), 18, xG0 + arp, 18, 0, -10, 3, 5}, ""));
            EXPECT_TRUE(Has(c2, "DrawDimension", "", {xG0 + arp, 18, xG0 + arp + 8, 18, 0, -10, 3, 5}, ""));
        } else {
            for (int col = 0; col < nF; ++col)
                EXPECT_TRUE(HasCentre(centres, j.xR() - arp - 8 * col, 27)) << col;
            const double xs = j.xR() - arp - 8;
            EXPECT_TRUE(Has(c2, "DrawDimension", "", {xs - arp, 18, xs - arp, 27, -10, 0, 3, 5}, ""));
            EXPECT_TRUE(
                Has(c2, "DrawDimension", "", {j.xR() - arp, 36, j.xR(), 36, 0, -28, 3, 5, 1, 0, 1}, ""));
            EXPECT_TRUE(Has(c2, "DrawDimension", "", {xs, 18, xs + 8, 18, 0, -10, 3, 5}, ""));
            // the collar beam from the rafter's edge shifted by hK / sin α, no rafter
            EXPECT_TRUE(Has(c2, "DrawPolygon", "", {4, j.Outer(18) + 18 / j.s(), j.xE()}));
        }
        for (const Call& c : Named(c2, "DrawDimension")) {
            EXPECT_EQ(c.Text(), "");
            EXPECT_EQ(c.Numbers().at(6), 3);
        }
        EXPECT_TRUE(Named(c2, "SetPickId").empty());
        EXPECT_TRUE(Named(c2, "DrawArrow").empty());
        const auto polygons = Named(c2, "DrawPolygon");
        EXPECT_EQ(std::count_if(polygons.begin(), polygons.end(),
                                [](const Call& p) { return p.Numbers().at(0) == 4; }),
                  1)
            << "no rafter, no section";
    }
    // design mode with the number of rafter-side fasteners to design: the result's 3 × 2
    Designing();
    ZVDOM_SetInt(Detail(), "BemAufS", 1);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(set, "VG_3"), "AnzF", 3);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(set, "VG_3"), "AnzS", 2);
    DrawNative(32, {true, false, true}, 0);
    EXPECT_EQ(Fasteners().size(), 6u);
}

// The member dimensions, strap lengths, spacings and labels of the sample's one-part joint in
// check mode (both groups 2 fasteners in one row, aup 8, arp 8.4, aus 6; rows centred: ars 9).
TEST_F(CollarDrawing, OnePartDimensionsAndLabels) {
    DrawNative(2, {true, false, false});
    Joint j;
    const double c = j.c(), s = j.s(), xV = j.xV(), xE = j.xE(), xR = j.xR(), low = -20 * c;
    const double xo = j.Outer(18), xG0 = 27 / j.t() + 10 / s - 4 - 8.4, x0 = xG0 + 8.4;
    struct Row {
        const char* pick;
        std::vector<double>
            numbers;  // x1, y1, x2, y2, offset x, offset y, text height, arrow, mode, flag, side
    };
    const Row rows[] = {
        {"32, 2", {0, 0, 20 * s, low, -10 * c, -10 * s, 5, 5, 0, 0, 0}},
        {"33, 2", {xV, low, xV + 10, low, 0, -10, 5, 5, 0, 0, 0}},
        {"1, 0", {j.Outer(36), 56, xR, 56, 0, -5, 5, 5, 1, 0, 0}},
        {"1, 0", {xo, 36, xR, 36, 0, -63, 5, 5, 1, 0, 0}},
        {"34, 2", {xE, 18, xE, 36, 10, 0, 5, 5, 0, 0, 0}},
        {"35, 2", {xV - 8, low, xV, low, 0, -10, 5, 5, 0, 0, 0}},
        {"35, 2", {xV + 10, low, xV + 18, low, 0, -10, 5, 5, 0, 0, 0}},
        {"37, 2", {xE, 18, xE, 36, 20, 0, 5, 5, 0, 0, 0}},
        // the collar side's rows on a line of their own below the rafter side's, the first
        // spacing's value before it
        {"94, 2", {xR - 16.4, 36, xR - 8.4, 36, 0, -48, 5, 5, 1, 0, -1}},
        {"95, 2", {xR - 8.4, 36, xR, 36, 0, -48, 5, 5, 1, 0, 1}},
        {"1, 2", {xo, 18, xo, 27, -10, 0, 5, 5, 1, 0, 0}},
        {"91, 2", {x0, 36, x0 + 8, 36, 0, -28, 5, 5, 1, 0, 0}},
        {"92, 2", {xo, 36, x0, 36, 0, -28, 5, 5, 1, 0, 0}},
        // the rafter side's edge distance, 9 as the collar side's at the same edge, is not
        // printed a second time beside it
    };
    for (const Row& r : rows)
        EXPECT_TRUE(Has(c2, "DrawDimension", r.pick, r.numbers, "")) << r.pick << Dump(c2, "DrawDimension");
    EXPECT_EQ(Named(c2, "DrawDimension").size(), std::size(rows)) << Dump(c2, "DrawDimension");
    // the labels name the groups' diameters, on leaders from the groups
    CVerbind g0, g1;
    g0.SetCode(2, 0);
    g1.SetCode(2, 0);
    g0.ReadData(Detail(), 82, true, false);
    g1.ReadData(Detail(), 83, true, false);
    ASSERT_FALSE(g0.DiameterText().empty());
    const double xa = 27 / j.t() + 10 / s;
    EXPECT_TRUE(
        Has(c2, "DrawLeaderText", "1, 0", {j.xK2() + 6, 27, j.xK2() + 16, 39, 0, 5}, g1.DiameterText()))
        << Dump(c2, "DrawLeaderText");
    EXPECT_TRUE(Has(c2, "DrawLeaderText", "1, 0", {xa, 27, xa - 20, 39, 0, 5}, g0.DiameterText()));
    // the pitch: a wedge at the rafter's lower corner
    EXPECT_TRUE(Has(c2, "DrawLine", "39, 2", {20 * s, low, 20 * s + 20, low}));
    EXPECT_TRUE(
        Has(c2, "DrawTriangle", "39, 2", {20 * s, low, 20 * s + 20, low, 20 * s + 20 * c, low + 20 * s}));
    // 3D: the rafter's depth along its upper cut, the strap lengths, the spacings with "%.1f"
    const double A1x = 72 / j.t(), A2x = j.A2x(), A2y = 72 - 20 * c;
    EXPECT_TRUE(
        Has(c3, "DrawDimension3D", "32, 0", {A1x, 10, 72, A2x, 10, A2y, A1x + 10 * c, 10, 72 + 10 * s}));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "1, 0", {j.xK2() - 20 / s, -8, 36, xR, -8, 36}, ""));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "1, 0", {xo, -8, 18, xR, -8, 36}, ""));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "94, 0", {xR - 16.4, 0, 27, xR - 8.4, 0, 27}, "%.1f"))
        << Dump(c3, "DrawDimension3D");
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "95, 0", {xR - 8.4, 0, 27, xR, 0, 27}, "%.1f"));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "92, 0", {xo, 0, 27, x0, 0, 27}, "%.1f"));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "1, 0", {xo, -8, 18, xo, -8, 27, xo - 20, -8, 0}, "%.1f"));
    EXPECT_TRUE(Has(c3, "DrawText3D", "", {xa - 10, -18, 37}, g0.DiameterText())) << Dump(c3, "DrawText3D");
}

// The two-part joint: the halves' depth at the collar beam's end and their widths in the
// section; the 3D dimensions on both halves.
TEST_F(CollarDrawing, TwoPartDimensions) {
    ZVDOM_SetInt(Detail(), "Teile", 1);
    SetMember("Kehlbalken", "b", 6);
    DrawNative(2, {true, false, false});
    const Joint j{.bK = 6, .twoPart = true};
    const double xV = j.xV(), xE = j.xE(), low = -20 * j.c();
    EXPECT_NEAR(xE, std::max(j.xK2() + 3 * 18, j.A2x()), 1e-9);
    EXPECT_TRUE(Has(c2, "DrawDimension", "37, 2", {xE, 18, xE, 36, 10, 0, 5, 5, 0, 0, 0}, ""));
    EXPECT_TRUE(Has(c2, "DrawDimension", "38, 2", {xV - 6, low, xV, low, 0, -10}, ""));
    EXPECT_TRUE(Has(c2, "DrawDimension", "38, 2", {xV + 10, low, xV + 16, low, 0, -10}, ""));
    EXPECT_FALSE(Has(c2, "DrawDimension", "34, 2", {}));
    EXPECT_FALSE(Has(c2, "DrawDimension", "95, 2", {}));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "37, 0", {xE, 16, 18, xE, 16, 36}, "%.0f"));
    EXPECT_TRUE(Has(c3, "DrawDimension3D", "38, 0", {xE, -6, 18, xE, 0, 18}, "%.0f"));
    // the label's leader from the outer face of the half
    const double xa = 27 / j.t() + 10 / j.s();
    EXPECT_TRUE(Has(c3, "DrawPolyline3D", "", {2, xa, -6, 27, xa - 10, -16, 37}))
        << Dump(c3, "DrawPolyline3D");
}

// Group 0 with three fasteners a row: the first and the last spacing in 3D, the first alone in
// 2D; with four, both in both.
TEST_F(CollarDrawing, LastRafterSideSpacingFromFourFastenersIn2D) {
    const Joint j;
    const double xo = j.Outer(18);
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        SetGroup("GruppeSp1", {{"AnzF", n}});
        DrawNative(2, {true, false, false});
        // the first fastener: the rafter's axis at mid-depth less half the row
        const double first = 27 / j.t() + 10 / j.s() - (n - 1) * 8 / 2.0;
        std::size_t in2D = 0, in3D = 0;
        for (const Call& c : Named(c2, "DrawDimension")) in2D += PickOf(c) == "91, 2";
        for (const Call& c : Named(c3, "DrawDimension3D")) in3D += PickOf(c) == "91, 0";
        EXPECT_EQ(in2D, n == 3 ? 1u : 2u);
        EXPECT_EQ(in3D, 2u);
        EXPECT_TRUE(Has(c2, "DrawDimension", "91, 2", {first, 36, first + 8, 36}));
        EXPECT_TRUE(
            Has(c3, "DrawDimension3D", "91, 0", {first + (n - 2) * 8, 0, 27, first + (n - 1) * 8, 0, 27}));
        EXPECT_TRUE(Has(c2, "DrawDimension", "92, 2", {xo, 36, first, 36}));
    }
}

// Design mode before the calculation: "?" on the spacings of a group whose spacings are
// designed, no spacings and "?*" with the diameter for a group whose number is designed (drawn
// as a dashed zone), "?" for a group whose diameter is designed.
TEST_F(CollarDrawing, DesignTasksMarkWhatIsOpen) {
    Designing();
    ZVDOM_SetInt(Detail(), "BemAufS", 0);
    ZVDOM_SetInt(Detail(), "BemAufK", 1);
    DrawNative(2, {true, false, false});
    Joint j;
    for (const char* pick : {"91, 2", "92, 2"})
        EXPECT_TRUE(Has(c2, "DrawDimension", pick, {}, "?")) << pick << Dump(c2, "DrawDimension");
    for (const char* pick : {"94, 2", "95, 2", "96, 2"})
        EXPECT_FALSE(Has(c2, "DrawDimension", pick, {})) << pick;
    EXPECT_FALSE(Has(c2, "DrawDimension", "1, 0", {}));
    CVerbind g1;
    g1.SetCode(2, 0);
    g1.ReadData(Detail(), 83, true, false);
    // the counts shown are 1: the collar-side label without spacing offset
    EXPECT_TRUE(Has(c2, "DrawLeaderText", "1, 0", {j.xK2(), 27}, "?*" + g1.DiameterText()))
        << Dump(c2, "DrawLeaderText");
    // the zone of group 1: from the rafter's inner edge 2 aus long, 1.2 to 1.8 hK
    EXPECT_TRUE(Has(c2, "DrawLine", "", {j.xK2(), 1.2 * 18}));
    EXPECT_TRUE(Has(c2, "DrawLine", "", {j.xK2() + 12, 1.8 * 18})) << Dump(c2, "DrawLine");
    EXPECT_TRUE(Has(c3, "DrawPolygon3D", "", {4, j.xK2(), -8.1f, 1.2 * 18}));
    EXPECT_TRUE(Has(c3, "DrawPolygon3D", "", {4, j.xK2(), 18.1f, 1.2 * 18}));
    // only group 0's two fasteners are drawn
    EXPECT_EQ(Fasteners().size(), 2u);

    ZVDOM_SetInt(Detail(), "BemAufS", 2);
    DrawNative(2, {true, false, false});
    const double xa = 27 / j.t() + 10 / j.s();
    EXPECT_TRUE(Has(c2, "DrawLeaderText", "1, 0", {xa, 27}, "?"));
    EXPECT_TRUE(Has(c2, "DrawDimension", "91, 2", {}, ""));
}

// Design mode with the calculation's results: the spacings it chose (group 1, rafter side),
// the diameter it chose (group 0) in the label; a result set without the group's block leaves
// the input's values.
TEST_F(CollarDrawing, DesignedSpacingsAndDiameterFromTheResults) {
    Designing();
    ZVDOM_SetInt(Detail(), "BemAufK", 0);
    ZVDOM_SetInt(Detail(), "BemAufS", 2);
    CVerbind g0;
    g0.SetCode(2, 0);
    g0.ReadData(Detail(), 82, true, false);
    ASSERT_GE(g0.m_Diameters.size(), 2u);
    const ZVHANDLE v1 = Block(0, "VG_1"), v3 = Block(0, "VG_3");
    ZVDOM_SetDouble(v1, "aup", 11);
    ZVDOM_SetDouble(v1, "aus", 7);
    const Joint j;
    const double xa = 27 / j.t() + 10 / j.s();
    for (std::int64_t k : {0, 1}) {
        SCOPED_TRACE(k);
        ZVDOM_SetInt(v3, "Durchm", k);
        DrawEntry(2, {true, false, true}, 0);
        EXPECT_TRUE(Has(c2, "DrawLeaderText", "1, 0", {xa, 27}, g0.m_Diameters[static_cast<std::size_t>(k)]))
            << Dump(c2, "DrawLeaderText");
        // the straps grow with the designed spacing: 2·8.4 + 11 − 9 / tan α
        const Joint designed{.aup1 = 11, .aus1 = 7};
        const double xR = designed.xR();
        EXPECT_TRUE(Has(c2, "DrawDimension", "94, 2", {xR - 8.4 - 11, 36, xR - 8.4, 36}, ""))
            << Dump(c2, "DrawDimension");
        EXPECT_TRUE(Has(c2, "DrawDimension", "95, 2", {xR - 8.4, 36, xR, 36}, ""));
    }
    // without "VG_1" the input's spacing of 8 stands
    ZVDOM_DeleteElement(v1);
    DrawEntry(2, {true, false, true}, 0);
    EXPECT_TRUE(Has(c2, "DrawDimension", "94, 2", {j.xR() - 16.4, 36, j.xR() - 8.4, 36}, ""));
}

// The loads at the rafter's lower end and the collar beam's end: sense and colour by sign, the
// value as label, its letter when it is 0.
TEST_F(CollarDrawing, LoadArrowsTakeSenseAndColourFromTheirSign) {
    const ZVHANDLE loads = ZVDOM_FindFirstChild(Detail(), "lasten_0");
    Joint j;
    const double c = j.c(), s = j.s();
    const double mx = 10 * s, my = -10 * c;  // the middle of the rafter's lower end
    struct Case {
        double v;
        std::vector<double> n;  // N: point, direction, length
        unsigned colour;
        const char* label;
    };
    const Case cases[] = {
        {-12.5, {mx - 25 * c, my - 25 * s, 2 * c, 2 * s, 15}, 0xC04040, "-12.50"},
        {12.5, {mx - 70 * c, my - 70 * s, -2 * c, -2 * s, 15}, 0x4040C0, "12.50"},
        {0, {mx - 70 * c, my - 70 * s, -2 * c, -2 * s, 15}, 0x4040C0, "N"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.v);
        for (const char* key : {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}) ZVDOM_SetDouble(loads, key, k.v);
        DrawNative(2, {false, true, false});
        const auto arrows = Named(c2, "DrawArrow");
        ASSERT_EQ(arrows.size(), 4u);
        EXPECT_EQ(PickOf(arrows[0]), "40, 2");
        for (std::size_t i = 0; i < k.n.size(); ++i) EXPECT_NEAR(arrows[0].Numbers()[i], k.n[i], 1e-5) << i;
        EXPECT_EQ(arrows[0].Text(), k.label);
        // the pen before the arrow
        const auto pens = Named(c2, "SetPen");
        EXPECT_TRUE(std::any_of(pens.begin(), pens.end(), [&](const Call& p) {
            return PickOf(p) == "40, 2" && p.Numbers().at(0) == k.colour;
        }));
        const bool negative = k.v < 0;
        // Q across the rafter at the lower corner, Nk along the collar beam (a pull's value beyond
        // its tail, clear of Qk's arrow), Qk at its end
        const double qx = (negative ? 20 * s : 0) - 20 * c, qy = (negative ? -20 * c : 0) - 20 * s;
        const double sq = negative ? 1 : -1;
        EXPECT_TRUE(Has(arrows, "DrawArrow", "41, 2", {qx, qy, 2 * sq * s, -2 * sq * c, 15}));
        EXPECT_TRUE(
            Has(arrows, "DrawArrow", "43, 2", {j.xE() + (negative ? 35 : 75), 27, negative ? -2.0 : 2.0, 0}));
        EXPECT_TRUE(Has(arrows, "DrawArrow", "44, 2", {j.xE() + 30, negative ? 36.0 : 18.0, 0, 2 * sq}));
        // the moment: a symbol on the rafter's axis, two arrows across its width in 3D
        const auto moments = Named(c2, "DrawMoment");
        ASSERT_EQ(moments.size(), 1u);
        EXPECT_EQ(PickOf(moments[0]), "42, 2");
        // beyond a pressing force's value at its arrow's tail, and beyond a pulling force's
        // arrow's tip: the moment moves down the rafter past them, where neither the value nor
        // the arrow stands on its arc
        const double cx = negative ? -35 * c : mx - 45 * c, cy = negative ? -20 * c - 35 * s : my - 45 * s;
        const auto mv = moments[0].Numbers();
        ASSERT_GE(mv.size(), 5u);
        const double shift = (cx - mv[0]) * c + (cy - mv[1]) * s;
        EXPECT_NEAR((cx - mv[0]) * s - (cy - mv[1]) * c, 0, 1e-5);
        EXPECT_GT(shift, 0);
        EXPECT_GT(drawing_test::ArcOffArrow(mv, arrows[0].Numbers()), 15.0 / 4);
        EXPECT_TRUE(Has(moments, "DrawMoment", "", {mv[0], mv[1], 2 * c, 2 * s, (negative ? -1 : 1) * 10.0}));
        EXPECT_EQ(drawing_test::ValuesNearerOthers(*g2), "");
        const auto arrows3 = Named(c3, "DrawArrow3D");
        ASSERT_EQ(arrows3.size(), 6u);
        EXPECT_TRUE(Has(arrows3, "DrawArrow3D", "42, 0", {mx - 10 * c, negative ? 0.0 : 10.0, my - 10 * s}));
    }
    // no loads in the document's pictures, nor without the switch
    DrawNative(2, {true, false, true}, 0);
    EXPECT_TRUE(Named(c2, "DrawArrow").empty());
    EXPECT_TRUE(Named(c3, "DrawArrow3D").empty());
}

// A roof without collar-beam joints draws the members only: no fasteners, dimensions or loads;
// the charts all the same.
TEST_F(CollarDrawing, WithoutJointsOnlyTheMembers) {
    ZVDOM_SetInt(sample.input, "AnzKehlb", 0);
    DrawNative(2, {true, true, true});
    EXPECT_FALSE(Named(c2, "DrawPolygon").empty());
    EXPECT_TRUE(Fasteners().empty());
    EXPECT_TRUE(Named(c2, "DrawDimension").empty());
    EXPECT_TRUE(Named(c3, "DrawDimension3D").empty());
    EXPECT_TRUE(Named(c2, "DrawArrow").empty());
    const auto texts = Named(c2, "DrawText");
    for (const char* title : {"Sparren", "Kehlbalken", "Laschen"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Call& t) { return t.Text() == title; }))
            << title;
}

// The charts below the rafter: the rafter's, the collar beam's and (one-part) the straps' with
// the larger of both groups; bars of the result set's values.
TEST_F(CollarDrawing, ChartsShowTheGroupsUtilisations) {
    const ZVHANDLE v3 = Block(1, "VG_3"), v1 = Block(1, "VG_1");
    const std::pair<const char*, double> values3[] = {{"relF", 0.411},
                                                      {"rel_Sigma1", 0.422},
                                                      {"rel_Schub1", 0.433},
                                                      {"rel_Sigma0", 0.444},
                                                      {"rel_Schub0", 0.777}};
    const std::pair<const char*, double> values1[] = {{"relF", 0.511},
                                                      {"rel_Sigma1", 0.522},
                                                      {"rel_Schub1", 0.533},
                                                      {"rel_Sigma0", 0.655},
                                                      {"rel_Schub0", 0.777}};
    for (const auto& [key, v] : values3) ZVDOM_SetDouble(v3, key, v);
    for (const auto& [key, v] : values1) ZVDOM_SetDouble(v1, key, v);
    const auto shown = [&](const char* text) {
        const auto texts = Named(c2, "DrawText");
        return std::any_of(texts.begin(), texts.end(), [&](const Call& t) { return t.Text() == text; });
    };
    DrawNative(2, {false, false, true});
    for (const char* text :
         {"0.411", "0.422", "0.433", "0.511", "0.522", "0.533", "0.655", "0.777", "Laschen"})
        EXPECT_TRUE(shown(text)) << text;
    EXPECT_FALSE(shown("0.444")) << "the straps show the larger";
    // a native position's picture ends at the charts
    const double yC = -20 * Joint{}.c() - 55;
    EXPECT_FALSE(Has(c2, "DrawLine", "", {0, yC - 20, 10, yC - 20}));
    ZVDOM_SetInt(Detail(), "Teile", 1);
    DrawNative(2, {false, false, true});
    for (const char* text : {"0.411", "0.444", "0.777"}) EXPECT_TRUE(shown(text)) << text;
    for (const char* text : {"0.511", "Laschen"}) EXPECT_FALSE(shown(text)) << text;
}

// Another program's joint: its flat keys, the rafter's depth and (with results) the designed
// collar depth from the second element, and a white line below its charts.
TEST_F(CollarDrawing, ForeignJointReadsItsFlatKeys) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    const ZVHANDLE second = ZVDOM_AddChildElement(root, "second");
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetString(input, "progname", "VOZU");
    ZVDOM_SetInt(input, "norm", 2);
    ZVDOM_SetInt(input, "Nachweis", 1);
    for (const auto& [key, v] : {std::pair{"b_Sp", 12.0},
                                 {"Alpha_Sp", 40.0},
                                 {"b_Kb", 12.0},
                                 {"h_Kb", 20.0},
                                 {"b_La", 4.0},
                                 {"h_La", 16.0}})
        ZVDOM_SetDouble(input, key, v);
    for (const char* key : {"Mat_Sp", "Mat_Kb"}) ZVDOM_SetString(input, key, "NH C 24");
    for (const char* name : {"GruppeSp1", "GruppeKb1"}) {
        const ZVHANDLE g = ZVDOM_AddChildElement(input, name);
        ZVDOM_SetInt(g, "Version", 1);
        ZVDOM_SetInt(g, "Typ", 2);
        ZVDOM_SetInt(g, "Durchm", 2);
        ZVDOM_SetInt(g, "AnzF", 2);
        ZVDOM_SetInt(g, "AnzS", 2);
        for (const auto& [key, v] : {std::pair{"aup", 8.0}, {"arp", 8.0}, {"aus", 6.0}, {"ars", 5.0}})
            ZVDOM_SetDouble(g, key, v);
    }
    ZVDOM_SetDouble(second, "h_Sp", 24);
    ZVDOM_SetDouble(second, "h_Kb1", 22);
    ZVDOM_SetDouble(second, "h_Kb2", 26);
    const ZVHANDLE all = ZVDOM_AddChildElement(result, "all");
    ZVDOM_AddChildElement(all, "LF_1");
    // the roof program's detail code 99 draws the kind its input names
    ZVDOM_SetInt(input, "calc", 2);
    struct Case {
        bool results;
        std::int64_t index;
        double hK;
    };
    for (const Case& k : {Case{false, 0, 20}, Case{true, 2, 22}, Case{true, 5, 26}}) {
        SCOPED_TRACE(k.hK);
        ZVDOM_SetInt(second, "Index", k.index);
        Entry(input, second, result, 99, {true, false, k.results}, 1);
        const Joint j{
            .pitch = 40, .bS = 12, .hS = 24, .bK = 12, .hK = k.hK, .bL = 4, .hL = 16, .nS1 = 2, .arp1 = 8};
        std::vector<double> rafter = {4};
        for (double v : j.Rafter()) rafter.push_back(v);
        EXPECT_TRUE(Has(c2, "DrawPolygon", "", rafter)) << Dump(c2, "DrawPolygon");
        EXPECT_TRUE(Has(c2, "DrawLine", "", {j.xR(), j.u1(), j.xR(), j.u2()})) << Dump(c2, "DrawLine");
        // the rows centred in the collar beam: ars = (hK − aus) / 2
        EXPECT_TRUE(
            Has(c2, "DrawDimension", "1, 2", {j.Outer(j.u1()), k.hK, j.Outer(j.u1()), k.hK + (k.hK - 6) / 2}))
            << Dump(c2, "DrawDimension");
        EXPECT_EQ(Fasteners().size(), 8u);
        ExpectFinite("foreign");
        // the white line 20 below the charts
        const double yC = -24 * j.c() - 55;
        EXPECT_EQ(Has(c2, "DrawLine", "0, 0", {0, yC - 20, 10, yC - 20}), k.results);
    }
    // fasteners named by their list indexes (negative ones count as 0): the kind is chosen,
    // the number still open, so no fasteners, spacings or labels
    ZVDOM_SetInt(input, "eipu", 1);
    for (const char* key : {"VMTyp", "VMTypK", "VMArt", "VMArtK", "VMDurchm", "VMDurchmK"})
        ZVDOM_SetInt(input, key, -4);
    Entry(input, second, result, 99, {true, true, false}, 1);
    ExpectFinite("fasteners by index");
    EXPECT_TRUE(Fasteners().empty());
    EXPECT_TRUE(Named(c2, "DrawLeaderText").empty());
    for (const Call& c : Named(c2, "DrawDimension")) EXPECT_TRUE(c.pick < 91 || c.pick > 96) << c.args;
    EXPECT_TRUE(Has(c2, "DrawDimension", "34, 2", {}));
    ZVDOM_CloseDoc(doc);
}

// The document's picture of the sample's joint as PNG: timber where the rafter, the collar
// beam and the sections lie, nothing beside them.
TEST_F(CollarDrawing, PngHasInkWhereTheMembersAre) {
    ASSERT_TRUE(sample.Calculate());
    DrawEntry(2, {true, false, true}, 0);
    TempDir dir;
    const std::string path = dir / "collar.png";
    ASSERT_TRUE(g2->RenderPng(path, 1200, 800));
    const png_picture::PngImage png(path);
    ASSERT_TRUE(png.ok());
    const png_picture::Mapping m(*g2, 1200, 800);
    const std::uint32_t timber = png_picture::Rgb(theColorTable[8]);
    const Joint j;
    const double y = 3.5 * 18;  // above the collar beam: the rafter alone
    EXPECT_EQ(png.At(m.X(j.Outer(y) + 10 / j.s()), m.Y(y)), timber);  // the rafter, mid-depth
    EXPECT_EQ(png.At(m.X(j.xE() - 3), m.Y(21)), timber);              // the collar beam's end
    EXPECT_EQ(png.At(m.X(j.xV() + 5), m.Y(60)), timber);              // the rafter's section
    EXPECT_EQ(png.At(m.X(j.xV() - 4), m.Y(27)), timber);              // a strap's section
    EXPECT_EQ(png.At(m.X(j.xV() - 40), m.Y(60)), 0xFFFFFFu);          // between the views
    EXPECT_TRUE(png.DarkNear(m.X(j.xR()), m.Y(27), 2));               // the straps' end
}

}  // namespace roof_collar_drawing_test

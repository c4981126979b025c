// Synthetic space-frame models of the node shapes that the import's node checks tell apart,
// written with the fixture writer. A frame is built from nodes, members between them,
// sections, materials and conditions; a member's angles follow from its nodes (the model's
// z axis points down), so a shape is drawn as it stands.
//
//   pemo_shapes::Frame f(3, 100);                 // space frame, EC5
//   f.Node(1, 0, 0, 0).Node(2, 5, 0, 0);
//   f.Member(1, 1, 2);                            // section 1 (GL 24 h, 12 x 24) both ends
//   f.Write(path);
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "tests/support/pemo_fixture_writer.h"

namespace pemo_shapes {

inline constexpr double kFixed = -1e15;  // a held displacement or rotation
inline constexpr int kGlulam = 1;        // material "GL 24 h"
inline constexpr int kSolid = 2;         // material "NH C 24"
inline constexpr int kSteel = 3;         // material "S 235" (code 101: no timber)

struct SMemberSpec {
    int section = 1;
    int endSection = 0;  // 0: the same as at the start
    int startHinge = 0;
    int endHinge = 0;
    double twist = 0.0;
    std::array<std::uint32_t, 10> groups{};
};

class Frame {
public:
    // System kind 1 plane frame, 2 grillage, 3 space frame; design-code number (100 EC5,
    // 1100 EC5 with the national annex, 200 DIN 1052 Neu, 300 SIA 265).
    explicit Frame(int systemKind = 3, int designCode = 100) {
        file.Record("PEMO", 3, 288)
            .F64("program", 0, 12.0)
            .U8("system", 8, static_cast<std::uint8_t>(systemKind))
            .I32("code", 28, designCode)
            .F64("dir.z", 64, 1.0);
        Material(kGlulam, 102, "GL 24 h", 1);
        Material(kSolid, 202, "NH C 24", 2);
        Material(kSteel, 101, "S 235", 1);
        Section(1, kGlulam, 12.0, 24.0);
    }

    Frame& Material(int number, int code, const char* name, int serviceClass) {
        file.Record("MATE", 3, 168)
            .I32("number", 0, number)
            .I32("code", 4, code)
            .Text("name", 8, 16, name)
            .I32("class", 160, serviceClass);
        return *this;
    }
    // A cross-section: kind 206 for the import's sections; role -1, 0 or 1; a turn value other
    // than 0 marks a section turned against the member; its rotation adds to the twist.
    Frame& Section(int number, int material, double b, double h, int kind = 206, int role = 0,
                   double turn = 0.0, double rotation = 0.0) {
        file.Record("QUER", 3, 304)
            .I32("number", 0, number)
            .I32("kind", 4, kind)
            .I32("material", 8, material)
            .I32("role", 12, role)
            .F64("turn", 56, turn)
            .F64("b", 72, b)
            .F64("h", 80, h)
            .F64("rotation", 136, rotation);
        return *this;
    }
    // A hinge or support: ux, uy, uz, rx, ry, rz (0 free, below 0 held).
    Frame& Condition(int number, std::array<double, 6> values) {
        auto& r = file.Record("GELE", 2, 112).I32("number", 0, number);
        for (int k = 0; k < 6; ++k) r.F64("value", 16 + 8 * static_cast<std::size_t>(k), values[k]);
        return *this;
    }
    Frame& Kosy(int number, double a, double b, double c) {
        file.Record("KOSY", 2, 104).I32("number", 0, number).F64("a", 8, a).F64("b", 16, b).F64("c", 24, c);
        return *this;
    }
    Frame& Node(int number, double x, double y, double z, int support = 0, int kosy = 0,
                std::array<std::uint32_t, 10> groups = {}) {
        nodes[number] = {x, y, z};
        auto& r = file.Record("KNOT", 3, 120)
                      .I32("number", 0, number)
                      .I32("kosy", 4, kosy)
                      .I32("support", 8, support)
                      .F64("x", 24, x)
                      .F64("y", 32, y)
                      .F64("z", 40, z);
        for (int w = 0; w < 10; ++w)
            r.I32("groups", 80 + 4 * static_cast<std::size_t>(w), static_cast<std::int32_t>(groups[w]));
        return *this;
    }
    // A member from node `start` to node `end` (both defined before).
    Frame& Member(int number, int start, int end, SMemberSpec spec = {}) {
        const auto& a = nodes.at(start);
        const auto& b = nodes.at(end);
        const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
        const double inclination = std::atan2(-dz, std::hypot(dx, dy));
        const double plan = std::hypot(dx, dy) == 0.0 ? 0.0 : std::atan2(dy, dx);
        return MemberWithAngles(number, start, end, spec, inclination, plan);
    }
    Frame& MemberWithAngles(int number, int start, int end, SMemberSpec spec, double inclination,
                            double plan) {
        auto& r = file.Record("DOZO", 3, 200)
                      .I32("number", 0, number)
                      .I32("start", 4, start)
                      .I32("end", 8, end)
                      .I32("start hinge", 12, spec.startHinge)
                      .I32("end hinge", 16, spec.endHinge)
                      .I32("count", 20, 2)
                      .I32("section[0]", 24, spec.section)
                      .I32("section[1]", 28, spec.endSection ? spec.endSection : spec.section)
                      .F64("twist", 96, spec.twist)
                      .F64("inclination", 104, inclination)
                      .F64("plan", 112, plan)
                      .I32("evlb", 128, resultCases ? results + 1 : 0);
        for (int w = 0; w < 10; ++w)
            r.I32("groups", 160 + 4 * static_cast<std::size_t>(w), static_cast<std::int32_t>(spec.groups[w]));
        for (int lc = 1; lc <= resultCases; ++lc, ++results)
            file.Record("EVLB", 2, 224)
                .I32("case", 4, lc)
                .I32("kind", 8, 1)
                .I32("owner", 12, number)
                .F64("N", 64, 10.0 * number + lc);
        return *this;
    }
    // Load cases 1 … n; every member written afterwards gets member-end results for each
    // (the model counts as calculated). Node results are not written.
    Frame& Calculated(int loadCases) {
        for (int lc = 1; lc <= loadCases; ++lc)
            file.Record("STLB", 2, 160)
                .I32("number", 0, lc)
                .Text("text", 8, 120, "LF")
                .I32("listed", 128, 1)
                .I32("class", 156, 0);
        resultCases = loadCases;
        return *this;
    }
    Frame& Group(int number, const char* name, int state = 2) {
        file.Record("AGRP", 2, 24).I32("number", 0, number).Text("name", 4, 16, name).I32("state", 20, state);
        return *this;
    }

    bool Write(const std::string& path) const { return file.Write(path); }

    PemoDirectoryFile file;

private:
    std::map<int, std::array<double, 3>> nodes;
    int resultCases = 0;
    int results = 0;
};

// Group bits with group g set.
inline std::array<std::uint32_t, 10> InGroup(int g) {
    std::array<std::uint32_t, 10> bits{};
    bits[static_cast<std::size_t>((g - 1) / 32)] |= 1u << ((g - 1) % 32);
    return bits;
}

// The node shapes, each around node 2 (the node the checks are asked about) unless said.
// A hinge or support that holds everything, and one that releases the named rotations.
inline std::array<double, 6> AllHeld() {
    return {kFixed, kFixed, kFixed, kFixed, kFixed, kFixed};
}

// Hanger: a continuous beam 1-2-3 along x and a vertical hanger 2-4 below it, hinged at 2
// (ux held, ry and rz free); the hanger's section has role 1 and the beam's width.
inline Frame Hanger(int systemKind = 3,
                    std::array<double, 6> hangerHinge = {kFixed, kFixed, kFixed, kFixed, 0, 0}) {
    Frame f(systemKind);
    f.Section(2, kGlulam, 12.0, 12.0, 206, 1);
    f.Condition(1, hangerHinge);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 5, 0, 3);
    f.Member(1, 1, 2).Member(2, 2, 3).Member(3, 2, 4, {.section = 2, .startHinge = 1});
    return f;
}

// Joint: two members 1-2 and 2-3 in one line along x, of the given sections, member 1 with
// the given end hinge (0 none; condition 1 is `hinge`).
inline Frame Joint(int sectionA = 1, int sectionB = 1, int hingeA = 0,
                   std::array<double, 6> hinge = AllHeld()) {
    Frame f(3);
    f.Section(2, kGlulam, 24.0, 12.0);
    f.Section(3, kGlulam, 24.0, 12.0, 206, 0, 1.0);  // turned
    f.Section(4, kGlulam, 12.0, 24.0, 206, 0, 1.0);  // turned, not exchanged
    f.Condition(1, hinge);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 5, 0, -3);
    f.Member(1, 1, 2, {.section = sectionA, .endHinge = hingeA}).Member(2, 2, 3, {.section = sectionB});
    return f;
}

// Glulam corner: a column 1-2 rising to node 2 and a beam 2-3 rising from it, both of
// `material`, 40 x 80 (or `width` wide).
inline Frame GlulamCorner(int material = kGlulam, double width = 40.0, double beamRise = 1.0) {
    Frame f(3);
    f.Section(2, material, width, 80.0);
    f.Node(1, 0, 0, 3).Node(2, 0, 0, 0).Node(3, 4, 0, -beamRise);
    f.Member(1, 1, 2, {.section = 2}).Member(2, 2, 3, {.section = 2});
    return f;
}

// Plate at a support: one horizontal member 1-2 of plan angle `plan` ending at node 2,
// which is supported by condition 1 (and has coordinate system 1 when `kosy`).
inline Frame PlateAtSupport(std::array<double, 6> support, double plan = 0.0, bool kosy = false,
                            std::array<double, 3> kosyAngles = {0, 0, 0}) {
    Frame f(3);
    f.Condition(1, support);
    if (kosy) f.Kosy(1, kosyAngles[0], kosyAngles[1], kosyAngles[2]);
    f.Node(1, 0, 0, 0).Node(2, 5 * std::cos(plan), 5 * std::sin(plan), 0, 1, kosy ? 1 : 0);
    f.MemberWithAngles(1, 1, 2, {}, 0.0, plan);
    return f;
}

// Step joint: a main member 1-2 along x ending at node 2 and a strut from node 2 at `degrees`
// to it (measured from the main member's continuation), hinged at 2 (ux held, ry free),
// role -1; with `second` a second main member 2-4 continuing the first.
inline Frame StepJoint(double degrees = 45.0, bool second = false) {
    Frame f(3);
    f.Section(2, kGlulam, 12.0, 24.0, 206, -1);
    f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
    const double a = degrees * 3.14159265358979323846 / 180.0;
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 5 + 4 * std::cos(a), 0, -4 * std::sin(a)).Node(4, 10, 0, 0);
    f.Member(1, 1, 2).Member(2, 2, 3, {.section = 2, .startHinge = 1});
    if (second) f.Member(3, 2, 4);
    return f;
}

// Beam support: main beams 1-2 and 2-3 along x, a secondary beam 2-4 at `degrees` in plan,
// hinged at 2 with uz held.
inline Frame BeamSupport(double degrees = 90.0, int designCode = 100, double mainDepth = 24.0,
                         double secondaryDepth = 24.0) {
    Frame f(3, designCode);
    f.Section(2, kGlulam, 12.0, mainDepth);
    f.Section(3, kGlulam, 12.0, secondaryDepth);
    f.Condition(1, {0, 0, kFixed, 0, 0, 0});
    const double a = degrees * 3.14159265358979323846 / 180.0;
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 5 + 4 * std::cos(a), 4 * std::sin(a), 0);
    f.Member(1, 1, 2, {.section = 2})
        .Member(2, 2, 3, {.section = 2})
        .Member(3, 2, 4, {.section = 3, .startHinge = 1});
    return f;
}

// Beam on a support: a beam 1-2 ending at the supported node 2 (with `through` also 2-3
// continuing it), and optionally a column 4-2 standing under node 2.
inline Frame BeamOnSupport(bool through, bool column = false,
                           std::array<double, 6> support = {0, 0, kFixed, 0, 0, 0}, int designCode = 100) {
    Frame f(3, designCode);
    f.Condition(1, support);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0, 1).Node(3, 10, 0, 0).Node(4, 5, 0, 3);
    f.Member(1, 1, 2);
    if (through) f.Member(2, 2, 3);
    if (column) f.Member(3, 4, 2);
    return f;
}

// Ridge: rafters 1-2 and 2-3 rising to node 2, rafter 1 hinged at 2 (ry and rz free); with
// `sameSide` both far ends lie to the left of the ridge.
inline Frame Ridge(int systemKind = 1, bool sameSide = false,
                   std::array<double, 6> hinge = {kFixed, kFixed, kFixed, kFixed, 0, 0}, double depthB = 24.0,
                   double widthB = 12.0) {
    Frame f(systemKind);
    f.Section(2, kGlulam, widthB, depthB);
    f.Condition(1, hinge);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, -2).Node(3, sameSide ? 2 : 10, 0, sameSide ? -1 : 0);
    f.Member(1, 1, 2, {.endHinge = 1}).Member(2, 2, 3, {.section = 2});
    return f;
}

// Ridge in a space frame with both rafters beginning at the ridge (plan angles pi and 0,
// inclinations of the same sign).
inline Frame RidgeBothStarting() {
    Frame f(3);
    f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
    f.Node(1, 0, 0, 0).Node(2, 5, 0, -2).Node(3, 10, 0, 0);
    f.Member(1, 2, 1, {.startHinge = 1}).Member(2, 2, 3);
    return f;
}

// Collar beam: a rafter 1-2-3 rising straight through node 2 and a horizontal collar beam
// 2-4 hinged at 2 (ry free); `rafterHinge` hinges the lower rafter part at 2 as well.
inline Frame CollarBeam(bool rafterHinge = false, bool upperFirst = false, double bend = 0.0) {
    Frame f(3);
    f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
    f.Node(1, 0, 0, 0).Node(2, 2, 0, -2).Node(3, 4 + bend, 0, -4).Node(4, 8, 0, -2);
    if (upperFirst)
        f.Member(1, 2, 3).Member(2, 1, 2, {.endHinge = rafterHinge ? 1 : 0});
    else
        f.Member(1, 1, 2, {.endHinge = rafterHinge ? 1 : 0}).Member(2, 2, 3);
    f.Member(3, 2, 4, {.startHinge = 1});
    return f;
}

// Column base: a column 1-2 standing on the supported node 1 (rising, or hanging down from
// it), with coordinate system 1 at node 1 when `kosy`.
inline Frame ColumnBase(std::array<double, 6> support, bool rising = true, bool kosy = false,
                        std::array<double, 3> kosyAngles = {0, 0, 0}, int designCode = 100,
                        int systemKind = 3) {
    Frame f(systemKind, designCode);
    f.Condition(1, support);
    if (kosy) f.Kosy(1, kosyAngles[0], kosyAngles[1], kosyAngles[2]);
    f.Node(1, 0, 0, 0, 1, kosy ? 1 : 0).Node(2, 0, 0, rising ? -3 : 3);
    f.Member(1, 1, 2);
    return f;
}

// One calculated space frame (EC5, two load cases) with a node of each kind apart from the
// others: the hanger at node 2, a column base at 11, a glulam corner at 22, a step joint at
// 32, a collar beam at 42, a beam support at 62 and a steel member 71-72. The hanger's
// nodes and members belong to selection group 1 "Halle".
inline Frame NodeShapes() {
    Frame f(3, 100);
    f.Calculated(2);
    f.Section(2, kGlulam, 12.0, 12.0, 206, 1);
    f.Section(3, kGlulam, 40.0, 80.0);
    f.Section(4, kGlulam, 12.0, 24.0, 206, -1);
    f.Section(5, kSteel, 10.0, 20.0);
    f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
    f.Condition(2, {0, 0, kFixed, 0, 0, 0});
    f.Group(1, "Halle");
    const auto hall = InGroup(1);
    f.Node(1, 0, 0, 0, 0, 0, hall).Node(2, 5, 0, 0, 0, 0, hall).Node(3, 10, 0, 0, 0, 0, hall);
    f.Node(4, 5, 0, 3, 0, 0, hall);
    f.Node(11, 20, 0, 0, 2).Node(12, 20, 0, -3);
    f.Node(21, 30, 0, 3).Node(22, 30, 0, 0).Node(23, 34, 0, -1);
    f.Node(31, 40, 0, 0).Node(32, 45, 0, 0).Node(33, 48, 0, -3);
    f.Node(41, 50, 0, 0).Node(42, 52, 0, -2).Node(43, 54, 0, -4).Node(44, 58, 0, -2);
    f.Node(61, 60, 10, 0).Node(62, 65, 10, 0).Node(63, 70, 10, 0).Node(64, 65, 14, 0);
    f.Node(71, 80, 0, 0).Node(72, 85, 0, 0);
    f.Member(1, 1, 2, {.groups = hall}).Member(2, 2, 3, {.groups = hall});
    f.Member(3, 2, 4, {.section = 2, .startHinge = 1, .groups = hall});
    f.Member(11, 11, 12);
    f.Member(21, 21, 22, {.section = 3}).Member(22, 22, 23, {.section = 3});
    f.Member(31, 31, 32).Member(32, 32, 33, {.section = 4, .startHinge = 1});
    f.Member(41, 41, 42).Member(42, 42, 43).Member(43, 42, 44, {.startHinge = 1});
    f.Member(61, 61, 62).Member(62, 62, 63).Member(63, 62, 64, {.startHinge = 2});
    f.Member(71, 71, 72, {.section = 5});
    return f;
}

}  // namespace pemo_shapes

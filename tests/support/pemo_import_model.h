// A calculated space-frame model with one node of each connection type apart from the others,
// written with the fixture writer: member-end results for two load cases (linear) and two
// collectives (nonlinear) on every member, and the reactions of the two column bases. The
// forces follow one rule (Forces) so that a test can work out what a node takes by hand.
//
//   hanger at 2, column bases at 11 and 13, glulam corner at 22, step joint at 32, collar
//   beam at 42, member joints at 72, 76 and 80, beam support at 62
#pragma once

#include <array>
#include <cmath>
#include <map>

#include "tests/support/pemo_node_shapes.h"

namespace pemo_import_model {

using pemo_shapes::kFixed;
using pemo_shapes::kGlulam;

inline constexpr int kCases = 2;

// The six forces N, Vy, Vz, Mt, My, Mz at the start of member (or node) `owner` in load case
// or collective `c` (kind 0 linear, 1 nonlinear), the members in compression but the hanger's
// post; at the end the same negated plus 0.25, so that a member ending at a node gives each
// start value less 0.25 (the hinged rafter's moments excepted).
inline std::array<double, 6> Forces(int owner, int c, int kind) {
    const double s = 1.0 + kind;
    // the rafter of the collar-beam joint is hinged there: no moment
    if (owner == 41 || owner == 42)
        return {-s * (2.0 + owner / 10.0 + c), s * (0.5 + c / 10.0), s * (3.0 + c), 0, 0, 0};
    // the hanger's post carries the beam hung from it: in tension
    const double n = (owner == 3 ? 1.0 : -1.0) * s * (2.0 + owner / 10.0 + c);
    return {n, s * (0.5 + c / 10.0), s * (3.0 + c), 0.1 * c, s * (1.5 + c), 0.2 * c};
}
inline std::array<double, 6> EndForces(int owner, int c, int kind) {
    std::array<double, 6> f = Forces(owner, c, kind);
    for (double& v : f) v = -v + 0.25;
    // nor at its end: a hinge carries no moment from either side
    if (owner == 41 || owner == 42) f[3] = f[4] = f[5] = 0.0;
    return f;
}

// EC5 with the national annex (design code 1100): glued-in rods are designed under the annex,
// not under EN 1995-1-1 alone.
class Model {
public:
    Model() : f(3, 1100) {
        f.Section(2, kGlulam, 12.0, 24.0, 206, 1);   // the hanger's post
        f.Section(3, kGlulam, 40.0, 80.0);           // the frame corner
        f.Section(4, kGlulam, 12.0, 24.0, 206, -1);  // the strut
        f.Section(5, kGlulam, 8.0, 20.0);            // the collar beam, one of two pieces
        f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
        f.Condition(2, {0, 0, kFixed, 0, 0, 0});
        f.Condition(3, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
        for (int c = 1; c <= kCases; ++c) {
            f.file.Record("STLB", 2, 160)
                .I32("number", 0, c)
                .Text("text", 8, 120, c == 1 ? "Eigengewicht" : "Schnee")
                .I32("listed", 128, 1)
                .I32("class", 156, c == 1 ? 0 : 3);
            f.file.Record("STNB", 2, 160)
                .I32("number", 0, c)
                .Text("text", 8, 120, "LK")
                .I32("nonlinear", 128, 1);
        }
    }

    Model& Node(int number, double x, double y, double z, int support = 0, bool reactions = false) {
        nodes[number] = {x, y, z};
        f.file.Record("KNOT", 3, 120)
            .I32("number", 0, number)
            .I32("support", 8, support)
            .F64("x", 24, x)
            .F64("y", 32, y)
            .F64("z", 40, z)
            .I32("evlb", 64, reactions ? Results("EVLB", number, 0, true) : 0)
            .I32("evnb", 72, reactions ? Results("EVNB", number, 1, true) : 0);
        return *this;
    }
    Model& Member(int number, int start, int end, int section = 1, int startHinge = 0, int endHinge = 0) {
        const auto& a = nodes.at(start);
        const auto& b = nodes.at(end);
        const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
        const double inclination = std::atan2(-dz, std::hypot(dx, dy));
        const double plan = std::hypot(dx, dy) == 0.0 ? 0.0 : std::atan2(dy, dx);
        f.file.Record("DOZO", 3, 200)
            .I32("number", 0, number)
            .I32("start", 4, start)
            .I32("end", 8, end)
            .I32("start hinge", 12, startHinge)
            .I32("end hinge", 16, endHinge)
            .I32("count", 20, 2)
            .I32("section[0]", 24, section)
            .I32("section[1]", 28, section)
            .F64("inclination", 104, inclination)
            .F64("plan", 112, plan)
            .I32("evlb", 128, Results("EVLB", number, 0))
            .I32("evnb", 136, Results("EVNB", number, 1));
        return *this;
    }

    pemo_shapes::Frame f;

private:
    // The records of an owner's block; the number of its first. A support's reactions: the
    // supports hold no rotation, so no moment.
    int Results(const char* chapter, int owner, int kind, bool reactions = false) {
        int& next = counts[chapter];
        const int first = next + 1;
        for (int c = 1; c <= kCases; ++c, ++next) {
            std::array<double, 6> s = Forces(owner, c, kind), e = EndForces(owner, c, kind);
            if (reactions) s[3] = s[4] = s[5] = e[3] = e[4] = e[5] = 0.0;
            auto& r =
                f.file.Record(chapter, 2, 224).I32("case", 4, c).I32("kind", 8, 1).I32("owner", 12, owner);
            for (std::size_t k = 0; k < 6; ++k) {
                r.F64("start", 16 + 8 * (6 + k), s[k]);
                r.F64("end", 112 + 8 * (6 + k), e[k]);
            }
        }
        return first;
    }

    std::map<int, std::array<double, 3>> nodes;
    std::map<std::string, int> counts;
};

inline Model Halle() {
    Model m;
    // hanger: a continuous beam hung from a post above it, hinged at the beam
    m.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 5, 0, -3);
    m.Member(1, 1, 2).Member(2, 2, 3).Member(3, 2, 4, 2, 1);
    // column bases: a column standing on each supported node
    m.Node(11, 20, 0, 0, 2, true).Node(12, 20, 0, -3).Member(11, 11, 12);
    m.Node(13, 25, 0, 0, 2, true).Node(14, 25, 0, -3).Member(12, 13, 14);
    // glulam corner: a column rising to 22 and a beam rising from it
    m.Node(21, 30, 0, 3).Node(22, 30, 0, 0).Node(23, 34, 0, -1).Member(21, 21, 22, 3).Member(22, 22, 23, 3);
    // step joint: a main member ending at 32 and a strut at 45 degrees, hinged
    const double a = 3.14159265358979323846 / 4.0;
    m.Node(31, 40, 0, 0).Node(32, 45, 0, 0).Node(33, 45 + 4 * std::cos(a), 0, -4 * std::sin(a));
    m.Member(31, 31, 32).Member(32, 32, 33, 4, 1);
    // collar beam: a rafter through 42 and a horizontal collar beam hinged there
    m.Node(41, 50, 0, 0).Node(42, 52, 0, -2).Node(43, 54, 0, -4).Node(44, 58, 0, -2);
    m.Member(41, 41, 42).Member(42, 42, 43).Member(43, 42, 44, 5, 3);
    // three member joints: two members in one line
    for (int j = 0; j < 3; ++j) {
        const int n = 71 + 4 * j;
        const double x = 60 + 12 * j;
        m.Node(n, x, 0, 0).Node(n + 1, x + 5, 0, 0).Node(n + 2, x + 10, 0, 0);
        m.Member(n, n, n + 1).Member(n + 1, n + 1, n + 2);
    }
    // beam support: main beams through 62 and a secondary beam hinged there
    m.Node(61, 100, 0, 0).Node(62, 105, 0, 0).Node(63, 110, 0, 0).Node(64, 105, 4, 0);
    m.Member(61, 61, 62).Member(62, 62, 63).Member(63, 62, 64, 1, 2);
    return m;
}

}  // namespace pemo_import_model

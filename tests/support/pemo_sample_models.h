// Small space-frame models for the tests of the model database and the import, written with
// the fixture writer: a frame in the current directory format and one in the older paged
// format, and a large model of any size for the benchmarks.
#pragma once

#include <array>
#include <string>

#include "tests/support/pemo_fixture_writer.h"

namespace pemo_samples {

// The control record of the current layout: system type, design code, and the entry of the
// combination-code table with the generator's action flag.
inline void Control(PemoDirectoryFile& file, int systemType, int designCode, int combinationCode = 0,
                    int actionFlag = 0) {
    file.Record("PEMO", 3, 288)
        .F64("program", 0, 12.0)
        .U8("system", 8, static_cast<std::uint8_t>(systemType))
        .I32("code", 28, designCode)
        .F64("dir.x", 48, 0.0)
        .F64("dir.y", 56, 0.0)
        .F64("dir.z", 64, 1.0)
        .I32("combination code", 88, combinationCode)
        .I32("action flag", 92, actionFlag);
}

inline void Node(PemoDirectoryFile& file, int number, double x, double y, double z, int support = 0,
                 int firstResult = 0) {
    file.Record("KNOT", 3, 120)
        .I32("number", 0, number)
        .I32("support", 8, support)
        .F64("x", 24, x)
        .F64("y", 32, y)
        .F64("z", 40, z)
        .I32("evlb", 64, firstResult);
}

inline void Member(PemoDirectoryFile& file, int number, int start, int end, int section, int firstResult = 0,
                   const char* name = "") {
    file.Record("DOZO", 3, 200)
        .I32("number", 0, number)
        .I32("start", 4, start)
        .I32("end", 8, end)
        .I32("count", 20, 1)
        .I32("section[0]", 24, section)
        .F64("angle", 96, 0.0)
        .I32("evlb", 128, firstResult)
        .Text("name", 144, 16, name);
}

inline void Material(PemoDirectoryFile& file, int number, int code, const char* name, int serviceClass) {
    file.Record("MATE", 3, 168)
        .I32("number", 0, number)
        .I32("code", 4, code)
        .Text("name", 8, 16, name)
        .I32("class", 160, serviceClass);
}

inline void Section(PemoDirectoryFile& file, int number, int material, const char* profile, double b,
                    double h) {
    file.Record("QUER", 3, 304)
        .I32("number", 0, number)
        .I32("kind", 4, 1)
        .I32("material", 8, material)
        .Text("profile", 24, 32, profile)
        .F64("value", 56, b * h)
        .F64("b", 72, b)
        .F64("h", 80, h);
}

// A load case, with the action of the combination rules it belongs to (0 none), the
// action's load group and its category.
inline void LoadCase(PemoDirectoryFile& file, int number, const char* text, int durationClass, int action = 0,
                     int group = 0, int category = 0) {
    file.Record("STLB", 2, 160)
        .I32("number", 0, number)
        .Text("text", 8, 120, text)
        .I32("listed", 128, 1)
        .I32("action", 144, action)
        .I32("group", 148, group)
        .I32("category", 152, category)
        .I32("class", 156, durationClass);
}

// The results of one member or node for one load case: value k at the start is k + scale,
// at the end k - scale.
inline void Result(PemoDirectoryFile& file, const char* chapter, int loadCase, int owner, double scale) {
    double values[24];
    for (int k = 0; k < 12; ++k) {
        values[k] = k + scale;
        values[12 + k] = k - scale;
    }
    file.Record(chapter, 2, 224)
        .I32("case", 4, loadCase)
        .I32("kind", 8, 1)
        .I32("owner", 12, owner)
        .Bytes("values", 16, std::string_view(reinterpret_cast<const char*>(values), sizeof values));
}

// The six internal forces (the 7th to 12th value of each end) of a member for one load case.
inline void Forces(PemoDirectoryFile& file, int loadCase, int owner, const double (&start)[6],
                   const double (&end)[6]) {
    double values[24] = {};
    for (int k = 0; k < 6; ++k) {
        values[6 + k] = start[k];
        values[18 + k] = end[k];
    }
    file.Record("EVLB", 2, 224)
        .I32("case", 4, loadCase)
        .I32("kind", 8, 1)
        .I32("owner", 12, owner)
        .Bytes("values", 16, std::string_view(reinterpret_cast<const char*>(values), sizeof values));
}

// A beam under the combination rules of EN 1990 ("EC"): permanent action 1 in load cases 1
// and 3 (half each), short-term snow as action 2 in load case 2. The forces N, Vy, Vz, Mx,
// My, Mz at the start are G = 10, -4, 2, 1, 20, -6 and S = 2, 3, -5, 1, 10, 8; at the end
// the same negated. Member 2 has no results.
inline PemoDirectoryFile GoverningBeam() {
    PemoDirectoryFile file;
    Control(file, 3, 200, 3);
    Material(file, 1, 102, "GL24h", 1);
    Section(file, 1, 1, "KH 12/24", 12.0, 24.0);
    Node(file, 1, 0.0, 0.0, 0.0, 1);
    Node(file, 2, 6.0, 0.0, 0.0, 1);
    Member(file, 1, 1, 2, 1, 1, "Pfette");
    Member(file, 2, 2, 1, 1, 0, "ohne");
    LoadCase(file, 1, "Eigengewicht", 0, 1, 0, 0);
    LoadCase(file, 2, "Schnee", 3, 2, 1, 8);
    LoadCase(file, 3, "Ausbau", 0, 1, 0, 0);
    const double halfG[6] = {5.0, -2.0, 1.0, 0.5, 10.0, -3.0};
    const double snow[6] = {2.0, 3.0, -5.0, 1.0, 10.0, 8.0};
    const auto negated = [](const double(&v)[6]) {
        std::array<double, 6> n{};
        for (int k = 0; k < 6; ++k) n[k] = -v[k];
        return n;
    };
    const auto g = negated(halfG);
    const auto s = negated(snow);
    const double gEnd[6] = {g[0], g[1], g[2], g[3], g[4], g[5]};
    const double sEnd[6] = {s[0], s[1], s[2], s[3], s[4], s[5]};
    Forces(file, 1, 1, halfG, gEnd);
    Forces(file, 2, 1, snow, sEnd);
    Forces(file, 3, 1, halfG, gEnd);
    return file;
}

// A portal frame: two columns and a beam of glulam ("BS 14 äöü" in Windows-1252), three
// nodes plus two supports, two load cases with linear results per member.
inline PemoDirectoryFile SmallFrame() {
    PemoDirectoryFile file;
    Control(file, 3, 200);
    file.Record("GELE", 2, 112).I32("number", 0, 1).F64("ux", 16, -1.0).F64("uz", 32, -1.0);
    Material(file, 1, 102, "BS 14 \xE4\xF6\xFC", 1);
    Section(file, 3, 1, "KH 12/24", 12.0, 24.0);
    Node(file, 1, 0.0, 0.0, 0.0, 1);
    Node(file, 2, 0.0, 0.0, -3.0);
    Node(file, 3, 5.0, 0.0, -3.0);
    Node(file, 4, 5.0, 0.0, 0.0, 1);
    Member(file, 1, 1, 2, 3, 1, "St\xFCtze links");
    Member(file, 2, 2, 3, 3, 3, "Riegel");
    Member(file, 3, 4, 3, 3, 5, "St\xFCtze rechts");
    LoadCase(file, 1, "Eigengewicht", 0);
    LoadCase(file, 2, "Schnee", 2);
    for (int member = 1; member <= 3; ++member)
        for (int lc = 1; lc <= 2; ++lc) Result(file, "EVLB", lc, member, member * 10.0 + lc);
    file.Record("LIST", 2, 208)
        .I32("step", 8, 5)
        .I32("scale", 20, 3)
        .F64("a", 24, 1.0)
        .F64("b", 32, 1.0)
        .F64("c", 40, 8.0);
    return file;
}

// The same kind of frame in the paged format of older programs (layouts of version 1):
// control record, material, cross-section, nodes, members, a load, combination items and
// a load case from the control chapter STEU.
inline PemoPagedFile SmallFrameOld(double programVersion = 10.5) {
    PemoPagedFile file(2.0f, programVersion);
    file.Record("PEMO", 160).U8("system", 0, 2).I32("i4", 4, 7).I32("i16", 16, 9).I32("i80", 80, 11);
    file.Record("MATE", 136).I32("number", 0, 1).Text("name", 4, 33, "NH C24").U8("letter", 37, 'H');
    file.Record("QUER", 248)
        .I32("number", 0, 2)
        .Text("profile", 4, 32, "KH 10/20")
        .I32("type", 36, 3)
        .I32("material", 40, 1)
        .F32("v0", 136, 1.5f)
        .I32("i132", 132, 5)
        .I16("i244", 244, 4);
    file.Record("KNOT", 88).I32("number", 0, 1).F32("x", 12, 0.0f).F32("y", 16, 0.0f).F32("z", 20, 0.0f);
    file.Record("KNOT", 88).I32("number", 0, 2).F32("x", 12, 4.0f).F32("y", 16, 0.0f).F32("z", 20, -2.5f);
    file.Record("DOZO", 256)
        .I32("number", 0, 1)
        .I32("start", 4, 1)
        .I32("end", 8, 2)
        .I32("count", 20, 1)
        .I32("section", 28, 2);
    file.Record("LAST", 160).I32("case", 0, 1).I32("kind", 8, 1).I32("target", 16, 2).F32("v0", 20, 2.5f);
    file.Record("KOLL", 12).I32("row", 0, 1).I32("column", 4, 1).F32("factor", 8, 1.35f);
    file.Record("STEU", 256).I32("number", 0, 1).Text("text", 236, 20, "Eigenlast");
    return file;
}

// A model of `nodes` nodes in a row, `members` members between them (round the row again
// when there are more members than gaps), `loadCases` load cases and linear results for
// every member and load case.
inline PemoDirectoryFile LargeModel(int nodes, int members, int loadCases) {
    PemoDirectoryFile file;
    Control(file, 3, 200);
    Material(file, 1, 102, "GL24h", 1);
    Section(file, 1, 1, "KH 12/24", 12.0, 24.0);
    for (int n = 1; n <= nodes; ++n) Node(file, n, n * 1.0, 0.0, 0.0);
    for (int m = 1; m <= members; ++m) {
        const int start = (m - 1) % (nodes - 1) + 1;
        Member(file, m, start, start + 1, 1, (m - 1) * loadCases + 1);
    }
    for (int lc = 1; lc <= loadCases; ++lc) LoadCase(file, lc, "LF", lc % 5);
    for (int m = 1; m <= members; ++m)
        for (int lc = 1; lc <= loadCases; ++lc) Result(file, "EVLB", lc, m, 1.0);
    return file;
}

}  // namespace pemo_samples

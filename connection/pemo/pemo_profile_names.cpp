/*
 * Translates cross-section names into geometry and back. The start of a name selects a row of the
 * constant prefix table, and the row's index then travels through the functions as the key to
 * group, text and form. Rolled names and their doubled or halved forms become the path of a
 * database member, whose wall lines the caller passes on to be doubled or halved; rectangles,
 * circles and plate girders are computed from the numbers after the prefix. Names carry mm and
 * wall lines cm, so lengths are divided by 10 going in and multiplied by 10 coming out. The way
 * back reads sizes from particular wall lines, so it depends on the order in which the builders
 * append them.
 */
#include "connection/pemo/pemo_profile_names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

struct SPrefix {
    const char* text;
    EPemoProfileGroup group;
};

using G = EPemoProfileGroup;
// In this order: a name takes the last prefix that matches ("IPEo 300" takes "IPEo", not "I").
constexpr SPrefix kPrefixes[kPemoProfilePrefixes] = {
    {"I", G::Rolled},          {"IPE", G::Rolled},       {"HEA", G::Rolled},         {"HEB", G::Rolled},
    {"HEM", G::Rolled},        {"2I", G::Doubled},       {"2IPE", G::Doubled},       {"2HEA", G::Doubled},
    {"2HEB", G::Doubled},      {"2HEM", G::Doubled},     {"1/2I", G::Halved},        {"1/2IPE", G::Halved},
    {"1/2HEA", G::Halved},     {"1/2HEB", G::Halved},    {"1/2HEM", G::Halved},      {"U", G::Rolled},
    {"Z", G::Rolled},          {"T", G::Rolled},         {"TB", G::Rolled},          {"LG", G::Rolled},
    {"LU", G::Rolled},         {"2LG", G::Doubled},      {"2LU", G::Doubled},        {"MSHq", G::Rectangle},
    {"MSHr", G::Rectangle},    {"B1/B2=", G::Rectangle}, {"B1/B2/t=", G::Rectangle}, {"Rohr", G::Circular},
    {"RR", G::Circular},       {"D=", G::Circular},      {"D/t=", G::Circular},      {"D1/D2=", G::Circular},
    {"D1/D2/t=", G::Circular}, {"BT", G::PlateGirder},   {"IPEo", G::Rolled},        {"IPEv", G::Rolled},
    {"2IPEo", G::Doubled},     {"2IPEv", G::Doubled},    {"1/2IPEo", G::Halved},     {"1/2IPEv", G::Halved},
    {"Bl.", G::Rectangle},
};

// Compares by text, not by index, so the builders don't depend on a row's position. A negative
// index matches nothing; an index past the table must not be passed.
bool Is(int prefix, const char* text) {
    return prefix >= 0 && std::string_view(kPrefixes[prefix].text) == text;
}

// A straight wall of constant thickness, given by its centre line; radii and kind keep their
// defaults until the caller sets them.
KVRWLine Wall(double y1, double z1, double y2, double z2, double t) {
    KVRWLine line{};
    line.y1 = y1;
    line.z1 = z1;
    line.y2 = y2;
    line.z2 = z2;
    line.t1 = t;
    line.t2 = t;
    return line;
}

// The finiteness test matters because strtod also accepts words such as "inf" and "nan" from a
// name.
bool Positive(double v) {
    return std::isfinite(v) && v > 0.0;
}

// The numbers the form of a prefix asks for, or false when the name holds fewer.
bool Take(const std::vector<double>& numbers, std::size_t count) {
    // Surplus numbers are ignored.
    return numbers.size() >= count;
}

// Here a is the size along y and b the size along z. MSHr gives the z size first: "MSHr 200x100x8"
// has b = 200 and a = 100, and its centre lines lie at u = (10 - 0.8) / 2 = 4.6 and v = 9.6 cm.
bool BuildRectangle(int prefix, const std::vector<double>& n, SPemoBuiltProfile& built) {
    double a = 0.0, b = 0.0, t = 0.0, side = 0.0;
    const bool tube = Is(prefix, "MSHq") || Is(prefix, "MSHr");
    if (Is(prefix, "MSHq")) {
        if (!Take(n, 2)) return false;
        side = a = b = n[0];
        t = n[1];
    } else if (Is(prefix, "MSHr")) {
        if (!Take(n, 3)) return false;
        side = b = n[0];
        a = n[1];
        t = n[2];
    } else if (Is(prefix, "B1/B2/t=")) {
        if (!Take(n, 3)) return false;
        a = n[0];
        b = n[1];
        t = n[2];
    } else {
        if (!Take(n, 2)) return false;
        a = n[0];
        b = n[1];
    }
    double outer = 0.0;
    // corner radius of hollow sections by the side's size, as the section tables give it
    if (tube) outer = side > 140.0 ? 2.0 * t : side > 100.0 ? 1.4 * t : t;
    a /= 10.0;
    b /= 10.0;
    t /= 10.0;
    outer /= 10.0;
    // The inner radius is the outer one less the wall: 0 for a side up to 100 mm, 0.4 t up to 140
    // and t above. With side 200 and t = 8 mm that is 1.6 cm outside and 0.8 inside.
    const double inner = tube ? outer - t : 0.0;
    const double u = (a - t) / 2.0;
    const double v = (b - t) / 2.0;
    // a wall as thick as the section is wide leaves no centre line
    if (!Positive(a) || !Positive(b) || !std::isfinite(t) || t < 0.0 || !Positive(u) || !Positive(v))
        return false;
    // Thickness 0 means a solid section, kind 200, whose four lines then trace the outer edge
    // itself.
    built.kind = t != 0.0 ? 100 : 200;
    const double corners[5][2] = {{-u, -v}, {u, -v}, {u, v}, {-u, v}, {-u, -v}};
    for (int k = 0; k < 4; ++k) {
        KVRWLine line = Wall(corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1], t);
        line.ra1 = line.ra2 = inner;
        line.rb1 = line.rb2 = outer;
        built.lines.push_back(line);
    }
    return true;
}

// The forms without a thickness leave t at 0 and become solid, kind 200. Two different diameters
// give an ellipse with half axes p along y and q along z.
bool BuildCircle(int prefix, const std::vector<double>& n, SPemoBuiltProfile& built) {
    double d1 = 0.0, d2 = 0.0, t = 0.0;
    if (Is(prefix, "D=")) {
        if (!Take(n, 1)) return false;
        d1 = d2 = n[0];
    } else if (Is(prefix, "D1/D2=")) {
        if (!Take(n, 2)) return false;
        d1 = n[0];
        d2 = n[1];
    } else if (Is(prefix, "D1/D2/t=")) {
        if (!Take(n, 3)) return false;
        d1 = n[0];
        d2 = n[1];
        t = n[2];
    } else {
        if (!Take(n, 2)) return false;
        d1 = d2 = n[0];
        t = n[1];
    }
    d1 /= 10.0;
    d2 /= 10.0;
    t /= 10.0;
    const double p = (d1 - t) / 2.0;
    const double q = (d2 - t) / 2.0;
    if (!std::isfinite(t) || t < 0.0 || !Positive(p) || !Positive(q)) return false;
    built.kind = t != 0.0 ? 100 : 200;
    const double step = (std::numbers::pi / 4.0) / 4.5;  // ten degrees
    double y = p, z = 0.0;
    // Each wall is a chord between points ten degrees apart. The ninth ends at 90 degrees, where z
    // is q, and PemoNameOfBuilt takes the second diameter from there. The last point meets the
    // first only to within rounding.
    for (int k = 1; k <= 36; ++k) {
        const double ny = p * std::cos(k * step);
        const double nz = q * std::sin(k * step);
        built.lines.push_back(Wall(y, z, ny, nz, t));
        y = ny;
        z = nz;
    }
    return true;
}

// Takes width and thickness of the flange at negative z, the same for the one at positive z, then
// total height and web thickness. Dividing by 20 gives half a size in cm: "BT
// 300/20/200/15/500/10" has b1 = 15, b2 = 10 and h = 25, with the flange centre lines at z = -24
// and 24.25 and the web between them.
bool BuildPlateGirder(const std::vector<double>& n, SPemoBuiltProfile& built) {
    if (!Take(n, 6)) return false;
    const double b1 = n[0] / 20.0, t1 = n[1] / 10.0, b2 = n[2] / 20.0, t2 = n[3] / 10.0, h = n[4] / 20.0,
                 s = n[5] / 10.0;
    for (const double v : {b1, t1, b2, t2, h, s})
        if (!Positive(v)) return false;
    // flanges thicker than the girder is high would cross the web
    if (t1 / 2.0 - h >= h - t2 / 2.0) return false;
    built.kind = 100;
    built.lines.push_back(Wall(-b1, t1 / 2.0 - h, b1, t1 / 2.0 - h, t1));
    built.lines.push_back(Wall(0.0, t1 / 2.0 - h, 0.0, h - t2 / 2.0, s));
    built.lines.push_back(Wall(-b2, h - t2 / 2.0, b2, h - t2 / 2.0, t2));
    return true;
}

// A length in cm as the mm of a name, with 15 significant digits, so that the arithmetic of
// the building does not show.
std::string Mm(double cm) {
    const double mm = cm * 10.0;
    char text[40];
    // Comparing with 0.0 also catches negative zero, which would print as "-0". A computed
    // 3.0000000000000004 prints as "3".
    std::snprintf(text, sizeof text, "%.15g", mm == 0.0 ? 0.0 : mm);
    return text;
}

}  // namespace

// The loop runs on after a match, since a later row may fit better; a longer prefix must therefore
// stand behind the shorter one it begins with. Case counts, and what follows the prefix isn't
// checked. No match gives -1.
int PemoProfilePrefix(std::string_view name) {
    int found = -1;
    for (int k = 0; k < kPemoProfilePrefixes; ++k)
        if (name.starts_with(kPrefixes[k].text)) found = k;
    return found;
}

const char* PemoProfilePrefixText(int prefix) {
    return prefix >= 0 && prefix < kPemoProfilePrefixes ? kPrefixes[prefix].text : "";
}

// An index outside the table, such as the -1 for an unknown name, belongs to None, so a search
// result can be passed in untested.
EPemoProfileGroup PemoProfileGroupOf(int prefix) {
    return prefix >= 0 && prefix < kPemoProfilePrefixes ? kPrefixes[prefix].group : EPemoProfileGroup::None;
}

// Splits at blanks, slashes, asterisks, x and m, so "100x5mm" gives 100 and 5; runs of separators
// add no entries.
std::vector<double> PemoProfileNumbers(std::string_view rest) {
    std::vector<double> numbers;
    std::string token;
    const auto flush = [&] {
        if (token.empty()) return;
        char* end = nullptr;
        const double v = std::strtod(token.c_str(), &end);
        // A token that isn't a number throughout counts as 0 instead of being dropped, so the
        // numbers after it keep their positions. The decimal sign is the one of the C locale in
        // force.
        numbers.push_back(end && *end == '\0' ? v : 0.0);
        token.clear();
    };
    for (const char c : rest) {
        if (c == ' ' || c == '/' || c == '*' || c == 'x' || c == 'X' || c == 'm') {
            flush();
        } else {
            token += c;
        }
    }
    // The last token has no separator behind it to trigger this.
    flush();
    return numbers;
}

// Both "2IPE 300" and "1/2IPE 300" lead to the member "\IPE\IPE 300" of the single profile; other
// groups give an empty path.
std::string PemoRolledMemberPath(std::string_view name) {
    const int prefix = PemoProfilePrefix(name);
    std::string_view base = PemoProfilePrefixText(prefix);
    // Cut off while base is still the whole prefix; the cases below shorten it by the "2" or
    // "1/2".
    std::string_view rest = name.substr(std::min(name.size(), base.size()));
    switch (PemoProfileGroupOf(prefix)) {
        case EPemoProfileGroup::Rolled:
            break;
        case EPemoProfileGroup::Doubled:
            base.remove_prefix(1);
            break;
        case EPemoProfileGroup::Halved:
            base.remove_prefix(3);
            break;
        default:
            return {};
    }
    return "\\" + std::string(base) + "\\" + std::string(base) + std::string(rest);
}

// The builders append to the lines, so the result is reset first; on failure it is reset again and
// holds no lines.
bool PemoBuildProfile(std::string_view name, SPemoBuiltProfile& built) {
    built = SPemoBuiltProfile{};
    const int prefix = PemoProfilePrefix(name);
    // The prefix has to go before the numbers are read: "D1/D2=" contains slashes and digits of
    // its own.
    const std::vector<double> numbers =
        PemoProfileNumbers(name.substr(std::string_view(PemoProfilePrefixText(prefix)).size()));
    bool ok = false;
    switch (PemoProfileGroupOf(prefix)) {
        case EPemoProfileGroup::Rectangle:
            ok = BuildRectangle(prefix, numbers, built);
            break;
        case EPemoProfileGroup::Circular:
            ok = BuildCircle(prefix, numbers, built);
            break;
        case EPemoProfileGroup::PlateGirder:
            ok = BuildPlateGirder(numbers, built);
            break;
        default:
            break;
    }
    if (!ok) built = SPemoBuiltProfile{};
    return ok;
}

// Centre lines are turned back into outer sizes by adding the wall: 2 * 4.6 + 0.8 = 10 cm is
// written as 100. Each form puts its numbers in the order its builder reads them, and a line count
// other than the builder's gives an empty name.
std::string PemoNameOfBuilt(int prefix, const SPemoBuiltProfile& built) {
    const auto& l = built.lines;
    const std::string text = PemoProfilePrefixText(prefix);
    switch (PemoProfileGroupOf(prefix)) {
        case EPemoProfileGroup::Rectangle: {
            if (l.size() != 4) return {};
            const double t = l[0].t1;
            const std::string a = Mm(2.0 * l[0].y2 + t), b = Mm(2.0 * l[1].z2 + t), tt = Mm(t);
            if (Is(prefix, "MSHq")) return text + " " + a + "x" + tt;
            if (Is(prefix, "MSHr")) return text + " " + b + "x" + a + "x" + tt;
            if (Is(prefix, "B1/B2/t=")) return text + a + "/" + b + "/" + tt;
            if (Is(prefix, "Bl.")) return text + " " + a + "/" + b;
            return text + a + "/" + b;
        }
        case EPemoProfileGroup::Circular: {
            if (l.size() != 36) return {};
            const double t = l[0].t1;
            const std::string d1 = Mm(2.0 * l[0].y1 + t), d2 = Mm(2.0 * l[8].z2 + t), tt = Mm(t);
            if (Is(prefix, "D=")) return text + d1;
            if (Is(prefix, "D1/D2=")) return text + d1 + "/" + d2;
            if (Is(prefix, "D1/D2/t=")) return text + d1 + "/" + d2 + "/" + tt;
            if (Is(prefix, "D/t=")) return text + d1 + "/" + tt;
            return text + " " + d1 + "/" + tt;
        }
        case EPemoProfileGroup::PlateGirder: {
            if (l.size() != 3) return {};
            const double t1 = l[0].t1, t2 = l[2].t1, h = l[2].z1 + t2 / 2.0;
            return text + " " + Mm(2.0 * l[0].y2) + "/" + Mm(t1) + "/" + Mm(2.0 * l[2].y2) + "/" + Mm(t2) +
                   "/" + Mm(2.0 * h) + "/" + Mm(l[1].t1);
        }
        default:
            return {};
    }
}

// Moves the profile along y until its smallest centre line coordinate is tmax, then adds its
// mirror image about y = 0. Lines from y = -5 to 5 with tmax = 1 move to 1 to 11, and the image
// covers -11 to -1.
std::vector<KVRWLine> PemoDoubleProfile(const std::vector<KVRWLine>& lines) {
    if (lines.empty()) return {};
    double xmin = lines[0].y1, ymin = lines[0].z1, ymax = lines[0].z1, tmax = 0.0;
    for (const KVRWLine& l : lines) {
        xmin = std::min({xmin, l.y1, l.y2});
        ymin = std::min({ymin, l.z1, l.z2});
        ymax = std::max({ymax, l.z1, l.z2});
        tmax = std::max({tmax, l.t1, l.t2});
    }
    const double shift = tmax - xmin;
    std::vector<KVRWLine> out;
    out.reserve(2 * lines.size() + 2);
    for (KVRWLine l : lines) {
        l.y1 += shift;
        l.y2 += shift;
        out.push_back(l);
        KVRWLine m = l;
        m.y1 = -l.y1;
        m.y2 = -l.y2;
        // The image keeps the direction from first to second end, so the two sides of the line
        // change places and their radii with them.
        std::swap(m.ra1, m.rb1);
        std::swap(m.ra2, m.rb2);
        out.push_back(m);
    }
    // Two lines without thickness, marked as kind 1, bridge the gap from -tmax to tmax at the
    // lowest and highest z.
    for (const double z : {ymin, ymax}) {
        KVRWLine joint = Wall(-tmax, z, tmax, z, 0.0);
        joint.kind = 1;
        out.push_back(joint);
    }
    return out;
}

// Keeps the half with the smaller z and returns as many lines as it got. ReplaceLines overwrites
// and appends but removes nothing, so a line left out here would stay in the profile uncut.
std::vector<KVRWLine> PemoHalveProfile(const std::vector<KVRWLine>& lines) {
    if (lines.empty()) return {};
    double ymin = lines[0].z1, ymax = lines[0].z1;
    for (const KVRWLine& l : lines) {
        ymin = std::min({ymin, l.z1, l.z2});
        ymax = std::max({ymax, l.z1, l.z2});
    }
    const double ymid = (ymin + ymax) / 2.0;
    std::vector<KVRWLine> out = lines;
    for (KVRWLine& l : out) {
        // A line wholly in the other half shrinks to a point at y = 0 on the cut. With flanges at
        // z = -10 and 10, the cut is at 0: the web then runs from -10 to 0 and the flange at 10
        // collapses.
        if (l.z1 >= ymid && l.z2 >= ymid) l.y1 = l.y2 = 0.0;
        l.z1 = std::min(l.z1, ymid);
        l.z2 = std::min(l.z2, ymid);
    }
    return out;
}

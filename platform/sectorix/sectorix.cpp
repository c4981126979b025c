#include "platform/sectorix/sectorix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kFy = 23.5;  // kN/cm2, S235
constexpr double kMillimetresPerCm = 10;

// A strip of the section across the bending axis: from s0 to s1, of constant width; or a
// concentrated area at s (a fillet) when width is 0.
struct Piece {
    // A concentrated area needs s0 equal to s1, since the searches for the extreme fibres read
    // both; area is ignored for a strip.
    double s0, s1, width, area;
};

double PieceArea(const Piece& p) {
    return p.width > 0 ? (p.s1 - p.s0) * p.width : p.area;
}

// Area of the pieces below the axis at s.
double AreaBelow(const std::vector<Piece>& pieces, double s) {
    double a = 0;
    for (const Piece& p : pieces) {
        if (p.width > 0)
            a += std::clamp(s - p.s0, 0.0, p.s1 - p.s0) * p.width;
        else if (p.s0 < s)
            a += p.area;
    }
    return a;
}

// Plastic modulus about the equal-area axis (found by bisection).
double PlasticModulus(const std::vector<Piece>& pieces) {
    double total = 0, lo = 1e300, hi = -1e300;
    for (const Piece& p : pieces) {
        total += PieceArea(p);
        lo = std::min(lo, p.s0), hi = std::max(hi, p.s1);
    }
    for (int i = 0; i < 200; ++i) {
        // Less than half the area lies below lo, at least half below hi. Where the sum jumps past
        // half at a concentrated area, the interval closes on that point.
        const double mid = (lo + hi) / 2;
        (AreaBelow(pieces, mid) < total / 2 ? lo : hi) = mid;
    }
    const double axis = (lo + hi) / 2;
    double w = 0;
    for (const Piece& p : pieces) {
        if (p.width == 0) {
            w += p.area * std::fabs(p.s0 - axis);
            continue;
        }
        // Integral of |s - axis| over the strip.
        const auto half = [&](double a, double b) { return (b - a) * (a + b) / 2 - axis * (b - a); };
        // Clamping splits the strip at the axis, or leaves one part empty when the axis lies
        // outside. Strip 0 to 2 of width 10, axis 5: below = 2, half(0, 2) = 2 - 10 = -8, so the
        // strip adds 80, its area 20 times the distance 4.
        const double below = std::clamp(axis, p.s0, p.s1);
        w += p.width * (-half(p.s0, below) + half(below, p.s1));
    }
    return w;
}

// Distance of the farther extreme fibre from the centroid of the pieces.
double FarFibre(const std::vector<Piece>& pieces) {
    double a = 0, moment = 0, lo = 1e300, hi = -1e300;
    for (const Piece& p : pieces) {
        const double area = PieceArea(p);
        a += area;
        moment += area * (p.width > 0 ? (p.s0 + p.s1) / 2 : p.s0);
        lo = std::min(lo, p.s0), hi = std::max(hi, p.s1);
    }
    const double c = a > 0 ? moment / a : 0;
    return std::max(c - lo, hi - c);
}

}  // namespace

int Sectorix(ZVHANDLE document, int) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE ref = ZVDOM_FindFirstChild(
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(root, "input"), "profile"), "sectorix");
    if (!ref) return 0;
    const auto get = [ref](const char* key) { return ZVDOM_GetDouble(ref, key); };
    const int ptyp = static_cast<int>(get("Ptyp"));
    const double A = get("A"), Iy = get("Ayy"), Iz = get("Azz");
    const double hs = get("hs"), ts = get("ts"), bo = get("bo"), to = get("to"), bu = get("bu"),
                 tu = get("tu");
    double r = 0;
    for (ZVHANDLE plate = ZVDOM_FindFirstChild(ref, "blech"); plate;
         plate = ZVDOM_FindNextChild(plate, "blech"))
        for (const char* key : {"r0", "r1", "r2", "r3"}) r = std::max(r, ZVDOM_GetDouble(plate, key));

    double Wy = 0, Wz = 0, Mply = 0, Mplz = 0, Npl = 0, Qply = 0, Qplz = 0;
    if (ptyp == 0) {
        // Across z from the top: flanges, clear web and the fillets as areas at their centroids.
        const double H = to + hs + tu, fillet = (1 - std::numbers::pi / 4) * r * r;
        // Distance of a fillet's centroid from the web and flange faces it touches, about 0.223 r;
        // r = 1.2 gives a fillet of 0.309 cm2 at e = 0.268 cm.
        const double e = r * (10 - 3 * std::numbers::pi) / (12 - 3 * std::numbers::pi);
        const std::vector<Piece> alongZ = {{0, to, bo, 0},
                                           {to, to + hs, ts, 0},
                                           {to + hs, H, bu, 0},
                                           {to + e, to + e, 0, 2 * fillet},
                                           {to + hs - e, to + hs - e, 0, 2 * fillet}};
        const double b = std::max(bo, bu);
        // Measured from the middle of the web. These strips overlap in y, which the sums allow
        // because each piece counts by itself.
        const std::vector<Piece> alongY = {{-bo / 2, bo / 2, to, 0},
                                           {-bu / 2, bu / 2, tu, 0},
                                           {-ts / 2, ts / 2, hs, 0},
                                           {-ts / 2 - e, -ts / 2 - e, 0, 2 * fillet},
                                           {ts / 2 + e, ts / 2 + e, 0, 2 * fillet}};
        Wy = Iy / FarFibre(alongZ);
        Wz = b > 0 ? Iz / (b / 2) : 0;
        // kN/cm2 times cm3 is kNcm, hence the 100: 1000 cm3 gives 235 kNm.
        Mply = PlasticModulus(alongZ) * kFy / 100;
        Mplz = PlasticModulus(alongY) * kFy / 100;
        Npl = A * kFy;
        Qplz = hs * ts * kFy / std::sqrt(3.0);
        Qply = (bo * to + bu * tu) * kFy / std::sqrt(3.0);
    } else if (ptyp == 2 && hs > 0 && ts > 0) {
        Wy = Iy / (hs / 2);
        Wz = Iz / (ts / 2);
    }

    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    const std::pair<const char*, double> values[] = {
        {"A", A},
        {"Iy", Iy},
        {"Iz", Iz},
        {"Wy", Wy},
        {"Wz", Wz},
        {"bo", bo * kMillimetresPerCm},
        {"bu", bu * kMillimetresPerCm},
        {"h", (hs + to + tu) * kMillimetresPerCm},
        {"to", to * kMillimetresPerCm},
        {"tu", tu * kMillimetresPerCm},
        {"s", ts * kMillimetresPerCm},
        {"It", get("Ito") + get("Itg")},
        {"Mply", Mply},
        {"Mplz", Mplz},
        {"Npl", Npl},
        {"Qply", Qply},
        {"Qplz", Qplz},
    };
    for (const auto& [key, value] : values) ZVDOM_SetDouble(result, key, value);
    // Also reached for section types whose moduli stay 0, so 1 does not mean that they were
    // computed.
    return 1;
}

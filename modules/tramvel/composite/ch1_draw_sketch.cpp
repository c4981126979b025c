// The sketch of each section type: its sizes (a size of exactly 0 takes the type's
// default), the layout grid, the partial sections as filled and outlined rectangles (steel
// profiles of the catalogue as their outlines) with their pick ids, their solids in 3D and,
// in the 3D view of one load entry, the stresses at the corners raised out of the section.
#include <algorithm>
#include <cmath>

#include "modules/tramvel/composite/ch1_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace h1draw {

namespace {

// Corners of the stress view as indexes into the grid: {x index, y index}.
using Corner = std::array<int, 2>;

// Ties a flat list of corner stresses to the layout grid. A grid point can stand in `corners` more
// than once, because two partial sections meeting there each have their own stress: in type 1 the
// point {0, 2} is entry 2 for the upper flange and entry 4 for the left web.
struct Relief {
    std::vector<Corner> corners;             // in the order of the load entry's corner stresses
    // Indexes into `corners`, not into the grid, with the first repeated at the end to close the
    // line. In type 0 {10, 11, 9, 8, 10} runs (0,0), (3,0), (3,1), (0,1) and back, which is the
    // lower flange.
    std::vector<std::array<int, 5>> closed;  // one closed outline per rectangle
    // A permutation of all indexes of `corners`, so a new corner has to be added here too or it
    // gets neither stem nor value.
    std::vector<int> stems;                  // the corners' order of stems and values
};

// The tables are built on the first call and live until the program ends, so the pointer may be
// kept. Types without a stress view give nullptr; the cases here have to match the types that
// Sketch() treats as stress view.
const Relief* ReliefOf(int type) {
    static const Relief kType0{
        {{0, 3}, {3, 3}, {0, 2}, {3, 2}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {0, 1}, {3, 1}, {0, 0}, {3, 0}},
        {{10, 11, 9, 8, 10}, {6, 7, 5, 4, 6}, {2, 3, 1, 0, 2}},
        {10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1}};
    static const Relief kType1{{{0, 3},
                                {3, 3},
                                {0, 2},
                                {3, 2},
                                {0, 2},
                                {1, 2},
                                {2, 2},
                                {3, 2},
                                {0, 1},
                                {1, 1},
                                {2, 1},
                                {3, 1},
                                {0, 1},
                                {3, 1},
                                {0, 0},
                                {3, 0}},
                               {{14, 15, 13, 12, 14}, {8, 9, 5, 4, 8}, {10, 11, 7, 6, 10}, {2, 3, 1, 0, 2}},
                               {14, 15, 12, 13, 8, 9, 4, 5, 10, 11, 6, 7, 2, 3, 0, 1}};
    // The web runs over the full height here, so its four corners lie on the outer edges at x[1]
    // and x[2] and share those points with the four boards: 5 rectangles give 20 entries.
    static const Relief kType2{
        {{0, 3}, {1, 3}, {1, 3}, {2, 3}, {2, 3}, {3, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2},
         {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}},
        {{14, 15, 11, 10, 14}, {18, 19, 13, 12, 18}, {16, 17, 3, 2, 16}, {6, 7, 1, 0, 6}, {8, 9, 5, 4, 8}},
        {14, 15, 10, 11, 18, 19, 12, 13, 16, 17, 2, 3, 6, 7, 1, 0, 8, 9, 4, 5}};
    static const Relief kType5{{{0, 3},
                                {1, 3},
                                {1, 3},
                                {2, 3},
                                {2, 3},
                                {3, 3},
                                {1, 2},
                                {2, 2},
                                {1, 1},
                                {2, 1},
                                {0, 0},
                                {1, 0},
                                {1, 0},
                                {2, 0},
                                {2, 0},
                                {3, 0}},
                               {{12, 13, 9, 8, 12}, {10, 11, 1, 0, 10}, {14, 15, 5, 4, 14}, {6, 7, 3, 2, 6}},
                               {12, 13, 8, 9, 10, 11, 0, 1, 14, 15, 4, 5, 6, 7, 2, 3}};
    switch (type) {
        case 0:
            return &kType0;
        case 1:
            return &kType1;
        case 2:
            return &kType2;
        case 5:
            return &kType5;
        default:
            return nullptr;
    }
}

// A steel profile of the catalogue whose outline can be drawn: both coordinate lists of
// one length and the point pairs that go with them.
bool HasOutline(const CBauteil& member) {
    // SteelOutline2D and SteelOutline3D hand raw pointers with this count to the plotters and take
    // the smallest coordinate in Shift, so they rely on this test having passed.
    const std::size_t n = member.KonturX.size();
    return n >= 3 && member.KonturY.size() == n && member.KonturPunkte.size() == 2 * n &&
           std::all_of(member.KonturX.begin(), member.KonturX.end(),
                       [](double v) { return std::isfinite(v); }) &&
           std::all_of(member.KonturY.begin(), member.KonturY.end(),
                       [](double v) { return std::isfinite(v); });
}

// Minus the smallest coordinate, the smallest taken together with 0.
double Shift(const std::vector<double>& values) {
    // Coordinates from -3 to 7 give 3, coordinates from 2 to 9 give 0: an outline is moved up to
    // the origin but never back to it. The list must not be empty, since the result of min_element
    // is dereferenced.
    return -std::min(0.0, *std::min_element(values.begin(), values.end()));
}

}  // namespace

// Only an exact 0 is replaced. Negative and non-finite sizes pass through into the grid, where
// Sketch() stops the non-finite ones.
float Drawing::Size(const CDouble& value, float fallback) const {
    const double v = value.GetValue();
    return v == 0.0 ? fallback : Narrow(v);
}

// `part` counts from 0, so 0 goes with m_Teil1 and 1 with m_Teil2 in the callers.
COLORREF Drawing::Colour(int part) const {
    return m_h.Teil(part).GetDrawColor();
}

// All fills come before all outlines, because neighbouring pieces share edges and a later fill
// would paint over half of an outline already drawn. The pick id is set again in the second pass
// so that the outline selects the same piece as its fill.
void Drawing::FillAndOutline(const std::vector<Piece>& pieces, bool colourPerOutline) {
    for (const Piece& p : pieces) {
        m_g2.SetPickId(p.id, 2);
        m_g2.SetPen(Colour(p.part), 0, 0, FALSE);
        m_g2.DrawRectangle(p.left, p.bottom, p.right, p.top);
    }
    if (!colourPerOutline) m_g2.SetPen(kBlack, 0, 3, FALSE);
    for (const Piece& p : pieces) {
        m_g2.SetPickId(p.id, 2);
        if (colourPerOutline) m_g2.SetPen(kBlack, 0, 3, FALSE);
        m_g2.DrawRectangle(p.left, p.bottom, p.right, p.top);
    }
}

void Drawing::Boxes(const std::vector<Piece>& pieces, COLORREF tag) {
    if (!ThreeD()) return;
    for (const Piece& p : pieces) {
        const COLORREF c = Colour(p.part) + tag;
        m_g3->SetPickId3D(p.id, static_cast<int>(c));
        m_g3->SetStyle3D(c, FALSE, "Arial", 14, 5.0f);
        // Two opposite corners, each as length, width, height. The section's face lies at 0 and
        // the body runs to -L, which leaves the positive side free for the raised stresses.
        const float corners[6] = {0, p.left, p.bottom, -L, p.right, p.top};
        m_g3->DrawBox3D(corners, TRUE, TRUE);
    }
}

void Drawing::SteelOutline2D(const CBauteil& member, int id1, float right, int id2, float left, double dy) {
    const COLORREF fill = member.GetDrawColor();
    const std::vector<double>& ox = member.KonturX;
    const std::vector<double>& oy = member.KonturY;
    const int n = static_cast<int>(ox.size());
    // With KonturX from -3 to 7 the shift is 3. For right = 10 the mirrored outline is moved by 7
    // and covers 0 to 10; for left = 20 the plain one is moved by 23 and covers 20 to 30. Both
    // profiles thus turn the side of their smallest x to the space between them.
    const double sx = Shift(ox);
    std::vector<double> mirrored(ox.size());
    std::transform(ox.begin(), ox.end(), mirrored.begin(), [](double v) { return -v; });
    m_g2.SetPickId(id1, 2);
    m_g2.SetPen(fill, 0, 0, FALSE);
    // Draws the filled outline, then the black one over it, and resets the transform so that later
    // pieces are again in section coordinates. It leaves the black pen set, so transform and fill
    // pen have to be set anew before each call.
    const auto outline = [&](const std::vector<double>& xs) {
        m_g2.DrawPolygon(n, xs.data(), oy.data());
        m_g2.SetPen(kBlack, 0, 3, FALSE);
        m_g2.DrawPolygon(n, xs.data(), oy.data());
        m_g2.SetTransform(0, 0, 1, 0, 0, 1);
    };
    m_g2.SetTransform(right - sx, dy, 1, 0, 0, 1);
    outline(mirrored);
    m_g2.SetTransform(left + sx, dy, 1, 0, 0, 1);
    m_g2.SetPickId(id2, 2);
    m_g2.SetPen(fill, 0, 0, FALSE);
    outline(ox);
}

// Uses the same offsets as SteelOutline2D, so solid and sketch coincide. Both members are extruded
// from one profile definition, and `colour` must already contain the stress view tag where one
// applies.
void Drawing::SteelOutline3D(const CBauteil& member, int id1, float right, int id2, float left, double dy,
                             COLORREF colour, bool turnSecond) {
    if (!ThreeD()) return;
    const auto sx = Narrow(Shift(member.KonturX));
    const auto yc = Narrow(dy);
    const int points = static_cast<int>(member.KonturX.size());
    m_g3->SetPickId3D(id1, static_cast<int>(colour));
    // The arms of the cross take the style first and turn the second arm; the webs of the
    // box run their second web the other way.
    if (turnSecond) m_g3->SetStyle3D(colour, FALSE, "Arial", 14, 5.0f);
    const int k = m_g3->DefineProfile3D(points, member.KonturPunkte.data());
    if (!turnSecond) m_g3->SetStyle3D(colour, FALSE, "Arial", 14, 5.0f);
    const float a1[3] = {0, right - sx, yc}, b1[3] = {-L, right - sx, yc};
    m_g3->DrawExtrusion3D(a1, b1, k, k, 0.0f);
    m_g3->SetPickId3D(id2, static_cast<int>(colour));
    const float a2[3] = {0, left + sx, yc}, b2[3] = {-L, left + sx, yc};
    if (turnSecond)
        m_g3->DrawExtrusion3D(a2, b2, k, k, 180.0f);
    else
        m_g3->DrawExtrusion3D(b2, a2, k, k, 0.0f);
}

namespace {

// The rectangles of the section types drawn as rectangles alone: pick id, partial section
// and the corners as indexes into the layout grid (left, bottom, right, top).
struct SPieceRow {
    int type, id, part;
    std::size_t left, bottom, right, top;
};
// The row order is the drawing order, and the ids are ten times (type + 1) plus a running number.
// Row 12 with the default sizes of type 0 takes x[1] = 5, y[1] = 10, x[2] = 15, y[2] = 30. Types 5
// and 6 have no rows because BoxSection and CrossSection draw them.
constexpr SPieceRow kPieceRows[] = {
    {0, 11, 0, 0, 0, 3, 1}, {0, 12, 1, 1, 1, 2, 2}, {0, 13, 0, 0, 2, 3, 3},                          //
    {1, 21, 0, 0, 0, 3, 1}, {1, 22, 1, 0, 1, 1, 2}, {1, 23, 1, 2, 1, 3, 2}, {1, 24, 0, 0, 2, 3, 3},  //
    {2, 31, 0, 0, 0, 1, 1}, {2, 32, 0, 0, 2, 1, 3}, {2, 33, 0, 2, 0, 3, 1}, {2, 34, 0, 2, 2, 3, 3},  //
    {2, 35, 1, 1, 0, 2, 3},                                                                          //
    {3, 41, 1, 1, 0, 2, 1}, {3, 42, 0, 0, 1, 3, 2},                                                  //
    {4, 51, 2, 1, 0, 4, 1}, {4, 52, 1, 2, 1, 3, 2}, {4, 53, 0, 0, 2, 5, 3},                          //
    {7, 81, 1, 0, 0, 1, 1}, {7, 82, 1, 2, 0, 3, 1}, {7, 83, 0, 0, 1, 3, 2},
};

}  // namespace

// Lays out the grid, checks it, draws the section and, for the stress view, adds the relief. False
// means that nothing was drawn: an unknown type returns silently, a grid that is not finite is
// reported through Fail.
bool Drawing::Sketch() {
    const bool stressView = m_kind == 5 && (m_type == 0 || m_type == 1 || m_type == 2 || m_type == 5);
    const COLORREF tag = stressView ? kStressViewTag : 0;
    if (!LayOut()) return false;
    // Checked before the first drawing call, so a bad size cannot leave half a sketch behind.
    if (!std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); }) ||
        !std::all_of(y.begin(), y.end(), [](float v) { return std::isfinite(v); })) {
        Fail(H1Text("Abmessungen nicht darstellbar"));
        return false;
    }
    m_laidOut = true;
    // the stress view shows a piece as long as the section is high
    if (stressView) L = y[3];
    if (m_type == 2 || m_type == 3 || m_type == 7) {
        m_g2.SetPickId(1, 0);
        m_g2.SetPen(DrawingColour(), 0, 0, FALSE);
    }
    if (m_type == 5) {
        BoxSection(tag);
    } else if (m_type == 6) {
        CrossSection();
    } else {
        std::vector<Piece> pieces;
        for (const SPieceRow& r : kPieceRows)
            if (r.type == m_type)
                pieces.push_back({r.id, r.part, x[r.left], y[r.bottom], x[r.right], y[r.top]});
        FillAndOutline(pieces, false);
        Boxes(pieces, tag);
    }
    // Tests for the 3D view here because StressRelief uses m_g3 without a check of its own.
    if (stressView && ThreeD()) StressRelief();
    return true;
}

// Fills x and y from the sizes, with unused places set to 0. The entries need not ascend: in type
// 0 a web of 20 on a flange of 10 gives x[1] = -5 and x[2] = 15.
bool Drawing::LayOut() {
    const CBauteil& p1 = m_h.m_Teil1;
    const CBauteil& p2 = m_h.m_Teil2;
    const CBauteil& p3 = m_h.m_Teil3;
    const auto half = [](float a) { return Narrow(a * 0.5); };
    switch (m_type) {
        case 0: {
            const float b1 = Size(p1.b, 20), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 20);
            x = {0, half(b1 - b2), half(b1 + b2), b1, 0, 0};
            y = {0, h1, h1 + h2, Narrow(h1 * 2.0 + h2)};
            return true;
        }
        // b1 is the overall width and the webs stand flush with its ends: the defaults give x = 0,
        // 10, 20, 30 and y = 0, 7.5, 22.5, 30.
        case 1: {
            const float b1 = Size(p1.b, 30), h1 = Size(p1.h, 7.5f), b2 = Size(p2.b, 10), h2 = Size(p2.h, 15);
            x = {0, b2, b1 - b2, b1, 0, 0};
            y = {0, h1, h1 + h2, Narrow(h2 + h1 * 2.0)};
            return true;
        }
        // Here h2 is the whole height and the boards lie within it, unlike types 0 and 1, where
        // the flange heights are added to h2. The defaults give y = 0, 10, 30, 40.
        case 2: {
            const float b1 = Size(p1.b, 10), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 40);
            x = {0, b1, b1 + b2, Narrow(b2 + b1 * 2.0), 0, 0};
            y = {0, h1, h2 - h1, h2};
            return true;
        }
        case 3: {
            const float b1 = Size(p1.b, 30), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 20);
            x = {0, half(b1 - b2), half(b1 + b2), b1, 0, 0};
            y = {0, h2, h2 + h1, 0};
            return true;
        }
        // The only type that uses all six x places, so its upper flange ends at x[5] and not at
        // x[3]. The defaults give x = 0, 5, 10, 20, 25, 30, with m_Teil3 as the lower flange
        // between x[1] and x[4].
        case 4: {
            const float b1 = Size(p1.b, 30), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 20),
                        b3 = Size(p3.b, 20), h3 = Size(p3.h, 7.5f);
            x = {0, half(b1 - b3), half(b1 - b2), half(b1 + b2), half(b1 + b3), b1};
            y = {0, h3, h3 + h2, h3 + h2 + h1};
            return true;
        }
        // b1 is the clear width between the webs, not the overall width as in type 1: the defaults
        // give x = 0, 5, 25, 30.
        case 5: {
            const float b1 = Size(p1.b, 20), h1 = Size(p1.h, 10), b2 = Size(p2.b, 5), h2 = Size(p2.h, 40);
            x = {0, b2, b1 + b2, Narrow(b1 + 2.0 * b2), 0, 0};
            y = {0, h1, h2 - h1, h2};
            return true;
        }
        case 6: {
            const float b1 = Size(p1.b, 10), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 40);
            // The distance from the web's top down to the arms' upper edge. It has no default, so
            // 0 puts both level; with h2 = 40, h1 = 10 and e = 5 the arms lie between 25 and 35.
            const auto e = Narrow(m_h.m_e.GetValue());
            x = {0, b1, b1 + b2, Narrow(b2 + 2.0 * b1), 0, 0};
            y = {0, (h2 - e) - h1, h2 - e, h2};
            return true;
        }
        case 7: {
            const float b1 = Size(p1.b, 40), h1 = Size(p1.h, 10), b2 = Size(p2.b, 10), h2 = Size(p2.h, 30);
            x = {0, b2, b1 - b2, b1, 0, 0};
            y = {0, h2, h2 + h1, 0};
            return true;
        }
        default:
            return false;
    }
}

// Two webs, timber or a steel profile's outline, between two flanges.
void Drawing::BoxSection(COLORREF tag) {
    const CBauteil& p2 = m_h.m_Teil2;
    const std::vector<Piece> webs = {{61, 1, x[0], y[0], x[1], y[3]}, {64, 1, x[2], y[0], x[3], y[3]}};
    const std::vector<Piece> flanges = {{62, 0, x[1], y[0], x[2], y[1]}, {63, 0, x[1], y[2], x[2], y[3]}};
    m_g2.SetPickId(1, 0);
    m_g2.SetPen(DrawingColour(), 0, 0, FALSE);
    const bool outline = CH1::IsSteelProfile(p2) && HasOutline(p2);
    // A profile without a usable outline is reported, but the drawing goes on with plain
    // rectangles.
    if (CH1::IsSteelProfile(p2) && !outline) Fail(H1Text("Kontur des Stahlprofils") + " Q2");
    // centred on the webs' mid-height
    const double dy = outline ? (y[0] + y[3]) / 2 - (p2.h.GetValue() / 2.0 - Shift(p2.KonturY)) : 0;
    if (outline)
        SteelOutline2D(p2, 61, x[1], 64, x[2], dy);
    else
        FillAndOutline(webs, true);
    FillAndOutline(flanges, true);
    Boxes(flanges, tag);
    if (outline)
        SteelOutline3D(p2, 61, x[1], 64, x[2], dy, Colour(1) + tag, false);
    else
        Boxes(webs, tag);
}

// A web between two arms, timber or a steel profile's outline.
void Drawing::CrossSection() {
    const CBauteil& p1 = m_h.m_Teil1;
    const std::vector<Piece> arms = {{71, 0, x[0], y[1], x[1], y[2]}, {72, 0, x[2], y[1], x[3], y[2]}};
    const std::vector<Piece> web = {{73, 1, x[1], y[0], x[2], y[3]}};
    m_g2.SetPickId(1, 0);
    m_g2.SetPen(DrawingColour(), 0, 0, FALSE);
    const bool outline = CH1::IsSteelProfile(p1) && HasOutline(p1);
    if (CH1::IsSteelProfile(p1) && !outline) Fail(H1Text("Kontur des Stahlprofils") + " Q1");
    // hanging from the arms' upper edge
    const double dy = outline ? y[2] - p1.h.GetValue() + Shift(p1.KonturY) : 0;
    if (outline) {
        SteelOutline2D(p1, 71, x[1], 72, x[2], dy);
        FillAndOutline(web, false);
        SteelOutline3D(p1, 71, x[1], 72, x[2], dy, Colour(0), true);
    } else {
        // All three pieces go through one call so that no fill covers a neighbour's outline.
        std::vector<Piece> all = arms;
        all.push_back(web.front());
        FillAndOutline(all, false);
        Boxes(arms, 0);
    }
    Boxes(web, 0);
}

void Drawing::StressRelief() {
    const Relief* relief = ReliefOf(m_type);
    const CH1Load* entry = LoadEntry();
    if (!relief || !entry) return;
    // the corners and the reference value after them (older results have none)
    const std::vector<double>& sz = entry->SzEcke;
    const std::size_t corners = relief->corners.size();
    // Also protects the indexing below: type 0 needs 12 corner stresses and the reference, 13
    // values in all.
    if (sz.size() != corners + 1) {
        Fail(H1Text("keine Eckspannungen des Lastfalls"));
        return;
    }
    // The reference is left out of this test, because an unusable one is replaced below and does
    // not stop the drawing.
    if (!std::all_of(sz.begin(), sz.begin() + static_cast<std::ptrdiff_t>(corners),
                     [](double v) { return std::isfinite(v); })) {
        Fail(H1Text("Eckspannungen ungültig"));
        return;
    }
    // The reference value stands 10 out of the section; without one the largest corner
    // stress does, and a section without stresses stays flat.
    double largest = 0;
    for (std::size_t i = 0; i < corners; ++i) largest = std::max(largest, std::abs(sz[i]));
    // A reference so small that the largest stress would leave the float range is dropped as well.
    // The sign is kept: with -5 the scale is -2 and a stress of -4 stands 8 out of the face, while
    // +4 goes 8 into the body.
    double reference = sz.back();
    if (!std::isfinite(reference) || reference == 0 || !std::isfinite(Narrow(10.0 / reference * largest)))
        reference = largest;
    const float s = reference == 0 ? 0.0f : Narrow(10.0 / reference);
    // Writes three floats in the axis order of Boxes: the scaled stress along the length, then the
    // corner's x and y from the grid.
    const auto point = [&](int i, float* out) {
        const Corner& c = relief->corners[static_cast<std::size_t>(i)];
        out[0] = s * Narrow(sz[static_cast<std::size_t>(i)]);
        out[1] = x[static_cast<std::size_t>(c[0])];
        out[2] = y[static_cast<std::size_t>(c[1])];
    };
    m_g3->SetStyle3D(kBlack, FALSE, "Arial", 14, 2.0f);
    for (const auto& ring : relief->closed) {
        float pts[15];
        for (int k = 0; k < 5; ++k) point(ring[static_cast<std::size_t>(k)], pts + 3 * k);
        m_g3->DrawPolyline3D(5, pts);
    }
    // Each stem runs from the raised point back to the same corner on the face at 0. The text sits
    // at the raised end and shows the stress itself, not its scaled length.
    for (int i : relief->stems) {
        float pts[6];
        point(i, pts);
        pts[3] = 0;
        pts[4] = pts[1];
        pts[5] = pts[2];
        m_g3->DrawPolyline3D(2, pts);
        m_g3->DrawText3D(pts, Format("%.3lf", sz[static_cast<std::size_t>(i)]));
    }
}

// The diagrams and the chart come after the sketch and only if it succeeded, since StressDiagrams
// takes its positions from the x and y laid out there. Kind 5 needs no branch, as its relief is
// part of Sketch().
void Drawing::DrawType() {
    if (!Sketch()) return;
    if (m_kind == 1 || m_kind == 2)
        StressDiagrams();
    else if (m_kind == 3)
        UtilisationChart();
}

// False for a type out of range and for the stress view. The type list repeats the one in Sketch()
// and has to change with it; kind 5 of the other types still has dimensions.
bool Drawing::DrawsDimensions() const {
    if (m_type < 0 || m_type >= CH1::kTypeCount) return false;
    const bool stressViewType = m_type == 0 || m_type == 1 || m_type == 2 || m_type == 5;
    return !(stressViewType && m_kind == 5);
}

}  // namespace h1draw

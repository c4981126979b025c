// How a fastener group draws itself: the section through the joined members along one row
// direction, the layout plan of all fasteners end-on, and the fasteners as bodies in 3D.
// Sizes of washers and nuts come from the bolt tables, the radius from the chosen
// fastener; lengths cm.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "connection/design/design_helpers.h"
#include "connection/design/verbind.h"
#include "framework/helpers/trig_rounding.h"
#include "framework/materials/mate_handler.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// A circle becomes a 25-sided polygon, one corner every 14.4 degrees.
constexpr int kRoundProfilePoints = 25;
// Indexed like the axes in SetGroupAxes: along the first member, across it, normal.
constexpr COLORREF kAxisColours[3] = {0, RGB(180, 133, 69), RGB(58, 110, 135)};

// Washer, nut and end sizes of the chosen fastener (cm).
struct BoltSizes {
    double washerRadius = 0;
    // Zero means the tables give no second size; Draw2D then falls back on the shank radius.
    double secondRadius = 0;
    double washerThickness = 0;
    // Draw2D uses this height twice, for the nut and again for the bolt end standing out beyond
    // it.
    double headHeight = 0;
    double acrossFlats = 0;
    double acrossCorners = 0;
    // Kept as text because DrawFastener3D takes a diameter as text and converts it itself.
    std::string washerText;
};

BoltSizes ReadBoltSizes(const CVerbind& group) {
    BoltSizes b;
    std::string second;
    float w = 0, n = 0, f = 0, e = 0, last = 0;
    group.GetBoltGeometry(&b.washerText, &second, &w, &n, &f, &e, &last);
    // The table holds a diameter in mm; dividing by 20 halves it and turns it into cm, so 44 gives
    // 2.2.
    b.washerRadius = conndesign::Number(b.washerText) / 20;
    b.secondRadius = conndesign::LastTwo(second) / 20;
    b.washerThickness = w;
    b.headHeight = n;
    b.acrossFlats = f;
    b.acrossCorners = e;
    return b;
}

// An axis-parallel rectangle of the section as a four-point polygon.
void Box2D(CPlotarin2D& g, double x1, double y1, double x2, double y2) {
    const double xs[4] = {x1, x2, x2, x1};
    const double ys[4] = {y1, y1, y2, y2};
    g.DrawPolygon(4, xs, ys);
}

// The six corners of a nut seen end-on, about (x, y).
void Hexagon(double x, double y, double flats, double corners, double xs[6], double ys[6]) {
    // Two flats stand upright at plus and minus flats / 2, and the corners point up and down. In a
    // regular hexagon a side is half the width across corners, so the upright sides end at plus
    // and minus corners / 4.
    const double px[6] = {flats / 2, 0, -flats / 2, -flats / 2, 0, flats / 2};
    const double py[6] = {corners / 4, corners / 2, corners / 4, -corners / 4, -corners / 2, -corners / 4};
    for (int k = 0; k < 6; ++k) {
        xs[k] = x + px[k];
        ys[k] = y + py[k];
    }
}

// Positions are computed in double and narrowed only here, at the hand-over to the 3D interface.
std::array<float, 3> Point(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// A body swept along x from x1 to x2 at (y, z) with one profile at both ends.
void SweepAlongX(CPlotarin3D& g, double x1, double x2, double y, double z, int profile) {
    // Both ends share y and z, so the body runs exactly along x; x1 and x2 must already include
    // the draw scale.
    const std::array<float, 3> a = Point(x1, y, z);
    const std::array<float, 3> b = Point(x2, y, z);
    g.DrawExtrusion3D(a.data(), b.data(), profile, profile, 0.0f);
}

// The group's axes from the members' angles: along the first, across it and the normal,
// turned over for a mirrored group; each drawn 100 long where asked for.
void SetGroupAxes(CPlotarin3D& g, const std::array<float, 3>& origin, double angle1, double angle2,
                  bool mirrored, bool withAxes, double scale) {
    const double c1 = std::cos(angle1), s1 = std::sin(angle1), c2 = std::cos(angle2), s2 = std::sin(angle2);
    // Only the normal changes sign, so a mirrored group has left-handed axes while its first two
    // directions stay as they were.
    const double sign = mirrored ? -1.0 : 1.0;
    const std::array<float, 3> axes[3] = {
        Point(RoundTo(c1 * c2, 5), RoundTo(s1 * c2, 5), RoundTo(s2, 5)),
        Point(RoundTo(-s1, 5), RoundTo(c1, 5), 0),
        Point(sign * RoundTo(-c1 * s2, 5), sign * RoundTo(-s1 * s2, 5), sign * RoundTo(c2, 5))};
    // The axis lines are given in the surrounding coordinates, origin plus 100 times the
    // direction, so they have to be drawn before SetAxes3D switches to the group's own system.
    if (withAxes) {
        for (int k = 0; k < 3; ++k) {
            g.SetStyle3D(kAxisColours[k], FALSE, "Arial", 14, 0.0f);
            const float line[6] = {origin[0],
                                   origin[1],
                                   origin[2],
                                   origin[0] + 100 * axes[k][0],
                                   origin[1] + 100 * axes[k][1],
                                   origin[2] + 100 * axes[k][2]};
            g.DrawPolyline3D(2, line);
        }
    }
    g.SetAxes3D(origin.data(), axes[0].data(), axes[1].data(), axes[2].data(), scale == 0 ? TRUE : FALSE);
}

// The profiles of a fastener's ends: the square washer where the group gives one, the nut.
struct SEndProfiles {
    int washer = 0;
    int nut = 0;
};

SEndProfiles EndProfiles(CPlotarin3D& g, const CVerbind& group, const BoltSizes& bolt, double s) {
    SEndProfiles p;
    // Without a washer of its own the group leaves this profile at 0; DrawEnds3D tests the same
    // member and then draws a round washer without using it.
    if (group.m_nWasher != 0) {
        // usb is the full side of the square, and the profile reaches half of it to each side of
        // the axis. The draw scale goes in here because profiles carry their final size.
        const float half = static_cast<float>(group.usb.GetValue() / 2 * s);
        const float square[8] = {half, half, -half, half, -half, -half, half, -half};
        p.washer = g.DefineProfile3D(4, square);
    }
    double xs[6], ys[6];
    Hexagon(0, 0, bolt.acrossFlats, bolt.acrossCorners, xs, ys);
    float hexagon[12];
    for (int k = 0; k < 6; ++k) {
        hexagon[2 * k] = static_cast<float>(xs[k] * s);
        hexagon[2 * k + 1] = static_cast<float>(ys[k] * s);
    }
    p.nut = g.DefineProfile3D(6, hexagon);
    return p;
}

// Washers, then nuts or heads, at both ends of the fastener from x1 to x2, going outwards.
void DrawEnds3D(CPlotarin3D& g, CVerbind& group, const BoltSizes& bolt, const SEndProfiles& profiles,
                double x1, double x2, double y, double z) {
    const double s = group.m_dDrawScale;
    // Only washer setting 1 brings its own thickness usd. Any other non-zero setting still gets
    // the square outline, but with the thickness from the bolt table.
    const double w = group.m_nWasher == 1 ? group.usd.GetValue() : bolt.washerThickness;
    // The directions point outwards only if x1 is the smaller end. With x2 = 5, w = 0.6, a head
    // height of 1.3 and scale 1, the washer runs from 5 to 5.6 and the nut from there to 6.9.
    for (const auto& [edge, dir] : {std::pair{x1, -1.0}, std::pair{x2, 1.0}}) {
        const double washerEnd = edge + dir * w * s;
        if (group.m_nWasher != 0) {
            SweepAlongX(g, edge, washerEnd, y, z, profiles.washer);
        } else {
            const std::array<float, 3> p = Point(edge, y, z);
            const std::array<float, 3> q = Point(washerEnd, y, z);
            // The washer's diameter text turns the fastener routine into one for a flat disc; an
            // empty text would give it the shank radius.
            group.DrawFastener3D(&g, p.data(), q.data(), bolt.washerText);
        }
        SweepAlongX(g, washerEnd, washerEnd + dir * bolt.headHeight * s, y, z, profiles.nut);
    }
}

}  // namespace

// Works in a local system whose x runs through the members, with 0 at mid-thickness and the outer
// faces at -h and h, and whose y runs along the fastener row. SetTransform places and turns this
// system, so everything below uses local coordinates only.
void CVerbind::Draw2D(CPlotarin2D* graph, float x0, float y0, double angle, bool alongGrain, bool mirrored) {
    if (!graph) return;
    // Has to come before the test of Anz, which would otherwise judge an outdated count.
    UpdateCount();
    if (Anz == 0) return;
    CPlotarin2D& g = *graph;
    g.SetTransform(x0, y0, std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    g.SetPen(static_cast<COLORREF>(m_nDrawColor), 0, 0, FALSE);
    // An index of -1 is replaced by 0 before sizes are read. The group keeps this choice after
    // drawing.
    if (m_nKind == -1) m_nKind = 0;
    if (m_nDiameter == -1) m_nDiameter = 0;

    const float total = GetTotalThickness();
    // Without any thickness the section is drawn 20 thick, the same substitute as in Draw3D.
    const double h = total == 0 ? 10.0 : total / 2.0;
    // Position of the first joint from mid-thickness. With Breite1 = 6 and a total of 16, h is 8
    // and the joint lies at -2, or at 2 when mirrored.
    const double joint = mirrored ? h - Breite1 : Breite1 - h;
    const double spacing = alongGrain ? aup.GetValue() : aus.GetValue();
    const double start = alongGrain ? arp.GetValue() : ars.GetValue();
    const int count = alongGrain ? AnzF : AnzS;
    // Nails are drawn with twice their radius, here as in the layout and in 3D, so their width
    // must not be read off as true size.
    const double r = IsNail() ? 2 * GetRadius() : GetRadius();
    const BoltSizes bolt = ReadBoltSizes(*this);
    const bool screw = IsScrew();
    // In systems 10 and 11 a screw enters from one side, so only that face gets a washer and a
    // head.
    const bool oneHead = screw && (Sys == 10 || Sys == 11);
    double v[6] = {0, 0, 0, 0, 0, 0};
    if (IsConnector()) LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    const std::string type = TypeText();
    // The trailing blank belongs to the type text; without it the comparison would fail.
    const bool squareConnector = type == "C3 " || type == "C4 ";

    for (int k = 0; k < count; ++k) {
        const double p = start + k * spacing;
        const auto shank = [&](double a, double b) { Box2D(g, a, p - r, b, p + r); };
        if (screw) {
            const double length = GetScrewLength(Breite1, 2 * r);
            // The screw is measured from the face it enters, not from the joint. With h = 8 and a
            // length of 12 it runs from -8 to 4, mirrored from -4 to 8.
            if (mirrored)
                shank(h - length, h);
            else
                shank(-h, length - h);
            // The remaining systems get a second screw from the opposite face at the same row
            // position, so the two overlap when their lengths add up to more than the total
            // thickness.
            if (Sys != 10 && Sys != 11) {
                if (mirrored)
                    shank(-h, length - h);
                else
                    shank(h - length, h);
            }
        } else if (Sys == 31 || Sys == 32) {
            // The shank keeps its length of 2h but is shifted by h, ending at mid-thickness.
            shank(-2 * h, 0);
        } else {
            shank(-h, h);
        }
        // Skips the connector below as well as the ends.
        if (IsGluedIn()) continue;
        if (!IsDowel()) {
            // Washer, nut or head and the bolt's end, going outwards from each face.
            for (const double face : {-1.0, 1.0}) {
                // The head sits on the face the screw starts from: -h normally, h when mirrored.
                if (oneHead && face != (mirrored ? 1.0 : -1.0)) continue;
                // Each part starts where the one before ended. With h = 8, a washer of 0.6 and a
                // nut of 1.3, the edges on the positive side are 8, 8.6, 9.9 and 11.2.
                const double e0 = face * h;
                const double e1 = e0 + face * bolt.washerThickness;
                const double e2 = e1 + face * bolt.headHeight;
                const double e3 = e2 + face * bolt.headHeight;
                const double endHalf = bolt.secondRadius != 0 ? bolt.secondRadius : r;
                Box2D(g, e0, p - bolt.washerRadius, e1, p + bolt.washerRadius);
                Box2D(g, e1, p - bolt.acrossCorners / 2, e2, p + bolt.acrossCorners / 2);
                Box2D(g, e2, p - endHalf, e3, p + endHalf);
            }
        }
        if (IsConnector()) {
            // The factor 0.05 halves a size and converts mm to cm, so 22 gives 1.1 to each side of
            // the joint.
            const double halfThick = squareConnector ? 1.4 : v[4] * 0.05;
            const double halfWidth = squareConnector ? (alongGrain ? 6.5 : 3.65) : v[5] * 0.05;
            Box2D(g, joint - halfThick, p - halfWidth, joint + halfThick, p + halfWidth);
            // These systems have a second joint, taken as the mirror image of the first about
            // mid-thickness.
            if (Sys > 19 && Sys != 23)
                Box2D(g, -joint - halfThick, p - halfWidth, -joint + halfThick, p + halfWidth);
        }
    }
    // The transform stays with the graph, so it is set back to identity; later drawing would
    // otherwise be moved and turned too.
    g.SetTransform(0, 0, 1, 0, 0, 1);
}

// Draws from the coordinates already stored in KXG and KYG and, unlike the section, neither
// updates the count nor sets a transform. Whoever changes the group must compute the coordinates
// first.
void CVerbind::DrawLayout(CPlotarin2D* graph, int colour) {
    if (!graph) return;
    CPlotarin2D& g = *graph;
    const BoltSizes bolt = ReadBoltSizes(*this);
    const double r = IsNail() ? 2 * GetRadius() : GetRadius();
    const bool connector = IsConnector();
    const std::string type = TypeText();
    const bool squareConnector = connector && (type == "C3 " || type == "C4 ");
    double q = r;
    if (connector) {
        const CMateObj entry = ConnectorEntry();
        // The two table entries differ in unit: dd is a diameter in mm, dc one in cm. So 65 under
        // dd and 6.5 under dc both give a radius of 3.25.
        q = Norm == 0 ? conndesign::Number(entry.GetProperty("dd")) / 20
                      : conndesign::Number(entry.GetProperty("dc")) / 2;
    }
    const bool plainWasher = !IsGluedIn() && !IsDowel();
    const auto symbol = [&](double x, double y) {
        if (squareConnector)
            g.DrawRectangle(x - 6.5, y - 3.65, x + 6.5, y + 3.65);
        else
            g.DrawArc(x, y, x + q, y, x + q, y);
    };
    // Coordinates a caller has not computed yet are not drawn.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Anz, 0)), KXG.size(), KYG.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const double x = KXG[i];
        const double y = KYG[i];
        // A fastener beyond the end of the mask counts as active, so an empty mask means that all
        // are.
        const bool active = i >= m_ActiveMask.size() || m_ActiveMask[i];
        // Switched-off fasteners appear only while numbering, when they must stay pickable to be
        // switched on again.
        if (!active && !m_bNumbering) continue;
        // Pick ids start at 1, so the fastener's index is the id less one.
        if (m_bNumbering) g.SetPickId(static_cast<int>(i) + 1, 2);
        if (m_nWasher != 0) {
            g.SetPen(static_cast<COLORREF>(m_nDrawColor), 0, active ? 0 : 3, FALSE);
            const double half = usb.GetValue() / 2;
            g.DrawRectangle(x - half, y - half, x + half, y + half);
        } else if (active && plainWasher) {
            g.SetPen(static_cast<COLORREF>(colour), 0, 0, FALSE);
            g.DrawArc(x, y, x + bolt.washerRadius, y, x + bolt.washerRadius, y);
            g.SetPen(static_cast<COLORREF>(m_nDrawColor), 0, 0, FALSE);
            double xs[6], ys[6];
            Hexagon(x, y, bolt.acrossFlats, bolt.acrossCorners, xs, ys);
            g.DrawPolygon(6, xs, ys);
        }
        // Set again because the washer branch may have changed colour and style. A connector
        // symbol gets pen style 3 even when active, as an inactive fastener does.
        g.SetPen(static_cast<COLORREF>(colour), 0, active && !connector ? 0 : 3, FALSE);
        symbol(x, y);
    }
}

// Start and end must already be scaled, since only the cross-section is scaled here. An empty text
// selects the fastener's own radius, any other text is a diameter in mm.
void CVerbind::DrawFastener3D(CPlotarin3D* graph, const float start[3], const float end[3],
                              const std::string& diameterText) {
    if (!graph || !start || !end) return;
    const double radius = diameterText.empty() ? (IsNail() ? 2 * GetRadius() : GetRadius())
                                               : conndesign::Number(diameterText) / 20;
    std::array<float, 2 * kRoundProfilePoints> xy{};
    for (int k = 0; k < kRoundProfilePoints; ++k) {
        // The last point lies at 345.6 degrees; the first is not repeated, so closing the outline
        // is left to the profile.
        const double t = 2 * std::numbers::pi * k / kRoundProfilePoints;
        xy[static_cast<std::size_t>(2 * k)] = static_cast<float>(std::cos(t) * radius * m_dDrawScale);
        xy[static_cast<std::size_t>(2 * k + 1)] = static_cast<float>(std::sin(t) * radius * m_dDrawScale);
    }
    const int profile = graph->DefineProfile3D(kRoundProfilePoints, xy.data());
    graph->DrawExtrusion3D(start, end, profile, profile, 0.0f);
}

// The bodies run along x through the members, and the layout coordinates become y and z. All
// lengths are multiplied by the draw scale before they reach the graph.
void CVerbind::Draw3D(CPlotarin3D* graph, double angle1, double angle2, double offset, bool withAxes) {
    if (!graph) return;
    CPlotarin3D& g = *graph;
    UpdateCount();
    if (m_nKind == -1) m_nKind = 0;
    if (m_nDiameter == -1) m_nDiameter = 0;
    const double s = m_dDrawScale;
    const std::array<float, 3> origin = Point(m_dDrawX, m_dDrawY, m_dDrawZ);
    // When only fasteners are wanted, the axes the caller has set stay in force, both here and at
    // the end.
    if (!m_bFastenersOnly) SetGroupAxes(g, origin, angle1, angle2, m_bDrawMirrored != 0, withAxes, s);
    double total = GetTotalThickness();
    if (total == 0) {
        total = 20;
        // The caller's offset is replaced too, so the substitute thickness always reaches from 0
        // to 20.
        offset = 10;
    }
    // Comes after SetGroupAxes, which leaves the colour of its last axis line behind.
    g.SetStyle3D(static_cast<COLORREF>(m_nTextColor), FALSE, "Arial", 14, 0.0f);
    const BoltSizes bolt = ReadBoltSizes(*this);
    const bool screw = IsScrew();
    const bool withEnds = !IsGluedIn() && !IsDowel();
    // Defined once before the loop and shared by all fasteners of the group.
    const SEndProfiles profiles = withEnds ? EndProfiles(g, *this, bolt, s) : SEndProfiles{};
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(Anz, 0)), KXG.size(), KYG.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (i < m_ActiveMask.size() && !m_ActiveMask[i]) continue;
        const double y = s * KXG[i];
        const double z = s * KYG[i];
        // The shank stands out 0.1 beyond each face. With a total of 16, an offset of 8 and scale
        // 1 it runs from -0.1 to 16.1.
        const double x1 = (-total / 2 - 0.1 + offset) * s;
        double x2 = (total / 2 + 0.1 + offset) * s;
        // In these systems a screw stops at mid-thickness instead of passing through.
        if (screw && Sys != 20 && Sys != 21 && Sys != 23) x2 = offset * s;
        const std::array<float, 3> a = Point(x1, y, z);
        const std::array<float, 3> b = Point(x2, y, z);
        DrawFastener3D(&g, a.data(), b.data(), "");
        if (withEnds) DrawEnds3D(g, *this, bolt, profiles, x1, x2, y, z);
    }
    if (!m_bFastenersOnly) {
        // Turns the axes back to the unrotated directions, so that later bodies do not inherit the
        // group's angles.
        const std::array<float, 3> ex = Point(s, 0, 0), ey = Point(0, s, 0), ez = Point(0, 0, s);
        g.SetAxes3D(origin.data(), ex.data(), ey.data(), ez.data(), s == 0 ? TRUE : FALSE);
    }
}

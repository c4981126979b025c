// The roof's notched support (a rafter notched over an intermediate purlin of timber or steel)
// and the anchors of the rafter supports, which the ridge point draws as well.
#include <cmath>
#include <numbers>
#include <string>

#include "connection/design/dach_anker.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"
#include "framework/values/cdouble.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_anchor_draw {

// Which anchor a side code names: the notched support's (-1, and -5 on the rafter's far face),
// the left rafter's (1, 4, 5, 8) or the right one's (any other); the rafter and purlin records
// it stands on, and the code its placement takes (the far-face copy of -1 is placed as 5).
struct SSide {
    int side;
    std::size_t rafter, purlin;
    int placed;
};

SSide SideOf(int position) {
    if (position == -1 || position == -5) return {0, 0, 1, -position};
    if (position == 1 || position == 4 || position == 5 || position == 8) return {1, 0, 4, position};
    return {2, 1, 4, position};
}

// The anchor of a side code as the detail chose it (with its last result when asked), the
// notch depth it stands on and the rafter's values for its placement.
struct SAnchor {
    CDachAnker anchor;
    SSide side;
    double notchDepth = 0;
};

// False when nothing is to be drawn: the anchor is not verified or names no formed part the
// catalogue holds. The position is only read: the anchor gets no result element to write into.
bool ReadAnchor(CAnschlussDraw& d, SAnchor& a, ZVHANDLE input, ZVHANDLE result, int position,
                bool readResult) {
    a.side = SideOf(position);
    a.notchDepth = d.GetNotchDepth(input, result, position, readResult);
    const SSide& s = a.side;
    CDachAnker& anchor = a.anchor;
    anchor.SetParameters(d.m_bNachweis != 0, d.m_bNative != 0, d.Norm, d.NAD, s.side, a.notchDepth, "", 0);
    anchor.SetMembers(d.Bauteile[s.rafter], d.Bauteile[s.purlin]);
    anchor.SetElements(d.m_hInput, d.m_bNative != 0 ? input : d.m_hInput, d.m_hLoads, 0);
    anchor.ReadData(ZVDOM_GetDouble(ZVDOM_GetRootElement(ZVDOM_GetDocument(d.m_hInput)), "version"));
    if (readResult) {
        const char* child = ZVDOM_FindFirstChild(result, "Anker") != 0 ? "Anker"
                            : s.side == 1                              ? "Anker_links"
                                                                       : "Anker_rechts";
        anchor.Choice().ReadResult(result, child);
    }
    if (!anchor.Choice().nach) return false;
    return anchor.IsScrews() || anchor.FormedPart().HasType();
}

// The rafter's height above the support and its pitch, with the defaults of a rafter record
// that gives none.
struct SRafter {
    double above;  // height less the notch
    double width;
    double s, c;  // sine and cosine of the pitch
};

SRafter RafterOf(const CBauteil& rafter, double notchDepth) {
    const double h = rafter.h.GetValue(), b = rafter.b.GetValue();
    double a = rafter.WinkG.GetValue() * std::numbers::pi / 180.0;
    if (a == 0 || !std::isfinite(a)) a = std::numbers::pi / 4;
    return {(h != 0 && std::isfinite(h) ? h : 20.0) - notchDepth, b != 0 && std::isfinite(b) ? b : 10.0,
            std::sin(a), std::cos(a)};
}

}  // namespace roof_anchor_draw

double CAnschlussDraw::GetNotchDepth(ZVHANDLE input, ZVHANDLE result, int position, bool readResult) {
    const bool left = position == 1 || position == 4 || position == 5 || position == 8;
    double t = 0;
    if (readResult && m_bNachweis == 0) {
        // the designed depth; a detail's result holds it in its envelope set, a ridge point's
        // per rafter
        if (ZVDOM_DoesAttributeExist(result, "v38")) {
            t = ZVDOM_GetDouble(result, "v38");
        } else {
            const ZVHANDLE set = ZVDOM_FindFirstChild(result, "LF_0");
            const bool notch = position == -1 || position == -5;
            t = ZVDOM_GetDouble(notch ? set : ZVDOM_FindFirstChild(set, left ? "links" : "rechts"), "v38");
        }
    } else if (m_bNative != 0) {
        const char* key = position == -1 || position == -5 ? "Ausklink"
                          : left                           ? "Ausklink_links"
                                                           : "Ausklink_rechts";
        t = ZVDOM_GetDouble(input, key);
        if (t == 0) t = 3.0;
    } else {
        const char* key = ZVDOM_DoesAttributeExist(input, "t") ? "t" : left ? "tvl" : "tvr";
        t = ReadCDouble(input, key).GetValue();
    }
    return std::isfinite(t) ? t : 0.0;
}

void CAnschlussDraw::DrawRoofAnchor2D(ZVHANDLE input, ZVHANDLE result, double x0, double y0, int position,
                                      bool readResult) {
    using namespace roof_anchor_draw;
    CPlotarin2D* g = View2D();
    if (!g) return;
    SAnchor a;
    if (!ReadAnchor(*this, a, input, result, position, readResult)) return;
    CDachAnker& anchor = a.anchor;
    const double e = a.notchDepth;
    const SSide& side = a.side;
    const int at = side.placed;
    const bool left = at == 1 || at == 4;
    if (!anchor.IsPencilOrScrew()) {
        const double turn = left ? -1 : 1;
        if (anchor.Choice().hor) {
            g->SetTransform(x0, y0, 0, 1, turn, 0);
        } else {
            g->SetTransform(x0, y0, turn, 0, 0, 1);
        }
    } else {
        // the screw (or pencil part) runs square to the rafter from its top face down to the
        // support point
        const SRafter r = RafterOf(Bauteile[side.rafter], e);
        const double L = r.above, s = r.s, c = r.c;
        if (at == 1) {
            g->SetTransform(x0 - s * L, y0 + c * L, s, -c, -c, -s);
        } else if (at == 2) {
            g->SetTransform(x0 + s * L, y0 + c * L, -s, -c, c, s);
        } else if (at == 3) {
            g->SetTransform(x0 - s * L, y0 - c * L, s, c, -c, s);
        } else {
            g->SetTransform(x0 + s * L, y0 - c * L, -s, c, c, -s);
        }
    }
    anchor.Draw2D(g, false);
    g->SetTransform(0, 0, 1, 0, 0, 1);
    g->EndGroup();
}

void CAnschlussDraw::DrawRoofAnchor3D(ZVHANDLE input, ZVHANDLE result, double x0, double y0, double z0,
                                      int position, bool readResult) {
    using namespace roof_anchor_draw;
    CPlotarin3D* g = View3D();
    if (!g) return;
    SAnchor a;
    if (!ReadAnchor(*this, a, input, result, position, readResult)) return;
    CDachAnker& anchor = a.anchor;
    const double e = a.notchDepth;
    const SSide& side = a.side;
    const int at = side.placed;
    const double s1 = at < 5 ? -1 : 1;
    const double s2 = at == 2 || at == 3 || at == 6 || at == 7 ? -1 : 1;
    const double s3 = at == 3 || at == 4 || at == 7 || at == 8 ? -1 : 1;
    std::array<float, 3> origin = Point3(x0, y0, z0);
    std::array<std::array<float, 3>, 3> axes;
    if (!anchor.IsPencilOrScrew()) {
        if (anchor.Choice().hor) {
            axes = {Point3(0, s1, 0), Point3(0, 0, -s2), Point3(-s3, 0, 0)};
        } else {
            axes = {Point3(0, s1, 0), Point3(s2, 0, 0), Point3(0, 0, s3)};
        }
    } else {
        const SRafter r = RafterOf(Bauteile[side.rafter], e);
        origin = Point3(x0, r.width / 2, z0);
        if (!anchor.IsScrews())
            origin = Point3(x0 - s2 * r.above * r.s, r.width / 2, z0 + s3 * r.above * r.c);
        axes = {Point3(s2 * r.s, 0, -s3 * r.c), Point3(0, 1, 0), Point3(-s2 * r.c, 0, -s3 * r.s)};
    }
    g->SetAxes3D(origin.data(), axes[0].data(), axes[1].data(), axes[2].data(), FALSE);
    anchor.Draw3D(g);
    // back to the picture's own frame
    g->SetAxes3D(m_aCamera[0].data(), m_aCamera[1].data(), m_aCamera[2].data(), m_aCamera[3].data(),
                 m_bCameraFlag);
    g->Refresh3D();
}

void DrawRoofNotch(CAnschlussDraw& /*draw*/, const SRoofFrame& /*frame*/) {}

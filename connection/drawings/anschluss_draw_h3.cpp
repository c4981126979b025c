// The dowel circle H3: a frame corner in which a column of two parts clamps a rail, inclined
// or not, joined by a circle of dowels around the crossing of their axes. The elevation of the
// corner, in the sections state the plan section of the column parts and the rail's cross
// section, the ring with its label, dimensions, loads and the utilisation chart in 2D; the
// column parts, the rail, the dowels, dimensions and loads in 3D.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h3.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace {

constexpr double kCirclePi = std::numbers::pi;
// Sizes beyond 100 m are damaged input, not a frame corner (cm).
constexpr double kLargestCorner = 10000.0;
// The rail's inclination a sketch can show: beyond it the rail would run along the column.
constexpr double kSteepestRail = 80.0;
// The height of the dimensions' texts.
constexpr double kDimensionText = 15.0;

// A drawn size: the input's, or the default where the input gives none that can be drawn.
double CornerSize(double value, double fallback) {
    return value > 0 && value <= kLargestCorner ? value : fallback;
}

std::string CircleDimensionText(double value, const char* format, const char* symbol) {
    return DimensionText(std::isfinite(value) ? value : 0.0, format, symbol);
}

// The sketch of one position: the sizes (step 4), the states and one method per step.
// Coordinates (cm): the origin is the circle's centre on the rail axis; x along the column
// depth, y up in 2D (z in 3D), y across the members in 3D.
class CCircleSketch {
public:
    CCircleSketch(CAnschlussDraw& drawing, int nLoadCase, bool bResults)
        : d(drawing), group(drawing.Gruppen[0]), column(drawing.Bauteile[0]), rail(drawing.Bauteile[1]) {
        results = bResults;
        loadCase = nLoadCase;
    }

    void Draw(bool bDimensions, bool bLoads) {
        d.Prepare3D(TRUE, 5.0f);
        d.Prepare2D(TRUE, theColorTable[8]);
        ReadPosition();
        sections = !bLoads && !results;
        Sizes();
        ApplyDesign();
        DrawMembers3D();
        DrawMembers2D();
        DrawEdges();
        DrawRing();
        if (CPlotarin3D* g = d.View3D()) g->Refresh3D();
        if (CPlotarin2D* g = d.View2D()) g->EndGroup();
        if (bDimensions) {
            DrawDimensions();
            DrawLabel();
            DrawOverhangs();
        }
        if (CPlotarin3D* g = d.View3D()) g->Refresh3D();
        if (CPlotarin2D* g = d.View2D()) g->EndGroup();
        if (bLoads) DrawLoads();
        if (results) DrawChart();
        if (sections) DrawViewTitles();
        d.FinishPicture();
    }

private:
    // 3. the settings, the members, the ring, the load case and the results shown
    void ReadPosition() {
        const ZVHANDLE input = d.m_hInput;
        const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
        const SDowelCircleKeys keys = ReadDowelCircleKeys(anschluss);
        verification = d.m_bNative == 0 || keys.verify;
        task = keys.bemAuf;
        d.m_bNachweis = verification ? 1 : 0;
        d.BemAuf[0] = task;
        d.ReadMembers(input, kDowelCircleMembers);
        d.SetGroupMembers(0, 0, 1);
        d.SetupGroup(0, 30, 0, 0, 0, "");
        group.SetSystem(20);
        load = ZVDOM_FindFirstChild(input, Format("lasten_%d", loadCase - 1));
        set = ZVDOM_FindFirstChild(d.m_hResult, Format("LF_%d", loadCase));
        first = ZVDOM_FindFirstChild(set, "Erg_0");
    }

    // 4. the drawn sizes, the texts, and the derived values
    void Sizes() {
        bS = CornerSize(column.b.GetValue(), 10);
        hS = CornerSize(column.h.GetValue(), 110);
        bR = CornerSize(rail.b.GetValue(), 20);
        hR = CornerSize(rail.h.GetValue(), 110);
        const double radius = group.Radius.GetValue();
        R = std::isfinite(radius) && radius > 0 && radius <= kLargestCorner ? radius : 0.0;
        const double angle = rail.WinkG.GetValue();
        alpha =
            (std::isfinite(angle) ? std::clamp(angle, -kSteepestRail, kSteepestRail) : 0.0) * kCirclePi / 180;
        e = hR / (2 * std::cos(alpha));
        t = std::tan(alpha);
        zb = -e - t * hS / 2 - 30;
        Y0 = -(e + t * (hS / 2 + 30)) - 75;
        Yt = e + t * (hS / 2 + 30);
        xr = 1.5 * hS + 110;
        anzF0 = group.AnzF;
        text.bS = CircleDimensionText(column.b.GetValue(), "%.0f", "bS");
        text.hS = CircleDimensionText(column.h.GetValue(), "%.0f", "hS");
        text.bR = CircleDimensionText(rail.b.GetValue(), "%.0f", "bR");
        text.hR = CircleDimensionText(rail.h.GetValue(), "%.0f", "hR");
        text.r = CircleDimensionText(R, "%.1f", "r");
        N = ZVDOM_GetDouble(load, "Nb");
        V = ZVDOM_GetDouble(load, "Qz");
        M = ZVDOM_GetDouble(load, "My");
    }

    // 5. the designed number or diameter
    void ApplyDesign() {
        countOpen = !verification && task == 1 && !results;
        if (verification) return;
        if (countOpen) {
            group.AnzF = group.Anz = 1;
        } else if (results && task == 1) {
            // a designed number beyond any circle is damaged: the ring keeps its own
            const double designed = ZVDOM_GetDouble(first, "erfn");
            if (designed >= 1 && designed <= CVerbind::kMaxPerDirection)
                group.AnzF = group.Anz = static_cast<int>(designed);
        } else if (results) {
            // an index outside the diameter list keeps the diameter chosen
            const auto index = ZVDOM_GetInt(first, "Durchm");
            if (index >= 0 && index < static_cast<std::int64_t>(group.m_Diameters.size()))
                group.m_nDiameter = static_cast<int>(index);
        }
    }

    void Quad3D(const std::array<std::array<double, 3>, 4>& p) const {
        CPlotarin3D* g = d.View3D();
        if (!g) return;
        float pts[12];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) pts[3 * i + k] = static_cast<float>(p[i][k]);
        g->DrawPolygon3D(4, pts, TRUE);
    }

    // The six faces of a body over x1..x2 between a lower and an upper edge z(x), y1..y2.
    void Body3D(double x1, double x2, double y1, double y2, double lo1, double lo2, double up1,
                double up2) const {
        Quad3D({{{x1, y1, lo1}, {x2, y1, lo2}, {x2, y1, up2}, {x1, y1, up1}}});
        Quad3D({{{x1, y2, lo1}, {x2, y2, lo2}, {x2, y2, up2}, {x1, y2, up1}}});
        Quad3D({{{x1, y1, up1}, {x2, y1, up2}, {x2, y2, up2}, {x1, y2, up1}}});
        Quad3D({{{x1, y1, lo1}, {x2, y1, lo2}, {x2, y2, lo2}, {x1, y2, lo1}}});
        Quad3D({{{x1, y1, lo1}, {x1, y2, lo1}, {x1, y2, up1}, {x1, y1, up1}}});
        Quad3D({{{x2, y1, lo2}, {x2, y2, lo2}, {x2, y2, up2}, {x2, y1, up2}}});
    }

    // 6. the column parts and the rail as bodies
    void DrawMembers3D() const {
        CPlotarin3D* g = d.View3D();
        if (!g) return;
        const double top1 = e - t * hS / 2 + 10, top2 = e + t * hS / 2 + 10;
        Body3D(-hS / 2, hS / 2, bR / 2, bR / 2 + bS, zb, zb, top1, top2);
        Body3D(-hS / 2, hS / 2, -bR / 2 - bS, -bR / 2, zb, zb, top1, top2);
        const double xa = -hS / 2 - 10, xb = hS / 2 + 30;
        Body3D(xa, xb, -bR / 2, bR / 2, t * xa - e, t * xb - e, t * xa + e, t * xb + e);
        g->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
        const float axis[6] = {0, -50, 0, 0, 50, 0};
        g->DrawPolyline3D(2, axis);
    }

    void Polygon2D(const std::vector<std::pair<double, double>>& p) const {
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        std::vector<double> xs, ys;
        for (const auto& [x, y] : p) {
            xs.push_back(x);
            ys.push_back(y);
        }
        g->DrawPolygon(static_cast<int>(p.size()), xs.data(), ys.data());
    }

    // 7. the column, the rail and, in the sections state, their sections
    void DrawMembers2D() const {
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        g->SetPen(theColorTable[8], 0, 1, FALSE);
        Polygon2D(
            {{-hS / 2, e - t * hS / 2 + 10}, {hS / 2, e + t * hS / 2 + 10}, {hS / 2, zb}, {-hS / 2, zb}});
        if (sections) {
            g->DrawRectangle(-hS / 2, Y0, hS / 2, Y0 - bS);
            g->DrawRectangle(-hS / 2, Y0 - bS - bR, hS / 2, Y0 - 2 * bS - bR);
        }
        const double xa = -hS / 2 - 10, xb = hS / 2 + 30;
        Polygon2D({{xa, e + t * xa}, {xb, e + t * xb}, {xb, t * xb - e}, {xa, t * xa - e}});
        if (sections) g->DrawRectangle(xr - bR / 2, Yt - hR, xr + bR / 2, Yt);
    }

    // 8. the rail's edges inside the column dashed, the column's edges across the rail, the centre
    void DrawEdges() const {
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        g->SetPen(kDrawingBlack, 0, 0, FALSE);
        const int parts = static_cast<int>(std::min(hS / 10 + 2, 1000.0));
        for (const double s : {1.0, -1.0})
            d.DrawDashedLine(-hS / 2, -t * hS / 2 + s * e, hS / 2, t * hS / 2 + s * e, parts, 0);
        g->DrawLine(-hS / 2, e - t * hS / 2, -hS / 2, -e - t * hS / 2);
        g->DrawLine(hS / 2, e + t * hS / 2, hS / 2, t * hS / 2 - e);
        g->DrawCircle(0, 0, 2);
    }

    // 9. the ring: an outline circle while the number is open, else the fasteners
    void DrawRing() const {
        CPlotarin2D* g2 = d.View2D();
        CPlotarin3D* g3 = d.View3D();
        if (countOpen) {
            if (g2) {
                g2->SetPen(kDrawingBlack, 0, 0, FALSE);
                g2->DrawArc(0, 0, R, 0, R, 0);
            }
            if (g3) {
                g3->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 5.0f);
                const float start[3] = {0, static_cast<float>(-bR / 2 - bS - 0.1), 0};
                const float axis[3] = {0, static_cast<float>(2 * bS + bR + 0.2), 0};
                g3->DrawCylinder3D(start, axis, static_cast<float>(R), static_cast<float>(R));
            }
        } else {
            group.SetDrawColor(static_cast<int>(theColorTable[1]));
            group.SetTextColor(static_cast<int>(theColorTable[1]));
            group.SetVersatz(0);
            group.SetPosition(0, 0, 0, true, true);
            group.SetMemberSize(true, column.b.GetValue(), column.h.GetValue());
            group.SetMemberSize(false, rail.b.GetValue(), rail.h.GetValue());
            if (g2) group.DrawLayout(g2, static_cast<int>(theColorTable[2]));
            group.SetPosition(0, 0, 0, true, true);
            if (g3) group.Draw3D(g3, kCirclePi / 2, 0, 0, false);
        }
        if (g3) g3->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
    }

    // An input size in 2D: editable, black, its text 15 high with heads of 8, as the ring's
    // label and the overhang marks are.
    void Dimension2D(int code, double x1, double y1, double x2, double y2, double dx, double dy,
                     const std::string& label, short side = 0) const {
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        g->SetPickId(code, 2);
        g->SetPen(kDrawingBlack, 0, 0, TRUE);
        g->DrawDimension(x1, y1, x2, y2, dx, dy, kDimensionText, 8, label, 0, FALSE, side);
    }

    // 12. the input sizes, 3D first
    void DrawDimensions() const {
        const double yS = -bR / 2 - bS;
        d.InputDimension3D(3, Point3(hS / 2, yS, zb), Point3(-hS / 2, yS, zb), Point3(0, yS - 10, zb),
                           Point3(-1, 0, 0), text.hS);
        Dimension2D(3, -hS / 2, zb, hS / 2, zb, 0, -17, text.hS);
        if (sections) Dimension2D(3, -hS / 2, Y0 - 2 * bS - bR, hS / 2, Y0 - 2 * bS - bR, 0, -17, text.hS);
        d.InputDimension3D(2, Point3(hS / 2, yS, zb), Point3(-hS / 2, -bR / 2, zb),
                           Point3(hS / 2 + 10, 0, zb), Point3(0, 1, 0), text.bS);
        if (sections) {
            Dimension2D(2, hS / 2, Y0, hS / 2, Y0 - bS, 20, 0, text.bS, 1);
            Dimension2D(2, hS / 2, Y0 - bS - bR, hS / 2, Y0 - 2 * bS - bR, 20, 0, text.bS, -1);
        }
        d.InputDimension3D(4, Point3(-hS / 2, -bR / 2, t * hS / 2 - e),
                           Point3(-hS / 2, bR / 2, t * hS / 2 - e),
                           Point3(hS / 2 + 40, 0, (hS + 30) * t / 2 - e), Point3(0, 1, 0), text.bR);
        if (sections) Dimension2D(4, xr - bR / 2, Yt - hR, xr + bR / 2, Yt - hR, 0, -17, text.bR, 1);
        const double k = alpha == 0 ? 40 : 60;
        const double xe = hS / 2 + 30;
        d.InputDimension3D(5, Point3(xe, bR / 2, t * xe + e), Point3(xe, bR / 2, t * xe - e),
                           Point3(k + hS / 2, bR / 2, (hS / 2 - k) * t + e),
                           Point3(std::sin(alpha), 0, -std::cos(alpha)), text.hR);
        if (sections) Dimension2D(5, xr + bR / 2, Yt - hR, xr + bR / 2, Yt, 17, 0, text.hR);
        const double px = xe, py = t * xe - e;
        Dimension2D(5, px - hR * std::sin(alpha), py + hR * std::cos(alpha), px, py, 75 * std::cos(alpha),
                    75 * std::sin(alpha), text.hR);
        if (R != 0) {
            d.InputDimension3D(6, Point3(R, yS, 0), Point3(0, yS, 0), Point3(0, yS - 10, 0), Point3(-1, 0, 0),
                               text.r);
            d.InputDimension3D(6, Point3(0, yS, 0), Point3(-R, yS, 0), Point3(0, yS - 10, 0),
                               Point3(-1, 0, 0), text.r);
            // below the centre the chain runs through the column, where its texts cannot be
            // read, unless the circle reaches beyond the column's depth dimension: else it stands
            // above the column's top edge
            const double below = -25 - R, above = e + std::fabs(t) * R + 22;
            const double offset = below < zb - 40 ? below : above;
            // two texts wider than their halves of the chain would stand on each other: each
            // then stands beyond its own end
            CPlotarin2D* g = d.View2D();
            const bool beyond = g && g->GetTextWidth(kDimensionText, Format("%.1f", R)) > 0.75 * R;
            Dimension2D(6, -R, 0, 0, 0, 0, offset, text.r, beyond ? -1 : 0);
            Dimension2D(6, 0, 0, R, 0, 0, offset, text.r, beyond ? 1 : 0);
        }
    }

    // 12. the label of the ring: "Ø" and the diameter; "n * " before it while the number is
    // open, "Ø?" while the diameter is
    void DrawLabel() const {
        const std::string diameter =
            group.m_nDiameter >= 0 && group.m_nDiameter < static_cast<int>(group.m_Diameters.size())
                ? group.m_Diameters[static_cast<std::size_t>(group.m_nDiameter)]
                : std::string();
        std::string label = "Ø" + diameter;
        if (countOpen) label = "n * Ø" + diameter;
        if (!verification && task != 1 && !results) label = "Ø?";
        double ax = R, ay = 0;
        // an odd ring: the label moves to the fastener opposite the first one's neighbour; a ring
        // that held no fastener when read has no such position
        if (group.AnzF % 2 == 1 && !countOpen && anzF0 > 0) {
            const double phi = (group.AnzF + 1) * kCirclePi / anzF0;
            ax = -R * std::cos(phi);
            ay = -R * std::sin(phi);
        }
        if (CPlotarin2D* g = d.View2D()) {
            g->SetPickId(7, 2);
            g->SetPen(kDrawingBlack, 0, 0, TRUE);
            g->DrawLeaderText(ax, ay, hS / 2 + 35, -20, 0, 15, label);
        }
        if (CPlotarin3D* g = d.View3D()) {
            g->SetPickId3D(7, 0);
            const float yL = static_cast<float>(-bR / 2 - bS - 0.1);
            const float leader[6] = {static_cast<float>(-ax),     yL,      static_cast<float>(ay),
                                     static_cast<float>(10 - ax), yL - 15, static_cast<float>(ay + 20)};
            g->DrawPolyline3D(2, leader);
            g->DrawText3D(leader + 3, label);
        }
    }

    // 12. the overhangs a large circle needs, in verification or with results
    void DrawOverhangs() {
        if (!(verification || results)) return;
        const double overhang = DowelCircleOverhang(group, column.h.GetValue(), rail.h.GetValue());
        if (!(overhang > 0)) return;
        std::snprintf(d.m_szText, sizeof d.m_szText, ">= %.1lf", overhang);
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        g->SetPen(kDrawingBlack, 0, 0, TRUE);
        g->DrawDimension(-hS / 2, zb, -hS / 2 - 10, zb, 0, -17, kDimensionText, 8, d.m_szText, 1, 0, -1);
        g->DrawDimension(-hS / 2, e - t * hS / 2 + 10, -hS / 2, e - t * hS / 2, -30, 0, kDimensionText, 8,
                         d.m_szText, 1, 0, 1);
    }

    // 13. the loads on the rail beyond the column
    void DrawLoads() const {
        const double s = alpha != 0 ? 10 : 0;
        const double u = hS / 18;
        const double sN = N >= 0 ? 1 : -1;
        d.PickLoad3D(8);
        d.StartLoad2D(8, sN > 0 ? kLoadRed : kLoadBlue);
        const double a = sN > 0 ? hS / 2 + 80 : hS / 2 + 50;
        d.LoadArrow3D(Point3(a, 0, a * t), Point3(sN, 0, sN * t), -30 * sN, LoadText(N, "N"));
        d.PickLoad3D(0);
        const double x0 = sN > 0 ? hS / 2 + 110 : hS / 2 + 65;
        if (d.ShowsLoad(N)) d.LoadArrow2D(x0, x0 * t, sN * u, sN * u * t, LoadText(N, "N"));
        d.WidenForMoment(hS / 2 + 90, t * (hS / 2 + 90) + hS / 2 + 5, hS / 2);
        const double sM = M >= 0 ? -1 : 1;
        d.PickLoad3D(10);
        d.StartLoad2D(10, M >= 0 ? kLoadBlue : kLoadRed);
        d.MomentArrows3D({hS / 2 + 40, 12 * sM, t * (hS / 2 + 40)}, {0, sM, 0}, -30 * sM, LoadText(M, "M"));
        if (d.ShowsLoad(M))
            d.Moment2D(hS / 2 + 90, t * (hS / 2 + 90), -5, 0, M >= 0 ? -50 : 50, LoadText(M, "M"));
        const double sV = V >= 0 ? 1 : -1;
        const double xv = hS / 2 + sV * s / (sV > 0 ? 1 : 2);
        d.PickLoad3D(9);
        d.StartLoad2D(9, V >= 0 ? kLoadRed : kLoadBlue);
        d.LoadArrow3D(Point3(xv + 45, 0, t * (xv + 45) - 15 * sV), Point3(sV * t, 0, -sV), 30 * sV,
                      LoadText(V, "V"));
        if (d.ShowsLoad(V))
            d.LoadArrow2D(xv + 55, t * (xv + 55) - 15 * sV, sV * u * t, -sV * u, LoadText(V, "V"));
    }

    // 14. the utilisations of the dowels and of column and rail in shear
    void DrawChart() const {
        const double dowels = loadCase == 0 ? ZVDOM_GetDouble(set, "mrF") : ZVDOM_GetDouble(first, "relF");
        const std::array<double, 3> values = {dowels, ZVDOM_GetDouble(first, "rel_Schub0"),
                                              ZVDOM_GetDouble(first, "rel_Schub1")};
        const std::array<std::string, 3> labels = {"Dübel", "Schub Stütze", "Schub Riegel"};
        d.DrawUtilisationChart(hS + 110, -Yt, hR / 2 + Yt, hS / 2, 3, values, "Auslastungen", labels, hS / 2,
                               15);
    }

    // 15. the titles of the views in the sections state
    void DrawViewTitles() const {
        CPlotarin2D* g = d.View2D();
        if (!g) return;
        g->SetPen(kDrawingBlack, 0, 0, FALSE);
        const std::string view = d.GetMessage(112), columnTitle = d.GetMessage(129),
                          railTitle = d.GetMessage(130);
        g->DrawText(-hS / 2 - 75 - g->GetTextWidth(25, view), -hR / 2, 0, 25, view);
        g->DrawText(hS + 110 + (hS - g->GetTextWidth(25, columnTitle)) / 2, Y0 - bS - bR, 0, 25, columnTitle);
        g->DrawText(hS + 110 + (hS - g->GetTextWidth(25, railTitle)) / 2, Yt - hR - 50, 0, 25, railTitle);
    }

    CAnschlussDraw& d;
    CVerbind& group;
    CBauteil& column;
    CBauteil& rail;
    bool results = false;
    int loadCase = 0;
    bool verification = true;
    int task = 1;
    bool sections = false;
    bool countOpen = false;
    ZVHANDLE load = 0, set = 0, first = 0;
    double bS = 0, hS = 0, bR = 0, hR = 0, R = 0, alpha = 0, e = 0, t = 0;
    double zb = 0, Y0 = 0, Yt = 0, xr = 0;
    int anzF0 = 0;
    double N = 0, V = 0, M = 0;
    struct {
        std::string bS, hS, bR, hR, r;
    } text;
};

}  // namespace

void CAnschlussDraw::DrawDowelCircle(int nLoadCase, bool bDimensions, bool bLoads, bool bResults) {
    CCircleSketch(*this, nLoadCase, bResults).Draw(bDimensions, bLoads);
}

// The pictures of a storey: the plan of its walls with their numbers and lengths and the
// horizontal loads beside it, or the plan coloured by each wall's verdict; a wall's sketch and
// its utilisation charts are those of the wall as the panel it is. Drawn on the 2D graph the
// storey holds (the document's headless graph); wall ends m drawn ×100, lengths cm.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/message_box.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"

namespace {

constexpr COLORREF kMemberColour = 0x4521B4, kSheathing = 0x1FFFFFF;
constexpr COLORREF kInactive = 0xD4D4D4, kSolid = 0xC0C0C0, kVerified = 0x40C040, kFailed = 0x4040C0,
                   kLoad = 0xC04040;

double OrDefault(double value, double fallback) {
    return value == 0 ? fallback : value;
}

}  // namespace

double CT2::NormalAngle(double x1, double y1, double x2, double y2) {
    // the normal of the line that points towards +x
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return -1;
    if (dy == 0) return std::numbers::pi / 2;
    if (dx == 0) return 0;
    const double slope = std::atan(dy / dx);
    return (dx > 0) == (dy > 0) ? slope - std::numbers::pi / 2 : slope + std::numbers::pi / 2;
}

CT1& CT2::WallPanel(int wall) {
    // Walls of one construction read the same materials and fasteners: the panel read for the
    // first is kept and given each further wall's length and loads as reading them gives them
    // (plain values, the kinds as they are). Loads reading would change go the long way.
    std::vector<CHOLZT1_Last1Type> loads = PanelLoads(wall);
    const auto readAsTheyAre = [](const CHOLZT1_Last1Type& l) {
        constexpr int kAny = 1000000;
        const auto within = [](int v) { return v >= -kAny && v <= kAny; };
        return l.kind >= 0 && l.kind <= 3 && within(l.einwirkung) && within(l.Lastfall) && within(l.Richtung);
    };
    const bool shortcut =
        loads.size() <= CT1::kMaxLoads && std::all_of(loads.begin(), loads.end(), readAsTheyAre);
    const std::string key = ConstructionKey(wall) + Format(" %d %d %d %d %d %d %d %d %d %d", pageNr, Ausl,
                                                           Bel, Komb, Mat, Nach, Quer, Sys, SysG, KoV);
    std::unique_ptr<CT1>& panel = m_wallPanels[key];
    if (!panel || !shortcut) {
        panel = std::make_unique<CT1>();
        PreparePanel(*panel, wall);
    } else {
        panel->Tafel.Breite = Wall(wall).Laenge;
        for (CHOLZT1_Last1Type& l : loads) {
            l.Laenge = l.Laenge.GetValue();
            l.qa = l.qa.GetValue();
        }
        panel->m_aLasten = std::move(loads);
    }
    const CHOLZT2_Waende& w = Wall(wall);
    panel->m_aErgs = w.m_aErgs;
    // the storey keeps the combined sheathing checks under v99 and v100, the panel under v95, v96
    for (int k : CT1::kDecisiveKeys) panel->Decisive(k) = Decisive(wall, k == 95 ? 99 : k == 96 ? 100 : k);
    ST1Owner owner = panel->Owner();
    owner.moduleName = "T1";
    panel->SetOwner(owner);
    panel->Graph2D = Graph2D;
    return *panel;
}

// The storey plan of one drawing, step by step: the opening, each wall (its box, its outline
// or, while its end is moved, the rubber band, its grips and its label), then the legend of
// the utilisation view or the loads.
class CT2PlanDrawing {
public:
    CT2PlanDrawing(CT2& storey, CPlotarin2D& g, CPlotarin3D* g3)
        : m_st(storey),
          m_g(g),
          m_g3(g3),
          m_view(storey.m_owner.planView ? storey.m_owner.planView->PlanView() : ST2PlanView{}) {}

    void Draw() {
        // the labels give each wall's length as its ends give it now
        m_st.UpdateWallLengths();
        if (m_g3) m_st.Begin3D(*m_g3);
        Open();
        OriginCross();
        EnableInput();
        const int n = static_cast<int>(m_st.m_aWaende.size());
        for (int i = 1; i < n; ++i) DrawWall(i);
        if (m_st.bUtilisationView)
            Legend();
        else
            Loads();
        m_st.EndDrawing(m_g, m_g3);
    }

private:
    // 1. The standard opening of the 2D view.
    void Open() {
        m_g.Clear();
        m_g.SetAutoFit(TRUE);
        m_g.SetPickId(1, 0);
        m_g.SetPen(kMemberColour, 0, 0, FALSE);
        m_g.SetDrawMode(0);
        m_g.ShowMessage("", 1, 9);
    }

    // 2. A reference before the first wall is placed.
    void OriginCross() {
        const std::vector<CHOLZT2_Waende>& walls = m_st.m_aWaende;
        if (walls.size() != 2 || walls[1].xA.GetValue() + walls[1].yA.GetValue() + walls[1].xE.GetValue() +
                                         walls[1].yE.GetValue() !=
                                     0)
            return;
        m_g.SetPickId(0, 0);
        m_g.SetPen(0, 0, 0, FALSE);
        m_g.DrawLine(-5, 0, 5, 0);
        m_g.DrawLine(0, -5, 0, 5);
    }

    // 3. The plan takes the mouse only while the storey page is shown.
    void EnableInput() {
        if (m_view.dialog) m_g.EnableInput(m_view.storeyPageShown ? TRUE : FALSE);
    }

    COLORREF Colour(int i, const CHOLZT2_Waende& w) const {
        if (w.aktiv == 0) return kInactive;
        if (w.Massiv == 1) return kSolid;
        if (m_st.bUtilisationView) return m_st.IsWallVerified(i) ? kVerified : kFailed;
        return kMemberColour;
    }

    bool Picked(int i) const { return m_view.changeMode && m_view.pickedWall == i; }

    // 4. One wall.
    void DrawWall(int i) {
        CHOLZT2_Waende& w = m_st.m_aWaende[static_cast<std::size_t>(i)];
        if (m_st.bUtilisationView && w.m_aErgs.empty()) return;
        const COLORREF colour = Colour(i, w);
        const CT2::WallAxis a = CT2::AxisOf(w);
        const double half = w.t.GetValue() == 0 ? 5.0 : w.t.GetValue() / 2;
        m_maxX = std::max({m_maxX, a.ax, a.ex});
        m_minX = std::min({m_minX, a.ax, a.ex});
        m_maxY = std::max({m_maxY, a.ay, a.ey});
        if (!(a.length > 0) || !std::isfinite(a.length)) return;
        const double nx = a.dy / a.length * half, ny = a.dx / a.length * half;
        const double xs[] = {a.ax + nx, a.ex + nx, a.ex - nx, a.ax - nx};
        const double ys[] = {a.ay - ny, a.ey - ny, a.ey + ny, a.ay + ny};
        if (m_g3) {
            m_g3->SetStyle3D(colour, FALSE, "Arial", 14, 5.0f);
            CT2::DrawWallBox(*m_g3, xs, ys, m_st.DrawnHeight());
        }
        m_g.SetPickId(100 + i, m_view.storeyPageShown ? 2 : 0);
        const bool moving = m_view.changeState == 2 || m_view.changeState == 3;
        if (Picked(i) && moving) {
            // the preview drags the moving end of the band with the mouse
            m_g.SetRubberBand(a.ax, a.ay, a.ex, a.ey, colour, 0);
        } else {
            m_g.SetPen(colour, 0, 0, FALSE);
            m_g.DrawPolygon(4, xs, ys);
        }
        if (Picked(i) && m_view.changeState == 1) Grips(i, a, colour);
        m_g.SetPickId(1, 0);
        // moving ends hides the labels
        if (!m_view.changeMode) Label(i, w, xs, ys);
    }

    // 5. A circle about each end of the picked wall, which a click starts moving.
    void Grips(int i, const CT2::WallAxis& a, COLORREF colour) {
        const double ends[2][2] = {{a.ax, a.ay}, {a.ex, a.ey}};
        for (int end = 0; end < 2; ++end) {
            const double x = ends[end][0], y = ends[end][1];
            m_g.SetPickId(1001 + end + 10 * i, 2);
            m_g.SetPen(kGrip, 0, 0, FALSE);
            m_g.DrawArc(x, y, x - 10, y, x - 10, y);
        }
        m_g.SetPen(colour, 0, 0, FALSE);
    }

    // 6. The wall's number and length in a circle beside it; a wall without a place for it
    // gets one 50 beside the middle of its first long edge, along its left normal.
    void Label(int i, CHOLZT2_Waende& w, const double* xs, const double* ys) {
        if (w.mx == 0 && w.my == 0) {
            const double theta = std::atan2(xs[1] - xs[0], -(ys[1] - ys[0]));
            w.mx = 50 * std::cos(theta) + (xs[0] + xs[1]) / 2;
            w.my = 50 * std::sin(theta) + (ys[0] + ys[1]) / 2;
        }
        m_g.SetPen(0, 0, 3, FALSE);
        m_g.DrawArc(w.mx, w.my, w.mx + 30, w.my, w.mx + 30, w.my);
        // the horizontal loads stand outside the labels' circles too
        m_labelsX = std::min(m_labelsX, w.mx - 30);
        m_labelsY = std::min(m_labelsY, w.my - 30);
        const double width = m_g.GetTextWidth(40, Format("%i", i));
        m_g.DrawText(w.mx - width / 2, w.my - 20, 0, 40, Format("%i    l=%.2lfm", i, w.Laenge / 100));
    }

    // 7. The utilisation view's title and legend.
    void Legend() {
        m_g.SetPen(0, 0, 0, FALSE);
        const std::string title = m_st.Text("Übersicht über die Auslastungen");
        m_g.DrawText((m_minX + m_maxX - m_g.GetTextWidth(50, title)) / 2, m_maxY + 50, 0, 50, title);
        const std::string failed = m_st.Text("Wand überlastet");
        const double width = m_g.GetTextWidth(50, failed), ym = m_maxY / 2;
        m_g.SetPen(0, 0, 3, FALSE);
        m_g.DrawRectangle(m_maxX + 250, ym + 75, m_maxX + 300 + width, ym - 75);
        m_g.SetPen(kFailed, 0, 0, FALSE);
        m_g.DrawText(m_maxX + 275, ym + 12, 0, 50, failed);
        m_g.SetPen(kVerified, 0, 0, FALSE);
        m_g.DrawText(m_maxX + 275, ym - 63, 0, 50, m_st.Text("Wand ok"));
    }

    // 8. The loads on the walls, then the horizontal loads outside them.
    void Loads() {
        m_g.SetPickId(1, 0);
        m_g.SetPen(kLoad, 0, 0, FALSE);
        if (m_g3) m_g3->SetStyle3D(kLoad, FALSE, "Arial", 14, 5.0f);
        // the area loads stand beside their walls: the horizontal loads go outside them too
        const CT2::LoadBounds bounds = m_st.DrawPanelLoads3D(m_g3);
        m_st.DrawHorizontalLoads(m_g, m_g3, std::min({m_minX, m_labelsX, bounds.x}),
                                 std::min(m_labelsY, bounds.y));
    }

    static constexpr COLORREF kGrip = 0x4040C0;
    CT2& m_st;
    CPlotarin2D& m_g;
    CPlotarin3D* m_g3;
    const ST2PlanView m_view;
    double m_maxX = 0, m_minX = 0, m_maxY = 0;
    double m_labelsX = 0, m_labelsY = 0;  // the left and lower edges of the walls' label circles
};

void CT2::Draw(int wall) {
    // a preview whose window is not made yet keeps its picture; without a preview the
    // picture is the document's, on the headless graph and flat
    if (m_owner.hasPreview && !m_owner.previewCreated) return;
    CPlotarin2D* g = Graph2D;
    if (!m_owner.hasPreview && g == nullptr) g = Vistrom_GetPlotarin2DPtr();
    if (g == nullptr) return;
    m_b3DAvailable = m_owner.hasPreview && Graph3D != nullptr;
    CPlotarin3D* g3 = m_b3DAvailable ? Graph3D : nullptr;
    if (wall < 1) {
        CT2PlanDrawing(*this, *g, g3).Draw();
        return;
    }
    // the sketch of a wall is the sketch of its panel, with its own loads and its shares
    const CHOLZT2_Waende& w = Wall(wall);
    if (w.aktiv == 0 || w.Massiv == 1) return;
    if (g3) Begin3D(*g3);
    CT1& panel = WallPanel(wall);
    panel.Graph2D = g;
    panel.DrawSystem();
    if (g3) DrawWall3D(*g, *g3, wall);
    EndDrawing(*g, g3);
}

void CT2::DrawWall3D(CPlotarin2D& g, CPlotarin3D& g3, int wall) const {
    const CHOLZT2_Waende& w = Wall(wall);
    SWallModel3D m;
    m.bR = OrDefault(w.BreiteR.GetValue(), 10);
    m.bM = OrDefault(w.BreiteM.GetValue(), 10);
    m.bK = OrDefault(w.BreiteK.GetValue(), 10);
    m.bF = OrDefault(w.BreiteF.GetValue(), 5);
    m.bT = OrDefault(w.Laenge, 187.5);
    m.hT = DrawnHeight();
    m.t = OrDefault(w.t.GetValue(), 10);
    m.t1 = OrDefault(w.Dicke1.GetValue(), 1.25);
    m.t2 = OrDefault(w.Dicke2.GetValue(), 1.25);
    // a spacing not given spaces the ribs as the first one stands, not over the rest of the wall
    m.al = OrDefault(w.al.GetValue(), 62.5);
    m.am = OrDefault(w.am.GetValue(), 62.5);
    m.given = {
        w.BreiteR.GetValue(), w.BreiteM.GetValue(), w.BreiteK.GetValue(), w.BreiteF.GetValue(), w.Laenge,
        Hoehe.GetValue(),     w.t.GetValue(),       w.al.GetValue(),      w.am.GetValue()};
    m.ribs = w.MRip;
    m.bothSides = w.zwei == 1;
    m.sheathing1 = m.sheathing2 = kSheathing;
    DrawWallModel3D(g3, m);

    // the wall's own loads at fixed sizes, stacked from the wall outward
    const float down[3] = {0, 0, -1};
    int cV = 1, cH = 1, cA = 1;
    for (const CHOLZT2_Last1Type& l : m_aLasten) {
        if (l.Tafel + 1 != wall) continue;
        const double q = l.qa.GetValue();
        if (l.art == 0) {
            const auto z = static_cast<float>(m.hT + 40 * cV++);
            const float p1[3] = {0, 0, z}, p2[3] = {static_cast<float>(m.bT), 0, z};
            const std::string label = Format("%.2lf kN/m", q);
            g3.DrawLineLoad3D(p1, p2, down, 5.0f, 25.0f, 25.0f, 2, label, label);
        } else if (l.art == 1 && l.Richtung == 1) {
            DrawWallSideLoad3D(g3, m, cH++, Format("%.2lf kN", q));
        } else if (l.art == 1) {
            const float p[3] = {static_cast<float>(l.Laenge.GetValue() * 100), static_cast<float>(m.t / 2),
                                static_cast<float>(m.hT + 40 * cV++)};
            g3.DrawArrow3D(p, down, 5.0f, 25.0f, Format("%.2lf kN", q));
        } else if (l.art == 3) {
            DrawWallAreaLoad3D(g3, m, cA++, Format("%.2lf kN/m²", q));
        }
    }
    // the title above the loads, in the 2D view
    const std::string title = Format(Text("Wand %i").c_str(), wall);
    const double width = g.GetTextWidth(30, title);
    g.DrawText((m.bT - width) / 2, m.hT + 40 * (cV + 1), 0, 30, title);
}

void CT2::Begin3D(CPlotarin3D& g3) const {
    g3.SetBackgroundColor3D(0xFFFFFF);
    g3.BeginScene3D(FALSE, TRUE, FALSE);
    g3.AddMenuCommand3D(GetMessage(88), 1, TRUE, FALSE);
    g3.AddMenuCommand3D(GetMessage(89), 2, TRUE, FALSE);
    g3.ShowMessage3D(2, GetMessage(147));
}

void CT2::EndDrawing(CPlotarin2D& g, CPlotarin3D* g3) const {
    for (int pass = bUtilisationView ? 2 : 1; pass > 0; --pass) {
        if (g3) g3->Refresh3D();
        g.Refresh();
    }
    g.SetExtents(0, 0, 0, 0);
}

double CT2::DrawnHeight() const {
    return Hoehe.GetValue() == 0 ? 250.0 : Hoehe.GetValue();
}

CT2::WallAxis CT2::AxisOf(const CHOLZT2_Waende& w) {
    WallAxis a;
    a.ax = w.xA.GetValue() * 100;
    a.ay = w.yA.GetValue() * 100;
    a.ex = w.xE.GetValue() * 100;
    a.ey = w.yE.GetValue() * 100;
    a.dx = a.ex - a.ax;
    a.dy = a.ey - a.ay;
    a.length = std::hypot(a.dx, a.dy);
    return a;
}

void CT2::DrawWallBox(CPlotarin3D& g3, const double* xs, const double* ys, double height) {
    // a wall whose thickness or height is no number has no box (the graph refuses the faces)
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(height) || !std::all_of(xs, xs + 4, finite) || !std::all_of(ys, ys + 4, finite)) return;
    // floor, ceiling, then the four sides P1P2, P2P3, P3P4, P4P1
    const auto corner = [&](float* out, int k, double z) {
        out[0] = static_cast<float>(xs[k % 4]);
        out[1] = static_cast<float>(ys[k % 4]);
        out[2] = static_cast<float>(z);
    };
    float face[12];
    for (double z : {0.0, height}) {
        for (int k = 0; k < 4; ++k) corner(face + 3 * k, k, z);
        g3.DrawPolygon3D(4, face, TRUE);
    }
    for (int k = 0; k < 4; ++k) {
        corner(face, k, 0);
        corner(face + 3, k + 1, 0);
        corner(face + 6, k + 1, height);
        corner(face + 9, k, height);
        g3.DrawPolygon3D(4, face, TRUE);
    }
}

CT2::LoadBounds CT2::DrawPanelLoads3D(CPlotarin3D* g3) {
    LoadBounds bounds;
    for (CHOLZT2_Waende& w : m_aWaende) w.loadCounters = {0, 0};
    // the loads stand on the walls as drawn, also when the storey has no height yet
    const double height = DrawnHeight();
    const int arrows = m_aWaende.front().MRip;
    for (const CHOLZT2_Last1Type& l : m_aLasten) {
        // a load of no wall, or of a wall the table does not hold, is no symbol
        const int wall = l.Tafel + 1;
        if (l.Tafel < 0 || wall >= static_cast<int>(m_aWaende.size())) continue;
        CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(wall)];
        const WallAxis a = AxisOf(w);
        const double q = l.qa.GetValue();
        const float up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
        if (l.art == 0) {
            const double z = (q < 0 ? height + 35 : height + 10) + 35 * w.loadCounters[0]++;
            const std::string label = Format("%.2lf kN/m", q);
            const float p1[3] = {static_cast<float>(a.ax), static_cast<float>(a.ay), static_cast<float>(z)};
            const float p2[3] = {static_cast<float>(a.ex), static_cast<float>(a.ey), static_cast<float>(z)};
            if (g3) g3->DrawLineLoad3D(p1, p2, q < 0 ? up : down, 5.0f, 25.0f, 25.0f, arrows, label, label);
        } else if (l.art == 1 && l.Richtung == 2) {
            const double z = (q < 0 ? height + 35 : height + 10) + 35 * w.loadCounters[0]++;
            // a wall of no length has no point along it
            const double along = w.Laenge > 0 ? l.Laenge.GetValue() * 100 / w.Laenge : 0.0;
            const float p[3] = {static_cast<float>(a.ax + a.dx * along),
                                static_cast<float>(a.ay + a.dy * along), static_cast<float>(z)};
            if (g3) g3->DrawArrow3D(p, q < 0 ? up : down, 5.0f, 25.0f, Format("%.2lf kN", q));
        } else if (l.art == 3) {
            const double d = 35 + 35 * w.loadCounters[1]++;
            // beside the wall, arrows towards it
            double sx = 0, sy = 0;
            if (a.dx == 0) {
                sx = a.dy < 0 ? -d : d;
            } else if (a.dy == 0) {
                sy = a.dx < 0 ? d : -d;
            } else {
                const double theta = NormalAngle(a.ax, a.ay, a.ex, a.ey);
                sx = d * std::cos(theta);
                sy = d * std::sin(theta);
            }
            const double startX = a.ax + sx, startY = a.ay + sy, endX = a.ex + sx, endY = a.ey + sy;
            for (double x : {startX, endX})
                if (x < 0) bounds.x = x;
            for (double y : {startY, endY})
                if (y < 0) bounds.y = y;
            if (!g3) continue;
            const double length = std::hypot(sx, sy);
            const float direction[3] = {static_cast<float>(-sx / length), static_cast<float>(-sy / length),
                                        0};
            const float corners[12] = {
                static_cast<float>(startX), static_cast<float>(startY), 0,
                static_cast<float>(startX), static_cast<float>(startY), static_cast<float>(height),
                static_cast<float>(endX),   static_cast<float>(endY),   static_cast<float>(height),
                static_cast<float>(endX),   static_cast<float>(endY),   0};
            const float lengths[4] = {25, 25, 25, 25};
            g3->DrawAreaLoad3D(4, corners, direction, 5.0f, lengths, Format("%.2lf kN/m²", q));
        }
    }
    return bounds;
}

void CT2::DrawHorizontalLoads(CPlotarin2D& g, CPlotarin3D* g3, double leftBound, double lowerBound) const {
    // stacked outward from the plan, arrows scaled to the largest
    double largest = 0;
    for (const CHOLZT2_Last2Type& l : m_aLastenH) largest = std::max(largest, std::abs(l.qa.GetValue()));
    // the loads stand on the walls as drawn, also when the storey has no height yet
    const double height = DrawnHeight();
    const int arrows = m_aWaende.front().MRip;
    int alongX = 0, alongY = 0;
    for (const CHOLZT2_Last2Type& l : m_aLastenH) {
        if (l.Flaeche) continue;
        // the label gives the sign, the arrows point at the walls, as in a wall's sketch
        const SLoadArrow load =
            LoadArrow(l.qa.GetValue(), "kN/m", largest > 0 ? l.qa.GetValue() * 25 / largest : 0.0);
        const std::string& label = load.label;
        const double from = l.Anfang.GetValue() * 100, to = (l.Anfang.GetValue() + l.Laenge.GetValue()) * 100;
        const bool inX = l.Richtung == 1;
        const double across = inX ? leftBound - 35 - 45 * alongX++ : lowerBound - 35 - 45 * alongY++;
        const auto point = [&](double along) {
            return inX ? std::array<float, 2>{static_cast<float>(across), static_cast<float>(along)}
                       : std::array<float, 2>{static_cast<float>(along), static_cast<float>(across)};
        };
        const std::array<float, 2> p1 = point(from), p2 = point(to);
        if (from != to)
            g.DrawLineLoad(p1[0], p1[1], p2[0], p2[1], inX ? 10 : 0, inX ? 0 : 10, load.length, load.length,
                           label, label);
        if (g3) {
            const float a[3] = {p1[0], p1[1], static_cast<float>(height)},
                        b[3] = {p2[0], p2[1], static_cast<float>(height)};
            const float direction[3] = {inX ? 1.0f : 0.0f, inX ? 0.0f : 1.0f, 0};
            g3->DrawLineLoad3D(a, b, direction, 5.0f, 25.0f, 25.0f, arrows, label, label);
        }
    }
}

void CT2::ZeichneAuslastungen(int wall, int combination) {
    CPlotarin2D* g = Graph2D ? Graph2D : Vistrom_GetPlotarin2DPtr();
    if (g == nullptr) return;
    g->Clear();
    if (wall == 0) {
        AfxMessageBox("Falsche Wandnummer in ZeichneAuslastungen!");
        return;
    }
    if (wall == -1) {
        Draw(0);
        g->SetExtents(0, 0, 0, 0);
        return;
    }
    if (Wall(wall).m_aErgs.empty()) return;
    CT1& panel = WallPanel(wall);
    panel.Graph2D = g;
    // a storey's wall sets its sheathing chart nearer the ribs' than a single panel does
    panel.DrawUtilisationCharts(combination, {.oneSide = 20, .bothSides = -40});
}

// The pictures of a storey: the plan of its walls with their numbers and lengths and the
// horizontal loads beside it, or the plan coloured by each wall's verdict; a wall's sketch and
// its utilisation charts are those of the wall as the panel it is. Drawn on the 2D graph the
// storey holds (the document's headless graph); wall ends m drawn ×100, lengths cm.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/message_box.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"

namespace {

constexpr COLORREF kMemberColour = 0x4521B4;
constexpr COLORREF kInactive = 0xD4D4D4, kSolid = 0xC0C0C0, kVerified = 0x40C040, kFailed = 0x4040C0,
                   kLoad = 0xC04040;

}  // namespace

std::string CT2::PicturePath() {
    std::string path = TempFolderPath();
    if (!path.empty() && path.back() != '/') path += '/';
    return path + "HolzT2Graf.emf";
}

void CT2::PrepareWallPanel(CT1& panel, int wall) const {
    PreparePanel(panel, wall);
    const CHOLZT2_Waende& w = Wall(wall);
    panel.m_aErgs = w.m_aErgs;
    // the storey keeps the combined sheathing checks under v99 and v100, the panel under v95, v96
    for (int key : CT1::kDecisiveKeys)
        panel.Decisive(key) = Decisive(wall, key == 95 ? 99 : key == 96 ? 100 : key);
    ST1Owner owner = panel.Owner();
    owner.moduleName = "T1";
    panel.SetOwner(owner);
    panel.Graph2D = Graph2D;
}

void CT2::Draw(int wall) {
    CPlotarin2D* g = Graph2D ? Graph2D : Vistrom_GetPlotarin2DPtr();
    if (g == nullptr) return;
    if (wall >= 1) {
        // the sketch of a wall is the sketch of its panel, with its own loads and its shares
        const CHOLZT2_Waende& w = Wall(wall);
        if (w.aktiv == 0 || w.Massiv == 1) return;
        CT1 panel;
        PrepareWallPanel(panel, wall);
        panel.Graph2D = g;
        panel.DrawSystem();
        return;
    }
    // the labels give each wall's length as its ends give it now
    UpdateWallLengths();
    g->Clear();
    g->SetAutoFit(TRUE);
    g->SetPickId(1, 0);
    g->SetPen(kMemberColour, 0, 0, FALSE);
    g->SetDrawMode(0);
    g->ShowMessage("", 1, 9);
    const int n = static_cast<int>(m_aWaende.size());
    if (n == 2 && m_aWaende[1].xA.GetValue() + m_aWaende[1].yA.GetValue() + m_aWaende[1].xE.GetValue() +
                          m_aWaende[1].yE.GetValue() ==
                      0) {
        // a reference before the first wall is placed
        g->SetPickId(0, 0);
        g->SetPen(0, 0, 0, FALSE);
        g->DrawLine(-5, 0, 5, 0);
        g->DrawLine(0, -5, 0, 5);
    }
    double maxX = 0, minX = 0, maxY = 0;
    for (int i = 1; i < n; ++i) {
        CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(i)];
        if (bUtilisationView && w.m_aErgs.empty()) continue;
        COLORREF colour = kMemberColour;
        if (w.aktiv == 0) {
            colour = kInactive;
        } else if (w.Massiv == 1) {
            colour = kSolid;
        } else if (bUtilisationView) {
            colour = IsWallVerified(i) ? kVerified : kFailed;
        }
        const double ax = w.xA.GetValue() * 100, ay = w.yA.GetValue() * 100, ex = w.xE.GetValue() * 100,
                     ey = w.yE.GetValue() * 100;
        const double dx = ex - ax, dy = ey - ay, length = std::hypot(dx, dy);
        const double half = w.t.GetValue() == 0 ? 5.0 : w.t.GetValue() / 2;
        maxX = std::max({maxX, ax, ex});
        minX = std::min({minX, ax, ex});
        maxY = std::max({maxY, ay, ey});
        if (!(length > 0) || !std::isfinite(length)) continue;
        const double nx = dy / length * half, ny = dx / length * half;
        const double xs[] = {ax + nx, ex + nx, ex - nx, ax - nx};
        const double ys[] = {ay - ny, ey - ny, ey + ny, ay + ny};
        g->SetPickId(100 + i, 0);
        g->SetPen(colour, 0, 0, FALSE);
        g->DrawPolygon(4, xs, ys);
        g->SetPickId(1, 0);
        if (w.mx == 0 && w.my == 0) {
            // the label 50 beside the middle of the first long edge, along its left normal
            const double theta = std::atan2(xs[1] - xs[0], -(ys[1] - ys[0]));
            w.mx = 50 * std::cos(theta) + (xs[0] + xs[1]) / 2;
            w.my = 50 * std::sin(theta) + (ys[0] + ys[1]) / 2;
        }
        g->SetPen(0, 0, 3, FALSE);
        g->DrawArc(w.mx, w.my, w.mx + 30, w.my, w.mx + 30, w.my);
        const double width = g->GetTextWidth(40, Format("%i", i));
        g->DrawText(w.mx - width / 2, w.my - 20, 0, 40, Format("%i    l=%.2lfm", i, w.Laenge / 100));
    }
    if (bUtilisationView) {
        g->SetPen(0, 0, 0, FALSE);
        const std::string title = Text("Übersicht über die Auslastungen");
        g->DrawText((minX + maxX - g->GetTextWidth(50, title)) / 2, maxY + 50, 0, 50, title);
        const std::string failed = Text("Wand überlastet");
        const double width = g->GetTextWidth(50, failed), ym = maxY / 2;
        g->SetPen(0, 0, 3, FALSE);
        g->DrawRectangle(maxX + 250, ym + 75, maxX + 300 + width, ym - 75);
        g->SetPen(kFailed, 0, 0, FALSE);
        g->DrawText(maxX + 275, ym + 12, 0, 50, failed);
        g->SetPen(kVerified, 0, 0, FALSE);
        g->DrawText(maxX + 275, ym - 63, 0, 50, Text("Wand ok"));
    } else {
        // the horizontal loads beside the plan, stacked outward, arrows scaled to the largest
        g->SetPickId(1, 0);
        g->SetPen(kLoad, 0, 0, FALSE);
        double largest = 0;
        for (const CHOLZT2_Last2Type& l : m_aLastenH) largest = std::max(largest, std::abs(l.qa.GetValue()));
        int alongX = 0, alongY = 0;
        for (const CHOLZT2_Last2Type& l : m_aLastenH) {
            if (l.Flaeche) continue;
            const double arrow = largest > 0 ? l.qa.GetValue() * 25 / largest : 0.0;
            const std::string label = Format("%.2lf kN/m", l.qa.GetValue());
            const double from = l.Anfang.GetValue() * 100,
                         to = (l.Anfang.GetValue() + l.Laenge.GetValue()) * 100;
            if (l.Richtung == 1) {
                const double x0 = minX - 35 - 45 * alongX++;
                if (from != to)
                    g->DrawLineLoad(static_cast<float>(x0), static_cast<float>(from), static_cast<float>(x0),
                                    static_cast<float>(to), 10, 0, static_cast<float>(arrow),
                                    static_cast<float>(arrow), label, label);
            } else {
                const double y0 = -35 - 45 * alongY++;
                if (from != to)
                    g->DrawLineLoad(static_cast<float>(from), static_cast<float>(y0), static_cast<float>(to),
                                    static_cast<float>(y0), 0, 10, static_cast<float>(arrow),
                                    static_cast<float>(arrow), label, label);
            }
        }
    }
    g->Refresh();
    g->SetExtents(0, 0, 0, 0);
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
    CT1 panel;
    PrepareWallPanel(panel, wall);
    panel.Graph2D = g;
    panel.DrawUtilisationCharts(combination);
}

// The system sketch of a wall panel: the dimensioned front view of the ribs with the sheathing
// diagonals, the view with the fastener spacings, a vertical and a horizontal section, the
// loads as arrows and the fasteners as marks. Drawn on the 2D graph the panel holds (the
// document's headless graph); lengths cm, load positions m drawn ×100.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"

namespace {

// The member colour of the wall drawings (the colour set's "rgb5" by default).
constexpr COLORREF kMemberColour = 0x4521B4;
// The height the dimensions' texts are drawn at.
constexpr double kDimensionText = 8.0;

constexpr float kAlongX[3] = {1, 0, 0}, kAlongY[3] = {0, 1, 0}, kUp[3] = {0, 0, 1}, kDown[3] = {0, 0, -1};

std::array<float, 3> At(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

double OrDefault(double value, double fallback) {
    return value == 0 ? fallback : value;
}

// The steps of the panel's system sketch on its graphs; the sizes a panel leaves at 0 are
// drawn at a default so that the sketch stays readable.
class T1Sketch {
public:
    T1Sketch(CT1& wall, CPlotarin2D* graph, CPlotarin3D* graph3)
        : panel(wall),
          g(graph),
          g3(graph3),
          bR(OrDefault(wall.Rand.GetValue(), 10)),
          bM(OrDefault(wall.Mitte.GetValue(), 10)),
          bK(OrDefault(wall.Raehm.GetValue(), 10)),
          bF(OrDefault(wall.Schwelle.GetValue(), 5)),
          bT(OrDefault(wall.Tafel.Breite.GetValue(), 187.5)),
          hT(OrDefault(wall.Tafel.Hoehe.GetValue(), 250)),
          t(OrDefault(wall.Tafel.t.GetValue(), 10)),
          t1(OrDefault(wall.Tafel.tBepl1.GetValue(), 1.25)),
          t2(OrDefault(wall.Tafel.tBepl2.GetValue(), 1.25)),
          al(OrDefault(wall.Tafel.al.GetValue(), 62.5)),
          n(wall.Rippen),
          am(wall.Tafel.am.GetValue() == 0 && n > 1 ? (bT - al) / n : wall.Tafel.am.GetValue()),
          hM(hT - bK),
          xF(bT + 400),
          xS(bT + 200),
          sF(wall.Tafel.AbstandF.GetValue()),
          sK(wall.Tafel.AbstandK.GetValue()),
          sR(wall.Tafel.AbstandR.GetValue()),
          sM(wall.Tafel.AbstandM.GetValue()),
          fastenerView(wall.VM != 0 && (sF != 0 || sK != 0 || sR != 0 || sM != 0)) {}

    // The fastener view stands beyond the area loads' arrows and values, which print large on
    // a long panel: its edge rib's label a text height and more clear of them. Planned on the
    // sketch's extent as it will be (without its dimensions' texts), before anything is drawn.
    void MakeRoomForAreaLoads() {
        const int count =
            static_cast<int>(std::count_if(panel.m_aLasten.begin(), panel.m_aLasten.end(),
                                           [](const CHOLZT1_Last1Type& l) { return l.kind == 3; }));
        if (!fastenerView || count == 0) return;
        for (int round = 0; round < 4; ++round) {
            const LoadSpacing s = PlanLoads(GraphRect{-10, -100, xF + bT + 10, hT + 50}, 1);
            xF = std::max(bT + 400, AreaLoadsRight(s, count) + 1.5 * s.text + 10);
        }
    }

    // the scenes cleared and set up
    void Begin() {
        if (g3) {
            g3->SetBackgroundColor3D(0xFFFFFF);
            g3->BeginScene3D(FALSE, TRUE, FALSE);
            g3->AddMenuCommand3D(panel.GetMessage(88), 1, TRUE, FALSE);
            g3->AddMenuCommand3D(panel.GetMessage(89), 2, TRUE, FALSE);
            g3->ShowMessage3D(2, panel.GetMessage(90));
        }
        g->Clear();
        g->SetAutoFit(TRUE);
        g->SetPickId(1, 0);
        g->SetPen(kMemberColour, 0, 0, FALSE);
        g->SetDrawMode(0);
        g->ShowMessage("", 1, 9);
    }

    void FrontView() {
        // front view: filled ribs, then their outlines
        const auto rect = [&](double x1, double y1, double x2, double y2, bool copy) {
            g->DrawRectangle(x1, y1, x2, y2);
            if (copy && fastenerView) g->DrawRectangle(x1 + xF, y1, x2 + xF, y2);
        };
        const auto ribs = [&](bool copies) {
            rect(0, 0, bT, bF, copies);
            rect(0, bF, bR, hM, copies);
            for (int i = 0; i < n; ++i)
                if (x(i) < bT) rect(x(i) - bM / 2, bF, x(i) + bM / 2, hM, copies);
            rect(bT - bR, bF, bT, hM, copies);
            rect(0, hM, bT, hT, copies);
        };
        g->SetPickId(1, 0);
        g->SetPen(kMemberColour, 0, 0, FALSE);
        ribs(true);
        g->SetPen(0, 0, 3, FALSE);
        ribs(false);
        g->DrawLine(0, 0, bT, hT);
        if (panel.Seiten == 1) panel.DrawDashedLine(0, hT, bT, 0, 21, 0);
        g->Refresh();
        g->SetPen(0, 0, 3, FALSE);
    }

    // the view with the fastener spacings, when the panel has them
    void FastenerView() {
        const std::string fastener = panel.Entry(panel.m_Verbind.m_Diameters, panel.m_Verbind.m_nDiameter);
        if (fastenerView) {
            g->DrawRectangle(bT - bR + xF, bF, bT + xF, hM);
            g->DrawRectangle(xF, hM, bT + xF, hT);
            g->Refresh();
            const double printed = std::max(15.0, PrintedText());
            // the title above the head rib's label as that prints (a blank of half its height
            // between): lower, the print layout may put it between the label and the rib
            const double w = std::trunc(g->GetTextWidth(20, "Verbindungsmittel"));
            g->DrawText((bT - w) / 2 + xF, hT + 5 + std::max(25.0, 1.5 * printed), 0, 20,
                        "Verbindungsmittel");
            g->SetPen(0, 0, 3, FALSE);
            const auto label = [&](double spacing) {
                return Format("%s, a=%.1lfcm", fastener.c_str(), spacing);
            };
            const auto width = [&](const std::string& s) { return std::trunc(g->GetTextWidth(15, s)); };
            g->DrawText((bT - width(label(sK))) / 2 + xF, hT + 5, 0, 15, label(sK));
            // the foot rib's label below it, as low as its printed size keeps it off the rib
            g->DrawText((bT - width(label(sF))) / 2 + xF, -std::max(20.0, 1.02 * printed), 0, 15, label(sF));
            // The edge rib's label stands left of it, in the last field; where the field is too
            // narrow for it beside the last middle rib's label as they print (a text height and
            // a blank apart), it stands right of the panel, as the left edge rib's does left.
            double lastMiddle = -1e300;
            for (int i = 0; i < n; ++i)
                if (x(i) - bM / 2 < bT) lastMiddle = x(i) - bM / 2 - 5;
            const bool narrow = bT - 5 - lastMiddle < 1.25 * printed;
            // upright labels centred between the foot and head ribs, which they keep clear of
            const auto upright = [&](double x, const std::string& s) {
                g->DrawText(x, (bF + hM - width(s)) / 2, 90, 15, s);
            };
            upright(xF - 5, label(sR));
            upright(xF + (narrow ? bT + 5 + printed : bT - 5), label(sR));
            for (int i = 0; i < n; ++i)
                if (x(i) - bM / 2 < bT) upright(x(i) - bM / 2 + xF - 5, label(sM));
        }
    }

    void Dimensions() {
        // dimensions: the symbol while the value is not given, else the measured length
        const auto dimension = [&](int code, double value, const char* symbol, double x1, double y1,
                                   double x2, double y2, double ox, double oy, short side) {
            g->SetPickId(code, code == 1 ? 0 : 2);
            g->SetPen(0, 0, 0, TRUE);
            g->DrawDimensionS(x1, y1, x2, y2, ox, oy, 15, kDimensionText, value == 0 ? symbol : "", 1, FALSE,
                              side);
        };
        dimension(11, panel.Rand.GetValue(), "bR", 0, hT, bR, hT, 0, -hT / 2, -1);
        dimension(11, panel.Rand.GetValue(), "bR", bT - bR, hT, bT, hT, 0, -hT / 2, 1);
        std::vector<ChainSpan> chain;
        if (n >= 1) {
            chain.push_back({23, panel.Tafel.al.GetValue(), "al", 0, al});
            for (int i = 1; i < n; ++i)
                chain.push_back({24, panel.Tafel.am.GetValue(), "am", x(i - 1), x(i)});
            const bool restUnknown =
                panel.Tafel.al.GetValue() == 0 || (n >= 2 && panel.Tafel.am.GetValue() == 0);
            chain.push_back({1, restUnknown ? 0.0 : 1.0, "ar", x(n - 1), bT});
        }
        const ChainRows rows = PlanChain(chain);
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const ChainSpan& s = chain[k];
            if (k == 1)
                dimension(12, panel.Mitte.GetValue(), "bM", al - bM / 2, hT, al + bM / 2, hT, 0, -hT / 2, 1);
            dimension(s.code, s.given, s.symbol, s.from, 0, s.to, 0, 0, rows.line[k], rows.side[k]);
        }
        dimension(21, panel.Tafel.Breite.GetValue(), "bT", 0, 0, bT, 0, 0, rows.total, 0);
        sectionY = rows.section;
        dimension(13, panel.Raehm.GetValue(), "bK", bT, hM, bT, hT, 25, 0, -1);
        dimension(14, panel.Schwelle.GetValue(), "bF", bT, 0, bT, bF, 25, 0, 1);
        dimension(22, panel.Tafel.Hoehe.GetValue(), "hT", bT, 0, bT, hT, 50, 0, 0);
    }

    void VerticalSection() {
        // vertical section through the wall
        g->SetPickId(1, 0);
        g->SetPen(kMemberColour, 0, 0, FALSE);
        g->DrawRectangle(xS, 0, xS + t, hT);
        g->SetPickId(1, 0);
        g->SetPen(0, 0, 0, FALSE);
        g->DrawLine(xS, 0, xS, hT);
        g->DrawLine(xS - t1, 0, xS - t1, hT);
        g->DrawLine(xS - t1, 0, xS + t, 0);
        g->DrawLine(xS - t1, hT, xS + t, hT);
        if (panel.Seiten == 1) {
            g->DrawLine(xS + t, 0, xS + t, hT);
            g->DrawLine(xS + t + t2, 0, xS + t + t2, hT);
            g->DrawLine(xS + t, 0, xS + t + t2, 0);
            g->DrawLine(xS + t, hT, xS + t + t2, hT);
        }
        g->SetPickId(15, 2);
        g->SetPen(0, 0, 3, FALSE);
        g->DrawDimensionS(xS, 0, xS + t, 0, 0, -25, 15, kDimensionText,
                          panel.Tafel.t.GetValue() == 0 ? "t" : "", 1, FALSE, 0);
        const auto thickness = [&](int code, double value, double xt, double yt, double tipX, double tipY) {
            g->SetPickId(code, 2);
            g->SetPen(0, 0, 3, FALSE);
            const std::string label = Format("t=%.1lf mm", value * 10);
            const double w = g->GetTextWidth(16, label);
            g->DrawLine(xt, yt, xt, yt + w);
            g->DrawLine(xt, yt + w, tipX, tipY + w);
            g->DrawText(xt, yt, 90, 16, label);
        };
        thickness(31, t1, xS - 15, hT / 2 - 50, xS - t1 / 2, hT / 2 - 30);
        if (panel.Seiten == 1) {
            // The second side's text a text height (as it prints) and 10 further out and 30
            // higher, so that neither it nor its leader runs into the first side's (the
            // right-hand side is the area loads'). Printed larger than drawn, the first side's
            // text grows about its middle: the second's leader then turns to the section a
            // blank above its end.
            const double h = std::max(16.0, PrintedText());
            const double drawn = g->GetTextWidth(16, Format("t=%.1lf mm", t1 * 10));
            const double firstTop =
                hT / 2 - 50 + drawn / 2 + g->GetTextWidth(h, Format("t=%.1lf mm", t1 * 10)) / 2;
            const double w = g->GetTextWidth(16, Format("t=%.1lf mm", t2 * 10));
            const double yt = std::max(hT / 2 - 20, firstTop + 0.5 * h - w);
            const double xt = xS - 15 - h - 10;
            xS = xS + t2 + t;
            sectionDrawn = true;
            thickness(32, t2, xt, yt, xS - t2 / 2, std::min(yt + 20, hT - 5 - w));
        }
        sectionDrawn = true;
        g->Refresh();
    }

    void HorizontalSection() {
        // horizontal section below the panel, below its dimensions
        const double y = sectionY;
        g->SetPickId(1, 0);
        g->SetPen(kMemberColour, 0, 0, FALSE);
        g->DrawRectangle(0, y, bR, t + y);
        for (int i = 0; i < n; ++i)
            if (x(i) < bT) g->DrawRectangle(x(i) - bM / 2, y, x(i) + bM / 2, t + y);
        g->DrawRectangle(bT - bR, y, bT, t + y);
        g->SetPickId(1, 0);
        g->SetPen(0, 0, 3, FALSE);
        g->DrawRectangle(0, y, bT, y - t1);
        if (panel.Seiten == 1) g->DrawRectangle(0, t + y, bT, t + y + t2);
        g->Refresh();
        g->SetPickId(15, 2);
        g->SetPen(0, 0, 3, FALSE);
        g->DrawDimensionS(bT, y, bT, t + y, 25, 0, 15, kDimensionText,
                          panel.Tafel.t.GetValue() == 0 ? "t" : "", 1, FALSE, 0);
        g->SetPickId(1, 0);
    }

    // Loads as arrows with their values. kN, kN/m and kN/m² have no common measure: each unit
    // is scaled to its own largest load, drawn twice the shortest arrow, the smaller ones in
    // proportion down to the shortest. The shortest is a little more than the smallest text as
    // the document prints the sketch, so that every arrow reads on paper, and the loads stand
    // as far apart as their arrows and values need. Each value carries its sign, each arrow
    // points at the panel (`LoadArrow`).
    void Loads(const SWallModel3D& model) {
        const LoadSpacing s = PlanLoads(g->Extent(), 4);
        std::map<int, double> largest;  // by kind: each unit's largest load
        for (const CHOLZT1_Last1Type& l : panel.m_aLasten)
            largest[l.kind] = std::max(largest[l.kind], std::fabs(l.qa.GetValue()));
        int cH = 0, cV = 0, cA = 0;
        for (const CHOLZT1_Last1Type& l : panel.m_aLasten) {
            const double q = l.qa.GetValue();
            const double top = largest[l.kind];
            const double r = top > 0 ? std::max(s.shortest, 2 * s.shortest * std::fabs(q) / top) : s.shortest;
            // in 3D the panel stands with x along it, y through it and z up
            if (l.kind == 1) {
                const SLoadArrow a = LoadArrow(q, "kN", r);
                if (l.Richtung == 1) {
                    // one below the other at the head rib, so that several keep the sketch narrow
                    g->DrawArrow(-10.0f, static_cast<float>(hT - bK / 2 - s.rowH * cH), 7, 0, a.length,
                                 a.label);
                    if (g3) DrawWallSideLoad3D(*g3, model, cH, a.label);
                    ++cH;
                } else {
                    const double px = l.Laenge.GetValue() * 100;
                    g->DrawArrow(static_cast<float>(px), static_cast<float>(hT + 10 + s.pitchV * cV), 0, -7,
                                 a.length, a.label);
                    if (g3) g3->DrawArrow3D(At(px, t / 2, hT + 10 + 25 * cV).data(), kDown, 5, 25, a.label);
                    ++cV;
                }
            } else if (l.kind == 0) {
                const SLoadArrow a = LoadArrow(q, "kN/m", r);
                const auto y = static_cast<float>(hT + 10 + s.pitchV * cV);
                g->DrawLineLoad(0, y, static_cast<float>(bT), y, 0, -1.0f, a.length, a.length, a.label,
                                a.label);
                if (g3) {
                    const double z = hT + 10 + 25 * cV;
                    g3->DrawLineLoad3D(At(0, t / 2, z).data(), At(bT, t / 2, z).data(), kDown, 5, 15, 15, n,
                                       a.label, a.label);
                }
                ++cV;
            } else if (l.kind == 3) {
                const SLoadArrow a = LoadArrow(q, "kN/m²", r);
                const auto xa = static_cast<float>(AreaLoadsFrom() + s.pitchA * cA);
                g->DrawLineLoad(xa, 0, xa, static_cast<float>(hT), -1, 0, a.length, a.length, a.label,
                                a.label);
                if (g3) DrawWallAreaLoad3D(*g3, model, cA, a.label);
                ++cA;
            }
        }
        g->SetPickId(1, 0);
        g->SetPen(0, 0, 0, FALSE);
    }

    SWallModel3D Model() const { return panel.Model3D(bR, bM, bK, bF, bT, hT, t, t1, t2, al, am, n); }
    void Fasteners() const { panel.DrawFasteners(bR, bK, bF, bT, hT, n, am, al, xF, fastenerView); }

private:
    double x(int i) const { return al + i * am; }

    // A span of the chain of rib distances below the panel: its pick code, the value given
    // (0: its symbol is its label) and where it runs.
    struct ChainSpan {
        int code;
        double given;
        const char* symbol;
        double from, to;
    };
    // Where the chain's spans, the panel's width and the horizontal section stand (their
    // lines' offsets below the panel), and on which side of its span each label stands.
    struct ChainRows {
        std::vector<double> line;
        std::vector<short> side;
        double total = -50, section = -75;
    };

    // The rows below the panel for the texts as the document prints them. A text stands above
    // its line, which lies low enough for it below the panel; a label wider than its span at
    // the chain's end stands beyond that end; where the labels of two neighbouring spans would
    // stand on each other, every other span takes a line of its own a row lower; the width's
    // line a row below the chain, and the section below that. The offsets are those of a
    // sketch drawn at its own size (the chain 20, the width 50 and the section 75 below) where
    // the texts print no larger.
    ChainRows PlanChain(const std::vector<ChainSpan>& chain) const {
        const double h = std::max(kDimensionText, PrintedText());
        // the glyphs' top above a line: the label's foot stays where it was drawn, a quarter of
        // the drawn height above it, as the text grows; a blank wider than a printed text keeps
        // from a line below the panel or the ticks of the row above, which reach 0.75·sin 45° of
        // the drawn height
        const double above = 0.25 * kDimensionText + 0.92 * h + (kPrintedLineGap + 0.04) * h;
        const double ticks = 0.75 * std::numbers::sqrt2 / 2 * kDimensionText;
        const double row = above + ticks;
        ChainRows rows;
        const double first = -std::max(20.0, above);
        rows.line.assign(chain.size(), first);
        rows.side.assign(chain.size(), 0);
        std::vector<double> glyphs(chain.size());
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const ChainSpan& c = chain[k];
            const double span = std::fabs(c.to - c.from);
            const std::string label = c.given == 0 ? c.symbol : Format("%.1f", span);
            glyphs[k] = g->GetTextWidth(h, label) - 0.06 * h;
            if (glyphs[k] + 0.1 * h > span && (k == 0 || k + 1 == chain.size()))
                rows.side[k] = k == 0 ? -1 : 1;
        }
        bool crowded = false;
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            if (rows.side[k] != 0 || rows.side[k + 1] != 0) continue;
            const double between =
                (std::fabs(chain[k].to - chain[k].from) + std::fabs(chain[k + 1].to - chain[k + 1].from)) / 2;
            crowded = crowded || between < (glyphs[k] + glyphs[k + 1]) / 2 + (kPrintedTextGap + 0.1) * h;
        }
        if (crowded)
            for (std::size_t k = 1; k < chain.size(); k += 2) rows.line[k] = first - row;
        const double lowest = chain.empty() ? 0.0 : *std::min_element(rows.line.begin(), rows.line.end());
        rows.total = chain.empty() ? std::min(-20.0, first) : std::min(-50.0, lowest - row);
        // the section's upper face as far below the width's line as a sketch of ribs 16 deep,
        // drawn at its own size, has it
        rows.section = std::min(-75.0, rows.total - 9 - t);
        return rows;
    }

    // The loads' sizes: the shortest arrow, the height of their values on paper and the steps
    // between the loads above the panel, the horizontal ones left of it and the area loads
    // right of the section.
    struct LoadSpacing {
        double shortest = 0, text = 0, pitchV = 25, rowH = 0, pitchA = 25;
    };

    // The widest value text of the loads of a kind (of horizontal point loads or the others).
    double WidestValue(int kind, bool horizontal, double height) const {
        double widest = 0;
        for (const CHOLZT1_Last1Type& l : panel.m_aLasten) {
            if (l.kind != kind || (kind == 1 && (l.Richtung == 1) != horizontal)) continue;
            const char* unit = kind == 1 ? "%.2lf kN" : kind == 0 ? "%.2lf kN/m" : "%.2lf kN/m²";
            widest = std::max(widest, g->GetTextWidth(height, Format(unit, l.qa.GetValue())));
        }
        return widest;
    }

    // The sizes for a smallest printed text of that height: an arrow's value stands a quarter
    // of its height beyond the tail, and half a height keeps it clear of the next load.
    LoadSpacing Spacing(double text) const {
        LoadSpacing s;
        s.text = text;
        s.shortest = 1.2 * text;
        const double longest = 2 * s.shortest;
        s.pitchV = std::max(25.0, longest + 2 * text);
        s.rowH = 1.75 * text;
        s.pitchA = std::max(25.0, longest + 0.75 * text + WidestValue(3, false, text));
        return s;
    }

    // Where the area loads start: right of the section's second sheathing, where the section
    // stands with both.
    double AreaLoadsFrom() const {
        const double section = panel.Seiten == 1 && !sectionDrawn ? xS + t2 + t : xS;
        return section + t + t2;
    }

    // The sketch's extent with its loads drawn at those sizes (their arrows at the longest).
    GraphRect Reach(const GraphRect& sketch, const LoadSpacing& s) const {
        GraphRect e = sketch;
        const double longest = 2 * s.shortest, h = s.text;
        int nV = 0, nH = 0, nA = 0;
        for (const CHOLZT1_Last1Type& l : panel.m_aLasten) {
            if (l.kind == 1 && l.Richtung == 1) {
                ++nH;
            } else if (l.kind == 0 || l.kind == 1) {
                ++nV;
                const double px = l.kind == 1 ? l.Laenge.GetValue() * 100 : 0;
                const double w = WidestValue(l.kind, false, h) / 2;
                e.x1 = std::min({e.x1, px - w, -w});
                e.x2 = std::max({e.x2, px + w, bT + w});
            } else if (l.kind == 3) {
                ++nA;
            }
        }
        if (nV > 0) e.y2 = std::max(e.y2, hT + 10 + s.pitchV * (nV - 1) + longest + 1.25 * h);
        if (nH > 0) {
            e.x1 = std::min(e.x1, -10 - longest - 0.25 * h - WidestValue(1, true, h));
            e.y1 = std::min(e.y1, hT - bK / 2 - s.rowH * (nH - 1) - h);
        }
        if (nA > 0) {
            e.x2 = std::max(e.x2, AreaLoadsRight(s, nA));
            e.y1 = std::min(e.y1, -h / 2);
            e.y2 = std::max(e.y2, hT + h / 2);
        }
        return e;
    }

    // The right end of the area loads' values.
    double AreaLoadsRight(const LoadSpacing& s, int count) const {
        return AreaLoadsFrom() + 10 + s.pitchA * (count - 1) + 2 * s.shortest + 0.25 * s.text +
               WidestValue(3, false, s.text);
    }

    // The smallest text's height as the document prints the sketch: planned on the sketch's
    // extent as it will be, with its loads.
    double PrintedText() const { return PlanLoads(GraphRect{-10, -100, xF + bT + 10, hT + 50}, 4).text; }

    // Sizes and extent depend on each other: some rounds from the sketch without its loads.
    LoadSpacing PlanLoads(const GraphRect& sketch, int rounds) const {
        LoadSpacing s = Spacing(SmallestPrintedText(*g, sketch));
        for (int round = 0; round < rounds; ++round) s = Spacing(SmallestPrintedText(*g, Reach(sketch, s)));
        return s;
    }

    CT1& panel;
    CPlotarin2D* g;
    CPlotarin3D* g3;
    const double bR, bM, bK, bF, bT, hT, t, t1, t2, al;
    const int n;
    const double am, hM;
    // where the fastener view stands (moved right where the area loads need the room)
    double xF;
    // where the vertical section stands; the area loads beside it
    double xS;
    bool sectionDrawn = false;
    // where the horizontal section's lower face stands, below the dimensions
    double sectionY = -75;
    const double sF, sK, sR, sM;
    const bool fastenerView;
};

}  // namespace

double SmallestPrintedText(const CPlotarin2D& graph, const GraphRect& extent) {
    const int w = std::max(graph.GetClientWidth(), 1), h = std::max(graph.GetClientHeight(), 1);
    // the picture fills the box one way with its proportions
    const double printedMm = 10 * std::min(kT1PictureWidthCm, kT1PictureHeightCm * w / h);
    const double mmPerUnit = FitViewToPicture(extent, w, h).scale * printedMm / w;
    return mmPerUnit > 0 && std::isfinite(mmPerUnit) ? kMinPrintedTextMm / mmPerUnit : 0.0;
}

void CT1::DrawSystem() {
    // a preview whose window is not made yet keeps its picture; without a preview the sketch
    // is the document's, on the headless graph and flat
    if (m_owner.hasPreview && !m_owner.previewCreated) return;
    if (m_owner.moduleName != "T1") return;
    CPlotarin2D* g = Graph2D;
    if (!m_owner.hasPreview && g == nullptr) g = Vistrom_GetPlotarin2DPtr();
    if (g == nullptr) return;
    m_b3DAvailable = m_owner.hasPreview && Graph3D != nullptr;
    CPlotarin3D* g3 = m_b3DAvailable ? Graph3D : nullptr;
    T1Sketch sketch(*this, g, g3);
    sketch.MakeRoomForAreaLoads();
    sketch.Begin();
    sketch.FrontView();
    sketch.FastenerView();
    sketch.Dimensions();
    sketch.VerticalSection();
    sketch.HorizontalSection();
    const SWallModel3D model = sketch.Model();
    sketch.Loads(model);

    // fasteners
    if (bDataRead) sketch.Fasteners();
    if (g3) {
        DrawWallModel3D(*g3, model);
        g3->Refresh3D();
    }
    if (bShowChart) {
        // results read from a document may name a decisive combination they do not hold: the
        // sketch then shows no chart rather than ending its drawing
        try {
            DrawUtilisationCharts(-1);
        } catch (const std::invalid_argument&) {
            if (Graph2D) Graph2D->Clear();
        }
    }
    g->SetExtents(0, 0, 0, 0);
}

SWallModel3D CT1::Model3D(double bR, double bM, double bK, double bF, double bT, double hT, double t,
                          double t1, double t2, double al, double am, int n) const {
    SWallModel3D w;
    w.bR = bR, w.bM = bM, w.bK = bK, w.bF = bF, w.bT = bT, w.hT = hT, w.t = t, w.t1 = t1, w.t2 = t2;
    w.al = al, w.am = am, w.ribs = n, w.bothSides = Seiten == 1;
    w.given = {Rand.GetValue(),     Mitte.GetValue(),        Raehm.GetValue(),
               Schwelle.GetValue(), Tafel.Breite.GetValue(), Tafel.Hoehe.GetValue(),
               Tafel.t.GetValue(),  Tafel.al.GetValue(),     Tafel.am.GetValue()};
    // gypsum boards white, other boards in the member colour; the high byte marks sheathing
    const auto sheathing = [](const std::string& kind) {
        return kind == "GK" ? 0x1FFFFFF : kMemberColour + 0x1000000;
    };
    w.sheathing1 = sheathing(Tafel.ArtBepl1);
    w.sheathing2 = sheathing(Tafel.ArtBepl2);
    return w;
}

void DrawWallModel3D(CPlotarin3D& g3, const SWallModel3D& w) {
    const double hM = w.hT - w.bK;
    const auto x = [&](int i) { return w.al + i * w.am; };
    const auto box = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
        const float corners[6] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1),
                                  static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2)};
        g3.DrawBox3D(corners, TRUE, TRUE);
    };
    g3.SetStyle3D(kMemberColour, FALSE, "Arial", 14, 5.0f);
    box(0, 0, 0, w.bT, w.t, w.bF);
    box(0, 0, hM, w.bT, w.t, w.hT);
    box(0, 0, w.bF, w.bR, w.t, hM);
    box(w.bT - w.bR, 0, w.bF, w.bT, w.t, hM);
    // every middle rib, also one beyond the wall's end that the panel's 2D views leave out
    for (int i = 0; i < w.ribs; ++i) box(x(i) - w.bM / 2, 0, w.bF, x(i) + w.bM / 2, w.t, hM);
    g3.SetStyle3D(w.sheathing1, FALSE, "Arial", 14, 5.0f);
    box(0, 0, 0, w.bT, -w.t1, w.hT);
    if (w.bothSides) {
        g3.SetStyle3D(w.sheathing2, FALSE, "Arial", 14, 5.0f);
        box(0, w.t, 0, w.bT, w.t + w.t2, w.hT);
    }
    g3.SetStyle3D(kMemberColour, FALSE, "Arial", 14, 5.0f);

    // dimensions: the value while it is given, else its symbol
    const auto dimension = [&](const std::string& label, const std::array<float, 3>& p1,
                               const std::array<float, 3>& p2, const std::array<float, 3>& position,
                               const float* direction) {
        g3.DrawDimension3D(p1.data(), p2.data(), position.data(), direction, label);
    };
    const auto label = [](double given, const char* symbol) {
        return given != 0 ? Format("%.1f", given) : std::string(symbol);
    };
    const SWallModel3D::Given& v = w.given;
    const std::array<float, 3> below20 = At(0, 0, -20), below40 = At(0, 0, -40),
                               beside20 = At(w.bT + 20, 0, 0);
    dimension(label(v.bR, "bR"), At(0, 0, 0), At(w.bR, 0, 0), below20, kAlongX);
    dimension(label(v.bR, "bR"), At(w.bT - w.bR, 0, 0), At(w.bT, 0, 0), below20, kAlongX);
    if (w.ribs > 0) {
        const int n = w.ribs;
        dimension(label(v.al, "al"), At(0, 0, 0), At(w.al, 0, 0), below40, kAlongX);
        dimension(label(v.bM, "bM"), At(w.al - w.bM / 2, 0, 0), At(w.al + w.bM / 2, 0, 0), below20, kAlongX);
        // the spacing as in 2D: its symbol while it is not given, else the measured length
        for (int i = 1; i < n; ++i)
            dimension(v.am == 0 ? "am" : "", At(x(i - 1), 0, 0), At(x(i), 0, 0), below40, kAlongX);
        const bool restUnknown = v.al == 0 || v.am == 0;
        dimension(label(restUnknown ? 0 : w.bT - x(n - 1), "ar"), At(x(n - 1), 0, 0), At(w.bT, 0, 0), below40,
                  kAlongX);
    }
    dimension(label(v.bT, "bT"), At(0, 0, 0), At(w.bT, 0, 0), At(0, 0, -60), kAlongX);
    dimension(label(v.t, "t"), At(w.bT, 0, 0), At(w.bT, w.t, 0), beside20, kAlongY);
    dimension(label(v.bF, "bF"), At(w.bT, 0, 0), At(w.bT, 0, w.bF), beside20, kUp);
    dimension(label(v.bK, "bK"), At(w.bT, 0, hM), At(w.bT, 0, w.hT), beside20, kUp);
    dimension(label(v.hT, "hT"), At(w.bT, 0, 0), At(w.bT, 0, w.hT), At(w.bT + 40, 0, 0), kUp);
}

SLoadArrow LoadArrow(double value, const char* unit, double length) {
    return {Format("%.2lf %s", value, unit), static_cast<float>(std::fabs(length))};
}

void DrawWallSideLoad3D(CPlotarin3D& g3, const SWallModel3D& w, double k, const std::string& label) {
    g3.DrawArrow3D(At(-10 - 35 * k, w.t / 2, w.hT - w.bK / 2).data(), kAlongX, 5, 25, label);
}

void DrawWallAreaLoad3D(CPlotarin3D& g3, const SWallModel3D& w, double k, const std::string& label) {
    // as in the sketch: the value carries the sign, the arrows point at the wall
    const auto y = static_cast<float>(-10 - 25 * k);
    const auto bT = static_cast<float>(w.bT), hT = static_cast<float>(w.hT);
    const float corners[12] = {0, y, 0, bT, y, 0, bT, y, hT, 0, y, hT};
    static constexpr float kLengths[4] = {15, 15, 15, 15};
    g3.DrawAreaLoad3D(4, corners, kAlongY, 5, kLengths, label);
}

void CT1::DrawFasteners(double bR, double bK, double bF, double bT, double hT, int n, double am, double al,
                        double xF, bool fastenerView) {
    CPlotarin2D* g = Graph2D ? Graph2D : Vistrom_GetPlotarin2DPtr();
    const std::string entry = Entry(m_Verbind.m_Diameters, m_Verbind.m_nDiameter);
    double d = 0;
    if (m_Verbind.IsNail()) {
        // the nail's diameter in 1/10 mm from the catalogue: the names are "3.1 x 80"
        d = LeadingNumber(
                theMateHandler.GetMaterial("Verbindungsmittel", "Nagel", NormVM, entry).GetProperty("dn")) /
            50;
    } else if (m_Verbind.IsScrew()) {
        d = 2 * m_Verbind.GetRadius();
    } else {
        d = LeadingNumber(
                theMateHandler.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", entry)
                    .GetProperty("dk")) /
            10;
    }
    const double arp = m_Verbind.arp.GetValue();
    const bool staple = m_Verbind.IsStaple();
    const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
    const auto mark = [&](double mx, double my, bool alongX) {
        for (double shift : {0.0, fastenerView ? xF : -1.0}) {
            if (shift < 0) continue;
            const double px = mx + shift;
            if (!staple) {
                g->DrawCircle(px, my, d);
            } else if (alongX) {
                g->DrawLine(px - 2.9 * d * c30, my - 2.9 * d * s30, px + 2.9 * d * c30, my + 2.9 * d * s30);
            } else {
                g->DrawLine(px - 2.9 * d * s30, my - 2.9 * d * c30, px + 2.9 * d * s30, my + 2.9 * d * c30);
            }
        }
    };
    // marks along a rib at the spacing, centred, at least the edge distance from its ends;
    // a spacing that is not positive draws none
    const auto row = [&](double s, double length, double offset, auto&& at) {
        if (!(s > 0)) return;
        const double m = std::floor((length - 2 * arp) / s);
        const double s0 = (length - m * s) / 2;
        const double first = (s0 < arp ? arp : s0) + offset, limit = offset + length - arp;
        for (double p = first; p < limit; p += s) at(p);
    };
    const double ribLength = hT - bF - bK;
    row(Tafel.AbstandF.GetValue(), bT, 0, [&](double p) { mark(p, bF / 2, true); });
    row(Tafel.AbstandR.GetValue(), ribLength, bF, [&](double p) {
        mark(bT - bR / 2, p, false);
        mark(bR / 2, p, false);
    });
    row(Tafel.AbstandK.GetValue(), bT, 0, [&](double p) { mark(p, hT - bK / 2, true); });
    for (int i = 0; i < n; ++i) {
        const double xi = al + i * am;
        if (xi < bT) row(Tafel.AbstandM.GetValue(), ribLength, bF, [&](double p) { mark(xi, p, false); });
    }
    g->Refresh();
}

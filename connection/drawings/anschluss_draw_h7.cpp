// The beam support's system sketch in the side view of the supported beam (x along it, y up,
// cm): the main beam or sill in section, the supported beam with its notch or tenon, and the
// steel formed part from its series file.
#include <algorithm>
#include <cmath>

#include "connection/calc/formed_part_choice.h"
#include "connection/design/formed_part.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"

void CAnschlussDraw::DrawBeamSupport() {
    CPlotarin2D* g = View2D();
    if (g == nullptr) return;
    const ZVHANDLE input = m_hInput;
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    const int art = static_cast<int>(ZVDOM_GetInt(anschluss, "Art"));
    ReadMember(input, 0, "balken_0", 0);
    ReadMember(input, 1, "balken_1", 0);
    // Sizes that are no number, or beyond any member, draw nothing of that member.
    const auto size = [](double v) { return std::isfinite(v) && v > 0 && v < 1.0e4 ? v : 0.0; };
    const double b1 = size(Bauteile[1].b.GetValue()), h1 = size(Bauteile[1].h.GetValue());
    const double h0 = size(Bauteile[0].h.GetValue());
    const double dh = std::clamp(ZVDOM_GetDouble(input, "Zapfen_dh"), -1.0e4, 1.0e4);
    const COLORREF timber = theColorTable[8];
    Prepare2D(FALSE, timber);
    if (art == 2) {
        // The notched beam (member 1) on its support, the notch at its underside or top.
        const ZVHANDLE notch = ZVDOM_FindFirstChild(input, "Ausklinkung");
        const double c = std::min(size(ZVDOM_GetDouble(notch, "c")), 3 * h1);
        const double he = std::min(size(ZVDOM_GetDouble(notch, "he")), h1);
        const double t = size(ZVDOM_GetDouble(anschluss, "AufT"));
        const bool top = ZVDOM_GetInt(anschluss, "TypN") != 0;
        const double length = 3 * h1 + c;
        const double cut = h1 - he;
        // The outline with the notch cut off at the support end.
        const double bx[6] = {0, c, c, length, length, 0};
        const double by[6] = {cut, cut, 0, 0, h1, h1};
        const double tx[6] = {0, length, length, c, c, 0};
        const double ty[6] = {0, 0, h1, h1, he, he};
        g->DrawPolygon(6, top ? tx : bx, top ? ty : by);
        g->SetPen(theColorTable[1], 0, 0, FALSE);
        DrawFace(0, top ? -2 : cut - 2, std::max(t, 1.0), top ? 0 : cut);
    } else if (art == 1) {
        // The beam (member 0) across the sill (member 1), over the support length.
        const double t = std::max(size(ZVDOM_GetDouble(anschluss, "AufT")), 1.0);
        DrawFace(0, -h1, t, 0);
        DrawFace(0, 0, t + 3 * h0, h0);
    } else {
        // The main beam (member 1) in section, the supported beam (member 0) beside it, tops
        // dh apart.
        DrawFace(-b1, -h1, 0, 0);
        DrawFace(0, -dh - h0, 3 * h0, -dh);
        if (art == 3) {
            const double t = size(ZVDOM_GetDouble(input, "Zapfen_t"));
            const double hz = size(ZVDOM_GetDouble(input, "Zapfen_h"));
            const double ao = size(ZVDOM_GetDouble(input, "Zapfen_ao"));
            DrawBlackLines({{-t, -dh - ao, 0, -dh - ao},
                            {-t, -dh - ao - hz, 0, -dh - ao - hz},
                            {-t, -dh - ao, -t, -dh - ao - hz}},
                           timber);
        } else if (art == 0) {
            // The part from its file, its seat under the supported beam at the main beam's face.
            CFormedPart part;
            CFormedPartChoice choice;
            choice.ReadData(input, "Formteil");
            part.SetMember(true, Bauteile[1]);
            part.SetMember(false, Bauteile[0]);
            part.SelectType(choice.Art, choice.Reihe, choice.Typ, false, true);
            g->SetTransform(0, -dh - h0, 1, 0, 0, 1);
            part.Draw2D(g, false, 1.0);
            g->SetTransform(0, 0, 1, 0, 0, 1);
        }
    }
    Finish2D();
}

// The beam support's preview: the sketch of its four kinds while the settings page is
// shown, and what a click on a drawn element does.
#include <iterator>
#include <string>

#include "framework/helpers/color_scheme.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/kind_sketch.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// The four kinds' frames: where they lie, their pick code, and whether the code offers them.
struct SKindFrame {
    double x1, y1, x2, y2;
    int code;
    bool (*offered)(int norm, int nad);
};
constexpr SKindFrame kFrames[] = {
    {0, 10, 100, 100, 101, [](int norm, int nad) { return norm == 2 && (nad == 0 || nad == 1); }},
    {150, 10, 250, 100, 102, [](int norm, int) { return norm == 1 || norm == 2; }},
    {0, -100, 100, -10, 103, [](int norm, int) { return norm == 2; }},
    {150, -100, 250, -10, 104, [](int norm, int nad) { return norm != 2 || nad == 1; }},
};

// Which kinds' pictures the code draws (not the same as which it offers: under another
// annex the formed part is drawn but cannot be chosen).
bool DrawsKind(int kind, int norm, int nad) {
    switch (kind) {
        case 0:
        case 2:
            return norm == 2;
        case 1:
            return norm == 1 || norm == 2;
        default:
            return norm != 2 || nad == 1;
    }
}

// Pick codes of the drawn elements: an entry of a geometry grid, or (entry -1) a column of
// the load grid's focused row.
constexpr SPickEntry kBeamSupportPicks[] = {
    {2, 26021, 4, 1},    {3, 26020, 4, 1},    {4, 26021, 6, 1},    {5, 26020, 6, 1},    {8, 26019, 13, 1},
    {9, 26019, 6, 1},    {10, 26019, 27, 1},  {12, 26019, 4, 1},   {13, 26031, -1, 1},  {14, 26031, -1, 2},
    {15, 26031, -1, 3},  {16, 26031, -1, 4},  {202, 26095, 4, 1},  {203, 26095, 6, 1},  {204, 26096, 4, 1},
    {206, 26096, 4, 1},  {205, 26096, 6, 1},  {207, 26096, 6, 1},  {208, 26096, 0, 1},  {209, 26095, 0, 1},
    {210, 26095, 4, 1},  {211, 26031, -1, 1}, {212, 26031, -1, 2}, {213, 26031, -1, 3}, {214, 26031, -1, 4},
    {301, 26331, 4, 1},  {302, 26331, 6, 1},  {303, 26333, 33, 1}, {304, 26333, 35, 1}, {305, 26333, 34, 1},
    {306, 26333, 14, 1}, {307, 26031, -1, 4}, {308, 26334, 21, 1}, {309, 26334, 20, 1}, {401, 26327, 4, 1},
    {402, 26327, 6, 1},  {403, 26328, 4, 1},  {404, 26328, 6, 1},  {405, 26328, 27, 1}, {406, 26031, -1, 4},
    {407, 26031, -1, 5}, {408, 26031, -1, 6},
};

// The sketch of the four kinds on the settings page's preview, the chosen kind filled.
class CBeamSupportKindSketch {
public:
    CBeamSupportKindSketch(const CZapfen& support, CPlotarin2D& g)
        : m_support(support), m_g(g), m_timber(theColorTable[8]) {}

    void Draw() {
        Start();
        Frames();
        Kinds();
        EndKinds();
        Labels();
        Caption();
    }

private:
    bool Draws(int kind) const { return DrawsKind(kind, m_support.Norm, m_support.NAD); }
    int Pattern(int kind) const { return m_support.Art == kind ? kindsketch::kFilled : kindsketch::kShaded; }

    // 1.
    void Start() {
        m_g.Clear();
        m_g.SetAutoFit(FALSE);
        m_g.SetDrawMode(0);
    }
    // 2. the frames, picked where the code offers the kind
    void Frames() {
        for (const SKindFrame& f : kFrames) {
            if (f.offered(m_support.Norm, m_support.NAD)) {
                m_g.SetPickId(f.code, 2);
            } else {
                m_g.SetPickId(1, 0);
            }
            m_g.SetPen(kindsketch::kWhite, 0, kindsketch::kFilled, FALSE);
            m_g.DrawRectangle(f.x1, f.y1, f.x2, f.y2);
        }
    }
    // 3.
    void Kinds() {
        if (Draws(0)) Sill();
        if (Draws(1)) FormedPart();
        if (Draws(2)) Notch();
        if (Draws(3)) Tenon();
    }
    void Sill() {
        m_g.SetPickId(101, 0);
        m_g.SetPen(m_timber, 0, Pattern(0), FALSE);
        m_g.DrawRectangle(20, 40, 40, 60);
        m_g.DrawRectangle(40, 40, 80, 56);
        m_g.SetPen(theColorTable[1], 0, Pattern(0), FALSE);
        SketchPolygon(m_g, {40, 40, 50, 45, 45}, {56, 40, 40, 45, 56});
        m_g.SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
        SketchBlock(m_g, 20, 40, 40, 60);
    }
    void FormedPart() {
        const int typC = m_support.TypC;
        m_g.SetPickId(102, 0);
        const bool light = typC == 0 || typC == 1 || typC == 4;
        m_g.SetPen(light ? m_timber : theColorTable[9], 0, Pattern(1), FALSE);
        m_g.DrawRectangle(typC == 1 || typC == 3 ? 195 : 170, 40, 240, 60);
        if (typC == 4) {
            m_g.SetPen(kindsketch::kBlack, 0, Pattern(1), FALSE);
            m_g.DrawRectangle(170, 40, 185, 35);
        } else {
            m_g.SetPen(m_timber, 0, Pattern(1), FALSE);
            m_g.DrawRectangle(195, 40, 215, 20);
            m_g.SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
            SketchBlock(m_g, 195, 40, 215, 20);
        }
    }
    void Notch() {
        const bool below = m_support.TypN == 1;
        m_g.SetPickId(103, 0);
        m_g.SetPen(m_timber, 0, Pattern(2), FALSE);
        if (below) {
            SketchPolygon(m_g, {20, 35, 60, 80, 80, 20}, {-50, -50, -40, -40, -60, -60});
        } else {
            SketchPolygon(m_g, {20, 35, 60, 80, 80, 20}, {-50, -50, -60, -60, -40, -40});
        }
        m_g.SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
        m_g.DrawDirectionArrow(27.5, below ? -60 : -50, 0, 5, -1, 0, 0, FALSE);
    }
    void Tenon() {
        m_g.SetPickId(104, 0);
        m_g.SetPen(m_timber, 0, Pattern(3), FALSE);
        if (m_support.Art == 3) {
            m_g.DrawRectangle(170, -65, 190, -35);
            m_g.DrawRectangle(190, -40, 240, -60);
        }
        m_g.SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
        const double xs[] = {170, 190, 190, 185, 185, 190, 190, 170, 170};
        const double ys[] = {-65, -65, -52.5, -52.5, -47.5, -47.5, -35, -35, -65};
        for (std::size_t i = 0; i + 1 < std::size(xs); ++i) m_g.DrawLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        m_g.DrawLine(170, -65, 190, -35);
        m_g.DrawLine(170, -35, 190, -65);
        m_g.SetPen(m_timber, 0, kindsketch::kFilled, FALSE);
        m_g.DrawLine(190, -60, 240, -60);
        m_g.DrawLine(240, -60, 240, -40);
        m_g.DrawLine(240, -40, 190, -40);
    }
    // 4.
    void EndKinds() {
        m_g.EndGroup();
        m_g.SetPickId(1, 0);
        m_g.SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
    }
    // 5.
    void Labels() {
        struct SLabel {
            int kind, message;
            double x, y;
        };
        constexpr SLabel kLabels[] = {
            {0, 211, 26, 75}, {1, 212, 180, 75}, {2, 213, 27, -15}, {3, 214, 190, -20}};
        for (const SLabel& l : kLabels)
            if (Draws(l.kind)) m_g.DrawText(l.x, l.y, 0, 10, m_support.GetMessage(l.message));
    }
    // 6.
    void Caption() {
        const std::string caption = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Zapfen", "Balkenauflager");
        m_g.DrawText(125 - m_g.GetTextWidth(15, caption) / 2, 100, 0, 15, caption);
        m_g.Refresh();
    }

    const CZapfen& m_support;
    CPlotarin2D& m_g;
    const COLORREF m_timber;
};

}  // namespace

void CZapfen::DrawKindSketch() {
    if (!Graph2D) return;
    CBeamSupportKindSketch(*this, *Graph2D).Draw();
}

void CZapfen::OnGraphicPick(int code) {
    if (m_bPickingOff) return;
    if (code == 6) {
        // the formed part's or the tenon's depth, by the variant
        static constexpr SPickEntry kFormedPartDepth[] = {{6, 26330, 27, 1}};
        static constexpr SPickEntry kTenonDepth[] = {{6, 26019, 28, 1}};
        if (TypC == 0) GoToPickTarget(kFormedPartDepth, "H7", code);
        if (TypC == 3) GoToPickTarget(kTenonDepth, "H7", code);
        return;
    }
    if (code >= 101 && code <= 104) {
        const int kind = code - 101;
        if (kind == 1 && Art == 1) {
            TypC = TypC >= 4 ? 0 : TypC + 1;
        } else if (kind == 2 && Art == 2) {
            TypN = TypN >= 1 ? 0 : TypN + 1;
        } else {
            Art = kind;
        }
        if (m_pPageView) m_pPageView->ReloadTypePage("H7", ETypePageRole::Settings);
        UpdatePreview(0);
        return;
    }
    GoToPickTarget(kBeamSupportPicks, "H7", code);
}

std::string CZapfen::TenonNotesFile() const {
    char common[260] = {};
    RtfQuery("Common", common, sizeof common);
    std::string path = common;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path + GetMessage(Norm == 0 ? 131 : 132);
}

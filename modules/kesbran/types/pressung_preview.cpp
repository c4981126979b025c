// The column foot's preview: the sketch of its two kinds while the settings page is shown,
// and what a click on a drawn element does.
#include <string>

#include "framework/helpers/color_scheme.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/kind_sketch.h"
#include "modules/kesbran/types/pressung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// Pick codes of the drawn elements: an entry of a geometry grid, or (entry -1) a column of
// the load grid's focused row.
constexpr SPickEntry kColumnFootPicks[] = {
    {2, 26095, 4, 1},    {3, 26095, 6, 1},    {4, 26096, 4, 1},    {6, 26096, 4, 1},    {5, 26096, 6, 1},
    {7, 26096, 6, 1},    {8, 26096, 0, 1},    {9, 26095, 0, 1},    {10, 26095, 26, 1},  {14, 26101, -1, 1},
    {201, 26335, 4, 1},  {202, 26335, 6, 1},  {203, 26101, -1, 1}, {204, 26101, -1, 2}, {205, 26101, -1, 3},
    {206, 26101, -1, 4}, {207, 26101, -1, 5},
};

}  // namespace

void CPressung::DrawKindSketch() {
    CPlotarin2D* g = Graph2D;
    if (!g) return;
    // 1.
    g->Clear();
    g->SetAutoFit(FALSE);
    g->SetDrawMode(0);
    // 2.
    g->SetPickId(101, 2);
    g->SetPen(kindsketch::kWhite, 0, kindsketch::kFilled, FALSE);
    g->DrawRectangle(0, 10, 100, 100);
    g->SetPickId(102, 2);
    g->SetPen(kindsketch::kWhite, 0, kindsketch::kFilled, FALSE);
    g->DrawRectangle(150, 10, 250, 100);
    // 3. the column on a steel formed part
    const COLORREF timber = theColorTable[8];
    const int p0 = Art == 0 ? kindsketch::kFilled : kindsketch::kShaded;
    g->SetPickId(101, 0);
    g->SetPen(timber, 0, p0, FALSE);
    g->DrawRectangle(40, 20, 60, 60);
    g->SetPen(theColorTable[1], 0, p0, FALSE);
    SketchPolygon(*g, {45, 55, 55, 45}, {20, 20, 35, 35});
    SketchPolygon(*g, {49, 51, 51, 49}, {20, 20, 10, 10});
    g->SetPen(kindsketch::kBlack, 0, p0, FALSE);
    SketchPolygon(*g, {35, 65, 65, 35}, {10, 10, 8, 8});
    // 4. the column on a sill
    const int p1 = Art == 1 ? kindsketch::kFilled : kindsketch::kShaded;
    g->SetPickId(102, 0);
    g->SetPen(timber, 0, p1, FALSE);
    const double x0 = Typ != 0 ? 155 : 185;
    g->DrawRectangle(Typ != 0 ? 160 : 190, 10, 240, 25);
    g->DrawRectangle(190, 25, 210, 60);
    g->SetPen(kindsketch::kBlack, 0, p1, FALSE);
    g->DrawLine(190, 25, 210, 25);
    SketchPolygon(*g, {x0, 245, 245, x0}, {10, 10, 8, 8});
    // 5.
    g->EndGroup();
    g->SetPickId(1, 0);
    g->SetPen(kindsketch::kBlack, 0, kindsketch::kFilled, FALSE);
    // 6.
    g->DrawText(26, 75, 0, 10, GetMessage(215));
    g->DrawText(180, 75, 0, 10, GetMessage(212));
    // 7.
    const std::string caption = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Schwelle", "Stützenfuß");
    g->DrawText(125 - g->GetTextWidth(15, caption) / 2, 100, 0, 15, caption);
    // 8.
    g->Refresh();
}

void CPressung::OnGraphicPick(int code) {
    if (m_bPickingOff) return;
    if (code == 101 || code == 102) {
        if (code == 101) {
            Art = 0;
        } else {
            if (Art == 1) Typ = Typ >= 1 ? 0 : Typ + 1;
            Art = 1;
        }
        UpdatePreview(0);
        if (m_pPageView) m_pPageView->ReloadTypePage("H9", ETypePageRole::Settings);
        return;
    }
    GoToPickTarget(kColumnFootPicks, "H9", code);
}

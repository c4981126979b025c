// The column foot's picture: a column standing on a timber sill (elevation with the sill's
// bedding and foundation, a side view, an optional tenon, a second column) or a column base
// with a steel formed part between the column and the foundation; dimensions, the support
// forces and a one-bar utilisation chart. Lengths in cm, y up in 2D, z down into the sill in 3D.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "connection/calc/anschluss_keys_h9.h"
#include "connection/calc/column_base_choice.h"
#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// A size that can be drawn: a finite positive value below any member; else the default.
double ColumnSize(double value, double fallback) {
    return std::isfinite(value) && value > 0 && value < 1.0e4 ? value : fallback;
}

}  // namespace

// What one column foot picture reads, and its steps.
class CCompressionSketch {
public:
    CCompressionSketch(CAnschlussDraw& d, int nLoadCase, bool bLoads, bool bResults)
        : d(d),
          nLoadCase(nLoadCase),
          bLoads(bLoads),
          bResults(bResults),
          native(d.m_bNative != 0),
          input(d.m_hInput) {}

    // The handles of the load case and the kind: 0 a formed part, else a sill.
    int Read();
    void TakeViews() {
        g = d.View2D();
        g3 = d.View3D();
    }
    void ReadColumn();
    void ReadSill();
    void Sill2D() const;
    void Sill3D() const;
    void SillDimensions() const;
    void SillLoad() const;
    void EndGroup() const {
        if (g) g->EndGroup();
    }
    void SillChart() const;
    void ReadPart();
    void Part2D();
    void Part3D() const;
    void PartDimensions() const;
    void PartLoads() const;
    void PartChart() const;

private:
    // A member of the position, or of another program's position by its keys.
    void ReadMemberOf(int k, const char* b, const char* h, const char* mat) const;
    std::string LoadLabel(const char* key) const { return LoadText(ZVDOM_GetDouble(load, key), key); }
    void Box(COLORREF colour, double xa, double ya, double xb, double yb) const {
        g->SetPen(colour, 0, 0, FALSE);
        d.DrawFace(xa, ya, xb, yb);
    }

    CAnschlussDraw& d;
    int nLoadCase;
    bool bLoads, bResults;
    const bool native;
    const ZVHANDLE input;
    SColumnFootKeys keys;  // of a native position
    ZVHANDLE load = 0, result = 0;
    CPlotarin2D* g = nullptr;
    CPlotarin3D* g3 = nullptr;
    double b0 = 16, h0 = 20;
    std::string b0Text, h0Text;
    // the sill
    double b1 = 24, h1 = 20, z = 0, e = 40, ls = 0, x0 = 0, xs = 0;
    bool single = true, runsOn = false;
    // the formed part
    CFormedPartChoice choice;
    CFormedPart part;
    bool chosen = false;
    double hi = 0, lo = 0, w = 0, gap = 20, f = 25;
};

int CCompressionSketch::Read() {
    if (native) keys = ReadColumnFootKeys(ZVDOM_FindFirstChild(input, "anschluss"));
    const ZVHANDLE loadsBase = native ? input : d.m_hLoads;
    const ZVHANDLE resultBase = native ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all");
    const std::int64_t n = std::max(nLoadCase, 0);
    load = ZVDOM_FindFirstChild(loadsBase, "lasten_" + std::to_string(n - 1));
    result = ZVDOM_FindFirstChild(resultBase, "LF_" + std::to_string(n));
    return native ? keys.art : static_cast<int>(ZVDOM_GetInt(input, "art"));
}

void CCompressionSketch::ReadMemberOf(int k, const char* b, const char* h, const char* mat) const {
    if (native) {
        d.ReadMember(input, k, kCompressionMembers[k].element, 0);
        return;
    }
    CBauteil& m = d.Bauteile[static_cast<std::size_t>(k)];
    m.b = ZVDOM_GetDouble(input, b);
    m.h = ZVDOM_GetDouble(input, h);
    m.Mat = ZVDOM_GetString(input, mat);
    d.UpdateMember(k, 0);
}

void CCompressionSketch::ReadColumn() {
    ReadMemberOf(kCompressionColumn, "bx_col", "by_col", "Mat_col");
    b0 = ColumnSize(d.Bauteile[0].b.GetValue(), 16);
    h0 = ColumnSize(d.Bauteile[0].h.GetValue(), 20);
    b0Text = DimensionText(d.Bauteile[0].b.GetValue(), "%.1f", "b");
    h0Text = DimensionText(d.Bauteile[0].h.GetValue(), "%.1f", "h");
}

// A. The column on a sill: the sill's sizes and the column's place.
void CCompressionSketch::ReadSill() {
    ReadMemberOf(kCompressionSill, "b_cill", "h_cill", "Mat_cill");
    b1 = ColumnSize(d.Bauteile[1].b.GetValue(), 24);
    h1 = ColumnSize(d.Bauteile[1].h.GetValue(), 20);
    z = native ? ColumnSize(keys.zapfen, 0) : 0;
    single = !native || keys.eine;
    e = native ? ColumnSize(keys.abstand, 40) : 40;
    runsOn = native ? keys.RunsOn() : ZVDOM_GetInt(input, "Rand") != 1;
    ls = (single ? h0 : 2 * h0 + e) + (runsOn ? 60 : 30);
    x0 = runsOn ? -30 : 0;
    xs = std::max(2 * ls, 50.0);
}

// The sill on its bedding and foundation with the columns above, the tenon, and the side view.
void CCompressionSketch::Sill2D() const {
    if (!g) return;
    Box(theColorTable[8], x0, 0, x0 + ls, h1);
    Box(kDrawingBlack, x0 - 10, -2, x0 + ls + 10, 0);
    Box(theColorTable[5], x0 - 10, -10, x0 + ls + 10, -2);
    Box(theColorTable[8], 0, h1, h0, h1 + 60);
    if (!single) d.DrawFace(e + h0, h1, e + 2 * h0, h1 + 60);
    if (z != 0) {
        // The tenon h1/3 deep, drawn as wide as the column in the elevation.
        const double columns[2] = {0, e + h0};
        for (int c = 0; c < (single ? 1 : 2); ++c) {
            const double at = columns[c];
            d.DrawDashedLine(at, h1, at, 2 * h1 / 3, 3, kDrawingBlack);
            d.DrawDashedLine(at, 2 * h1 / 3, at + h0, 2 * h1 / 3, 5, kDrawingBlack);
            d.DrawDashedLine(at + h0, 2 * h1 / 3, at + h0, h1, 3, kDrawingBlack);
        }
    }
    d.DrawBlackLines({{x0, 0, x0, h1}, {x0, h1, x0 + ls, h1}, {x0 + ls, 0, x0 + ls, h1}, {x0, 0, x0 + ls, 0}},
                     theColorTable[8]);
    if (!bLoads && !bResults) {
        // The side view across the sill.
        Box(kDrawingBlack, xs - 10, -2, xs + b1 + 10, 0);
        Box(theColorTable[5], xs - 10, -10, xs + b1 + 10, -2);
        Box(theColorTable[8], xs, 0, xs + b1, h1);
        d.DrawFace(xs + (b1 - b0) / 2, h1, xs + (b1 + b0) / 2, h1 + e);
        d.DrawBlackLines(
            {{xs, 0, xs, h1}, {xs, h1, xs + b1, h1}, {xs + b1, 0, xs + b1, h1}, {xs, 0, xs + b1, 0}},
            theColorTable[8]);
        if (z != 0) {
            d.DrawDashedLine(xs + (b1 - z) / 2, h1, xs + (b1 - z) / 2, 2 * h1 / 3, 3, kDrawingBlack);
            d.DrawDashedLine(xs + (b1 + z) / 2, h1, xs + (b1 + z) / 2, 2 * h1 / 3, 3, kDrawingBlack);
            d.DrawDashedLine(xs + (b1 - z) / 2, 2 * h1 / 3, xs + (b1 + z) / 2, 2 * h1 / 3, 5, kDrawingBlack);
        }
    }
    g->SetPen(theColorTable[8], 0, 0, FALSE);
    g->EndGroup();
}

// The sill, the columns above it (at negative z), the bedding and the foundation in 3D.
void CCompressionSketch::Sill3D() const {
    d.DrawBox(x0, 0, 0, x0 + ls, b1, h1);
    d.DrawBox(0, (b1 - b0) / 2, 0, h0, (b1 + b0) / 2, -e);
    if (!single) d.DrawBox(e + h0, (b1 - b0) / 2, 0, e + 2 * h0, (b1 + b0) / 2, -e);
    d.UseBodyColour(kDrawingBlack, 5.0f);
    d.DrawBox(x0 - 10, -10, h1, x0 + ls + 10, b1 + 10, h1 + 2);
    d.UseBodyColour(theColorTable[5], 5.0f);
    d.DrawBox(x0 - 10, -10, h1 + 2, x0 + ls + 10, b1 + 10, h1 + 12);
}

// The dimensions of the sill and the column.
void CCompressionSketch::SillDimensions() const {
    const std::string b1Text = DimensionText(d.Bauteile[1].b.GetValue(), "%.1f", "b");
    const std::string h1Text = DimensionText(d.Bauteile[1].h.GetValue(), "%.1f", "h");
    // 2D texts are the sizes as given, never the 0 of a size not passed on.
    const double spacing = native ? keys.abstand : 0;
    const std::string eText = DimensionText(spacing, "%.1f", "l");
    if (g3) {
        g3->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        g3->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
    }
    const double yc = (b1 - b0) / 2;
    d.InputDimension3D(2, Point3(x0 + ls, 0, 0), Point3(x0 + ls, b1, 0), Point3(x0 + ls + 10, 0, 0),
                       Point3(0, 1, 0), b1Text);
    d.InputDimension3D(3, Point3(x0 + ls, 0, 0), Point3(x0 + ls, 0, h1), Point3(x0 + ls + 10, 0, 0),
                       Point3(0, 0, 1), h1Text);
    d.InputDimension3D(4, Point3(h0, yc, -e), Point3(h0, (b1 + b0) / 2, -e), Point3(h0 + 10, 0, -e),
                       Point3(0, 1, 0), b0Text);
    d.InputDimension3D(5, Point3(0, yc, -e), Point3(h0, yc, -e), Point3(0, yc - 10, -e), Point3(1, 0, 0),
                       h0Text);
    if (!single)
        d.InputDimension3D(8, Point3(h0, yc, -e), Point3(e + h0, yc, -e), Point3(0, yc - 10, -e),
                           Point3(1, 0, 0), eText);
    if (!bResults) {
        d.InputDimension2D(2, xs, 0, xs + b1, 0, 0, -20, DimensionText2D(b1Text, d.Bauteile[1].b.GetValue()));
        d.InputDimension2D(3, xs + b1, 0, xs + b1, h1, 20, 0,
                           DimensionText2D(h1Text, d.Bauteile[1].h.GetValue()));
    }
    d.InputDimension2D(3, x0 + ls, 0, x0 + ls, h1, 20, 0,
                       DimensionText2D(h1Text, d.Bauteile[1].h.GetValue()));
    if (!bResults)
        d.InputDimension2D(4, xs + yc, e + h1, xs + (b1 + b0) / 2, e + h1, 0, -20,
                           DimensionText2D(b0Text, d.Bauteile[0].b.GetValue()));
    // The column's depth cannot be read on the column: beside a second column its text stands
    // before the column, not beside the clear distance that follows.
    d.InputDimension2D(5, 0, e + h1, h0, e + h1, 0, -20, DimensionText2D(h0Text, d.Bauteile[0].h.GetValue()),
                       single ? 0 : -1);
    if (!single)
        d.InputDimension2D(8, h0, e + h1, e + h0, e + h1, 0, -20, DimensionText2D(eText, spacing), 9, 1);
}

// The support force.
void CCompressionSketch::SillLoad() const {
    d.PickLoad3D(14);
    d.LoadArrow3D(Point3(h0 / 2, b1 / 2, -e - 40), Point3(0, 0, 1), 30.0, LoadLabel("Az"));
    d.StartLoad2D(14, kLoadBlue);
    d.LoadArrow2D(h0 / 2, h1 + e + 40, 0, -5, LoadLabel("Az"));
}

// The utilisation chart of the sill.
void CCompressionSketch::SillChart() const {
    const double value = ZVDOM_GetDouble(result, "v11");
    const std::string label = DrawingText("Querpressung");
    d.DrawUtilisationChart(runsOn ? ls * 1.5 : ls * 2.5, 0, e + h1, 20, 1, std::span<const double>(&value, 1),
                           DrawingText("Auslastung"), std::span<const std::string>(&label, 1), 20, 9);
}

// The formed part chosen or given, and the sizes of the picture.
void CCompressionSketch::ReadPart() {
    part.SetCode(d.Norm, d.NAD);
    part.SetMember(false, d.Bauteile[0]);
    if (native) {
        choice.ReadData(input, "Formteil");
        part.SelectType(choice.Art, choice.Reihe, choice.Typ, false, true);
    } else {
        ChooseColumnBase(input, d.modulename, part, choice);
    }
    if (bResults) choice.ReadResult(d.m_hResult, native ? "Formteil" : "all");
    chosen = !choice.Typ.empty() && choice.Typ != " ";
    if (part.HasType()) hi = part.GetVerticalExtent(hi, lo);
    w = std::max(hi + 10, 2.5 * std::max(b0, h0));
    xs = 8 * b0;
    gap = chosen && part.HasType() ? std::min(part.GetLightD() / 10, 1.0e3) : 20;
    f = std::max(25.0, std::fabs(lo) - gap + 20);
}

// The column on the part and the foundation, in two views; a red cross where no part is chosen.
void CCompressionSketch::Part2D() {
    if (!g) return;
    d.DrawFace(0, 0, b0, w);
    d.DrawFace(xs, 0, xs + h0, w);
    g->SetPen(theColorTable[5], 0, 0, FALSE);
    d.DrawFace(-25, -gap - f, b0 + 25, -gap);
    d.DrawFace(xs - 25, -gap - f, xs + h0 + 25, -gap);
    if (part.HasType()) {
        g->SetTransform(b0 / 2, 0, 1, 0, 0, 1);
        part.Draw2D(g, true, 1.0);
        g->SetTransform(xs + h0 / 2, 0, 1, 0, 0, 1);
        part.Draw2D(g, false, 1.0);
        g->SetTransform(0, 0, 1, 0, 0, 1);
    } else {
        // No part to show: a red cross in the empty gap.
        g->SetPen(kLoadRed, 1, 0, FALSE);
        g->DrawLine(0, 0, b0, -gap);
        g->DrawLine(0, -gap, b0, 0);
        g->DrawLine(xs, 0, xs + h0, -gap);
        g->DrawLine(xs, -gap, xs + h0, 0);
    }
}

// The column, the foundation and the part in 3D.
void CCompressionSketch::Part3D() const {
    d.DrawBox(-b0 / 2, -h0 / 2, 0, b0 / 2, h0 / 2, -w);
    d.UseBodyColour(theColorTable[5], 0.0f);
    d.DrawBox(-b0, -h0, gap, b0, h0, gap + f);
    if (g3 && !part.HasType()) {
        g3->SetStyle3D(kLoadRed, FALSE, "Arial", 14, 0.0f);
        const float diagonals[4][6] = {
            {float(-b0 / 2), float(-h0 / 2), 0, float(b0 / 2), float(h0 / 2), float(gap)},
            {float(-b0 / 2), float(-h0 / 2), float(gap), float(b0 / 2), float(h0 / 2), 0},
            {float(b0 / 2), float(-h0 / 2), 0, float(-b0 / 2), float(h0 / 2), float(gap)},
            {float(b0 / 2), float(-h0 / 2), float(gap), float(-b0 / 2), float(h0 / 2), 0}};
        for (const auto& line : diagonals) g3->DrawPolyline3D(2, line);
    }
}

// The column's sizes and the part's caption.
void CCompressionSketch::PartDimensions() const {
    const std::string caption = choice.Herst + " " + choice.Typ;
    if (g3) {
        g3->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        g3->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
    }
    d.InputDimension3D(201, Point3(-b0 / 2, -h0 / 2, -w), Point3(b0 / 2, -h0 / 2, -w),
                       Point3(0, -h0 / 2, -w - 15), Point3(1, 0, 0), b0Text);
    d.InputDimension3D(202, Point3(-b0 / 2, -h0 / 2, -w), Point3(-b0 / 2, h0 / 2, -w),
                       Point3(-b0 / 2, 0, -w - 15), Point3(0, 1, 0), h0Text);
    if (g3) {
        const auto at = Point3(5, 5, gap / 2);
        g3->DrawText3D(at.data(), caption);
    }
    d.InputDimension2D(201, 0, w, b0, w, 0, -20, DimensionText2D(b0Text, d.Bauteile[0].b.GetValue()));
    d.InputDimension2D(202, xs, w, xs + h0, w, 0, -20, DimensionText2D(h0Text, d.Bauteile[0].h.GetValue()));
    if (g) g->DrawText(b0 / 2 + 5, gap / 2, 0, 5, caption);
}

// The support forces the part takes.
void CCompressionSketch::PartLoads() const {
    double z1 = 0, z2 = 0;
    part.GetLoadHeights(z1, z2);
    z1 = std::min(z1 / 10, 1.0e3);
    z2 = std::min(z2 / 10, 1.0e3);
    const bool vertical = choice.F1vorh != 0 || choice.F2vorh != 0;
    const bool across1 = choice.H1vorh != 0, across2 = choice.H2vorh != 0;
    if (vertical) {
        d.PickLoad3D(203);
        d.LoadArrow3D(Point3(0, 0, -w - 10), Point3(0, 0, 1), 30.0, LoadLabel("Az"));
        d.StartLoad2D(203, kLoadBlue);
        d.LoadArrow2D(b0 / 2, w + 10, 0, -5, LoadLabel("Az"));
    }
    if (across1) {
        d.PickLoad3D(204);
        d.LoadArrow3D(Point3(0, -h0 / 2 - 10, -z1), Point3(0, 1, 0), 30.0, LoadLabel("Ax"));
        d.StartLoad2D(204, kLoadBlue);
        d.LoadArrow2D(xs - 10, z1, 5, 0, LoadLabel("Ax"));
    }
    if (across2) {
        d.PickLoad3D(205);
        d.LoadArrow3D(Point3(-b0 / 2 - 10, 0, z2), Point3(1, 0, 0), 30.0, LoadLabel("Ay"));
        d.StartLoad2D(205, kLoadBlue);
        d.LoadArrow2D(-b0 / 2 - 10, z2, 5, 0, LoadLabel("Ay"));
    }
    if (choice.M1vorh != 0) {
        d.PickLoad3D(206);
        d.MomentArrows3D({-b0 / 2 - 50, 0, z1}, {1, 0, 0}, 30.0, LoadLabel("Mx"));
        d.StartLoad2D(206, kLoadBlue);
        d.Moment2D(xs + h0 / 2, z1, 0, -5, 15.0, LoadLabel("Mx"));
    }
    if (choice.M2vorh != 0) {
        d.PickLoad3D(207);
        d.MomentArrows3D({0, -h0 / 2 - 50, -z2}, {0, 1, 0}, 30.0, LoadLabel("My"));
        d.StartLoad2D(207, kLoadBlue);
        d.Moment2D(b0 / 2, z2, 0, -5, 15.0, LoadLabel("My"));
    }
}

// The utilisation chart of the part.
void CCompressionSketch::PartChart() const {
    double value = choice.rRdv;
    for (const double r : choice.rRd) value = std::max(value, r);
    const std::string label = DrawingText("Stützenfuß");
    d.DrawUtilisationChart(2 * xs, -gap - 30, 50, 20, 1, std::span<const double>(&value, 1),
                           DrawingText("Auslastung"), std::span<const std::string>(&label, 1), 20, 9);
}

void CAnschlussDraw::DrawCompression(int nLoadCase, bool bDimensions, bool bLoads, bool bResults) {
    CCompressionSketch sketch(*this, nLoadCase, bLoads, bResults);
    const int kind = sketch.Read();
    // Frame.
    if (m_bNative != 0) Prepare2D(FALSE, theColorTable[8]);
    Prepare3D(TRUE, 0.0f);
    sketch.TakeViews();
    sketch.ReadColumn();
    if (kind != 0) {
        // A. The column on a sill.
        sketch.ReadSill();
        sketch.Sill2D();
        sketch.Sill3D();
        if (bDimensions || bResults) sketch.SillDimensions();
        if (bLoads) sketch.SillLoad();
        sketch.EndGroup();
        if (bResults) sketch.SillChart();
        FinishPicture();
        return;
    }
    // B. The column base with a steel formed part.
    sketch.ReadPart();
    sketch.Part2D();
    sketch.Part3D();
    sketch.EndGroup();
    if (bDimensions || bResults) sketch.PartDimensions();
    if (bLoads) sketch.PartLoads();
    if (bResults) sketch.PartChart();
    FinishPicture();
}

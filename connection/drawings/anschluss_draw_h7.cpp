// The beam support's pictures: the frame every kind shares, the end support on a steel formed
// part and the utilisation charts of the document. Sizes in cm, 2D x along the secondary beam
// and y up; in 3D z up. A size that is 0 takes the kind's default and its label the symbol; a
// size that cannot be drawn (no number, negative, beyond any member) is drawn as 0 and noted
// in the picture, so that a damaged position never draws out of proportion.
#include "connection/drawings/anschluss_draw_h7.h"
#include "connection/calc/anschluss_keys_h7.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace beam_support_drawing {

namespace {

constexpr double kLargestSize = 1.0e4;

double OrDefault(double value, double fallback) {
    return value != 0 ? value : fallback;
}

}  // namespace

CBeamSupportSketch::CBeamSupportSketch(CAnschlussDraw& drawing, int loadCase, bool dimensions, bool loads,
                                       bool results)
    : d(drawing),
      m_loadCase(loadCase),
      m_dimensions(dimensions),
      m_loads(loads),
      m_results(results),
      m_native(drawing.m_bNative != 0) {}

double CBeamSupportSketch::Size(double value) {
    if (value == 0) return 0;
    if (std::isfinite(value) && value > 0 && value <= kLargestSize) return value;
    Note("Maß nicht darstellbar");
    return 0;
}

double CBeamSupportSketch::Offset(double value) {
    if (std::isfinite(value) && std::abs(value) <= kLargestSize) return value;
    Note("Maß nicht darstellbar");
    return 0;
}

double CBeamSupportSketch::Load(const char* nativeKey, const char* foreignKey) {
    const double v = ZVDOM_GetDouble(m_load, m_native ? nativeKey : foreignKey);
    if (std::isfinite(v)) return v;
    Note("Last nicht darstellbar");
    return 0;
}

void CBeamSupportSketch::Note(const char* text) {
    if (std::find(m_notes.begin(), m_notes.end(), text) == m_notes.end()) m_notes.emplace_back(text);
}

// The notes under the picture: what it could not draw as the position gives it.
void CBeamSupportSketch::DrawNotes(double x, double y) const {
    if (m_notes.empty()) return;
    double line = y;
    if (CPlotarin2D* g = d.View2D()) {
        g->SetPickId(1, 0);
        g->SetPen(kDrawingBlack, 0, 0, FALSE);
        for (const std::string& note : m_notes) {
            g->DrawText(x, line, 0, 7, DrawingText(note));
            line -= 10;
        }
    }
    if (CPlotarin3D* g = d.View3D()) {
        g->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        line = y;
        for (const std::string& note : m_notes) {
            g->DrawText3D(Point3(x, 0, line).data(), DrawingText(note));
            line -= 10;
        }
    }
}

void CBeamSupportSketch::Fill(COLORREF colour, double x1, double y1, double x2, double y2) const {
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    g->SetPen(colour, 0, 0, FALSE);
    g->DrawRectangle(x1, y1, x2, y2);
}

void CBeamSupportSketch::Outline(double x1, double y1, double x2, double y2) const {
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    g->SetPen(kDrawingBlack, 0, 3, FALSE);
    g->DrawRectangle(x1, y1, x2, y2);
}

void CBeamSupportSketch::Dimension2D(int id, int mode, double x1, double y1, double x2, double y2, double dx,
                                     double dy, const std::string& label, short decimals, short side) const {
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    g->SetPickId(id, mode);
    g->SetPen(kDrawingBlack, 0, 0, TRUE);
    // a known size is a number format: the control writes the measured length
    const std::string text = !label.empty() && label[0] == '%' ? std::string() : label;
    g->DrawDimension(x1, y1, x2, y2, dx, dy, 9.0, 4.0, text, decimals, FALSE, side);
}

void CBeamSupportSketch::Dimension3D(int id, const std::array<float, 3>& p1, const std::array<float, 3>& p2,
                                     const std::array<float, 3>& line, const std::array<float, 3>& direction,
                                     const std::string& label) const {
    CPlotarin3D* g = d.View3D();
    if (!g || !m_native) return;
    g->SetPickId3D(id, 0);
    g->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
    g->DrawDimension3D(p1.data(), p2.data(), line.data(), direction.data(), label);
}

void CBeamSupportSketch::Arrow2D(int id, COLORREF colour, double x, double y, double dx, double dy,
                                 const std::string& label) const {
    d.StartLoad2D(id, colour);
    d.LoadArrow2D(x, y, dx, dy, label);
}

void CBeamSupportSketch::Caption3D(const std::array<float, 3>& p, const char* text) const {
    CPlotarin3D* g = d.View3D();
    if (!g || m_native) return;
    const double tl = ZVDOM_GetDouble(m_input, "TL");
    g->SetStyle3D(0x808080, FALSE, "Arial", 14, static_cast<float>(std::isfinite(tl) ? tl / 50 : 0));
    g->DrawText3D(p.data(), DrawingText(text));
}

void CBeamSupportSketch::Chart(double x0, double y0, double height, double barWidth,
                               const std::vector<Bar>& bars, const char* title, double gap) const {
    if (!d.View2D() || bars.empty()) return;
    std::vector<double> values;
    std::vector<std::string> labels;
    for (const auto& [value, label] : bars) {
        values.push_back(std::isfinite(value) ? value : 0);
        labels.push_back(DrawingText(label));
    }
    d.DrawUtilisationChart(x0, y0, height, barWidth, static_cast<int>(bars.size()), values,
                           DrawingText(title), labels, gap, 9);
}

// The height of a chart beside a sketch follows the main member's; one not given would flatten
// the bars to nothing, so it takes the drawn height.
double CBeamSupportSketch::MainHeightForChart() const {
    return OrDefault(m_h1, 30);
}

SEndBeams CBeamSupportSketch::EndBeams() const {
    SEndBeams e;
    e.b0 = OrDefault(m_b0, 16);
    e.h0 = OrDefault(m_h0, 20);
    e.b1 = OrDefault(m_b1, 20);
    e.h1 = OrDefault(m_h1, 30);
    e.L0 = 5 * e.b0;
    e.L1 = 5 * e.h0;
    return e;
}

SMemberLabels CBeamSupportSketch::MemberLabels(const char* format) const {
    return {DimensionText(m_b0, format, "b"), DimensionText(m_h0, format, "h"),
            DimensionText(m_b1, format, "b"), DimensionText(m_h1, format, "h")};
}

void CBeamSupportSketch::Draw(int kind) {
    m_input = d.m_hInput;
    m_keys = ReadBeamSupportKeys(ZVDOM_FindFirstChild(m_input, "anschluss"));
    m_load = ZVDOM_FindFirstChild(d.m_hLoads, Format("lasten_%d", m_loadCase - 1));
    const ZVHANDLE results = m_native ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all");
    m_result = ZVDOM_FindFirstChild(results, Format("LF_%d", m_loadCase));
    // 1, 2: the graphs
    // the document's charts are 2D pictures
    if (kind >= 0) d.Prepare3D(kind != 0 && kind != 2, 0.0f, kind == 3);
    d.Prepare2D(FALSE, theColorTable[8]);
    // 4, 5: the members
    // both members whatever the picture; the foreign size goes to the member of the support's
    // kind, as the calculation, the check and the document take it
    d.ReadMembers(m_input, kBeamSupportMembers);
    d.ReadForeignSize(kBeamSupportMembers, m_keys.art, m_results);
    m_b0 = Size(d.Bauteile[kSupportBeam].b.GetValue());
    m_h0 = Size(d.Bauteile[kSupportBeam].h.GetValue());
    m_b1 = Size(d.Bauteile[kSupportMain].b.GetValue());
    m_h1 = Size(d.Bauteile[kSupportMain].h.GetValue());
    // 6: the kind
    if (kind == 0) DrawFormedPart();
    if (kind == 1) DrawSill();
    if (kind == 2) DrawNotch();
    if (kind == 3) DrawTenon();
    if (kind < 0) DrawDocumentChart(kind);
    // 7
    if (kind >= 0)
        d.FinishPicture();
    else
        d.Finish2D();
}

// The formed part's bars: the connection (load case 0 only) and the two checks of tension
// perpendicular to the grain the position needs.
std::vector<Bar> CBeamSupportSketch::FormedPartBars() {
    CFormedPartChoice choice;
    choice.ReadData(m_input, "Formteil");
    choice.ReadResult(m_native ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all"), "Formteil");
    const ZVHANDLE q = ZVDOM_FindFirstChild(m_result, "Querzug");
    std::vector<Bar> bars;
    if (m_loadCase == 0) {
        double connection = std::max(0.0, choice.rRdv);
        for (double r : choice.rRd)
            if (std::isfinite(r)) connection = std::max(connection, r);
        bars.emplace_back(std::isfinite(connection) ? connection : 0, "Anschl.");
    }
    if (ZVDOM_GetInt(q, "kein_H") == 0) bars.emplace_back(ZVDOM_GetDouble(q, "rel_R90d_H"), "Querz. HT");
    if (ZVDOM_GetInt(q, "kein_N") == 0) bars.emplace_back(ZVDOM_GetDouble(q, "rel_R90d_N"), "Querz. NT");
    return bars;
}

std::vector<Bar> CBeamSupportSketch::SillBars() const {
    const auto v = [&](const char* key) { return ZVDOM_GetDouble(m_result, key); };
    if (m_keys.Post()) return {{v("v11"), "Querpr."}, {v("v09"), "Sigma"}, {v("v10"), "Schub"}};
    return {{v("v11"), "Schwelle"}, {v("v12"), "Balken "}};
}

std::vector<Bar> CBeamSupportSketch::NotchBars(int brac, int out, double& barWidth) const {
    const auto v = [&](const char* key) { return ZVDOM_GetDouble(m_result, key); };
    barWidth = 20;
    if (brac != 0 && out != 0)
        return {{v("rtefd"), "Fuge"},
                {v("rst0d"), "Verst."},
                {v("rsc90d"), "Querpr."},
                {v("rel_RmAlphad"), "Faser"}};
    if (brac != 0 && v("rTd") <= 1 && v("rRad") > 1) {
        barWidth = 30;
        return {{v("rRad"), "Verst."},
                {v("rsc90d"), "Querpr."},
                {v("rel_RmAlphad"), "Faser"},
                {v("rTd"), "unverstärkt"}};
    }
    if (brac != 0) return {{v("rRad"), "Verst."}, {v("rsc90d"), "Querpr."}, {v("rel_RmAlphad"), "Faser"}};
    return {{v("rTd"), "Schub"}, {v("rsc90d"), "Querpr."}, {v("rel_RmAlphad"), "Faser"}};
}

std::vector<Bar> CBeamSupportSketch::TenonBars() const {
    const auto v = [&](const char* key) { return ZVDOM_GetDouble(m_result, key); };
    // codes that check the hole as tension perpendicular to the grain name the bar so
    const bool perpendicular = d.Norm == 1 || (d.Norm == 2 && d.NAD == 1);
    return {{v("rel_Sigma"), "Sigma"},
            {v("rel_Schub"), "Tau"},
            {v("rel_Zapfen"), "Zapfen"},
            {v("rel_Loch"), perpendicular ? "Querzug" : "Z-loch"}};
}

void CBeamSupportSketch::DrawDocumentChart(int kind) {
    if (!d.View2D()) return;
    if (kind == -1) Chart(0, 0, 30, 20, FormedPartBars(), "Auslastungen", 20);
    if (kind == -2) {
        Chart(0, 0, 30, 20, SillBars(), m_keys.Post() ? "Auslastung Balken" : "Querpressung", 20);
    }
    if (kind == -3) {
        const ZVHANDLE notch = ZVDOM_FindFirstChild(m_input, "Ausklinkung");
        double width = 20;
        const auto bars = NotchBars(static_cast<int>(ZVDOM_GetInt(notch, "brac")),
                                    static_cast<int>(ZVDOM_GetInt(notch, "out")), width);
        Chart(0, 0, 30, width, bars, "Auslastungen", 10);
    }
    if (kind == -4) Chart(0, 0, 30, 20, TenonBars(), "Auslastung", 10);
}

// The end support on a steel formed part: the main beam's section with the secondary beam and
// the part at its seat, and the secondary beam's end view.
class CFormedPartPicture : private SEndBeams {
public:
    explicit CFormedPartPicture(CBeamSupportSketch& sketch);
    void Draw();

private:
    void Bodies2D() const;
    void DrawPart();
    void Dimensions() const;
    void Loads() const;
    void PartName() const;

    CBeamSupportSketch& s;
    CAnschlussDraw& d;
    CPlotarin2D* g2;
    CPlotarin3D* g3;
    SMemberLabels labels;
    double a = 0;
    std::string aText;
    CFormedPartChoice choice;
    CFormedPart part;
    std::array<bool, 7> forces{};
    double xe = 0, xs = 0, yb = 0, yt = 0;
    COLORREF timber = 0;
};

CFormedPartPicture::CFormedPartPicture(CBeamSupportSketch& sketch)
    : SEndBeams(sketch.EndBeams()), s(sketch), d(sketch.d), g2(sketch.d.View2D()), g3(sketch.d.View3D()) {
    // 1. labels, the choice and the part
    labels = s.MemberLabels("%.0f");
    a = s.Offset(ZVDOM_GetDouble(s.m_input, "Zapfen_dh"));
    aText = DimensionText(a, "%.0f", "a");
    choice.ReadData(s.m_input, "Formteil");
    // the part sees the members as drawn
    part.SetCode(d.Norm, d.NAD);
    CBauteil main = d.Bauteile[kSupportMain], secondary = d.Bauteile[kSupportBeam];
    main.b = b1;
    main.h = h1;
    secondary.b = b0;
    secondary.h = h0;
    part.SetMember(true, main);
    part.SetMember(false, secondary);
    part.SelectType(choice.Art, choice.Reihe, choice.Typ, false, true);
    if (part.HasType())
        part.GetForceDirections(forces);
    else
        s.Note("Formteil nicht im Katalog");
    // 2. sizes
    xe = L1 + b1;
    xs = 2 * (L1 + b1);
    yb = h1 - a - h0;  // the secondary beam's underside
    yt = h1 - a;       // and its top
    timber = theColorTable[8];
}

void CFormedPartPicture::Draw() {
    // 3. 2D bodies
    if (g2) Bodies2D();
    // 4. 3D bodies
    d.DrawBox(0, 0, 0, b1, L0, h1);
    d.DrawBox(b1, (L0 - b0) / 2, yb, xe, (L0 + b0) / 2, yt);
    // 5. the part, its seat at the secondary beam's underside
    DrawPart();
    // 6. dimensions
    if (s.m_dimensions || s.m_results) Dimensions();
    // 7. loads, or the part's name
    if (s.m_loads) {
        Loads();
    } else if (s.m_native) {
        PartName();
    }
    // 8. the chart
    if (g2) g2->EndGroup();
    if (s.m_results) {
        const auto bars = s.FormedPartBars();
        const double x0 = (xs + L0) / 2 - 20 * static_cast<double>(bars.size());
        const double height = s.MainHeightForChart();
        s.Chart(x0, std::min(-3 * height, -20.0), height, 20, bars, "Auslastungen", 20);
    }
    // 9.
    s.Caption3D(Point3(0, 0, h1 + 50), "Endauflager mit Stahlformteil");
    s.DrawNotes(0, std::min(yb, 0.0) - 40);
}

void CFormedPartPicture::Bodies2D() const {
    g2->SetPickId(1, 0);
    s.Fill(timber, 0, 0, b1, h1);
    g2->DrawRectangle(b1, yb, xe, yt);
    s.Outline(0, 0, b1, h1);
    g2->DrawRectangle(b1, yb, xe, yt);
    g2->DrawLine(0, 0, b1, h1);
    g2->DrawLine(0, h1, b1, 0);
    s.Fill(timber, xs, 0, xs + L0, h1);
    s.Outline(xs, 0, xs + L0, h1);
    const double x1 = xs + (L0 - b0) / 2, x2 = xs + (L0 + b0) / 2;
    s.Fill(timber, x1, yb, x2, yt);
    s.Outline(x1, yb, x2, yt);
    g2->DrawLine(x1, yb, x2, yt);
    g2->DrawLine(x1, yt, x2, yb);
}

// Step 5: the part at its seat, in 2D at both views and in 3D in its own frame.
void CFormedPartPicture::DrawPart() {
    if (g2) {
        g2->SetTransform(b1, yb, 1, 0, 0, 1);
        part.Draw2D(g2, false, 1.0);
        g2->SetTransform(xs + L0 / 2, yb, 1, 0, 0, 1);
        part.Draw2D(g2, true, 1.0);
        g2->SetTransform(0, 0, 1, 0, 0, 1);
        g2->EndGroup();
    }
    if (g3) {
        // the part's frame: the stored one moved to the seat (another program's model in m)
        const double f = s.m_native ? 1.0 : 0.01;
        const auto& frame = d.m_aCamera;
        const std::array<float, 3> origin = {static_cast<float>(frame[0][0] + f * b1),
                                             static_cast<float>(frame[0][1] + f * L0 / 2),
                                             static_cast<float>(frame[0][2] + f * yb)};
        g3->SetAxes3D(origin.data(), frame[1].data(), frame[2].data(), frame[3].data(), FALSE);
        part.Draw3D(g3, 1.0, false);
        g3->SetAxes3D(frame[0].data(), frame[1].data(), frame[2].data(), frame[3].data(), d.m_bCameraFlag);
        g3->Refresh3D();
    }
}

void CFormedPartPicture::Dimensions() const {
    const auto& [b0Text, h0Text, b1Text, h1Text] = labels;
    const double wide = a >= 0 ? 0 : 15;
    s.Dimension2D(401, 2, 0, 0, b1, 0, 0, -15, b1Text);
    s.Dimension2D(402, 2, 0, 0, 0, h1, -15, 0, h1Text);
    s.Dimension2D(402, 2, xs, 0, xs, h1, -30 - wide, 0, h1Text);
    s.Dimension2D(403, 2, xs + (L0 - b0) / 2, 0, xs + (L0 + b0) / 2, 0, 0, -15, b0Text);
    s.Dimension2D(404, 2, xs, yb, xs, yt, -15 - wide, 0, h0Text);
    s.Dimension2D(404, 2, xe, yb, xe, yt, 15 + wide, 0, h0Text);
    if (a != 0) {
        s.Dimension2D(405, 2, xs, yt, xs, h1, -15, 0, aText);
        s.Dimension2D(405, 2, xe, yt, xe, h1, 15, 0, aText);
    }
    const double y1 = (L0 - b0) / 2, y2 = (L0 + b0) / 2;
    s.Dimension3D(401, Point3(0, 0, 0), Point3(b1, 0, 0), Point3(0, -15, 0), Point3(1, 0, 0), b1Text);
    if (g3 && s.m_native) g3->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
    s.Dimension3D(402, Point3(0, 0, 0), Point3(0, 0, h1), Point3(0, -15, 0), Point3(0, 0, 1), h1Text);
    s.Dimension3D(403, Point3(xe, y1, yb), Point3(xe, y2, yb), Point3(xe + 15, y2, yb), Point3(0, 1, 0),
                  b0Text);
    s.Dimension3D(404, Point3(xe, y2, yb), Point3(xe, y2, yt), Point3(xe + 15, y2, yb), Point3(0, 0, 1),
                  h0Text);
    if (a != 0)
        s.Dimension3D(405, Point3(xe, y1, yt), Point3(xe, y1, h1), Point3(xe + 15, y1, yb), Point3(0, 0, 1),
                      aText);
}

// Step 7: the support force, and the forces along and across the beam the part takes.
void CFormedPartPicture::Loads() const {
    const auto arrow3D = [&](const std::array<float, 3>& p, const std::array<float, 3>& dir,
                             const std::string& label) {
        if (!g3) return;
        g3->SetStyle3D(kLoadBlue, FALSE, "Arial", 14, 5.0f);
        d.LoadArrow3D(p, dir, 30.0, label);
    };
    const std::string aLabel = LoadText(s.Load("Az", "A"), "Az");
    d.PickLoad3D(406);
    arrow3D(Point3(b1 + 3, L0 / 2, h1 + 10), Point3(0, 0, -1), aLabel);
    s.Arrow2D(406, kLoadBlue, b1 + 3, h1 + 5, 0, -5, aLabel);
    s.Arrow2D(406, kLoadBlue, xs + L0 / 2, h1 + 5, 0, -5, aLabel);
    if (forces[3]) {
        const std::string label = LoadText(s.Load("Ax", "Ax"), "Ax");
        d.PickLoad3D(407);
        arrow3D(Point3(xe + 45, L0 / 2, yt - h0 / 2), Point3(1, 0, 0), label);
        s.Arrow2D(406, kLoadBlue, xe + 30, yt - h0 / 2, 5, 0, label);
    }
    if (forces[2]) {
        const std::string label = LoadText(s.Load("Ay", "Ay"), "Ay");
        d.PickLoad3D(408);
        arrow3D(Point3(b1 + 10, (L0 - b0) / 2 - 10, yt - h0 / 2), Point3(0, 1, 0), label);
        s.Arrow2D(406, kLoadBlue, xs - 5, yt - h0 / 2, 5, 0, label);
    }
}

void CFormedPartPicture::PartName() const {
    if (g2) {
        g2->SetPen(kDrawingBlack, 0, 0, TRUE);
        g2->DrawText(b1 / 2, yt + 5, 0, 7, choice.Typ);
    }
    if (g3) g3->DrawText3D(Point3(b1 / 2, L0 / 2, yt + 5).data(), choice.Typ);
}

void CBeamSupportSketch::DrawFormedPart() {
    CFormedPartPicture(*this).Draw();
}

}  // namespace beam_support_drawing

void CAnschlussDraw::DrawBeamSupport(int nLoadCase, bool bDimensions, bool bLoads, bool bResults, int nKind) {
    if (nKind < -4 || nKind > 3) return;
    beam_support_drawing::CBeamSupportSketch(*this, nLoadCase, bDimensions, bLoads, bResults).Draw(nKind);
}

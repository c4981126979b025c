// The drawing entry of a composite cross-section: chooses the graphs (the preview's, or the
// headless 2D graph of the documents), sets both up, dispatches to the section type's sketch
// and ends every picture with the common tail.
#include <algorithm>
#include <cmath>

#include "framework/helpers/color_scheme.h"
#include "modules/tramvel/composite/ch1_draw.h"
#include "platform/vistrom/vistrom.h"

namespace h1draw {

Drawing::Drawing(CH1& h, int type, int loadCase, int kind, CPlotarin2D& g2, CPlotarin3D* g3)
    : m_h(h), m_type(type), m_loadCase(loadCase), m_kind(kind), m_g2(g2), m_g3(g3) {
    // The longer of the two member lengths, m to cm.
    const double l = h.m_l.GetValue();
    const double lz = h.m_lz.GetValue();
    L = Narrow((l > lz ? l : lz) * 100);
    // A length the graphs cannot hold is no extrusion.
    if (!std::isfinite(L)) {
        L = 0;
        // the stress view of the first four types does not show the member's length
        const bool stressView = kind == 5 && (type == 0 || type == 1 || type == 2 || type == 5);
        if (g3 && !stressView) Fail(H1Text("Stablänge nicht darstellbar"));
    }
}

COLORREF Drawing::DrawingColour() const {
    return theColorTable[8];
}

void Drawing::Fail(const std::string& what) {
    if (!m_note.empty()) m_note += "; ";
    m_note += what;
}

const CH1Load* Drawing::LoadEntry() {
    if (m_loadCase >= 0 && static_cast<std::size_t>(m_loadCase) < m_h.m_Lasten.size())
        return &m_h.m_Lasten[static_cast<std::size_t>(m_loadCase)];
    Fail(H1Text("keine Ergebnisse des Lastfalls"));
    return nullptr;
}

void Drawing::Chooser() {
    const bool q1 = m_h.Owner().moduleName == "Q1";
    m_g2.SetPickId(1, 0);
    m_g2.SetPen(kWhite, 0, 0, FALSE);
    if (q1)
        m_g2.DrawRectangle(-10, 50, 195, -90);
    else
        m_g2.DrawRectangle(-10, 50, 225, -10);
    struct Frame {
        int id;
        double x1, y1, x2, y2;
    };
    std::vector<Frame> frames = {{91, 0, 0, 20, 40}, {92, 50, 0, 90, 40}, {93, 120, 0, 150, 40}};
    frames.push_back({q1 ? 94 : 96, 180, 0, 220, 40});
    if (q1) {
        for (const Frame& f : std::initializer_list<Frame>{{95, 0, -80, 20, -40},
                                                           {96, 50, -80, 90, -40},
                                                           {97, 120, -80, 150, -40},
                                                           {98, 180, -80, 220, -40}})
            frames.push_back(f);
    }
    for (const Frame& f : frames) {
        m_g2.SetPickId(f.id, 2);
        m_g2.SetPen(kWhite, 0, 0, FALSE);
        m_g2.DrawRectangle(f.x1, f.y1, f.x2, f.y2);
    }
    using Rects = std::vector<std::array<double, 4>>;
    const std::array<Rects, 8> symbols = {
        Rects{{0, 0, 20, 10}, {5, 10, 15, 30}, {0, 30, 20, 40}},
        Rects{{50, 0, 90, 10}, {50, 10, 60, 30}, {80, 10, 90, 30}, {50, 30, 90, 40}},
        Rects{
            {120, 0, 130, 10}, {120, 30, 130, 40}, {130, 0, 140, 40}, {140, 0, 150, 10}, {140, 30, 150, 40}},
        Rects{{180, 30, 220, 40}, {195, 0, 205, 30}},
        Rects{{0, -80, 20, -70}, {5, -70, 15, -50}, {-5, -50, 25, -40}},
        q1 ? Rects{{50, -80, 55, -40}, {85, -80, 90, -40}, {55, -80, 85, -70}, {55, -50, 85, -40}}
           : Rects{{180, 0, 185, 40}, {185, 0, 215, 10}, {185, 30, 215, 40}, {215, 0, 220, 40}},
        Rects{{120, -50, 130, -60}, {130, -80, 140, -40}, {140, -50, 150, -60}},
        Rects{{180, -80, 190, -50}, {210, -80, 220, -50}, {180, -50, 220, -40}},
    };
    const auto drawSymbol = [&](int type) {
        for (const auto& r : symbols[static_cast<std::size_t>(type)])
            m_g2.DrawRectangle(r[0], r[1], r[2], r[3]);
    };
    // The chosen type filled; a stored type outside the list has no symbol to fill.
    const int chosen = m_h.m_Typ;
    if (chosen >= 0 && chosen < CH1::kTypeCount) {
        m_g2.SetPickId(91 + chosen, 2);
        m_g2.SetPen(DrawingColour(), 0, 0, FALSE);
        drawSymbol(chosen);
    }
    m_g2.SetPickId(91, 2);
    m_g2.SetPen(kBlack, 0, 3, FALSE);
    for (int type : q1 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7} : std::vector<int>{0, 1, 2, 5}) {
        m_g2.SetPickId(91 + type, 2);
        drawSymbol(type);
    }
    m_g2.SetPen(kBlack, 0, 0, FALSE);
    m_g2.DrawText(50, -25, 0, 10, m_h.GetMessage(108));
}

void Drawing::DrawTail() {
    if (m_type == -1) Chooser();
    if (ThreeD()) m_g3->Refresh3D();
    m_g2.Refresh();
    if (!m_laidOut) return;
    if (DrawsDimensions()) {
        Dimensions();
        if (m_h.m_bErgsBaum) CentroidDistances();
        PartLabels();
    }
    // the member of a section type only
    if (m_kind != 5 && ThreeD() && L != 0) Member3D();
}

}  // namespace h1draw

int CH1::Draw(int type, int loadCase, int kind) {
    m_strDrawNote.clear();
    const SH1Owner& owner = m_owner;
    // A preview whose window is not made yet keeps its picture.
    if (owner.hasPreview && !owner.previewCreated) return 0;
    if (!owner.hasPreview) Graph2D = Vistrom_GetPlotarin2DPtr();
    m_b3DAvailable = owner.hasPreview && Graph3D != nullptr;
    m_b2DAvailable = Graph2D != nullptr;
    if (owner.moduleName != "Q1" && owner.moduleName != "Q2") return 0;
    if (!Graph2D) {
        m_strDrawNote = H1Text("keine Grafik");
        return 0;
    }
    CPlotarin2D& g2 = *Graph2D;
    CPlotarin3D* g3 = m_b3DAvailable ? Graph3D : nullptr;
    const COLORREF colour = theColorTable[8];
    if (g3) {
        static constexpr float kOrigin[3] = {0, 0, 0}, kX[3] = {1, 0, 0}, kY[3] = {0, 1, 0},
                               kZ[3] = {0, 0, 1};
        g3->SetBackgroundColor3D(h1draw::kWhite);
        g3->BeginScene3D(FALSE, TRUE, FALSE);
        g3->SetStyle3D(colour, FALSE, "Arial", 14, 5.0f);
        g3->AddMenuCommand3D(GetMessage(88), 1, TRUE, FALSE);
        g3->AddMenuCommand3D(GetMessage(89), 2, TRUE, FALSE);
        g3->SetViewMode3D(5);
        g3->SetPickId3D(1, static_cast<int>(colour));
        g3->SetAxes3D(kOrigin, kX, kY, kZ, TRUE);
        const bool geometryShown = owner.pages && owner.pages->GeometryPageShown();
        if (owner.hasDialog && !geometryShown && type == -1) g3->ShowMessage3D(2, GetMessage(104));
    }
    g2.Clear();
    g2.SetAutoFit(TRUE);
    g2.SetPickId(1, 0);
    g2.SetPen(colour, 0, 0, FALSE);
    g2.SetDrawMode(0);
    g2.ShowMessage("", 1, 9);
    h1draw::Drawing drawing(*this, type, loadCase, kind, g2, g3);
    if (type >= 0 && type < kTypeCount) drawing.DrawType();
    drawing.DrawTail();
    m_strDrawNote = drawing.Note();
    // What could not be drawn is said over the picture.
    if (!m_strDrawNote.empty()) g2.ShowMessage(H1Text("Nicht dargestellt") + ": " + m_strDrawNote, 1, 9);
    if (g3) g3->Refresh3D();
    g2.Refresh();
    g2.SetExtents(0, 0, 0, 0);
    return m_strDrawNote.empty() ? 1 : 0;
}

int CH1::Redraw(int loadCase, int kind) {
    return Draw(SettingsPageShown() ? -1 : m_Typ, loadCase, kind);
}

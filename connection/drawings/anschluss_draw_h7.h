// The beam support's pictures: one object per call reads the frame's values (members, loads,
// the load case's results) and draws the support kind asked for, or a chart of the document.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/drawings/anschluss_draw.h"

namespace beam_support_drawing {

// One bar of a chart: its value and its (untranslated) label.
using Bar = std::pair<double, std::string>;

// The labels of the two members' sizes, in one number format.
struct SMemberLabels {
    std::string b0, h0, b1, h1;
};

// The two beams of the end supports (formed part, tenon) as drawn, a size not given at its
// default; L0 and L1 the drawn lengths of the secondary beam's end and side views.
struct SEndBeams {
    double b0 = 0, h0 = 0, b1 = 0, h1 = 0, L0 = 0, L1 = 0;
};

class CBeamSupportSketch {
    // each kind's picture, in its steps
    friend class CFormedPartPicture;
    friend class CSillPicture;
    friend class CNotchPicture;
    friend class CTenonPicture;

public:
    CBeamSupportSketch(CAnschlussDraw& drawing, int loadCase, bool dimensions, bool loads, bool results);
    // 0 formed part, 1 sill, 2 notch, 3 tenon; -1 to -4 the document's chart of kind -kind - 1.
    void Draw(int kind);

private:
    void DrawFormedPart();
    void DrawSill();
    void DrawNotch();
    void DrawTenon();
    void DrawTenon3D(double y0, double hu, double tb, double tl, double ao) const;
    void DrawDocumentChart(int kind);

    std::vector<Bar> FormedPartBars();
    std::vector<Bar> SillBars() const;
    std::vector<Bar> NotchBars(int brac, int out, double& barWidth) const;
    std::vector<Bar> TenonBars() const;
    void Chart(double x0, double y0, double height, double barWidth, const std::vector<Bar>& bars,
               const char* title, double gap) const;

    // A size as read: 0 when it is missing or cannot be drawn (the picture then notes it).
    double Size(double value);
    // An offset as read, kept to the sizes a member can have.
    double Offset(double value);
    double Load(const char* nativeKey, const char* foreignKey);
    double MainHeightForChart() const;
    SEndBeams EndBeams() const;
    SMemberLabels MemberLabels(const char* format) const;

    // The drawing styles: filled and outlined rectangles, dimensions, load arrows.
    void Fill(COLORREF colour, double x1, double y1, double x2, double y2) const;
    void Outline(double x1, double y1, double x2, double y2) const;
    void Dimension2D(int id, int mode, double x1, double y1, double x2, double y2, double dx, double dy,
                     const std::string& label, short decimals = 0, short side = 0) const;
    void Dimension3D(int id, const std::array<float, 3>& p1, const std::array<float, 3>& p2,
                     const std::array<float, 3>& line, const std::array<float, 3>& direction,
                     const std::string& label) const;
    void Arrow2D(int id, COLORREF colour, double x, double y, double dx, double dy,
                 const std::string& label) const;
    void Caption3D(const std::array<float, 3>& p, const char* text) const;
    void Note(const char* text);
    void DrawNotes(double x, double y) const;

    CAnschlussDraw& d;
    int m_loadCase;
    bool m_dimensions, m_loads, m_results;
    bool m_native;
    ZVHANDLE m_input = 0, m_load = 0, m_result = 0;
    SBeamSupportKeys m_keys;
    // member sizes as read (0: not given), the members 0 and 1
    double m_b0 = 0, m_h0 = 0, m_b1 = 0, m_h1 = 0;
    std::vector<std::string> m_notes;
};

}  // namespace beam_support_drawing

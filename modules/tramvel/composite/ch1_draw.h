// The drawing of a composite cross-section, shared by its parts: the working values of one
// call (layout grid, extrusion length, graphs) and the steps that draw the sketch, the
// stress diagrams, the utilisation chart, the dimensions and the 3D member. Nothing of it
// outlives the call of CH1::Draw.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modules/tramvel/composite/ch1.h"

class CPlotarin2D;
class CPlotarin3D;

namespace h1draw {

inline constexpr COLORREF kBlack = 0;
inline constexpr COLORREF kWhite = 0xFFFFFF;
// Added to a colour in the 3D view of one load entry's stresses.
inline constexpr COLORREF kStressViewTag = 0x1000000;
// The height the parts' labels are drawn at.
inline constexpr double kPartLabelHeight = 2.0;

// A value of the input in the single precision of the graphs: beyond its range infinite
// (which the drawing then refuses to draw), never undefined.
inline float Narrow(double v) {
    constexpr double kMost = std::numeric_limits<float>::max();
    if (v > kMost) return std::numeric_limits<float>::infinity();
    if (v < -kMost) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// A rectangle of the sketch with its pick id and the partial section (0-2) whose colour
// it takes.
struct Piece {
    int id = 0;
    int part = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Drawing {
public:
    Drawing(CH1& h, int type, int loadCase, int kind, CPlotarin2D& g2, CPlotarin3D* g3);

    // The sketch of the section type and what the kind adds to it; then the common tail.
    void DrawType();
    void DrawTail();
    // Why a part of the picture could not be drawn ("" when all was drawn).
    const std::string& Note() const { return m_note; }

    // The layout grid and the extrusion length (public for the steps of the other files).
    std::array<float, 6> x{};
    std::array<float, 4> y{};
    float L = 0;

private:
    // --- sketch (ch1_draw_sketch.cpp) ---
    // False (with a note) when the sizes give no finite layout.
    bool Sketch();
    // The layout grid of the type's sizes; false for a type without a sketch.
    bool LayOut();
    void BoxSection(COLORREF tag);
    void CrossSection();
    void FillAndOutline(const std::vector<Piece>& pieces, bool colourPerOutline);
    void Boxes(const std::vector<Piece>& pieces, COLORREF tag);
    void SteelOutline2D(const CBauteil& member, int id1, float right, int id2, float left, double dy);
    void SteelOutline3D(const CBauteil& member, int id1, float right, int id2, float left, double dy,
                        COLORREF colour, bool turnSecond);
    void StressRelief();
    COLORREF Colour(int part) const;
    // b and h of partial section k as entered, or the default for a value of exactly 0.
    float Size(const CDouble& value, float fallback) const;

    // --- stress diagrams (ch1_draw_stress.cpp) ---
    void StressDiagrams();

    // --- utilisation chart (ch1_draw_chart.cpp) ---
    void UtilisationChart();

    // --- tail (ch1_draw_tail.cpp) ---
    void Chooser();
    void Dimensions();
    void CentroidDistances();
    void PartLabels();
    // The smallest text's height as the document prints the picture, in the sketch's units
    // (at least a label's drawn height).
    double PrintedTextHeight() const;
    void Member3D();
    void Fasteners3D();

    // The load entry of the picture; null (with a note) when there is none.
    const CH1Load* LoadEntry();
    void Fail(const std::string& what);
    bool ThreeD() const { return m_g3 != nullptr; }
    // Whether the type draws its dimensions and labels in this kind.
    bool DrawsDimensions() const;
    COLORREF DrawingColour() const;

    CH1& m_h;
    int m_type, m_loadCase, m_kind;
    CPlotarin2D& m_g2;
    CPlotarin3D* m_g3;
    std::string m_note;
    bool m_laidOut = false;  // the section's layout grid is finite
};

}  // namespace h1draw

// The dimension lines and labels of the lap joint's and the slotted-in plate's sketches on both
// graphs: the pick code set on each graph before its lines, 2D lines of one text height with
// arrows of 4. A missing graph is skipped.
#pragma once

#include <array>
#include <string>

class CAnschlussDraw;
class CPlotarin2D;
class CPlotarin3D;

class CSketchDimensions {
public:
    CSketchDimensions(const CAnschlussDraw& d, double textHeight);

    void Pick(int code, int mode) const;
    void Pick2D(int code, int mode) const;
    void Pick3D(int code) const;
    // Black in 2D; `editable` marks undetermined values, input sizes and labels.
    void Black(bool editable = false) const;
    // A 3D line takes its text as it stands: a number format lets the control print the length.
    void Line3D(const std::array<float, 3>& p1, const std::array<float, 3>& p2, const std::array<float, 3>& q,
                const std::array<float, 3>& dir, const std::string& text) const;
    // A 2D line of a label: a number format is emptied first, for good (a later 3D line gets the
    // empty text too), so that the control prints the measured length with `decimals`.
    void Line2D(double x1, double y1, double x2, double y2, double ox, double oy, std::string& label,
                short decimals, short side) const;
    void Text2D(double x1, double y1, double x2, double y2, double ox, double oy, const std::string& text,
                short decimals, short side) const;
    // A leader of two points in 3D, and a text at a point.
    void Leader3D(const std::array<float, 3>& from, const std::array<float, 3>& to) const;
    void Text3D(const std::array<float, 3>& at, const std::string& text) const;
    void LeaderText2D(double x1, double y1, double x2, double y2, double height,
                      const std::string& text) const;

private:
    CPlotarin2D* m_g2;
    CPlotarin3D* m_g3;
    double m_textHeight;
};

// The label of a fastener: the diameter sign and the diameter text, a bolt size ("M …") alone.
std::string FastenerDiameterText(const std::string& diameter);

// The dimension lines and labels of the lap joint's and the slotted-in plate's sketches on both
// graphs: the pick code set on each graph before its lines, 2D lines of one text height with
// arrows of 4. A missing graph is skipped.
#pragma once

#include <array>
#include <string>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

class CSketchDimensions {
public:
    CSketchDimensions(const CAnschlussDraw& d, double textHeight)
        : m_g2(d.View2D()), m_g3(d.View3D()), m_textHeight(textHeight) {}

    void Pick(int code, int mode) const {
        Pick2D(code, mode);
        Pick3D(code);
    }
    void Pick2D(int code, int mode) const {
        if (m_g2) m_g2->SetPickId(code, mode);
    }
    void Pick3D(int code) const {
        if (m_g3) m_g3->SetPickId3D(code, 0);
    }
    // Black in 2D; `editable` marks undetermined values, input sizes and labels.
    void Black(bool editable = false) const {
        if (m_g2) m_g2->SetPen(kDrawingBlack, 0, 0, editable ? TRUE : FALSE);
    }
    // A 3D line takes its text as it stands: a number format lets the control print the length.
    void Line3D(const std::array<float, 3>& p1, const std::array<float, 3>& p2, const std::array<float, 3>& q,
                const std::array<float, 3>& dir, const std::string& text) const {
        if (m_g3) m_g3->DrawDimension3D(p1.data(), p2.data(), q.data(), dir.data(), text);
    }
    // A 2D line of a label: a number format is emptied first, for good (a later 3D line gets the
    // empty text too), so that the control prints the measured length with `decimals`.
    void Line2D(double x1, double y1, double x2, double y2, double ox, double oy, std::string& label,
                short decimals, short side) const {
        if (label == "%.0f" || label == "%.1f" || label == "%.0lf" || label == "%.1lf") label.clear();
        Text2D(x1, y1, x2, y2, ox, oy, label, decimals, side);
    }
    void Text2D(double x1, double y1, double x2, double y2, double ox, double oy, const std::string& text,
                short decimals, short side) const {
        if (m_g2) m_g2->DrawDimension(x1, y1, x2, y2, ox, oy, m_textHeight, 4, text, decimals, FALSE, side);
    }
    // A leader of two points in 3D, and a text at a point.
    void Leader3D(const std::array<float, 3>& from, const std::array<float, 3>& to) const {
        if (!m_g3) return;
        const float p[6] = {from[0], from[1], from[2], to[0], to[1], to[2]};
        m_g3->DrawPolyline3D(2, p);
    }
    void Text3D(const std::array<float, 3>& at, const std::string& text) const {
        if (m_g3) m_g3->DrawText3D(at.data(), text);
    }
    void LeaderText2D(double x1, double y1, double x2, double y2, double height,
                      const std::string& text) const {
        if (m_g2) m_g2->DrawLeaderText(x1, y1, x2, y2, 0, height, text);
    }
    bool Has3D() const { return m_g3 != nullptr; }

private:
    CPlotarin2D* m_g2;
    CPlotarin3D* m_g3;
    double m_textHeight;
};

// The label of a fastener: the diameter sign and the diameter text, a bolt size ("M …") alone.
inline std::string FastenerDiameterText(const std::string& diameter) {
    return diameter.rfind("M", 0) == 0 ? diameter : "\xC3\x98" + diameter;
}

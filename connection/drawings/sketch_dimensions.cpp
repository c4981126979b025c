#include "connection/drawings/sketch_dimensions.h"

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

CSketchDimensions::CSketchDimensions(const CAnschlussDraw& d, double textHeight)
    : m_g2(d.View2D()), m_g3(d.View3D()), m_textHeight(textHeight) {}

void CSketchDimensions::Pick(int code, int mode) const {
    Pick2D(code, mode);
    Pick3D(code);
}

void CSketchDimensions::Pick2D(int code, int mode) const {
    if (m_g2) m_g2->SetPickId(code, mode);
}

void CSketchDimensions::Pick3D(int code) const {
    if (m_g3) m_g3->SetPickId3D(code, 0);
}

void CSketchDimensions::Black(bool editable) const {
    if (m_g2) m_g2->SetPen(kDrawingBlack, 0, 0, editable ? TRUE : FALSE);
}

void CSketchDimensions::Line3D(const std::array<float, 3>& p1, const std::array<float, 3>& p2,
                               const std::array<float, 3>& q, const std::array<float, 3>& dir,
                               const std::string& text) const {
    if (m_g3) m_g3->DrawDimension3D(p1.data(), p2.data(), q.data(), dir.data(), text);
}

void CSketchDimensions::Line2D(double x1, double y1, double x2, double y2, double ox, double oy,
                               std::string& label, short decimals, short side) const {
    if (label == "%.0f" || label == "%.1f" || label == "%.0lf" || label == "%.1lf") label.clear();
    Text2D(x1, y1, x2, y2, ox, oy, label, decimals, side);
}

void CSketchDimensions::Text2D(double x1, double y1, double x2, double y2, double ox, double oy,
                               const std::string& text, short decimals, short side) const {
    if (m_g2) m_g2->DrawDimension(x1, y1, x2, y2, ox, oy, m_textHeight, 4, text, decimals, FALSE, side);
}

void CSketchDimensions::Leader3D(const std::array<float, 3>& from, const std::array<float, 3>& to) const {
    if (!m_g3) return;
    const float p[6] = {from[0], from[1], from[2], to[0], to[1], to[2]};
    m_g3->DrawPolyline3D(2, p);
}

void CSketchDimensions::Text3D(const std::array<float, 3>& at, const std::string& text) const {
    if (m_g3) m_g3->DrawText3D(at.data(), text);
}

void CSketchDimensions::LeaderText2D(double x1, double y1, double x2, double y2, double height,
                                     const std::string& text) const {
    if (m_g2) m_g2->DrawLeaderText(x1, y1, x2, y2, 0, height, text);
}

std::string FastenerDiameterText(const std::string& diameter) {
    return diameter.rfind("M", 0) == 0 ? diameter : "\xC3\x98" + diameter;
}

// The collar-beam joint of a roof: a horizontal collar beam fastened to an inclined rafter,
// either as two halves clasping the rafter (one fastener group) or in the rafter's plane with
// a strap on each face (group 0 straps to rafter, group 1 straps to collar beam). One sketch
// per picture reads the joint, lays out its geometry and groups, draws the members and the
// fasteners, then annotates them. 2D x to the right and y up in cm; 3D x along the collar
// beam, y across, z up (z = the 2D y).
#pragma once

#include <array>
#include <string>

#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"

namespace roof_collar_drawing {

// A point of the side view.
struct SPoint {
    double x = 0, y = 0;
};

// The sizes as read (0: not given, or not drawable) and as drawn (a default in their place).
struct SCollarSizes {
    double bS = 0, hS = 0, bK = 0, hK = 0, bL = 0, hL = 0;
    double alphaDeg = 0;  // the rafter's pitch, degrees
};

// The quantities of the side view every part of the picture places itself by.
struct SCollarGeometry {
    double alpha = 0, t = 1, s = 0, c = 0;
    double bS = 0, hS = 0, bK = 0, hK = 0, bL = 0, hL = 0;
    // The straps span y from u1 to u2, centred on the collar beam (hK to 2 hK).
    double e = 0, u1 = 0, u2 = 0;
    double xK1 = 0, xK2 = 0;
    // The drawn rafter piece: A0-A1 its outer edge, A3-A2 its inner edge, square cuts.
    std::array<SPoint, 4> A{};
    double yT = 0;
    // How far straps and collar beam reach beyond the rafter; the collar beam's end; the
    // section view's origin; the shift of the collar-beam layout.
    double lS = 0, xE = 0, xV = 0, shift64 = 0;
    // The rafter's outer (roof-side) and inner edge at height y.
    double Outer(double y) const { return y / t; }
    double Inner(double y) const { return y / t + hS / s; }
    double StrapEnd() const { return xK2 + lS; }
};

class CCollarSketch {
public:
    CCollarSketch(CAnschlussDraw& drawing, const SRoofFrame& frame);
    void Draw();

private:
    // Reading and set-up (anschluss_draw_h8_collar.cpp).
    void ReadJoint();
    void ReadForeignStraps();
    void ReadForeignGroups();
    void ReadShownGroups();
    void ReadDesignedGroups();
    void LayOut();
    void DrawSideView() const;
    void DrawSection() const;
    void DrawModel() const;
    void DrawGroups();
    void DrawPlaceholder(const std::array<SPoint, 4>& corners, double w) const;
    void PlaceGroup(CVerbind& group, bool firstStraps) const;

    // Annotations (anschluss_draw_h8_collar_notes.cpp).
    void Annotate() const;
    void Dimensions3D() const;
    void GroupDimensions3D(bool collarSide) const;
    void Labels3D() const;
    void LayoutDimensions0() const;
    void LayoutDimensions1() const;
    void MemberDimensions() const;
    void GroupDimensions2D(bool collarSide) const;
    void Loads() const;
    void Charts() const;

    // Small pieces of both.
    bool Designing() const { return !m_frame.keys.verify; }
    // A group's numbers are still to be designed: its dimensions are left out.
    bool CountsOpen(int task) const { return Designing() && !m_frame.results && task == 1; }
    std::string FastenerLabel(const CVerbind& group, int task) const;
    std::string SpacingText3D(int task) const;
    std::string SpacingText2D(int task) const;
    void Pick(int id, int mode) const;
    void Dimension2D(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                     const std::string& text, short mode, short side) const;
    double Load(const char* nativeKey, const char* foreignKey) const;

    CAnschlussDraw& d;
    const SRoofFrame& m_frame;
    int m_kind = 2;
    ZVHANDLE m_detail = 0;
    bool m_twoPart = false;
    // Design tasks of group 0 (rafter side) and group 1 (collar-beam side).
    int m_taskS = 0, m_taskK = 0;
    bool m_typeFromLists = false;  // another program's position that names its fasteners by index
    // Whether the position has collar-beam joints whose fasteners are drawn and dimensioned.
    bool m_withDetails = true;
    SCollarSizes m_read;
    SCollarGeometry g;
    // The counts shown: along and across the rows, group 0 and group 1.
    int m_nF0 = 0, m_nS0 = 0, m_nF1 = 0, m_nS1 = 0;
    double m_xG0 = 0;
    // The size labels: "%.0f" (the graph writes the measured length) or the letter.
    std::string m_lbS, m_lhS, m_lbK, m_lhK, m_lbL, m_lhL;
};

}  // namespace roof_collar_drawing

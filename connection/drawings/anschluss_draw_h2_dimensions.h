// The lap joint's picture, its parts shared by the sketch and its dimensions: what the sketch
// reads and derives, and the dimension lines and labels.
#pragma once

#include <array>
#include <string>

#include "connection/calc/verstaerkung.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/sketch_dimensions.h"

namespace lapdraw {

// What the sketch reads and derives: the lap's kind and mode, sizes and places in the views.
struct SLap {
    int schnitt = 10;
    bool lying = false;
    bool verify = true;
    int task = 0;
    int gruppen = 0;
    double b = 20, h = 20, a = 0, lad = 0, hl = 0, L = 0, e = 0;
    double zP = 0, x0 = 0, xL = 0, xR = 0, X1 = 0, XE = 0, XS = 0, yM = 0;
};

// What the annotations read beyond the sketch's sizes: the mode, the values as stored (the
// labels test them), the group's spacings and counts.
struct SLapMarks {
    bool results = false, spacingDesign = false, numberDesign = false, diameterDesign = false;
    bool designed = false;
    bool section = false;  // the cross-section is drawn
    double memberB = 0, memberH = 0, abstand = 0;
    double arp = 0, aup = 0, aus = 0, ars = 0;
    int nF = 0, nS = 0, anz = 0;
};

// The end projection of oblique and dovetailed laps.
double Projection(int s, double b, double h);

// The dimension lines and labels of the lap joint (both graphs). A 2D line of a member size
// empties its label for the lines after it, as the control then prints the measured length.
class CLapDimensions {
public:
    CLapDimensions(const CAnschlussDraw& d, const SLap& l, const CVerbind& group,
                   const CVerstaerkung& reinforcement, const SLapMarks& m)
        : d(d),
          l(l),
          group(group),
          reinforcement(reinforcement),
          m(m),
          dim(d, 7.0),
          b(l.b),
          h(l.h),
          xL(l.xL),
          xR(l.xR),
          XE(l.XE),
          zP(l.zP),
          yM(l.yM),
          arp(m.arp),
          aup(m.aup),
          aus(m.aus),
          ars(m.ars),
          tB(DimensionText(m.memberB, "%.0lf", "b")),
          tB2(DimensionText(m.memberB, "%.1lf", "b/2")),
          tH(DimensionText(m.memberH, "%.0lf", "h")),
          tH2(DimensionText(m.memberH, "%.1lf", "h/2")),
          tA(DimensionText(m.abstand, "%.0lf", "a")),
          tLad(group.lad.GetValue() != 0 ? std::string() : DrawingText("lad")),
          tF(m.spacingDesign ? "?" : "%.1f"),
          tU(m.spacingDesign ? "?" : ""),
          T1(DrawingNumber("?*%.1lf", aup)),
          T2(DrawingNumber("?*%.1lf", aus)),
          glued(group.IsGluedIn() && !m.results),
          chosen(!group.m_Diameters.empty()),
          diameter(group.DiameterText()) {}

    void Draw();

private:
    static short Side(double v, short below) { return v <= 14 ? below : short{0}; }
    void MemberSizes3D();
    void UprightSizes();
    void UprightGluedLength();
    void UprightProjection();
    void UprightSpacings();
    void UprightGroupDistance();
    void UprightLength();
    void UprightLabel();
    void LyingSizes();
    void LyingGluedLength();
    void LyingProjection();
    void LyingSpacings();
    void LyingLength();
    void LyingLabel();
    void ReinforcementPlates();
    void ReinforcementScrews();

    const CAnschlussDraw& d;
    const SLap& l;
    const CVerbind& group;
    const CVerstaerkung& reinforcement;
    const SLapMarks& m;
    const CSketchDimensions dim;
    const double b, h, xL, xR, XE, zP, yM;
    const double arp, aup, aus, ars;
    const std::array<float, 3> ex = Point3(1, 0, 0), ez = Point3(0, 0, 1);
    std::string tB, tB2, tH, tH2, tA;
    const std::string tLad, tF, tU, T1, T2;
    const bool glued, chosen;
    const std::string diameter;
};

}  // namespace lapdraw

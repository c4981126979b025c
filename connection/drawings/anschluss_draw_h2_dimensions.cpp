// The lap joint's dimension lines and labels, in both graphs.
#include "connection/drawings/anschluss_draw_h2_dimensions.h"

#include <string>

#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/win/format.h"

namespace lapdraw {

// The label of the lap's fasteners: upright the diameter, lying the number before it; "? * "
// while the number is designed.
std::string LapFastenerText(const SLap& l, const SLapMarks& m, const std::string& d) {
    // While the number is still designed this return comes first, so both upright and lying laps
    // get the question mark and no count is formed from m.nF and m.nS.
    if (m.numberDesign) return "? * " + FastenerDiameterText(d);
    if (!l.lying) return FastenerDiameterText(d);
    // The count is the product of the two row numbers: m.nF = 3 and m.nS = 2 give "6 ". The
    // trailing blank separates it from the diameter.
    const std::string count = Format("%i ", m.nF * m.nS);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. "M12"
    // becomes "6 M12", while "12" gets the diameter sign, written as its two UTF-8 bytes. The
    // blank after \x98 also ends the hex escape; a hex digit placed directly there would be read
    // as part of it.
    return d.rfind("M", 0) == 0 ? count + d : count + "\xC3\x98 " + d;
}

// Runs the steps for one lap: the member's sizes in 3D first, then either the upright or the lying
// set. Each step tests for itself whether its dimension applies, so all of them can be called
// unconditionally. Pick2D, Pick3D and Black come ahead of the lines they belong to, so keep them
// together when moving code.
void CLapDimensions::Draw() {
    // 1.
    MemberSizes3D();
    // The upright branch returns at its end, so the reinforcement further down is reached for
    // lying laps only.
    if (!l.lying) {
        // 2.-12.
        UprightSizes();
        UprightGluedLength();
        UprightProjection();
        UprightSpacings();
        UprightGroupDistance();
        UprightLength();
        UprightLabel();
        return;
    }
    // 13.-22.
    LyingSizes();
    LyingGluedLength();
    LyingProjection();
    LyingSpacings();
    LyingLength();
    LyingLabel();
    // 23. the reinforcement
    if (reinforcement.brac == 0) return;
    // A nonzero out selects the outer plates; any other reinforcement is dimensioned through its
    // fastener group.
    if (reinforcement.out != 0)
        ReinforcementPlates();
    else
        ReinforcementScrews();
}

// The member's width and height in 3D.
void CLapDimensions::MemberSizes3D() {
    // 1.
    dim.Pick3D(2);
    // The first two points span the measured length, here the width b at the top face; the third
    // lies 10 beyond XE, clear of the member's end. The direction has to follow the measured edge,
    // y here and z for the height below.
    dim.Line3D(Point3(0, b, h), Point3(0, 0, h), Point3(XE + 10, 0, h), Point3(0, -1, 0), tB);
    dim.Pick3D(3);
    dim.Line3D(Point3(0, 0, 0), Point3(0, 0, h), Point3(XE + 10, 0, h), ez, tH);
}

// An upright lap: the sizes of the member and of the lap.
void CLapDimensions::UprightSizes() {
    // 2.-5. the sizes of the member and of the lap
    dim.Pick3D(4);
    // Measures from b / 2 to b, half the member's width, at the lap's end xR.
    dim.Line3D(Point3(xR, 0, h), Point3(xR, b / 2, h), Point3(xR, b, h + 10), Point3(0, 1, 0), tB2);
    dim.Pick2D(2, 2);
    dim.Black(true);
    // With results the three width dimensions are left out, while the heights at x = 0 and XE
    // further down are still drawn. Only the height beside the section at l.XS depends on this
    // flag too.
    if (!m.results) {
        dim.Line2D(l.XS, 0, l.XS + b, 0, 0, -12, tB, 0, 0);
        dim.Line2D(XE, zP, XE, zP + b, 10, 0, tB, 0, 0);
        dim.Line2D(0, zP, 0, zP + b, -10, 0, tB, 0, 0);
    }
    dim.Pick2D(3, 2);
    dim.Black(true);
    if (!m.results) dim.Line2D(l.XS + b, 0, l.XS + b, h, 12, 0, tH, 0, 0);
    dim.Line2D(XE, 0, XE, h, 10, 0, tH, 0, 0);
    dim.Line2D(0, 0, 0, h, -10, 0, tH, 0, 0);
    dim.Pick2D(4, 0);
    dim.Black();
    if (!m.results) dim.Line2D(xL, zP, xL, yM, -30, 0, tB2, 1, 0);
}

// An upright lap: the glued length of glued-in rods.
void CLapDimensions::UprightGluedLength() {
    // 6.
    if (glued) {
        // The glued length is measured from the member's middle yM outwards, 10 beside the lap's
        // end.
        dim.Pick2D(14, 2);
        dim.Black(true);
        dim.Text2D(xR, yM, xR, yM + l.lad, 10, 0, tLad, 1, 0);
    }
}

// An upright lap: the end projection.
void CLapDimensions::UprightProjection() {
    // 7. the end projection of oblique and dovetailed laps
    if (m.memberB != 0) {
        dim.Pick3D(8);
        dim.Pick2D(8, 0);
        dim.Black();
        if (l.schnitt == 11 || l.schnitt == 12) {
            // The 3D line shows the projection l.e beyond xR, while the 2D line below measures
            // from xL to l.x0 and is left out with results.
            dim.Line3D(Point3(xR, b, h), Point3(xR + l.e, b, h), Point3(xR, b, h + 10), ex, "%.1f");
            if (!m.results) dim.Text2D(xL, 0, l.x0, 0, 0, zP - 10, "", 1, 0);
        }
    }
}

// An upright lap: the spacings.
void CLapDimensions::UprightSpacings() {
    // 8. the spacings
    if (m.anz != 0) {
        // The end distance arp is needed whether or not the number is designed, so it stands
        // before the branch. The 3D lines take tF as their text and the 2D ones tU.
        dim.Pick3D(5);
        dim.Line3D(Point3(xL, 0, h), Point3(xL + arp, 0, h), Point3(xR, 0, h + 10), ex, tF);
        dim.Pick2D(5, 2);
        dim.Black();
        dim.Text2D(xL, 0, xL + arp, 0, 0, -10, tU, 1, Side(arp, -1));
        if (m.numberDesign) {
            dim.Pick3D(6);
            dim.Line3D(Point3(xL + arp, 0, h), Point3(xL + arp + 2 * aup, 0, h), Point3(xR, 0, h + 10), ex,
                       T1);
            dim.Pick2D(6, 2);
            dim.Black();
            dim.Text2D(xL + arp, 0, xL + arp + 2 * aup, 0, 0, -10, T1, 1, 1);
            dim.Pick3D(15);
            dim.Line3D(Point3(xR - arp, 0, h / 2 - aus), Point3(xR - arp, 0, h / 2 + aus),
                       Point3(xR - arp, -10, 0), ez, T2);
            dim.Pick2D(15, 2);
            dim.Black();
            dim.Text2D(xR, h / 2 - aus, xR, h / 2 + aus, 10, 0, T2, 1, 0);
        } else {
            dim.Pick3D(1);
            // The edge distance ars is measured up from the lower edge, at the row that lies arp
            // before xR.
            dim.Line3D(Point3(xR - arp, 0, 0), Point3(xR - arp, 0, ars), Point3(xR - arp, -10, 0), ez, tF);
            // A single row has no spacing. With more rows only the first interval is dimensioned,
            // from arp to arp + aup.
            if (m.nF != 1) {
                dim.Pick3D(6);
                dim.Line3D(Point3(xL + arp, 0, h), Point3(xL + arp + aup, 0, h), Point3(xR, 0, h + 10), ex,
                           tF);
            }
            if (m.nS != 1) {
                dim.Pick3D(15);
                dim.Line3D(Point3(xR - arp, 0, ars), Point3(xR - arp, 0, ars + aus), Point3(xR - arp, -10, 0),
                           ez, tF);
            }
            // Across the member the rows are dimensioned beside the cross-section where it is
            // drawn: on the elevation the lines stand on the member, and a short span's text
            // moved off it stands far from its span.
            const double D = m.spacingDesign || l.gruppen != 0 || m.nF <= 1 ? 10 : 20;
            // With a cross-section both the base line and the offset change: the lines go 10 to
            // the left of l.XS and D has no effect. Otherwise they stand at xR with the offset D.
            const double xA = m.section ? l.XS : xR, dA = m.section ? -10 : D;
            dim.Pick2D(1, 0);
            dim.Black();
            dim.Text2D(xA, 0, xA, ars, dA, 0, tU, 1, Side(ars, -1));
            if (m.nF != 1) {
                dim.Pick2D(6, 2);
                dim.Black();
                dim.Text2D(xL + arp, 0, xL + arp + aup, 0, 0, -10, tU, 1, Side(aup, 1));
            }
            if (m.nS != 1) {
                dim.Pick2D(15, 2);
                dim.Black();
                // Starts at ars, where the edge distance ended, so the two form one chain on the
                // same line.
                dim.Text2D(xA, ars, xA, ars + aus, dA, 0, tU, 1, Side(aus, 1));
            }
        }
    }
}

// An upright lap: the distance of the two groups.
void CLapDimensions::UprightGroupDistance() {
    // 9. the distance of the two groups
    if (l.gruppen == 1) {
        // The middle of the first group: half of its m.nF - 1 intervals past the first row. With
        // xL = 0, arp = 8, aup = 6 and m.nF = 3 it is 14, and l.a = 30 puts the second middle at
        // 44.
        double g1 = xL + arp + aup * (m.nF - 1) / 2;
        if (m.nF == 0) g1 += 30;
        if (m.numberDesign) g1 += aup;
        const double g2 = g1 + l.a;
        dim.Pick3D(7);
        dim.Line3D(Point3(g1, 0, h), Point3(g2, 0, h), Point3(xL, 0, -10), ex, tA);
        dim.Pick2D(7, 2);
        dim.Black(true);
        // The offset of -20 lies between the spacings at -10 and a designed length at -30, so the
        // three lines do not coincide.
        dim.Line2D(g1, 0, g2, 0, 0, -20, tA, 1, 0);
    }
}

// An upright lap: the lap's length.
void CLapDimensions::UprightLength() {
    // 10. the lap's length
    if (!m.designed && l.verify && m.anz * m.abstand != 0 && chosen) {
        // A given length is dimensioned only for a verified lap with a chosen fastener; the
        // product in the condition also drops it when either m.anz or m.abstand is zero.
        dim.Pick3D(12);
        dim.Line3D(Point3(xL, 0, h), Point3(xR, 0, h + 10), Point3(xL, 0, -20), ex, tA);
        dim.Pick2D(12, 0);
        dim.Black(true);
        dim.Text2D(xL, zP, xR, zP, 0, -15, "", 1, 0);
    } else if (m.designed) {
        // A designed length needs neither the verification nor a chosen fastener. If neither
        // branch applies, no length is drawn.
        dim.Pick3D(12);
        dim.Line3D(Point3(xL, 0, h), Point3(xR, 0, h + 10), Point3(xL, 0, -20), ex, "%.1f");
        dim.Pick2D(12, 0);
        dim.Black(true);
        dim.Text2D(xL, 0, xR, 0, 0, -30, "", 1, 0);
    }
}

// An upright lap: the fastener label.
void CLapDimensions::UprightLabel() {
    // 11.-12. the fastener label
    if (CPlotarin3D* g3 = d.View3D()) g3->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
    // The designed diameter takes precedence over a chosen fastener, since its label can only be a
    // question mark. With neither, no label appears.
    if (m.diameterDesign) {
        const double xc = xL + arp + l.a;
        dim.Pick3D(13);
        dim.Leader3D(Point3(xc, 0, h / 2), Point3(xc - 5, -10, h + 5));
        dim.Text3D(Point3(xc - 5, -10, h + 5), "?");
        dim.Pick2D(13, 0);
        dim.Black(true);
        dim.LeaderText2D(xc, h / 2, xc + 5, h + 5, 7, "?");
    } else if (chosen) {
        const double xc = xL + arp + l.a + (m.numberDesign ? aup : 0);
        const std::string text = LapFastenerText(l, m, diameter);
        dim.Leader3D(Point3(xc, 0, h / 2), Point3(xc - 5, -10, h + 15));
        dim.Pick3D(13);
        dim.Text3D(Point3(xc - 5, -10, h + 15), text);
        dim.Pick2D(13, 0);
        dim.Black(true);
        dim.LeaderText2D(xc, h / 2, xc + 5, h + 15, 7, text);
    }
}

// A lying lap: the sizes of the member and of the lap.
void CLapDimensions::LyingSizes() {
    // 13.-16. lying laps: the sizes of the member and of the lap
    dim.Pick3D(4);
    // Covers the lower half of the height, from 0 to h / 2, since a lying lap divides the member's
    // height.
    dim.Line3D(Point3(xL, 0, 0), Point3(xL, 0, h / 2), Point3(xL, -10, h), ez, tH2);
    // Puts the cross-section to the right of the member, at least 50 away: b = 10 leaves 50, b =
    // 20 leaves 60. std::max needs both arguments of one type, hence 50.0.
    const double XC = XE + std::max(3 * b, 50.0);
    dim.Pick2D(2, 2);
    dim.Black(true);
    if (!m.results) dim.Line2D(XC, 0, XC + b, 0, 0, -10, tB, 0, 0);
    // The width at zP stays with results, while the dimensions standing on y = 0 are left out.
    dim.Line2D(0, zP, 0, zP + b, -10, 0, tB, 0, 0);
    dim.Pick2D(3, 2);
    dim.Black(true);
    if (!m.results) {
        dim.Line2D(XC + b, 0, XC + b, h, 10, 0, tH, 0, 0);
        dim.Line2D(0, 0, 0, h, -10, 0, tH, 0, 0);
    }
    dim.Pick2D(4, 0);
    dim.Black();
    if (!m.results) {
        // Both halves of the height are dimensioned in one chain at XE. Below h = 30 the lower one
        // gets -1 as its last argument; the upper one keeps 0.
        dim.Line2D(XE, 0, XE, h / 2, 10, 0, tH2, 1, h < 30 ? -1 : 0);
        dim.Line2D(XE, h / 2, XE, h, 10, 0, tH2, 1, 0);
    }
}

// A lying lap: the glued length of glued-in rods.
void CLapDimensions::LyingGluedLength() {
    // 17.
    if (glued) {
        dim.Pick2D(14, 2);
        dim.Black(true);
        dim.Text2D(xR, h / 2, xR, h / 2 + l.lad, 10, 0, tLad, 1, 0);
    }
}

// A lying lap: the end projection.
void CLapDimensions::LyingProjection() {
    // 18. the end projection of oblique and dovetailed laps
    if (m.memberB != 0) {
        dim.Pick3D(8);
        dim.Pick2D(8, 0);
        dim.Black();
        if (l.schnitt == 21 || l.schnitt == 22) {
            dim.Line3D(Point3(xR, b / 2, h), Point3(xR + l.e, b / 2, h), Point3(xR, b + 10, h), ex, "%.1f");
            // With results the projection is measured at zP instead of y = 0, with a larger
            // offset, so it is drawn in both cases.
            const double y = m.results ? zP : 0, dy = m.results ? -20 : -15;
            dim.Text2D(xL, y, l.x0, y, 0, dy, "", 1, -1);
        }
    }
}

// A lying lap: the spacings.
void CLapDimensions::LyingSpacings() {
    // 19. the spacings
    if (m.anz != 0) {
        dim.Pick3D(5);
        dim.Line3D(Point3(xL, b, h), Point3(xL + arp, b, h), Point3(xL, -10, h), ex, tF);
        dim.Pick2D(5, 0);
        dim.Black();
        dim.Text2D(xL, 0, xL + arp, 0, 0, zP - 10, tU, 1, Side(arp, -1));
        // The edge distance must end where the next span across the member begins. That is yM -
        // aus while the number is designed, otherwise the first row at zP + ars.
        dim.Text2D(XE, zP, XE, m.numberDesign ? yM - aus : zP + ars, 10, 0, tU, 1, Side(ars, -1));
        if (m.numberDesign) {
            dim.Pick3D(6);
            dim.Line3D(Point3(xL + arp, b, h), Point3(xL + arp + 2 * aup, b, h), Point3(xL, -10, h), ex, T1);
            dim.Pick2D(6, 0);
            dim.Black();
            dim.Text2D(xL + arp, 0, xL + arp + 2 * aup, 0, 0, zP - 10, T1, 1, 0);
            dim.Text2D(XE, yM - aus, XE, yM + aus, 10, 0, T2, 1, 0);
        } else {
            if (m.nF != 1) {
                dim.Pick3D(6);
                dim.Line3D(Point3(xL + arp, b, h), Point3(xL + arp + aup, b, h), Point3(xL, -10, h), ex, tF);
                dim.Pick2D(6, 0);
                dim.Black();
                dim.Text2D(xL + arp, 0, xL + arp + aup, 0, 0, zP - 10, tU, 1, 0);
            }
            if (m.nS != 1) {
                // For a lying lap the spacing across the member is dimensioned in 2D only.
                dim.Pick2D(15, 0);
                dim.Black();
                dim.Text2D(XE, zP + ars, XE, zP + ars + aus, 10, 0, tU, 1, 0);
            }
        }
    }
}

// A lying lap: the lap's length.
void CLapDimensions::LyingLength() {
    // 20. the lap's length
    if (l.verify || m.diameterDesign || m.results) {
        // The 3D condition is wider than the 2D one below: a verified lap without fasteners still
        // gets its length here, but not in 2D unless results are shown or the diameter is
        // designed.
        dim.Pick3D(12);
        dim.Line3D(Point3(xL, 0, 0), Point3(xR, 0, 0), Point3(xL, 0, -10), ex, "%.1f");
    }
    dim.Pick2D(12, 0);
    dim.Black(true);
    if (m.results)
        dim.Text2D(xL, zP, xR, zP, 0, -20, "", 1, 0);
    else if ((l.verify && m.anz != 0 && chosen) || m.diameterDesign)
        dim.Text2D(xL, 0, xR, 0, 0, -15, "", 1, 0);
}

// A lying lap: the fastener label.
void CLapDimensions::LyingLabel() {
    // 21.-22. the fastener label
    if (CPlotarin3D* g3 = d.View3D()) g3->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
    if (m.diameterDesign) {
        const double xc = xL + arp;
        dim.Pick3D(13);
        dim.Leader3D(Point3(xc, b / 2, h), Point3(xc - 5, b / 2 - 10, 1.5 * h));
        dim.Text3D(Point3(xc - 5, b / 2 - 10, 1.5 * h), "?");
        dim.Pick2D(13, 0);
        dim.Black(true);
        dim.LeaderText2D(xc, yM, xc + 35, zP - b / 2, 7, "?");
    } else if (chosen) {
        // The leader points at the lap's middle and the 3D text starts 5 before the first row: xL
        // = 0, xR = 40 and arp = 8 give 20 and 3. A designed number moves only the leader's point,
        // by aup.
        const double xm = (xL + xR) / 2 + (m.numberDesign ? aup : 0), xt = xL + arp - 5;
        const std::string text = LapFastenerText(l, m, diameter);
        dim.Leader3D(Point3(xm, b / 2, h), Point3(xt, b / 2 - 10, 1.5 * h));
        dim.Pick3D(13);
        dim.Text3D(Point3(xt, b / 2 - 10, 1.5 * h), text);
        dim.Pick2D(13, 0);
        dim.Black(true);
        dim.LeaderText2D(xm, yM, xm - 10, zP + 1.25 * b, 7, text);
    }
}

// The reinforcement: its outer plates.
void CLapDimensions::ReinforcementPlates() {
    const double lbIn = reinforcement.lb.GetValue(), tbIn = reinforcement.tb.GetValue();
    // A zero length or thickness means not yet known. The values 10 and 2 then only give the lines
    // something to span; the labels test the entered values and show a question mark. xp is the
    // middle of the plate's length.
    const double lb = lbIn != 0 ? lbIn : 10, tb = tbIn != 0 ? tbIn : 2, xp = xR + lb / 2;
    // The factor 10 converts the thickness to the millimetres of the label: 1.2 is written as 12.
    const std::string plate = tbIn != 0 ? DrawingNumber("t = %.1lf mm", tbIn * 10) : "t=?";
    dim.Pick2D(17, 0);
    dim.Black(true);
    // The leader ends in the middle of the plate's thickness, outside the member's edge zP + b:
    // with b = 10 and tb = 2 that is zP + 11.
    dim.LeaderText2D(xp, zP + b + tb / 2, xp + 20, zP + 1.25 * b, 7, plate);
    dim.Pick2D(16, 0);
    dim.Black(true);
    dim.Text2D(xR, zP, xR + lb, zP, 0, -10, lbIn != 0 ? "" : "?", 1, 0);
    dim.Pick3D(16);
    dim.Line3D(Point3(xR, 0, h), Point3(xR + lb, 0, h), Point3(xL, -10, h), ex, lbIn != 0 ? "%.1f" : "?");
    dim.Pick3D(17);
    dim.Leader3D(Point3(xp, 0, h), Point3(xR + lb, b / 2, h + 10));
    dim.Text3D(Point3(xR + lb, b / 2, h + 10), plate);
}

// The reinforcement: its screws or rods.
void CLapDimensions::ReinforcementScrews() {
    const CVerbind& screws = reinforcement.Gruppe;
    const double sArp = screws.arp.GetValue(), sArs = screws.ars.GetValue(), sAus = screws.aus.GetValue();
    const std::string sd = screws.DiameterText();
    // Same prefix rule as in LapFastenerText, but the number comes from the group's own AnzF
    // instead of the lap's rows. %s needs the C string, which sd keeps alive during the call.
    const std::string text = sd.rfind("M", 0) == 0 ? Format("%i %s", screws.AnzF, sd.c_str())
                                                   : Format("%i \xC3\x98 %s", screws.AnzF, sd.c_str());
    // The screws sit beyond the lap, sArp past its end xR.
    const double xs = xR + sArp;
    dim.Pick2D(13, 0);
    dim.Black(true);
    dim.LeaderText2D(xs, yM, xs + 20, zP + 1.25 * b, 7, text);
    dim.Text2D(xR, zP, xs, zP, 0, -10, "", 1, 0);
    // The offset of 25 keeps this chain clear of the lap's own dimensions, which stand at 10 on
    // the same edge XE.
    dim.Text2D(XE, zP, XE, zP + sArs, 25, 0, "", 1, Side(sArs, -1));
    // With one screw there is no spacing; with more, only the first interval is dimensioned,
    // following on from the edge distance.
    if (screws.AnzF != 1) {
        dim.Pick2D(1, 0);
        dim.Black();
        dim.Text2D(XE, zP + sArs, XE, zP + sArs + sAus, 25, 0, "", 1, 0);
    }
    dim.Pick3D(1);
    dim.Line3D(Point3(xR, 0, h), Point3(xs, 0, h), Point3(xL, -10, h), ex, "");
    dim.Leader3D(Point3(xs, b / 2, h), Point3(xs + 10, b / 2, h + 10));
    dim.Text3D(Point3(xs + 10, b / 2, h + 10), text);
}

}  // namespace lapdraw

#include "platform/velbrack/session_h9_model.h"

#include <algorithm>
#include <limits>

#include "platform/velbrack/case_notes.h"
#include "platform/velbrack/kernel/member_rules.h"

namespace vlbk {

namespace {

constexpr double kColumnOpen = std::numeric_limits<double>::infinity();
constexpr double kColumnNotCarried = std::numeric_limits<double>::infinity();

}  // namespace

PressResult CalculateColumnOnSill(const SupportInput& in, const SupportCase& c,
                                  std::vector<std::string>* notes) {
    const CaseNotes note(notes);
    PressResult r;
    const MemberValues& column = in.beam0;
    const MemberValues& sill = in.beam1;
    const PressSetup& p = in.press;
    const MemberFactors fc = FactorsOf(column, in.norm, in.nad, in.serviceIndex, c.loadClass);
    const MemberFactors fs = FactorsOf(sill, in.norm, in.nad, in.serviceIndex, c.loadClass);
    // The contact: the column's width where it lies on the sill, less the tenon's hole, over
    // its depth along the sill.
    const double width = std::min(column.b, sill.b) - p.tenon;
    const double length = column.h;
    const double area = width > 0 && length > 0 ? width * length : 0;
    // EN 1995-1-1, 6.1.5(1): the contact length grows by up to 30 mm on each side where the sill
    // runs on, limited by half the clear distance l1 to the next column; at the sill's end (an
    // edge column, press type 0) it does not grow on that side.
    const double toNeighbour = p.single ? kColumnOpen : p.spacing / 2;
    const double lef = EffectiveContactLength(length, p.pressType == 3 ? kColumnOpen : 0, toNeighbour);
    // EN 1995-1-1, 6.1.5(4): the sill lies on a continuous support; k_c,90 with l1 ≥ 2h.
    r.v18 = CompressionPerpendicularFactor(sill.Class(), SupportKind::Continuous,
                                           p.single ? kColumnOpen : p.spacing, sill.h, length);
    r.v15 = note.NoteMissingStrength(DesignStrength(sill, kFc90, fs), "f_c,90,d of the sill");
    // EN 1995-1-1, 6.1.4 (eq. 6.2): the column's end bears parallel to its grain on the contact.
    r.v16 = note.NoteMissingStrength(DesignStrength(column, kFc0, fc), "f_c,0,d of the column");
    note.NoteMissingArea(area, "the contact of the column on the sill");
    if (c.a < 0) {
        // Contact takes compression only: a lifting column needs an anchorage, which this
        // check does not design.
        note.Note("a lifting force is not carried by contact: the anchorage is not checked");
        r.v13 = width > 0 ? width * lef : 0;
        r.v14 = area;
        r.v11 = r.v12 = kColumnNotCarried;
        return r;
    }
    // EN 1995-1-1, 6.1.5 (eq. 6.3, 6.4): σ_c,90,d = F / A_ef ≤ k_c,90 f_c,90,d, A_ef = b l_ef.
    const Bearing onSill = CompressionPerpendicular(c.a, width > 0 ? width * lef : 0, r.v18, r.v15);
    r.v07 = onSill.stress;
    r.v11 = onSill.utilisation;
    r.v13 = onSill.area;
    // EN 1995-1-1, 6.1.4 (eq. 6.2): σ_c,0,d = F / A ≤ f_c,0,d.
    r.v14 = area;
    r.v08 = AxialStress(c.a, area);
    r.v12 = Utilisation(r.v08, r.v16);
    return r;
}

}  // namespace vlbk

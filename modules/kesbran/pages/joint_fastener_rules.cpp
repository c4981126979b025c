/*
 * Adjusts a joint's fastener group after a choice in the fastener grid, with one entry function
 * per joint type. Each takes the group and the width open to it from the type object, refreshes
 * the minimum spacings, adapts the spacings, and then cuts the counts that no longer fit. Spacings
 * come before counts because the counts are worked out from them. The results are written straight
 * into the group, and the view is told which grid values to show again.
 */
#include "modules/kesbran/pages/joint_fastener_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "connection/design/verbind.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

// named: the pages share one unity build
namespace fastener_rules_detail {

using Row = CVerbBasisGrid::ERow;

// The box is modal, so the user has acknowledged the text before the caller writes the corrected
// value.
void Tell(const char* text) {
    AfxMessageBox(LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "verbbasisgrid", text), MB_OK);
}

constexpr const char* kAcross =
    "Die gewählte Anzahl an Verbindungsmittel passt senkrecht zur Faser nicht in das Holz!\nDer Wert wird "
    "korrigiert.";

// Each spacing raised to its minimum; the rows centred again when their spacing was raised.
void RaiseToMinima(CVerbind& g, double width) {
    if (g.min_aup.GetValue() > g.aup.GetValue()) g.aup = g.min_aup.GetValue();
    if (g.min_arp.GetValue() > g.arp.GetValue()) g.arp = g.min_arp.GetValue();
    // The edge distance depends on the row spacing and the row count, so it is recomputed only
    // when the row spacing has moved.
    if (g.min_aus.GetValue() > g.aus.GetValue()) {
        g.aus = g.min_aus.GetValue();
        g.ars = CVerbind::CentredEdge(width, g.AnzS, g.aus.GetValue());
    }
    // Comes last because the centred edge can itself fall below its minimum. The row spacing is
    // not adapted again after this.
    if (g.min_ars.GetValue() > g.ars.GetValue()) g.ars = g.min_ars.GetValue();
}

void CutRowsAcross(CVerbind& g, int fits, IFastenerChoiceView& view) {
    if (g.AnzS <= fits) return;
    Tell(kAcross);
    g.AnzS = fits;
    // Has to follow the write to AnzS, so that what the group derives from its counts matches the
    // new number of rows.
    g.UpdateCount();
    view.ShowFastenerCount(Row::kRowAcross, fits);
}

// Needs aup to be at its final value, since both the check and the new count rest on it. When the
// spacing gives no usable quotient, CountInDistance hands AnzF back unchanged.
void CutCountAlong(CVerbind& g, const CDouble& distance, const char* message, IFastenerChoiceView& view) {
    if (g.FitsInLength(distance)) return;
    Tell(message);
    g.AnzF = CountInDistance(distance.GetValue(), g.aup.GetValue(), g.AnzF);
    g.UpdateCount();
    view.ShowFastenerCount(Row::kRowAlong, g.AnzF);
}

bool IsKindRow(int id) {
    return id == Row::kRowKind || id == Row::kRowType;
}

// Two rows can set a diameter, and the lap joint and splice plate treat them alike. The slotted
// plate tests kRowDiameter alone.
bool IsDiameterRow(int id) {
    return id == Row::kRowDiameter || id == Row::kRowBoltDiameter;
}

}  // namespace fastener_rules_detail

using namespace fastener_rules_detail;

int CountInDistance(double distance, double spacing, int count) {
    // Written as a negated comparison so that a NaN spacing is caught along with zero and negative
    // ones. A quotient that is infinite or NaN also keeps the old count.
    if (!(spacing > 0) || !std::isfinite(distance / spacing)) return count;
    // A distance of 50 at a spacing of 12 gives 4.17 and so 4, while a distance of 5 gives 0 and
    // is lifted to 1. The clamp works on the double, so a huge quotient is limited before it is
    // cast to int.
    const double n = std::floor(distance / spacing);
    // no group without a fastener: one that does not fit is the input check's to name
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(CVerbind::kMaxPerDirection)));
}

void LapFastenerChoice(CBlatt& lap, int id, IFastenerChoiceView& view) {
    CVerbind& g = lap.m_group;
    const double width = lap.IsUprightLap() ? lap.balken.h.GetValue() : lap.balken.b.GetValue();
    if (IsKindRow(id)) {
        lap.CalcMinDistances();
        g.SetMinimumSpacingsForAngle();
        view.ReloadSpacing();
    }
    if (IsDiameterRow(id)) {
        lap.CalcMinDistances();
        // The spacings drop to their minima only when they are what is being designed (BemAuf 0).
        // Otherwise the entered spacings stay, and RaiseToMinima lifts just those that are too
        // small.
        if (!lap.Nachweis && lap.BemAuf == 0) g.SetMinimumSpacingsForAngle();
        RaiseToMinima(g, width);
        view.ReloadSpacing();
    }
    // The lap joint cuts counts only in verification, and only after a kind or diameter choice.
    // The other two joints cut on other rows and in some design modes as well.
    if ((IsKindRow(id) || IsDiameterRow(id)) && lap.Nachweis) {
        CutRowsAcross(g, g.GetMaxRowsInWidth(width), view);
        CutCountAlong(g, lap.Abstand,
                      "Der Abstand der Gruppen ist für die Anzahl parallel zur Faser zu klein!", view);
    }
}

void SpliceFastenerChoice(CLasche& splice, int id, IFastenerChoiceView& view) {
    // Anything other than 1 selects group 0, so the index stays inside the two groups.
    const int selected = splice.SelectedGroup == 1 ? 1 : 0;
    CVerbind& g = splice.m_groups[static_cast<std::size_t>(selected)];
    // The rows pass through both beam and plate, so the lower of the two heights limits them.
    const double width = std::min(splice.balken.h.GetValue(), splice.lasche.h.GetValue());
    if (IsKindRow(id)) {
        splice.CalcMinDistances(selected);
        g.SetMinimumSpacingsForAngle();
        view.ReloadSpacing();
    }
    if (IsDiameterRow(id)) {
        splice.CalcMinDistances(selected);
        if (!splice.Nachweis && splice.BemAuf == 0) g.SetMinimumSpacingsForAngle();
        RaiseToMinima(g, width);
        view.ReloadSpacing();
    }
    // Runs for any row id. It is left out only when the count itself is being designed (BemAuf 1
    // without verification), where a cut would interfere with the value sought.
    if (splice.Nachweis || splice.BemAuf != 1) {
        CutRowsAcross(g, g.GetMaxRowsInWidth(width), view);
        if (splice.Art == 1 || splice.Art == 3)
            CutCountAlong(g, splice.Abstand, "Der Abstand der Gruppen ist für diese Anzahl zu klein!", view);
    }
}

void SlottedFastenerChoice(CSchlitz& slotted, int id, IFastenerChoiceView& view) {
    const int selected = slotted.SelectedGroup == 1 ? 1 : 0;
    CVerbind& g = slotted.m_groups[static_cast<std::size_t>(selected)];
    const double h = slotted.balken.h.GetValue();
    // a spacing within 0.1 % of its minimum counts as the minimum
    const auto below = [](const CDouble& value, const CDouble& minimum) {
        // With a minimum of 60 the tolerance is 0.06, so 59.95 passes as the minimum and 59.9
        // counts as below it.
        return minimum.GetValue() > value.GetValue() &&
               std::fabs(minimum.GetValue() - value.GetValue()) > 0.001 * std::fabs(minimum.GetValue());
    };
    if (IsKindRow(id)) {
        slotted.CalcMinDistances(selected);
        g.SetMinimumSpacingsForAngle();
        view.ReloadSpacing();
    }
    if (id == Row::kRowDiameter) {
        slotted.CalcMinDistances(selected);
        g.SetMinimumSpacingsForAngle();
        if (below(g.aus, g.min_aus)) {
            Tell(
                "Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird "
                "korrigiert.");
            g.aus = g.min_aus.GetValue();
        }
        // The edge is centred again even if the row spacing was not raised, because the minimum
        // spacings were set just before.
        g.ars = CVerbind::CentredEdge(h, g.AnzS, g.aus.GetValue());
        if (below(g.ars, g.min_ars)) {
            Tell(
                "Der resultierende Randabstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert "
                "wird "
                "korrigiert.");
            g.ars = g.min_ars.GetValue();
            // Here the edge is fixed at its minimum and the row spacing follows from it, the
            // reverse of the centring above. The edge must therefore be written first.
            g.aus = CAbstaende2::SpreadSpacing(h, g.ars.GetValue(), g.AnzS, g.aus.GetValue());
        }
        view.ReloadSpacing();
    }
    if (slotted.Nachweis || slotted.BemAuf != 1) {
        const int fits = slotted.CalcMaxRows(selected);
        // Rows are cut only when beam and plate both have a height, since a zero height gives no
        // meaningful limit.
        if (h != 0 && slotted.blech.h.GetValue() != 0) CutRowsAcross(g, fits, view);
        CutCountAlong(g, slotted.Abstand, "Der Abstand der Gruppen ist für diese Anzahl zu klein!", view);
    }
}

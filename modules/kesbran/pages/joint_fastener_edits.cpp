#include "modules/kesbran/pages/joint_fastener_edits.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "connection/design/verbind.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/ui/message_box.h"

// named: the pages share one unity build
namespace fastener_edits_detail {

using Row = CVerbBasisGrid::ERow;

constexpr const char* kGroupsTooClose = "Der Abstand der Gruppen ist für diese Anzahl zu klein!";
constexpr const char* kAcrossTooMany =
    "Die gewählte Anzahl an Verbindungsmittel passt senkrecht zur Faser nicht in das Holz!\nDer Wert wird "
    "korrigiert.";
constexpr const char* kEdgeBelowMinimum =
    "Der resultierende Randabstand ist kleiner als der erforderliche Mindestabstand!\n";

// The group of a joint as its rules see it.
struct SJointGroup {
    CVerbind& group;
    // between the groups; its rows along the grain must fit into it
    CDouble* distance;
    // the member's size across which the rows sit
    double across;
    // the type's minimum spacings of the group
    std::function<void()> minima;
};

void Tell(CVerbBasisGrid& grid, const std::string& text) {
    AfxMessageBox(grid.Tr(text), MB_OK);
}

// Below its minimum by more than 0.01 % of the value.
bool Below(const CDouble& value, const CDouble& minimum) {
    const double v = value.GetValue(), m = minimum.GetValue();
    return m > v && std::fabs(m - v) > 1e-4 * std::fabs(v);
}

bool DesignsSpacing(const CVerbBasisGrid& grid) {
    return !grid.Verification() && grid.Target() == 0;
}

// The distance between the groups must take the rows along the grain; else the number before.
void DistanceEdited(CVerbBasisGrid& grid, const SJointGroup& j) {
    const double kept = j.distance ? j.distance->GetValue() : 0.0;
    grid.UpdateGridData(TRUE);
    if (!j.distance || !grid.Verification() || j.group.FitsInLength(*j.distance)) return;
    Tell(grid, kGroupsTooClose);
    *j.distance = kept;
}

// The count along the grain: the number before where the distance between the groups cannot
// take it, the code's row limit where that is lower.
void AlongEdited(CVerbBasisGrid& grid, const SJointGroup& j, int row, int col) {
    CVerbind& g = j.group;
    const int previous = g.AnzF;
    const int typed = grid.GetInt(row, col);
    // counts below one row are no group
    g.AnzF = std::max(typed, 1);
    g.UpdateCount();
    if (j.distance && !g.FitsInLength(*j.distance)) {
        Tell(grid, kGroupsTooClose);
        g.AnzF = previous;
        g.UpdateCount();
    }
    if (const int m = g.LimitRowCount(true, true); m < g.AnzF) {
        g.AnzF = m;
        g.UpdateCount();
    }
    g.InitActiveFasteners();
}

// The rows across cut to the code's row limit (with the group's message).
void LimitAcross(CVerbind& g) {
    if (const int m = g.LimitRowCount(false, true); m < g.AnzS) {
        g.AnzS = m;
        g.UpdateCount();
    }
}

// Lap joint and splice plate: the rows across cut to what the member's width takes, the edge
// distance centred and, below its minimum, raised with the spacing spread over the rest.
void AcrossEdited(CVerbBasisGrid& grid, const SJointGroup& j, int row, int col) {
    CVerbind& g = j.group;
    g.AnzS = std::max(grid.GetInt(row, col), 1);
    g.UpdateCount();
    if (DesignsSpacing(grid)) {
        j.minima();
        g.SetMinimumSpacingsForAngle();
    }
    // nothing to compare with while the member has no size yet
    if (j.across != 0) {
        // no room for a row at all keeps one row: the input check names it
        if (const int fits = std::max(g.GetMaxRowsInWidth(j.across), 1); fits < g.AnzS) {
            Tell(grid, kAcrossTooMany);
            g.AnzS = fits;
            g.UpdateCount();
        }
        LimitAcross(g);
        g.ars = CVerbind::CentredEdge(j.across, g.AnzS, g.aus.GetValue());
        if (Below(g.ars, g.min_ars)) {
            Tell(grid, std::string(kEdgeBelowMinimum) + "Der Wert wird korrigiert.");
            g.ars = g.min_ars.GetValue();
            g.aus = CAbstaende2::SpreadSpacing(j.across, g.ars.GetValue(), g.AnzS, g.aus.GetValue());
        }
    } else {
        LimitAcross(g);
    }
    grid.ReloadSpacing();
    g.InitActiveFasteners();
}

bool JointEdited(CVerbBasisGrid& grid, const SJointGroup& j, int id, int row, int col) {
    switch (id) {
        case Row::kRowDistance:
            DistanceEdited(grid, j);
            return true;
        case Row::kRowAlong:
            AlongEdited(grid, j, row, col);
            return true;
        case Row::kRowAcross:
            AcrossEdited(grid, j, row, col);
            return true;
        default:
            return false;
    }
}

// A glued-in length longer than the timber beside it becomes that length.
void LimitGluedLength(CVerbBasisGrid& grid, CVerbind& g, double room, const char* message) {
    if (!(g.lad.GetValue() > room)) return;
    Tell(grid, message);
    g.lad = room;
}

// Slotted plate: the spacing across raised to its minimum, the count cut where the edge
// distance falls below its minimum or the plate cannot take the rows.
void SlottedAcrossEdited(CSchlitz& s, CVerbBasisGrid& grid, int row, int col) {
    const int k = s.SelectedGroup == 1 ? 1 : 0;
    CVerbind& g = s.m_groups[static_cast<std::size_t>(k)];
    const double h = s.balken.h.GetValue();
    const auto cut = [&g](int n) {
        g.AnzS = std::clamp(n, 1, g.AnzS);
        g.UpdateCount();
    };
    g.AnzS = std::max(grid.GetInt(row, col), 1);
    g.UpdateCount();
    if (DesignsSpacing(grid)) {
        s.CalcMinDistances(k);
        g.SetMinimumSpacingsForAngle();
    }
    if (Below(g.aus, g.min_aus)) {
        Tell(grid,
             "Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird "
             "korrigiert.");
        g.aus = g.min_aus.GetValue();
    }
    g.ars = CVerbind::CentredEdge(h, g.AnzS, g.aus.GetValue());
    if (Below(g.ars, g.min_ars)) {
        Tell(grid, std::string(kEdgeBelowMinimum) + "Die Anzahl wird korrigiert.");
        cut(s.CalcMaxRows(k));
    }
    // nothing to compare with while member or plate has no height yet
    if (const int n = s.CalcMaxRows(k); n < g.AnzS && h != 0 && s.blech.h.GetValue() != 0) {
        Tell(grid, "Die gewählte Anzahl passt nicht in den Anschluss!");
        cut(n);
    }
    LimitAcross(g);
    g.ars = CVerbind::CentredEdge(h, g.AnzS, g.aus.GetValue());
    grid.ReloadSpacing();
    g.InitActiveFasteners();
}

}  // namespace fastener_edits_detail

using namespace fastener_edits_detail;

bool LapFastenerEdited(CBlatt& lap, CVerbBasisGrid& grid, int id, int row, int col) {
    CVerbind& g = lap.m_group;
    if (id == Row::kRowWasherEdge) {
        // the washer sets the minimum spacings
        grid.UpdateGridData(TRUE);
        lap.CalcMinDistances();
        grid.ReloadSpacing();
        return true;
    }
    if (id == Row::kRowGluedLength) {
        g.lad = grid.GetCDouble(row, col);
        if (lap.IsUprightLap())
            LimitGluedLength(grid, g, 0.5 * lap.balken.b.GetValue(),
                             "Die Einklebelänge ist größer als die halbe Breite des Holzes!");
        else
            LimitGluedLength(grid, g, 0.5 * lap.balken.h.GetValue(),
                             "Die Einklebelänge ist größer als die halbe Höhe des Holzes!");
        return true;
    }
    const double across = lap.IsUprightLap() ? lap.balken.h.GetValue() : lap.balken.b.GetValue();
    return JointEdited(grid, {g, &lap.Abstand, across, [&lap] { lap.CalcMinDistances(); }}, id, row, col);
}

bool SpliceFastenerEdited(CLasche& splice, CVerbBasisGrid& grid, int id, int row, int col) {
    const int k = splice.SelectedGroup == 1 ? 1 : 0;
    CVerbind& g = splice.m_groups[static_cast<std::size_t>(k)];
    if (id == Row::kRowGluedLength) {
        grid.UpdateGridData(TRUE);
        LimitGluedLength(grid, g, splice.lasche.b.GetValue(),
                         "Die Einklebelänge ist größer als die Breite der Lasche!");
        return true;
    }
    const double across = std::min(splice.balken.h.GetValue(), splice.lasche.h.GetValue());
    return JointEdited(grid, {g, &splice.Abstand, across, [&splice, k] { splice.CalcMinDistances(k); }}, id,
                       row, col);
}

bool SlottedFastenerEdited(CSchlitz& slotted, CVerbBasisGrid& grid, int id, int row, int col) {
    const int k = slotted.SelectedGroup == 1 ? 1 : 0;
    CVerbind& g = slotted.m_groups[static_cast<std::size_t>(k)];
    if (id == Row::kRowAcross) {
        SlottedAcrossEdited(slotted, grid, row, col);
        return true;
    }
    if (id == Row::kRowGluedLength) {
        grid.UpdateGridData(TRUE);
        // the timber beside one plate, or between and beside two (plate thickness in mm)
        const double plates = slotted.Anz_Bleche ? 2 : 1;
        const double room =
            (slotted.balken.b.GetValue() - plates * slotted.blech.b.GetValue() / 10) / (plates + 1);
        LimitGluedLength(grid, g, room, "Die Einklebelänge ist größer als die Breite des Seitenholzes!");
        return true;
    }
    return JointEdited(
        grid,
        {g, &slotted.Abstand, slotted.balken.h.GetValue(), [&slotted, k] { slotted.CalcMinDistances(k); }},
        id, row, col);
}

// The input check of a roof detail: the preparation every detail kind shares, the rows they
// share, and the ridge point.
#include "connection/checks/anschluss_plausi_h8.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/checks/input_range_rows.h"
#include "connection/design/design_helpers.h"
#include "connection/design/formed_part.h"
#include "connection/design/roof_fit.h"
#include "connection/design/roof_tasks.h"
#include "platform/velbrack/kernel/member_rules.h"
#include "platform/win/format.h"

namespace {

// a roof is made of details of four kinds, in the order of "calc", each with its own load cases
constexpr SInputDetail kRoofDetails[] = {{"First_", "AnzahlFi", "Firstpunkt (%s)"},
                                         {"Kehlb_", "Anzahl", "Kehlbalkenanschluss (%s)"},
                                         {"Auskl_", "AnzahlAk", "Ausklinkung (%s)"},
                                         {"Fuss_", "AnzahlFu", "Fußpunkt (%s)"}};
// the load grid of each kind's page
constexpr int kRoofLoadGrids[] = {4, 5, 2, 3};

// The load rows a native detail stores against its count: the calculation takes the rows the
// count names, so a row beyond it would be dropped without a word, a row it names but lacks
// would be taken as unloaded. Empty where they agree, and for a count that is no integer, which
// its range row names.
std::string LoadCountDisagrees(ZVHANDLE detail, const char* countKey) {
    const std::int64_t count = ZVDOM_GetInt(detail, countKey);
    if (ZVDOM_DoesAttributeExist(detail, countKey) &&
        ZVDOM_GetString(detail, countKey) != std::to_string(count))
        return {};
    const std::vector<SLoadCaseChild> rows = LoadCaseChildren(detail, INT64_MAX);
    const bool agree =
        static_cast<std::int64_t>(rows.size()) == count && (rows.empty() || rows.back().index == count - 1);
    if (agree) return {};
    return Format(AnschlussText("Die Anzahl der Lastfälle %s = %lld stimmt nicht mit den %zu gespeicherten "
                                "Lastfällen überein.")
                      .c_str(),
                  countKey, static_cast<long long>(count), rows.size());
}

// The cell a roof detail's size row points at (grid and item on the page of the detail kind
// `calc`) in the words of the page: "Firstlaschen / -pfette, Ausklinkung links". The detail's
// rows name their cells only by numbers; "" where the grid has no such row.
std::string RoofSizeWords(std::int64_t calc, int grid, int item) {
    const int kind = static_cast<int>(calc) - 1;
    struct SRow {
        int kind;  // -1: a member row of every kind
        int grid;  // -1: any member grid
        int item;
        const char* words;
    };
    static constexpr SRow kRows[] = {
        {-1, -1, 4, "Breite"},
        {-1, -1, 6, "Höhe"},
        {-1, -1, 25, "Neigung"},
        {kRoofRidgeDetail, 2, 44, "Breite"},
        {kRoofRidgeDetail, 2, 45, "Höhe"},
        {kRoofRidgeDetail, 2, 47, "Ausklinkung links"},
        {kRoofRidgeDetail, 2, 48, "Ausklinkung rechts"},
        {kRoofNotchDetail, 1, 1, "Ausklinkung"},
        {kRoofFootDetail, 2, 7, "Abst. Pfette - unt. VM"},
        {kRoofFootDetail, 2, 8, "Abstand der VM"},
        {kRoofFootDetail, 2, 10, "Höhe der Knagge oben"},
        {kRoofFootDetail, 2, 11, "Einschnitttiefe"},
        {kRoofFootDetail, 2, 13, "Länge"},
    };
    // the foot's cleat has a grid of its own; the other grids are the members'
    const SMemberEntry* member = grid >= 0 ? RoofClassMember(kind, static_cast<std::size_t>(grid)) : nullptr;
    const char* title = kind == kRoofFootDetail && grid == 2 ? "Geometrie der Knagge"
                        : member != nullptr                  ? member->title
                                                             : "";
    if (*title == '\0') return {};
    for (const SRow& r : kRows)
        if ((r.kind == -1 ? member != nullptr : r.kind == kind && r.grid == grid) && r.item == item)
            return AnschlussText(title) + ", " + AnschlussText(r.words);
    return {};
}

}  // namespace

BOOL CAnschlussPlausi::CheckH8(CPlausiMessageList& messages, BOOL bWithLoads) {
    // a roof position as a whole: what the calculation of each detail could not read
    if (m_bNative != 0 && ZVDOM_FindFirstChild(m_hInput, "anschluss") != 0) {
        CheckRoofDetailsReadable(messages);
        return messages.empty() ? TRUE : FALSE;
    }
    return CheckH8Detail(messages, bWithLoads, ZVDOM_GetInt(m_hInput, "calc"), nullptr);
}

void CAnschlussPlausi::CheckRoofDetailsReadable(CPlausiMessageList& messages) const {
    for (const SRoofKindKeys& kind : kRoofKindKeys) {
        // more details than a roof holds are refused by the ranges
        const std::int64_t count =
            std::clamp<std::int64_t>(ZVDOM_GetInt(m_hInput, kind.count), 0, kRoofMostDetails);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string element = std::string(kind.list) + "_" + std::to_string(i);
            const ZVHANDLE detail = ZVDOM_FindFirstChild(m_hInput, element);
            // a detail the count names but the input lacks is refused by the calculation
            if (detail == 0) continue;
            // a fresh check for every detail, of the kind its element name makes it, as the
            // calculation takes it
            CAnschlussPlausi check;
            check.progname = "ZARN";
            check.modulename = "H8";
            check.m_hInput = check.m_hLoads = detail;
            check.m_bNative = 1;
            CPlausiMessageList rows, unreadable;
            check.CheckH8Detail(rows, TRUE, kind.calc, &unreadable);
            // what the pages refuse is refused here too; a detail without loads alone is
            // calculated (a detail just added has none yet), and notes refuse nothing. Rows
            // that follow from a stored choice the check could not read are left out.
            const std::string& noLoads = check.GetMessage(3);
            // a size not given or negative names its cell, as the other types' do
            for (CPlausiMessages& m : rows) {
                if (m.m_strText != check.GetMessage(29) && m.m_strText != check.GetMessage(75)) continue;
                const std::string words = RoofSizeWords(kind.calc, m.m_nGrid, m.m_nItem);
                if (!words.empty()) m.m_strText += " (" + words + ")";
            }
            if (!unreadable.empty()) rows.clear();
            if (m_bRoofNotes) {
                for (CPlausiMessages& m : rows)
                    if (m.m_strText == noLoads) m.m_bError = 0;
            } else {
                std::erase_if(rows, [&](const CPlausiMessages& m) {
                    return m.m_bError == 0 || m.m_strText == noLoads;
                });
            }
            const std::string name = ZVDOM_GetString(detail, "Name");
            const std::string named = (name.empty() ? element : name + " (" + element + ")") + ": ";
            const std::size_t k = static_cast<std::size_t>(kind.calc - 1);
            if (const std::string text = LoadCountDisagrees(detail, kRoofDetails[k].loadCount);
                !text.empty()) {
                messages.emplace_back(1, named + text, kind.calc + 1, kRoofLoadGrids[k], 0, 0);
                messages.back().m_nDetail = static_cast<int>(i);
            }
            for (CPlausiMessageList* list : {&unreadable, &rows})
                for (CPlausiMessages& m : *list) {
                    m.m_strText = named + m.m_strText;
                    m.m_nDetail = static_cast<int>(i);
                    messages.push_back(std::move(m));
                }
        }
    }
}

BOOL CAnschlussPlausi::CheckH8Detail(CPlausiMessageList& messages, BOOL bWithLoads, std::int64_t calc,
                                     CPlausiMessageList* unreadable) {
    SH8Check c{*this, messages};
    c.E = m_hInput;
    c.L = m_hLoads;
    c.native = m_bNative != 0;
    c.withLoads = bWithLoads != 0;
    c.unreadable = unreadable;
    // 1.
    const ZVHANDLE parent = ZVDOM_GetParentElement(c.E);
    c.A = ZVDOM_FindFirstChild(parent, "anschluss");
    if (c.native && c.A == 0) return FALSE;
    c.keys = ReadRoofKeys(c.native ? parent : c.E, c.native);
    // 3. before 2.: the service class is looked up in the list of the roof's code
    if (c.native) {
        SetCode(c.Integer(parent, "Norm"), c.Integer(parent, "NAD"));
    } else {
        SetCode(Norm, NAD);
    }
    // 2.
    ReadServiceClass(c.E, c.A);
    // 4.
    m_bNachweis = c.keys.verify ? 1 : 0;
    // 5.
    switch (calc) {
        case 1:
            c.page = SH8Check::kRidgePage;
            c.Ridge();
            break;
        case 2:
            c.page = SH8Check::kCollarPage;
            c.Collar();
            break;
        case 3:
            c.page = SH8Check::kNotchPage;
            if (!c.Notch()) return FALSE;
            break;
        case 4:
            c.page = SH8Check::kFootPage;
            c.Foot();
            break;
        default:
            break;
    }
    // 6.
    return messages.empty() ? TRUE : FALSE;
}

void SH8Check::Add(BYTE error, int number, int grid, int item, int column) const {
    messages.emplace_back(error, p.GetMessage(number), page, grid, item, column);
}

int SH8Check::Integer(ZVHANDLE element, const char* key) const {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

double SH8Check::Force(ZVHANDLE loadCase, const char* key) const {
    return ZVDOM_GetDouble(loadCase, key);
}

void SH8Check::RowsSizesGiven(int k, int grid, bool slope) const {
    if (B(k) == 0) Add(kErr, 29, grid, 4, 1);
    if (H(k) == 0) Add(kErr, 29, grid, 6, 1);
    if (slope && Slope(k) == 0) Add(kErr, 29, grid, 25, 1);
}

void SH8Check::RowsSizesPositive(int k, int grid) const {
    if (B(k) < 0) Add(kErr, 75, grid, 4, 1);
    if (H(k) < 0) Add(kErr, 75, grid, 6, 1);
}

void SH8Check::RowSlope(int k, int grid) const {
    const double slope = Slope(k);
    // a slope that is not a number is refused like one outside the range
    if (!(slope >= 0 && slope < 90)) {
        Add(kErr, 33, grid, 25, 1);
        return;
    }
    Member(k).WinkR = slope * conndesign::kDegToRad;
}

void SH8Check::NoteKerto(std::initializer_list<SKertoTarget> members) const {
    if (!native) return;
    for (const SKertoTarget& t : members) {
        if (Contains(Member(t.member).Mat, "KERTO")) {
            Add(kHint, 173, t.grid, t.item, 1);
            return;
        }
    }
}

void SH8Check::RowShare() const {
    if (p.Norm == 2 && p.NAD == 3 && (p.AnteilG < 0 || p.AnteilG > 1)) Add(kErr, 207, 0, 0, 0);
}

void SH8Check::RowsAnchor(ZVHANDLE anchor, int rafter, int rafterGrid, int purlin, int purlinGrid,
                          int maxGrid) const {
    const std::string art = ZVDOM_GetString(anchor, "Art");
    // the formed parts and the nail anchor are nailed into the purlin as into the rafter: on a
    // steel purlin they cannot be fixed, whatever the forces (no nail rule applies to steel)
    if (Member(purlin).IsSteel() && art != "Schrauben") {
        messages.emplace_back(kErr,
                              AnschlussText("Auf einer Stahlpfette ist diese Verankerung nicht möglich: sie "
                                            "wird in die Pfette genagelt, und Nägel können nicht in Stahl "
                                            "eingeschlagen werden."),
                              page, purlinGrid, 14, 1);
    }
    if (art == "Nägel" || art == "Schrauben") {
        if (ZVDOM_GetInt(anchor, "max") <= 0) Add(kErr, 205, maxGrid, 5, 1);
        return;
    }
    const CBauteil& r = Member(rafter);
    const CBauteil& q = Member(purlin);
    if (r.rho < 290) {
        Add(kErr, 195, rafterGrid, 14, 1);
    } else if (q.rho < 290 && !q.IsSteel()) {
        Add(kErr, 195, purlinGrid, 14, 1);
    }
    // a denser timber (LVL) is taken at the density the parts' approval admits, as at a beam
    // support: noted, not refused
    if (r.rho > kApprovedDensity) {
        Add(kHint, 218, rafterGrid, 14, 1);
    } else if (q.rho > kApprovedDensity && !q.IsSteel()) {
        Add(kHint, 218, purlinGrid, 14, 1);
    }
}

void SH8Check::RowsScrewProduct(int r, int grid, int item, bool countRow) const {
    if (r & 32) Add(kErr, 40, grid, item, 1);
    if (r & 16) Add(kErr, 139, grid, 3, 1);
    if (r & 8) Add(kErr, 40, grid, item, 1);
    if ((r & 4) && countRow) Add(kErr, 24, grid, 5, 1);
    if (r & 2) Add(kErr, 40, grid, item, 1);
    if (r & 1) Add(kErr, 138, grid, item, 1);
}

bool SH8Check::DenseAbove500(std::initializer_list<int> members) const {
    return std::any_of(members.begin(), members.end(), [&](int k) { return Member(k).rho > 500; });
}

bool SH8Check::PlainNailsOrScrews(int g) const {
    const CVerbind& v = Group(g);
    return v.IsNail() || (v.IsScrew() && v.TypeText() == "Allgemeine Schrauben");
}

void SH8Check::RowsCounts(int g, int grid, bool minimumRow) const {
    const CVerbind& v = Group(g);
    if (v.AnzF <= 0) Add(kErr, 27, grid, 5, 1);
    if (v.AnzS <= 0) Add(kErr, 27, grid, 6, 1);
    if (minimumRow && static_cast<std::int64_t>(v.AnzF) * v.AnzS < 2) Add(kErr, 79, grid, 5, 1);
}

// A spacing of 0 between fasteners is no layout: the calculation would divide by it or place
// them on one spot.
void SH8Check::RowsSpacingsGiven(int g, int grid) const {
    const CVerbind& v = Group(g);
    if (v.AnzF > 1 && !(v.aup.GetValue() > 0)) Add(kErr, 83, grid, 5, 1);
    if (v.AnzS > 1 && !(v.aus.GetValue() > 0)) Add(kErr, 83, grid, 6, 1);
}

void SH8Check::RowsSpacingsAtMinimum(int g, int grid, const int* countItems, bool end,
                                     std::optional<double> unloadedEnd) {
    CVerbind& v = Group(g);
    if (v.AnzF <= 0 || v.AnzS <= 0) return;
    // the rows after this one take the minima the group holds
    const CDouble kept[] = {v.min_aup, v.min_arp, v.min_aus, v.min_ars, v.min_abr};
    SetSpacingsWithoutForces(v, false);
    CAnschlussPlausi::SSpacingRows rows = CAnschlussPlausi::StoredSpacings(v, page, grid);
    v.min_aup = kept[0];
    v.min_arp = kept[1];
    v.min_aus = kept[2];
    v.min_ars = kept[3];
    v.min_abr = kept[4];
    // a group another program chooses from the catalogue's lists stores no distances of its own
    const bool stored = native || !keys.FromLists();
    if (end && unloadedEnd) rows[1].minimum = *unloadedEnd;
    if (!end || !stored) rows[1].minimum = 0;
    if (!stored) rows[3].minimum = 0;
    if (v.AnzF < 2) rows[0].minimum = 0;
    if (v.AnzS < 2) rows[2].minimum = 0;
    if (countItems) {
        rows[0].target.item = rows[1].target.item = countItems[0];
        rows[2].target.item = rows[3].target.item = countItems[1];
    }
    p.RefuseSpacingsBelowMinimum(messages, 0, rows);
}

void SH8Check::RowCrossing(int g, int grid, const char* field, const char* crossing,
                           std::initializer_list<int> rafters, bool designedSpacing) const {
    const CVerbind& v = Group(g);
    if (v.AnzF <= 1) return;
    int fits = CVerbind::kMaxFasteners, fewest = -1;
    for (int k : rafters) {
        // a size or slope its own row refuses is no crossing
        if (!(B(k) > 0 && H(k) > 0 && Slope(k) > 0 && Slope(k) < 90)) return;
        const int n =
            conndesign::GroupAcrossRafter(v, B(k), H(k), Slope(k) * conndesign::kDegToRad, designedSpacing);
        if (n < fits) fits = n, fewest = k;
    }
    if (fewest < 0 || v.AnzF <= fits) return;
    const double alpha = Slope(fewest) * conndesign::kDegToRad;
    const std::string text = Format(
        AnschlussText("%s = %d: wo %s den Sparren (h = %.1f cm, Neigung %.1f°) kreuzt, auf h / sin α = "
                      "%.1f cm, haben mit den Mindestabständen nur %d Verbindungsmittel Platz.")
            .c_str(),
        AnschlussText(field).c_str(), v.AnzF, AnschlussText(crossing).c_str(), H(fewest), Slope(fewest),
        H(fewest) / std::sin(alpha), fits);
    messages.emplace_back(kErr, text, page, grid, 5, 1);
}

void SH8Check::StoredChoice(int g, int code, int grid, const SChoiceItems& items) const {
    const ZVHANDLE element = ZVDOM_FindFirstChild(E, CVerbind::GetGroupElementName(code));
    p.CheckChoiceIndexes(unreadable != nullptr ? *unreadable : messages, element, Group(g), page, grid,
                         items);
}

// --- the ridge point ----------------------------------------------------------------------------

// Steps 3-5 of the ridge: the straps' group with its fasteners and materials, and the straps'
// reduced tension strength under the German rules.
void SH8Check::RidgeGroup(int task, bool strap) {
    CVerbind& group = Group(0);
    // 3.
    if (strap) {
        p.BemAuf[0] = task;
        p.SetGroupMembers(0, 2, 0);
        p.SetupGroup(0, 81, 0, 0, 0, std::string());
        if (!native && keys.FromLists()) {
            ReadCatalogueGroup(group, E, kPointGroupKeys, true);
            group.Anz = group.AnzF = group.AnzS = 1;
            group.m_nSteelGrade = 0;
        } else {
            group.ReadData(E, 81, keys.verify || task == 2, true);
        }
        group.SetSystem(20);
    }
    // 4. the strap's tension strength under the German rules
    Member(2).ZulZugP *= vlbk::OneSidedTensionFactor(p.Norm, p.NAD, false);
    // 5.
    if (strap) {
        group.FillDiameterList(keys.verify || task != 2, false);
        group.SetMaterials(Member(2).Mat, Member(0).Mat);
        if (native || !keys.FromLists()) StoredChoice(0, 81, 3);
    }
}

// The straps' fastener rows, or without straps the notches and anchors of a verification.
void SH8Check::RidgeFastenerRows(int task, bool strap) {
    const CVerbind& group = Group(0);
    if (strap) {
        constexpr int grid = 3;
        if (keys.verify || task != 1) RowsCounts(0, grid, true);
        // a design of the diameter chooses one that fits
        if (keys.verify)
            RowCrossing(0, grid, "Verbindungsmittel, Anz. || Laschen", "die Firstlasche", {0, 1}, false);
        RowsSpacingsGiven(0, grid);
        // the strap's fasteners have no spacing grid: their count rows are nearest; the end
        // distance from the rafters' cut is held as well
        static constexpr int kCountItems[2] = {5, 6};
        if (keys.verify || task == 1) RowsSpacingsAtMinimum(0, grid, kCountItems, true);
        if (keys.verify || task != 2) {
            if (group.m_Diameters.empty()) Add(kErr, 118, grid, 2, 1);
            if (group.NeedsPredrilling() && group.m_nPredrilled == 0) Add(kErr, 80, grid, 3, 1);
        }
        if (PlainNailsOrScrews(0)) {
            if (DenseAbove500({2, 0, 1}) && group.m_nPredrilled == 0) Add(kErr, 80, grid, 3, 1);
        } else if (group.IsScrew()) {
            RowsScrewProduct(p.CheckScrewProduct(2, 0, 0) | p.CheckScrewProduct(2, 1, 0), grid, 0,
                             keys.verify || task != 1);
        }
    } else if (keys.verify) {
        if (Number(native ? "Ausklink_links" : "tvl") == 0) Add(kErr, 29, 2, 47, 1);
        if (Number(native ? "Ausklink_rechts" : "tvr") == 0) Add(kErr, 29, 2, 48, 1);
        if (Number(native ? "Ausklink_links" : "tvl") < 0) Add(kErr, 75, 2, 47, 1);
        if (Number(native ? "Ausklink_rechts" : "tvr") < 0) Add(kErr, 75, 2, 48, 1);
        const char* const anchors[2] = {"Verankerung_links", "Verankerung_rechts"};
        for (int s = 0; s < 2; ++s) {
            const ZVHANDLE anchor = ZVDOM_FindFirstChild(E, anchors[s]);
            if (ZVDOM_GetInt(anchor, "nach") != 0) RowsAnchor(anchor, s, s, 3, 2, 5 + s);
        }
    }
}

void SH8Check::Ridge() {
    // 1.-2.
    p.ReadMembers(E, kRoofMembers, kRoofRidgeDetail, withLoads);
    const int task = conndesign::RidgeDesignTask(ZVDOM_GetInt(E, "BemAuf"));
    p.AnteilG = Number("AnteilG");
    const bool strap = Member(2).Exist != 0;
    CVerbind& group = Group(0);
    // 3.-5.
    RidgeGroup(task, strap);
    // the rows
    for (int k = 0; k < 2; ++k) {
        RowsSizesGiven(k, k, true);
        RowsSizesPositive(k, k);
        RowSlope(k, k);
    }
    if (strap) {
        RowsSizesGiven(2, 2, false);
        RowsSizesPositive(2, 2);
    } else if (!Member(3).IsSteel()) {
        if (B(3) == 0) Add(kErr, 29, 2, 44, 1);
        if (H(3) == 0) Add(kErr, 29, 2, 45, 1);
        if (B(3) < 0) Add(kErr, 75, 2, 44, 1);
        if (H(3) < 0) Add(kErr, 75, 2, 45, 1);
    }
    if (strap) {
        NoteKerto({{0, 0, 14}, {1, 1, 14}, {2, 2, 14}});
    } else {
        NoteKerto({{0, 0, 14}, {1, 1, 14}, {3, 2, 46}});
    }
    RidgeFastenerRows(task, strap);
    page = kRidgePage;
    RowShare();
    for (int k = 0; k < 2; ++k)
        if (std::isfinite(Slope(k))) Member(k).WinkR = Slope(k) * conndesign::kDegToRad;
    // the load cases
    // N and Q, then the six strap forces
    static const char* const kForces[2][8] = {
        {"N", "Q", "Avl", "Ahl", "Nr", "Qr", "Avr", "Ahr"},
        {"N_Fi", "Q_Fi", "Avl_Fi", "Ahl_Fi", "Nr_Fi", "Qr_Fi", "Avr_Fi", "Ahr_Fi"},
    };
    const std::span<const char* const> forces(kForces[native ? 1 : 0], strap ? 8 : 2);
    LoadCases(native ? "AnzahlFi" : "Anzahl", forces, 4, [&](ZVHANDLE, int) {
        if (!strap) return;
        if (keys.verify) {
            group.CalcMinimumDistances(8);
            group.SetMinimumSpacingsForAngle();
            if (group.AnzS > group.GetMaxNumberInRow(Member(2).h, false, false)) Add(kErr, 22, 3, 6, 1);
        } else if (task == 2) {
            group.m_nDiameter = 0;
        }
        group.CalcMinimumDistances(8);
        group.SetMinimumSpacingsForAngle();
        if (group.CalcMinThickness(true) > B(2)) Add(kErr, 44, 2, 4, 1);
        if (group.CalcMinThickness(false) > B(0)) Add(kErr, 44, 0, 4, 1);
        if (group.CalcMinThickness(false) > B(1)) Add(kErr, 44, 1, 4, 1);
    });
}

// --- the tables of its inputs ---

// A roof detail as its check sees it: the detail's element is the input. The detail's own
// check refuses sizes, spacings and shares that are negative or no numbers (a steel purlin
// stores no timber sizes); the table adds what it reads as counts and switches.
std::vector<SInputRange> InputRangesH8(int) {
    using namespace rangerows;
    // the load cases of the detail, as many as a roof detail holds
    Table t = {{"", "AnzahlFi", 0, 1000, kInteger, ""},
               {"", "Anzahl", 0, 1000, kInteger, ""},
               {"", "AnzahlAk", 0, 1000, kInteger, ""},
               {"", "AnzahlFu", 0, 1000, kInteger, ""}};
    // its sizes and its members' are numbers here, whatever their sign (a steel purlin stores
    // -1 for the timber sizes it has not; the detail's rows refuse negative ones)
    const auto numbers = [&t](const char* e, std::initializer_list<const char*> keys) {
        for (const char* key : keys) t.push_back({e, key, -kAnyNumber, kAnyNumber, kReal, ""});
    };
    t.push_back({"", "BemAuf", -kAnyInteger, kAnyInteger, kInteger, ""});
    numbers("", {"Ausklink", "Ausklink_links", "Ausklink_rechts", "a1", "a2", "ho", "l", "tv"});
    // the members and fastener groups of the four kinds (the ridge's alignment board, which no
    // grid shows, is no input: the picture draws it as the ridge's class keeps it)
    for (const SMemberEntry& member : kRoofMembers) {
        if (*member.title == '\0') continue;
        for (const SInputRange& r : Member(member.element)) {
            if (r.kind == kReal) {
                numbers(member.element, {r.key});
            } else {
                t.push_back(r);
            }
        }
    }
    for (const char* group : {"GruppeFi", "GruppeSp1", "GruppeKb1", "GruppeFu"}) Append(t, Group(group));
    // the anchors: the switches of the horizontal force and of the verification, a count
    for (const char* anchor : {"Verankerung_links", "Verankerung_rechts", "Verankerung"})
        Append(t, {{anchor, "hor", 0, 1, kInteger, ""},
                   {anchor, "nach", 0, 1, kInteger, ""},
                   {anchor, "max", 0, 1000, kInteger, ""}});
    // the load cases of the four kinds, their load-duration classes 0-5 whatever the code
    Append(t, Loads("lasten_*", {"N_Fi", "Q_Fi", "Ahl_Fi", "Avl_Fi", "Nr_Fi", "Qr_Fi", "Ahr_Fi", "Avr_Fi"},
                    "KLED_Fi", 2));
    Append(t, Loads("lasten_*", {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}, "KLED_Kb", 2));
    Append(t, Loads("lasten_*", {"N_A", "Q_A", "M_A", "A_A", "A_Ah"}, "KLED_A", 2));
    Append(t, Loads("lasten_*", {"N_Fu", "Q_Fu", "M_Fu"}, "KLED_Fu", 2));
    return t;
}

SInputNames InputNamesH8() {
    // a roof detail's members, of the four kinds
    static const std::vector<SMaterialInput> kMaterials = [] {
        std::vector<SMaterialInput> m;
        for (const SMemberEntry& e : kRoofMembers)
            if (*e.title != '\0') m.push_back({e.element, -1});
        return m;
    }();
    // the values of a detail's own grids, by the grid's title and row
    static constexpr SPageWords kWords[] = {
        {"Fuss_*", "l", "Fußpunkt (%s), Geometrie der Knagge, Länge"},
        {"Fuss_*", "tv", "Fußpunkt (%s), Geometrie der Knagge, Einschnitttiefe"},
        {"Fuss_*", "ho", "Fußpunkt (%s), Geometrie der Knagge, Höhe der Knagge oben"},
        {"Fuss_*", "a1", "Fußpunkt (%s), Geometrie der Knagge, Abst. Pfette - unt. VM"},
        {"Fuss_*", "a2", "Fußpunkt (%s), Geometrie der Knagge, Abstand der VM"},
        {"First_*", "Ausklink_links", "Firstpunkt (%s), Ausklinkung links"},
        {"First_*", "Ausklink_rechts", "Firstpunkt (%s), Ausklinkung rechts"},
        {"Auskl_*", "Ausklink", "Ausklinkung (%s), Ausklinkung"},
        // a detail's fastener groups by their grids (a detail's values name the detail first)
        {"GruppeFi", "AnzF", "Verbindungsmittel, Anz. || Laschen"},
        {"GruppeFi", "AnzS", "Verbindungsmittel, Anz. || Sparren"},
        {"GruppeKb1", "AnzF", "Verbindungsmittel am Kehlbalken, Anz. par. Faser"},
        {"GruppeKb1", "AnzS", "Verbindungsmittel am Kehlbalken, Anz. senkr. Faser"},
        {"GruppeSp1", "AnzF", "Verbindungsmittel am Sparren, Anz. || Kehlbalken"},
        {"GruppeSp1", "AnzS", "Verbindungsmittel am Sparren, Anz. || Sparren"},
        // the load grids of the four kinds, by their columns
        {"", "N_Fi", "Linker Sparren, Nd"},
        {"", "Q_Fi", "Linker Sparren, Vd"},
        {"", "Avl_Fi", "Linker Sparren, Avd"},
        {"", "Ahl_Fi", "Linker Sparren, Ahd"},
        {"", "Nr_Fi", "Rechter Sparren, Nd"},
        {"", "Qr_Fi", "Rechter Sparren, Vd"},
        {"", "Avr_Fi", "Rechter Sparren, Avd"},
        {"", "Ahr_Fi", "Rechter Sparren, Ahd"},
        {"", "KLED_Fi", "KLED"},
        {"", "N_Kb", "Sparren, Nsd"},
        {"", "Q_Kb", "Sparren, Vsd"},
        {"", "M_Kb", "Sparren, Msd"},
        {"", "Nk_Kb", "Kehlbalken, Nkd"},
        {"", "Qk_Kb", "Kehlbalken, Vkd"},
        {"", "KLED_Kb", "Klasse"},
        {"", "N_A", "Sparren, Nd"},
        {"", "Q_A", "Sparren, Vd"},
        {"", "M_A", "Sparren, Md"},
        {"", "A_A", "Sparren, Avd"},
        {"", "A_Ah", "Sparren, Ahd"},
        {"", "KLED_A", "Klasse"},
        {"", "N_Fu", "Sparren, Nd"},
        {"", "Q_Fu", "Sparren, Vd"},
        {"", "M_Fu", "Sparren, Md"},
        {"", "KLED_Fu", "Klasse"},
    };
    // the collar-beam joint's group on the rafter is spaced along and across the collar beam
    static constexpr SInputGroup kGroups[] = {
        {"GruppeFi", "Verbindungsmittel"},
        {"GruppeKb1", "Verbindungsmittel am Kehlbalken"},
        {"GruppeSp1", "Verbindungsmittel am Sparren", ESpacingTitles::CollarBeam},
    };
    return {kMaterials, kWords, nullptr, nullptr, kRoofDetails, kRoofMembers, kGroups};
}

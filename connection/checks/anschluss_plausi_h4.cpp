// The input check of the splice plate H4: the beam (member 0) and the plates (member 1), the
// fastener groups (group 1 only in the hinges), and the load cases.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "connection/calc/load_case_children.h"
#include "connection/calc/splice_plate_keys.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/checks/input_range_rows.h"

// The rows of the splice plate's check, in the order of its tables. The check object's
// members and groups are set up by `SetUp`.
class CSplicePlateCheck {
public:
    CSplicePlateCheck(CAnschlussPlausi& c, CPlausiMessageList& messages) : c(c), out(messages) {}

    bool SetUp(BOOL withLoads);
    void Members();
    void Group(int g);
    void AfterGroups();
    void LoadCases();
    void Values(bool withLoads);
    int Groups() const { return keys.Groups(); }

private:
    static constexpr BYTE kError = CAnschlussPlausi::kError;
    static constexpr BYTE kNote = CAnschlussPlausi::kNote;
    void Add(BYTE kind, int number, int page, int grid, int item, int column) {
        c.Add(out, kind, number, page, grid, item, column);
    }
    bool Single(int g) const { return !keys.PairOfGroups(g); }
    // The mode conditions of the rows.
    bool NotCounts() const { return keys.verify || keys.bemAuf != 1; }
    bool NotDiameter() const { return keys.verify || keys.bemAuf != 2; }
    const CBauteil& Member(int k) const { return c.Bauteile[static_cast<std::size_t>(k)]; }
    // E 44 naming the member (grid 0, the plates grid 1) and its size (item 4 the width, 6 the
    // height), once however many groups and load cases find it
    void TooSmall(int grid, int item) {
        const std::string name =
            std::string(kSplicePlateMembers[grid == 0 ? kSpliceMember : kSplicePlates].element) +
            (item == 4 ? "/b" : "/h");
        CPlausiMessageList named;
        c.AddNamed(named, 44, "H4", name, {2, grid, item, 1});
        for (const CPlausiMessages& m : out)
            if (m.m_strText == named.front().m_strText) return;
        out.push_back(named.front());
    }
    CVerbind& GroupAt(int g) { return c.Gruppen[static_cast<std::size_t>(g)]; }
    void ScrewProduct(int g);
    void Counts(int g);
    void Connectors(int g);
    void CaseRows(int g, int caseNumber);

    CAnschlussPlausi& c;
    CPlausiMessageList& out;
    ZVHANDLE anschluss = 0;
    SSpliceKeys keys;
    int norm = 0;
    bool native = false;
    // every load case with forces compresses the joint, without a moment: the fasteners push
    // away from the members' ends
    bool compressionOnly = false;
};

namespace {

bool S7(const std::string& material) {
    return material == "NH S 7" || material == "NH MS 7";
}

}  // namespace

bool CSplicePlateCheck::SetUp(BOOL withLoads) {
    // 1.-2.
    anschluss = ZVDOM_FindFirstChild(c.m_hInput, "anschluss");
    if (anschluss == 0) return false;
    keys = ReadSpliceKeys(anschluss);
    norm = c.Norm;
    native = c.progname == "ZARN";
    c.m_bNative = native ? 1 : 0;
    c.m_bNachweis = keys.verify ? 1 : 0;
    c.BemAuf = {keys.bemAuf, keys.bemAuf};
    // 3.-4.
    c.ReadMembers(c.m_hInput, kSplicePlateMembers, -1, withLoads);
    // 5. the plates on the first side of both groups, the beam on the second
    for (int g = 0; g < 2; ++g) {
        c.SetGroupMembers(g, 1, 0);
        c.SetupGroup(g, 40, 0, 0, 0, "");
        CVerbind& group = GroupAt(g);
        group.SetSystem(keys.System());
        group.Anz = group.AnzS * group.AnzF;
        group.SetMaterials(Member(1).Mat, Member(0).Mat);
        PrepareSpacings(c, g, "H4");
    }
    // 6.-7.
    c.ReadServiceClass(c.m_hInput, anschluss);
    c.AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    return true;
}

void CSplicePlateCheck::Members() {
    c.CheckMaterialValuesPresent(out, 0, 0);
    c.CheckMaterialValuesPresent(out, 1, 1);
    c.CheckMemberSizesGiven(out, 0, 0);
    if (keys.verify) {
        if (Member(1).h.GetValue() == 0) Add(kError, 29, 2, 1, 6, 1);
        if (Member(1).b.GetValue() == 0) Add(kError, 29, 2, 1, 4, 1);
    }
    if (native && !c.NoteKerto(out, 0, 0)) c.NoteKerto(out, 1, 1);
}

void CSplicePlateCheck::ScrewProduct(int g) {
    const int flags = c.CheckScrewProduct(1, 0, g);
    if (flags & 32) Add(kError, 40, 2, 2, 1, 1);
    if (flags & 16) Add(kError, 139, 2, 2, 3, 1);
    if (flags & 8) Add(kError, 40, 2, 2, 1, 1);
    if ((flags & 4) && NotCounts()) Add(kError, 24, 2, 2, 5, 1);
    if (flags & 2) Add(kError, 40, 2, 2, 1, 1);
    if (flags & 1) Add(kError, 138, 2, 2, 1, 1);
}

// The counts of the group's fasteners by kind and code (only where the counts are not designed).
void CSplicePlateCheck::Counts(int g) {
    CVerbind& group = GroupAt(g);
    const int n = group.CountActiveFasteners();
    const double d = 20 * group.GetRadius();
    if (n == 0) {
        Add(kError, 27, 2, 2, 5, 1);
    } else if (g == 1 && n == 1) {
        Add(kError, 95, 2, 2, 5, 1);
    }
    if (group.IsScrew()) {
        const int least = d <= 8 ? (norm == 0 ? 4 : norm == 1 ? 2 : 0) : (norm == 0 ? 2 : norm == 1 ? 4 : 0);
        if (n < least) Add(kError, d <= 8 ? 23 : 24, 2, 2, 5, 1);
    }
    if (group.IsDowel() && (norm == 0 || norm == 1) && n < 4) Add(kError, 25, 2, 2, 5, 1);
    const bool alongLimited = group.IsDowel() || group.IsFittedBolt() || group.IsBolt() || group.IsGluedIn();
    if (norm == 0 && alongLimited && group.AnzF > 12) Add(kError, 21, 2, 2, 5, 1);
    if (native && keys.kind < 4 && n == 1 && Single(g)) Add(kNote, 61, 2, 2, 5, 1);
    if (norm == 0 && (group.IsBolt() || group.IsFittedBolt())) {
        if (!Single(g) && n < 2) Add(kError, 17, 2, 2, 5, 1);
        if (Single(g) && n < 1 && native) Add(kNote, 26, 2, 2, 5, 1);
    }
}

void CSplicePlateCheck::Connectors(int g) {
    CVerbind& group = GroupAt(g);
    if (!group.IsConnector()) return;
    const std::string type = group.TypeText();
    const CBauteil &m0 = Member(0), &m1 = Member(1);
    if (norm == 0) {
        const bool appel = type.compare(0, 5, "Appel") == 0 || type.compare(0, 6, "Kübler") == 0;
        if (S7(m0.Mat)) {
            Add(kError, 40, 2, 0, 14, 1);
        } else if (S7(m1.Mat)) {
            Add(kError, 40, 2, 1, 14, 1);
        } else if (!appel && m0.Art == "LH") {
            Add(kError, 40, 2, 0, 14, 1);
        } else if (!appel && m1.Art == "LH") {
            Add(kError, 40, 2, 1, 14, 1);
        }
    }
    if (norm == 1 || norm == 2) {
        const bool kertoType = !type.empty() && type[0] == 'A';
        if (m0.Mat.find("KERTO") != std::string::npos && !kertoType) Add(kError, 78, 2, 2, 1, 1);
        if (m1.Mat.find("KERTO") != std::string::npos && !kertoType) Add(kError, 78, 2, 2, 1, 1);
    }
    if (norm == 1 && type != "A1 " && type != "B1 " && m0.Art == "LH") Add(kError, 40, 2, 2, 1, 1);
    if (norm == 3 && m0.Art == "LH") Add(kError, 40, 2, 0, 14, 1);
}

void CSplicePlateCheck::Group(int g) {
    CVerbind& group = GroupAt(g);
    const double b0 = Member(0).b.GetValue(), b1 = Member(1).b.GetValue();
    if (NotDiameter()) c.CheckPredrilled(out, g, 2);
    if (group.IsGluedIn()) {
        const double d = 20 * group.GetRadius();
        const double lMin = std::max(0.5 * d * d, 10 * d) / 10;
        const double lad = group.lad.GetValue();
        if (lMin > lad) Add(kError, 174, 2, 2, 14, 1);
        if (lad > b1) Add(kError, 184, 2, 2, 14, 1);
        if (lMin > b1) Add(kError, 183, 2, 2, 14, 1);
    } else if (group.IsScrew() && group.TypeText() != "Allgemeine Schrauben") {
        ScrewProduct(g);
    }
    if (NotCounts()) Counts(g);
    if ((keys.verify || keys.bemAuf == 2) && norm == 0 && !Single(g)) {
        const double x = group.aup.GetValue() * group.AnzF;
        if (x > keys.abstand && x != 0) Add(kError, 36, 2, 2, 4, 1);
    }
    if (NotDiameter() && group.IsScrew() && norm == 0 &&
        (!group.IsThicknessSufficient(true) || !group.IsThicknessSufficient(false)))
        Add(kError, 37, 2, 0, 4, 1);
    if (NotDiameter() && norm == 2) {
        if (group.CalcMinThickness(true) > b1) TooSmall(1, 4);
        if (group.CalcMinThickness(false) > b0) TooSmall(0, 4);
    }
    if (!keys.verify && keys.bemAuf == 0 && group.AnzS * group.AnzF == 1) Add(kError, 229, 2, 2, 5, 1);
    if (keys.abstand == 0 && !Single(g)) Add(kError, 45, 2, 2, 4, 1);
    Connectors(g);
}

void CSplicePlateCheck::AfterGroups() {
    if (native) {
        c.NoteHardwood(out, 0, 0);
        c.NoteHardwood(out, 1, 1);
        if (GroupAt(0).IsBolt()) Add(kNote, 41, 2, 2, 0, 1);
    }
    const bool connectors = GroupAt(0).IsConnector() || (keys.kind > 3 && GroupAt(1).IsConnector());
    const std::size_t index = static_cast<std::size_t>(std::max(c.Feuchte, 0));
    if (norm == 1 && connectors && index < c.FeuchteListe.size() &&
        c.FeuchteListe[index] == "Nutzungsklasse 3")
        Add(kError, 167, 2, 2, 0, 1);
    if (norm == 2 && c.NAD == 3 && (c.AnteilG < 0 || c.AnteilG > 1)) Add(kError, 207, 3, 0, 0, 0);
}

// The rows of one load case for group g; its forces are with the group's engine.
void CSplicePlateCheck::CaseRows(int g, int caseNumber) {
    CVerbind& group = GroupAt(g);
    const CBauteil &m0 = Member(0), &m1 = Member(1);
    const double h0 = m0.h.GetValue(), h1 = m1.h.GetValue();
    if (NotCounts() && group.GetMaxNumberInRow(std::min(h0, h1), false, false) < group.AnzS)
        Add(kError, 22, 2, 0, 6, 1);
    // the connector's record, looked up for every group and case, read only for connectors
    const CMateObj record = c.ConnectorRecord(group);
    if (NotDiameter() && group.IsConnector()) {
        const bool at30 = group.m_dForceAngle1 * 180 / 3.14159265358979323846 <= 30;
        // a minimum the connector's record lacks is not compared and refused as missing
        const auto value = [&record](const char* key) {
            return CAnschlussPlausi::ConnectorValue(record, key);
        };
        bool missing = false;
        const auto above = [&missing](std::optional<double> v, double size) {
            missing = missing || !v;
            return v && *v > size;
        };
        if (norm == 3) {
            if (above(value(at30 ? "minB_30_S" : "minB_90_S"), h1)) TooSmall(1, 6);
            if (above(value(at30 ? "minB_30_M" : "minB_90_M"), h0)) TooSmall(0, 6);
        } else {
            const std::optional<double> v = norm == 0 ? value(at30 ? "minB_30" : "minB_90")
                                                      : CAnschlussPlausi::ConnectorValue(record, "dc", 1.2);
            if (above(v, h0)) TooSmall(0, 6);
            if (above(v, h1)) TooSmall(1, 6);
        }
        if (missing)
            c.RefuseMissingConnectorValues(
                out, 2, group,
                norm == 3 ? std::initializer_list<const char*>{at30 ? "minB_30_S" : "minB_90_S",
                                                               at30 ? "minB_30_M" : "minB_90_M"}
                : norm == 0 ? std::initializer_list<const char*>{at30 ? "minB_30" : "minB_90"}
                            : std::initializer_list<const char*>{"dc"});
    }
    // two groups share the distance between them, a1 apart at the least: n a1 <= the distance (the
    // old code checks it once, above)
    if (NotCounts() && norm != 0 && !Single(g)) {
        const double a = !keys.verify && keys.bemAuf == 0 ? group.min_aup.GetValue() : group.aup.GetValue();
        const double x = a * group.AnzF;
        if (x > keys.abstand && x != 0) {
            // "Lastfall %i: " with the number of the case
            std::string prefix = c.GetMessage(111);
            if (const std::size_t at = prefix.find("%i"); at != std::string::npos)
                prefix.replace(at, 2, std::to_string(caseNumber));
            out.emplace_back(kError, prefix + c.GetMessage(36), 2, 2, 4, 1);
        }
    }
    if (NotDiameter()) {
        if (group.CalcMinThickness(true) > m1.b.GetValue()) TooSmall(1, 4);
        if (group.CalcMinThickness(false) > m0.b.GetValue()) TooSmall(0, 4);
    }
    // the spacings given (all but a design of them) against the minima of EN 1995-1-1 Tables
    // 8.2-8.5 for the case's force-to-grain angle, as the lap joint and slotted plate check them
    if (keys.verify || keys.bemAuf != 0) {
        group.CalcMinimumDistances(8);
        // an end no case loads needs the unloaded end's a3,c only (Tables 8.2-8.5); one case of
        // tension or a moment asks a3,t
        const std::optional<double> unloaded =
            compressionOnly ? std::optional<double>(group.CalcUnloadedEndDistance()) : std::nullopt;
        c.RefuseSpacingsBelowMinimum(out, caseNumber, CAnschlussPlausi::EndSpacings(group, 2, 3, unloaded));
    }
}

void CSplicePlateCheck::LoadCases() {
    const std::vector<const char*>& forceKeys = SpliceLoadKeys(native);
    bool anyLoad = false, anyMoment = false;
    const std::vector<SLoadCaseChild> cases =
        LoadCaseChildren(c.m_hLoads, ZVDOM_GetInt(c.m_hLoads, "Anzahl"));
    compressionOnly = c.EndsUnloaded(forceKeys[0], forceKeys[1], forceKeys[2]);
    for (const SLoadCaseChild& lc : cases) {
        const double n = ZVDOM_GetDouble(lc.element, forceKeys[0]);
        const double q = ZVDOM_GetDouble(lc.element, forceKeys[1]);
        const double m = ZVDOM_GetDouble(lc.element, forceKeys[2]);
        if (n == 0 && q == 0 && m == 0) continue;
        anyLoad = true;
        for (int g = 0; g < Groups(); ++g) {
            CVerbind& group = GroupAt(g);
            group.SetAngles(0, 0, true);
            if (Single(g)) {
                group.SetInternalForces(n, std::fabs(q), keys.verify ? m : 0.0);
            } else {
                SetLeverShareForces(group, n, q, m, keys.abstand);
            }
            CaseRows(g, static_cast<int>(lc.index) + 1);
        }
        if (n > 0 && norm == 0) {
            if (Member(0).ZulZugP < 0.01) Add(kError, 2, 2, 0, 14, 1);
            if (Member(1).ZulZugP < 0.01) Add(kError, 2, 2, 1, 14, 1);
        }
        anyMoment = anyMoment || m != 0;
    }
    if (!anyLoad) {
        Add(kError, 3, 3, 3, 0, 0);
    } else if (keys.kind == 2 && anyMoment && GroupAt(0).CountActiveFasteners() == 1 && NotCounts()) {
        Add(kError, 95, 3, 3, 0, 3);
    }
}

// Beyond the table: values the rules cannot take (not finite, out of their physical range)
// and counts a damaged document could make huge.
void CSplicePlateCheck::Values(bool withLoads) {
    for (const SMemberEntry& e : kSplicePlateMembers) c.CheckMemberInput(out, e.calc, e.element, e.calc);
    c.CheckValue(out, "anschluss/Abstand", keys.abstand, kSpacingRange, true, {2, 2, 4, 1});
    for (int g = 0; g < Groups(); ++g) {
        const ZVHANDLE element = ZVDOM_FindFirstChild(c.m_hInput, CVerbind::GetGroupElementName(40 + g));
        c.CheckGroupCounts(out, element, GroupAt(g), 2);
        for (const char* key : {"aup", "arp", "aus", "ars"})
            c.CheckValue(out, CVerbind::GetGroupElementName(40 + g) + "/" + key,
                         ZVDOM_GetDouble(element, key), kSpacingRange, false, {2, 2, 4, 1});
    }
    if (withLoads) c.CheckLoadValues(out, SpliceLoadKeys(native), {3, 3, 0, 0});
    c.CheckCombinationFactors(out);
}

BOOL CAnschlussPlausi::CheckH4(CPlausiMessageList& messages, BOOL bWithLoads) {
    CSplicePlateCheck check(*this, messages);
    if (!check.SetUp(bWithLoads)) return FALSE;
    check.Members();
    for (int g = 0; g < check.Groups(); ++g) check.Group(g);
    check.AfterGroups();
    const bool withLoads = m_bNative != 0 || bWithLoads;
    if (withLoads) check.LoadCases();
    check.Values(withLoads);
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH4(int norm) {
    using namespace rangerows;
    Table t = Member(kSplicePlateMembers[kSpliceMember].element);
    Append(t, Member(kSplicePlateMembers[kSplicePlates].element));
    Append(t, Group("Gruppe"));
    Append(t, Group("Gruppe1"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Anzahl", 0, 1, kInteger, ""},
                  // the arrangement as older versions stored it too (+10, one more)
                  {"anschluss", "Art", -1, 15, kInteger, ""},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, BeamEnd(norm));
    return t;
}

SInputNames InputNamesH4() {
    static constexpr SMaterialInput kMaterials[] = {{kSplicePlateMembers[kSpliceMember].element, -1},
                                                    {kSplicePlateMembers[kSplicePlates].element, -1}};
    static constexpr auto kWords = ExistingMemberWordsAnd({
        {"lasche", "b", "Laschen, Breite"},
        {"lasche", "h", "Laschen, Höhe"},
        {"lasche", "Mat", "Laschen, Material"},
        // the rigid groups' fasteners are entered with the grid's choice "biegesteife Gruppe(n)"
        {"Gruppe", "AnzF", "Verbindungsmittel, Anz. par. Faser"},
        {"Gruppe", "AnzS", "Verbindungsmittel, Anz. senkr. Faser"},
        {"Gruppe1", "AnzF", "Verbindungsmittel (biegesteife Gruppe(n)), Anz. par. Faser"},
        {"Gruppe1", "AnzS", "Verbindungsmittel (biegesteife Gruppe(n)), Anz. senkr. Faser"},
    });
    return {kMaterials, kWords, nullptr, nullptr, {}, kSplicePlateMembers, kHingedAndRigidGroups};
}

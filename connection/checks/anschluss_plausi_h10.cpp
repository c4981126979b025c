// The input check of glued-in rods H10: member and rods, the minimum glued-in length, the
// counts and spacings the task needs, the smallest diameter of a diameter design, the
// numbering of the actions and the load cases they own, and moments a single row of rods
// cannot carry.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/load_combinations.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"
#include "framework/position/input_ranges.h"
#include "platform/velbrack/kernel/glued_rod_rules.h"
#include "platform/win/format.h"

namespace {
namespace h10 {

int IntOf(ZVHANDLE e, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), INT32_MIN, INT32_MAX));
}

}  // namespace h10
}  // namespace

// The glued-in rods' check: keys, member and rods, then the rows in the order of the table.
class CGluedRodsCheck {
public:
    CGluedRodsCheck(CAnschlussPlausi& c, CPlausiMessageList& messages)
        : c(c), messages(messages), g(c.Gruppen[0]) {}

    bool SetUp(BOOL bWithLoads);
    void Rows();
    void DiameterDesign();
    void Values();
    bool ChecksLoads(BOOL bWithLoads) const { return native || bWithLoads; }
    void ActionNumbers() const;
    void LoadRecords();

private:
    static constexpr BYTE kError = CAnschlussPlausi::kError;
    void Add(int number, int page, int grid, int item, int column) const {
        c.Add(messages, kError, number, page, grid, item, column);
    }
    void SpacingsGiven() const;
    void SpacingsAgainstMinimum();
    void EdgesAgainstMinimum();
    void GermanRules() const;
    void Record(ZVHANDLE r, int k, std::map<int, int>& owner) const;
    // The load record's load case: a whole number of a load case the combinations hold.
    bool LoadCaseHeld(ZVHANDLE r) const;

    CAnschlussPlausi& c;
    CPlausiMessageList& messages;
    CVerbind& g;
    ZVHANDLE anschluss = 0;
    bool native = false, verify = false;
    int faser = 0, design = 0;
    double lmin = 0;
    // the load cases of the position's combinations; empty when it names none
    std::set<std::int64_t> cases;
};

// 1.-5. The keys, the member and the rods; false without a connection element.
bool CGluedRodsCheck::SetUp(BOOL bWithLoads) {
    c.m_bNative = c.progname == "ZARN" ? 1 : 0;
    native = c.m_bNative != 0;
    // 1.
    anschluss = ZVDOM_FindFirstChild(c.m_hInput, "anschluss");
    if (anschluss == 0) return false;
    const SGluedRodKeys keys = ReadGluedRodKeys(anschluss);
    c.m_bNachweis = keys.verify ? 1 : 0;
    verify = keys.verify;
    c.BemAuf[0] = keys.bemAuf;
    faser = keys.faser;
    design = keys.design;
    // 2.
    c.ReadServiceClass(c.m_hInput, anschluss);
    if (native) c.Feuchte = keys.ServiceIndex(c.FeuchteListe.size());
    // 3.-4.
    c.ReadMembers(c.m_hInput, kGluedInRodsMembers, -1, bWithLoads != FALSE);
    // 5.
    c.SetGroupMembers(0, 0, CAnschlussPlausi::kNoMember);
    c.SetupGroup(0, 100, 0, 0, 0, "");
    g.SetSystem(faser == 0 ? 31 : 32);
    g.SetMaterials(c.Bauteile[0].Mat, c.Bauteile[0].Mat);
    const double d = 20 * g.GetRadius();        // [mm]
    lmin = std::max(0.5 * d * d, 10 * d) / 10;  // [cm]
    return true;
}

void CGluedRodsCheck::SpacingsGiven() const {
    if (g.aup.GetValue() == 0) {
        Add(150, 2, 2, 0, 1);
    } else if (g.aus.GetValue() == 0) {
        Add(150, 2, 2, 2, 1);
    }
}

// The rods' spacings given against the minimum between glued-in rods the engine takes (5 d;
// EN 1995-1-1 has no table for them).
void CGluedRodsCheck::SpacingsAgainstMinimum() {
    if (static_cast<std::int64_t>(g.AnzF) * g.AnzS < 2) return;
    g.CalcMinimumDistances(faser == 0 ? 7 : 8);
    CAnschlussPlausi::SSpacingRows rows = CAnschlussPlausi::StoredSpacings(g, 2, 2);
    rows[1].minimum = rows[3].minimum = 0;
    c.RefuseSpacingsBelowMinimum(messages, 0, rows);
}

// The edge distances a verification calculates with against the least the engine takes (2.5 d,
// its own judgement as for the spacings), also for a single rod. Only the directions the member
// bounds: the grain along y (1) leaves the member running on in y, along z (2) in z.
void CGluedRodsCheck::EdgesAgainstMinimum() {
    if (static_cast<std::int64_t>(g.AnzF) * g.AnzS < 1) return;
    g.CalcMinimumDistances(faser == 0 ? 7 : 8);
    CAnschlussPlausi::SSpacingRows rows = CAnschlussPlausi::StoredSpacings(g, 2, 2);
    rows[0].minimum = rows[2].minimum = 0;
    // the grain's axis as the calculation takes it
    const int axis = std::clamp(faser, 0, 2);
    rows[1].minimum = axis != 1 ? g.min_ars.GetValue() : 0;
    rows[3].minimum = axis != 2 ? g.min_ars.GetValue() : 0;
    c.RefuseSpacingsBelowMinimum(messages, 0, rows);
}

// The table's rows, in their order.
void CGluedRodsCheck::Rows() {
    c.CheckChoiceIndexes(messages, ZVDOM_FindFirstChild(c.m_hInput, CVerbind::GetGroupElementName(100)), g, 2,
                         0);
    c.CheckMaterialValuesPresent(messages, 0, 1);
    c.CheckMemberSizesGiven(messages, 0, 1);
    if (native) c.NoteKerto(messages, 0, 1);
    if (g.lad.GetValue() < lmin) Add(174, 2, 0, 14, 1);
    GermanRules();
    const bool noRods = static_cast<std::int64_t>(g.AnzF) * g.AnzS == 0;
    if (verify) {
        if (noRods) Add(27, 2, 0, 5, 1);
        SpacingsGiven();
        SpacingsAgainstMinimum();
        EdgesAgainstMinimum();
    } else {
        if (c.BemAuf[0] != 0) SpacingsGiven();
        // a design of the diameter holds its smallest one against the spacings itself
        if (c.BemAuf[0] == 1) SpacingsAgainstMinimum();
        if (c.BemAuf[0] != 1 && noRods) Add(27, 2, 0, 5, 1);
        if (c.BemAuf[0] == 2) DiameterDesign();
    }
    if (native) c.NoteHardwood(messages, 0, 1);
}

// Beyond the table: the German rules for glued-in rods, the only code the type is offered
// under beside DIN 1052; they end at a glued-in length of 1000 mm (the bond strength of DIN EN 1995-1-1/NA,
// NCI NA.11.2) and admit service classes 1 and 2 only (NCI NA.11.1).
void CGluedRodsCheck::GermanRules() const {
    // EN 1995-1-1 itself gives no rule for glued-in rods (no bond strength): only the German
    // annex's NCI NA.11 does, and the calculation has nothing to take under another annex
    if (c.Norm == 2 && c.NAD != 1) {
        static const char* const kAnnexes[] = {"NA (GB)", "NA (F)",  "NA (PL)",
                                               "NA (IT)", "NA (CZ)", "NA (RO)"};
        const std::string code = c.NAD >= 2 && c.NAD <= 7
                                     ? AnschlussText("EN 1995-1-1 mit dem Nationalen Anhang ") +
                                           kAnnexes[static_cast<std::size_t>(c.NAD - 2)]
                                     : AnschlussText("EN 1995-1-1 ohne Nationalen Anhang");
        messages.emplace_back(kError,
                              AnschlussText("Eingeklebte Stahlstäbe werden nur nach DIN 1052 und nach "
                                            "DIN EN 1995-1-1 mit dem deutschen Nationalen Anhang (NCI NA.11) "
                                            "berechnet: ") +
                                  code + AnschlussText(" gibt keine Regel für eingeklebte Stahlstäbe."),
                              1, 0, 0, 0);
    }
    if (10 * g.lad.GetValue() > vlbk::kGluedRodLongestLength)
        messages.emplace_back(kError,
                              AnschlussText("Die Einklebelänge ist größer als 1000 mm: die Verbundfestigkeit "
                                            "der Klebefuge ist nach DIN EN 1995-1-1/NA, NCI NA.11.2, nur bis "
                                            "zu dieser Länge angegeben."),
                              2, 0, 14, 1);
    const std::size_t index = static_cast<std::size_t>(std::max(c.Feuchte, 0));
    if (index < c.FeuchteListe.size() && c.FeuchteListe[index] == "Nutzungsklasse 3")
        messages.emplace_back(
            kError,
            AnschlussText("Eingeklebte Stahlstäbe sind nach DIN EN 1995-1-1/NA, NCI NA.11.1, nur "
                          "in den Nutzungsklassen 1 und 2 zulässig."),
            1, 0, 0, 0);
}

// A design of the diameter: the smallest diameter of the list, its minimum spacings against
// the pattern.
void CGluedRodsCheck::DiameterDesign() {
    g.m_nDiameter = 0;
    g.CalcMinimumDistances(faser == 0 ? 7 : 8);
    const double b = c.Bauteile[0].b.GetValue(), h = c.Bauteile[0].h.GetValue();
    const double aus = g.aus.GetValue();
    bool fails = false;
    if (faser == 0) {
        g.arp = (b - aus * (g.AnzF - 1)) / 2;
        g.ars = (h - aus * (g.AnzS - 1)) / 2;
        fails = g.arp.GetValue() < g.min_ars.GetValue() || aus < g.min_aus.GetValue() ||
                g.ars.GetValue() < g.min_ars.GetValue();
    } else if (faser == 1 || faser == 2) {
        g.ars = ((faser == 1 ? h : b) - aus * (g.AnzS - 1)) / 2;
        fails = g.aup.GetValue() < g.min_aup.GetValue() || aus < g.min_aus.GetValue() ||
                g.ars.GetValue() < g.min_ars.GetValue();
    }
    if (fails) Add(189, 2, 0, 0, 1);
}

// Values the rules cannot take (not finite, outside what a connection can be).
void CGluedRodsCheck::Values() {
    c.CheckMemberInput(messages, 0, kGluedInRodsMembers[0].element, 1);
    c.CheckValue(messages, "lad", g.lad.GetValue(), kSpacingRange, true, {2, 0, 14, 1});
    c.CheckValue(messages, "aup", g.aup.GetValue(), kSpacingRange, true, {2, 2, 0, 1});
    c.CheckValue(messages, "aus", g.aus.GetValue(), kSpacingRange, true, {2, 2, 2, 1});
}

// Loads 1. The actions numbered 1, 2, … without a gap.
void CGluedRodsCheck::ActionNumbers() const {
    if (!native || design != 0) return;
    SLoadCombinationData data;
    if (!ReadLoadCombinations(c.m_combinations, DataCombinationStandard(c.Norm, c.NAD), data)) return;
    std::set<int> used;
    for (const SLoadCombinationData::SAction& a : data.actions)
        if (a.number > 0 && a.number <= 10000) used.insert(a.number);
    const int highest = used.empty() ? 0 : *used.rbegin();
    for (int n = 1; n < highest; ++n)
        if (!used.count(n)) Add(114, 3, 3, 0, 0);
}

// Loads 2.-3. Every load record, and none at all.
void CGluedRodsCheck::LoadRecords() {
    const ZVHANDLE loads = native ? ZVDOM_FindFirstChild(c.m_hInput, "Lasten") : c.m_hLoads;
    const std::vector<ZVHANDLE> records = LastRecords(loads, native, 10000);
    const ZVHANDLE combination = ZVDOM_FindFirstChild(c.m_hInput, "lastUeberlagerung");
    const ZVHANDLE list = ZVDOM_FindFirstChild(combination, "lastfaelle");
    int n = 0;
    for (ZVHANDLE lc = ZVDOM_FindFirstChild(list, "lastfall"); lc != 0 && n < 10000;
         lc = ZVDOM_FindNextChild(lc, "lastfall"), ++n)
        if (std::int64_t number = 0; ReadStoredInteger(ZVDOM_GetString(lc, "lf"), number))
            cases.insert(number);
    std::map<int, int> owner;  // load case → action of the latest record that named it
    for (std::size_t i = 0; i < records.size(); ++i) Record(records[i], static_cast<int>(i) + 1, owner);
    // 3. no record, or none that loads the rods: nothing to verify, as the other types refuse it
    const auto loaded = [&](ZVHANDLE r) {
        for (const char* key : design == 0 ? std::vector<const char*>{"qa"}
                                           : std::vector<const char*>{"N", "Qy", "Qz", "Mx", "My", "Mz"})
            if (ZVDOM_GetDouble(r, key) != 0) return true;
        return false;
    };
    if (records.empty()) {
        Add(3, 3, 3, 0, 0);
    } else if (std::none_of(records.begin(), records.end(), loaded)) {
        Add(3, 3, design == 0 ? 3 : 4, 0, 0);
    }
}

// Record k: its load case and action, moments a single row cannot carry, its values.
void CGluedRodsCheck::Record(ZVHANDLE r, int k, std::map<int, int>& owner) const {
    const int grid = design == 0 ? 3 : 4;
    if (design == 0) {
        const int lf = h10::IntOf(r, "Lastfall");
        const int einw = h10::IntOf(r, "einwirkung");
        if (!LoadCaseHeld(r)) {
            // the load would drop out of every combination: refused at its row, as the storey does
            Add(151, 3, 3, k, 2);
        } else {
            const auto it = owner.find(lf);
            if (it != owner.end() && it->second != 0 && it->second != einw) Add(190, 3, 3, k, 2);
            owner[lf] = einw;
        }
    }
    const int art = h10::IntOf(r, "art"), richtung = h10::IntOf(r, "Richtung");
    const auto moment = [&](int axis, const char* key) {
        return design == 0 ? art == 1 && richtung == axis : ZVDOM_GetDouble(r, key) != 0;
    };
    if (g.AnzF == 1 && g.AnzS == 1) {
        if (moment(0, "Mx")) Add(175, 3, grid, k, 0);
    } else if (g.AnzF == 1) {
        if (moment(2, "Mz")) Add(176, 3, grid, k, 0);
    } else if (g.AnzS == 1) {
        if (moment(1, "My")) Add(177, 3, grid, k, 0);
    }
    for (const char* key : design == 0 ? std::vector<const char*>{"qa"}
                                       : std::vector<const char*>{"N", "Qy", "Qz", "Mx", "My", "Mz"})
        c.CheckValue(messages, key, ZVDOM_GetDouble(r, key), kLoadRange, false, {3, grid, k, 0});
}

bool CGluedRodsCheck::LoadCaseHeld(ZVHANDLE r) const {
    std::int64_t lf = 0;
    if (!ReadStoredInteger(ZVDOM_GetString(r, "Lastfall"), lf) || lf < 1 || lf > INT32_MAX) return false;
    return cases.empty() || cases.count(lf) != 0;
}

BOOL CAnschlussPlausi::CheckH10(CPlausiMessageList& messages, BOOL bWithLoads) {
    const std::size_t before = messages.size();
    CGluedRodsCheck check(*this, messages);
    // 1.-5.
    if (!check.SetUp(bWithLoads)) return FALSE;
    // the rows
    check.Rows();
    check.Values();
    // loads
    if (!check.ChecksLoads(bWithLoads)) return messages.size() == before ? TRUE : FALSE;
    check.ActionNumbers();
    check.LoadRecords();
    return messages.size() == before ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH10(int norm) {
    using namespace rangerows;
    Table t = Member(kGluedInRodsMembers[0].element);
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    // the service class as an index into the code's list: the old code's five moisture
    // states, the three classes of the others; the reading takes one beyond it as the first
    Append(t, {{"anschluss", "Feuchte", 0, norm == 0 ? 4.0 : 2.0, kInteger, ""},
               {"anschluss", "Design", 0, 1, kInteger, ""},
               {"anschluss", "Faser", 0, 2, kInteger, ""},
               {"Lasten/last*", "Richtung", 0, 2, kInteger, ""},
               {"Lasten/last*", "art", 0, 1, kInteger, ""},
               // an imported load names no load case or action yet (0)
               {"Lasten/last*", "Lastfall", 0, kMaxActionNumber, kInteger, ""},
               {"Lasten/last*", "einwirkung", 0, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/lastfaelle/lastfall*", "lf", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/lastfaelle/lastfall*", "einw", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/einwirkungen/einwirkung*", "einw", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/einwirkungen/einwirkung*", "indexKLED", 0, LastLoadClass(norm), kInteger,
                ""}});
    Append(t, Loads("Lasten/last*", {"qa", "N", "Qy", "Qz", "Mx", "My", "Mz"}, "kled", norm));
    Append(t, Position());
    return t;
}

SInputNames InputNamesH10() {
    static constexpr SMaterialInput kMaterials[] = {{kGluedInRodsMembers[0].element, -1}};
    static constexpr SPageWords kWords[] = {{"Gruppe", "lad", "Verbindungsmittel, Einklebelänge"},
                                            {"Gruppe", "AnzF", "Verbindungsmittel, Anz. in y-Richtung"},
                                            {"Gruppe", "AnzS", "Verbindungsmittel, Anz. in z-Richtung"}};
    static constexpr SInputGroup kGroups[] = {{"Gruppe", "Verbindungsmittel", ESpacingTitles::RodAxes}};
    return {kMaterials, kWords, nullptr, nullptr, {}, kGluedInRodsMembers, kGroups};
}

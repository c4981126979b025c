/*
 * Keeps the four kinds of roof detail (ridge point, collar-beam joint, notched support, rafter
 * foot) and moves them between their document elements and memory. A read takes the members first,
 * hands their sizes and materials to the fastener groups where there are some, then reads groups
 * and loads, and sizes the result records to one more than the load cases. ReadResults fills those
 * records and so has to come after a read. Older documents spread a detail over an input and a
 * connection element under other keys, which separate reads map onto the same fields.
 */
#include "modules/kesbran/roof/roof_details.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <numbers>
#include <span>

#include "connection/design/design_helpers.h"
#include "connection/design/roof_tasks.h"
#include "framework/helpers/string_path_helpers.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

constexpr const char* kTimber = "NH C 24";

std::string RoofText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dach", text);
}

// The slope is kept twice, in degrees and in radians, and both must be set together: 35 gives a
// WinkR of 0.611. Fields other than these five keep their values, so the callers reset the member
// or mean to keep the rest.
void SetMember(CBauteil& m, double b, double h, double slope = 0) {
    m.b = b;
    m.h = h;
    m.Mat = kTimber;
    m.WinkG = slope;
    m.WinkR = slope * conndesign::kDegToRad;
}

// A fresh group of the kind list of the code: the chosen kind, type and diameter (the first
// where the list is shorter), the counts, and the spacings its minimum spacings give.
struct SGroupDefaults {
    // The callers fill this by position, so the order of the fields is fixed. kind, type and
    // diameter are positions in the group's lists counted from 0, not sizes.
    int code, kind, type, diameter, anzF, anzS, fest, system;
};
// The callers set the member sizes and angles of the group beforehand, since the minimum distances
// at the end are computed for the finished group. Kind, type and diameter are settled in this
// order, each list being filled after the choice before it.
void SetGroup(CVerbind& g, int norm, int nad, const SGroupDefaults& d) {
    g.SetCode(norm, nad);
    g.SetMaterials(kTimber, kTimber);
    g.FillKindList(d.code);
    g.m_nKind = d.kind < static_cast<int>(g.m_Kinds.size()) ? d.kind : 0;
    g.m_nType = d.type;
    g.FillTypeList(false);
    // predrilled as a read counts the kind
    g.CountPredrilledByKind();
    g.FillDiameterList(true, false);
    g.m_nDiameter = d.diameter < static_cast<int>(g.m_Diameters.size()) ? d.diameter : 0;
    g.AnzF = d.anzF;
    g.AnzS = d.anzS;
    g.Anz = d.anzF * d.anzS;
    g.m_nSteelGrade = d.fest;
    g.SetSystem(d.system);
    g.CalcMinimumDistances(8);
    g.SetMinimumSpacingsForAngle();
}

// The result sets 0 to n of a detail's result, each read into its record; the loads of the
// same index take the angles of the set under the keys, in radians and degrees.
template <class Result>
void ReadResultSets(ZVHANDLE element, std::vector<Result>& results, CDaLoads& loads, int firstAngle,
                    std::span<const char* const> angleKeys) {
    // The number of records fixes how many sets are read: with three load cases there are four,
    // LF_0 with the extreme results and LF_1 to LF_3. Sets stored beyond that are not read.
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string name = Format("LF_%zu", i);
        results[i].ReadData(element, name);
        const ZVHANDLE set = ZVDOM_FindFirstChild(element, name);
        if (set == 0 || i >= loads.cases.size()) continue;
        CDaLoad& load = loads.cases[i];
        for (std::size_t k = 0; k < angleKeys.size(); ++k) {
            // The key's place in the list gives the place among the angles: with firstAngle 3 the
            // second key fills vw[4]. A stored 0.6109 rad becomes 35.0 in vwDeg.
            const double rad = ZVDOM_GetDouble(set, angleKeys[k]);
            load.vw[static_cast<std::size_t>(firstAngle) + k] = rad;
            load.vwDeg[static_cast<std::size_t>(firstAngle) + k] = rad * 180 / std::numbers::pi;
        }
    }
}

}  // namespace

void CRoofDetail::ReadMember(ZVHANDLE element, const char* name, CBauteil& member, int memberKind,
                             bool validate) const {
    member.ReadData(element, name, true);
    if (validate) {
        // a steel purlin's grade is checked against the steel grades, not the timber list
        member.FillCategoryList(memberKind, Norm, NAD);
        // the material lookups refuse with an exception when the database offers nothing
        try {
            // The catch below lets the read go on, so a database without a fitting material does
            // not keep the document from loading. The values are then loaded from the member as
            // validation has left it.
            ValidateMaterialName(member.Mat, member.IsSteel() ? 1 : 0, "H8");
        } catch (const std::exception&) {
        }
    }
    LoadMemberValues(*this, member, memberKind);
}

// Reads a group stored as loose attributes, whose names keys gives. A null anzF or fest means that
// there is no such attribute, and the group keeps its value. festElement is passed apart because
// the foot takes its fasteners from the cleat but the steel grade from the connection.
void CRoofDetail::ReadOlderGroup(CVerbind& group, ZVHANDLE element, ZVHANDLE festElement,
                                 const SOlderGroupKeys& keys, bool byTypeIndex, bool nachweis) {
    const auto integer = [](ZVHANDLE e, const char* key) {
        // The stored number is limited before it is narrowed to int, so it cannot wrap; -3 becomes
        // 0. The type index and the steel grade pass through the same limits as the counts.
        return static_cast<int>(
            std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), 0, CVerbind::kMaxPerDirection));
    };
    if (byTypeIndex) {
        group.m_nType = integer(element, keys.fastener);
        group.FillTypeList(false);
    } else {
        group.SelectByName(ZVDOM_GetString(element, keys.fastener));
    }
    group.FillDiameterList(nachweis, false);
    const std::string diameter = ZVDOM_GetString(element, keys.diameter);
    // A diameter that is not in the list falls back to the first entry. The list has to be filled
    // for the chosen type before this search.
    group.m_nDiameter = std::max(FindStringNoCase(&group.m_Diameters, &diameter), 0);
    if (keys.anzF) group.AnzF = integer(element, keys.anzF);
    group.AnzS = integer(element, keys.anzS);
    group.UpdateCount();
    if (keys.fest) group.m_nSteelGrade = integer(festElement, keys.fest);
    if (ZVDOM_GetInt(element, "Dach") > 1) group.m_strCatalogueCode = "DIN EN10230";
}

void CRoofDetail::ReadName(ZVHANDLE element) {
    // a detail stored without a name keeps the name of its kind: the check's messages begin
    // with it
    if (ZVDOM_DoesAttributeExist(element, "Name")) Name = ZVDOM_GetString(element, "Name");
}

// Turns a stored number of load cases into a number of result sets, with one more for the extreme
// results: 3 gives 4. A negative count is raised to 0 before the cast and gives 1, so set 0 exists
// even then.
std::size_t CRoofDetail::ResultCount(ZVHANDLE element, const char* key) {
    return static_cast<std::size_t>(
               std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), 0, CBasis::kMaxLoadCases)) +
           1;
}

// --- ridge point --------------------------------------------------------------------------------

CFirst::CFirst() : CRoofDetail(ERoofKind::Ridge) {
    Reset();
}

void CFirst::Reset() {
    Gruppe.Reset();
    for (CBauteil& m : Bauteile) m.Reset();
    for (SRoofAnchoringInput& a : Anker) a.Reset();
    for (CDouble& d : Ausklink) d = 0.0;
    AnteilG = 0;
    BemAuf = 1;
    Name = RoofText("Firstpunkt");
    Loads.cases.clear();
    // Entry 0 stands beside the extreme results and entry 1 is the first load case. Loads and
    // Results get the same length, as ReadResultSets pairs them by index.
    Loads.cases.resize(2);
    Results.clear();
    Results.resize(2);
}

void CFirst::SetDefaults() {
    Reset();
    SetMember(Bauteile[0], 8, 16, 35);
    SetMember(Bauteile[1], 8, 16, 35);
    SetMember(Bauteile[2], 6, 14);
    SetMember(Bauteile[3], 20, 24);
    SetMember(Bauteile[4], 5, 25);
    Gruppe.SetMemberSize(true, 6, 14);
    Gruppe.SetMemberSize(false, 8, 16);
    Gruppe.SetAngles(0, 35, false);
    SetGroup(Gruppe, Norm, NAD, {81, 0, 0, 0, 3, 3, 0, 20});
    for (CDouble& d : Ausklink) d = 2.0;
}

void CFirst::SetParser(CZEVParser* parser) {
    for (CBauteil& m : Bauteile) m.SetParser(parser);
    Gruppe.SetParser(parser);
    for (CDouble& d : Ausklink) d.SetParser(parser);
    Loads.SetParser(parser);
}

void CFirst::ReadMembersAndAnchors(ZVHANDLE element, double version) {
    // 1.
    for (std::size_t k : {0u, 1u, 2u}) ReadMember(element, k, Bauteile[k], false);
    if (version < 2015.03) {
        // older ridge points rest on no purlin
        SetMember(Bauteile[3], 20, 24);
        for (std::size_t k : {3u, 4u}) {
            Bauteile[k].Kat = Bauteile[k].UKat = 0;
            LoadMemberValues(*this, Bauteile[k], MemberKind(k));
        }
        for (CDouble& d : Ausklink) d = 2.0;
    } else {
        for (std::size_t k : {3u, 4u}) ReadMember(element, k, Bauteile[k], false);
        Ausklink[0] = ReadCDouble(element, "Ausklink_links");
        Ausklink[1] = ReadCDouble(element, "Ausklink_rechts");
    }
    // 2.
    for (SRoofAnchoringInput& a : Anker) a.ReadData(element, version);
    // 3.
    SetGroupMembers();
}

// The splice is side 1 and the left rafter side 2. The right rafter is not looked at, so the group
// is sized by the left one alone.
void CFirst::SetGroupMembers() {
    Gruppe.SetMemberSize(true, Bauteile[2].b, Bauteile[2].h);
    Gruppe.SetMemberSize(false, Bauteile[0].b, Bauteile[0].h);
    Gruppe.SetMaterials(Bauteile[2].Mat, Bauteile[0].Mat);
}

void CFirst::ReadData(ZVHANDLE element, double version, bool nachweis) {
    ReadMembersAndAnchors(element, version);
    Gruppe.ReadData(element, 81, nachweis, true);
    // 4.
    AnteilG = ZVDOM_GetDouble(element, "AnteilG");
    ReadName(element);
    BemAuf = conndesign::RidgeDesignTask(ZVDOM_GetInt(element, "BemAuf"));
    // 5.
    Loads.Read(element, "AnzahlFi");
    // Has to follow Loads.Read, which settles the count; ReadResults later reads as many sets as
    // there are records here.
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

// Members, anchors and loads come from input, the share and the design task from anschluss under
// keys ending in Fi. No name is read, so the detail gets the one of its kind.
void CFirst::ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis) {
    ReadMembersAndAnchors(input, version);
    for (std::size_t k : {0u, 1u, 2u}) {
        try {
            ValidateMaterialName(Bauteile[k].Mat, 0, "H8");
        } catch (const std::exception&) {
        }
    }
    // Version 3.71 itself still counts as old: its group lies in anschluss, with the fastener
    // given by name and without a steel grade.
    if (version > 3.71) {
        Gruppe.ReadData(input, 81, nachweis, true);
    } else {
        ReadOlderGroup(Gruppe, anschluss, anschluss, {"Verbind1", "Durchm1", "AnzF1", "AnzS1", nullptr},
                       false, nachweis);
    }
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilGFi");
    Name = RoofText("Firstpunkt");
    BemAuf = conndesign::RidgeDesignTask(ZVDOM_GetInt(anschluss, "BemAufFi"));
    Loads.Read(input, version < 2011.04 ? "Anzahl" : "AnzahlFi");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

void CFirst::WriteData(ZVHANDLE element) {
    // calc marks the kind of detail: 1 here, 2 for the collar-beam joint, 3 for the notched
    // support and 4 for the foot.
    ZVDOM_SetInt(element, "calc", 1);
    Gruppe.WriteData(element, 81);
    WriteMembers(element, Bauteile);
    for (SRoofAnchoringInput& a : Anker) a.WriteData(element);
    WriteCDouble(element, "Ausklink_links", &Ausklink[0]);
    WriteCDouble(element, "Ausklink_rechts", &Ausklink[1]);
    ZVDOM_SetDouble(element, "AnteilG", AnteilG);
    ZVDOM_SetString(element, "Name", Name);
    Loads.Write(element, "AnzahlFi");
    ZVDOM_SetInt(element, "BemAuf", BemAuf);
}

void CFirst::ReadResults(ZVHANDLE element) {
    if (element == 0) return;
    static const char* const kAngles[] = {"vw1", "vw2", "vw3"};
    // The angles fill places 0 to 2 of a load case; the collar-beam joint uses 3 to 5, so the two
    // kinds do not share places.
    ReadResultSets(element, Results, Loads, 0, kAngles);
    Anker[0].ReadResult(element);
    Anker[1].ReadResult(element);
}

// --- collar-beam joint --------------------------------------------------------------------------

CKehlb::CKehlb() : CRoofDetail(ERoofKind::Collar) {
    Reset();
}

void CKehlb::Reset() {
    for (CVerbind& g : Gruppen) g.Reset();
    for (CBauteil& m : Bauteile) m.Reset();
    AnteilG = 0;
    Name = RoofText("Kehlbalkenanschluss");
    Teile = 0;
    BemAuf = {0, 0};
    Loads.cases.clear();
    Loads.cases.resize(2);
    Results.clear();
    Results.resize(2);
}

void CKehlb::SetDefaults() {
    Reset();
    SetMember(Bauteile[0], 10, 20, 35);
    SetMember(Bauteile[1], 10, 16);
    SetMember(Bauteile[2], 6, 16);
    // Pass 0 gives the rafter's group: 10 by 20 at 35 degrees, 2 by 1 fasteners, diameter entry 0,
    // steel grade 0. Pass 1 gives the collar beam's: 10 by 16 at 0 degrees, 3 by 2 fasteners,
    // diameter entry 2, steel grade 1.
    for (int g = 0; g < 2; ++g) {
        CVerbind& v = Gruppen[static_cast<std::size_t>(g)];
        v.SetMemberSize(true, 6, 16);
        v.SetMemberSize(false, 10, 20 - 4 * g);
        v.SetAngles(0, (1 - g) * 35, false);
        SetGroup(v, Norm, NAD, {82, 1, 1, 2 * g, g + 2, g + 1, g, 20});
    }
}

void CKehlb::SetParser(CZEVParser* parser) {
    for (CBauteil& m : Bauteile) m.SetParser(parser);
    for (CVerbind& g : Gruppen) g.SetParser(parser);
    Loads.SetParser(parser);
}

// With Teile 0 both groups have the splice plates (member 2) on side 1, against the rafter in
// group 0 and the collar beam in group 1. Otherwise the collar beam takes side 1 of group 0 and
// meets the rafter directly, while group 1 is still filled. Members and Teile have to be read
// before this runs.
void CKehlb::SetGroupMembers() {
    const auto size = [](CVerbind& g, bool side1, const CBauteil& m) { g.SetMemberSize(side1, m.b, m.h); };
    // any "Teile" but 0 is a two-part collar beam, as the check and the calculation take it
    const CBauteil& joined = Teile != 0 ? Bauteile[1] : Bauteile[2];
    size(Gruppen[0], false, Bauteile[0]);
    size(Gruppen[1], false, Bauteile[1]);
    size(Gruppen[0], true, joined);
    size(Gruppen[1], true, Bauteile[2]);
    Gruppen[0].SetMaterials(joined.Mat, Bauteile[0].Mat);
    Gruppen[1].SetMaterials(Bauteile[2].Mat, Bauteile[1].Mat);
}

void CKehlb::ReadData(ZVHANDLE element, double /*version*/, bool nachweis) {
    for (std::size_t k = 0; k < Bauteile.size(); ++k) ReadMember(element, k, Bauteile[k], false);
    // Limited before the cast because 0 and not 0 mean different joints: 4294967296 would wrap to
    // 0 and change the kind of collar beam, while the limit leaves it at 2147483647.
    Teile = static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, "Teile"), INT32_MIN, INT32_MAX));
    SetGroupMembers();
    Gruppen[0].ReadData(element, 82, nachweis, true);
    Gruppen[1].ReadData(element, 83, nachweis, true);
    AnteilG = ZVDOM_GetDouble(element, "AnteilG");
    ReadName(element);
    const auto task = [&](const char* key) {
        return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
    };
    BemAuf = {task("BemAufS"), task("BemAufK")};
    Loads.Read(element, "Anzahl");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

// One older connection can hold two collar beams; keySet 1 picks the second, another value the
// first. The member keys end in 1 or 2, while FestS, FestK, AnteilGK and AnzahlK count from 0. The
// second beam's groups have the codes 84 and 85 here, but WriteData stores them under 82 and 83
// like the first.
void CKehlb::ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis, int keySet) {
    const bool second = keySet == 1;
    const std::string set = second ? "2" : "1";
    const char* const names[3] = {second ? "Sparren_Kehl2" : "Sparren_Kehl1",
                                  second ? "Kehlbalken2" : "Kehlbalken1",
                                  second ? "KBLaschen2" : "KBLaschen1"};
    for (std::size_t k = 0; k < Bauteile.size(); ++k)
        ReadMember(input, names[k], Bauteile[k], MemberKind(k), true);
    Teile = static_cast<int>(
        std::clamp<std::int64_t>(ZVDOM_GetInt(anschluss, ("Teile" + set).c_str()), INT32_MIN, INT32_MAX));
    SetGroupMembers();
    if (version > 3.71) {
        Gruppen[0].ReadData(input, second ? 84 : 82, nachweis, true);
        Gruppen[1].ReadData(input, second ? 85 : 83, nachweis, true);
    } else {
        // The names are kept in local strings because the key structure holds bare pointers, which
        // must stay valid until ReadOlderGroup returns.
        const std::string v2 = "Verbind2" + set, d2 = "Durchm2" + set, f2 = "AnzF2" + set, s2 = "AnzS2" + set;
        const std::string v3 = "Verbind3" + set, d3 = "Durchm3" + set, f3 = "AnzF3" + set, s3 = "AnzS3" + set;
        const std::string festS = second ? "FestS1" : "FestS0", festK = second ? "FestK1" : "FestK0";
        ReadOlderGroup(Gruppen[0], anschluss, anschluss,
                       {v2.c_str(), d2.c_str(), f2.c_str(), s2.c_str(), festS.c_str()}, false, nachweis);
        ReadOlderGroup(Gruppen[1], anschluss, anschluss,
                       {v3.c_str(), d3.c_str(), f3.c_str(), s3.c_str(), festK.c_str()}, false, nachweis);
        // the rows of the collar beam's group lay centred across what it joins
        CVerbind& g = Gruppen[1];
        g.CalcMinimumDistances(8);
        g.SetMinimumSpacingsCentred((Teile == 0 ? Bauteile[2] : Bauteile[1]).h.GetValue());
    }
    AnteilG = ZVDOM_GetDouble(anschluss, second ? "AnteilGK1" : "AnteilGK0");
    Name = RoofText(second ? "Kehlbalken 2" : "Kehlbalken 1");
    const auto task = [&](const char* key) {
        return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(anschluss, key), INT32_MIN, INT32_MAX));
    };
    BemAuf = {task("BemAufKS"), task("BemAufKK")};
    Loads.Read(input, version < 2011.04 ? (second ? "AnzahlK1" : "AnzahlK0") : "Anzahl", set);
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

void CKehlb::WriteData(ZVHANDLE element) {
    ZVDOM_SetInt(element, "calc", 2);
    Gruppen[0].WriteData(element, 82);
    Gruppen[1].WriteData(element, 83);
    WriteMembers(element, Bauteile);
    ZVDOM_SetDouble(element, "AnteilG", AnteilG);
    ZVDOM_SetString(element, "Name", Name);
    ZVDOM_SetInt(element, "Teile", Teile);
    Loads.Write(element, "Anzahl");
    ZVDOM_SetInt(element, "BemAufK", BemAuf[1]);
    ZVDOM_SetInt(element, "BemAufS", BemAuf[0]);
}

void CKehlb::ReadResults(ZVHANDLE element) {
    if (element == 0) return;
    static const char* const kAngles[] = {"vw4", "vw5", "vw6"};
    ReadResultSets(element, Results, Loads, 3, kAngles);
}

// --- notched support ----------------------------------------------------------------------------

CAuskl::CAuskl() : CRoofDetail(ERoofKind::Notch) {
    Reset();
}

void CAuskl::Reset() {
    Anker.Reset();
    for (CBauteil& m : Bauteile) m.Reset();
    Ausklink = 0.0;
    AnteilG = 0;
    Name = RoofText("Ausklinkung");
    Loads.cases.clear();
    Loads.cases.resize(2);
    Results.clear();
    Results.resize(2);
}

void CAuskl::SetDefaults() {
    Reset();
    SetMember(Bauteile[0], 8, 20, 40);
    SetMember(Bauteile[1], 20, 20);
    Ausklink = 2.0;
}

void CAuskl::SetParser(CZEVParser* parser) {
    for (CBauteil& m : Bauteile) m.SetParser(parser);
    Ausklink.SetParser(parser);
    Loads.SetParser(parser);
}

void CAuskl::ReadData(ZVHANDLE element, double version, bool /*nachweis*/) {
    for (std::size_t k = 0; k < Bauteile.size(); ++k) ReadMember(element, k, Bauteile[k], false);
    Anker.ReadData(element, version);
    AnteilG = ZVDOM_GetDouble(element, "AnteilG");
    ReadName(element);
    Ausklink = ReadCDouble(element, "Ausklink");
    Loads.Read(element, "AnzahlAk");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

// The notch depth and the share lie in anschluss; members, anchoring and loads lie in input. The
// members are validated as they are read, unlike in ReadData.
void CAuskl::ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool /*nachweis*/) {
    for (std::size_t k = 0; k < Bauteile.size(); ++k) ReadMember(input, k, Bauteile[k], true);
    Anker.ReadData(input, version);
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilGA");
    Name = RoofText("Ausklinkung");
    Ausklink = ReadCDouble(anschluss, "Ausklink");
    Loads.Read(input, version < 2011.04 ? "Anzahl" : "AnzahlAk");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

void CAuskl::WriteData(ZVHANDLE element) {
    ZVDOM_SetInt(element, "calc", 3);
    WriteMembers(element, Bauteile);
    Anker.WriteData(element);
    ZVDOM_SetDouble(element, "AnteilG", AnteilG);
    ZVDOM_SetString(element, "Name", Name);
    WriteCDouble(element, "Ausklink", &Ausklink);
    Loads.Write(element, "AnzahlAk");
}

void CAuskl::ReadResults(ZVHANDLE element) {
    if (element == 0) return;
    // No angle keys are passed, so the result records are filled and the angles of the loads stay
    // untouched.
    ReadResultSets(element, Results, Loads, 0, {});
    Anker.ReadResult(element);
}

// --- rafter foot --------------------------------------------------------------------------------

CFuss::CFuss() : CRoofDetail(ERoofKind::Foot) {
    Reset();
}

void CFuss::Reset() {
    Gruppe.Reset();
    for (CBauteil& m : Bauteile) m.Reset();
    AnteilG = 0;
    Name = RoofText("Fußpunkt");
    Loads.cases.clear();
    Loads.cases.resize(2);
    Results.clear();
    Results.resize(2);
    for (CDouble* d : {&ho, &tv, &l, &a1, &a2}) *d = 0.0;
    // a depth of 0 is the transfer by the fasteners, as a read takes it
    Knagge = false;
}

void CFuss::SetDefaults() {
    Reset();
    SetMember(Bauteile[0], 8, 20, 40);
    SetMember(Bauteile[1], 14, 14);
    ho = 6.0;
    l = 50.0;
    a1 = 10.0;
    a2 = 30.0;
    Knagge = false;
    Gruppe.SetMemberSize(true, 6, 8);
    // The rafter enters turned, its height 20 as the width and its width 8 as the height, as
    // SetGroupMembers does after a read.
    Gruppe.SetMemberSize(false, 20, 8);
    Gruppe.SetAngles(0, 0, false);
    // The 83 selects the kind list; the document stores this group under code 86.
    SetGroup(Gruppe, Norm, NAD, {83, 0, 0, 0, 1, 1, 0, 10});
}

void CFuss::SetParser(CZEVParser* parser) {
    for (CBauteil& m : Bauteile) m.SetParser(parser);
    Gruppe.SetParser(parser);
    for (CDouble* d : {&ho, &tv, &l, &a1, &a2}) d->SetParser(parser);
    Loads.SetParser(parser);
}

void CFuss::ReadData(ZVHANDLE element, double /*version*/, bool nachweis) {
    for (std::size_t k = 0; k < Bauteile.size(); ++k) ReadMember(element, k, Bauteile[k], false);
    SetGroupMembers();
    Gruppe.ReadData(element, 86, nachweis, true);
    AnteilG = ZVDOM_GetDouble(element, "AnteilG");
    ReadName(element);
    ReadCleat(element);
    Loads.Read(element, "AnzahlFu");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

void CFuss::ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis) {
    for (std::size_t k = 0; k < Bauteile.size(); ++k) ReadMember(input, k, Bauteile[k], true);
    SetGroupMembers();
    const ZVHANDLE cleat = ZVDOM_FindFirstChild(input, "Knagge");
    if (version > 3.71) {
        Gruppe.ReadData(input, 86, nachweis, true);
    } else {
        // Here the fastener is stored as a type index instead of a name, and the steel grade lies
        // in anschluss while the rest lies in the cleat. There is no key for AnzF, so the group
        // keeps its own.
        ReadOlderGroup(Gruppe, cleat, anschluss, {"Verb", "Durchm", nullptr, "AnzS", "FestFu"}, true,
                       nachweis);
    }
    if (Gruppe.AnzS == 0) Gruppe.AnzS = 1;
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilGFu");
    Name = RoofText("Fußpunkt");
    ReadCleat(cleat);
    Loads.Read(input, version < 2011.04 ? "Anzahl" : "AnzahlFu");
    Results.resize(static_cast<std::size_t>(Loads.Count()) + 1);
}

void CFuss::SetGroupMembers() {
    Gruppe.SetMemberSize(false, Bauteile[0].h, Bauteile[0].b);
    Gruppe.SetMemberSize(true, Bauteile[1].b, Bauteile[0].b);
    Gruppe.SetMaterials(Bauteile[0].Mat, Bauteile[0].Mat);
}

void CFuss::ReadCleat(ZVHANDLE element) {
    for (const auto& [key, value] :
         {std::pair<const char*, CDouble*>{"tv", &tv}, {"ho", &ho}, {"l", &l}, {"a1", &a1}, {"a2", &a2}}) {
        // an older cleat may lack its thickness
        if (std::string(key) == "ho" && !ZVDOM_DoesAttributeExist(element, key)) continue;
        // The parser is saved and put back so that the assignment cannot replace the one given by
        // SetParser with that of the value just read.
        CZEVParser* parser = value->m_pParser;
        *value = ReadCDouble(element, key);
        value->SetParser(parser);
    }
    // Knagge is not written to the document but derived from the depth on a read: a tv of 3 gives
    // true, 0 gives false.
    Knagge = tv.GetValue() != 0;
}

void CFuss::WriteData(ZVHANDLE element) {
    ZVDOM_SetInt(element, "calc", 4);
    WriteMembers(element, Bauteile);
    Gruppe.WriteData(element, 86);
    Loads.Write(element, "AnzahlFu");
    for (const auto& [key, value] : {std::pair<const char*, const CDouble*>{"tv", &tv},
                                     {"ho", &ho},
                                     {"l", &l},
                                     {"a1", &a1},
                                     {"a2", &a2}})
        WriteCDouble(element, key, value);
    ZVDOM_SetDouble(element, "AnteilG", AnteilG);
    ZVDOM_SetString(element, "Name", Name);
}

void CFuss::ReadResults(ZVHANDLE element) {
    if (element == 0) return;
    ReadResultSets(element, Results, Loads, 0, {});
}

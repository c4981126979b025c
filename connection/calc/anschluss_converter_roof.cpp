// A roof detail of a roof-module position written as one node of the roof's connection position:
// all details of one roof share that document, each found again by its name and rewritten.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc_h8.h"
#include "connection/calc/anschluss_converter.h"
#include "connection/calc/load_case_children.h"
#include "connection/design/dach_anker.h"
#include "connection/design/formed_part_choice.h"
#include "framework/helpers/numeric_helpers.h"
#include "framework/system/file_system.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"

namespace roof_converter {

// The detail kinds by the source's "calc" 1-4: node format and count key of the roof.
struct SKind {
    const char* format;
    const char* count;
};
constexpr SKind kKinds[4] = {
    {"First_%ld", "AnzFirst"}, {"Kehlb_%ld", "AnzKehlb"}, {"Auskl_%ld", "AnzAuskl"}, {"Fuss_%ld", "AnzFuss"}};
constexpr int kRidge = 0, kCollar = 1, kRecess = 2, kFoot = 3;

// A load-case key of the source and its name in the node; `integer` for the load-duration class.
struct SLoadKey {
    const char* from;
    const char* to;
    bool integer = false;
};

std::string NodeName(const char* format, std::int64_t i) {
    return Format(format, static_cast<long>(i));
}

ZVHANDLE FindOrAdd(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? child : ZVDOM_AddChildElement(parent, name);
}

// The source's load cases under the node's keys; the count `n` is bounded by the caller.
void CopyLoadCases(ZVHANDLE loads, ZVHANDLE node, std::int64_t n, const std::vector<SLoadKey>& keys) {
    for (std::int64_t i = 0; i < n; ++i) {
        const std::string name = LoadCaseName(i);
        const ZVHANDLE to = FindOrAdd(node, name);
        const ZVHANDLE from = ZVDOM_FindFirstChild(loads, name);
        if (to == 0 || from == 0) continue;
        for (const SLoadKey& k : keys) {
            if (k.integer) {
                ZVDOM_SetInt(to, k.to, ZVDOM_GetInt(from, k.from));
            } else {
                const CDouble value = ReadCDouble(from, k.from);
                WriteCDouble(to, k.to, &value);
            }
        }
    }
}

int NonNegative(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), 0, INT32_MAX));
}

// Whether the name is a detail node of the kind: its format's prefix and a number.
bool IsNodeOf(const std::string& name, const SKind& kind) {
    const std::string prefix(kind.format, std::string(kind.format).find('%'));
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// The detail nodes of the input, all or those of one name.
void DeleteNodes(ZVHANDLE input, const std::string& only) {
    std::vector<ZVHANDLE> nodes;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(input); c != 0; c = ZVDOM_GetNextChild(c)) {
        const std::string name = ZVDOM_GetElementName(c);
        if (!only.empty() ? name == only
                          : std::any_of(std::begin(kKinds), std::end(kKinds),
                                        [&](const SKind& k) { return IsNodeOf(name, k); }))
            nodes.push_back(c);
    }
    for (ZVHANDLE c : nodes) ZVDOM_DeleteElement(c);
}

// The rafter-purlin anchor of the catalogue, as the roof module offers it.
CFormedPartChoice DefaultAnchor() {
    CFormedPartChoice choice;
    choice.Reset();
    choice.Art = "Sparrenpfettenanker";
    choice.Reihe = "Strong-Tie SPF";
    choice.Typ = "SPF170";
    choice.hor = false;
    return choice;
}

// The name the node of detail kind `kind` is found by (each builder writes the node's own name;
// a collar-beam joint outside the four named ones gets none: collarNamed false).
std::string WantedNodeName(int kind, ZVHANDLE input, bool& collarNamed) {
    std::string wanted;
    collarNamed = false;
    switch (kind) {
        case kRidge:
            wanted = "Firstpunkt";
            break;
        case kCollar: {
            static const char* const kCollarNames[4] = {"Kehlbalken 1 links", "Kehlbalken 1 rechts",
                                                        "Kehlbalken 2 links", "Kehlbalken 2 rechts"};
            const std::int64_t index = ZVDOM_GetInt(input, "Index");
            collarNamed = index >= 2 && index <= 5;
            if (collarNamed) wanted = kCollarNames[index - 2];
            break;
        }
        default:
            // a notched support writes its "extName" instead: found again only when they agree
            wanted = ZVDOM_GetString(input, "Name");
            break;
    }
    return wanted;
}

}  // namespace roof_converter

// The roof's detail kinds, each written into its node; the helpers of ConvertRoof.
class CRoofConverter {
public:
    CRoofConverter(CAnschlussConverter& c, double version) : m_c(c), m_version(version) {}

    bool Ridge(ZVHANDLE node, std::int64_t loadCount);
    bool Collar(ZVHANDLE node, std::int64_t loadCount);
    bool Recess(ZVHANDLE node, std::int64_t loadCount);
    bool Foot(ZVHANDLE node, std::int64_t loadCount);
    bool Build(int kind, ZVHANDLE node, std::int64_t loadCount);

private:
    void CollarMembers(ZVHANDLE node, std::int64_t teile);
    void ReadCollarGroups(bool catalogue);
    // The members of detail kind `kind` the source gives by its keys (its rafters, the collar
    // beam), read as every aspect reads a position of the roof program.
    void ReadForeignMembers(int kind);
    // Member k written as its element of detail kind `kind`.
    void Write(int kind, int k, ZVHANDLE node);
    // The anchor of a side read from the source and written into the node.
    void Anchor(ZVHANDLE node, int side, double notch, int rafter, int purlin);
    bool Verification() const { return ZVDOM_GetInt(m_c.m_hInput, "Nachweis") != 0; }
    bool Catalogue() const { return ZVDOM_GetInt(m_c.m_hInput, "eipu") == 1; }
    CBauteil& Member(int k) { return m_c.Bauteile[static_cast<std::size_t>(k)]; }
    CVerbind& Group(int g) { return m_c.Gruppen[static_cast<std::size_t>(g)]; }

    CAnschlussConverter& m_c;
    double m_version;
};

void CRoofConverter::ReadForeignMembers(int kind) {
    // the source is the roof program's position, whatever the converter itself is set to
    const BYTE native = m_c.m_bNative;
    m_c.m_bNative = 0;
    m_c.ReadForeignSize(kRoofMembers, kind, true);
    m_c.m_bNative = native;
}

void CRoofConverter::Write(int kind, int k, ZVHANDLE node) {
    Member(k).WriteData(node, RoofMemberElement(kind, k));
}

void CRoofConverter::Anchor(ZVHANDLE node, int side, double notch, int rafter, int purlin) {
    const ZVHANDLE input = m_c.m_hInput;
    CDachAnker anchor;
    anchor.Reset();
    anchor.SetParameters(true, false, m_c.Norm, m_c.NAD, side, notch, "Nutzungsklasse 1", 0);
    anchor.SetElements(input, input, input, 0);
    anchor.SetMembers(Member(rafter), Member(purlin));
    anchor.ReadData(m_version);
    anchor.SetElements(node, node, node, 0);
    anchor.WriteData();
}

bool CRoofConverter::Ridge(ZVHANDLE node, std::int64_t loadCount) {
    using namespace roof_converter;
    const ZVHANDLE input = m_c.m_hInput, loads = m_c.m_hLoads;
    // 2.-4.
    ReadForeignMembers(kRoofRidgeDetail);
    Write(kRoofRidgeDetail, 0, node);
    Write(kRoofRidgeDetail, 1, node);
    m_c.ReadMember(input, 2, RoofMemberElement(kRoofRidgeDetail, 2), 0);
    Write(kRoofRidgeDetail, 2, node);
    m_c.ReadMember(input, kRoofRidgePurlin, RoofMemberElement(kRoofRidgeDetail, kRoofRidgePurlin), 1);
    Write(kRoofRidgeDetail, kRoofRidgePurlin, node);
    const bool boards = Member(2).Exist == 1;
    if (boards) {
        // 5. the boards' fasteners
        m_c.SetGroupMembers(0, 2, 0);
        m_c.SetupGroup(0, 81, 0, 0, 0, "");
        CVerbind& g = Group(0);
        g.SetSystem(20);
        g.SetMaterials(Member(2).Mat, Member(0).Mat);
        g.SetAngles(0.0, Member(0).WinkG.GetValue(), false);
        if (Catalogue()) {
            ReadCatalogueGroup(g, input, kPointGroupKeys, true);
            g.Anz = g.AnzF = g.AnzS = 0;
        } else {
            g.ReadData(input, 81, Verification(), true);
        }
        // a fastener outside the catalogue's lists would make a position nobody can calculate
        if (!g.IsSelectionValid()) return false;
        g.CalcMinimumDistances(8);
        g.m_nSteelGrade = 0;
        g.lad = Member(2).b;
        g.usb = 0.0;
        g.usd = 0.0;
        g.m_nWasher = 0;
        g.m_nConnectorBolt = 0;
        g.SetVersatz(0.0);
        g.SetPosition(0.0, 0.0, 0.0, true, true);
        g.WriteData(node, 81);
    } else {
        // 6. the rafters rest on the purlin: their notches and anchors
        const CDouble left = ReadCDouble(input, "tvl"), rightDepth = ReadCDouble(input, "tvr");
        // the depths as the roof module calculates them, a formula by its value
        ZVDOM_SetDouble(node, "Ausklink_links", left.GetValue());
        ZVDOM_SetDouble(node, "Ausklink_rechts", rightDepth.GetValue());
        if (Catalogue()) {
            CFormedPartChoice choice = DefaultAnchor();
            choice.nach = ZVDOM_GetInt(input, "rechneAnker_li") != 0;
            choice.WriteData(node, "Verankerung_links");
            choice.nach = ZVDOM_GetInt(input, "rechneAnker_re") != 0;
            choice.WriteData(node, "Verankerung_rechts");
        } else {
            Anchor(node, 1, left.GetValue(), 0, 3);
            Anchor(node, 2, rightDepth.GetValue(), 1, 3);
        }
    }
    // 7.-8.
    ZVDOM_SetInt(node, "BemAuf", ZVDOM_GetInt(input, "BemAuf"));
    ZVDOM_SetString(node, "Name", "Firstpunkt");
    ZVDOM_SetInt(node, "AnzahlFi", loadCount);
    std::vector<SLoadKey> keys = {{"N", "N_Fi"}, {"Q", "Q_Fi"}};
    if (!boards)
        keys.insert(keys.end(), {{"Nr", "Nr_Fi"},
                                 {"Qr", "Qr_Fi"},
                                 {"Avl", "Avl_Fi"},
                                 {"Avr", "Avr_Fi"},
                                 {"Ahl", "Ahl_Fi"},
                                 {"Ahr", "Ahr_Fi"}});
    keys.push_back({"kled", "KLED_Fi", true});
    CopyLoadCases(loads, node, loadCount, keys);
    return true;
}

// Steps 2-4 of the collar-beam joint: the rafter, the collar beam and the straps of a
// one-piece beam (none for a two-piece one).
void CRoofConverter::CollarMembers(ZVHANDLE node, std::int64_t teile) {
    const ZVHANDLE input = m_c.m_hInput;
    ReadForeignMembers(kRoofCollarDetail);
    Write(kRoofCollarDetail, 0, node);
    Write(kRoofCollarDetail, 1, node);
    CBauteil& boards = Member(2);
    if (teile == 0) {
        boards.b = ReadCDouble(input, "b_La");
        boards.h = ReadCDouble(input, "h_La");
        boards.Mat = ZVDOM_GetString(input, "Mat_Kb");
    } else {
        boards.b = 0.0;
        boards.h = 0.0;
        boards.Mat.clear();
    }
    boards.WinkG = 0.0;
    boards.WinkR = 0;
    m_c.UpdateMember(2, 0);
    Write(kRoofCollarDetail, 2, node);
}

// The fasteners of both groups: from the catalogue indexes with no fasteners yet, or as the
// source keeps them.
void CRoofConverter::ReadCollarGroups(bool catalogue) {
    const ZVHANDLE input = m_c.m_hInput;
    if (catalogue) {
        for (int k = 0; k < 2; ++k) {
            CVerbind& g = Group(k);
            ReadCatalogueGroup(g, input, k == 0 ? kPointGroupKeys : kPointCollarGroupKeys, true);
            g.Anz = g.AnzF = g.AnzS = 0;
            g.m_nSteelGrade = g.IsDowel() || g.IsNail() || g.IsScrew() || g.IsGluedIn() ? 0 : 1;
            g.m_nConnectorBolt = 0;
        }
    } else {
        Group(0).ReadData(input, 82, Verification(), true);
        Group(1).ReadData(input, 83, Verification(), true);
    }
}

bool CRoofConverter::Collar(ZVHANDLE node, std::int64_t loadCount) {
    using namespace roof_converter;
    const ZVHANDLE input = m_c.m_hInput, loads = m_c.m_hLoads;
    const std::int64_t teile = ZVDOM_GetInt(input, "Teile");
    // 2.-4.
    CollarMembers(node, teile);
    CBauteil& collar = Member(1);
    CBauteil& boards = Member(2);
    // 5. "Name" is written by the caller
    ZVDOM_SetInt(node, "Teile", teile);
    // 6. group 0 joins the rafter, group 1 the collar beam
    const int f = teile != 0 ? 1 : 2;
    m_c.SetGroupMembers(0, f, 0);
    m_c.SetGroupMembers(1, f, 1);
    CVerbind &g0 = Group(0), &g1 = Group(1);
    g0.SetSystem(20);
    g1.SetSystem(20);
    g0.SetAngles(0.0, Member(0).WinkG.GetValue(), false);
    g1.SetAngles(0.0, 0.0, false);
    double x = 0;
    if (teile == 0) {
        x = boards.b.GetValue();
        g0.SetMaterials(boards.Mat, Member(0).Mat);
        g1.SetMaterials(boards.Mat, collar.Mat);
    } else {
        x = collar.b.GetValue();
        g0.SetMaterials(collar.Mat, Member(0).Mat);
        g1.SetMemberSize(true, 0.0, 0.0);
        g1.SetMemberSize(false, 0.0, 0.0);
    }
    m_c.SetupGroup(0, 82, 0, 0, 0, "");
    m_c.SetupGroup(1, 82, 0, 0, 0, "");
    const bool catalogue = Catalogue();
    ReadCollarGroups(catalogue);
    if (!g0.IsSelectionValid() || !g1.IsSelectionValid()) return false;
    g0.CalcMinimumDistances(8);
    g1.CalcMinimumDistances(8);
    const CBauteil& rafter = Member(0);
    const double length = rafter.h.GetValue() / std::sin(rafter.WinkR);
    if (catalogue) {
        g0.aup = g0.min_aup;
        g0.aus = g0.min_aus;
        g1.SetMinimumSpacingsForAngle();
    }
    // a rafter without pitch has no length along the joint: the rows start at their minimum
    g0.arp =
        std::isfinite(length) ? (length - (g0.AnzF - 1) * g0.aup.GetValue()) * 0.5 : g0.min_arp.GetValue();
    const double hs = teile == 0 ? boards.h.GetValue() : collar.h.GetValue();
    g0.ars = (hs - (g0.AnzS - 1) * g0.aus.GetValue()) * 0.5;
    g0.lad = x;
    g1.lad = boards.b;
    for (CVerbind* g : {&g0, &g1}) {
        g->usb = 0.0;
        g->usd = 0.0;
        g->m_nWasher = 0;
        g->SetVersatz(0.0);
        g->SetPosition(0.0, 0.0, 0.0, true, true);
    }
    g0.WriteData(node, 82);
    g1.WriteData(node, 83);
    // 7.
    ZVDOM_SetInt(node, "BemAufK", ZVDOM_GetInt(input, "BemAufK"));
    ZVDOM_SetInt(node, "BemAufS", ZVDOM_GetInt(input, "BemAufS"));
    ZVDOM_SetInt(node, "Anzahl", loadCount);
    CopyLoadCases(loads, node, loadCount,
                  {{"N", "N_Kb"},
                   {"Q", "Q_Kb"},
                   {"M", "M_Kb"},
                   {"Nk", "Nk_Kb"},
                   {"Qk", "Qk_Kb"},
                   {"kled", "KLED_Kb", true}});
    return true;
}

bool CRoofConverter::Recess(ZVHANDLE node, std::int64_t loadCount) {
    using namespace roof_converter;
    const ZVHANDLE input = m_c.m_hInput, loads = m_c.m_hLoads;
    // 2.-3.
    ReadForeignMembers(kRoofNotchDetail);
    Write(kRoofNotchDetail, 0, node);
    Member(1).ReadData(input, RoofMemberElement(kRoofNotchDetail, 1), true);
    m_c.UpdateMember(1, 1);
    Write(kRoofNotchDetail, 1, node);
    // 4.
    const CDouble depth = ReadCDouble(input, "t");
    if (Catalogue()) {
        CFormedPartChoice choice = DefaultAnchor();
        choice.max = 0;
        choice.hor = ZVDOM_GetInt(input, "horizontal") != 0;
        choice.nach = ZVDOM_GetInt(input, "rechneAnker") != 0;
        choice.WriteData(node, "Verankerung");
    } else {
        Anchor(node, 0, depth.GetValue(), 0, 1);
    }
    // 5.
    ZVDOM_SetString(node, "Name", ZVDOM_GetString(input, "extName"));
    WriteCDouble(node, "Ausklink", &depth);
    // the roof module's share of permanent load of this support, which the detail calculates with
    ZVDOM_SetDouble(node, "AnteilG", ZVDOM_GetDouble(input, "AnteilGA"));
    ZVDOM_SetInt(node, "AnzahlAk", loadCount);
    CopyLoadCases(
        loads, node, loadCount,
        {{"N", "N_A"}, {"Q", "Q_A"}, {"M", "M_A"}, {"Av", "A_A"}, {"Ah", "A_Ah"}, {"kled", "KLED_A", true}});
    return true;
}

bool CRoofConverter::Foot(ZVHANDLE node, std::int64_t loadCount) {
    using namespace roof_converter;
    const ZVHANDLE input = m_c.m_hInput, loads = m_c.m_hLoads;
    // 2.
    ReadForeignMembers(kRoofFootDetail);
    Write(kRoofFootDetail, 0, node);
    m_c.ReadMember(input, 1, RoofMemberElement(kRoofFootDetail, 1), 0);
    Write(kRoofFootDetail, 1, node);
    // 3.
    m_c.SetGroupMembers(0, 1, 0);
    CVerbind& g = Group(0);
    g.SetSystem(10);
    g.SetMemberSize(true, 4.0, Member(0).b.GetValue());
    m_c.SetupGroup(0, 83, 0, 1, 0, "");
    g.SetMaterials(Member(0).Mat, Member(0).Mat);
    if (!ReadCatalogueGroup(g, input, kPointFootGroupKeys, false)) return false;
    g.Anz = 2;
    g.AnzF = 2;
    g.AnzS = 1;
    g.CalcMinimumDistances(8);
    g.SetMinimumSpacingsForAngle();
    g.aup = ReadCDouble(input, "a2");
    g.arp = ReadCDouble(input, "a1");
    g.m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(input, "Fest"));
    g.lad = 0.0;
    g.usb = 0.0;
    g.usd = 0.0;
    g.m_nWasher = 0;
    g.m_nConnectorBolt = NonNegative(input, "SiBo");
    g.SetVersatz(0.0);
    g.SetPosition(0.0, 0.0, 0.0, true, true);
    g.WriteData(node, 86);
    // 4.
    for (const char* key : {"tv", "ho", "l", "a1", "a2"}) {
        const CDouble value = ReadCDouble(input, key);
        WriteCDouble(node, key, &value);
    }
    // a foot without a cleat has no cut, whatever depth the roof module keeps for it
    if (ZVDOM_GetInt(input, "ver") == 0) ZVDOM_SetDouble(node, "tv", 0.0);
    ZVDOM_SetString(node, "Name", ZVDOM_GetString(input, "Name"));
    ZVDOM_SetInt(node, "AnzahlFu", loadCount);
    CopyLoadCases(loads, node, loadCount,
                  {{"N", "N_Fu"}, {"Q", "Q_Fu"}, {"M", "M_Fu"}, {"kled", "KLED_Fu", true}});
    return true;
}

// The node of detail kind `kind` built from the source; false when it cannot be.
bool CRoofConverter::Build(int kind, ZVHANDLE node, std::int64_t loadCount) {
    using namespace roof_converter;
    switch (kind) {
        case kRidge:
            return Ridge(node, loadCount);
        case kCollar:
            return Collar(node, loadCount);
        case kRecess:
            return Recess(node, loadCount);
        case kFoot:
            return Foot(node, loadCount);
        default:
            return false;
    }
}

BOOL CAnschlussConverter::ConvertRoof() {
    using namespace roof_converter;
    const ZVHANDLE input = m_hInput;
    // 1.
    const std::string output = SourceStem() + "_ZARN_H8.zvx";
    // an earlier output is read only where it may be written
    const std::string file = TargetFile(output);
    if (file.empty()) return FALSE;
    STarget target;
    // checked, read and saved under its lock
    if (!ClaimTarget(file, target)) return FALSE;
    const bool exists = CFileSystem().FileExists(file) != FALSE;
    if (exists) {
        // a file of that name that is no roof connection position is not ours to extend
        const ZVHANDLE earlier = ZVDOM_OpenDoc(file);
        const ZVHANDLE earlierInput = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(earlier), "input");
        const bool roof = ZVDOM_GetString(earlierInput, "progname") == "ZARN" &&
                          ZVDOM_GetString(earlierInput, "modulename") == "H8";
        ZVDOM_CloseDoc(earlier);
        if (!roof) return FALSE;
    }
    if (!(exists ? OpenTarget(file, "H8", target) : OpenTemplate("H8", target))) return FALSE;
    // 2. counts of a damaged roof beyond what a roof may hold are not extended
    std::int64_t counts[4] = {};
    for (int k = 0; k < 4 && exists; ++k) {
        counts[k] = std::max<std::int64_t>(ZVDOM_GetInt(target.input, kKinds[k].count), 0);
        if (counts[k] > CRoofCalc::kMaxDetails) return FALSE;
    }
    // the template's example details are no details of this roof: their names would hide the
    // converted ones
    if (!exists) DeleteNodes(target.input, {});
    // 3.
    ZVDOM_SetInt(target.input, "Dach", 0);
    // 4.
    const std::int64_t calc = ZVDOM_GetInt(input, "calc");
    if (calc >= 1 && calc <= 4) {
        const int kind = static_cast<int>(calc - 1);
        const std::int64_t loadCount = std::max<std::int64_t>(ZVDOM_GetInt(m_hLoads, "Anzahl"), 0);
        if (loadCount > CRoofCalc::kMaxLoadCases) return FALSE;
        // the name the node is found by (each builder writes the node's own name; a collar-beam
        // joint outside the four named ones gets none)
        bool collarNamed = false;
        const std::string wanted = WantedNodeName(kind, input, collarNamed);
        std::int64_t& count = counts[kind];
        ZVHANDLE node = 0;
        for (std::int64_t i = 0; i < count && node == 0; ++i) {
            const ZVHANDLE child = ZVDOM_FindFirstChild(target.input, NodeName(kKinds[kind].format, i));
            if (child != 0 && ZVDOM_GetString(child, "Name") == wanted) node = child;
        }
        if (node == 0) {
            // a node beyond the count is left over: the new one takes its place
            const std::string name = NodeName(kKinds[kind].format, count);
            DeleteNodes(target.input, name);
            node = ZVDOM_AddChildElement(target.input, name);
            if (node != 0) ++count;
        }
        if (node != 0) {
            ZVDOM_SetString(node, "progname", "ZARN");
            ZVDOM_SetString(node, "modulename", "H8");
            CRoofConverter roof(*this, ZVDOM_GetDouble(target.root, "version"));
            const bool built = roof.Build(kind, node, loadCount);
            if (built && kind == kCollar && collarNamed) ZVDOM_SetString(node, "Name", wanted);
            if (!built) return FALSE;
        }
    }
    // Closing steps. 1.
    for (int k = 0; k < 4; ++k) ZVDOM_SetInt(target.input, kKinds[k].count, counts[k]);
    for (const char* key : {"IFi", "IKb", "IAk", "IFu"}) ZVDOM_SetInt(target.input, key, 0);
    // 2.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(target.input, "anschluss") != 0
                                   ? ZVDOM_FindFirstChild(target.input, "anschluss")
                                   : ZVDOM_AddChildElement(target.input, "anschluss");
    if (anschluss != 0) {
        FillMoistureList();
        ZVDOM_SetString(anschluss, "Feuchte", MoistureText());
        ZVDOM_SetInt(anschluss, "Nachweis", ZVDOM_GetInt(input, "Nachweis"));
    }
    // 3.
    return SaveTarget(target, output) ? TRUE : FALSE;
}

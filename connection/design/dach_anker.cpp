#include "connection/design/dach_anker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "connection/design/design_helpers.h"
#include "framework/helpers/color_scheme.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/values/cdouble.h"
#include "platform/velbrack/kernel/axial_rules.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/member_rules.h"
#include "platform/velbrack/kernel/spacing_rules.h"
#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/velbrack/kernel/unbounded.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace dach_anker {

// Where each side keeps its input and result, and the load keys of its load cases (those of
// a roof position's details and those of a single roof point's position).
struct SSide {
    const char* anchoring;  // input child with the choice, sides 0-3
    const char* result;     // result child, sides 0-3
    const char* choice;     // child the choice is read from
    const char* notch;      // input attribute of the notch depth, sides 3-8
    const char* detailKeys[3];
    const char* pointKeys[3];
    // the rafter's N and M (none: no moment) of a detail's and of a point's load case, and the
    // result keys of the net section's governing load cases (N and M, shear)
    const char* detailForces[2];
    const char* pointForces[2];
    const char* governing[2];
};
constexpr SSide kSideTable[CDachAnker::kSides] = {
    {"Verankerung",
     "Anker",
     "Verankerung",
     nullptr,
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {"Verankerung_links",
     "Anker_links",
     "Verankerung_links",
     nullptr,
     {"Avl_Fi", "Ahl_Fi", "KLED_Fi"},
     {"Avl", "Ahl", "kled"},
     {"N_Fi", nullptr},
     {"N", nullptr},
     {"LFS_l", "LFT_l"}},
    {"Verankerung_rechts",
     "Anker_rechts",
     "Verankerung_rechts",
     nullptr,
     {"Avr_Fi", "Ahr_Fi", "KLED_Fi"},
     {"Avr", "Ahr", "kled"},
     {"Nr_Fi", nullptr},
     {"Nr", nullptr},
     {"LFS_r", "LFT_r"}},
    {"Verankerung",
     "Anker",
     "AnkerZL",
     "necEZL",
     {"Av", "Ah", "kled"},
     {"Av", "Ah", "kled"},
     {"N", "M"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {nullptr,
     nullptr,
     "AnkerZR",
     "necEZR",
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {nullptr,
     nullptr,
     "AnkerFL",
     "necEFL",
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {nullptr,
     nullptr,
     "AnkerFR",
     "necEFR",
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {nullptr,
     nullptr,
     "AnkerFiL",
     "necEFiL",
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
    {nullptr,
     nullptr,
     "AnkerFiR",
     "necEFiR",
     {"A_A", "A_Ah", "KLED_A"},
     {"Av", "Ah", "kled"},
     {"N_A", "M_A"},
     {"N", "M"},
     {"LFS", "LFT"}},
};

// The default anchor of documents older than the anchor choice.
constexpr const char* kDefaultSort = "Sparrenpfettenanker";
constexpr const char* kDefaultSeries = "Strong-Tie SPF";
constexpr const char* kDefaultType = "SPF170";
// Connection code of the anchor screws, and their group codes (side + this).
constexpr int kScrewCode = CDachAnker::kScrewCode;
constexpr int kGroupBase = 87;

ZVHANDLE ChildOrNew(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? child : ZVDOM_AddChildElement(parent, name);
}

double Radians(const CBauteil& member) {
    return member.WinkG.GetValue() * std::numbers::pi / 180.0;
}

// How far a screw square to the rafter runs through the purlin: the shorter way out of its
// section (a rafter square to a face of the purlin crosses it by the other side).
double AcrossPurlin(const CBauteil& rafter, const CBauteil& purlin) {
    const double a = Radians(rafter);
    const double hp = purlin.h.GetValue(), bp = purlin.b.GetValue();
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    return std::min(c > 1e-9 ? hp / c : bp, s > 1e-9 ? bp / s : hp);
}

// The length of the rafter's seat on the purlin's top along the rafter, b_P / cos α [cm]: where
// the screws square to the rafter reach the purlin.
double SeatAlongRafter(const CBauteil& rafter, const CBauteil& purlin) {
    const double c = std::fabs(std::cos(Radians(rafter)));
    return c > 1e-9 ? purlin.b.GetValue() / c : 0.0;
}

// Only the screws (diameter d [cm]) in one cross-section weaken the rafter: rows across it, a1
// apart along it on the seat (EN 1995-1-1, 5.2(4), Table 8.6); all n where no such rows hold them.
int ScrewsInOneSection(int n, double d, const CBauteil& rafter, const CBauteil& purlin) {
    return vlbk::AxialScrewsInOneSection(n, 10 * d, 10 * rafter.b.GetValue(),
                                         10 * SeatAlongRafter(rafter, purlin));
}

bool Positive(double v) {
    return std::isfinite(v) && v > 0;
}

// The shape function of the reinforcement force for tension perpendicular to the grain at a
// relative distance t of the farthest fastener row (DIN EN 1995-1-1/NA, NCI to 8.1.4).
double ReinforcementShare(double t) {
    return 1 - 3 * t * t + 2 * t * t * t;
}

void SetVariant(CQuerzug& q, bool purlin, int kled, double value) {
    double* const h[CDachAnker::kLoadClasses] = {&q.Ft90d_H_V0, &q.Ft90d_H_V1, &q.Ft90d_H_V2,
                                                 &q.Ft90d_H_V3, &q.Ft90d_H_V4, &q.Ft90d_H_V5};
    double* const n[CDachAnker::kLoadClasses] = {&q.Ft90d_N_V0, &q.Ft90d_N_V1, &q.Ft90d_N_V2,
                                                 &q.Ft90d_N_V3, &q.Ft90d_N_V4, &q.Ft90d_N_V5};
    if (kled < 0 || kled >= CDachAnker::kLoadClasses) return;
    *(purlin ? h : n)[kled] = value;
}

// The envelope keeps each variant's largest force and the decisive case's resistance.
void Envelope(CQuerzug& env, const CQuerzug& q) {
    if (q.rel_R90d_H > env.rel_R90d_H) {
        env.R90d_H = q.R90d_H;
        env.Ft90d_H = q.Ft90d_H;
        env.rel_R90d_H = q.rel_R90d_H;
        env.kein_H = q.kein_H;
    }
    if (q.rel_R90d_N > env.rel_R90d_N) {
        env.R90d_N = q.R90d_N;
        env.Ft90d_N = q.Ft90d_N;
        env.rel_R90d_N = q.rel_R90d_N;
        env.kein_N = q.kein_N;
    }
    for (auto [e, v] : {std::pair{&env.Ft90d_H_V0, q.Ft90d_H_V0},
                        {&env.Ft90d_H_V1, q.Ft90d_H_V1},
                        {&env.Ft90d_H_V2, q.Ft90d_H_V2},
                        {&env.Ft90d_H_V3, q.Ft90d_H_V3},
                        {&env.Ft90d_H_V4, q.Ft90d_H_V4},
                        {&env.Ft90d_H_V5, q.Ft90d_H_V5},
                        {&env.Ft90d_N_V0, q.Ft90d_N_V0},
                        {&env.Ft90d_N_V1, q.Ft90d_N_V1},
                        {&env.Ft90d_N_V2, q.Ft90d_N_V2},
                        {&env.Ft90d_N_V3, q.Ft90d_N_V3},
                        {&env.Ft90d_N_V4, q.Ft90d_N_V4},
                        {&env.Ft90d_N_V5, q.Ft90d_N_V5}})
        *e = std::max(*e, v);
}

std::string AnchorText(const std::string& text) {
    return FamilyText(text);
}

}  // namespace dach_anker

namespace da = dach_anker;

CDachAnker::CDachAnker() {
    Reset();
}

void CDachAnker::Reset() {
    m_input = m_loads = m_result = m_position = m_anchoring = m_anchorResult = 0;
    m_verifyType = m_roofModule = true;
    m_side = 0;
    m_loadCases = 0;
    m_notchDepth = 0;
    m_rafter.Reset();
    m_purlin.Reset();
    m_group.Reset();
    m_choice.Reset();
    m_part.Reset();
    m_tension.Reset();
    m_failure.clear();
}

void CDachAnker::SetParameters(bool verifyType, bool roofModule, int norm, int nad, int side,
                               double notchDepth, const std::string& moisture, int loadCases) {
    m_verifyType = verifyType;
    m_roofModule = roofModule;
    m_side = side;
    m_notchDepth = std::isfinite(notchDepth) ? notchDepth : 0.0;
    m_loadCases = std::max(loadCases, 0);
    SetCode(norm, nad);
    m_part.SetCode(norm, nad);
    m_group.SetSystem(10);
    m_group.SetCode(norm, nad);
    FillMoistureList();
    Feuchte = std::max(FindStringNoCase(&FeuchteListe, &moisture), 0);
}

bool CDachAnker::SetElements(ZVHANDLE position, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
    m_position = position;
    m_input = input;
    m_loads = loads;
    m_result = result;
    m_anchoring = m_anchorResult = 0;
    // a side outside the table has no keys to read: nothing to calculate
    if (m_side < 0 || m_side >= kSides) return false;
    const da::SSide& s = da::kSideTable[m_side];
    if (s.anchoring != nullptr && input != 0) m_anchoring = ZVDOM_FindFirstChild(input, s.anchoring);
    if (position == 0 || input == 0 || loads == 0 || result == 0 || s.result == nullptr) return false;
    if (m_anchoring == 0 && m_side != 3 && ZVDOM_GetInt(position, "eipu") == 0) return false;
    // the result child only for an anchor that is calculated
    m_anchorResult = da::ChildOrNew(result, s.result);
    return true;
}

void CDachAnker::SetMembers(const CBauteil& rafter, const CBauteil& purlin) {
    m_rafter = rafter;
    m_purlin = purlin;
    // the formed part and the screws hold the rafter below its notch
    const double height = m_rafter.h.GetValue() - m_notchDepth;
    CBauteil notched = m_rafter;
    notched.h = height;
    // the part's approval admits the density only up to its cap, as at a beam support
    m_part.SetMember(false, ApprovedMember(notched));
    m_part.SetMember(true, ApprovedMember(m_purlin));
    SizeGroup();
}

void CDachAnker::SizeGroup() {
    SizeScrews(m_group, m_rafter, m_purlin, m_notchDepth);
}

void CDachAnker::SizeScrews(CVerbind& group, const CBauteil& rafter, const CBauteil& purlin,
                            double notchDepth) {
    group.SetMemberSize(true, rafter.h.GetValue() - notchDepth, rafter.b.GetValue());
    group.SetMemberSize(false, da::AcrossPurlin(rafter, purlin), purlin.h.GetValue());
    group.SetMaterials(rafter.Mat, purlin.Mat);
}

bool CDachAnker::IsPositionCatalogue() const {
    return m_position != 0 && ZVDOM_GetInt(m_position, "eipu") == 1;
}

void CDachAnker::ReadData(double version) {
    if (m_side < 0 || m_side >= kSides || m_input == 0) return;
    const da::SSide& s = da::kSideTable[m_side];
    const bool keyFlag = ZVDOM_GetInt(m_input, m_roofModule ? "Dach" : "eipu") != 0;
    const double since = m_roofModule ? 2011.03 : 2013.11;
    if (version > since && !keyFlag) {
        m_choice.ReadData(m_input, s.choice);
        if (s.notch != nullptr) {
            const double depth = ZVDOM_GetDouble(m_input, s.notch);
            m_notchDepth = std::isfinite(depth) ? depth : 0.0;
        }
    } else {
        m_choice.Art = da::kDefaultSort;
        m_choice.Reihe = da::kDefaultSeries;
        m_choice.Typ = da::kDefaultType;
        m_choice.hor = m_roofModule ? false : ZVDOM_GetInt(m_input, "horizontal") != 0;
        m_choice.nach = m_roofModule ? true : ZVDOM_GetInt(m_input, "rechneAnker") != 0;
    }
    if (!IsScrews()) m_part.SelectType(m_choice.Art, m_choice.Reihe, m_choice.Typ, false, !m_choice.hor);
    // the screws
    const int code = m_side + da::kGroupBase;
    m_group.SetCode(Norm, NAD);
    m_group.SetSystemOption(1);
    const bool had = m_group.ReadData(m_input, code, true, false);
    m_group.FillKindList(da::kScrewCode);
    m_group.m_nKind = 0;
    m_group.FillTypeList(true);
    if (had) {
        RefillScrews(code);
    } else {
        m_group.SetSystem(10);
        m_group.m_nType = 0;
        m_group.FillDiameterList(true, true);
        m_group.m_nDiameter = 0;
        m_group.Anz = m_group.AnzF = m_group.AnzS = 1;
        m_group.CalcMinimumDistances(8);
        m_group.SetMinimumSpacingsForAngle();
    }
}

void CDachAnker::RefillScrews(int code) {
    // the diameter at the stored place of the list as the group was stored, when it had one
    const ZVHANDLE stored = ZVDOM_FindFirstChild(m_input, CVerbind::GetGroupElementName(code));
    const std::int64_t place = ZVDOM_GetInt(stored, "Durchm");
    const bool listed = place >= 0 && place < static_cast<std::int64_t>(m_group.m_Diameters.size());
    const std::string storedName = listed ? m_group.m_Diameters[static_cast<std::size_t>(place)] : "";
    // the stored sizes are those of whatever wrote the group (the page stores none): the list
    // is the one of this anchor's rafter and purlin
    SizeGroup();
    if (IsScrews()) {
        if (const int type = FindStringNoCase(&m_group.m_Types, &m_choice.Reihe); type >= 0)
            m_group.m_nType = type;
    }
    m_group.m_nDiameter = static_cast<int>(std::clamp<std::int64_t>(place, 0, CVerbind::kMaxPerDirection));
    m_group.FillDiameterList(true, true);
    // the stored choice by its name: the choice's type text (a screw's diameter), else the
    // diameter the group stored; else its stored place
    for (const std::string& name : {IsScrews() ? m_choice.Typ : std::string(), storedName}) {
        if (const int d = FindStringNoCase(&m_group.m_Diameters, &name); !name.empty() && d >= 0) {
            m_group.m_nDiameter = d;
            return;
        }
    }
}

void CDachAnker::WriteData() {
    if (m_side < 0 || m_side >= kSides || m_input == 0) return;
    const da::SSide& s = da::kSideTable[m_side];
    if (m_side <= 2) {
        m_choice.WriteData(m_input, s.anchoring);
        m_group.WriteData(m_input, m_side + da::kGroupBase);
    } else {
        m_choice.WriteData(m_input, s.choice);
        ZVDOM_SetDouble(m_input, s.notch, m_notchDepth);
    }
}

bool CDachAnker::CheckMembers() {
    const double a = da::Radians(m_rafter);
    const bool sized = da::Positive(m_rafter.b.GetValue()) &&
                       da::Positive(m_rafter.h.GetValue() - m_notchDepth) &&
                       da::Positive(m_purlin.b.GetValue()) && da::Positive(m_purlin.h.GetValue());
    if (!sized || !std::isfinite(a)) {
        m_failure = da::AnchorText(
            "Die Verankerung braucht Sparren und Pfette mit Querschnitt (Breite, Höhe über der "
            "Ausklinkung).");
        return false;
    }
    return true;
}

bool CDachAnker::ReadLoad(int i, SLoad& load) {
    const ZVHANDLE lc = ZVDOM_FindFirstChild(m_loads, "lasten_" + std::to_string(i));
    if (lc == 0) return false;
    const da::SSide& s = da::kSideTable[m_side];
    const char* const* keys = m_roofModule ? s.detailKeys : s.pointKeys;
    load.V = ReadCDouble(lc, keys[0]).GetValue();
    load.H = ReadCDouble(lc, keys[1]).GetValue();
    if (!std::isfinite(load.V) || !std::isfinite(load.H)) {
        m_failure = da::AnchorText("Die Ankerkraft des Lastfalls ") + std::to_string(i + 1) +
                    da::AnchorText(" ist keine Zahl.");
        return false;
    }
    std::int64_t k = ZVDOM_GetInt(lc, keys[2]);
    if (k > 9 && Norm != 0) k = 1;
    // the variants and the k_mod table know the six classes only
    if (k < 0 || k >= kLoadClasses) {
        m_failure = da::AnchorText("Die Klasse der Lasteinwirkungsdauer des Lastfalls ") +
                    std::to_string(i + 1) + da::AnchorText(" liegt nicht in 0 bis 5.");
        return false;
    }
    load.kled = static_cast<int>(k);
    // EN 1995-1-1, 3.1.3: k_mod of the members; the anchor's resistance takes γ_M of connections
    // (2.4.1 Table 2.3), the members' tension perpendicular to the grain their own γ_M.
    const std::string& second = m_choice.Art == "Anschlussprofile" ? m_rafter.Mat : m_purlin.Mat;
    load.kmod1 = GetKmod(load.kled, m_rafter.Mat, false);
    load.kmod2 = GetKmod(load.kled, second, false);
    load.gammaM1 = GetGammaM(m_rafter.Mat);
    load.gammaM2 = GetGammaM(second);
    return true;
}

double CDachAnker::Calculate() {
    m_failure.clear();
    if (m_side < 0 || m_side >= kSides || m_result == 0 || m_loads == 0) {
        m_failure = da::AnchorText("Die Verankerung hat keine Seite der Tabelle.");
        return 0;
    }
    bool verified = m_choice.nach, hor = m_choice.hor;
    if (IsPositionCatalogue() && m_side >= 1 && m_side <= 3) {
        static const char* const kVerify[3] = {"rechneAnker_li", "rechneAnker_re", "rechneAnker"};
        verified = ZVDOM_GetInt(m_input, kVerify[m_side - 1]) != 0;
        hor = ZVDOM_GetInt(m_input, "horizontal") != 0;
    } else if (m_anchoring != 0) {
        verified = ZVDOM_GetInt(m_anchoring, "nach") != 0;
        hor = ZVDOM_GetInt(m_anchoring, "hor") != 0;
    }
    if (!verified || (Norm != 1 && Norm != 2)) {
        WriteSignFlags();
        return 0;
    }
    if (!CheckMembers()) return 0;
    if (IsScrews()) return CalcScrews();
    const double u = CalcFormedPart(hor);
    if (!m_failure.empty()) return 0;
    std::vector<std::string> notes;
    m_part.GetNotes(notes);
    for (std::size_t i = 0; i < notes.size(); ++i)
        ZVDOM_SetString(m_result, "Note" + std::to_string(i), notes[i]);
    ZVDOM_SetInt(m_result, "NumberOfNotes", static_cast<std::int64_t>(notes.size()));
    return u;
}

ZVHANDLE CDachAnker::SetElement(int set) const {
    const ZVHANDLE lf = da::ChildOrNew(m_result, "LF_" + std::to_string(set));
    if (m_side == 1) return da::ChildOrNew(lf, "links");
    if (m_side == 2) return da::ChildOrNew(lf, "rechts");
    return lf;
}

double CDachAnker::CalcFormedPart(bool hor) {
    const bool catalogue = IsPositionCatalogue();
    const std::string sort = catalogue ? da::kDefaultSort : m_choice.Art;
    const std::string series = catalogue ? da::kDefaultSeries : m_choice.Reihe;
    bool uplift = false, horizontal = false, constant = true;
    m_part.ResetResults();
    m_part.SetCode(Norm, NAD);
    m_part.SetMaxCount(m_choice.max);
    if (m_verifyType) {
        m_part.SelectType(sort, series, m_choice.Typ, false, !hor);
    } else {
        m_part.SelectSeries(sort, series, !hor);
    }
    // a part the catalogue does not hold would be passed as verified without a check
    if (!m_part.HasType()) {
        m_failure = da::AnchorText("Der Anker \"") + sort + " / " + series + " / " + m_choice.Typ +
                    da::AnchorText("\" steht nicht im Formteilkatalog.");
        return 0;
    }
    const bool pencil = m_part.IsPencil();
    const double a = da::Radians(m_rafter), s = std::sin(a), c = std::cos(a);
    m_tension.Reset();
    for (int i = 0; i < m_loadCases; ++i) {
        SLoad l;
        if (!ReadLoad(i, l)) {
            if (!m_failure.empty()) return 0;
            continue;
        }
        // forces F1, H1, H2, Mx, My, Mz of the part; negative anchor forces pull it
        std::array<double, 6> f{};
        SPull pull;
        if (l.V < 0 && l.H >= 0) {
            pull.uplift = true;
            if (pencil) {
                f[0] = c * l.V;
                f[1] = s * l.V;
            } else {
                f[hor ? 1 : 0] = l.V;
            }
        } else if (l.V >= 0 && l.H < 0) {
            pull.horizontal = true;
            if (pencil) {
                f[0] = s * l.H;
                f[1] = c * l.H;
            } else {
                f[hor ? 0 : 1] = l.H;
            }
        } else if (l.V < 0 && l.H < 0) {
            pull.uplift = pull.horizontal = true;
            if (pencil) {
                f[0] = s * l.H + c * l.V;
                f[1] = std::fabs(s * l.V - c * l.H);
            } else {
                f[0] = hor ? l.H : l.V;
                f[1] = hor ? l.V : l.H;
            }
        }
        uplift = uplift || pull.uplift;
        horizontal = horizontal || pull.horizontal;
        if (pull.calculated()) {
            constant = false;
            m_part.Calculate(f, l.kmod1, l.kmod2, l.gammaM1, l.gammaM2, l.kled, Feuchte);
        }
        if (!m_verifyType) m_choice.Typ = m_part.GetTypeName();
        CalcTensionPerp(l, i, hor);
    }
    double u = WriteResult(constant, uplift, horizontal);
    if (pencil && !constant) {
        double t = 0, length = 0;
        m_part.GetThicknessAndLength(t, length);
        if (!NetSectionResults(m_part.Count1() * t / 10, u)) return 0;
    }
    return u;
}

double CDachAnker::CalcScrews() {
    const double a = da::Radians(m_rafter), s = std::sin(a), c = std::cos(a);
    const int count = static_cast<int>(m_group.m_Diameters.size());
    if (count == 0 || m_group.m_nDiameter < 0 || m_group.m_nDiameter >= count) {
        m_failure = da::AnchorText("Die Schrauben der Verankerung haben keinen Durchmesser der Liste.");
        return 0;
    }
    // no count below the limit: none can be placed, and none may pass as verified
    if (m_choice.max < 1) {
        m_failure = da::AnchorText("Die Höchstzahl der Schrauben der Verankerung ist kleiner als 1.");
        return 0;
    }
    // the screw the position names, verified as named: never another one of the list (a blank
    // name, or the names of a formed part left beside the screws' kind by another program, is
    // no choice of screws: the group's stored screw is taken)
    if (m_verifyType && IsScrews() && m_choice.Typ.find_first_not_of(' ') != std::string::npos &&
        FindStringNoCase(&m_group.m_Types, &m_choice.Reihe) >= 0 &&
        FindStringNoCase(&m_group.m_Diameters, &m_choice.Typ) != m_group.m_nDiameter) {
        m_failure =
            da::AnchorText("Die Schrauben \"") + m_choice.Typ +
            da::AnchorText("\" der Verankerung werden für diese Sparren und Pfetten nicht angeboten.");
        return 0;
    }
    const int first = m_verifyType ? m_group.m_nDiameter : 0;
    const int last = m_verifyType ? m_group.m_nDiameter : count - 1;
    bool uplift = false, horizontal = false, constant = true;
    for (int d = first; d <= last; ++d) {
        m_group.m_nDiameter = d;
        m_tension.Reset();
        m_part.ResetResults();
        m_part.SetMaxCount(m_choice.max);
        uplift = horizontal = false;
        constant = true;
        for (int i = 0; i < m_loadCases; ++i) {
            SLoad l;
            if (!ReadLoad(i, l)) {
                if (!m_failure.empty()) return 0;
                continue;
            }
            double axial = 0, lateral = 0;
            SPull pull;
            if (l.V < 0 && l.H >= 0) {
                pull.uplift = true;
                axial = c * l.V;
                lateral = s * l.V;
            } else if (l.V >= 0 && l.H < 0) {
                pull.horizontal = true;
                axial = s * l.H;
                lateral = c * l.H;
            } else if (l.V < 0 && l.H < 0) {
                pull.uplift = pull.horizontal = true;
                axial = s * l.H + c * l.V;
                lateral = std::fabs(s * l.V - c * l.H);
            }
            uplift = uplift || pull.uplift;
            horizontal = horizontal || pull.horizontal;
            if (pull.calculated()) {
                constant = false;
                // per screw: lateral (EN 1995-1-1, 8.2.2 / 8.2.3) and axial (8.7.2) design
                // resistance from the engine, the group's along the shanks with n_ef = n^0.9
                // (8.7.2(8)), combined by SearchScrewCount (8.7.3, eq. 8.28)
                const double k1 = conndesign::ConnectionKmod(Norm, NAD, l.kmod1),
                             k2 = conndesign::ConnectionKmod(Norm, NAD, l.kmod2);
                const double rLateral = m_group.CalcAllowedForce(k1, k2, 0);
                const double rAxial = m_group.CalcRaxd(k2, nullptr);
                m_part.SearchScrewCount(lateral, axial, rLateral, rAxial, l.kled);
            }
            CalcTensionPerp(l, i, false);
        }
        const CFormedPartResult& r = m_part.Decisive();
        if (r.rel[0] < 1 && r.rel[1] < 1 && r.relSup < 1) break;
    }
    double u = WriteResult(constant, uplift, horizontal);
    if (!constant) WriteScrewModes();
    if (!constant && !ScrewNetSection(u)) return 0;
    return u;
}

// The net section less the screws of one cross-section, whose count the result keeps.
bool CDachAnker::ScrewNetSection(double& u) {
    const double d = 2 * m_group.GetRadius();
    const int inSection = da::ScrewsInOneSection(m_part.Count1(), d, m_rafter, m_purlin);
    ZVDOM_SetInt(m_anchorResult, "nQ", inSection);
    return NetSectionResults(inSection * d, u);
}

void CDachAnker::WriteScrewModes() {
    const ZVHANDLE e = m_anchorResult;
    CVerbind::SAxialModes modes;
    m_group.CalcAxialModes(modes);
    const CFormedPartResult& r = m_part.Decisive();
    const int n = m_part.Count1();
    // per screw (EN 1995-1-1, 8.7.2): withdrawal from the purlin (eq. 8.38), head pull-through
    // in the rafter (eq. 8.40b), its steel (eq. 8.40c); the group n^0.9 along the shanks (8.7.2(8))
    ZVDOM_SetDouble(e, "RkAx", modes.withdrawal);
    ZVDOM_SetDouble(e, "RkHead", modes.head);
    ZVDOM_SetDouble(e, "RkSteel", modes.steel);
    ZVDOM_SetDouble(e, "lef", modes.penetration / 10);
    ZVDOM_SetDouble(e, "nef", vlbk::AxialEffectiveNumber(n));
    // k_mod of the decisive axial case (the purlin's, as the resistance took it), γ_M of the
    // connections (EN 1995-1-1, 2.4.1 Table 2.3) and γ_M2 of the steel (EN 1993-1-8, Table 2.1)
    const int kled = std::clamp(r.KLED[0], 0, kLoadClasses - 1);
    const double kmod = GetKmod(kled, m_purlin.Mat, false);
    ZVDOM_SetDouble(e, "kmod", kmod);
    ZVDOM_SetDouble(e, "gM", vlbk::FastenerPartialFactor(Norm, NAD));
    ZVDOM_SetDouble(e, "gM2", vlbk::kGammaM2);
    // the design value of one screw as the resistance took it (the engine's R_ax,d of eq. 8.38,
    // 8.40b/c, 2.17), and the mode it is of: the steel where the timber's modes alone give more
    const double perScrew = m_group.CalcRaxd(conndesign::ConnectionKmod(Norm, NAD, kmod), nullptr);
    const double timber = modes.head > 0 ? std::min(modes.withdrawal, modes.head) : modes.withdrawal;
    const bool steel = vlbk::AxialDesignResistance(timber, vlbk::kInf, kmod, Norm, NAD) > perScrew;
    ZVDOM_SetDouble(e, "Raxd1", perScrew);
    ZVDOM_SetInt(e, "RaxMode", steel ? 2 : modes.head > 0 && modes.head < modes.withdrawal ? 1 : 0);
}

void CDachAnker::WriteSignFlags() {
    bool uplift = false, horizontal = false;
    const da::SSide& s = da::kSideTable[m_side];
    const char* const* keys = m_roofModule ? s.detailKeys : s.pointKeys;
    for (int i = 0; i < m_loadCases; ++i) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(m_loads, "lasten_" + std::to_string(i));
        if (lc == 0) continue;
        uplift = uplift || ReadCDouble(lc, keys[0]).GetValue() < 0;
        horizontal = horizontal || ReadCDouble(lc, keys[1]).GetValue() < 0;
    }
    for (int j = 0; j <= m_loadCases; ++j) {
        const ZVHANDLE set = SetElement(j);
        ZVDOM_SetInt(set, "v11", uplift ? 1 : 0);
        ZVDOM_SetInt(set, "v12", horizontal ? 1 : 0);
    }
}

void CDachAnker::CalcTensionPerp(const SLoad& l, int i, bool hor) {
    CQuerzug q;
    q.Reset();
    // a pencil part, and screws, which leave no formed part's rows to take h_e from (their
    // document shows no tension check either)
    if (m_part.IsPencil() || IsScrews()) {
        q.kein_H = q.kein_N = 1;
    } else {
        const double a = da::Radians(m_rafter);
        // purlin: EN 1995-1-1, 8.1.4 (eq. 8.4) through the catalogue's resistance
        const double rH = m_part.CalcTensionPerpResistance(true, 0, m_side == 7 || m_side == 8);
        if (rH == -1.0 || m_purlin.Kat == 1) {
            q.kein_H = 1;
        } else if (rH > 0) {
            const double f = std::fabs(std::min(0.0, hor ? l.H : l.V));
            q.kein_H = 0;
            q.R90d_H = rH;
            q.Ft90d_H = f;
            q.rel_R90d_H = f / rH;
            if (q.rel_R90d_H > 1) {
                const double t = m_part.GetHoleDistances(true, 0) / (10 * m_purlin.h.GetValue());
                da::SetVariant(q, true, l.kled, da::ReinforcementShare(t) * f);
            }
        }
        // rafter: the same rule on the rafter below its notch
        const double rN = m_part.CalcTensionPerpResistance(false, m_notchDepth, false);
        if (rN == -1.0 || m_rafter.Kat == 1) {
            q.kein_N = 1;
        } else if (rN > 0) {
            const double f =
                std::sin(a) * std::fabs(std::min(0.0, l.H)) + std::cos(a) * std::fabs(std::min(0.0, l.V));
            q.kein_N = 0;
            q.R90d_N = rN;
            q.Ft90d_N = f;
            q.rel_R90d_N = f / rN;
            if (q.rel_R90d_N > 1) {
                const double t =
                    std::cos(a) * m_part.GetHoleDistances(false, m_notchDepth) / (10 * m_rafter.h.GetValue());
                da::SetVariant(q, false, l.kled, da::ReinforcementShare(t) * f);
            }
        }
    }
    da::Envelope(m_tension, q);
    // set 0 holds the envelope; load case i (from 0) is result set i + 1
    q.WriteData(SetElement(i + 1), "QZ");
}

double CDachAnker::WriteResult(bool constant, bool uplift, bool horizontal) {
    m_tension.WriteData(SetElement(0), "QZ");
    double u = std::max({0.0, m_tension.rel_R90d_H, m_tension.rel_R90d_N});
    const ZVHANDLE e = m_anchorResult;
    if (IsScrews()) {
        ZVDOM_SetString(e, "Herst", m_group.TypeText());
        ZVDOM_SetString(e, "VM", "");
    } else {
        std::string producer, vm1, vm2;
        int n1 = 0, n2 = 0;
        m_part.GetFastenerInfo(producer, vm1, vm2, n1, n2);
        ZVDOM_SetString(e, "Herst", producer);
        ZVDOM_SetString(e, "VM1", vm1);
        ZVDOM_SetString(e, "VM2", vm2);
    }
    ZVDOM_SetInt(e, "Anz1", m_part.Count1());
    ZVDOM_SetInt(e, "Anz2", m_part.Count2());
    ZVDOM_SetString(e, "Art", m_choice.Art);
    ZVDOM_SetString(e, "Reihe", IsScrews() ? m_group.TypeText() : m_choice.Reihe);
    ZVDOM_SetString(e, "Typ", IsScrews() ? m_group.DiameterText() : m_choice.Typ);
    const CFormedPartResult& r = m_part.Decisive();
    for (std::size_t i = 0; i < static_cast<std::size_t>(CFormedPartResult::kDirections); ++i) {
        const std::string n = std::to_string(i);
        ZVDOM_SetDouble(e, "Fd" + n, r.Fd[i]);
        ZVDOM_SetDouble(e, "Rd" + n, r.Rd[i]);
        ZVDOM_SetDouble(e, "Rk" + n, r.Rk[i]);
        ZVDOM_SetDouble(e, "KLED" + n, r.KLED[i]);
        ZVDOM_SetDouble(e, "rRd" + n, r.rel[i]);
        ZVDOM_SetString(e, "DirName" + n, r.names[i]);
        ZVDOM_SetDouble(e, "kmod" + n, r.kmod[i]);
        ZVDOM_SetInt(e, "RdRule" + n, r.rule[i]);
        u = std::max(u, r.rel[i]);
    }
    ZVDOM_SetDouble(e, "gM", r.gammaM);
    ZVDOM_SetInt(e, "KLED_Rdv", r.KLEDsup);
    ZVDOM_SetDouble(e, "rRdv", r.relSup);
    // the combined check of a screw counts as much as each direction
    u = std::max(u, r.relSup);
    ZVDOM_SetInt(e, "konst", constant ? 1 : 0);
    for (int j = 0; j <= m_loadCases; ++j) {
        const ZVHANDLE set = SetElement(j);
        ZVDOM_SetInt(set, "v11", uplift ? 1 : 0);
        ZVDOM_SetInt(set, "v12", horizontal ? 1 : 0);
    }
    return u;
}

namespace {

// The rafter's net section under the anchor in one load case.
struct SNet {
    double an = 0, in = 0, wn = 0, sigma = 0, rel = -1, tau = 0, relTau = -1;
    // eq. 6.17/6.19's axial stress and what its strengths are made of
    double sigmaN = 0, kmod = 0, gammaM = 0, ft0d = 0, fc0d = 0, fmd = 0;
};

// The net section's values into a load case's set, with the rafter's size factors k_h and its
// characteristic strengths without them, which the document prints beside the design strengths.
void WriteNetSection(ZVHANDLE set, const SNet& net, const CBauteil& rafter) {
    const std::pair<const char*, double> values[] = {{"v40", net.an},
                                                     {"v41", net.in},
                                                     {"v42", net.wn},
                                                     {"v44", net.sigma},
                                                     {"v46", net.rel},
                                                     {"NetSigmaN", net.sigmaN},
                                                     {"NetKmod", net.kmod},
                                                     {"NetGammaM", net.gammaM},
                                                     {"NetKhT", rafter.KhZug},
                                                     {"NetKhM", rafter.KhBieg},
                                                     {"NetFt0k", rafter.ZulZugP / rafter.KhZug},
                                                     {"NetFc0k", rafter.ZulDruckP},
                                                     {"NetFmk", rafter.ZulBieg / rafter.KhBieg},
                                                     {"NetFt0d", net.ft0d},
                                                     {"NetFc0d", net.fc0d},
                                                     {"NetFmd", net.fmd}};
    for (const auto& [key, value] : values) ZVDOM_SetDouble(set, key, value);
}

}  // namespace

bool CDachAnker::NetSectionResults(double w, double& u) {
    const double b = m_rafter.b.GetValue();
    // fasteners as wide as the rafter leave no net section to check
    if (!(w >= 0) || !(w < b)) {
        m_failure = da::AnchorText("Die Verbindungsmittel der Verankerung sind so breit wie der Sparren.");
        return false;
    }
    const double bn = b - w;
    const da::SSide& side = da::kSideTable[m_side];
    const char* const* forces = m_roofModule ? side.detailForces : side.pointForces;
    const auto setOf = [&](int j) -> ZVHANDLE {
        const ZVHANDLE lf = ZVDOM_FindFirstChild(m_result, "LF_" + std::to_string(j));
        if (lf == 0) return 0;
        return m_side == 1 ? da::ChildOrNew(lf, "links") : m_side == 2 ? da::ChildOrNew(lf, "rechts") : lf;
    };
    SNet stress, shear;
    int stressCase = 0, shearCase = 0;
    for (int j = 1; j <= m_loadCases; ++j) {
        const ZVHANDLE set = setOf(j);
        const ZVHANDLE lc = ZVDOM_FindFirstChild(m_loads, "lasten_" + std::to_string(j - 1));
        SLoad l;
        if (set == 0 || lc == 0 || !ReadLoad(j - 1, l)) {
            if (!m_failure.empty()) return false;
            continue;
        }
        // the net section below the notch (depth h_n) less the anchor's width, under the case's
        // N and M: EN 1995-1-1, 6.2.3 (eq. 6.17) in tension, 6.2.4 (eq. 6.19) in compression
        SNet net;
        const double hn = ZVDOM_GetDouble(set, "v39");
        const double n = ReadCDouble(lc, forces[0]).GetValue();
        const double m = forces[1] != nullptr ? ReadCDouble(lc, forces[1]).GetValue() : 0.0;
        const vlbk::Section section = vlbk::RectangleReducedWidth(b, hn, w);
        net.an = section.area;
        net.in = section.inertia;
        net.wn = section.modulus;
        net.sigma = vlbk::BendingStress(std::fabs(m), net.wn);
        net.sigmaN = vlbk::AxialStress(n, net.an);
        net.kmod = l.kmod1;
        net.gammaM = l.gammaM1;
        net.ft0d = vlbk::DesignValue(l.kmod1, m_rafter.ZulZugP, l.gammaM1);
        net.fc0d = vlbk::DesignValue(l.kmod1, m_rafter.ZulDruckP, l.gammaM1);
        net.fmd = vlbk::DesignValue(l.kmod1, m_rafter.ZulBieg, l.gammaM1);
        net.rel = vlbk::InteractionNM(net.sigmaN, net.sigma, net.ft0d, net.fc0d, net.fmd);
        // shear 1.5 V/(k_cr b h_n) (eq. 6.13a, 6.60) on the net width: the gross stress times b/b_n
        net.tau = ZVDOM_GetDouble(set, "v45") * b / bn;
        net.relTau = ZVDOM_GetDouble(set, "v47") * b / bn;
        WriteNetSection(set, net, m_rafter);
        ZVDOM_SetDouble(set, "v45", net.tau);
        ZVDOM_SetDouble(set, "v47", net.relTau);
        if (!(net.rel <= stress.rel)) {
            stress = net;
            stressCase = j;
        }
        if (!(net.relTau <= shear.relTau)) {
            shear = net;
            shearCase = j;
        }
    }
    ZVDOM_SetDouble(m_anchorResult, "bn", bn);
    // the envelope holds each check's governing case, whose forces the document prints beside it
    if (const ZVHANDLE set = setOf(0); set != 0 && stressCase > 0) {
        WriteNetSection(set, stress, m_rafter);
        ZVDOM_SetDouble(set, "v45", shear.tau);
        ZVDOM_SetDouble(set, "v47", shear.relTau);
        ZVDOM_SetInt(m_result, side.governing[0], stressCase);
        ZVDOM_SetInt(m_result, side.governing[1], shearCase);
        u = std::max({u, stress.rel, shear.relTau});
    }
    return true;
}

void CDachAnker::Draw2D(CPlotarin2D* graph, bool front) {
    if (graph == nullptr) return;
    if (!IsScrews()) {
        m_part.Draw2D(graph, front, 1.0);
        return;
    }
    double v[6] = {};
    m_group.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    double length = v[2];
    // a screw of no product has no catalogue length: the shortest of its series through the
    // rafter below the notch (drawn 20 high where it has no height), else that depth itself
    const double h = m_rafter.h.GetValue();
    const double below = (h > 0 && std::isfinite(h) ? h : 20.0) - m_notchDepth;
    if (!(length > 0)) length = m_group.GetScrewLength(below, 2 * m_group.GetRadius());
    if (!(length > 0)) length = below;
    // the shank along the screw's axis and its head across it at the rafter's top face, dark
    // over the members' colour, so that place and direction read in the document's picture
    constexpr COLORREF kBlack = 0;
    graph->SetPen(kBlack, 2, 0, FALSE);
    graph->DrawLine(0, 0, std::isfinite(length) ? std::max(length, 0.0) : 0.0, 0);
    // half the head's diameter; a screw of no product drawn with a 1 cm head
    double head = v[1] > 0 && std::isfinite(v[1]) ? v[1] / 2 : 2 * m_group.GetRadius();
    if (!(head > 0) || !std::isfinite(head)) head = 0.5;
    graph->DrawLine(0, -head, 0, head);
}

void CDachAnker::Draw3D(CPlotarin3D* graph) {
    if (graph == nullptr) return;
    if (!IsScrews()) {
        m_part.Draw3D(graph, 1.0, false);
        return;
    }
    m_group.SetDraw3DFastenersOnly(1);
    m_group.SetTextColor(static_cast<int>(theColorTable[1]));
    m_group.Alpha = 0;
    m_group.SetVersatz(0);
    m_group.SetPosition(0, 0, 0, true, true);
    // the screws sit halfway along their way through the rafter (below its notch) and the purlin
    const double hr = m_rafter.h.GetValue();
    const double y = (hr + da::AcrossPurlin(m_rafter, m_purlin) - m_notchDepth) / 2 - (hr - m_notchDepth);
    m_group.Draw3D(graph, 0, 0, std::isfinite(y) ? y : 0.0, false);
}

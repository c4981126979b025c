// The formed part's calculation: the formula variables, the resistances of one fastener
// count from the series file, the search for the smallest sufficient count and the decisive
// result over the load cases. The resistances are the file's; the utilisation of a
// direction is its design force over its design resistance.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "connection/design/design_helpers.h"
#include "connection/design/formed_part.h"
#include "platform/velbrack/kernel/axial_rules.h"
#include "platform/velbrack/kernel/materials.h"

namespace {

// A utilisation for a force that has no resistance to hold against.
constexpr double kNoResistance = 999.0;

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Direction labels may carry commas, while the names in "extVar" elements are compared without
// them: a label "F1,d" is found by the name "F1d".
std::string WithoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// The direction k of a load case's result becomes the decisive one.
void TakeDirection(const CFormedPartResult& r, std::size_t k, int kled, CFormedPartResult& decisive) {
    decisive.Rd[k] = r.Rd[k];
    decisive.Rk[k] = r.Rk[k];
    decisive.rel[k] = r.rel[k];
    decisive.KLED[k] = kled;
    decisive.Fd[k] = r.Fd[k];
    decisive.kmod[k] = r.kmod[k];
    decisive.rule[k] = r.rule[k];
    // γ_M is held once for the whole result, not per direction, so the direction taken last sets
    // it.
    decisive.gammaM = r.gammaM;
}

}  // namespace

// A value stands either in a child element `name` with an "exp" formula or as a plain attribute of
// `element`; the formula wins where both exist. `failed` comes back for a formula that is too
// long, does not evaluate or is not finite, and each caller picks it by meaning: 0 for a
// resistance, kNoResistance for a superposition, -1 for a local variable that is then left
// undefined.
double CFormedPart::Formula(ZVHANDLE element, const char* name, double failed) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(element, name);
    if (child != 0 && ZVDOM_DoesAttributeExist(child, "exp")) {
        const std::string text = ZVDOM_GetString(child, "exp");
        double value = 0;
        // The length is tested first, so the parser never sees a formula longer than kMaxFormula.
        if (text.size() > kMaxFormula || !m_parser.Evaluate(text, &value) || !std::isfinite(value))
            return failed;
        return value;
    }
    const double value = ZVDOM_GetDouble(element, name);
    return std::isfinite(value) ? value : failed;
}

// Rebuilds the parser's whole variable table for one element; nothing set for an earlier element
// survives. It must therefore run again before the formulas of another element are evaluated, and
// after each change of the fastener counts, which go in as nF1 and nF2. Widths and heights are
// multiplied by ten (12 becomes 120) and the angle wN goes from degrees to radians.
void CFormedPart::SetVariables(ZVHANDLE element, bool vertical) {
    m_parser.RemoveAllVariables();
    auto set = [this](const std::string& name, double value, const char* description = nullptr) {
        m_parser.SetVariable(name, description ? description : name, "", value);
    };
    // A main member of Kat 1 gives its `to` as the height hH instead of its h.
    const double hH = m_main.Kat == 1 ? m_main.to : m_main.h.GetValue();
    // The files' formulas divide by 1.3: their k_mod carries γ_M of connections.
    set("kmod1", conndesign::ConnectionKmod(m_norm, m_nad, m_kmod1));
    set("kmod2", conndesign::ConnectionKmod(m_norm, m_nad, m_kmod2));
    set("kled", m_kled);
    set("bH", 10 * m_main.b.GetValue());
    set("hH", 10 * hH);
    set("bN", 10 * m_secondary.b.GetValue());
    set("hN", 10 * m_secondary.h.GetValue());
    set("wN", m_secondary.WinkG.GetValue() * std::numbers::pi / 180.0);
    set("rho1", m_main.rho);
    set("rho2", m_secondary.rho);
    set("nF1", m_selection.nF1);
    set("nF2", m_selection.nF2);
    set("eclass", m_eclass);
    set("vertical", vertical ? 1 : 0, "vert");
    // The order has to match the component order of m_signed, since both are read with the same
    // index.
    static const char* const kSigned[6] = {"F1SignedRd", "H1SignedRd", "H2SignedRd",
                                           "MxSignedRd", "MySignedRd", "MzSignedRd"};
    for (std::size_t k = 0; k < 6; ++k) set(kSigned[k], m_signed[k] ? 1 : 0);
    // The element's own definitions come last because their formulas may use the variables set
    // above.
    DefineVariables(element);
}

// The children are taken in document order, so a "locVar" formula can use only what was set before
// it. An "intVar" takes its number from the selected type, a "locVar" from its own formula, and an
// "extVar" from the result in m_current.
void CFormedPart::DefineVariables(ZVHANDLE element) {
    int walked = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c != 0 && walked < kMaxElements;
         c = ZVDOM_GetNextChild(c), ++walked) {
        const std::string kind = ZVDOM_GetElementName(c);
        const std::string name = ZVDOM_GetString(c, "name");
        if (name.empty()) continue;
        if (kind == "intVar") {
            m_parser.SetVariable(name, name, "", TypeDouble(name.c_str()));
        } else if (kind == "locVar") {
            // -1 marks failure here, so a formula that yields exactly -1 leaves the variable
            // undefined as well.
            const double v = Formula(c, "formula", -1.0);
            if (v != -1.0) m_parser.SetVariable(name, name, "", v);
        } else if (kind == "extVar") {
            // The first direction whose label matches supplies three variables: for the name F1
            // these are F1 (the force), RdF1 and relRdF1. The labels come from EvaluateResistances
            // and the utilisations from UsePair, which is why UsePair evaluates the superposition
            // only after both.
            for (int i = 0; i < kDirections; ++i) {
                if (WithoutCommas(m_current.names[At(i)]) != name) continue;
                int k = i;
                // A positive part whose negative twin has the same label and the higher
                // utilisation stands for both.
                if (i < 6 && m_current.names[At(i + 6)] == m_current.names[At(i)] &&
                    m_current.rel[At(i + 6)] > m_current.rel[At(i)])
                    k = i + 6;
                // With utilisations of 0.2 in direction 0 and 0.7 in direction 6 under one label,
                // k is 6 and all three values come from the negative part.
                m_parser.SetVariable(name, name, "", std::fabs(m_current.Fd[At(k)]));
                m_parser.SetVariable("Rd" + name, "Rd" + name, "", m_current.Rd[At(k)]);
                m_parser.SetVariable("relRd" + name, "relRd" + name, "", m_current.rel[At(k)]);
                break;
            }
        }
    }
}

// Fills R_k and R_d of m_current for the counts now in m_selection. Both start at -1, which means
// "the type does not take this direction"; a direction that no "value" reaches keeps that mark,
// and UsePair tells it from a resistance of 0.
void CFormedPart::EvaluateResistances() {
    SetVariables(m_type, false);
    m_current.Rk.fill(-1);
    m_current.Rd.fill(-1);
    int forces = 0;
    for (ZVHANDLE f = ZVDOM_FindFirstChild(m_type, "force"); f != 0 && forces < kMaxElements;
         f = ZVDOM_FindNextChild(f, "force"), ++forces) {
        // A bit mask with bit i for direction i: 65 = 1 + 64 sets bits 0 and 6, the positive and
        // the negative part of F1.
        const std::int64_t directions = ZVDOM_GetInt(f, "directions");
        const std::string name = ZVDOM_GetString(f, "name");
        int values = 0;
        for (ZVHANDLE v = ZVDOM_FindFirstChild(f, "value"); v != 0 && values < kMaxElements;
             v = ZVDOM_FindNextChild(v, "value"), ++values) {
            // A resistance that does not evaluate counts as none at all (0), never as
            // "does not apply".
            const double fc = Formula(v, "fc", 0.0);
            // The file's formula answers -1 where this value does not apply, so the value neither
            // limits the direction nor names it.
            if (fc == -1.0) continue;
            const double fd = Formula(v, "fd", 0.0);
            for (int i = 0; i < kDirections; ++i) {
                if (((directions >> i) & 1) == 0) continue;
                m_current.names[At(i)] = name;
                // The first value replaces the -1 mark, since a minimum with -1 would never let go
                // of it; further values can only lower the result. R_k and R_d are lowered
                // separately and may stem from different values: (10, 6) and (8, 7) give R_k 8 and
                // R_d 6.
                if (m_current.Rk[At(i)] == -1.0) {
                    m_current.Rk[At(i)] = fc;
                    m_current.Rd[At(i)] = fd;
                } else {
                    m_current.Rk[At(i)] = std::min(m_current.Rk[At(i)], fc);
                    m_current.Rd[At(i)] = std::min(m_current.Rd[At(i)], fd);
                }
            }
        }
    }
    NameDesignRules();
}

// The rule is inferred from the finished numbers, because the file gives only formulas. With γ_M
// 1.3 and k_mod 0.8, R_k 13 and R_d 8 name the timber rule, while R_d 13 names the design value.
void CFormedPart::NameDesignRules() {
    m_current.gammaM = vlbk::FastenerPartialFactor(m_norm, m_nad);
    // the catalogue's formulas take either member's k_mod: the one whose R_d the kernel's rule
    // gives names the row
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    for (int i = 0; i < kDirections; ++i) {
        const auto k = At(i);
        const double rk = m_current.Rk[k], rd = m_current.Rd[k];
        m_current.kmod[k] = 0;
        m_current.rule[k] = CFormedPartResult::kCatalogueRule;
        // Neither a direction that does not apply (-1) nor a zero resistance has a ratio to
        // recognise, so the catalogue rule stays.
        if (rk <= 0) continue;
        // The main member's k_mod is tried first and names the row when both members have the same
        // one.
        for (const double kmod : {m_kmod1, m_kmod2}) {
            if (kmod > 0 && same(rd, vlbk::ConnectionDesignResistance(rk, kmod, m_norm, m_nad))) {
                m_current.kmod[k] = kmod;
                m_current.rule[k] = CFormedPartResult::kTimberRule;
                break;
            }
        }
        // Tested only after the timber rule, which keeps precedence if k_mod / γ_M happens to be
        // 1.
        if (m_current.rule[k] == CFormedPartResult::kCatalogueRule && same(rd, rk))
            m_current.rule[k] = CFormedPartResult::kDesignValueRule;
    }
}

// Evaluates one pair of counts completely: resistances, utilisations, then superposition. It
// returns true when everything is at most 1. After a pair that is merely overloaded, the counts
// and m_current stay as tried, so the caller sees the last pair's utilisations; the previous
// counts return only when a force acts in a direction the type does not take.
bool CFormedPart::UsePair(int c1, int c2) {
    const int previous1 = m_selection.nF1, previous2 = m_selection.nF2;
    m_selection.nF1 = c1;
    m_selection.nF2 = c2;
    EvaluateResistances();
    bool usable = true;
    for (int i = 0; i < kDirections; ++i) {
        const auto k = At(i);
        // Separates the mark -1 from a true resistance of 0, which is handled below as a
        // resistance that holds nothing.
        if (m_current.Rk[k] < -0.01) {
            // A force in a direction the type does not take: the utilisation says so.
            m_current.rel[k] = std::fabs(m_current.Fd[k]) > 0.01 ? kNoResistance : 0.0;
            // The loop goes on after this, so that the utilisations of all directions are filled
            // even for an unusable pair.
            if (std::fabs(m_current.Fd[k]) > 0.01) usable = false;
            continue;
        }
        // Forces up to 0.01 count as negligible and cannot fail for want of a resistance. Above
        // that, a force of 5 against 10 gives 0.5, and against 0 it gives kNoResistance.
        const double fd = std::fabs(m_current.Fd[k]);
        const double rd = m_current.Rd[k];
        // A design resistance that is not positive carries no force: a negative one must not
        // give a negative (passing) utilisation.
        m_current.rel[k] = fd <= 0.01 ? (rd > 0 ? fd / rd : 0.0) : (rd < 0.001 ? kNoResistance : fd / rd);
    }
    if (!usable) {
        m_selection.nF1 = previous1;
        m_selection.nF2 = previous2;
        return false;
    }
    // -1 stands for "no superposition applies" and passes the final comparison with 1.
    m_current.relSup = -1;
    const ZVHANDLE common = ZVDOM_FindFirstChild(m_root, "common");
    const ZVHANDLE superpos = common != 0 ? ZVDOM_FindFirstChild(common, "superpos") : 0;
    if (superpos != 0) {
        // The table is rebuilt for the superposition so that its "extVar" children pick up the
        // utilisations just computed.
        SetVariables(superpos, false);
        int walked = 0;
        for (ZVHANDLE v = ZVDOM_FindFirstChild(superpos, "value"); v != 0 && walked < kMaxElements;
             v = ZVDOM_FindNextChild(v, "value"), ++walked) {
            // A superposition that does not evaluate fails the pair.
            const double sup = Formula(v, "sup", kNoResistance);
            if (sup == -1.0) continue;
            // Of several superposition formulas the largest result governs.
            m_current.relSup = m_current.relSup == -1.0 ? sup : std::max(m_current.relSup, sup);
        }
    }
    // Each direction has to hold on its own before the superposition decides.
    for (const double r : m_current.rel)
        if (r > 1.0) return false;
    return m_current.relSup <= 1.0;
}

// Tries pairs of counts until UsePair accepts one. An ordinary type counts up from the current
// count, at least the file's minimum: with minimum 4, maximum 10 and current count 6 it tries 6 to
// 10, so counts do not shrink from one load case to the next. A type with "Teil" set counts down
// instead, from the current count, at most the maximum, to the minimum.
bool CFormedPart::SearchFastenerCounts() {
    auto count = [this](const char* key) { return std::clamp(TypeInt(key), 0, kMaxCount); };
    const int min1 = count("minnF1"), min2 = count("minnF2");
    int max1 = count("maxnF1"), max2 = count("maxnF2");
    // For a pencil type the caller's maximum replaces the file's for both members.
    if (IsPencil()) max1 = max2 = std::clamp(m_selection.maxCount, 0, kMaxCount);
    const bool partial = TypeInt("Teil") != 0;
    const int step = partial ? -1 : 1;
    const int nF1 = std::clamp(m_selection.nF1, 0, kMaxCount),
              nF2 = std::clamp(m_selection.nF2, 0, kMaxCount);
    const int start1 = partial ? std::min(nF1, max1) : std::max(nF1, min1);
    const int start2 = partial ? std::min(nF2, max2) : std::max(nF2, min2);
    const int end1 = partial ? min1 : max1, end2 = partial ? min2 : max2;
    auto inRange = [step](int c, int end) { return step > 0 ? c <= end : c >= end; };
    // An empty range of either member finds no count: never a success without a check, and
    // every force stands without a resistance.
    if (!inRange(start2, end2) || !inRange(start1, end1)) {
        // UsePair does not run here, so the utilisations are set by hand; otherwise those of an
        // earlier evaluation would remain.
        for (std::size_t k = 0; k < m_current.rel.size(); ++k) {
            m_current.Rd[k] = 0;
            m_current.rel[k] = std::fabs(m_current.Fd[k]) > 0.01 ? kNoResistance : 0.0;
        }
        return false;
    }
    int pairs = 0;
    // The first member's count runs fastest: for 4 to 5 and 2 to 3 the order is (4,2), (5,2),
    // (4,3), (5,3).
    for (int c2 = start2; inRange(c2, end2); c2 += step) {
        for (int c1 = start1; inRange(c1, end1); c1 += step) {
            // Two full ranges of 0 to 200 would make 40401 pairs, hence the separate bound. With
            // an explicit selection the answer is true even if no pair passed; the utilisations in
            // m_current then show the overload.
            if (++pairs > kMaxPairs) return m_explicit;
            if (UsePair(c1, c2)) return true;
        }
    }
    return m_explicit;
}

// Starts a new series of load cases. The selected type stays, but the signed-direction flags are
// cleared and have to be set again afterwards.
void CFormedPart::ResetResults() {
    m_current.Reset();
    m_decisive.Reset();
    m_selection.spareInt = m_selection.nF1 = m_selection.nF2 = 0;
    m_signed.fill(false);
    m_history.clear();
}

// Handles one load case; call it once per case after ResetResults. The type and counts reached by
// one call are the starting point of the next, and m_decisive collects the governing values across
// the calls. Without a selected type nothing changes.
void CFormedPart::Calculate(const std::array<double, 6>& forces, double kmod1, double kmod2, double gammaM1,
                            double gammaM2, int kled, int eclass) {
    if (m_type == 0) return;
    m_forces = forces;
    for (double& f : m_forces)
        if (!std::isfinite(f)) f = 0;
    // The horizontal forces, and likewise the first two moments, are merged into one resultant: 3
    // and 4 become 5 in the first component and 0 in the second. The sign is lost, so only the
    // positive direction is loaded.
    if (m_selection.nurH != 0) {
        m_forces[1] = std::hypot(m_forces[1], m_forces[2]);
        m_forces[3] = std::hypot(m_forces[3], m_forces[4]);
        m_forces[2] = m_forces[4] = 0;
    }
    m_kmod1 = kmod1;
    m_kmod2 = kmod2;
    m_gammaM1 = gammaM1;
    m_gammaM2 = gammaM2;
    m_eclass = eclass;
    // The formulas see class 5 as class 3, while the history and the decisive classes keep the
    // class passed in.
    m_kled = kled == 5 ? 3 : kled;
    const std::string previousType = m_selection.type;
    const int previous1 = m_selection.nF1, previous2 = m_selection.nF2;
    std::array<double, kDirections> fd{};
    // Each component is split into two magnitudes of which at most one is non-zero: -7 in the
    // first gives fd[0] = 0 and fd[6] = 7.
    for (std::size_t i = 0; i < 6; ++i) {
        fd[i] = std::max(0.0, m_forces[i]);
        fd[i + 6] = std::fabs(std::min(0.0, m_forces[i]));
    }
    m_current.Fd = fd;
    if (m_explicit) {
        SearchFastenerCounts();
    } else {
        // Without an explicit type the search moves on to the following types in file order until
        // one suffices; if none does, the last one stays selected. It never moves back, so a later
        // load case begins at the type reached here.
        for (int walked = 0; m_type != 0 && walked < kMaxElements; ++walked) {
            // Counts found for the previous type say nothing about the next one, whose search
            // starts from its own limits.
            if (walked > 0) m_selection.nF1 = m_selection.nF2 = 0;
            const bool found = SearchFastenerCounts();
            m_selection.type = ZVDOM_GetString(m_type, "typeName");
            if (found) break;
            const ZVHANDLE next = ZVDOM_FindNextChild(m_type, "type");
            if (next == 0) break;
            m_type = next;
        }
    }
    const bool sameChoice =
        m_selection.type == previousType && m_selection.nF1 == previous1 && m_selection.nF2 == previous2;
    // Only a strictly higher utilisation replaces a decisive value, so on a tie the earlier load
    // case keeps its class. Labels are taken over regardless of utilisation.
    auto merge = [this](const CFormedPartResult& r, int caseKled) {
        for (int i = 0; i < kDirections; ++i) {
            const auto k = At(i);
            if (r.rel[k] > m_decisive.rel[k]) TakeDirection(r, k, caseKled, m_decisive);
            if (!r.names[k].empty()) m_decisive.names[k] = r.names[k];
        }
        if (r.relSup > m_decisive.relSup) {
            m_decisive.relSup = r.relSup;
            m_decisive.KLEDsup = caseKled;
        }
    };
    if (sameChoice || previousType.empty()) {
        merge(m_current, kled);
    } else {
        // Another type or count: the earlier load cases are checked again with it, so that
        // the decisive values hold for every load case, not only for this one.
        const CFormedPartResult current = m_current;
        // The old decisive values belong to another type or count, so they are dropped and rebuilt
        // from this load case before the earlier ones are merged in.
        m_decisive = current;
        m_decisive.KLED.fill(kled);
        m_decisive.KLEDsup = kled;
        for (const SCase& earlier : m_history) {
            m_current.Fd = earlier.fd;
            // The counts are fixed here and the return value is not needed: a case that fails
            // shows in the utilisations merged next.
            UsePair(m_selection.nF1, m_selection.nF2);
            merge(m_current, earlier.kled);
        }
        // UsePair has overwritten m_current with earlier cases; the present case's result is put
        // back.
        m_current = current;
    }
    // The forces are stored after the resultants were formed, so a later check can use them
    // directly.
    if (m_history.size() < static_cast<std::size_t>(kMaxElements)) m_history.push_back({fd, kled});
    m_decisive.producer = ZVDOM_GetString(m_root, "producer");
    if (!IsPencil()) {
        m_decisive.VMTyp1 = ZVDOM_GetString(m_type, "VMTyp1");
        m_decisive.VMTyp2 = ZVDOM_GetString(m_type, "VMTyp2");
    }
}

// The resistances passed in are those of one screw; direction 0 holds the axial values and
// direction 1 the lateral ones. The return value says that the count rose above its start, not
// that the screws suffice.
bool CFormedPart::SearchScrewCount(double lateralForce, double axialForce, double lateralResistance,
                                   double axialResistance, int kled) {
    const double a = std::isfinite(lateralForce) ? lateralForce : 0;
    const double x = std::isfinite(axialForce) ? axialForce : 0;
    const double b = std::isfinite(lateralResistance) ? lateralResistance : 0;
    const double c = std::isfinite(axialResistance) ? axialResistance : 0;
    m_current.Rd[0] = c;
    m_current.Rd[1] = b;
    // A resistance that is not positive carries nothing: a force against it fails.
    auto ratio = [](double force, double resistance) {
        if (std::fabs(force) <= 0) return 0.0;
        return resistance > 0 ? std::fabs(force) / resistance : kNoResistance;
    };
    // These are the utilisations of a single screw; the loop divides them by the group's effective
    // numbers. With 1.5 axial and 1.0 lateral, two screws give 1.5 / 1.87 = 0.80 and 0.50, and
    // 0.80² + 0.50² = 0.90 passes.
    const double rel0 = ratio(x, c), rel1 = ratio(a, b);
    m_current.relSup = rel0 * rel0 + rel1 * rel1;
    const int limit = std::clamp(m_selection.maxCount, 0, kMaxCount);
    // The search starts at the count earlier load cases needed, and at one screw at least.
    const int start = std::max(1, std::min(m_selection.nF1, kMaxCount));
    int accepted = start;
    for (int n = start; n <= limit; ++n) {
        // along the shanks the group carries n_ef = n^0.9 screws (EN 1995-1-1, 8.7.2(8))
        const double nef = vlbk::AxialEffectiveNumber(n);
        const double r0 = rel0 / nef, r1 = rel1 / n, s = r0 * r0 + r1 * r1;
        // The limit is accepted even when it does not suffice; its utilisation above 1 then
        // reports the failure.
        if ((r0 <= 1 && r1 <= 1 && s <= 1) || n == limit) {
            accepted = n;
            m_selection.nF1 = n;
            m_selection.nF2 = 0;
            m_current.rel[0] = r0;
            m_current.rel[1] = r1;
            m_current.relSup = s;
            m_current.Rd[0] = vlbk::ScrewGroupAxialResistance(c, n);
            m_current.Rd[1] = n * b;
            break;
        }
    }
    const bool grown = accepted > start;
    // A grown count replaces the decisive values even at a lower utilisation, because the old ones
    // belong to fewer screws.
    if (rel0 > m_decisive.rel[0] || grown) {
        m_decisive.Rd[0] = m_current.Rd[0];
        m_decisive.Rk[0] = m_current.Rk[0];
        m_decisive.rel[0] = m_current.rel[0];
        m_decisive.Fd[0] = x;
        m_decisive.KLED[0] = kled;
    }
    if (rel1 > m_decisive.rel[1] || grown) {
        m_decisive.Rd[1] = m_current.Rd[1];
        m_decisive.Rk[1] = m_current.Rk[1];
        m_decisive.rel[1] = m_current.rel[1];
        m_decisive.Fd[1] = a;
        m_decisive.KLED[1] = kled;
    }
    if (m_current.relSup > m_decisive.relSup || grown) {
        m_decisive.relSup = m_current.relSup;
        m_decisive.KLEDsup = kled;
    }
    return grown;
}

// Takes the highest and lowest y from the areas and lines of the file's front and side views. Both
// start at 0, so the origin always lies within the extent.
double CFormedPart::GetVerticalExtent(double& ymax, double& ymin) {
    ymax = ymin = 0;
    ReadSeriesAside(m_selection.series, [&] {
        // ReadSeriesAside clears the type handle, so the type has to be looked up again in the
        // document just opened; the selection's own handle returns afterwards.
        m_type = TypeElement(m_selection.type);
        const ZVHANDLE common = ZVDOM_FindFirstChild(m_root, "common");
        for (const char* view : {"geo2DF", "geo2DS"}) {
            const ZVHANDLE g = common != 0 ? ZVDOM_FindFirstChild(common, view) : 0;
            if (g == 0 || m_type == 0) continue;
            SetVariables(g, false);
            auto take = [&](double y) {
                ymax = std::max(ymax, y);
                ymin = std::min(ymin, y);
            };
            int walked = 0;
            for (ZVHANDLE e = ZVDOM_GetFirstChild(g); e != 0 && walked < kMaxElements;
                 e = ZVDOM_GetNextChild(e), ++walked) {
                const std::string kind = ZVDOM_GetElementName(e);
                if (kind == "area") {
                    for (const char* key : {"y1", "y2", "y3"}) take(Formula(e, key, 0));
                    // The fourth corner counts only for an area with n = 4; the 0 used otherwise
                    // cannot widen the extent.
                    take(ZVDOM_GetInt(e, "n") == 4 ? Formula(e, "y4", 0) : 0.0);
                } else if (kind == "line") {
                    take(Formula(e, "y1", 0));
                    take(Formula(e, "y2", 0));
                }
            }
        }
    });
    // Scales the file's lengths down by ten: -120 to 80 becomes -12 to 8.
    ymax /= 10;
    ymin /= 10;
    return ymax;
}

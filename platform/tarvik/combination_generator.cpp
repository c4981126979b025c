// The combination rules (EN 1990):
//   fundamental "Ed"        6.4.3.2 (6.10): γG,sup·G (or γG,inf·G) + γP·P + γQ·Q1 + Σ γQ·ψ0,i·Qi
//   accidental "Ed,A"       6.4.3.3 (6.11b): G + P + Ad + ψ1,1·Q1 + Σ ψ2,i·Qi (SIA: ψ2,1·Q1)
//   characteristic "Ed,rare" 6.5.3 (6.14b): G + P + Q1 + Σ ψ0,i·Qi
//   frequent "Ed,frequ"     6.5.3 (6.15b): G + P + ψ1,1·Q1 + Σ ψ2,i·Qi
//   infrequent              G + P + ψ0,1·Q1 + Σ ψ1,i·Qi (ψ0 in place of ψ1,infq)
//   quasi-permanent         6.5.3 (6.16b): G + P + Σ ψ2,i·Qi
//   EQU, STR/GEO            as (6.10) with the factors of the load case's set
//   GEO-3                   G + P + 1.3·Q1 + Σ 1.3·ψ0,i·Qi
//   fire                    G + P + ψ1,1·Q1 + Σ ψ2,i·Qi, or G + P + Σ ψ2,i·Qi
//   seismic "Ed,AE"         6.4.3.4 (6.12b): G + P + AEd + Σ ψ2,i·Qi
// "DIN 18800" (DIN 18800-1, 7.2.2) forms either the leading variable action alone or all
// variable actions with ψ = 0.9.
//
// Order: accidental (seismic) load case outermost, then the leading choice (permanent
// actions only first, then each variable action in action order), then the accompanying
// actions as an odometer (last action fastest, "absent" first), permanent patterns
// innermost (unfavourable first).
#include "platform/tarvik/combination_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/win/format.h"

namespace tarvik {

namespace {

struct PermanentAction {
    std::vector<int> loadCases;
    bool withFavourable = false;
};

struct VariableAction {
    std::vector<int> loadCases;
    Psi psi{};
    bool mayBeAbsent = false;
    bool alternative = false;  // group 2: one load case per combination
};

struct Resolved {
    std::vector<PermanentAction> permanent;
    std::vector<int> prestress;
    std::vector<VariableAction> variable;
    std::vector<int> accidental;
    std::vector<int> seismic;
};

// Which ψ a role takes; kPsiNone: the factor is γ alone.
enum PsiChoice { kPsiNone = -1, kPsi0 = 0, kPsi1 = 1, kPsi2 = 2 };

double PickPsi(const Psi& psi, int choice) {
    switch (choice) {
        case kPsi0:
            return psi.psi0;
        case kPsi1:
            return psi.psi1;
        case kPsi2:
            return psi.psi2;
        default:
            return 1.0;
    }
}

struct KindRule {
    bool leading;
    int leadPsi;
    int accompanyingPsi;
    int outerGroup;  // -1, or the group whose load cases take turns outermost
};
constexpr KindRule kKindRules[kKindCount] = {
    {true, kPsiNone, kPsi0, -1},         // Ed
    {true, kPsi1, kPsi2, kAccidental},   // Ed,A
    {true, kPsiNone, kPsi0, -1},         // Ed,rare
    {true, kPsi1, kPsi2, -1},            // Ed,frequ
    {true, kPsi0, kPsi1, -1},            // Ed,nonfrequ
    {false, kPsiNone, kPsi2, -1},        // Ed,perm
    {true, kPsiNone, kPsi0, -1},         // EQU LF1
    {true, kPsiNone, kPsi0, -1},         // EQU LF2
    {true, kPsiNone, kPsi0, -1},         // EQU LF3
    {true, kPsiNone, kPsi0, -1},         // GEO LF1
    {true, kPsiNone, kPsi0, -1},         // GEO LF2
    {true, kPsiNone, kPsi0, -1},         // GEO LF3
    {true, kPsiNone, kPsi0, -1},         // GEO-3
    {true, kPsi1, kPsi2, -1},            // fire, leading with ψ1
    {false, kPsiNone, kPsi2, -1},        // fire, ψ2 only
    {false, kPsiNone, kPsi2, kSeismic},  // seismic
};

// One way of taking the variable actions within a kind.
struct Form {
    bool leading;       // one variable action leads (or none: permanent actions only)
    bool accompanying;  // the others accompany
    int leadPsi;
    int accompanyingPsi;
};

std::vector<Form> FormsOf(int standard, int kind) {
    const KindRule& rule = kKindRules[kind];
    if (standard == kDin18800) {
        if (kind == kFundamental || kind == kRare)
            return {{true, false, kPsiNone, kPsiNone}, {false, true, kPsiNone, kPsi0}};
        if (kind == kAccidentalKind) return {{false, true, kPsiNone, kPsi2}};
    }
    const int leadPsi = standard == kSia260 && kind == kAccidentalKind ? kPsi2 : rule.leadPsi;
    return {{rule.leading, true, leadPsi, rule.accompanyingPsi}};
}

double RoundFactor(double factor) {
    return std::round(factor * 1e4) / 1e4;
}

Resolved Resolve(Session& session) {
    Resolved resolved;
    std::map<int, std::vector<int>> loadCasesOf;
    for (const auto& [lf, action] : session.loadCases) {
        if (session.actions.count(action) == 0) {
            session.notes.push_back(Format(
                "Lastfall %d: Einwirkung %d ist nicht definiert und bleibt unberücksichtigt", lf, action));
            continue;
        }
        loadCasesOf[action].push_back(lf);
    }
    for (const auto& [number, action] : session.actions) {
        if (action.group < 0 || action.group >= kGroupCount) {
            session.notes.push_back(Format("Einwirkung %d: unbekannte Lastgruppe %d, nicht berücksichtigt",
                                           number, action.group));
            continue;
        }
        const auto found = loadCasesOf.find(number);
        if (found == loadCasesOf.end()) continue;
        const std::vector<int>& loadCases = found->second;
        switch (action.group) {
            case kPermanent:
                resolved.permanent.push_back({loadCases, action.flag != 0});
                break;
            case kPrestress:
                resolved.prestress.insert(resolved.prestress.end(), loadCases.begin(), loadCases.end());
                break;
            case kAccidental:
                resolved.accidental.insert(resolved.accidental.end(), loadCases.begin(), loadCases.end());
                break;
            case kSeismic:
                resolved.seismic.insert(resolved.seismic.end(), loadCases.begin(), loadCases.end());
                break;
            default: {
                int category = action.category;
                if (category < 0 || category >= CategoryCount(session.standard, action.group)) {
                    session.notes.push_back(Format(
                        "Einwirkung %d: unbekannte Kategorie %d, Kategorie 0 verwendet", number, category));
                    category = 0;
                }
                const Psi psi = CategoryPsi(session.standard, category, session.Variable("h", kDefaultHeight),
                                            session.Variable("psi2_kran", kDefaultPsi2Kran));
                resolved.variable.push_back({loadCases, psi, action.flag != 0, action.group == kAlternative});
                break;
            }
        }
    }
    return resolved;
}

struct Term {
    int loadCase;
    double factor;
};

class Generator {
public:
    Generator(Session& session, const Resolved& resolved) : m_session(session), m_resolved(resolved) {
        m_limit = session.maxKombi < 1 ? kDefaultMaxKombi : session.maxKombi;
    }

    void Run() {
        for (int check = 0; check < static_cast<int>(m_session.checks.size()) && !m_stopped; ++check) {
            if (!m_session.checks[static_cast<std::size_t>(check)]) continue;
            m_kind = CheckKind(m_session.standard, check);
            if (m_kind < 0) continue;
            m_seen.clear();
            RunKind();
        }
        if (m_stopped) m_session.notes.push_back(Format("Anzahl der Kombinationen auf %d begrenzt", m_limit));
    }

private:
    void RunKind() {
        const double gInf = m_session.Variable("GInfFactor", kDefaultGInfFactor);
        m_gammaQ = Gamma(m_session.standard, kVariable, m_kind, gInf).unfavourable;
        const GammaPair g = Gamma(m_session.standard, kPermanent, m_kind, gInf);
        m_gammaG = g;
        m_gammaP = Gamma(m_session.standard, kPrestress, m_kind, gInf).unfavourable;
        m_gammaA = Gamma(m_session.standard, kAccidental, m_kind, gInf).unfavourable;

        const int outerGroup = kKindRules[m_kind].outerGroup;
        std::vector<int> outer{0};  // 0: no accidental or seismic load case
        if (outerGroup == kAccidental) outer = m_resolved.accidental;
        if (outerGroup == kSeismic) outer = m_resolved.seismic;
        for (int extra : outer) {
            m_extra = extra;
            for (const Form& form : FormsOf(m_session.standard, m_kind)) {
                if (m_stopped) return;
                RunForm(form);
            }
        }
    }

    void RunForm(const Form& form) {
        const std::vector<VariableAction>& variable = m_resolved.variable;
        std::vector<Term> lead;
        if (!form.leading) {
            Accompany(lead, -1, form.accompanyingPsi);
            return;
        }
        const bool allMayBeAbsent = std::all_of(variable.begin(), variable.end(),
                                                [](const VariableAction& v) { return v.mayBeAbsent; });
        if (allMayBeAbsent) EmitPermanentPatterns(lead);
        for (std::size_t v = 0; v < variable.size() && !m_stopped; ++v) {
            const VariableAction& action = variable[v];
            const double factor = m_gammaQ * PickPsi(action.psi, form.leadPsi);
            const std::size_t options = action.alternative ? action.loadCases.size() : 1;
            for (std::size_t option = 0; option < options && !m_stopped; ++option) {
                lead.clear();
                if (action.alternative) {
                    lead.push_back({action.loadCases[option], factor});
                } else {
                    for (int lf : action.loadCases) lead.push_back({lf, factor});
                }
                if (form.accompanying)
                    Accompany(lead, static_cast<int>(v), form.accompanyingPsi);
                else
                    EmitPermanentPatterns(lead);
            }
        }
    }

    // The accompanying actions (all but `leading`) as an odometer, last action fastest.
    void Accompany(const std::vector<Term>& lead, int leading, int psiChoice) {
        struct Slot {
            const VariableAction* action;
            double factor;
            int count;  // options: "absent" first when allowed, then the present ones
            bool absentFirst;
        };
        std::vector<Slot> slots;
        for (std::size_t v = 0; v < m_resolved.variable.size(); ++v) {
            if (static_cast<int>(v) == leading) continue;
            const VariableAction& action = m_resolved.variable[v];
            const double factor = m_gammaQ * PickPsi(action.psi, psiChoice);
            // A zero factor makes every present option equal to "absent": one option only.
            if (RoundFactor(factor) == 0.0) continue;
            const int present = action.alternative ? static_cast<int>(action.loadCases.size()) : 1;
            slots.push_back({&action, factor, present + (action.mayBeAbsent ? 1 : 0), action.mayBeAbsent});
        }
        std::vector<int> index(slots.size(), 0);
        std::vector<Term> terms;
        while (!m_stopped) {
            terms = lead;
            for (std::size_t s = 0; s < slots.size(); ++s) {
                const Slot& slot = slots[s];
                int option = index[s];
                if (slot.absentFirst) {
                    if (option == 0) continue;
                    --option;
                }
                if (slot.action->alternative) {
                    terms.push_back({slot.action->loadCases[static_cast<std::size_t>(option)], slot.factor});
                } else {
                    for (int lf : slot.action->loadCases) terms.push_back({lf, slot.factor});
                }
            }
            EmitPermanentPatterns(terms);
            // Next odometer position; done when every wheel wrapped.
            std::size_t s = slots.size();
            while (s > 0) {
                --s;
                if (++index[s] < slots[s].count) break;
                index[s] = 0;
                if (s == 0) return;
            }
            if (slots.empty()) return;
        }
    }

    void EmitPermanentPatterns(const std::vector<Term>& variableTerms) {
        const std::vector<PermanentAction>& permanent = m_resolved.permanent;
        const bool favourable = KindHasFavourablePermanent(m_kind) &&
                                RoundFactor(m_gammaG.favourable) != RoundFactor(m_gammaG.unfavourable);
        std::vector<int> index(permanent.size(), 0);
        std::vector<Term> terms;
        while (!m_stopped) {
            terms = variableTerms;
            for (std::size_t p = 0; p < permanent.size(); ++p) {
                const double factor = index[p] == 0 ? m_gammaG.unfavourable : m_gammaG.favourable;
                for (int lf : permanent[p].loadCases) terms.push_back({lf, factor});
            }
            for (int lf : m_resolved.prestress) terms.push_back({lf, m_gammaP});
            if (m_extra > 0) terms.push_back({m_extra, m_gammaA});
            Emit(terms);
            std::size_t p = permanent.size();
            bool advanced = false;
            while (p > 0) {
                --p;
                const int count = favourable && permanent[p].withFavourable ? 2 : 1;
                if (++index[p] < count) {
                    advanced = true;
                    break;
                }
                index[p] = 0;
            }
            if (!advanced) return;
        }
    }

    void Emit(std::vector<Term>& raw) {
        std::vector<TarvikRuleTerm> terms;
        terms.reserve(raw.size());
        for (const Term& t : raw) {
            double factor = RoundFactor(t.factor);
            if (factor == 0.0) continue;
            if (m_session.noGammaPsi) factor = 1.0;
            terms.push_back({t.loadCase, factor});
        }
        if (terms.empty()) return;  // an all-zero vector
        std::sort(terms.begin(), terms.end(),
                  [](const TarvikRuleTerm& a, const TarvikRuleTerm& b) { return a.loadCase < b.loadCase; });
        std::string key(terms.size() * (sizeof(int) + sizeof(double)), '\0');
        char* out = key.data();
        for (const TarvikRuleTerm& t : terms) {
            std::memcpy(out, &t.loadCase, sizeof(int));
            std::memcpy(out + sizeof(int), &t.factor, sizeof(double));
            out += sizeof(int) + sizeof(double);
        }
        if (m_seen.count(key) != 0) return;
        if (static_cast<int>(m_session.combinations.size()) >= m_limit) {
            m_stopped = true;
            return;
        }
        m_seen.insert(std::move(key));
        m_session.NoteTerms(terms);
        Combination combination;
        combination.kind = KindText(m_kind);
        combination.terms = std::move(terms);
        m_session.combinations.push_back(std::move(combination));
    }

    Session& m_session;
    const Resolved& m_resolved;
    int m_limit = kDefaultMaxKombi;
    bool m_stopped = false;
    int m_kind = 0;
    int m_extra = 0;
    double m_gammaQ = 0.0;
    double m_gammaP = 1.0;
    double m_gammaA = 1.0;
    GammaPair m_gammaG{1.0, 1.0};
    std::unordered_set<std::string> m_seen;
};

}  // namespace

void FormCombinations(Session& session) {
    session.ClearCombinations();
    session.notes.clear();
    const Resolved resolved = Resolve(session);
    Generator(session, resolved).Run();
}

}  // namespace tarvik

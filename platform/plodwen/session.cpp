#include "platform/plodwen/session.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace plodwen {

namespace {

std::map<PDW_HANDLE, std::unique_ptr<Session>>& Sessions() {
    static std::map<PDW_HANDLE, std::unique_ptr<Session>> sessions;
    return sessions;
}

PDW_HANDLE g_lastHandle = 0;

using Quantity = std::function<double(const CombinationResult&)>;

// B6.1: the decisive combination of a quantity is the one with its largest value among the
// candidates, the lower index on ties, 0 without candidates.
int Decisive(const std::vector<CombinationResult>& results, const std::vector<Situation>& situations,
             bool serviceability, const Quantity& quantity) {
    int best = -1;
    double largest = 0.0;
    for (std::size_t j = 0; j < results.size(); ++j) {
        if ((situations[j] == Situation::Serviceability) != serviceability) continue;
        const double value = quantity(results[j]);
        if (best < 0 || value > largest) best = static_cast<int>(j), largest = value;
    }
    return std::max(best, 0);
}

}  // namespace

void Session::Note(const std::string& note) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

double Session::Take(double value) {
    if (!std::isfinite(value)) {
        Note("a number that is not finite was taken as 0");
        return 0.0;
    }
    if (std::abs(value) > kLargestInput) {
        Note("a number beyond 1e9 was taken as 0");
        return 0.0;
    }
    return value;
}

void Session::Calculate() {
    calculated = true;
    results.clear();
    caseForces.clear();
    caseAxial.clear();
    loadCases.clear();
    decisive.fill(0);
    const Panel panel(input);
    usable = panel.Usable();
    if (!usable) {
        Note("input unusable: " + panel.Reason());
        return;
    }

    // B6.7 load cases in the order of their first load, each with its characteristic effects.
    std::map<int, std::size_t> caseIndex;
    std::vector<std::vector<Load>> caseLoads;
    for (const Load& load : loads) {
        const auto [it, added] = caseIndex.emplace(load.loadCase, loadCases.size());
        if (added) {
            loadCases.push_back(load.loadCase);
            caseLoads.emplace_back();
        }
        caseLoads[it->second].push_back(load);
    }
    std::vector<Effects> caseEffects;
    for (const auto& group : caseLoads) {
        caseEffects.push_back(panel.LoadCaseEffects(group));
        caseAxial.emplace_back();
        caseForces.push_back(panel.Forces(caseEffects.back(), &caseAxial.back()));
    }

    // B5.3 the combinations: the load cases superposed with their factors, the situation from
    // the kind text.
    std::vector<Situation> situations;
    for (const Combination& combination : combinations) {
        Effects sum;
        sum.ribLoads.assign(panel.RibCount(), 0.0);
        for (const TarvikRuleTerm& term : combination.terms) {
            const auto it = caseIndex.find(term.loadCase);
            if (it != caseIndex.end()) AddScaled(sum, caseEffects[it->second], term.factor);
        }
        bool fire = false;
        situations.push_back(SituationOfKind(combination.kind, &fire));
        // simplification: fire situations without charring of the sections.
        if (fire) Note("fire kinds computed without charring");
        results.push_back(panel.Design(sum, situations.back()));
    }
    for (const std::string& note : panel.Notes()) Note(note);

    const Quantity quantities[kDecisiveCount] = {
        [](const CombinationResult& r) { return r.bucklingUtil; },
        [](const CombinationResult& r) { return r.tension[2]; },
        [](const CombinationResult& r) { return r.sill[3]; },
        [](const CombinationResult& r) { return r.sill[1]; },
        [](const CombinationResult& r) { return r.topRibStress[4]; },
        [](const CombinationResult& r) { return r.topRibStress[5]; },
        [](const CombinationResult& r) { return r.planking[0][5]; },
        [](const CombinationResult& r) { return r.planking[0][6]; },
        [](const CombinationResult& r) { return r.planking[0][7]; },
        [](const CombinationResult& r) { return r.planking[1][5]; },
        [](const CombinationResult& r) { return r.planking[1][6]; },
        [](const CombinationResult& r) { return r.planking[1][7]; },
        [](const CombinationResult& r) { return r.deformation[4]; },
        [](const CombinationResult& r) { return r.deformation[4]; },
        [](const CombinationResult& r) { return r.fasteners[0][3]; },
        [](const CombinationResult& r) { return r.fasteners[1][3]; },
        [](const CombinationResult& r) { return r.forces.footForce; },
        [](const CombinationResult& r) { return r.misc[3]; },
    };
    constexpr int kServiceabilityDeformation = 13;
    for (int i = 0; i < kDecisiveCount; ++i)
        decisive[i] = Decisive(results, situations, i == kServiceabilityDeformation, quantities[i]);
}

PDW_HANDLE OpenSession(int kind) {
    if (kind != PDW_KIND_SINGLE && kind != PDW_KIND_FLOOR) return 0;
    auto session = std::make_unique<Session>();
    session->kind = kind;
    const PDW_HANDLE h = ++g_lastHandle;
    Sessions().emplace(h, std::move(session));
    return h;
}

bool CloseSession(PDW_HANDLE h) {
    return Sessions().erase(h) > 0;
}

Session* FindSession(PDW_HANDLE h) {
    const auto it = Sessions().find(h);
    return it == Sessions().end() ? nullptr : it->second.get();
}

int Outputs::Refuse(int status) const {
    for (double* value : m_values)
        if (value) *value = 0.0;
    if (m_status) *m_status = status;
    return 0;
}

int Outputs::Done(const Session& s) const {
    if (m_status) *m_status = s.notes.empty() ? PDW_STATUS_OK : PDW_STATUS_NOTE;
    return 1;
}

void Outputs::Put(double* out, double value) {
    if (out) *out = std::isfinite(value) ? value : 0.0;
}

Session* SessionOfKind(PDW_HANDLE h, int kind, const Outputs& out) {
    Session* s = FindSession(h);
    if (!s) {
        out.Refuse(PDW_STATUS_UNKNOWN_SESSION);
        return nullptr;
    }
    if (s->kind != kind) {
        s->Note(kind == PDW_KIND_SINGLE ? "a single-panel call in a storey session was refused"
                                        : "a storey call in a single-panel session was refused");
        out.Refuse(PDW_STATUS_WRONG_KIND);
        return nullptr;
    }
    return s;
}

Session* SingleSession(PDW_HANDLE h, const Outputs& out) {
    return SessionOfKind(h, PDW_KIND_SINGLE, out);
}

Session* ResultSession(PDW_HANDLE h, const Outputs& out) {
    Session* s = SingleSession(h, out);
    if (!s) return nullptr;
    if (!s->calculated || !s->usable) {
        out.Refuse(s->calculated ? PDW_STATUS_UNUSABLE : PDW_STATUS_NOT_CALCULATED);
        return nullptr;
    }
    return s;
}

const CombinationResult* CombinationOf(PDW_HANDLE h, int comb, const Outputs& out) {
    Session* s = ResultSession(h, out);
    if (!s) return nullptr;
    if (comb < 0 || comb >= static_cast<int>(s->results.size())) {
        out.Refuse(PDW_STATUS_BAD_INDEX);
        return nullptr;
    }
    return &s->results[comb];
}

}  // namespace plodwen

#include "platform/plodwen/session.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "platform/win/format.h"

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

bool Session::AcceptLoad(int& loadClass, int loadCase) {
    if (loads.size() + floorLoads.size() + horizontalLoads.size() >= static_cast<std::size_t>(kMaxLoads)) {
        Note(Format("more than %d loads: the rest left out", kMaxLoads));
        return false;
    }
    if (loadCase < 1 || loadCase > kTarvikMaxLoadCase) {
        Note(Format("load case outside 1 to %d left out", kTarvikMaxLoadCase));
        return false;
    }
    if (loadClass < kPermanent || loadClass > kShortInstantaneous) {
        // The longest class gives the smallest k_mod: on the safe side.
        Note("unknown load-duration class taken as permanent");
        loadClass = kPermanent;
    }
    return true;
}

void Session::Calculate() {
    calculated = true;
    designed.clear();
    shares.clear();
    sumKdx = sumKdy = 0.0;
    if (kind == PDW_KIND_FLOOR) {
        CalculateStorey();
        return;
    }
    const Panel panel(input);
    if (!panel.Usable()) {
        Note("input unusable: " + panel.Reason());
        designed.emplace_back();
        return;
    }
    // B6.7 load cases in the order of their first load, each with its characteristic effects.
    std::vector<int> loadCases;
    for (const Load& load : loads)
        if (std::find(loadCases.begin(), loadCases.end(), load.loadCase) == loadCases.end())
            loadCases.push_back(load.loadCase);
    std::vector<Effects> caseEffects;
    for (int loadCase : loadCases) {
        std::vector<Load> group;
        for (const Load& load : loads)
            if (load.loadCase == loadCase) group.push_back(load);
        caseEffects.push_back(panel.LoadCaseEffects(group));
    }
    designed.push_back(Design(panel, caseEffects, loadCases));
}

DesignedWall Session::Design(const Panel& panel, const std::vector<Effects>& caseEffects,
                             const std::vector<int>& loadCases) {
    DesignedWall w;
    w.usable = true;
    for (const Effects& effects : caseEffects) {
        w.caseAxial.emplace_back();
        w.caseForces.push_back(panel.Forces(effects, &w.caseAxial.back()));
    }
    std::map<int, std::size_t> caseIndex;
    for (std::size_t i = 0; i < loadCases.size(); ++i) caseIndex.emplace(loadCases[i], i);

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
        w.results.push_back(panel.Design(sum, situations.back()));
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
        w.decisive[i] = Decisive(w.results, situations, i == kServiceabilityDeformation, quantities[i]);
    return w;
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

int Outputs::Done(PDW_HANDLE h) const {
    const Session* s = FindSession(h);
    if (m_status) *m_status = !s || s->notes.empty() ? PDW_STATUS_OK : PDW_STATUS_NOTE;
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

const DesignedWall* DesignedWallOf(PDW_HANDLE h, int kind, int wall, const Outputs& out) {
    Session* s = SessionOfKind(h, kind, out);
    if (!s) return nullptr;
    if (!s->calculated) {
        out.Refuse(PDW_STATUS_NOT_CALCULATED);
        return nullptr;
    }
    if (wall < 0 || wall >= static_cast<int>(s->designed.size())) {
        out.Refuse(PDW_STATUS_BAD_INDEX);
        return nullptr;
    }
    if (!s->designed[wall].usable) {
        out.Refuse(PDW_STATUS_UNUSABLE);
        return nullptr;
    }
    return &s->designed[wall];
}

const CombinationResult* CombinationOf(PDW_HANDLE h, int kind, int wall, int comb, const Outputs& out) {
    const DesignedWall* w = DesignedWallOf(h, kind, wall, out);
    if (!w) return nullptr;
    if (comb < 0 || comb >= static_cast<int>(w->results.size())) {
        out.Refuse(PDW_STATUS_BAD_INDEX);
        return nullptr;
    }
    return &w->results[comb];
}

}  // namespace plodwen

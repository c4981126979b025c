// The exported TARVIK_ functions: each finds its session and answers safely for a closed
// or unknown handle and for bad indexes; nothing thrown inside leaves the library.
#include "platform/tarvik/tarvik.h"

#include <algorithm>
#include <cstring>

#include "platform/tarvik/combination_generator.h"
#include "platform/tarvik/protocol.h"
#include "platform/tarvik/tarvik_session.h"
#include "platform/win/files.h"

using tarvik::Session;

namespace {

// Runs `body` on the session of the handle; `failure` when there is none or it throws.
template <class Result, class Body>
Result WithSession(TARVIK_HANDLE h, Result failure, Body body) {
    // Result is deduced from `failure`, so "" makes it const char* and the body's answer is
    // converted to that. An exception gives the same answer as an unknown handle, but changes the
    // body made before it threw stay in the session.
    try {
        Session* session = tarvik::FindSession(h);
        return session ? body(*session) : failure;
    } catch (...) {
        return failure;
    }
}

std::string_view Text(const char* text) {
    // A string_view must not be built from a null pointer, so null is read as empty text.
    return text ? std::string_view(text) : std::string_view();
}

bool ValidIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Limit of SetNumOfKombi, against huge allocations.
constexpr int kMaxEditedCombinations = 1000000;

}  // namespace

TARVIK_HANDLE TARVIK_StartSession() {
    try {
        return tarvik::OpenSession();
    } catch (...) {
        // Handles count up from 1, so 0 cannot be confused with an open session.
        return 0;
    }
}

int TARVIK_CloseSession(TARVIK_HANDLE h) {
    try {
        // Destroys the session together with the strings whose pointers the getters handed out.
        return tarvik::CloseSession(h) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int TARVIK_SetNorm(TARVIK_HANDLE h, const char* name) {
    return WithSession(h, 0, [&](Session& s) {
        const int standard = tarvik::FindStandard(Text(name));
        // An unknown name returns before anything changes; the old standard and its switches stay.
        if (standard < 0) return 0;
        // The standard must be set before ResetChecks, which sizes the switch list by it: 16
        // switches for "EC_NAD", 6 for "DIN 18800".
        s.standard = standard;
        s.currentGroup = -1;
        s.ResetChecks();
        return 1;
    });
}

int TARVIK_GetNumOfLastGruppen(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session&) { return tarvik::kGroupCount; });
}

const char* TARVIK_GetLastGruppe(TARVIK_HANDLE h, int group) {
    return WithSession(h, "", [&](Session&) { return tarvik::GroupName(group); });
}

int TARVIK_GetLastGruppeType(TARVIK_HANDLE h, int group) {
    return WithSession(h, -1, [&](Session&) { return tarvik::GroupType(group); });
}

int TARVIK_SetLastGruppe(TARVIK_HANDLE h, const char* name) {
    return WithSession(h, 0, [&](Session& s) {
        // The result is stored even when it is -1, so a failed search also drops the former group
        // and the category calls then answer 0 or "".
        s.currentGroup = tarvik::FindGroup(Text(name));
        return s.currentGroup >= 0 ? 1 : 0;
    });
}

int TARVIK_GetNumOfLastKat(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) { return tarvik::CategoryCount(s.standard, s.currentGroup); });
}

const char* TARVIK_GetLastKat(TARVIK_HANDLE h, int category) {
    return WithSession(
        h, "", [&](Session& s) { return tarvik::CategoryName(s.standard, s.currentGroup, category); });
}

int TARVIK_ClearLFEW(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) {
        // The index holds positions in loadCases, so both must be emptied together. Standard,
        // current group, variables, the factor flag and the combination limit survive.
        s.loadCases.clear();
        s.loadCaseIndex.clear();
        s.actions.clear();
        s.ClearCombinations();
        s.notes.clear();
        s.ResetChecks();
        return 1;
    });
}

int TARVIK_SetNoGammaPsi(TARVIK_HANDLE h, int flag) {
    return WithSession(h, 0, [&](Session& s) {
        // Only stores the flag; combinations already formed are not touched.
        s.noGammaPsi = flag != 0;
        return 1;
    });
}

int TARVIK_SetLastfall(TARVIK_HANDLE h, int lf, int action) {
    return WithSession(h, 0, [&](Session& s) {
        if (lf < 1 || action < 1 || lf > kTarvikMaxLoadCase) return 0;
        // A repeated load case changes its action in place and keeps its position: (5,1), (2,1),
        // (5,3) leaves (5,3), (2,1).
        const auto found = s.loadCaseIndex.find(lf);
        if (found != s.loadCaseIndex.end()) {
            s.loadCases[found->second].second = action;
        } else {
            // The size before the append is the position of the new pair, so the index entry has
            // to be made first.
            s.loadCaseIndex.emplace(lf, s.loadCases.size());
            s.loadCases.emplace_back(lf, action);
        }
        return 1;
    });
}

int TARVIK_DefEinw(TARVIK_HANDLE h, int action, int group, int category, int flag) {
    return WithSession(h, 0, [&](Session& s) {
        if (action < 1) return 0;
        // A second definition replaces the first completely. Group and category are stored
        // unchecked.
        s.actions[action] = tarvik::ActionDef{group, category, flag != 0 ? 1 : 0};
        return 1;
    });
}

int TARVIK_SetVariable(TARVIK_HANDLE h, const char* name, double value) {
    return WithSession(h, 0, [&](Session& s) {
        if (!name || !*name) return 0;
        s.SetVariable(name, value);
        return 1;
    });
}

int TARVIK_GetNumOfNachweise(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) { return tarvik::CheckCount(s.standard); });
}

int TARVIK_EnableNachweis(TARVIK_HANDLE h, int check, int on) {
    return WithSession(h, 0, [&](Session& s) {
        // The list has one switch per check of the current standard, since every change of
        // standard rebuilds it.
        if (!ValidIndex(check, s.checks.size())) return 0;
        s.checks[static_cast<std::size_t>(check)] = on != 0 ? 1 : 0;
        return 1;
    });
}

const char* TARVIK_GetNachweisName(TARVIK_HANDLE h, int check) {
    // The index counts within the standard's own list and is mapped to a kind first: check 3 of
    // "DIN 18800" is kind 13, "Ed,fi,psi1". Outside the list the kind is -1, which gives "".
    return WithSession(h, "",
                       [&](Session& s) { return tarvik::KindText(tarvik::CheckKind(s.standard, check)); });
}

int TARVIK_SetMaxKombi(TARVIK_HANDLE h, int count) {
    return WithSession(h, 0, [&](Session& s) {
        s.maxKombi = count < 1 ? tarvik::kDefaultMaxKombi : count;
        return 1;
    });
}

int TARVIK_Calc(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) {
        // The 1 says that forming ended without an exception, not that any combination came out;
        // TARVIK_GetNumOfKombi tells that.
        tarvik::FormCombinations(s);
        return 1;
    });
}

int TARVIK_GetNumOfKombi(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) { return static_cast<int>(s.combinations.size()); });
}

const char* TARVIK_GetKombiTypStr(TARVIK_HANDLE h, int index) {
    return WithSession(h, "", [&](Session& s) {
        return ValidIndex(index, s.combinations.size())
                   ? s.combinations[static_cast<std::size_t>(index)].kind.c_str()
                   : "";
    });
}

const char* TARVIK_GetKombiStr(TARVIK_HANDLE h, int index) {
    return WithSession(h, "", [&](Session& s) {
        // Rule() returns a reference to the text stored in the combination, not a temporary, so
        // the pointer outlives this call.
        return ValidIndex(index, s.combinations.size())
                   ? s.combinations[static_cast<std::size_t>(index)].Rule().c_str()
                   : "";
    });
}

int TARVIK_GetNumOfFaktoren(TARVIK_HANDLE h) {
    return WithSession(h, 0, [](Session& s) { return s.LargestLoadCase() + 1; });
}

int TARVIK_GetKombi(TARVIK_HANDLE h, int index, double* factors) {
    return WithSession(h, 0, [&](Session& s) {
        if (!factors || !ValidIndex(index, s.combinations.size())) return 0;
        // The caller's array must hold this many doubles, so its size has to be asked for after
        // the last call that added load cases or combinations.
        const int count = s.LargestLoadCase() + 1;
        std::fill(factors, factors + count, 0.0);
        // Load cases start at 1, which leaves entry 0 free. With 3 as the largest load case,
        // "1.35*(1)+1.50*(3)" gives 1, 1.35, 0, 1.5.
        factors[0] = 1.0;
        for (const TarvikRuleTerm& term : s.combinations[static_cast<std::size_t>(index)].terms)
            if (term.loadCase < count) factors[term.loadCase] = term.factor;
        return 1;
    });
}

int TARVIK_GetPsi(TARVIK_HANDLE h, int group, int category, double out[3]) {
    if (!out) return 0;
    // Set before the session is looked up, so the output is defined on failure too.
    out[0] = out[1] = out[2] = 0.0;
    return WithSession(h, 0, [&](Session& s) {
        if (group < 0 || group >= tarvik::kGroupCount) return 0;
        if (!tarvik::HasCategories(group)) {
            out[0] = out[1] = out[2] = 1.0;
            return 1;
        }
        // The limit follows the group passed in, not the session's current group.
        if (category < 0 || category >= tarvik::CategoryCount(s.standard, group)) return 0;
        // The variables are read at each call. Crane loads, category 13 of "EC", give 1.0, 0.9 and
        // 0.77 until "psi2_kran" is set.
        const tarvik::Psi psi =
            tarvik::CategoryPsi(s.standard, category, s.Variable("h", tarvik::kDefaultHeight),
                                s.Variable("psi2_kran", tarvik::kDefaultPsi2Kran));
        out[0] = psi.psi0;
        out[1] = psi.psi1;
        out[2] = psi.psi2;
        return 1;
    });
}

int TARVIK_GetGamma(TARVIK_HANDLE h, int group, int set, double out[2]) {
    if (!out) return 0;
    // On failure both factors stay at the neutral 1.0.
    out[0] = out[1] = 1.0;
    return WithSession(h, 0, [&](Session& s) {
        if (group < 0 || group >= tarvik::kGroupCount || set < 0 || set >= tarvik::kKindCount) return 0;
        // GInfFactor acts only on the unfavourable factor of permanent actions in set 0: with 1.1,
        // "EC" gives 1.00 and 1.35 * 1.1 = 1.485.
        const tarvik::GammaPair g =
            tarvik::Gamma(s.standard, group, set, s.Variable("GInfFactor", tarvik::kDefaultGInfFactor));
        out[0] = g.favourable;
        out[1] = g.unfavourable;
        return 1;
    });
}

int TARVIK_SetNumOfKombi(TARVIK_HANDLE h, int count) {
    return WithSession(h, 0, [&](Session& s) {
        if (count < 0 || count > kMaxEditedCombinations) return 0;
        // Entries are cut or added at the end. A new one has no kind and no terms, and its rule
        // reads "".
        s.combinations.resize(static_cast<std::size_t>(count));
        return 1;
    });
}

int TARVIK_SetKombiStr(TARVIK_HANDLE h, int index, const char* rule) {
    return WithSession(h, 0, [&](Session& s) {
        if (!ValidIndex(index, s.combinations.size())) return 0;
        tarvik::Combination& combination = s.combinations[static_cast<std::size_t>(index)];
        combination.rule = std::string(Text(rule));
        // Marks the given text as final; otherwise Rule() would replace it with one formatted from
        // the terms.
        combination.ruleWritten = true;
        // A text that does not parse is kept for display, but its terms are emptied and the call
        // answers 0.
        const bool parsed = TarvikParseRule(combination.rule, combination.terms);
        // Makes the factor vector long enough for the new rule: naming load case 50 raises
        // TARVIK_GetNumOfFaktoren to at least 51.
        s.NoteTerms(combination.terms);
        return parsed ? 1 : 0;
    });
}

int TARVIK_SetKombiTypStr(TARVIK_HANDLE h, int index, const char* kind) {
    return WithSession(h, 0, [&](Session& s) {
        if (!ValidIndex(index, s.combinations.size())) return 0;
        s.combinations[static_cast<std::size_t>(index)].kind = std::string(Text(kind));
        return 1;
    });
}

int TARVIK_Protokoll(TARVIK_HANDLE h, int factors, int rules, const char* file) {
    return WithSession(h, 0, [&](Session& s) {
        if ((factors == 0 && rules == 0) || !file || !*file) return 0;
        // The whole protocol is built in memory before the write starts, so an exception while
        // building it leaves the file alone.
        return WriteFileAtomic(NativePath(file), tarvik::ProtocolRtf(s, factors != 0, rules != 0)) ? 1 : 0;
    });
}

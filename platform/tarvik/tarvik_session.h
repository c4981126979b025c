// One generator session: the standard, the current load group, the load cases and actions,
// the check switches, the variables and the formed combinations; and the table of open
// sessions by handle.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/tarvik/tarvik.h"
#include "platform/tarvik/tarvik_tables.h"

namespace tarvik {

struct ActionDef {
    int group = 0;
    int category = 0;
    int flag = 0;
};

struct Combination {
    std::string kind;
    std::vector<TarvikRuleTerm> terms;  // ascending load case, non-zero factors
    // The rule text, written when first asked for, or as given by SetKombiStr.
    mutable std::string rule;
    mutable bool ruleWritten = false;

    const std::string& Rule() const;
};

inline constexpr int kDefaultMaxKombi = 1000;

struct Session {
    int standard = kDin18800;
    int currentGroup = -1;
    // Load case -> action in the order of the calls; the index finds a load case again.
    std::vector<std::pair<int, int>> loadCases;
    std::unordered_map<int, std::size_t> loadCaseIndex;
    std::map<int, ActionDef> actions;
    std::vector<char> checks;                               // one switch per check of the standard
    std::vector<std::pair<std::string, double>> variables;  // in the order first set
    bool noGammaPsi = false;
    int maxKombi = kDefaultMaxKombi;
    std::vector<Combination> combinations;
    std::vector<std::string> notes;  // on the last Calc: dropped input, the limit
    int largestCombinationLoadCase = 0;

    void ResetChecks() { checks.assign(static_cast<std::size_t>(CheckCount(standard)), 0); }
    double Variable(std::string_view name, double fallback) const;
    void SetVariable(std::string_view name, double value);
    int LargestLoadCase() const;
    void ClearCombinations();
    // Keeps largestCombinationLoadCase up to date after a change of a combination's terms.
    void NoteTerms(const std::vector<TarvikRuleTerm>& terms);
};

// Default values of the named variables.
inline constexpr double kDefaultHeight = 1.0;
inline constexpr double kDefaultPsi2Kran = 0.77;
inline constexpr double kDefaultGInfFactor = 1.0;

TARVIK_HANDLE OpenSession();
bool CloseSession(TARVIK_HANDLE handle);
Session* FindSession(TARVIK_HANDLE handle);

}  // namespace tarvik

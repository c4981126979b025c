/*
 * Keeps the open sessions in one table and implements the state that the exported functions work
 * on. OpenSession files a new session under a fresh handle, FindSession lends a plain pointer to
 * it, and CloseSession destroys it and so ends that pointer. Rule texts are formed on first
 * reading and then kept.
 */
#include "platform/tarvik/tarvik_session.h"

#include <algorithm>
#include <memory>

namespace tarvik {

namespace {

// Open sessions; the table and everything in it go away when the library is unloaded.
struct SessionTable {
    std::unordered_map<TARVIK_HANDLE, std::unique_ptr<Session>> sessions;
    TARVIK_HANDLE lastHandle = 0;
};

SessionTable& Table() {
    static SessionTable table;
    return table;
}

}  // namespace

const std::string& Combination::Rule() const {
    // Terms changed after this point do not show in the text unless ruleWritten is reset.
    if (!ruleWritten) {
        rule = TarvikFormatRule(terms);
        ruleWritten = true;
    }
    return rule;
}

double Session::Variable(std::string_view name, double fallback) const {
    for (const auto& [key, value] : variables)
        if (key == name) return value;
    return fallback;
}

void Session::SetVariable(std::string_view name, double value) {
    for (auto& [key, stored] : variables)
        if (key == name) {
            stored = value;
            return;
        }
    variables.emplace_back(std::string(name), value);
}

int Session::LargestLoadCase() const {
    int largest = largestCombinationLoadCase;
    for (const auto& [lf, action] : loadCases) largest = std::max(largest, lf);
    return largest;
}

void Session::ClearCombinations() {
    combinations.clear();
    // NoteTerms only raises this maximum, so it is reset here together with the list.
    largestCombinationLoadCase = 0;
}

void Session::NoteTerms(const std::vector<TarvikRuleTerm>& terms) {
    for (const TarvikRuleTerm& term : terms)
        largestCombinationLoadCase = std::max(largestCombinationLoadCase, term.loadCase);
}

TARVIK_HANDLE OpenSession() {
    SessionTable& table = Table();
    auto session = std::make_unique<Session>();
    session->ResetChecks();
    // Incremented before use, so the first handle is 1.
    const TARVIK_HANDLE handle = ++table.lastHandle;
    table.sessions.emplace(handle, std::move(session));
    return handle;
}

bool CloseSession(TARVIK_HANDLE handle) {
    return Table().sessions.erase(handle) > 0;
}

Session* FindSession(TARVIK_HANDLE handle) {
    SessionTable& table = Table();
    const auto it = table.sessions.find(handle);
    return it == table.sessions.end() ? nullptr : it->second.get();
}

}  // namespace tarvik

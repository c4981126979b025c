// A generator session for one test, closed afterwards, with helpers that define actions
// with their load cases and read the formed combinations back as (kind, rule) pairs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/tarvik/tarvik.h"

class TarvikSession {
public:
    explicit TarvikSession(const char* norm = nullptr) : h(TARVIK_StartSession()) {
        if (norm) TARVIK_SetNorm(h, norm);
    }
    ~TarvikSession() { TARVIK_CloseSession(h); }
    TarvikSession(const TarvikSession&) = delete;
    TarvikSession& operator=(const TarvikSession&) = delete;

    // An action of the group and category with its load cases.
    void Action(int action, int group, int category, int flag, const std::vector<int>& loadCases) const {
        for (int lf : loadCases) TARVIK_SetLastfall(h, lf, action);
        TARVIK_DefEinw(h, action, group, category, flag);
    }
    void Checks(const std::vector<int>& checks) const {
        for (int c : checks) TARVIK_EnableNachweis(h, c, 1);
    }

    using Kombi = std::pair<std::string, std::string>;  // kind, rule
    std::vector<Kombi> Kombis() const {
        std::vector<Kombi> out;
        for (int i = 0; i < TARVIK_GetNumOfKombi(h); ++i)
            out.emplace_back(TARVIK_GetKombiTypStr(h, i), TARVIK_GetKombiStr(h, i));
        return out;
    }
    std::vector<std::string> Rules() const {
        std::vector<std::string> out;
        for (int i = 0; i < TARVIK_GetNumOfKombi(h); ++i) out.emplace_back(TARVIK_GetKombiStr(h, i));
        return out;
    }
    std::vector<double> Factors(int index) const {
        std::vector<double> f(static_cast<std::size_t>(TARVIK_GetNumOfFaktoren(h)), -1.0);
        TARVIK_GetKombi(h, index, f.data());
        return f;
    }

    TARVIK_HANDLE h;
};

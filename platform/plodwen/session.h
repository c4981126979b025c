// Inner workings of the wall-panel engine: one session's set-up, loads, combinations and
// results, the table of open sessions by handle, and the guards every exported call goes
// through (unknown handles, wrong session kinds, non-finite numbers, the notes).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/plodwen/panel_model.h"
#include "platform/plodwen/plodwen.h"
#include "platform/tarvik/tarvik.h"

namespace plodwen {

inline constexpr int kMaxLoads = 1000;
inline constexpr int kMaxCombinations = 2000;
inline constexpr int kMaxWalls = 200;
// Inputs beyond this size are taken as 0: no panel is that large, and products of such
// numbers would leave the range of doubles.
inline constexpr double kLargestInput = 1e9;
inline constexpr int kDecisiveCount = 18;

struct Combination {
    std::vector<TarvikRuleTerm> terms;
    std::string kind;
};

struct Session {
    int kind = 0;
    PanelInput input;
    std::vector<Load> loads;
    std::vector<Combination> combinations;
    std::vector<std::string> notes;
    std::string statusText;
    int walls = 0;

    // Results of the last calculation.
    bool calculated = false;
    bool usable = false;
    bool noted = false;
    std::vector<int> loadCases;  // load-case numbers in the order of their first load
    std::vector<CombinationResult> results;
    std::vector<InternalForces> caseForces;
    std::vector<std::vector<double>> caseAxial;
    std::array<int, kDecisiveCount> decisive{};

    void Note(const std::string& note);
    // A number as the model takes it: non-finite or beyond kLargestInput gives 0 and a note.
    double Take(double value);
    // Changed input: the results of the last calculation no longer hold.
    void Changed() { calculated = false; }
    void Calculate();
};

PDW_HANDLE OpenSession(int kind);
bool CloseSession(PDW_HANDLE h);
Session* FindSession(PDW_HANDLE h);

// Out-parameters of one result call: set to zero on refusal, written in order otherwise.
class Outputs {
public:
    Outputs(int* status, std::initializer_list<double*> values) : m_status(status), m_values(values) {}
    // Zeros everything and answers 0 with the status.
    int Refuse(int status) const;
    // Writes the values in order (non-finite as 0) and the status of the session.
    template <std::size_t N>
    int Write(const Session& s, const std::array<double, N>& values) const {
        for (std::size_t i = 0; i < N && i < m_values.size(); ++i) Put(m_values[i], values[i]);
        return Done(s);
    }
    int Done(const Session& s) const;
    static void Put(double* out, double value);

private:
    int* m_status;
    std::vector<double*> m_values;
};

// The session of the handle if it is of that kind, or nullptr after refusing the outputs
// (unknown handle, other kind).
Session* SessionOfKind(PDW_HANDLE h, int kind, const Outputs& out);
Session* SingleSession(PDW_HANDLE h, const Outputs& out);
// A single-panel session with usable results of its last calculation, or nullptr after
// refusing the outputs.
Session* ResultSession(PDW_HANDLE h, const Outputs& out);
// The results of combination `comb` of a calculated, usable single panel, or nullptr after
// refusing the outputs.
const CombinationResult* CombinationOf(PDW_HANDLE h, int comb, const Outputs& out);

}  // namespace plodwen

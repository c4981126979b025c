// Inner workings of the wall-panel engine: one session's set-up, loads, combinations and
// results, the table of open sessions by handle, and the guards every exported call goes
// through (unknown handles, wrong session kinds, non-finite numbers, the notes).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/plodwen/panel_model.h"
#include "platform/plodwen/plodwen.h"
#include "platform/tarvik/tarvik.h"

namespace plodwen {

struct WallLine;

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

// A wall of a storey as its set-up calls define it.
struct FloorWall {
    PanelInput input;
    double xA = 0, yA = 0, xE = 0, yE = 0;  // m
    bool active = true;
    bool solid = false;
    double solidE = 0;
};

struct FloorLoad {
    int wall = 0;
    Load load;
};

struct HorizontalLoad {
    int loadClass = 0, loadCase = 1, direction = 1;
    double start = 0, length = 0, value = 0;
};

// The results of one panel: the single panel, or one wall of a storey.
struct DesignedWall {
    bool usable = false;
    bool solid = false;
    std::vector<CombinationResult> results;
    std::vector<InternalForces> caseForces;
    std::vector<std::vector<double>> caseAxial;
    std::array<int, kDecisiveCount> decisive{};
    std::array<double, 5> reference{};  // u_k, u_g, u_e, u_v, Σu under 15 kN (storey)
    double kdx = 0, kdy = 0;            // N/mm
};

struct Session {
    int kind = 0;
    PanelInput input;  // the single panel; code, crack factor and method of a storey
    std::vector<Load> loads;
    std::vector<FloorWall> walls;
    std::vector<FloorLoad> floorLoads;
    std::vector<HorizontalLoad> horizontalLoads;
    std::vector<Combination> combinations;
    std::vector<std::string> notes;
    std::string statusText;

    // Results of the last calculation: one designed wall for a single panel, one per wall of a
    // storey.
    bool calculated = false;
    std::vector<DesignedWall> designed;
    std::vector<std::vector<double>> shares;  // [horizontal load][wall] (kN)
    double sumKdx = 0, sumKdy = 0;

    void Note(const std::string& note);
    // A number as the model takes it: non-finite or beyond kLargestInput gives 0 and a note.
    double Take(double value);
    // Checks a load before it is stored: false (with a note) beyond the count of loads or for a
    // load case outside 1 to 10000; an unknown class becomes permanent.
    bool AcceptLoad(int& loadClass, int loadCase);
    // Changed input: the results of the last calculation no longer hold.
    void Changed() { calculated = false; }
    void Calculate();

private:
    void CalculateStorey();
    std::unique_ptr<Panel> StiffenWall(std::size_t e, DesignedWall& d, WallLine& line);
    std::vector<Effects> WallCaseEffects(const Panel& panel, std::size_t e,
                                         const std::vector<int>& loadCases) const;
    DesignedWall Design(const Panel& panel, const std::vector<Effects>& caseEffects,
                        const std::vector<int>& loadCases);
};

// Set-up values of a panel, the single panel's or a storey wall's, taken through the session's
// guards; 0 for a material slot outside 0 to 2.
int StorePlanking(Session& s, PanelInput& in, int sides, double t1, double t2);
int StoreFastener(Session& s, PanelInput& in, int type, double d, double length, double headDiameter);
int StoreSpacings(Session& s, PanelInput& in, double edge, double middle, double head, double sill);
int StoreMaterial(Session& s, PanelInput& in, int slot, const char* kind, double gamma, double e0, double g,
                  double rho, double gammaM);
int StoreStresses(Session& s, PanelInput& in, int slot, const std::array<double, 8>& values);
int StoreMeanDensity(Session& s, PanelInput& in, int slot, double rhoMean);
int StoreRibE005(Session& s, PanelInput& in, double e005);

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
    int Write(PDW_HANDLE h, const std::array<double, N>& values) const {
        for (std::size_t i = 0; i < N && i < m_values.size(); ++i) Put(m_values[i], values[i]);
        return Done(h);
    }
    // Answers 1 with the status of the session: 1 when it holds notes, else 0.
    int Done(PDW_HANDLE h) const;
    static void Put(double* out, double value);

private:
    int* m_status;
    std::vector<double*> m_values;
};

// The session of the handle if it is of that kind, or nullptr after refusing the outputs
// (unknown handle, other kind).
Session* SessionOfKind(PDW_HANDLE h, int kind, const Outputs& out);
// Wall `wall` (0 for the single panel) of a calculated session of that kind with usable
// results, or nullptr after refusing the outputs.
const DesignedWall* DesignedWallOf(PDW_HANDLE h, int kind, int wall, const Outputs& out);
// The results of combination `comb` of that wall, or nullptr after refusing the outputs.
const CombinationResult* CombinationOf(PDW_HANDLE h, int kind, int wall, int comb, const Outputs& out);

}  // namespace plodwen

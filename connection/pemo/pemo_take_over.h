// The take-over of internal forces at a node: for the members (or the node itself) a
// connection belongs to, the six forces N, Vy, Vz, Mt, My, Mz at the node's end of each, for
// one load case, one or every combination of the linear or nonlinear results, or as the
// twelve (or more) governing extremes of the linear load cases combined by the design code's
// rules. A member that ends at the node gives its end forces with every sign reversed, so
// that all forces act on the node the same way. Every connection type's transfer takes its
// loads through this one piece; it says what it could not take, never guesses.
#pragma once

#include <array>
#include <string>
#include <vector>

// The six forces of one member end at the node.
using SPemoForces = std::array<double, 6>;

// Where one member's (or the node's) results lie: its first record in EVLB, EVN1 and EVNB,
// and whether it starts at the node (forces as stored) or ends there (negated).
struct SPemoForceSource {
    std::array<int, 3> first{};
    bool startsAtNode = true;
    bool node = false;  // the node's own results (reactions), not a member's
};

// How the caller builds a row of the extremes from the sources' forces.
class CPemoRowColumns {
public:
    // `row` holds the request's width of columns, each 0 before.
    virtual void Fill(const std::vector<SPemoForces>& forces, double* row) const = 0;

protected:
    ~CPemoRowColumns() = default;
};

struct SPemoTakeOverRequest {
    // The result-availability mask (1 linear per load case, 2 linear per combination, 4
    // nonlinear per combination) and the node's index into the result list it offered.
    int resultKinds = 0;
    int resultChoice = 0;
    // The chosen entry of the load-case / combination list ("LF 3", "LK 12"); kinds 1, 3, 5.
    std::string loadEntry;
    std::vector<SPemoForceSource> sources;
    // The first member's service class (MATE byte 160): the k_mod column of the extremes.
    int serviceClass = 0;
    // Extremes: the width of a row, how many extremes are searched (2 per column searched),
    // and how a row is built from the sources' forces (not owned; null: the sources' forces
    // one after the other, as far as the width holds them).
    int width = 6;
    int extremes = 12;
    const CPemoRowColumns* columns = nullptr;
};

struct SPemoTakenLoad {
    // per source (kind 2: read back from the governing row where the width holds them)
    std::vector<SPemoForces> forces;
    // the row of `width` columns (kinds other than 2: built from the forces as for kind 2)
    std::vector<double> row;
    int durationClass = 0;
    // the load case or combination (kind 2: the extreme's number)
    int number = 0;
};

struct SPemoTakenForces {
    int kind = 0;  // 1 to 6; 0 when the mask and index give none
    std::vector<SPemoTakenLoad> loads;
    // Why nothing (or not everything) could be taken; empty when all went well.
    std::string error;
    bool ok() const { return error.empty(); }
};

// The result kind 1 to 6 of the result list entry `choice` under the mask; 0 for none.
int PemoResultKind(int resultKinds, int choice);
// The number of a load-case or combination entry "LF n" / "LK n"; false when the entry is not
// of that form.
bool PemoParseLoadEntry(const std::string& entry, int& number);
// The load-case / combination list of a result kind as the import offers it: "LF n" of every
// listed load case for kind 1, "LK n" of every combination of the linear (kind 3) or
// nonlinear (kind 5) results, in record order; empty for the other kinds.
std::vector<std::string> PemoLoadEntries(int kind);
// The numbers of those load cases or combinations.
std::vector<int> PemoLoadNumbers(int kind);
// The text of the result kind (the result list's entry).
const char* PemoResultKindText(int kind);

// Takes the loads; the model must be loaded. Leaves no combination session open.
SPemoTakenForces PemoTakeOverForces(const SPemoTakeOverRequest& request);

// The storey calls. The storey is not designed by this version of the engine: its set-up
// calls are accepted with a note, and every result call answers zeros with the status "not
// calculated", so that no caller takes a missing result for a verified wall.
#include <initializer_list>

#include "platform/plodwen/plodwen.h"
#include "platform/plodwen/session.h"

using plodwen::Outputs;
using plodwen::Session;

namespace {

constexpr const char* kNotBuilt = "the storey is not designed by this version of the engine";

// A storey session, or nullptr after refusing the outputs.
Session* FloorSession(PDW_HANDLE h, const Outputs& out, std::initializer_list<int*> ints = {}) {
    for (int* i : ints)
        if (i) *i = 0;
    return plodwen::SessionOfKind(h, PDW_KIND_FLOOR, out);
}

int Setup(PDW_HANDLE h) {
    Session* s = FloorSession(h, Outputs(nullptr, {}));
    if (!s) return 0;
    s->Note(kNotBuilt);
    return 1;
}

int Result(PDW_HANDLE h, int* status, std::initializer_list<double*> values,
           std::initializer_list<int*> ints = {}) {
    const Outputs out(status, values);
    Session* s = FloorSession(h, out, ints);
    if (!s) return 0;
    s->Note(kNotBuilt);
    return out.Refuse(PDW_STATUS_NOT_CALCULATED);
}

}  // namespace

extern "C" {

int PDW_FLOOR_DefineNewWall(PDW_HANDLE h, double, double, double, double, double, double, int, int* wall) {
    Session* s = FloorSession(h, Outputs(nullptr, {}));
    if (!s) return 0;
    s->Note(kNotBuilt);
    if (s->walls >= plodwen::kMaxWalls) return 0;
    if (wall) *wall = s->walls;
    ++s->walls;
    return 1;
}

int PDW_FLOOR_SetSolidWall(PDW_HANDLE h, int, double) {
    return Setup(h);
}
int PDW_FLOOR_SetPlankingValues(PDW_HANDLE h, int, int, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetDampness(PDW_HANDLE h, int, int) {
    return Setup(h);
}
int PDW_FLOOR_SetRibValues(PDW_HANDLE h, int, int, double, double, double, double, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetFastenerValues(PDW_HANDLE h, int, int, double, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetFastenerDistances(PDW_HANDLE h, int, double, double, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetMaterialValues(PDW_HANDLE h, int, int, const char*, double, double, double, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetMaterialStresses(PDW_HANDLE h, int, int, double, double, double, double, double, double,
                                  double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetPanelLoad(PDW_HANDLE h, int, int, int, int, int, double, double) {
    return Setup(h);
}
int PDW_FLOOR_SetHorLoad(PDW_HANDLE h, int, int, int, double, double, double) {
    return Setup(h);
}

int PDW_FLOOR_GetNumberOfLoads(PDW_HANDLE h, int, int* count, int* status) {
    return Result(h, status, {}, {count});
}

int PDW_FLOOR_GetDecisiveLCRibs(PDW_HANDLE h, int, int* a, int* b, int* c, int* d, int* e, int* f,
                                int* status) {
    return Result(h, status, {}, {a, b, c, d, e, f});
}
int PDW_FLOOR_GetDecisiveLCPlank(PDW_HANDLE h, int, int* a, int* b, int* c, int* d, int* e, int* f,
                                 int* status) {
    return Result(h, status, {}, {a, b, c, d, e, f});
}
int PDW_FLOOR_GetDecisiveLCDFA(PDW_HANDLE h, int, int* a, int* b, int* c, int* d, int* e, int* f,
                               int* status) {
    return Result(h, status, {}, {a, b, c, d, e, f});
}
int PDW_FLOOR_GetResultsKmod(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                             int* status) {
    return Result(h, status, {a, b, c, d});
}
int PDW_FLOOR_GetResultsCillPressure(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                                     double* e, double* f, double* g, double* i, int* status) {
    return Result(h, status, {a, b, c, d, e, f, g, i});
}
int PDW_FLOOR_GetResultsRibTension(PDW_HANDLE h, int, int, double* a, double* b, double* c, int* status) {
    return Result(h, status, {a, b, c});
}
int PDW_FLOOR_GetResultsRibBucklingFactors(PDW_HANDLE h, int, int, int, double* a, double* b, double* c,
                                           double* d, double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsRibBucklingForces(PDW_HANDLE h, int, int, int, double* a, double* b, double* c,
                                          double* d, double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsRibBucklingUtilization(PDW_HANDLE h, int, int, double* util, int* edge, int* status) {
    return Result(h, status, {util}, {edge});
}
int PDW_FLOOR_GetResultsPlanking(PDW_HANDLE h, int, int, int, double* a, double* b, double* c, double* d,
                                 double* e, double* f, double* g, double* i, int* status) {
    return Result(h, status, {a, b, c, d, e, f, g, i});
}
int PDW_FLOOR_GetResultsDeformation(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                                    double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsFasteners(PDW_HANDLE h, int, int, int, double* a, double* b, double* c, double* d,
                                  double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsMisc(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                             int* status) {
    return Result(h, status, {a, b, c, d});
}
int PDW_FLOOR_GetResultsIntForcesComb(PDW_HANDLE h, int, int, double* a, int* i1, int* i2, double* b,
                                      double* c, double* d, double* e, double* f, double* g, int* status) {
    return Result(h, status, {a, b, c, d, e, f, g}, {i1, i2});
}
int PDW_FLOOR_GetResultsTopRibValues(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                                     double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsTopRibStress(PDW_HANDLE h, int, int, double* a, double* b, double* c, double* d,
                                     double* e, double* f, double* g, int* status) {
    return Result(h, status, {a, b, c, d, e, f, g});
}
int PDW_FLOOR_GetResultsAxForcesComb(PDW_HANDLE h, int, int, int, double* force, int* status) {
    return Result(h, status, {force});
}
int PDW_FLOOR_GetResultsIntForcesCases(PDW_HANDLE h, int, int, double* a, int* i1, int* i2, double* b,
                                       double* c, double* d, double* e, double* f, double* g, int* status) {
    return Result(h, status, {a, b, c, d, e, f, g}, {i1, i2});
}
int PDW_FLOOR_GetResultsAxForcesCases(PDW_HANDLE h, int, int, int, double* force, int* status) {
    return Result(h, status, {force});
}
int PDW_FLOOR_GetWallLoadsByGlobalForces(PDW_HANDLE h, int, int, double* share, int* status) {
    return Result(h, status, {share});
}
int PDW_FLOOR_GetResultsDeformationFor15kN(PDW_HANDLE h, int, double* a, double* b, double* c, double* d,
                                           double* e, int* status) {
    return Result(h, status, {a, b, c, d, e});
}
int PDW_FLOOR_GetResultsStiffnessesOfWalls(PDW_HANDLE h, int, double* kdx, double* kdy, int* status) {
    return Result(h, status, {kdx, kdy});
}
int PDW_FLOOR_GetResultsTotalStiffness(PDW_HANDLE h, double* sumKdx, double* sumKdy, int* status) {
    return Result(h, status, {sumKdx, sumKdy});
}

}  // extern "C"

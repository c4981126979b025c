// The storey calls: the walls and their loads, the global horizontal loads, and the results of
// each wall, its share of each horizontal load and the stiffnesses.
#include <cmath>

#include "platform/plodwen/plodwen.h"
#include "platform/plodwen/results.h"
#include "platform/plodwen/session.h"

using plodwen::FloorWall;
using plodwen::Outputs;
using plodwen::Session;

namespace {

// A set-up call of a storey: the session (its results no longer hold), or nullptr.
Session* FloorSetup(PDW_HANDLE h) {
    Session* s = plodwen::SessionOfKind(h, PDW_KIND_FLOOR, Outputs(nullptr, {}));
    if (s) s->Changed();
    return s;
}

// The wall of a set-up call, or nullptr with a note for an unknown wall.
FloorWall* WallOf(Session* s, int wall) {
    if (!s) return nullptr;
    if (wall < 0 || wall >= static_cast<int>(s->walls.size())) {
        s->Note("a call for a wall that was not defined was left out");
        return nullptr;
    }
    return &s->walls[wall];
}

// A storey-wide result: the calculated storey session, or nullptr after refusing the outputs.
const Session* CalculatedStorey(PDW_HANDLE h, const Outputs& out) {
    Session* s = plodwen::SessionOfKind(h, PDW_KIND_FLOOR, out);
    if (s && !s->calculated) {
        out.Refuse(PDW_STATUS_NOT_CALCULATED);
        return nullptr;
    }
    return s;
}

}  // namespace

extern "C" {

// --- Storey: input -------------------------------------------------------------------------

int PDW_FLOOR_DefineNewWall(PDW_HANDLE h, double xA, double yA, double xE, double yE, double height,
                            double depth, int active, int* wall) {
    Session* s = FloorSetup(h);
    if (!s) return 0;
    if (s->walls.size() >= static_cast<std::size_t>(plodwen::kMaxWalls)) {
        s->Note("more than 200 walls: the rest left out");
        return 0;
    }
    FloorWall w;
    w.xA = s->Take(xA);
    w.yA = s->Take(yA);
    w.xE = s->Take(xE);
    w.yE = s->Take(yE);
    w.input.height = s->Take(height);
    w.input.depth = s->Take(depth);
    w.active = active != 0;
    s->walls.push_back(w);
    if (wall) *wall = static_cast<int>(s->walls.size()) - 1;
    return 1;
}

int PDW_FLOOR_SetSolidWall(PDW_HANDLE h, int wall, double e) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    if (!w) return 0;
    w->solid = true;
    w->solidE = s->Take(e);
    return 1;
}

int PDW_FLOOR_SetPlankingValues(PDW_HANDLE h, int wall, int sides, double t1, double t2) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StorePlanking(*s, w->input, sides, t1, t2) : 0;
}

int PDW_FLOOR_SetDampness(PDW_HANDLE h, int wall, int moisture) {
    FloorWall* w = WallOf(FloorSetup(h), wall);
    if (!w) return 0;
    w->input.moisture = moisture;
    return 1;
}

int PDW_FLOOR_SetRibValues(PDW_HANDLE h, int wall, int ribs, double al, double am, double edge, double middle,
                           double head, double sill) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    if (!w) return 0;
    w->input.ribs = ribs;
    w->input.al = s->Take(al);
    w->input.am = s->Take(am);
    w->input.edgeRib = s->Take(edge);
    w->input.middleRib = s->Take(middle);
    w->input.headRib = s->Take(head);
    w->input.sillRib = s->Take(sill);
    return 1;
}

int PDW_FLOOR_SetFastenerValues(PDW_HANDLE h, int wall, int type, double d, double length,
                                double headDiameter) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreFastener(*s, w->input, type, d, length, headDiameter) : 0;
}

int PDW_FLOOR_SetFastenerDistances(PDW_HANDLE h, int wall, double edge, double middle, double head,
                                   double sill) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreSpacings(*s, w->input, edge, middle, head, sill) : 0;
}

int PDW_FLOOR_SetMaterialValues(PDW_HANDLE h, int wall, int slot, const char* kind, double gamma, double e0,
                                double g, double rho, double gammaM) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreMaterial(*s, w->input, slot, kind, gamma, e0, g, rho, gammaM) : 0;
}

int PDW_FLOOR_SetMaterialMeanDensity(PDW_HANDLE h, int wall, int slot, double rhoMean) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreMeanDensity(*s, w->input, slot, rhoMean) : 0;
}

int PDW_FLOOR_SetRibE005(PDW_HANDLE h, int wall, double e005) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreRibE005(*s, w->input, e005) : 0;
}

int PDW_FLOOR_SetMaterialStresses(PDW_HANDLE h, int wall, int slot, double s1, double s2, double s3,
                                  double s4, double s5, double s6, double s7, double s8) {
    Session* s = FloorSetup(h);
    FloorWall* w = WallOf(s, wall);
    return w ? plodwen::StoreStresses(*s, w->input, slot, {s1, s2, s3, s4, s5, s6, s7, s8}) : 0;
}

int PDW_FLOOR_SetPanelLoad(PDW_HANDLE h, int loadCase, int panel, int kind, int direction, int loadClass,
                           double position, double value) {
    Session* s = FloorSetup(h);
    if (!s) return 0;
    // A load on a panel without a wall is left out; the call itself is not refused.
    if (!WallOf(s, panel)) return 1;
    if (!s->AcceptLoad(loadClass, loadCase)) return 0;
    s->floorLoads.push_back(
        {panel, {loadClass, loadCase, kind, direction, s->Take(position), s->Take(value)}});
    return 1;
}

int PDW_FLOOR_SetHorLoad(PDW_HANDLE h, int loadClass, int loadCase, int direction, double start,
                         double length, double value) {
    Session* s = FloorSetup(h);
    if (!s) return 0;
    if (!s->AcceptLoad(loadClass, loadCase)) return 0;
    s->horizontalLoads.push_back(
        {loadClass, loadCase, direction, s->Take(start), s->Take(length), s->Take(value)});
    return 1;
}

// --- Storey: results of each wall, as the single panel's ----------------------------------

int PDW_FLOOR_GetNumberOfLoads(PDW_HANDLE h, int wall, int* count, int* status) {
    return plodwen::NumberOfLoads(h, PDW_KIND_FLOOR, wall, count, status);
}

int PDW_FLOOR_GetDecisiveLCRibs(PDW_HANDLE h, int wall, int* buckling, int* tension, int* sillMiddle,
                                int* sillEdge, int* alternative, int* shear, int* status) {
    return plodwen::DecisiveRibs(h, PDW_KIND_FLOOR, wall, buckling, tension, sillMiddle, sillEdge,
                                 alternative, shear, status);
}

int PDW_FLOOR_GetDecisiveLCPlank(PDW_HANDLE h, int wall, int* shear1, int* vertical1, int* combined1,
                                 int* shear2, int* vertical2, int* combined2, int* status) {
    return plodwen::DecisivePlank(h, PDW_KIND_FLOOR, wall, shear1, vertical1, combined1, shear2, vertical2,
                                  combined2, status);
}

int PDW_FLOOR_GetDecisiveLCDFA(PDW_HANDLE h, int wall, int* deformationUls, int* deformationSls,
                               int* fasteners1, int* fasteners2, int* footForce, int* anchorage,
                               int* status) {
    return plodwen::DecisiveDFA(h, PDW_KIND_FLOOR, wall, deformationUls, deformationSls, fasteners1,
                                fasteners2, footForce, anchorage, status);
}

int PDW_FLOOR_GetResultsKmod(PDW_HANDLE h, int wall, int comb, double* ribs, double* planking1,
                             double* planking2, double* fasteners, int* status) {
    return plodwen::ResultsKmod(h, PDW_KIND_FLOOR, wall, comb, ribs, planking1, planking2, fasteners, status);
}

int PDW_FLOOR_GetResultsCillPressure(PDW_HANDLE h, int wall, int comb, double* sigmaEdge, double* utilEdge,
                                     double* sigmaMiddle, double* utilMiddle, double* kc90Edge,
                                     double* kc90Middle, double* areaEdge, double* areaMiddle, int* status) {
    return plodwen::ResultsCillPressure(h, PDW_KIND_FLOOR, wall, comb, sigmaEdge, utilEdge, sigmaMiddle,
                                        utilMiddle, kc90Edge, kc90Middle, areaEdge, areaMiddle, status);
}

int PDW_FLOOR_GetResultsRibTension(PDW_HANDLE h, int wall, int comb, double* force, double* sigma,
                                   double* util, int* status) {
    return plodwen::ResultsRibTension(h, PDW_KIND_FLOOR, wall, comb, force, sigma, util, status);
}

int PDW_FLOOR_GetResultsRibBucklingFactors(PDW_HANDLE h, int wall, int comb, int selector, double* lambda,
                                           double* lambdaRel, double* k, double* kc, double* modulus,
                                           int* status) {
    return plodwen::ResultsRibBucklingFactors(h, PDW_KIND_FLOOR, wall, comb, selector, lambda, lambdaRel, k,
                                              kc, modulus, status);
}

int PDW_FLOOR_GetResultsRibBucklingForces(PDW_HANDLE h, int wall, int comb, int selector, double* force,
                                          double* moment, double* resistance, double* resistance90,
                                          double* util, int* status) {
    return plodwen::ResultsRibBucklingForces(h, PDW_KIND_FLOOR, wall, comb, selector, force, moment,
                                             resistance, resistance90, util, status);
}

int PDW_FLOOR_GetResultsRibBucklingUtilization(PDW_HANDLE h, int wall, int comb, double* util,
                                               int* edgeGoverns, int* status) {
    return plodwen::ResultsRibBucklingUtilization(h, PDW_KIND_FLOOR, wall, comb, util, edgeGoverns, status);
}

int PDW_FLOOR_GetResultsPlanking(PDW_HANDLE h, int wall, int comb, int side, double* capacityVertical,
                                 double* fv0, double* fv90, double* sv0, double* sv90, double* util0,
                                 double* util90, double* utilCombined, int* status) {
    return plodwen::ResultsPlanking(h, PDW_KIND_FLOOR, wall, comb, side, capacityVertical, fv0, fv90, sv0,
                                    sv90, util0, util90, utilCombined, status);
}

int PDW_FLOOR_GetResultsDeformation(PDW_HANDLE h, int wall, int comb, double* ug, double* ue, double* uk,
                                    double* uv, double* sum, int* status) {
    return plodwen::ResultsDeformation(h, PDW_KIND_FLOOR, wall, comb, ug, ue, uk, uv, sum, status);
}

int PDW_FLOOR_GetResultsFasteners(PDW_HANDLE h, int wall, int comb, int side, double* resistance,
                                  double* spacing, double* force, double* util, double* kser, int* status) {
    return plodwen::ResultsFasteners(h, PDW_KIND_FLOOR, wall, comb, side, resistance, spacing, force, util,
                                     kser, status);
}

int PDW_FLOOR_GetResultsRacking(PDW_HANDLE h, int wall, int comb, double* width, double* b0, double* ci,
                                double* kv1, double* kv2, int* status) {
    return plodwen::ResultsRacking(h, PDW_KIND_FLOOR, wall, comb, width, b0, ci, kv1, kv2, status);
}

int PDW_FLOOR_GetResultsMisc(PDW_HANDLE h, int wall, int comb, double* share1, double* share2,
                             double* ribSpacing, double* anchorage, int* status) {
    return plodwen::ResultsMisc(h, PDW_KIND_FLOOR, wall, comb, share1, share2, ribSpacing, anchorage, status);
}

int PDW_FLOOR_GetResultsIntForcesComb(PDW_HANDLE h, int wall, int comb, double* vertical, int* compressed,
                                      int* tensioned, double* headForce, double* moment, double* footForce,
                                      double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    return plodwen::ResultsIntForcesComb(h, PDW_KIND_FLOOR, wall, comb, vertical, compressed, tensioned,
                                         headForce, moment, footForce, areaLoad, ribMoment, ribShear, status);
}

int PDW_FLOOR_GetResultsTopRibValues(PDW_HANDLE h, int wall, int comb, double* moment, double* sigma,
                                     double* strength, double* util, double* util90, int* status) {
    return plodwen::ResultsTopRibValues(h, PDW_KIND_FLOOR, wall, comb, moment, sigma, strength, util, util90,
                                        status);
}

int PDW_FLOOR_GetResultsTopRibStress(PDW_HANDLE h, int wall, int comb, double* moment, double* shear,
                                     double* sigma, double* tau, double* utilAlternative, double* utilShear,
                                     double* force, int* status) {
    return plodwen::ResultsTopRibStress(h, PDW_KIND_FLOOR, wall, comb, moment, shear, sigma, tau,
                                        utilAlternative, utilShear, force, status);
}

int PDW_FLOOR_GetResultsAxForcesComb(PDW_HANDLE h, int wall, int comb, int rib, double* force, int* status) {
    return plodwen::ResultsAxForcesComb(h, PDW_KIND_FLOOR, wall, comb, rib, force, status);
}

int PDW_FLOOR_GetResultsIntForcesCases(PDW_HANDLE h, int wall, int loadIndex, double* vertical,
                                       int* compressed, int* tensioned, double* headForce, double* moment,
                                       double* footForce, double* areaLoad, double* ribMoment,
                                       double* ribShear, int* status) {
    return plodwen::ResultsIntForcesCases(h, PDW_KIND_FLOOR, wall, loadIndex, vertical, compressed, tensioned,
                                          headForce, moment, footForce, areaLoad, ribMoment, ribShear,
                                          status);
}

int PDW_FLOOR_GetResultsAxForcesCases(PDW_HANDLE h, int wall, int loadIndex, int rib, double* force,
                                      int* status) {
    return plodwen::ResultsAxForcesCases(h, PDW_KIND_FLOOR, wall, loadIndex, rib, force, status);
}

// --- Storey: shares and stiffnesses ------------------------------------------------------

int PDW_FLOOR_GetWallLoadsByGlobalForces(PDW_HANDLE h, int load, int wall, double* share, int* status) {
    const Outputs out(status, {share});
    const Session* s = CalculatedStorey(h, out);
    if (!s) return 0;
    if (load < 0 || load >= static_cast<int>(s->shares.size()) || wall < 0 ||
        wall >= static_cast<int>(s->walls.size()))
        return out.Refuse(PDW_STATUS_BAD_INDEX);
    return out.Write(h, std::array<double, 1>{s->shares[load][wall]});
}

int PDW_FLOOR_GetResultsDeformationFor15kN(PDW_HANDLE h, int wall, double* uk, double* ug, double* ue,
                                           double* uv, double* sum, int* status) {
    const Outputs out(status, {uk, ug, ue, uv, sum});
    const Session* s = CalculatedStorey(h, out);
    if (!s) return 0;
    if (wall < 0 || wall >= static_cast<int>(s->designed.size())) return out.Refuse(PDW_STATUS_BAD_INDEX);
    return out.Write(h, s->designed[wall].reference);
}

int PDW_FLOOR_GetResultsStiffnessesOfWalls(PDW_HANDLE h, int wall, double* kdx, double* kdy, int* status) {
    const Outputs out(status, {kdx, kdy});
    const Session* s = CalculatedStorey(h, out);
    if (!s) return 0;
    if (wall < 0 || wall >= static_cast<int>(s->designed.size())) return out.Refuse(PDW_STATUS_BAD_INDEX);
    return out.Write(h, std::array<double, 2>{s->designed[wall].kdx, s->designed[wall].kdy});
}

int PDW_FLOOR_GetResultsTotalStiffness(PDW_HANDLE h, double* sumKdx, double* sumKdy, int* status) {
    const Outputs out(status, {sumKdx, sumKdy});
    const Session* s = CalculatedStorey(h, out);
    return s ? out.Write(h, std::array<double, 2>{s->sumKdx, s->sumKdy}) : 0;
}

}  // extern "C"

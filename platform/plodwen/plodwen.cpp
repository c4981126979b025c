// The exported calls of both session kinds and of the single panel: set-up calls store what
// they are given through the session's guards, result calls read the last calculation.
#include "platform/plodwen/plodwen.h"

#include <string>

#include "platform/plodwen/results.h"
#include "platform/plodwen/session.h"
#include "platform/win/format.h"

using plodwen::FindSession;
using plodwen::Outputs;
using plodwen::Session;

namespace {

// A set-up call of either kind: the session, or nullptr for an unknown handle.
Session* AnySession(PDW_HANDLE h) {
    return FindSession(h);
}

// A set-up call of the single panel: refused in a storey session.
Session* SingleSetup(PDW_HANDLE h) {
    const Outputs none(nullptr, {});
    Session* s = plodwen::SessionOfKind(h, PDW_KIND_SINGLE, none);
    if (s) s->Changed();
    return s;
}

}  // namespace

extern "C" {

PDW_HANDLE PDW_StartSession(int kind) {
    return plodwen::OpenSession(kind);
}

int PDW_CloseSession(PDW_HANDLE h) {
    return plodwen::CloseSession(h) ? 1 : 0;
}

int PDW_SetCode(PDW_HANDLE h, int norm, int nad) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->input.norm = norm;
    s->input.nad = nad;
    return 1;
}

int PDW_SetKCR(PDW_HANDLE h, int noKcr) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->input.noKcr = noKcr != 0;
    return 1;
}

int PDW_DeleteAllLoads(PDW_HANDLE h) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->loads.clear();
    s->floorLoads.clear();
    s->horizontalLoads.clear();
    s->combinations.clear();
    return 1;
}

int PDW_SetLoadCombination(PDW_HANDLE h, const char* rule, const char* kind) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    if (s->combinations.size() >= static_cast<std::size_t>(plodwen::kMaxCombinations)) {
        s->Note(Format("more than %d combinations: the rest left out", plodwen::kMaxCombinations));
        return 0;
    }
    plodwen::Combination combination;
    combination.kind = kind ? kind : "";
    std::string error;
    // A7: a rule that does not parse gives an empty combination.
    if (!TarvikParseRule(rule ? rule : "", combination.terms, &error))
        s->Note("a combination rule was not read (" + error + "): taken without loads");
    s->combinations.push_back(std::move(combination));
    return 1;
}

int PDW_SetPartofGforNAF(PDW_HANDLE h, double share) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->input.shareG = s->Take(share);
    s->Note("share of permanent load stored; no rule of this engine uses it (creep not modelled)");
    return 1;
}

int PDW_SetCombinationMethod(PDW_HANDLE h, int method) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    if (method < 0 || method > 3) {
        s->Note("unknown combined sheathing check: none made");
        method = 0;
    }
    s->input.method = method;
    return 1;
}

int PDW_StartCalculation(PDW_HANDLE h, int* status) {
    const Outputs out(status, {});
    Session* s = FindSession(h);
    if (!s) return out.Refuse(PDW_STATUS_UNKNOWN_SESSION);
    s->Calculate();
    if (s->kind == PDW_KIND_SINGLE && !s->designed.front().usable) return out.Refuse(PDW_STATUS_UNUSABLE);
    return out.Done(h);
}

const char* PDW_GetStatusText(PDW_HANDLE h) {
    Session* s = FindSession(h);
    if (!s) return "";
    s->statusText.clear();
    for (const std::string& note : s->notes) s->statusText += note + "\n";
    return s->statusText.c_str();
}

// --- Single panel: input -----------------------------------------------------------------

int PDW_SINGLE_SetDampness(PDW_HANDLE h, int moisture) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    s->input.moisture = moisture;
    return 1;
}

int PDW_SINGLE_SetWallSize(PDW_HANDLE h, double width, double height, int ribs, double al, double am) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    s->input.width = s->Take(width);
    s->input.height = s->Take(height);
    s->input.ribs = ribs;
    s->input.al = s->Take(al);
    s->input.am = s->Take(am);
    return 1;
}

int PDW_SINGLE_SetPlankingValues(PDW_HANDLE h, int sides, double t1, double t2) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StorePlanking(*s, s->input, sides, t1, t2);
}

int PDW_SINGLE_SetRibValues(PDW_HANDLE h, double edge, double middle, double head, double sill,
                            double depth) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    s->input.edgeRib = s->Take(edge);
    s->input.middleRib = s->Take(middle);
    s->input.headRib = s->Take(head);
    s->input.sillRib = s->Take(sill);
    s->input.depth = s->Take(depth);
    return 1;
}

int PDW_SINGLE_SetFastenerValues(PDW_HANDLE h, int type, double d, double length, double headDiameter) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreFastener(*s, s->input, type, d, length, headDiameter);
}

int PDW_SINGLE_SetFastenerDistances(PDW_HANDLE h, double edge, double middle, double head, double sill) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreSpacings(*s, s->input, edge, middle, head, sill);
}

int PDW_SINGLE_SetMaterialValues(PDW_HANDLE h, int slot, const char* kind, double gamma, double e0, double g,
                                 double rho, double gammaM) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreMaterial(*s, s->input, slot, kind, gamma, e0, g, rho, gammaM);
}

int PDW_SINGLE_SetMaterialMeanDensity(PDW_HANDLE h, int slot, double rhoMean) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreMeanDensity(*s, s->input, slot, rhoMean);
}

int PDW_SINGLE_SetRibE005(PDW_HANDLE h, double e005) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreRibE005(*s, s->input, e005);
}

int PDW_SINGLE_SetMaterialStresses(PDW_HANDLE h, int slot, double s1, double s2, double s3, double s4,
                                   double s5, double s6, double s7, double s8) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    return plodwen::StoreStresses(*s, s->input, slot, {s1, s2, s3, s4, s5, s6, s7, s8});
}

int PDW_SINGLE_SetLoad(PDW_HANDLE h, int loadClass, int loadCase, int kind, int direction, double position,
                       double value) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    if (!s->AcceptLoad(loadClass, loadCase)) return 0;
    s->loads.push_back({loadClass, loadCase, kind, direction, s->Take(position), s->Take(value)});
    return 1;
}

// --- Single panel: results (wall 0 of its session) -----------------------------------------

int PDW_SINGLE_GetDecisiveLCRibs(PDW_HANDLE h, int* buckling, int* tension, int* sillMiddle, int* sillEdge,
                                 int* alternative, int* shear, int* status) {
    return plodwen::DecisiveRibs(h, PDW_KIND_SINGLE, 0, buckling, tension, sillMiddle, sillEdge, alternative,
                                 shear, status);
}

int PDW_SINGLE_GetDecisiveLCPlank(PDW_HANDLE h, int* shear1, int* vertical1, int* combined1, int* shear2,
                                  int* vertical2, int* combined2, int* status) {
    return plodwen::DecisivePlank(h, PDW_KIND_SINGLE, 0, shear1, vertical1, combined1, shear2, vertical2,
                                  combined2, status);
}

int PDW_SINGLE_GetDecisiveLCDFA(PDW_HANDLE h, int* deformationUls, int* deformationSls, int* fasteners1,
                                int* fasteners2, int* footForce, int* anchorage, int* status) {
    return plodwen::DecisiveDFA(h, PDW_KIND_SINGLE, 0, deformationUls, deformationSls, fasteners1, fasteners2,
                                footForce, anchorage, status);
}

int PDW_SINGLE_GetNumberOfLoads(PDW_HANDLE h, int* count, int* status) {
    return plodwen::NumberOfLoads(h, PDW_KIND_SINGLE, 0, count, status);
}

int PDW_SINGLE_GetResultsKmod(PDW_HANDLE h, int comb, double* ribs, double* planking1, double* planking2,
                              double* fasteners, int* status) {
    return plodwen::ResultsKmod(h, PDW_KIND_SINGLE, 0, comb, ribs, planking1, planking2, fasteners, status);
}

int PDW_SINGLE_GetResultsCillPressure(PDW_HANDLE h, int comb, double* sigmaEdge, double* utilEdge,
                                      double* sigmaMiddle, double* utilMiddle, double* kc90Edge,
                                      double* kc90Middle, double* areaEdge, double* areaMiddle, int* status) {
    return plodwen::ResultsCillPressure(h, PDW_KIND_SINGLE, 0, comb, sigmaEdge, utilEdge, sigmaMiddle,
                                        utilMiddle, kc90Edge, kc90Middle, areaEdge, areaMiddle, status);
}

int PDW_SINGLE_GetResultsRibTension(PDW_HANDLE h, int comb, double* force, double* sigma, double* util,
                                    int* status) {
    return plodwen::ResultsRibTension(h, PDW_KIND_SINGLE, 0, comb, force, sigma, util, status);
}

int PDW_SINGLE_GetResultsRibBucklingFactors(PDW_HANDLE h, int comb, int selector, double* lambda,
                                            double* lambdaRel, double* k, double* kc, double* modulus,
                                            int* status) {
    return plodwen::ResultsRibBucklingFactors(h, PDW_KIND_SINGLE, 0, comb, selector, lambda, lambdaRel, k, kc,
                                              modulus, status);
}

int PDW_SINGLE_GetResultsRibBucklingForces(PDW_HANDLE h, int comb, int selector, double* force,
                                           double* moment, double* resistance, double* resistance90,
                                           double* util, int* status) {
    return plodwen::ResultsRibBucklingForces(h, PDW_KIND_SINGLE, 0, comb, selector, force, moment, resistance,
                                             resistance90, util, status);
}

int PDW_SINGLE_GetResultsRibBucklingUtilization(PDW_HANDLE h, int comb, double* util, int* edgeGoverns,
                                                int* status) {
    return plodwen::ResultsRibBucklingUtilization(h, PDW_KIND_SINGLE, 0, comb, util, edgeGoverns, status);
}

int PDW_SINGLE_GetResultsPlanking(PDW_HANDLE h, int comb, int side, double* capacityVertical, double* fv0,
                                  double* fv90, double* sv0, double* sv90, double* util0, double* util90,
                                  double* utilCombined, int* status) {
    return plodwen::ResultsPlanking(h, PDW_KIND_SINGLE, 0, comb, side, capacityVertical, fv0, fv90, sv0, sv90,
                                    util0, util90, utilCombined, status);
}

int PDW_SINGLE_GetResultsDeformation(PDW_HANDLE h, int comb, double* ug, double* ue, double* uk, double* uv,
                                     double* sum, int* status) {
    return plodwen::ResultsDeformation(h, PDW_KIND_SINGLE, 0, comb, ug, ue, uk, uv, sum, status);
}

int PDW_SINGLE_GetResultsFasteners(PDW_HANDLE h, int comb, int side, double* resistance, double* spacing,
                                   double* force, double* util, double* kser, int* status) {
    return plodwen::ResultsFasteners(h, PDW_KIND_SINGLE, 0, comb, side, resistance, spacing, force, util,
                                     kser, status);
}

int PDW_SINGLE_GetResultsMisc(PDW_HANDLE h, int comb, double* share1, double* share2, double* ribSpacing,
                              double* anchorage, int* status) {
    return plodwen::ResultsMisc(h, PDW_KIND_SINGLE, 0, comb, share1, share2, ribSpacing, anchorage, status);
}

int PDW_SINGLE_GetResultsRacking(PDW_HANDLE h, int comb, double* width, double* b0, double* ci, double* kv1,
                                 double* kv2, int* status) {
    return plodwen::ResultsRacking(h, PDW_KIND_SINGLE, 0, comb, width, b0, ci, kv1, kv2, status);
}

int PDW_SINGLE_GetResultsIntForcesComb(PDW_HANDLE h, int comb, double* vertical, int* compressed,
                                       int* tensioned, double* headForce, double* moment, double* footForce,
                                       double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    return plodwen::ResultsIntForcesComb(h, PDW_KIND_SINGLE, 0, comb, vertical, compressed, tensioned,
                                         headForce, moment, footForce, areaLoad, ribMoment, ribShear, status);
}

int PDW_SINGLE_GetResultsTopRibValues(PDW_HANDLE h, int comb, double* moment, double* sigma, double* strength,
                                      double* util, double* util90, int* status) {
    return plodwen::ResultsTopRibValues(h, PDW_KIND_SINGLE, 0, comb, moment, sigma, strength, util, util90,
                                        status);
}

int PDW_SINGLE_GetResultsTopRibStress(PDW_HANDLE h, int comb, double* moment, double* shear, double* sigma,
                                      double* tau, double* utilAlternative, double* utilShear, double* force,
                                      int* status) {
    return plodwen::ResultsTopRibStress(h, PDW_KIND_SINGLE, 0, comb, moment, shear, sigma, tau,
                                        utilAlternative, utilShear, force, status);
}

int PDW_SINGLE_GetResultsAxForcesComb(PDW_HANDLE h, int comb, int rib, double* force, int* status) {
    return plodwen::ResultsAxForcesComb(h, PDW_KIND_SINGLE, 0, comb, rib, force, status);
}

int PDW_SINGLE_GetResultsIntForcesCases(PDW_HANDLE h, int loadIndex, double* vertical, int* compressed,
                                        int* tensioned, double* headForce, double* moment, double* footForce,
                                        double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    return plodwen::ResultsIntForcesCases(h, PDW_KIND_SINGLE, 0, loadIndex, vertical, compressed, tensioned,
                                          headForce, moment, footForce, areaLoad, ribMoment, ribShear,
                                          status);
}

int PDW_SINGLE_GetResultsAxForcesCases(PDW_HANDLE h, int loadIndex, int rib, double* force, int* status) {
    return plodwen::ResultsAxForcesCases(h, PDW_KIND_SINGLE, 0, loadIndex, rib, force, status);
}

}  // extern "C"

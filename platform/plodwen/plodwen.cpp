// The exported calls of both session kinds and of the single panel: set-up calls store what
// they are given through the session's guards, result calls read the last calculation.
#include "platform/plodwen/plodwen.h"

#include <string>

#include "platform/plodwen/session.h"
#include "platform/win/format.h"

using plodwen::CombinationOf;
using plodwen::CombinationResult;
using plodwen::FindSession;
using plodwen::Outputs;
using plodwen::Session;
using plodwen::SingleSession;

namespace {

// A set-up call of either kind: the session, or nullptr for an unknown handle.
Session* AnySession(PDW_HANDLE h) {
    return FindSession(h);
}

// A set-up call of the single panel: refused in a storey session.
Session* SingleSetup(PDW_HANDLE h) {
    const Outputs none(nullptr, {});
    Session* s = SingleSession(h, none);
    if (s) s->Changed();
    return s;
}

// A result of the single panel by load-case index, or nullptr after refusing the outputs.
Session* CaseOf(PDW_HANDLE h, int loadIndex, const Outputs& out) {
    Session* s = plodwen::ResultSession(h, out);
    if (s && (loadIndex < 0 || loadIndex >= static_cast<int>(s->caseForces.size()))) {
        out.Refuse(PDW_STATUS_BAD_INDEX);
        return nullptr;
    }
    return s;
}

void PutInt(int* out, int value) {
    if (out) *out = value;
}

int WriteForces(const Session& s, const plodwen::InternalForces& f, const Outputs& out, int* compressed,
                int* tensioned) {
    PutInt(compressed, f.compressed);
    PutInt(tensioned, f.tensioned);
    return out.Write(s, std::array<double, 7>{f.vertical, f.headForce, f.moment, f.footForce, f.areaLoad,
                                              f.ribMoment, f.ribShear});
}

int WriteAxial(const Session& s, const std::vector<double>& axial, int rib, const Outputs& out) {
    if (rib < 0 || rib >= static_cast<int>(axial.size())) return out.Refuse(PDW_STATUS_BAD_INDEX);
    return out.Write(s, std::array<double, 1>{axial[rib]});
}

// Selector or side 1 or 2 as an index, -1 otherwise.
int PairIndex(int selector) {
    return selector == 1 || selector == 2 ? selector - 1 : -1;
}

int Decisive(PDW_HANDLE h, int first, std::initializer_list<int*> outs, int* status) {
    for (int* o : outs) PutInt(o, 0);
    const Outputs out(status, {});
    Session* s = plodwen::ResultSession(h, out);
    if (!s) return 0;
    int i = first;
    for (int* o : outs) PutInt(o, s->decisive[i++]);
    return out.Done(*s);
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

int PDW_SetKCR(PDW_HANDLE h, int crack) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->input.crack = crack != 0;
    return 1;
}

int PDW_DeleteAllLoads(PDW_HANDLE h) {
    Session* s = AnySession(h);
    if (!s) return 0;
    s->Changed();
    s->loads.clear();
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
    if (s->kind != PDW_KIND_SINGLE) {
        s->Note("the storey is not designed by this version of the engine");
        return out.Refuse(PDW_STATUS_NOT_CALCULATED);
    }
    s->Calculate();
    if (!s->usable) return out.Refuse(PDW_STATUS_UNUSABLE);
    return out.Done(*s);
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
    s->input.sides = sides;
    s->input.t1 = s->Take(t1);
    s->input.t2 = s->Take(t2);
    return 1;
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
    s->input.fastenerType = type;
    s->input.d = s->Take(d);
    s->input.length = s->Take(length);
    s->input.headDiameter = s->Take(headDiameter);
    return 1;
}

int PDW_SINGLE_SetFastenerDistances(PDW_HANDLE h, double edge, double middle, double head, double sill) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    s->input.spacingEdge = s->Take(edge);
    s->input.spacingMiddle = s->Take(middle);
    s->input.spacingHead = s->Take(head);
    s->input.spacingSill = s->Take(sill);
    return 1;
}

int PDW_SINGLE_SetMaterialValues(PDW_HANDLE h, int slot, const char* kind, double gamma, double e0, double g,
                                 double rho, double gammaM) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    if (slot < 0 || slot > 2) {
        s->Note("material slot outside 0 to 2 left out");
        return 0;
    }
    plodwen::Material& m = s->input.materials[slot];
    m.kind = kind ? kind : "";
    m.gamma = s->Take(gamma);
    m.e0 = s->Take(e0);
    m.g = s->Take(g);
    m.rho = s->Take(rho);
    m.gammaM = s->Take(gammaM);
    return 1;
}

int PDW_SINGLE_SetMaterialStresses(PDW_HANDLE h, int slot, double s1, double s2, double s3, double s4,
                                   double s5, double s6, double s7, double s8) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    if (slot < 0 || slot > 2) {
        s->Note("material slot outside 0 to 2 left out");
        return 0;
    }
    s->input.materials[slot].stresses = {s->Take(s1), s->Take(s2), s->Take(s3), s->Take(s4),
                                         s->Take(s5), s->Take(s6), s->Take(s7), s->Take(s8)};
    return 1;
}

int PDW_SINGLE_SetLoad(PDW_HANDLE h, int loadClass, int loadCase, int kind, int direction, double position,
                       double value) {
    Session* s = SingleSetup(h);
    if (!s) return 0;
    if (s->loads.size() >= static_cast<std::size_t>(plodwen::kMaxLoads)) {
        s->Note(Format("more than %d loads: the rest left out", plodwen::kMaxLoads));
        return 0;
    }
    if (loadCase < 1 || loadCase > kTarvikMaxLoadCase) {
        s->Note(Format("load case outside 1 to %d left out", kTarvikMaxLoadCase));
        return 0;
    }
    if (loadClass < plodwen::kPermanent || loadClass > plodwen::kShortInstantaneous) {
        // The longest class gives the smallest k_mod: on the safe side.
        s->Note("unknown load-duration class taken as permanent");
        loadClass = plodwen::kPermanent;
    }
    s->loads.push_back({loadClass, loadCase, kind, direction, s->Take(position), s->Take(value)});
    return 1;
}

// --- Single panel: results ---------------------------------------------------------------

int PDW_SINGLE_GetDecisiveLCRibs(PDW_HANDLE h, int* buckling, int* tension, int* sillMiddle, int* sillEdge,
                                 int* alternative, int* shear, int* status) {
    return Decisive(h, 0, {buckling, tension, sillMiddle, sillEdge, alternative, shear}, status);
}

int PDW_SINGLE_GetDecisiveLCPlank(PDW_HANDLE h, int* shear1, int* vertical1, int* combined1, int* shear2,
                                  int* vertical2, int* combined2, int* status) {
    return Decisive(h, 6, {shear1, vertical1, combined1, shear2, vertical2, combined2}, status);
}

int PDW_SINGLE_GetDecisiveLCDFA(PDW_HANDLE h, int* deformationUls, int* deformationSls, int* fasteners1,
                                int* fasteners2, int* footForce, int* anchorage, int* status) {
    return Decisive(h, 12, {deformationUls, deformationSls, fasteners1, fasteners2, footForce, anchorage},
                    status);
}

int PDW_SINGLE_GetNumberOfLoads(PDW_HANDLE h, int* count, int* status) {
    PutInt(count, 0);
    const Outputs out(status, {});
    Session* s = plodwen::ResultSession(h, out);
    if (!s) return 0;
    PutInt(count, static_cast<int>(s->caseForces.size()));
    return out.Done(*s);
}

int PDW_SINGLE_GetResultsKmod(PDW_HANDLE h, int comb, double* ribs, double* planking1, double* planking2,
                              double* fasteners, int* status) {
    const Outputs out(status, {ribs, planking1, planking2, fasteners});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->kmod) : 0;
}

int PDW_SINGLE_GetResultsCillPressure(PDW_HANDLE h, int comb, double* sigmaEdge, double* utilEdge,
                                      double* sigmaMiddle, double* utilMiddle, double* kc90Edge,
                                      double* kc90Middle, double* areaEdge, double* areaMiddle, int* status) {
    const Outputs out(
        status, {sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, areaEdge, areaMiddle});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->sill) : 0;
}

int PDW_SINGLE_GetResultsRibTension(PDW_HANDLE h, int comb, double* force, double* sigma, double* util,
                                    int* status) {
    const Outputs out(status, {force, sigma, util});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->tension) : 0;
}

int PDW_SINGLE_GetResultsRibBucklingFactors(PDW_HANDLE h, int comb, int selector, double* lambda,
                                            double* lambdaRel, double* k, double* kc, double* modulus,
                                            int* status) {
    const Outputs out(status, {lambda, lambdaRel, k, kc, modulus});
    const CombinationResult* r = CombinationOf(h, comb, out);
    if (!r) return 0;
    const int i = PairIndex(selector);
    return i < 0 ? out.Refuse(PDW_STATUS_BAD_INDEX) : out.Write(*FindSession(h), r->bucklingFactors[i]);
}

int PDW_SINGLE_GetResultsRibBucklingForces(PDW_HANDLE h, int comb, int selector, double* force,
                                           double* moment, double* resistance, double* resistance90,
                                           double* util, int* status) {
    const Outputs out(status, {force, moment, resistance, resistance90, util});
    const CombinationResult* r = CombinationOf(h, comb, out);
    if (!r) return 0;
    const int i = PairIndex(selector);
    return i < 0 ? out.Refuse(PDW_STATUS_BAD_INDEX) : out.Write(*FindSession(h), r->bucklingForces[i]);
}

int PDW_SINGLE_GetResultsRibBucklingUtilization(PDW_HANDLE h, int comb, double* util, int* edgeGoverns,
                                                int* status) {
    PutInt(edgeGoverns, 0);
    const Outputs out(status, {util});
    const CombinationResult* r = CombinationOf(h, comb, out);
    if (!r) return 0;
    PutInt(edgeGoverns, r->edgeGoverns);
    return out.Write(*FindSession(h), std::array<double, 1>{r->bucklingUtil});
}

int PDW_SINGLE_GetResultsPlanking(PDW_HANDLE h, int comb, int side, double* capacityVertical, double* fv0,
                                  double* fv90, double* sv0, double* sv90, double* util0, double* util90,
                                  double* utilCombined, int* status) {
    const Outputs out(status, {capacityVertical, fv0, fv90, sv0, sv90, util0, util90, utilCombined});
    const CombinationResult* r = CombinationOf(h, comb, out);
    if (!r) return 0;
    const int i = PairIndex(side);
    return i < 0 ? out.Refuse(PDW_STATUS_BAD_INDEX) : out.Write(*FindSession(h), r->planking[i]);
}

int PDW_SINGLE_GetResultsDeformation(PDW_HANDLE h, int comb, double* ug, double* ue, double* uk, double* uv,
                                     double* sum, int* status) {
    const Outputs out(status, {ug, ue, uk, uv, sum});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->deformation) : 0;
}

int PDW_SINGLE_GetResultsFasteners(PDW_HANDLE h, int comb, int side, double* resistance, double* spacing,
                                   double* force, double* util, double* kser, int* status) {
    const Outputs out(status, {resistance, spacing, force, util, kser});
    const CombinationResult* r = CombinationOf(h, comb, out);
    if (!r) return 0;
    const int i = PairIndex(side);
    return i < 0 ? out.Refuse(PDW_STATUS_BAD_INDEX) : out.Write(*FindSession(h), r->fasteners[i]);
}

int PDW_SINGLE_GetResultsMisc(PDW_HANDLE h, int comb, double* share1, double* share2, double* ribSpacing,
                              double* anchorage, int* status) {
    const Outputs out(status, {share1, share2, ribSpacing, anchorage});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->misc) : 0;
}

int PDW_SINGLE_GetResultsIntForcesComb(PDW_HANDLE h, int comb, double* vertical, int* compressed,
                                       int* tensioned, double* headForce, double* moment, double* footForce,
                                       double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    PutInt(compressed, 0);
    PutInt(tensioned, 0);
    const Outputs out(status, {vertical, headForce, moment, footForce, areaLoad, ribMoment, ribShear});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? WriteForces(*FindSession(h), r->forces, out, compressed, tensioned) : 0;
}

int PDW_SINGLE_GetResultsTopRibValues(PDW_HANDLE h, int comb, double* moment, double* sigma, double* strength,
                                      double* util, double* util90, int* status) {
    const Outputs out(status, {moment, sigma, strength, util, util90});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->topRibValues) : 0;
}

int PDW_SINGLE_GetResultsTopRibStress(PDW_HANDLE h, int comb, double* moment, double* shear, double* sigma,
                                      double* tau, double* utilAlternative, double* utilShear, double* force,
                                      int* status) {
    const Outputs out(status, {moment, shear, sigma, tau, utilAlternative, utilShear, force});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? out.Write(*FindSession(h), r->topRibStress) : 0;
}

int PDW_SINGLE_GetResultsAxForcesComb(PDW_HANDLE h, int comb, int rib, double* force, int* status) {
    const Outputs out(status, {force});
    const CombinationResult* r = CombinationOf(h, comb, out);
    return r ? WriteAxial(*FindSession(h), r->axial, rib, out) : 0;
}

int PDW_SINGLE_GetResultsIntForcesCases(PDW_HANDLE h, int loadIndex, double* vertical, int* compressed,
                                        int* tensioned, double* headForce, double* moment, double* footForce,
                                        double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    PutInt(compressed, 0);
    PutInt(tensioned, 0);
    const Outputs out(status, {vertical, headForce, moment, footForce, areaLoad, ribMoment, ribShear});
    const Session* s = CaseOf(h, loadIndex, out);
    return s ? WriteForces(*s, s->caseForces[loadIndex], out, compressed, tensioned) : 0;
}

int PDW_SINGLE_GetResultsAxForcesCases(PDW_HANDLE h, int loadIndex, int rib, double* force, int* status) {
    const Outputs out(status, {force});
    const Session* s = CaseOf(h, loadIndex, out);
    return s ? WriteAxial(*s, s->caseAxial[loadIndex], rib, out) : 0;
}

}  // extern "C"

#include "platform/plodwen/results.h"

#include <initializer_list>

#include "platform/plodwen/session.h"

namespace plodwen {

namespace {

void PutInt(int* out, int value) {
    if (out) *out = value;
}

// Selector or side 1 or 2 as an index, -1 otherwise.
int PairIndex(int selector) {
    return selector == 1 || selector == 2 ? selector - 1 : -1;
}

int Decisive(PDW_HANDLE h, int kind, int wall, int first, std::initializer_list<int*> outs, int* status) {
    for (int* o : outs) PutInt(o, 0);
    const Outputs out(status, {});
    const DesignedWall* w = DesignedWallOf(h, kind, wall, out);
    if (!w) return 0;
    int i = first;
    for (int* o : outs) PutInt(o, w->decisive[i++]);
    return out.Done(h);
}

// The designed wall with load case `loadIndex`, or nullptr after refusing the outputs.
const DesignedWall* CaseOf(PDW_HANDLE h, int kind, int wall, int loadIndex, const Outputs& out) {
    const DesignedWall* w = DesignedWallOf(h, kind, wall, out);
    if (w && (loadIndex < 0 || loadIndex >= static_cast<int>(w->caseForces.size()))) {
        out.Refuse(PDW_STATUS_BAD_INDEX);
        return nullptr;
    }
    return w;
}

int WriteForces(PDW_HANDLE h, const InternalForces& f, const Outputs& out, int* compressed, int* tensioned) {
    PutInt(compressed, f.compressed);
    PutInt(tensioned, f.tensioned);
    return out.Write(h, std::array<double, 7>{f.vertical, f.headForce, f.moment, f.footForce, f.areaLoad,
                                              f.ribMoment, f.ribShear});
}

int WriteAxial(PDW_HANDLE h, const std::vector<double>& axial, int rib, const Outputs& out) {
    if (rib < 0 || rib >= static_cast<int>(axial.size())) return out.Refuse(PDW_STATUS_BAD_INDEX);
    return out.Write(h, std::array<double, 1>{axial[rib]});
}

// A per-side or per-selector array of the combination's results.
template <std::size_t N>
int WritePair(PDW_HANDLE h, const CombinationResult* r,
              std::array<std::array<double, N>, 2> CombinationResult::*pair, int selector,
              const Outputs& out) {
    if (!r) return 0;
    const int i = PairIndex(selector);
    return i < 0 ? out.Refuse(PDW_STATUS_BAD_INDEX) : out.Write(h, (r->*pair)[i]);
}

}  // namespace

int DecisiveRibs(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                 int* status) {
    return Decisive(h, kind, wall, 0, {a, b, c, d, e, f}, status);
}

int DecisivePlank(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                  int* status) {
    return Decisive(h, kind, wall, 6, {a, b, c, d, e, f}, status);
}

int DecisiveDFA(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                int* status) {
    return Decisive(h, kind, wall, 12, {a, b, c, d, e, f}, status);
}

int NumberOfLoads(PDW_HANDLE h, int kind, int wall, int* count, int* status) {
    PutInt(count, 0);
    const Outputs out(status, {});
    const DesignedWall* w = DesignedWallOf(h, kind, wall, out);
    if (!w) return 0;
    PutInt(count, static_cast<int>(w->caseForces.size()));
    return out.Done(h);
}

int ResultsKmod(PDW_HANDLE h, int kind, int wall, int comb, double* ribs, double* planking1,
                double* planking2, double* fasteners, int* status) {
    const Outputs out(status, {ribs, planking1, planking2, fasteners});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->kmod) : 0;
}

int ResultsCillPressure(PDW_HANDLE h, int kind, int wall, int comb, double* sigmaEdge, double* utilEdge,
                        double* sigmaMiddle, double* utilMiddle, double* kc90Edge, double* kc90Middle,
                        double* areaEdge, double* areaMiddle, int* status) {
    const Outputs out(
        status, {sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, areaEdge, areaMiddle});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->sill) : 0;
}

int ResultsRibTension(PDW_HANDLE h, int kind, int wall, int comb, double* force, double* sigma, double* util,
                      int* status) {
    const Outputs out(status, {force, sigma, util});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->tension) : 0;
}

int ResultsRibBucklingFactors(PDW_HANDLE h, int kind, int wall, int comb, int selector, double* lambda,
                              double* lambdaRel, double* k, double* kc, double* modulus, int* status) {
    const Outputs out(status, {lambda, lambdaRel, k, kc, modulus});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return WritePair(h, r, &CombinationResult::bucklingFactors, selector, out);
}

int ResultsRibBucklingForces(PDW_HANDLE h, int kind, int wall, int comb, int selector, double* force,
                             double* moment, double* resistance, double* resistance90, double* util,
                             int* status) {
    const Outputs out(status, {force, moment, resistance, resistance90, util});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return WritePair(h, r, &CombinationResult::bucklingForces, selector, out);
}

int ResultsRibBucklingUtilization(PDW_HANDLE h, int kind, int wall, int comb, double* util, int* edgeGoverns,
                                  int* status) {
    PutInt(edgeGoverns, 0);
    const Outputs out(status, {util});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    if (!r) return 0;
    PutInt(edgeGoverns, r->edgeGoverns);
    return out.Write(h, std::array<double, 1>{r->bucklingUtil});
}

int ResultsPlanking(PDW_HANDLE h, int kind, int wall, int comb, int side, double* capacityVertical,
                    double* fv0, double* fv90, double* sv0, double* sv90, double* util0, double* util90,
                    double* utilCombined, int* status) {
    const Outputs out(status, {capacityVertical, fv0, fv90, sv0, sv90, util0, util90, utilCombined});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return WritePair(h, r, &CombinationResult::planking, side, out);
}

int ResultsDeformation(PDW_HANDLE h, int kind, int wall, int comb, double* ug, double* ue, double* uk,
                       double* uv, double* sum, int* status) {
    const Outputs out(status, {ug, ue, uk, uv, sum});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->deformation) : 0;
}

int ResultsFasteners(PDW_HANDLE h, int kind, int wall, int comb, int side, double* resistance,
                     double* spacing, double* force, double* util, double* kser, int* status) {
    const Outputs out(status, {resistance, spacing, force, util, kser});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return WritePair(h, r, &CombinationResult::fasteners, side, out);
}

int ResultsMisc(PDW_HANDLE h, int kind, int wall, int comb, double* share1, double* share2,
                double* ribSpacing, double* anchorage, int* status) {
    const Outputs out(status, {share1, share2, ribSpacing, anchorage});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->misc) : 0;
}

int ResultsRacking(PDW_HANDLE h, int kind, int wall, int comb, double* width, double* b0, double* ci,
                   double* kv1, double* kv2, int* status) {
    const Outputs out(status, {width, b0, ci, kv1, kv2});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->racking) : 0;
}

int ResultsIntForcesComb(PDW_HANDLE h, int kind, int wall, int comb, double* vertical, int* compressed,
                         int* tensioned, double* headForce, double* moment, double* footForce,
                         double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    PutInt(compressed, 0);
    PutInt(tensioned, 0);
    const Outputs out(status, {vertical, headForce, moment, footForce, areaLoad, ribMoment, ribShear});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? WriteForces(h, r->forces, out, compressed, tensioned) : 0;
}

int ResultsTopRibValues(PDW_HANDLE h, int kind, int wall, int comb, double* moment, double* sigma,
                        double* strength, double* util, double* util90, int* status) {
    const Outputs out(status, {moment, sigma, strength, util, util90});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->topRibValues) : 0;
}

int ResultsTopRibStress(PDW_HANDLE h, int kind, int wall, int comb, double* moment, double* shear,
                        double* sigma, double* tau, double* utilAlternative, double* utilShear, double* force,
                        int* status) {
    const Outputs out(status, {moment, shear, sigma, tau, utilAlternative, utilShear, force});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? out.Write(h, r->topRibStress) : 0;
}

int ResultsAxForcesComb(PDW_HANDLE h, int kind, int wall, int comb, int rib, double* force, int* status) {
    const Outputs out(status, {force});
    const CombinationResult* r = CombinationOf(h, kind, wall, comb, out);
    return r ? WriteAxial(h, r->axial, rib, out) : 0;
}

int ResultsIntForcesCases(PDW_HANDLE h, int kind, int wall, int loadIndex, double* vertical, int* compressed,
                          int* tensioned, double* headForce, double* moment, double* footForce,
                          double* areaLoad, double* ribMoment, double* ribShear, int* status) {
    PutInt(compressed, 0);
    PutInt(tensioned, 0);
    const Outputs out(status, {vertical, headForce, moment, footForce, areaLoad, ribMoment, ribShear});
    const DesignedWall* w = CaseOf(h, kind, wall, loadIndex, out);
    return w ? WriteForces(h, w->caseForces[loadIndex], out, compressed, tensioned) : 0;
}

int ResultsAxForcesCases(PDW_HANDLE h, int kind, int wall, int loadIndex, int rib, double* force,
                         int* status) {
    const Outputs out(status, {force});
    const DesignedWall* w = CaseOf(h, kind, wall, loadIndex, out);
    return w ? WriteAxial(h, w->caseAxial[loadIndex], rib, out) : 0;
}

}  // namespace plodwen

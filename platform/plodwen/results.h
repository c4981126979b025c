// The result calls of the engine, once for both session kinds: the single panel answers as wall
// 0 of its session, a storey wall by its index. The exported SINGLE and FLOOR calls pass their
// kind and wall on.
#pragma once

#include "platform/plodwen/plodwen.h"

namespace plodwen {

int DecisiveRibs(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                 int* status);
int DecisivePlank(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                  int* status);
int DecisiveDFA(PDW_HANDLE h, int kind, int wall, int* a, int* b, int* c, int* d, int* e, int* f,
                int* status);
int NumberOfLoads(PDW_HANDLE h, int kind, int wall, int* count, int* status);
int ResultsKmod(PDW_HANDLE h, int kind, int wall, int comb, double* ribs, double* planking1,
                double* planking2, double* fasteners, int* status);
int ResultsCillPressure(PDW_HANDLE h, int kind, int wall, int comb, double* sigmaEdge, double* utilEdge,
                        double* sigmaMiddle, double* utilMiddle, double* kc90Edge, double* kc90Middle,
                        double* areaEdge, double* areaMiddle, int* status);
int ResultsRibTension(PDW_HANDLE h, int kind, int wall, int comb, double* force, double* sigma, double* util,
                      int* status);
int ResultsRibBucklingFactors(PDW_HANDLE h, int kind, int wall, int comb, int selector, double* lambda,
                              double* lambdaRel, double* k, double* kc, double* modulus, int* status);
int ResultsRibBucklingForces(PDW_HANDLE h, int kind, int wall, int comb, int selector, double* force,
                             double* moment, double* resistance, double* resistance90, double* util,
                             int* status);
int ResultsRibBucklingUtilization(PDW_HANDLE h, int kind, int wall, int comb, double* util, int* edgeGoverns,
                                  int* status);
int ResultsPlanking(PDW_HANDLE h, int kind, int wall, int comb, int side, double* capacityVertical,
                    double* fv0, double* fv90, double* sv0, double* sv90, double* util0, double* util90,
                    double* utilCombined, int* status);
int ResultsDeformation(PDW_HANDLE h, int kind, int wall, int comb, double* ug, double* ue, double* uk,
                       double* uv, double* sum, int* status);
int ResultsFasteners(PDW_HANDLE h, int kind, int wall, int comb, int side, double* resistance,
                     double* spacing, double* force, double* util, double* kser, int* status);
int ResultsMisc(PDW_HANDLE h, int kind, int wall, int comb, double* share1, double* share2,
                double* ribSpacing, double* anchorage, int* status);
int ResultsRacking(PDW_HANDLE h, int kind, int wall, int comb, double* width, double* b0, double* ci,
                   double* kv1, double* kv2, int* status);
int ResultsIntForcesComb(PDW_HANDLE h, int kind, int wall, int comb, double* vertical, int* compressed,
                         int* tensioned, double* headForce, double* moment, double* footForce,
                         double* areaLoad, double* ribMoment, double* ribShear, int* status);
int ResultsTopRibValues(PDW_HANDLE h, int kind, int wall, int comb, double* moment, double* sigma,
                        double* strength, double* util, double* util90, int* status);
int ResultsTopRibStress(PDW_HANDLE h, int kind, int wall, int comb, double* moment, double* shear,
                        double* sigma, double* tau, double* utilAlternative, double* utilShear, double* force,
                        int* status);
int ResultsAxForcesComb(PDW_HANDLE h, int kind, int wall, int comb, int rib, double* force, int* status);
int ResultsIntForcesCases(PDW_HANDLE h, int kind, int wall, int loadIndex, double* vertical, int* compressed,
                          int* tensioned, double* headForce, double* moment, double* footForce,
                          double* areaLoad, double* ribMoment, double* ribShear, int* status);
int ResultsAxForcesCases(PDW_HANDLE h, int kind, int wall, int loadIndex, int rib, double* force,
                         int* status);

}  // namespace plodwen

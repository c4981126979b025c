// The timber-frame wall engine `Plodwen` (stand-in): a session-based C interface that the wall
// modules drive call by call. A single-panel session (kind 120, `PDW_SINGLE_` calls) holds one
// panel of ribs, head and sill rails, sheathing on one or both faces and its fasteners; a
// storey session (kind 130, `PDW_FLOOR_` calls) holds the walls of a storey. The loads come per
// load case; the combinations as rule texts ("1.35*(1)+1.50*(2)", read by the combination
// generator's parser) with their kind texts ("Ed", "Ed,A", "Ed,rare", ...). Set-up calls only
// store; `PDW_StartCalculation` verifies the panel for every combination and the result calls
// read what it found.
//
// The model is EN 1995-1-1's simplified analysis of wall diaphragms (9.2.4.2, method A) with the
// racking capacity from the fasteners' lateral resistance (8.2.2, 8.3.1) and the narrow-panel
// factor c, the sheathing's stability limit, the ribs in tension, in compression with buckling
// (6.3.2) and bending (6.2.4), compression perpendicular to the grain at the sill (6.1.5), rib
// shear, the head rail in bending, the deformation of the panel and the anchorage forces. Every
// rule names its clause in the source; the simplifications are marked there and listed in
// docs/limits.md. It is not certified design software.
//
// A storey is a rigid floor on its walls: each wall's stiffness comes from its head deflection
// under 15 kN, the global horizontal loads go to the walls by stiffness with the floor's twist,
// and each wall is then designed as a single panel under its own loads and its shares. Solid
// walls give stiffness and take shares; they are not verified.
//
// Units in: lengths, widths, spacings and thicknesses cm; wall end points, load positions m;
// fastener diameter mm, fastener length and head diameter cm; line loads kN/m, point loads kN,
// area loads kN/m²; strengths, E0, G N/mm²; unit weight kN/m³; density kg/m³.
// Units out: kN, kNm, N/mm², kN/m (shear flows), cm² (areas), cm³ (section moduli), cm
// (spacings), mm (deformations), N/mm (stiffnesses). Axial forces are positive in tension;
// the compression resistances perpendicular to the grain are returned negative.
//
// Every function but StartSession takes the session handle first and answers 1 when it did its
// work, 0 when it refused. The status out-parameter (may be null) gets one of the PDW_STATUS_
// values; on a negative status every out-parameter is 0. Handles are positive, counted up and
// never reused; an unknown or closed handle is answered with status -1 and zeros. Non-finite
// numbers are taken as 0 with a note; no output is ever NaN or infinite.
#pragma once

#include <cstdint>

#include "platform/win/export.h"

using PDW_HANDLE = std::int64_t;

inline constexpr int PDW_KIND_SINGLE = 120;
inline constexpr int PDW_KIND_FLOOR = 130;

inline constexpr int PDW_STATUS_OK = 0;
inline constexpr int PDW_STATUS_NOTE = 1;  // computed, with a simplification noted
inline constexpr int PDW_STATUS_UNKNOWN_SESSION = -1;
inline constexpr int PDW_STATUS_BAD_INDEX = -2;
inline constexpr int PDW_STATUS_NOT_CALCULATED = -3;
inline constexpr int PDW_STATUS_WRONG_KIND = -4;
inline constexpr int PDW_STATUS_UNUSABLE = -5;  // a zero dimension or spacing

extern "C" {

// --- Calls of both session kinds ----------------------------------------------------------
// Kind 120 (single panel) or 130 (storey); any other kind answers 0.
ZEV_API PDW_HANDLE PDW_StartSession(int kind);
ZEV_API int PDW_CloseSession(PDW_HANDLE h);
// Design code 0-3 and national annex.
ZEV_API int PDW_SetCode(PDW_HANDLE h, int norm, int nad);
// Rib shear: 0 applies k_cr (EN 1995-1-1, 6.1.7(2), by code and annex), any other value leaves
// it out (k_cr = 1.0), as the composite section's engine reads its flag.
ZEV_API int PDW_SetKCR(PDW_HANDLE h, int noKcr);
// Removes loads, horizontal storey loads and combinations; the construction stays.
ZEV_API int PDW_DeleteAllLoads(PDW_HANDLE h);
// Appends the next combination: its rule text and its kind text.
ZEV_API int PDW_SetLoadCombination(PDW_HANDLE h, const char* rule, const char* kind);
// Share of permanent load (0 to 1), for the annex that asks for it.
ZEV_API int PDW_SetPartofGforNAF(PDW_HANDLE h, double share);
// Combined sheathing check: 0 none, 1 linear, 2 quadratic, 3 the larger at most 70 %.
ZEV_API int PDW_SetCombinationMethod(PDW_HANDLE h, int method);
ZEV_API int PDW_StartCalculation(PDW_HANDLE h, int* status);
// The notes collected by the session (simplifications taken, refused input); "" when none or
// for an unknown handle. Valid until the next call on the session.
ZEV_API const char* PDW_GetStatusText(PDW_HANDLE h);

// --- Single panel: input -----------------------------------------------------------------
// Service-class index 0, 1, 2 (service class 1, 2, 3).
ZEV_API int PDW_SINGLE_SetDampness(PDW_HANDLE h, int moisture);
// Width, height (cm), number of middle ribs, first middle rib from the edge and their spacing
// (cm).
ZEV_API int PDW_SINGLE_SetWallSize(PDW_HANDLE h, double width, double height, int ribs, double al, double am);
// sides 0: sheathing on one face, 1: on both; thicknesses (cm).
ZEV_API int PDW_SINGLE_SetPlankingValues(PDW_HANDLE h, int sides, double t1, double t2);
// Rib widths in the wall plane: edge, middle, head, sill; rib depth t (cm).
ZEV_API int PDW_SINGLE_SetRibValues(PDW_HANDLE h, double edge, double middle, double head, double sill,
                                    double depth);
// Fastener type 27 nail, 29-35 screw, 36 staple; diameter (mm), length and head diameter (cm).
ZEV_API int PDW_SINGLE_SetFastenerValues(PDW_HANDLE h, int type, double d, double length,
                                         double headDiameter);
// Fastener spacings along the edge ribs, middle ribs, head and sill (cm).
ZEV_API int PDW_SINGLE_SetFastenerDistances(PDW_HANDLE h, double edge, double middle, double head,
                                            double sill);
// Slot 0 ribs, 1 sheathing 1, 2 sheathing 2: kind code ("NH", "BS", "O3", "GK", ...), unit
// weight (kN/m³), E0, G (N/mm²), density (kg/m³), γ_M.
ZEV_API int PDW_SINGLE_SetMaterialValues(PDW_HANDLE h, int slot, const char* kind, double gamma, double e0,
                                         double g, double rho, double gammaM);
// Mean density ρ_m (kg/m³) of a slot for the slip modulus (EN 1995-1-1, 7.1); without it the
// slot's density is taken.
ZEV_API int PDW_SINGLE_SetMaterialMeanDensity(PDW_HANDLE h, int slot, double rhoMean);
// E_0,05 (N/mm²) of the ribs for their buckling (EN 1995-1-1, 6.3.2 (6.21)); without it a share
// of the ribs' E0 by their kind is taken (see RibFifthPercentileModulus).
ZEV_API int PDW_SINGLE_SetRibE005(PDW_HANDLE h, double e005);
// Slot 0: f_m,k, f_t,0,k, f_t,90,k, f_c,0,k, f_c,90,k, f_v,k, 0, 0. Slots 1, 2: six zeros, then
// f_c,k and f_v,k of the sheathing (N/mm²).
ZEV_API int PDW_SINGLE_SetMaterialStresses(PDW_HANDLE h, int slot, double s1, double s2, double s3, double s4,
                                           double s5, double s6, double s7, double s8);
// Load-duration class 0 permanent ... 4 instantaneous, 5 short/instantaneous (wind); load case
// (≥ 1); kind 0 line, 1 point, 2 self weight, 3 area; direction 0 across the wall, 1 in plane
// at the head, 2 vertical; position (m); value (kN/m, kN, kN/m²).
ZEV_API int PDW_SINGLE_SetLoad(PDW_HANDLE h, int loadClass, int loadCase, int kind, int direction,
                               double position, double value);

// --- Single panel: results -----------------------------------------------------------------
// Combination indexes (0-based, in the order of PDW_SetLoadCombination) with the largest ...
// rib buckling, rib tension, sill middle ribs, sill edge ribs, alternative check, rib shear.
ZEV_API int PDW_SINGLE_GetDecisiveLCRibs(PDW_HANDLE h, int* buckling, int* tension, int* sillMiddle,
                                         int* sillEdge, int* alternative, int* shear, int* status);
// shear 1, vertical 1, combined 1, shear 2, vertical 2, combined 2 of the sheathing.
ZEV_API int PDW_SINGLE_GetDecisiveLCPlank(PDW_HANDLE h, int* shear1, int* vertical1, int* combined1,
                                          int* shear2, int* vertical2, int* combined2, int* status);
// deformation (ultimate kinds), deformation (serviceability kinds), fasteners 1, fasteners 2,
// out-of-plane foot force, anchorage.
ZEV_API int PDW_SINGLE_GetDecisiveLCDFA(PDW_HANDLE h, int* deformationUls, int* deformationSls,
                                        int* fasteners1, int* fasteners2, int* footForce, int* anchorage,
                                        int* status);
// Number of load cases, in the order they first appear in SetLoad.
ZEV_API int PDW_SINGLE_GetNumberOfLoads(PDW_HANDLE h, int* count, int* status);

// k_mod/γ_M of ribs, sheathing 1, sheathing 2, fasteners.
ZEV_API int PDW_SINGLE_GetResultsKmod(PDW_HANDLE h, int comb, double* ribs, double* planking1,
                                      double* planking2, double* fasteners, int* status);
// σ_c,90,d and utilisation at the sill of edge ribs and middle ribs, k_c,90 of edge and middle
// rib, effective contact areas of edge and middle rib (cm²).
ZEV_API int PDW_SINGLE_GetResultsCillPressure(PDW_HANDLE h, int comb, double* sigmaEdge, double* utilEdge,
                                              double* sigmaMiddle, double* utilMiddle, double* kc90Edge,
                                              double* kc90Middle, double* areaEdge, double* areaMiddle,
                                              int* status);
// N_d of the most tensioned rib, σ_t,0,d, utilisation.
ZEV_API int PDW_SINGLE_GetResultsRibTension(PDW_HANDLE h, int comb, double* force, double* sigma,
                                            double* util, int* status);
// selector 1 edge ribs, 2 middle ribs: λ, λ_rel, k, k_c, section modulus W (cm³).
ZEV_API int PDW_SINGLE_GetResultsRibBucklingFactors(PDW_HANDLE h, int comb, int selector, double* lambda,
                                                    double* lambdaRel, double* k, double* kc, double* modulus,
                                                    int* status);
// selector 1 / 2: N_d (signed), M_d, F_R,c,0,d (> 0), F_R,c,90,d (≤ 0), utilisation.
ZEV_API int PDW_SINGLE_GetResultsRibBucklingForces(PDW_HANDLE h, int comb, int selector, double* force,
                                                   double* moment, double* resistance, double* resistance90,
                                                   double* util, int* status);
// The larger buckling utilisation of both rib kinds; edgeGoverns 1 when the edge rib's is larger.
ZEV_API int PDW_SINGLE_GetResultsRibBucklingUtilization(PDW_HANDLE h, int comb, double* util,
                                                        int* edgeGoverns, int* status);
// side 1 / 2: F_B, f_v,0,d, f_v,90,d, s_v,0,d, s_v,90,d, their two utilisations, combined check.
ZEV_API int PDW_SINGLE_GetResultsPlanking(PDW_HANDLE h, int comb, int side, double* capacityVertical,
                                          double* fv0, double* fv90, double* sv0, double* sv90, double* util0,
                                          double* util90, double* utilCombined, int* status);
// u_g, u_e, u_k, u_v, Σu (mm).
ZEV_API int PDW_SINGLE_GetResultsDeformation(PDW_HANDLE h, int comb, double* ug, double* ue, double* uk,
                                             double* uv, double* sum, int* status);
// side 1 / 2: R_d per fastener, the widest edge spacing a_v (cm), S_d per fastener, utilisation,
// K_ser (N/mm).
ZEV_API int PDW_SINGLE_GetResultsFasteners(PDW_HANDLE h, int comb, int side, double* resistance,
                                           double* spacing, double* force, double* util, double* kser,
                                           int* status);
// Shares of the vertical load of sheathing 1 and 2, mean rib spacing a_r (cm), anchorage force
// F_v,d per edge rib (kN).
ZEV_API int PDW_SINGLE_GetResultsMisc(PDW_HANDLE h, int comb, double* share1, double* share2,
                                      double* ribSpacing, double* anchorage, int* status);
// The racking resistance's factors: the panel's width b_i and b_0 = h/2 (cm), c_i (EN 1995-1-1,
// 9.2.4.2 eq. 9.22) and k_v1, k_v2 of the sheets' stability limit.
ZEV_API int PDW_SINGLE_GetResultsRacking(PDW_HANDLE h, int comb, double* width, double* b0, double* ci,
                                         double* kv1, double* kv2, int* status);
// V on the head, index of the most compressed rib, of the most tensioned rib (-1 none), head
// force F_x, overturning moment F_x·h, foot force F_h,y,d (kN/m), area load w, largest rib |M|,
// largest rib |V|.
ZEV_API int PDW_SINGLE_GetResultsIntForcesComb(PDW_HANDLE h, int comb, double* vertical, int* compressed,
                                               int* tensioned, double* headForce, double* moment,
                                               double* footForce, double* areaLoad, double* ribMoment,
                                               double* ribShear, int* status);
// Head rail: M_d, σ_m,d, f_m,d, bending utilisation, compression perpendicular utilisation.
ZEV_API int PDW_SINGLE_GetResultsTopRibValues(PDW_HANDLE h, int comb, double* moment, double* sigma,
                                              double* strength, double* util, double* util90, int* status);
// M_d of the alternative check, V_d rib shear, σ_m,d of the alternative check, τ_d, utilisation
// of the alternative check, shear utilisation, N_d of the alternative check.
ZEV_API int PDW_SINGLE_GetResultsTopRibStress(PDW_HANDLE h, int comb, double* moment, double* shear,
                                              double* sigma, double* tau, double* utilAlternative,
                                              double* utilShear, double* force, int* status);
// Axial force of rib k (0 edge at x = 0 ... ribs + 1 the other edge).
ZEV_API int PDW_SINGLE_GetResultsAxForcesComb(PDW_HANDLE h, int comb, int rib, double* force, int* status);
// The same nine values as IntForcesComb for load case index i (factor 1).
ZEV_API int PDW_SINGLE_GetResultsIntForcesCases(PDW_HANDLE h, int loadIndex, double* vertical,
                                                int* compressed, int* tensioned, double* headForce,
                                                double* moment, double* footForce, double* areaLoad,
                                                double* ribMoment, double* ribShear, int* status);
ZEV_API int PDW_SINGLE_GetResultsAxForcesCases(PDW_HANDLE h, int loadIndex, int rib, double* force,
                                               int* status);

// --- Storey: input -------------------------------------------------------------------------
// End points (m), storey height and rib depth (cm), active flag; *wall gets the wall's index.
ZEV_API int PDW_FLOOR_DefineNewWall(PDW_HANDLE h, double xA, double yA, double xE, double yE, double height,
                                    double depth, int active, int* wall);
ZEV_API int PDW_FLOOR_SetSolidWall(PDW_HANDLE h, int wall, double e);
ZEV_API int PDW_FLOOR_SetPlankingValues(PDW_HANDLE h, int wall, int sides, double t1, double t2);
ZEV_API int PDW_FLOOR_SetDampness(PDW_HANDLE h, int wall, int moisture);
ZEV_API int PDW_FLOOR_SetRibValues(PDW_HANDLE h, int wall, int ribs, double al, double am, double edge,
                                   double middle, double head, double sill);
ZEV_API int PDW_FLOOR_SetFastenerValues(PDW_HANDLE h, int wall, int type, double d, double length,
                                        double headDiameter);
ZEV_API int PDW_FLOOR_SetFastenerDistances(PDW_HANDLE h, int wall, double edge, double middle, double head,
                                           double sill);
ZEV_API int PDW_FLOOR_SetMaterialValues(PDW_HANDLE h, int wall, int slot, const char* kind, double gamma,
                                        double e0, double g, double rho, double gammaM);
ZEV_API int PDW_FLOOR_SetMaterialMeanDensity(PDW_HANDLE h, int wall, int slot, double rhoMean);
ZEV_API int PDW_FLOOR_SetRibE005(PDW_HANDLE h, int wall, double e005);
ZEV_API int PDW_FLOOR_SetMaterialStresses(PDW_HANDLE h, int wall, int slot, double s1, double s2, double s3,
                                          double s4, double s5, double s6, double s7, double s8);
// Load on wall `panel`: load case, wall, kind, direction, load-duration class, position (m), value.
ZEV_API int PDW_FLOOR_SetPanelLoad(PDW_HANDLE h, int loadCase, int panel, int kind, int direction,
                                   int loadClass, double position, double value);
// Global horizontal load: class, load case, direction (1 x, other y), start and length (m),
// value (kN/m).
ZEV_API int PDW_FLOOR_SetHorLoad(PDW_HANDLE h, int loadClass, int loadCase, int direction, double start,
                                 double length, double value);

// --- Storey: results (per wall e, as the single-panel call of the same name) ---------------
ZEV_API int PDW_FLOOR_GetNumberOfLoads(PDW_HANDLE h, int wall, int* count, int* status);
ZEV_API int PDW_FLOOR_GetDecisiveLCRibs(PDW_HANDLE h, int wall, int* buckling, int* tension, int* sillMiddle,
                                        int* sillEdge, int* alternative, int* shear, int* status);
ZEV_API int PDW_FLOOR_GetDecisiveLCPlank(PDW_HANDLE h, int wall, int* shear1, int* vertical1, int* combined1,
                                         int* shear2, int* vertical2, int* combined2, int* status);
ZEV_API int PDW_FLOOR_GetDecisiveLCDFA(PDW_HANDLE h, int wall, int* deformationUls, int* deformationSls,
                                       int* fasteners1, int* fasteners2, int* footForce, int* anchorage,
                                       int* status);
ZEV_API int PDW_FLOOR_GetResultsKmod(PDW_HANDLE h, int wall, int comb, double* ribs, double* planking1,
                                     double* planking2, double* fasteners, int* status);
ZEV_API int PDW_FLOOR_GetResultsCillPressure(PDW_HANDLE h, int wall, int comb, double* sigmaEdge,
                                             double* utilEdge, double* sigmaMiddle, double* utilMiddle,
                                             double* kc90Edge, double* kc90Middle, double* areaEdge,
                                             double* areaMiddle, int* status);
ZEV_API int PDW_FLOOR_GetResultsRibTension(PDW_HANDLE h, int wall, int comb, double* force, double* sigma,
                                           double* util, int* status);
ZEV_API int PDW_FLOOR_GetResultsRibBucklingFactors(PDW_HANDLE h, int wall, int comb, int selector,
                                                   double* lambda, double* lambdaRel, double* k, double* kc,
                                                   double* modulus, int* status);
ZEV_API int PDW_FLOOR_GetResultsRibBucklingForces(PDW_HANDLE h, int wall, int comb, int selector,
                                                  double* force, double* moment, double* resistance,
                                                  double* resistance90, double* util, int* status);
ZEV_API int PDW_FLOOR_GetResultsRibBucklingUtilization(PDW_HANDLE h, int wall, int comb, double* util,
                                                       int* edgeGoverns, int* status);
ZEV_API int PDW_FLOOR_GetResultsPlanking(PDW_HANDLE h, int wall, int comb, int side, double* capacityVertical,
                                         double* fv0, double* fv90, double* sv0, double* sv90, double* util0,
                                         double* util90, double* utilCombined, int* status);
ZEV_API int PDW_FLOOR_GetResultsDeformation(PDW_HANDLE h, int wall, int comb, double* ug, double* ue,
                                            double* uk, double* uv, double* sum, int* status);
ZEV_API int PDW_FLOOR_GetResultsFasteners(PDW_HANDLE h, int wall, int comb, int side, double* resistance,
                                          double* spacing, double* force, double* util, double* kser,
                                          int* status);
ZEV_API int PDW_FLOOR_GetResultsMisc(PDW_HANDLE h, int wall, int comb, double* share1, double* share2,
                                     double* ribSpacing, double* anchorage, int* status);
ZEV_API int PDW_FLOOR_GetResultsRacking(PDW_HANDLE h, int wall, int comb, double* width, double* b0,
                                        double* ci, double* kv1, double* kv2, int* status);
ZEV_API int PDW_FLOOR_GetResultsIntForcesComb(PDW_HANDLE h, int wall, int comb, double* vertical,
                                              int* compressed, int* tensioned, double* headForce,
                                              double* moment, double* footForce, double* areaLoad,
                                              double* ribMoment, double* ribShear, int* status);
ZEV_API int PDW_FLOOR_GetResultsTopRibValues(PDW_HANDLE h, int wall, int comb, double* moment, double* sigma,
                                             double* strength, double* util, double* util90, int* status);
ZEV_API int PDW_FLOOR_GetResultsTopRibStress(PDW_HANDLE h, int wall, int comb, double* moment, double* shear,
                                             double* sigma, double* tau, double* utilAlternative,
                                             double* utilShear, double* force, int* status);
ZEV_API int PDW_FLOOR_GetResultsAxForcesComb(PDW_HANDLE h, int wall, int comb, int rib, double* force,
                                             int* status);
ZEV_API int PDW_FLOOR_GetResultsIntForcesCases(PDW_HANDLE h, int wall, int loadIndex, double* vertical,
                                               int* compressed, int* tensioned, double* headForce,
                                               double* moment, double* footForce, double* areaLoad,
                                               double* ribMoment, double* ribShear, int* status);
ZEV_API int PDW_FLOOR_GetResultsAxForcesCases(PDW_HANDLE h, int wall, int loadIndex, int rib, double* force,
                                              int* status);
// Share of global horizontal load `load` carried by wall e (kN).
ZEV_API int PDW_FLOOR_GetWallLoadsByGlobalForces(PDW_HANDLE h, int load, int wall, double* share,
                                                 int* status);
// u_k, u_g, u_e, u_v, Σu (mm) under a head force of 15 kN.
ZEV_API int PDW_FLOOR_GetResultsDeformationFor15kN(PDW_HANDLE h, int wall, double* uk, double* ug, double* ue,
                                                   double* uv, double* sum, int* status);
ZEV_API int PDW_FLOOR_GetResultsStiffnessesOfWalls(PDW_HANDLE h, int wall, double* kdx, double* kdy,
                                                   int* status);
ZEV_API int PDW_FLOOR_GetResultsTotalStiffness(PDW_HANDLE h, double* sumKdx, double* sumKdy, int* status);

}  // extern "C"

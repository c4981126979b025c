// The connection-design engine `Velbrack` (stand-in): a session-based C interface that the
// fastener groups and the connection calculations drive call by call. A session holds the
// code, members, fastener groups and load cases of one connection detail; set-up calls only
// store, `VLBK_StartCalculation` checks every load case into result sets, and the result
// queries read them (index 0 = the complete set of the governing load case, i = the i-th load
// case passed). The fastener group's own session (type 0) is never calculated: each
// `VLBK_FAST_` query computes from the current set-up.
//
// Every result comes from the values passed by a published rule: EN 1995-1-1 (k_mod, γ_M,
// embedment, yield moment, Johansen equations with the rope effect, effective number, spacing
// tables, withdrawal, member stresses, compression perpendicular to the grain) and EN 1993-1-8
// / EN 1993-1-1 for the steel parts; the report text names the rules and says what is beyond
// this stand-in (the old allowable-stress code and SIA 265 are approximated by the EN rules
// with their own factors). It is not certified design software.
//
// Built so far: the protocol and set-up of every session type, the `VLBK_FAST_` queries of
// type 0, the generic group results and the session types of the connection types built
// (see the blocks below).
// Sessions of the other types accept their set-up and answer 0 with a note.
//
// Units: member sizes, spacings cm; fastener diameters mm; plate and weld sizes mm; forces
// kN, moments kNm; strengths N/mm²; angles in radians. Bad input never crashes: unknown or
// closed handles are ignored (outputs 0, FALSE), unknown beam, group, slot and index ids are
// ignored with a note in the session's report, non-finite numbers are taken as 0, sizes
// beyond 1e9 as 0 and loads beyond 1e12 as 1e12, each noted. No output is ever NaN; a check
// whose section or strength is missing answers an infinite utilisation, never a finite one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

using VLBKHANDLE = std::int64_t;

// The member slot of the mean density ρ_m (VLBK_SetBeamSSD).
inline constexpr int kVlbkSlotMeanDensity = 12;

// VLBK_FAST_MinimumDistances with distanceMode kUnloadedEndMode answers in arp the end
// distance a3,c of an end the force points away from (EN 1995-1-1 Tables 8.2-8.5), instead of
// the larger of a3,t and a3,c, and in ars the edge distance a4,c of an edge it does not point
// towards, instead of the larger of a4,t and a4,c.
inline constexpr int kUnloadedEndMode = 10;

extern "C" {

// --- Protocol and settings ---------------------------------------------------------------
// Types 0-7, 9, 10, 12, 81-84, 110; handles are positive and never reused.
ZEV_API VLBKHANDLE VLBK_StartSession(int type);
ZEV_API void VLBK_CloseSession(VLBKHANDLE session);
// The destination gets the complete definition of the source; the source stays as it is.
ZEV_API BOOL VLBK_CopySession(VLBKHANDLE source, VLBKHANDLE destination);
ZEV_API BOOL VLBK_SetCode(VLBKHANDLE session, int norm, int nad);
ZEV_API BOOL VLBK_SetDampness(VLBKHANDLE session, int serviceClass);
ZEV_API BOOL VLBK_SetKCR(VLBKHANDLE session, int noKcr);
ZEV_API BOOL VLBK_DefineSystemValues(VLBKHANDLE session, int system, int option, int layout, double radius);
ZEV_API BOOL VLBK_SetPartofGforNAF(VLBKHANDLE session, double share);
ZEV_API BOOL VLBK_DeleteAllLoads(VLBKHANDLE session);
ZEV_API BOOL VLBK_StartCalculation(VLBKHANDLE session, std::string* text);

// --- Members ------------------------------------------------------------------------------
ZEV_API BOOL VLBK_SetBeam(VLBKHANDLE session, int beam, double b, double h, const char* kind, double angle);
// Slots 0 f_m,k, 1 f_t,0,k, 2 f_t,90,k, 3 f_c,0,k, 4 f_c,90,k, 5 f_v,k, 6 E_0, 7 ρ_k, 8 f_v,k,
// 9 f_y,k of steel, 10 strength factor, 11 γ_M, 12 ρ_m (kVlbkSlotMeanDensity): the mean density
// a joint's slip modulus rests on (EN 1995-1-1, 7.1; not passed: ρ_k stands in, noted).
ZEV_API BOOL VLBK_SetBeamSSD(VLBKHANDLE session, int beam, int slot, double value);
// Code 0: slots 0-2 allowable bearing stresses LE, LZS, LZM; 3-5 bearing values BE, BZS, BZM.
ZEV_API BOOL VLBK_SetBeam1988(VLBKHANDLE session, int beam, int slot, double value);

// --- Fastener groups (plain calls address group 0) -----------------------------------------
ZEV_API BOOL VLBK_SetGroup(VLBKHANDLE session, int type, double d, int anzF, int anzS, double dB, int grade);
ZEV_API BOOL VLBK_SetGroupWithIndex(VLBKHANDLE session, int group, int type, double d, int anzF, int anzS,
                                    double dB, int grade);
ZEV_API BOOL VLBK_SetFastenerValues(VLBKHANDLE session, int slot, double value);
ZEV_API BOOL VLBK_SetFastenerValuesWithIndex(VLBKHANDLE session, int group, int slot, double value);
ZEV_API BOOL VLBK_SetFastenerDistances(VLBKHANDLE session, double aup, double arp, double aus, double ars,
                                       double abr, int distanceMode);
ZEV_API BOOL VLBK_SetFastenerDistancesWithIndex(VLBKHANDLE session, int group, double aup, double arp,
                                                double aus, double ars);
// TRUE when the group definition is complete (a known type and a diameter or candidates).
ZEV_API BOOL VLBK_SetSpuded(VLBKHANDLE session, int predrilled);
ZEV_API BOOL VLBK_SetSpudedWithIndex(VLBKHANDLE session, int group, int predrilled);
ZEV_API BOOL VLBK_SetWasher(VLBKHANDLE session, int kind, double usb, double usd);
ZEV_API BOOL VLBK_SetDowel1988(VLBKHANDLE session, int slot, double value);
ZEV_API BOOL VLBK_SetDowel1988WithIndex(VLBKHANDLE session, int group, int slot, double value);
ZEV_API BOOL VLBK_SetDowelSIA(VLBKHANDLE session, int slot, double value);
ZEV_API BOOL VLBK_SetDowelSIAWithIndex(VLBKHANDLE session, int group, int slot, double value);
ZEV_API BOOL VLBK_SetFastenerLayout(VLBKHANDLE session, int group, const char* mask);
ZEV_API BOOL VLBK_ResetDiameterToDesign(VLBKHANDLE session);
ZEV_API BOOL VLBK_ResetDiameterToDesignWithIndex(VLBKHANDLE session, int group);
ZEV_API BOOL VLBK_AddDiameterToDesign(VLBKHANDLE session, int* id, double d, double dB, const char* text);
ZEV_API BOOL VLBK_AddDiameterToDesignWithIndex(VLBKHANDLE session, int group, int* id, double d, double dB,
                                               const char* text);
ZEV_API BOOL VLBK_SetDiameterToDesignValues(VLBKHANDLE session, int id, int slot, double value);
ZEV_API BOOL VLBK_SetDiameterToDesignValuesWithIndex(VLBKHANDLE session, int group, int id, int slot,
                                                     double value);
ZEV_API BOOL VLBK_SetDiameterToDesignValues1988(VLBKHANDLE session, int id, int slot, double value);
ZEV_API BOOL VLBK_SetDiameterToDesignValues1988WithIndex(VLBKHANDLE session, int group, int id, int slot,
                                                         double value);
ZEV_API BOOL VLBK_SetDiameterToDesignValuesSIA(VLBKHANDLE session, int id, int slot, double value);
ZEV_API BOOL VLBK_SetDiameterToDesignValuesSIAWithIndex(VLBKHANDLE session, int group, int id, int slot,
                                                        double value);
// Reinforcement of laps and notches (stored for the lap joint and the notched support).
ZEV_API BOOL VLBK_SetInsideBracingValues(VLBKHANDLE session, int type, double d, int anzF, int grade);
ZEV_API BOOL VLBK_SetInsideBracingValues2(VLBKHANDLE session, double length, double head);
ZEV_API BOOL VLBK_SetOutsideBracingValues(VLBKHANDLE session, const char* kind, double lb, double tb,
                                          double ft0k);
ZEV_API BOOL VLBK_SUPPORT_SetOutsideBracingValues(VLBKHANDLE session, const char* kind, double lb, double tb,
                                                  double ft0k);

// --- General load calls (each appends one load case) ---------------------------------------
ZEV_API BOOL VLBK_SetLoadcase2(VLBKHANDLE session, double n, double q, double m, int loadClass);
ZEV_API BOOL VLBK_SetLoadcase(VLBKHANDLE session, double v1, double v2, double v3, double v4, double v5,
                              int loadClass);

// --- Session type 0: the fastener group's queries; the last int is an error code
// (0 computed, 1 inputs incomplete, 2 rule not covered) --------------------------------------
ZEV_API BOOL VLBK_FAST_SetInternalForces(VLBKHANDLE session, double n, double v, double m);
ZEV_API BOOL VLBK_FAST_MinimumDistances(VLBKHANDLE session, double* aup, double* arp, double* aus,
                                        double* ars, double* abr, int distanceMode, int* error);
ZEV_API BOOL VLBK_FAST_EffectiveNumber(VLBKHANDLE session, double* along, double* across, int* error);
ZEV_API BOOL VLBK_FAST_MinimumNumber(VLBKHANDLE session, int* n, int* error);
ZEV_API BOOL VLBK_FAST_CalcMinT(VLBKHANDLE session, int member1, double* t, int* error);
// x = the k_mod (or k_mod/γ_M · 1.3) to use; first = F_ax,Rk, second = x F_ax,Rk / 1.3 [kN].
ZEV_API BOOL VLBK_FAST_CalcRaxd(VLBKHANDLE session, double x, double* first, double* second, int* error);
// The characteristic axial modes of one fastener [kN]: withdrawal from the point-side member,
// head pull-through in the member the head bears on (0: none), its steel (infinite: none); and
// the point-side penetration [mm].
ZEV_API BOOL VLBK_FAST_AxialModes(VLBKHANDLE session, double* withdrawal, double* head, double* steel,
                                  double* penetration, int* error);
// a ≠ 0: K_u instead of K_ser; b ≠ 0: steel-to-timber.
ZEV_API BOOL VLBK_FAST_DisplacementModulus(VLBKHANDLE session, int a, int b, double* k, int* error);
// a, b = k_mod of member 1 and 2; c = shear planes (0: from the system); f per fastener [kN].
// (c of CalculateGroup and b-d of CalcNetSection, a-b of Ip are not used.)
ZEV_API BOOL VLBK_FAST_CalcAllowedForce(VLBKHANDLE session, double a, double b, int c, double* f, int* error);
// a = 1: the net section of member 1, otherwise of member 2; TRUE when it carries the forces.
ZEV_API BOOL VLBK_FAST_CalcNetSection(VLBKHANDLE session, int a, int b, int c, int d, int* error);
ZEV_API BOOL VLBK_FAST_Ip(VLBKHANDLE session, int a, int b, double* ip, int* error);
ZEV_API BOOL VLBK_FAST_TensileStressArea(VLBKHANDLE session, double* as, int* error);
ZEV_API BOOL VLBK_FAST_Max_Loading(VLBKHANDLE session, double* f, int* error);
// Designs the counts for the stored forces (rows that fit the timber members' height, up to the
// code's row limit); a, b = k_mod of member 1 and 2. The group's own counts anzS, anzF and the
// arguments c, d, e, f are passed by the group and not used.
ZEV_API BOOL VLBK_FAST_DesignGroup(VLBKHANDLE session, double a, double b, int c, int d, int anzS, int anzF,
                                   int e, int f, int* error);
ZEV_API BOOL VLBK_FAST_GetNumberOfFasteners(VLBKHANDLE session, int* anzF, int* anzS, int* error);
ZEV_API BOOL VLBK_FAST_CalculateGroup(VLBKHANDLE session, double a, double b, int c, int d, int* error);

// --- Generic group results (index i: 0 governing case, else the i-th case passed) -----------
ZEV_API BOOL VLBK_GetResultsFastenerForces(VLBKHANDLE session, int i, double* effQ, double* kfw,
                                           double* vorhF, std::string* text);
ZEV_API BOOL VLBK_GetResultsFastenerForcesWithIndex(VLBKHANDLE session, int i, int group, double* effQ,
                                                    double* kfw, double* vorhF, std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterDistances(VLBKHANDLE session, int i, double* aup, double* arp,
                                              double* aus, double* ars, std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterDistancesWithIndex(VLBKHANDLE session, int i, int group, double* aup,
                                                       double* arp, double* aus, double* ars,
                                                       std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterGroup(VLBKHANDLE session, int i, double* db, std::string* diameter,
                                          int* anzF, int* anzS, double* anzEffF, double* anzEffS,
                                          double* erfn, double* relF, double* rd, std::string* text);
// R_d = k_mod F_v,Rk / γ_M of one fastener position: F_v,Rk over its shear planes with the rope
// effect's part inside (EN 1995-1-1, 8.2.2(2)), k_mod, γ_M and the governing failure mode.
ZEV_API BOOL VLBK_GetResultsFastenerResistanceWithIndex(VLBKHANDLE session, int i, int group, double* fvRk,
                                                        double* rope, double* kmod, double* gammaM,
                                                        std::string* mode, std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterGroupWithIndex(VLBKHANDLE session, int i, int group, double* db,
                                                   std::string* diameter, int* anzF, int* anzS,
                                                   double* anzEffF, double* anzEffS, double* erfn,
                                                   double* relF, double* rd, std::string* text);
// section 1: the side member(s), 0: the middle member.
ZEV_API BOOL VLBK_GetResultsDiameterSection(VLBKHANDLE session, int i, int section, double* area,
                                            double* inertia, double* modulus, std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterSectionWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                     double* area, double* inertia, double* modulus,
                                                     std::string* text);
ZEV_API BOOL VLBK_GetResultsDiameterStressesWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                      double* width, double* relTau, double* relSigma,
                                                      double* tau, double* sigma, std::string* text);
// The timber net section's eq. 6.17/6.19 parts (section 1 the side members, else the middle one): the
// axial stress σ_N (tension positive), k_mod, γ_M, the member's strength factor and f_t,0,d, f_c,0,d,
// f_m,d as the check took them (N/mm²).
ZEV_API BOOL VLBK_GetResultsDiameterStrengthsWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                       double* sigmaN, double* kmod, double* gammaM,
                                                       double* factor, double* ft0d, double* fc0d,
                                                       double* fmd, std::string* text);
ZEV_API BOOL VLBK_GetResultsExcenterMoment(VLBKHANDLE session, int i, double* exM, std::string* text);

// --- Session type 1: hanger H1 ------------------------------------------------------------
ZEV_API BOOL VLBK_HANG_SetWeldingLine(VLBKHANDLE session, double aw, double al, double strength,
                                      double strength11);
// x: design tensile stress of the bolts, kN/cm² under code 0, N/mm² otherwise.
ZEV_API BOOL VLBK_HANG_SetScrewBolt(VLBKHANDLE session, int crossTimber, int bohrung, double d, double as,
                                    double x);
// plate 1: the straps, 0: the pressure plate; b width, h thickness, l length [mm].
ZEV_API BOOL VLBK_HANG_SetSteelPlate(VLBKHANDLE session, int plate, double b, double h, double l, double o3,
                                     double o2, double o1, double o4);
ZEV_API BOOL VLBK_HANG_SetSteelPlate1988(VLBKHANDLE session, int plate, double o3, double o2, double o1,
                                         double o4);
ZEV_API BOOL VLBK_HANG_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double a, double nq,
                                   double qq, double mq, double aq, int loadClass);
ZEV_API BOOL VLBK_HANG_GetResultsHBSection(VLBKHANDLE session, int i, double* druckfl, double* nettoA1,
                                           double* nettoI1, double* nettoW1, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsHBStressesS(VLBKHANDLE session, int i, double* sigma0, double* relSigma0,
                                             double* schub0, double* relSchub0, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsHBStressesC(VLBKHANDLE session, int i, double* sigmaQuer1,
                                             double* relSigmaQuer1, double* sigmaQuer0, double* relSigmaQuer0,
                                             std::string* text);
// The hung beam's f_c,90,d on the pressure plate and its f_c,90,k, k_mod, γ_M and k_c,90.
ZEV_API BOOL VLBK_HANG_GetResultsHBBearing(VLBKHANDLE session, int i, double* fc90k, double* kmod,
                                           double* gammaM, double* kc90, double* fc90d, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsCBSection(VLBKHANDLE session, int i, double* nettoA0, double* nettoI0,
                                           double* nettoW0, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsCBStressesS(VLBKHANDLE session, int i, double* sigma2, double* relSigma2,
                                             double* schub2, double* relSchub2, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsCBStressesC(VLBKHANDLE session, int i, double* sigmaQuer2,
                                             double* relSigmaQuer2, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsKP(VLBKHANDLE session, int i, int* ok, double* nettoA4, double* xDruck,
                                    double* faktorHZH, double* sigma1, double* relSigma1, double* schub1,
                                    double* relSchub1, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsPPStresses(VLBKHANDLE session, int i, double* sigma3, double* relSigma3,
                                            double* schub3, double* relSchub3, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsPPForces(VLBKHANDLE session, int i, double* last, double* last2,
                                          double* auflager, double* moment, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsPPSection(VLBKHANDLE session, int i, double* bm, double* c, double* l,
                                           double* schubfl, double* nettoA2, double* nettoI2, double* nettoW2,
                                           std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsSMPStresses(VLBKHANDLE session, int i, double* sigma4, double* relSigma4,
                                             double* schub4, double* relSchub4, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsSMPSection(VLBKHANDLE session, int i, double* exz, double* mLa,
                                            double* nettoA3, double* nettoI3, double* nettoW3,
                                            std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsWeldingLine(VLBKHANDLE session, int i, double* aNaht, double* sigma5,
                                             double* zulSigma, double* relSigma5, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsScrewBolt(VLBKHANDLE session, int i, double* nBlz, double* zulNBlz,
                                           double* relNBlz, std::string* text);
ZEV_API BOOL VLBK_HANG_GetResultsFastener(VLBKHANDLE session, int i, double* nVerb, double* zugkraft,
                                          double* zulNVerb, double* zulNH, double* relNVerb, double* relZug,
                                          double* relKomb, double* nh, std::string* text);
// What a bolt's tension resistance R_ax,d = 0.9 f_ub A_s / γ_M2 is made of: f_ub [N/mm²], A_s [mm²]
// and γ_M2; all 0 where the steel rule is not taken (screws, the old code).
ZEV_API BOOL VLBK_HANG_GetResultsBoltTension(VLBKHANDLE session, int i, double* fub, double* as,
                                             double* gammaM2, std::string* text);
// What R_d of one fastener position of the straps is made of: F_v,Rk of the position [kN] (every
// shear plane, the rope effect inside), the rope effect's part [kN], k_mod, γ_M, R_d [kN] and the
// governing failure mode.
ZEV_API BOOL VLBK_HANG_GetResultsFastenerResistance(VLBKHANDLE session, int i, double* fvRk, double* rope,
                                                    double* kmod, double* gammaM, double* rd,
                                                    std::string* mode, std::string* text);
ZEV_API BOOL VLBK_HANG_GetDecisiveLC1(VLBKHANDLE session, int* m1, int* m2, int* m3, int* m4, int* m5,
                                      int* m6, int* m7, int* m8, std::string* text);
ZEV_API BOOL VLBK_HANG_GetDecisiveLC2(VLBKHANDLE session, int* m9, int* m10, int* m11, int* m12, int* m13,
                                      int* m14, int* m15, int* m16, std::string* text);
// m17: the load case that governs the shear of the straps.
ZEV_API BOOL VLBK_HANG_GetDecisiveLC3(VLBKHANDLE session, int* m17, std::string* text);

// --- Session type 5: slotted-in steel plate H5 ----------------------------------------------
// plate 0 only; b thickness, h height [mm]; design strengths [N/mm²].
ZEV_API BOOL VLBK_SLOTTED_SetSteel(VLBKHANDLE session, int plate, double b, double h, double o3, double o2,
                                   double o1, double o4, double o5, double o6);
ZEV_API BOOL VLBK_SLOTTED_SetSteel1988(VLBKHANDLE session, int plate, double o3, double o2, double o1,
                                       double o4, double o5, double o6);
// The plate's characteristic f_u and f_y [N/mm²]: under EN the welds at the end plate are then
// checked by the directional method (both conditions), otherwise against o6.
ZEV_API BOOL VLBK_SLOTTED_SetWeldSteel(VLBKHANDLE session, double fu, double fy);
// a: added to the lever arm of the end plate, aw: weld throat [mm].
ZEV_API BOOL VLBK_SLOTTED_SetFrontPlate(VLBKHANDLE session, double a, double aw);
// system 0 splice, 1 end plate, 2 hinge; mittig 0 centred, 1 flush below, other flush above.
ZEV_API BOOL VLBK_SLOTTED_SetType(VLBKHANDLE session, int twoPlates, int hinged, int mittig, int system,
                                  int inVM, double abstand, int verify, int groupMode);
// Forces the end plate transfers [kN, kNm], weld stresses [kN/cm²] and their utilisations.
ZEV_API BOOL VLBK_SLOTTED_GetResultsWeldingForces(VLBKHANDLE session, int i, double* n, double* q, double* m,
                                                  double* sr, double* sm, double* t, double* svm, double* rsr,
                                                  double* rsm, std::string* text);
// Weld length, throat [cm], area [cm²], second moment [cm⁴], distances of edge and middle point
// [cm], their section moduli [cm³].
// The welds' comparison stress at the edge and the strength both comparison stresses are held
// against [kN/cm²]: rSR = svr / limit, rSM = svm / limit; under EN with the plate's strengths
// given (`VLBK_SLOTTED_SetWeldSteel`) limit = f_u/(β_w γ_M2) and each utilisation is the larger
// of that ratio and σ⊥/(0.9 f_u/γ_M2).
// The weld's second condition of EN 1993-1-8 eq. 4.1, 0.9 f_u/γ_M2 [kN/cm²]; 0 where only the
// comparison stress is checked.
ZEV_API BOOL VLBK_SLOTTED_GetResultsWeldingNormalLimit(VLBKHANDLE session, int i, double* normalLimit,
                                                       std::string* text);
ZEV_API BOOL VLBK_SLOTTED_GetResultsWeldingLimit(VLBKHANDLE session, int i, double* svr, double* limit,
                                                 std::string* text);
ZEV_API BOOL VLBK_SLOTTED_GetResultsWeldingGeometry(VLBKHANDLE session, int i, double* al, double* aw,
                                                    double* aA, double* aI, double* edp, double* mdp,
                                                    double* ged, double* gmd, std::string* text);
// --- Session type 2: lap joint H2 -----------------------------------------------------------
// gruppen 0 one group, else two at abstand [cm]; schnitt 10-12 standing, 20-22 lying laps;
// verify 0 designs by groupMode (0 spacings, 1 counts, 2 diameter).
ZEV_API BOOL VLBK_SHEET_SetType(VLBKHANDLE session, int gruppen, int schnitt, double abstand, int verify,
                                int groupMode);
ZEV_API BOOL VLBK_SHEET_GetResultsDiameterStresses(VLBKHANDLE session, int i, double* relSchub0,
                                                   double* relSigma0, double* schub0, double* sigma0,
                                                   double* sigmaLOL, double* sigmaLOR, double* sigmaLUL,
                                                   double* sigmaLUR, std::string* text);
// The k_cr of the net section's shear stress schub0 and of the notch's td (b_ef = k_cr b,
// EN 1995-1-1 eq. 6.13a).
ZEV_API BOOL VLBK_SHEET_GetResultsNetShearFactor(VLBKHANDLE session, int i, double* kcr, double* kcrNotch,
                                                 std::string* text);
ZEV_API BOOL VLBK_SHEET_GetResultsDiameterExcenterStresses(VLBKHANDLE session, int i, double* exQ,
                                                           double* exM, double* relSigma1, double* sigma1,
                                                           std::string* text);
// Lying laps only (FALSE and outputs 0 for a standing lap).
ZEV_API BOOL VLBK_SHEET_GetResultsDiameterLyingSheet(VLBKHANDLE session, int i, double* pressung,
                                                     double* relPressung, double* qAusklink, double* relQA,
                                                     double* zulZug, double* relZug, double* relKomb,
                                                     double* qz, std::string* text);
// The lap end: τ_d, f_v,d, k_v, τ_d/(k_v f_v,d) of a lying lap's notch; outputs 5-9 are 0.
ZEV_API BOOL VLBK_GetResultsWithoutBracing(VLBKHANDLE session, int i, double* td, double* zulTd, double* kv,
                                           double* relTd, double* sigma, double* relSigma, double* aef,
                                           double* kc90, double* support, std::string* text);
// Lying laps only: x and h_ef [cm] of the notch's k_v (EN 1995-1-1, 6.5.2, eq. 6.62).
ZEV_API BOOL VLBK_SHEET_GetResultsNotch(VLBKHANDLE session, int i, double* x, double* hef, std::string* text);
// V_d, F_t,90,d, F_90,Rd and the lap end's splitting utilisation without reinforcement (0 with one).
ZEV_API BOOL VLBK_GetOtherResults1(VLBKHANDLE session, int i, double* vd, double* ft90d, double* f90Rd,
                                   double* rel, double* o5, double* o6, std::string* text);
ZEV_API BOOL VLBK_GetResultsWithOutsideBracing(VLBKHANDLE session, int i, double* ft90d, double* tefd,
                                               double* relTefd, double* st0d, double* relSt0d,
                                               std::string* text);
ZEV_API BOOL VLBK_GetResultsWithInsideBracing(VLBKHANDLE session, int i, double* ft90d, double* rad,
                                              double* relRad, std::string* text);
// --- Session type 3: dowel circle H3 -------------------------------------------------------
// verify 0: design; mode 1 then designs the number of fasteners, other values the diameter.
ZEV_API BOOL VLBK_CIRCLE_SetCheck(VLBKHANDLE session, int verify, int mode);
// anzahl = fasteners reported (one entry k each); H, V at the joint; per fastener from H, V, M;
// the largest shear force in the beam (qv) and in the column (qh).
ZEV_API BOOL VLBK_CIRCLE_GetResultsForces(VLBKHANDLE session, int i, int* anzahl, double* h, double* v,
                                          double* dh, double* dv, double* dm, double* qv, double* qh,
                                          std::string* text);
ZEV_API BOOL VLBK_CIRCLE_GetResultsDiameterValues(VLBKHANDLE session, int i, int k, double* radius,
                                                  double* db, std::string* diameter, double* erfn, int* gewn,
                                                  std::string* text);
// winkelR: force-to-grain angle in the beam [°]; 90 − richtung: the angle in the column [°].
ZEV_API BOOL VLBK_CIRCLE_GetResultsDiameterForces(VLBKHANDLE session, int i, int k, double* rd, double* relF,
                                                  double* resP, double* relVE, double* winkelR,
                                                  double* richtung, int gewn, std::string* text);
// k_cr and f_v,d of the beam (1) and the column (0) that the shear stresses are held against:
// rel = τ_d / f_v,d with τ_d = 1.5 V / (k_cr b h) (EN 1995-1-1, 6.1.7).
ZEV_API BOOL VLBK_CIRCLE_GetResultsShearStrengths(VLBKHANDLE session, int i, int k, double* kcr1,
                                                  double* fvd1, double* kcr0, double* fvd0,
                                                  std::string* text);
// The failure mode (EN 1995-1-1, Figures 8.2, 8.3) that governs fastener k's R_d.
ZEV_API BOOL VLBK_CIRCLE_GetResultsFastenerMode(VLBKHANDLE session, int i, int k, std::string* mode,
                                                std::string* text);
// What fastener k's R_d = k_mod F_v,Rk / γ_M is made of: F_v,Rk per connector or dowel [kN] (its
// shear planes, the rope effect inside), the rope effect's part [kN], k_mod and γ_M.
ZEV_API BOOL VLBK_CIRCLE_GetResultsFastenerResistance(VLBKHANDLE session, int i, int k, double* fvRk,
                                                      double* rope, double* kmod, double* gammaM,
                                                      std::string* text);
ZEV_API BOOL VLBK_CIRCLE_GetResultsDiameterStresses(VLBKHANDLE session, int i, int k, double* schub1,
                                                    double* schub0, double* relSchub1, double* relSchub0,
                                                    std::string* text);

// --- Session type 4: splice plate H4 ---------------------------------------------------------
// kind 0-5 (0 joint, 1 joint with two groups, 2 extension, 3 extension with two groups, 4 hinge,
// 5 hinge with two rigid groups); twoPlates ≠ 0: plates on both faces; distance: of the two
// groups [cm]; verify ≠ 0: the given groups are checked, else designed by mode (0 spacings,
// 1 counts, 2 diameter). Results: the generic queries with index, group 1 only for kinds 4, 5.
ZEV_API BOOL VLBK_BUTTSTRAP_SetType(VLBKHANDLE session, int kind, int twoPlates, double distance, int verify,
                                    int mode);
// --- Session type 6: step joint H6 -------------------------------------------------------
// Beam 0 the notched member, beams 1 and 2 the struts (their angles in SetBeam); loads by
// SetLoadcase(Nb, Qz, My, N1, N2, class), strut forces in compression negative. form 0-7:
// front, heel, breast, back notch, double front, double heel, front-heel, breast-heel notch.
ZEV_API BOOL VLBK_NOTCH_SetType(VLBKHANDLE session, int oneSided, int form, int verify);
// Front and rear notch depth of strut 1 and strut 2 and the length in front of the notch [cm].
ZEV_API BOOL VLBK_NOTCH_SetValues(VLBKHANDLE session, double tvv1, double tvh1, double tvv2, double tvh2,
                                  double lv);
// Net area, gross area, net modulus, net height, eccentricity [cm] and k_mod/γ_M of the member.
ZEV_API BOOL VLBK_NOTCH_GetResultsMBSection(VLBKHANDLE session, int i, double* a, double* aGross, double* w,
                                            double* h, double* e, double* faktorHZ, std::string* text);
// The member at the joint: N+M stress, shear stress, their utilisations, edge stresses top and
// bottom left (gross) and right (net) of the joint.
ZEV_API BOOL VLBK_GetResultsMainBeamStresses(VLBKHANDLE session, int i, double* sigmaNM, double* tau,
                                             double* relSigmaNM, double* relTau, double* sigmaOL,
                                             double* sigmaOR, double* sigmaUL, double* sigmaUR,
                                             std::string* text);
// strut 1 or 2: face stresses front/rear, front-wood shear front/rear (with k_cr), face strengths.
ZEV_API BOOL VLBK_NOTCH_GetResultsBraceStresses(VLBKHANDLE session, int strut, int i, double* sigmaV,
                                                double* sigmaH, double* scherV, double* scherH, double* zSA,
                                                double* zSAh, std::string* text);
// Utilisation, strut capacity, capacity of the front and of the rear face [kN].
ZEV_API BOOL VLBK_NOTCH_GetResultsBraceForces(VLBKHANDLE session, int strut, int i, double* rel, double* zul,
                                              double* zulV, double* zulH, std::string* text);
// The front wood's shear: k_cr, f_v,d [N/mm²] and τ_d / f_v,d in front of the front and the rear
// notch.
ZEV_API BOOL VLBK_NOTCH_GetResultsBraceShear(VLBKHANDLE session, int strut, int i, double* kcr, double* fvd,
                                             double* relV, double* relH, std::string* text);
// Required (design: designed) depths and front-wood lengths, the length in front of the rear notch.
ZEV_API BOOL VLBK_NOTCH_GetResultsBraceGeometry(VLBKHANDLE session, int strut, int i, double* tvV,
                                                double* tvH, double* lvV, double* lvH, double* exlvH,
                                                std::string* text);
ZEV_API BOOL VLBK_NOTCH_GetResultsAllowedDepth(VLBKHANDLE session, double* maxtv, std::string* text);
// Decisive 1-based load cases of member N+M, member shear, strut 1, strut 2.
ZEV_API BOOL VLBK_GetDecisiveLC(VLBKHANDLE session, int* m1, int* m2, int* m3, int* m4, std::string* text);
// --- Session type 110: composite cross-section Q1/Q2 (EN 1995-1-1 Annex B) ------------------
// Beams 0, 1, 2 are the partial sections 1, 2 (the web), 3. A steel profile: its web and flange
// thicknesses and radii, and A, I_z (bzz), I_y (byy) [cm², cm⁴] with its outline offsets.
// In a roof session (81-84) the profile geometry is that of the steel purlin, beam 2 or 9.
ZEV_API BOOL VLBK_SetBeamProfileGeometry(VLBKHANDLE session, int beam, double ts, double to, double tu,
                                         double r1, double r2);
ZEV_API BOOL VLBK_CONNECT_SetBeamProfileSectionValues(VLBKHANDLE session, int beam, double a, double bzz,
                                                      double byy, double oy, double oz);
ZEV_API BOOL VLBK_CONNECT_SetBeamTopDistance(VLBKHANDLE session, double e);
// type 0-7; state 0 ultimate (K_u), else serviceability (K_ser); q2 ≠ 0 bending about both axes;
// spans l, lz [m].
ZEV_API BOOL VLBK_CONNECT_SetType(VLBKHANDLE session, int type, int state, int q2, double l, double lz);
// The joint's fastener: engine type, d [mm], dB [mm], grade, spacing [cm], method flag.
ZEV_API BOOL VLBK_CONNECT_SetFastener(VLBKHANDLE session, int type, double d, double dB, int grade,
                                      double spacing, int method);
ZEV_API BOOL VLBK_CONNECT_SetLoadcase(VLBKHANDLE session, double n, double qy, double qz, double my,
                                      double mz, int loadClass);
// Section values; stresses, shear stresses and flows per 1 kNm and 1 kN.
ZEV_API BOOL VLBK_CONNECT_GetResultsTotalSection(VLBKHANDLE session, double* a, double* an, double* eaN,
                                                 double* eaNz, double* iy, double* iz, std::string* text);
// The partial factor γ_M the joints' slip modulus is divided by in B.5 (K_u,d = K_u/γ_M,
// EN 1995-1-1, 2.4.1(2)P); 1 under the old code.
ZEV_API BOOL VLBK_CONNECT_GetResultsJointPartialFactor(VLBKHANDLE session, double* gammaM, std::string* text);
// The stiffness the section values rest on: E_d of partial section 1 [N/mm²]; in the final state
// ψ2, k_def of partial section 1 and of the joints of sections 1 and 3 (0 in the initial state).
ZEV_API BOOL VLBK_CONNECT_GetResultsStiffness(VLBKHANDLE session, double* eRef, double* psi2, double* kdef,
                                              double* kdefJoint, double* kdefJoint3, std::string* text);
// Joint 0 (partial section 1 with the web) or 1 (partial section 3 with the web), before creep
// and γ_M: the mean density ρ_m it rests on [kg/m³] (EN 1995-1-1, 7.1(2); a steel member adds
// none, 7.1(3)), K_ser of one fastener (Table 7.1) and K_u = 2/3 K_ser (2.2.2(2)) [N/mm]. K is 0
// where the section type joins no piece of that partial section. Another joint: FALSE, noted.
ZEV_API BOOL VLBK_CONNECT_GetResultsJointStiffness(VLBKHANDLE session, int joint, double* rhoMean,
                                                   double* kser, double* ku, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults1ForSection1(VLBKHANDLE session, double* a1, double* a1n, double* iy1,
                                                 double* iy1n, double* iz1, double* iz1n, double* sy1,
                                                 double* sz1, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults2ForSection1(VLBKHANDLE session, double* tz, double* tauz,
                                                 double* sigmaSy1, double* sigmaRy1, double* sigmaSz1,
                                                 double* sigmaRz1, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults3ForSection1(VLBKHANDLE session, double* cy, double* cz, double* gammay,
                                                 double* gammaz, double* y1, double* z1, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults1ForSection2(VLBKHANDLE session, double* a2, double* a2n, double* iy2,
                                                 double* iy2n, double* iz2, double* iz2n, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults2ForSection2(VLBKHANDLE session, double* sy2, double* sy2o, double* sy2u,
                                                 double* sz2, double* sz2o, double* sz2u, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults3ForSection2(VLBKHANDLE session, double* ty, double* tauy,
                                                 double* sigmaSy2, double* sigmaRy2, double* sigmaRy2u,
                                                 double* sigmaSz2, double* sigmaRz2, double* sigmaRz2u,
                                                 std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults4ForSection2(VLBKHANDLE session, double* gammay2, double* gammaz2,
                                                 double* y2, double* z2, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults1ForSection3(VLBKHANDLE session, double* a3, double* a3n, double* iy3,
                                                 double* iy3n, double* iz3, double* iz3n, double* sy3,
                                                 double* sz3, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults2ForSection3(VLBKHANDLE session, double* ty3, double* tz3,
                                                 double* sigmaSy3, double* sigmaRy3, double* sigmaSz3,
                                                 double* sigmaRz3, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResults3ForSection3(VLBKHANDLE session, double* cy3, double* cz3,
                                                 double* gammay3, double* gammaz3, double* y3, double* z3,
                                                 std::string* text);
// Per result set i (0 the governing load case): shear, stresses of partial section 0-2 and
// their utilisations, fastener resistance per metre [kN/m], k_mod, load case and the number of
// points of the biaxial check, and point j of that check (the governing point last).
ZEV_API BOOL VLBK_CONNECT_GetResultsLCShear(VLBKHANDLE session, int i, double* tauy, double* tauz,
                                            double* rTauy, double* rTauz, double* ty, double* ty3, double* tz,
                                            double* tz3, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCStresses(VLBKHANDLE session, int i, int section, double* ss,
                                               double* rso, double* rsu, double* ssz, double* rszo,
                                               double* rszu, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCRelStresses(VLBKHANDLE session, int i, int section, double* ss,
                                                  double* rso, double* rsu, double* ssz, double* rszo,
                                                  double* rszu, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCFastener(VLBKHANDLE session, int i, double* rdm, double* rdm3,
                                               std::string* text);
// What the shear checks of load case i hold τ against: rTauy = tauy / (kcrY fvdY) [N/mm²], alike
// about z (a steel web: k_cr 1 and f_y,d/√3).
ZEV_API BOOL VLBK_CONNECT_GetResultsLCShearStrengths(VLBKHANDLE session, int i, double* kcrY, double* fvdY,
                                                     double* kcrZ, double* fvdZ, std::string* text);
// What a joint's resistance per metre (joint 0: rdm, 1: rdm3) is made of: one fastener's F_v,Rk [kN],
// k_mod and γ_M of its R_d, and the fasteners per metre of a row (100/s).
ZEV_API BOOL VLBK_CONNECT_GetResultsLCFastenerParts(VLBKHANDLE session, int i, int joint, double* fvRk,
                                                    double* kmod, double* gammaM, double* perMetre,
                                                    std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCOthers(VLBKHANDLE session, int i, double* kmod, int* lf, int* m,
                                             std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCTwoAxis(VLBKHANDLE session, int i, int j, double* s, double* r,
                                              std::string* text);
// Per result set i under biaxial bending: the number of corner stresses (those of the pieces'
// corners in the member module's order, then the largest magnitude; 0 for a section type the
// member module draws no stress view of), and the corner stress j [N/mm²].
ZEV_API BOOL VLBK_CONNECT_GetResultsLCCornerCount(VLBKHANDLE session, int i, int* n, std::string* text);
ZEV_API BOOL VLBK_CONNECT_GetResultsLCCorner(VLBKHANDLE session, int i, int j, double* s, std::string* text);
// --- Session types 7, 9, 12: beam supports (tenon, compression, notched end) -----------------
// Type 9: press type 0/3 column on a sill, 1, 2, 4, 5 beam on a sill, 6 beam on its support;
// v1 spacing of neighbours, v2 distance sill - load on the beam, v3 tenon width of a column,
// v4 support length t [cm].
ZEV_API BOOL VLBK_PRESS_SetValues(VLBKHANDLE session, int pressType, int single, double v1, double v2,
                                  double v3, double v4, int unused);
// Governing cases (1-based) of check 1, check 2, the beam's N and M and its shear.
ZEV_API BOOL VLBK_PRESS_GetDecisiveLC(VLBKHANDLE session, int* a, int* b, int* c, int* d, std::string* text);
// Check 2 (the bearing member): σ_c,90,d, utilisation, A_ef, k_c,90; `beam` is 0. For a column
// (press types 0, 3) its end parallel to the grain: σ_c,0,d, utilisation, contact area, 0.
ZEV_API BOOL VLBK_PRESS_GetResultsBeams(VLBKHANDLE session, int beam, int i, double* sigma, double* rel,
                                        double* aef, double* kc90, std::string* text);
// Press type 6: the beam's stress from N and M, its utilisation, shear stress, its utilisation.
ZEV_API BOOL VLBK_PRESS_GetResultsCillStresses(VLBKHANDLE session, int i, double* sigma, double* relSigma,
                                               double* tau, double* relTau, std::string* text);
// Press type 6: the beam's net A, I, W; press types 0, 3: f_c,90,d of the sill, f_c,0,d of the
// column, 0; and check 1's A_ef.
ZEV_API BOOL VLBK_PRESS_GetResultsCillSection(VLBKHANDLE session, int i, double* area, double* inertia,
                                              double* modulus, double* aef, std::string* text);
// Check 1 (the supporting member, or the beam for press type 6): σ_c,90,d, utilisation, k_c,90.
ZEV_API BOOL VLBK_PRESS_GetResultsCrossPressure(VLBKHANDLE session, int i, double* sigma, double* rel,
                                                double* kc90, std::string* text);
// Type 12: the notch at the top (1) or on the supported side (0), its length c, the length
// of the inclined cut le, the remaining height h_ef and the support length t [cm].
ZEV_API BOOL VLBK_SUPPORT_SetSupportValues(VLBKHANDLE session, int atTop, double c, double le, double he,
                                           double length);
ZEV_API BOOL VLBK_SUPPORT_SetLoadcase(VLBKHANDLE session, double a, int loadClass);
ZEV_API BOOL VLBK_SUPPORT_GetResultsWithoutBracing(VLBKHANDLE session, int i, double* td, double* zTd,
                                                   double* kv, double* rTd, double* sc90d, double* rsc90d,
                                                   double* aeff, double* kc90, double* az, std::string* text);
ZEV_API BOOL VLBK_SUPPORT_GetResultsCuttedFibre(VLBKHANDLE session, int i, double* md, double* rel,
                                                double* fmd, double* fvd, double* kmAlpha, std::string* text);
ZEV_API BOOL VLBK_SUPPORT_GetResultsWithOutsideBracing(VLBKHANDLE session, int i, double* ft90d, double* tefd,
                                                       double* rtefd, double* st0d, double* rst0d,
                                                       std::string* text);
ZEV_API BOOL VLBK_SUPPORT_GetResultsWithInsideBracing(VLBKHANDLE session, int i, double* ft90d, double* rad,
                                                      double* rRad, std::string* text);
// Type 7: tenon width, height, depth, its distance below the supported beam's top and the
// offset of the beams' tops [cm]; loads N, Q, M of the main beam and the support force A.
ZEV_API BOOL VLBK_TENON_SetTenonValues(VLBKHANDLE session, double b, double h, double t, double ao,
                                       double dh);
ZEV_API BOOL VLBK_TENON_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double a,
                                    int loadClass);
ZEV_API BOOL VLBK_TENON_GetResultsTenon(VLBKHANDLE session, int i, double* kz, double* ka, double* ku,
                                        double* kv, double* zulQ, double* rel, std::string* text);
ZEV_API BOOL VLBK_TENON_GetResultsMainBeamHole(VLBKHANDLE session, int i, double* tauNull, double* kTau,
                                               double* kL, double* kZL, double* kR, double* kS, double* zulFL,
                                               double* rel, std::string* text);
ZEV_API BOOL VLBK_TENON_GetResultsMainBeamArea(VLBKHANDLE session, int i, double* area, double* inertia,
                                               double* modulus, double* shearArea, std::string* text);
// --- Session type 10: glued-in rods -------------------------------------------------------
// Indexes i are 0-based: the i-th load case passed (design loads, design 1) or the i-th
// combination; k is the rod, row by row in y. -1 in a result: the check does not apply.
// faser: the grain along 0 x (the rods), 1 y, 2 z. A combination is a rule text of the
// combination generator over the load-case numbers passed.
ZEV_API BOOL VLBK_GLUED_SetType(VLBKHANDLE session, int verify, int groupMode, int design, int faser);
ZEV_API BOOL VLBK_GLUED_SetLoadcase(VLBKHANDLE session, int number, double n, double qy, double qz, double mx,
                                    double my, double mz, int loadClass);
ZEV_API BOOL VLBK_GLUED_SetCombination(VLBKHANDLE session, const char* rule);
ZEV_API BOOL VLBK_GLUED_GetResultsGroup(VLBKHANDLE session, int i, int* kled, double* ay, double* az,
                                        int* anzY, int* anzZ, std::string* durchm, double* n, double* r90d,
                                        double* relR90d, std::string* text);
// What the rods' R_ax,d of the case is the smaller of [kN]: the glue line's k_mod, γ_M and R_k,
// the steel's yield and thread resistances (0: no thread).
ZEV_API BOOL VLBK_GLUED_GetResultsWithdrawal(VLBKHANDLE session, int i, double* kmod, double* gammaM,
                                             double* bondRk, double* yieldRd, double* threadRd,
                                             std::string* text);
ZEV_API BOOL VLBK_GLUED_GetResultsFastenerForces(VLBKHANDLE session, int i, int k, double* n, double* qy,
                                                 double* qz, double* resQ, double* alpha, std::string* text);
ZEV_API BOOL VLBK_GLUED_GetResultsFastenerRd(VLBKHANDLE session, int i, int k, double* raxd, double* rlad,
                                             double* relRax, double* relRla, double* relKomb,
                                             std::string* text);
ZEV_API BOOL VLBK_GLUED_GetResultsFastenerWood(VLBKHANDLE session, int i, int k, double* y, double* z,
                                               double* aeff, double* sigmaZ, double* relSigmaZ,
                                               std::string* text);
// maxRAXL, maxRAXS, maxRLAL, maxRLAS, maxRKL, maxRKS, maxRHZL, maxRHZS, maxRQZL
ZEV_API BOOL VLBK_GLUED_GetResultsDecisive(VLBKHANDLE session, int* raxL, int* raxS, int* rlaL, int* rlaS,
                                           int* rkL, int* rkS, int* rhzL, int* rhzS, int* rqzL,
                                           std::string* text);

// --- Session types 81-84: roof details -----------------------------------------------------
// 81 ridge point: beams 0 left rafter, 1 right rafter, 2 strap (group 0 strap - left rafter)
// or ridge purlin; 82 collar-beam joint: beams 5 rafter, 6 collar beam, 7 side plates, engine
// groups 1 (rafter side) and 2 (collar side); 83 notched support: beams 8 rafter, 9 purlin;
// 84 rafter foot: beams 3 rafter, 4 foot purlin, group 0 the cleat bolts (SetLoadcase2).
// Bearing forces press when positive; a side 1 is the left rafter, 0 the right one. In design
// (verify 0) a birdsmouth gets the depth that its largest bearing needs.
ZEV_API BOOL VLBK_RIDGE_SetType(VLBKHANDLE session, int verify, int groupMode);
ZEV_API BOOL VLBK_RIDGE_SetTypeNotch(VLBKHANDLE session, int verify, double left, double right);
ZEV_API BOOL VLBK_RIDGE_SetLoadcase(VLBKHANDLE session, double n, double q, int loadClass);
ZEV_API BOOL VLBK_RIDGE_SetLoadcaseWithPurlin(VLBKHANDLE session, double n, double q, double ahl, double avl,
                                              double nr, double qr, double ahr, double avr, int loadClass);
ZEV_API BOOL VLBK_COLLAR_SetType(VLBKHANDLE session, int verify, int groupMode0, int groupMode1, int teile);
ZEV_API BOOL VLBK_COLLAR_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double nk, double qk,
                                     int loadClass);
ZEV_API BOOL VLBK_RECESS_SetType(VLBKHANDLE session, int verify, double depth);
ZEV_API BOOL VLBK_RECESS_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double a, double ah,
                                     int loadClass);
ZEV_API BOOL VLBK_BASE_SetType(VLBKHANDLE session, int verify, int cleat);
// Height of the cleat, depth of the rafter's cut, the cleat's length, the bolts' edge distance
// and spacing [cm].
ZEV_API BOOL VLBK_BASE_SetGeometryCleat(VLBKHANDLE session, double ho, double tv, double l, double a1,
                                        double a2);
// Governing 1-based cases of the notched rafter's N+M and shear.
ZEV_API BOOL VLBK_RIDGE_GetResultsLoadcases(VLBKHANDLE session, int side, int* lfs, int* lft,
                                            std::string* text);
ZEV_API BOOL VLBK_RECESS_GetResultsLoadcases(VLBKHANDLE session, int* lfs, int* lft, std::string* text);
// Force-to-grain angle in the rafter, direction of the ridge force, angle in the strap [rad].
ZEV_API BOOL VLBK_RIDGE_GetResultsAngles(VLBKHANDLE session, int i, double* a, double* b, double* c,
                                         std::string* text);
// Horizontal, vertical and resulting force at the ridge [kN].
ZEV_API BOOL VLBK_RIDGE_GetResultsForces(VLBKHANDLE session, int i, double* h, double* v, double* f,
                                         std::string* text);
// The birdsmouth: 1 when its depth was designed, the required depth, h − t, the seat length [cm].
ZEV_API BOOL VLBK_RIDGE_GetResultsNotch(VLBKHANDLE session, int i, int side, int* designed, double* required,
                                        double* hn, double* seat, std::string* text);
ZEV_API BOOL VLBK_RECESS_GetResultsNotch(VLBKHANDLE session, int i, int* designed, double* required,
                                         double* hn, double* seat, std::string* text);
// The notched rafter: A_n, I_n, W_n, σ_m,d, τ_d, rel. σ (N+M), rel. τ (against k_v f_v,d).
ZEV_API BOOL VLBK_RIDGE_GetResultsGeometry(VLBKHANDLE session, int i, int side, double* an, double* in,
                                           double* wn, double* sigma, double* tau, double* relSigma,
                                           double* relTau, std::string* text);
ZEV_API BOOL VLBK_RECESS_GetResultsGeometry(VLBKHANDLE session, int i, double* an, double* in, double* wn,
                                            double* sigma, double* tau, double* relSigma, double* relTau,
                                            std::string* text);
// Bearing utilisation and strength: rafter seat, purlin top, rafter face, purlin side.
ZEV_API BOOL VLBK_RIDGE_GetResultsStresses(VLBKHANDLE session, int i, int side, double* v30, double* v31,
                                           double* v32, double* v33, double* v34, double* v35, double* v36,
                                           double* v37, std::string* text);
ZEV_API BOOL VLBK_RECESS_GetResultsStresses(VLBKHANDLE session, int i, double* v30, double* v31, double* v32,
                                            double* v33, double* v34, double* v35, double* v36, double* v37,
                                            std::string* text);
// Bearing areas A_ef of rafter seat and face, purlin top and side [cm²].
ZEV_API BOOL VLBK_RIDGE_GetResultsAreas(VLBKHANDLE session, int i, int side, double* rv, double* rh,
                                        double* pv, double* ph, std::string* text);
ZEV_API BOOL VLBK_RECESS_GetResultsAreas(VLBKHANDLE session, int i, double* rv, double* rh, double* pv,
                                         double* ph, std::string* text);
// A steel purlin's top flange under the seat (ridge: the side a birdsmouth query of set i last
// asked of, else the side whose flange is the more used):
// horizontal and vertical bearing force [kN], moment at the web's face [kNcm], σ, τ [N/mm²],
// rel. σ, rel. τ (EN 1993-1-1 6.2.1(7), 6.2.6); its strip: lever arm l_f, width b_ef [cm], A, W,
// I. A timber purlin's are 0; a steel one without its profile is not verified (infinite).
ZEV_API BOOL VLBK_ROOF_GetResultsSteelFlangeStresses(VLBKHANDLE session, int i, double* h, double* v,
                                                     double* m, double* sigma, double* tau, double* relSigma,
                                                     double* relTau, std::string* text);
ZEV_API BOOL VLBK_ROOF_GetResultsSteelFlangeGeometry(VLBKHANDLE session, double* l, double* w, double* a,
                                                     double* wm, double* in, std::string* text);
// The purlin's largest and smallest torsion moment over the cases of load-duration class k [kNm].
ZEV_API BOOL VLBK_ROOF_GetResultsTorsion(VLBKHANDLE session, int k, double* largest, double* smallest,
                                         std::string* text);
// Engine group e: largest fastener force, R_d per fastener, utilisation.
ZEV_API BOOL VLBK_ROOF_GetResultsFastenerForces(VLBKHANDLE session, int i, int e, double* maxFd, double* rd,
                                                double* relF, std::string* text);
ZEV_API BOOL VLBK_ROOF_GetResultsFastenerGeometry(VLBKHANDLE session, int i, int e, double* db,
                                                  std::string* name, double* erfn, int* anzF, int* anzS,
                                                  double* effF, double* effS, std::string* text);
// side 1: the side members (straps, plates), 0: the middle member.
ZEV_API BOOL VLBK_ROOF_GetResultsBeamStresses(VLBKHANDLE session, int i, int e, int side, double* sigma,
                                              double* tau, double* relSigma, double* relTau,
                                              std::string* text);
// Force-to-grain angles: rafter and plate of the rafter connection, collar connection [rad].
ZEV_API BOOL VLBK_COLLAR_GetResultsAngles(VLBKHANDLE session, int i, double* a, double* b, double* c,
                                          std::string* text);
// Resulting force of the rafter connection (e 1) or the collar connection (e 2) [kN].
ZEV_API BOOL VLBK_COLLAR_GetResultsForces(VLBKHANDLE session, int i, int e, double* f, std::string* text);
// Governing cases of rafter N+M, rafter shear, cleat, bolt tension, cut or bolt shear, washer.
ZEV_API BOOL VLBK_BASE_GetResultsLoadcases(VLBKHANDLE session, int* spS, int* spT, int* knS, int* knZ,
                                           int* knA, int* knU, std::string* text);
// Bolt text and count, rel. tension, rel. shear, lever-arm reduction [cm], washer area [cm²],
// rel. washer bearing.
ZEV_API BOOL VLBK_BASE_GetResultsFastener(VLBKHANDLE session, int i, std::string* diameter, int* bolts,
                                          double* relTension, double* relShear, double* leverReduction,
                                          double* washerArea, double* relWasher, std::string* text);
// Required cut depth [cm]; the cleat's net A, I, W, moment [kNm], σ_m,d, τ_d, rel. σ, rel. τ.
ZEV_API BOOL VLBK_BASE_GetResultsCleat(VLBKHANDLE session, int i, double* v52, double* v53, double* v54,
                                       double* v55, double* v56, double* v62, double* v63, double* v66,
                                       double* v67, std::string* text);
// The notched rafter at the foot: A_n, I_n, W_n, σ_m,d, τ_d, rel. σ (N+M), rel. τ.
ZEV_API BOOL VLBK_BASE_GetResultsRafter(VLBKHANDLE session, int i, double* v57, double* v58, double* v59,
                                        double* v60, double* v61, double* v64, double* v65,
                                        std::string* text);

// --- Call log for the callers' tests (not part of the engine's own interface) ----------------
// While switched on, every call is recorded, one line each, with its session handle; the
// lines of a session stay readable after it was closed, until the log is cleared.
ZEV_API void VLBK_EnableCallLog(BOOL on);
ZEV_API void VLBK_ClearCallLog();
// The lines of one session (0: of all sessions, in call order), each ending in a newline.
ZEV_API BOOL VLBK_GetCallLog(VLBKHANDLE session, std::string* lines);

}  // extern "C"

// The generic group results shared by several session types: forces, spacings, counts and
// resistances, net sections and their stresses, per fastener group and result set.
#include "platform/velbrack/result_fields.h"
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"
#include "platform/velbrack/velbrack.h"

using namespace vlbk;

namespace {

// The results of a fastener group in set i of an open session (after calculating), for
// Answer; a group the set does not hold leaves the outputs 0.
auto GroupSet(VLBKHANDLE handle, int i, int group, std::string* text) {
    return [=](auto&& write) {
        Session* s = FindSession(handle);
        if (!s) return FALSE;
        const ResultSet* set = SetAt(*s, i);
        WriteText(*s, text);
        if (!set) return FALSE;
        const auto it = set->groups.find(group);
        if (it != set->groups.end()) write(it->second);
        return TRUE;
    };
}

// The net section of the group's side members (section 1) or of its middle member.
auto GroupSection(VLBKHANDLE handle, int i, int group, int section, std::string* text) {
    return [=](auto&& write) {
        return GroupSet(handle, i, group,
                        text)([&](const GroupResult& r) { write(section == 1 ? r.side : r.middle); });
    };
}

// What the net section of the group's side members (section 1) or of its middle member was held
// against.
auto GroupNet(VLBKHANDLE handle, int i, int group, int section, std::string* text) {
    return [=](auto&& write) {
        return GroupSet(handle, i, group,
                        text)([&](const GroupResult& r) { write(section == 1 ? r.sideNet : r.middleNet); });
    };
}

// The generic group queries: the fields of a group's results each one writes.
using G = GroupResult;
constexpr auto kForces = Fields(&G::effQ, &G::kfw, &G::vorhF);
constexpr auto kDistances =
    Fields([](const G& r) { return r.used.aup; }, [](const G& r) { return r.used.arp; },
           [](const G& r) { return r.used.aus; }, [](const G& r) { return r.used.ars; });
constexpr auto kDiameterGroup = Fields(
    [](const G& r) { return r.used.fastener.dB; },
    [](const G& r) -> const std::string& { return r.used.fastener.text; },
    [](const G& r) { return r.used.anzF; }, [](const G& r) { return r.used.anzS; },
    [](const G& r) { return r.check.nefAlong; }, [](const G& r) { return r.check.nefAcross; }, &G::erfn,
    [](const G& r) { return r.check.utilisation; }, [](const G& r) { return r.check.rdPosition; });
// R_d of one fastener position joined to its parts: F_v,Rk of the position (every shear plane,
// the rope effect inside), the rope effect's part, k_mod, γ_M and the governing mode.
constexpr auto kResistanceParts =
    Fields([](const G& r) { return r.check.planeRk * r.check.planes * r.check.sides; },
           [](const G& r) { return r.check.planeRope * r.check.planes * r.check.sides; },
           [](const G& r) { return r.check.kmod; }, [](const G& r) { return r.check.gammaM; },
           [](const G& r) { return std::string(1, r.check.mode); });
constexpr auto kSection = Fields(&Section::area, &Section::inertia, &Section::modulus);
constexpr auto kSideStresses = Fields([](const G& r) { return r.side.width; }, &G::sideRelTau,
                                      &G::sideRelSigma, &G::sideTau, &G::sideSigma);
// The middle member's width is not an output.
constexpr auto kMiddleStresses = Fields([](const G&) { return 0.0; }, &G::middleRelTau, &G::middleRelSigma,
                                        &G::middleTau, &G::middleSigma);
constexpr auto kExcenterMoment = Fields(&G::exM);
constexpr auto kNetStrengths =
    Fields(&NetStresses::sigmaN, &NetStresses::kmod, &NetStresses::gammaM, &NetStresses::factor,
           &NetStresses::ft0d, &NetStresses::fc0d, &NetStresses::fmd);

}  // namespace

extern "C" {

ZEV_API BOOL VLBK_GetResultsFastenerForces(VLBKHANDLE session, int i, double* effQ, double* kfw,
                                           double* vorhF, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsFastenerForces", i);
    return Answer(GroupSet(session, i, 0, text), kForces, effQ, kfw, vorhF);
}

ZEV_API BOOL VLBK_GetResultsFastenerForcesWithIndex(VLBKHANDLE session, int i, int group, double* effQ,
                                                    double* kfw, double* vorhF, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsFastenerForcesWithIndex", i, group);
    return Answer(GroupSet(session, i, group, text), kForces, effQ, kfw, vorhF);
}

ZEV_API BOOL VLBK_GetResultsDiameterDistances(VLBKHANDLE session, int i, double* aup, double* arp,
                                              double* aus, double* ars, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterDistances", i);
    return Answer(GroupSet(session, i, 0, text), kDistances, aup, arp, aus, ars);
}

ZEV_API BOOL VLBK_GetResultsDiameterDistancesWithIndex(VLBKHANDLE session, int i, int group, double* aup,
                                                       double* arp, double* aus, double* ars,
                                                       std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterDistancesWithIndex", i, group);
    return Answer(GroupSet(session, i, group, text), kDistances, aup, arp, aus, ars);
}

ZEV_API BOOL VLBK_GetResultsDiameterGroup(VLBKHANDLE session, int i, double* db, std::string* diameter,
                                          int* anzF, int* anzS, double* anzEffF, double* anzEffS,
                                          double* erfn, double* relF, double* rd, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterGroup", i);
    return Answer(GroupSet(session, i, 0, text), kDiameterGroup, db, diameter, anzF, anzS, anzEffF, anzEffS,
                  erfn, relF, rd);
}

ZEV_API BOOL VLBK_GetResultsFastenerResistanceWithIndex(VLBKHANDLE session, int i, int group, double* fvRk,
                                                        double* rope, double* kmod, double* gammaM,
                                                        std::string* mode, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsFastenerResistanceWithIndex", i, group);
    return Answer(GroupSet(session, i, group, text), kResistanceParts, fvRk, rope, kmod, gammaM, mode);
}

ZEV_API BOOL VLBK_GetResultsDiameterGroupWithIndex(VLBKHANDLE session, int i, int group, double* db,
                                                   std::string* diameter, int* anzF, int* anzS,
                                                   double* anzEffF, double* anzEffS, double* erfn,
                                                   double* relF, double* rd, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterGroupWithIndex", i, group);
    return Answer(GroupSet(session, i, group, text), kDiameterGroup, db, diameter, anzF, anzS, anzEffF,
                  anzEffS, erfn, relF, rd);
}

ZEV_API BOOL VLBK_GetResultsDiameterSection(VLBKHANDLE session, int i, int section, double* area,
                                            double* inertia, double* modulus, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterSection", i, section);
    return Answer(GroupSection(session, i, 0, section, text), kSection, area, inertia, modulus);
}

ZEV_API BOOL VLBK_GetResultsDiameterSectionWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                     double* area, double* inertia, double* modulus,
                                                     std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterSectionWithIndex", i, group, section);
    return Answer(GroupSection(session, i, group, section, text), kSection, area, inertia, modulus);
}

ZEV_API BOOL VLBK_GetResultsDiameterStressesWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                      double* width, double* relTau, double* relSigma,
                                                      double* tau, double* sigma, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterStressesWithIndex", i, group, section);
    if (section == 1)
        return Answer(GroupSet(session, i, group, text), kSideStresses, width, relTau, relSigma, tau, sigma);
    return Answer(GroupSet(session, i, group, text), kMiddleStresses, width, relTau, relSigma, tau, sigma);
}

ZEV_API BOOL VLBK_GetResultsDiameterStrengthsWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                       double* sigmaN, double* kmod, double* gammaM,
                                                       double* factor, double* ft0d, double* fc0d,
                                                       double* fmd, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterStrengthsWithIndex", i, group, section);
    return Answer(GroupNet(session, i, group, section, text), kNetStrengths, sigmaN, kmod, gammaM, factor,
                  ft0d, fc0d, fmd);
}

ZEV_API BOOL VLBK_GetResultsExcenterMoment(VLBKHANDLE session, int i, double* exM, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsExcenterMoment", i);
    // the moment between two groups: group 1 carries it; a session with one group has none
    return Answer(GroupSet(session, i, 1, text), kExcenterMoment, exM);
}

}  // extern "C"

// The generic group results shared by several session types: forces, spacings, counts and
// resistances, net sections and their stresses, per fastener group and result set.
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"
#include "platform/velbrack/velbrack.h"

using namespace vlbk;

namespace {

// Runs a result query: the set i of an open session (after calculating) and the group's
// results, or nullptr for a group the session does not hold (its outputs stay 0).
template <typename F>
BOOL GroupQuery(VLBKHANDLE handle, int i, int group, std::string* text, F&& write) {
    Session* s = FindSession(handle);
    if (!s) return FALSE;
    const ResultSet* set = SetAt(*s, i);
    WriteText(*s, text);
    if (!set) return FALSE;
    const auto it = set->groups.find(group);
    write(it == set->groups.end() ? nullptr : &it->second);
    return TRUE;
}

BOOL FastenerForces(VLBKHANDLE session, int i, int group, double* effQ, double* kfw, double* vorhF,
                    std::string* text) {
    ZeroAll(effQ, kfw, vorhF);
    return GroupQuery(session, i, group, text, [&](const GroupResult* r) {
        if (!r) return;
        Put(effQ, r->effQ);
        Put(kfw, r->kfw);
        Put(vorhF, r->vorhF);
    });
}

BOOL DiameterDistances(VLBKHANDLE session, int i, int group, double* aup, double* arp, double* aus,
                       double* ars, std::string* text) {
    ZeroAll(aup, arp, aus, ars);
    return GroupQuery(session, i, group, text, [&](const GroupResult* r) {
        if (!r) return;
        Put(aup, r->used.aup);
        Put(arp, r->used.arp);
        Put(aus, r->used.aus);
        Put(ars, r->used.ars);
    });
}

BOOL DiameterGroup(VLBKHANDLE session, int i, int group, double* db, std::string* diameter, int* anzF,
                   int* anzS, double* anzEffF, double* anzEffS, double* erfn, double* relF, double* rd,
                   std::string* text) {
    ZeroAll(db, diameter, anzF, anzS, anzEffF, anzEffS, erfn, relF, rd);
    return GroupQuery(session, i, group, text, [&](const GroupResult* r) {
        if (!r) return;
        Put(db, r->used.fastener.dB);
        if (diameter) *diameter = r->used.fastener.text;
        Put(anzF, r->used.anzF);
        Put(anzS, r->used.anzS);
        Put(anzEffF, r->check.nefAlong);
        Put(anzEffS, r->check.nefAcross);
        Put(erfn, r->erfn);
        Put(relF, r->check.utilisation);
        Put(rd, r->check.rdPosition);
    });
}

BOOL DiameterSection(VLBKHANDLE session, int i, int group, int section, double* area, double* inertia,
                     double* modulus, std::string* text) {
    ZeroAll(area, inertia, modulus);
    return GroupQuery(session, i, group, text, [&](const GroupResult* r) {
        if (!r) return;
        const Section& s = section == 1 ? r->side : r->middle;
        Put(area, s.area);
        Put(inertia, s.inertia);
        Put(modulus, s.modulus);
    });
}

}  // namespace

extern "C" {

ZEV_API BOOL VLBK_GetResultsFastenerForces(VLBKHANDLE session, int i, double* effQ, double* kfw,
                                           double* vorhF, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsFastenerForces", i);
    return FastenerForces(session, i, 0, effQ, kfw, vorhF, text);
}

ZEV_API BOOL VLBK_GetResultsFastenerForcesWithIndex(VLBKHANDLE session, int i, int group, double* effQ,
                                                    double* kfw, double* vorhF, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsFastenerForcesWithIndex", i, group);
    return FastenerForces(session, i, group, effQ, kfw, vorhF, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterDistances(VLBKHANDLE session, int i, double* aup, double* arp,
                                              double* aus, double* ars, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterDistances", i);
    return DiameterDistances(session, i, 0, aup, arp, aus, ars, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterDistancesWithIndex(VLBKHANDLE session, int i, int group, double* aup,
                                                       double* arp, double* aus, double* ars,
                                                       std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterDistancesWithIndex", i, group);
    return DiameterDistances(session, i, group, aup, arp, aus, ars, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterGroup(VLBKHANDLE session, int i, double* db, std::string* diameter,
                                          int* anzF, int* anzS, double* anzEffF, double* anzEffS,
                                          double* erfn, double* relF, double* rd, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterGroup", i);
    return DiameterGroup(session, i, 0, db, diameter, anzF, anzS, anzEffF, anzEffS, erfn, relF, rd, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterGroupWithIndex(VLBKHANDLE session, int i, int group, double* db,
                                                   std::string* diameter, int* anzF, int* anzS,
                                                   double* anzEffF, double* anzEffS, double* erfn,
                                                   double* relF, double* rd, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterGroupWithIndex", i, group);
    return DiameterGroup(session, i, group, db, diameter, anzF, anzS, anzEffF, anzEffS, erfn, relF, rd, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterSection(VLBKHANDLE session, int i, int section, double* area,
                                            double* inertia, double* modulus, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterSection", i, section);
    return DiameterSection(session, i, 0, section, area, inertia, modulus, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterSectionWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                     double* area, double* inertia, double* modulus,
                                                     std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterSectionWithIndex", i, group, section);
    return DiameterSection(session, i, group, section, area, inertia, modulus, text);
}

ZEV_API BOOL VLBK_GetResultsDiameterStressesWithIndex(VLBKHANDLE session, int i, int group, int section,
                                                      double* width, double* relTau, double* relSigma,
                                                      double* tau, double* sigma, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsDiameterStressesWithIndex", i, group, section);
    ZeroAll(width, relTau, relSigma, tau, sigma);
    return GroupQuery(session, i, group, text, [&](const GroupResult* r) {
        if (!r) return;
        const bool side = section == 1;
        if (side) Put(width, r->side.width);  // the middle member's width is not an output
        Put(relTau, side ? r->sideRelTau : r->middleRelTau);
        Put(relSigma, side ? r->sideRelSigma : r->middleRelSigma);
        Put(tau, side ? r->sideTau : r->middleTau);
        Put(sigma, side ? r->sideSigma : r->middleSigma);
    });
}

ZEV_API BOOL VLBK_GetResultsExcenterMoment(VLBKHANDLE session, int i, double* exM, std::string* text) {
    VLBK_LOG(session, "VLBK_GetResultsExcenterMoment", i);
    ZeroAll(exM);
    // the moment between two groups: group 1 carries it; a session with one group has none
    return GroupQuery(session, i, 1, text, [&](const GroupResult* r) {
        if (r) Put(exM, r->exM);
    });
}

}  // extern "C"

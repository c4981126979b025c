// Session types 81-84, the roof details: the set-up and load calls and the result queries in
// the order the roof calculation reads them.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/velbrack/result_fields.h"
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"
#include "platform/velbrack/velbrack.h"

using namespace vlbk;

namespace roof_queries {

// The roof results of set i, for Answer.
auto RoofSet(VLBKHANDLE handle, int type, int i, const char* what, std::string* text) {
    return TypedSet(handle, i, type, what, &ResultSet::roof, text);
}

// A roof load call: the values (named for the notes on bad ones) appended as one load case.
BOOL StoreLoad(VLBKHANDLE handle, int call, std::initializer_list<std::pair<double, const char*>> values,
               int loadClass) {
    return Store(handle, [&](Session& s) {
        LoadCase lc;
        lc.call = call;
        std::size_t k = 0;
        for (const auto& [v, name] : values) lc.values[k++] = Load(s, v, name);
        lc.loadClass = loadClass;
        return AppendLoad(s, lc);
    });
}

// A detail's SetType: the verification flag and what the detail sets besides.
template <typename F>
BOOL StoreType(VLBKHANDLE handle, int verify, F&& more) {
    return Store(handle, [&](Session& s) {
        s.roof.typeSet = true;
        s.roof.verify = verify != 0;
        more(s);
        return true;
    });
}

// The birdsmouth of set i: ridge side 1 left, 0 right (remembered for the flange query); the
// notched support's one.
auto NotchSet(VLBKHANDLE handle, int type, int i, int side, std::string* text) {
    if (Session* s = FindSession(handle); s && type == 81) {
        s->roof.askedSide = side == 1 ? 1 : 0;
        s->roof.askedSet = i;
    }
    return [=](auto&& write) {
        return RoofSet(handle, type, i, "a birdsmouth",
                       text)([&](const RoofResult& r) { write(r.notch[side == 1 ? 1 : 0]); });
    };
}

// The group of engine index e in set i of a roof session.
auto RoofGroup(VLBKHANDLE handle, int i, int e, std::string* text) {
    return [=](auto&& write) {
        Session* s = FindSession(handle);
        if (!s) return FALSE;
        if (s->type < 81 || s->type > 84) {
            SessionOfType(handle, 81, "a roof detail's fastener group", text);
            return FALSE;
        }
        const ResultSet* set = SetAt(*s, i);
        WriteText(*s, text);
        if (!set) return FALSE;
        const auto it = set->groups.find(e);
        if (it != set->groups.end()) write(it->second);
        return TRUE;
    };
}

// The 1-based load cases governing the values that `pick` gives of each set.
template <typename Pick>
auto RoofDecisive(VLBKHANDLE handle, int type, const char* what, std::string* text, Pick pick) {
    return [=](auto&& write) {
        Session* s = SessionOfType(handle, type, what, text);
        if (!s) return FALSE;
        write(DecisiveCases(*s, [&](const ResultSet& set) { return pick(set.roof); }));
        WriteText(*s, text);
        return TRUE;
    };
}

auto Torsion(VLBKHANDLE handle, int k, std::string* text) {
    return [=](auto&& write) {
        Session* s = FindSession(handle);
        if (!s) return FALSE;
        if (k < 0 || k > 5) {
            s->Note("load-duration class " + std::to_string(k) + " outside 0..5: outputs 0");
            BuildReport(*s);
            WriteText(*s, text);
            return FALSE;
        }
        write(RoofTorsion(*s, k));
        WriteText(*s, text);
        return TRUE;
    };
}

using N = RoofNotch;
using G = GroupResult;
using F = RoofFoot;
constexpr auto kNotch = Fields(&N::designed, &N::required, &N::hn, &N::seat);
constexpr auto kNotchGeometry = Fields(&N::an, &N::in, &N::wn, &N::sigmaM, &N::tau, &N::relSigma, &N::relTau);
constexpr auto kNotchStresses =
    Fields([](const N& n) { return n.stresses[0]; }, [](const N& n) { return n.stresses[1]; },
           [](const N& n) { return n.stresses[2]; }, [](const N& n) { return n.stresses[3]; },
           [](const N& n) { return n.stresses[4]; }, [](const N& n) { return n.stresses[5]; },
           [](const N& n) { return n.stresses[6]; }, [](const N& n) { return n.stresses[7]; });
constexpr auto kNotchAreas = Fields(Entry<0>, Entry<1>, Entry<2>, Entry<3>);
constexpr auto kThree = Fields(Entry<0>, Entry<1>, Entry<2>);
constexpr auto kTwo = Fields(Entry<0>, Entry<1>);
constexpr auto kOne = Fields(Entry<0>);
constexpr auto kSix = Fields(Entry<0>, Entry<1>, Entry<2>, Entry<3>, Entry<4>, Entry<5>);
constexpr auto kGroupForces =
    Fields([](const G& r) { return r.check.force; }, [](const G& r) { return r.check.rdPosition; },
           [](const G& r) { return r.check.utilisation; });
constexpr auto kGroupGeometry =
    Fields([](const G& r) { return r.used.fastener.dB; },
           [](const G& r) -> const std::string& { return r.used.fastener.text; }, &G::erfn,
           [](const G& r) { return r.used.anzF; }, [](const G& r) { return r.used.anzS; },
           [](const G& r) { return r.check.nefAlong; }, [](const G& r) { return r.check.nefAcross; });
constexpr auto kSideStresses = Fields(&G::sideSigma, &G::sideTau, &G::sideRelSigma, &G::sideRelTau);
constexpr auto kMiddleStresses = Fields(&G::middleSigma, &G::middleTau, &G::middleRelSigma, &G::middleRelTau);
constexpr auto kFootFastener =
    Fields([](const F& f) -> const std::string& { return f.diameter; }, &F::bolts, &F::relTension,
           &F::relShear, &F::leverReduction, &F::washerArea, &F::relWasher);
constexpr auto kFootCleat =
    Fields(Entry<0>, Entry<1>, Entry<2>, Entry<3>, Entry<4>, Entry<5>, Entry<6>, Entry<7>, Entry<8>);
constexpr auto kFootRafter = Fields(Entry<0>, Entry<1>, Entry<2>, Entry<3>, Entry<4>, Entry<5>, Entry<6>);
using L = RoofFlange;
using K = RoofFlangeStrip;
constexpr auto kFlange = Fields(&L::h, &L::v, &L::m, &L::sigma, &L::tau, &L::relSigma, &L::relTau);
constexpr auto kFlangeStrip = Fields(&K::lever, &K::width, &K::area, &K::modulus, &K::inertia);

// A session with a purlin under birdsmouths (ridge or notched support), calculated; nullptr
// with a note for another.
Session* PurlinSession(VLBKHANDLE handle, const char* what, std::string* text) {
    Session* s = FindSession(handle);
    if (!s) return nullptr;
    if (s->type != 81 && s->type != 83) return SessionOfType(handle, 83, what, text);
    EnsureCalculated(*s);
    WriteText(*s, text);
    return s;
}

// The steel purlin's flange in set i: of a ridge the side a birdsmouth query of the set last
// asked of, else the side whose flange is the more used.
auto FlangeSet(VLBKHANDLE handle, int i, std::string* text) {
    return [=](auto&& write) {
        Session* s = PurlinSession(handle, "a purlin's flange", text);
        if (!s) return FALSE;
        const ResultSet* set = SetAt(*s, i);
        WriteText(*s, text);
        if (!set) return FALSE;
        const RoofSetup& k = s->roof;
        const bool asked = s->type == 81 && k.askedSet == i && (k.askedSide == 0 || k.askedSide == 1);
        write(asked ? set->roof.notch[static_cast<std::size_t>(k.askedSide)].flange : set->roof.Flange());
        return TRUE;
    };
}

auto FlangeStrip(VLBKHANDLE handle, std::string* text) {
    return [=](auto&& write) {
        Session* s = PurlinSession(handle, "a purlin's flange", text);
        if (!s) return FALSE;
        write(RoofFlangeStripOf(*s));
        return TRUE;
    };
}

// A depth of a notch: not negative, finite.
double Depth(Session& s, double t) {
    return Size(s, t, "a notch depth");
}

}  // namespace roof_queries

using namespace roof_queries;

extern "C" {

ZEV_API BOOL VLBK_RIDGE_SetType(VLBKHANDLE session, int verify, int groupMode) {
    VLBK_LOG(session, "VLBK_RIDGE_SetType", verify, groupMode);
    return StoreType(session, verify, [&](Session& s) {
        s.roof.groupMode0 = std::clamp(groupMode, 0, 2);
        s.roof.purlin = false;
    });
}

ZEV_API BOOL VLBK_RIDGE_SetTypeNotch(VLBKHANDLE session, int verify, double left, double right) {
    VLBK_LOG(session, "VLBK_RIDGE_SetTypeNotch", verify, left, right);
    return StoreType(session, verify, [&](Session& s) {
        s.roof.purlin = true;
        s.roof.depth = {Depth(s, right), Depth(s, left)};
    });
}

ZEV_API BOOL VLBK_RIDGE_SetLoadcase(VLBKHANDLE session, double n, double q, int loadClass) {
    VLBK_LOG(session, "VLBK_RIDGE_SetLoadcase", n, q, loadClass);
    return StoreLoad(session, 81, {{n, "N"}, {q, "Q"}}, loadClass);
}

ZEV_API BOOL VLBK_RIDGE_SetLoadcaseWithPurlin(VLBKHANDLE session, double n, double q, double ahl, double avl,
                                              double nr, double qr, double ahr, double avr, int loadClass) {
    VLBK_LOG(session, "VLBK_RIDGE_SetLoadcaseWithPurlin", n, q, ahl, avl, nr, qr, ahr, avr, loadClass);
    return StoreLoad(
        session, 810,
        {{n, "N"}, {q, "Q"}, {ahl, "Ahl"}, {avl, "Avl"}, {nr, "Nr"}, {qr, "Qr"}, {ahr, "Ahr"}, {avr, "Avr"}},
        loadClass);
}

ZEV_API BOOL VLBK_COLLAR_SetType(VLBKHANDLE session, int verify, int groupMode0, int groupMode1, int teile) {
    VLBK_LOG(session, "VLBK_COLLAR_SetType", verify, groupMode0, groupMode1, teile);
    return StoreType(session, verify, [&](Session& s) {
        s.roof.groupMode0 = std::clamp(groupMode0, 0, 2);
        s.roof.groupMode1 = std::clamp(groupMode1, 0, 2);
        s.roof.teile = teile != 0 ? 1 : 0;
    });
}

ZEV_API BOOL VLBK_COLLAR_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double nk, double qk,
                                     int loadClass) {
    VLBK_LOG(session, "VLBK_COLLAR_SetLoadcase", n, q, m, nk, qk, loadClass);
    return StoreLoad(session, 82, {{n, "N"}, {q, "Q"}, {m, "M"}, {nk, "Nk"}, {qk, "Qk"}}, loadClass);
}

ZEV_API BOOL VLBK_RECESS_SetType(VLBKHANDLE session, int verify, double depth) {
    VLBK_LOG(session, "VLBK_RECESS_SetType", verify, depth);
    return StoreType(session, verify, [&](Session& s) { s.roof.depth = {Depth(s, depth), 0.0}; });
}

ZEV_API BOOL VLBK_RECESS_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double a, double ah,
                                     int loadClass) {
    VLBK_LOG(session, "VLBK_RECESS_SetLoadcase", n, q, m, a, ah, loadClass);
    return StoreLoad(session, 83, {{n, "N"}, {q, "Q"}, {m, "M"}, {a, "A"}, {ah, "Ah"}}, loadClass);
}

ZEV_API BOOL VLBK_BASE_SetType(VLBKHANDLE session, int verify, int cleat) {
    VLBK_LOG(session, "VLBK_BASE_SetType", verify, cleat);
    return StoreType(session, verify, [&](Session& s) { s.roof.cleat = cleat != 0; });
}

ZEV_API BOOL VLBK_BASE_SetGeometryCleat(VLBKHANDLE session, double ho, double tv, double l, double a1,
                                        double a2) {
    VLBK_LOG(session, "VLBK_BASE_SetGeometryCleat", ho, tv, l, a1, a2);
    return Store(session, [&](Session& s) {
        s.roof.geometrySet = true;
        s.roof.ho = Size(s, ho, "the cleat's height");
        s.roof.tv = Depth(s, tv);
        s.roof.l = Size(s, l, "the cleat's length");
        s.roof.a1 = Size(s, a1, "a bolt's edge distance");
        s.roof.a2 = Size(s, a2, "the bolts' spacing");
        return true;
    });
}

ZEV_API BOOL VLBK_RIDGE_GetResultsLoadcases(VLBKHANDLE session, int side, int* lfs, int* lft,
                                            std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsLoadcases", side);
    const std::size_t k = side == 1 ? 1 : 0;
    return Answer(RoofDecisive(session, 81, "a ridge's load cases", text,
                               [k](const RoofResult& r) {
                                   return std::array<double, 2>{r.notch[k].relSigma, r.notch[k].relTau};
                               }),
                  kTwo, lfs, lft);
}

ZEV_API BOOL VLBK_RECESS_GetResultsLoadcases(VLBKHANDLE session, int* lfs, int* lft, std::string* text) {
    VLBK_LOG(session, "VLBK_RECESS_GetResultsLoadcases");
    return Answer(RoofDecisive(session, 83, "a notched support's load cases", text,
                               [](const RoofResult& r) {
                                   return std::array<double, 2>{r.notch[0].relSigma, r.notch[0].relTau};
                               }),
                  kTwo, lfs, lft);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsAngles(VLBKHANDLE session, int i, double* a, double* b, double* c,
                                         std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsAngles", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 81, i, "a ridge's angles",
                           text)([&](const RoofResult& r) { write(r.angles); });
        },
        kThree, a, b, c);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsForces(VLBKHANDLE session, int i, double* h, double* v, double* f,
                                         std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsForces", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 81, i, "a ridge's forces",
                           text)([&](const RoofResult& r) { write(r.forces); });
        },
        kThree, h, v, f);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsNotch(VLBKHANDLE session, int i, int side, int* designed, double* required,
                                        double* hn, double* seat, std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsNotch", i, side);
    return Answer(NotchSet(session, 81, i, side, text), kNotch, designed, required, hn, seat);
}

ZEV_API BOOL VLBK_RECESS_GetResultsNotch(VLBKHANDLE session, int i, int* designed, double* required,
                                         double* hn, double* seat, std::string* text) {
    VLBK_LOG(session, "VLBK_RECESS_GetResultsNotch", i);
    return Answer(NotchSet(session, 83, i, 0, text), kNotch, designed, required, hn, seat);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsGeometry(VLBKHANDLE session, int i, int side, double* an, double* in,
                                           double* wn, double* sigma, double* tau, double* relSigma,
                                           double* relTau, std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsGeometry", i, side);
    return Answer(NotchSet(session, 81, i, side, text), kNotchGeometry, an, in, wn, sigma, tau, relSigma,
                  relTau);
}

ZEV_API BOOL VLBK_RECESS_GetResultsGeometry(VLBKHANDLE session, int i, double* an, double* in, double* wn,
                                            double* sigma, double* tau, double* relSigma, double* relTau,
                                            std::string* text) {
    VLBK_LOG(session, "VLBK_RECESS_GetResultsGeometry", i);
    return Answer(NotchSet(session, 83, i, 0, text), kNotchGeometry, an, in, wn, sigma, tau, relSigma,
                  relTau);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsStresses(VLBKHANDLE session, int i, int side, double* v30, double* v31,
                                           double* v32, double* v33, double* v34, double* v35, double* v36,
                                           double* v37, std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsStresses", i, side);
    return Answer(NotchSet(session, 81, i, side, text), kNotchStresses, v30, v31, v32, v33, v34, v35, v36,
                  v37);
}

ZEV_API BOOL VLBK_RECESS_GetResultsStresses(VLBKHANDLE session, int i, double* v30, double* v31, double* v32,
                                            double* v33, double* v34, double* v35, double* v36, double* v37,
                                            std::string* text) {
    VLBK_LOG(session, "VLBK_RECESS_GetResultsStresses", i);
    return Answer(NotchSet(session, 83, i, 0, text), kNotchStresses, v30, v31, v32, v33, v34, v35, v36, v37);
}

ZEV_API BOOL VLBK_RIDGE_GetResultsAreas(VLBKHANDLE session, int i, int side, double* rv, double* rh,
                                        double* pv, double* ph, std::string* text) {
    VLBK_LOG(session, "VLBK_RIDGE_GetResultsAreas", i, side);
    return Answer(
        [&](auto&& write) {
            return NotchSet(session, 81, i, side, text)([&](const RoofNotch& n) { write(n.areas); });
        },
        kNotchAreas, rv, rh, pv, ph);
}

ZEV_API BOOL VLBK_RECESS_GetResultsAreas(VLBKHANDLE session, int i, double* rv, double* rh, double* pv,
                                         double* ph, std::string* text) {
    VLBK_LOG(session, "VLBK_RECESS_GetResultsAreas", i);
    return Answer(
        [&](auto&& write) {
            return NotchSet(session, 83, i, 0, text)([&](const RoofNotch& n) { write(n.areas); });
        },
        kNotchAreas, rv, rh, pv, ph);
}

ZEV_API BOOL VLBK_ROOF_GetResultsSteelFlangeStresses(VLBKHANDLE session, int i, double* h, double* v,
                                                     double* m, double* sigma, double* tau, double* relSigma,
                                                     double* relTau, std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsSteelFlangeStresses", i);
    return Answer(FlangeSet(session, i, text), kFlange, h, v, m, sigma, tau, relSigma, relTau);
}

ZEV_API BOOL VLBK_ROOF_GetResultsSteelFlangeGeometry(VLBKHANDLE session, double* l, double* w, double* a,
                                                     double* wm, double* in, std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsSteelFlangeGeometry");
    return Answer(FlangeStrip(session, text), kFlangeStrip, l, w, a, wm, in);
}

ZEV_API BOOL VLBK_ROOF_GetResultsTorsion(VLBKHANDLE session, int k, double* largest, double* smallest,
                                         std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsTorsion", k);
    return Answer(Torsion(session, k, text), kTwo, largest, smallest);
}

ZEV_API BOOL VLBK_ROOF_GetResultsFastenerForces(VLBKHANDLE session, int i, int e, double* maxFd, double* rd,
                                                double* relF, std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsFastenerForces", i, e);
    return Answer(RoofGroup(session, i, e, text), kGroupForces, maxFd, rd, relF);
}

ZEV_API BOOL VLBK_ROOF_GetResultsFastenerGeometry(VLBKHANDLE session, int i, int e, double* db,
                                                  std::string* name, double* erfn, int* anzF, int* anzS,
                                                  double* effF, double* effS, std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsFastenerGeometry", i, e);
    return Answer(RoofGroup(session, i, e, text), kGroupGeometry, db, name, erfn, anzF, anzS, effF, effS);
}

ZEV_API BOOL VLBK_ROOF_GetResultsBeamStresses(VLBKHANDLE session, int i, int e, int side, double* sigma,
                                              double* tau, double* relSigma, double* relTau,
                                              std::string* text) {
    VLBK_LOG(session, "VLBK_ROOF_GetResultsBeamStresses", i, e, side);
    if (side == 1) return Answer(RoofGroup(session, i, e, text), kSideStresses, sigma, tau, relSigma, relTau);
    return Answer(RoofGroup(session, i, e, text), kMiddleStresses, sigma, tau, relSigma, relTau);
}

ZEV_API BOOL VLBK_COLLAR_GetResultsAngles(VLBKHANDLE session, int i, double* a, double* b, double* c,
                                          std::string* text) {
    VLBK_LOG(session, "VLBK_COLLAR_GetResultsAngles", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 82, i, "a collar joint's angles",
                           text)([&](const RoofResult& r) { write(r.angles); });
        },
        kThree, a, b, c);
}

ZEV_API BOOL VLBK_COLLAR_GetResultsForces(VLBKHANDLE session, int i, int e, double* f, std::string* text) {
    VLBK_LOG(session, "VLBK_COLLAR_GetResultsForces", i, e);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 82, i, "a collar joint's forces", text)([&](const RoofResult& r) {
                write(std::array<double, 1>{e == 2 ? r.forces[1] : (e == 1 ? r.forces[0] : 0.0)});
            });
        },
        kOne, f);
}

ZEV_API BOOL VLBK_BASE_GetResultsLoadcases(VLBKHANDLE session, int* spS, int* spT, int* knS, int* knZ,
                                           int* knA, int* knU, std::string* text) {
    VLBK_LOG(session, "VLBK_BASE_GetResultsLoadcases");
    Session* s = FindSession(session);
    const double tv = s ? s->roof.tv : 0.0;
    return Answer(RoofDecisive(session, 84, "a rafter foot's load cases", text,
                               [tv](const RoofResult& r) {
                                   const RoofFoot& f = r.foot;
                                   return std::array<double, 6>{f.rafter[5],
                                                                f.rafter[6],
                                                                std::max(f.cleat[7], f.cleat[8]),
                                                                f.relTension,
                                                                std::max(f.RelCut(tv), f.relShear),
                                                                f.relWasher};
                               }),
                  kSix, spS, spT, knS, knZ, knA, knU);
}

ZEV_API BOOL VLBK_BASE_GetResultsFastener(VLBKHANDLE session, int i, std::string* diameter, int* bolts,
                                          double* relTension, double* relShear, double* leverReduction,
                                          double* washerArea, double* relWasher, std::string* text) {
    VLBK_LOG(session, "VLBK_BASE_GetResultsFastener", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 84, i, "a rafter foot's fastener",
                           text)([&](const RoofResult& r) { write(r.foot); });
        },
        kFootFastener, diameter, bolts, relTension, relShear, leverReduction, washerArea, relWasher);
}

ZEV_API BOOL VLBK_BASE_GetResultsCleat(VLBKHANDLE session, int i, double* v52, double* v53, double* v54,
                                       double* v55, double* v56, double* v62, double* v63, double* v66,
                                       double* v67, std::string* text) {
    VLBK_LOG(session, "VLBK_BASE_GetResultsCleat", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 84, i, "a rafter foot's cleat",
                           text)([&](const RoofResult& r) { write(r.foot.cleat); });
        },
        kFootCleat, v52, v53, v54, v55, v56, v62, v63, v66, v67);
}

ZEV_API BOOL VLBK_BASE_GetResultsRafter(VLBKHANDLE session, int i, double* v57, double* v58, double* v59,
                                        double* v60, double* v61, double* v64, double* v65,
                                        std::string* text) {
    VLBK_LOG(session, "VLBK_BASE_GetResultsRafter", i);
    return Answer(
        [&](auto&& write) {
            return RoofSet(session, 84, i, "a rafter foot's rafter",
                           text)([&](const RoofResult& r) { write(r.foot.rafter); });
        },
        kFootRafter, v57, v58, v59, v60, v61, v64, v65);
}

}  // extern "C"

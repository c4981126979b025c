// The storey's results in the position document: one "W_%ld" per wall record with the panel's
// per-combination values, the wall's internal forces per combination and per engine load and
// its decisive combinations.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/position_data/document_helpers.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/win/format.h"

namespace {

// Records a stored result may ask for: beyond, a count is no count of this storey's results.
constexpr std::int64_t kMaxRecords = 100000;

std::string FormatKey(int number) {
    return Format("v%02d", number);
}

std::string Key(int number) {
    // A storey writes each key some thousand times: the ones in use are formatted once.
    constexpr int kKnown = 128;
    static const std::vector<std::string> known = [] {
        std::vector<std::string> keys;
        for (int n = 0; n < kKnown; ++n) keys.push_back(FormatKey(n));
        return keys;
    }();
    return number >= 0 && number < kKnown ? known[static_cast<std::size_t>(number)] : FormatKey(number);
}

ZVHANDLE Child(ZVHANDLE parent, const char* format, std::size_t i) {
    return FindOrAddChild(parent, Format(format, static_cast<long>(i)).c_str());
}

ZVHANDLE Find(ZVHANDLE parent, const char* format, std::size_t i) {
    return ZVDOM_FindFirstChild(parent, Format(format, static_cast<long>(i)));
}

int ReadInt(ZVHANDLE e, const std::string& key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), INT32_MIN, INT32_MAX));
}

std::vector<int> CombinationDoubles() {
    std::vector<int> keys;
    for (int k = 2; k <= 57; ++k) keys.push_back(k);
    keys.push_back(93);
    keys.push_back(94);
    for (int k = 58; k <= 68; ++k) keys.push_back(k);
    keys.push_back(97);
    return keys;
}

constexpr int kTrailingDoubles[] = {91,  99,  100, 101, 102, 111, 103, 104, 105,
                                    106, 107, 108, 112, 113, 114, 115, 116};
constexpr int kWrittenDecisive[] = {78, 109, 110, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};

// The internal forces of a combination (keys from v69) or an engine load (from v01): value 6,
// value 1, the two integers, then after the caller's values the ribs and values 4 and 5.
void WriteForcesHead(ZVHANDLE e, const CHOLZT2_SN& s, int first) {
    ZVDOM_SetDouble(e, Key(first), s.w6);
    ZVDOM_SetDouble(e, Key(first + 1), s.w1);
    ZVDOM_SetInt(e, Key(first + 2), s.i2);
    ZVDOM_SetInt(e, Key(first + 3), s.i1);
}

void WriteForcesTail(ZVHANDLE e, const CHOLZT2_SN& s, int first) {
    for (std::size_t r = 0; r < s.N.size(); ++r)
        ZVDOM_SetDouble(Child(e, "R_%ld", r), Key(first + 5), s.N[r]);
    ZVDOM_SetDouble(e, Key(first + 7), s.w4);
    ZVDOM_SetDouble(e, Key(first + 8), s.w5);
}

void ReadForces(ZVHANDLE e, CHOLZT2_SN& s, int ribs, int first) {
    s.w6 = ZVDOM_GetDouble(e, Key(first));
    s.w1 = ZVDOM_GetDouble(e, Key(first + 1));
    s.i2 = ReadInt(e, Key(first + 2));
    s.i1 = ReadInt(e, Key(first + 3));
    s.N.assign(static_cast<std::size_t>(ribs), 0.0);
    for (std::size_t r = 0; r < s.N.size(); ++r)
        if (const ZVHANDLE rib = Find(e, "R_%ld", r)) s.N[r] = ZVDOM_GetDouble(rib, Key(first + 5));
    s.w4 = ZVDOM_GetDouble(e, Key(first + 7));
    s.w5 = ZVDOM_GetDouble(e, Key(first + 8));
}

}  // namespace

void CT2::WriteResults(ZVHANDLE document) const {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0 || m_aWaende.empty()) return;
    const ZVHANDLE result = FindOrAddChild(root, "result");
    const std::vector<int> doubles = CombinationDoubles();
    for (std::size_t i = 0; i < m_aWaende.size(); ++i) {
        const CHOLZT2_Waende& w = m_aWaende[i];
        const ZVHANDLE we = Child(result, "W_%ld", i);
        ZVDOM_SetInt(we, "vLK", static_cast<std::int64_t>(w.m_aSNLK.size()));
        ZVDOM_SetInt(we, "vLF", static_cast<std::int64_t>(w.m_aSNLF.size()));
        for (std::size_t k = 0; k < w.m_aErgs.size(); ++k) {
            const CHOLZT12_Ergs& E = w.m_aErgs[k];
            const ZVHANDLE lk = Child(we, "LK_%ld", k);
            ZVDOM_SetInt(lk, "v01", E.v01 ? 1 : 0);
            for (int key : doubles) ZVDOM_SetDouble(lk, Key(key), E[key]);
            const CHOLZT2_SN none;
            const CHOLZT2_SN& S = k < w.m_aSNLK.size() ? w.m_aSNLK[k] : none;
            WriteForcesHead(lk, S, 69);
            ZVDOM_SetString(lk, "v92", S.art);
            for (int key : kTrailingDoubles) ZVDOM_SetDouble(lk, Key(key), E[key]);
            WriteForcesTail(lk, S, 69);
        }
        for (std::size_t l = 0; l < w.m_aSNLF.size(); ++l) {
            const ZVHANDLE lf = Child(we, "LF_%ld", l);
            WriteForcesHead(lf, w.m_aSNLF[l], 1);
            WriteForcesTail(lf, w.m_aSNLF[l], 1);
        }
        for (int key : kWrittenDecisive) ZVDOM_SetInt(we, Key(key), Decisive(static_cast<int>(i), key));
        ZVDOM_SetInt(we, "v91", w.aktiv);
        for (int key : {98, 99, 100}) ZVDOM_SetInt(we, Key(key), Decisive(static_cast<int>(i), key));
        // the shares and stiffnesses the documents and drawings show without a calculation
        // what became of the wall's position, for the host's report
        if (const auto run = m_wallPositionRuns.find(static_cast<int>(i)); run != m_wallPositionRuns.end())
            ZVDOM_SetString(we, run->second.problem.empty() ? kWallPositionWritten : kWallPositionNotWritten,
                            run->second.problem.empty() ? run->second.file
                                                        : run->second.file + ": " + run->second.problem);
        ZVDOM_SetDouble(we, "Kdx", w.Kdx);
        ZVDOM_SetDouble(we, "Kdy", w.Kdy);
        for (std::size_t g = 0; g < m_aLastenH.size(); ++g)
            if (i < m_aLastenH[g].m_aAnteile.size())
                ZVDOM_SetDouble(we, Format("H_%ld", static_cast<long>(g)), m_aLastenH[g].m_aAnteile[i]);
    }
    ZVDOM_SetDouble(result, "SumKdx", SumKdx);
    ZVDOM_SetDouble(result, "SumKdy", SumKdy);
}

void CT2::ReadResults() {
    const ZVHANDLE root = ZVDOM_GetRootElement(m_owner.document);
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (root == 0 || result == 0) return;
    const std::vector<int> doubles = CombinationDoubles();
    // the rib layout the calculation derived for walls without one of their own
    UpdateWallLengths();
    InitRibLayout();
    SetParser();
    for (CHOLZT2_Last2Type& l : m_aLastenH) l.m_aAnteile.assign(m_aWaende.size(), 0.0);
    for (std::size_t i = 0; i < m_aWaende.size(); ++i) {
        CHOLZT2_Waende& w = m_aWaende[i];
        const ZVHANDLE we = Find(result, "W_%ld", i);
        if (we == 0) continue;
        const auto count = [&](const char* key) {
            return static_cast<std::size_t>(std::clamp<std::int64_t>(ZVDOM_GetInt(we, key), 0, kMaxRecords));
        };
        w.m_aErgs.resize(count("vLK"));
        w.m_aSNLK.resize(count("vLK"));
        w.m_aSNLF.resize(count("vLF"));
        for (std::size_t k = 0; k < w.m_aErgs.size(); ++k) {
            const ZVHANDLE lk = Find(we, "LK_%ld", k);
            if (lk == 0) continue;
            CHOLZT12_Ergs& E = w.m_aErgs[k];
            E.v01 = ZVDOM_GetInt(lk, "v01") != 0;
            for (int key : doubles) E[key] = ZVDOM_GetDouble(lk, Key(key));
            for (int key : kTrailingDoubles) E[key] = ZVDOM_GetDouble(lk, Key(key));
            ReadForces(lk, w.m_aSNLK[k], w.RibCount(), 69);
            w.m_aSNLK[k].art = ZVDOM_GetString(lk, "v92");
        }
        for (std::size_t l = 0; l < w.m_aSNLF.size(); ++l)
            if (const ZVHANDLE lf = Find(we, "LF_%ld", l)) ReadForces(lf, w.m_aSNLF[l], w.RibCount(), 1);
        for (int key : kWrittenDecisive) Decisive(static_cast<int>(i), key) = ReadInt(we, Key(key));
        for (int key : {98, 99, 100}) Decisive(static_cast<int>(i), key) = ReadInt(we, Key(key));
        w.aktiv = ZVDOM_GetInt(we, "v91") != 0 ? 1 : 0;
        w.Kdx = ZVDOM_GetDouble(we, "Kdx");
        w.Kdy = ZVDOM_GetDouble(we, "Kdy");
        for (std::size_t g = 0; g < m_aLastenH.size(); ++g)
            m_aLastenH[g].m_aAnteile[i] = ZVDOM_GetDouble(we, Format("H_%ld", static_cast<long>(g)));
    }
    SumKdx = ZVDOM_GetDouble(result, "SumKdx");
    SumKdy = ZVDOM_GetDouble(result, "SumKdy");
}

namespace {

// The checks of a wall: the decisive key, the utilisation key in its record, and whether the
// check counts for the wall.
struct SWallCheck {
    int decisive, value;
    bool (*applies)(const CHOLZT2_Waende&, int kov);
};

bool Always(const CHOLZT2_Waende&, int) {
    return true;
}
bool MiddleRibs(const CHOLZT2_Waende& w, int) {
    return w.MRip != 0;
}
bool Combined(const CHOLZT2_Waende&, int kov) {
    return kov != 0;
}
bool TwoSided(const CHOLZT2_Waende& w, int) {
    return w.zwei != 0;
}
bool TwoSidedCombined(const CHOLZT2_Waende& w, int kov) {
    return w.zwei != 0 && kov != 0;
}

constexpr SWallCheck kWallChecks[] = {{78, 38, Always},    {85, 7, Always},
                                      {84, 9, MiddleRibs}, {83, 16, Always},
                                      {110, 99, Always},   {109, 101, Always},
                                      {88, 67, Always},    {89, 68, Always},
                                      {80, 56, Always},    {79, 54, Always},
                                      {99, 93, Combined},  {82, 57, TwoSided},
                                      {81, 55, TwoSided},  {100, 94, TwoSidedCombined}};

}  // namespace

double CT2::WallUtilisation(int wall) const {
    const CHOLZT2_Waende& w = Wall(wall);
    double largest = 0;
    for (const SWallCheck& c : kWallChecks)
        if (c.applies(w, KoV)) largest = std::max(largest, ErgsOf(wall, c.decisive)[c.value]);
    return largest;
}

BOOL CT2::IsWallVerified(int wall) const {
    // a wall without results (a solid wall, or one not calculated) has nothing that fails
    const CHOLZT2_Waende& w = Wall(wall);
    if (w.Massiv == 1 || w.m_aErgs.empty()) return TRUE;
    return WallUtilisation(wall) <= 1.0;
}

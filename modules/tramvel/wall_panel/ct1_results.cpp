// The panel's results in the position document: one "LK_%ld" per combination, one "LF_%ld"
// per load case and the decisive combination of every check.
#include <algorithm>

#include "framework/position_data/document_helpers.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/win/format.h"

namespace {

// Records a stored result may ask for: beyond, a count is no count of this panel's results.
constexpr std::int64_t kMaxRecords = 100000;

std::string Key(int number) {
    return Format("v%02d", number);
}

ZVHANDLE Child(ZVHANDLE parent, const char* format, std::size_t i) {
    return FindOrAddChild(parent, Format(format, static_cast<long>(i)).c_str());
}

// The combination doubles in their written order.
std::vector<int> CombinationDoubles() {
    std::vector<int> keys;
    for (int k = 2; k <= 57; ++k) keys.push_back(k);
    keys.push_back(93);
    keys.push_back(94);
    for (int k = 58; k <= 68; ++k) keys.push_back(k);
    return keys;
}

constexpr int kTrailingDoubles[] = {97,  99,  100, 101, 102, 111, 103, 104, 105,
                                    106, 107, 108, 112, 113, 114, 115, 116};
// The decisive indexes in their written order.
constexpr int kWrittenDecisive[] = {78, 109, 110, 79, 80, 95, 81, 82, 96, 83, 84, 85, 86, 87, 88, 89, 98, 90};

// The rib forces: M, N, q under three consecutive keys.
void WriteRibs(ZVHANDLE parent, const CT1::HOLZT1_SN& s, int firstKey) {
    for (std::size_t k = 0; k < s.N.size(); ++k) {
        const ZVHANDLE r = Child(parent, "R_%ld", k);
        ZVDOM_SetDouble(r, Key(firstKey), k < s.M.size() ? s.M[k] : 0.0);
        ZVDOM_SetDouble(r, Key(firstKey + 1), s.N[k]);
        ZVDOM_SetDouble(r, Key(firstKey + 2), k < s.q.size() ? s.q[k] : 0.0);
    }
}

void ReadRibs(ZVHANDLE parent, CT1::HOLZT1_SN& s, int ribs, int firstKey) {
    const auto size = static_cast<std::size_t>(ribs);
    s.M.resize(size);
    s.N.resize(size);
    s.q.resize(size);
    for (std::size_t k = 0; k < size; ++k) {
        const ZVHANDLE r = ZVDOM_FindFirstChild(parent, Format("R_%ld", static_cast<long>(k)));
        if (r == 0) continue;
        s.M[k] = ZVDOM_GetDouble(r, Key(firstKey));
        s.N[k] = ZVDOM_GetDouble(r, Key(firstKey + 1));
        s.q[k] = ZVDOM_GetDouble(r, Key(firstKey + 2));
    }
}

int ReadInt(ZVHANDLE e, const std::string& key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), INT32_MIN, INT32_MAX));
}

// The internal forces of a combination (keys from v69) or a load case (from v01) in the same
// layout: value 6, value 1, the two integers, the ribs, values 4 and 5.
void WriteForces(ZVHANDLE e, const CT1::HOLZT1_SN& s, int first) {
    ZVDOM_SetDouble(e, Key(first), s.w6);
    ZVDOM_SetDouble(e, Key(first + 1), s.w1);
    ZVDOM_SetInt(e, Key(first + 2), s.i2);
    ZVDOM_SetInt(e, Key(first + 3), s.i1);
    WriteRibs(e, s, first + 4);
    ZVDOM_SetDouble(e, Key(first + 7), s.w4);
    ZVDOM_SetDouble(e, Key(first + 8), s.w5);
}

void ReadForces(ZVHANDLE e, CT1::HOLZT1_SN& s, int ribs, int first) {
    s.w6 = ZVDOM_GetDouble(e, Key(first));
    s.w1 = ZVDOM_GetDouble(e, Key(first + 1));
    s.i2 = ReadInt(e, Key(first + 2));
    s.i1 = ReadInt(e, Key(first + 3));
    ReadRibs(e, s, ribs, first + 4);
    s.w4 = ZVDOM_GetDouble(e, Key(first + 7));
    s.w5 = ZVDOM_GetDouble(e, Key(first + 8));
}

}  // namespace

void CT1::WriteResults(ZVHANDLE document) const {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    const ZVHANDLE result = FindOrAddChild(root, "result");
    ZVDOM_SetInt(result, "vLK", static_cast<std::int64_t>(m_aSNLK.size()));
    ZVDOM_SetInt(result, "vLF", static_cast<std::int64_t>(m_aSNLF.size()));
    static const std::vector<int> kDoubles = CombinationDoubles();
    for (std::size_t i = 0; i < m_aErgs.size(); ++i) {
        const CHOLZT12_Ergs& E = m_aErgs[i];
        const HOLZT1_SN& S = m_aSNLK.at(i);
        const ZVHANDLE lk = Child(result, "LK_%ld", i);
        ZVDOM_SetInt(lk, "v01", E.v01 ? 1 : 0);
        for (int key : kDoubles) ZVDOM_SetDouble(lk, Key(key), E[key]);
        WriteForces(lk, S, 69);
        ZVDOM_SetDouble(lk, "v91", E[91]);
        ZVDOM_SetString(lk, "v92", S.art);
        for (int key : kTrailingDoubles) ZVDOM_SetDouble(lk, Key(key), E[key]);
    }
    for (std::size_t i = 0; i < m_aSNLF.size(); ++i) {
        WriteForces(Child(result, "LF_%ld", i), m_aSNLF[i], 1);
    }
    for (int key : kWrittenDecisive) ZVDOM_SetInt(result, Key(key), Decisive(key));
}

void CT1::ReadResults() {
    const ZVHANDLE root = ZVDOM_GetRootElement(m_owner.document);
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (root == 0 || result == 0) return;
    const auto count = [&](const char* key) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(ZVDOM_GetInt(result, key), 0, kMaxRecords));
    };
    const std::size_t combinations = count("vLK"), loadCases = count("vLF");
    m_aErgs.assign(combinations, CHOLZT12_Ergs{});
    m_aSNLK.resize(combinations);
    m_aSNLF.resize(loadCases);
    static const std::vector<int> kDoubles = CombinationDoubles();
    for (std::size_t i = 0; i < combinations; ++i) {
        const ZVHANDLE lk = ZVDOM_FindFirstChild(result, Format("LK_%ld", static_cast<long>(i)));
        if (lk == 0) continue;
        CHOLZT12_Ergs& E = m_aErgs[i];
        HOLZT1_SN& S = m_aSNLK[i];
        E.v01 = ZVDOM_GetInt(lk, "v01") != 0;
        for (int key : kDoubles) E[key] = ZVDOM_GetDouble(lk, Key(key));
        ReadForces(lk, S, RibCount(), 69);
        S.art = ZVDOM_GetString(lk, "v92");
        E[91] = ZVDOM_GetDouble(lk, "v91");
        for (int key : kTrailingDoubles) E[key] = ZVDOM_GetDouble(lk, Key(key));
    }
    for (std::size_t i = 0; i < loadCases; ++i) {
        const ZVHANDLE lf = ZVDOM_FindFirstChild(result, Format("LF_%ld", static_cast<long>(i)));
        if (lf != 0) ReadForces(lf, m_aSNLF[i], RibCount(), 1);
    }
    for (int key : kWrittenDecisive) Decisive(key) = ReadInt(result, Key(key));
}

// Result definitions of the "result" element: reading with their processing, writing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "framework/position_data/base_data.h"

namespace {

// Groups of result definitions deeper than this are not read: no calculation writes more
// than a few levels, and the reader must not recurse without bound on hostile input.
constexpr int kMaxResultDepth = 32;
// Far more points than any diagram holds; keeps the size arithmetic clear of overflow.
constexpr std::int64_t kMaxResultPoints = std::int64_t{1} << 26;

float FloatFromLittleEndian(const unsigned char* p) {
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                               (static_cast<std::uint32_t>(p[2]) << 16) |
                               (static_cast<std::uint32_t>(p[3]) << 24);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int32_t IntFromLittleEndian(const unsigned char* p) {
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                               (static_cast<std::uint32_t>(p[2]) << 16) |
                               (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

void AppendLittleEndian(std::vector<unsigned char>& out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(bits >> shift));
}

}  // namespace

// ---- Record ----

CBaseData::CResult::CResult(const CResult& other) {
    *this = other;
}

CBaseData::CResult& CBaseData::CResult::operator=(const CResult& other) {
    if (this == &other) return *this;
    // The state of the last drawing stays with the record that drew.
    data = other.data;
    marks = other.marks;
    poi = other.poi;
    title = other.title;
    unit = other.unit;
    path = other.path;
    fMin = other.fMin;
    fMax = other.fMax;
    fMinPos = other.fMinPos;
    fMaxPos = other.fMaxPos;
    fOffset = other.fOffset;
    fScale = other.fScale;
    type = other.type;
    nDefault = other.nDefault;
    bShowUnit = other.bShowUnit;
    bAbsolut = other.bAbsolut;
    nDigits = other.nDigits;
    lkNr = other.lkNr;
    resType = other.resType;
    bPerNode = other.bPerNode;
    nTicks = other.nTicks;
    return *this;
}

int CBaseData::CResult::ValuesPerPoint(int layout) {
    switch (layout) {
        case 0:
            return 2;
        case 1:
            return 7;
        case 2:
        case 3:
            return 3;
        default:
            return 0;
    }
}

int CBaseData::CResult::PointCount() const {
    const int perPoint = ValuesPerPoint(type);
    return perPoint ? static_cast<int>(data.size()) / perPoint : 0;
}

void CBaseData::CResult::CalcMinMax() {
    const int perPoint = ValuesPerPoint(type);
    if (type == 0 || type == 2 || type == 3) {
        fMin = 1e10f;
        fMax = -1e10f;
        const int n = PointCount();
        for (int i = 0; i < n; ++i) {
            const float x = data[static_cast<std::size_t>(i * perPoint)];
            for (int k = 1; k < perPoint; ++k) {
                const float v = data[static_cast<std::size_t>(i * perPoint + k)];
                if (v < fMin) {
                    fMin = v;
                    fMinPos = x;
                }
                if (v > fMax) {
                    fMax = v;
                    fMaxPos = x;
                }
            }
        }
        marks.push_back(fMinPos);
        marks.push_back(fMaxPos);
    }
    if (std::fabs(fMax - fMin) < 1e-4f || (fMin < 0 && fMax < 0) || (fMin > 0 && fMax > 0)) {
        if (fMax < 0)
            fMax = 0;
        else
            fMin = 0;
    }
}

void CBaseData::CResult::InsertZeroCrossings() {
    const int n = PointCount();
    if (type == 0 && n >= 2) {
        std::vector<float> newData;
        std::vector<int> newPoi;
        auto x = [&](int i) { return data[static_cast<std::size_t>(2 * i)]; };
        auto y = [&](int i) { return data[static_cast<std::size_t>(2 * i + 1)]; };
        for (int i = 0; i + 1 < n; ++i) {
            if (static_cast<std::size_t>(i) < poi.size()) newPoi.push_back(poi[static_cast<std::size_t>(i)]);
            newData.push_back(x(i));
            newData.push_back(y(i));
            const float y0 = y(i), y1 = y(i + 1);
            if ((y0 < -1e-4f && y1 > 1e-4f) || (y0 > 1e-4f && y1 < -1e-4f)) {
                const float x0 = x(i) + (x(i + 1) - x(i)) * std::fabs(y0) / std::fabs(y1 - y0);
                newData.push_back(x0);
                newData.push_back(0.0f);
                newPoi.push_back(0);
            }
        }
        if (poi.size() > 1) newPoi.push_back(poi.back());
        newData.push_back(x(n - 1));
        newData.push_back(y(n - 1));
        if (newData.size() > data.size()) {
            data = std::move(newData);
            if (!poi.empty() && !newPoi.empty()) poi = std::move(newPoi);
        }
        return;
    }
    if (type == 2 && n > 1) {
        float largest = 0.0f;
        double meanGap = 0.0;
        for (int i = 0; i < n; ++i) {
            const float v1 = data[static_cast<std::size_t>(3 * i + 1)];
            const float v2 = data[static_cast<std::size_t>(3 * i + 2)];
            largest = std::max({largest, std::fabs(v1), std::fabs(v2)});
            meanGap += std::fabs(v1 - v2);
        }
        meanGap /= n;
        // The two curves are practically one: each point keeps one side only.
        if (largest / 100.0 > meanGap) {
            for (int i = 0; i < n; ++i) {
                float& v1 = data[static_cast<std::size_t>(3 * i + 1)];
                float& v2 = data[static_cast<std::size_t>(3 * i + 2)];
                if (v1 < 0)
                    v2 = 0;
                else
                    v1 = 0;
            }
        }
    }
}

void CBaseData::CResult::Thin() {
    if (type != 0 && type != 2) return;
    const int perPoint = ValuesPerPoint(type);
    const int n = PointCount();
    if (n < 3) return;
    const float xFirst = data[0];
    const float xLast = data[static_cast<std::size_t>((n - 1) * perPoint)];
    const double span = xLast - xFirst;
    const double range = fMax - fMin;
    std::vector<float> kept(data.begin(), data.begin() + perPoint);
    std::vector<int> keptPoi;
    if (!poi.empty()) keptPoi.push_back(poi[0]);
    // Compared with the last point kept, so a run of collinear points goes as a whole.
    int previous = 0;
    for (int i = 1; i + 1 < n; ++i) {
        auto at = [&](int point, int k) { return data[static_cast<std::size_t>(point * perPoint + k)]; };
        const double xp = at(previous, 0), xc = at(i, 0), xn = at(i + 1, 0);
        const double h = span != 0.0 ? (xn - xc) / span : 0.0;
        bool removable = true;
        bool allTiny = std::fabs(h) < 1e-6;
        for (int k = 1; k < perPoint; ++k) {
            const double yp = at(previous, k), yc = at(i, k), yn = at(i + 1, k);
            const double onLine = xn != xp ? yp + (yn - yp) * (xc - xp) / (xn - xp) : yp;
            const double d = range != 0.0 ? (yc - onLine) / range : 0.0;
            allTiny = allTiny && std::fabs(d) < 1e-6;
            removable = removable && std::fabs(d) < std::fabs(h) / 10.0;
        }
        if (allTiny || removable) continue;
        kept.insert(kept.end(), data.begin() + i * perPoint, data.begin() + (i + 1) * perPoint);
        if (static_cast<std::size_t>(i) < poi.size()) keptPoi.push_back(poi[static_cast<std::size_t>(i)]);
        previous = i;
    }
    kept.insert(kept.end(), data.begin() + (n - 1) * perPoint, data.begin() + n * perPoint);
    if (poi.size() >= static_cast<std::size_t>(n)) keptPoi.push_back(poi[static_cast<std::size_t>(n - 1)]);
    data = std::move(kept);
    if (!poi.empty()) poi = std::move(keptPoi);
}

void CBaseData::CResult::Widen(float v) {
    if (v < fMin2) fMin2 = v;
    if (v > fMax2) fMax2 = v;
}

void CBaseData::CResult::WriteData(ZVHANDLE parent) const {
    const int perPoint = ValuesPerPoint(type);
    if (!parent || !perPoint) return;
    ZVHANDLE element = parent;
    std::string rest = path.empty() ? title : path;
    while (true) {
        const std::string::size_type sep = rest.find('\\');
        const std::string part = rest.substr(0, sep);
        const std::string name = ZVDOM_MakeValidElementName(part);
        ZVHANDLE child = ZVDOM_FindFirstChild(element, name);
        if (!child) child = ZVDOM_AddChildElement(element, name);
        ZVDOM_SetString(child, "title", part);
        element = child;
        if (sep == std::string::npos) break;
        rest = rest.substr(sep + 1);
    }
    ZVDOM_SetString(element, "unit", unit);
    ZVDOM_SetInt(element, "nDigits", nDigits);
    ZVDOM_SetInt(element, "dataLength", static_cast<std::int64_t>(data.size()) / perPoint);
    std::vector<unsigned char> bytes;
    bytes.reserve(data.size() * 4);
    for (float v : data) AppendLittleEndian(bytes, v);
    ZVDOM_SetBinData(element, "data", bytes.size(), bytes.data(), 0);
    ZVDOM_SetInt(element, "type", type);
    ZVDOM_SetInt(element, "resType", resType);
}

void CBaseData::CalcTicks(double a, double b, int n, std::vector<double>& ticks) {
    ticks.clear();
    if (std::fabs(b - a) < 1e-8 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a)) {
        ticks.push_back(a);
        return;
    }
    double e = std::pow(10.0, std::trunc(std::log10(std::fabs(b - a))));
    // Halving stops at the precision of the range; a huge n cannot loop for ever.
    for (int guard = 0; std::trunc((b - a) / e) < n && guard < 200; ++guard) e /= 2.0;
    // Whole steps counted in doubles: the range of a hostile result need not fit an integer.
    const double first = std::trunc(a / e - 0.5);
    const double last = std::trunc(b / e + 0.5);
    // An axis has a few dozen divisions at most.
    for (double i = first; i <= last && ticks.size() < 10000; i += 1.0) ticks.push_back(i * e);
}

// ---- Reading ----

int CBaseData::ReadResultDiagrams(ZVHANDLE document) {
    m_results.clear();
    m_strMessage.clear();
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (!root || !result) return 0;
    m_strMessage = ZVDOM_GetString(result, "message");
    const int nNode = static_cast<int>(ZVDOM_GetInt(result, "nNode"));
    const int nElem = static_cast<int>(ZVDOM_GetInt(result, "nElem"));
    for (ZVHANDLE child = ZVDOM_GetFirstChild(result); child; child = ZVDOM_GetNextChild(child))
        ReadResultDef(child, "", nNode, nElem);
    return 0;
}

void CBaseData::ReadResultDef(ZVHANDLE element, const std::string& prefix, int nNode, int nElem) {
    ReadResultDefAt(element, prefix, nNode, nElem, 0);
}

void CBaseData::ReadResultDefAt(ZVHANDLE element, const std::string& prefix, int nNode, int nElem,
                                int depth) {
    if (depth > kMaxResultDepth) return;
    const int layout = static_cast<int>(ZVDOM_GetIntWithDefault(element, "type", 0, 0));
    if (layout == -1) return;
    // Another layout has no defined point size: such an element is only a group.
    const int perPoint = CResult::ValuesPerPoint(layout);

    CResult r;
    r.type = layout;
    r.nDefault = static_cast<int>(ZVDOM_GetInt(element, "default"));
    r.nDigits = static_cast<int>(ZVDOM_GetIntWithDefault(element, "nDigits", 2, 0));
    bool hasTitle = false, hasLength = false, hasData = false, mismatch = false;
    std::int64_t length = 0;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string name = ZVDOM_GetAttrNameByHandle(a);
        if (name == "title") {
            r.title = ZVDOM_GetStringByHandle(a);
            hasTitle = true;
        } else if (name == "unit") {
            r.unit = ZVDOM_GetStringByHandle(a);
            if (r.unit == "-") r.unit.clear();
        } else if (name == "bAbsolut") {
            r.bAbsolut = static_cast<int>(ZVDOM_GetIntByHandle(a));
        } else if (name == "dataLength") {
            hasLength = true;
            length = ZVDOM_GetIntByHandle(a);
            r.bPerNode = length == nNode ? 1 : 0;
            if (length <= 0 || !perPoint) break;
        } else if (name == "data" || name == "poi") {
            // Copied only when the stored size is what "dataLength" announces; anything
            // else makes the whole definition unreadable instead of overrunning it.
            if (!hasLength || !perPoint || length > kMaxResultPoints) {
                mismatch = true;
                break;
            }
            const std::size_t points = static_cast<std::size_t>(length);
            const std::size_t values = name == "data" ? points * static_cast<std::size_t>(perPoint) : points;
            if (ZVDOM_GetBinDataLengthByHandle(a) != values * 4) {
                mismatch = true;
                break;
            }
            const std::vector<unsigned char> bytes = ZVDOM_GetBinDataByHandle(a);
            if (bytes.size() != values * 4) {
                mismatch = true;
                break;
            }
            if (name == "data") {
                r.data.resize(values);
                for (std::size_t i = 0; i < values; ++i) r.data[i] = FloatFromLittleEndian(&bytes[4 * i]);
            } else {
                r.poi.resize(values);
                for (std::size_t i = 0; i < values; ++i) r.poi[i] = IntFromLittleEndian(&bytes[4 * i]);
                if (r.data.empty()) r.data.assign(points * static_cast<std::size_t>(perPoint), 0.0f);
            }
            hasData = true;
        } else if (name == "lkNr") {
            r.lkNr = static_cast<int>(ZVDOM_GetIntByHandle(a));
        } else if (name == "resType") {
            r.resType = static_cast<int>(ZVDOM_GetIntByHandle(a));
        }
    }
    if (mismatch) return;
    r.path = prefix.empty() ? r.title : prefix + "\\" + r.title;
    if (hasTitle && hasLength && hasData) {
        r.CalcMinMax();
        if (r.resType == -1) r.InsertZeroCrossings();
        m_results.push_back(std::move(r));
        return;
    }
    for (ZVHANDLE child = ZVDOM_GetFirstChild(element); child; child = ZVDOM_GetNextChild(child))
        ReadResultDefAt(child, r.path, nNode, nElem, depth + 1);
}

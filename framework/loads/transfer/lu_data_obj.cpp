#include "framework/loads/transfer/lu_data_obj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/loads/import/import_data.h"
#include "platform/ui/message_box.h"

namespace {

int ReadLuInt(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT_MIN, INT_MAX));
}

// Maps longer than this are not a plausible number of source actions.
constexpr std::int64_t kMaxMapLength = 100000;

}  // namespace

// ---- LastDef ----

CLUDataObj::LastDef& CLUDataObj::LastDef::operator=(const LastDef& other) {
    if (this == &other) return *this;
    iRichtg = other.iRichtg;
    iRichtgM = other.iRichtgM;
    iEinw = other.iEinw;
    lastfaelle.strText = other.lastfaelle.strText;
    lastfaelle.Parse();
    iLastTyp = other.iLastTyp;
    desc = other.desc;
    EinwDesc = other.EinwDesc;
    value = other.value;
    offset = other.offset;
    length = other.length;
    ey = other.ey;
    ez = other.ez;
    Amax = other.Amax;
    Amin = other.Amin;
    Ag = other.Ag;
    AmaxG = other.AmaxG;
    AminG = other.AminG;
    Mmax = other.Mmax;
    Mmin = other.Mmin;
    Mg = other.Mg;
    MmaxG = other.MmaxG;
    MminG = other.MminG;
    return *this;
}

void CLUDataObj::LastDef::ClearValues() {
    for (CDouble* v :
         {&value, &ey, &ez, &Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG})
        *v = 0.0;
}

bool CLUDataObj::LastDef::HasValues() const {
    for (const CDouble* v : {&Amax, &Amin, &Ag, &AmaxG, &AminG, &Mmax, &Mmin, &Mg, &MmaxG, &MminG})
        if (std::fabs(v->GetValue()) > 0.001) return true;
    return false;
}

void CLUDataObj::LastDef::ScaleForces(double x) {
    if (std::fabs(x) <= 0.001) return;
    for (CDouble* v : {&Amax, &Amin, &Ag, &AmaxG, &AminG}) *v = v->GetValue() * x;
}

void CLUDataObj::LastDef::ToLoad(CLoad& load) const {
    load.lc = iEinw;
    load.ltype = iLastTyp;
    load.node = 1;
    load.direction = iRichtg;
    load.bHasDirection = 0;
    load.offset = offset;
    load.length = length;
    load.ey = ey;
    load.ez = ez;
    load.desc = desc;
    load.LCGen = lastfaelle;
}

// ---- Record ----

CLUDataObj::CLUDataObj() {
    Reset();
}

CLUDataObj::CLUDataObj(const CLUDataObj& other) : CLUDataObj() {
    *this = other;
}

CLUDataObj::~CLUDataObj() {
    if (m_pTrace) std::fclose(m_pTrace);
}

void CLUDataObj::Reset() {
    m_iLogCounter = 0;
    m_iVersion = 1;
    m_strPosition.clear();
    m_strAuflager.clear();
    m_strProgModul.clear();
    m_strLoadedSource.clear();
    m_iEinwModus = 0;
    m_iEinwKatModus = 1;
    m_iRichtung = 0;
    m_xa = 0.0;
    m_xl = 0.0;
    m_dE = 1.0;
    m_dFaktor = 1.0;
    m_iLuNr = 0;
    m_bEModByUser = false;
    m_bAktiv = true;
    m_bEinwIsOK = false;
    m_iEinwMod = 0;
    m_iEinzelLast = 0;
    m_iStreckenLast = 0;
    m_bRoofToBeam = m_bBeamToBeam = m_bRoofOrBeamToBeam = false;
    m_pDestLK = nullptr;
    if (m_pTrace) std::fclose(m_pTrace);
    m_pTrace = nullptr;
    m_aEinwSrc2DestMax.clear();
    m_aEinwSrc2DestMin.clear();
    m_aGroupFlags.clear();
    for (auto& envelope : m_aEnvelope) envelope.clear();
}

CLUDataObj& CLUDataObj::operator=(const CLUDataObj& other) {
    if (this == &other) return *this;
    m_iVersion = other.m_iVersion;
    m_strPosition = other.m_strPosition;
    m_strAuflager = other.m_strAuflager;
    m_strProgModul = other.m_strProgModul;
    m_strProgModulDest = other.m_strProgModulDest;
    m_iEinwModus = other.m_iEinwModus;
    m_iEinwKatModus = other.m_iEinwKatModus;
    m_iRichtung = other.m_iRichtung;
    m_xa = other.m_xa;
    m_xl = other.m_xl;
    m_dE = other.m_dE;
    m_bEModByUser = other.m_bEModByUser;
    m_bAktiv = other.m_bAktiv;
    m_iEinzelLast = other.m_iEinzelLast;
    m_iStreckenLast = other.m_iStreckenLast;
    m_iEinwMod = other.m_iEinwMod;
    m_dFaktor = other.m_dFaktor;
    m_bRoofToBeam = other.m_bRoofToBeam;
    m_bBeamToBeam = other.m_bBeamToBeam;
    m_bRoofOrBeamToBeam = other.m_bRoofOrBeamToBeam;
    m_lkSource = other.m_lkSource;
    m_pDestLK = other.m_pDestLK;
    m_hDestDoc = other.m_hDestDoc;
    m_hSourceDoc = other.m_hSourceDoc;
    m_iLuNr = other.m_iLuNr;
    m_load = other.m_load;
    m_aEinwSrc2DestMax = other.m_aEinwSrc2DestMax;
    m_aEinwSrc2DestMin = other.m_aEinwSrc2DestMin;
    m_aAltGroups.insert(m_aAltGroups.end(), other.m_aAltGroups.begin(), other.m_aAltGroups.end());
    m_aGroupFlags.insert(m_aGroupFlags.end(), other.m_aGroupFlags.begin(), other.m_aGroupFlags.end());
    for (std::size_t k = 0; k < m_aEnvelope.size(); ++k)
        m_aEnvelope[k].insert(m_aEnvelope[k].end(), other.m_aEnvelope[k].begin(), other.m_aEnvelope[k].end());
    return *this;
}

bool CLUDataObj::IsSafePositionName(const std::string& name) {
    return IsBarePositionName(name);
}

// ---- Persistence ----

void CLUDataObj::WriteMap(ZVHANDLE lu, const char* name, const std::vector<int>& map) const {
    ZVDOM_DeleteAllElements(lu, name);
    if (map.empty()) return;
    const ZVHANDLE child = ZVDOM_AddChildElement(lu, name);
    ZVDOM_SetInt(child, "dataLength", static_cast<std::int64_t>(map.size()));
    std::vector<std::int32_t> data(map.begin(), map.end());
    ZVDOM_SetBinData(child, "data", data.size() * sizeof(std::int32_t), data.data());
}

void CLUDataObj::WriteData(ZVHANDLE element) {
    if (!element) return;
    const ZVHANDLE lu = ZVDOM_AddChildElement(element, "lu");
    ZVDOM_SetInt(lu, "version", m_iVersion);
    ZVDOM_SetString(lu, "position", m_strPosition);
    ZVDOM_SetString(lu, "auflager", m_strAuflager);
    ZVDOM_SetString(lu, "progModul", m_strProgModul);
    ZVDOM_SetInt(lu, "einwModus", m_iEinwModus);
    ZVDOM_SetInt(lu, "einwKatModus", m_iEinwKatModus);
    ZVDOM_SetInt(lu, "richtung", m_iRichtung);
    m_xa.WriteData(lu, "xa");
    m_xl.WriteData(lu, "xl");
    ZVDOM_SetDouble(lu, "e", m_dE);
    ZVDOM_SetDouble(lu, "Faktor", m_dFaktor);
    ZVDOM_SetInt(lu, "eModByUser", m_bEModByUser ? 1 : 0);
    ZVDOM_SetInt(lu, "einzelLast", m_iEinzelLast);
    ZVDOM_SetInt(lu, "streckenLast", m_iStreckenLast);
    ZVDOM_SetInt(lu, "aktiv", m_bAktiv ? 1 : 0);
    ZVDOM_SetInt(lu, "einwMod", m_iEinwMod);
    WriteMap(lu, "EinwSrc2DestMax", m_aEinwSrc2DestMax);
    WriteMap(lu, "EinwSrc2DestMin", m_aEinwSrc2DestMin);
    if (!m_bAktiv) return;
    const bool line = IsStreckenLast();
    for (CLoad& load : m_load) {
        if (line) {
            load.ltype = 13;
        } else {
            load.ltype = 10;
            load.length = 0.0;
        }
        load.WriteData(ZVDOM_AddChildElement(lu, "load"));
    }
}

// The count comes first; a "data" whose byte length does not match it is dropped with a
// message rather than read short or past its end.
void CLUDataObj::ReadMap(ZVHANDLE child, std::vector<int>& map) {
    std::int64_t count = 0;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(child); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string name = ZVDOM_GetAttrNameByHandle(a);
        if (name == "dataLength") {
            count = ZVDOM_GetIntByHandle(a);
        } else if (name == "data") {
            map.clear();
            const std::size_t bytes = ZVDOM_GetBinDataLengthByHandle(a);
            if (count <= 0 || count > kMaxMapLength ||
                bytes != static_cast<std::size_t>(count) * sizeof(std::int32_t)) {
                AfxMessageBox("Lastübernahme: Zuordnung der Einwirkungen \"" + ZVDOM_GetElementName(child) +
                                  "\" von Pos. " + m_strPosition + " ist beschädigt und wird verworfen.",
                              MB_OK);
                continue;
            }
            const std::vector<unsigned char> raw = ZVDOM_GetBinDataByHandle(a);
            map.resize(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < map.size(); ++i) {
                std::int32_t entry = 0;
                std::memcpy(&entry, raw.data() + i * sizeof(entry), sizeof(entry));
                map[i] = entry;
            }
            m_bEinwIsOK = true;
        }
    }
}

bool CLUDataObj::ReadData(ZVHANDLE element, bool first) {
    if (!element) return false;
    const ZVHANDLE lu =
        first ? ZVDOM_FindFirstChild(element, "lu") : (m_hLu ? ZVDOM_FindNextChild(m_hLu, "lu") : 0);
    if (!lu) return false;
    m_hLu = lu;
    m_iVersion = ReadLuInt(lu, "version");
    m_strPosition = ZVDOM_GetString(lu, "position");
    m_strAuflager = ZVDOM_GetString(lu, "auflager");
    m_strProgModul = ZVDOM_GetString(lu, "progModul");
    m_iEinwModus = ReadLuInt(lu, "einwModus");
    m_iEinwKatModus = ReadLuInt(lu, "einwKatModus");
    m_iRichtung = ReadLuInt(lu, "richtung");
    m_xa.ReadData(lu, "xa");
    m_xl.ReadData(lu, "xl");
    m_dE = ZVDOM_GetDouble(lu, "e");
    m_dFaktor = ZVDOM_GetDouble(lu, "Faktor");
    m_bEModByUser = ZVDOM_GetInt(lu, "eModByUser") != 0;
    m_iEinzelLast = ReadLuInt(lu, "einzelLast");
    m_iStreckenLast = ReadLuInt(lu, "streckenLast");
    m_bAktiv = ZVDOM_GetInt(lu, "aktiv") != 0;
    m_iEinwMod = ReadLuInt(lu, "einwMod");
    // NaN fails both tests below, so it is repaired as well.
    if (!(m_dE >= 0.001)) m_dE = 1.0;
    if (!(std::fabs(m_dFaktor) >= 0.001)) m_dFaktor = 1.0;
    if (const ZVHANDLE c = ZVDOM_FindFirstChild(lu, "EinwSrc2DestMax")) ReadMap(c, m_aEinwSrc2DestMax);
    if (const ZVHANDLE c = ZVDOM_FindFirstChild(lu, "EinwSrc2DestMin")) ReadMap(c, m_aEinwSrc2DestMin);
    ReadLoads();
    m_bEinwIsOK = false;
    return true;
}

void CLUDataObj::ReadLoads() {
    m_load.clear();
    if (!m_hLu) return;
    for (ZVHANDLE e = ZVDOM_FindFirstChild(m_hLu, "load"); e; e = ZVDOM_FindNextChild(e, "load")) {
        CLoad load;
        load.ReadData(e);
        m_load.push_back(load);
    }
}

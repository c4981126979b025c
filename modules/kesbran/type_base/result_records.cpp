#include "modules/kesbran/type_base/result_records.h"

#include <algorithm>

#include "platform/win/format.h"

namespace {

template <typename Record>
struct SDoubleKey {
    const char* key;
    double Record::*value;
};

template <typename Record, std::size_t N>
void ReadDoubles(ZVHANDLE element, Record& record, const SDoubleKey<Record> (&keys)[N]) {
    for (const auto& k : keys) record.*k.value = ZVDOM_GetDouble(element, k.key);
}

int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// A stored count, bounded so that a damaged document cannot build huge lists.
std::size_t BoundedCount(std::int64_t value, int limit) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(value, 0, limit));
}

const SDoubleKey<CVerbAus> kVerbAusKeys[] = {
    {"AnzEffF", &CVerbAus::AnzEffF},
    {"AnzEffS", &CVerbAus::AnzEffS},
    {"erfn", &CVerbAus::erfn},
    {"A_Seite", &CVerbAus::A_Seite},
    {"I_Seite", &CVerbAus::I_Seite},
    {"W_Seite", &CVerbAus::W_Seite},
    {"A_Mitte", &CVerbAus::A_Mitte},
    {"I_Mitte", &CVerbAus::I_Mitte},
    {"W_Mitte", &CVerbAus::W_Mitte},
    {"rel_Schub0", &CVerbAus::rel_Schub0},
    {"rel_Schub1", &CVerbAus::rel_Schub1},
    {"rel_Sigma0", &CVerbAus::rel_Sigma0},
    {"rel_Sigma1", &CVerbAus::rel_Sigma1},
    {"Schub0", &CVerbAus::Schub0},
    {"Schub1", &CVerbAus::Schub1},
    {"Sigma0", &CVerbAus::Sigma0},
    {"Sigma1", &CVerbAus::Sigma1},
    {"relF", &CVerbAus::relF},
    {"Rd", &CVerbAus::Rd},
    {"aup", &CVerbAus::aup},
    {"aus", &CVerbAus::aus},
    {"arp", &CVerbAus::arp},
    {"ars", &CVerbAus::ars},
};

const SDoubleKey<CH24Erg> kH24ErgKeys[] = {
    {"Pressung", &CH24Erg::Pressung},     {"relPressung", &CH24Erg::relPressung},
    {"Q_Ausklink", &CH24Erg::Q_Ausklink}, {"relQ_A", &CH24Erg::relQ_A},
    {"zulZug", &CH24Erg::zulZug},         {"relZug", &CH24Erg::relZug},
    {"relKomb", &CH24Erg::relKomb},       {"Qz", &CH24Erg::Qz},
};

const SDoubleKey<CH2Aus> kH2AusKeys[] = {
    {"Td", &CH2Aus::Td},           {"relTd", &CH2Aus::rel_Td},      {"zulTd", &CH2Aus::zul_Td},
    {"kv", &CH2Aus::kv},           {"Ft90d", &CH2Aus::Ft90d},       {"Rad", &CH2Aus::Rad},
    {"rel_Rad", &CH2Aus::rel_Rad}, {"tefd", &CH2Aus::tefd},         {"rel_tefd", &CH2Aus::rel_tefd},
    {"st0d", &CH2Aus::st0d},       {"rel_st0d", &CH2Aus::rel_st0d},
};

const SDoubleKey<CDAus> kDAusKeys[] = {
    {"H", &CDAus::H}, {"V", &CDAus::V}, {"DH", &CDAus::DH}, {"DM", &CDAus::DM}, {"DV", &CDAus::DV},
};

const SDoubleKey<CVAus> kVAusKeys[] = {
    {"tv1v", &CVAus::tv1v}, {"tv1h", &CVAus::tv1h}, {"tv2v", &CVAus::tv2v}, {"tv2h", &CVAus::tv2h},
    {"lv1v", &CVAus::lv1v}, {"lv1h", &CVAus::lv1h}, {"lv2v", &CVAus::lv2v}, {"lv2h", &CVAus::lv2h},
};

const SDoubleKey<CKStab> kKStabKeys[] = {
    {"RelRax", &CKStab::RelRax},
    {"RelRla", &CKStab::RelRla},
    {"RelKomb", &CKStab::RelKomb},
    {"RelSigmaZ", &CKStab::RelSigmaZ},
};

const SDoubleKey<CAkAus> kAkAusKeys[] = {
    {"v38", &CAkAus::v38}, {"v30", &CAkAus::v30},   {"v32", &CAkAus::v32},
    {"v34", &CAkAus::v34}, {"v36", &CAkAus::v36},   {"v46", &CAkAus::v46},
    {"v47", &CAkAus::v47}, {"flrS", &CAkAus::flrS}, {"flrT", &CAkAus::flrT},
};

const SDoubleKey<CFuAus> kFuAusKeys[] = {
    {"v50", &CFuAus::v50}, {"v68", &CFuAus::v68}, {"v51", &CFuAus::v51}, {"v52", &CFuAus::v52},
    {"v64", &CFuAus::v64}, {"v65", &CFuAus::v65}, {"v66", &CFuAus::v66}, {"v67", &CFuAus::v67},
};

}  // namespace

void CVerbAus::ReadKeys(ZVHANDLE e) {
    db = ZVDOM_GetString(e, "db");
    Durchm = ToInt(ZVDOM_GetInt(e, "Durchm"));
    AnzF = ToInt(ZVDOM_GetInt(e, "AnzF"));
    AnzS = ToInt(ZVDOM_GetInt(e, "AnzS"));
    ReadDoubles(e, *this, kVerbAusKeys);
}

void CVerbAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e != 0) ReadKeys(e);
}

void CDaVerbAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    relF = ZVDOM_GetDouble(e, "relF");
    ReadKeys(e);
}

void CDDueb::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    gewn = ToInt(ZVDOM_GetInt(e, "gewn"));
    Radius = ZVDOM_GetDouble(e, "Radius");
    relVE = ZVDOM_GetDouble(e, "relVE");
    verb.ReadKeys(e);
}

void CH24Erg::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    ReadDoubles(e, *this, kH24ErgKeys);
    verb.ReadKeys(e);
}

void CH24Aus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    erg[0].ReadData(e, "Erg_0");
    erg[1].ReadData(e, "Erg_1");
}

void CH2Aus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    CH24Aus::ReadData(parent, name);
    ReadDoubles(e, *this, kH2AusKeys);
}

void CDAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    const std::size_t count = BoundedCount(ZVDOM_GetInt(e, "Anzahl"), kMaxDowels);
    Anzahl = static_cast<int>(count);
    ReadDoubles(e, *this, kDAusKeys);
    dowels.clear();
    dowels.resize(count);
    for (std::size_t i = 0; i < count; ++i) dowels[i].ReadData(e, Format("Erg_%zu", i));
}

const CAAus::SKey CAAus::kKeys[51] = {
    {"A_Naht", &CAAus::A_Naht},
    {"Auflager", &CAAus::Auflager},
    {"exz", &CAAus::exz},
    {"M_La", &CAAus::M_La},
    {"Moment", &CAAus::Moment},
    {"N_Blz", &CAAus::N_Blz},
    {"NettoA0", &CAAus::NettoA0},
    {"NettoA1", &CAAus::NettoA1},
    {"NettoA2", &CAAus::NettoA2},
    {"NettoA3", &CAAus::NettoA3},
    {"NettoA4", &CAAus::NettoA4},
    {"NettoW0", &CAAus::NettoW0},
    {"NettoW1", &CAAus::NettoW1},
    {"NettoW2", &CAAus::NettoW2},
    {"NettoW3", &CAAus::NettoW3},
    {"N_Verb", &CAAus::N_Verb},
    {"relKomb", &CAAus::relKomb},
    {"rel_N_Blz", &CAAus::rel_N_Blz},
    {"relN_Verb", &CAAus::relN_Verb},
    {"relSchub0", &CAAus::relSchub0},
    {"relSchub1", &CAAus::relSchub1},
    {"relSchub2", &CAAus::relSchub2},
    {"relSchub3", &CAAus::relSchub3},
    {"relSchub4", &CAAus::relSchub4},
    {"relSigma0", &CAAus::relSigma0},
    {"relSigma1", &CAAus::relSigma1},
    {"relSigma2", &CAAus::relSigma2},
    {"relSigma3", &CAAus::relSigma3},
    {"relSigma4", &CAAus::relSigma4},
    {"relSigma5", &CAAus::relSigma5},
    {"relSigmaQuer0", &CAAus::relSigmaQuer0},
    {"relSigmaQuer1", &CAAus::relSigmaQuer1},
    {"relSigmaQuer2", &CAAus::relSigmaQuer2},
    {"Schub0", &CAAus::Schub0},
    {"Schub1", &CAAus::Schub1},
    {"Schub2", &CAAus::Schub2},
    {"Schub3", &CAAus::Schub3},
    {"Schub4", &CAAus::Schub4},
    {"Sigma0", &CAAus::Sigma0},
    {"Sigma1", &CAAus::Sigma1},
    {"Sigma2", &CAAus::Sigma2},
    {"Sigma3", &CAAus::Sigma3},
    {"Sigma4", &CAAus::Sigma4},
    {"Sigma5", &CAAus::Sigma5},
    {"SigmaQuer0", &CAAus::SigmaQuer0},
    {"SigmaQuer1", &CAAus::SigmaQuer1},
    {"SigmaQuer2", &CAAus::SigmaQuer2},
    {"x_Druck", &CAAus::x_Druck},
    {"Zugkraft", &CAAus::Zugkraft},
    {"zulN_Blz", &CAAus::zulN_Blz},
    {"zulN_Verb", &CAAus::zulN_Verb},
};

void CAAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    for (const SKey& k : kKeys) this->*k.value = ZVDOM_GetDouble(e, k.key);
}

void CVAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    ReadDoubles(e, *this, kVAusKeys);
    ok = ZVDOM_GetInt(e, "ok") != 0 ? 1 : 0;
}

void CKStab::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e != 0) ReadDoubles(e, *this, kKStabKeys);
}

void CKAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    RelR90d = ZVDOM_GetDouble(e, "RelR90d");
    const std::size_t count = BoundedCount(ZVDOM_GetInt(e, "AnzSt"), kMaxRods);
    rods.clear();
    rods.resize(count);
    for (std::size_t i = 0; i < count; ++i) rods[i].ReadData(e, Format("St_%zu", i));
}

void CAkAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    ReadDoubles(e, *this, kAkAusKeys);
    querzug.ReadData(e, "QZ");
}

void CFiAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    group.ReadData(e, "VG_0");
    left.ReadData(e, "links");
    right.ReadData(e, "rechts");
}

void CKbAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e == 0) return;
    groups[0].ReadData(e, "VG_3");
    groups[1].ReadData(e, "VG_1");
}

void CFuAus::ReadData(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(parent, name);
    if (e != 0) ReadDoubles(e, *this, kFuAusKeys);
}

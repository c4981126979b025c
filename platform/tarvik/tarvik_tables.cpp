#include "platform/tarvik/tarvik_tables.h"

#include <cstddef>
#include <iterator>

namespace tarvik {

namespace {

constexpr const char* kStandardNames[kStandardCount] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003",
                                                        "EC",           "EC_NAD",    "EC_NAF"};

struct GroupRow {
    const char* name;
    int type;
};
constexpr GroupRow kGroupRows[kGroupCount] = {
    {"Ständige Einwirkung", 0},
    {"Veränderliche Einwirkung", 1},
    {"Veränderliche Einwirkung, alternative Lastfälle", 2},
    {"Außergewöhnliche Einwirkung", 3},
    {"Vorspannung", 4},
    {"Erdbeben", 5},
};

// The 12-category list of "DIN 1055-100", "SIA 260:2003", "EC_NAD" and "EC_NAF".
constexpr const char* kTwelveNames[12] = {
    "Kategorie A/B: Wohn-, Aufenthalts- und Büroräume",
    "Kategorie C/D: Versammlungs- und Verkaufsräume",
    "Kategorie E: Lagerräume",
    "Kategorie H: Dächer",
    "Kategorie F: Verkehrsflächen, Fahrzeuglast ≤ 30 kN",
    "Kategorie G: Verkehrsflächen, Fahrzeuglast 30 bis 160 kN",
    "Schnee- und Eislasten, Orte bis NN + 1000 m",
    "Windlasten",
    "Schnee- und Eislasten, Orte über NN + 1000 m",
    "Temperatureinwirkungen (nicht Brand)",
    "Baugrundsetzungen",
    "Sonstige Einwirkungen",
};

// The 17-category list of "EC".
constexpr const char* kSeventeenNames[17] = {
    "Kategorie A: Wohn- und Aufenthaltsräume",
    "Kategorie B: Büros",
    "Kategorie C: Versammlungsräume",
    "Kategorie D: Verkaufsräume",
    "Kategorie E: Lagerräume",
    "Kategorie H: Dächer",
    "Kategorie F: Verkehrsflächen, Fahrzeuglast ≤ 30 kN",
    "Kategorie G: Verkehrsflächen, Fahrzeuglast 30 bis 160 kN",
    "Schneelasten, Orte bis 1000 m ü. NN",
    "Schneelasten (Finnland, Island, Norwegen, Schweden)",
    "Schneelasten, Orte über 1000 m ü. NN",
    "Windlasten",
    "Temperatureinwirkungen (nicht Brand)",
    "Kranlasten",
    "Lasten aus Silos und Behältern",
    "Baugrundsetzungen",
    "Sonstige Einwirkungen",
};

constexpr const char* kSingleName = "Veränderliche Einwirkung";

constexpr int kSiaSnow = 6;   // 12-list: snow up to 1000 m, ψ by the height "h"
constexpr int kEcCrane = 13;  // 17-list: crane loads, ψ2 from "psi2_kran"

// ψ0 / ψ1 / ψ2 of the 12-list. Columns: DIN 1055-100 Table A.2; German national annex to
// EN 1990 (Table NA.A.1.1); EN 1990 Table A1.1 recommended values (settlements and
// "other" from the German rows, which EN 1990 does not list); SIA 260 (simplified set).
constexpr Psi kPsiDin1055[12] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.0, 0.0, 0.0}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3},
    {0.5, 0.2, 0.0}, {0.6, 0.5, 0.0}, {0.7, 0.5, 0.2}, {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};
constexpr Psi kPsiEcNad[12] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.0, 0.0, 0.0}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3},
    {0.5, 0.2, 0.0}, {0.6, 0.2, 0.0}, {0.7, 0.5, 0.2}, {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};
constexpr const Psi (&kPsiEcNaf)[12] = kPsiEcNad;  // the German rows equal the recommended ones
constexpr Psi kPsiSia[12] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.0, 0.0, 0.0}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3},
    {0.6, 0.2, 0.0}, {0.6, 0.5, 0.0}, {0.6, 0.5, 0.2}, {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};
constexpr Psi kSiaSnowHigh = {0.6, 0.5, 0.2};  // SIA snow above 1000 m

// ψ of the 17-list: EN 1990 Table A1.1 recommended values; silos, settlements and "other"
// from the German rows; crane ψ2 is replaced by "psi2_kran".
constexpr Psi kPsiEc[17] = {
    {0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.0, 0.0, 0.0},
    {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0.5, 0.2, 0.0}, {0.7, 0.5, 0.2}, {0.7, 0.5, 0.2}, {0.6, 0.2, 0.0},
    {0.6, 0.5, 0.0}, {1.0, 0.9, 0.0}, {1.0, 0.9, 0.8}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};

// DIN 18800-1: one combination factor 0.9 for every variable action.
constexpr Psi kPsiDin18800 = {0.9, 0.9, 0.9};

// Check lists: check index -> kind.
constexpr int kChecksAll[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kChecksEc[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15};    // no GEO-3
constexpr int kChecksSia[15] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // no infrequent
constexpr int kChecksDin18800[6] = {0, 1, 2, 13, 14, 15};

struct CheckList {
    const int* kinds;
    int count;
};
constexpr CheckList kCheckLists[kStandardCount] = {
    {kChecksAll, 16}, {kChecksDin18800, 6}, {kChecksSia, 15},
    {kChecksEc, 15},  {kChecksAll, 16},     {kChecksAll, 16},
};

constexpr const char* kKindTexts[kKindCount] = {
    "Ed",         "Ed,A",       "Ed,rare",    "Ed,frequ",   "Ed,nonfrequ", "Ed,perm",
    "Ed,EQU,LF1", "Ed,EQU,LF2", "Ed,EQU,LF3", "Ed,GEO,LF1", "Ed,GEO,LF2",  "Ed,GEO,LF3",
    "Ed,GEO-3",   "Ed,fi,psi1", "Ed,fi,psi2", "Ed,AE",
};

constexpr const char* kKindForms[kKindCount] = {
    "Ed = Σ γG,j·Gk,j ⊕ γP·P ⊕ γQ,1·Qk,1 ⊕ Σ γQ,i·ψ0,i·Qk,i",
    "Ed,A = Σ Gk,j ⊕ P ⊕ Ad ⊕ ψ1,1·Qk,1 ⊕ Σ ψ2,i·Qk,i",
    "Ed,rare = Σ Gk,j ⊕ P ⊕ Qk,1 ⊕ Σ ψ0,i·Qk,i",
    "Ed,frequ = Σ Gk,j ⊕ P ⊕ ψ1,1·Qk,1 ⊕ Σ ψ2,i·Qk,i",
    "Ed,nonfrequ = Σ Gk,j ⊕ P ⊕ ψ0,1·Qk,1 ⊕ Σ ψ1,i·Qk,i",
    "Ed,perm = Σ Gk,j ⊕ P ⊕ Σ ψ2,i·Qk,i",
    "Ed,EQU,LF1 = Σ γG,dst·Gk,j ⊕ P ⊕ γQ,dst·Qk,1 ⊕ Σ γQ,dst·ψ0,i·Qk,i",
    "Ed,EQU,LF2 = Σ γG,dst·Gk,j ⊕ P ⊕ γQ,dst·Qk,1 ⊕ Σ γQ,dst·ψ0,i·Qk,i",
    "Ed,EQU,LF3 = Σ γG,dst·Gk,j ⊕ P ⊕ γQ,dst·Qk,1 ⊕ Σ γQ,dst·ψ0,i·Qk,i",
    "Ed,GEO,LF1 = Σ γG·Gk,j ⊕ P ⊕ γQ·Qk,1 ⊕ Σ γQ·ψ0,i·Qk,i",
    "Ed,GEO,LF2 = Σ γG·Gk,j ⊕ P ⊕ γQ·Qk,1 ⊕ Σ γQ·ψ0,i·Qk,i",
    "Ed,GEO,LF3 = Σ γG·Gk,j ⊕ P ⊕ γQ·Qk,1 ⊕ Σ γQ·ψ0,i·Qk,i",
    "Ed,GEO-3 = Σ Gk,j ⊕ P ⊕ γQ·Qk,1 ⊕ Σ γQ·ψ0,i·Qk,i",
    "Ed,fi,psi1 = Σ Gk,j ⊕ P ⊕ ψ1,1·Qk,1 ⊕ Σ ψ2,i·Qk,i",
    "Ed,fi,psi2 = Σ Gk,j ⊕ P ⊕ Σ ψ2,i·Qk,i",
    "Ed,AE = Σ Gk,j ⊕ P ⊕ AEd ⊕ Σ ψ2,i·Qk,i",
};
constexpr const char* kSiaAccidentalForm = "Ed,A = Σ Gk,j ⊕ P ⊕ Ad ⊕ ψ2,1·Qk,1 ⊕ Σ ψ2,i·Qk,i";
// DIN 18800-1, 7.2.2: either the leading variable action alone, or all variable actions
// with the combination factor 0.9.
constexpr const char* kDin18800Fundamental = "Ed = Σ γG·Gk,j ⊕ γQ·Qk,1;  Ed = Σ γG·Gk,j ⊕ Σ 0.9·γQ·Qk,i";
constexpr const char* kDin18800Accidental = "Ed,A = Σ Gk,j ⊕ Ad ⊕ Σ 0.9·Qk,i";
constexpr const char* kDin18800Rare = "Ed,rare = Σ Gk,j ⊕ Qk,1;  Ed,rare = Σ Gk,j ⊕ Σ 0.9·Qk,i";

// Partial factors per kind: γ_G,inf, γ_G,sup and γ_Q,sup; γ_Q,inf is 0 (EN 1990 A1.3.1).
struct GammaRow {
    double gInf, gSup, q;
};
// Fundamental: EN 1990 Table A1.2(B) and DIN 1055-100 Table A.3. EQU and STR/GEO for the
// German geotechnical load cases LF1 (persistent), LF2 (transient), LF3 (accidental):
// DIN 1054:2005 for "DIN 1055-100", DIN 1054:2010 with EN 1990 Table A1.2(A) for EQU of the
// Eurocodes. Set 12 is overall stability GEO-3; the others take 1.0.
constexpr GammaRow kGammaDin[kKindCount] = {
    {1.00, 1.35, 1.50},  // Ed
    {1.0, 1.0, 1.0},     // Ed,A
    {1.0, 1.0, 1.0},     // Ed,rare
    {1.0, 1.0, 1.0},     // Ed,frequ
    {1.0, 1.0, 1.0},     // Ed,nonfrequ
    {1.0, 1.0, 1.0},     // Ed,perm
    {0.90, 1.00, 1.50},  // EQU LF1
    {0.90, 1.00, 1.30},  // EQU LF2
    {0.95, 1.00, 1.00},  // EQU LF3
    {1.00, 1.35, 1.50},  // GEO LF1
    {1.00, 1.20, 1.30},  // GEO LF2
    {1.00, 1.00, 1.00},  // GEO LF3
    {1.0, 1.0, 1.30},    // GEO-3
    {1.0, 1.0, 1.0},     // fire ψ1
    {1.0, 1.0, 1.0},     // fire ψ2
    {1.0, 1.0, 1.0},     // seismic
};
constexpr GammaRow kGammaEc[kKindCount] = {
    {1.00, 1.35, 1.50},  // Ed
    {1.0, 1.0, 1.0},     // Ed,A
    {1.0, 1.0, 1.0},     // Ed,rare
    {1.0, 1.0, 1.0},     // Ed,frequ
    {1.0, 1.0, 1.0},     // Ed,nonfrequ
    {1.0, 1.0, 1.0},     // Ed,perm
    {0.90, 1.10, 1.50},  // EQU LF1
    {0.90, 1.05, 1.25},  // EQU LF2
    {0.95, 1.00, 1.00},  // EQU LF3
    {1.00, 1.35, 1.50},  // GEO LF1
    {1.00, 1.20, 1.30},  // GEO LF2
    {1.00, 1.10, 1.10},  // GEO LF3
    {1.0, 1.0, 1.30},    // GEO-3
    {1.0, 1.0, 1.0},     // fire ψ1
    {1.0, 1.0, 1.0},     // fire ψ2
    {1.0, 1.0, 1.0},     // seismic
};
// SIA 260: γ_G,inf 0.80 in the fundamental combination (simplified set); the rest as "EC".
constexpr GammaRow kSiaFundamental = {0.80, 1.35, 1.50};

const GammaRow& GammaRowOf(int standard, int kind) {
    if (standard == kSia260 && kind == kFundamental) return kSiaFundamental;
    if (standard == kDin1055 || standard == kDin18800) return kGammaDin[kind];
    return kGammaEc[kind];
}

bool ValidStandard(int standard) {
    return standard >= 0 && standard < kStandardCount;
}

}  // namespace

const char* StandardTitle(int standard) {
    // the Eurocode keys as a document names them: the code and the annex the values follow
    static constexpr const char* kTitles[kStandardCount] = {
        "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EN 1990", "DIN EN 1990  Nationaler Anhang: NA (DE)",
        "EN 1990"};
    return ValidStandard(standard) ? kTitles[standard] : "";
}

const char* StandardName(int standard) {
    return ValidStandard(standard) ? kStandardNames[standard] : "";
}

int FindStandard(std::string_view name) {
    for (int s = 0; s < kStandardCount; ++s)
        if (name == kStandardNames[s]) return s;
    return -1;
}

const char* GroupName(int group) {
    return group >= 0 && group < kGroupCount ? kGroupRows[group].name : "";
}

int GroupType(int group) {
    return group >= 0 && group < kGroupCount ? kGroupRows[group].type : -1;
}

int FindGroup(std::string_view name) {
    for (int g = 0; g < kGroupCount; ++g)
        if (name == kGroupRows[g].name) return g;
    return -1;
}

bool HasCategories(int group) {
    return group == kVariable || group == kAlternative;
}

int CategoryCount(int standard, int group) {
    if (!ValidStandard(standard) || !HasCategories(group)) return 0;
    if (standard == kDin18800) return 1;
    if (standard == kEc) return static_cast<int>(std::size(kSeventeenNames));
    return static_cast<int>(std::size(kTwelveNames));
}

const char* CategoryName(int standard, int group, int category) {
    if (category < 0 || category >= CategoryCount(standard, group)) return "";
    if (standard == kDin18800) return kSingleName;
    if (standard == kEc) return kSeventeenNames[category];
    return kTwelveNames[category];
}

Psi CategoryPsi(int standard, int category, double h, double psi2Kran) {
    if (category < 0 || category >= CategoryCount(standard, kVariable)) return {0.0, 0.0, 0.0};
    switch (standard) {
        case kDin18800:
            return kPsiDin18800;
        case kEc: {
            Psi psi = kPsiEc[category];
            if (category == kEcCrane) psi.psi2 = psi2Kran;
            return psi;
        }
        case kSia260:
            return category == kSiaSnow && h > 1000.0 ? kSiaSnowHigh : kPsiSia[category];
        case kDin1055:
            return kPsiDin1055[category];
        case kEcNad:
            return kPsiEcNad[category];
        default:
            return kPsiEcNaf[category];
    }
}

int CheckCount(int standard) {
    return ValidStandard(standard) ? kCheckLists[standard].count : 0;
}

int CheckKind(int standard, int check) {
    if (check < 0 || check >= CheckCount(standard)) return -1;
    return kCheckLists[standard].kinds[check];
}

const char* KindText(int kind) {
    return kind >= 0 && kind < kKindCount ? kKindTexts[kind] : "";
}

const char* KindForm(int standard, int kind) {
    if (kind < 0 || kind >= kKindCount) return "";
    if (standard == kDin18800) {
        if (kind == kFundamental) return kDin18800Fundamental;
        if (kind == kAccidentalKind) return kDin18800Accidental;
        if (kind == kRare) return kDin18800Rare;
    }
    if (standard == kSia260 && kind == kAccidentalKind) return kSiaAccidentalForm;
    return kKindForms[kind];
}

GammaPair Gamma(int standard, int group, int kind, double gInfFactor) {
    if (!ValidStandard(standard) || kind < 0 || kind >= kKindCount) return {1.0, 1.0};
    const GammaRow& row = GammaRowOf(standard, kind);
    switch (group) {
        case kPermanent:
            return {row.gInf, kind == kFundamental ? row.gSup * gInfFactor : row.gSup};
        case kVariable:
        case kAlternative:
            return {0.0, row.q};
        default:  // accidental (γ_A), prestress (γ_P), seismic: 1.0 in every set
            return {1.0, 1.0};
    }
}

bool KindHasFavourablePermanent(int kind) {
    return kind == kFundamental || (kind >= kEqu1 && kind <= kGeo3);
}

}  // namespace tarvik

#include "platform/petrakal/petrakal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

namespace {

// Normalised compressive strengths f_b of the units (N/mm²).
constexpr std::array kUnitStrengths{4.0, 6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 28.0};
constexpr std::array kAeratedStrengths{2.0, 4.0, 6.0, 8.0};

struct Mortar {
    const char* name;
    double fm;  // N/mm²
};
// General-purpose mortar classes, EN 998-2.
constexpr std::array<Mortar, 4> kMortars{{{"M2,5", 2.5}, {"M5", 5.0}, {"M10", 10.0}, {"M20", 20.0}}};

struct Group {
    const char* name;
    double K;  // EN 1996-1-1, Table 3.3, general-purpose mortar
    std::span<const double> strengths;
};
const std::array<Group, 7> kGroups{{
    {"Mauerziegel, Gruppe 1", 0.55, kUnitStrengths},
    {"Mauerziegel, Gruppe 2", 0.45, kUnitStrengths},
    {"Kalksandsteine, Gruppe 1", 0.55, kUnitStrengths},
    {"Kalksandsteine, Gruppe 2", 0.45, kUnitStrengths},
    {"Betonsteine, Gruppe 1", 0.55, kUnitStrengths},
    {"Betonsteine, Gruppe 2", 0.52, kUnitStrengths},
    {"Porenbetonsteine, Gruppe 1", 0.55, kAeratedStrengths},
}};

constexpr double kAlpha = 0.7;  // EN 1996-1-1, 3.6.1.2(1), general-purpose mortar
constexpr double kBeta = 0.3;
constexpr double kGammaM = 1.5;  // one partial factor for all groups (recommended class 2 value)
constexpr double kKE = 1000.0;   // EN 1996-1-1, 3.7.2(2)

void CopyName(char* target, std::size_t size, std::string_view text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}

const Group* FindGroup(int group) {
    if (group < 0 || group >= static_cast<int>(kGroups.size())) return nullptr;
    return &kGroups[static_cast<std::size_t>(group)];
}

}  // namespace

int PETRAKMate_Start(const char* code, int) {
    return code && std::string_view(code) == "EC" ? 1 : 0;
}

int PETRAKMate_GetGrpsNo() {
    return static_cast<int>(kGroups.size());
}

int PETRAKMate_GetGrp(int group, char name[kPetrakNameLength], int* mortarCount, int* stoneCount,
                      char mortars[kPetrakMaxMortars][kPetrakNameLength],
                      char stones[kPetrakMaxStones][kPetrakNameLength]) {
    const Group* g = FindGroup(group);
    if (name) name[0] = '\0';
    if (mortarCount) *mortarCount = 0;
    if (stoneCount) *stoneCount = 0;
    if (!g) return 0;
    if (name) CopyName(name, kPetrakNameLength, g->name);
    if (mortars) {
        for (std::size_t i = 0; i < kMortars.size(); ++i)
            CopyName(mortars[i], kPetrakNameLength, kMortars[i].name);
        if (mortarCount) *mortarCount = static_cast<int>(kMortars.size());
    }
    if (stones) {
        for (std::size_t i = 0; i < g->strengths.size(); ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%g N/mm²", g->strengths[i]);
            CopyName(stones[i], kPetrakNameLength, text);
        }
        if (stoneCount) *stoneCount = static_cast<int>(g->strengths.size());
    }
    return 1;
}

int PETRAKMate_GetMaterialValues(int group, int stone, int mortar, char area[kPetrakAreaBytes],
                                 double values[kPetrakValueCount]) {
    if (values) std::fill_n(values, kPetrakValueCount, 0.0);
    if (area) std::memset(area, 0, kPetrakAreaBytes);
    const Group* g = FindGroup(group);
    if (!g || stone < 0 || stone >= static_cast<int>(g->strengths.size()) || mortar < 0 ||
        mortar >= static_cast<int>(kMortars.size()))
        return 0;
    if (area) CopyName(area, kPetrakAreaBytes, g->name);
    if (!values) return 1;
    const double fb = g->strengths[static_cast<std::size_t>(stone)];
    // EN 1996-1-1, 3.6.1.2(1)(iii): f_m is taken as no more than 20 N/mm² nor 2 f_b
    const double fm = std::min({kMortars[static_cast<std::size_t>(mortar)].fm, 20.0, 2.0 * fb});
    // EN 1996-1-1, 3.6.1.2 (eq. 3.1)
    const double fk = g->K * std::pow(fb, kAlpha) * std::pow(fm, kBeta);
    values[0] = fb;
    values[1] = fm;
    values[2] = g->K;
    values[3] = kAlpha;
    values[4] = kBeta;
    values[5] = fk;
    values[6] = kGammaM;
    values[7] = fk / kGammaM;
    values[8] = kKE * fk;
    return 1;
}

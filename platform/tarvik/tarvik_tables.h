// The generator's constant data: the six standards with their check lists, the load groups,
// the two category lists, the combination factors ψ and the partial factors γ per factor
// set, and the combination kinds with their texts.
#pragma once

#include <string_view>

namespace tarvik {

// Standards in the order of the callers' numbering.
enum Standard { kDin1055 = 0, kDin18800 = 1, kSia260 = 2, kEc = 3, kEcNad = 4, kEcNaf = 5 };
inline constexpr int kStandardCount = 6;

// Load groups, the same for every standard; the index is also the group's meaning.
enum Group { kPermanent = 0, kVariable = 1, kAlternative = 2, kAccidental = 3, kPrestress = 4, kSeismic = 5 };
inline constexpr int kGroupCount = 6;

// Combination kinds (also the factor sets of GetGamma).
enum Kind {
    kFundamental = 0,
    kAccidentalKind = 1,
    kRare = 2,
    kFrequent = 3,
    kInfrequent = 4,
    kQuasiPermanent = 5,
    kEqu1 = 6,
    kEqu3 = 8,
    kGeo1 = 9,
    kGeo3 = 11,
    kGeoStability = 12,
    kFirePsi1 = 13,
    kFirePsi2 = 14,
    kSeismicKind = 15,
};
inline constexpr int kKindCount = 16;

struct Psi {
    double psi0, psi1, psi2;
};
struct GammaPair {
    double favourable, unfavourable;
};

const char* StandardName(int standard);
// The standard as a document names it (the Eurocode keys as code and annex).
const char* StandardTitle(int standard);
// -1 for a name that is none of the six.
int FindStandard(std::string_view name);

const char* GroupName(int group);
int GroupType(int group);
// -1 for a name that is none of the groups.
int FindGroup(std::string_view name);
bool HasCategories(int group);

// Categories of a group under a standard: 0 for groups without categories.
int CategoryCount(int standard, int group);
const char* CategoryName(int standard, int group, int category);
// ψ of a valid category of the variable groups; h and psi2Kran are the session's variables.
Psi CategoryPsi(int standard, int category, double h, double psi2Kran);

int CheckCount(int standard);
// The kind a check forms; -1 outside the standard's list.
int CheckKind(int standard, int check);
const char* KindText(int kind);
// The symbolic form of a kind for the rules protocol.
const char* KindForm(int standard, int kind);

// Partial factors of a group in the factor set of a kind; gInfFactor multiplies γ_G,sup of
// the fundamental set.
GammaPair Gamma(int standard, int group, int kind, double gInfFactor);
// Whether permanent actions of that kind take γ_G,inf as a variant (the two factors differ).
bool KindHasFavourablePermanent(int kind);

}  // namespace tarvik

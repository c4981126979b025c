// The material of a solid storey wall: masonry (a group of the masonry library with its
// mortar group and unit strength class) or normal or lightweight concrete (a strength class
// of the material database for the storey's code). A wall keeps only the indexes into these
// lists and its modulus; the lists and the modulus are looked up from them.
#pragma once

#include <array>
#include <string>
#include <vector>

struct CHOLZT2_Waende;

// The kinds of "Materialart", in the order of `MassivArt`.
inline constexpr std::array<const char*, 3> kSolidWallKinds{"Mauerwerk", "Normalbeton", "Leichtbeton"};
inline constexpr int kSolidMasonry = 0;

struct SSolidWallLists {
    std::vector<std::string> classes;  // concrete strength classes, or the masonry groups
    std::vector<std::string> mortars;  // masonry only
    std::vector<std::string> stones;   // masonry only
};

// The code text of the concrete classes: "DIN 1045-1" for code 1, "EC2" or "EC2 NA (DE)" for
// code 2 without or with the German annex, else empty.
std::string SolidWallConcreteCode(int norm, int nad);
// The lists the wall's kind and (for masonry) its group offer.
SSolidWallLists SolidWallLists(const CHOLZT2_Waende& wall, int norm, int nad);
// Keeps the wall's kind and indexes inside the lists (the first entry when outside).
void ClampSolidWall(CHOLZT2_Waende& wall, const SSolidWallLists& lists);
// The modulus of elasticity (MN/m²) of the wall's material; 0 when the source has none.
double SolidWallModulus(const CHOLZT2_Waende& wall, int norm, int nad);
// The wall's material in words: "Mauerwerk, <group>, <mortar>, <unit strength>" or
// "<kind> <class>"; empty when the source does not know it.
std::string SolidWallMaterialText(const CHOLZT2_Waende& wall, int norm, int nad);

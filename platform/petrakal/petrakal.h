// Masonry material values: the masonry groups a solid storey wall can be built of, each with
// its mortar groups and unit strength classes, and the characteristic values of one
// (group, unit strength, mortar) by EN 1996-1-1. The tables are this library's own (no
// installation file); the code text and annex given at the start do not change them.
//
// What it deliberately does not do: lightweight or thin-layer mortar, natural stone, and
// any national annex value (K, gamma_M and K_E are the recommended ones).
#pragma once

#include "platform/win/export.h"

inline constexpr int kPetrakNameLength = 256;
inline constexpr int kPetrakMaxMortars = 10;
inline constexpr int kPetrakMaxStones = 30;
inline constexpr int kPetrakAreaBytes = 80;
inline constexpr int kPetrakValueCount = 15;

// Starts the library for a code text ("EC") and its annex flag: 1 when the code is one the
// tables serve, else 0 (the tables stay offered all the same).
ZEV_API int PETRAKMate_Start(const char* code, int nad);
// The number of masonry groups.
ZEV_API int PETRAKMate_GetGrpsNo();
// Group `group`: its name, the number and names of its mortar groups and of its unit
// strength classes. 1 when the group exists; 0 (and empty names, counts 0) otherwise.
ZEV_API int PETRAKMate_GetGrp(int group, char name[kPetrakNameLength], int* mortarCount, int* stoneCount,
                              char mortars[kPetrakMaxMortars][kPetrakNameLength],
                              char stones[kPetrakMaxStones][kPetrakNameLength]);
// The values of (group, unit strength class, mortar group), in N/mm² unless stated:
// 1 f_b, 2 f_m, 3 K, 4 alpha, 5 beta, 6 f_k, 7 gamma_M, 8 f_d, 9 E (MN/m²), 10 to 15 0.
// `area` receives the group's name. 1 when all three indexes exist; 0 (all values 0) otherwise.
ZEV_API int PETRAKMate_GetMaterialValues(int group, int stone, int mortar, char area[kPetrakAreaBytes],
                                         double values[kPetrakValueCount]);

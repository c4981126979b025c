// The order in which the framework's global objects are built when a module library is
// loaded, and destroyed in reverse at unload: the expression parser (and the random
// generator seeded right after it), the material database handler, the open-database
// table and the profile catalogue. Each global lives in the translation unit of its own
// library; the priorities fix their order across those units, which the language alone
// leaves open. The settings, the module registry and the converters of older positions
// read the installation and the user's settings, so they are built on first use, after
// these.
#pragma once

#define ZEV_INIT_ORDER(priority) __attribute__((init_priority(priority)))

inline constexpr int kInitParser = 1000;
inline constexpr int kInitMateHandler = 1020;
// The table is built before the catalogue so that it outlives it: the catalogue's
// destructor releases its databases into the table.
inline constexpr int kInitProfileDBCache = 1030;
inline constexpr int kInitStdProfile = 1031;

// The templates of the member modules' input pages and their pictures, registered in the
// library's own resource table.
#pragma once

inline constexpr int kH1EinstTemplate = 26005;
inline constexpr int kH1GeomTemplate = 26007;
inline constexpr int kH1LastTemplate = 26035;
inline constexpr int kH1ErgsTemplate = 26100;
inline constexpr int kT1EinstTemplate = 26008;
inline constexpr int kT1RippenTemplate = 3203;
inline constexpr int kT1LastTemplate = 3010;
inline constexpr int kT1ErgsTemplate = 26013;
inline constexpr int kT2GeschTemplate = 26016;
inline constexpr int kT2LastHTemplate = 26022;
inline constexpr int kT2EinstTemplate = 26015;
inline constexpr int kT2LastTemplate = 26021;
inline constexpr int kT2ErgsTemplate = 26023;
inline constexpr int kT2TafelTemplate = 26017;
inline constexpr int kT2MateTemplate = 26019;
inline constexpr int kT2VerbTemplate = 26020;

// Registers them once.
void RegisterTramvelPageResources();

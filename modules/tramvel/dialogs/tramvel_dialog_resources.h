// The templates of the member library's code and output control dialogs, registered in the
// library's own resource table (the connection library uses some of the same ids).
#pragma once

inline constexpr const char* kTramvelResources = "Tramvel";

inline constexpr int kT1NormSteuTemplate = 26024;
inline constexpr int kT1NormSteuGrid = 26063;
inline constexpr int kT1AusSteuTemplate = 26010;
inline constexpr int kT1AusSteuGrid = 26009;
inline constexpr int kT2BreitenTemplate = 26018;
inline constexpr int kT2BreitenGrid = 26018;
inline constexpr int kT2MassivTemplate = 26036;
inline constexpr int kT2MassivGrid = 26094;

// Registers the templates once.
void RegisterTramvelDialogResources();

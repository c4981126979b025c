// The templates of the connection library's small shared dialogs, registered in the
// library's own resource table (the member library uses some of the same ids).
#pragma once

inline constexpr const char* kKesbranResources = "Kesbran";

inline constexpr int kAusSteuTemplate = 3280;
inline constexpr int kAusSteuGrid = 26039;
inline constexpr int kZarnNormSteuTemplate = 26063;
inline constexpr int kZarnNormSteuGrid = 26063;
inline constexpr int kLoadRatioTemplate = 26084;
inline constexpr int kLoadRatioEdit = 26317;

// Registers the templates once.
void RegisterKesbranDialogResources();

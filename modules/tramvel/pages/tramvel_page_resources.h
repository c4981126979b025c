// The templates of the member modules' input pages and their pictures, registered in the
// library's own resource table.
#pragma once

inline constexpr int kH1EinstTemplate = 26005;

// Registers them once.
void RegisterTramvelPageResources();

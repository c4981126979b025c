// Loading of module libraries and lookup of their routines by name.
//
// A library is named as the descriptors write it ("Tramvel.dll") and is loaded only from
// the program folder, by its absolute path: the exact name, then a case-insensitive match,
// then "lib<stem>.so" for a name ending in ".dll". A name with a folder part is refused:
// the system's library search path and folders outside the program folder are never used.
//
// Routines inside the host program are never reached through an address read from text.
// The host registers them under numeric ids; a descriptor names the id in hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

struct HINSTANCE__;
using HMODULE = HINSTANCE__*;

// The absolute path of the library file in the program folder; empty when there is none.
ZEV_API std::string FindModuleLibrary(std::string_view name);
// Null when the library is not in the program folder or does not load.
ZEV_API HMODULE LoadLibraryA(std::string_view name);
// The routine's address; null for a null handle or a name the library does not export.
ZEV_API void* GetProcAddress(HMODULE library, std::string_view name);
ZEV_API BOOL FreeLibrary(HMODULE library);

// The two routine shapes a host offers: a calculation routine (document, flag) and an
// interface entry (call document) with its int result. Handles are 64-bit.
using HostCalcRoutine = int (*)(std::int64_t document, int flag);
using HostInterfaceRoutine = std::int64_t (*)(std::int64_t callDocument);

// Registering an id again replaces its routine; a null routine removes the id.
ZEV_API void RegisterHostRoutine(std::uint64_t id, HostCalcRoutine routine);
ZEV_API void RegisterHostRoutine(std::uint64_t id, HostInterfaceRoutine routine);
ZEV_API void UnregisterHostRoutine(std::uint64_t id);
// Null when the id is unknown or registered with the other shape.
ZEV_API HostCalcRoutine FindHostCalcRoutine(std::uint64_t id);
ZEV_API HostInterfaceRoutine FindHostInterfaceRoutine(std::uint64_t id);
// The id a routine name holds, read as "%lx" reads it; none when no number can be read.
ZEV_API std::optional<std::uint64_t> ParseHostRoutineId(std::string_view procName);

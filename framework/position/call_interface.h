// The sending side of the interface call: composing a call document for another module's
// interface entry. The module record's builders (CProgDB::CProgInfo::Call…) use these and
// send the call through CProgDB::CProgInfo::CallInterface, which closes the document.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// The host program's file name: a record naming it as its library names a host routine.
inline constexpr const char* kHostProgramFile = "mirbel2005.exe";

// A new call document "dummy" for the action; with bWarn set the receiver tells the user
// when it does not know the action. 0 when the document cannot be created.
ZVHANDLE CreateInterfaceCall(const std::string& action, BOOL bWarn);
// Appends parameter number "numOfParams" and counts it; nothing without a root.
void AddInterfaceParam(ZVHANDLE callDoc, const std::string& type, std::int64_t value);

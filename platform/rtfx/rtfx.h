// The RTF library of the suite. So far only its query and settings entry: a small store of
// named settings (document viewer, letterhead lines, template document) kept in the
// registry under HKEY_CURRENT_USER "software\ZEV\ZEVRTFX", one string value per setting,
// plus a few answers about the installation. The document writer itself is not here yet.
#pragma once

#include <string>

#include "platform/win/export.h"

// Reads ("gets/…", "vorlage", "Common", "prog/dp", "ProductVersion/TRAMVEL") write at most
// size - 1 bytes and a zero into the buffer and answer the length written, or 0 when the
// key has no value (the buffer is then left as the caller filled it). A size of 0 stores
// the buffer's text under a "sets/…" key and answers 1. Unknown keys answer 0.
ZEV_API int RtfQuery(const char* key, char* buffer, int size);

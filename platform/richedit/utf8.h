// UTF-8 of the suite's texts: strict decoding of one sequence (no overlong forms, no
// surrogates) so that bytes that are not UTF-8 can be told apart, and encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/export.h"

// Decodes the sequence at text[at] into cp and answers its length; 0 when the bytes there
// are not a valid sequence (cp is then unspecified).
ZEV_API size_t DecodeUtf8(std::string_view text, size_t at, uint32_t& cp);
ZEV_API void AppendUtf8(std::string& out, uint32_t cp);

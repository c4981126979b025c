// Base64 (RFC 4648, with padding) for the byte attributes of the document store.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zvdom {

std::string Base64Encode(const void* data, std::size_t length);
// The decoded size, or nothing when the text is not canonical base64.
std::optional<std::size_t> Base64DecodedSize(std::string_view text);
// Decodes into `out` (which must hold Base64DecodedSize bytes); false on damaged text.
bool Base64Decode(std::string_view text, unsigned char* out);

}  // namespace zvdom

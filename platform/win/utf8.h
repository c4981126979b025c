// UTF-8, the encoding of every text inside the suite. Decoding is strict (no overlong forms,
// no surrogates, nothing above U+10FFFF), so that bytes which are not UTF-8 (older
// Windows-1252 texts, Symbol-font codes) can be told apart and kept by the callers that
// read them. A byte that does not begin a valid sequence counts as one character of its
// own wherever characters are stepped over, counted or cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win/export.h"

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the character at text[at] into cp and answers its length in bytes (1 to 4).
// Answers 0, with cp = U+FFFD, when `at` is not inside the text or the bytes there are not
// one whole valid sequence (truncated, overlong, a surrogate, above U+10FFFF, a stray
// continuation byte).
ZEV_API std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& cp);
// Appends the UTF-8 form of cp; a surrogate or a value above U+10FFFF appends U+FFFD.
ZEV_API void AppendUtf8(std::string& out, char32_t cp);
// The code points of a text, each byte that does not begin a valid sequence as U+FFFD.
ZEV_API std::u32string Utf8ToUtf32(std::string_view text);

// Where the character after the one that holds text[at] begins; the text's size at or
// past the end.
ZEV_API std::size_t NextUtf8Char(std::string_view text, std::size_t at);
// Where the character before position `at` begins (the one that holds text[at - 1]); 0 at
// the start.
ZEV_API std::size_t PrevUtf8Char(std::string_view text, std::size_t at);
// The longest beginning of the text that has at most maxBytes bytes and ends between two
// characters, so that a name cut to a buffer never ends in half a character.
ZEV_API std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

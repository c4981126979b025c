// The text work of the built-in functions, done on characters rather than bytes, as the
// language counts them: UTF-8 decoded to code points (a byte that is not UTF-8 kept as a
// character of its own, so that nothing is lost on the way back), case mapping of ASCII
// and Latin-1 letters, and searching in linear time however the texts are made.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes that are not UTF-8 become values above U+10FFFF and are written back unchanged.
std::u32string DecodeScriptText(std::string_view text);
std::string EncodeScriptText(std::u32string_view text);

std::u32string UpperScriptText(std::u32string_view text);
std::u32string LowerScriptText(std::u32string_view text);

// The first place of `pattern` in `text` at or after `from`; npos when it does not occur.
// Knuth-Morris-Pratt, so that no pair of texts costs more than their lengths.
std::size_t FindScriptText(std::u32string_view text, std::u32string_view pattern, std::size_t from);

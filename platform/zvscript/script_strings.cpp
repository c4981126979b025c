/*
 * Turns script text into one char32_t per character, so that case mapping and searching work by
 * index, and back into bytes.
 */
#include "platform/zvscript/script_strings.h"

#include <vector>

#include "platform/win/utf8.h"

namespace {

// One past the last Unicode code point, so a stray byte 0xFF becomes 0x1100FF and cannot collide
// with a real character.
constexpr char32_t kRawByteBase = 0x110000;

// ß (0xDF) and ÿ (0xFF) fall outside the ranges and stay as they are, since Latin-1 has no single
// capital for them.
char32_t UpperChar(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à…þ, not ÷
    return c;
}

char32_t LowerChar(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À…Þ, not ×
    return c;
}

}  // namespace

std::u32string DecodeScriptText(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, at, cp);
        if (length == 0) {
            out.push_back(kRawByteBase + static_cast<unsigned char>(text[at]));
            // Only one byte is skipped, so a valid character right after a broken one is still
            // decoded.
            ++at;
        } else {
            out.push_back(cp);
            at += length;
        }
    }
    return out;
}

std::string EncodeScriptText(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c >= kRawByteBase)
            out.push_back(static_cast<char>(c - kRawByteBase));
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::u32string UpperScriptText(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) c = UpperChar(c);
    return out;
}

std::u32string LowerScriptText(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) c = LowerChar(c);
    return out;
}

std::size_t FindScriptText(std::u32string_view text, std::u32string_view pattern, std::size_t from) {
    if (from > text.size()) return std::u32string_view::npos;
    if (pattern.empty()) return from;
    // failure[i]: the length of the longest proper border of pattern[0..i].
    std::vector<std::size_t> failure(pattern.size(), 0);
    for (std::size_t i = 1, k = 0; i < pattern.size(); ++i) {
        while (k > 0 && pattern[i] != pattern[k]) k = failure[k - 1];
        if (pattern[i] == pattern[k]) ++k;
        failure[i] = k;
    }
    // On a mismatch k falls back, i never does. Searching "aab" in "aaab", failure is 0, 1, 0: the
    // third a drops k from 2 to 1 and matches again, then b completes it and 3 + 1 - 3 gives place
    // 1.
    for (std::size_t i = from, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != pattern[k]) k = failure[k - 1];
        if (text[i] == pattern[k]) ++k;
        if (k == pattern.size()) return i + 1 - k;
    }
    return std::u32string_view::npos;
}

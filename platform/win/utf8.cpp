#include "platform/win/utf8.h"

namespace {

struct LeadByte {
    unsigned char first, last;  // range of lead bytes
    std::size_t length;
    char32_t bits;     // mask of the payload bits in the lead byte
    char32_t minimum;  // smallest code point of this length (smaller ones are overlong)
};

// C0, C1 and F5..FF never begin a sequence: they could only encode overlong forms or values
// above U+10FFFF.
constexpr LeadByte kLeadBytes[] = {
    {0x00, 0x7F, 1, 0x7F, 0x0},
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

bool IsSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

struct Character {
    std::size_t start, length;
};

// The character that holds text[at]: the valid sequence it belongs to, else the byte alone.
Character CharacterAt(std::string_view text, std::size_t at) {
    char32_t cp = 0;
    for (std::size_t back = 0; back < 4 && back <= at; ++back) {
        const std::size_t length = DecodeUtf8(text, at - back, cp);
        if (length > back) return {at - back, length};
    }
    return {at, 1};
}

}  // namespace

std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& cp) {
    cp = kReplacementCharacter;
    if (at >= text.size()) return 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    for (const LeadByte& lead : kLeadBytes) {
        if (byte(0) < lead.first || byte(0) > lead.last) continue;
        if (lead.length > text.size() - at) return 0;
        char32_t value = byte(0) & lead.bits;
        for (std::size_t k = 1; k < lead.length; ++k) {
            if ((byte(k) & 0xC0) != 0x80) return 0;
            value = (value << 6) | (byte(k) & 0x3F);
        }
        if (value < lead.minimum || value > 0x10FFFF || IsSurrogate(value)) return 0;
        cp = value;
        return lead.length;
    }
    return 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || IsSurrogate(cp)) cp = kReplacementCharacter;
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        out += cp;
        i += length ? length : 1;
    }
    return out;
}

std::size_t NextUtf8Char(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    const Character c = CharacterAt(text, at);
    return c.start + c.length;
}

std::size_t PrevUtf8Char(std::string_view text, std::size_t at) {
    if (at == 0 || text.empty()) return 0;
    if (at > text.size()) at = text.size();
    return CharacterAt(text, at - 1).start;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (maxBytes >= text.size()) return text;
    return text.substr(0, CharacterAt(text, maxBytes).start);
}

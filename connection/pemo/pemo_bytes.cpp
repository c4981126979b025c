#include "connection/pemo/pemo_bytes.h"

#include <algorithm>

#include "platform/win/utf8.h"

namespace pemo {

void Zero(PemoBytes record, std::size_t at, std::size_t count) {
    if (at >= record.size()) return;
    std::fill_n(record.data() + at, std::min(count, record.size() - at), static_cast<unsigned char>(0));
}

void CopyBytes(PemoBytes target, std::size_t to, PemoConstBytes source, std::size_t from, std::size_t count) {
    if (to >= target.size() || from >= source.size()) return;
    count = std::min({count, target.size() - to, source.size() - from});
    std::memmove(target.data() + to, source.data() + from, count);
}

std::string_view RawText(PemoConstBytes record, std::size_t at, std::size_t size) {
    if (at >= record.size()) return {};
    size = std::min(size, record.size() - at);
    const auto* begin = reinterpret_cast<const char*>(record.data() + at);
    const auto* end = static_cast<const char*>(std::memchr(begin, 0, size));
    return {begin, end ? static_cast<std::size_t>(end - begin) : size};
}

void SetRawText(PemoBytes record, std::size_t at, std::size_t size, std::string_view text) {
    if (size == 0) return;
    Zero(record, at, size);
    const std::size_t n = std::min(text.size(), size - 1);
    CopyBytes(record, at, {reinterpret_cast<const unsigned char*>(text.data()), n}, 0, n);
}

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 has no character.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    return kHigh[byte - 0x80] ? kHigh[byte - 0x80] : kReplacementCharacter;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, at, cp);
        at += length ? length : 1;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        const auto* found = std::find(std::begin(kHigh), std::end(kHigh), static_cast<char16_t>(cp));
        out += cp <= 0xFFFF && found != std::end(kHigh) ? static_cast<char>(0x80 + (found - kHigh)) : '?';
    }
    return out;
}

}  // namespace pemo

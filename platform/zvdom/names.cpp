#include "platform/zvdom/names.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZVDOM_SCAN_AVX2 1
#endif

#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"
#include "platform/zvdom/zvdom.h"

namespace zvdom {

namespace {

// "_xHHHH_" at `pos`.
bool IsEscapeAt(std::string_view s, std::size_t pos) {
    if (pos + 7 > s.size() || s[pos] != '_' || s[pos + 1] != 'x' || s[pos + 6] != '_') return false;
    for (std::size_t k = 2; k < 6; ++k) {
        if (HexDigitValue(s[pos + k]) < 0) return false;
    }
    return true;
}

bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// U+FFFD at `pos` (what a byte that is no UTF-8 in a name reads as): escaped, as namespace-aware
// readers (expat) take no U+FFFD in a name.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
bool IsReplacementAt(std::string_view s, std::size_t pos) {
    return static_cast<unsigned char>(s[pos]) == 0xEF &&
           s.compare(pos, kReplacement.size(), kReplacement) == 0;
}

void AppendEscape(std::string& out, unsigned code) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "_x%04X_", code & 0xFFFFu);
    out += buf;
}

// The bytes a scan stops at: below `limit` as a signed byte (0x80 and more are negative) once
// XOR-ed with `flip`, but for tabs and line ends. Flipping 0x06 turns "&" into 0x20 and leaves
// the control characters below 0x20, so that one compare finds both. `also`: one more byte
// marked wherever it stands (a NUL, marked anyway, for none).
struct Marks {
    char flip, limit, also = '\0';
};

// How many bytes from `i` on lie in whole blocks of 64 that hold no marked byte. Files and
// values are nearly all plain ASCII: most blocks pass whole. One test per processor kind, each
// giving the same count.
std::size_t PlainBlocksPortable(const char* text, std::size_t i, std::size_t size, Marks marks) {
    constexpr std::size_t kBlock = 64;
    std::size_t start = i;
    for (; start + kBlock <= size; start += kBlock) {
        bool marked = false;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const char c = text[start + k];
            marked |= (static_cast<signed char>(c ^ marks.flip) < marks.limit && c != '\t' && c != '\n' &&
                       c != '\r') ||
                      c == marks.also;
        }
        if (marked) break;
    }
    return start - i;
}

#if defined(__SSE2__)
std::size_t PlainBlocksSse2(const char* text, std::size_t i, std::size_t size, Marks marks) {
    constexpr std::size_t kBlock = 64;
    std::size_t start = i;
    const __m128i flip = _mm_set1_epi8(marks.flip), limit = _mm_set1_epi8(marks.limit);
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    const __m128i also = _mm_set1_epi8(marks.also);
    const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    };
    const auto below = [&](__m128i v) {
        return _mm_or_si128(_mm_cmplt_epi8(_mm_xor_si128(v, flip), limit), _mm_cmpeq_epi8(v, also));
    };
    const auto blank = [&](__m128i v) {
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                            _mm_cmpeq_epi8(v, cr));
    };
    for (; start + kBlock <= size; start += kBlock) {
        const __m128i a = load(start), b = load(start + 16), c = load(start + 32), d = load(start + 48);
        const __m128i any = _mm_or_si128(_mm_or_si128(below(a), below(b)), _mm_or_si128(below(c), below(d)));
        if (_mm_movemask_epi8(any) == 0) continue;
        // the lines of an indented file: marked only by their line ends and tabs
        const auto marked = [&](__m128i v) { return _mm_andnot_si128(blank(v), below(v)); };
        const __m128i exact =
            _mm_or_si128(_mm_or_si128(marked(a), marked(b)), _mm_or_si128(marked(c), marked(d)));
        if (_mm_movemask_epi8(exact) != 0) break;
    }
    return start - i;
}
#endif

#if defined(ZVDOM_SCAN_AVX2)
// PlainBlocks 32 bytes a compare, on processors that have them.
__attribute__((target("avx2"))) std::size_t PlainBlocksAvx2(const char* text, std::size_t i, std::size_t size,
                                                            Marks marks) {
    constexpr std::size_t kBlock = 64;
    std::size_t start = i;
    const __m256i flip = _mm256_set1_epi8(marks.flip), limit = _mm256_set1_epi8(marks.limit);
    const __m256i tab = _mm256_set1_epi8('\t'), lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    const __m256i also = _mm256_set1_epi8(marks.also);
    // written out: lambdas do not take the function's target
    for (; start + kBlock <= size; start += kBlock) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + start));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + start + 32));
        const __m256i belowA = _mm256_cmpgt_epi8(limit, _mm256_xor_si256(a, flip));
        const __m256i belowB = _mm256_cmpgt_epi8(limit, _mm256_xor_si256(b, flip));
        const __m256i alsoAB = _mm256_or_si256(_mm256_cmpeq_epi8(a, also), _mm256_cmpeq_epi8(b, also));
        if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_or_si256(belowA, belowB), alsoAB)) == 0) continue;
        // the lines of an indented file: marked only by their line ends and tabs
        const __m256i blankA = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(a, tab), _mm256_cmpeq_epi8(a, lf)), _mm256_cmpeq_epi8(a, cr));
        const __m256i blankB = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(b, tab), _mm256_cmpeq_epi8(b, lf)), _mm256_cmpeq_epi8(b, cr));
        const __m256i marked = _mm256_or_si256(
            _mm256_or_si256(_mm256_andnot_si256(blankA, belowA), _mm256_andnot_si256(blankB, belowB)),
            alsoAB);
        if (_mm256_movemask_epi8(marked) != 0) break;
    }
    return start - i;
}

#endif

std::size_t PlainBlocks(BlockTest test, const char* text, std::size_t i, std::size_t size, Marks marks) {
    switch (test) {
#if defined(ZVDOM_SCAN_AVX2)
        case BlockTest::kAvx2:
            return PlainBlocksAvx2(text, i, size, marks);
#endif
#if defined(__SSE2__)
        case BlockTest::kSse2:
            return PlainBlocksSse2(text, i, size, marks);
#endif
        default:
            return PlainBlocksPortable(text, i, size, marks);
    }
}

BlockTest Fastest() {
    static const BlockTest fastest = HasBlockTest(BlockTest::kAvx2)   ? BlockTest::kAvx2
                                     : HasBlockTest(BlockTest::kSse2) ? BlockTest::kSse2
                                                                      : BlockTest::kPortable;
    return fastest;
}

// Walks `text` in blocks of 64 bytes: a block in which no byte is marked (PlainBlocks) is passed
// over whole, the others (and the tail) go through `step` byte by byte, which gives how many
// bytes it took, 0 to stop there.
template <class Step>
std::size_t Scan(std::string_view text, Marks marks, BlockTest test, Step step) {
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    while (i < text.size()) {
        i += PlainBlocks(test, text.data(), i, text.size(), marks);
        for (const std::size_t end = std::min(text.size(), i + kBlock); i < end;) {
            const std::size_t taken = step(i);
            if (taken == 0) return i;
            i += taken;
        }
    }
    return i;
}

bool IsAllowedAscii(unsigned char c) {
    return (c >= 0x20 && c < 0x80) || c == '\t' || c == '\n' || c == '\r';
}

std::size_t PlainXmlPrefixImpl(std::string_view raw, BlockTest test, std::vector<std::size_t>* colons) {
    const auto step = [raw, colons](std::size_t i) -> std::size_t {
        if (raw[i] == '&') return i + 1 < raw.size() && raw[i + 1] != '#' ? 1 : 0;
        if (raw[i] == ':' && colons) colons->push_back(i);
        return IsAllowedAscii(static_cast<unsigned char>(raw[i])) ? 1 : 0;
    };
    // below 0x20 or "&" (0x26, which the flip makes 0x20); and ":" where asked for
    return Scan(raw, {0x06, 0x21, colons ? ':' : '\0'}, test, step);
}

}  // namespace

bool HasBlockTest(BlockTest test) {
    switch (test) {
        case BlockTest::kPortable:
            return true;
        case BlockTest::kSse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case BlockTest::kAvx2:
#if defined(ZVDOM_SCAN_AVX2)
            return __builtin_cpu_supports("avx2");
#else
            return false;
#endif
    }
    return false;
}

bool IsPlainName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!(i == 0 ? IsNameStart(c) : IsNameChar(c)) || IsEscapeAt(name, i) || IsReplacementAt(name, i))
            return false;
    }
    return !name.empty();
}

std::string EscapeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool allowed = i == 0 ? IsNameStart(c) : IsNameChar(c);
        if (IsReplacementAt(name, i)) {
            AppendEscape(out, 0xFFFD);
            i += kReplacement.size() - 1;
        } else if (!allowed || IsEscapeAt(name, i)) {
            AppendEscape(out, c);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string UnescapeName(std::string_view xmlName) {
    std::string out;
    out.reserve(xmlName.size());
    for (std::size_t i = 0; i < xmlName.size();) {
        if (IsEscapeAt(xmlName, i)) {
            const auto code =
                static_cast<char32_t>(std::stoul(std::string(xmlName.substr(i + 2, 4)), nullptr, 16));
            AppendUtf8(out, code);
            i += 7;
        } else {
            out.push_back(xmlName[i++]);
        }
    }
    return out;
}

std::string ValidXmlName(std::string_view xmlName) {
    bool valid = !xmlName.empty();
    for (std::size_t i = 0; valid && i < xmlName.size();) {
        const auto c = static_cast<unsigned char>(xmlName[i]);
        char32_t cp = 0;
        const std::size_t length = c < 0x80 ? 1 : DecodeUtf8(xmlName, i, cp);
        valid = length > 0 && (c >= 0x80 || (i == 0 ? IsNameStart(c) : IsNameChar(c))) &&
                !IsReplacementAt(xmlName, i);
        i += length;
    }
    if (valid) return std::string(xmlName);
    const std::string name = UnescapeName(xmlName);
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        char32_t cp = 0;
        const std::size_t length = c < 0x80 ? 1 : DecodeUtf8(name, i, cp);
        if (length > 1 && !IsReplacementAt(name, i)) {
            out.append(name, i, length);
        } else if (length != 1) {
            // U+FFFD for a byte that is no UTF-8
            AppendEscape(out, 0xFFFD);
        } else if (!(i == 0 ? IsNameStart(c) : IsNameChar(c)) || IsEscapeAt(name, i)) {
            AppendEscape(out, c);
        } else {
            out.push_back(static_cast<char>(c));
        }
        i += std::max<std::size_t>(length, 1);
    }
    return out;
}

bool IsAsciiXmlName(std::string_view name) {
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || !IsNameChar(c)) return false;
    }
    return true;
}

bool IsXmlSafeText(std::string_view text) {
    return IsXmlSafeText(text, Fastest());
}

bool IsXmlSafeText(std::string_view text, BlockTest test) {
    const auto step = [text](std::size_t i) -> std::size_t {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) return IsAllowedAscii(c) ? 1 : 0;
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        return cp == 0xFFFE || cp == 0xFFFF ? 0 : length;  // not characters in XML 1.0
    };
    return Scan(text, {0, 0x20}, test, step) == text.size();
}

std::size_t PlainXmlPrefix(std::string_view raw) {
    return PlainXmlPrefix(raw, Fastest());
}

std::size_t PlainXmlPrefix(std::string_view raw, BlockTest test) {
    return PlainXmlPrefixImpl(raw, test, nullptr);
}

std::size_t PlainXmlPrefix(std::string_view raw, std::vector<std::size_t>& colons) {
    return PlainXmlPrefix(raw, Fastest(), colons);
}

std::size_t PlainXmlPrefix(std::string_view raw, BlockTest test, std::vector<std::size_t>& colons) {
    return PlainXmlPrefixImpl(raw, test, &colons);
}

}  // namespace zvdom

std::string ZVDOM_MakeValidElementName(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        out.push_back(keep ? ch : '_');
    }
    if (out.empty()) return "_";
    const auto first = static_cast<unsigned char>(out.front());
    if ((first >= '0' && first <= '9') || first == '-' || first == '.') out.insert(out.begin(), '_');
    return out;
}

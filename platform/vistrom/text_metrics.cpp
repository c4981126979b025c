#include "platform/vistrom/text_metrics.h"

#include <cmath>

namespace {

struct AdvanceClass {
    std::u32string_view chars;
    double advance;
};

const AdvanceClass kAdvanceClasses[] = {
    {U"ijlI.,:;'!|`", 0.25},
    {U"frt()[]{}\"-/", 0.33},
    {U" ", 0.28},
    {U"mwMW@%", 0.83},
};

bool IsCapital(char32_t c) {
    if (c >= U'A' && c <= U'Z') return true;
    return c >= 0xC0 && c <= 0xDE && c != 0xD7;  // Latin-1 capitals (Ä, Ö, Ü, Ø, …)
}

}  // namespace

double CharAdvance(char32_t c) {
    for (const AdvanceClass& cls : kAdvanceClasses) {
        if (cls.chars.find(c) != std::u32string_view::npos) return cls.advance;
    }
    return IsCapital(c) ? 0.67 : 0.56;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? (lead & 0x1F)
                     : extra == 2 ? (lead & 0x0F)
                                  : (lead & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

double GraphTextWidth(double height, std::string_view text) {
    if (!(height > 0) || !std::isfinite(height) || text.empty()) return 0.0;
    double sum = 0.0;
    for (char32_t c : DecodeUtf8(text)) sum += CharAdvance(c);
    return height * sum;
}

#include "platform/vistrom/dimension_label.h"

#include <algorithm>
#include <optional>

#include "platform/win/format.h"

namespace {

// One number conversion: % [flags] [width] [.precision] [l] f|F|e|E|g|G.
struct Conversion {
    size_t begin = 0;
    size_t end = 0;
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
    int precision = 6;
    char kind = 'f';
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int ReadNumber(std::string_view text, size_t& i) {
    int value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = std::min(value * 10 + (text[i] - '0'), 1000);
        ++i;
    }
    return value;
}

// The single conversion of the text, or none when it has none, more than one or a
// '%' that starts anything else.
std::optional<Conversion> FindConversion(std::string_view text) {
    std::optional<Conversion> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        if (found) return std::nullopt;
        Conversion conv;
        conv.begin = i++;
        for (; i < text.size(); ++i) {
            const char f = text[i];
            if (f == '-')
                conv.left = true;
            else if (f == '+')
                conv.plus = true;
            else if (f == ' ')
                conv.space = true;
            else if (f == '0')
                conv.zero = true;
            else if (f != '#')
                break;
        }
        conv.width = ReadNumber(text, i);
        if (i < text.size() && text[i] == '.') {
            ++i;
            conv.precision = ReadNumber(text, i);
        }
        if (i < text.size() && text[i] == 'l') ++i;
        if (i >= text.size() || std::string_view("fFeEgG").find(text[i]) == std::string_view::npos)
            return std::nullopt;
        conv.kind = text[i];
        conv.end = i + 1;
        found = conv;
        i = conv.end - 1;
    }
    return found;
}

// The number as the conversion asks for it, through fixed formats only.
std::string FormatNumber(const Conversion& conv, double value) {
    std::string digits;
    switch (conv.kind) {
        case 'F':
        case 'f':
            digits = Format("%.*f", conv.precision, value);
            break;
        case 'e':
            digits = Format("%.*e", conv.precision, value);
            break;
        case 'E':
            digits = Format("%.*E", conv.precision, value);
            break;
        case 'g':
            digits = Format("%.*g", conv.precision, value);
            break;
        default:
            digits = Format("%.*G", conv.precision, value);
            break;
    }
    if (!digits.empty() && digits[0] != '-') {
        if (conv.plus)
            digits.insert(0, "+");
        else if (conv.space)
            digits.insert(0, " ");
    }
    const size_t width = static_cast<size_t>(conv.width);
    if (digits.size() >= width) return digits;
    const size_t pad = width - digits.size();
    if (conv.left) return digits + std::string(pad, ' ');
    if (conv.zero) {
        const size_t sign =
            (!digits.empty() && (digits[0] == '-' || digits[0] == '+' || digits[0] == ' ')) ? 1 : 0;
        return digits.insert(sign, std::string(pad, '0'));
    }
    return std::string(pad, ' ') + digits;
}

// The literal text around a conversion, "%%" read as one '%'.
std::string Literal(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

}  // namespace

std::string DimensionLabel(std::string_view text, double length, int decimals) {
    if (text.empty()) return Format("%.*f", std::clamp(decimals, 0, 15), length);
    const std::optional<Conversion> conv = FindConversion(text);
    if (!conv) return std::string(text);
    return Literal(text.substr(0, conv->begin)) + FormatNumber(*conv, length) +
           Literal(text.substr(conv->end));
}

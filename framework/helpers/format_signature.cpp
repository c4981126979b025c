#include "framework/helpers/format_signature.h"

std::string FormatSignature(std::string_view format) {
    constexpr std::string_view kSpec = "-+ #0123456789.*hlLqjzt";
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        std::size_t j = i + 1;
        while (j < format.size() && kSpec.find(format[j]) != std::string_view::npos) ++j;
        out.append(format.substr(i + 1, j - i - 1));
        out += j < format.size() ? format[j] : '?';
        out += '|';
        i = j;
    }
    return out;
}

std::string FittingTranslation(const std::string& original, std::string translated) {
    return FormatSignature(translated) == FormatSignature(original) ? translated : original;
}

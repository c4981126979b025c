#include "platform/zvdom/names.h"

#include <cstdio>

#include "platform/zvdom/zvdom.h"

namespace zvdom {

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "_xHHHH_" at `pos`.
bool IsEscapeAt(std::string_view s, std::size_t pos) {
    return pos + 7 <= s.size() && s[pos] == '_' && s[pos + 1] == 'x' && IsHex(s[pos + 2]) &&
           IsHex(s[pos + 3]) && IsHex(s[pos + 4]) && IsHex(s[pos + 5]) && s[pos + 6] == '_';
}

bool IsNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void AppendEscape(std::string& out, unsigned code) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "_x%04X_", code & 0xFFFFu);
    out += buf;
}

}  // namespace

bool IsPlainName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!(i == 0 ? IsNameStart(c) : IsNameChar(c)) || IsEscapeAt(name, i)) return false;
    }
    return !name.empty();
}

std::string EscapeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool allowed = i == 0 ? IsNameStart(c) : IsNameChar(c);
        if (!allowed || IsEscapeAt(name, i)) {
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
            const unsigned code =
                static_cast<unsigned>(std::stoul(std::string(xmlName.substr(i + 2, 4)), nullptr, 16));
            if (code < 0x80) {
                out.push_back(static_cast<char>(code));
            } else if (code < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            }
            i += 7;
        } else {
            out.push_back(xmlName[i++]);
        }
    }
    return out;
}

bool IsXmlSafeText(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        std::size_t len;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        const unsigned minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF) {
            return false;
        }
        i += len;
    }
    return true;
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

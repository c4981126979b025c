/*
 * Reads RTF text character by character without building a document from it. StripRtfControls and
 * BlankRtfControls both step from control to control with ScanControl, the first to get the plain
 * text, the second to keep the positions of the RTF. The search functions rest on
 * IsControlBackslash, and numbers behind control words are read by ReadRtfDigits, which also
 * serves RenumberRtfWords. No state is kept between calls.
 */
#include "framework/calcdoc/wevo/rtf_text_scan.h"

#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"

namespace {

// Windows-1252 characters 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252Upper[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                       0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// One control word, control symbol or escape, starting at a backslash.
struct RtfControl {
    // At least 1, so that a loop advancing by it always moves on.
    std::size_t length = 1;
    std::string literal;  // the character it stands for; empty for formatting
    bool text = false;    // an escaped backslash or brace: text, not formatting
};

RtfControl ScanControl(std::string_view t, std::size_t i) {
    RtfControl control;
    const std::size_t n = t.size();
    if (i + 1 >= n) return control;  // a trailing backslash
    const char c = t[i + 1];
    if (c == '\\' || c == '{' || c == '}') {
        control.length = 2;
        control.literal = std::string(1, c);
        control.text = true;
        return control;
    }
    // Without two hex digits this falls through to the control symbols: "\'" is dropped and what
    // follows is read as text.
    if (c == '\'' && i + 3 < n && HexDigitValue(t[i + 2]) >= 0 && HexDigitValue(t[i + 3]) >= 0) {
        const int byte = HexDigitValue(t[i + 2]) * 16 + HexDigitValue(t[i + 3]);
        control.length = 4;
        // "\'80" is 128 and takes entry 0 of the table, U+20AC; "\'e4" is 228 and is its own code
        // point.
        AppendUtf8(control.literal, byte >= 0x80 && byte < 0xA0 ? kCp1252Upper[byte - 0x80] : char32_t(byte));
        return control;
    }
    const bool negative = i + 2 < n && t[i + 2] == '-';
    const std::size_t digitsAt = i + (negative ? 3 : 2);
    if (c == 'u' && digitsAt < n && IsAsciiDigit(t[digitsAt])) {
        const RtfDigits digits = ReadRtfDigits(t, digitsAt);
        long long code = negative ? -digits.value : digits.value;
        if (code < 0) code += 65536;
        std::size_t end = digits.end;
        if (end < n && t[end] == ' ') ++end;
        if (end < n && t[end] != '\\' && t[end] != '{' && t[end] != '}') ++end;  // the fallback character
        control.length = end - i;
        // A code that is still negative, such as -70000 + 65536 = -4464, or one above 0x10FFFF
        // becomes the replacement character.
        AppendUtf8(control.literal, code >= 0 && code <= 0x10FFFF ? char32_t(code) : kReplacementCharacter);
        return control;
    }
    if (!IsAsciiLetter(c)) {
        control.length = 2;
        if (c == '~') control.literal = " ";
        if (c == '_') control.literal = "-";
        return control;
    }
    std::size_t j = i + 1;
    while (j < n) {
        const char ch = t[j];
        if (ch == ' ' || ch == '\n') {
            ++j;
            break;
        }
        if (ch == '\\' || ch == '{' || ch == '}') break;
        ++j;
    }
    control.length = j - i;
    return control;
}

}  // namespace

// "\b a\'3d[x]5" gives "a=5". Brackets do not nest: the first ']' ends the remark, and an unclosed
// '[' drops the rest of the text. Unescaped braces are copied like text.
std::string StripRtfControls(std::string_view rtf) {
    std::string out;
    out.reserve(rtf.size());
    bool inBracket = false;
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (inBracket) {
            inBracket = c != ']';
            ++i;
        } else if (c == '[') {
            inBracket = true;
            ++i;
        } else if (c == '\\') {
            const RtfControl control = ScanControl(rtf, i);
            // The decoded character goes straight to the output, so "\'5b" yields a '[' without
            // opening a remark.
            out += control.literal;
            i += control.length;
        } else {
            if (c != '\r' && c != '\n') out += c;  // line breaks of the RTF are not text
            ++i;
        }
    }
    return out;
}

// Each control is overwritten by as many blanks as it had characters, so a position found in the
// result is valid in the original text too. Escapes such as "\'3d" become blanks here, where
// StripRtfControls decodes them.
void BlankRtfControls(std::string& out, const std::string& text) {
    out = text;
    bool inBracket = false;
    for (std::size_t i = 0; i < out.size();) {
        const char c = out[i];
        if (inBracket || c == '[') {
            // Both brackets are blanked along with what stands between them.
            inBracket = c != ']';
            out[i++] = ' ';
        } else if (c == '\\') {
            const RtfControl control = ScanControl(text, i);
            if (!control.text) out.replace(i, control.length, control.length, ' ');
            i += control.length;
        } else {
            ++i;
        }
    }
}

bool IsControlBackslash(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '\\') return false;
    std::size_t before = 0;
    while (before < at && text[at - before - 1] == '\\') ++before;
    // Backslashes pair up from the left. In a run of three, the second has one in front and is the
    // escaped half; the third has two in front and starts a control.
    return before % 2 == 0;
}

// Only the beginning of the word is compared: "\f" is also found in "\fs20", so callers have to
// check what follows.
std::size_t FindControlWord(std::string_view text, std::string_view word, std::size_t from) {
    for (std::size_t p = text.find(word, from); p != std::string_view::npos; p = text.find(word, p + 1)) {
        if (IsControlBackslash(text, p)) return p;
    }
    return std::string_view::npos;
}

std::size_t FindControlWordNumber(std::string_view text, std::string_view word, long long number,
                                  std::size_t from) {
    for (std::size_t p = FindControlWord(text, word, from); p != std::string_view::npos;
         p = FindControlWord(text, word, p + 1)) {
        const std::size_t at = p + word.size();
        const RtfDigits digits = ReadRtfDigits(text, at);
        // The whole number is compared, so a search for 1 does not stop at "\f10". Overflowed
        // numbers are left out because their capped value would equal a search for 2147483647.
        if (digits.Any(at) && !digits.overflow && digits.value == number) return p;
    }
    return std::string_view::npos;
}

// Reads no sign; callers look for a '-' themselves. After an overflow the remaining digits are
// still passed over, so that end stands behind the whole number.
RtfDigits ReadRtfDigits(std::string_view text, std::size_t at) {
    RtfDigits digits;
    std::size_t i = at;
    while (i < text.size() && IsAsciiDigit(text[i])) {
        if (!digits.overflow) {
            digits.value = digits.value * 10 + (text[i] - '0');
            if (digits.value > kMaxRtfNumber) {
                digits.overflow = true;
                digits.value = kMaxRtfNumber;
            }
        }
        ++i;
    }
    digits.end = i;
    return digits;
}

std::string RenumberRtfWords(std::string_view text, const std::vector<std::string_view>& words,
                             const std::map<int, int>& numbers, std::size_t protectFrom,
                             std::size_t protectTo) {
    const bool protect = protectFrom != std::string_view::npos && protectTo != std::string_view::npos;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    // Everything before this position is already in the output. Unchanged stretches are appended
    // in one piece at the next replacement or at the end.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '\\') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {  // an escaped backslash is text
            i += 2;
            continue;
        }
        std::size_t at = std::string_view::npos;
        for (std::string_view word : words) {
            // The digit required behind the word keeps "\f" from matching "\fs20".
            if (text.compare(i, word.size(), word) == 0 && i + word.size() < text.size() &&
                IsAsciiDigit(text[i + word.size()])) {
                at = i + word.size();
                break;
            }
        }
        if (at == std::string_view::npos) {
            ++i;
            continue;
        }
        const RtfDigits digits = ReadRtfDigits(text, at);
        // The position of the backslash decides, and both ends of the protected range belong to
        // it.
        if (!(protect && i >= protectFrom && i <= protectTo) && !digits.overflow) {
            const auto it = numbers.find(static_cast<int>(digits.value));
            if (it != numbers.end() && it->second != digits.value) {
                out.append(text.substr(copied, at - copied));
                out += std::to_string(it->second);
                copied = digits.end;
            }
        }
        i = digits.end;
    }
    out.append(text.substr(copied));
    return out;
}

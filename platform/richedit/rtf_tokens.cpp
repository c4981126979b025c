/*
 * Turns RTF source into tokens on demand: Next() reads one token at the current position and
 * leaves whatever starts with a backslash to ReadBackslash(). Both advance the same position and
 * share a pending byte count, which a \bin word sets and the following Next() takes as raw data.
 * Names and texts are views into the source, so its buffer must outlive the tokens. Once the input
 * is used up, further calls keep returning End.
 */
#include "platform/richedit/rtf_tokens.h"

#include <algorithm>
#include <climits>

#include "platform/win/text_helpers.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr size_t kMaxWordLength = 32;
// Ten digits are enough to pass the range of int, while their largest value, 9999999999, still
// fits a long long.
constexpr size_t kMaxParamDigits = 10;

}  // namespace

RtfToken RtfTokenizer::Next() {
    RtfToken token;
    // CR and LF carry no meaning in RTF; they are skipped between tokens.
    while (!m_binaryPending && m_pos < m_rtf.size() && (m_rtf[m_pos] == '\r' || m_rtf[m_pos] == '\n'))
        ++m_pos;
    token.begin = m_pos;
    // Raw data goes before the other checks, since its bytes may be braces, backslashes or line
    // ends. With no input left this gives an empty Binary token, not End.
    if (m_binaryPending) {
        m_binaryPending = false;
        const size_t n = std::min(m_pendingBinary, m_rtf.size() - m_pos);
        token.kind = RtfTokenKind::Binary;
        token.text = m_rtf.substr(m_pos, n);
        m_pos += n;
        token.end = m_pos;
        return token;
    }
    if (m_pos >= m_rtf.size()) {
        token.end = m_pos;
        return token;
    }
    const char c = m_rtf[m_pos];
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? RtfTokenKind::GroupOpen : RtfTokenKind::GroupClose;
        token.end = ++m_pos;
        return token;
    }
    if (c == '\\') return ReadBackslash();
    size_t end = m_pos;
    while (end < m_rtf.size() && m_rtf[end] != '\\' && m_rtf[end] != '{' && m_rtf[end] != '}' &&
           m_rtf[end] != '\r' && m_rtf[end] != '\n') {
        ++end;
    }
    token.kind = RtfTokenKind::Text;
    token.text = m_rtf.substr(m_pos, end - m_pos);
    m_pos = token.end = end;
    return token;
}

RtfToken RtfTokenizer::ReadBackslash() {
    RtfToken token;
    token.begin = m_pos++;
    if (m_pos >= m_rtf.size()) {  // a lone backslash at the end: nothing to read
        token.end = m_pos;
        return token;
    }
    const char c = m_rtf[m_pos];
    if (!IsLetter(c)) {
        ++m_pos;
        if (c == '\'' && m_pos + 2 <= m_rtf.size() && HexDigitValue(m_rtf[m_pos]) >= 0 &&
            HexDigitValue(m_rtf[m_pos + 1]) >= 0) {
            token.kind = RtfTokenKind::Hex;
            token.hex = static_cast<unsigned char>(HexDigitValue(m_rtf[m_pos]) * 16 +
                                                   HexDigitValue(m_rtf[m_pos + 1]));
            m_pos += 2;
        } else {
            // A "\'" without two hex digits also lands here, as the symbol "'"; the characters
            // behind it stay for the next token.
            token.kind = RtfTokenKind::Symbol;
            token.name = m_rtf.substr(m_pos - 1, 1);
        }
        token.end = m_pos;
        return token;
    }
    const size_t nameBegin = m_pos;
    while (m_pos < m_rtf.size() && IsLetter(m_rtf[m_pos])) ++m_pos;
    token.kind = RtfTokenKind::Word;
    token.name = m_rtf.substr(nameBegin, std::min(m_pos - nameBegin, kMaxWordLength));
    token.paramBegin = m_pos;
    size_t digits = m_pos;
    const bool negative = digits < m_rtf.size() && m_rtf[digits] == '-';
    // The minus counts only with a digit behind it: "\li-360" gives -360, but in "\b-x" the "-x"
    // stays as text.
    if (negative) ++digits;
    if (digits < m_rtf.size() && IsDigit(m_rtf[digits])) {
        long long value = 0;
        size_t count = 0;
        while (digits < m_rtf.size() && IsDigit(m_rtf[digits])) {
            if (count++ < kMaxParamDigits) value = value * 10 + (m_rtf[digits] - '0');
            ++digits;
        }
        value = negative ? -value : value;
        token.hasParam = true;
        token.param = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
        m_pos = digits;
    }
    // Just one blank delimits the word; a second one belongs to the text.
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') ++m_pos;
    token.end = m_pos;
    // "\bin3 abc" gives this word, then Binary "abc"; the delimiting blank is not part of the
    // count.
    if (token.name == "bin" && token.hasParam && token.param > 0) {
        m_binaryPending = true;
        m_pendingBinary = static_cast<size_t>(token.param);
    }
    return token;
}

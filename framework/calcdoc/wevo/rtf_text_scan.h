// Scanning the editor's RTF text: plain text out of it, as formula lines and font names
// are read (control words dropped or blanked in place, bracketed remarks dropped, escapes
// decoded), and the small scanners the header-table, formula and table code share, so that
// every one of them tells an escaped backslash from a control word and reads numbers of
// any length.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A control word runs from a backslash up to and including the blank or line feed that
// ends it; a backslash or brace also ends it and stays. Control symbols are two
// characters. Escapes become their characters: "\\", "\{", "\}", "\'hh" (Windows-1252),
// "\uN" (its fallback character skipped), "\~" (a blank) and "\_" (a hyphen).

// The text with control words, the bracketed parts from '[' to ']' and the RTF's own line
// breaks dropped.
std::string StripRtfControls(std::string_view rtf);
// The text of the same length with control words, escapes other than "\\", "\{", "\}",
// and the bracketed parts overwritten with blanks.
void BlankRtfControls(std::string& out, const std::string& text);

// TRUE when the character at `at` is a backslash that starts a control word or symbol,
// not the second half of an escaped backslash.
bool IsControlBackslash(std::string_view text, std::size_t at);
// The next occurrence of the control word (given with its backslash) at or after `from`,
// at a control backslash; npos when there is none.
std::size_t FindControlWord(std::string_view text, std::string_view word, std::size_t from);
// The next occurrence of the control word directly followed by the decimal number;
// npos when there is none.
std::size_t FindControlWordNumber(std::string_view text, std::string_view word, long long number,
                                  std::size_t from);

// Decimal digits read from `at` on, all of them.
struct RtfDigits {
    std::size_t end = 0;    // behind the last digit; `at` when there is none
    long long value = 0;    // saturated at kMaxRtfNumber
    bool overflow = false;  // more than an int holds
    bool Any(std::size_t at) const { return end > at; }
};
inline constexpr std::size_t kRtfNoPos = std::string_view::npos;
inline constexpr long long kMaxRtfNumber = 2147483647LL;
RtfDigits ReadRtfDigits(std::string_view text, std::size_t at);

// The text with the number behind every occurrence of the control words renumbered by
// the map, all occurrences in one pass, so that 1 to 2 and 2 to 1 swap. Occurrences at
// positions within [protectFrom, protectTo] stay (npos: none). A number too large for an
// int is never mapped.
std::string RenumberRtfWords(std::string_view text, const std::vector<std::string_view>& words,
                             const std::map<int, int>& numbers,
                             std::size_t protectFrom = std::string_view::npos,
                             std::size_t protectTo = std::string_view::npos);

inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits RTF text into its tokens: group braces, control words with their parameter,
// control symbols, hexadecimal characters, runs of text and \bin data. Every token keeps
// its place in the source, so that a caller can copy the text around the tokens it
// rewrites. The tokenizer never reads past the end: a backslash or "\'" at the end of the
// input, overlong words and parameters and \bin lengths beyond the input are cut short.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/win/export.h"

enum class RtfTokenKind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text, Binary };

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::End;
    size_t begin = 0;       // the token's place in the source
    size_t end = 0;         // behind it, a word's delimiting blank included
    std::string_view name;  // a word's letters, or a symbol's character
    bool hasParam = false;
    int param = 0;          // clamped to the range of int
    size_t paramBegin = 0;  // where a word's parameter starts in the source
    unsigned char hex = 0;  // the byte of "\'hh"
    std::string_view text;  // a text run (no CR or LF) or \bin data
};

class ZEV_API RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view rtf) : m_rtf(rtf) {}

    RtfToken Next();
    size_t position() const { return m_pos; }
    std::string_view source() const { return m_rtf; }

private:
    RtfToken ReadBackslash();

    std::string_view m_rtf;
    size_t m_pos = 0;
    size_t m_pendingBinary = 0;
    bool m_binaryPending = false;
};

// RTF documents in the form the calculation document's editor streams them out: header
// with font table and colour table (empty first entry), the generator group, "\viewkind4\uc1",
// paragraphs ended by "\par\r\n".
#pragma once

#include <string>
#include <string_view>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"

// Arial as font 0, Symbol as font 1.
inline constexpr std::string_view kArialSymbolFonts =
    "{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}";
// Black as colour 1, the formula colour RGB(7,13,255) as colour 2.
inline constexpr std::string_view kBlackBlueColors = "\\red0\\green0\\blue0;\\red7\\green13\\blue255;";

inline std::string EditorHeader(std::string_view fonts = kArialSymbolFonts,
                                std::string_view colors = kBlackBlueColors) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl" + std::string(fonts) +
           "}\r\n{\\colortbl ;" + std::string(colors) +
           "}\r\n{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1";
}

inline std::string EditorRtf(std::string_view body, std::string_view fonts = kArialSymbolFonts,
                             std::string_view colors = kBlackBlueColors) {
    return EditorHeader(fonts, colors) + std::string(body) + "}\r\n";
}

inline CRtfChunkBuffer RtfBuffer(std::string_view text) {
    CRtfChunkBuffer buffer;
    buffer.SetText(text);
    return buffer;
}

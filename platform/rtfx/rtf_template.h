// A whole RTF document split into its header and its body, as the writer needs it for
// the template a document is opened on and for the files it inserts. The header keeps
// everything before the first body text (character set, default font, the tables, the
// document formatting); its colour, font and style tables are parsed so that the writer
// can look styles up and add entries. The information group is left out: the writer
// writes its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rtfx/rtf_header_table.h"

struct RtfSplitDocument {
    std::string prefix;  // "{\rtf1…" up to the tables
    RtfHeaderTable colors{RtfTableKind::Color};
    RtfHeaderTable fonts{RtfTableKind::Font};
    RtfHeaderTable styles{RtfTableKind::Style};
    std::string rest;  // the header's other groups and words, behind the tables
    int paperWidth = 11906, marginLeft = 1417, marginRight = 1417;  // twips, A4 by default
    size_t bodyBegin = 0, bodyEnd = 0;                              // in the source
    int openGroups = 0;                                             // groups the body leaves open

    // The header with the tables as they are now.
    std::string Header() const;
};

// Splits an RTF document; nothing when the text is not RTF.
std::optional<RtfSplitDocument> SplitRtf(std::string_view rtf);
// The header used when the template is missing: the same font, colour and style numbers
// as the shipped "Standard Vorlage.rtf".
std::string_view BuiltInTemplate();

#include "platform/rtfx/rtf_template.h"

#include <algorithm>

#include "platform/richedit/rtf_tokens.h"
#include "platform/rtfx/rtf_text.h"

namespace {

constexpr std::string_view kBuiltInTemplate =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
    "{\\f2\\ftech\\fcharset2 Symbol;}}\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;\\red128\\green128\\blue128;"
    "\\red192\\green192\\blue192;\\red230\\green230\\blue230;\\red255\\green0\\blue0;}\n"
    "{\\stylesheet{\\ql\\f0\\fs20 Normal;}"
    "{\\s1\\ql\\sb240\\sa120\\keepn\\b\\f0\\fs32 heading 1;}"
    "{\\s2\\ql\\sb240\\sa120\\keepn\\b\\f0\\fs28 heading 2;}"
    "{\\s3\\ql\\sb180\\sa60\\keepn\\b\\f0\\fs24 heading 3;}"
    "{\\s4\\ql\\sb120\\sa60\\keepn\\b\\i\\f0\\fs20 heading 4;}}\n"
    "\\paperw11906\\paperh16838\\margl1417\\margr1134\\margt1134\\margb1134\\deftab709\\viewkind1\n"
    "\\pard\\plain\\par\n}\n";

// Groups that belong to a document's header.
constexpr std::string_view kHeaderGroups[] = {
    "fonttbl",           "colortbl", "stylesheet", "info",    "filetbl", "listtable",
    "listoverridetable", "revtbl",   "rsidtbl",    "header",  "headerl", "headerr",
    "headerf",           "footer",   "footerl",    "footerr", "footerf"};
// Words that start the body.
constexpr std::string_view kBodyWords[] = {"pard", "plain", "par",  "trowd", "intbl", "page",
                                           "line", "tab",   "cell", "row",   "s"};

// The end of the group that opens at the token just read (behind its closing brace).
size_t SkipGroup(RtfTokenizer& tokens) {
    int depth = 1;
    RtfToken t;
    do {
        t = tokens.Next();
        if (t.kind == RtfTokenKind::GroupOpen) ++depth;
        if (t.kind == RtfTokenKind::GroupClose) --depth;
    } while (t.kind != RtfTokenKind::End && depth > 0);
    return t.kind == RtfTokenKind::End ? t.begin : t.end;
}

}  // namespace

std::string RtfSplitDocument::Header() const {
    return prefix + fonts.ToRtf() + "\n" + colors.ToRtf() + "\n" + styles.ToRtf() + "\n" + rest;
}

namespace {

// The body runs to the brace that closes the outer group; t is the token that ended the header.
void FindBodyEnd(RtfTokenizer& tokens, const RtfToken& t, RtfSplitDocument& doc) {
    int depth = t.kind == RtfTokenKind::GroupOpen ? 2 : 1;
    size_t bodyEnd = t.begin;
    if (t.kind == RtfTokenKind::GroupClose) depth = 0;
    while (depth > 0 && t.kind != RtfTokenKind::End) {
        const RtfToken b = tokens.Next();
        bodyEnd = b.begin;
        if (b.kind == RtfTokenKind::End) break;
        if (b.kind == RtfTokenKind::GroupOpen) ++depth;
        if (b.kind == RtfTokenKind::GroupClose) --depth;
    }
    doc.bodyEnd = std::max(bodyEnd, doc.bodyBegin);
    doc.openGroups = depth > 1 ? depth - 1 : 0;
}

}  // namespace

std::optional<RtfSplitDocument> SplitRtf(std::string_view rtf) {
    RtfTokenizer tokens(rtf);
    RtfToken t = tokens.Next();
    if (t.kind != RtfTokenKind::GroupOpen) return std::nullopt;
    const size_t start = t.begin;
    t = tokens.Next();
    if (t.kind != RtfTokenKind::Word || t.name.substr(0, 3) != "rtf") return std::nullopt;

    RtfSplitDocument doc;
    bool tablesSeen = false;
    size_t headerEnd = rtf.size();
    size_t restFrom = std::string_view::npos;  // start of header text not yet taken into rest
    const auto takeRest = [&](size_t upTo) {
        if (restFrom != std::string_view::npos && upTo > restFrom)
            doc.rest.append(rtf.substr(restFrom, upTo - restFrom));
    };
    for (;;) {
        t = tokens.Next();
        if (t.kind == RtfTokenKind::End || t.kind == RtfTokenKind::GroupClose) {
            headerEnd = t.begin;
            break;
        }
        if (t.kind == RtfTokenKind::Word) {
            if (IsOneOf(t.name, kBodyWords)) {
                headerEnd = t.begin;
                break;
            }
            if (t.name == "paperw") doc.paperWidth = t.param;
            if (t.name == "margl") doc.marginLeft = t.param;
            if (t.name == "margr") doc.marginRight = t.param;
            continue;
        }
        if (t.kind == RtfTokenKind::Text) {
            if (t.text.find_first_not_of(' ') == std::string_view::npos) continue;
            headerEnd = t.begin;
            break;
        }
        if (t.kind != RtfTokenKind::GroupOpen) continue;
        RtfTokenizer peek = tokens;
        const RtfToken first = peek.Next();
        const bool star = first.kind == RtfTokenKind::Symbol && first.name == "*";
        const bool header = star || (first.kind == RtfTokenKind::Word && IsOneOf(first.name, kHeaderGroups));
        if (!header) {
            headerEnd = t.begin;
            break;
        }
        const size_t end = SkipGroup(tokens);
        const std::string_view group = rtf.substr(t.begin, end - t.begin);
        RtfHeaderTable* table = nullptr;
        if (first.name == "fonttbl") table = &doc.fonts;
        if (first.name == "colortbl") table = &doc.colors;
        if (first.name == "stylesheet") table = &doc.styles;
        if (!table && first.name != "info") continue;  // stays in the header text
        if (!tablesSeen) {
            doc.prefix = std::string(rtf.substr(start, t.begin - start));
            tablesSeen = true;
        } else {
            takeRest(t.begin);
        }
        restFrom = end;
        if (table) table->Parse(group);
    }
    if (!tablesSeen) {
        doc.prefix = std::string(rtf.substr(start, headerEnd - start));
    } else {
        takeRest(headerEnd);
    }
    doc.bodyBegin = headerEnd;
    FindBodyEnd(tokens, t, doc);
    return doc;
}

std::string_view BuiltInTemplate() {
    return kBuiltInTemplate;
}

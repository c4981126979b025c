#include <algorithm>

#include "platform/richedit/rtf_tokens.h"
#include "platform/rtfx/rtf_picture.h"
#include "platform/rtfx/rtf_settings.h"
#include "platform/rtfx/rtf_text.h"
#include "platform/rtfx/rtf_writer_state.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/files.h"

namespace {

constexpr int kHeadingStyles = 4;

void ReadHeaderFields(RtfWriterState& s, std::string_view header, bool& noLogo) {
    while (!header.empty()) {
        const size_t end = std::min(header.find('\0'), header.size());
        const std::string_view field = header.substr(0, end);
        header.remove_prefix(std::min(end + 1, header.size()));
        if (field.empty()) break;  // the empty field ends the block
        if (field == "nologo") noLogo = true;
        const size_t equals = field.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = field.substr(0, equals), value = field.substr(equals + 1);
        if (key == "Name") s.name = value;
        if (key == "Titel") s.title = value;
        if (key == "Version") s.version = value;
    }
}

void WriteLetterhead(RtfWriterState& s) {
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        const auto line = ReadRtfSetting("Customer" + std::to_string(i));
        if (!line || line->empty()) continue;
        s.body += "{" + ParagraphStart(s, 0) + "\\qr " + RtfPlainText(*line) + "\\par}\n";
        any = true;
    }
    if (any) s.body += "{" + ParagraphStart(s, 0) + "\\par}\n";
}

std::string PageHeader(const RtfWriterState& s) {
    const int right = std::max(1000, s.layout.paperWidth - s.layout.marginLeft - s.layout.marginRight);
    return "{\\header" + ParagraphStart(s, 0) + "\\fs16\\tqc\\tx" + std::to_string(right / 2) + "\\tqr\\tx" +
           std::to_string(right) + " {" + RtfFragment(s.name) + "}\\tab {" + RtfFragment(s.title) +
           "}\\tab {" + RtfFragment(s.version) +
           "}  Seite {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\par}\n";
}

// True when the last thing the RTF writes is the end of a paragraph, row or page.
bool EndsWithParagraphMark(std::string_view rtf) {
    RtfTokenizer tokens(rtf);
    bool ended = true;
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        if (t.kind == RtfTokenKind::Word) {
            if (t.name == "par" || t.name == "row" || t.name == "page" || t.name == "sect") ended = true;
        } else if (t.kind == RtfTokenKind::Text || t.kind == RtfTokenKind::Hex) {
            if (t.kind == RtfTokenKind::Hex || t.text.find_first_not_of(' ') != std::string_view::npos)
                ended = false;
        }
    }
    return ended;
}

std::string FileName(std::string_view path) {
    const std::string native = NativePath(path);
    return native.substr(native.find_last_of('/') + 1);
}

// Adds the entries of the header-tables group at the start of the text to the document's
// tables; answers the group's length.
std::size_t TakeHeaderTables(RtfWriterState& s, std::string_view text) {
    RtfTokenizer tokens(text);
    tokens.Next();  // the group's opening brace
    int depth = 1;
    for (RtfToken t = tokens.Next();; t = tokens.Next()) {
        if (t.kind == RtfTokenKind::End) return text.size();
        if (t.kind == RtfTokenKind::GroupClose && --depth == 0) return t.end;
        if (t.kind != RtfTokenKind::GroupOpen) continue;
        RtfTokenizer peek = tokens;
        const RtfToken word = peek.Next();
        RtfHeaderTable* table = nullptr;
        RtfTableKind kind = RtfTableKind::Color;
        if (depth == 1 && word.kind == RtfTokenKind::Word) {
            if (word.name == "colortbl") table = &s.layout.colors, kind = RtfTableKind::Color;
            if (word.name == "fonttbl") table = &s.layout.fonts, kind = RtfTableKind::Font;
            if (word.name == "stylesheet") table = &s.layout.styles, kind = RtfTableKind::Style;
        }
        if (!table) {
            ++depth;
            continue;
        }
        RtfToken last = t;
        for (int inner = 1; inner > 0 && last.kind != RtfTokenKind::End;) {
            last = tokens.Next();
            if (last.kind == RtfTokenKind::GroupOpen) ++inner;
            if (last.kind == RtfTokenKind::GroupClose) --inner;
        }
        const size_t end = last.kind == RtfTokenKind::End ? text.size() : last.end;
        RtfHeaderTable added(kind);
        added.Parse(text.substr(t.begin, end - t.begin));
        table->AddMissing(added);
        if (last.kind == RtfTokenKind::End) return text.size();
    }
}

}  // namespace

RtfWriterState& TheRtfWriter() {
    static RtfWriterState state;
    return state;
}

std::string ParagraphStart(const RtfWriterState& state, int style) {
    std::string start = "\\pard\\plain\\s" + std::to_string(style);
    const RtfHeaderTable::Entry* entry = state.layout.styles.FindByNumber(style);
    if (!entry || entry->formatting.empty()) return start + " ";
    return start + entry->formatting;
}

void AppendPictureOrPlaceholder(RtfWriterState& s, const char* file, double widthCm, double heightCm) {
    const std::string path = file ? file : "";
    const RtfPictureStatus status = AppendPictureGroup(s.body, path, widthCm, heightCm);
    if (status == RtfPictureStatus::Ok) return;
    s.body += RtfPlainText("[Bild: " + FileName(path) + "]");
    if (status == RtfPictureStatus::Unreadable) RtfNote("w Bild nicht gefunden oder nicht lesbar: " + path);
}

int RtfOpen(const char* path, int, int, int firstPage, std::string_view header) {
    return Guarded([&](RtfWriterState& s) {
        if (s.open) RtfClose();
        const std::string target = path && *path ? std::string(path) : s.outputName;
        if (target.empty()) return 0;
        std::string text;
        std::optional<RtfSplitDocument> layout;
        if (ReadWholeFile(RtfTemplatePath(), text)) layout = SplitRtf(text);
        if (!layout) {
            if (!s.templateNoteShown) RtfNote("w Dokumentvorlage nicht gefunden");
            s.templateNoteShown = true;
            layout = SplitRtf(BuiltInTemplate());
        }
        s.layout = std::move(*layout);
        s.name.clear(), s.title.clear(), s.version.clear();
        bool noLogo = false;
        ReadHeaderFields(s, header, noLogo);
        s.path = target;
        s.firstPage = firstPage;
        s.body.clear();
        s.cellStart.clear();
        s.table = RtfTableState{};
        s.open = true;
        if (!noLogo) WriteLetterhead(s);
        return 1;
    });
}

int RtfClose(int) {
    return Guarded([](RtfWriterState& s) {
        if (!s.open) return 0;
        FinishTable(s);
        std::string head = s.layout.Header();
        head += "{\\info{\\title " + RtfFragment(s.title) + "}}\n";
        head += "\\pgnstarts" + std::to_string(std::max(0, s.firstPage)) + "\\pgnrestart\n";
        head += PageHeader(s);
        const std::string path = s.path;
        s.open = false;
        // The body is written as it stands; its buffer is kept for the next document.
        // A document is written again from its position at will: no need to wait for the disk.
        const bool written = WriteFileAtomic(path, {head, s.body, "}\n"}, FileDurability::Regenerable);
        s.body.clear();
        if (written) return 1;
        RtfNote("w Das Dokument konnte nicht geschrieben werden: " + path);
        return 0;
    });
}

int RtfReset() {
    return Guarded([](RtfWriterState& s) {
        s.open = false;
        s.body.clear();
        s.path.clear();
        s.table = RtfTableState{};
        s.templateNoteShown = false;  // a new document may tell again that its template is missing
        return 1;
    });
}

int RtfAppendRaw(const char* rtf) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open || !rtf) return 0;
        FinishTable(s);
        std::string_view text = rtf;
        if (text.starts_with(kRtfHeaderTablesGroup)) text.remove_prefix(TakeHeaderTables(s, text));
        s.body += BalanceGroups(text);
        s.body += "\n";
        return 1;
    });
}

int RtfParagraph(int level, const char* text) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        FinishTable(s);
        const int style = level < 0 ? std::min(-level, kHeadingStyles) : 0;
        s.body += "{" + ParagraphStart(s, style) + RtfFragment(text ? text : "") + "\\par}\n";
        return 1;
    });
}

namespace {

// The paragraph just written before a picture is its caption (or the space above it): it
// stays on the picture's page. Pictures and table rows are left as they are.
void KeepLastParagraphWithNext(RtfWriterState& s) {
    static constexpr std::string_view kStart = "{\\pard\\plain\\s", kEnd = "\\par}\n";
    if (!s.body.ends_with(kEnd)) return;
    const std::size_t start = s.body.rfind(kStart);
    if (start == std::string::npos || s.body.find("{\\pict", start) != std::string::npos) return;
    if (s.body.find("\\keepn", start) == std::string::npos) s.body.insert(start + 6, "\\keepn");
}

// The picture paragraph the body ends with is kept with the paragraph that follows it.
bool KeepLastPictureWithNext(RtfWriterState& s) {
    static constexpr std::string_view kStart = "{\\pard\\plain\\s", kEnd = "\\par}\n";
    if (!s.body.ends_with(kEnd)) return false;
    const std::size_t start = s.body.rfind(kStart);
    if (start == std::string::npos || s.body.find("{\\pict", start) == std::string::npos) return false;
    if (s.body.find("\\keepn", start) == std::string::npos) s.body.insert(start + 6, "\\keepn");
    return true;
}

}  // namespace

int RtfCaptionBelow(int level, const char* text) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        FinishTable(s);
        if (!KeepLastPictureWithNext(s)) return RtfParagraph(level, text);
        // The heading's look without its keep-with-next, as a body paragraph: the heading
        // style would tie the caption to the next picture.
        const int style = level < 0 ? std::min(-level, kHeadingStyles) : 0;
        std::string start = ParagraphStart(s, style);
        for (std::size_t at; (at = start.find("\\keepn")) != std::string::npos;) start.erase(at, 6);
        const std::string styleWord = "\\s" + std::to_string(style);
        if (const std::size_t at = start.find(styleWord); at != std::string::npos && style != 0)
            start.replace(at, styleWord.size(), "\\s0");
        s.body += "{" + start + RtfFragment(text ? text : "") + "\\par}\n";
        return 1;
    });
}

int RtfPicture(const char* file, int, double widthCm, double heightCm) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        FinishTable(s);
        KeepLastParagraphWithNext(s);
        s.body += "{" + ParagraphStart(s, 0);
        AppendPictureOrPlaceholder(s, file, widthCm, heightCm);
        s.body += "\\par}\n";
        return 1;
    });
}

int RtfInsertFile(const char* path, const char*, int, int) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        FinishTable(s);
        std::string data;
        std::optional<RtfSplitDocument> inserted;
        if (path && ReadWholeFile(path, data)) inserted = SplitRtf(data);
        if (!inserted) {
            RtfNote("w RTF-Datei nicht gefunden oder nicht lesbar: " + std::string(path ? path : ""));
            return 0;
        }
        // Colours and fonts first: added styles refer to them.
        RtfNumberMaps maps;
        maps.colors = s.layout.colors.Merge(inserted->colors, maps);
        maps.fonts = s.layout.fonts.Merge(inserted->fonts, maps);
        maps.styles = s.layout.styles.Merge(inserted->styles, maps);
        const std::string_view body =
            std::string_view(data).substr(inserted->bodyBegin, inserted->bodyEnd - inserted->bodyBegin);
        s.body += "{";
        s.body += RenumberReferences(body, maps);
        s.body.append(static_cast<size_t>(inserted->openGroups), '}');
        if (!EndsWithParagraphMark(body)) s.body += "\\par";  // what follows starts a paragraph of its own
        s.body += "}\n";
        return 1;
    });
}

int RtfAnnounce(const char* text) {
    return Guarded([&](RtfWriterState& s) {
        if (!text) return 0;
        const std::string_view announce = text;
        const size_t first = announce.find('"'), last = announce.rfind('"');
        if (first != std::string_view::npos && last > first) {
            s.announcedPath = announce.substr(first + 1, last - first - 1);
        } else {
            const size_t blank = announce.find(' ');
            s.announcedPath = blank == std::string_view::npos ? "" : std::string(announce.substr(blank + 1));
        }
        return 1;
    });
}

int RtfOutputName(const char* path) {
    return Guarded([&](RtfWriterState& s) {
        s.outputName = path ? path : "";
        return 1;
    });
}

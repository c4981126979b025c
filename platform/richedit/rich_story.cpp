/*
 * Maps a rich document onto one line of character positions and reads, copies, formats and
 * replaces ranges of it. A position is one text character, one picture or object, or the mark that
 * ends a paragraph; cells count in reading order and rows add no position of their own. Reading
 * and formatting walk the body in place, while snapping, copying and replacing flatten it into a
 * list of items, place the range on that list and, except for snapping, rebuild a body from it.
 * Item starts are computed once per list and hold until the list changes. A replacement first
 * merges the content's tables into the document, so that its runs carry the document's numbers
 * before the two bodies are mixed.
 */
#include "platform/richedit/rich_story.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/win/nocase.h"
#include "platform/win/utf8.h"

namespace {

// Stands in text for a picture or object, so that its run yields one character just as it takes
// one position.
constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";  // U+FFFC

// Steps by UTF-8 character rather than by byte: a two-byte "é" adds one.
LONG CharCount(std::string_view text) {
    LONG n = 0;
    for (std::size_t i = 0; i < text.size(); i = NextUtf8Char(text, i)) ++n;
    return n;
}

// Index 0 is a real picture or object; a negative index means none.
bool IsEmbedded(const RichRun& run) {
    return run.picture >= 0 || run.object >= 0;
}

// An embedded run takes one position whatever its text holds.
LONG RunLength(const RichRun& run) {
    return IsEmbedded(run) ? 1 : CharCount(run.text);
}

// The mark is not counted here; callers add 1 where they need it.
LONG ParagraphChars(const RichParagraph& p) {
    LONG n = 0;
    for (const RichRun& run : p.runs) n += RunLength(run);
    return n;
}

// Runs with empty text do not count, so a paragraph that has runs can still be without content.
bool HasContent(const std::vector<RichRun>& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const RichRun& r) { return IsEmbedded(r) || !r.text.empty(); });
}

// Every paragraph of the story in reading order, table cells included, with its start.
template <class Document, class Visit>
void WalkParagraphs(Document& doc, Visit&& visit) {
    // Paragraphs "ab" and "c" start at 0 and 3: two characters and a mark lie before the second. A
    // row without cells or a cell without paragraphs takes no position.
    LONG start = 0;
    const auto one = [&](auto& p) {
        visit(p, start);
        // The length is read after the visit, so a visitor that changes it moves the starts of the
        // paragraphs that follow.
        start += ParagraphChars(p) + 1;
    };
    for (auto& block : doc.body) {
        if (auto* p = std::get_if<RichParagraph>(&block)) {
            one(*p);
            continue;
        }
        for (auto& row : std::get<RichTable>(block).rows)
            for (auto& cell : row.cells)
                for (auto& p : cell.paragraphs) one(p);
    }
}

// The runs before and from a character offset of a paragraph.
std::pair<std::vector<RichRun>, std::vector<RichRun>> SplitRuns(const std::vector<RichRun>& runs, LONG at) {
    std::vector<RichRun> before, after;
    for (const RichRun& run : runs) {
        const LONG n = RunLength(run);
        // With runs "abc" and "de" and a cut at 4, the first run uses up 3 and the remaining 1
        // cuts the second into "d" and "e". A negative offset puts every run behind the cut.
        if (at >= n) {
            before.push_back(run);
            at -= n;
        } else if (at <= 0) {
            after.push_back(run);
        } else {
            // The offset counts characters while the text is cut in bytes, hence the stepping. An
            // embedded run cannot get here, since no offset lies strictly between 0 and its length
            // of 1.
            std::size_t cut = 0;
            for (LONG k = 0; k < at; ++k) cut = NextUtf8Char(run.text, cut);
            RichRun first = run, second = run;
            first.text.resize(cut);
            second.text.erase(0, cut);
            before.push_back(std::move(first));
            after.push_back(std::move(second));
            at = 0;
        }
    }
    return {std::move(before), std::move(after)};
}

// The cut at `to` comes first because both offsets count from the paragraph's start: for 2 to 4 of
// "abcdef" it leaves "abcd", then "cd". Offsets outside the paragraph simply take what there is,
// which lets callers pass them unclamped.
std::vector<RichRun> RunsBetween(const std::vector<RichRun>& runs, LONG from, LONG to) {
    return SplitRuns(SplitRuns(runs, to).first, from).second;
}

// Appends runs, dropping empty ones and joining neighbours of equal format.
void AppendRuns(std::vector<RichRun>& to, const std::vector<RichRun>& runs) {
    for (const RichRun& run : runs) {
        if (!IsEmbedded(run) && run.text.empty()) continue;
        // An embedded run on either side prevents joining, as its index and its single position
        // would be lost in the other's text.
        if (!IsEmbedded(run) && !to.empty() && !IsEmbedded(to.back()) && to.back().format == run.format)
            to.back().text += run.text;
        else
            to.push_back(run);
    }
}

// The runs are set aside because the assignment overwrites the whole paragraph, text included.
void TakeAttributes(RichParagraph& to, const RichParagraph& from) {
    std::vector<RichRun> runs = std::move(to.runs);
    to = from;
    to.runs = std::move(runs);
}

// ---- The story as a flat list of paragraphs --------------------------------------------

struct Item {
    RichParagraph para;
    int row = -1;              // index into Flat::rows; -1: a body paragraph
    int cell = -1;             // the cell within the row
    bool placeholder = false;  // an empty cell or a row without cells: no position of its own

    // Counts the mark as well. A placeholder is 0 because WalkParagraphs passes such cells and
    // rows by too, which keeps flat positions equal to walked ones.
    LONG Length() const { return placeholder ? 0 : ParagraphChars(para) + 1; }
    // Two body paragraphs share the context -1/-1 even when a table stands between them.
    bool SameContext(const Item& o) const { return row == o.row && cell == o.cell; }
};

struct Flat {
    std::vector<Item> items;
    std::vector<RichRow> rows;  // the row definitions; their cells are in the items
};

Flat Flatten(std::vector<RichBlock> body) {
    Flat flat;
    for (RichBlock& block : body) {
        if (auto* p = std::get_if<RichParagraph>(&block)) {
            flat.items.push_back(Item{std::move(*p)});
            continue;
        }
        for (RichRow& row : std::get<RichTable>(block).rows) {
            // Row numbers run on across tables, so rows of different tables stay distinct.
            const int r = static_cast<int>(flat.rows.size());
            // The cells are taken out first, so the stored row is a bare definition to which
            // Rebuild can add cells again.
            std::vector<RichCell> cells = std::move(row.cells);
            row.cells.clear();
            flat.rows.push_back(std::move(row));
            // Without an item naming it, a row without cells would be lost when the body is
            // rebuilt; the same holds for the empty cell below.
            if (cells.empty()) flat.items.push_back(Item{{}, r, -1, true});
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const int ci = static_cast<int>(c);
                if (cells[c].paragraphs.empty()) flat.items.push_back(Item{{}, r, ci, true});
                for (RichParagraph& p : cells[c].paragraphs) flat.items.push_back(Item{std::move(p), r, ci});
            }
        }
    }
    return flat;
}

std::vector<RichBlock> Rebuild(Flat flat) {
    std::vector<RichBlock> body;
    RichTable* table = nullptr;
    // -2 matches no cell number, so the first cell of a row is seen as new.
    int lastRow = -1, lastCell = -2;
    for (Item& item : flat.items) {
        if (item.row < 0) {
            // Only a body paragraph closes a table, so two tables with nothing between them come
            // back as one.
            table = nullptr;
            body.emplace_back(std::move(item.para));
            continue;
        }
        if (!table) {
            body.emplace_back(RichTable{});
            // The pointer stays valid while rows are added: the body grows only after it is reset
            // or just before it is set.
            table = &std::get<RichTable>(body.back());
            lastRow = -1;
        }
        if (item.row != lastRow) {
            table->rows.push_back(flat.rows[static_cast<std::size_t>(item.row)]);
            lastRow = item.row;
            lastCell = -2;
        }
        RichRow& row = table->rows.back();
        // The row itself was added above, so a row without cells survives as it was.
        if (item.cell < 0) continue;
        // A change of number starts a new cell; numbers 0 and 2 in a row give two neighbouring
        // cells, as gaps are not filled. A placeholder creates its cell and adds no paragraph.
        if (item.cell != lastCell || row.cells.empty()) {
            row.cells.emplace_back();
            lastCell = item.cell;
        }
        if (!item.placeholder) row.cells.back().paragraphs.push_back(std::move(item.para));
    }
    return body;
}

// Gives one entry more than there are items, the last being the story's length. Items "ab", a
// placeholder and "c" give 0, 3, 3, 5.
std::vector<LONG> ItemStarts(const Flat& flat) {
    std::vector<LONG> starts;
    starts.reserve(flat.items.size() + 1);
    LONG at = 0;
    for (const Item& item : flat.items) {
        starts.push_back(at);
        at += item.Length();
    }
    starts.push_back(at);
    return starts;
}

// The offset counts characters within the item; when it equals the item's character count, it
// stands at the mark.
struct Place {
    std::size_t item = 0;
    LONG offset = 0;
};

// The item that holds a position (its characters or its mark); past the end: the last.
Place Locate(const Flat& flat, const std::vector<LONG>& starts, LONG position) {
    Place last;
    for (std::size_t k = 0; k < flat.items.size(); ++k) {
        // A placeholder has the same start as the item behind it and would otherwise catch that
        // item's position.
        if (flat.items[k].placeholder) continue;
        const LONG chars = flat.items[k].Length() - 1;
        last = Place{k, chars};
        // For "ab" and "c", position 2 is the mark of the first item and 3 is offset 0 of the
        // second. A negative position becomes offset 0, and 9 falls through to the mark of "c".
        if (position <= starts[k] + chars) return Place{k, std::max<LONG>(0, position - starts[k])};
    }
    return last;
}

// Relies on a row's items lying side by side. Neighbouring body paragraphs share row -1 and would
// pass for one row, so the result is used only for items in a table.
std::size_t FirstOfRow(const Flat& flat, std::size_t k) {
    while (k > 0 && flat.items[k - 1].row == flat.items[k].row) --k;
    return k;
}

// Can return the size of the list when the row is the last thing in it.
std::size_t PastRow(const Flat& flat, std::size_t k) {
    const int row = flat.items[k].row;
    while (k < flat.items.size() && flat.items[k].row == row) ++k;
    return k;
}

// The next item that has a position, from k on.
std::size_t NextPositioned(const Flat& flat, std::size_t k) {
    while (k < flat.items.size() && flat.items[k].placeholder) ++k;
    return k;
}

// `snapped` speaks of the start alone; an end moved behind its row does not set it.
struct Span {
    Place from, to;
    bool snapped = false;  // widened to whole rows: `from` is a row's start
};

// Orders and places a range; a range whose ends are not in one cell (or both outside
// tables) is widened to whole rows.
Span PlaceRange(const Flat& flat, const std::vector<LONG>& starts, LONG from, LONG to) {
    // The ends are taken as they come, so callers pass `from` no greater than `to`, and the list
    // needs at least one positioned item.
    Span span{Locate(flat, starts, from), Locate(flat, starts, to)};
    const Item& a = flat.items[span.from.item];
    const Item& b = flat.items[span.to.item];
    // A range from one body paragraph to another keeps its exact ends, with any tables between
    // them wholly inside.
    if (a.SameContext(b)) return span;
    if (a.row >= 0) {
        // With cells "a" and "b" at 0 and 2 and a body paragraph at 4, the range 1 to 3 crosses
        // cells: its start goes back to 0 and its end, below, forward to 4.
        span.from = Place{NextPositioned(flat, FirstOfRow(flat, span.from.item)), 0};
        span.snapped = true;
    }
    // An end at the very start of a row does not enter it.
    const bool atRowStart =
        span.to.offset == 0 && NextPositioned(flat, FirstOfRow(flat, span.to.item)) == span.to.item;
    if (b.row >= 0 && !atRowStart) {
        const std::size_t next = NextPositioned(flat, PastRow(flat, span.to.item));
        // A story ends with a body paragraph, so a positioned item follows every row.
        if (next < flat.items.size()) span.to = Place{next, 0};
    }
    return span;
}

// The way back from Locate; `starts` must come from the same list as the place.
LONG PositionOf(const std::vector<LONG>& starts, const Place& p) {
    return starts[p.item] + p.offset;
}

// ---- Tables of inserted content ----------------------------------------------------------

// The content's fonts join the document's by face; the content's number to the document's.
std::map<int, int> ImportFonts(RichDocument& doc, const RichDocument& content) {
    // Charset is part of the key, so one face with two charsets stays two fonts.
    std::map<std::pair<std::string, int>, int> fontByFace;
    std::set<int> usedNumbers;
    for (const RichFontEntry& f : doc.fonts) {
        fontByFace.try_emplace({f.name, f.charset}, f.number);
        usedNumbers.insert(f.number);
    }
    int nextFree = 0;
    std::map<int, int> fontMap;
    for (const RichFontEntry& f : content.fonts) {
        if (fontMap.count(f.number)) continue;  // a repeated number: the first entry counts
        auto [entry, added] = fontByFace.try_emplace({f.name, f.charset}, f.number);
        if (added) {
            // The font keeps its number unless the document uses it: with 0 and 1 taken, a new
            // font numbered 1 becomes 2. The search goes on from its last hit, as numbers are not
            // given back.
            if (usedNumbers.count(f.number)) {
                while (usedNumbers.count(nextFree) && nextFree < INT_MAX) ++nextFree;
                entry->second = nextFree;
            }
            // Recorded at once, or a later font of the content could receive the same number.
            usedNumbers.insert(entry->second);
            RichFontEntry copy = f;
            copy.number = entry->second;
            doc.fonts.push_back(std::move(copy));
        }
        fontMap[f.number] = entry->second;
    }
    return fontMap;
}

// The content's colours join the document's by value; the content's index to the document's.
std::vector<int> ImportColors(RichDocument& doc, const RichDocument& content) {
    using ColorKey = std::tuple<bool, int, int, int>;
    // The automatic flag is compared too, so an automatic entry is not mistaken for a real colour
    // with equal components.
    const auto keyOf = [](const RichColorEntry& c) { return ColorKey{c.automatic, c.red, c.green, c.blue}; };
    // Index 0 has to exist before colours are appended, or the content's first new colour would
    // take the place of automatic. Without content colours the table stays empty.
    if (doc.colors.empty() && !content.colors.empty())
        doc.colors.push_back(RichColorEntry{});  // 0: automatic
    std::map<ColorKey, int> colorByValue;
    for (std::size_t i = 0; i < doc.colors.size(); ++i)
        colorByValue.try_emplace(keyOf(doc.colors[i]), static_cast<int>(i));
    std::vector<int> colorMap;
    colorMap.reserve(content.colors.size());
    for (const RichColorEntry& c : content.colors) {
        // The index offered is the one the colour gets if appended next. For document colours
        // automatic, red and content colours automatic, blue, red, the map is 0, 2, 1.
        auto [entry, added] = colorByValue.try_emplace(keyOf(c), static_cast<int>(doc.colors.size()));
        if (added) doc.colors.push_back(c);
        colorMap.push_back(entry->second);
    }
    return colorMap;
}

std::map<int, int> ImportStyles(RichDocument& doc, const RichDocument& content) {
    // Styles meet by name; a style the document lacks keeps its number where it is free.
    std::map<int, int> styleMap;
    for (const RichStyleEntry& s : content.styles) {
        if (styleMap.count(s.number)) continue;
        // The comparison ignores case, so "Heading 1" meets "heading 1" and the document's entry
        // is the one that stays.
        const auto same = std::find_if(doc.styles.begin(), doc.styles.end(),
                                       [&](const RichStyleEntry& d) { return EqualsNoCase(d.name, s.name); });
        if (same != doc.styles.end()) {
            styleMap[s.number] = same->number;
            continue;
        }
        int number = s.number;
        const auto taken = [&](int n) {
            return std::any_of(doc.styles.begin(), doc.styles.end(),
                               [&](const RichStyleEntry& d) { return d.number == n; });
        };
        // The search starts at 1, which leaves 0 out: ImportTables gives 0 to paragraphs whose
        // style is unknown.
        if (taken(number))
            for (number = 1; taken(number) && number < INT_MAX;) ++number;
        doc.styles.push_back(RichStyleEntry{number, s.name});
        styleMap[s.number] = number;
    }
    return styleMap;
}

// The content's fonts, colours, styles, pictures and objects join the document's; its runs
// and paragraphs are renumbered.
void ImportTables(RichDocument& doc, RichDocument& content) {
    const std::map<int, int> fontMap = ImportFonts(doc, content);
    const std::vector<int> colorMap = ImportColors(doc, content);
    // An index outside the content's table becomes 0, automatic.
    const auto mapColor = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < colorMap.size()
                   ? colorMap[static_cast<std::size_t>(index)]
                   : 0;
    };
    const std::map<int, int> styleMap = ImportStyles(doc, content);
    // The bases are read before anything is appended: with three pictures in the document, the
    // content's picture 0 becomes 3.
    const int pictureBase = static_cast<int>(doc.pictures.size());
    const int pictureCount = static_cast<int>(content.pictures.size());
    const int objectBase = static_cast<int>(doc.objects.size());
    const int objectCount = static_cast<int>(content.objects.size());
    WalkParagraphs(content, [&](RichParagraph& p, LONG) {
        const auto style = styleMap.find(p.style);
        p.style = style == styleMap.end() ? 0 : style->second;
        for (RichRun& run : p.runs) {
            RichCharFormat& f = run.format;
            // A negative font means the default of the run's own document. It is resolved to a
            // real font here, because the receiving document's default may be another face.
            const auto font = fontMap.find(f.font < 0 ? content.defaultFont : f.font);
            f.font = font == fontMap.end() ? -1 : font->second;
            f.color = mapColor(f.color);
            f.backColor = mapColor(f.backColor);
            if (run.picture >= 0) run.picture = run.picture < pictureCount ? run.picture + pictureBase : -1;
            if (run.object >= 0) run.object = run.object < objectCount ? run.object + objectBase : -1;
        }
        // A reference to nothing leaves an empty run behind, which the merge drops.
    });
    // Appended in their old order, which is what makes index plus base point at the right entry.
    for (RichPicture& picture : content.pictures) doc.pictures.push_back(std::move(picture));
    for (std::string& object : content.objects) doc.objects.push_back(std::move(object));
}

// The document's tables without its body.
RichDocument TablesOf(const RichDocument& doc) {
    // Taken field by field so that the body is not copied along; endsWithParagraphMark keeps its
    // default and is left to the caller.
    RichDocument copy;
    copy.fonts = doc.fonts;
    copy.colors = doc.colors;
    copy.styles = doc.styles;
    copy.pictures = doc.pictures;
    copy.objects = doc.objects;
    copy.defaultFont = doc.defaultFont;
    return copy;
}

}  // namespace

// A story must end with a body paragraph, so that there is a position behind the last table. An
// added paragraph counts as unmarked; a body that already ends with one is left as it is, so a
// second call changes nothing.
void NormalizeStory(RichDocument& doc) {
    if (doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back())) {
        doc.body.emplace_back(RichParagraph{});
        doc.endsWithParagraphMark = false;
    }
}

LONG StoryLength(const RichDocument& doc) {
    LONG n = 0;
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG) { n += ParagraphChars(p) + 1; });
    // Counts the paragraph that NormalizeStory would add, so the length is the same before and
    // after that call; an empty document has length 1.
    const bool finalMissing = doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back());
    return n + (finalMissing ? 1 : 0);
}

std::string StoryText(const RichDocument& doc) {
    std::string text;
    bool first = true;
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG) {
        // The break goes between paragraphs, so the last one has none. It is two characters for
        // one position, hence offsets in this text are not story positions.
        if (!first) text += "\r\n";
        first = false;
        for (const RichRun& run : p.runs)
            text += IsEmbedded(run) ? kObjectReplacement : std::string_view(run.text);
    });
    return text;
}

std::string StoryRangeText(const RichDocument& doc, LONG from, LONG to) {
    if (from > to) std::swap(from, to);
    std::string text;
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG start) {
        const LONG chars = ParagraphChars(p);
        if (to <= start || from > start + chars) return;
        // The offsets may be negative or lie past the paragraph; RunsBetween copes with both.
        for (const RichRun& run : RunsBetween(p.runs, from - start, to - start))
            text += IsEmbedded(run) ? kObjectReplacement : std::string_view(run.text);
        // Of "ab" and "c", the range 1 to 3 gives "b" and a break, while 1 to 2 gives just "b", as
        // it stops before the mark.
        if (from <= start + chars && to > start + chars) text += "\r\n";
    });
    return text;
}

// Each added character has one entry in `symbol`, so both sequences keep the same length. Unlike
// in StoryText, every paragraph gives one "\r", the last included.
std::u32string StoryCharacters(const RichDocument& doc, std::vector<bool>* symbol) {
    std::u32string chars;
    if (symbol) symbol->clear();
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG) {
        for (const RichRun& run : p.runs) {
            const RichFontEntry* font = doc.Font(run.format.font < 0 ? doc.defaultFont : run.format.font);
            const bool isSymbol = font && font->charset == 2;
            if (IsEmbedded(run)) {
                chars += U'\uFFFC';
                if (symbol) symbol->push_back(false);
                continue;
            }
            for (std::size_t i = 0; i < run.text.size();) {
                char32_t cp = 0;
                const std::size_t n = DecodeUtf8(run.text, i, cp);
                // A byte that does not decode is taken as a character of its own, so the loop
                // always moves on.
                chars += n ? cp : static_cast<char32_t>(static_cast<unsigned char>(run.text[i]));
                if (symbol) symbol->push_back(isSymbol);
                i += n ? n : 1;
            }
        }
        chars += U'\r';
        if (symbol) symbol->push_back(false);
    });
    // The final paragraph that the body lacks still has its mark, in line with StoryLength.
    if (doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back())) {
        chars += U'\r';
        if (symbol) symbol->push_back(false);
    }
    return chars;
}

std::vector<LONG> ParagraphStarts(const RichDocument& doc) {
    std::vector<LONG> starts;
    WalkParagraphs(doc, [&](const RichParagraph&, LONG start) { starts.push_back(start); });
    if (doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back()))
        starts.push_back(StoryLength(doc) - 1);
    // The closing entry is the story's length, so a paragraph's extent is the difference to the
    // next entry: "ab" and "c" give 0, 3, 5.
    starts.push_back(StoryLength(doc));
    return starts;
}

// "\r", "\n" and "\r\n" each end one line, and what follows the last break is a paragraph even
// when empty: "a\r\n" gives "a" and an empty one, and empty text gives one empty paragraph.
RichDocument PlainTextStory(std::string_view text, const RichCharFormat& format) {
    RichDocument doc;
    std::size_t start = 0;
    const auto endLine = [&](std::size_t end) {
        RichParagraph p;
        // An empty line gets no run, so the format is not kept for it.
        if (end > start)
            p.runs.push_back(RichRun{std::string(text.substr(start, end - start)), format, -1, -1});
        doc.body.emplace_back(std::move(p));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        endLine(i);
        // Skips the second half of "\r\n", which would otherwise end another, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    endLine(text.size());
    return doc;
}

// Gives the format of the character before the position, or of the first run at a paragraph's
// start. With bold "ab" and plain "cd", positions 0 and 2 give bold and 3 gives plain. A paragraph
// without runs or a position past the story gives nothing.
std::optional<RichCharFormat> TextFormatAt(const RichDocument& doc, LONG position) {
    std::optional<RichCharFormat> found;
    // The walk cannot be stopped early, so the flag makes it ignore the paragraphs after the right
    // one.
    bool done = false;
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG start) {
        if (done || position > start + ParagraphChars(p)) return;
        done = true;
        if (!p.runs.empty()) found = p.runs.front().format;
        LONG before = position - start;
        for (const RichRun& run : p.runs) {
            if (before <= 0) break;
            found = run.format;
            before -= RunLength(run);
        }
    });
    return found;
}

RichCharFormat FormatAt(const RichDocument& doc, LONG position) {
    return TextFormatAt(doc, position).value_or(RichCharFormat{});
}

std::pair<LONG, LONG> SnapStoryRange(const RichDocument& doc, LONG from, LONG to) {
    RichDocument copy = TablesOf(doc);
    // Works on a copy because the document is const and the range needs a normalized body.
    copy.body = doc.body;
    NormalizeStory(copy);
    const LONG length = StoryLength(copy);
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    if (from > to) std::swap(from, to);
    const Flat flat = Flatten(std::move(copy.body));
    const std::vector<LONG> starts = ItemStarts(flat);
    // The position behind the final mark belongs to no item, so the end is placed at that mark,
    // and the return value puts `to` back. In a story of length 5 an end of 5 is placed as 4 and
    // returned as 5.
    const LONG end = std::min(to, length - 1);
    const Span span = PlaceRange(flat, starts, from, end);
    return {PositionOf(starts, span.from), to > end ? to : PositionOf(starts, span.to)};
}

RichDocument CopyStoryRange(const RichDocument& doc, LONG from, LONG to) {
    RichDocument copy = TablesOf(doc);
    std::vector<RichBlock> body = doc.body;
    {
        // A document without tables serves to normalize the body, as the tables are already in
        // `copy`.
        RichDocument whole;
        whole.body = std::move(body);
        NormalizeStory(whole);
        body = std::move(whole.body);
    }
    Flat flat = Flatten(std::move(body));
    const std::vector<LONG> starts = ItemStarts(flat);
    const LONG length = starts.back();
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    if (from > to) std::swap(from, to);
    // The final mark is copied as the mark of the last paragraph.
    const bool finalMark = to == length;
    const Span span = PlaceRange(flat, starts, from, finalMark ? length - 1 : to);
    const bool inOneCell = flat.items[span.from.item].row >= 0 &&
                           flat.items[span.from.item].SameContext(flat.items[span.to.item]);

    Flat part;
    // The row definitions are taken over whole so that the items' row indexes stay valid; Rebuild
    // uses just those an item refers to.
    part.rows = flat.rows;
    for (std::size_t k = span.from.item; k <= span.to.item && k < flat.items.size(); ++k) {
        Item item = flat.items[k];
        const LONG chars = item.Length() - (item.placeholder ? 0 : 1);
        // Only the first item is cut at its start and only the last at its end; those between are
        // copied whole. For "ab" and "c", the range 0 to 3 gives "ab" and an empty, unmarked
        // paragraph.
        const LONG a = k == span.from.item ? span.from.offset : 0;
        const LONG b = k == span.to.item ? span.to.offset : chars;
        if (!item.placeholder) item.para.runs = RunsBetween(item.para.runs, a, b);
        // A cell's text alone is plain text; the empty piece behind copied rows is the
        // unmarked last paragraph.
        if (inOneCell || (k == span.to.item && k != span.from.item && b == 0)) item.row = item.cell = -1;
        // An empty cell or row that has lost its table stands for nothing.
        if (item.placeholder && item.row < 0) continue;
        part.items.push_back(std::move(item));
    }
    // Keeps the rule that a story ends with a body paragraph, also when the copy is empty or ends
    // with a row.
    if (part.items.empty() || part.items.back().row >= 0) part.items.push_back(Item{});
    copy.body = Rebuild(std::move(part));
    copy.endsWithParagraphMark = finalMark;
    return copy;
}

// The content's paragraphs, in the cell when the range lies in one; its rows join the
// document's.
std::vector<Item> InsertedItems(Flat& flat, std::vector<RichBlock> body, const Item& first,
                                bool cellContext) {
    Flat inserted = Flatten(std::move(body));
    // The content's row indexes start at 0 and are shifted behind the document's rows, which are
    // appended below in the same order.
    const int rowBase = static_cast<int>(flat.rows.size());
    std::vector<Item> mid;
    for (Item& item : inserted.items) {
        if (cellContext) {
            // Inside a cell no table is built: paragraphs from the content's cells become
            // paragraphs of this cell, and empty cells contribute nothing.
            if (item.placeholder) continue;
            item.row = first.row;
            item.cell = first.cell;
        } else if (item.row >= 0) {
            item.row += rowBase;
        }
        mid.push_back(std::move(item));
    }
    for (RichRow& row : inserted.rows) flat.rows.push_back(std::move(row));
    // The list must not be empty, since the callers read its first and last item.
    if (mid.empty()) mid.push_back(Item{{}, cellContext ? first.row : -1, cellContext ? first.cell : -1});
    return mid;
}

// The text before the range joins the first inserted paragraph where both are text of the
// same place (true); before an inserted table it stays a paragraph of its own.
bool JoinHead(std::vector<Item>& mid, const Item& first, const std::vector<RichRun>& head) {
    if (mid.front().SameContext(first)) {
        // The head goes first, and equal formats at the seam merge into one run. The paragraph
        // keeps the inserted attributes for now; ReplaceStoryRange may restore the existing ones.
        std::vector<RichRun> runs = head;
        AppendRuns(runs, mid.front().para.runs);
        mid.front().para.runs = std::move(runs);
        return true;
    }
    // An empty head is dropped, or a blank paragraph would appear before the table.
    if (HasContent(head)) {
        Item own = first;
        own.para.runs = head;
        mid.insert(mid.begin(), std::move(own));
    }
    return false;
}

// Replaces the range and returns the position behind the inserted content. Empty content becomes
// one unmarked, empty paragraph when normalized, so deleting is replacing with nothing.
LONG ReplaceStoryRange(RichDocument& doc, LONG from, LONG to, RichDocument content) {
    NormalizeStory(doc);
    NormalizeStory(content);
    const bool contentMark = content.endsWithParagraphMark;
    // Has to run while the content still has its body, because it renumbers the runs in it.
    ImportTables(doc, content);

    Flat flat = Flatten(std::move(doc.body));
    const std::vector<LONG> starts = ItemStarts(flat);
    const LONG last = starts.back() - 1;  // the final mark stays
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    if (from > to) std::swap(from, to);
    const Span span = PlaceRange(flat, starts, from, to);
    const std::size_t i = span.from.item, j = span.to.item;
    const Item& first = flat.items[i];
    const Item& tailItem = flat.items[j];
    const bool cellContext = first.row >= 0 && first.SameContext(tailItem);

    std::vector<Item> mid = InsertedItems(flat, std::move(content.body), first, cellContext);

    auto [head, unusedHead] = SplitRuns(first.para.runs, span.from.offset);
    (void)unusedHead;
    // A copy, because the range may begin and end in one item, whose text is then needed on both
    // sides of the insertion.
    Item tail = tailItem;
    tail.para.runs = SplitRuns(tailItem.para.runs, span.to.offset).second;
    // When nothing but the story's final mark follows, that mark serves as the content's last one
    // and no extra paragraph is needed.
    const bool onlyFinalMarkFollows = j + 1 == flat.items.size() && !HasContent(tail.para.runs);
    // Marked content "x" put between "a" and "b" must give "ax" and "b"; the empty item added here
    // takes up the "b".
    if (contentMark && !onlyFinalMarkFollows) {
        Item empty;  // behind the content's own last mark
        empty.row = mid.back().row;
        empty.cell = mid.back().cell;
        mid.push_back(std::move(empty));
    }

    // A snapped range begins at a row's start, so there is no text before it to keep.
    const bool headMerged = !span.snapped && JoinHead(mid, first, head);

    std::vector<Item> result;
    result.reserve(flat.items.size() + mid.size());
    std::move(flat.items.begin(), flat.items.begin() + static_cast<std::ptrdiff_t>(i),
              std::back_inserter(result));
    LONG caret = 0;
    for (const Item& item : result) caret += item.Length();
    Item& lastMid = mid.back();
    if (lastMid.SameContext(tail)) {
        // The merged paragraph ends with the existing mark: its attributes count where the
        // existing text stays.
        const bool headStays = headMerged && mid.size() == 1 && HasContent(head);
        // With no existing text left on either side, the inserted paragraph keeps its own
        // attributes.
        if (HasContent(tail.para.runs) || headStays) TakeAttributes(lastMid.para, tail.para);
        for (std::size_t k = 0; k + 1 < mid.size(); ++k) caret += mid[k].Length();
        // Measured before the tail is appended and without the mark, so the caret stands right
        // behind the inserted text: in the "ax" and "b" case it is 3 + 0, the start of "b".
        caret += lastMid.Length() - 1;
        AppendRuns(lastMid.para.runs, tail.para.runs);
        std::move(mid.begin(), mid.end(), std::back_inserter(result));
    } else {
        // Rows follow: an inserted paragraph without text would only add a mark.
        if (!HasContent(lastMid.para.runs) && !lastMid.placeholder && lastMid.row < 0) mid.pop_back();
        // The inserted items keep their own marks here, so the caret comes to the start of the
        // tail.
        for (const Item& item : mid) caret += item.Length();
        std::move(mid.begin(), mid.end(), std::back_inserter(result));
        result.push_back(std::move(tail));
    }
    // Items i to j are not carried over; what remains of them is already in the inserted items and
    // the tail.
    std::move(flat.items.begin() + static_cast<std::ptrdiff_t>(j) + 1, flat.items.end(),
              std::back_inserter(result));
    flat.items = std::move(result);
    doc.body = Rebuild(std::move(flat));
    return caret;
}

// Breaks in the text become paragraphs, and text without any joins the paragraph it is put in.
// Returns the position behind the inserted text.
LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text,
                             const RichCharFormat& format) {
    RichDocument content = PlainTextStory(text, format);
    // The text is in the document's own formats: its tables map onto themselves.
    content.fonts = doc.fonts;
    content.colors = doc.colors;
    content.defaultFont = doc.defaultFont;
    return ReplaceStoryRange(doc, from, to, std::move(content));
}

// The format is read at the lower end before anything is replaced, so new text continues the
// character in front of it.
LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text) {
    return ReplaceStoryRangeByText(doc, from, to, text, FormatAt(doc, std::min(from, to)));
}

void ForEachCharFormatIn(const RichDocument& doc, LONG from, LONG to,
                         const std::function<void(const RichCharFormat&)>& visit) {
    if (from > to) std::swap(from, to);
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG start) {
        // Marks have no character format, so a range that covers just a mark visits nothing. Equal
        // formats are reported once per run, not once in all.
        if (to <= start || from >= start + ParagraphChars(p)) return;
        for (const RichRun& run : RunsBetween(p.runs, from - start, to - start))
            if (IsEmbedded(run) || !run.text.empty()) visit(run.format);
    });
}

void ChangeCharFormats(RichDocument& doc, LONG from, LONG to,
                       const std::function<void(RichCharFormat&)>& change) {
    if (from > to) std::swap(from, to);
    WalkParagraphs(doc, [&](RichParagraph& p, LONG start) {
        const LONG chars = ParagraphChars(p);
        if (to <= start || from >= start + chars) return;
        auto [before, rest] = SplitRuns(p.runs, from - start);
        // This offset counts from the start of `rest`, so it is the length of the part to change.
        // For "abcd" starting at 3 and the range 4 to 6, the first cut is at 1 and the second at
        // 2, leaving "bc" inside.
        auto [inside, after] = SplitRuns(rest, std::min(to, start + chars) - std::max(from, start));
        for (RichRun& run : inside) change(run.format);
        std::vector<RichRun> runs;
        // Rejoining removes the cuts where the formats turn out equal, so repeated changes do not
        // split the text ever finer. The length stays the same, which the walk relies on.
        AppendRuns(runs, before);
        AppendRuns(runs, inside);
        AppendRuns(runs, after);
        p.runs = std::move(runs);
    });
}

void ForEachParagraphIn(RichDocument& doc, LONG from, LONG to,
                        const std::function<void(RichParagraph&)>& visit) {
    if (from > to) std::swap(from, to);
    WalkParagraphs(doc, [&](RichParagraph& p, LONG start) {
        const LONG end = start + ParagraphChars(p);  // the mark
        // A range that ends at a paragraph's start does not touch it, while an empty range visits
        // the paragraph it stands in. With "ab" and "c", 0 to 3 visits the first alone and 3 to 3
        // the second.
        if (from <= end && (start < to || (start <= from && from <= end))) visit(p);
    });
}

void ForEachParagraphIn(const RichDocument& doc, LONG from, LONG to,
                        const std::function<void(const RichParagraph&)>& visit) {
    if (from > to) std::swap(from, to);
    WalkParagraphs(doc, [&](const RichParagraph& p, LONG start) {
        const LONG end = start + ParagraphChars(p);
        // Must stay the same test as in the overload above, so that reading and changing a range
        // meet the same paragraphs.
        if (from <= end && (start < to || (start <= from && from <= end))) visit(p);
    });
}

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

#include "platform/win/utf8.h"

namespace {

constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";  // U+FFFC

LONG CharCount(std::string_view text) {
    LONG n = 0;
    for (std::size_t i = 0; i < text.size(); i = NextUtf8Char(text, i)) ++n;
    return n;
}

LONG RunLength(const RichRun& run) {
    return run.picture >= 0 ? 1 : CharCount(run.text);
}

LONG ParagraphChars(const RichParagraph& p) {
    LONG n = 0;
    for (const RichRun& run : p.runs) n += RunLength(run);
    return n;
}

// Every paragraph of the story in reading order, table cells included.
template <class Document, class Visit>
void ForEachStoryParagraph(Document& doc, Visit&& visit) {
    for (auto& block : doc.body) {
        if (auto* p = std::get_if<RichParagraph>(&block)) {
            visit(*p);
            continue;
        }
        for (auto& row : std::get<RichTable>(block).rows)
            for (auto& cell : row.cells)
                for (auto& p : cell.paragraphs) visit(p);
    }
}

LONG BlockLength(const RichBlock& block) {
    if (const auto* p = std::get_if<RichParagraph>(&block)) return ParagraphChars(*p) + 1;
    LONG n = 0;
    for (const RichRow& row : std::get<RichTable>(block).rows)
        for (const RichCell& cell : row.cells)
            for (const RichParagraph& p : cell.paragraphs) n += ParagraphChars(p) + 1;
    return n;
}

bool HasContent(const std::vector<RichRun>& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const RichRun& r) { return r.picture >= 0 || !r.text.empty(); });
}

// The runs before and from a character offset of a paragraph.
std::pair<std::vector<RichRun>, std::vector<RichRun>> SplitRuns(const std::vector<RichRun>& runs, LONG at) {
    std::vector<RichRun> before, after;
    for (const RichRun& run : runs) {
        const LONG n = RunLength(run);
        if (at >= n) {
            before.push_back(run);
            at -= n;
        } else if (at <= 0) {
            after.push_back(run);
        } else {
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

// Appends runs, dropping empty ones and joining neighbours of equal format.
void AppendRuns(std::vector<RichRun>& to, const std::vector<RichRun>& runs) {
    for (const RichRun& run : runs) {
        if (run.picture < 0 && run.text.empty()) continue;
        if (run.picture < 0 && !to.empty() && to.back().picture < 0 && to.back().format == run.format)
            to.back().text += run.text;
        else
            to.push_back(run);
    }
}

void TakeAttributes(RichParagraph& to, const RichParagraph& from) {
    to.style = from.style;
    to.align = from.align;
    to.pageBreakBefore = from.pageBreakBefore;
}

// The content's fonts, colours and pictures join the document's; its runs are renumbered.
void ImportTables(RichDocument& doc, RichDocument& content) {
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
            if (usedNumbers.count(f.number)) {
                while (usedNumbers.count(nextFree) && nextFree < INT_MAX) ++nextFree;
                entry->second = nextFree;
            }
            usedNumbers.insert(entry->second);
            doc.fonts.push_back(RichFontEntry{entry->second, f.name, f.charset});
        }
        fontMap[f.number] = entry->second;
    }

    using ColorKey = std::tuple<bool, int, int, int>;
    const auto keyOf = [](const RichColorEntry& c) { return ColorKey{c.automatic, c.red, c.green, c.blue}; };
    if (doc.colors.empty() && !content.colors.empty())
        doc.colors.push_back(RichColorEntry{});  // 0: automatic
    std::map<ColorKey, int> colorByValue;
    for (std::size_t i = 0; i < doc.colors.size(); ++i)
        colorByValue.try_emplace(keyOf(doc.colors[i]), static_cast<int>(i));
    std::vector<int> colorMap;
    colorMap.reserve(content.colors.size());
    for (const RichColorEntry& c : content.colors) {
        auto [entry, added] = colorByValue.try_emplace(keyOf(c), static_cast<int>(doc.colors.size()));
        if (added) doc.colors.push_back(c);
        colorMap.push_back(entry->second);
    }

    const int pictureBase = static_cast<int>(doc.pictures.size());
    const int pictureCount = static_cast<int>(content.pictures.size());
    ForEachStoryParagraph(content, [&](RichParagraph& p) {
        for (RichRun& run : p.runs) {
            RichCharFormat& f = run.format;
            const auto font = fontMap.find(f.font < 0 ? content.defaultFont : f.font);
            f.font = font == fontMap.end() ? -1 : font->second;
            f.color = f.color >= 0 && static_cast<std::size_t>(f.color) < colorMap.size()
                          ? colorMap[static_cast<std::size_t>(f.color)]
                          : 0;
            if (run.picture >= 0) run.picture = run.picture < pictureCount ? run.picture + pictureBase : -1;
        }
    });
    for (RichPicture& picture : content.pictures) doc.pictures.push_back(std::move(picture));
}

}  // namespace

void NormalizeStory(RichDocument& doc) {
    if (doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back()))
        doc.body.emplace_back(RichParagraph{});
}

LONG StoryLength(const RichDocument& doc) {
    LONG n = 0;
    for (const RichBlock& block : doc.body) n += BlockLength(block);
    const bool finalMissing = doc.body.empty() || std::holds_alternative<RichTable>(doc.body.back());
    return n + (finalMissing ? 1 : 0);
}

std::string StoryText(const RichDocument& doc) {
    std::string text;
    bool first = true;
    ForEachStoryParagraph(doc, [&](const RichParagraph& p) {
        if (!first) text += "\r\n";
        first = false;
        for (const RichRun& run : p.runs)
            text += run.picture >= 0 ? kObjectReplacement : std::string_view(run.text);
    });
    return text;
}

RichDocument PlainTextStory(std::string_view text, const RichCharFormat& format) {
    RichDocument doc;
    std::size_t start = 0;
    const auto endLine = [&](std::size_t end) {
        RichParagraph p;
        if (end > start) p.runs.push_back(RichRun{std::string(text.substr(start, end - start)), format, -1});
        doc.body.emplace_back(std::move(p));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        endLine(i);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    endLine(text.size());
    return doc;
}

RichCharFormat FormatAt(const RichDocument& doc, LONG position) {
    LONG start = 0;
    std::optional<RichCharFormat> found;
    ForEachStoryParagraph(doc, [&](const RichParagraph& p) {
        const LONG chars = ParagraphChars(p);
        if (found || position > start + chars) {
            start += chars + 1;
            return;
        }
        found = RichCharFormat{};
        if (!p.runs.empty()) found = p.runs.front().format;
        LONG before = position - start;
        for (const RichRun& run : p.runs) {
            if (before <= 0) break;
            found = run.format;
            before -= RunLength(run);
        }
    });
    return found.value_or(RichCharFormat{});
}

LONG ReplaceStoryRange(RichDocument& doc, LONG from, LONG to, RichDocument content) {
    NormalizeStory(doc);
    ImportTables(doc, content);
    const LONG last = StoryLength(doc) - 1;  // the final mark stays
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    if (from > to) std::swap(from, to);

    std::vector<RichBlock>& body = doc.body;
    std::size_t startBlock = 0, endBlock = 0;
    LONG startOffset = 0, endOffset = 0, prefix = 0;
    bool startFound = false;
    LONG at = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const LONG length = BlockLength(body[i]);
        if (!startFound && from < at + length) {
            startFound = true;
            startBlock = i;
            startOffset = from - at;
            prefix = at;
        }
        if (to < at + length) {
            endBlock = i;
            endOffset = to - at;
            break;
        }
        at += length;
    }
    // A range end inside a table moves behind it; the story ends with a paragraph.
    while (std::holds_alternative<RichTable>(body[endBlock])) {
        ++endBlock;
        endOffset = 0;
    }

    const auto* startParagraph = std::get_if<RichParagraph>(&body[startBlock]);
    RichParagraph head, tail;
    if (startParagraph) {
        TakeAttributes(head, *startParagraph);
        head.runs = SplitRuns(startParagraph->runs, startOffset).first;
    }
    const auto& endParagraph = std::get<RichParagraph>(body[endBlock]);
    TakeAttributes(tail, endParagraph);
    tail.runs = SplitRuns(endParagraph.runs, endOffset).second;

    std::vector<RichBlock> middle = std::move(content.body);
    if (middle.empty()) middle.emplace_back(RichParagraph{});
    const bool headInLast =
        startParagraph && middle.size() == 1 && std::holds_alternative<RichParagraph>(middle.front());
    if (startParagraph) {
        if (auto* first = std::get_if<RichParagraph>(&middle.front())) {
            std::vector<RichRun> runs = head.runs;
            AppendRuns(runs, first->runs);
            first->runs = std::move(runs);
        } else if (HasContent(head.runs)) {
            middle.insert(middle.begin(), RichBlock(head));
        }
    }
    LONG caretInLast = 0;
    if (auto* lastParagraph = std::get_if<RichParagraph>(&middle.back())) {
        // The merged paragraph ends with the existing mark: its attributes count where the
        // existing text stays.
        if (HasContent(tail.runs) || (headInLast && HasContent(head.runs)))
            TakeAttributes(*lastParagraph, tail);
        caretInLast = ParagraphChars(*lastParagraph);
        AppendRuns(lastParagraph->runs, tail.runs);
    } else {
        middle.emplace_back(std::move(tail));
    }
    LONG caret = prefix;
    for (std::size_t i = 0; i + 1 < middle.size(); ++i) caret += BlockLength(middle[i]);
    caret += caretInLast;

    std::vector<RichBlock> joined;
    joined.reserve(startBlock + middle.size() + (body.size() - endBlock - 1));
    std::move(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(startBlock),
              std::back_inserter(joined));
    std::move(middle.begin(), middle.end(), std::back_inserter(joined));
    std::move(body.begin() + static_cast<std::ptrdiff_t>(endBlock) + 1, body.end(),
              std::back_inserter(joined));
    body = std::move(joined);
    return caret;
}

LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text) {
    RichDocument content = PlainTextStory(text, FormatAt(doc, std::min(from, to)));
    // The text is in the document's own formats: its tables map onto themselves.
    content.fonts = doc.fonts;
    content.colors = doc.colors;
    content.defaultFont = doc.defaultFont;
    return ReplaceStoryRange(doc, from, to, std::move(content));
}

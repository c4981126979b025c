/*
 * Offers a control's text through reference-counted COM objects: the document object hands out
 * ranges, and a range hands out paragraph objects. Ranges and paragraphs store only character
 * positions and a counted reference to the document, which finds the control's state anew for each
 * call. Searches and unit moves work on a flat copy of the story's characters, where a paragraph
 * ends in "\r". When the window goes, the document is detached but lives on until the last range
 * or paragraph lets go; calls that need the state then return kReleased, and the object count is
 * 0.
 */
#include "platform/richedit/text_object_model.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/richedit/rich_edit_state.h"
#include "platform/ui/window.h"
#include "platform/win/utf8.h"

// The object interface of one control; it answers for the text document too. The window
// holds one reference; after the window is gone every call fails.
class RichEditOleObject final : public IRichEditOle, public ITextDocument {
public:
    // The count starts at 1 for the creator, so no AddRef follows the construction.
    explicit RichEditOleObject(HWND window) : m_window(window) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // IUnknown is reachable through both bases; answering with the IRichEditOle one each time
        // gives callers a single pointer to compare for identity.
        if (riid == IID_IUnknown || riid == IID_IRichEditOle)
            *object = static_cast<IRichEditOle*>(this);
        else if (riid == IID_ITextDocument)
            *object = static_cast<ITextDocument*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        // The count is copied first, because the member is gone after the delete.
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    LONG GetObjectCount() override;
    HRESULT Range(long start, long end, ITextRange** range) override;

    // The state is looked up per call and not cached, so no pointer to it is kept past the
    // control's life. Callers must handle null.
    RichEditState* State() const { return m_window ? FindRichEditState(m_window) : nullptr; }
    HWND Window() const { return m_window; }
    void Detach() { m_window = nullptr; }

private:
    // Private, so that the object can only end through Release().
    ~RichEditOleObject() = default;
    ULONG m_refs = 1;
    HWND m_window;
};

namespace {

constexpr HRESULT kReleased = static_cast<HRESULT>(0x800401FDu);  // the control is gone

// Case folding of the suite: ASCII letters and the German umlauts.
char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // The capital umlauts lie 32 below their small forms, as in ASCII: 0xC4 becomes 0xE4. Other
    // characters beyond ASCII compare exactly.
    if (c == 0xC4 || c == 0xD6 || c == 0xDC) return c + 32;
    return c;
}

// The search text as story characters: a byte that is not UTF-8 as itself, line ends as
// paragraph marks.
std::u32string SearchCharacters(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, i, cp);
        // A length of 0 means no valid sequence starts here. The byte then stands for the code
        // point of the same value, 0xFC for U+00FC, and the loop steps on by one.
        if (!n) cp = static_cast<unsigned char>(text[i]);
        i += n ? n : 1;
        if (cp == U'\n' && !out.empty() && out.back() == U'\r') continue;
        out += cp == U'\n' ? U'\r' : cp;
    }
    return out;
}

// Positions a unit move stops at, in order: paragraph starts or word starts, and the end.
std::vector<LONG> UnitStops(const RichEditState& s, long unit) {
    // Any unit other than tomParagraph that gets here is treated as words.
    if (unit == tomParagraph) return ParagraphStarts(s.doc);
    std::vector<bool> symbol;
    const std::u32string chars = StoryCharacters(s.doc, &symbol);
    std::vector<LONG> stops{0};
    for (std::size_t p = 1; p < chars.size(); ++p) {
        const bool word = IsWordCharacter(chars[p], symbol[p]);
        const bool before = IsWordCharacter(chars[p - 1], symbol[p - 1]);
        // A word starts where a word character follows another kind, and each paragraph start is a
        // stop even without a word. "ab cd\r" gives 0, 3 and, with the end added below, 6.
        if ((word && !before) || chars[p - 1] == U'\r') stops.push_back(static_cast<LONG>(p));
    }
    stops.push_back(static_cast<LONG>(chars.size()));
    // An empty story has 0 both as its start and as its end; one of them goes.
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

// Moves a position by `count` units; *moved gets the units actually moved.
LONG MoveByUnits(const RichEditState& s, LONG position, long unit, long count, long* moved) {
    // Expects a position inside the story, which the range methods ensure by calling Clamped()
    // first.
    const LONG length = s.Length();
    *moved = 0;
    if (unit == tomCharacter) {
        // Added as long long, since counts such as tomForward could overflow a LONG near the top
        // of its range. In a story of 10 characters, 5 on from 8 stops at 10 and reports 2.
        const LONG target =
            static_cast<LONG>(std::clamp<long long>(static_cast<long long>(position) + count, 0, length));
        *moved = target - position;
        return target;
    }
    if (unit == tomStory) {
        // The story is a single unit, so whatever the size of the count, the move goes to one end
        // and reports 1, -1 or, if already there, 0.
        const LONG target = count > 0 ? length : count < 0 ? 0 : position;
        *moved = target == position ? 0 : count > 0 ? 1 : -1;
        return target;
    }
    const std::vector<LONG> stops = UnitStops(s, unit);
    LONG p = position;
    for (long k = 0; k < count; ++k) {
        // The first stop strictly behind p, so a position already on a stop moves on. With stops
        // 0, 3 and 6, both 3 and 4 go to 6. Running out of stops ends the loop, which keeps huge
        // counts cheap.
        const auto next = std::upper_bound(stops.begin(), stops.end(), p);
        if (next == stops.end()) break;
        p = *next;
        ++*moved;
    }
    for (long k = 0; k > count; --k) {
        // The first stop at or behind p; the one before it is the target. With stops 0, 3 and 6,
        // position 4 goes back to 3, the start of its own word, and 3 goes to 0.
        auto previous = std::lower_bound(stops.begin(), stops.end(), p);
        if (previous == stops.begin()) break;
        p = *--previous;
        --*moved;
    }
    return p;
}

class TextPara final : public ITextPara {
public:
    // Copies the range's positions, so later moves of that range do not change which paragraphs
    // this object means. The reference is on the document, not on the range, which may be released
    // first.
    TextPara(RichEditOleObject* document, LONG start, LONG end)
        : m_document(document), m_start(start), m_end(end) {
        m_document->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_ITextPara) return E_NOINTERFACE;
        *object = static_cast<ITextPara*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    HRESULT GetStyle(long* style) override {
        if (!style) return E_POINTER;
        const RichEditState* s = m_document->State();
        if (!s) return kReleased;
        PARAFORMAT2 pf;
        DescribeParaFormat(*s, m_start, m_end, pf);
        *style = pf.sStyle;
        return S_OK;
    }
    HRESULT SetStyle(long style) override {
        RichEditState* s = m_document->State();
        if (!s) return kReleased;
        // Normal is -1 and the heading levels run down from -2, so -10 is the ninth and last
        // heading.
        if (style < -10) return E_INVALIDARG;
        PARAFORMAT2 pf;
        // The mask names the style alone, so the other fields of pf are not taken as settings.
        pf.dwMask = PFM_STYLE;
        pf.sStyle = static_cast<SHORT>(style);
        SetParaFormat(*s, m_start, m_end, pf);
        return S_OK;
    }

private:
    ~TextPara() { m_document->Release(); }
    ULONG m_refs = 1;
    RichEditOleObject* m_document;
    LONG m_start, m_end;
};

class TextRange final : public ITextRange {
public:
    // Takes the positions as given; Clamped() fits them to the story when a method first needs
    // them.
    TextRange(RichEditOleObject* document, LONG start, LONG end)
        : m_document(document), m_start(start), m_end(end) {
        m_document->AddRef();
    }
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_ITextRange) return E_NOINTERFACE;
        *object = static_cast<ITextRange*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

    HRESULT GetStart(long* start) override {
        if (!start) return E_POINTER;
        const RichEditState* s = Clamped();
        if (!s) return kReleased;
        *start = m_start;
        return S_OK;
    }
    HRESULT GetEnd(long* end) override {
        if (!end) return E_POINTER;
        const RichEditState* s = Clamped();
        if (!s) return kReleased;
        *end = m_end;
        return S_OK;
    }
    HRESULT SetRange(long anchor, long active) override {
        // The ends may come in either order. They are stored even when the control is gone and the
        // call reports failure.
        m_start = static_cast<LONG>(std::min(anchor, active));
        m_end = static_cast<LONG>(std::max(anchor, active));
        return Clamped() ? S_OK : kReleased;
    }
    HRESULT GetText(std::string* text) override {
        if (!text) return E_POINTER;
        const RichEditState* s = Clamped();
        if (!s) return kReleased;
        const std::u32string chars = StoryCharacters(s->doc);
        text->clear();
        // Relies on StoryCharacters giving at least Length() characters, the limit Clamped() has
        // just applied to m_end.
        for (LONG p = m_start; p < m_end; ++p) AppendUtf8(*text, chars[static_cast<std::size_t>(p)]);
        return S_OK;
    }
    HRESULT FindText(const char* text, long count, long flags, long* length) override;
    HRESULT MoveStart(long unit, long count, long* delta) override {
        const RichEditState* s = Clamped();
        if (!s) return kReleased;
        long moved = 0;
        m_start = MoveByUnits(*s, m_start, unit, count, &moved);
        // A start moved past the end takes the end along and leaves an empty range there; MoveEnd
        // does the same the other way round.
        m_end = std::max(m_end, m_start);
        if (delta) *delta = moved;
        // S_FALSE tells a caller's loop that no unit was left to move, even if it passed no delta.
        return moved ? S_OK : S_FALSE;
    }
    HRESULT MoveEnd(long unit, long count, long* delta) override {
        const RichEditState* s = Clamped();
        if (!s) return kReleased;
        long moved = 0;
        m_end = MoveByUnits(*s, m_end, unit, count, &moved);
        m_start = std::min(m_start, m_end);
        if (delta) *delta = moved;
        return moved ? S_OK : S_FALSE;
    }
    HRESULT Select() override {
        if (!Clamped()) return kReleased;
        CHARRANGE range{m_start, m_end};
        SendMessage(m_document->Window(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return S_OK;
    }
    HRESULT GetPara(ITextPara** para) override {
        if (!para) return E_POINTER;
        *para = nullptr;
        if (!Clamped()) return kReleased;
        *para = new TextPara(m_document, m_start, m_end);
        return S_OK;
    }

private:
    ~TextRange() { m_document->Release(); }

    // The control's state with the range kept inside the story; none when it is gone.
    const RichEditState* Clamped() {
        // Writes the corrected positions back, so a range cut by a shorter text does not grow
        // again with it. The start goes first, as it is the lower bound for the end: in a story of
        // 12, 5 to 20 becomes 5 to 12, and 15 to 20 becomes 12 to 12.
        const RichEditState* s = m_document->State();
        if (!s) return nullptr;
        const LONG length = s->Length();
        m_start = std::clamp(m_start, 0, length);
        m_end = std::clamp(m_end, m_start, length);
        return s;
    }

    ULONG m_refs = 1;
    RichEditOleObject* m_document;
    LONG m_start, m_end;
};

HRESULT TextRange::FindText(const char* text, long count, long flags, long* length) {
    // Cleared before any return, so a failed call also reports length 0.
    if (length) *length = 0;
    const RichEditState* s = Clamped();
    if (!s) return kReleased;
    const std::u32string needle = SearchCharacters(text ? text : "");
    if (needle.empty()) return S_FALSE;
    std::vector<bool> symbol;
    const std::u32string chars = StoryCharacters(s->doc, &symbol);
    const auto n = static_cast<long long>(chars.size());
    const auto k = static_cast<long long>(needle.size());
    const bool matchCase = (flags & tomMatchCase) != 0;
    const bool wholeWord = (flags & tomMatchWord) != 0;
    // Positions outside the story count as no word character, so a match at its very start or end
    // can still be a whole word.
    const auto word = [&](long long p) {
        return p >= 0 && p < n &&
               IsWordCharacter(chars[static_cast<std::size_t>(p)], symbol[static_cast<std::size_t>(p)]);
    };
    // Needs p >= 0 and p + k <= n, which the search bounds below guarantee. The whole-word test
    // looks at the neighbours only: "cat" fails in "concat" because of the "n" before it.
    const auto matches = [&](long long p) {
        for (long long i = 0; i < k; ++i) {
            const char32_t a = chars[static_cast<std::size_t>(p + i)],
                           b = needle[static_cast<std::size_t>(i)];
            if (matchCase ? a != b : Fold(a) != Fold(b)) return false;
        }
        return !wholeWord || (!word(p - 1) && !word(p + k));
    };
    // Forward from the range's end (its start when empty), backward from its start; a count
    // of 0 searches the range itself.
    long long from = 0, to = 0;
    // The count limits the characters searched, and a match must lie wholly within them. In
    // "abcabc" with the range 0 to 3, "abc" is found at 3 with a count of 3, but not with 2, where
    // the window ends at 5.
    if (count > 0) {
        from = m_start == m_end ? m_start : m_end;
        to = std::min(n, from + count);
    } else if (count < 0) {
        to = m_start;
        from = std::max(0LL, to + count);
    } else {
        from = m_start;
        to = m_end;
    }
    std::optional<long long> found;
    if (count >= 0) {
        for (long long p = from; p + k <= to && !found; ++p)
            if (matches(p)) found = p;
    } else {
        // Starts with the last place where a match still ends at or before the range's start, so
        // the nearest one wins. A needle longer than the window makes p start below from, and the
        // loop does not run.
        for (long long p = to - k; p >= from && !found; --p)
            if (matches(p)) found = p;
    }
    if (!found) return S_FALSE;
    m_start = static_cast<LONG>(*found);
    m_end = static_cast<LONG>(*found + k);
    if (length) *length = static_cast<long>(k);
    return S_OK;
}

}  // namespace

LONG RichEditOleObject::GetObjectCount() {
    const RichEditState* s = State();
    if (!s) return 0;
    LONG count = 0;
    const auto countRuns = [&](const RichParagraph& p) {
        // A run counts once if it holds a picture or an object; a negative index means it has
        // none.
        for (const RichRun& run : p.runs) count += run.picture >= 0 || run.object >= 0 ? 1 : 0;
    };
    for (const RichBlock& block : s->doc.body) {
        if (const auto* p = std::get_if<RichParagraph>(&block)) {
            countRuns(*p);
            continue;
        }
        for (const RichRow& row : std::get<RichTable>(block).rows)
            for (const RichCell& cell : row.cells)
                for (const RichParagraph& p : cell.paragraphs) countRuns(p);
    }
    return count;
}

HRESULT RichEditOleObject::Range(long start, long end, ITextRange** range) {
    if (!range) return E_POINTER;
    *range = nullptr;
    // Fails early once the window is gone, though a range would also find that out by itself.
    if (!State()) return kReleased;
    *range =
        new TextRange(this, static_cast<LONG>(std::min(start, end)), static_cast<LONG>(std::max(start, end)));
    return S_OK;
}

RichEditOleObject* CreateRichEditOleObject(HWND window) {
    // The caller gets the first reference, the window's own, and gives it back through
    // DetachRichEditOleObject.
    return new RichEditOleObject(window);
}

IRichEditOle* RichEditOleInterface(RichEditOleObject* object) {
    // Adds no reference; the pointer is only converted to its base.
    return object;
}

void DetachRichEditOleObject(RichEditOleObject* object) {
    // Detach must come first, since Release may delete the object. If ranges still hold it, they
    // find no window from here on and fail cleanly. The caller must not use the pointer
    // afterwards.
    object->Detach();
    object->Release();
}

// Text changes of the RichEdit control: replacing, typing, keys, the clipboard, undo.
#include <algorithm>
#include <string>

#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/richedit/rich_edit_state.h"
#include "platform/richedit/rich_rtf_writer.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window.h"
#include "platform/win/utf8.h"

namespace {

void Repaint(const RichEditState& s) {
    InvalidateRect(s.window, nullptr, TRUE);
}

// Puts a saved state back for UndoStep and RedoStep. The pending insertion format goes because its
// font numbers and colour indexes belong to the tables of the document being replaced, and the
// typing run ends so that the next character takes a snapshot of its own.
void Restore(RichEditState& s, RichEditSnapshot snapshot) {
    s.doc = std::move(snapshot.doc);
    s.anchor = snapshot.anchor;
    s.active = snapshot.active;
    s.insertion.reset();
    s.typing = false;
    Repaint(s);
}

// Deleting one character must not reach across a cell's edge: that would take whole rows.
bool DeletesWithinCell(const RichEditState& s, LONG from, LONG to) {
    // Snapping moves the ends of a range that crosses a cell's edge; a range that comes back
    // unchanged lies within one cell or in plain text.
    const auto [a, b] = SnapStoryRange(s.doc, from, to);
    return a == from && b == to;
}

// An empty range, or one that snapping would widen, does nothing and leaves no undo step. The
// snapshot is taken before the selection moves, so undo brings the caret back to where the user
// had it.
void DeleteRange(RichEditState& s, LONG from, LONG to) {
    if (from >= to || !DeletesWithinCell(s, from, to)) return;
    PushUndo(s);
    SetSelection(s, from, to);
    ReplaceSelectionByText(s, "");
}

// Characters typed one after another share one undo step. A snapshot is taken only when the run is
// broken: typing "abc" pushes one, and typing "d" after moving the caret away pushes a second.
// Replacing a selection starts a new run too.
void InsertTyped(RichEditState& s, std::string_view text) {
    const CHARRANGE r = s.Selection();
    const bool goesOn = s.typing && r.cpMin == r.cpMax && r.cpMin == s.typingCaret;
    if (!goesOn) PushUndo(s);
    ReplaceSelectionByText(s, text);
    // Set only after the replacement, because PushUndo and ReplaceSelectionByText both end the
    // run.
    s.typing = true;
    s.typingCaret = s.active;
}

// Word moves of Ctrl+Left and Ctrl+Right: to the start of the word before or after.
LONG WordMove(const RichEditState& s, LONG from, bool forward) {
    std::vector<bool> symbol;
    const std::u32string chars = StoryCharacters(s.doc, &symbol);
    const LONG n = static_cast<LONG>(chars.size());
    // Both tests are false outside the text, which is what stops the loops below at either end.
    const auto word = [&](LONG p) {
        return p >= 0 && p < n &&
               IsWordCharacter(chars[static_cast<std::size_t>(p)], symbol[static_cast<std::size_t>(p)]);
    };
    const auto blank = [&](LONG p) {
        return p >= 0 && p < n &&
               (chars[static_cast<std::size_t>(p)] == U' ' || chars[static_cast<std::size_t>(p)] == U'\t');
    };
    LONG p = from;
    // Forward passes the rest of a word, or one other character, and then the blanks after it: in
    // "ab  cd" position 0 goes to 2 and then to 4.
    if (forward) {
        if (word(p))
            while (word(p)) ++p;
        else if (p < n)
            ++p;
        while (blank(p)) ++p;
        return p;
    }
    // Backward steps off the current position first, so that a caret at the start of a word
    // reaches the word before: in "ab  cd" position 4 goes over the blanks to 1 and then to 0.
    if (p > 0) --p;
    while (p > 0 && blank(p)) --p;
    if (word(p))
        while (p > 0 && word(p - 1)) --p;
    return p;
}

// The paragraph holding a position: its start and the position of its mark.
std::pair<LONG, LONG> ParagraphAround(const RichEditState& s, LONG position, int step = 0) {
    // The list has one entry more than there are paragraphs, the end of the last one. For "ab" and
    // "c" it is 0, 3, 5, so position 3 gives the second paragraph, with its start 3 and its mark
    // at 4. The search stops at the last paragraph, even for a position behind the final mark.
    const std::vector<LONG> starts = ParagraphStarts(s.doc);
    std::size_t k = 0;
    while (k + 2 < starts.size() && starts[k + 1] <= position) ++k;
    const auto count = static_cast<long long>(starts.size()) - 1;
    // A step beyond the first or last paragraph stays on that paragraph; MoveCaret recognises this
    // by the unchanged start.
    const long long target = std::clamp<long long>(static_cast<long long>(k) + step, 0, count - 1);
    const auto t = static_cast<std::size_t>(target);
    return {starts[t], starts[t + 1] - 1};
}

void MoveCaret(RichEditState& s, UINT vk, bool shift, bool ctrl) {
    const LONG last = s.Length() - 1;
    const CHARRANGE r = s.Selection();
    // Without Shift, Left and Right only collapse a selection to its edge; with Ctrl they move by
    // words from the active end instead.
    const bool collapse = !shift && r.cpMin != r.cpMax;
    LONG target = s.active;
    switch (vk) {
        case VK_LEFT:
            target = collapse && !ctrl ? r.cpMin : ctrl ? WordMove(s, s.active, false) : s.active - 1;
            break;
        case VK_RIGHT:
            target = collapse && !ctrl ? r.cpMax : ctrl ? WordMove(s, s.active, true) : s.active + 1;
            break;
        case VK_HOME:
            target = ctrl ? 0 : ParagraphAround(s, s.active).first;
            break;
        case VK_END:
            target = ctrl ? last : ParagraphAround(s, s.active).second;
            break;
        case VK_UP:
        case VK_DOWN: {
            const auto [start, end] = ParagraphAround(s, s.active);
            const auto [toStart, toEnd] = ParagraphAround(s, s.active, vk == VK_UP ? -1 : 1);
            // Up and Down keep the distance from the paragraph start, cut to the length of the
            // target. From position 12 in a paragraph starting at 10, Up into one from 0 to 5
            // gives 2. In the first paragraph Up goes to its start, in the last Down goes to its
            // end. The active end can lie behind the final mark after Ctrl+A, hence the inner
            // minimum.
            target = start == toStart ? (vk == VK_UP ? start : end)
                                      : std::min(toStart + (std::min(s.active, end) - start), toEnd);
            break;
        }
        default:
            return;
    }
    // The caret stops in front of the final paragraph mark.
    target = std::clamp(target, 0, last);
    if (shift)
        SetSelection(s, s.anchor, target);
    else
        SetCaret(s, target);
}

}  // namespace

// Read from the window style at each call, so there is no copy to keep in step. The replacing
// functions below don't ask; the functions that handle the user's input do.
bool IsReadOnly(const RichEditState& s) {
    return (GetWindowStyle(s.window) & ES_READONLY) != 0;
}

bool IsRtf(std::string_view text) {
    return text.starts_with("{\\rtf");
}

// Characters in a symbol font are never part of a word. From U+00C0 up everything counts except
// the multiplication and division signs, the object placeholder U+FFFC and the replacement
// character U+FFFD; a no-break space, U+00A0, lies below and separates words.
bool IsWordCharacter(char32_t c, bool symbol) {
    if (symbol) return false;
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_')
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFC && c != 0xFFFD;
}

void SetSelection(RichEditState& s, LONG anchor, LONG active) {
    const LONG length = s.Length();
    if (anchor < 0) anchor = active = s.Selection().cpMax;  // no selection: the caret stays at its end
    // A negative end means the end of the text, so 0 and -1 select everything, the final mark
    // included.
    if (active < 0) active = length;
    anchor = std::clamp(anchor, 0, length);
    active = std::clamp(active, 0, length);
    // Setting the same selection again keeps the insertion format and the typing run; any real
    // move drops both.
    if (anchor == s.anchor && active == s.active) return;
    s.anchor = anchor;
    s.active = active;
    s.insertion.reset();
    s.typing = false;
}

void SetCaret(RichEditState& s, LONG caret) {
    SetSelection(s, caret, caret);
}

// To be called before the change, as it copies the whole document with the selection. The oldest
// step falls out above the limit, and a new change makes the undone ones unreachable.
void PushUndo(RichEditState& s) {
    s.undo.push_back(RichEditSnapshot{s.doc, s.anchor, s.active});
    if (s.undo.size() > kRichEditUndoLimit) s.undo.erase(s.undo.begin());
    s.redo.clear();
    s.typing = false;
}

void ForgetUndo(RichEditState& s) {
    s.undo.clear();
    s.redo.clear();
    // Otherwise typing would go on in a run whose snapshot is gone and could not be undone.
    s.typing = false;
}

// Takes the first format found: that of the first character in the range, then the text at its
// start, then the nearest earlier paragraph with text, and last the control's default format.
RichCharValue TextValueAt(const RichEditState& s, LONG from, LONG to) {
    std::optional<RichCharFormat> first;
    if (from < to)
        ForEachCharFormatIn(s.doc, from, to, [&](const RichCharFormat& f) {
            if (!first) first = f;
        });
    if (!first) first = TextFormatAt(s.doc, from);
    if (!first) {
        // An empty paragraph writes on in the format of the text before it.
        const std::vector<LONG> starts = ParagraphStarts(s.doc);
        std::size_t k = 0;
        while (k + 2 < starts.size() && starts[k + 1] <= from) ++k;
        // Runs backwards from the paragraph before; one whose mark stands at its start has no text
        // and is passed over.
        for (std::size_t m = k; m-- > 0 && !first;)
            if (starts[m + 1] - 1 > starts[m]) first = TextFormatAt(s.doc, starts[m + 1] - 1);
    }
    return first ? CharValueOf(s.doc, *first) : s.defaultFormat;
}

RichCharValue TypingValue(const RichEditState& s) {
    if (s.insertion) return CharValueOf(s.doc, *s.insertion);
    const CHARRANGE r = s.Selection();
    return TextValueAt(s, r.cpMin, r.cpMax);
}

// Needs a changeable document, because CharFormatFor may add a font or colour to its tables.
RichCharFormat TypingFormat(RichEditState& s) {
    if (s.insertion) return *s.insertion;
    return CharFormatFor(s.doc, TypingValue(s));
}

// Takes no snapshot, so callers that want undo push one first.
void ReplaceSelection(RichEditState& s, RichDocument content) {
    const CHARRANGE r = s.Selection();
    // Copied beforehand: AdmitObjects can run the program's callback, after which the state may no
    // longer exist.
    const HWND h = s.window;
    AdmitObjects(s, content, SnapStoryRange(s.doc, r.cpMin, r.cpMax).first);
    if (FindRichEditState(h) != &s) return;  // the callback took the window away
    const LONG caret = ReplaceStoryRange(s.doc, r.cpMin, r.cpMax, std::move(content));
    s.anchor = s.active = caret;
    s.insertion.reset();
    s.typing = false;
    Repaint(s);
}

void ReplaceSelectionByText(RichEditState& s, std::string_view text) {
    const CHARRANGE r = s.Selection();
    // Fetched before the replacement, while the replaced text that supplies the format is still
    // there.
    const RichCharFormat format = TypingFormat(s);
    const LONG caret = ReplaceStoryRangeByText(s.doc, r.cpMin, r.cpMax, text, format);
    s.anchor = s.active = caret;
    s.insertion.reset();
    s.typing = false;
    Repaint(s);
}

RichDocument PlainTextDocument(const RichEditState& s, std::string_view text) {
    RichDocument doc;
    // Built against the new document's own tables; a font number from the control's document would
    // mean nothing there.
    const RichCharFormat format = CharFormatFor(doc, s.defaultFormat);
    doc.body = PlainTextStory(text, format).body;
    NormalizeStory(doc);
    return doc;
}

// Takes no snapshot. The caret ends up before the final mark, and the length is read only after
// the new document is in place.
void ReplaceDocument(RichEditState& s, RichDocument doc) {
    NormalizeStory(doc);
    const HWND h = s.window;
    AdmitObjects(s, doc, 0);
    if (FindRichEditState(h) != &s) return;
    s.doc = std::move(doc);
    s.anchor = s.active = s.Length() - 1;
    s.insertion.reset();
    s.typing = false;
    Repaint(s);
}

// Gives an empty range unless word characters stand on both sides. In "cat" position 1 gives 0 to
// 3, but position 0 gives 0 to 0.
std::pair<LONG, LONG> WordAround(const RichEditState& s, LONG position) {
    std::vector<bool> symbol;
    const std::u32string chars = StoryCharacters(s.doc, &symbol);
    const LONG n = static_cast<LONG>(chars.size());
    const auto word = [&](LONG p) {
        return p >= 0 && p < n &&
               IsWordCharacter(chars[static_cast<std::size_t>(p)], symbol[static_cast<std::size_t>(p)]);
    };
    if (!word(position - 1) || !word(position)) return {position, position};
    LONG start = position, end = position;
    while (word(start - 1)) --start;
    while (word(end)) ++end;
    return {start, end};
}

LRESULT TypeCharacter(RichEditState& s, UINT ch) {
    if (IsReadOnly(s)) return 0;
    const CHARRANGE r = s.Selection();
    if (ch == VK_BACK) {
        if (r.cpMin != r.cpMax) {
            PushUndo(s);
            ReplaceSelectionByText(s, "");
        } else if (r.cpMin > 0) {
            // At a cell's edge DeleteRange refuses, and the key has no effect.
            DeleteRange(s, r.cpMin - 1, r.cpMin);
        }
        return 0;
    }
    if (ch == '\r') {
        InsertTyped(s, "\r");
        return 0;
    }
    if (ch != '\t' && (ch < 0x20 || ch == 0x7F)) return 0;  // control characters of Ctrl+letter
    std::string typed;
    AppendUtf8(typed, ch);
    InsertTyped(s, typed);
    return 0;
}

LRESULT PressKey(RichEditState& s, UINT vk) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (ctrl) {
        switch (vk) {
            case 'A':
                // Includes the final mark, unlike the caret keys, which stop before it.
                SetSelection(s, 0, s.Length());
                return 0;
            case 'C':
                CopySelection(s);
                return 0;
            case 'X':
                CutSelection(s);
                return 0;
            case 'V':
                PasteClipboard(s);
                return 0;
            case 'Z':
                if (!IsReadOnly(s)) UndoStep(s);
                return 0;
            case 'Y':
                if (!IsReadOnly(s)) RedoStep(s);
                return 0;
            // Other keys go on below, so that Ctrl with arrows, Home or End reaches MoveCaret.
            default:
                break;
        }
    }
    if (vk == VK_DELETE) {
        if (IsReadOnly(s)) return 0;
        const CHARRANGE r = s.Selection();
        if (r.cpMin != r.cpMax) {
            PushUndo(s);
            ReplaceSelectionByText(s, "");
        } else if (r.cpMin < s.Length() - 1) {  // the final mark stays
            DeleteRange(s, r.cpMin, r.cpMin + 1);
        }
        return 0;
    }
    MoveCaret(s, vk, shift, ctrl);
    return 0;
}

void CopySelection(RichEditState& s) {
    const CHARRANGE r = s.Selection();
    if (r.cpMin == r.cpMax) return;
    // Both clipboard formats are made from the same snapped range and so hold the same content.
    const auto [from, to] = SnapStoryRange(s.doc, r.cpMin, r.cpMax);
    SetClipboardContents(StoryRangeText(s.doc, from, to), WriteRichRtfRange(s.doc, from, to));
}

void CutSelection(RichEditState& s) {
    const CHARRANGE r = s.Selection();
    if (IsReadOnly(s) || r.cpMin == r.cpMax) return;
    // Copied first, since the replacement removes the text.
    CopySelection(s);
    PushUndo(s);
    ReplaceSelectionByText(s, "");
}

void PasteClipboard(RichEditState& s) {
    if (IsReadOnly(s)) return;
    const std::string rtf = GetClipboardRtf();
    // RTF is preferred and brings its own formats; plain text takes the typing format.
    if (!rtf.empty()) {
        PushUndo(s);
        ReplaceSelection(s, ReadRtf(rtf));
        return;
    }
    const std::string text = GetClipboardText();
    if (text.empty()) return;
    PushUndo(s);
    ReplaceSelectionByText(s, text);
}

void ClearSelection(RichEditState& s) {
    const CHARRANGE r = s.Selection();
    if (IsReadOnly(s) || r.cpMin == r.cpMax) return;
    PushUndo(s);
    ReplaceSelectionByText(s, "");
}

BOOL UndoStep(RichEditState& s) {
    if (s.undo.empty()) return FALSE;
    // Pushed directly, as PushUndo would clear the redo steps. Each undo or redo moves one step
    // between the two lists, so their total stays the same.
    s.redo.push_back(RichEditSnapshot{s.doc, s.anchor, s.active});
    RichEditSnapshot snapshot = std::move(s.undo.back());
    s.undo.pop_back();
    Restore(s, std::move(snapshot));
    return TRUE;
}

BOOL RedoStep(RichEditState& s) {
    if (s.redo.empty()) return FALSE;
    s.undo.push_back(RichEditSnapshot{s.doc, s.anchor, s.active});
    RichEditSnapshot snapshot = std::move(s.redo.back());
    s.redo.pop_back();
    Restore(s, std::move(snapshot));
    return TRUE;
}

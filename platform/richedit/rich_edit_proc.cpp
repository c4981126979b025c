// The class procedure of "RICHEDIT50W": the control's messages on its per-window state.
#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/richedit/rich_edit_state.h"
#include "platform/richedit/rich_rtf_writer.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/font.h"
#include "platform/ui/system_metrics.h"
#include "platform/win/utf8.h"

namespace {

// A map keeps its elements in place when others are added or erased, so references to one window's
// state survive messages that create or destroy other windows.
std::map<HWND, RichEditState>& RichEditStates() {
    // Never destroyed: windows of other libraries may go away after the statics.
    static auto& states = *new std::map<HWND, RichEditState>;
    return states;
}

constexpr LONG kStreamBlock = 4096;
constexpr int kWheelDelta = 120;

COLORREF Background(const RichEditState& s) {
    return s.systemBackground ? GetSysColor(COLOR_WINDOW) : s.background;
}

// Collects what the callback hands over, block by block, until it gives nothing, reports
// an error or the data would pass the limit.
std::string ReadStream(EDITSTREAM& stream) {
    std::string data;
    BYTE buffer[kStreamBlock];
    stream.dwError = 0;
    for (;;) {
        LONG given = 0;
        const DWORD error = stream.pfnCallback(stream.dwCookie, buffer, kStreamBlock, &given);
        // Bytes delivered together with an error are dropped; the blocks read before it are kept.
        if (error) {
            stream.dwError = error;
            break;
        }
        if (given <= 0) break;
        // A callback may claim more than the buffer holds; without the cap, append would read past
        // its end.
        given = std::min(given, kStreamBlock);
        // Checked before appending, so the block that would cross the limit is left out whole and
        // the data never exceeds it.
        if (data.size() + static_cast<std::size_t>(given) > kRichEditStreamLimit) {
            stream.dwError = kRichEditStreamTooLong;
            break;
        }
        data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(given));
    }
    return data;
}

// Takes the window rather than its state, because the state can vanish while the callback runs.
// The result is the number of bytes read, even when the window is gone and nothing is inserted.
LRESULT StreamIn(HWND h, WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback || !(format & (SF_TEXT | SF_RTF))) return 0;
    const std::string data = ReadStream(*stream);
    // The callback may have destroyed the window.
    RichEditState* s = FindRichEditState(h);
    if (!s || !IsWindow(h)) return static_cast<LRESULT>(data.size());
    // SF_RTF alone is not enough: data that does not look like RTF is inserted as plain text.
    const bool rtf = (format & SF_RTF) && IsRtf(data);
    if (format & SFF_SELECTION) {
        // Streaming into the selection can be undone; replacing the whole document empties the
        // undo history instead.
        PushUndo(*s);
        if (rtf)
            ReplaceSelection(*s, ReadRtf(data));
        else
            ReplaceSelectionByText(*s, data);
    } else {
        ForgetUndo(*s);
        ReplaceDocument(*s, rtf ? ReadRtf(data) : PlainTextDocument(*s, data));
    }
    return static_cast<LRESULT>(data.size());
}

// Hands the text over in blocks until the callback takes nothing or reports an error.
LRESULT StreamOut(const RichEditState& s, WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback || !(format & (SF_TEXT | SF_RTF))) return 0;
    const CHARRANGE r = s.Selection();
    const bool selection = (format & SFF_SELECTION) != 0;
    // The whole output is built before the first callback, and s is not used after that, so a
    // callback that edits or destroys the control does not disturb the loop.
    std::string data;
    if (format & SF_RTF)
        data = selection ? WriteRichRtfRange(s.doc, r.cpMin, r.cpMax) : WriteRichRtf(s.doc);
    else
        data = selection ? StoryRangeText(s.doc, r.cpMin, r.cpMax) : StoryText(s.doc);
    stream->dwError = 0;
    std::size_t at = 0;
    BYTE buffer[kStreamBlock];
    while (at < data.size()) {
        // 10000 bytes go out as 4096, 4096 and 1808 when the callback takes everything it is
        // offered.
        const LONG n = static_cast<LONG>(std::min<std::size_t>(kStreamBlock, data.size() - at));
        std::memcpy(buffer, data.data() + at, static_cast<std::size_t>(n));
        LONG taken = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, buffer, n, &taken);
        if (error) {
            stream->dwError = error;
            break;
        }
        if (taken <= 0) break;
        // Advances only by what was taken, so the rest of a partly taken block is offered again. A
        // claim above n is capped, which keeps at within the data.
        at += static_cast<std::size_t>(std::min(taken, n));
    }
    return static_cast<LRESULT>(at);
}

// lParam points to a std::string, not to a character buffer, so no size is passed in and nothing
// is cut off. The length is returned even when the pointer is null.
LRESULT CopyTextOut(const std::string& text, LPARAM lParam) {
    if (auto* out = reinterpret_cast<std::string*>(lParam)) *out = text;
    return static_cast<LRESULT>(text.size());
}

LRESULT TextLengthEx(const RichEditState& s, const GETTEXTLENGTHEX* how) {
    // The story's final mark is not counted. For two paragraphs "ab" and "cd" the story has 6
    // positions, so this gives 5, and 6 with GTL_USECRLF.
    const LONG positions = s.Length() - 1;
    if (!how || !(how->flags & GTL_USECRLF)) return positions;
    // Every paragraph end but the final mark becomes two characters.
    LONG marks = 0;
    for (char c : StoryText(s.doc)) marks += c == '\r' ? 1 : 0;
    return positions + marks;
}

WORD SelectionType(const RichEditState& s) {
    const CHARRANGE r = s.Selection();
    if (r.cpMin == r.cpMax) return SEL_EMPTY;
    if (r.cpMax - r.cpMin == 1) {
        // A single selected position may be an embedded object, which stands in the story as
        // U+FFFC. The bounds check covers a selection at or past the end of the characters.
        const std::u32string chars = StoryCharacters(s.doc);
        if (static_cast<std::size_t>(r.cpMin) < chars.size() &&
            chars[static_cast<std::size_t>(r.cpMin)] == U'\uFFFC')
            return SEL_OBJECT;
        return SEL_TEXT;
    }
    return SEL_TEXT | SEL_MULTICHAR;
}

void NotifySelectionChange(RichEditState& s) {
    SELCHANGE change;
    change.chrg = s.Selection();
    change.seltyp = SelectionType(s);
    NotifyParent(s.window, EN_SELCHANGE, &change.nmhdr);
}

RECT FormatRect(const RichEditState& s) {
    RECT client;
    GetClientRect(s.window, &client);
    // Without insets the text uses the whole client area. Otherwise the stored distances are
    // applied to the present client size, so the result changes with the window.
    if (!s.rectInsets) return client;
    const RECT& in = *s.rectInsets;
    return RECT{client.left + in.left, client.top + in.top, client.right - in.right,
                client.bottom - in.bottom};
}

// The rectangle is kept as distances from the client edges, so that it follows resizing.
void SetFormatRect(RichEditState& s, WPARAM relative, const RECT* rect) {
    if (!rect) {
        s.rectInsets.reset();
        return;
    }
    RECT target = *rect;
    // With 1 the values are offsets to the present rectangle: {5, 0, -5, 0} on {10, 10, 190, 90}
    // gives {15, 10, 185, 90}.
    if (relative == 1) {
        const RECT now = FormatRect(s);
        target = RECT{now.left + rect->left, now.top + rect->top, now.right + rect->right,
                      now.bottom + rect->bottom};
    }
    RECT client;
    GetClientRect(s.window, &client);
    // In a 200 by 100 client area, {10, 10, 190, 90} is stored as 10 on each side; after growing
    // to 300 by 150, FormatRect gives {10, 10, 290, 140}.
    s.rectInsets = RECT{target.left - client.left, target.top - client.top, client.right - target.right,
                        client.bottom - target.bottom};
}

int ZoomPercent(const RichEditState& s) {
    // 0/0 means no zoom and reads as 100; the test also keeps the division below from a zero
    // denominator.
    if (s.zoomNumerator <= 0 || s.zoomDenominator <= 0) return 100;
    // Adding half the denominator rounds to the nearest percent: 2/3 gives (200 + 1) / 3 = 67. The
    // product is taken in long long so that a large numerator cannot overflow an int.
    return static_cast<int>((static_cast<long long>(s.zoomNumerator) * 100 + s.zoomDenominator / 2) /
                            s.zoomDenominator);
}

// Ratios strictly between 1/64 and 64, or 0/0 for none.
bool ValidZoom(long long numerator, long long denominator) {
    if (numerator == 0 && denominator == 0) return true;
    // Cross-multiplying keeps the comparison exact where integer division would round. 1/64 fails
    // as 64 > 64 is false, while 2/127 passes as 128 > 127.
    return numerator > 0 && denominator > 0 && numerator * 64 > denominator && numerator < denominator * 64;
}

LRESULT OnMouseWheel(RichEditState& s, WPARAM wParam) {
    const auto flags = LOWORD(wParam);
    // The high word is signed, so turning the wheel back gives negative notches. Division drops
    // fractions: a movement below 120 gives 0 and is ignored.
    const int notches = static_cast<short>(HIWORD(wParam)) / kWheelDelta;
    if (!(flags & MK_CONTROL) || notches == 0) return 0;
    // Each notch is ten percentage points, so 240 at 100% leads to 120%. The bounds are the lowest
    // and highest whole percentages that ValidZoom accepts over 100: 2 * 64 > 100 and 6399 < 6400.
    const int percent = std::clamp(ZoomPercent(s) + 10 * notches, 2, 6399);
    s.zoomNumerator = percent;
    s.zoomDenominator = 100;
    InvalidateRect(s.window, nullptr, TRUE);
    return 0;
}

// The window font becomes the default character format.
void TakeWindowFont(RichEditState& s, HFONT font) {
    LOGFONT lf;
    if (!font || !GetObject(font, sizeof lf, &lf)) return;
    // The name may fill its array without a terminating zero, so its length is bounded by the
    // array.
    const std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
    if (!face.empty()) {
        s.defaultFormat.face = face;
        s.defaultFormat.charset = lf.lfCharSet == SYMBOL_CHARSET ? 2 : 0;
    }
    // Pixels at 96 dots per inch to half points.
    const long long pixels = lf.lfHeight < 0 ? -static_cast<long long>(lf.lfHeight) : lf.lfHeight;
    if (pixels > 0)
        s.defaultFormat.size = static_cast<int>(std::clamp<long long>((pixels * 144 + 48) / 96, 1, 3276));
    s.defaultFormat.bold = lf.lfWeight >= 600;
    s.defaultFormat.italic = lf.lfItalic != 0;
}

// A selection message: a negative start keeps only the caret, a negative end is the end of
// the story (0, -1 selects everything); the selection runs from its lower to its higher end.
void Select(RichEditState& s, LONG from, LONG to) {
    // A negative start wins over any end, so (-1, 5) only drops the selection. With both values
    // non-negative, (8, 3) selects 3 to 8.
    if (from < 0) return SetSelection(s, -1, -1);
    if (to < 0) return SetSelection(s, from, -1);
    SetSelection(s, std::min(from, to), std::max(from, to));
}

LRESULT SetTextEx(RichEditState& s, const SETTEXTEX* how, const char* text) {
    // A null text is treated as empty, which clears the document or the selection; null options
    // mean ST_DEFAULT.
    const std::string_view t = text ? text : "";
    const DWORD flags = how ? how->flags : ST_DEFAULT;
    // The undo step must be recorded, or the history dropped, before the document changes.
    if (flags & ST_KEEPUNDO)
        PushUndo(s);
    else
        ForgetUndo(s);
    if (!(flags & ST_SELECTION)) {
        ReplaceDocument(s, IsRtf(t) ? ReadRtf(t) : PlainTextDocument(s, t));
        return 1;
    }
    // The start is read before the replacement moves the selection. The answer is how far the
    // active end then lies beyond it: from 4 to 9 gives 5. Replacing the whole document answers 1
    // instead.
    const LONG start = SnapStoryRange(s.doc, s.Selection().cpMin, s.Selection().cpMax).first;
    if (IsRtf(t))
        ReplaceSelection(s, ReadRtf(t));
    else
        ReplaceSelectionByText(s, t);
    return std::max<LONG>(0, s.active - start);
}

// The text and the selection.
std::optional<LRESULT> HandleTextMessage(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // The window's name becomes the first text, always as plain text.
            ReplaceDocument(s, PlainTextDocument(s, cs ? cs->lpszName : std::string()));
            return 0;
        }
        case WM_SETTEXT:
            ForgetUndo(s);
            // RTF source sent here shows up as literal text; EM_SETTEXTEX is the message that
            // looks for RTF.
            ReplaceDocument(s, PlainTextDocument(s, lParam ? reinterpret_cast<const char*>(lParam) : ""));
            return TRUE;
        case WM_GETTEXT:
            return CopyTextOut(StoryText(s.doc), lParam);
        case WM_GETTEXTLENGTH:
            // Counts bytes of the stored string, matching what WM_GETTEXT returns.
            // EM_GETTEXTLENGTHEX counts story positions, so the two differ once the text has
            // characters of several bytes.
            return static_cast<LRESULT>(StoryText(s.doc).size());
        case EM_GETTEXTLENGTHEX:
            return TextLengthEx(s, reinterpret_cast<const GETTEXTLENGTHEX*>(wParam));
        case EM_EXGETSEL:
            if (auto* out = reinterpret_cast<CHARRANGE*>(lParam)) *out = s.Selection();
            return 0;
        case EM_EXSETSEL:
            if (const auto* in = reinterpret_cast<const CHARRANGE*>(lParam)) Select(s, in->cpMin, in->cpMax);
            return s.Selection().cpMax;
        case EM_GETSEL: {
            const CHARRANGE r = s.Selection();
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(r.cpMin);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(r.cpMax);
            // The packed result has 16 bits for each end. A selection ending at 70000 does not fit
            // and gives -1, but the two pointers still receive the full values.
            return r.cpMax > 0xFFFF ? -1 : MAKELPARAM(static_cast<WORD>(r.cpMin), static_cast<WORD>(r.cpMax));
        }
        case EM_SETSEL:
            // Going through INT_PTR turns an unsigned wParam back into a signed number, so that -1
            // reaches Select as negative.
            Select(s, static_cast<LONG>(static_cast<INT_PTR>(wParam)), static_cast<LONG>(lParam));
            return 0;
        case EM_REPLACESEL:
            // wParam says whether the replacement can be undone; if not, earlier steps are dropped
            // too, as they describe a document that no longer exists.
            if (wParam)
                PushUndo(s);
            else
                ForgetUndo(s);
            ReplaceSelectionByText(s, lParam ? reinterpret_cast<const char*>(lParam) : "");
            return 0;
        case EM_SETTEXTEX:
            return SetTextEx(s, reinterpret_cast<const SETTEXTEX*>(wParam),
                             reinterpret_cast<const char*>(lParam));
        default:
            return std::nullopt;
    }
}

// How the control shows and streams its text, and what it reports.
std::optional<LRESULT> HandleViewMessage(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND h = s.window;
    switch (message) {
        case EM_SETREADONLY: {
            // Only the ES_READONLY bit changes; the other style bits and the extended style are
            // passed back as they were.
            const DWORD style = wParam ? GetWindowStyle(h) | ES_READONLY : GetWindowStyle(h) & ~ES_READONLY;
            SetWindowStyle(h, style, GetWindowExStyle(h));
            return TRUE;
        }
        case EM_SETBKGNDCOLOR: {
            // Read before the change, since the answer is the colour in effect until now.
            // Switching to the system colour leaves s.background as it is.
            const COLORREF previous = Background(s);
            s.systemBackground = wParam != 0;
            if (!wParam) s.background = static_cast<COLORREF>(lParam);
            InvalidateRect(h, nullptr, TRUE);
            return static_cast<LRESULT>(previous);
        }
        case EM_STREAMIN:
            return StreamIn(h, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case EM_STREAMOUT:
            return StreamOut(s, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case EM_GETCHARFORMAT:
            return lParam ? GetCharFormat(s, wParam, *reinterpret_cast<CHARFORMAT2*>(lParam)) : 0;
        case EM_SETCHARFORMAT:
            return lParam ? SetCharFormat(s, wParam, *reinterpret_cast<const CHARFORMAT2*>(lParam)) : FALSE;
        case EM_GETPARAFORMAT: {
            if (!lParam) return 0;
            const CHARRANGE r = s.Selection();
            return DescribeParaFormat(s, r.cpMin, r.cpMax, *reinterpret_cast<PARAFORMAT2*>(lParam));
        }
        case EM_SETPARAFORMAT: {
            if (!lParam) return FALSE;
            const CHARRANGE r = s.Selection();
            return SetParaFormat(s, r.cpMin, r.cpMax, *reinterpret_cast<const PARAFORMAT2*>(lParam));
        }
        case EM_GETZOOM:
            if (wParam) *reinterpret_cast<int*>(wParam) = s.zoomNumerator;
            if (lParam) *reinterpret_cast<int*>(lParam) = s.zoomDenominator;
            return TRUE;
        case EM_SETZOOM: {
            const auto numerator = static_cast<long long>(static_cast<INT_PTR>(wParam));
            const auto denominator = static_cast<long long>(lParam);
            // A refused ratio leaves the present zoom untouched. 0/0 is accepted and stored as
            // such, so EM_GETZOOM reports zeros while ZoomPercent takes it as 100.
            if (!ValidZoom(numerator, denominator)) return FALSE;
            s.zoomNumerator = static_cast<int>(numerator);
            s.zoomDenominator = static_cast<int>(denominator);
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case EM_LIMITTEXT:
        case EM_EXLIMITTEXT: {
            // 0 asks for the usual 64K characters; larger values than a LONG holds mean no limit.
            const auto chars = static_cast<std::uintptr_t>(message == EM_LIMITTEXT ? wParam : lParam);
            s.textLimit = chars == 0 ? 65536 : static_cast<LONG>(std::min<std::uintptr_t>(chars, INT_MAX));
            return 0;
        }
        case EM_GETLIMITTEXT:
            return s.textLimit;
        case EM_SETTARGETDEVICE:
            s.targetDevice = reinterpret_cast<HDC>(wParam);
            s.targetLineWidth = static_cast<LONG>(lParam);
            return TRUE;
        case EM_SETEVENTMASK: {
            const DWORD previous = s.eventMask;
            s.eventMask = static_cast<DWORD>(lParam);
            return static_cast<LRESULT>(previous);
        }
        case EM_GETEVENTMASK:
            return static_cast<LRESULT>(s.eventMask);
        case EM_GETRECT:
            if (auto* out = reinterpret_cast<RECT*>(lParam)) *out = FormatRect(s);
            return 0;
        case EM_SETRECT:
        case EM_SETRECTNP:
            SetFormatRect(s, wParam, reinterpret_cast<const RECT*>(lParam));
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        default:
            return std::nullopt;
    }
}

// Undo, the clipboard, typing and the mouse.
std::optional<LRESULT> HandleEditMessage(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND h = s.window;
    switch (message) {
        case EM_CANUNDO:
            return s.undo.empty() ? FALSE : TRUE;
        case EM_CANREDO:
            return s.redo.empty() ? FALSE : TRUE;
        case EM_UNDO:
        case WM_UNDO:
            return UndoStep(s);
        case EM_REDO:
            return RedoStep(s);
        case EM_EMPTYUNDOBUFFER:
            ForgetUndo(s);
            return 0;
        case WM_CUT:
            CutSelection(s);
            return 0;
        case WM_COPY:
            CopySelection(s);
            return 0;
        case WM_PASTE:
            PasteClipboard(s);
            return 0;
        case WM_CLEAR:
            ClearSelection(s);
            return 0;
        case EM_CANPASTE:
            // Either clipboard format is enough, but a read-only control never accepts a paste.
            return !IsReadOnly(s) && (!GetClipboardRtf().empty() || !GetClipboardText().empty());
        case EM_SELECTIONTYPE:
            return SelectionType(s);
        case EM_SETOLECALLBACK:
            return SetOleCallback(s, reinterpret_cast<IRichEditOleCallback*>(lParam));
        case EM_GETOLEINTERFACE:
            return GetOleInterface(s, reinterpret_cast<IRichEditOle**>(lParam));
        case WM_CHAR:
            return TypeCharacter(s, static_cast<UINT>(wParam));
        case WM_KEYDOWN:
            return PressKey(s, static_cast<UINT>(wParam));
        case WM_MOUSEWHEEL:
            return OnMouseWheel(s, wParam);
        case WM_LBUTTONDOWN:
            SetFocus(h);
            return 0;
        case WM_SETFONT:
            // This changes only the default format kept in the state; the message then still goes
            // to DefWindowProc for its usual handling.
            TakeWindowFont(s, reinterpret_cast<HFONT>(wParam));
            return DefWindowProc(h, message, wParam, lParam);
        case WM_GETDLGCODE:
            return EditDlgCode(h, lParam);
        default:
            return std::nullopt;
    }
}

// An empty optional means the message is not that handler's, while 0 is a real answer and ends the
// search. A handler that answers may have destroyed the window, so s must not be used after that;
// one that declines has done nothing, so s is still good for the next.
LRESULT Handle(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    for (auto* handler : {HandleTextMessage, HandleViewMessage, HandleEditMessage}) {
        if (const std::optional<LRESULT> result = handler(s, message, wParam, lParam)) return *result;
    }
    return DefWindowProc(s.window, message, wParam, lParam);
}

}  // namespace

// The pointer stays valid until the window's WM_NCDESTROY erases the entry. Code that calls out to
// a container must look it up again afterwards.
RichEditState* FindRichEditState(HWND h) {
    auto it = RichEditStates().find(h);
    return it == RichEditStates().end() ? nullptr : &it->second;
}

LRESULT RichEditClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the lookup below, which would create a fresh state for a dying window. OLE
    // references are released while the entry still exists, so container code called by a release
    // still finds the state.
    if (message == WM_NCDESTROY) {
        if (RichEditState* s = FindRichEditState(h)) ReleaseOle(*s);
        RichEditStates().erase(h);
        return DefWindowProc(h, message, wParam, lParam);
    }
    // The first message a window receives creates its state here, so WM_CREATE needs no set-up of
    // its own.
    RichEditState& s = RichEditStates()[h];
    s.window = h;
    // A copy is needed for the comparison, as the handler changes the selection in place.
    const CHARRANGE before = s.Selection();
    const LRESULT result = Handle(s, message, wParam, lParam);
    // Any change of the selection is told, whatever caused it.
    RichEditState* after = FindRichEditState(h);
    // s may be gone by now, hence the new lookup. The parent is told only if it asked through
    // ENM_SELCHANGE and the range really differs; setting the same selection again stays silent.
    if (after && IsWindow(h) && (after->eventMask & ENM_SELCHANGE) && !(after->Selection() == before))
        NotifySelectionChange(*after);
    return result;
}

// The pointer leads into the live state: later messages change what it shows, and it dangles once
// the window is destroyed.
const RichDocument* GetRichEditDocument(HWND window) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    return s ? &s->doc : nullptr;
}

COLORREF GetRichEditBackgroundColor(HWND window) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    return s ? Background(*s) : GetSysColor(COLOR_WINDOW);
}

RichEditInfo GetRichEditInfo(HWND window) {
    RichEditInfo info;
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    // For a window that has no state the caller gets the default values of RichEditInfo.
    if (!s) return info;
    info.eventMask = s->eventMask;
    info.zoomNumerator = s->zoomNumerator;
    info.zoomDenominator = s->zoomDenominator;
    info.formatRect = FormatRect(*s);
    info.targetLineWidth = s->targetLineWidth;
    info.textLimit = s->textLimit;
    info.undoSteps = s->undo.size();
    info.redoSteps = s->redo.size();
    info.oleCallback = s->callback != nullptr;
    info.storages = s->storages.size();
    return info;
}

BOOL GetRichEditCharFormat(HWND window, LONG from, LONG to, CHARFORMAT2& format) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    // On FALSE the caller's format is left untouched. A valid window describes the range from..to,
    // which need not be the selection, and the selection does not move.
    if (!s) return FALSE;
    DescribeCharFormat(*s, from, to, format);
    return TRUE;
}

BOOL GetRichEditParaFormat(HWND window, LONG from, LONG to, PARAFORMAT2& format) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    if (!s) return FALSE;
    DescribeParaFormat(*s, from, to, format);
    return TRUE;
}

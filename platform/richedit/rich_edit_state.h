// Internal records of the RichEdit control, shared by the library's sources only: the
// state the class procedure keeps per window and the operations its messages share.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rich_edit_ole.h"
#include "platform/richedit/rich_edit_types.h"
#include "platform/richedit/rich_story.h"
#include "platform/ui/rich_text.h"

// A character format by its values rather than by table indexes, so that it can move
// between documents (the default and insertion formats, CHARFORMAT2).
struct RichCharValue {
    std::string face;
    int charset = 0;
    int size = 20;  // half points
    bool bold = false, italic = false;
    RichUnderline underline = RichUnderlineNone;
    int script = 0;
    bool hidden = false;
    std::optional<COLORREF> color, back;  // none: automatic
    bool operator==(const RichCharValue&) const = default;
};

// A new control's default format: Arial, 10 points.
inline RichCharValue DefaultCharValue() {
    RichCharValue v;
    v.face = "Arial";
    return v;
}

RichCharValue CharValueOf(const RichDocument& doc, const RichCharFormat& format);
// The format in the document's tables (entries are added as needed).
RichCharFormat CharFormatFor(RichDocument& doc, const RichCharValue& value);

struct RichEditSnapshot {
    RichDocument doc;
    LONG anchor = 0, active = 0;
};

class RichEditOleObject;

struct RichEditState {
    HWND window = nullptr;
    RichDocument doc;
    LONG anchor = 0, active = 0;  // the selection: where it started and its moving end
    RichCharValue defaultFormat = DefaultCharValue();
    std::optional<RichCharFormat> insertion;  // set on an empty selection, used by typing
    bool systemBackground = true;
    COLORREF background = 0;
    DWORD eventMask = 0;
    int zoomNumerator = 0, zoomDenominator = 0;
    std::optional<RECT> rectInsets;  // the formatting rectangle's distances from the client edges
    HDC targetDevice = nullptr;
    LONG targetLineWidth = 0;
    LONG textLimit = 32767;
    std::vector<RichEditSnapshot> undo, redo;
    bool typing = false;  // the last undo step is typing that goes on at typingCaret
    LONG typingCaret = -1;
    IRichEditOleCallback* callback = nullptr;
    std::vector<IStorage*> storages;
    RichEditOleObject* ole = nullptr;

    CHARRANGE Selection() const { return {std::min(anchor, active), std::max(anchor, active)}; }
    LONG Length() const { return StoryLength(doc); }
};

RichEditState* FindRichEditState(HWND window);
LRESULT RichEditClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// The Rich Textbox's document on this model (rich_textbox_document.cpp).
std::unique_ptr<RichTextboxDocument> MakeRichTextboxDocument();

// ---- Editing (rich_edit_editing.cpp) -------------------------------------------------

// Clamps to the story; -1 as the end stands for the end of the story, a negative start
// for no selection (the caret stays at the selection's end).
void SetSelection(RichEditState& s, LONG anchor, LONG active);
void SetCaret(RichEditState& s, LONG caret);
// Remembers the state for undo (and forgets what could be redone).
void PushUndo(RichEditState& s);
void ForgetUndo(RichEditState& s);
// The format new text at the selection takes: the insertion format, else that of the
// first selected character, of the character before the caret, of the text before an
// empty paragraph, else the default format.
RichCharValue TypingValue(const RichEditState& s);
// The same for any range, without the insertion format.
RichCharValue TextValueAt(const RichEditState& s, LONG from, LONG to);
RichCharFormat TypingFormat(RichEditState& s);
// Replaces the selection; the caret ends behind the new content. Objects in the content
// ask the callback for storage first.
void ReplaceSelection(RichEditState& s, RichDocument content);
void ReplaceSelectionByText(RichEditState& s, std::string_view text);
// A new document; the caret at its end.
void ReplaceDocument(RichEditState& s, RichDocument doc);
// Plain text in the default format.
RichDocument PlainTextDocument(const RichEditState& s, std::string_view text);
// Whether the text is RTF ("{\rtf").
bool IsRtf(std::string_view text);
// The word around a position: [start, end), empty when the position is not inside one.
std::pair<LONG, LONG> WordAround(const RichEditState& s, LONG position);
bool IsWordCharacter(char32_t c, bool symbol);

LRESULT TypeCharacter(RichEditState& s, UINT ch);
LRESULT PressKey(RichEditState& s, UINT vk);
void CopySelection(RichEditState& s);
void CutSelection(RichEditState& s);
void PasteClipboard(RichEditState& s);
void ClearSelection(RichEditState& s);
BOOL UndoStep(RichEditState& s);
BOOL RedoStep(RichEditState& s);
bool IsReadOnly(const RichEditState& s);

// ---- Formats (rich_edit_formats.cpp) -------------------------------------------------

DWORD DescribeCharFormat(const RichEditState& s, LONG from, LONG to, CHARFORMAT2& format);
DWORD GetCharFormat(const RichEditState& s, WPARAM flags, CHARFORMAT2& format);
BOOL SetCharFormat(RichEditState& s, WPARAM flags, const CHARFORMAT2& format);
DWORD DescribeParaFormat(const RichEditState& s, LONG from, LONG to, PARAFORMAT2& format);
BOOL SetParaFormat(RichEditState& s, LONG from, LONG to, const PARAFORMAT2& format);
// The built-in style (-1 normal, -2 heading 1 …) of a paragraph's style number.
int BuiltInStyleOf(const RichDocument& doc, int style);
// The style number of a built-in style, its entry added when missing.
int StyleNumberFor(RichDocument& doc, int builtIn);

// ---- Objects (rich_edit_ole.cpp) -----------------------------------------------------

// Asks the callback for storage for every object of the content, which will start at
// position `at`; objects it refuses are dropped.
void AdmitObjects(RichEditState& s, RichDocument& content, LONG at);
LRESULT SetOleCallback(RichEditState& s, IRichEditOleCallback* callback);
// The object interface of a window (text_object_model.cpp): made with one reference that
// the window holds; detached when the window goes.
RichEditOleObject* CreateRichEditOleObject(HWND window);
IRichEditOle* RichEditOleInterface(RichEditOleObject* object);
void DetachRichEditOleObject(RichEditOleObject* object);
LRESULT GetOleInterface(RichEditState& s, IRichEditOle** out);
// At the window's end: storages, callback and object interface let go.
void ReleaseOle(RichEditState& s);

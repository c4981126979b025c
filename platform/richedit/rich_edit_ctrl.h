// The RichEdit control (window class "RICHEDIT50W") and its class-library wrapper
// CRichEditCtrl. The control keeps its document (rich_document.h) in its class procedure,
// so a template control of the class works without a C++ object, and the wrapper's
// members only send messages.
//
// What it does: streaming RTF or plain text in (whole or into the selection) and out
// (rich_rtf_writer.h), EM_SETTEXTEX with plain text or RTF, window text with hidden text
// included, the selection with its EN_SELCHANGE notification, character formats (the
// attributes uniform over the selection, the insertion format of an empty selection, the
// default format, whole words) and paragraph formats, zoom, the formatting rectangle (kept
// at its distances from the client edges when the window is resized), target line width,
// text limit and event mask (stored), read-only (it rejects the user's typing, paste and
// cut, not the program's insertions), the clipboard (plain text and RTF), undo and redo of
// every change by snapshots, typing (characters, Enter, Tab, Backspace, Delete, arrows,
// Home, End, Ctrl+A/C/X/V/Z/Y), Ctrl+mouse-wheel zoom by 10 percentage points a notch, the
// OLE callback with storage for embedded objects and the text object model
// (rich_edit_ole.h, text_object_model.h). There is no layout: lines are paragraphs, and
// EN_MSGFILTER is not sent.
#pragma once

#include <cstddef>
#include <string>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rich_edit_ole.h"
#include "platform/richedit/rich_edit_types.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

// The error a stream reports when its data would pass the control's limit.
inline constexpr DWORD kRichEditStreamTooLong = 0x8007000E;
// The most bytes one stream-in reads.
inline constexpr std::size_t kRichEditStreamLimit = 64u << 20;
// Undo steps kept.
inline constexpr std::size_t kRichEditUndoLimit = 100;

// The control loads with the library; nothing to prepare.
inline BOOL AfxInitRichEdit2() {
    return TRUE;
}

// The document of a RichEdit window; none for other windows.
ZEV_API const RichDocument* GetRichEditDocument(HWND window);
// The background colour the window shows (the system's window colour until one is set).
ZEV_API COLORREF GetRichEditBackgroundColor(HWND window);

// What a RichEdit window holds besides its document (for tests).
struct RichEditInfo {
    DWORD eventMask = 0;
    int zoomNumerator = 0, zoomDenominator = 0;
    RECT formatRect;
    LONG targetLineWidth = 0;
    LONG textLimit = 0;
    std::size_t undoSteps = 0, redoSteps = 0;
    bool oleCallback = false;  // a callback is registered
    std::size_t storages = 0;  // storages held for embedded objects
};
ZEV_API RichEditInfo GetRichEditInfo(HWND window);
// The formats of a range as EM_GETCHARFORMAT / EM_GETPARAFORMAT would give them for that
// selection, without touching the selection. FALSE for a window that is no RichEdit.
ZEV_API BOOL GetRichEditCharFormat(HWND window, LONG from, LONG to, CHARFORMAT2& format);
ZEV_API BOOL GetRichEditParaFormat(HWND window, LONG from, LONG to, PARAFORMAT2& format);

class ZEV_API CRichEditCtrl : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // Returns the previous colour.
    COLORREF SetBackgroundColor(BOOL useSystemColor, COLORREF color);
    // Returns the number of bytes read or written.
    long StreamIn(int format, EDITSTREAM& stream);
    long StreamOut(int format, EDITSTREAM& stream);
    void GetSel(CHARRANGE& range) const;
    void GetSel(long& start, long& end) const;
    void SetSel(CHARRANGE& range);
    void SetSel(long start, long end);
    void ReplaceSel(const std::string& text, BOOL canUndo = FALSE);
    // In positions: paragraph ends count once, the final mark not at all.
    long GetTextLength() const;
    const RichDocument* GetDocument() const;

    DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;
    BOOL SetSelectionCharFormat(CHARFORMAT2& format);
    BOOL SetWordCharFormat(CHARFORMAT2& format);
    DWORD GetDefaultCharFormat(CHARFORMAT2& format) const;
    BOOL SetDefaultCharFormat(CHARFORMAT2& format);
    DWORD GetParaFormat(PARAFORMAT2& format) const;
    BOOL SetParaFormat(PARAFORMAT2& format);

    void LimitText(long chars = 0);
    long GetLimitText() const;
    BOOL SetTargetDevice(HDC dc, long lineWidth);
    DWORD GetEventMask() const;
    DWORD SetEventMask(DWORD mask);
    void GetRect(RECT* rect) const;
    void SetRect(const RECT* rect);

    BOOL CanUndo() const;
    BOOL CanRedo() const;
    BOOL Undo();
    BOOL Redo();
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();

    // A new reference the caller releases; none when the control offers no object interface.
    IRichEditOle* GetIRichEditOle() const;
    BOOL SetOLECallback(IRichEditOleCallback* callback);
};

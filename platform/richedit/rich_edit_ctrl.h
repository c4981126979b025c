// The RichEdit control (window class "RICHEDIT50W") and its class-library wrapper
// CRichEditCtrl. The control keeps its document in its class procedure, so a template
// control of the class works without a C++ object, and the wrapper's members only send
// messages. This is the control as far as the rich grid cell needs it: creation, the
// read-only flag (it rejects the user's typing, not the program's insertions), the window
// font, plain window text, streaming RTF or plain text in (whole or into the selection),
// the selection as character positions (rich_story.h), and a stored background colour.
// Typing knows characters, Enter, Backspace and Delete. Not yet: stream-out, character and
// paragraph formats, undo, the clipboard, selection notifications, the OLE callback and the
// text object model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/richedit/rich_document.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

using DWORD_PTR = std::uintptr_t;

inline constexpr UINT EM_EXGETSEL = WM_USER + 52;         // lParam: CHARRANGE*
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;         // lParam: const CHARRANGE*
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;    // wParam: system colour; lParam: COLORREF
inline constexpr UINT EM_STREAMIN = WM_USER + 73;         // wParam: SF_ flags; lParam: EDITSTREAM*
inline constexpr UINT EM_STREAMOUT = WM_USER + 74;        // not built yet: answers 0
inline constexpr UINT EM_GETTEXTLENGTHEX = WM_USER + 95;  // wParam: const GETTEXTLENGTHEX*

inline constexpr UINT SF_TEXT = 0x0001;
inline constexpr UINT SF_RTF = 0x0002;
inline constexpr UINT SFF_SELECTION = 0x8000;

inline constexpr DWORD GTL_DEFAULT = 0;
inline constexpr DWORD GTL_USECRLF = 1;

// Asked for up to `cb` bytes into `buffer`; reports how many it gave in *pcb. A non-zero
// answer is an error that ends the stream.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, BYTE* pbBuff, LONG cb, LONG* pcb);

struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

struct GETTEXTLENGTHEX {
    DWORD flags = GTL_DEFAULT;
    UINT codepage = 0;
};

// The error a stream reports when its data would pass the control's limit.
inline constexpr DWORD kRichEditStreamTooLong = 0x8007000E;
// The most bytes one stream-in reads.
inline constexpr std::size_t kRichEditStreamLimit = 64u << 20;

// The control loads with the library; nothing to prepare.
inline BOOL AfxInitRichEdit2() {
    return TRUE;
}

// The document of a RichEdit window; none for other windows.
ZEV_API const RichDocument* GetRichEditDocument(HWND window);
// The background colour the window shows (the system's window colour until one is set).
ZEV_API COLORREF GetRichEditBackgroundColor(HWND window);

class ZEV_API CRichEditCtrl : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // Returns the previous colour.
    COLORREF SetBackgroundColor(BOOL useSystemColor, COLORREF color);
    // Returns the number of bytes read.
    long StreamIn(int format, EDITSTREAM& stream);
    void GetSel(CHARRANGE& range) const;
    void GetSel(long& start, long& end) const;
    void SetSel(CHARRANGE& range);
    void SetSel(long start, long end);
    void ReplaceSel(const std::string& text, BOOL canUndo = FALSE);
    // In positions: paragraph ends count once, the final mark not at all.
    long GetTextLength() const;
    const RichDocument* GetDocument() const;
};

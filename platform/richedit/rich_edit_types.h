// The messages, notification codes, flags and records of the RichEdit control, with the
// platform's values. Records carry the fields the suite uses; their cbSize members are set
// to the sizes the suite passes (84 for CHARFORMAT2, 188 for PARAFORMAT2), not to a memory
// layout. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ui/messages.h"
#include "platform/ui/ui_types.h"

using DWORD_PTR = std::uintptr_t;
using SHORT = std::int16_t;
using LCID = DWORD;

// Messages.
inline constexpr UINT EM_CANPASTE = WM_USER + 50;
inline constexpr UINT EM_EXGETSEL = WM_USER + 52;         // lParam: CHARRANGE*
inline constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;      // lParam: the limit
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;         // lParam: const CHARRANGE*
inline constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;    // wParam: SCF_; lParam: CHARFORMAT2*
inline constexpr UINT EM_GETEVENTMASK = WM_USER + 59;     //
inline constexpr UINT EM_GETOLEINTERFACE = WM_USER + 60;  // lParam: IRichEditOle**
inline constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;    // lParam: PARAFORMAT2*
inline constexpr UINT EM_SELECTIONTYPE = WM_USER + 66;    //
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;    // wParam: system colour; lParam: COLORREF
inline constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;    // wParam: SCF_; lParam: const CHARFORMAT2*
inline constexpr UINT EM_SETEVENTMASK = WM_USER + 69;     // lParam: ENM_ flags
inline constexpr UINT EM_SETOLECALLBACK = WM_USER + 70;   // lParam: IRichEditOleCallback*
inline constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;    // lParam: const PARAFORMAT2*
inline constexpr UINT EM_SETTARGETDEVICE = WM_USER + 72;  // wParam: HDC; lParam: line width (twips)
inline constexpr UINT EM_STREAMIN = WM_USER + 73;         // wParam: SF_ flags; lParam: EDITSTREAM*
inline constexpr UINT EM_STREAMOUT = WM_USER + 74;        // wParam: SF_ flags; lParam: EDITSTREAM*
inline constexpr UINT EM_REDO = WM_USER + 84;
inline constexpr UINT EM_CANREDO = WM_USER + 85;
inline constexpr UINT EM_GETTEXTLENGTHEX = WM_USER + 95;  // wParam: const GETTEXTLENGTHEX*
inline constexpr UINT EM_SETTEXTEX = WM_USER + 97;        // wParam: const SETTEXTEX*; lParam: const char*
inline constexpr UINT EM_GETZOOM = WM_USER + 224;         // wParam: int* numerator; lParam: int* denominator
inline constexpr UINT EM_SETZOOM = WM_USER + 225;         // wParam: numerator; lParam: denominator

// Notifications (WM_NOTIFY to the parent).
inline constexpr UINT EN_MSGFILTER = 0x0700;
inline constexpr UINT EN_SELCHANGE = 0x0702;

// Event mask.
inline constexpr DWORD ENM_NONE = 0x00000000;
inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_KEYEVENTS = 0x00010000;
inline constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;

// Streams.
inline constexpr UINT SF_TEXT = 0x0001;
inline constexpr UINT SF_RTF = 0x0002;
inline constexpr UINT SFF_SELECTION = 0x8000;

inline constexpr DWORD GTL_DEFAULT = 0;
inline constexpr DWORD GTL_USECRLF = 1;

// EM_SETTEXTEX.
inline constexpr DWORD ST_DEFAULT = 0;
inline constexpr DWORD ST_KEEPUNDO = 1;
inline constexpr DWORD ST_SELECTION = 2;
inline constexpr DWORD ST_NEWCHARS = 4;
inline constexpr DWORD ST_UNICODE = 8;

// EM_GETCHARFORMAT / EM_SETCHARFORMAT.
inline constexpr WPARAM SCF_DEFAULT = 0x0000;
inline constexpr WPARAM SCF_SELECTION = 0x0001;
inline constexpr WPARAM SCF_WORD = 0x0002;
inline constexpr WPARAM SCF_ALL = 0x0004;

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_PROTECTED = 0x00000010;
inline constexpr DWORD CFM_LINK = 0x00000020;
inline constexpr DWORD CFM_SMALLCAPS = 0x00000040;
inline constexpr DWORD CFM_ALLCAPS = 0x00000080;
inline constexpr DWORD CFM_HIDDEN = 0x00000100;
inline constexpr DWORD CFM_OUTLINE = 0x00000200;
inline constexpr DWORD CFM_SHADOW = 0x00000400;
inline constexpr DWORD CFM_EMBOSS = 0x00000800;
inline constexpr DWORD CFM_IMPRINT = 0x00001000;
inline constexpr DWORD CFM_DISABLED = 0x00002000;
inline constexpr DWORD CFM_REVISED = 0x00004000;
inline constexpr DWORD CFM_REVAUTHOR = 0x00008000;
inline constexpr DWORD CFM_SUBSCRIPT = 0x00030000;  // subscript and superscript share one mask
inline constexpr DWORD CFM_SUPERSCRIPT = 0x00030000;
inline constexpr DWORD CFM_ANIMATION = 0x00040000;
inline constexpr DWORD CFM_STYLE = 0x00080000;
inline constexpr DWORD CFM_KERNING = 0x00100000;
inline constexpr DWORD CFM_SPACING = 0x00200000;
inline constexpr DWORD CFM_WEIGHT = 0x00400000;
inline constexpr DWORD CFM_UNDERLINETYPE = 0x00800000;
inline constexpr DWORD CFM_LCID = 0x02000000;
inline constexpr DWORD CFM_BACKCOLOR = 0x04000000;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_OFFSET = 0x10000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;

inline constexpr DWORD CFE_BOLD = 0x00000001;
inline constexpr DWORD CFE_ITALIC = 0x00000002;
inline constexpr DWORD CFE_UNDERLINE = 0x00000004;
inline constexpr DWORD CFE_HIDDEN = 0x00000100;
inline constexpr DWORD CFE_SUBSCRIPT = 0x00010000;
inline constexpr DWORD CFE_SUPERSCRIPT = 0x00020000;
inline constexpr DWORD CFE_AUTOBACKCOLOR = 0x04000000;
inline constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

inline constexpr BYTE CFU_UNDERLINENONE = 0;
inline constexpr BYTE CFU_UNDERLINE = 1;
inline constexpr BYTE CFU_UNDERLINEWAVE = 8;

// EM_GETPARAFORMAT / EM_SETPARAFORMAT.
inline constexpr DWORD PFM_STARTINDENT = 0x00000001;
inline constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
inline constexpr DWORD PFM_OFFSET = 0x00000004;
inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr DWORD PFM_TABSTOPS = 0x00000010;
inline constexpr DWORD PFM_NUMBERING = 0x00000020;
inline constexpr DWORD PFM_SPACEBEFORE = 0x00000040;
inline constexpr DWORD PFM_SPACEAFTER = 0x00000080;
inline constexpr DWORD PFM_LINESPACING = 0x00000100;
inline constexpr DWORD PFM_STYLE = 0x00000400;
inline constexpr DWORD PFM_NUMBERINGSTYLE = 0x00002000;
inline constexpr DWORD PFM_NUMBERINGTAB = 0x00004000;
inline constexpr DWORD PFM_NUMBERINGSTART = 0x00008000;
inline constexpr DWORD PFM_OFFSETINDENT = 0x80000000;

inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;
inline constexpr WORD PFA_JUSTIFY = 4;

inline constexpr WORD PFN_BULLET = 1;
inline constexpr WORD PFN_ARABIC = 2;
inline constexpr WORD PFN_LCLETTER = 3;
inline constexpr WORD PFN_UCLETTER = 4;
inline constexpr WORD PFN_LCROMAN = 5;
inline constexpr WORD PFN_UCROMAN = 6;

inline constexpr WORD PFNS_PAREN = 0x000;
inline constexpr WORD PFNS_PARENS = 0x100;
inline constexpr WORD PFNS_PERIOD = 0x200;
inline constexpr WORD PFNS_PLAIN = 0x300;
inline constexpr WORD PFNS_NONUMBER = 0x400;

inline constexpr int MAX_TAB_STOPS = 32;

// Selection types of SELCHANGE.
inline constexpr WORD SEL_EMPTY = 0x0000;
inline constexpr WORD SEL_TEXT = 0x0001;
inline constexpr WORD SEL_OBJECT = 0x0002;
inline constexpr WORD SEL_MULTICHAR = 0x0004;
inline constexpr WORD SEL_MULTIOBJECT = 0x0008;

// Asked for up to `cb` bytes (stream-in) or handed `cb` bytes (stream-out); reports in
// *pcb how many it gave or took. A non-zero answer is an error that ends the stream.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, BYTE* pbBuff, LONG cb, LONG* pcb);

struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
    friend bool operator==(const CHARRANGE&, const CHARRANGE&) = default;
};

struct GETTEXTLENGTHEX {
    DWORD flags = GTL_DEFAULT;
    UINT codepage = 0;
};

struct SETTEXTEX {
    DWORD flags = ST_DEFAULT;
    UINT codepage = 0;  // 0 and 1200 both mean the text as given (UTF-8)
};

struct CHARFORMAT2 {
    UINT cbSize = 84;
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;  // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {};  // at most 31 bytes
    WORD wWeight = 0;
    SHORT sSpacing = 0;
    COLORREF crBackColor = 0;
    LCID lcid = 0;
    DWORD dwReserved = 0;
    SHORT sStyle = 0;
    WORD wKerning = 0;
    BYTE bUnderlineType = 0;
    BYTE bAnimation = 0;
    BYTE bRevAuthor = 0;
    BYTE bReserved1 = 0;
};

struct PARAFORMAT2 {
    UINT cbSize = 188;
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;
    LONG dxStartIndent = 0;
    LONG dxRightIndent = 0;
    LONG dxOffset = 0;
    WORD wAlignment = 0;
    SHORT cTabCount = 0;
    LONG rgxTabs[MAX_TAB_STOPS] = {};
    LONG dySpaceBefore = 0;
    LONG dySpaceAfter = 0;
    LONG dyLineSpacing = 0;
    SHORT sStyle = 0;  // built-in styles: -1 normal, -2 heading 1 … -10 heading 9
    BYTE bLineSpacingRule = 0;
    BYTE bOutlineLevel = 0;
    WORD wShadingWeight = 0;
    WORD wShadingStyle = 0;
    WORD wNumberingStart = 0;
    WORD wNumberingStyle = 0;
    WORD wNumberingTab = 0;
    WORD wBorderSpace = 0;
    WORD wBorderWidth = 0;
    WORD wBorders = 0;
};

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = SEL_EMPTY;
};

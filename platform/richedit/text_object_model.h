// The part of the text object model the suite uses on a RichEdit control: the document
// (asked from the control's IRichEditOle), ranges of it with search, paragraph moves and
// selection, and the range's paragraph style. A range keeps its numbers; text changes
// elsewhere do not move it, and a position past the end counts as the end.
//
// A forward search in a non-empty range starts at the range's end, in an empty range at
// its position, so that repeated searches move on. Without tomMatchCase the search ignores
// the case of ASCII letters and the German umlauts; with tomMatchWord a match must stand
// between word boundaries; a negative count searches backwards from the range's start.
#pragma once

#include <string>

#include "platform/richedit/rich_edit_ole.h"
#include "platform/win/com_types.h"

inline constexpr long tomFalse = 0;
inline constexpr long tomTrue = -1;
inline constexpr long tomCharacter = 1;
inline constexpr long tomWord = 2;
inline constexpr long tomParagraph = 4;
inline constexpr long tomStory = 6;
inline constexpr long tomMatchWord = 2;
inline constexpr long tomMatchCase = 4;
inline constexpr long tomForward = 0x3FFFFFFF;
inline constexpr long tomBackward = -0x3FFFFFFF;
// Built-in paragraph styles.
inline constexpr long tomStyleNormal = -1;
inline constexpr long tomStyleHeading1 = -2;

inline constexpr IID IID_ITextDocument = {
    0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
inline constexpr IID IID_ITextRange = {
    0x8CC497C2, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
inline constexpr IID IID_ITextPara = {
    0x8CC497C4, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};

class ITextPara : public IUnknown {
public:
    virtual HRESULT GetStyle(long* style) = 0;
    // A built-in style (tomStyleNormal, heading levels below it) for the range's paragraphs.
    virtual HRESULT SetStyle(long style) = 0;

protected:
    ~ITextPara() = default;
};

class ITextRange : public IUnknown {
public:
    virtual HRESULT GetStart(long* start) = 0;
    virtual HRESULT GetEnd(long* end) = 0;
    virtual HRESULT SetRange(long anchor, long active) = 0;
    // The range's text, paragraph ends as "\r" (UTF-8).
    virtual HRESULT GetText(std::string* text) = 0;
    // S_OK and the found length, the range on the match; S_FALSE and 0, the range kept.
    virtual HRESULT FindText(const char* text, long count, long flags, long* length) = 0;
    // Units tomCharacter, tomWord, tomParagraph and tomStory; *delta: the units moved.
    virtual HRESULT MoveStart(long unit, long count, long* delta) = 0;
    virtual HRESULT MoveEnd(long unit, long count, long* delta) = 0;
    // Makes the range the control's selection.
    virtual HRESULT Select() = 0;
    virtual HRESULT GetPara(ITextPara** para) = 0;

protected:
    ~ITextRange() = default;
};

class ITextDocument : public IUnknown {
public:
    virtual HRESULT Range(long start, long end, ITextRange** range) = 0;

protected:
    ~ITextDocument() = default;
};

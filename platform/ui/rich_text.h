// The Rich Textbox control and its dispatch wrapper CRichText. The control is a window of
// class "RichTextbox" that records what it was given: the file it loaded (path and
// content), plain text set on it, its background colour and its selection. It is
// read-only for its users. What it shows is a document of the RichEdit model, which the
// RichEdit library (above this one) supplies through SetRichTextboxDocumentFactory when it
// is loaded; without it the control only records. Calls reach it by dispatch id, as on an
// ActiveX control: method 37 loads a file, 38 saves it, property -517 is the text, 8 and 5
// the selection start and length, -501 the background colour, -515 the window.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window.h"
#include "platform/win/export.h"

using VARTYPE = unsigned short;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;

// An automation value: an integer or a text.
struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    long long intVal = 0;
    std::string strVal;
    static VARIANT Int(VARTYPE type, long long v) { return VARIANT{type, v, {}}; }
    static VARIANT Text(std::string s) { return VARIANT{VT_BSTR, 0, std::move(s)}; }
};

using DISPID = long;
inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr DISPID DISPID_TEXT = -517;
inline constexpr DISPID DISPID_BACKCOLOR = -501;
inline constexpr DISPID DISPID_HWND = -515;

// One dispatch call as it travels to the control (ZUI_DISPATCH).
struct DispatchCall {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<VARIANT> args;
    VARIANT result;
    bool handled = false;
};

class ZEV_API CRichText : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // FALSE when the control does not know the id.
    BOOL InvokeHelper(DISPID id, WORD flags, const std::vector<VARIANT>& args, VARIANT* result = nullptr);
    VARIANT GetProperty(DISPID id);
    void SetProperty(DISPID id, const VARIANT& value);

    void SetBackColor(COLORREF color);
    COLORREF GetBackColor();
    HWND GetHWnd();
};

// The document a Rich Textbox shows.
class RichTextboxDocument {
public:
    virtual ~RichTextboxDocument() = default;
    // A file's bytes: RTF, or plain text when they are none.
    virtual void Load(std::string_view content) = 0;
    virtual void SetText(std::string_view text) = 0;
    // The plain text, paragraphs separated by "\r\n".
    virtual std::string Text() const = 0;
    virtual std::string Rtf() const = 0;
};
using RichTextboxDocumentFactory = std::unique_ptr<RichTextboxDocument> (*)();
ZEV_API void SetRichTextboxDocumentFactory(RichTextboxDocumentFactory factory);

// What the control holds now (for tests and the window-tree dump).
struct RichTextboxView {
    std::string loadedPath;
    std::string loadedContent;
    std::string text;       // the text last set through the Text property
    std::string shownText;  // the plain text of what the control shows
    COLORREF backColor = 0xFFFFFF;
    long selStart = 0;
    long selLength = 0;
    int loads = 0;
};
ZEV_API RichTextboxView GetRichTextboxView(HWND control);

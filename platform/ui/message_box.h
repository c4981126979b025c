// Message boxes. Every form the design code uses ends in one replaceable handler of the
// answer service, so that nothing ever blocks: tests install a handler that answers from
// a script; by default the box is printed to standard error as "[message] caption: text"
// and answered with its default button. Every box is recorded in the event log.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"
#include "platform/win/win_types.h"

// Button sets, icons and default buttons of the style word.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONHAND = MB_ICONERROR;
inline constexpr UINT MB_ICONSTOP = MB_ICONERROR;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;

// Button ids a box answers with.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs a handler and returns the previous one; an empty handler restores the default.
ZEV_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// The button a box of this style answers with when nobody presses one.
ZEV_API int DefaultMessageBoxAnswer(UINT type);

// The caption of boxes shown without one: the name of the library that shows them.
ZEV_API void AfxSetAppName(const std::string& name);
ZEV_API std::string AfxGetAppName();

// While one lives, a box with the same text, caption and style as one answered since it
// began is answered as that one was, without being shown again: a run that reads a position
// twice (the calculation driver's reading, then the module routine's) asks the reading's
// question once. Scopes nest; the answers are forgotten when the outermost ends.
class ZEV_API CAskOnceScope {
public:
    CAskOnceScope();
    ~CAskOnceScope();
    CAskOnceScope(const CAskOnceScope&) = delete;
    CAskOnceScope& operator=(const CAskOnceScope&) = delete;
};

// The class library's box (caption: the application name).
ZEV_API int AfxMessageBox(const std::string& text, UINT type = MB_OK);
// The system box with owner and caption.
ZEV_API int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type = MB_OK);

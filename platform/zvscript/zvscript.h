// The macro engine of the calculation documents: sessions that hold the macros of the
// maker's and the user's macro files and of the document's own macro text, run the
// document events ("OnInitDocument( \"title\", \"folder\")") and the functions that
// formulas call ("f( 4, 2)").
//
// The macros are a subset of VBScript, interpreted here: Function and Sub, Dim, Const,
// Option Explicit, assignments and calls, If/ElseIf/Else, For/Next with Step, Do/Loop with
// While/Until before or after, While/Wend, Select Case, Exit; numbers, strings, True, False,
// Empty; the arithmetic, text, comparison and logical operators with VBScript's
// precedence; identifiers in any letter case; the built-in functions Abs Sgn Sqr Exp Log Sin
// Cos Tan Atn Int Fix Round CDbl CInt CLng CStr CBool Len Left Right Mid UCase LCase Trim
// LTrim RTrim InStr Replace IsNumeric IsEmpty FormatNumber MsgBox and the vb… constants
// their arguments and answers use. Parameters are passed by reference unless ByVal or a
// parenthesised argument says otherwise. Anything else (arrays, objects, classes, On Error,
// hexadecimal and date literals, …) is refused with an error at its line and column rather
// than half-run. Numbers are written and read with a decimal point whatever the locale;
// FormatNumber groups digits only when asked to, with ",".
//
// Safe by construction, since a position received from elsewhere runs its macros when it
// is opened and calculated: a macro can reach no file, process, network or environment
// variable (MsgBox goes to the user-interface message handler, nothing else leaves the
// interpreter); every command, and the module-level code of every text added, stops with
// "Ausführungslimit überschritten" after 10 million steps (statements, loop rounds, calls
// and the bytes of text worked on) or 256 nested calls; texts are limited to 1 MiB each,
// text values to 1 MiB, the texts held in a session's global variables to 16 MiB, nesting
// in the source to 200 levels and the interpreter's own recursion to a depth that fits the
// stack. The limits are counted, not timed, so every run gives the same result on every
// machine.
//
// Errors: GetLastError gives "" after a call that succeeded, else a message with its line
// and column in the macro text (1-based, columns counting characters; -1 when it lies in the
// command itself or has no place). A failing command gives 0 and no text result. Unknown or 0 sessions are
// accepted by every function and do nothing.
//
// Not done: several threads working on one session at once (the system runs all macro
// work on its user-interface thread). A call made on a session while one of its macros
// runs (from a message box handler) is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/win/export.h"

// A new, empty session; 0 only when it cannot be made.
ZEV_API int ZVSCRIPT_StartSession();
// Releases the session; 0 or an unknown session is no error.
ZEV_API void ZVSCRIPT_EndSession(int session);
// Removes all macros and variables of the session.
ZEV_API void ZVSCRIPT_ClearSession(int session);
// Adds the macros of a file (UTF-8, an opening byte order mark skipped); a file that does
// not exist is no error. Paths may use "\" or "/".
ZEV_API void ZVSCRIPT_LoadMacroFile(int session, std::string_view path);
// Adds the macros of a text: its procedures replace those of the same names, its
// module-level statements run at once. A text with a syntax error adds nothing.
ZEV_API void ZVSCRIPT_AddMacro(int session, std::string_view text);
// "" when the last call on the session succeeded; else the message, with its place in
// *line and *column (either may be null).
ZEV_API std::string ZVSCRIPT_GetLastError(int session, int* line, int* column);
// Runs one command, a call ("f( 4, 2)", "OnEndCalculation( \"a\", \"b\")", "f 4, 2") or an
// expression. The result: a number as it is; a boolean -1 or 0; a text its number when it
// reads as one, else 0 (the text is kept for GetStrResult); Empty and errors 0.
ZEV_API double ZVSCRIPT_Execute(int session, std::string_view command);
// The text the last command gave, "" when it gave none.
ZEV_API std::string ZVSCRIPT_GetStrResult(int session);
// Opens the macro editor on the text, at the error's place when line and column are not -1,
// and gives the edited text back. Headless, the request goes to the editor handler; without
// one it is printed to standard error and the text comes back unchanged. Every request is
// recorded in the user-interface event log.
ZEV_API std::string ZVSCRIPT_EditMacro(int session, std::string_view text, std::string_view errorText,
                                       int line, int column);

// Null texts are taken as "" rather than read.
inline void ZVSCRIPT_LoadMacroFile(int session, const char* path) {
    ZVSCRIPT_LoadMacroFile(session, std::string_view(path ? path : ""));
}
inline void ZVSCRIPT_AddMacro(int session, const char* text) {
    ZVSCRIPT_AddMacro(session, std::string_view(text ? text : ""));
}
inline double ZVSCRIPT_Execute(int session, const char* command) {
    return ZVSCRIPT_Execute(session, std::string_view(command ? command : ""));
}
inline std::string ZVSCRIPT_EditMacro(int session, const char* text, const char* errorText, int line,
                                      int column) {
    return ZVSCRIPT_EditMacro(session, std::string_view(text ? text : ""),
                              std::string_view(errorText ? errorText : ""), line, column);
}

// The macro editor, headless: what it is asked to show, and the handler that answers with
// the edited text (a test's script; a user cancelling gives the text back unchanged).
struct MacroEditRequest {
    int session = 0;
    std::string text;
    std::string errorText;
    int line = -1;
    int column = -1;
};
using MacroEditorHandler = std::function<std::string(const MacroEditRequest&)>;
// Installs a handler and returns the previous one; an empty handler restores the default.
ZEV_API MacroEditorHandler SetMacroEditorHandler(MacroEditorHandler handler);

// Lower limits for one session, for tests and fuzzing that must reach them quickly; values
// above the built-in limits (or below 1) are taken as the built-in limits.
struct ScriptLimits {
    long long steps = 10'000'000;
    int callDepth = 256;
};
ZEV_API void SetScriptLimitsForTesting(int session, ScriptLimits limits);

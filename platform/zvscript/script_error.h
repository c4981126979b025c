// An error of a macro: its message and its place in the macro text (1-based line and
// column, -1 when it has none). Thrown inside the interpreter, caught at the session's
// entries and kept as the session's last error.
#pragma once

#include <string>

struct SourcePos {
    int line = -1;
    int column = -1;
};

struct ScriptError {
    std::string message;
    SourcePos pos;
};

// Messages that several parts of the interpreter give.
inline constexpr const char* kLimitExceeded = "Ausführungslimit überschritten";
inline constexpr const char* kTypeMismatch = "Typen unverträglich";
inline constexpr const char* kOverflow = "Überlauf";
inline constexpr const char* kDivisionByZero = "Division durch Null";
inline constexpr const char* kInvalidArgument = "Ungültiger Prozeduraufruf oder ungültiges Argument";
inline constexpr const char* kTextTooLong = "Zeichenfolge zu lang";

[[noreturn]] inline void ThrowScriptError(std::string message, SourcePos pos) {
    throw ScriptError{std::move(message), pos};
}

// A value of the macro language: Empty, a number (every number is a double), a text or a
// boolean (True counts -1 as a number). Texts are shared and never changed in place, so
// copying a value costs nothing whatever the length of its text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/zvscript/script_error.h"

class ScriptValue {
public:
    enum class Type { Empty, Number, Text, Boolean };

    ScriptValue() = default;
    static ScriptValue Number(double value);
    static ScriptValue Boolean(bool value);
    static ScriptValue Text(std::string value);

    Type type() const { return m_type; }
    bool IsEmpty() const { return m_type == Type::Empty; }
    bool IsText() const { return m_type == Type::Text; }
    double number() const { return m_number; }
    bool boolean() const { return m_number != 0; }
    const std::string& text() const;
    // Bytes of text this value holds (0 for anything but a text).
    std::size_t TextBytes() const { return m_text ? m_text->size() : 0; }

private:
    Type m_type = Type::Empty;
    double m_number = 0;
    std::shared_ptr<const std::string> m_text;
};

// How a text reads as a number: blanks around it, a sign, digits with a decimal point, an
// exponent ("1.5E-3"). Out-of-range magnitudes read as overflow; tiny ones as 0.
struct NumericText {
    enum class Kind { NotNumeric, Number, Overflow } kind = Kind::NotNumeric;
    double value = 0;
};
NumericText ReadNumericText(std::string_view text);

// A number written as the language shows it: up to 15 significant digits, an exponent from
// 1E+15 on and below 1E-4 ("1E-05"), always a decimal point.
std::string NumberToText(double value);

// The conversions of the operators and built-ins; a value that does not convert stops the
// macro at `pos` with "Typen unverträglich" (a number out of range with "Überlauf").
double ToNumber(const ScriptValue& value, SourcePos pos);
std::string ToText(const ScriptValue& value);
bool ToBool(const ScriptValue& value, SourcePos pos);
// Rounded half to even into the 32-bit range of the language's Long.
long ToLong(const ScriptValue& value, SourcePos pos);
// Half to even, as the language rounds for CInt, CLng, Round and integer operators.
double RoundHalfEven(double value);
// Stops with "Überlauf" (infinite) or "Ungültiger Prozeduraufruf…" (not a number).
double CheckedResult(double value, SourcePos pos);

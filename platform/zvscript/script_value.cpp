/*
 * Builds macro values and converts them between number, text and boolean. Texts become numbers in
 * ToNumber by way of ReadNumericText, and ToBool and ToLong build on its result and its errors.
 * ToText raises no script error, while the other conversions stop the macro at the given position.
 */
#include "platform/zvscript/script_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/win/format.h"
#include "platform/win/nocase.h"

ScriptValue ScriptValue::Number(double value) {
    ScriptValue v;
    v.m_type = Type::Number;
    v.m_number = value;
    return v;
}

ScriptValue ScriptValue::Boolean(bool value) {
    ScriptValue v;
    v.m_type = Type::Boolean;
    // True is stored as -1, so ToNumber can return the stored number for booleans and numbers
    // alike.
    v.m_number = value ? -1 : 0;
    return v;
}

ScriptValue ScriptValue::Text(std::string value) {
    ScriptValue v;
    v.m_type = Type::Text;
    v.m_text = std::make_shared<const std::string>(std::move(value));
    return v;
}

// Values without a text share one static string, so the returned reference is valid for them too.
const std::string& ScriptValue::text() const {
    static const std::string kNone;
    return m_text ? *m_text : kNone;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

NumericText ReadNumericText(std::string_view text) {
    NumericText result;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off here because from_chars accepts no leading plus; a second sign then
    // finds no digit and the text is not numeric.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Checked by hand: from_chars also takes "inf", "nan" and hexadecimal forms.
    std::size_t i = 0, digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // "5." and ".5" pass, a lone point does not.
    if (digits == 0) return result;
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        // The cap keeps a very long exponent from overflowing the integer.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        if (i == start) return result;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return result;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large, or too small to hold (which reads as 0): the place of the first
        // significant digit against the decimal point tells which.
        const std::string_view mantissa = text.substr(0, mantissaEnd);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos) {
            result.kind = NumericText::Kind::Number;
            return result;
        }
        // The power of ten of the first significant digit: "1E400" gives 0 + 400, an overflow, and
        // "0.001E-400" gives -3 - 400, which reads as 0.
        const long long magnitude = (first < point ? static_cast<long long>(point - first) - 1
                                                   : -static_cast<long long>(first - point)) +
                                    exponent;
        result.kind = magnitude < 0 ? NumericText::Kind::Number : NumericText::Kind::Overflow;
        return result;
    }
    if (ec != std::errc() || end != text.data() + text.size()) return result;
    result.kind = NumericText::Kind::Number;
    result.value = negative ? -value : value;
    return result;
}

// Fifteen digits hide binary rounding, so 0.1 + 0.2 shows as 0.3, but the text need not read back
// as the same double.
std::string NumberToText(double value) {
    if (value == 0) return "0";  // also for -0
    return Format("%.15G", value);
}

double ToNumber(const ScriptValue& value, SourcePos pos) {
    switch (value.type()) {
        case ScriptValue::Type::Empty:
            return 0;
        case ScriptValue::Type::Number:
        case ScriptValue::Type::Boolean:
            return value.number();
        case ScriptValue::Type::Text:
            break;
    }
    const NumericText read = ReadNumericText(value.text());
    if (read.kind == NumericText::Kind::Overflow) ThrowScriptError(kOverflow, pos);
    if (read.kind == NumericText::Kind::NotNumeric) ThrowScriptError(kTypeMismatch, pos);
    return read.value;
}

std::string ToText(const ScriptValue& value) {
    switch (value.type()) {
        case ScriptValue::Type::Empty:
            return "";
        case ScriptValue::Type::Number:
            return NumberToText(value.number());
        case ScriptValue::Type::Boolean:
            return value.boolean() ? "True" : "False";
        case ScriptValue::Type::Text:
            break;
    }
    return value.text();
}

// The words are compared first, as ToNumber would refuse them; other texts count by their number,
// so "2" is true and "abc" stops the macro.
bool ToBool(const ScriptValue& value, SourcePos pos) {
    if (value.IsText()) {
        if (EqualsNoCase(value.text(), "true")) return true;
        if (EqualsNoCase(value.text(), "false")) return false;
    }
    return ToNumber(value, pos) != 0;
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    // An exact half: 2.5 stays at floor 2, 3.5 goes from 3 to 4, and -2.5 from -3 to -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

long ToLong(const ScriptValue& value, SourcePos pos) {
    const double rounded = RoundHalfEven(ToNumber(value, pos));
    // Checked after rounding: 2147483647.4 still fits, 2147483647.5 becomes 2147483648 and does
    // not. The negated form also catches NaN, whose cast would be undefined.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) ThrowScriptError(kOverflow, pos);
    return static_cast<long>(rounded);
}

// NaN and infinity would spread silently through later arithmetic, so they end the macro here; a
// finite value passes unchanged.
double CheckedResult(double value, SourcePos pos) {
    if (std::isnan(value)) ThrowScriptError(kInvalidArgument, pos);
    if (std::isinf(value)) ThrowScriptError(kOverflow, pos);
    return value;
}

#include "platform/win/format.h"

#include <locale.h>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleGuard {
public:
    CLocaleGuard() {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        m_previous = uselocale(cLocale);
    }
    ~CLocaleGuard() { uselocale(m_previous); }
    CLocaleGuard(const CLocaleGuard&) = delete;
    CLocaleGuard& operator=(const CLocaleGuard&) = delete;

private:
    locale_t m_previous;
};

}  // namespace

std::string FormatV(const char* format, va_list args) {
    if (!format) return {};
    CLocaleGuard guard;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0) return {};
    if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
    std::string out(static_cast<size_t>(needed), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = FormatV(format, args);
    va_end(args);
    return out;
}

namespace {

enum class NumberConversion { None, Int, Long, UInt, ULong, Float, Double };

// The kind of the format's one conversion; None when there is not exactly one number
// conversion (a '*' width, which would take an argument of its own, counts as none).
// `at` receives the position of the conversion's letter.
NumberConversion ConversionOf(const std::string& format, bool scanning, std::size_t* at = nullptr) {
    NumberConversion found = NumberConversion::None;
    int count = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos) ++j;
        while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '.'))
            ++j;
        bool isLong = false;
        if (j < format.size() && format[j] == 'l') {
            isLong = true;
            ++j;
        }
        if (j >= format.size()) return NumberConversion::None;
        const char c = format[j];
        if (c == 'd' || c == 'i')
            found = isLong ? NumberConversion::Long : NumberConversion::Int;
        else if (std::string_view("uxXo").find(c) != std::string_view::npos)
            found = isLong ? NumberConversion::ULong : NumberConversion::UInt;
        else if (std::string_view("eEfFgGaA").find(c) != std::string_view::npos)
            // printf takes a double for every floating conversion; scanf a float without 'l'.
            found = scanning && !isLong ? NumberConversion::Float : NumberConversion::Double;
        else
            return NumberConversion::None;
        ++count;
        if (at) *at = j;
        i = j;
    }
    return count == 1 ? found : NumberConversion::None;
}

// Integer conversions of numbers outside the type's range are undefined: clamp first.
template <class T>
T ClampTo(double value) {
    if (!(value == value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

template <class T>
bool ScanAs(const std::string& text, const std::string& format, double* result) {
    T n{};
    if (std::sscanf(text.c_str(), format.c_str(), &n) != 1) return false;
    *result = static_cast<double>(n);
    return true;
}

}  // namespace

// The formats are checked by ConversionOf; the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

// Beyond this magnitude a fixed-point number is written with an exponent: "%.2lf" of 1e300
// would be 300 digits that no field shows and no input means.
constexpr double kLargestFixed = 1e9;

std::string FormatNumber(const std::string& format, double value) {
    std::size_t at = 0;
    const NumberConversion conversion = ConversionOf(format, false, &at);
    if (conversion == NumberConversion::Double && (format[at] == 'f' || format[at] == 'F') &&
        std::isfinite(value) && std::fabs(value) >= kLargestFixed) {
        std::string exponent = format;
        exponent[at] = format[at] == 'f' ? 'e' : 'E';
        return Format(exponent.c_str(), value);
    }
    switch (conversion) {
        case NumberConversion::Int:
            return Format(format.c_str(), ClampTo<int>(value));
        case NumberConversion::Long:
            return Format(format.c_str(), ClampTo<long>(value));
        case NumberConversion::UInt:
            return Format(format.c_str(), ClampTo<unsigned>(value));
        case NumberConversion::ULong:
            return Format(format.c_str(), ClampTo<unsigned long>(value));
        case NumberConversion::Float:
        case NumberConversion::Double:
            return Format(format.c_str(), value);
        case NumberConversion::None:
            break;
    }
    return Format("%lg", value);
}

bool ScanNumber(const std::string& text, const std::string& format, double* value) {
    CLocaleGuard guard;
    double result = 0.0;
    bool read = false;
    switch (ConversionOf(format, true)) {
        case NumberConversion::Int:
            read = ScanAs<int>(text, format, &result);
            break;
        case NumberConversion::Long:
            read = ScanAs<long>(text, format, &result);
            break;
        case NumberConversion::UInt:
            read = ScanAs<unsigned>(text, format, &result);
            break;
        case NumberConversion::ULong:
            read = ScanAs<unsigned long>(text, format, &result);
            break;
        case NumberConversion::Float:
            read = ScanAs<float>(text, format, &result);
            break;
        case NumberConversion::Double:
            read = ScanAs<double>(text, format, &result);
            break;
        case NumberConversion::None:
            return false;
    }
    if (read && value) *value = result;
    return read;
}

#pragma GCC diagnostic pop

std::string ZeroLookingNumber(const std::string& format, double value) {
    if (value == 0 || !std::isfinite(value)) return {};
    const std::string shown = FormatNumber(format, value);
    double read = 0.0;
    if (ScanNumber(shown, "%lf", &read) && read == 0)
        return Format("ist nicht 0, wird aber als „%s“ gezeigt", shown.c_str());
    if (std::fpclassify(value) == FP_SUBNORMAL)
        return Format("ist nicht 0, aber kleiner als die kleinste Zahl, mit der gerechnet wird (%g)",
                      std::numeric_limits<double>::min());
    return {};
}

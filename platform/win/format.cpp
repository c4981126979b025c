#include "platform/win/format.h"

#include <locale.h>
#include <clocale>
#include <cstdio>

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

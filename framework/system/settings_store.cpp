#include "framework/system/settings_store.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "framework/system/registry.h"

namespace {

const char* SkipBlanks(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    return p;
}

template <typename T>
bool ScanNumber(const std::string& text, T& value) {
    const char* p = SkipBlanks(text);
    if (*p == '+') ++p;
    const auto [end, ec] = std::from_chars(p, text.c_str() + text.size(), value);
    return ec == std::errc() && end != p;
}

}  // namespace

std::string ReadSettingString(const std::string& keyPath, const std::string& valueName,
                              const std::string& fallback) {
    CRegistry reg;
    std::string value;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.OpenKey(keyPath.c_str(), KEY_ALL_ACCESS) &&
        reg.GetString(valueName.c_str(), value)) {
        return value;
    }
    return fallback;
}

int ReadSettingInt(const std::string& keyPath, const std::string& valueName, int fallback) {
    long value = 0;
    if (!ScanNumber(ReadSettingString(keyPath, valueName, ""), value)) return fallback;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double ReadSettingDouble(const std::string& keyPath, const std::string& valueName, double fallback) {
    double value = 0.0;
    return ScanNumber(ReadSettingString(keyPath, valueName, ""), value) ? value : fallback;
}

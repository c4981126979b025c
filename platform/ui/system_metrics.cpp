/*
 * Answers metric and colour queries from two fixed tables, so the results do not depend on the
 * machine.
 */
#include "platform/ui/system_metrics.h"

namespace {

struct Value {
    int index;
    DWORD value;
};

constexpr Value kMetrics[] = {
    {SM_CXSCREEN, 1920}, {SM_CYSCREEN, 1080}, {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16},
    {SM_CXHSCROLL, 16},  {SM_CXFRAME, 4},     {SM_CYFRAME, 4},
};

// A COLORREF holds blue, green, red from high to low: 0xD77800 is red 0, green 120, blue 215.
constexpr Value kColours[] = {
    {COLOR_WINDOW, 0xFFFFFF},   {COLOR_MENU, 0xF0F0F0},      {COLOR_WINDOWTEXT, 0x000000},
    {COLOR_BTNFACE, 0xF0F0F0},  {COLOR_HIGHLIGHT, 0xD77800}, {COLOR_HIGHLIGHTTEXT, 0xFFFFFF},
    {COLOR_GRAYTEXT, 0x6D6D6D},
};

template <std::size_t N>
DWORD Lookup(const Value (&table)[N], int index) {
    for (const Value& v : table)
        if (v.index == index) return v.value;
    // An index not in the table gives 0, just like COLOR_WINDOWTEXT's real value.
    return 0;
}

}  // namespace

int GetSystemMetrics(int index) {
    return static_cast<int>(Lookup(kMetrics, index));
}
COLORREF GetSysColor(int index) {
    return Lookup(kColours, index);
}

#include "platform/lingvar/lingvar.h"

#include "platform/ui/window.h"

std::string LGV_Translate(std::string_view, std::string_view, std::string_view, std::string_view text) {
    return std::string(text);
}

namespace {

// Texts of labels, buttons and captions are the program's own and are translated;
// edits, lists and other controls hold the user's data and are left alone.
bool HoldsProgramText(HWND window) {
    const std::string cls = GetClassName(window);
    return cls == "Static" || cls == "Button" || cls == "#32770";
}

void TranslateTree(std::string_view category, std::string_view section, std::string_view context, HWND window,
                   int depth) {
    if (depth > 32) return;
    if (HoldsProgramText(window)) {
        const std::string text = GetWindowText(window);
        if (!text.empty()) SetWindowText(window, LGV_Translate(category, section, context, text));
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        TranslateTree(category, section, context, child, depth + 1);
}

}  // namespace

void LGV_HWNDTranslate(std::string_view category, std::string_view section, std::string_view context,
                       HWND window) {
    if (IsWindow(window)) TranslateTree(category, section, context, window, 0);
}

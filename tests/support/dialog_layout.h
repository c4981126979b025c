// Where the controls of a dialog template cover one another, as a person sees the dialog: two
// controls whose boxes overlap, a label counted with the room its text takes (on one line, or
// word-wrapped over the lines its height holds), so that a text running on under its
// neighbour is found; a drop-down list counts by its closed field, and a group box, which
// frames others, is left out. Texts are measured as the pictures draw them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/resources.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/text_metrics.h"

namespace dialog_layout {

// An 8-point dialog font's text as the pictures draw it (pixels), a dialog unit across
// (pixels) and a text line (dialog units).
inline constexpr double kTextPixels = 11.0;
inline constexpr double kPixelsPerUnitX = 1.5;
inline constexpr double kLineUnits = 8.0;
// The pictures draw a text this far inside its box on either side (dialog units).
inline constexpr double kMarginUnits = 2.0 / kPixelsPerUnitX;
// A drop-down list's closed field (dialog units); its template height holds the open list.
inline constexpr short kClosedListUnits = 14;

struct SBox {
    double x1, y1, x2, y2;
};

inline bool IsGroupBox(const DlgItemTemplate& item) {
    return item.className == "Button" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

inline bool IsLabel(const DlgItemTemplate& item) {
    constexpr DWORD kRight = 0x2;  // SS_RIGHT
    const DWORD kind = item.style & 0x1F;
    return item.className == "Static" && (kind == SS_LEFT || kind == SS_CENTER || kind == kRight);
}

inline SBox BoxOf(const DlgItemTemplate& item) {
    short height = item.cy;
    if (item.className == "ComboBox" && (item.style & (CBS_DROPDOWN | CBS_DROPDOWNLIST)))
        height = std::min(height, kClosedListUnits);
    return {static_cast<double>(item.x), static_cast<double>(item.y), static_cast<double>(item.x + item.cx),
            static_cast<double>(item.y + height)};
}

inline double TextUnits(const std::string& text) {
    return GraphTextWidth(kTextPixels, text) / kPixelsPerUnitX;
}

// The widths of the lines a label's text takes in its box: word-wrapped where its height holds
// more than one line, as a left-aligned static text wraps.
inline std::vector<double> LineWidths(const DlgItemTemplate& item) {
    const int lines = std::max(1, static_cast<int>(item.cy / kLineUnits));
    if (lines == 1) return {TextUnits(item.text)};
    std::vector<std::string> words;
    std::istringstream in(item.text);
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<double> widths;
    std::string line;
    for (const std::string& word : words) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextUnits(longer) > item.cx - 2 * kMarginUnits) {
            widths.push_back(TextUnits(line));
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || widths.empty()) widths.push_back(TextUnits(line));
    return widths;
}

inline std::string Name(const DlgItemTemplate& item) {
    return std::to_string(item.id) + " " + item.className + " \"" + item.text + "\"";
}

// The box a control takes as it is seen: a label's grows to the right and down as far as its
// text runs out of it.
inline SBox SeenBox(const DlgItemTemplate& item) {
    SBox box = BoxOf(item);
    if (!IsLabel(item) || item.text.empty()) return box;
    const std::vector<double> widths = LineWidths(item);
    box.x2 = std::max(box.x2, item.x + kMarginUnits + *std::max_element(widths.begin(), widths.end()));
    box.y2 = std::max(box.y2, item.y + kLineUnits * static_cast<double>(widths.size()));
    return box;
}

// One line per pair of controls of which one covers the other; none when none does.
inline std::vector<std::string> CoveredControls(const DialogTemplate& dialog) {
    std::vector<std::string> faults;
    const std::vector<DlgItemTemplate>& items = dialog.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsGroupBox(items[i])) continue;
        const SBox a = SeenBox(items[i]);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (IsGroupBox(items[j])) continue;
            const SBox b = SeenBox(items[j]);
            if (a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                faults.push_back(Name(items[i]) + " and " + Name(items[j]) + " overlap");
        }
    }
    return faults;
}

}  // namespace dialog_layout

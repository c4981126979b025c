#include "framework/geometry/sketch/sketch_records.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/helpers/text_list_helpers.h"

SketchValueLabel::SketchValueLabel(int i1_, int i2_, int i3_, std::string text_, double value_,
                                   std::string valueText_)
    : i1(i1_), i2(i2_), i3(i3_), text(std::move(text_)), value(value_), valueText(std::move(valueText_)) {
    if (valueText.empty()) valueText = FormatDouble(value, 2);
}

SketchValueSeries::SketchValueSeries(int kind_, std::string title_, const std::vector<double>& raw,
                                     double factor_)
    : kind(kind_), title(std::move(title_)), factor(factor_) {
    values.reserve(raw.size());
    for (double r : raw) values.push_back(r * factor);
    if (!raw.empty()) {
        const auto [lo, hi] = std::minmax_element(raw.begin(), raw.end());
        min = *lo;
        max = *hi;
    }
    // A series reaching below zero spans from its minimum to its maximum.
    range = min >= 0.0 ? max : std::fabs(max - min);
}

SketchNamedValue& MakeNamedValue(SketchNamedValue& out, int index, std::string name, double value) {
    out.index = index;
    out.name = std::move(name);
    out.value = value;
    return out;
}

SketchValueText& MakeValueText(SketchValueText& out, int kind, int index, std::string name, double value,
                               std::string text, std::string note) {
    out.kind = kind;
    out.index = index;
    out.name = std::move(name);
    out.value = value;
    out.text = text.empty() ? FormatDouble(value, 2) : std::move(text);
    out.note = std::move(note);
    return out;
}

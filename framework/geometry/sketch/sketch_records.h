// Small value records of the sketch drawings: six values in drawing order, labelled
// values with their display texts, and a titled series of scaled values with its extremes.
#pragma once

#include <string>
#include <vector>

struct SketchSixValues {
    // The second and third argument change places when stored.
    SketchSixValues(double a1, double a2, double a3, double a4, double a5, double a6)
        : v{a1, a3, a2, a4, a5, a6} {}
    double v[6];
};

struct SketchValueLabel {
    // An empty valueText becomes the value with two decimals.
    SketchValueLabel(int i1, int i2, int i3, std::string text, double value, std::string valueText);
    int i1;
    int i2;
    int i3;
    std::string text;
    double value;
    std::string valueText;
};

struct SketchValueSeries {
    // values hold the raw values times factor; min, max and range describe the raw values.
    SketchValueSeries(int kind, std::string title, const std::vector<double>& raw, double factor);
    int kind;
    std::string title;
    std::vector<double> values;
    double min = 0.0;
    double max = 0.0;
    double range = 0.0;
    double factor;
};

struct SketchNamedValue {
    int index = 0;
    std::string name;
    double value = 0.0;
};

struct SketchValueText {
    int kind = 0;
    int index = 0;
    std::string name;
    double value = 0.0;
    std::string text;
    std::string note;
};

SketchNamedValue& MakeNamedValue(SketchNamedValue& out, int index, std::string name, double value);
// An empty text becomes the value with two decimals.
SketchValueText& MakeValueText(SketchValueText& out, int kind, int index, std::string name, double value,
                               std::string text, std::string note);

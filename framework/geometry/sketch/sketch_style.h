// The drawing style of the sketch drawer (colours, line kind, fill, text font and height,
// symbol size) and the record of a plane profile registered with a 3D graph. Colours are
// Windows RGB values: red in the low byte, then green, then blue.
#pragma once

#include <cstdint>
#include <string>

#include "framework/helpers/helper_types.h"

inline constexpr int kSketchWhite = 16777215;
// Dimension lines, pickable texts and the pick outline: red 64, green 64, blue 192.
inline constexpr int kSketchMarkBlue = 12599360;
// Filled load symbols: red 192, green 64, blue 64.
inline constexpr int kSketchSymbolRed = 4210880;
// Filled member and section areas: 212/212/212.
inline constexpr int kSketchLightGrey = 13948116;
inline constexpr int kSketchMidGrey = 12632256;
inline constexpr int kSketchGrey = 8421504;
// SetStyle's fill argument for outlines only; every other value fills closed shapes.
inline constexpr int kSketchOutline = 3;
// The line kind that draws nothing but still widens the view.
inline constexpr int kSketchInvisibleLine = 4;

struct SketchStyle {
    SketchStyle() { SetDefaults(); }
    SketchStyle(const SketchStyle&) = default;
    // Copies every field except fontName, which keeps the target's font.
    SketchStyle& operator=(const SketchStyle& other);

    void SetDefaults();

    std::int32_t flag = 1;
    std::uint8_t textFlag = 1;
    // 0: bodies are see-through (negated profile ids) and rods use half the segments.
    std::uint8_t solid = 1;
    std::int32_t colour = 0;
    std::int32_t lineKind = 0;
    std::int32_t fillColour = 0;
    std::int32_t fillMode = 3;
    // Held by value: the name a caller passed may not outlive the style.
    std::string fontName = "Arial";
    float textHeight = 1.0f;
    std::int32_t fontSize = 16;
    // Size of load and support symbols; 0 or less means textHeight.
    double symbolSize = 0.0;
    std::int32_t markColour = kSketchMarkBlue;
    std::int32_t symbolColour = kSketchSymbolRed;
    std::int32_t areaColour = kSketchMarkBlue;
};

struct SketchProfile {
    int id = 0;
    XYVector points;
};

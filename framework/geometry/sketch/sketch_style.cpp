#include "framework/geometry/sketch/sketch_style.h"

SketchStyle& SketchStyle::operator=(const SketchStyle& other) {
    if (this == &other) return *this;
    flag = other.flag;
    textFlag = other.textFlag;
    solid = other.solid;
    colour = other.colour;
    lineKind = other.lineKind;
    fillColour = other.fillColour;
    fillMode = other.fillMode;
    textHeight = other.textHeight;
    fontSize = other.fontSize;
    symbolSize = other.symbolSize;
    markColour = other.markColour;
    symbolColour = other.symbolColour;
    areaColour = other.areaColour;
    return *this;
}

void SketchStyle::SetDefaults() {
    flag = 1;
    textFlag = 1;
    solid = 1;
    colour = 0;
    lineKind = 0;
    fillColour = 0;
    fillMode = kSketchOutline;
    fontName = "Arial";
    textHeight = 1.0f;
    fontSize = 16;
    symbolSize = 0.0;
    markColour = kSketchMarkBlue;
    symbolColour = kSketchSymbolRed;
    areaColour = kSketchMarkBlue;
}

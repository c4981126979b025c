// The 13 drawing colours of the system (entry 1 steel, 5 concrete, 8 timber) and the colour
// scale that marks results by magnitude. The position data object and the connection
// drawing load a scheme from the user's settings and copy it into theColorTable.
#pragma once

#include <array>

#include "platform/win/win_types.h"

struct SColorScheme {
    std::array<COLORREF, 13> colors = kDefaultColors;

    // Fills entries 1 to 12 from the settings "rgb4" to "rgb9"; entry 0 keeps its value.
    void LoadFromRegistry();

    static constexpr std::array<COLORREF, 13> kDefaultColors = {
        7298610, 8875578, 10650443, 5921440,  5000268, 8421504,  12632256,
        3499658, 4556212, 6659012,  16734810, 1987972, 18765188,
    };
};

// The process-wide drawing colours; the defaults until a scheme or a document writes them.
extern std::array<COLORREF, 13> theColorTable;

// The colour of the class that value falls into when vmin to vmax is divided into nClasses:
// a rainbow from blue to red, or a grey ramp.
COLORREF ValueToColor(double vmin, double vmax, int nClasses, double value, BOOL bGrey);

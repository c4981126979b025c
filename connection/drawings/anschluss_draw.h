// The object through which every picture of a connection position is drawn: the system
// sketch of the preview (3D and 2D), the pictures of the calculation document (2D) and the
// utilisation charts. A caller gives it a 2D graph, a 3D graph or both and calls Draw, which
// reads the position through its element handles (never writing to it) and runs the
// drawing of the connection type. Constructing one installs the connection palette into the
// program's colour table. Sketches are in cm, x along the main member, z up in 3D.
#pragma once

#include <array>
#include <string>

#include "connection/calc/anschluss.h"
#include "platform/zvdom/zvdom.h"

class CPlotarin2D;
class CPlotarin3D;

class CAnschlussDraw : public CAnschluss {
public:
    CAnschlussDraw();
    ~CAnschlussDraw();

    // Either graph may be null; they are not owned.
    void SetViews(CPlotarin2D* graph2D, CPlotarin3D* graph3D);

    // Stores the handles, reads program and type and runs the drawing of the type. Nothing
    // is drawn without a graph or an input element, nor for a type drawn elsewhere. A
    // position that cannot be read (an exception of the material look-ups) leaves the
    // picture as far as it got.
    void Draw(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int nLoadCase, bool bDimensions, bool bLoads,
              bool bResults, int nItem, int option);
    void SetCamera(const float a[3], const float b[3], const float c[3], const float d[3], int flag);
    void SetScale(double scale);

    // The hanger H1: nItem -1 the static system of the cross plate, -2 the construction
    // sketch, 0 to 12 a utilisation chart (beside the sketch for another program's position).
    void DrawHanger(int nLoadCase, bool bDimensions, bool bLoads, bool bResults, int nItem,
                    bool bGoverningCases);

    bool m_bGroupAxes = false;
    std::array<std::array<float, 3>, 4> m_aCamera{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    int m_bCameraFlag = 1;
    double m_dScale = 1.0;
    // Number formatting of load and label texts.
    char m_szText[260] = {};

private:
    // What every hanger picture reads first (values as read; 0 when missing).
    struct SHangerInput {
        int bohrung = 0;
        int querholz = 0;
        std::string bolzen;
        double b0 = 0, t0 = 0, l0 = 0;  // straps, mm
        double b1 = 0, t1 = 0, l1 = 0;  // cross plate, mm
        double al = 0;                  // weld length, mm
        ZVHANDLE loadCase = 0;          // "lasten_%ld"
        ZVHANDLE results = 0;           // the result element, or its "all" for another program
    };
    SHangerInput ReadHangerInput(int nLoadCase, bool bResults);
    void DrawHangerSystem(const SHangerInput& in, int nLoadCase);
    void DrawHangerSketch(const SHangerInput& in, int nLoadCase, bool bDimensions, bool bLoads);
    void DrawHangerChart(const SHangerInput& in, int nLoadCase, int nItem, bool bGoverningCases);
};

// A member size of the hanger sketch: whole centimetres, 20 where the input gives none.
double HangerSketchSize(double value);

// The translation of a connection-drawing text (category "ZEV Ausgabe", section
// "mirbel_o_zarn", context "Schwelle").
std::string DrawingText(const std::string& text);

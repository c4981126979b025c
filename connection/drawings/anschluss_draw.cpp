#include "connection/drawings/anschluss_draw.h"

#include <exception>

#include "framework/helpers/color_scheme.h"
#include "platform/lingvar/lingvar.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// The connection palette before the user's colour scheme adjusts entries 1 to 12.
constexpr std::array<COLORREF, 13> kPalette = {
    0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080,   0xC0C0C0,
    0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x011E5584,
};

}  // namespace

std::string DrawingText(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_zarn", "Schwelle", text);
}

CAnschlussDraw::CAnschlussDraw() {
    SColorScheme scheme;
    scheme.colors = kPalette;
    scheme.LoadFromRegistry();
    for (std::size_t i = 0; i < theColorTable.size(); ++i) theColorTable[i] = scheme.colors[i];
}

CAnschlussDraw::~CAnschlussDraw() = default;

void CAnschlussDraw::SetViews(CPlotarin2D* graph2D, CPlotarin3D* graph3D) {
    Graph2D = graph2D;
    Graph3D = graph3D;
}

void CAnschlussDraw::SetCamera(const float a[3], const float b[3], const float c[3], const float d[3],
                               int flag) {
    const float* v[4] = {a, b, c, d};
    for (std::size_t i = 0; i < 4; ++i)
        if (v[i]) m_aCamera[i] = {v[i][0], v[i][1], v[i][2]};
    m_bCameraFlag = flag;
    // Nobody calls this without a 3D graph; a missing one is skipped all the same.
    if (Graph3D) Graph3D->SetAxes3D(a, b, c, d, flag);
}

void CAnschlussDraw::SetScale(double scale) {
    m_dScale = scale;
}

void CAnschlussDraw::Draw(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int nLoadCase, bool bDimensions,
                          bool bLoads, bool bResults, int nItem, int option) {
    m_b2DAvailable = Graph2D != nullptr;
    m_b3DAvailable = Graph3D != nullptr;
    if (!m_b2DAvailable && !m_b3DAvailable) return;
    m_hLoads = loads;
    m_hInput = input;
    m_hResult = result;
    if (input == 0) return;
    progname = ZVDOM_GetString(input, "progname");
    modulename = ZVDOM_GetString(input, "modulename");
    // A native position keeps its names on the document's root element.
    const ZVHANDLE root = ZVDOM_GetRootElement(ZVDOM_GetDocument(input));
    if (progname.empty()) progname = ZVDOM_GetString(root, "progname");
    if (modulename.empty()) modulename = ZVDOM_GetString(root, "modulename");
    const int norm = static_cast<int>(ZVDOM_GetInt(input, "Norm"));
    const int nad = static_cast<int>(ZVDOM_GetInt(input, "NAD"));
    try {
        if (progname == "ZARN") {
            m_bNative = 1;
            SetCode(norm, nad);
            if (modulename == "H1") DrawHanger(nLoadCase, bDimensions, bLoads, bResults, nItem, option != 0);
            // The other connection types have drawings of their own, not built here.
        } else if (progname == "DOZO") {
            m_bNative = 0;
            SetCode(norm, nad);
            if (modulename != "H1" && modulename != "H2" && modulename != "H3") return;
            if (ZVDOM_GetInt(input, "calc") == 10)
                DrawHanger(nLoadCase, bDimensions, bLoads, bResults, nItem == 99 ? 12 : nItem, option != 0);
        }
    } catch (const std::exception&) {
        // A position whose materials cannot be read keeps the picture drawn so far; the
        // document writer sees what was drawn and notes a missing picture.
    }
}

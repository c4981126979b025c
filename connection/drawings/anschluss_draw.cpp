/*
 * Turns a connection position into its 2D and 3D picture. Draw takes the program and module names
 * and the design code from the input, keeps the handles in members and passes control to the
 * picture member that fits. The drawing helpers below it fetch their view through View2D or View3D
 * and skip their work when there is none, so a picture can be drawn with just one view. The views
 * have to be set before Draw, and m_bNative and the colour table filled by the constructor steer
 * the helpers. Pen and pick id are state of the view: a helper that sets them also affects what is
 * drawn after it.
 */
#include "connection/drawings/anschluss_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iterator>

#include "connection/pemo/connection_types.h"
#include "framework/helpers/color_scheme.h"
#include "platform/lingvar/lingvar.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/format_decimals.h"

namespace {

// The connection palette before the user's colour scheme adjusts entries 1 to 12.
constexpr std::array<COLORREF, 13> kPalette = {
    0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080,   0xC0C0C0,
    0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x011E5584,
};

// The decimals of the forces and moments in the load tables of the connection documents.
constexpr int kLoadDecimals = 2;

}  // namespace

// Looks the text up under the context "Schwelle", not the "TimberRTF" of the document texts, so a
// drawing text needs its own catalogue entry.
std::string DrawingText(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_zarn", "Schwelle", text);
}

std::array<float, 3> Point3(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Zero counts as positive, so the result is never 0 and can be used as a factor for a direction; a
// NaN gives -1.
double LoadSign(double value) {
    return value >= 0 ? 1.0 : -1.0;
}

// A sign of exactly 0 falls to blue here, but a zero load passed through LoadSign arrives as 1 and
// becomes red.
COLORREF AxialLoadColour(double sign) {
    return sign > 0 ? kLoadRed : kLoadBlue;
}

// The colours are the reverse of AxialLoadColour: a positive shear load is blue.
COLORREF ShearLoadColour(double sign) {
    return sign > 0 ? kLoadBlue : kLoadRed;
}

// The format must hold exactly one conversion for a double. Text beyond 63 characters is cut off,
// not written past the buffer.
std::string DrawingNumber(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

// A value other than 0 returns the format itself, with its conversion still unfilled; the number
// is not put in here. A zero value shows the translated symbol instead.
std::string DimensionText(double value, const char* format, const char* symbol) {
    return value != 0 ? std::string(format) : DrawingText(symbol);
}

// Works on the format strings DimensionText can return, compared literally. "%.0f" becomes an
// empty text, and "%.1f" becomes the input value without decimals, so 12.6 gives "13". Other text,
// such as a symbol or "%.0lf", passes through unchanged.
std::string DimensionText2D(const std::string& text, double inputValue) {
    if (text == "%.0f") return std::string();
    if (text == "%.1f") return DrawingNumber("%.0lf", inputValue);
    return text;
}

// The stored number is limited while it still has 64 bits. Casting first could wrap a huge value
// into a plausible count; this way it ends at kMaxPerDirection, and a negative one at 0.
int DesignedCount(ZVHANDLE result, const char* key) {
    return static_cast<int>(
        std::clamp<std::int64_t>(ZVDOM_GetInt(result, key), 0, CVerbind::kMaxPerDirection));
}

// Only an exact 0 shows the symbol. A small load such as 0.001 is still formatted as a number with
// two decimals.
std::string LoadText(double value, const char* symbol) {
    return value != 0 ? FormatDecimals(value, kLoadDecimals) : DrawingText(symbol);
}

// The palette has to be in the scheme before the registry is read, because the user's settings
// adjust those entries. The result is copied once per object, and theColorTable must not have more
// entries than the scheme.
CAnschlussDraw::CAnschlussDraw() {
    SColorScheme scheme;
    scheme.colors = kPalette;
    scheme.LoadFromRegistry();
    for (std::size_t i = 0; i < theColorTable.size(); ++i) theColorTable[i] = scheme.colors[i];
}

CAnschlussDraw::~CAnschlussDraw() = default;

// The pointers are only stored; the destructor does not delete them, so the views must outlive
// their use here. Either may be null, and Draw works out from them which views are available.
void CAnschlussDraw::SetViews(CPlotarin2D* graph2D, CPlotarin3D* graph3D) {
    Graph2D = graph2D;
    Graph3D = graph3D;
}

void CAnschlussDraw::SetCamera(const float a[3], const float b[3], const float c[3], const float d[3],
                               int flag) {
    const float* v[4] = {a, b, c, d};
    // A null vector leaves the stored one as it was.
    for (std::size_t i = 0; i < 4; ++i)
        if (v[i]) m_aCamera[i] = {v[i][0], v[i][1], v[i][2]};
    m_bCameraFlag = flag;
    // Nobody calls this without a 3D graph; a missing one is skipped all the same.
    if (Graph3D) Graph3D->SetAxes3D(a, b, c, d, flag);
}

void CAnschlussDraw::SetScale(double scale) {
    m_dScale = scale;
}

namespace {

using SDrawRequest = CAnschlussDraw::SDrawRequest;

// The Drawn overloads give picture members with different parameter lists one common signature, so
// they fit into one table. The compiler picks the overload whose member pointer type matches; a
// picture with a new parameter list needs another overload.
template <void (CAnschlussDraw::*draw)(int, bool, bool, bool, int)>
void Drawn(CAnschlussDraw& d, const SDrawRequest& r) {
    (d.*draw)(r.loadCase, r.dimensions, r.loads, r.results, r.item);
}

// For pictures without an item: the item and the option of the request are dropped.
template <void (CAnschlussDraw::*draw)(int, bool, bool, bool)>
void Drawn(CAnschlussDraw& d, const SDrawRequest& r) {
    (d.*draw)(r.loadCase, r.dimensions, r.loads, r.results);
}

// The hanger's picture takes the option: its utilisation chart of the governing cases.
template <void (CAnschlussDraw::*draw)(int, bool, bool, bool, int, bool)>
void Drawn(CAnschlussDraw& d, const SDrawRequest& r) {
    (d.*draw)(r.loadCase, r.dimensions, r.loads, r.results, r.item, r.option != 0);
}

}  // namespace

// The table is expanded from the connection type list, so its order follows that list by itself,
// and a type without a matching Draw member does not compile. Draw tests the returned pointer for
// null before it calls it.
CAnschlussDraw::TypeDrawing CAnschlussDraw::DrawingOfType(std::string_view module) {
    // each type's picture by its name, in the order of the type list
    static constexpr TypeDrawing kDrawings[] = {
// per type: DrawHanger, DrawLapJoint, DrawDowelCircle, DrawSplicePlate, DrawSlottedPlate, DrawStepJoint,
// DrawBeamSupport, DrawRoof, DrawCompression, DrawGluedInRods
#define ZEV_DRAWING(token, number, name, loads, verdict) Drawn<&CAnschlussDraw::Draw##name>,
        ZEV_CONNECTION_TYPES(ZEV_DRAWING)
#undef ZEV_DRAWING
    };
    return ByConnectionType(kDrawings, module);
}

void CAnschlussDraw::Draw(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int nLoadCase, bool bDimensions,
                          bool bLoads, bool bResults, int nItem, int option) {
    // With neither view the call ends before the handles are stored, so those of the previous call
    // stay in place.
    m_b2DAvailable = Graph2D != nullptr;
    m_b3DAvailable = Graph3D != nullptr;
    if (!m_b2DAvailable && !m_b3DAvailable) return;
    // The picture members receive only the load case, the switches and the item, so the handles
    // reach them through these members. They are stored even when the input is 0 and nothing is
    // drawn.
    m_hLoads = loads;
    m_hInput = input;
    m_hResult = result;
    if (input == 0) return;
    progname = ZVDOM_GetString(input, "progname");
    modulename = ZVDOM_GetString(input, "modulename");
    // A native position keeps its names on the document's root element.
    const ZVHANDLE root = ZVDOM_GetRootElement(ZVDOM_GetDocument(input));
    // Each name falls back on its own: an input that carries only one of them keeps it and takes
    // the other from the root.
    if (progname.empty()) progname = ZVDOM_GetString(root, "progname");
    if (modulename.empty()) modulename = ZVDOM_GetString(root, "modulename");
    // "Norm" serves ZARN and DOZO; the KOLB and VOZU branches read the lower-case key "norm"
    // instead. NAD is shared by all four.
    const int norm = static_cast<int>(ZVDOM_GetInt(input, "Norm"));
    const int nad = static_cast<int>(ZVDOM_GetInt(input, "NAD"));
    try {
        if (progname == "ZARN") {
            // The flag and the code are set before the picture starts, since Prepare3D and
            // PrepareGroupDrawing branch on m_bNative.
            m_bNative = 1;
            SetCode(norm, nad);
            const SDrawRequest request{nLoadCase, bDimensions, bLoads, bResults, nItem, option};
            if (const TypeDrawing draw = DrawingOfType(modulename)) draw(*this, request);
        } else if (progname == "KOLB") {
            m_bNative = 0;
            SetCode(static_cast<int>(ZVDOM_GetInt(input, "norm")), nad);
            if (modulename == "H1" || modulename == "H2")
                DrawCompression(nLoadCase, bDimensions, bLoads, bResults);
        } else if (progname == "VOZU") {
            // The module name is not looked at here: each VOZU position gets the roof picture.
            m_bNative = 0;
            SetCode(static_cast<int>(ZVDOM_GetInt(input, "norm")), nad);
            DrawRoof(nLoadCase, bDimensions, bLoads, bResults, nItem);
        } else if (progname == "DOZO") {
            m_bNative = 0;
            SetCode(norm, nad);
            // DOZO positions are told apart by the calculation number. Item 99 is replaced by the
            // default item of the picture in question, while other items pass through.
            const std::int64_t calc = ZVDOM_GetInt(input, "calc");
            // Handled before the module name is checked, so these two draw under any module name.
            if (calc == 41 || calc == 42) {
                DrawSplicePlate(nLoadCase, bDimensions, bLoads, bResults, nItem == 99 ? 0 : nItem);
                return;
            }
            // Also ahead of the module check, and drawn with load case -1 whatever case was asked
            // for. None of the later branches matches 100.
            if (calc == 100) DrawGluedInRods(-1, bDimensions, bLoads, bResults);
            if (modulename != "H1" && modulename != "H2" && modulename != "H3") return;
            // The default item follows from the calculation number: 71 gives 0, 73 gives 2 and 74
            // gives 3.
            if (calc >= 71 && calc <= 74)
                DrawBeamSupport(nLoadCase, bDimensions, bLoads, bResults,
                                nItem == 99 ? static_cast<int>(calc) - 71 : nItem);
            if (calc == 10)
                DrawHanger(nLoadCase, bDimensions, bLoads, bResults, nItem == 99 ? 12 : nItem, option != 0);
            if (calc >= 51 && calc <= 53)
                DrawSlottedPlate(nLoadCase, bDimensions, bLoads, bResults, nItem == 99 ? 0 : nItem);
            if (calc == 21 || calc == 22)
                DrawLapJoint(nLoadCase, bDimensions, bLoads, bResults, nItem == 99 ? 0 : nItem);
        }
    } catch (const std::exception&) {
        // A position whose materials cannot be read keeps the picture drawn so far; the
        // document writer sees what was drawn and notes a missing picture.
    }
}

// Only a native position gets a background, a new scene and the menu commands here; for the others
// just the text style is set, and the scene is left as it is.
void CAnschlussDraw::Prepare3D(BOOL thirdViewOption, float textDistance, BOOL resetView) const {
    CPlotarin3D* g = View3D();
    if (!g) return;
    if (m_bNative) {
        g->SetBackgroundColor3D(kDrawingWhite);
        g->BeginScene3D(resetView, TRUE, thirdViewOption);
        g->AddMenuCommand3D(GetMessage(88), 1, TRUE, FALSE);
        g->AddMenuCommand3D(GetMessage(89), 2, TRUE, FALSE);
        g->SetPickId3D(1, 0);
        g->SetViewMode3D(5);
    }
    g->SetStyle3D(theColorTable[8], FALSE, "Arial", 14, textDistance);
}

// Clears the view, so it has to come before anything else of the picture. Pick id 1 is set with 0,
// where editable dimensions and loads use 2.
void CAnschlussDraw::Prepare2D(BOOL interactive, COLORREF colour, int fill) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->Clear();
    g->SetAutoFit(interactive);
    g->SetPickId(1, 0);
    g->SetPen(colour, 0, fill, FALSE);
    g->SetDrawMode(0);
}

// The views are finished independently, so a picture with only one of them is still refreshed.
void CAnschlussDraw::FinishPicture() const {
    if (CPlotarin3D* g = View3D()) g->Refresh3D();
    Finish2D();
}

void CAnschlussDraw::Finish2D() const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->Refresh();
    g->SetExtents(0, 0, 0, 0);
}

void CAnschlussDraw::DrawBox(double x1, double y1, double z1, double x2, double y2, double z2) const {
    CPlotarin3D* g = View3D();
    if (!g) return;
    const float corners[6] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1),
                              static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2)};
    g->DrawBox3D(corners, TRUE, TRUE);
}

// The corners run round the rectangle: (0,0) and (10,4) give (0,0), (10,0), (10,4), (0,4). In
// another order the outline would cross itself.
void CAnschlussDraw::DrawFace(double x1, double y1, double x2, double y2) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    const double xs[4] = {x1, x2, x2, x1};
    const double ys[4] = {y1, y1, y2, y2};
    g->DrawPolygon(4, xs, ys);
}

// The view's pen cannot be read back here, so the caller names the colour to return to. The pen
// comes back with fill 0, and a fill set through Prepare2D has to be set again.
void CAnschlussDraw::DrawBlackLines(std::initializer_list<std::array<double, 4>> lines, COLORREF back) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->SetPen(kDrawingBlack, 0, 0, FALSE);
    for (const auto& l : lines) g->DrawLine(l[0], l[1], l[2], l[3]);
    g->SetPen(back, 0, 0, FALSE);
}

void CAnschlussDraw::UseBodyColour(COLORREF colour, float textDistance) const {
    if (CPlotarin3D* g = View3D()) g->SetStyle3D(colour, FALSE, "Arial", 14, textDistance);
    if (CPlotarin2D* g = View2D()) g->SetPen(colour, 0, 0, FALSE);
}

// Depends on m_bNative, so it belongs after Draw has set it. A native position ignores otherOrigin
// and uses zeros with 1.0; the others use the given origin with 0.01 and white text.
void CAnschlussDraw::PrepareGroupDrawing(CVerbind& group, const std::array<double, 3>& otherOrigin) const {
    if (m_bNative) {
        group.SetDrawParams(0, 0, 0, 1.0, 0);
        group.SetTextColor(static_cast<int>(theColorTable[2]));
    } else {
        group.SetDrawParams(otherOrigin[0], otherOrigin[1], otherOrigin[2], 0.01, 1);
        group.SetTextColor(static_cast<int>(kDrawingWhite));
    }
    group.SetDrawColor(static_cast<int>(theColorTable[1]));
    group.SetVersatz(0);
}

// Only the 2D view is served; without one the group is not touched.
void CAnschlussDraw::DrawGroupViews(CVerbind& group, double x, double y) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    group.DrawLayout(g, static_cast<int>(theColorTable[2]));
    group.Draw2D(g, static_cast<float>(x), static_cast<float>(y), 0.0, true, false);
}

// The pick id is set first because it applies to what is drawn next, which ties the dimension to
// its input field code.
void CAnschlussDraw::InputDimension3D(int code, const std::array<float, 3>& p1,
                                      const std::array<float, 3>& p2, const std::array<float, 3>& line,
                                      const std::array<float, 3>& direction, const std::string& text) const {
    CPlotarin3D* g = View3D();
    if (!g) return;
    g->SetPickId3D(code, 0);
    g->DrawDimension3D(p1.data(), p2.data(), line.data(), direction.data(), text);
}

void CAnschlussDraw::InputDimension2D(int code, double x1, double y1, double x2, double y2, double dx,
                                      double dy, const std::string& text, short last) const {
    Dimension2D(code, true, x1, y1, x2, y2, dx, dy, text, last);
}

void CAnschlussDraw::MeasuredDimension2D(int code, double x1, double y1, double x2, double y2, double dx,
                                         double dy, const std::string& text, short last) const {
    Dimension2D(code, false, x1, y1, x2, y2, dx, dy, text, last);
}

// This overload takes text height and decimals from the caller and fixes the last argument of the
// dimension at 0.
void CAnschlussDraw::InputDimension2D(int code, double x1, double y1, double x2, double y2, double dx,
                                      double dy, const std::string& text, double textHeight,
                                      short decimals) const {
    Dimension2D(code, true, x1, y1, x2, y2, dx, dy, text, 0, textHeight, decimals);
}

// All single 2D dimensions end here. An editable one gets pick mode 2 and a measured one 0, and
// the pen's last switch follows suit. The pen stays black afterwards, so outlines drawn next need
// their own colour set again.
void CAnschlussDraw::Dimension2D(int code, bool editable, double x1, double y1, double x2, double y2,
                                 double dx, double dy, const std::string& text, short last, double textHeight,
                                 short decimals) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->SetPickId(code, editable ? 2 : 0);
    g->SetPen(kDrawingBlack, 0, 0, editable ? TRUE : FALSE);
    g->DrawDimension(x1, y1, x2, y2, dx, dy, textHeight, 4, text, decimals, FALSE, last);
}

// The thickness is shown as a whole number, so 12.4 reads "t=12". The label is pickable like an
// editable dimension and also leaves the pen black.
void CAnschlussDraw::ThicknessLabel2D(int code, double x1, double y1, double x2, double y2,
                                      double thickness) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->SetPickId(code, 2);
    g->SetPen(kDrawingBlack, 0, 0, TRUE);
    g->DrawLeaderText(x1, y1, x2, y2, 0, 9, DrawingNumber("t=%.0lf", thickness));
}

// All spans lie on y = 0 with the same offset, so their dimensions line up in one row. Neither pen
// nor pick id is set: the chain takes whatever is current. An empty list draws nothing.
void CAnschlussDraw::DimensionChain(std::initializer_list<std::pair<double, double>> spans, double offset,
                                    double textHeight, double tickSize) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    for (const auto& [x1, x2] : spans)
        g->DrawDimension(x1, 0, x2, 0, 0, offset, textHeight, tickSize, "", 1, FALSE, 0);
}

// Call this before the arrows of a load, since LoadArrow3D and MomentArrows3D set no pick id
// themselves.
void CAnschlussDraw::PickLoad3D(int code) const {
    if (CPlotarin3D* g = View3D()) g->SetPickId3D(code, 0);
}

// Sets the pick id and colour that LoadArrow2D and Moment2D then draw with; without it they would
// carry on with those of the previous element.
void CAnschlussDraw::StartLoad2D(int code, COLORREF colour) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->SetPickId(code, 2);
    g->SetPen(colour, 0, 0, FALSE);
}

void CAnschlussDraw::LoadArrow3D(const std::array<float, 3>& p, const std::array<float, 3>& direction,
                                 double length, const std::string& text) const {
    if (CPlotarin3D* g = View3D())
        g->DrawArrow3D(p.data(), direction.data(), 3, static_cast<float>(length), text);
}

void CAnschlussDraw::LoadArrow2D(double x, double y, double dx, double dy, const std::string& text) const {
    if (CPlotarin2D* g = View2D())
        g->DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx),
                     static_cast<float>(dy), 20.0f, text);
}

// A moment is shown as two arrows in the same direction, the second moved by 6 times the direction
// and without text, so the value appears once. The direction is not normalised: (1,0,0) moves it
// by 6, (0,2,0) by 12.
void CAnschlussDraw::MomentArrows3D(const std::array<double, 3>& p, const std::array<double, 3>& direction,
                                    double length, const std::string& text) const {
    const auto dir = Point3(direction[0], direction[1], direction[2]);
    LoadArrow3D(Point3(p[0], p[1], p[2]), dir, length, text);
    LoadArrow3D(Point3(p[0] + 6 * direction[0], p[1] + 6 * direction[1], p[2] + 6 * direction[2]), dir,
                length, "");
}

void CAnschlussDraw::Moment2D(double x, double y, double dx, double dy, double size,
                              const std::string& text) const {
    if (CPlotarin2D* g = View2D()) g->DrawMoment(x, y, dx, dy, size, text);
}

// The line is white, so on a white sheet it does not show and only extends the drawn range from x1
// to x2. The pen is left in kLoadBlue for the moment that follows; another colour has to be set
// after this call, not before it.
void CAnschlussDraw::WidenForMoment(double x1, double y, double x2) const {
    CPlotarin2D* g = View2D();
    if (!g) return;
    g->SetPen(kDrawingWhite, 0, 0, FALSE);
    g->DrawLine(x1, y, x2, y);
    g->SetPen(kLoadBlue, 0, 0, FALSE);
}

// The shared pieces of the modules' drawings: graph context menus, placeholder texts, the
// load arrow, highlighting, picture export and the result diagrams.
#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/position_data/base_data.h"
#include "platform/lingvar/lingvar.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace {

std::string TranslateGraphics(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "BaseData", text);
}

// The separator id lies above the command ids used in these menus (10 to 180 and 1030 to 1048); a
// new command must not reuse it.
constexpr int kSeparatorId = 2048;
constexpr const char* kSeparatorText = "-------";
constexpr COLORREF kArrowColor = RGB(192, 64, 64);
constexpr double kPi = 3.14159265358979323846;

// The text is the untranslated German literal, translated only when the item is added. The id is
// at once the command id and the key into the show flags and, for the option tables, the check
// states.
struct SMenuItem {
    const char* text;
    int id;
};

// The option items of a drawing after the font-size items.
constexpr SMenuItem kDrawingItems[] = {
    {"Köcherloch sichtbar", 70},
    {"Grundwasser skizzieren", 80},
    {"Schichten einfärben", 90},
    {"Lasten einzeichnen", 100},
    {"Horizontale Lasten einzeichnen", 110},
    {"Vertikale Lasten einzeichnen", 120},
    {"Zusatzlasten einzeichnen", 130},
    {"Auflager einzeichnen", 140},
    {"Skizze in Ausgabedokument übernehmen", 150},
    {"Erdreich skizzieren", 160},
    {"Querschnittsverstärkung einzeichnen", 170},
    {"Fundament transparent zeichnen", 180},
};

// Table order is menu order. Only BuildResultGraphicMenu adds these, after the drawing items and
// with no separator between.
constexpr SMenuItem kResultGraphicItems[] = {
    {"Geometriegrafik in Ergebnisdokument übernehmen", 1030},
    {"Bodenbemessungsgrafik in Ergebnisdokument übernehmen", 1031},
    {"Bewehrungsgrafik in Ergebnisdokument übernehmen", 1032},
    {"Stützengrafik in Ergebnisdokument übernehmen", 1033},
    {"Gebrauchstauglichkeitsgrafik in Ergebnisdokument übernehmen", 1034},
    {"Standsicherheitgrafik in Ergebnisdokument übernehmen", 1035},
    {"Bemessungsgrafik in Ergebnisdokument übernehmen", 1036},
    {"Grafik für Spannung (Kopf) in Ergebnisdokument übernehmen", 1037},
    {"Grafik für Spannung (Fuß) in Ergebnisdokument übernehmen", 1038},
    {"Grafik für Spannung (Mitte) in Ergebnisdokument übernehmen", 1039},
    {"Grafik für Schub (Kopf) in Ergebnisdokument übernehmen", 1040},
    {"Grafik für Schub (Fuß) in Ergebnisdokument übernehmen", 1041},
    {"Grafik für Schub (Mitte) in Ergebnisdokument übernehmen", 1042},
    {"Grafik für Druck (Kopf) in Ergebnisdokument übernehmen", 1043},
    {"Grafik für Druck (Fuß) in Ergebnisdokument übernehmen", 1044},
    {"Grafik für Druck (Mitte) in Ergebnisdokument übernehmen", 1045},
    {"Grafik für Druck (Zusatz) in Ergebnisdokument übernehmen", 1046},
    {"Normalkraftgrafik in Ergebnisdokument übernehmen", 1047},
    {"Auflastgrafik in Ergebnisdokument übernehmen", 1048},
};

// An id missing from the flags counts as hidden, so a module has to switch on each optional item
// it wants.
bool Shown(const GraphMenuFlags& show, int id) {
    const auto it = show.find(id);
    return it != show.end() && it->second;
}

int Checked(const SGraphOptions& options, int id) {
    const auto it = options.checked.find(id);
    return it != options.checked.end() && it->second ? 1 : 0;
}

// One menu item: text, command id, option or separator, check state.
using AddItem = std::function<void(const std::string&, int, int, int)>;

// Builds the part that the 2D, 3D and result menus have in common. The callback hides which graph
// method adds the item, so ids and order stay the same in all three.
void AddDrawingItems(const AddItem& add, const SGraphOptions& options, const GraphMenuFlags& show) {
    if (Shown(show, 30)) add(TranslateGraphics("Bemaßung zeichnen"), 30, 1, Checked(options, 30));
    // A factor of 1.25 gives "Schriftgröße (125%)" before translation. The closing percent sign is
    // appended outside Format, where it cannot be taken for a conversion.
    const std::string title =
        TranslateGraphics("Schriftgröße (") + Format("%.0lf", options.dFontFactor * 100.0) + "%)";
    const SMenuItem fontItems[] = {{"\\(+) erhöhen", 40}, {"\\zurücksetzen", 50}, {"\\(-) verringern", 60}};
    bool fontShown = false;
    for (const SMenuItem& item : fontItems) {
        if (!Shown(show, item.id)) continue;
        // Each entry repeats the full title before its backslash, as in "Schriftgröße (125%)\(+)
        // erhöhen". The check state is fixed at 0, as these are commands and not options.
        add(title + TranslateGraphics(item.text), item.id, 1, 0);
        fontShown = true;
    }
    // The separator needs a font item before it and a drawing item after it. With only the font
    // items shown, none is left dangling at the end; the dimension item, id 30, does not count for
    // either side.
    const bool anyFollowing = std::any_of(std::begin(kDrawingItems), std::end(kDrawingItems),
                                          [&](const SMenuItem& i) { return Shown(show, i.id); });
    if (fontShown && anyFollowing) add(kSeparatorText, kSeparatorId, 0, 0);
    for (const SMenuItem& item : kDrawingItems)
        if (Shown(show, item.id)) add(TranslateGraphics(item.text), item.id, 1, Checked(options, item.id));
}

// The returned callable keeps the bare pointer: the graph must not be null and must outlive it.
// The callers check for null first and use it up within their own call.
AddItem MenuOf(CPlotarin2D* graph) {
    return [graph](const std::string& text, int id, int checkable, int checked) {
        graph->AddMenuCommand(text, id, checkable, checked);
    };
}

// Takes the German literal and translates it here. Callers must have ruled out a null graph.
void ShowPlaceholder(CPlotarin2D* graph, const char* text) {
    graph->Clear();
    graph->SetPen(0, 0, 3, 0);
    graph->ShowMessage(TranslateGraphics(text), 0, 10);
    graph->Refresh();
    graph->ShowMessage(" ", 5, 15);
}

// The picture name of the position: its output file's stem (no folder) and a suffix.
std::string PictureName(const std::string& outputFile, const char* suffix) {
    // Accepts both kinds of slash, so a path that mixes them still loses its whole folder part.
    const std::string::size_type sep = outputFile.find_last_of("/\\");
    const std::string last = sep == std::string::npos ? outputFile : outputFile.substr(sep + 1);
    // Cuts at the first dot: "pos1.a.rtf" with "2D.emf" becomes "pos12D.emf". A name without a dot
    // is kept whole, and an empty output name leaves just the suffix.
    return last.substr(0, last.find('.')) + suffix;
}

}  // namespace

void CBaseData::BuildGraphMenu2D(CPlotarin2D* graph, const SGraphOptions& options,
                                 const GraphMenuFlags& show) {
    if (!graph) return;
    AddDrawingItems(MenuOf(graph), options, show);
}

void CBaseData::BuildGraphMenu3D(CPlotarin3D* graph, const SGraphOptions& options,
                                 const GraphMenuFlags& show) {
    if (!graph) return;
    const AddItem add = [graph](const std::string& text, int id, int checkable, int checked) {
        graph->AddMenuCommand3D(text, id, checkable, checked);
    };
    // The two perspective items and the separator are added whatever the show flags hold; the
    // flags govern only the items after them.
    add(TranslateGraphics("Perspektive merken"), 10, 1, 0);
    add(TranslateGraphics("Perspektive wiederherstellen"), 20, 1, 0);
    add(kSeparatorText, kSeparatorId, 0, 0);
    AddDrawingItems(add, options, show);
}

void CBaseData::BuildResultGraphicMenu(CPlotarin2D* graph, const SGraphOptions& options,
                                       const GraphMenuFlags& show) {
    if (!graph) return;
    AddDrawingItems(MenuOf(graph), options, show);
    for (const SMenuItem& item : kResultGraphicItems)
        if (Shown(show, item.id))
            graph->AddMenuCommand(TranslateGraphics(item.text), item.id, 1, Checked(options, item.id));
}

void CBaseData::ShowCalculatingText(CPlotarin2D* graph) {
    if (graph) ShowPlaceholder(graph, "Position wird gerechnet... einen Moment bitte...");
}

void CBaseData::ShowNoResultsText(CPlotarin2D* graph) {
    if (graph) ShowPlaceholder(graph, "Es liegen keine Rechenergebnisse vor...");
}

// The angle is in degrees. Kind 0 draws nothing, 1 passes a head value of 0, 2 passes -1 and any
// other kind passes 1.
void CBaseData::DrawArrow(CPlotarin2D* graph, double x, double y, double length, int kind, double angle) {
    if (!graph || kind == 0) return;
    const double radians = angle * kPi / 180.0;
    // The vector runs against the angle: length 2 at 0 degrees gives dx = -2, and at 90 degrees dy
    // = -2 with dx practically 0.
    const double dx = -std::cos(radians) * length;
    const double dy = -std::sin(radians) * length;
    const double head = kind == 1 ? 0.0 : (kind == 2 ? -1.0 : 1.0);
    graph->SetPen(kArrowColor, 0, 3, 0);
    graph->DrawDirectionArrow(x, y, dx, dy, 0.0, head, 0.0, FALSE);
    graph->SetPen(0, 0, 3, 0);
    graph->DrawDirectionArrow(x, y, dx, dy, 0.0, head, 0.0, FALSE);
}

// At most one object is highlighted at a time. A call first puts the previous one back, then marks
// the new one; object 0 only puts back. The color argument is the one to restore later, not the
// highlight colour, which is fixed. The remembered object is restored in the graph passed now, so
// successive calls need the same graph.
void CBaseData::SetHighlight(CPlotarin2D* graph, int object, BOOL keep, int color) {
    if (!graph) return;
    if (m_nHighlightObject != 0) {
        // Uses the keep flag stored when the object was highlighted, not the argument of this
        // call, so both calls for an object get the same last value. This has to run before the
        // fields are overwritten below.
        graph->HighlightObject(m_nHighlightObject, static_cast<COLORREF>(m_nHighlightColor), 0,
                               m_bHighlightKeep ? 0 : 3);
        m_nHighlightObject = 0;
    }
    if (object != 0) {
        graph->HighlightObject(object, kArrowColor, 1, keep ? 0 : 3);
        m_nHighlightObject = object;
        m_bHighlightKeep = keep != FALSE;
        m_nHighlightColor = color;
    }
}

// Returns the file name without a folder, or an empty string when there is no graph or no export
// was asked for.
std::string CBaseData::ExportPicture2D(CPlotarin2D* graph, BOOL bExport) {
    if (!graph || !bExport) return {};
    const std::string name = PictureName(GetOutputFileName(), "2D.emf");
    // The redraw has to come before the save, so that the file is made from the drawing as it is
    // now.
    Redraw2D(0);
    graph->SaveEmf(name);
    return name;
}

std::string CBaseData::ExportPicture3D(CPlotarin3D* graph, BOOL bExport) {
    if (!graph || !bExport) return {};
    const std::string name = PictureName(GetOutputFileName(), "3D.bmp");
    Redraw3D(0);
    graph->SaveBmp3D(name);
    return name;
}

// ---- Result diagrams ----

namespace {

constexpr COLORREF kGridColor = RGB(192, 192, 192);
constexpr COLORREF kPositiveArea = RGB(181, 218, 255);
constexpr COLORREF kNegativeArea = RGB(255, 90, 90);

// The value axis of a definition: the drawn value of a stored one.
struct SValueAxis {
    float offset;
    float scale;
    // The offset is added before scaling: with offset 10 and scale 0.5 a stored 30 is drawn at 20.
    double operator()(double v) const { return (v + offset) * scale; }
};

// The y values must already be drawn values, passed through the axis. The corners run along the
// base line and back over the curve. The pen is left at the fill colour, so callers set their own
// again before drawing lines or text.
void FillSegment(CPlotarin2D* graph, double x0, double y0, double x1, double y1, COLORREF colour) {
    const double xs[4] = {x0, x1, x1, x0};
    const double ys[4] = {0.0, 0.0, y1, y0};
    graph->SetPen(colour, 0, 1, TRUE);
    graph->DrawPolygon(4, xs, ys);
}

}  // namespace

void CBaseData::CResult::DrawBars(CPlotarin2D* graph) const {
    if (!graph || type != 0) return;
    const SValueAxis axis{fOffset, fScale};
    const int n = PointCount();
    // n points give n - 1 segments, so a single point draws nothing.
    for (int i = 0; i + 1 < n; ++i) {
        const double x0 = data[static_cast<std::size_t>(2 * i)],
                     y0 = data[static_cast<std::size_t>(2 * i + 1)];
        const double x1 = data[static_cast<std::size_t>(2 * i + 2)],
                     y1 = data[static_cast<std::size_t>(2 * i + 3)];
        // The colour follows the mean of the stored values, so offset and scale do not affect it:
        // 4 and -2 average 1 and give blue. A mean of exactly 0 gives red.
        FillSegment(graph, x0, axis(y0), x1, axis(y1),
                    (y0 + y1) / 2.0 > 0.0 ? RGB(0, 0, 255) : RGB(255, 0, 0));
    }
    graph->SetPen(0, 0, 3, 0);
}

// Not const because the ticks are refilled into the drawTicks member, which DrawAlongMember
// overwrites as well.
void CBaseData::CResult::Draw(CPlotarin2D* graph) {
    const int perPoint = ValuesPerPoint(type);
    const int n = PointCount();
    // The check for no points also protects the reads of the first and last x below.
    if (!graph || n == 0 || type == 1) return;
    const SValueAxis axis{fOffset, fScale};
    const double xFirst = data[0];
    const double xLast = data[static_cast<std::size_t>((n - 1) * perPoint)];
    // Text height is a fiftieth of the drawn width, 0.2 for a width of 10. The lower bound keeps
    // it above zero when there is one point or all lies at the same x.
    const double height = std::max(std::fabs(xLast - xFirst) / 50.0, 1e-3);

    // Value axis with grid lines.
    CalcTicks(fMin, fMax, std::max(nTicks, 1), drawTicks);
    graph->SetPen(kGridColor, 0, 3, 0);
    // Lines sit at the drawn value, while the label prints the stored one.
    for (double tick : drawTicks) {
        graph->DrawLine(xFirst, axis(tick), xLast, axis(tick));
        graph->DrawText(xFirst - height, axis(tick), 0.0, height, Format("%.*lf", nDigits, tick));
    }
    // Areas between the curve and the zero line; for bands one area per curve.
    for (int k = 1; k < perPoint; ++k) {
        for (int i = 0; i + 1 < n; ++i) {
            // Each point stores its x first and then one value per curve. With three values per
            // point, point 2 starts at index 6 and its second curve (k = 2) is at index 8.
            const double x0 = data[static_cast<std::size_t>(i * perPoint)];
            const double x1 = data[static_cast<std::size_t>((i + 1) * perPoint)];
            const double y0 = data[static_cast<std::size_t>(i * perPoint + k)];
            const double y1 = data[static_cast<std::size_t>((i + 1) * perPoint + k)];
            FillSegment(graph, x0, axis(y0), x1, axis(y1),
                        (y0 + y1) / 2.0 > 0.0 ? kPositiveArea : kNegativeArea);
        }
    }
    graph->SetPen(0, 0, 3, 0);
    graph->DrawLine(xFirst, axis(0.0), xLast, axis(0.0));
    const std::string shownUnit = bShowUnit ? unit : std::string();
    // Only the printed number loses its sign: -12.5 is written as 12.5 but still placed at the
    // position of -12.5. The tick labels keep their sign.
    auto label = [&](double v) { return bAbsolut ? std::fabs(v) : v; };
    if (type == 0) {
        graph->DrawText(fMaxPos, axis(fMax), 0.0, height,
                        Format("%.*lf %s", nDigits, label(fMax), shownUnit.c_str()));
        graph->DrawText(fMinPos, axis(fMin), 0.0, height,
                        Format("%.*lf %s", nDigits, label(fMin), shownUnit.c_str()));
    } else {
        graph->DrawText(fMaxPos, axis(fMax), 0.0, height,
                        Format("Max=%.*lf %s", nDigits, label(fMax), shownUnit.c_str()));
        graph->DrawText(fMinPos, axis(fMin), 0.0, height,
                        Format("Min=%.*lf %s", nDigits, label(fMin), shownUnit.c_str()));
    }
    for (float mark : marks) {
        graph->DrawLine(mark, axis(fMin), mark, axis(fMax));
        graph->DrawText(mark, axis(fMin) - height, 0.0, height, Format("%.2lf", static_cast<double>(mark)));
    }
}

// nFrom and nTo are point indices, both inclusive; a negative nTo means the last point.
void CBaseData::CResult::DrawAlongMember(CPlotarin2D* graph, int nFrom, int nTo) {
    const int perPoint = ValuesPerPoint(type);
    const int n = PointCount();
    if (!graph || n == 0 || type == 1) return;
    const int first = std::clamp(nFrom, 0, n - 1);
    // The lower limit is first, so a reversed range shrinks to one point: 3 to 1 becomes 3 to 3,
    // which draws labels but no areas. Clamping needs n of at least 1, which the check above
    // ensures.
    const int last = nTo < 0 ? n - 1 : std::clamp(nTo, first, n - 1);
    const SValueAxis axis{fOffset, fScale};
    const double x0 = data[static_cast<std::size_t>(first * perPoint)];
    const double x1 = data[static_cast<std::size_t>(last * perPoint)];
    const double height = std::max(std::fabs(x1 - x0) / 50.0, 1e-3);
    graph->SetPen(0, 0, 3, 0);
    // The member line lies at drawn height 0, the base from which FillSegment builds its areas.
    graph->DrawLine(x0, 0.0, x1, 0.0);
    for (int k = 1; k < perPoint; ++k) {
        for (int i = first; i < last; ++i) {
            const double xa = data[static_cast<std::size_t>(i * perPoint)];
            const double xb = data[static_cast<std::size_t>((i + 1) * perPoint)];
            const double ya = data[static_cast<std::size_t>(i * perPoint + k)];
            const double yb = data[static_cast<std::size_t>((i + 1) * perPoint + k)];
            FillSegment(graph, xa, axis(ya), xb, axis(yb),
                        (ya + yb) / 2.0 > 0.0 ? kPositiveArea : kNegativeArea);
        }
    }
    graph->SetPen(0, 0, 3, 0);
    // Ticks and extremes come from the whole result, not from the chosen stretch. Here nDigits,
    // bShowUnit and bAbsolut have no effect: values have three decimals, and the extremes carry
    // their sign and unit.
    CalcTicks(fMin, fMax, std::max(nTicks, 1), drawTicks);
    for (double tick : drawTicks)
        graph->DrawText(x0 - height, axis(tick), 0.0, height, Format("%.3lf", tick));
    graph->DrawText(fMaxPos, axis(fMax), 0.0, height,
                    Format("%.3lf %s", static_cast<double>(fMax), unit.c_str()));
    graph->DrawText(fMinPos, axis(fMin), 0.0, height,
                    Format("%.3lf %s", static_cast<double>(fMin), unit.c_str()));
    // The x values of both ends stand one text height below the member line; the title is added
    // only at the far end.
    graph->DrawText(x0, -height, 0.0, height, Format("%.2lf", x0));
    graph->DrawText(x1, -height, 0.0, height, Format("%.2lf", x1) + " (" + title + ")");
}

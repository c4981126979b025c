// The input check of a wall panel: material values, dimensions and fastener spacings, the
// sheathing the design code and the service class allow, the minimum timber thickness, the
// approval rules of gypsum fibreboard and the loads against the actions of the combinations.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "framework/loads/combinations/lk_data.h"
#include "framework/materials/mate_handler.h"
#include "framework/position/input_ranges.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/lingvar/lingvar.h"
#include "platform/velbrack/kernel/dowel_rules.h"
#include "platform/win/format.h"

namespace {

constexpr int kError = CPlauCtrlV2::kError;
constexpr int kWarning = CPlauCtrlV2::kWarning;
constexpr int kGeometryTab = 2;
constexpr int kLoadTab = 3;

// The grids the messages name: the geometry page's rib, panel and planking grids and the
// load grid. A geometry row below carries its grid in its hundreds.
enum ECheckGrid { kRibGrid = 0, kPanelGrid = 1, kPlankingGrid = 2, kLoadGrid = 3 };
constexpr int kGridRows = 100;

// The words that name the geometry's values in the messages, by the grid's rows.
constexpr const char* kRibSizeNames[] = {
    "Geometrie der Rippen, Breite Randrippe", "Geometrie der Rippen, Breite Mittelrippe",
    "Geometrie der Rippen, Breite Kopfrippe", "Geometrie der Rippen, Breite Fußrippe",
    "Geometrie der Rippen, Rippentiefe"};
constexpr const char* kPanelWidthName = "Geometrie der Tafel, Breite der Tafel";
constexpr const char* kPanelHeightName = "Geometrie der Tafel, Höhe der Tafel";
constexpr const char* kFirstRibName = "Geometrie der Tafel, Abstand zur 1. Mittelrippe";
constexpr const char* kRibSpacingName = "Geometrie der Tafel, Achsabstand Mittelrippen";

// Rows of the geometry grids the messages point at.
enum EGridRow {
    kRowEdgeWidth = 0,
    kRowMiddleWidth = 1,
    kRowRibDepth = 4,
    kRowRibMaterial = 5,
    kRowPanelWidth = kPanelGrid * kGridRows,
    kRowPanelHeight,
    kRowFirstRib,
    kRowRibSpacing,
    kRowRibCount,
    kRowSheathing1 = kPlankingGrid * kGridRows,
    kRowThickness1,
    kRowSheathing2,
    kRowThickness2,
    kRowFastenerKind,
    kRowFastenerType,
    kRowDiameter,
    kRowSpacingEdge = kRowSheathing1 + 8,
    kRowSpacingMiddle,
    kRowSpacingFoot,
    kRowSpacingHead,
};

bool In(const std::string& kind, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

// The grid row (tab 2) a stored index or count belongs to: rib grid, panel grid or planking grid.
int FaultRow(const std::string& key) {
    static const std::pair<const char*, int> kRows[] = {
        {"RMat", kRowRibMaterial},     {"Rippen", kRowRibCount},    {"BMat1", kRowSheathing1},
        {"Dicke1", kRowThickness1},    {"BMat2", kRowSheathing2},   {"Dicke2", kRowThickness2},
        {"Verbind", kRowFastenerKind}, {"VMArt", kRowFastenerType}, {"Durchm", kRowDiameter}};
    for (const auto& [name, row] : kRows)
        if (key == name) return row;
    return 0;
}

// A stored index or count as the geometry page names it: its grid's title and its row.
std::string FaultWords(const std::string& key) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"RMat", "Geometrie der Rippen, Material"},
        {"Rippen", "Geometrie der Tafel, Anzahl der Mittelrippen"},
        {"BMat1", "Beplankung, Material Seite 1"},
        {"Dicke1", "Beplankung, Dicke Seite 1"},
        {"BMat2", "Beplankung, Material Seite 2"},
        {"Dicke2", "Beplankung, Dicke Seite 2"},
        {"Verbind", "Beplankung, Verb.-mitteltyp"},
        {"VMArt", "Beplankung, Verb.-mittelart"},
        {"Durchm", "Beplankung, Durchmesser"},
        {"Breite", "Geometrie der Tafel, Breite der Tafel"},
        {"Hoehe", "Geometrie der Tafel, Höhe der Tafel"},
        {"al", "Geometrie der Tafel, Abstand zur 1. Mittelrippe"},
        {"am", "Geometrie der Tafel, Achsabstand Mittelrippen"},
        {"t", "Geometrie der Rippen, Rippentiefe"},
        {"AbstandR", "Beplankung, Abstand an Randrippen"},
        {"AbstandM", "Beplankung, Abstand an Mittelrippen"},
        {"AbstandF", "Beplankung, Abstand an Fußrippe"},
        {"AbstandK", "Beplankung, Abstand an Kopfrippe"}};
    for (const auto& [name, words] : kWords)
        if (key == name) return words;
    return "Tafel/" + key;
}

// A stored value outside the panel's element as its page names it: the rib widths by the rib
// grid's rows, a load's value by the load grid's column, a storey's height and rib places.
std::string StoredWords(const std::string& name) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"Breiten/Rand", "Geometrie der Rippen, Breite Randrippe"},
        {"Breiten/Mitte", "Geometrie der Rippen, Breite Mittelrippe"},
        {"Breiten/Raehm", "Geometrie der Rippen, Breite Kopfrippe"},
        {"Breiten/Schwelle", "Geometrie der Rippen, Breite Fußrippe"},
        {"Lasten/last/qa", "Lasten, P"},
        {"Lasten/last/Laenge", "Lasten, Länge"},
        // a storey's (its documents share these messages)
        {"Hoehe", "Geschoss, Höhe"},
        {"Waende/Wand/al", "Rippen, Feldlängen, 1. Feld"},
        {"Waende/Wand/am", "Rippen, Feldlängen, Mittelf."},
        {"LastenH/last/qa", "Globale Lasten, P"}};
    for (const auto& [key, words] : kWords)
        if (name == key) return words;
    return name;
}

// The steps of the panel's input check, in the order their messages are listed.
class T1Check {
public:
    T1Check(CT1& wall, CPlauCtrlV2& messages)
        : panel(wall),
          list(messages),
          board1(wall.m_boardMaterial[0]),
          board2(wall.m_boardMaterial[1]),
          rand(wall.Rand.GetValue()),
          mitte(wall.Mitte.GetValue()),
          raehm(wall.Raehm.GetValue()),
          schwelle(wall.Schwelle.GetValue()),
          t(wall.Tafel.t.GetValue()),
          b(wall.Tafel.Breite.GetValue()),
          h(wall.Tafel.Hoehe.GetValue()),
          al(wall.Tafel.al.GetValue()),
          am(wall.Tafel.am.GetValue()),
          ribKind(wall.Tafel.ArtRippe),
          art1(wall.Tafel.ArtBepl1),
          art2(wall.Tafel.ArtBepl2),
          moisture(CT1::Entry(wall.FeuchteListe, wall.Feuchte)) {}

    // 1-3 material values
    void MaterialValues() {
        if (panel.m_RippeWerte[1] == 0) geometry(kError, 28, kRowRibMaterial);
        if (panel.m_BeplWerte[0] == 0) geometry(kError, 28, kRowSheathing1);
        if (panel.m_BeplWerte[2] == 0 && panel.Seiten != 0) geometry(kError, 28, kRowSheathing2);
    }

    // values outside their ranges, and what the reading had to replace
    void Ranges() {
        // the stored texts first: a value the table names is not named again by its row
        stored = StoredCodeRangeMessages(panel.m_owner.document, panel.m_owner.lkData);
        for (const SReadFault& f : panel.ReadFaults()) {
            const bool loads = std::string(f.key) == "Lasten";
            range(loads ? std::string("Lasten, Anzahl") : FaultWords(f.key), static_cast<double>(f.stored),
                  {static_cast<double>(f.low), static_cast<double>(f.high), ""},
                  loads ? kLoadTab : kGeometryTab, loads ? 0 : FaultRow(f.key), loads ? 0 : 1);
        }
        if (panel.m_Verbind.m_nKind < 0 ||
            static_cast<std::size_t>(panel.m_Verbind.m_nKind) >= panel.m_Verbind.m_Kinds.size())
            range(FaultWords("Verbind"), panel.m_Verbind.m_nKind,
                  {0, static_cast<double>(panel.m_Verbind.m_Kinds.size()) - 1, ""}, kGeometryTab,
                  kRowFastenerKind, 1);
        const double ribSizes[] = {rand, mitte, raehm, schwelle, t};
        for (int row = 0; row < 5; ++row)
            range(kRibSizeNames[row], ribSizes[row], kWallRibSize, kGeometryTab, row, 1);
        range(kPanelWidthName, b, kWallSize, kGeometryTab, kRowPanelWidth, 1);
        range(kPanelHeightName, h, kWallSize, kGeometryTab, kRowPanelHeight, 1);
        range(kFirstRibName, al, kWallRibPlace, kGeometryTab, kRowFirstRib, 1);
        range(kRibSpacingName, am, kWallRibPlace, kGeometryTab, kRowRibSpacing, 1);
        const std::tuple<const char*, const CDouble*, int> spacingValues[] = {
            {"Beplankung, Abstand an Randrippen", &panel.Tafel.AbstandR, kRowSpacingEdge},
            {"Beplankung, Abstand an Mittelrippen", &panel.Tafel.AbstandM, kRowSpacingMiddle},
            {"Beplankung, Abstand an Fußrippe", &panel.Tafel.AbstandF, kRowSpacingFoot},
            {"Beplankung, Abstand an Kopfrippe", &panel.Tafel.AbstandK, kRowSpacingHead}};
        for (const auto& [name, value, row] : spacingValues)
            range(name, value->GetValue(), kWallSpacing, kGeometryTab, row, 1);
        // the combination methods the dialog offers: 0 "nicht führen" (no combined check), 1 to 3
        if (panel.KoV < 0 || panel.KoV > 3) range("RTF/KoV", panel.KoV, {0, 3, ""}, kLoadTab, 0, 0);
        for (const std::string& text : stored) add(kError, text, kLoadTab, 0, 0);
        for (std::size_t i = 0; i < panel.m_aLasten.size(); ++i) {
            const CHOLZT1_Last1Type& l = panel.m_aLasten[i];
            // the load grid's row and column
            const std::string name = Format("Last %d, ", static_cast<int>(i) + 1);
            const int row = static_cast<int>(i) + 1;
            range(name + "P", l.qa.GetValue(), kWallLoadValue, kLoadTab, row, 3);
            range(name + "dx", l.Laenge.GetValue(), kWallLoadPlace, kLoadTab, row, 4);
            if (l.Richtung < 0 || l.Richtung > 2)
                range(name + "Richtung", l.Richtung, {0, 2, ""}, kLoadTab, row, 0);
        }
    }

    // 4-11 dimensions
    void Dimensions() {
        // the message names the value it misses
        const auto missing = [&](int row, const char* name) {
            add(kError, panel.GetMessage(29) + " (" + name + ")", kGeometryTab, row, 1);
        };
        const double widths[] = {rand, mitte, raehm, schwelle};
        for (int row = 0; row < 4; ++row)
            if (widths[row] == 0) missing(row, kRibSizeNames[row]);
        if (panel.Rippen != 0 && al == 0) missing(kRowFirstRib, kFirstRibName);
        if (am == 0 && panel.Rippen > 1) missing(kRowRibSpacing, kRibSpacingName);
        if (h == 0) missing(kRowPanelHeight, kPanelHeightName);
        // ribs of no depth, and a panel no higher than its head and foot ribs, leave the engine
        // no section and no stud: its results would be no numbers
        if (t == 0)
            add(kError,
                OutOfRangeText(panel.Text("Geometrie der Rippen, Rippentiefe"), "0", kWallRibSize.low,
                               kWallRibSize.high, kWallRibSize.unit),
                kGeometryTab, kRowRibDepth, 1);
        if (h > 0 && h <= raehm + schwelle)
            add(kError, panel.Text("Die Tafelhöhe muss größer als die Breiten von Kopf- und Fußrippe sein."),
                kGeometryTab, kRowPanelHeight, 1);
        if (b == 0) missing(kRowPanelWidth, kPanelWidthName);
        // the middle ribs must stand inside the panel, and the panel must be wider than its two
        // edge ribs: otherwise the engine would place ribs outside the sheathing
        if (b > 0 && b <= 2 * rand)
            add(kError, panel.Text("Die Tafelbreite muss größer als die Breite der beiden Randrippen sein."),
                kGeometryTab, kRowPanelWidth, 1);
        if (b > 0 && panel.Rippen > 0 && (al <= 0 || al + (panel.Rippen - 1) * am >= b || am < 0))
            add(kError, panel.Text("Die Mittelrippen liegen nicht innerhalb der Tafel."), kGeometryTab,
                kRowRibCount, 1);
    }

    // 12-15 fastener spacings
    void Spacings() {
        if (panel.Tafel.AbstandF.GetValue() == 0) geometry(kError, 150, kRowSpacingFoot);
        if (panel.Tafel.AbstandK.GetValue() == 0) geometry(kError, 150, kRowSpacingHead);
        if (panel.Tafel.AbstandR.GetValue() == 0) geometry(kError, 150, kRowSpacingEdge);
        if (panel.Tafel.AbstandM.GetValue() == 0 && panel.Rippen != 0)
            geometry(kError, 150, kRowSpacingMiddle);
        // the spacings given against the fastener's minimum and the sheathing's maximum
        const SPanelSpacingLimits limits = PanelSpacingLimits(panel);
        const std::pair<const CDouble*, int> given[] = {{&panel.Tafel.AbstandF, kRowSpacingFoot},
                                                        {&panel.Tafel.AbstandK, kRowSpacingHead},
                                                        {&panel.Tafel.AbstandR, kRowSpacingEdge},
                                                        {&panel.Tafel.AbstandM, kRowSpacingMiddle}};
        for (const auto& [value, row] : given) {
            const double a = value->GetValue();
            if (row == kRowSpacingMiddle && panel.Rippen == 0) continue;
            const double most = row == kRowSpacingMiddle ? limits.maximumInside : limits.maximum;
            if (a > 0 && limits.minimum - a > 0.001) geometry(kError, 171, row);
            if (a > 0 && a - most > 0.001)
                add(kError, SpacingAboveMaximumText(panel, most), kGeometryTab, row, 1);
        }
        // each rib that carries fasteners on its centre line keeps them its edge distance from
        // its sides (rows 0-3 of the rib grid: edge, middle, head, foot)
        const double widths[] = {rand, mitte, raehm, schwelle};
        for (int row = 0; row < 4; ++row) {
            if (row == kRowMiddleWidth && panel.Rippen == 0) continue;
            if (widths[row] > 0 && 2 * limits.edge - widths[row] > 0.001) geometry(kError, 171, row);
        }
    }

    // 16-18
    void Sources() {
        if (ribKind == "LH") geometry(kWarning, 42, kRowRibMaterial);
        if (board1.m_bFromUserDb) geometry(kWarning, 87, kRowSheathing1);
        if (board2.m_bFromUserDb && panel.Seiten == 1) geometry(kWarning, 87, kRowSheathing2);
    }

    // 19-20 sheathing the code allows
    void AllowedSheathing() {
        if (!allowed(board1.GetProperty("Art"))) geometry(kError, 192, kRowSheathing1);
        if (!allowed(board2.GetProperty("Art")) && panel.Seiten == 1) geometry(kError, 192, kRowSheathing2);
    }

    // 21-22
    void Thickness() {
        if (h / 3 > b && panel.VerT == 0) geometry(kError, 85, kRowPanelWidth);
        {
            const double d = panel.m_Verbind.GetRadius() * 20, rho = panel.rhoRippe;
            // the edge distance of the nails: half the narrowest rib or rail [mm]
            const double edge = std::min({rand, mitte, raehm, schwelle}) / 2 * 10;
            const double tmin = vlbk::UnpredrilledThickness(d, rho, ribKind == "NH", edge) / 10;
            if (tmin > t) geometry(kError, 68, kRowRibDepth);
        }
    }

    // 23-30 service classes of the sheathing
    void ServiceClasses() {
        const auto gypsum = [&](const std::string& kind, int row) {
            if (kind == "GK" && panel.Feuchte == 1) geometry(kWarning, 86, row);
            if (kind == "GK" && panel.Feuchte == 2) geometry(kError, 91, row);
        };
        const auto osb = [&](const std::string& kind, int row) {
            if (In(kind, {"O3", "O4"}) && moisture == "Nutzungsklasse 3") geometry(kError, 208, row);
            if (kind == "O2" && moisture != "Nutzungsklasse 1") geometry(kError, 209, row);
        };
        // a panel planked on one side has no second planking: the pages hide its rows and the
        // calculation leaves it out, so no rule of its board may refuse the panel
        gypsum(art1, kRowSheathing1);
        if (panel.Seiten == 1) gypsum(art2, kRowSheathing2);
        osb(art1, kRowSheathing1);
        if (panel.Seiten == 1) osb(art2, kRowSheathing2);
    }

    // 31 gypsum fibreboard after its approval
    void FibreBoard() {
        if (art1 == "XF" || (art2 == "XF" && panel.Seiten == 1)) {
            if (moisture == "Nutzungsklasse 3")
                geometry(kError, 193, art1 == "XF" ? kRowSheathing1 : kRowSheathing2);
            const std::string ribName = panel.RibMaterialName();
            const int grade = RibStrengthClass(ribName);
            if (ribKind == "NH" && grade < 24) {
                geometry(kError, 155, kRowRibMaterial);
            } else if (ribKind == "LH") {
                geometry(kError, 156, kRowRibMaterial);
            }
            if (panel.m_Verbind.IsScrew()) geometry(kError, 158, kRowFastenerKind);
            if (panel.Tafel.AbstandR.GetValue() > 7.5) geometry(kError, 159, kRowSpacingEdge);
            if (panel.Tafel.AbstandM.GetValue() > 15.0) geometry(kError, 159, kRowSpacingMiddle);
            const double t1 = panel.Tafel.tBepl1.GetValue(), t2 = panel.Tafel.tBepl2.GetValue();
            const double d = panel.Seiten == 1 && t2 <= t1 ? t2 : t1;
            const double w = panel.Rippen == 0 ? rand : mitte / 2;
            if (al - rand - w > 60 * d) geometry(kError, 161, kRowFirstRib);
            if (am - mitte > 60 * d) geometry(kError, 161, kRowRibSpacing);
            const double c3 =
                panel.Rippen == 0 ? b - al - 2 * rand : b - al - (panel.Rippen - 1) * am - rand - w;
            if (c3 > 60 * d) geometry(kError, 165, kRowRibSpacing);
            if (t < 8.0) geometry(kError, 160, kRowRibDepth);
            if (rand < 3.8) geometry(kError, 160, kRowEdgeWidth);
            if (t * rand < 40) geometry(kError, 160, kRowEdgeWidth);
            if (panel.Rippen == 1) {
                if (mitte < 3.8) geometry(kError, 160, kRowMiddleWidth);
                if (t * mitte < 40) geometry(kError, 160, kRowMiddleWidth);
            } else if (panel.Rippen > 1) {
                if (mitte < 3.0) geometry(kError, 160, kRowMiddleWidth);
                if (t * mitte < 24) geometry(kError, 160, kRowMiddleWidth);
            }
        }
    }

    // 32-36 particleboards
    void ParticleBoards() {
        // the second side's board only where the panel is planked on both sides
        const std::string none;
        const std::string& side2 = panel.Seiten == 1 ? art2 : none;
        if (panel.Norm == 1 && art1 == "SP" && panel.Feuchte == 2) geometry(kError, 168, kRowSheathing1);
        if (panel.Norm == 1 && side2 == "SP" && panel.Feuchte == 2) geometry(kError, 168, kRowSheathing2);
        if (panel.Norm == 2 && panel.NAD == 1) {
            const std::pair<const std::string*, int> boards[] = {{&art1, kRowSheathing1},
                                                                 {&side2, kRowSheathing2}};
            for (const auto& [kind, row] : boards)
                if (panel.Feuchte != 0 && In(*kind, {"SP4", "SP6"})) geometry(kError, 162, row);
            for (const auto& [kind, row] : boards)
                if (panel.Feuchte == 2 && In(*kind, {"SP5", "SP7"})) geometry(kError, 137, row);
            for (const auto& [kind, row] : boards)
                if (panel.Feuchte == 2 && *kind == "ZS") geometry(kError, 168, row);
        }
    }

    // 37-38
    void MixedSheathing() {
        if (panel.Seiten == 1 && art1 == "XF" && art2 != "XF") geometry(kWarning, 157, kRowSheathing2);
        if (panel.Seiten == 1 && art1 != "XF" && art2 == "XF") geometry(kWarning, 157, kRowSheathing1);
    }

    // 39-44 loads
    void Loads() {
        if (panel.m_aLasten.empty()) {
            load(kError, panel.GetMessage(3), 0, 0);
            return;
        }
        const CLKData* lk = panel.m_owner.lkData;
        // one message for each gap in the actions' numbering
        if (lk != nullptr)
            for (int gap = lk->CountMissingEinw(); gap > 0; --gap) load(kError, panel.GetMessage(114), 0, 0);
        for (std::size_t i = 0; i < panel.m_aLasten.size(); ++i) {
            const CHOLZT1_Last1Type& l = panel.m_aLasten[i];
            const int row = static_cast<int>(i) + 1;
            // a load case the combination generator does not number is as unassigned as none
            if (l.Lastfall < 1 || l.Lastfall > CLKData::kMaxNumber) {
                load(kError, panel.GetMessage(151), row, 2);
            } else {
                for (std::size_t j = i; j-- > 0;) {
                    if (panel.m_aLasten[j].Lastfall != l.Lastfall) continue;
                    if (panel.m_aLasten[j].einwirkung != l.einwirkung)
                        load(kError,
                             panel.Text(
                                 "Kapitel 'Lasten': Ein Lastfall wurde mehreren Einwirkungen zugeordnet!"),
                             row, 2);
                    break;
                }
            }
            // a load of an action that does not exist would silently drop out of every combination
            if (lk != nullptr && lk->FindEinw(l.einwirkung) == nullptr)
                load(kError, panel.GetMessage(151), row, 1);
            if (l.kind == 1 && l.Laenge.GetValue() * 100 > b) load(kError, panel.GetMessage(166), row, 4);
        }
        if (panel.EigGew != 0 && std::none_of(panel.m_aLasten.begin(), panel.m_aLasten.end(),
                                              [](const CHOLZT1_Last1Type& l) { return l.kind == 2; }))
            load(kWarning, panel.GetMessage(122), static_cast<int>(panel.m_aLasten.size()) + 1, 0);
        // loads that form no combination would be verified for nothing and reported as passing
        if (lk != nullptr && lk->m_aResults.empty() && list.GetErrorCount() == 0)
            load(kError, panel.Text("Aus den Lasten konnten keine Lastkombinationen gebildet werden."), 0, 0);
    }

private:
    // The list finds the message's grid at the jump; the tab's row and column stay without one.
    void add(int type, const std::string& text, int tab, int row, int column) {
        if (tab == kLoadTab)
            list.AddGridMessage(type, text, tab, kLoadGrid, row, column);
        else
            list.AddGridMessage(type, text, tab, row / kGridRows, row % kGridRows, column);
    }
    void geometry(int type, int message, int row) {
        add(type, panel.GetMessage(message), kGeometryTab, row, 1);
    }
    void range(const std::string& name, double value, const SWallRange& r, int tab, int row, int column) {
        if (std::any_of(stored.begin(), stored.end(),
                        [&](const std::string& text) { return OutOfRangeTextNames(text, name); }))
            return;
        const std::string text = WallRangeMessage(name, value, r, &T1Text);
        if (!text.empty()) add(kError, text, tab, row, column);
    }
    void load(int type, const std::string& text, int row, int column) {
        add(type, text, kLoadTab, row, column);
    }
    bool allowed(const std::string& kind) const {
        if (panel.Norm == 1) return In(kind, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"});
        if (panel.Norm == 2)
            return In(kind, {"SH1", "SH", "O2", "O3", "O4", "SP4", "SP5", "SP6", "SP7", "FHL", "FH1", "FH2",
                             "XF"}) ||
                   (panel.NAD == 1 && In(kind, {"GK", "ZS"}));
        return false;
    }

    CT1& panel;
    CPlauCtrlV2& list;
    const CMateObj& board1;
    const CMateObj& board2;
    const double rand, mitte, raehm, schwelle, t, b, h, al, am;
    const std::string& ribKind;
    const std::string& art1;
    const std::string& art2;
    const std::string& moisture;
    std::vector<std::string> stored;  // the stored values the range table refuses
};

}  // namespace

std::string WallRangeMessage(const std::string& name, double value, const SWallRange& range,
                             std::string (*translate)(const std::string&)) {
    if (value == 0 || (std::isnormal(value) && value >= range.low && value <= range.high)) return {};
    std::string text = translate("Der Wert ") + name + " = " + Format("%.6g", value) +
                       translate(" liegt außerhalb des zulässigen Bereichs von ") +
                       Format("%.6g", range.low) + translate(" bis ") + Format("%.6g", range.high);
    if (*range.unit) text += std::string(" ") + range.unit;
    return text + ".";
}

namespace {

// The values of a wall as stored, for what the reading would take for a number it is not: the
// list indexes, counts and switches are integers (their rows bound them further), the sizes
// numbers (0 is a value not given).
std::vector<SInputRange> StoredWallValues() {
    constexpr double kAnyInteger = kAnyStoredInteger;
    std::vector<SInputRange> t;
    const auto integers = [&](const char* element, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            t.push_back({element, key, -kAnyInteger, kAnyInteger, EInputKind::Integer, ""});
    };
    const auto sizes = [&](const char* element, std::initializer_list<const char*> keys,
                           const SWallRange& r) {
        for (const char* key : keys) t.push_back({element, key, 0, r.high, EInputKind::Real, r.unit});
    };
    integers("LastenH/last*", {"Richtung"});
    t.push_back({"LastenH/last*", "Flaeche", 0, 1, EInputKind::Integer, ""});
    integers("Tafel", {"Verbind", "VMArt", "Durchm", "Feuchte", "Rippen", "RMat", "BMat1", "BMat2", "Dicke1",
                       "Dicke2"});
    t.push_back({"Tafel", "Bohr", 0, 1, EInputKind::Integer, ""});
    t.push_back({"Tafel", "Seiten", 0, 1, EInputKind::Integer, ""});
    sizes("Tafel", {"AbstandR", "AbstandM", "AbstandK", "AbstandF"}, kWallSpacing);
    sizes("Tafel", {"al", "am"}, kWallRibPlace);
    sizes("Tafel", {"Breite", "Hoehe"}, kWallSize);
    sizes("Tafel", {"t"}, kWallRibSize);
    sizes("Breiten", {"Rand", "Mitte", "Raehm", "Schwelle"}, kWallRibSize);
    integers("", {"T2"});
    // the document's switches and its limits of the displacements
    integers("RTF", {"Ausl", "Bel", "EigGew", "Ewa", "Komb", "Mat", "MatW", "Nach", "Quer", "Sys", "SysG",
                     "VM", "VerG", "VerT"});
    // 0 stands for the default limit
    for (const char* key : {"ZVerG", "ZVerT"})
        t.push_back({"RTF", key, 0, kMostDeflectionDivisor, EInputKind::Integer, ""});
    return t;
}

}  // namespace

namespace {

// The message of a stored value, the settings dialog's values named by its rows' words.
std::string StoredValueText(SInputOutOfRange finding) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"RTF/ZVerG", "Zulässige Verformung im Grenzzustand der Gebrauchtauglichkeit: 1/"},
        {"RTF/ZVerT", "Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/"},
        {"RTF/KoV", "Kombinierte Beanspruchung der Beplankungen"},
    };
    for (const auto& [name, words] : kWords)
        if (finding.name == name)
            finding.name = LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T1NormSteu", words);
    // the panel's lists and counts by the geometry page's rows
    if (finding.name.rfind("Tafel/", 0) == 0) finding.name = FaultWords(finding.name.substr(6));
    finding.name = StoredWords(finding.name);
    return InputOutOfRangeText(finding);
}

}  // namespace

std::vector<std::string> StoredCodeRangeMessages(ZVHANDLE document, CLKData* combinations) {
    // the codes, their annexes (none, DE, GB, F, PL, IT, CZ, RO) and the engine's methods
    constexpr double kNumber = CLKData::kMaxNumber;
    // a kind or index whose own row bounds it: only its being an integer is checked here
    constexpr double kAnyInteger = kAnyStoredInteger;
    static const SInputRange kRanges[] = {
        {"", "Norm", 0, 3, EInputKind::Integer, ""},
        {"", "NAD", 0, 7, EInputKind::Integer, ""},
        {"RTF", "KoV", 0, 3, EInputKind::Integer, ""},
        // the actions and load cases the loads belong to
        {"Lasten/last*", "einwirkung", 1, kNumber, EInputKind::Integer, ""},
        {"Lasten/last*", "Lastfall", 1, kNumber, EInputKind::Integer, ""},
        {"LastenH/last*", "einwirkung", 1, kNumber, EInputKind::Integer, ""},
        {"LastenH/last*", "Lastfall", 1, kNumber, EInputKind::Integer, ""},
        // the loads' values and their kinds as stored: a text is no load of 0; the rows of the
        // checks bound them further
        {"Lasten/last*", "qa", kWallLoadValue.low, kWallLoadValue.high, EInputKind::Real,
         kWallLoadValue.unit},
        {"Lasten/last*", "Laenge", -1e5, 1e5, EInputKind::Real, "m"},
        {"Lasten/last*", "Richtung", 0, 2, EInputKind::Integer, ""},
        {"Lasten/last*", "art", -kAnyInteger, kAnyInteger, EInputKind::Integer, ""},
        {"Lasten/last*", "Tafel", -kAnyInteger, kAnyInteger, EInputKind::Integer, ""},
        {"LastenH/last*", "qa", kWallLoadValue.low, kWallLoadValue.high, EInputKind::Real,
         kWallLoadValue.unit},
        {"LastenH/last*", "Anfang", -1e5, 1e5, EInputKind::Real, "m"},
        {"LastenH/last*", "Laenge", -1e5, 1e5, EInputKind::Real, "m"}};
    std::vector<std::string> messages;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input == 0) return messages;
    for (const SInputOutOfRange& finding : FindFormulasWithoutValue(input))
        messages.push_back(StoredValueText(finding));
    for (const SInputOutOfRange& finding : FindInputsOutOfRange(input, kRanges))
        messages.push_back(StoredValueText(finding));
    static const std::vector<SInputRange> kStoredWallValues = StoredWallValues();
    for (const SInputOutOfRange& finding : FindInputsOutOfRange(input, kStoredWallValues))
        // a size that reads as a number is bounded by the panel's own rows, in the page's words
        if (double value = 0;
            finding.range.kind != EInputKind::Real || !ReadStoredNumber(finding.text, value))
            messages.push_back(StoredValueText(finding));
    if (combinations != nullptr)
        for (const SInputOutOfRange& finding : FindInputsOutOfRange(input, combinations->InputRanges()))
            messages.push_back(StoredValueText(finding));
    return messages;
}

BOOL CT1::CheckPlausibility(CPlauCtrlV2& list) {
    list.RemoveAllMessages();
    ReadMaterialValues();
    T1Check check(*this, list);
    check.MaterialValues();
    check.Ranges();
    check.Dimensions();
    check.Spacings();
    check.Sources();
    check.AllowedSheathing();
    check.Thickness();
    check.ServiceClasses();
    check.FibreBoard();
    check.ParticleBoards();
    check.MixedSheathing();
    check.Loads();
    return list.GetErrorCount() == 0;
}

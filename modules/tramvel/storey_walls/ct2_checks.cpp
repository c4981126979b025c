// The storey's input check: the walls (placement, construction of each timber wall, bracing in
// both directions), the loads against the walls and the actions, and the storey height.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/position/input_ranges.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "modules/tramvel/storey_walls/ct2_solid_wall.h"
#include "platform/velbrack/kernel/dowel_rules.h"
#include "platform/win/format.h"

namespace {

constexpr int kError = CPlauCtrlV2::kError;
constexpr int kNote = CPlauCtrlV2::kWarning;
// The load group of the combination generator whose load cases never act together.
constexpr int kAlternativeLoadCases = 2;
// Tabs of the storey's input pages.
constexpr int kStoreyTab = 2, kMaterialTab = 3, kRibTab = 4, kFastenerTab = 5, kPanelLoadTab = 6,
              kHorizontalLoadTab = 7;
// The grids the messages name: one per tab, counted from the storey's wall grid, and the
// storey's height grid beside the walls.
constexpr int GridOfTab(int tab) {
    return tab - kStoreyTab;
}
constexpr int kHeightGrid = GridOfTab(kHorizontalLoadTab) + 1;

bool In(const std::string& kind, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

bool BoardAllowed(const std::string& kind, int norm, int nad) {
    if (norm == 1) return In(kind, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"});
    if (norm == 2)
        return In(kind,
                  {"SH1", "SH", "O2", "O3", "O4", "SP4", "SP5", "SP6", "SP7", "FHL", "FH1", "FH2", "XF"}) ||
               (nad == 1 && In(kind, {"GK", "ZS"}));
    return false;
}

// A wall's stored key for a key of its panel, the field as its page names it (column group
// and column), and the column of the cell it is edited in (tab 3 materials, 4 ribs,
// 5 fasteners).
struct SWallKey {
    const char* panelKey;
    const char* wallKey;
    const char* words;
    int tab, column;
};
constexpr SWallKey kWallKeys[] = {{"RMat", "ArtR", "Rippen, Material", kMaterialTab, 1},
                                  {"BMat1", "ArtB1", "Beplankung 1, Material", kMaterialTab, 3},
                                  {"Dicke1", "D1", "Beplankung 1, Dicke", kMaterialTab, 4},
                                  {"BMat2", "ArtB2", "Beplankung 2, Material", kMaterialTab, 5},
                                  {"Dicke2", "D2", "Beplankung 2, Dicke", kMaterialTab, 6},
                                  {"Rippen", "MRip", "Anzahl, Mittelr.", kRibTab, 2},
                                  {"Verbind", "VMTyp", "Verbindungsmittel, Typ", kFastenerTab, 1},
                                  {"VMArt", "VMArt", "Verbindungsmittel, Art", kFastenerTab, 2},
                                  {"Durchm", "Durchm", "Verbindungsmittel, Durchm.", kFastenerTab, 3},
                                  {"Feuchte", "Feuchte", "Feuchteverhältnis", kStoreyTab, 7}};

// A wall's ends, which give its length, as its row names them.
constexpr const char* kWallEnds = "Anfang, Ende";

// The storey's height as its page names it.
constexpr const char* kHeightWords = "Geschoss, Höhe";

// A wall's row as the pages number it, before the field's words.
std::string WallWords(int wall) {
    return Format("Wand %d, ", wall);
}

constexpr SWallRange kPlanPlace{-10000, 10000, "m"};  // wall ends and horizontal loads on the plan
constexpr SWallRange kPlanLength{0, 10000, "m"};

// A wall's values as stored, for what the reading would take for a number it is not: the
// indexes, counts and switches are integers (their rows bound them further), the sizes and
// places numbers (0 is a value not given).
constexpr double kAnyInteger = kAnyStoredInteger;
constexpr SInputRange WallInteger(const char* key) {
    return {"", key, -kAnyInteger, kAnyInteger, EInputKind::Integer, ""};
}
constexpr SInputRange WallNumber(const char* key, const SWallRange& r) {
    return {"", key, std::min(r.low, 0.0), r.high, EInputKind::Real, r.unit};
}
constexpr SInputRange kStoredWall[] = {WallInteger("Durchm"),
                                       WallInteger("Feuchte"),
                                       WallInteger("ArtR"),
                                       WallInteger("ArtB1"),
                                       WallInteger("ArtB2"),
                                       WallInteger("D1"),
                                       WallInteger("D2"),
                                       WallInteger("MRip"),
                                       WallInteger("VMTyp"),
                                       WallInteger("VMArt"),
                                       WallInteger("Verbind"),
                                       {"", "Bohr", 0, 1, EInputKind::Integer, ""},
                                       {"", "zwei", 0, 1, EInputKind::Integer, ""},
                                       {"", "aktiv", 0, 1, EInputKind::Integer, ""},
                                       WallInteger("Massiv"),
                                       WallInteger("MassivDef"),
                                       WallInteger("MassivArt"),
                                       WallInteger("MassivMat"),
                                       WallInteger("MassivMor"),
                                       WallInteger("MassivSfk"),
                                       WallNumber("al", kWallRibPlace),
                                       WallNumber("am", kWallRibPlace),
                                       WallNumber("BreiteR", kWallRibSize),
                                       WallNumber("BreiteM", kWallRibSize),
                                       WallNumber("BreiteK", kWallRibSize),
                                       WallNumber("BreiteF", kWallRibSize),
                                       WallNumber("Dicke1", kWallRibSize),
                                       WallNumber("Dicke2", kWallRibSize),
                                       WallNumber("eK", kWallSpacing),
                                       WallNumber("eF", kWallSpacing),
                                       WallNumber("eR", kWallSpacing),
                                       WallNumber("eM", kWallSpacing),
                                       WallNumber("t", kWallRibSize),
                                       WallNumber("xA", kPlanPlace),
                                       WallNumber("xE", kPlanPlace),
                                       WallNumber("yA", kPlanPlace),
                                       WallNumber("yE", kPlanPlace),
                                       WallNumber("Laenge", {-1e5, 1e5, "cm"}),
                                       WallNumber("mx", {-1e5, 1e5, "m"}),
                                       WallNumber("my", {-1e5, 1e5, "m"}),
                                       WallNumber("EModul", {0, 1e6, "N/mm²"})};
// The storey's own values as stored.
constexpr SInputRange kStoredStorey[] = {{"", "Anzahl", -kAnyInteger, kAnyInteger, EInputKind::Integer, ""},
                                         {"", "SaveAs", 0, 1, EInputKind::Integer, ""},
                                         {"", "bVMDAkt", 0, 1, EInputKind::Integer, ""},
                                         {"", "pageNr", -kAnyInteger, kAnyInteger, EInputKind::Integer, ""},
                                         {"", "Hoehe", 0, kWallSize.high, EInputKind::Real, kWallSize.unit}};

// The steps of the storey's input check; each adds its messages to the list in the order the
// pages show them.
class T2Check {
public:
    T2Check(CT2& storey, CPlauCtrlV2& messages)
        : st(storey), list(messages), n(static_cast<int>(storey.m_aWaende.size())) {}

    // values outside their ranges: every wall goes to the engine, active or not
    void Ranges() {
        if (const std::string text = WallRangeMessage(kHeightWords, st.Hoehe.GetValue(), kWallSize, &T2Text);
            !text.empty() && !Named(kHeightWords))
            list.AddGridMessage(kError, text, kStoreyTab, kHeightGrid, 0, 1);
        for (const SReadFault& f : st.m_readFaults)
            range(std::string(f.key) == "Anzahl" ? "Anzahl" : std::string(f.key) + "/Anzahl",
                  static_cast<double>(f.stored),
                  {static_cast<double>(f.low), static_cast<double>(f.high), ""}, kStoreyTab, 0, 0);
        // 0 "nicht führen" (no combined sheathing check) is one of the methods the dialog offers
        if (st.KoV < 0 || st.KoV > 3) range("RTF/KoV", st.KoV, {0, 3, ""}, kPanelLoadTab, 0, 0);
        for (const std::string& text : StoredCodeRangeMessages(st.m_owner.document, st.m_owner.lkData))
            list.AddGridMessage(kError, text, kPanelLoadTab, GridOfTab(kPanelLoadTab), 0, 0);
        for (int i = 1; i < n; ++i) {
            const CHOLZT2_Waende& w = st.m_aWaende[static_cast<std::size_t>(i)];
            const std::string wall = WallWords(i);
            const std::pair<const char*, const CDouble*> ends[] = {
                {"Anfang, x", &w.xA}, {"Anfang, y", &w.yA}, {"Ende, x", &w.xE}, {"Ende, y", &w.yE}};
            for (int k = 0; k < 4; ++k)
                range(wall + ends[k].first, ends[k].second->GetValue(), kPlanPlace, kStoreyTab, i, k + 1);
            range(wall + "Rippentiefe", w.t.GetValue(), kWallRibSize, kStoreyTab, i, 5);
        }
    }

    // the stored texts that are no numbers of their kind, each wall's in its row: a value
    // named here is not named again by its row
    void StoredValues() {
        for (SInputOutOfRange& f : FindInputsOutOfRange(Input(), kStoredStorey)) {
            const bool height = f.name == "Hoehe";
            if (height) f.name = kHeightWords;
            stored(InputOutOfRangeText(f), f.name, kStoreyTab, height ? kHeightGrid : 0, 0, height ? 1 : 0);
        }
        const ZVHANDLE table = ZVDOM_FindFirstChild(Input(), "Waende");
        ZVHANDLE e = ZVDOM_FindFirstChild(table, "Wand");
        for (int i = 1; i < n && e != 0; ++i, e = ZVDOM_FindNextChild(e, "Wand"))
            for (SInputOutOfRange& f : FindInputsOutOfRange(e, kStoredWall)) {
                const auto key =
                    std::find_if(std::begin(kWallKeys), std::end(kWallKeys),
                                 [&](const SWallKey& k) { return f.range.key == std::string(k.wallKey); });
                const bool known = key != std::end(kWallKeys);
                // named as its row in the page's words, which then does not name it again
                f.name = known ? WallWords(i) + key->words : Format("Wand_%d/", i) + f.name;
                const int tab = known ? key->tab : kStoreyTab;
                stored(InputOutOfRangeText(f), f.name, tab, GridOfTab(tab), i, known ? key->column : 0);
            }
    }

    // whether the stored texts' check named the value
    bool Named(const std::string& name) const {
        return std::find(named.begin(), named.end(), name) != named.end();
    }

    // a solid wall's material: each index in the list its dialog offers, named by the dialog's
    // words; a kind outside its list would calculate one material and print another
    void SolidWall(int i, const CHOLZT2_Waende& w) {
        const std::string wall = WallWords(i) + "Massivwand, ";
        const auto inList = [&](const char* words, int value, std::size_t size) {
            range(wall + words, value, {0, std::max(static_cast<double>(size) - 1, 0.0), ""}, kStoreyTab, i,
                  7);
        };
        inList("Materialart", w.MassivArt, kSolidWallKinds.size());
        if (w.MassivArt < 0 || static_cast<std::size_t>(w.MassivArt) >= kSolidWallKinds.size()) return;
        const SSolidWallLists lists = SolidWallLists(w, st.Norm, st.NAD);
        const bool masonry = w.MassivArt == kSolidMasonry;
        inList(masonry ? "Material" : "Festigkeitsklassen", w.MassivMat, lists.classes.size());
        if (!masonry) return;
        inList("Mörtelgruppe", w.MassivMor, lists.mortars.size());
        inList("Steinfestigkeitsklasse", w.MassivSfk, lists.stones.size());
    }

    // a timber wall: its values, its construction, its fastener and its boards
    void TimberWall(int i, CHOLZT2_Waende& w) {
        WallValues(i, w);
        const CT1& p = st.PreparedPanel(i);
        PanelReplacements(i, w, p);
        Missing(i, w, p);
        SpacingLimits(i, w, p);
        Fastener(i, w, p);
        Boards(i, w);
        FibreBoards(i, w, p);
        ParticleBoards(i, w);
    }

    // the loads on the walls and their actions
    void PanelLoads() {
        if (st.m_aLasten.empty()) {
            add(kNote, 152, kPanelLoadTab, 0, 0);
        } else {
            // one message for each gap in the actions' numbering
            if (const CLKData* lk = st.m_owner.lkData)
                for (int gap = lk->CountMissingEinw(); gap > 0; --gap) add(kError, 114, kPanelLoadTab, 0, 0);
            for (std::size_t j = 0; j < st.m_aLasten.size(); ++j) {
                const CHOLZT2_Last1Type& l = st.m_aLasten[j];
                const int row = static_cast<int>(j) + 1;
                if (l.Lastfall < 1) add(kError, 151, kPanelLoadTab, row, 2);
                if (!ActionHeld(l.einwirkung)) add(kError, 151, kPanelLoadTab, row, 1);
                const std::string name = Format("Tafelbezogene Last %d, ", row);
                range(name + "P", l.qa.GetValue(), kWallLoadValue, kPanelLoadTab, row, 5);
                range(name + "dx", l.Laenge.GetValue(), kPlanLength, kPanelLoadTab, row, 6);
                if (l.Richtung < 0 || l.Richtung > 2)
                    range(name + "Richtung", l.Richtung, {0, 2, ""}, kPanelLoadTab, row, 4);
                if (l.art == 1) {
                    // the wall is one of the table by the reader; a load beyond is refused here too
                    const double length = l.Tafel >= 0 && l.Tafel + 1 < n ? st.Wall(l.Tafel + 1).Laenge : 0.0;
                    if (l.Laenge.GetValue() * 100 > length) add(kError, 166, kPanelLoadTab, row, 6);
                    continue;
                }
                if (l.Lastfall != 0) caseAction(l.Lastfall, l.einwirkung, kPanelLoadTab, row);
            }
        }
    }

    // the horizontal loads on the storey
    void HorizontalLoads() {
        if (st.m_aLastenH.empty()) add(kError, 153, kHorizontalLoadTab, 0, 0);
        for (std::size_t j = 0; j < st.m_aLastenH.size(); ++j) {
            const CHOLZT2_Last2Type& l = st.m_aLastenH[j];
            const int row = static_cast<int>(j) + 1;
            const std::string name = Format("Globale Last %d, ", row);
            range(name + "P", l.qa.GetValue(), kWallLoadValue, kHorizontalLoadTab, row, 5);
            range(name + "dx", l.Anfang.GetValue(), kPlanPlace, kHorizontalLoadTab, row, 3);
            range(name + "Länge", l.Laenge.GetValue(), kPlanLength, kHorizontalLoadTab, row, 4);
            if (!ActionHeld(l.einwirkung)) add(kError, 151, kHorizontalLoadTab, row, 1);
            if (l.Lastfall < 1) {
                add(kError, 151, kHorizontalLoadTab, row, 2);
                continue;
            }
            caseAction(l.Lastfall, l.einwirkung, kHorizontalLoadTab, row);
        }
        DirectionsTogether();
    }

    // The combinations take every load case of an action together, but one load case per
    // combination of an action of alternative load cases (EN 1990, 6.4.3.2): horizontal loads
    // along x and along y that would act together are most likely two wind directions.
    void DirectionsTogether() {
        struct SDirections {
            bool x = false, y = false;
            int row = 0;
        };
        std::map<int, SDirections> byAction;
        std::map<std::pair<int, int>, SDirections> byCase;
        for (std::size_t j = 0; j < st.m_aLastenH.size(); ++j) {
            const CHOLZT2_Last2Type& l = st.m_aLastenH[j];
            if (l.Lastfall < 1) continue;
            for (SDirections* d : {&byAction[l.einwirkung], &byCase[{l.einwirkung, l.Lastfall}]}) {
                (l.Richtung == 1 ? d->x : d->y) = true;
                if (d->row == 0) d->row = static_cast<int>(j) + 1;
            }
        }
        const CLKData* lk = st.m_owner.lkData;
        for (const auto& [action, d] : byAction) {
            if (!d.x || !d.y) continue;
            const CLKData::LK_EinwType* e = lk != nullptr ? lk->FindEinw(action) : nullptr;
            // permanent loads do act together; an action not held is an error of its own
            if (e == nullptr || e->indexGruppeHHHH == 0) continue;
            bool together = e->indexGruppeHHHH != kAlternativeLoadCases;
            for (const auto& [key, c] : byCase) together = together || (key.first == action && c.x && c.y);
            if (!together) continue;
            list.AddMessage(
                kNote,
                Format(st.Text("Kapitel 'Lasten': Die Horizontallasten der Einwirkung %d in x- und "
                               "in y-Richtung werden zusammen überlagert, als wirkten beide "
                               "zugleich. Windrichtungen sind als alternative Lastfälle "
                               "einzugeben: je Richtung ein eigener Lastfall einer Einwirkung "
                               "der Gruppe \"Veränderliche Einwirkung, alternative Lastfälle\".")
                           .c_str(),
                       action),
                kHorizontalLoadTab, nullptr, d.row, 2);
        }
    }

    void add(int type, int message, int tab, int row, int column) {
        list.AddGridMessage(type, st.GetMessage(message), tab, GridOfTab(tab), row, column);
    }
    // a message about one field of a wall, named as its row and column show it
    void addOnWall(int type, int message, const char* words, int tab, int wall, int column) {
        list.AddGridMessage(type, WallWords(wall) + words + ": " + st.GetMessage(message), tab,
                            GridOfTab(tab), wall, column);
    }

private:
    // a load of an action the combinations do not hold would drop out of every combination
    bool ActionHeld(int action) const {
        const CLKData* lk = st.m_owner.lkData;
        return lk == nullptr || lk->FindEinw(action) != nullptr;
    }
    ZVHANDLE Input() const {
        return ZVDOM_FindFirstChild(ZVDOM_GetRootElement(st.m_owner.document), "input");
    }
    void stored(const std::string& text, const std::string& name, int tab, int grid, int row, int column) {
        named.push_back(name);
        list.AddGridMessage(kError, text, tab, grid, row, column);
    }
    void range(const std::string& name, double value, const SWallRange& r, int tab, int row, int column) {
        if (Named(name)) return;
        const std::string text = WallRangeMessage(name, value, r, &T2Text);
        if (!text.empty()) list.AddGridMessage(kError, text, tab, GridOfTab(tab), row, column);
    }
    // A load case given to another action than before.
    void caseAction(int loadCase, int action, int tab, int row) {
        const auto known = actionOfCase.find(loadCase);
        if (known != actionOfCase.end() && known->second != 0 && known->second != action)
            list.AddGridMessage(
                kError, st.Text("Kapitel 'Lasten': Ein Lastfall wurde mehreren Einwirkungen zugeordnet!"),
                tab, GridOfTab(tab), row, 2);
        actionOfCase[loadCase] = action;
    }
    const std::string& Moisture(const CHOLZT2_Waende& w) const {
        static const std::string none;
        return w.Feuchte >= 0 && static_cast<std::size_t>(w.Feuchte) < st.FeuchteListe.size()
                   ? st.FeuchteListe[static_cast<std::size_t>(w.Feuchte)]
                   : none;
    }
    // The wall's length beyond its last middle rib.
    static double Rest(const CHOLZT2_Waende& w) {
        return w.Laenge - w.al.GetValue() - w.am.GetValue() * (w.MRip - 1) - w.BreiteR.GetValue() -
               (w.MRip != 0 ? 0.5 * w.BreiteM.GetValue() : 0.0);
    }

    void WallValues(int i, CHOLZT2_Waende& w) {
        if (w.MRip > 24) add(kError, 146, kRibTab, i, 2);
        const std::string wall = WallWords(i);
        if (w.storedMRip)
            range(wall + "Anzahl, Mittelr.", static_cast<double>(*w.storedMRip), {0, CT1::kMaxRippen, ""},
                  kRibTab, i, 2);
        const std::tuple<const char*, const CDouble*, SWallRange, int, int> values[] = {
            {"Rippenbreiten, Rand", &w.BreiteR, kWallRibSize, kRibTab, 7},
            {"Rippenbreiten, Mitte", &w.BreiteM, kWallRibSize, kRibTab, 8},
            {"Rippenbreiten, Kopf", &w.BreiteK, kWallRibSize, kRibTab, 5},
            {"Rippenbreiten, Fuß", &w.BreiteF, kWallRibSize, kRibTab, 6},
            {"Feldlängen, 1. Feld", &w.al, kWallRibPlace, kRibTab, 3},
            {"Feldlängen, Mittelf.", &w.am, kWallRibPlace, kRibTab, 4},
            {"Verbindungsmittel, eK", &w.eK, kWallSpacing, kFastenerTab, 5},
            {"Verbindungsmittel, eF", &w.eF, kWallSpacing, kFastenerTab, 6},
            {"Verbindungsmittel, eR", &w.eR, kWallSpacing, kFastenerTab, 7},
            {"Verbindungsmittel, eM", &w.eM, kWallSpacing, kFastenerTab, 8}};
        for (const auto& [key, value, r, tab, column] : values)
            range(wall + key, value->GetValue(), r, tab, i, column);
        // a storey no higher than a wall's head and foot ribs leaves its panel no stud: the
        // engine's results would be no numbers
        const double height = st.Hoehe.GetValue();
        if (height > 0 && height <= w.BreiteK.GetValue() + w.BreiteF.GetValue())
            list.AddGridMessage(
                kError,
                wall + st.Text("die Geschosshöhe muss größer als die Breiten von Kopf- und Fußrippe sein."),
                kStoreyTab, kHeightGrid, 0, 1);
    }

    void PanelReplacements(int i, CHOLZT2_Waende& w, const CT1& p) {
        const std::string wall = WallWords(i);
        // the panel reads the wall's indexes against its lists: what it had to replace is refused
        for (const SReadFault& f : p.ReadFaults())
            for (const SWallKey& k : kWallKeys)
                if (std::string(f.key) == k.panelKey)
                    range(wall + k.words, static_cast<double>(f.stored),
                          {static_cast<double>(f.low), static_cast<double>(f.high), ""}, k.tab, i, k.column);
        w.ArtRippe = p.Tafel.ArtRippe;
        w.ArtBepl1 = p.Tafel.ArtBepl1;
        w.ArtBepl2 = p.Tafel.ArtBepl2;
    }

    // The wall's rib widths with their columns of the rib tab: edge, middle, head, foot.
    // each rib width, its column and its field's words
    static std::array<std::tuple<const CDouble*, int, const char*>, 4> RibWidths(const CHOLZT2_Waende& w) {
        return {{{&w.BreiteR, 7, "Rippenbreiten, Rand"},
                 {&w.BreiteM, 8, "Rippenbreiten, Mitte"},
                 {&w.BreiteK, 5, "Rippenbreiten, Kopf"},
                 {&w.BreiteF, 6, "Rippenbreiten, Fuß"}}};
    }

    void Missing(int i, const CHOLZT2_Waende& w, const CT1& p) {
        if (p.m_RippeWerte[1] == 0) add(kError, 28, kMaterialTab, i, 1);
        if (p.m_BeplWerte[0] == 0) add(kError, 28, kMaterialTab, i, 3);
        if (p.m_BeplWerte[2] == 0 && w.zwei != 0) add(kError, 28, kMaterialTab, i, 5);
        for (const auto& [value, column, words] : RibWidths(w))
            if (value->GetValue() == 0) addOnWall(kError, 29, words, kRibTab, i, column);
        if (w.t.GetValue() == 0) addOnWall(kError, 29, "Rippentiefe", kStoreyTab, i, 5);
        if (w.al.GetValue() == 0 && w.MRip > 0) addOnWall(kError, 29, "Feldlängen, 1. Feld", kRibTab, i, 3);
        if (w.am.GetValue() == 0 && w.MRip > 1) addOnWall(kError, 29, "Feldlängen, Mittelf.", kRibTab, i, 4);
        const std::pair<const CDouble*, int> spacings[] = {{&w.eF, 6}, {&w.eK, 5}, {&w.eR, 7}};
        for (const auto& [value, column] : spacings)
            if (value->GetValue() == 0) add(kError, 150, kFastenerTab, i, column);
        if (w.eM.GetValue() == 0 && w.MRip != 0) add(kError, 150, kFastenerTab, i, 8);
        if (w.ArtRippe == "LH") add(kNote, 42, kMaterialTab, i, 1);
        if (p.m_boardMaterial[0].m_bFromUserDb) add(kNote, 87, kMaterialTab, i, 3);
        if (p.m_boardMaterial[1].m_bFromUserDb && w.zwei == 1) add(kNote, 87, kMaterialTab, i, 5);
        if (!BoardAllowed(w.ArtBepl1, st.Norm, st.NAD)) add(kError, 192, kMaterialTab, i, 3);
        if (w.zwei == 1 && !BoardAllowed(w.ArtBepl2, st.Norm, st.NAD)) add(kError, 192, kMaterialTab, i, 5);
        if (w.Laenge == 0) addOnWall(kError, 163, kWallEnds, kStoreyTab, i, 0);
        if (st.Hoehe.GetValue() / 3.0 > w.Laenge && st.VerT == 0) add(kError, 85, kStoreyTab, i, 0);
    }

    // the spacings given against the fastener's minimum and the sheathing's maximum, as the
    // wall panel holds them
    void SpacingLimits(int i, const CHOLZT2_Waende& w, const CT1& p) {
        const SPanelSpacingLimits limits = PanelSpacingLimits(p);
        const std::pair<const CDouble*, int> given[] = {{&w.eF, 6}, {&w.eK, 5}, {&w.eR, 7}, {&w.eM, 8}};
        for (const auto& [value, column] : given) {
            const double a = value->GetValue();
            if (column == 8 && w.MRip == 0) continue;
            const double most = column == 8 ? limits.maximumInside : limits.maximum;
            if (a > 0 && limits.minimum - a > 0.001) add(kError, 171, kFastenerTab, i, column);
            if (a > 0 && a - most > 0.001)
                list.AddGridMessage(kError, SpacingAboveMaximumText(p, most), kFastenerTab,
                                    GridOfTab(kFastenerTab), i, column);
        }
        // and each rib that carries them on its centre line at least twice their edge distance
        // wide, as the wall panel holds it
        for (const auto& [width, column, words] : RibWidths(w)) {
            if (column == 8 && w.MRip == 0) continue;
            const double b = width->GetValue();
            if (b > 0 && 2 * limits.edge - b > 0.001) add(kError, 171, kRibTab, i, column);
        }
    }

    void Fastener(int i, const CHOLZT2_Waende& w, const CT1& p) {
        const std::vector<std::string>& diameters = p.m_Verbind.m_Diameters;
        const bool none = diameters.empty() || (diameters.size() == 1 && diameters[0] == " ");
        // each wall has its own fastener row: the message names the wall
        const auto onWall = [&](int type, int message) {
            list.AddGridMessage(type, Format("Wand %d: ", i) + st.GetMessage(message), kFastenerTab,
                                GridOfTab(kFastenerTab), i, 0);
        };
        if (none) {
            onWall(kError, 116);
        } else if (w.Durchm < 0 || static_cast<std::size_t>(w.Durchm) >= diameters.size()) {
            onWall(kError, 119);
        } else if (!st.bVMDAkt) {
            onWall(kNote, 120);
        } else {
            // the least timber thickness for the fastener's diameter, the panel's rule; the edge
            // distance of the nails: half the narrowest rib or rail [mm]
            const double d = p.m_Verbind.GetRadius() * 20, rho = p.rhoRippe;
            const double edge = std::min({w.BreiteR.GetValue(), w.BreiteM.GetValue(), w.BreiteK.GetValue(),
                                          w.BreiteF.GetValue()}) /
                                2 * 10;
            const double tMin = vlbk::UnpredrilledThickness(d, rho, w.ArtRippe == "NH", edge) / 10;
            if (tMin > w.t.GetValue()) add(kError, 68, kStoreyTab, i, 5);
        }
    }

    void Boards(int i, const CHOLZT2_Waende& w) {
        const std::string& moisture = Moisture(w);
        const std::pair<const std::string*, int> boards[] = {{&w.ArtBepl1, 3}, {&w.ArtBepl2, 5}};
        // a wall planked on one side has no second board: its rules do not apply
        for (const auto& [kind, column] : boards) {
            if (column == 5 && w.zwei != 1) continue;
            if (*kind == "GK" && w.Feuchte == 1) add(kNote, 86, kMaterialTab, i, column);
            if (*kind == "GK" && w.Feuchte == 2) add(kError, 91, kMaterialTab, i, column);
        }
        const double rest = w.Laenge - w.al.GetValue() - w.am.GetValue() * (w.MRip - 1) -
                            w.BreiteR.GetValue() - (w.MRip != 0 ? 0.5 * w.BreiteM.GetValue() : 0.0);
        if (rest < 0) addOnWall(kError, 164, "Länge", kRibTab, i, 1);
        for (const auto& [kind, column] : boards) {
            if (column == 5 && w.zwei != 1) continue;
            if (In(*kind, {"O3", "O4"}) && moisture == "Nutzungsklasse 3")
                add(kError, 208, kMaterialTab, i, column);
            if (*kind == "O2" && moisture != "Nutzungsklasse 1") add(kError, 209, kMaterialTab, i, column);
        }
    }

    void FibreBoards(int i, const CHOLZT2_Waende& w, const CT1& p) {
        const std::string& moisture = Moisture(w);
        const double rest = Rest(w);
        // gypsum fibre boards by their approval
        const bool fibre1 = w.ArtBepl1 == "XF", fibre2 = w.ArtBepl2 == "XF" && w.zwei == 1;
        if (fibre1 || fibre2) {
            if (moisture == "Nutzungsklasse 3") add(kError, 193, kMaterialTab, i, fibre1 ? 3 : 5);
            const std::string ribName = p.m_aRippenMat.at(static_cast<std::size_t>(p.RMat));
            // the class the name ends with ("NH C 24"), as the wall panel reads it
            const int grade = RibStrengthClass(ribName);
            if (grade < 24 && w.ArtRippe == "NH") {
                add(kError, 155, kMaterialTab, i, 1);
            } else if (w.ArtRippe == "LH") {
                add(kError, 156, kMaterialTab, i, 1);
            }
            if (p.m_Verbind.IsScrew()) add(kError, 158, kFastenerTab, i, 0);
            if (w.eR.GetValue() > 7.5) add(kError, 159, kFastenerTab, i, 7);
            if (w.eM.GetValue() > 15.0 && w.MRip > 0) add(kError, 159, kFastenerTab, i, 8);
            const double t1 = p.Tafel.tBepl1.GetValue(), t2 = p.Tafel.tBepl2.GetValue();
            const double limit = 60 * (w.zwei == 1 ? std::min(t1, t2) : t1);
            const double edge = w.BreiteR.GetValue(), middle = w.BreiteM.GetValue(), depth = w.t.GetValue();
            const double first = w.al.GetValue() - edge - (w.MRip == 0 ? edge : 0.5 * middle);
            if (first > limit) add(kError, 161, kRibTab, i, 3);
            if (w.am.GetValue() - middle > limit) add(kError, 161, kRibTab, i, 4);
            if (rest > limit) add(kError, 165, kRibTab, i, 4);
            if (depth < 8.0) add(kError, 160, kStoreyTab, i, 5);
            if (edge < 3.8) add(kError, 160, kRibTab, i, 7);
            if (edge * depth < 40.0) add(kError, 160, kRibTab, i, 7);
            const bool one = w.MRip == 1, more = w.MRip > 1;
            if ((one && middle < 3.8) || (more && middle < 3.0)) add(kError, 160, kRibTab, i, 8);
            if ((one && middle * depth < 40.0) || (more && middle * depth < 24.0))
                add(kError, 160, kRibTab, i, 8);
        }
    }

    void ParticleBoards(int i, const CHOLZT2_Waende& w) {
        const std::pair<const std::string*, int> boards[] = {{&w.ArtBepl1, 3}, {&w.ArtBepl2, 5}};
        // particle boards by the service class
        const auto boardRule = [&](std::initializer_list<const char*> kinds, bool applies, int message) {
            if (!applies) return;
            for (const auto& [kind, column] : boards)
                if (In(*kind, kinds) && (column != 5 || w.zwei == 1))
                    add(kError, message, kMaterialTab, i, column);
        };
        boardRule({"SP"}, st.Norm == 1 && w.Feuchte == 2, 168);
        const bool annex = st.Norm == 2 && st.NAD == 1;
        boardRule({"SP4", "SP6"}, annex && (w.Feuchte == 1 || w.Feuchte == 2), 162);
        boardRule({"SP5", "SP7"}, annex && w.Feuchte == 2, 137);
        boardRule({"ZS"}, annex && w.Feuchte == 2, 168);
        if (w.zwei == 1 && w.ArtBepl1 == "XF" && w.ArtBepl2 != "XF") add(kNote, 157, kMaterialTab, i, 3);
        if (w.zwei == 1 && w.ArtBepl1 != "XF" && w.ArtBepl2 == "XF") add(kNote, 157, kMaterialTab, i, 5);
    }

    CT2& st;
    CPlauCtrlV2& list;
    const int n;
    std::vector<std::string> named;  // the values the stored texts' check named
    std::map<int, int> actionOfCase;
};

}  // namespace

BOOL CT2::CheckPlausibility(CPlauCtrlV2& list) {
    list.RemoveAllMessages();
    T2Check check(*this, list);
    FillTimberList(m_aRippenMat, "T2");
    FillSheathingList(m_aBeplMat, false);
    const int n = static_cast<int>(m_aWaende.size());
    // a count of walls that is no number is named as such, not as walls not given
    check.StoredValues();
    if (n <= 1 || n == 2) {
        if (!check.Named("Anzahl")) check.add(kError, n <= 1 ? 148 : 149, kStoreyTab, 0, 0);
        return FALSE;
    }
    check.Ranges();
    UpdateWallLengths();
    InitRibLayout();
    SetParser();
    bool inX = false, inY = false;
    for (int i = 1; i < n; ++i) {
        CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(i)];
        if (w.aktiv == 0) continue;
        // a wall of length 0 braces in no direction
        if (w.Laenge > 0) {
            inX = inX || w.xE.GetValue() - w.xA.GetValue() != 0;
            inY = inY || w.yE.GetValue() - w.yA.GetValue() != 0;
        }
        if (w.Massiv == 1) {
            if (w.MassivDef == 0) check.add(kError, 121, kStoreyTab, i, 7);
            if (w.MassivDef != 0) check.SolidWall(i, w);
            if (w.Laenge == 0) check.addOnWall(kError, 163, kWallEnds, kStoreyTab, i, 0);
            continue;
        }
        check.TimberWall(i, w);
    }
    // a floor braced in one direction only moves freely in the other
    if (!inX || !inY) check.add(kError, 169, kStoreyTab, 1, 1);

    check.PanelLoads();
    check.HorizontalLoads();
    if (Hoehe.GetValue() == 0)
        list.AddGridMessage(kError, std::string(kHeightWords) + ": " + GetMessage(29), kStoreyTab,
                            kHeightGrid, 0, 1);
    return list.GetErrorCount() == 0;
}

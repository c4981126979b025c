// The module object of the storey walls T2: all timber-framed walls of one storey on their plan,
// each a panel of ribs between a head and a foot rib, sheathed on one or both faces, or a solid
// wall given by its modulus. The walls take the storey's global horizontal loads by their
// racking stiffness on a rigid floor and are each designed as a wall panel T1 under their own
// loads and their shares; the wall engine does both in one storey session.
// Wall ends m; height, lengths, widths, thicknesses and spacings cm; stiffnesses N/mm.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection/design/family_base.h"
#include "framework/system/private_temp_folder.h"
#include "framework/values/cdouble.h"
#include "modules/tramvel/storey_walls/ct2_plan_view_source.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/zvdom/zvdom.h"

class CBaseData;
class CLKData;
class CPlauCtrlV2;
class CZEVParser;

// Internal forces of a wall for one engine load or one combination.
struct CHOLZT2_SN {
    int i1 = 0;             // second output of the engine's internal-force call
    int i2 = 0;             // third output
    std::vector<double> N;  // axial force per rib, edge rib first (kN)
    double w4 = 0, w5 = 0, w1 = 0, w6 = 0;
    std::string art;  // kind text of a combination
    double w7 = 0, w8 = 0, w9 = 0;
};

struct CHOLZT2_Waende {
    int Durchm = 0, Feuchte = 0, ArtR = 5, ArtB1 = 0, ArtB2 = 0, D1 = 0, D2 = 0, MRip = 0, VMTyp = 0,
        VMArt = 0, Bohr = 0, zwei = 1;
    // The decisive-combination indexes in the order of CT2::kDecisiveKeys.
    std::array<int, 18> decisive{};
    int aktiv = 1, Massiv = 0, MassivArt = 0, MassivDef = 0, MassivMat = 0, MassivMor = 0, MassivSfk = 0;
    CDouble al, am, BreiteR, BreiteM, BreiteK, BreiteF, Dicke1, Dicke2;
    CDouble eK = 10.0, eF = 10.0, eR = 10.0, eM = 10.0, t = 10.0;
    CDouble xA, xE, yA, yE, EModul;
    double Laenge = 0;
    double mx = 0, my = 0;
    std::array<double, 2> fastenerOutput{};
    std::array<double, 5> reference{};  // u_g, u_k, u_v, u_e, Σu under 15 kN (mm)
    // The line and point loads, and the area loads, drawn on the wall so far (the plan
    // stacks them by these).
    std::array<double, 2> loadCounters{};
    double Kdx = 0, Kdy = 0;
    std::string ArtRippe, ArtBepl1, ArtBepl2, AuchAuf, AuchAufV;
    std::vector<CHOLZT2_SN> m_aSNLF, m_aSNLK;
    std::vector<CHOLZT12_Ergs> m_aErgs;
    // A stored count of middle ribs the reader had to replace (the check refuses it).
    std::optional<std::int64_t> storedMRip;
    // What the default rib layout (CT2::InitRibLayout) gave a wall stored without ribs: the
    // count it derived (-1: none), and bit by bit the widths and spacings of DefaultedValues it
    // set. While the wall holds these, they are derived again from its length and a save
    // writes them as they were read; a value edited is the user's.
    int derivedRibs = -1;
    unsigned defaultedValues = 0;
    std::array<CDouble*, 8> DefaultedValues() {
        return {&BreiteR, &BreiteM, &BreiteK, &BreiteF, &eR, &eM, &eK, &eF};
    }
    bool HoldsDerivedRibs() const;
    // The thickness entry (D1, D2) of each planking read with no thickness stored (0: the
    // calculation takes its entry's), -1 none: chosen away and back, it is stored so again.
    std::array<int, 2> unstoredThickness{-1, -1};
    // The wall as it is stored: the derived layout and defaulted values as they were read.
    CHOLZT2_Waende AsStored() const;

    bool Unplaced() const {
        return xA.GetValue() == 0 && xE.GetValue() == 0 && yA.GetValue() == 0 && yE.GetValue() == 0 &&
               t.GetValue() == 10;
    }
    int RibCount() const { return MRip + 2; }
};

// A load on one wall.
struct CHOLZT2_Last1Type {
    int einwirkung = 0;
    int art = 0;  // 0 line load, 1 point load, 2 self weight, 3 area load
    int Lastfall = 0;
    int Richtung = 0;
    int Tafel = 0;  // wall number - 1
    CDouble qa, Laenge;
    std::string Text;
};

// A horizontal load of the storey on the floor.
struct CHOLZT2_Last2Type {
    int einwirkung = 0;
    int Lastfall = 0;
    int Richtung = 0;  // 1 along x, otherwise along y
    CDouble Anfang, Laenge, qa;
    std::string Text;
    std::vector<double> m_aAnteile;  // share per wall index (kN), index 0 unused
    bool Flaeche = false;
};

// What the storey plan follows of the input dialog and the preview's wall tools.
struct ST2PlanView {
    bool dialog = false;           // an input dialog exists
    bool storeyPageShown = false;  // its storey page is the page shown
    bool changeMode = false;       // the preview's "move a wall's end" tool is on
    int changeState = 0;           // 0 nothing picked, 1 a wall picked, 2 its start moves, 3 its end
    int pickedWall = 0;
};

// What the storey needs of the data object that owns it.
struct ST2Owner {
    std::vector<std::string>* annotations = nullptr;
    CLKData* lkData = nullptr;
    CZEVParser* parser = nullptr;
    std::string* name = nullptr;  // the position's free text
    ZVHANDLE document = 0;
    bool isTemplate = false;
    std::string defaultNorm;
    // The data object's panel, and the data object, which writes a wall's position as that
    // panel's; without them no wall position is written, and every wall says so.
    CT1* panel = nullptr;
    CBaseData* position = nullptr;
    // The position's preview: without one, pictures go to the headless 2D graph and not to
    // 3D; with one, to the graphs the storey holds, once its window exists.
    bool hasPreview = false;
    bool previewCreated = false;
    // The dialog's and the preview's state; none without a data object.
    const CT2PlanViewSource* planView = nullptr;
};

class CT2 : public CFamilyBase {
public:
    static constexpr std::array<int, 18> kDecisiveKeys = {98,  78, 109, 110, 79, 80, 81, 82, 99,
                                                          100, 83, 84,  85,  87, 86, 88, 89, 90};
    // Walls and loads a position may hold: more is no storey anyone builds.
    static constexpr int kMaxWalls = 200;
    static constexpr std::size_t kMaxLoads = 1000;

    CT2();
    ~CT2();
    CT2(const CT2&) = delete;
    CT2& operator=(const CT2&) = delete;

    void SetOwner(const ST2Owner& owner) { m_owner = owner; }
    const ST2Owner& Owner() const { return m_owner; }
    void SetParser();

    // --- position keys ---
    void SetDefaults();
    void ReadData(ZVHANDLE document, double version);
    void WriteData(ZVHANDLE document);
    void RemoveEmptyWalls();
    // Removes wall record `wall` (from 1) with the loads on it; the later walls' loads follow.
    void RemoveWall(int wall);

    // --- calculation ---
    void UpdateWallLengths();
    void InitRibLayout();
    // A wall that took a new length gives up the rib layout it held for the default of that
    // length, as a wall moved in the plan does: a layout kept from a shorter wall would leave
    // most of the longer one without middle ribs. The message naming each value replaced, as
    // the "Rippen" page shows it; "" where the wall held no layout of its own (a derived one
    // follows anyway).
    std::string DeriveRibsForNewLength(int wall);
    // Rebuilds the load cases of the position from the loads and generates the combinations.
    void GenerateCombinations();
    // The combination standard of a code (CLKData::SetNorm), whatever its annex.
    static int CombinationStandard(int norm);
    // The position's load-case table anew: each load case once, in the order the wall loads
    // and then the horizontal loads first use it, with the action of its first load.
    void RebuildLoadCases(CLKData& lk) const;
    // The wall as a single panel (the per-wall position): construction, height, its own loads
    // and self weight, and its shares of the horizontal loads as head forces.
    void FillPanel(CT1& panel, int wall) const;
    // The loads of that panel: the wall's own, every self weight, the wall's shares.
    std::vector<CHOLZT1_Last1Type> PanelLoads(int wall) const;
    // The panel of a wall read back as a position reads it, with its material values and
    // fastener lists.
    void PreparePanel(CT1& panel, int wall) const;
    // The same, kept for every wall of that construction (the panel's loads are not filled).
    const CT1& PreparedPanel(int wall) const;
    bool Calculate(ZVHANDLE document, bool bOutput);
    void CalculateStorey();
    // Writes the per-wall panel position of wall i beside the storey, in the storey's folder
    // only (FileInPositionFolder), and never over a file that is not this storey's position
    // of that wall; what became of it goes to m_wallPositionRuns.
    void WriteWallPosition(int wall);
    std::string WallPositionPath(int wall) const;
    // The storey's file name without folder and extension, as the wall positions' names
    // begin; "" for a storey without a file.
    std::string StoreyName() const;
    // Whether the position file is the one this storey wrote for the wall: marked with the
    // storey's name and the wall's number, or, written before the mark, a panel named after
    // the wall.
    bool IsOwnWallPosition(const std::string& file, int wall) const;
    // One message naming every wall position of the last calculation that was not written.
    void ReportWallPositionsNotWritten() const;
    // The keys of a wall position's root that name its storey (its file name without ".zvx")
    // and its wall.
    static constexpr const char* kWallOfStorey = kStoreyOfWallPosition;
    static constexpr const char* kWallNumber = "GeschossWand";
    // The keys of a wall's results that say what became of its position in the calculation:
    // the file's name, or the name and why it was not written.
    static constexpr const char* kWallPositionWritten = "Wandposition";
    static constexpr const char* kWallPositionNotWritten = "WandpositionFehlt";

    // --- results ---
    void WriteResults(ZVHANDLE document) const;
    void ReadResults();
    BOOL IsWallVerified(int wall) const;
    // The largest utilisation of each check of a wall at its decisive combinations.
    double WallUtilisation(int wall) const;

    // --- input check ---
    BOOL CheckPlausibility(CPlauCtrlV2& list);

    // --- documents ---
    // The calculation document beside the position; throws std::invalid_argument when a
    // decisive combination names no result.
    void WriteDocument(ZVHANDLE document);
    void WriteInputChapter();
    // The plan of the storey (0), in the utilisation view when bUtilisationView is set, or the
    // sketch of wall i (i >= 1).
    void Draw(int wall);
    // The storey's overview (-1) or the utilisation charts of wall i: its decisive values
    // (combination -1) or those of one combination.
    void ZeichneAuslastungen(int wall, int combination);
    // The angle (radians) of the normal of the line that points towards +x; -1 for a point.
    static double NormalAngle(double x1, double y1, double x2, double y2);
    // The panel of a wall with the wall's results, for its sketch and charts; kept for the
    // walls of its construction.
    CT1& WallPanel(int wall);
    // The 2D graph as a picture of the open document.
    void Picture(double widthCm, double heightCm) const;
    // Where the document being written puts its pictures; none outside WriteDocument.
    CPrivateTempFolder* m_pictureFolder = nullptr;

    int WallCount() const { return static_cast<int>(m_aWaende.size()) - 1; }
    CHOLZT2_Waende& Wall(int i);
    const CHOLZT2_Waende& Wall(int i) const;
    int& Decisive(int wall, int key);
    int Decisive(int wall, int key) const;
    // The result record of a wall's decisive combination; throws std::invalid_argument when it
    // does not exist.
    const CHOLZT12_Ergs& ErgsOf(int wall, int key) const;
    // The kind of that combination ("Ed", "Ed,A", ...); throws as ErgsOf.
    const std::string& KindOf(int wall, int key) const;
    std::string Text(const std::string& text) const;

    ST2Owner m_owner;
    bool bUtilisationView = false;
    std::string m_strRtfFile;
    std::vector<std::string> m_aRippenMat, m_aBeplMat;
    bool bShowFasteners = false;
    int ZVerG = 150, ZVerT = 100, KoV = 3;
    bool SaveAs = false;
    bool bVMDAkt = false;
    // The walls' plankings (materials and thicknesses) when the fasteners were last looked at:
    // a planking chosen away and back leaves them looked at.
    std::vector<std::array<int, 4>> m_plankingSeen;
    std::vector<std::array<int, 4>> Planking() const;
    void FastenersSeen() {
        bVMDAkt = true;
        m_plankingSeen = Planking();
    }
    void PlankingChosen() { bVMDAkt = !m_plankingSeen.empty() && Planking() == m_plankingSeen; }
    void FastenersUnseen() {
        bVMDAkt = false;
        m_plankingSeen.clear();
    }
    CDouble Hoehe;
    std::vector<CHOLZT2_Waende> m_aWaende;
    double SumKdx = 0, SumKdy = 0;
    int SysG = 1, Ausl = 1, Ewa = 1, Sys = 1, Bel = 1, Mat = 1, MatW = 1, Quer = 1, Komb = 1, Nach = 1,
        VM = 1, VerG = 1, VerT = 1;
    std::vector<CHOLZT2_Last1Type> m_aLasten;
    std::vector<CHOLZT2_Last2Type> m_aLastenH;
    // The engine's notes of the last calculation (a floor that cannot hold its loads ...).
    std::string m_strEngineNotes;
    std::vector<std::string> m_aWallPositions;  // files written by the last calculation
    // What became of each wall's position in the last calculation: the file's name, and why
    // it was not written (empty when it was).
    struct SWallPositionRun {
        std::string file, problem;
    };
    std::map<int, SWallPositionRun> m_wallPositionRuns;
    // Counts the last reading had to cut (walls, loads); the check refuses the storey for them.
    std::vector<SReadFault> m_readFaults;

private:
    friend class CT2Reader;
    friend class CT2PlanDrawing;
    COlderProtocols m_protocols;
    // A wall's ends in cm and their difference.
    struct WallAxis {
        double ax = 0, ay = 0, ex = 0, ey = 0, dx = 0, dy = 0, length = 0;
    };
    // Where the area loads beside the walls reach below 0 (0 when they do not).
    struct LoadBounds {
        double x = 0, y = 0;
    };
    static WallAxis AxisOf(const CHOLZT2_Waende& w);
    // The storey's height in the 3D view: 250 before one is given.
    double DrawnHeight() const;
    void Begin3D(CPlotarin3D& g3) const;
    // Wall i in the 3D view: its ribs and sheathing, dimensions and own loads; its title in 2D.
    void DrawWall3D(CPlotarin2D& g, CPlotarin3D& g3, int wall) const;
    // The refreshes that end every picture, and the fit of the 2D view.
    void EndDrawing(CPlotarin2D& g, CPlotarin3D* g3) const;
    // The six faces of a wall over its outline, from the floor to `height`.
    static void DrawWallBox(CPlotarin3D& g3, const double* xs, const double* ys, double height);
    // The loads on the walls as 3D symbols (none without g3); counts them on their walls.
    LoadBounds DrawPanelLoads3D(CPlotarin3D* g3);
    void DrawHorizontalLoads(CPlotarin2D& g, CPlotarin3D* g3, double leftBound, double lowerBound) const;

    // What the materials, fasteners and lists of a panel depend on, for wall i.
    std::string ConstructionKey(int wall) const;

    mutable std::map<std::string, std::unique_ptr<CT1>> m_preparedPanels;
    std::map<std::string, std::unique_ptr<CT1>> m_wallPanels;
};

// The translated text of the storey's documents and messages (context "T2").
std::string T2Text(const std::string& text);

// The wall numbers of an "also for" list ("2, 3"): the leading integer of each piece between
// commas, blanks trimmed, 0 for a piece without digits; a number too large for an int is
// the largest int (it names no wall either way).
std::vector<int> ParseIntList(const std::string& text);
// Whether every piece of such a list is a whole number alone ("2, 4"; "" names no wall): a
// piece the list reads otherwise ("2-4", "2 4", "x") would name another wall than typed.
bool IsWallNumberList(const std::string& text);

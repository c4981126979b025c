// The module object of the wall panel T1: one timber-framed wall panel (edge and middle ribs
// between a head and a foot rib, sheathing on one or both faces nailed, screwed or stapled to
// the ribs) loaded in its plane. It holds the panel input of the position, the material
// values read for a calculation and the results of every load combination, which the wall
// engine computes in one session; it checks the input and writes the calculation document.
// Lengths cm, sheathing thicknesses cm (mm in the thickness texts), loads kN, kN/m, kN/m².
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "connection/design/family_base.h"
#include "connection/design/verbind.h"
#include "framework/system/private_temp_folder.h"
#include "framework/values/cdouble.h"
#include "platform/zvdom/zvdom.h"

class CLKData;
struct GraphRect;
class CPlauCtrlV2;
class CZEVParser;

// One load of the panel.
struct CHOLZT1_Last1Type {
    int einwirkung = 0;
    int Lastfall = 0;
    int kind = 0;      // 0 line load, 1 point load, 2 self weight, 3 area load (engine codes)
    int Richtung = 0;  // 0 perpendicular area load, 1 horizontal in the wall plane, 2 vertical
    CDouble Laenge;    // m
    CDouble qa;
    std::string Text;
};

// The results of one load combination, named by the keys they are stored under.
struct CHOLZT12_Ergs {
    bool v01 = false;
    // v02 … v116 by key number; v01 is the flag above, unused numbers stay 0. 112 … 116 the racking
    // resistance's b_i, b_0 (cm), c_i, k_v1, k_v2.
    std::array<double, 117> v{};
    double& operator[](int key) { return v.at(static_cast<std::size_t>(key)); }
    double operator[](int key) const { return v.at(static_cast<std::size_t>(key)); }
};

// What the module object needs of the data object that owns it.
// The load-combination protocols an older position brought along, kept for as long as the
// panel or storey lives: in a folder of its own, not the working folder, where a user's files
// may bear their names.
class COlderProtocols {
public:
    // Writes the file attribute of `input`, when it holds one, to a file `name` there.
    void Keep(ZVHANDLE input, const char* attribute, const char* name);

private:
    CPrivateTempFolder m_folder;
};

struct ST1Owner {
    std::vector<std::string>* annotations = nullptr;
    CLKData* lkData = nullptr;
    CZEVParser* parser = nullptr;
    std::string progName, moduleName;
    ZVHANDLE document = 0;
    bool isTemplate = false;
    std::string defaultNorm;  // the suite setting a template's code follows
    // The position's preview: without one, the sketch goes to the headless 2D graph and not
    // to 3D; with one, to the graphs the panel holds, once its window exists.
    bool hasPreview = false;
    bool previewCreated = false;
};

// A wall as the 3D view draws it, the panel's and each wall of a storey: the drawn values
// stand in for those not given; the given ones (0 while not given) make a dimension show its
// value or its symbol. x runs along the wall, y through it, z up; lengths cm.
struct SWallModel3D {
    double bR = 0, bM = 0, bK = 0, bF = 0, bT = 0, hT = 0, t = 0, t1 = 0, t2 = 0, al = 0, am = 0;
    struct Given {
        double bR = 0, bM = 0, bK = 0, bF = 0, bT = 0, hT = 0, t = 0, al = 0, am = 0;
    } given;
    int ribs = 0;  // middle ribs
    bool bothSides = false;
    COLORREF sheathing1 = 0, sheathing2 = 0;
};

// Ribs and sheathing as boxes, and their dimensions.
void DrawWallModel3D(CPlotarin3D& g3, const SWallModel3D& wall);
// A load as the pictures of a wall and of a storey's plan draw it: its value carries the sign,
// its arrow points at the wall whatever the sign, as long as `length` is (an arrow turned as
// well would say the sign twice).
struct SLoadArrow {
    std::string label;
    float length = 0;
};
SLoadArrow LoadArrow(double value, const char* unit, double length);
// A horizontal point load at the head rib, the k-th from the wall outward.
void DrawWallSideLoad3D(CPlotarin3D& g3, const SWallModel3D& wall, double k, const std::string& label);
// An area load q across the wall, standing in front of side 1, the k-th from the wall outward.
void DrawWallAreaLoad3D(CPlotarin3D& g3, const SWallModel3D& wall, double k, const std::string& label);

// The box (cm) the documents print the panel's pictures in, the sketch and the charts alike.
inline constexpr double kT1PictureWidthCm = 15.0, kT1PictureHeightCm = 10.0;
// The height (drawing units) the smallest printed text takes when a drawing of the extent,
// on the graph, is printed in that box: what a label or an arrow needs at least to read.
double SmallestPrintedText(const CPlotarin2D& graph, const GraphRect& extent);

// The range a number of the wall input must lie in. 0 passes: where a value may not be 0, the
// checks of missing values say so.
struct SWallRange {
    double low, high;
    const char* unit;
};

// What a wall can physically be: beyond, the engine's results mean nothing.
inline constexpr SWallRange kWallRibSize{0.1, 100, "cm"};     // rib widths and depth
inline constexpr SWallRange kWallSize{1, 10000, "cm"};        // width (panel) and height
inline constexpr SWallRange kWallRibPlace{0.1, 10000, "cm"};  // first middle rib, rib spacing
inline constexpr SWallRange kWallSpacing{0.1, 1000, "cm"};    // fastener spacings
inline constexpr SWallRange kWallLoadPlace{0, 100, "m"};      // a point load's position
inline constexpr SWallRange kWallLoadValue{-100000, 100000, "kN, kN/m bzw. kN/m²"};

// The greatest n of a displacement limit h/n that typing, the input check and the reading take
// alike (0 stored stands for the default).
inline constexpr int kMostDeflectionDivisor = 100000;

// The key of a wall position's root that names the storey that wrote it.
inline constexpr const char* kStoreyOfWallPosition = "Geschoss";
// The combination standard (CLKData::SetNorm) of a wall: EN 1995 combines by EN 1990 (3),
// whose partial and combination factors the German annex keeps (DIN EN 1990/NA, Tables
// NA.A.1.1 and NA.A.1.2), a single panel under the German annex by DIN 1055-100 (0) as it
// always has; SIA 265 by SIA 260 (2); DIN 1052 by DIN 1055-100 (0). A storey and the wall
// positions it writes follow the storey's code alone, whatever its annex.
int WallCombinationStandard(int norm, int nad, bool ofStorey);

// The refusal of a value outside its range, not finite, or too small to be a number at all
// (denormal), translated by `translate`; "" when the value passes.
std::string WallRangeMessage(const std::string& name, double value, const SWallRange& range,
                             std::string (*translate)(const std::string&));
// The refusals of a wall position's stored code, annex and combination method outside their
// lists (the reading falls back on a default for them, which would calculate another design),
// of the actions and load cases of its loads that no combination can hold, and of the values
// of its load combinations outside their ranges (when it has them).
std::vector<std::string> StoredCodeRangeMessages(ZVHANDLE document, CLKData* combinations);

// The x of the sheathing chart's origin beside the ribs' chart, of a panel planked on one side
// and on both.
struct SSheathingChartX {
    double oneSide = 0, bothSides = -80;
};

// A list index (material, thickness, fastener, service class) or a count the reader found
// outside its list and replaced: the position names what does not exist, and what would be
// calculated is not what it names.
struct SReadFault {
    const char* key;  // the key under the panel's element
    std::int64_t stored;
    std::int64_t low, high;
};

class CT1 : public CFamilyBase {
public:
    // Internal forces of one load case or combination, as the engine returns them.
    struct HOLZT1_SN {
        int i1 = 0;                   // first integer output
        int i2 = 0;                   // second integer output
        std::vector<double> N, q, M;  // per rib, edge rib first
        double w4 = 0, w5 = 0, w1 = 0, w6 = 0, w7 = 0, w8 = 0, w9 = 0;
        std::string art;
    };

    struct HOLZT1_Tafel {
        CDouble AbstandR, AbstandM, AbstandF, AbstandK, al, am, Breite, tBepl1, tBepl2, E0Rippe, Hoehe, t;
        std::string ArtRippe, ArtBepl1 = "GK", ArtBepl2 = "GK", Name;
    };

    // The decisive-combination keys in their declared order.
    static constexpr std::array<int, 18> kDecisiveKeys = {78, 109, 110, 79, 80, 95, 81, 82, 96,
                                                          83, 84,  85,  86, 87, 88, 89, 90, 98};
    // Loads and ribs a position may hold: more is no panel anyone builds.
    static constexpr std::size_t kMaxLoads = 1000;
    static constexpr int kMaxRippen = 200;

    CT1();
    ~CT1();
    CT1(const CT1&) = delete;
    CT1& operator=(const CT1&) = delete;

    void SetOwner(const ST1Owner& owner) { m_owner = owner; }
    const ST1Owner& Owner() const { return m_owner; }
    void SetParser();

    // --- position keys ---
    void SetDefaults();
    void ReadData(ZVHANDLE document, double version);
    void WriteData(ZVHANDLE document);

    // --- calculation ---
    void ReadMaterialValues();
    // ρ_m (kg/m³) of slot 0 ribs, 1 and 2 sheathing, for the slip modulus (EN 1995-1-1, 7.1).
    double MeanDensity(int slot) const;
    // The rib and sheathing material lists of the active code.
    void FillMaterialLists();
    // Calculates every combination in one engine session; what cannot be calculated the input
    // check has refused before, and results the document cannot place throw.
    bool Calculate(ZVHANDLE document, bool bOutput);
    void FillDiameterList(bool bMessage);
    // Rebuilds the position's load cases from the loads and generates the combinations.
    void GenerateCombinations();

    // --- the head rib as a member of its own ---
    void SetOutputFile(const std::string& name);
    // Writes load `load` on the head rib into a temporary member position and calculates it
    // there; the result of handing the panel's document name to the RTF library.
    int RunTopRibMember(int load, ZVHANDLE* document);
    // The support forces of that member as the rib forces of the load; removes the temporary
    // files.
    void ReadTopRibResults(int load);

    // --- results ---
    void WriteResults(ZVHANDLE document) const;
    void ReadResults();

    // --- input check ---
    BOOL CheckPlausibility(CPlauCtrlV2& list);
    // What the last reading had to replace; the check refuses the position while it stands.
    const std::vector<SReadFault>& ReadFaults() const { return m_readFaults; }

    // --- documents ---
    void WriteDocument(ZVHANDLE document);
    void WriteInputChapter();
    void WriteSelfWeightTable();
    void DrawUtilisationCharts(int which, SSheathingChartX sheathingX = SSheathingChartX{});
    void DrawSystem();
    // The panel as the 3D view draws it (drawn values, stored values, sheathing colours).
    SWallModel3D Model3D(double bR, double bM, double bK, double bF, double bT, double hT, double t,
                         double t1, double t2, double al, double am, int n) const;
    void DrawFasteners(double bR, double bK, double bF, double bT, double hT, int n, double am, double al,
                       double xF, bool fastenerView);
    // The 2D graph as a picture of the open document: written into the run's own temporary
    // folder, inserted, and removed with the folder; a note where it cannot be written. A
    // document of many pictures passes one folder for all of them.
    static void InsertPicture(CPlotarin2D* graph, double widthCm, double heightCm,
                              CPrivateTempFolder* folder = nullptr);

    // The decisive index of a key (v78 …); -1 for a key that is none.
    int& Decisive(int key);
    int Decisive(int key) const;
    // The result record of the combination a decisive key names; throws
    // std::invalid_argument when that combination does not exist.
    const CHOLZT12_Ergs& ErgsOf(int decisiveKey) const;
    // The kind of that combination ("Ed", "Ed,A", ...); throws as ErgsOf.
    const std::string& KindOf(int decisiveKey) const;
    int RibCount() const { return Rippen + 2; }
    std::string Text(const std::string& text) const;

    ST1Owner m_owner;
    bool bDataRead = false;
    std::array<int, 18> m_decisive{};
    int T2 = 0;
    // a wall position a storey wrote (its root names the storey): combined by the storey's rule
    bool m_bOfStorey = false;
    int ZVerG = 150;
    int ZVerT = 100;
    int KoV = 3;
    bool bShowChart = false;
    bool bReset3D = false;
    std::string m_strRtfFile;
    std::vector<std::string> m_aRippenMat, m_aBeplMat, m_aDicke1, m_aDicke2;
    int SysG = 1, Ausl = 1, VM = 1, Sys = 1, Bel = 1, EigGew = 1, Mat = 1, Quer = 1, Komb = 1, Nach = 1,
        VerG = 1, VerT = 1;
    CDouble Rand, Mitte, Raehm, Schwelle;
    HOLZT1_Tafel Tafel;
    int RMat = 5, BMat1 = 0, BMat2 = 0, Dicke1 = 0, Dicke2 = 0, Rippen = 2, Seiten = 1;
    double rhoRippe = 0, rhoBepl1 = 0, rhoBepl2 = 0;
    std::vector<CHOLZT1_Last1Type> m_aLasten;
    std::vector<HOLZT1_SN> m_aSNLF, m_aSNStab, m_aSNLK;
    CVerbind m_Verbind;
    std::array<double, 8> m_RippeWerte{};  // fc0d, E, E05, fc0k, fc90k, ft0k, fmk, fvk
    std::array<double, 8> m_BeplWerte{};   // fc0k 1, fvk 1, fc0k 2, fvk 2, fm0kp 1, 2, fm90kp 1, 2
    std::vector<CHOLZT12_Ergs> m_aErgs;
    // The material records of the last reading: ribs, sheathing 1 and 2.
    CMateObj m_ribMaterial;
    std::array<CMateObj, 2> m_boardMaterial;
    // The selected entry of a list; throws std::invalid_argument outside it.
    static const std::string& Entry(const std::vector<std::string>& list, int index);
    std::string RibMaterialName() const { return Entry(m_aRippenMat, RMat); }
    // The thickness lists of both plankings for their materials, indexes beyond them the first
    // entry, and the thicknesses of the entries chosen.
    void RefreshThicknessLists();

private:
    friend class CT1Reader;
    COlderProtocols m_protocols;
    // Notes a stored index or count outside [low, high] (high below low: an empty list).
    void NoteReadFault(const char* key, std::int64_t stored, std::int64_t low, std::int64_t high);
    std::vector<SReadFault> m_readFaults;
    std::pair<int, int> m_listsCode{-1, -1};
    // What the material values were last read for: the same input reads the same values.
    using MaterialKey = std::tuple<int, int, int, int, int, int, int, int, double, double, double>;
    MaterialKey MaterialInput() const;
    std::optional<MaterialKey> m_materialsRead;
};

// The number at the start of a text (a material property, a thickness text "12.0 mm"); 0 when
// the text starts with none or it is not finite.
double LeadingNumber(const std::string& text);

// The strength class of a rib material by the number its name ends with ("NH C 24": 24), which
// the approval of gypsum fibre boards asks of softwood ribs; 0 when the name ends with none.
int RibStrengthClass(const std::string& ribName);

// The spacings of the sheathing's fasteners along a rib the rules allow [cm]: at least the
// minimum a1 the fastener group computes (EN 1995-1-1 Table 8.2 with 8.3.1.3(1); 0 when it
// computes none), at most 60 d and 15 cm for nails (20 cm for the others) in gypsum boards,
// else 80 d for staples and 15 cm; on the middle ribs, inside the sheet, the other boards' 30
// cm of EN 1995-1-1, 10.8.1(2) (the page holds them to 15 cm as well). `edge`: the least
// distance of a fastener to a rib's sides, the rib's a4,c of Tables 8.2/8.3 for the force along
// it (an edge it does not point towards; 0 when the group computes none); the panel's own 3 d
// of 8.3.1.3(3) at the sheet's edge, which lies on the rib's side, is less. The fasteners sit
// on the ribs' centre lines, so a rib carrying them is at least twice that wide. The panel's
// materials are read.
struct SPanelSpacingLimits {
    double minimum = 0, maximum = 0, maximumInside = 0, edge = 0;
};
SPanelSpacingLimits PanelSpacingLimits(const CT1& panel);
// The refusal of a fastener spacing above the largest one `most` [cm]: it names the largest.
std::string SpacingAboveMaximumText(const CT1& panel, double most);

// The edges of a sheet at its widest fastener spacing (edge ribs, head rail, sill), which the
// engine takes for the racking resistance and the fasteners' force, as the documents name
// them; `translate` is the document's.
std::string WidestEdgeNames(double ribEdges, double head, double sill,
                            const std::function<std::string(const std::string&)>& translate);

// The racking resistance's factors of a combination's results as the documents print them: c_i with
// b_i and b_0 = h/2 and its equation (EN 1995-1-1, eq. 9.22, which the engine takes under every code), and
// how f_v,0,d and f_v,90,d follow from R_d, a_v, k_v1 and k_v2; `translate` is the document's.
std::string NarrowPanelText(const CHOLZT12_Ergs& e,
                            const std::function<std::string(const std::string&)>& translate);
std::string RackingStrengthText(const std::function<std::string(const std::string&)>& translate);

// Closes the RTF library's progress display when a calculation ends by an exception; left
// open, the display outlives the calculation that announced it.
class CProgressCloser {
public:
    CProgressCloser() = default;
    ~CProgressCloser();
    CProgressCloser(const CProgressCloser&) = delete;
    CProgressCloser& operator=(const CProgressCloser&) = delete;

private:
    int m_exceptions = std::uncaught_exceptions();
};

// The translated text of the panel's documents and messages (context "T1").
std::string T1Text(const std::string& text);

// The sentence before the conditions a wall keeps when its deformation in the ultimate limit
// state is not verified, naming the clause of the position's code that states them; a code
// without such a clause gets the sentence without one. `translate` is the document's.
std::string UnverifiedDeformationLead(int norm,
                                      const std::function<std::string(const std::string&)>& translate);

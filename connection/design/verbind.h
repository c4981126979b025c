// One group of fasteners of a timber connection: which fastener (kind, type, diameter,
// steel grade), how many and how they are laid out (rows along and across the grain, a
// circle or staggered rows, spacings, offset, the fasteners left out), the two members it
// joins, where it lies in the connection drawing and the internal forces on it. The group
// owns a session of the connection engine for its whole life and asks it for minimum
// spacings, thicknesses, effective numbers and capacities. Lengths cm, angles radians,
// strengths N/mm², forces kN and kNm.
//
// A group whose engine session could not be opened says so once and is unusable: its
// engine queries answer 0 or false without calling the engine.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/materials/mate_obj.h"
#include "framework/values/cdouble.h"
#include "platform/velbrack/velbrack.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlotarin2D;
class CPlotarin3D;

// Opens an engine session of the type; 0 when none could be opened.
using VerbindSessionOpener = VLBKHANDLE (*)(int type);

// A fastener group's own engine session, closed with the group. Assigning a group copies the
// other's session state into this one: two groups never share a handle.
class CVerbindSession {
public:
    explicit CVerbindSession(VLBKHANDLE handle) : m_handle(handle) {}
    CVerbindSession(const CVerbindSession&) = delete;
    CVerbindSession& operator=(const CVerbindSession& other);
    ~CVerbindSession();
    operator VLBKHANDLE() const { return m_handle; }

private:
    VLBKHANDLE m_handle;
};

class CVerbind {
public:
    // Bounds that keep a damaged document from building huge arrays.
    static constexpr int kMaxPerDirection = 1000;
    static constexpr int kMaxFasteners = 1000;

    CVerbind();
    // A group of its own session holding a copy of the other's definition.
    CVerbind(const CVerbind& other);
    ~CVerbind();
    CVerbind& operator=(const CVerbind& other);

    // Replaces how groups open their engine sessions (VLBK_StartSession by default);
    // returns the previous opener. An empty opener restores the default.
    static VerbindSessionOpener SetSessionOpener(VerbindSessionOpener opener);

    bool IsUsable() const { return m_hSession != 0; }
    VLBKHANDLE GetSession() const { return m_hSession; }

    // --- record and life cycle ---
    void Reset();
    void SetCode(int norm, int nad);
    void SetMemberSize(bool member1, double width, double height);
    // The same from a member's sizes as the pages hold them: a size that is no number (a formula
    // naming what the sheet does not define) gives none, and the group keeps the size it holds.
    void SetMemberSize(bool member1, const CDouble& width, const CDouble& height);
    // A member's size as SetMemberSize takes it: -1 (none, the size held kept) for no number.
    static double SizeGiven(const CDouble& size) { return size.Evaluates() ? size.GetValue() : -1; }
    void SetAngles(double angle1, double angle2, bool inRadians);
    void SetSystem(int sys) { Sys = sys; }
    void SetSystemOption(int option) { m_nSystemOption = option; }
    void SetDrawColor(int colour) { m_nDrawColor = colour; }
    void SetTextColor(int colour) { m_nTextColor = colour; }
    void SetNumbering(BYTE on) { m_bNumbering = on; }
    void SetDraw3DFastenersOnly(BYTE on) { m_bFastenersOnly = on; }
    void SetDrawParams(double x, double y, double z, double scale, BYTE mirrored);
    void SetParser(CZEVParser* parser);
    bool IsSteelMember1() const { return Sys == 11 || Sys == 21; }
    bool IsSteelMember2() const { return Sys == 22 || Sys == 23; }
    // Kind, type and diameter index inside their lists.
    bool IsSelectionValid() const;

    // --- persistence ---
    static std::string GetGroupElementName(int groupCode, int* baseCode = nullptr);
    void WriteData(ZVHANDLE parent, int groupCode);
    void WriteToDocument(ZVHANDLE document, int groupCode);
    bool ReadData(ZVHANDLE element, int groupCode, bool boltChoice, bool withFormulas);
    bool ReadFromDocument(ZVHANDLE document, int unused1, int unused2, int groupCode, bool boltChoice,
                          bool withFormulas);
    // The choice is made anew (a page's list row): a stored choice its list did not hold is
    // no longer written back.
    void ForgetUnreadChoice() { m_unreadChoice = {}; }
    // Selects kind and type from a fastener name of the older combined list; false when
    // the name is none the catalogues know.
    bool SelectByName(const std::string& text);
    int LimitRowCount(bool alongGrain, bool warn);

    // --- catalogues ---
    void FillKindList(int baseCode);
    void FillTypeList(bool restricted);
    void FillDiameterList(bool boltChoice, bool restricted);
    // One choice a refill of the lists had to give up: the text chosen and the one chosen now.
    struct SReplaced {
        std::string was, now;
    };
    // The lists rebuilt for `baseCode` under the code now set (`FillDiameterList(boltChoice,
    // false)`): the kind, type and size chosen stay where the new lists hold them by name;
    // each one that gives way to its list's first entry is appended to `replaced`.
    void RefillKeepingChoice(int baseCode, bool boltChoice, std::vector<SReplaced>& replaced);
    // The texts of a group's choice and its bore, as a page shows them.
    struct SChoice {
        std::string kind, type, diameter, bolt, steel;
        int predrilled = 0;
    };
    SChoice Choice() const;
    // A kind (`kindChosen`) or type chosen anew on a page, `previous` the choice before it: the
    // type, diameter, connector bolt, steel grade and bore chosen last with the new kind and type
    // in this session, else those of `previous`, stay where the new lists hold them by name; each
    // other gives way to its list's first entry and is appended to `replaced`. A kind driven only
    // into a bore counts as predrilled, as a read counts it. The lists are refilled
    // (`FillDiameterList(boltChoice, restricted)`); an empty diameter list is left to the caller.
    void ChooseKindKeepingChoice(const SChoice& previous, bool kindChosen, bool boltChoice, bool restricted,
                                 std::vector<SReplaced>& replaced);
    // After the diameter list was refilled: the diameter `chosen` before (with the connector's
    // bolt `connectorBolt`) chosen again by its name; false when the list no longer holds it
    // (the refill's choice stays). An empty `chosen` (no list before) counts as kept.
    bool KeepChosenDiameter(const std::string& chosen, int connectorBolt, bool boltChoice);
    void ValidateSelection(bool boltChoice);
    bool IsBolt() const;
    bool IsFittedBolt() const;
    bool IsDowel() const;
    bool IsConnector() const;
    bool IsNail() const;
    bool IsScrew() const;
    bool IsScrewProduct() const;
    // The edge distance of `rows` rows `spacing` apart centred across `width`: the one rule of
    // the reading, the pages and the import (one row sits in the middle).
    static double CentredEdge(double width, int rows, double spacing);
    // Only nails and screws can be driven without a bore: every other kind counts as predrilled.
    void CountPredrilledByKind();
    // The same for a group as read, made or imported: bolts, dowels, connectors and glued-in
    // rods are predrilled, nails and screws keep their flag; true when it changed.
    bool DerivePredrilled();
    bool IsGluedIn() const;
    bool IsGluedInThreadedRod() const;
    bool IsGluedInRebar() const;
    bool IsStaple() const;
    bool IsSquareConnector() const;
    bool IsTimberMember(bool member1) const;

    // --- properties ---
    int GetEngineType() const;
    void FillSteelGradeList(std::vector<std::string>& list) const;
    double GetSteelStrength(int* gradeCode) const;
    double GetSteelStrengthValue() const;
    void GetBoltGeometry(std::string* washerText, std::string* secondText, float* washerThickness,
                         float* headHeight, float* acrossFlats, float* acrossCorners, float* last) const;
    void LoadFastenerGeometry(double* v1, double* v2, double* v3, double* v4, double* v5, double* v6);
    void LoadConnectorDiameter();
    double GetRadius() const;
    // EN 1993-1-8, Table 3.3: the least edge distance of the fastener's hole in a steel plate,
    // 1.2 d0 with the hole d0 of the kernel's rule [cm]; 0 without a diameter.
    double SteelPlateEdgeDistance() const;
    void GetStapleGeometry(const std::string& name, double* dk, double* ln, double* br) const;
    double GetScrewLength(double thickness, double diameter) const;
    bool CheckScrewLength(double diameter) const;
    void SetMaterials(const std::string& name1, const std::string& name2);

    // --- design on the engine ---
    BOOL SetupEngine(int distanceMode);
    void SetInternalForces(const CDouble& n, const CDouble& v, const CDouble& m);
    void CalcMinimumDistances(int distanceMode);
    // The minimum end distance a3,c [cm] of an end the forces sent point away from (the
    // stored minima are left as they are).
    double CalcUnloadedEndDistance();
    // The minimum edge distance a4,c [cm] of an edge the forces sent do not point towards (the
    // stored minima are left as they are).
    double CalcUnloadedEdgeDistance();
    // A fastener circle (dowel circle) in members whose smaller depth is h [cm]: the largest
    // radius that keeps the least edge distance to the edges of both members, h/2 − r ≥ a_4, and
    // the most fasteners whose pitch 2πr/n keeps the least spacing a_1 (EN 1995-1-1, 8.6 Table 8.5
    // for dowels, the connectors' tables, the old code's under code 0: the engine's minima).
    // Without a fastener the minima are 0: every radius up to h/2 fits.
    struct SCircleRoom {
        double maxRadius = 0;  // [cm]
        double pitch = 0;      // least pitch [cm]
        int maxCount = 0;      // on the radius asked about
    };
    SCircleRoom CircleRoom(double smallerDepth, double radius);
    int CalcEffectiveNumber();
    int GetMinimumNumber();
    double CalcMinThickness(bool member1);
    double CalcRaxd(double x, double* first);
    // The characteristic axial modes of one fastener [kN] and its point-side penetration [mm];
    // false (all 0) where the engine gives none.
    struct SAxialModes {
        double withdrawal = 0, head = 0, steel = 0, penetration = 0;
    };
    bool CalcAxialModes(SAxialModes& modes);
    double GetDisplacementModulus(int a, int b);
    double CalcAllowedForce(double a, double b, int c);
    BOOL CalcNetSection(int a, int b, int c, int d);
    double CalcIp(int a, int b);
    double GetTensileStressArea();
    double GetMaxLoading();
    bool DesignGroup(double a, double b, int c, int d, int e, int f);
    bool CalculateGroup(double a, double b, int c, int d);
    void SetMinimumSpacingsCentred(double width);
    void SetMinimumSpacingsForAngle();
    int GetMaxNumberInRow(const CDouble& length, bool loadedEdge, bool alongGrain);
    int GetMaxRowsInWidth(double width) const;
    // The rows across the grain that fit a steel strap (its width in cm, the rows between its
    // loaded edges) on a member face of `faceWidth`: the fewer of the two counts. Both of the
    // hanger's grids take this one count; the input check counts the rows in the face alike.
    int GetMaxRowsOnStrap(double strapWidth, double faceWidth);
    bool FitsInLength(const CDouble& length) const;
    bool SpreadRowsOverWidth(double width);
    bool CentreRowsInWidth(double width);
    void FitRowsToWidth(const CDouble& width);
    bool IsThicknessSufficient(bool member1);
    bool NeedsPredrilling() const;

    // --- layout geometry ---
    void UpdateCount();
    void InitActiveFasteners();
    int CountActiveFasteners() const;
    int GetFirstIndexOfRow(int row) const;
    int CountActiveInRow(int row) const;
    std::string GetActiveMask() const;
    void CalcLocalCoordinates();
    void CalcGlobalCoordinates();
    void SetPosition(double xref, double yref, double alpha, bool xpos, bool ypos);
    void SetPositionAndOffset(double versatz, double xref, double yref, double alpha, bool xpos, bool ypos);
    void SetVersatz(double versatz);
    void CalcCentroid();
    float GetTotalThickness() const;

    // --- drawing (nothing on a null graph) ---
    // The section along one row direction, placed at (x0, y0) and turned by the angle.
    void Draw2D(CPlotarin2D* graph, float x0, float y0, double angle, bool alongGrain, bool mirrored);
    // The layout plan: every fastener end-on at its global coordinates.
    void DrawLayout(CPlotarin2D* graph, int colour);
    // The fasteners as bodies, in the frame of the two angles at the draw origin.
    void Draw3D(CPlotarin3D* graph, double angle1, double angle2, double offset, bool withAxes);
    // One round fastener body from start to end; the radius from the diameter text (mm)
    // when it is not empty, else the group's fastener radius.
    void DrawFastener3D(CPlotarin3D* graph, const float start[3], const float end[3],
                        const std::string& diameterText);

    // The chosen texts; empty when the index lies outside its list.
    std::string KindText() const;
    std::string TypeText() const;
    std::string DiameterText() const;
    std::string ConnectorBoltText() const;

    BYTE xpos = 1, ypos = 1;
    CDouble abr, arp, ars, aup, aus;
    CDouble lad;
    CDouble min_abr, min_arp, min_ars, min_aup, min_aus;
    CDouble M, N, V;
    CDouble Radius;
    CDouble usb, usd;
    std::string m_strCatalogueCode = "DIN EN10230";
    std::string m_strKind1 = "NH", m_strKind2 = "NH";
    std::vector<std::string> m_Kinds;
    std::vector<std::string> m_Types;
    std::vector<std::string> m_Diameters;
    std::vector<std::string> m_RowMessages;
    std::vector<std::string> m_ConnectorBolts;
    double m_dAngle1 = 0, m_dAngle2 = 0;
    double m_dEffAlong = 2.0, m_dEffAcross = 2.0;
    double m_dConnectorOuter = 0;
    double m_dForceAngle1 = 0, m_dForceAngle1b = 0, m_dForceAngle2 = 0, m_dForceAngle2b = 0;
    double maxxg = 0, maxxr = 0, maxyg = 0, maxyr = 0, minxg = 0, minxr = 0, minyg = 0, minyr = 0;
    double m_dCentroidX = 0, m_dCentroidY = 0;
    double xref = 0, yref = 0;
    std::vector<double> KXG, KXR, KYG, KYR;
    int Anz = 4;
    int AnzF = 2;
    int AnzS = 2;
    int m_nType = 0;
    int m_nConnectorBolt = 0;
    int m_nDiameter = 0;
    int m_nSteelGrade = 0;
    int m_nLayout = 0;
    int m_nKind = 0;
    int m_nWasher = 0;
    int m_nPredrilled = 0;
    int m_nFromAbove = 0;
    std::vector<bool> m_ActiveMask;
    BYTE m_bDrawMirrored = 0;
    BYTE m_bSteelMember = 0;
    BYTE m_bNumbering = 0;
    BYTE m_bFastenersOnly = 0;
    CMateObj m_Material1, m_Material2;
    std::string m_strMaterialName1, m_strMaterialName2;
    std::string m_strCode = "DIN 1052 Neu";
    double Breite1 = 0, Hoehe1 = 0, Breite2 = 0, Hoehe2 = 0;
    double Alpha = 0;
    double rho1 = 0, rho2 = 0;
    double m_dDrawScale = 1.0, m_dDrawX = 0, m_dDrawY = 0, m_dDrawZ = 0;
    double Versatz = 0;
    int Norm = 1;
    int NAD = 0;
    int Sys = 0;
    int m_nSystemOption = 0;
    int m_nDrawColor = 0, m_nTextColor = 0;

private:
    friend class CDiameterList;
    void FillRowMessages();
    void SendForces();
    // The connector entry of the chosen type and diameter (design code text).
    CMateObj ConnectorEntry() const;
    std::string ConnectorKey() const;
    // The screw product entry of the chosen type and diameter.
    CMateObj ProductEntry() const;
    // The connector designations of the database for the code and system.
    std::vector<std::string> ConnectorTypes() const;
    // Reads the kind of an older document from its combined list; false for an unknown one.
    bool ReadOlderKind(ZVHANDLE group);
    // Keeps the stored kind, type and diameter texts that name no entry of their lists.
    void KeepUnreadChoice(ZVHANDLE group, bool kindAndType);
    // A read's predrilled flag by the kind, as the fastener pages count it.
    void CountPredrilledAsRead(bool boltChoice, bool restricted);
    // The steps of ReadData after the fastener: spacings, sizes and placement, coordinates.
    void ReadSpacings(ZVHANDLE group, bool withFormulas);
    void ReadPlacement(ZVHANDLE group, int groupCode);
    void ReadCoordinates(ZVHANDLE group);

    CVerbindSession m_hSession;
    // The reading takes a stored kind, type or diameter beyond its list as the first entry. Until
    // the choice is made anew, a write puts back the text as stored (empty: none kept) while the
    // group still holds that first entry and its list still lacks the stored one: showing and
    // saving a position change no stored value, and the input check names it.
    struct SUnreadChoice {
        std::string kind, type, diameter;
    };
    SUnreadChoice m_unreadChoice;
    // What was chosen with each kind ("kind") and each kind's type ("kind\ntype") when another
    // was chosen on a page: chosen back, a kind takes its own choice again.
    std::map<std::string, SChoice> m_choiceByKind;
};

// The index in `list` of `remembered`, else of `previous`, by name (blank ones are no choice);
// where it holds neither, 0, and a `previous` that is not blank is appended to `replaced` with
// the list's first entry: a refilled list keeps what it still offers and names what it replaces.
int KeptChoiceIndex(const std::vector<std::string>& list, const std::string& remembered,
                    const std::string& previous, std::vector<CVerbind::SReplaced>& replaced);

// The translation of a fastener-group text (context "CVerbind").
std::string VerbindText(const std::string& text);

// The keys under which a point of the roof module names its fastener group by the
// catalogue's indices: kind, type and diameter.
struct SCatalogueGroupKeys {
    const char* kind;
    const char* type;
    const char* diameter;
};
// The boards' fasteners of a ridge or the rafter's of a collar-beam joint, the collar
// beam's, and the bolts of a rafter foot's cleat.
inline constexpr SCatalogueGroupKeys kPointGroupKeys{"VMTyp", "VMArt", "VMDurchm"};
inline constexpr SCatalogueGroupKeys kPointCollarGroupKeys{"VMTypK", "VMArtK", "VMDurchmK"};
inline constexpr SCatalogueGroupKeys kPointFootGroupKeys{"VMTyp", "VMArt", "Durchm"};

// A catalogue index of a point: a negative one is the first entry (as a stored group's
// indices read), any other is kept up to the int range, so that one beyond its list stays
// outside it, where `IsSelectionValid` finds it, and never wraps onto another fastener.
int CatalogueIndex(ZVHANDLE point, const char* key);
// The message that names each choice a change of code replaced: `heading`, then a line
// "\"<was>\" <by> \"<now>\"" for each; empty when nothing was replaced.
std::string ReplacedChoicesText(const std::vector<CVerbind::SReplaced>& replaced, const std::string& heading,
                                const std::string& by);
// Chooses kind, type and diameter of the group by the point's catalogue indices, filling the
// type list and the diameter list (`FillDiameterList(boltChoice, false)`) on the way; true
// when the choice lies in the catalogue's lists.
bool ReadCatalogueGroup(CVerbind& group, ZVHANDLE point, const SCatalogueGroupKeys& keys, bool boltChoice);

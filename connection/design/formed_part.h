// The catalogue and calculator of steel formed parts (beam hangers, beam carriers, angle
// brackets, rafter-purlin anchors): it scans the series files shipped in "cf/sfp" of the
// installation, offers sorts, series and types, evaluates a type's resistance formulas for
// the design forces, searches the smallest sufficient number of fasteners, keeps the
// decisive result over the load cases and answers the tension perpendicular to the grain
// that the fasteners cause in the members.
//
// The series files come from outside the program: they are read through the document
// store with bounded counts (types walked, variable definitions, holes, formula length),
// their formulas are evaluated by the formula parser only, and the fastener-count search is
// bounded, so that no file can make the catalogue crash, loop or run unbounded.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "framework/values/zev_parser.h"
#include "platform/zvdom/zvdom.h"

class CPlotarin2D;
class CPlotarin3D;

// One series file as the head scan found it.
struct CFormedPartFileData {
    std::string path;
    std::string sortName;
    std::string seriesName;
    std::vector<std::string> texts;
    int programs = -1;
    int sortPriority = -1;
    int seriesPriority = -1;
};

struct CFormedPartSelection {
    std::string producer, sort, series, type, spare;
    bool vertical = true;
    int spareInt = 0;
    int maxCount = 1;
    int nF1 = 0, nF2 = 0;
    int nurH = 0;
};

// The values of the twelve force directions: 0-5 the positive parts of F1, H1, H2, Mx, My,
// Mz, 6-11 the magnitudes of their negative parts.
struct CFormedPartResult {
    static constexpr int kDirections = 12;
    // How a direction's R_d follows from its R_k, as the catalogue's formulas made it.
    enum Rule : int {
        kCatalogueRule = 0,   // neither of the two below: the catalogue's own formula
        kTimberRule = 1,      // R_d = k_mod R_k / γ_M (EN 1995-1-1, 2.4.3 eq. 2.17), k_mod in `kmod`
        kDesignValueRule = 2  // R_d = R_k: the entry's resistance is a design value (a steel part's)
    };
    std::array<double, kDirections> Fd{}, Rk{}, Rd{}, rel{};
    // the k_mod of kTimberRule, 0 otherwise; γ_M of connections
    std::array<double, kDirections> kmod{};
    std::array<int, kDirections> rule{};
    double gammaM = 0;
    double relSup = -1.0;
    std::array<int, kDirections> KLED{};
    int KLEDsup = 0;
    std::string VMTyp1, VMTyp2;
    std::array<std::string, kDirections> names;
    std::string producer;
    void Reset();
};

// The head of a series file: the five root attributes found in its first 255 bytes.
CFormedPartFileData ReadFormedPartHead(const std::string& path);
// The head's values out of the bytes of a file's start (at most 255 of them are looked at).
void ParseFormedPartHead(std::string_view bytes, CFormedPartFileData& data);

// The approvals of the beam hangers take the timber's characteristic density at 460 kg/m³ at
// most: a beam support's part is calculated with a denser member's density capped there, as
// its input check notes ("… mit maximal 460 kg/m³ angesetzt werden").
inline constexpr double kApprovedDensity = 460;  // [kg/m³]
// The member as a formed part's approval admits it, for every formed part (beam support,
// roof anchor): its density capped at kApprovedDensity.
inline CBauteil ApprovedMember(CBauteil member) {
    member.rho = std::min(member.rho, kApprovedDensity);
    return member;
}

class CFormedPart {
public:
    static constexpr int kDirections = CFormedPartResult::kDirections;
    // Bounds on what a series file can ask for.
    static constexpr int kMaxCount = 200;            // fasteners per member
    static constexpr int kMaxPairs = 4000;           // fastener-count pairs per search
    static constexpr int kMaxElements = 512;         // children walked per element
    static constexpr std::size_t kMaxFormula = 512;  // characters of one formula
    static constexpr std::size_t kMaxFiles = 1000;   // series files scanned

    // Scans the series files of the installation.
    CFormedPart();
    virtual ~CFormedPart();
    CFormedPart(const CFormedPart& other);
    CFormedPart& operator=(const CFormedPart& other);

    void Reset();
    void SetCode(int norm, int nad);
    void SetMember(bool main, const CBauteil& member);
    void SetRequiredForces(const std::array<bool, 7>& flags);
    void SetSignedDirection(int component, bool on);
    void SetMaxCount(int count) { m_selection.maxCount = count; }
    int GetMaxCount() const { return m_selection.maxCount; }
    void SetHeightOffset(double offset) { m_heightOffset = offset; }
    // The messages of the scan and of the files that did not read.
    const std::vector<std::string>& Messages() const { return m_messages; }

    int FillSortList(int program, std::vector<std::string>& list) const;
    int FillSeriesList(const std::string& sort, std::vector<std::string>& list, bool vertical);
    int FillTypeList(const std::string& sort, const std::string& series, std::vector<std::string>& list,
                     bool vertical);
    bool FindFileData(const std::string& series, CFormedPartFileData& data) const;

    bool SelectType(const std::string& sort, const std::string& series, const std::string& type, bool force,
                    bool vertical);
    void SelectSeries(const std::string& sort, const std::string& series, bool vertical);

    void ResetResults();
    // kmod1, kmod2: k_mod of the two members (EN 1995-1-1, 3.1.3); gammaM1, gammaM2: the members'
    // own γ_M for their tension perpendicular to the grain. The part's resistance takes γ_M of
    // connections of the code (2.4.1 Table 2.3).
    void Calculate(const std::array<double, 6>& forces, double kmod1, double kmod2, double gammaM1,
                   double gammaM2, int kled, int eclass);
    // The screws' count for one load case of load-duration class kled (kept with the decisive
    // values it sets).
    bool SearchScrewCount(double lateralForce, double axialForce, double lateralResistance,
                          double axialResistance, int kled);

    std::string GetTypeName() const { return m_selection.type; }
    // Whether the selection found its type in the catalogue.
    bool HasType() const { return m_type != 0; }
    void GetFastenerInfo(std::string& producer, std::string& vm1, std::string& vm2, int& nF1, int& nF2) const;
    void GetDesignForces(std::array<double, kDirections>& fd) const { fd = m_decisive.Fd; }
    void GetDesignResistances(std::array<double, kDirections>& rd, std::array<double, kDirections>& rel,
                              double& relSup, std::array<std::string, kDirections>& names) const;
    void GetCharacteristicResistances(std::array<double, kDirections>& rk, std::array<int, kDirections>& kled,
                                      int& kledSup) const;
    void GetNotes(std::vector<std::string>& list) const;
    int GetForces() const;
    void GetForceDirections(std::array<bool, 7>& flags) const;
    bool IsPencil() const;
    bool IsPartial() const;
    bool IsSinglePartial() const;
    bool IsCTPos() const;
    bool IsSignDependent(int direction) const;
    void GetThicknessAndLength(double& t, double& a) const;
    void GetNailGeometry(double& dn1, double& ln1, double& lef1, double& dn2, double& ln2,
                         double& lef2) const;
    double GetHeight() const;
    // A column base's gap between the column's foot and the foundation, and the heights at
    // which its horizontal forces act (mm; 0 where the type gives none).
    double GetLightD() const;
    void GetLoadHeights(double& h1, double& h2) const;
    double GetVerticalExtent(double& ymax, double& ymin);

    // Tension perpendicular to the grain.
    int GetLoadedSides(bool main, double& factor);
    double GetHoleDistances(bool main, double offset);
    double GetHoleDistances(bool main, double offset, double& spread);
    double CalcTensionPerpResistance(bool main, double offset, bool half);

    // The selected type drawn from its file's geometry (lengths cm): a side or front view in
    // 2D, the bodies of "geo3D" (swept profiles, cylinders and the holes along their axes) in 3D.
    void Draw2D(CPlotarin2D* graph, bool front, double scale);
    void Draw3D(CPlotarin3D* graph, double scale, bool corrections);

    const CFormedPartResult& Current() const { return m_current; }
    const CFormedPartResult& Decisive() const { return m_decisive; }
    int Count1() const { return m_selection.nF1; }
    int Count2() const { return m_selection.nF2; }

private:
    // A load case since the last ResetResults: its design forces and class.
    struct SCase {
        std::array<double, kDirections> fd{};
        int kled = 0;
    };
    struct SHole {
        double x = 0, y = 0, offsetX = 0, offsetY = 0;
        int teil = 0, switched = 0;
    };

    void Scan();
    void CloseDocument();
    bool OpenSeries(const std::string& series);
    // Reads the file of `series` on its own: `read` runs while it is open, and the
    // selection's own document is the current one again afterwards.
    template <class Read>
    void ReadSeriesAside(const std::string& series, Read&& read) {
        const ZVHANDLE doc = m_doc, root = m_root, type = m_type;
        m_doc = m_root = m_type = 0;
        if (OpenSeries(series)) read();
        CloseDocument();
        m_doc = doc;
        m_root = root;
        m_type = type;
    }
    ZVHANDLE TypeElement(const std::string& type) const;
    double Formula(ZVHANDLE element, const char* name, double failed);
    void SetVariables(ZVHANDLE element, bool vertical);
    void DefineVariables(ZVHANDLE element);
    bool CheckType(ZVHANDLE type, bool vertical);
    void EvaluateResistances();
    // Names for each direction how the catalogue's R_d follows from its R_k.
    void NameDesignRules();
    bool SearchFastenerCounts();
    bool UsePair(int c1, int c2);
    std::vector<SHole> Holes(const std::string& group);
    // Where a view's "fastener" children draw the holes of the selected type: `visit`(the
    // fastener element, its group, x, y, radius) in cm, finite values only.
    void ForEachDrawnHole(
        ZVHANDLE view, double scale,
        const std::function<void(ZVHANDLE, const std::string&, double, double, double)>& visit);
    // A fastener row: its distance from the loaded edge and its place along the member (cm);
    // `offset` for the offset position of a hole (the part's second leg).
    struct SRow {
        double v = 0, u = 0;
        bool offset = false;
    };
    std::vector<SRow> HolePositions(bool main, double offset);
    double EdgeDistance(bool main, double y) const;
    int TypeInt(const char* key) const;
    double TypeDouble(const char* key) const;
    int RootInt(const char* key) const;
    bool IsBeamHangerSort() const;

    std::array<bool, 7> m_required{};
    std::array<bool, 6> m_signed{};
    double m_heightOffset = 0;
    CBauteil m_main;
    CBauteil m_secondary;
    bool m_explicit = false;
    int m_norm = 2;
    int m_nad = 1;
    CFormedPartSelection m_selection;
    std::array<double, 6> m_forces{};
    double m_kmod1 = 0, m_kmod2 = 0, m_gammaM1 = 0, m_gammaM2 = 0;
    int m_kled = 0;
    int m_eclass = 0;
    CFormedPartResult m_current;
    CFormedPartResult m_decisive;
    CZEVParser m_parser;
    ZVHANDLE m_doc = 0;
    ZVHANDLE m_root = 0;
    ZVHANDLE m_type = 0;
    std::vector<SCase> m_history;
    std::map<std::string, CFormedPartFileData> m_files;
    std::vector<std::string> m_messages;
};

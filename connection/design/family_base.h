// The design base that every connection type, roof anchor, composite section and timber
// wall stands on: the design code with its national annex and the code texts under which
// materials are looked up, the general settings of a position (procedure, service class,
// share of permanent load), the numbered message table, the cells that recur in every
// calculation document, the material queries (γ_M, k_mod, material lists) and a few small
// section formulas. Lengths cm, forces kN, moments kNm, strengths N/mm².
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/materials/mate_obj.h"
#include "platform/zvdom/zvdom.h"

class CBauteil;
class CPlotarin2D;
class CPlotarin3D;
class CWnd;

// Numbers of the message table the design code itself refers to.
inline constexpr int kMessageCount = 233;

class CFamilyBase {
public:
    CFamilyBase();
    ~CFamilyBase() = default;
    CFamilyBase(const CFamilyBase&) = default;
    CFamilyBase& operator=(const CFamilyBase&) = default;

    // --- code and settings ---
    void SetCode(int norm, int nad);
    void FillMoistureList();
    void SetGraphs(CPlotarin3D* graph3D, CPlotarin2D* graph2D, CWnd* display);
    void ReadSettings(ZVHANDLE element, double version, bool feuchteAsIndex);
    void WriteSettings(ZVHANDLE element, bool feuchteAsIndex) const;
    // The class has been chosen: a stored index the reading could not take is no longer kept.
    void ForgetUnreadFeuchte() { m_unreadFeuchte.clear(); }
    // A type that reads and writes the class itself keeps the stored text here (empty when
    // it names an entry of the list) and writes it back while UnreadFeuchte() holds it.
    void KeepUnreadFeuchte(const std::string& stored) {
        m_unreadFeuchte = stored.empty() || IsListIndex(stored, FeuchteListe.size()) ? std::string() : stored;
    }
    const std::string& UnreadFeuchte() const { return m_unreadFeuchte; }
    // A plain decimal index below `size` ("2"; not "-1", "02 " or "x").
    static bool IsListIndex(const std::string& text, std::size_t size);

    // The code text under which a material category is searched ("Holz", "Beton",
    // "Stahl", "Beplankungen"); empty where the code offers no such category.
    static std::string CategoryCode(const std::string& category, int norm, int nad);

    // --- small formulas ---
    static double CalcRectArea(double b, double h);
    static double CalcRectSectionModulus(double b, double h);
    static double CalcRectInertia(double b, double h);
    static double CalcShearStress(double v, double b, double h);
    static double CalcShearStressN(double v, double b, double h, double n);
    static double CalcStressRatioSum(double m, double w, double n, double a);
    double CalcInteraction(double m, double w, double n, double a, double ft, double fc, double fm) const;
    static int ArrayContainsValue(const std::vector<double>& list, double value, double tolerance);
    static int FindStringContaining(const std::vector<std::string>& list, const std::string& text);
    static int RoundUpToOdd(double a, double b);
    static double PointDistance3D(double x1, double y1, double z1, double x2, double y2, double z2);
    static BOOL IntersectLines(double x1, double y1, double a1, double x2, double y2, double a2, double& x,
                               double& y);
    static double PerpendicularAngle(double x1, double y1, double x2, double y2);
    // "1.35*(1+2)+1.5*(3)": factors[n-1] and indexes[n-1] = n for every load-case index n
    // of 1 to 50 named; the number of indexes written.
    static int ParseFactorGroups(const std::string& text, double factors[50], int indexes[50]);
    static void AppendChar(std::string& buffer, char c, int& position);

    // --- document cells ---
    void RtfEmptyParagraphs(int n) const;
    void RtfEmptyCells(int n) const;
    void RtfUtilisationCell(double value, double limit) const;
    void RtfVerificationRow(const std::string& label, const std::string& symbol, int decimals, double value,
                            const std::string& limitSymbol, double limit, const std::string& unit) const;
    void RtfCodeHeadline(bool withProcedure) const;
    void RtfMaterialValues(const std::string& name) const;
    // The values of each material in the order given, once each, a blank row after each.
    void RtfMaterialRows(const std::vector<std::string>& materials) const;
    void RtfSteelValues(const std::string& name) const;
    void RtfLoadDuration(int kled) const;
    void RtfFastenerTableHeader(bool effective, int tableKind, const std::string& connectionType) const;

    // --- material queries ---
    double GetGammaM(const std::string& name) const;
    // Throws std::invalid_argument when `Feuchte` lies outside `FeuchteListe`.
    double GetKmod(int kled, const std::string& name, bool variant) const;
    double GetKmodOverGammaM(int kled, const std::string& name, bool variant) const;
    std::string GetMaterialArt(const std::string& name) const;
    double GetMaterialProperty(const std::string& name, const std::string& key) const;
    void GetSheathingMaterial(CMateObj& material, const std::string& name,
                              const std::string& thickness) const;
    int FillSheathingList(std::vector<std::string>& list, bool onlySolidWood) const;
    // The timber list of `program` followed by the solid-wood sheathing list: what an outside
    // reinforcement's plate "Mat" indexes. The number of entries.
    int FillPlateMaterialList(std::vector<std::string>& list, const std::string& program) const;
    int FillSheathingThicknessList(const std::string& name, std::vector<std::string>& list,
                                   bool allow10mm) const;
    int FillTimberList(std::vector<std::string>& list, const std::string& program) const;
    int FillMaterialList(const std::string& category, const std::string& subcategory,
                         std::vector<std::string>& list, const std::string& program, bool onlyFSH) const;
    // Whether the material database holds the name for the active code; kind 0 timber, 1 steel.
    bool IsKnownMaterial(const std::string& name, int kind) const;
    // Kind 0 timber, 1 steel; throws std::invalid_argument when no material is offered.
    void ValidateMaterialName(std::string& name, int kind, const std::string& program) const;
    void ReadMember(ZVHANDLE element, CBauteil& member, const std::string& childName,
                    const std::string& program, int memberKind) const;

    // --- drawing primitives (on Graph2D / Graph3D; nothing without the graph) ---
    // A bar chart of utilisations, green up to 1 and red above, cut off at 1.5; at most n
    // bars, fewer when a list is shorter.
    void DrawUtilisationChart(double x0, double y0, double height, double barWidth, int n,
                              std::span<const double> values, const std::string& title,
                              std::span<const std::string> labels, double gap, double textHeight) const;
    // The same chart with text heights that follow the chart height.
    void DrawUtilisationChartScaledText(double x0, double y0, double height, double barWidth, int n,
                                        std::span<const double> values, const std::string& title,
                                        std::span<const std::string> labels, double gap) const;
    // One nail of the catalogue as a solid: head at start, pointing along the unit direction.
    // A nail the catalogue does not know is not drawn.
    void DrawNail3D(const std::string& nailName, const float start[3], const float direction[3]) const;
    // Draws the pieces 0, 2, 4, ... of the segment cut into n equal pieces.
    void DrawDashedLine(double x1, double y1, double x2, double y2, int n, int colour) const;

    // The translated message of the table, empty outside it.
    const std::string& GetMessage(int number) const;
    // The calculation document beside a position file: ".zvx" becomes ".rtf", and any other
    // name gets ".rtf" appended.
    static std::string DocumentFileOf(const std::string& position);
    // A message of the table with its first two "%s" filled in; any other text of it stays as
    // it is (the table's texts are never used as a format).
    static std::string FillMessage(const std::string& format, const std::string& first,
                                   const std::string& second = {});
    // Calls a calculation routine of another module library on the document; a library or
    // routine that cannot be found, or a routine that throws, is told in a message.
    void CallDllFunction(const std::string& library, const std::string& routine, ZVHANDLE document,
                         BYTE flag) const;

    int m_nFirst = 0;
    CPlotarin3D* Graph3D = nullptr;
    CPlotarin2D* Graph2D = nullptr;
    // Whether the drawing in progress has its 2D or 3D graph (set by the drawing dispatcher).
    bool m_b2DAvailable = false;
    bool m_b3DAvailable = false;
    CWnd* Anzeige = nullptr;
    short m_sReserved = 0;
    int m_nReserved = 0;
    int keinKCR = 0;
    int Norm = 0;
    int NAD = 0;
    int Verfahren = 1;
    int Feuchte = 0;
    int pageNr = 1;
    double AnteilG = 0;
    std::string m_strReserved;
    std::string NormVM = "DIN EN10230";
    std::string NormText = "DIN 1052";
    std::string NormKurz = "DIN";
    std::vector<std::string> FeuchteListe;
    std::vector<double> Zahlenliste1;
    std::vector<double> Zahlenliste2;
    std::string m_strLeft = "\\ql";
    std::string m_strRight = "\\qr";
    std::string m_strCentre = "\\qc";
    std::string m_strSymbol = "\\f2";
    std::string m_strSub = "\\sub";
    std::string m_strRed = "\\cf6";

private:
    // The timber, board, approved-board or steel record of a name and its kind ("Art"),
    // as the partial factor looks it up; with `withSteel` false steel is not tried.
    std::string FindMaterialKind(const std::string& name, bool withSteel, CMateObj* record) const;
    std::string SteelCode() const;
    // Ordinary boards are kept under the code's board text ("EC5" also for NA (DE)).
    std::string BoardCode() const;
    // The ordinary boards' code, then the approved boards ("Zulassung").
    std::vector<std::string> BoardCodes() const;
    // The messages translated when first asked for: most objects never show one, and a
    // table translated in every constructor cost the input check a tenth of its time.
    mutable std::vector<std::optional<std::string>> m_messages;
    // The reading takes a "Feuchte" index beyond the moisture list as the first class. Until a
    // class is chosen, a write puts back the text as stored while the first class is still held
    // and the list still lacks the stored one, so that showing and saving a position keep it
    // and the input check names it (empty: none kept).
    std::string m_unreadFeuchte;
};

// The translation of a design-base text (category "ZEV Eingabe", section
// "mirbel_i_zarnholz", context "FAMILYBASE").
std::string FamilyText(const std::string& text);

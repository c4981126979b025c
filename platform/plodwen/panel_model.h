// The single timber-frame wall panel as the engine designs it: the construction and loads the
// set-up calls pass, and the verification of the panel for one combination of actions
// (EN 1995-1-1, 9.2.4.2 method A with the rib, sill, head-rail, fastener and sheathing checks,
// the deformation and the anchorage forces). The result arrays follow the output order of the
// engine's result calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/plodwen/panel_rules.h"
#include "platform/win/export.h"

namespace plodwen {

inline constexpr int kMaxRibs = 500;

struct Material {
    std::string kind;
    double gamma = 0, e0 = 0, g = 0, rho = 0, gammaM = 0;
    double rhoMean = 0;                // ρ_m for the slip modulus; 0: none passed, ρ taken
    double e005 = 0;                   // E_0,05 for buckling; 0: none passed, a share of E_0 taken
    std::array<double, 8> stresses{};  // slot 0: f_m, f_t0, f_t90, f_c0, f_c90, f_v; 1, 2: [6] f_c, [7] f_v
};

struct PanelInput {
    int norm = 2, nad = 0;
    int moisture = 0;
    bool noKcr = false;  // rib shear without k_cr
    double width = 0, height = 0;
    int ribs = 0;
    double al = 0, am = 0;
    int sides = 0;
    double t1 = 0, t2 = 0;
    double edgeRib = 0, middleRib = 0, headRib = 0, sillRib = 0, depth = 0;
    int fastenerType = 27;
    double d = 0, length = 0, headDiameter = 0;
    double spacingEdge = 0, spacingMiddle = 0, spacingHead = 0, spacingSill = 0;
    std::array<Material, 3> materials;
    int method = 0;
    double shareG = 0;
};

struct Load {
    int loadClass = 0, loadCase = 1, kind = 0, direction = 0;
    double position = 0, value = 0;
};

// Characteristic effects of one load case, or their combination.
struct Effects {
    std::vector<double> ribLoads;                   // vertical load V_k on rib k (kN, downward positive)
    double headForce = 0;                           // F in the wall plane at the head (kN)
    double areaLoad = 0;                            // w across the wall (kN/m²)
    double lineLoad = 0;                            // q on the head (kN/m), for the head rail
    std::vector<std::array<double, 2>> pointLoads;  // (x cm, Q kN) on the head, for the head rail
    bool loaded = false;
    int loadClass = kPermanent;  // shortest class of its loads
};

enum class Situation { Fundamental, Accidental, Serviceability };
ZEV_API Situation SituationOfKind(const std::string& kind, bool* fire);
// The partial factor γ_M the design takes for a material of factor `gammaM` in a situation, and
// in a combination of a kind ("Ed", "Ed,A", ...).
ZEV_API double PartialFactorIn(Situation situation, double gammaM);
ZEV_API double PartialFactorOfKind(const std::string& kind, double gammaM);

// Adds factor × e to sum (EN 1990 6.4.3: superposition of the load cases of a combination).
ZEV_API void AddScaled(Effects& sum, const Effects& e, double factor);

struct InternalForces {
    double vertical = 0;
    int compressed = -1, tensioned = -1;
    double headForce = 0, moment = 0, footForce = 0, areaLoad = 0, ribMoment = 0, ribShear = 0;
};

struct CombinationResult {
    std::array<double, 4> kmod{};
    std::array<double, 8> sill{};
    std::array<double, 3> tension{};
    std::array<std::array<double, 5>, 2> bucklingFactors{};
    std::array<std::array<double, 5>, 2> bucklingForces{};
    double bucklingUtil = 0;
    int edgeGoverns = 0;
    std::array<std::array<double, 8>, 2> planking{};
    std::array<double, 5> deformation{};
    std::array<std::array<double, 5>, 2> fasteners{};
    std::array<double, 4> misc{};
    // the racking resistance's factors: b_i, b_0 = h/2 (cm), c_i (9.22), k_v1, k_v2
    std::array<double, 5> racking{};
    InternalForces forces;
    std::array<double, 5> topRibValues{};
    std::array<double, 7> topRibStress{};
    std::vector<double> axial;
};

// The panel after the checks of its input: geometry, sections, stiffness shares. A panel
// whose input cannot be designed (a zero dimension, spacing, strength) is not usable and says
// why.
class Panel {
public:
    ZEV_API explicit Panel(const PanelInput& input);

    bool Usable() const { return m_reason.empty(); }
    const std::string& Reason() const { return m_reason; }
    // Notes on simplifications taken for this panel.
    const std::vector<std::string>& Notes() const { return m_notes; }
    int RibCount() const { return static_cast<int>(m_x.size()); }

    // B5.2: characteristic effects of the loads of one load case.
    ZEV_API Effects LoadCaseEffects(const std::vector<Load>& loads) const;
    // The verification for combined effects of one situation.
    ZEV_API CombinationResult Design(const Effects& effects, Situation situation) const;
    // Internal forces and axial forces of characteristic effects (factor 1).
    ZEV_API InternalForces Forces(const Effects& effects, std::vector<double>* axial) const;

private:
    void Check(bool ok, const char* reason);
    void Note(const std::string& note) const;
    void CheckInput();
    void PlaceRibs();
    void FastenerValues(int side);
    void LoadShares();
    double SelfWeight() const;
    std::vector<double> AxialForces(const Effects& effects) const;
    double HeadRailMoment(const Effects& effects) const;
    struct DesignBasis;
    void MaterialFactors(int loadClass, DesignBasis& b, CombinationResult& r) const;
    double SillResistance(const DesignBasis& b, int k) const;
    double HeadRailResistance(const DesignBasis& b, int k) const;
    void CheckTensionAndSill(const DesignBasis& b, CombinationResult& r) const;
    void CheckRibs(const DesignBasis& b, CombinationResult& r) const;
    void CheckHeadRail(const Effects& effects, const DesignBasis& b, CombinationResult& r) const;
    void CheckSheets(const DesignBasis& b, Situation situation, CombinationResult& r) const;
    // S2, S3 and V3 of one side: the design resistance of one fastener (kN) and the racking
    // and vertical resistances per metre of wall (kN/m).
    struct SideRacking {
        double rd = 0, fv0 = 0, fv90 = 0;
    };
    SideRacking RackingOfSide(const DesignBasis& b, int s, const CombinationResult& r) const;
    bool SameSheets() const;
    void CheckSheetSide(const DesignBasis& b, int s, double share, double weakerFactor,
                        CombinationResult& r) const;

    PanelInput m_in;
    std::string m_reason;
    mutable std::vector<std::string> m_notes;
    std::vector<double> m_x;  // rib axes (cm), edge rib at 0 first
    std::vector<double> m_tributary;
    std::vector<double> m_bearingArea;    // A_ef at the sill (cm²)
    std::vector<double> m_bearingFactor;  // k_c,90 of the sill
    std::vector<double> m_headFactor;     // k_c,90 of the head rail
    double m_clearLength = 0, m_span = 0;
    int m_serviceClass = 1;
    FastenerKind m_fastener = FastenerKind::Nail;
    double m_share[2] = {0, 0};
    double m_kser[2] = {0, 0};
    double m_resistanceK[2] = {0, 0};  // R_k per fastener (N)
    double m_meanSpacing = 0;          // mean spacing along the perimeter, for the slip (cm)
    double m_edgeSpacing = 0;          // a_v: the widest spacing along the sheet's edges (cm)
};

}  // namespace plodwen

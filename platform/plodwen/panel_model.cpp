#include "platform/plodwen/panel_model.h"

#include <algorithm>
#include <cmath>

#include "platform/win/format.h"

namespace plodwen {

namespace {

constexpr double kStapleCrownAngle = 30.0;  // [°] between a staple's crown and the grain

bool IsSideRib(int k, int last) {
    return k == 0 || k == last;
}

double Hypot(double a, double b) {
    return std::sqrt(a * a + b * b);
}

}  // namespace

Situation SituationOfKind(const std::string& kind, bool* fire) {
    *fire = kind.rfind("Ed,fi", 0) == 0;
    if (kind == "Ed,rare" || kind == "Ed,frequ" || kind == "Ed,nonfrequ" || kind == "Ed,perm")
        return Situation::Serviceability;
    if (kind == "Ed,A" || kind == "Ed,AE" || *fire) return Situation::Accidental;
    return Situation::Fundamental;
}

double PartialFactorIn(Situation situation, double gammaM) {
    // EN 1995-1-1, 2.4.1: γ_M = 1.0 in accidental situations.
    return situation == Situation::Accidental ? 1.0 : gammaM;
}

double PartialFactorOfKind(const std::string& kind, double gammaM) {
    bool fire = false;
    return PartialFactorIn(SituationOfKind(kind, &fire), gammaM);
}

void Panel::Check(bool ok, const char* reason) {
    if (!ok && m_reason.empty()) m_reason = reason;
}

void Panel::Note(const std::string& note) const {
    if (std::find(m_notes.begin(), m_notes.end(), note) == m_notes.end()) m_notes.push_back(note);
}

Panel::Panel(const PanelInput& in) : m_in(in) {
    CheckInput();
    if (!Usable()) return;

    if (in.norm == 0 || in.norm == 3)
        Note(Format("code %d computed with the rules of EN 1995-1-1; its own rules are beyond this engine",
                    in.norm));
    // Service class: code 0 knows five moisture texts, of which only the first is dry.
    m_serviceClass = in.norm == 0 ? (in.moisture == 0 ? 1 : 3) : std::clamp(in.moisture + 1, 1, 3);
    if (in.norm != 0 && (in.moisture < 0 || in.moisture > 2))
        Note("service class outside 1 to 3 taken as the nearest");
    bool known = true;
    m_fastener = FastenerKindOfType(in.fastenerType, &known);
    if (!known) Note("unknown fastener type designed as a nail");

    PlaceRibs();
    const int sides = in.sides == 1 ? 2 : 1;
    for (int side = 0; side < sides; ++side) FastenerValues(side);
    LoadShares();
}

void Panel::CheckInput() {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    Check(in.width > 0.0 && in.height > 0.0, "panel width or height not positive");
    Check(in.depth > 0.0 && in.edgeRib > 0.0, "rib depth or edge rib width not positive");
    Check(in.ribs >= 0 && in.ribs <= kMaxRibs, "number of middle ribs outside 0 to 500");
    Check(in.ribs == 0 || in.middleRib > 0.0, "middle rib width not positive");
    Check(in.width >= 2.0 * in.edgeRib, "panel narrower than its two edge ribs");
    Check(in.ribs == 0 || (in.al > 0.0 && in.al < in.width), "first middle rib not inside the panel");
    Check(in.ribs < 2 || in.am > 0.0, "middle rib spacing not positive");
    Check(in.ribs < 2 || in.al + (in.ribs - 1.0) * in.am < in.width, "middle ribs beyond the panel");
    m_clearLength = in.height - in.headRib - in.sillRib;
    m_span = in.height - (in.headRib + in.sillRib) / 2.0;
    Check(in.headRib >= 0.0 && in.sillRib >= 0.0 && m_clearLength > 0.0, "rails leave no rib length");
    Check(in.t1 > 0.0 && (in.sides == 0 || in.t2 > 0.0), "sheathing thickness not positive");
    Check(in.sides == 0 || in.sides == 1, "sheathing sides neither 0 nor 1");
    Check(in.d > 0.0, "fastener diameter not positive");
    Check(in.spacingEdge > 0.0 && in.spacingHead > 0.0 && in.spacingSill > 0.0,
          "fastener spacing not positive");
    Check(rib.e0 > 0.0 && rib.rho > 0.0 && rib.gammaM > 0.0, "rib E0, density or gamma_M not positive");
    Check(rib.stresses[0] > 0.0 && rib.stresses[1] > 0.0 && rib.stresses[3] > 0.0 && rib.stresses[4] > 0.0 &&
              rib.stresses[5] > 0.0,
          "rib strength not positive");
    for (int side = 0; side <= (in.sides == 1 ? 1 : 0); ++side) {
        const Material& pl = in.materials[side + 1];
        Check(pl.e0 > 0.0 && pl.g > 0.0 && pl.rho > 0.0 && pl.gammaM > 0.0,
              "sheathing E0, G, density or gamma_M not positive");
        Check(pl.stresses[6] > 0.0 && pl.stresses[7] > 0.0, "sheathing strength not positive");
    }
}

void Panel::PlaceRibs() {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    // B5.1 rib axes: edge ribs at the panel edges, the middle ribs at al, al + am, ...
    m_x.push_back(0.0);
    for (int k = 1; k <= in.ribs; ++k) m_x.push_back(in.al + (k - 1) * in.am);
    m_x.push_back(in.width);
    const int last = RibCount() - 1;
    for (int k = 0; k <= last; ++k) {
        const double left = k > 0 ? m_x[k] - m_x[k - 1] : 0.0;
        const double right = k < last ? m_x[k + 1] - m_x[k] : 0.0;
        m_tributary.push_back((left + right) / 2.0);
    }
    // EN 1995-1-1 6.1.5(1): the contact length of a rib on the sill and under the head rail
    // (none beyond the panel's end); 6.1.5(4): k_c,90 of continuous support only where the clear
    // distances are at least twice the depth of the rail that bears, each rail its own.
    auto ribWidth = [&](int k) { return IsSideRib(k, last) ? in.edgeRib : in.middleRib; };
    for (int k = 0; k <= last; ++k) {
        const double left = k > 0 ? m_x[k] - m_x[k - 1] - (ribWidth(k) + ribWidth(k - 1)) / 2.0 : -1.0;
        const double right = k < last ? m_x[k + 1] - m_x[k] - (ribWidth(k) + ribWidth(k + 1)) / 2.0 : -1.0;
        m_bearingArea.push_back(in.depth * EffectiveContactLength(ribWidth(k), left, right));
        const double nearest = std::min(left < 0.0 ? right : left, right < 0.0 ? left : right);
        m_bearingFactor.push_back(RailBearingFactor(rib.kind, nearest, in.sillRib));
        m_headFactor.push_back(RailBearingFactor(rib.kind, nearest, in.headRib));
    }
}

void Panel::FastenerValues(int side) {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    // V1, V2 per side: slip modulus and characteristic resistance of one fastener.
    const double t = in.depth * 10.0;
    const Material& pl = in.materials[side + 1];
    const double tPanel = (side == 0 ? in.t1 : in.t2) * 10.0;
    // EN 1995-1-1, 7.1(2) and Table 7.1: K_ser from ρ_m = √(ρ_m,1 ρ_m,2); a slot without ρ_m
    // gives its density.
    const auto mean = [](const Material& m) { return m.rhoMean > 0.0 ? m.rhoMean : m.rho; };
    m_kser[side] = SlipModulus(m_fastener, std::sqrt(mean(rib) * mean(pl)), in.d);
    // A fastener without a length (general screws) gets the least pointside penetration
    // EN 1995-1-1 8.3.1.2(4) admits for threaded fasteners, 6 d (8.7.1(4): screws of up to
    // 6 mm as nails): a resistance every conforming screw reaches. simplification
    const bool lengthGiven = in.length > 0.0;
    if (!lengthGiven) Note("fastener length not given: 6 d pointside penetration taken");
    const double penetration = lengthGiven ? std::min(in.length * 10.0 - tPanel, t) : std::min(6.0 * in.d, t);
    bool noted = false;
    const double fh1 = SheathingEmbedment(pl.kind, in.d, tPanel, pl.rho, &noted);
    if (noted) Note("sheathing kind " + pl.kind + " embedded by the particleboard rule");
    const double fh2 = TimberEmbedment(m_fastener, in.d, rib.rho);
    // simplification: without the rope effect (F_ax,Rk = 0), on the safe side.
    double rk = JohansenSingleShear(fh1, fh2, tPanel, penetration, in.d, YieldMoment(m_fastener, in.d), 0.0);
    // 8.4(2), (3): both legs, at the crown's angle to the grain the document states (30°);
    // simplification: the engine is given no angle of its own
    if (m_fastener == FastenerKind::Staple) rk *= StapleLateralFactor(kStapleCrownAngle);
    if (penetration <= 0.0) Note("fastener does not reach the rib: no resistance");
    m_resistanceK[side] = rk;
}

void Panel::LoadShares() {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    const int sides = in.sides == 1 ? 2 : 1;
    // V4: the mean fastener spacing along the sheet's perimeter gives the slip of the
    // deformation; the racking resistance and the fastener force take the widest edge spacing.
    m_meanSpacing =
        2.0 * (in.width + in.height) /
        (2.0 * in.height / in.spacingEdge + in.width / in.spacingHead + in.width / in.spacingSill);
    m_edgeSpacing = WidestEdgeSpacing(in.spacingEdge, in.spacingHead, in.spacingSill).spacing;

    // S1 vertical load shares: ribs in parallel with each sheet, a sheet in series with the
    // slip of its head-rail fasteners. simplification: no share by the eccentricity of the sheets.
    const double ribArea = (2.0 * in.edgeRib + in.ribs * in.middleRib) * in.depth * 100.0;
    const double kRib = rib.e0 * ribArea / (m_clearLength * 10.0);
    double kSheets[2] = {0, 0};
    for (int side = 0; side < sides; ++side) {
        const Material& pl = in.materials[side + 1];
        const double tPanel = (side == 0 ? in.t1 : in.t2) * 10.0;
        const double axial = in.height * 10.0 / (pl.e0 * tPanel * in.width * 10.0);
        const double slip = in.width / in.spacingHead * m_kser[side];
        kSheets[side] = slip > 0.0 ? 1.0 / (axial + 1.0 / slip) : 0.0;
    }
    for (int side = 0; side < sides; ++side) m_share[side] = kSheets[side] / (kRib + kSheets[0] + kSheets[1]);
}

double Panel::SelfWeight() const {
    // B5.1: ribs, rails and sheets by their unit weights (kN/m³, cm³ → kN).
    const double g0 = m_in.materials[0].gamma;
    const double t = m_in.depth;
    double volume = g0 * (2.0 * m_in.edgeRib + m_in.ribs * m_in.middleRib) * t * m_clearLength +
                    g0 * (m_in.headRib + m_in.sillRib) * t * m_in.width +
                    m_in.materials[1].gamma * m_in.width * m_in.t1 * m_in.height;
    if (m_in.sides == 1) volume += m_in.materials[2].gamma * m_in.width * m_in.t2 * m_in.height;
    return volume / 1e6;
}

Effects Panel::LoadCaseEffects(const std::vector<Load>& loads) const {
    Effects e;
    e.ribLoads.assign(m_x.size(), 0.0);
    const int last = RibCount() - 1;
    auto line = [&](double q) {
        e.lineLoad += q;
        for (int k = 0; k <= last; ++k) e.ribLoads[k] += q * m_tributary[k] / 100.0;
    };
    auto point = [&](double x, double q) {
        e.pointLoads.push_back({x, q});
        // simplification: a point load beside the panel goes to the nearer edge rib.
        if (x <= 0.0 || x >= m_in.width) {
            e.ribLoads[x <= 0.0 ? 0 : last] += q;
            return;
        }
        const auto upper = std::upper_bound(m_x.begin(), m_x.end(), x);
        const int k = static_cast<int>(upper - m_x.begin()) - 1;
        const double span = m_x[k + 1] - m_x[k];
        const double toRight = span > 0.0 ? (x - m_x[k]) / span : 0.0;
        e.ribLoads[k] += q * (1.0 - toRight);
        e.ribLoads[k + 1] += q * toRight;
    };
    for (const Load& load : loads) {
        if (load.direction == 0 || load.kind == 3) {
            e.areaLoad += load.value;
        } else if (load.direction == 1) {
            // simplification: a line load in the wall plane is taken as its resultant at the head.
            e.headForce += load.kind == 0 ? load.value * m_in.width / 100.0 : load.value;
        } else if (load.direction == 2) {
            if (load.kind == 0) {
                line(load.value);
            } else if (load.kind == 2) {
                // simplification: the self weight acts at the head, so it reaches every rib and rail.
                line(SelfWeight() / (m_in.width / 100.0));
            } else {
                point(100.0 * load.position, load.value);
            }
        } else {
            Note("load with an unknown direction left out");
            continue;
        }
        if (!e.loaded || DurationRank(load.loadClass) > DurationRank(e.loadClass))
            e.loadClass = load.loadClass;
        e.loaded = true;
    }
    return e;
}

void AddScaled(Effects& sum, const Effects& e, double factor) {
    if (factor == 0.0 || !e.loaded) return;
    if (sum.ribLoads.size() < e.ribLoads.size()) sum.ribLoads.resize(e.ribLoads.size(), 0.0);
    for (std::size_t k = 0; k < e.ribLoads.size(); ++k) sum.ribLoads[k] += factor * e.ribLoads[k];
    sum.headForce += factor * e.headForce;
    sum.areaLoad += factor * e.areaLoad;
    sum.lineLoad += factor * e.lineLoad;
    for (const auto& [x, q] : e.pointLoads) sum.pointLoads.push_back({x, factor * q});
    // EN 1995-1-1, 3.1.3(2): the combination takes the class of its shortest action.
    if (!sum.loaded || DurationRank(e.loadClass) > DurationRank(sum.loadClass)) sum.loadClass = e.loadClass;
    sum.loaded = true;
}

std::vector<double> Panel::AxialForces(const Effects& effects) const {
    // R0: the ribs take the part of the vertical load the sheets leave; the racking force adds
    // ±F·h/b to the edge ribs (EN 1995-1-1, 9.2.4.2(4)), tension at x = 0 for F towards +x.
    const double ribPart = 1.0 - m_share[0] - m_share[1];
    std::vector<double> n(m_x.size(), 0.0);
    for (std::size_t k = 0; k < n.size() && k < effects.ribLoads.size(); ++k)
        n[k] = -ribPart * effects.ribLoads[k];
    const double edge = effects.headForce * m_in.height / m_in.width;
    n.front() += edge;
    n.back() -= edge;
    return n;
}

double Panel::HeadRailMoment(const Effects& effects) const {
    // H1: the head rail spans between the rib axes, simply supported; the largest moment of the
    // line load and the point loads at mid-span and under each point load (kNm).
    std::vector<std::array<double, 2>> points = effects.pointLoads;
    std::sort(points.begin(), points.end());
    double largest = 0.0;
    auto first = points.begin();
    for (std::size_t s = 0; s + 1 < m_x.size(); ++s) {
        const double a = m_x[s], b = m_x[s + 1];
        const double length = (b - a) / 100.0;
        while (first != points.end() && (*first)[0] <= a) ++first;
        auto end = first;
        while (end != points.end() && (*end)[0] < b) ++end;
        if (length <= 0.0) continue;
        auto moment = [&](double u) {
            double m = effects.lineLoad * u * (length - u) / 2.0;
            for (auto p = first; p != end; ++p) {
                const double at = ((*p)[0] - a) / 100.0;
                m += (*p)[1] * (u < at ? u * (length - at) : at * (length - u)) / length;
            }
            return m;
        };
        largest = std::max(largest, std::abs(moment(length / 2.0)));
        for (auto p = first; p != end; ++p)
            largest = std::max(largest, std::abs(moment(((*p)[0] - a) / 100.0)));
    }
    return largest;
}

InternalForces Panel::Forces(const Effects& effects, std::vector<double>* axial) const {
    InternalForces f;
    if (!Usable()) {
        if (axial) axial->assign(m_x.size(), 0.0);
        return f;
    }
    const std::vector<double> n = AxialForces(effects);
    for (double v : effects.ribLoads) f.vertical += v;
    double most = 0.0, least = 0.0;
    for (int k = 0; k < static_cast<int>(n.size()); ++k) {
        if (n[k] < least) least = n[k], f.compressed = k;
        if (n[k] > most) most = n[k], f.tensioned = k;
    }
    f.headForce = effects.headForce;
    f.moment = effects.headForce * m_in.height / 100.0;
    // A2: foot reaction of the out-of-plane load, per metre of wall.
    f.footForce = effects.areaLoad * (m_span / 100.0) / 2.0;
    f.areaLoad = effects.areaLoad;
    for (int k = 0; k < RibCount(); ++k) {
        // R0 out of plane: each rib a simple beam of span h0 under its strip of the area load.
        const double q = effects.areaLoad * m_tributary[k] / 100.0;
        f.ribMoment = std::max(f.ribMoment, std::abs(q * std::pow(m_span / 100.0, 2) / 8.0));
        f.ribShear = std::max(f.ribShear, std::abs(q * (m_span / 100.0) / 2.0));
    }
    if (axial) *axial = n;
    return f;
}

// What every step of Design works from: the design strengths (B5.4), the ribs' sections and
// the out-of-plane forces of each rib.
struct Panel::DesignBasis {
    bool twoSides = false;
    Situation situation = Situation::Fundamental;
    int last = 0;
    double kmodC[2] = {0, 0};
    double fmd = 0, ft0d = 0, fc0d = 0, fc90d = 0, fvd = 0;
    double areaEdge = 0, areaMiddle = 0, modEdge = 0, modMiddle = 0;
    std::vector<double> moment, shear;

    double GammaM(const PanelInput& in, int slot) const {
        return PartialFactorIn(situation, in.materials[slot].gammaM);
    }
    // the fasteners': the connections' γ_M, not the ribs'
    double ConnectionGammaM(const PanelInput& in) const {
        return PartialFactorIn(situation, ConnectionPartialFactor(in.norm, in.nad));
    }
    double Area(int k) const { return IsSideRib(k, last) ? areaEdge : areaMiddle; }
    double Modulus(int k) const { return IsSideRib(k, last) ? modEdge : modMiddle; }
};

namespace {

double PanelCompression(const std::vector<double>& n, int k) {
    return std::max(0.0, -n[k]);
}

}  // namespace

void Panel::MaterialFactors(int loadClass, DesignBasis& b, CombinationResult& r) const {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    // B5.4 material factors: k_mod (3.1.3), γ_M (2.4.1; 1.0 in accidental situations), the
    // connection's k_mod = √(k_mod,1·k_mod,2) (2.3.2.1(2)) with the connections' γ_M (Table 2.3).
    bool noted = false;
    auto gammaM = [&](int slot) { return b.GammaM(in, slot); };
    const double kmodRib = ModificationFactor(rib.kind, m_serviceClass, loadClass, &noted);
    double kmodPl[2] = {
        ModificationFactor(in.materials[1].kind, m_serviceClass, loadClass, &noted),
        b.twoSides ? ModificationFactor(in.materials[2].kind, m_serviceClass, loadClass, &noted) : 0.0};
    if (noted) Note("k_mod taken from a neighbouring row of EN 1995-1-1 Table 3.1");
    if (loadClass == kShortInstantaneous) Note("wind class: k_mod as the mean of short and instantaneous");
    b.kmodC[0] = std::sqrt(kmodRib * kmodPl[0]);
    b.kmodC[1] = std::sqrt(kmodRib * kmodPl[1]);
    r.kmod = {kmodRib / gammaM(0), kmodPl[0] / gammaM(1), b.twoSides ? kmodPl[1] / gammaM(2) : 0.0,
              b.kmodC[0] / b.ConnectionGammaM(in)};
    b.fmd = r.kmod[0] * rib.stresses[0];
    b.ft0d = r.kmod[0] * rib.stresses[1];
    b.fc0d = r.kmod[0] * rib.stresses[3];
    b.fc90d = r.kmod[0] * rib.stresses[4];
    b.fvd = r.kmod[0] * rib.stresses[5];
}

void Panel::CheckTensionAndSill(const DesignBasis& b, CombinationResult& r) const {
    const std::vector<double>& n = r.axial;
    // R1 tension parallel to the grain, EN 1995-1-1 6.1.2.
    if (r.forces.tensioned >= 0) {
        const int k = r.forces.tensioned;
        const double sigma = 10.0 * n[k] / b.Area(k);
        r.tension = {n[k], sigma, Utilisation(sigma, b.ft0d)};
    }

    // R2 compression perpendicular to the grain at the sill, EN 1995-1-1 6.1.5 (6.3), per rib;
    // each kind reports its most utilised rib.
    int sillRib[2] = {0, -1};
    double sillUtil[2] = {-1.0, -1.0};
    for (int k = 0; k <= b.last; ++k) {
        const int kind = IsSideRib(k, b.last) ? 0 : 1;
        const double u = Utilisation(PanelCompression(n, k), -SillResistance(b, k));
        if (u > sillUtil[kind]) sillUtil[kind] = u, sillRib[kind] = k;
    }
    for (int kind = 0; kind < 2; ++kind) {
        const int k = sillRib[kind];
        if (k < 0) continue;
        r.sill[kind * 2] = 10.0 * PanelCompression(n, k) / m_bearingArea[k];
        r.sill[kind * 2 + 1] = sillUtil[kind];
        r.sill[4 + kind] = m_bearingFactor[k];
        r.sill[6 + kind] = m_bearingArea[k];
    }
}

double Panel::SillResistance(const DesignBasis& b, int k) const {
    return -m_bearingFactor[k] * m_bearingArea[k] * b.fc90d / 10.0;
}

double Panel::HeadRailResistance(const DesignBasis& b, int k) const {
    return -m_headFactor[k] * m_bearingArea[k] * b.fc90d / 10.0;
}

void Panel::CheckRibs(const DesignBasis& b, CombinationResult& r) const {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    const double t = in.depth;
    const std::vector<double>& n = r.axial;
    // R3, R4 buckling perpendicular to the wall, EN 1995-1-1 6.3.2. simplification: the sheets
    // hold the ribs in the wall plane.
    const double e005 = RibFifthPercentileModulus(rib.kind, rib.e0, rib.e005);
    const double betaC = rib.kind == "BS" ? 0.1 : 0.2;
    const Buckling buckling =
        ColumnBuckling(m_clearLength / (t / std::sqrt(12.0)), rib.stresses[3], e005, betaC);
    const double rcEdge = buckling.kc * b.areaEdge * b.fc0d / 10.0;
    const double rcMiddle = buckling.kc * b.areaMiddle * b.fc0d / 10.0;
    r.bucklingFactors[0] = {buckling.lambda, buckling.lambdaRel, buckling.k, buckling.kc, b.modEdge};
    if (in.ribs > 0)
        r.bucklingFactors[1] = {buckling.lambda, buckling.lambdaRel, buckling.k, buckling.kc, b.modMiddle};

    // R5 compression with bending (6.23), R6 without buckling (6.19), R7 shear (6.1.7).
    const double kcr = in.noKcr ? 1.0 : CrackFactor(rib.kind, in.norm, in.nad, rib.stresses[5]);
    double uEdge = -1.0, uMiddle = -1.0, uCross = -1.0, uShear = -1.0;
    for (int k = 0; k <= b.last; ++k) {
        const bool side = IsSideRib(k, b.last);
        const double compression = PanelCompression(n, k);
        const double sigmaM = 1000.0 * b.moment[k] / b.Modulus(k);
        const double u = BucklingUtilisation(compression, side ? rcEdge : rcMiddle, sigmaM, b.fmd);
        if (side && u > uEdge) {
            uEdge = u;
            r.bucklingForces[0] = {n[k], b.moment[k], rcEdge, SillResistance(b, k), u};
        } else if (!side && u > uMiddle) {
            uMiddle = u;
            r.bucklingForces[1] = {n[k], b.moment[k], rcMiddle, SillResistance(b, k), u};
        }
        const double cross = CrossSectionUtilisation(10.0 * compression / b.Area(k), b.fc0d, sigmaM, b.fmd);
        if (cross > uCross) {
            uCross = cross;
            r.topRibStress[0] = b.moment[k];
            r.topRibStress[2] = sigmaM;
            r.topRibStress[4] = cross;
            r.topRibStress[6] = n[k];
        }
        const double tau = 1.5 * 10.0 * b.shear[k] / (kcr * (side ? in.edgeRib : in.middleRib) * t);
        const double us = Utilisation(tau, b.fvd);
        if (us > uShear) {
            uShear = us;
            r.topRibStress[1] = b.shear[k];
            r.topRibStress[3] = tau;
            r.topRibStress[5] = us;
        }
    }
    r.bucklingUtil = std::max(uEdge, std::max(uMiddle, 0.0));
    r.edgeGoverns = uEdge > uMiddle ? 1 : 0;
    if (in.ribs == 0) r.bucklingForces[1] = {};
}

void Panel::CheckHeadRail(const Effects& effects, const DesignBasis& b, CombinationResult& r) const {
    const PanelInput& in = m_in;
    const double t = in.depth;
    // H1 head rail in bending between the ribs (6.1.6), and compression perpendicular where the
    // most loaded rib meets it (6.1.5).
    const double railMoment = (1.0 - m_share[0] - m_share[1]) * HeadRailMoment(effects);
    const double railModulus = t * in.headRib * in.headRib / 6.0;
    const double railSigma = railModulus > 0.0 ? 1000.0 * railMoment / railModulus : 0.0;
    double railBearing = 0.0;
    for (int k = 0; k <= b.last; ++k)
        railBearing =
            std::max(railBearing, Utilisation(PanelCompression(r.axial, k), -HeadRailResistance(b, k)));
    r.topRibValues = {railMoment, railSigma, b.fmd,
                      railModulus > 0.0 ? Utilisation(railSigma, b.fmd) : Utilisation(railMoment, 0.0),
                      railBearing};
}

void Panel::CheckSheets(const DesignBasis& b, Situation situation, CombinationResult& r) const {
    const PanelInput& in = m_in;
    const Material& rib = in.materials[0];
    // S, V per side and D: the racking force is shared by the sides' stiffness.
    const double stiffnessFactor = situation == Situation::Serviceability ? 1.0 : 2.0 / 3.0;  // 2.2.2(2)
    const double bmm = in.width * 10.0, hmm = in.height * 10.0, avmm = m_meanSpacing * 10.0;
    const int sides = b.twoSides ? 2 : 1;
    double cg[2] = {0, 0}, ck[2] = {0, 0}, stiff[2] = {0, 0};
    for (int s = 0; s < sides; ++s) {
        const Material& pl = in.materials[s + 1];
        const double k = stiffnessFactor * m_kser[s];
        // D1: shear of the sheet and slip of its fasteners.
        cg[s] = hmm / (pl.g * (s == 0 ? in.t1 : in.t2) * 10.0 * bmm);
        ck[s] = k > 0.0 ? 2.0 * avmm * (1.0 + hmm / bmm) / (k * bmm) : 0.0;
        stiff[s] = cg[s] + ck[s] > 0.0 ? 1.0 / (cg[s] + ck[s]) : 0.0;
    }
    const double stiffSum = stiff[0] + stiff[1];
    // 9.2.4.2, sheets on both sides: with different sheets the weaker side counts in part.
    // simplification: its share of the racking force stays that of its stiffness, so that
    // neither side is given more than the clause's sum.
    double factor[2] = {1.0, 1.0};
    r.racking = {in.width, in.height / 2.0, NarrowPanelFactor(in.width, in.height), kRackingKv1,
                 SheetStabilityKv2(b.twoSides)};
    if (b.twoSides) {
        const int weaker = RackingOfSide(b, 1, r).fv0 < RackingOfSide(b, 0, r).fv0 ? 1 : 0;
        factor[weaker] = WeakerSideFactor(SameSheets(), m_kser[0], m_kser[1]);
    }
    for (int s = 0; s < sides; ++s) {
        const double share = stiffSum > 0.0 ? stiff[s] / stiffSum : 0.0;
        CheckSheetSide(b, s, share, factor[s], r);
    }

    // D2-D5 head displacement (mm) under |F|.
    const double force = std::abs(r.forces.headForce) * 1000.0;
    const double force1 = stiffSum > 0.0 ? force * stiff[0] / stiffSum : 0.0;
    const double ug = force1 * cg[0], uk = force1 * ck[0];
    const double ue = 2.0 * force * std::pow(hmm, 3) / (rib.e0 * b.areaEdge * 100.0 * bmm * bmm);
    const double e90 = rib.e0 / 30.0;  // simplification: E_90 = E_0/30
    const double uv = force * hmm / bmm * in.sillRib * 10.0 / (e90 * m_bearingArea[0] * 100.0) * hmm / bmm;
    r.deformation = {ug, ue, uk, uv, ug + ue + uk + uv};
}

Panel::SideRacking Panel::RackingOfSide(const DesignBasis& b, int s, const CombinationResult& r) const {
    const PanelInput& in = m_in;
    // 9.2.4.2(3) (9.22) under every code: without it a narrow panel would be given more than
    // EN 1995-1-1 allows.
    const double c = NarrowPanelFactor(in.width, in.height);
    const double ribSpacing = in.width / (in.ribs + 1) * 10.0;
    const Material& pl = in.materials[s + 1];
    const double tmm = (s == 0 ? in.t1 : in.t2) * 10.0;
    SideRacking k;
    // V3 design resistance of one fastener (kN).
    k.rd = b.kmodC[s] * m_resistanceK[s] / b.ConnectionGammaM(in) / 1000.0;
    const double kv2 = SheetStabilityKv2(b.twoSides);
    const double fvdPl = r.kmod[s + 1] * pl.stresses[7];
    const double fcdPl = r.kmod[s + 1] * pl.stresses[6];
    // S2: EN 1995-1-1 9.2.4.2 (9.21) per metre of wall, F_f,Rd·c/s with s the widest spacing
    // along the sheet's edges, limited by the sheets' stability. simplification: the stability
    // limit k_v2·f_d·35·t²/a_r of the German wall-panel rule.
    const double perMetre = RackingResistance(k.rd, 1.0, 1.0, m_edgeSpacing / 100.0);
    k.fv0 = c * kRackingKv1 * std::min(perMetre, kv2 * fvdPl * 35.0 * tmm * tmm / ribSpacing);
    // S3: the same form for vertical load with the sheets' compressive strength.
    k.fv90 = kRackingKv1 * std::min(perMetre, kv2 * fcdPl * 35.0 * tmm * tmm / ribSpacing);
    return k;
}

bool Panel::SameSheets() const {
    const PanelInput& in = m_in;
    const Material& a = in.materials[1];
    const Material& b = in.materials[2];
    return a.kind == b.kind && in.t1 == in.t2 && a.e0 == b.e0 && a.g == b.g && a.rho == b.rho &&
           a.rhoMean == b.rhoMean && a.stresses == b.stresses;
}

void Panel::CheckSheetSide(const DesignBasis& b, int s, double share, double weakerFactor,
                           CombinationResult& r) const {
    const PanelInput& in = m_in;
    const SideRacking k = RackingOfSide(b, s, r);
    const double vertical = std::max(0.0, r.forces.vertical);
    const double fv0 = weakerFactor * k.fv0;
    const double fv90 = k.fv90;
    const double sv0 = std::abs(r.forces.headForce * share) / (in.width / 100.0);
    const double sv90 = m_share[s] * vertical / (in.width / 100.0);
    const double u0 = Utilisation(sv0, fv0), u90 = Utilisation(sv90, fv90);
    double combined = 0.0;
    if (in.method == 1) combined = u0 + u90;
    if (in.method == 2) combined = u0 * u0 + u90 * u90;
    if (in.method == 3 && u0 > 0.0 && u90 > 0.0) combined = std::max(u0, u90) / 0.7;
    r.planking[s] = {fv90 * in.width / 100.0,          fv0, fv90, sv0, sv90, u0, u90,
                     std::min(combined, kNoResistance)};
    // V5: the fastener at the widest edge spacing takes the resultant shear flow.
    const double sd = m_edgeSpacing / 100.0 * Hypot(sv0, sv90);
    r.fasteners[s] = {k.rd, m_edgeSpacing, sd, Utilisation(sd, k.rd), m_kser[s]};
}

CombinationResult Panel::Design(const Effects& effects, Situation situation) const {
    CombinationResult r;
    if (!Usable()) return r;
    const PanelInput& in = m_in;
    DesignBasis b;
    b.last = RibCount() - 1;
    b.twoSides = in.sides == 1;
    b.situation = situation;
    const int loadClass = WindDurationClass(in.norm, in.nad, effects.loaded ? effects.loadClass : kPermanent);
    MaterialFactors(loadClass, b, r);

    // Sections (cm², cm³) and forces.
    const double t = in.depth;
    b.areaEdge = in.edgeRib * t, b.areaMiddle = in.middleRib * t;
    b.modEdge = in.edgeRib * t * t / 6.0, b.modMiddle = in.middleRib * t * t / 6.0;
    r.forces = Forces(effects, &r.axial);
    const std::vector<double>& n = r.axial;
    b.moment.assign(n.size(), 0.0);
    b.shear.assign(n.size(), 0.0);
    for (int k = 0; k <= b.last; ++k) {
        const double q = effects.areaLoad * m_tributary[k] / 100.0;
        b.moment[k] = std::abs(q * std::pow(m_span / 100.0, 2) / 8.0);
        b.shear[k] = std::abs(q * (m_span / 100.0) / 2.0);
    }

    CheckTensionAndSill(b, r);
    CheckRibs(b, r);
    CheckHeadRail(effects, b, r);
    CheckSheets(b, situation, r);

    // A1 anchorage: the edge ribs' tension after the vertical load (9.2.4.2(4)).
    r.misc = {m_share[0], m_share[1], in.width / (in.ribs + 1), std::max({0.0, n.front(), n.back()})};
    return r;
}

}  // namespace plodwen

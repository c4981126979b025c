#include "platform/velbrack/session_h6_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/step_joint.h"
#include "platform/velbrack/kernel/unbounded.h"
#include "platform/velbrack/session.h"

namespace vlbk {

namespace notch_detail {

// A notch shallower than this [cm] is not made (the input check asks the same of given depths).
constexpr double kMinDepth = 1.5;

double RoundUpTenth(double v) {
    return std::isfinite(v) ? std::ceil(v * 10 - 1e-9) / 10 : v;
}

// The smallest rear depth that belongs to a front depth t of a double notch.
double RearDepthFor(double t) {
    return std::max(t + 1, t / 0.8);
}

// The design strengths one strut meets at its notch.
struct StrutStrengths {
    double b = 0;    // contact width: the narrower of member and strut [cm]
    double fvd = 0;  // f_v,d of the notched member
    double kcr = 1;
    double half = 0;  // f_c,α/2,d of a face bisecting the obtuse angle
    double full = 0;  // f_c,α,d of a face square to the strut axis
};

// R-ANGLE (EN 1995-1-1, 6.2.2, eq. 6.16) on both members at each face: a bisecting face meets
// the grain of member and strut at α/2, a face square to the strut axis meets the member's
// grain at α and the strut's at 0. k_c,90 = 1.0: a notch face is no continuous support
// (6.1.5(4) does not apply). The smaller strength of the two members governs.
StrutStrengths StrengthsOf(const NotchInput& in, const MemberValues& strut, int loadClass) {
    StrutStrengths r;
    const MemberFactors fb = FactorsOf(in.beam, in.norm, in.nad, in.serviceIndex, loadClass);
    const MemberFactors fs = FactorsOf(strut, in.norm, in.nad, in.serviceIndex, loadClass);
    r.b = std::min(in.beam.b, strut.b);
    r.fvd = DesignStrength(in.beam, kFv, fb);
    r.kcr = CrackFactorOf(in.beam, in.norm, in.nad, in.noKcr);
    const double alpha = strut.angle;
    const auto at = [&](const MemberValues& m, const MemberFactors& f, double angle) {
        return CompressionAtAngle(DesignStrength(m, kFc0, f), DesignStrength(m, kFc90, f), 1.0, angle);
    };
    r.half = std::min(at(in.beam, fb, alpha / 2), at(strut, fs, alpha / 2));
    r.full = std::min(at(in.beam, fb, alpha), at(strut, fs, 0.0));
    return r;
}

// The strut force the front wood carries over l_ef: its horizontal part at f_v,d.
double FrontWoodCapacity(const StrutStrengths& s, double lef, double alpha) {
    const double c = std::cos(alpha);
    if (c <= 0 || lef <= 0) return 0.0;
    return s.kcr * s.b * lef * s.fvd / (10 * c);
}

// The front wood a strut force n needs in front of a notch of depth t (rear depth s of a double
// notch: the first notch's share of the force by the face capacities), rounded up to mm, and at
// least as long as the front face reaches forward so that the notch begins on the member.
double DesignFrontWood(NotchForm form, const StrutStrengths& st, double n, double alpha, double t, double s) {
    const bool hv = HalfAngleFace(form, false), hh = HalfAngleFace(form, true);
    double share = 1;
    if (IsDoubleNotch(form)) {
        const double capV = StepFaceCapacity(st.b, t, hv ? st.half : st.full, alpha, hv);
        const double faces = capV + StepFaceCapacity(st.b, s, hh ? st.half : st.full, alpha, hh);
        share = faces > 0 ? capV / faces : 0.5;
    }
    const double lv =
        RoundUpTenth(RequiredFrontWoodLength(n * share * std::cos(alpha), st.b, st.kcr, st.fvd));
    const double reach = t * (hv ? std::tan(alpha / 2) : std::tan(alpha));
    return std::isfinite(reach) ? std::max(lv, RoundUpTenth(reach)) : lv;
}

// Design: the front depth the strut force needs, at least the smallest notch, rounded up to mm;
// a double notch's front depth is found by bisection so that both faces together (the rear
// depth the one that belongs to the front depth) carry the force.
double DesignDepth(NotchForm form, const StrutStrengths& st, double n, double alpha, double h0) {
    const bool hv = HalfAngleFace(form, false), hh = HalfAngleFace(form, true);
    if (!IsDoubleNotch(form))
        return std::max(kMinDepth,
                        RoundUpTenth(RequiredStepDepth(n, st.b, hv ? st.half : st.full, alpha, hv)));
    const auto capacity = [&](double t) {
        return StepFaceCapacity(st.b, t, hv ? st.half : st.full, alpha, hv) +
               StepFaceCapacity(st.b, RearDepthFor(t), hh ? st.half : st.full, alpha, hh);
    };
    double lo = 0, hi = std::max(h0, kMinDepth);
    for (int i = 0; i < 60 && capacity(hi) < n; ++i) hi *= 2;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (capacity(mid) >= n ? hi : lo) = mid;
    }
    return std::max(kMinDepth, RoundUpTenth(hi));
}

// The annex's limit, from the member's depth and strut 1's angle (for both struts).
double AllowedDepthOf(const NotchInput& in) {
    return AllowedStepDepth(in.beam.h, in.struts[0].angle * 180 / std::numbers::pi, in.setup.oneSided);
}

StrutResult Invalid(StrutResult r, const std::string& reason) {
    r.invalid = reason;
    r.rel = kInf;
    r.zul = r.zulV = r.zulH = 0;
    return r;
}

// R-STEP for one strut: the faces, the front woods, the capacity and the required sizes.
StrutResult CheckStrut(const NotchInput& in, int k, double force, int loadClass) {
    StrutResult r;
    const MemberValues& strut = in.struts[static_cast<std::size_t>(k)];
    const NotchForm form = static_cast<NotchForm>(in.setup.form);
    const double alpha = strut.angle;
    const StrutStrengths st = StrengthsOf(in, strut, loadClass);
    const double n = std::fabs(force);
    const double hForce = n * std::cos(alpha);
    const bool hv = HalfAngleFace(form, false), hh = HalfAngleFace(form, true);
    const double fV = hv ? st.half : st.full, fH = hh ? st.half : st.full;
    r.zSA = fV;
    r.zSAh = IsDoubleNotch(form) ? fH : 0.0;

    // a design is evaluated at the sizes that hold for every load case, not at this case's own
    const NotchSizes d = in.setup.verify ? NotchSizes{in.setup.tvv[static_cast<std::size_t>(k)],
                                                      in.setup.tvh[static_cast<std::size_t>(k)], in.setup.lv}
                                         : in.designed[static_cast<std::size_t>(k)];
    const StepGeometry g =
        StepJointGeometry(form, strut.h, alpha, d.t, IsDoubleNotch(form) ? d.s : 0.0, d.lv, in.beam.h);
    if (!g.valid) return Invalid(r, "strut " + std::to_string(k + 1) + ": " + g.reason);
    if (force > 0)
        return Invalid(r,
                       "strut " + std::to_string(k + 1) + " is in tension: a notch takes compression only");

    const double capV = StepFaceCapacity(st.b, d.t, fV, alpha, hv);
    if (!IsDoubleNotch(form)) {
        const double lef = FrontWoodLength(d.lv, d.t);
        r.sigmaV = StepFaceStress(n, st.b, d.t, alpha, hv);
        r.scherV = FrontWoodStress(hForce, st.b, st.kcr, lef);
        r.zulV = capV;
        r.zul = std::min(capV, FrontWoodCapacity(st, lef, alpha));
        r.tvV = in.setup.verify ? RequiredStepDepth(n, st.b, fV, alpha, hv) : d.t;
        r.lvV = in.setup.verify ? RequiredFrontWoodLength(hForce, st.b, st.kcr, st.fvd) : d.lv;
    } else {
        // the force shared in proportion to the face capacities; the wood in front of the rear
        // notch takes the whole horizontal force, that in front of the first notch its share
        const double capH = StepFaceCapacity(st.b, d.s, fH, alpha, hh);
        const double faces = capV + capH;
        const double share = faces > 0 ? capV / faces : 0.5;
        r.exlvH = g.xb;
        const double lefV = FrontWoodLength(d.lv, d.t), lefH = FrontWoodLength(g.xb, d.s);
        const double woodH = FrontWoodCapacity(st, lefH, alpha);
        const double woodV = share > 0 ? FrontWoodCapacity(st, lefV, alpha) / share : kInf;
        r.zulV = capV;
        r.zulH = capH;
        r.zul = std::min({faces, woodH, woodV});
        r.sigmaV = StepFaceStress(n * share, st.b, d.t, alpha, hv);
        r.sigmaH = StepFaceStress(n * (1 - share), st.b, d.s, alpha, hh);
        r.scherV = FrontWoodStress(hForce * share, st.b, st.kcr, lefV);
        r.scherH = FrontWoodStress(hForce, st.b, st.kcr, lefH);
        r.tvV = in.setup.verify ? RequiredStepDepth(n * share, st.b, fV, alpha, hv) : d.t;
        r.tvH = in.setup.verify ? RequiredStepDepth(n * (1 - share), st.b, fH, alpha, hh) : d.s;
        r.lvV = in.setup.verify ? RequiredFrontWoodLength(hForce * share, st.b, st.kcr, st.fvd) : d.lv;
        r.lvH = RequiredFrontWoodLength(hForce, st.b, st.kcr, st.fvd);
        if (woodH < faces && woodH <= woodV) {
            // the rear front wood governs: the strut carries what it carries, over its usable length
            r.zulH = r.zul;
            r.lvH = lefH;
        }
    }
    r.rel = Utilisation(n, r.zul);
    // EN 1995-1-1, 6.1.7 (eq. 6.13): τ_d (over k_cr b) against f_v,d
    r.kcr = st.kcr;
    r.fvd = st.fvd;
    r.relScherV = Utilisation(r.scherV, st.fvd);
    r.relScherH = IsDoubleNotch(form) ? Utilisation(r.scherH, st.fvd) : 0.0;
    if (!in.setup.verify) {
        // a designed notch deeper than the annex allows cannot be cut, whatever its faces carry:
        // its depth against the limit governs (a verification's depths the input check holds)
        const double limit = AllowedDepthOf(in);
        const double depth = IsDoubleNotch(form) ? std::max(d.t, d.s) : d.t;
        if (ExceedsStepDepth(depth, limit)) r.rel = std::max(r.rel, limit > 0 ? depth / limit : kInf);
    }
    return r;
}

// The deepest notch a strut cuts into the member.
double NotchDepth(const NotchInput& in, const StrutResult& r, int k) {
    const auto i = static_cast<std::size_t>(k);
    const bool twoNotches = IsDoubleNotch(static_cast<NotchForm>(in.setup.form));
    if (!in.setup.verify) return twoNotches ? std::max(r.tvV, r.tvH) : r.tvV;
    return twoNotches ? std::max(in.setup.tvv[i], in.setup.tvh[i]) : in.setup.tvv[i];
}

}  // namespace notch_detail

using namespace notch_detail;

std::array<double, 4> NotchResult::Decisive() const {
    return {relSigmaNM, relTau, struts[0].rel, struts[1].rel};
}

double NotchResult::Utilisation() const {
    const auto d = Decisive();
    double u = 0;
    for (double v : d) {
        if (std::isnan(v)) return v;
        u = std::max(u, v);
    }
    return u;
}

NotchSizes DesignNotchSizes(const NotchInput& in, int k, const std::vector<NotchCase>& cases) {
    const MemberValues& strut = in.struts[static_cast<std::size_t>(k)];
    const NotchForm form = static_cast<NotchForm>(in.setup.form);
    NotchSizes d{kMinDepth, 0, 0};
    // a strut in tension has no notch to design: its case is refused, not sized for
    const auto each = [&](auto&& use) {
        for (const NotchCase& c : cases) {
            const double force = c.n[static_cast<std::size_t>(k)];
            if (force <= 0) use(StrengthsOf(in, strut, c.loadClass), std::fabs(force));
        }
    };
    each([&](const StrutStrengths& st, double n) {
        d.t = std::max(d.t, DesignDepth(form, st, n, strut.angle, in.beam.h));
    });
    if (IsDoubleNotch(form)) d.s = RoundUpTenth(RearDepthFor(d.t));
    each([&](const StrutStrengths& st, double n) {
        d.lv = std::max(d.lv, DesignFrontWood(form, st, n, strut.angle, d.t, d.s));
    });
    if (!IsDoubleNotch(form)) return d;
    // the wood in front of the rear notch takes the whole horizontal force: lv moves the rear
    // notch back by as much as it grows, so the shortfall is added to it (up to the 8 s that
    // counts, beyond which no length helps)
    each([&](const StrutStrengths& st, double n) {
        const double need = std::min(RequiredFrontWoodLength(n * std::cos(strut.angle), st.b, st.kcr, st.fvd),
                                     FrontWoodLength(kInf, d.s));
        const StepGeometry g = StepJointGeometry(form, strut.h, strut.angle, d.t, d.s, d.lv, in.beam.h);
        if (g.valid && std::isfinite(need) && need > g.xb) d.lv = RoundUpTenth(d.lv + need - g.xb);
    });
    return d;
}

double NotchAllowedDepth(const NotchInput& in) {
    return notch_detail::AllowedDepthOf(in);
}

NotchResult CalculateNotchCase(const NotchInput& in, const NotchCase& c, std::vector<std::string>* notes) {
    NotchResult r;
    const int struts = in.setup.oneSided ? 1 : 2;
    for (int k = 0; k < struts; ++k) {
        r.struts[static_cast<std::size_t>(k)] =
            CheckStrut(in, k, c.n[static_cast<std::size_t>(k)], c.loadClass);
        const std::string& why = r.struts[static_cast<std::size_t>(k)].invalid;
        if (notes && !why.empty() && std::find(notes->begin(), notes->end(), why) == notes->end())
            notes->push_back(why);
    }
    // R-NET: the member below strut 1's notch and above strut 2's
    const double h0 = in.beam.h, b0 = in.beam.b;
    const double top = NotchDepth(in, r.struts[0], 0);
    const double bottom = struts == 2 ? NotchDepth(in, r.struts[1], 1) : 0.0;
    r.h = std::max(0.0, h0 - top - bottom);
    const Section net = RectangleReducedWidth(b0, r.h, 0.0);
    const Section gross = RectangleReducedWidth(b0, h0, 0.0);
    r.a = net.area;
    r.aGross = gross.area;
    r.w = net.modulus;
    // the member's force acts at its gross centre, off the net centre by e
    const double lever = h0 / 2 - (bottom + r.h / 2);
    r.e = std::fabs(lever);
    const double mNet = c.my - c.nb * lever / 100;
    const MemberFactors fb = FactorsOf(in.beam, in.norm, in.nad, in.serviceIndex, c.loadClass);
    r.faktorHZ = DesignValue(fb.kmod, 1.0, fb.gammaM);  // k_mod/γ_M
    // R-NM (EN 1995-1-1, 6.2.3, 6.2.4) and R-V (6.1.7) on the net section
    const NetStresses s =
        NetSectionStresses(in.beam, fb, net, b0, r.h, c.nb, mNet, c.qz, in.noKcr || in.norm == 0);
    r.sigmaNM = s.sigma;
    r.relSigmaNM = s.relSigma;
    r.tau = s.tau;
    r.relTau = s.relTau;
    // edge stresses: left of the joint the gross section, right of it the net one (sagging > 0)
    const double sNg = AxialStress(c.nb, gross.area), sMg = BendingStress(c.my, gross.modulus);
    const double sNn = AxialStress(c.nb, net.area), sMn = BendingStress(mNet, net.modulus);
    r.sigmaOL = sNg - sMg;
    r.sigmaUL = sNg + sMg;
    r.sigmaOR = sNn - sMn;
    r.sigmaUR = sNn + sMn;
    return r;
}

namespace notch_detail {

MemberValues Beam(const Session& s, int beam) {
    const auto it = s.beams.find(beam);
    return it == s.beams.end() ? MemberValues{} : it->second;
}

}  // namespace notch_detail

void CalculateNotchSession(Session& s) {
    NotchInput in;
    in.norm = s.norm;
    in.nad = s.nad;
    in.serviceIndex = s.serviceIndex;
    in.noKcr = s.noKcr;
    in.beam = Beam(s, 0);
    in.struts = {Beam(s, 1), Beam(s, 2)};
    in.setup = s.notch;
    if (!s.notch.typeSet)
        s.calcNotes.push_back("NOTCH_SetType was not called: a one-notch front step is assumed");
    if (!s.notch.valuesSet && s.notch.verify)
        s.calcNotes.push_back("NOTCH_SetValues was not called: no notch depths to verify");
    std::vector<NotchCase> cases(s.loads.size());
    for (std::size_t k = 0; k < s.loads.size(); ++k) {
        const LoadCase& lc = s.loads[k];
        NotchCase& c = cases[k];
        c.loadClass = lc.loadClass;
        if (lc.call == 5) {
            c.nb = lc.values[0];
            c.qz = lc.values[1];
            c.my = lc.values[2];
            c.n = {lc.values[3], lc.values[4]};
        } else {
            NoteOtherLoadCall(s, k, "SetLoadcase", "taken as unloaded");
        }
    }
    // one joint is built: every case is evaluated at the sizes that hold for all of them
    if (!in.setup.verify)
        for (int k = 0; k < 2; ++k) in.designed[static_cast<std::size_t>(k)] = DesignNotchSizes(in, k, cases);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        ResultSet& set = s.sets[k + 1];
        set.notch = CalculateNotchCase(in, cases[k], &s.calcNotes);
        set.utilisation = set.notch.Utilisation();
    }
}

std::string NotchRulesText() {
    return "rules: step joints are beyond EN 1995-1-1; the classical step-joint rules with its strengths: "
           "notch faces in compression at an angle to the grain 6.2.2 (eq. 6.16, k_c,90 = 1.0) on member and "
           "strut, the wood in front of each notch in shear 6.1.7 with k_cr over at most 8 t_v, double "
           "notches "
           "sharing the force by their face capacities with the rear front wood taking all of the horizontal "
           "force; notch depth limit of DIN EN 1995-1-1/NA NCI NA.12.1; the member's net section 6.2.3, "
           "6.2.4, "
           "6.1.7\n";
}

}  // namespace vlbk

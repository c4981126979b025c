// The node checks of the connection types, one per type (and kind): whether the members that
// meet a node fit the type, and the selection record, in the type's roles, of a node that does.
#include "connection/pemo/pemo_node_checks.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kNodePi = 3.14159265358979323846;
constexpr double kNodeRigid = -1e15;

bool IsVerticalMember(double inclination) {
    return std::fabs(inclination - kNodePi / 2) < 0.001 || std::fabs(inclination + kNodePi / 2) < 0.001;
}

// A condition value holds (is rigid) when below 0.
bool IsHeld(double v) {
    return v < 0.0;
}

double ConditionSum(const SPemoGele& g, int count) {
    double sum = 0.0;
    for (int k = 0; k < count; ++k) sum += g.Value(k);
    return sum;
}

// ux, uy, uz, rx, ry, rz
enum { kGeleUx, kGeleUy, kGeleUz, kGeleRx, kGeleRy, kGeleRz };

double NodeDegToRad(double degrees) {
    return degrees * 0.017453292519943295;
}
double NodeRadToDeg(double radians) {
    return radians * 57.29577951308232;
}

// The angle, as a check reads it, is one of the right angles or straight.
bool IsRightOrStraight(double a) {
    return a == 0.0 || a == kNodePi / 2 || a == kNodePi || a == 3 * kNodePi / 2;
}

double NodePlanDistance(const SPemoKnot& k) {
    return std::sqrt(k.X() * k.X() + k.Y() * k.Y());
}

// The plan-collinearity of two members at a node: two that both begin (or both end) there
// continue each other when they point in opposite plan directions.
void ContinuedDirection(const CPemoNodeChecks::SMember& a, const CPemoNodeChecks::SMember& b,
                        double& inclination, double& plan) {
    inclination = a.Inclination();
    plan = a.Plan();
    if ((a.ref < 0) == (b.ref < 0)) {
        inclination = -inclination;
        plan -= kNodePi;
        if (plan < -kNodePi) plan += 2 * kNodePi;
    }
}

bool PlanCollinear(const CPemoNodeChecks::SMember& a, const CPemoNodeChecks::SMember& b, double t,
                   bool planOnly) {
    double i = 0.0, p = 0.0;
    ContinuedDirection(a, b, i, p);
    if (planOnly) return std::fabs(p - b.Plan()) < t;
    return std::fabs(i - b.Inclination()) < t && std::fabs(p - b.Plan()) < t;
}

bool SameSectionSize(const SPemoQuer& a, const SPemoQuer& b) {
    return a.Width() == b.Width() && a.Depth() == b.Depth();
}

}  // namespace

bool CPemoNodeChecks::RigidOrUnhinged(const SMember& m) const {
    if (m.Hinge() == 0) return true;
    SPemoGele g;
    return g.Load(m.Hinge()) && ConditionSum(g, 6) == 6 * kNodeRigid;
}

bool CPemoNodeChecks::CheckHanger(int node, const std::vector<int>& members) {
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || members.size() != 3) return false;
    const SMember* m[3];
    for (int i = 0; i < 3; ++i)
        if (!(m[i] = ReadMember(members[i], 0))) return false;
    for (const SMember* x : m)
        if (x->quer.Kind() != 206) return false;
    int vertical = -1;
    for (int i = 0; i < 3; ++i) {
        if (!IsVerticalMember(m[i]->Inclination())) continue;
        if (vertical >= 0) return false;
        vertical = i;
    }
    if (vertical < 0) return false;
    const SMember& v = *m[vertical];
    const SMember& h1 = *m[vertical == 0 ? 1 : 0];
    const SMember& h2 = *m[vertical == 2 ? 1 : 2];
    if (!Timber(h1) || !Timber(h2) || !Timber(v)) return false;
    if (h1.materialName != h2.materialName || h1.materialName.empty() || v.materialName.empty()) return false;
    if (h1.Inclination() != 0.0 || h2.Inclination() != 0.0) return false;
    double i = 0.0, p = 0.0;
    ContinuedDirection(h1, h2, i, p);
    const double d = p - h2.Plan();
    if (!(std::fabs(d + 2 * kNodePi) < 0.001 || std::fabs(d - 2 * kNodePi) < 0.001 || std::fabs(d) < 0.001))
        return false;
    if (h1.Twist() != 0.0 || h2.Twist() != 0.0 || h1.quer.SectionValue() != 0.0 ||
        h2.quer.SectionValue() != 0.0)
        return false;
    // which face of the vertical member meets the beam
    double t = v.Twist();
    if (t < -kNodePi) t += 2 * kNodePi;
    if (t > kNodePi) t -= 2 * kNodePi;
    const double face = v.ref < 0 ? std::fabs(h1.Plan() - t) : std::fabs(h1.Plan() + t);
    bool rightAngle = false;
    if (face < 0.01)
        rightAngle = false;
    else if (face - kNodePi / 2 < 0.01)
        rightAngle = true;
    else if (face - kNodePi < 0.01 || face - 2 * kNodePi < 0.01)
        rightAngle = false;
    else
        return false;
    if ((rightAngle ? v.quer.Depth() : v.quer.Width()) != h1.quer.Width()) return false;
    if (!SameSectionSize(h1.quer, h2.quer)) return false;

    CAuswahldaten s;
    const SMember* slots[3] = {&h1, &h2, &v};
    FillBySign(s, {slots[0], slots[1], slots[2]});
    s.m_bRightAngle = rightAngle;
    s.m_nFeuchte = Feuchte({&h1, &h2, &v});
    if (!RigidOrUnhinged(h1) || !RigidOrUnhinged(h2)) return false;
    SPemoGele hv;
    if (v.Hinge() == 0 || !hv.Load(v.Hinge())) return false;
    if (hv.Value(kGeleUx) != kNodeRigid || hv.Value(kGeleRy) == kNodeRigid) return false;
    if (m_systemKind == 3 && hv.Value(kGeleRz) == kNodeRigid) return false;
    if (v.quer.Role() != 1) return false;
    Append(s, knot, "1", 3);
    return true;
}

bool CPemoNodeChecks::CheckMemberJoint(const char* type, int node, const std::vector<int>& offered) {
    SPemoKnot knot;
    if (!LookUpNode(node, knot)) return false;
    // of more than two members, the ones without a hinge; two are needed
    std::array<int, 2> members{};
    std::size_t count = 0;
    for (const int ref : offered) {
        if (offered.size() > 2) {
            const SMember* m = ReadMember(ref, 0);
            if (!m || m->Hinge() != 0) continue;
        }
        if (count == members.size()) return false;
        members[count++] = ref;
    }
    if (count != 2) return false;
    const SMember* pa = ReadMember(members[0], 0);
    const SMember* pb = ReadMember(members[1], 0);
    if (!pa || !pb) return false;
    const SMember& a = *pa;
    const SMember& b = *pb;
    if (a.materialName != b.materialName || a.materialName.empty()) return false;
    if (!PlanCollinear(a, b, 0.01, false)) return false;
    CPemoMemberAngle angles;
    Angle(angles, 0, a, nullptr);
    double angle = 0.0;
    if (Angle(angles, 1, b, &angle) == 0) return false;
    bool turned = false;
    if (!SameSectionSize(a.quer, b.quer)) {
        const bool exchanged = a.quer.Width() == b.quer.Depth() && a.quer.Depth() == b.quer.Width();
        const bool oneTurned = (a.quer.SectionValue() != 0.0) != (b.quer.SectionValue() != 0.0);
        if (!exchanged || !oneTurned) return false;
        turned = true;
    }
    CAuswahldaten s;
    Fill(s, 0, a);
    Fill(s, 1, b);
    s.m_strMaterial[0] = a.materialName;
    s.m_strMaterial[1] = b.materialName;
    s.m_bStartsAtNode[0] = a.ref >= 0;
    s.m_bStartsAtNode[1] = b.ref >= 0;
    s.m_bRightAngle = turned;
    s.m_nFeuchte = Feuchte({&a, &b});
    s.m_nVariant = 0;
    s.m_nHinge1 = a.Hinge();
    s.m_nHinge2 = b.Hinge();
    if (a.Hinge() != 0 || b.Hinge() != 0) {
        SPemoGele ga, gb;
        // a hinge the model names but does not hold cannot be judged
        if (a.Hinge() != 0 && !ga.Load(a.Hinge())) return false;
        if (b.Hinge() != 0 && !gb.Load(b.Hinge())) return false;
        const bool hasA = a.Hinge() != 0, hasB = b.Hinge() != 0;
        const double sa = ConditionSum(ga, 4), sb = ConditionSum(gb, 4);
        if (hasA && sa != 4 * kNodeRigid && sa != -4.0) return false;
        if (hasB && sb != 4 * kNodeRigid && sb != -4.0) return false;
        if (hasA && !IsHeld(ga.Value(kGeleRy)) && !IsHeld(ga.Value(kGeleRz))) return false;
        if (hasB && !IsHeld(gb.Value(kGeleRy)) && !IsHeld(gb.Value(kGeleRz))) return false;
        if (hasA && hasB && !turned &&
            ((!IsHeld(ga.Value(kGeleRy)) && !IsHeld(gb.Value(kGeleRz))) ||
             (!IsHeld(gb.Value(kGeleRy)) && !IsHeld(ga.Value(kGeleRz)))))
            return false;
        if (hasA && hasB && turned &&
            ((!IsHeld(ga.Value(kGeleRy)) && !IsHeld(gb.Value(kGeleRy))) ||
             (!IsHeld(ga.Value(kGeleRz)) && !IsHeld(gb.Value(kGeleRz)))))
            return false;
        if (hasA) s.m_Gele[0] = m_pool.Share(ga, a.Hinge());
        if (hasB) s.m_Gele[1] = m_pool.Share(gb, b.Hinge());
    }
    Append(s, knot, type, 2);
    return true;
}

bool CPemoNodeChecks::CheckDowelCircle(int node, const std::vector<int>& members) {
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || members.size() < 2) return false;
    std::vector<SMember>& kept = m_circleMembers;
    kept.clear();
    for (const int ref : members) {
        const SMember* m = ReadMember(ref, 0);
        if (!m || m->quer.Kind() != 206 || !(m->quer.Width() >= 35.0) || !Timber(*m)) continue;
        if (!Glulam(m->materialName)) continue;
        kept.push_back(*m);
    }
    if (kept.size() < 2) return false;
    int column = -1;
    int upper = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const double inclination = kept[i].Inclination();
        const bool up = std::fabs(inclination - kNodePi / 2) < 0.001;
        const bool down = std::fabs(inclination + kNodePi / 2) < 0.001;
        if (!up && !down) continue;
        if (column >= 0) return false;
        column = static_cast<int>(i);
        upper = up ? kept[i].dozo.EndNode() : kept[i].dozo.StartNode();
    }
    if (column < 0) return false;
    // the column and the beam are taken at the column's upper node
    const SMember* pcol = ReadMember(kept[column].ref, upper);
    if (!pcol) return false;
    const SMember& col = *pcol;
    CPemoMemberAngle angles;
    Angle(angles, 0, col, nullptr);
    int beam = -1;
    SMember b;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (static_cast<int>(i) == column) continue;
        // the beam's end at R: its start when R is its start node, else its end
        SMember m = kept[i];
        m.atEnd = m.dozo.StartNode() != upper;
        if (!ReadSection(m).empty()) return false;
        double angle = 0.0;
        if (Angle(angles, 1, m, &angle) == 0) continue;
        const double a = std::fabs(angle);
        if (!(a > kNodePi / 2 && a < kNodePi)) return false;
        beam = static_cast<int>(i);
        b = m;
    }
    if (beam < 0) return false;
    SPemoGele gc, gb;
    if (col.Hinge() != 0 && (!gc.Load(col.Hinge()) || ConditionSum(gc, 6) != -6.0)) return false;
    if (b.Hinge() != 0 && (!gb.Load(b.Hinge()) || ConditionSum(gb, 6) != -6.0)) return false;
    CAuswahldaten s;
    Fill(s, 0, col);
    Fill(s, 1, b);
    s.m_strMaterial[0] = col.materialName;
    s.m_strMaterial[1] = b.materialName;
    s.m_nFeuchte = Feuchte({&col, &b});
    s.m_bStartsAtNode[0] = upper != col.dozo.EndNode();
    s.m_bStartsAtNode[1] = upper != b.dozo.EndNode();
    Append(s, knot, "3", 2);
    return true;
}

bool CPemoNodeChecks::CheckPlateAtSupport(int node, const std::vector<int>& members) {
    if (members.size() != 1) return false;
    const SMember* pm = ReadMember(members[0], node);
    if (!pm) return false;
    const SMember& m = *pm;
    // the hinge by the reference's sign, the section by the node
    const int hinge = members[0] < 0 ? m.dozo.EndHinge() : m.dozo.StartHinge();
    if (hinge != 0) {
        SPemoGele g;
        if (!g.Load(hinge)) return false;
        for (int k = 0; k < 6; ++k)
            if (!IsHeld(g.Value(k))) return false;
    }
    if (m.Inclination() != 0.0 || m.Twist() != 0.0) return false;
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || knot.Support() == 0) return false;
    SPemoGele support;
    if (!support.Load(knot.Support())) return false;
    const bool rx = IsHeld(support.Value(kGeleRx)), ry = IsHeld(support.Value(kGeleRy)),
               rz = IsHeld(support.Value(kGeleRz));
    const double plan = m.Plan();
    int variant = 0;
    SPemoKosy kosy;
    if (knot.CoordinateSystem() == 0) {
        if (plan == 0.0 || plan == kNodePi)
            variant = ry && rz ? 1 : ry ? 2 : rz ? 3 : 0;
        else if (plan == kNodePi / 2 || plan == 3 * kNodePi / 2)
            variant = rx && rz ? 4 : rx ? 5 : rz ? 6 : 0;
    } else {
        // the node names its coordinate system by number
        if (!kosy.Load(knot.CoordinateSystem())) return false;
        if (NodeDegToRad(kosy.Angle(0)) != 0.0 || NodeDegToRad(kosy.Angle(1)) != 0.0 ||
            NodeDegToRad(kosy.Angle(2)) != plan)
            return false;
        variant = ry && rz ? 7 : ry ? 8 : rz ? 9 : 0;
    }
    if (variant == 0) return false;
    CAuswahldaten s;
    s.m_nVariant = variant;
    Fill(s, 0, m);
    Fill(s, 1, m);
    s.m_Gele[0] = m_pool.Share(support, knot.Support());
    s.m_Gele[1] = m_pool.Share(support, knot.Support());
    s.m_strMaterial[0] = s.m_strMaterial[1] = m.materialName;
    s.m_bStartsAtNode[0] = members[0] >= 0;
    s.m_bStartsAtNode[1] = true;
    s.m_nHinge1 = hinge;
    s.m_nHinge2 = 0;
    s.m_bRightAngle = false;
    s.m_Kosy = m_pool.Share(kosy, knot.CoordinateSystem());
    s.m_nFeuchte = Feuchte({&m});
    Append(s, knot, "5", 1);
    return true;
}

bool CPemoNodeChecks::CheckStepJoint(int node, const std::vector<int>& members) {
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || members.size() < 2 || members.size() > 4) return false;
    // at most four members: on the stack, as every node of a large model runs this check
    std::array<const SMember*, 4> m{};
    std::array<double, 4> angle{};
    CPemoMemberAngle angles;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!(m[i] = ReadMember(members[i], node))) return false;
        if (i == 0)
            Angle(angles, 0, *m[i], nullptr);
        else if (Angle(angles, 1, *m[i], &angle[i]) == 0)
            return false;
    }
    CAuswahldaten s;
    // slot indexes: 0, 1 the struts, 2, 3 the main members
    const SMember* slot[4] = {};
    double a[4] = {};
    int struts = 0, mains = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        int k = -1;
        SPemoGele g;
        if (m[i]->Hinge() != 0) {
            if (!g.Load(m[i]->Hinge())) return false;
            if (!(IsHeld(g.Value(kGeleUx)) && m[i]->quer.Role() == -1 && g.Value(kGeleRy) >= 0.0)) continue;
            if (struts == 2) return false;
            k = struts++;
        } else {
            if (m[i]->quer.Role() != 0) continue;
            if (mains == 2) return false;
            k = 2 + mains++;
        }
        slot[k] = m[i];
        a[k] = angle[i];
        Fill(s, k, *m[i]);
        if (m[i]->Hinge() != 0) s.m_Gele[k] = m_pool.Share(g, m[i]->Hinge());
        s.m_strMaterial[k] = m[i]->materialName;
        s.m_bStartsAtNode[k] = m[i]->ref >= 0;
        s.m_dSlotAngle[k] = angle[i];
        ++s.m_nMembers;
    }
    s.m_bSlotUsed = {slot[2] != nullptr, slot[3] != nullptr, slot[0] != nullptr, slot[1] != nullptr};
    if (!slot[2] || !slot[0]) return false;
    s.m_nFeuchte = slot[2]->mate.ServiceClass() - 1;
    if (IsRightOrStraight(std::fabs(a[0] - a[2]))) return false;
    const auto untwisted = [](const SMember* x) {
        return x->Twist() == 0.0 && x->quer.SectionValue() == 0.0;
    };
    if (!untwisted(slot[2]) || !untwisted(slot[0])) return false;
    if (slot[3]) {
        const double u = std::fabs(a[3] - a[2]);
        if (u > 0.001 && std::fabs(kNodePi - u) > 0.001) return false;
        if (!untwisted(slot[3]) || !SameSectionSize(slot[3]->quer, slot[2]->quer)) return false;
        if (slot[3]->materialName != slot[2]->materialName) return false;
        if (slot[1] && (!untwisted(slot[1]) || IsRightOrStraight(std::fabs(a[1] - a[2])))) return false;
    }
    s.m_dSlotAngle = {std::fabs(a[0] - a[2]), std::fabs((slot[1] ? a[1] : 0.0) - a[2]), 0.0, 0.0};
    for (int k = 0; k < 2; ++k) {
        double& v = s.m_dSlotAngle[k];
        if (v > kNodePi) v -= kNodePi;
        if (v > kNodePi / 2) v = kNodePi - v;
    }
    const int counted = s.m_nMembers;
    Append(s, knot, "6", counted);
    return true;
}

bool CPemoNodeChecks::CheckBeamSupport(int node, const std::vector<int>& members) {
    const bool tenon = node < 0;
    if (tenon) node = -node;
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || members.size() != 3) return false;
    const SMember* m[3];
    for (int i = 0; i < 3; ++i)
        if (!(m[i] = ReadMember(members[i], 0))) return false;
    for (const SMember* x : m)
        if (x->quer.Kind() != 206 || x->Inclination() != 0.0) return false;
    const double d01 = NodeRadToDeg(std::fabs(m[0]->Plan() - m[1]->Plan()));
    const double d02 = NodeRadToDeg(std::fabs(m[0]->Plan() - m[2]->Plan()));
    const double d12 = NodeRadToDeg(std::fabs(m[1]->Plan() - m[2]->Plan()));
    const double tA = tenon ? 3.0 : 1.0;
    const auto square = [tA](double d) { return std::fabs(d - 90) < tA || std::fabs(d - 270) < tA; };
    const auto straight = [](double d) { return std::fabs(d - 180) < 0.2 || std::fabs(d) < 0.2; };
    const bool c1 = square(d02) && straight(d12);
    const bool c2 = square(d12) && straight(d02);
    const bool c3 = square(d02) && straight(d01);
    if (int(c1) + int(c2) + int(c3) != 1) return false;
    const int order[3][3] = {{1, 2, 0}, {0, 2, 1}, {0, 1, 2}};
    const int* o = order[c1 ? 0 : c2 ? 1 : 2];
    const SMember& main1 = *m[o[0]];
    const SMember& main2 = *m[o[1]];
    const SMember& secondary = *m[o[2]];
    if (!Timber(main1) || !Timber(main2) || !Timber(secondary)) return false;
    if (main1.materialName != main2.materialName || main1.materialName.empty() ||
        secondary.materialName.empty())
        return false;
    if (!PlanCollinear(main1, main2, 0.01, true)) return false;
    for (const SMember* x : m)
        if (x->Twist() != 0.0 || x->quer.SectionValue() != 0.0) return false;
    if (!SameSectionSize(main1.quer, main2.quer)) return false;
    if (m_Settings.norm == 1 && tenon) {
        const double p = main1.quer.Depth() / main1.quer.Width();
        const double q = secondary.quer.Depth() / secondary.quer.Width();
        if (!(p >= 1.5 && p <= 2.5 && q >= 1.5 && q <= 2.5)) return false;
    }
    CAuswahldaten s;
    const SMember* slots[3] = {&main1, &main2, &secondary};
    FillBySign(s, {slots[0], slots[1], slots[2]});
    s.m_nFeuchte = Feuchte({&main1, &main2, &secondary});
    if (!RigidOrUnhinged(main1) || !RigidOrUnhinged(main2)) return false;
    SPemoGele hs;
    if (secondary.Hinge() == 0 || !hs.Load(secondary.Hinge()) || !IsHeld(hs.Value(kGeleUz))) return false;
    Append(s, knot, tenon ? "73" : "71", 3);
    return true;
}

bool CPemoNodeChecks::CheckBeamSupportFormedPart(int node, const std::vector<int>& members) {
    const int norm = m_Settings.norm;
    if (norm == 0 || norm == 1 || norm == 3) return false;
    return CheckBeamSupport(node, members);
}

bool CPemoNodeChecks::CheckBeamSupportTenon(int node, const std::vector<int>& members) {
    if (m_Settings.norm == 2 && m_Settings.nad != 1) return false;
    return CheckBeamSupport(-node, members);
}

bool CPemoNodeChecks::CheckBeamOnSupport(int node, const std::vector<int>& members, bool crossSection) {
    if (m_Settings.norm == 0 || m_Settings.norm == 3) return false;
    SPemoKnot knot;
    if (!LookUpNode(node, knot)) return false;
    // one or two level members make a support: the first two are kept, the rest only counted
    const SMember* m[2] = {};
    std::size_t level = 0;
    for (const int ref : members) {
        const SMember* x = ReadMember(ref, 0);
        if (!x) return false;
        if (x->Inclination() != 0.0) continue;
        if (level < 2) m[level] = x;
        ++level;
    }
    CAuswahldaten s;
    int count = 0;
    if (level == 1) {
        const SMember& a = *m[0];
        s.m_bStartsAtNode[0] = a.ref >= 0;
        if (a.quer.Kind() != 206 || !Timber(a) || a.materialName.empty()) return false;
        if (a.Twist() != 0.0 || a.quer.SectionValue() != 0.0) return false;
        Fill(s, 0, a);
        s.m_strMaterial[0] = a.materialName;
        s.m_nFeuchte = Feuchte({&a});
        count = 1;
    } else if (level == 2 && crossSection) {
        const SMember& a = *m[0];
        const SMember& b = *m[1];
        s.m_bStartsAtNode[0] = a.ref >= 0;
        s.m_bStartsAtNode[1] = b.ref >= 0;
        if (a.materialName != b.materialName || a.materialName.empty()) return false;
        s.m_strMaterial[0] = a.materialName;
        s.m_strMaterial[1] = b.materialName;
        if (!PlanCollinear(a, b, 0.001, false)) return false;
        CPemoMemberAngle angles;
        Angle(angles, 0, a, nullptr);
        double angle = 0.0;
        if (Angle(angles, 1, b, &angle) == 0) return false;
        s.m_bRightAngle = false;
        if (!SameSectionSize(a.quer, b.quer)) return false;
        Fill(s, 0, a);
        Fill(s, 1, b);
        s.m_nFeuchte = Feuchte({&a});
        count = 2;
    } else {
        return false;
    }
    if (knot.Support() == 0) return false;
    SPemoGele support;
    if (!support.Load(knot.Support())) return false;
    bool held = false;
    if (knot.CoordinateSystem() == 0) {
        held = IsHeld(support.Value(kGeleUz));
    } else {
        SPemoKosy kosy;
        if (!kosy.Load(knot.CoordinateSystem())) return false;
        const double a = kosy.Angle(0), b = kosy.Angle(1), c = kosy.Angle(2);
        if (a == 90 && b == 90 && c == 90)
            held = IsHeld(support.Value(kGeleUx));
        else if (a == 90)
            held = IsHeld(support.Value(kGeleUy));
        else if (b == 90)
            held = IsHeld(support.Value(kGeleUx));
        else if (a == 0 && b == 0)
            held = IsHeld(support.Value(kGeleUz));
    }
    if (!held) return false;
    Append(s, knot, crossSection ? "72" : "74", count);
    return true;
}

bool CPemoNodeChecks::CheckRidge(int node, const std::vector<int>& members) {
    if (members.size() != 2) return false;
    const SMember* pa = ReadMember(members[0], node);
    const SMember* pb = ReadMember(members[1], node);
    if (!pa || !pb) return false;
    const SMember& a = *pa;
    const SMember& b = *pb;
    CPemoMemberAngle angles;
    Angle(angles, 0, a, nullptr);
    double angle = 0.0;
    if (Angle(angles, 1, b, &angle) == 0) return false;
    if (a.quer.Width() != b.quer.Width()) return false;
    SPemoKnot knot, fa, fb;
    if (!LookUpNode(node, knot) || !LookUpNode(a.FarNode(), fa) || !LookUpNode(b.FarNode(), fb)) return false;
    if (!(fa.Z() > knot.Z() && fb.Z() > knot.Z())) return false;
    const double q = a.Inclination() / b.Inclination();
    bool shape = false;
    if (Spatial())
        shape =
            (a.Plan() == b.Plan() && q < 0) || (std::fabs(a.Plan() - b.Plan()) - kNodePi < 0.001 && q > 0);
    else
        shape = (fa.X() < knot.X() && knot.X() < fb.X()) || (fb.X() < knot.X() && knot.X() < fa.X());
    if (!shape) return false;
    const int ha = members[0] < 0 ? a.dozo.EndHinge() : a.dozo.StartHinge();
    const int hb = members[1] < 0 ? b.dozo.EndHinge() : b.dozo.StartHinge();
    // a hinge record the model does not hold reads as zeros: it must not pass as free
    const auto hinged = [this](int number, SPemoGele& g) {
        return number != 0 && g.Load(number) && g.Value(kGeleRy) == 0.0 &&
               (!Spatial() || g.Value(kGeleRz) == 0.0);
    };
    SPemoGele ga, gb;
    if (!hinged(ha, ga) && !hinged(hb, gb)) return false;
    CAuswahldaten s;
    Fill(s, 0, a);
    Fill(s, 1, b);
    s.m_Gele[0] = m_pool.Share(ga, ha);
    s.m_Gele[1] = m_pool.Share(gb, hb);
    s.m_strMaterial[0] = a.materialName;
    s.m_strMaterial[1] = b.materialName;
    s.m_bStartsAtNode[0] = a.dozo.StartNode() == node;
    s.m_bStartsAtNode[1] = b.dozo.StartNode() == node;
    s.m_nFeuchte = Feuchte({&a, &b});
    s.m_nHinge1 = ha;
    s.m_nHinge2 = hb;
    Append(s, knot, "81", 2);
    return true;
}

bool CPemoNodeChecks::CheckCollarBeam(int node, const std::vector<int>& members) {
    if (members.size() != 3) return false;
    SPemoKnot knot;
    if (!LookUpNode(node, knot)) return false;
    const SMember* pcollar = nullptr;
    const SMember* r[2] = {};
    SPemoKnot farCollar, farR[2];
    int collars = 0, rafters = 0;
    for (const int ref : members) {
        const SMember* m = ReadMember(ref, node);
        if (!m) return false;
        const double i = m->Inclination();
        const int far = ref < 0 ? m->dozo.StartNode() : m->dozo.EndNode();
        if (i == 0.0 || i == kNodePi || i == -kNodePi) {
            if (collars++ > 0 || !LookUpNode(far, farCollar)) return false;
            pcollar = m;
        } else {
            if (rafters == 2 || !LookUpNode(far, farR[rafters])) return false;
            r[rafters++] = m;
        }
    }
    if (collars != 1 || rafters != 2) return false;
    const SMember& collar = *pcollar;
    if (knot.Z() > farR[0].Z()) {
        std::swap(r[0], r[1]);
        std::swap(farR[0], farR[1]);
    }
    CPemoMemberAngle angles;
    Angle(angles, 0, collar, nullptr);
    double a1 = 0.0, a2 = 0.0;
    if (Angle(angles, 1, *r[0], &a1) == 0 || Angle(angles, 1, *r[1], &a2) == 0) return false;
    if (r[0]->Hinge() != 0 || r[1]->Hinge() != 0 || collar.Hinge() == 0) return false;
    SPemoGele hc;
    if (!hc.Load(collar.Hinge()) || hc.Value(kGeleRy) != 0.0) return false;
    if (!SameSectionSize(r[0]->quer, r[1]->quer)) return false;
    if (r[0]->materialName != r[1]->materialName) return false;
    const double d0 = NodePlanDistance(knot), d1 = NodePlanDistance(farR[0]), d2 = NodePlanDistance(farR[1]);
    const double d3 = NodePlanDistance(farCollar);
    if (!(std::fabs(std::fabs(a1 - a2) - kNodePi) < 0.001)) return false;
    if (!((d3 > d0 && d2 > d0) || (d0 > d3 && d0 > d2) || (d3 > d0 && d0 > d1) || (d0 > d3 && d1 > d0)))
        return false;
    CAuswahldaten s;
    s.m_Gele[2] = m_pool.Share(hc, collar.Hinge());
    const SMember* slots[3] = {r[0], r[1], &collar};
    for (int k = 0; k < 3; ++k) {
        Fill(s, k, *slots[k]);
        s.m_strMaterial[k] = slots[k]->materialName;
        s.m_bStartsAtNode[k] = !slots[k]->atEnd;
    }
    s.m_nFeuchte = Feuchte({r[0], r[1], &collar});
    Append(s, knot, "82", 3);
    return true;
}

bool CPemoNodeChecks::CheckColumnBase(int node, const std::vector<int>& members, int sillCompression) {
    if (members.size() != 1) return false;
    const SMember* pm = ReadMember(members[0], node);
    if (!pm) return false;
    const SMember& m = *pm;
    if (m.Inclination() != kNodePi / 2 && m.Inclination() != -kNodePi / 2) return false;
    // by the node's number, as every other check: record numbers need not be node numbers
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || knot.Support() == 0) return false;
    SPemoGele support;
    if (!support.Load(knot.Support())) return false;
    SPemoKosy kosy;
    if (knot.CoordinateSystem() != 0) {
        if (!kosy.Load(knot.CoordinateSystem())) return false;
        if (kosy.Angle(0) != 0.0 || kosy.Angle(1) != 0.0 || kosy.Angle(2) != 0.0) return false;
    }
    if (sillCompression == 0 &&
        !(IsHeld(support.Value(kGeleUz)) && support.Value(kGeleRx) == 0.0 && support.Value(kGeleRy) == 0.0))
        return false;
    SPemoKnot far;
    const int farNode = m.dozo.StartNode() == node ? m.dozo.EndNode() : m.dozo.StartNode();
    if (!LookUpNode(farNode, far) || far.Z() > knot.Z()) return false;
    CAuswahldaten s;
    Fill(s, 0, m);
    s.m_Kosy = m_pool.Share(kosy, knot.CoordinateSystem());
    s.m_strMaterial[0] = m.materialName;
    s.m_nFeuchte = Feuchte({&m});
    s.m_bStartsAtNode[0] = m.dozo.StartNode() == node;
    Append(s, knot, sillCompression == 0 ? "91" : "92", 1);
    return true;
}

bool CPemoNodeChecks::CheckColumnBaseFormedPart(int node, const std::vector<int>& members) {
    if (m_Settings.norm == 0 || m_Settings.norm == 3) return false;
    return CheckColumnBase(node, members, 0);
}

bool CPemoNodeChecks::CheckColumnBaseSill(int node, const std::vector<int>& members) {
    if (m_Settings.norm == 0 || m_Settings.norm == 3) return false;
    return CheckColumnBase(node, members, 1);
}

bool CPemoNodeChecks::CheckGluedRods(int node, const std::vector<int>& members) {
    if (m_Settings.norm != 1 && m_Settings.norm != 2 && m_Settings.nad != 1) return false;
    if (members.size() != 1) return false;
    const SMember* pm = ReadMember(members[0], 0);
    if (!pm || pm->materialName.empty()) return false;
    const SMember& m = *pm;
    SPemoKnot knot;
    if (!LookUpNode(node, knot) || knot.Support() == 0) return false;
    SPemoGele support;
    if (!support.Load(knot.Support())) return false;
    const bool acts = support.Value(kGeleUx) != 0.0 || support.Value(kGeleUz) != 0.0 ||
                      support.Value(kGeleRy) != 0.0 || m_systemKind == 3 ||
                      (support.Value(kGeleRx) != 0.0 && m_systemKind == 2);
    if (!acts) return false;
    CAuswahldaten s;
    if (knot.CoordinateSystem() != 0) {
        SPemoKosy kosy;
        kosy.Load(knot.CoordinateSystem());
        s.m_Kosy = m_pool.Share(kosy, knot.CoordinateSystem());
    }
    Fill(s, 0, m);
    s.m_bStartsAtNode[0] = members[0] >= 0;
    s.m_strMaterial[0] = m.materialName;
    Append(s, knot, "10", 1);
    return true;
}

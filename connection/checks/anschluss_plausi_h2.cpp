// The input check of the lap joint H2: the member, the fastener group by its kind and code,
// glue-in lengths, the distance of two groups, and per load case the shear's sign, the rows
// across the member, the connectors' minimum sizes, thicknesses and the spacings the
// force-to-grain angle asks for.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "platform/win/format.h"

namespace lapcheck {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

double Property(const CMateObj& record, const char* key) {
    return std::atof(record.GetProperty(key).c_str());
}

// The sum of |value| of a key over the load cases that exist.
double SumOver(ZVHANDLE loads, const char* key) {
    double sum = 0;
    for (const SLoadCaseChild& lc : LoadCaseChildren(loads, ZVDOM_GetInt(loads, "Anzahl")))
        sum += std::fabs(ZVDOM_GetDouble(lc.element, key));
    return sum;
}

}  // namespace lapcheck

BOOL CAnschlussPlausi::CheckH2(CPlausiMessageList& messages, BOOL bWithLoads) {
    using namespace lapcheck;
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    if (anschluss == 0) return FALSE;
    const bool native = m_bNative != 0;
    const bool nachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    m_bNachweis = nachweis ? 1 : 0;
    const int bemAuf = static_cast<int>(ZVDOM_GetInt(anschluss, "BemAuf"));
    BemAuf[0] = bemAuf;
    const int schnitt = static_cast<int>(ZVDOM_GetInt(anschluss, "Schnitt"));
    const int gruppen = static_cast<int>(ZVDOM_GetInt(anschluss, "Gruppen"));
    const double abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    const bool lying = schnitt > 19;
    // 2.
    ReadMembers(m_hInput, {"balken"}, !native && bWithLoads ? m_hLoads : 0);
    CBauteil& beam = Bauteile[0];
    const double b = beam.b.GetValue(), h = beam.h.GetValue();
    // 3.
    CVerbind& group = Gruppen[0];
    group.SetSystem(10);
    SetGroupMembers(0, 0, 0);
    SetupGroup(0, 20, lying ? 1 : 0, lying ? 1 : 0, 0, "");
    // 4.
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    ReadServiceClass(m_hInput, anschluss);
    // 5.
    group.SetSystem(10);
    PrepareSpacings(*this, 0, "H2");
    group.SetMaterials(beam.Mat, beam.Mat);

    const auto add = [&](BYTE kind, int number, int page, int grid, int item, int column) {
        Add(messages, kind, number, page, grid, item, column);
    };
    // a message of one load case begins with "Lastfall n: "
    const auto addForCase = [&](int n, int number, int page, int grid, int item, int column) {
        messages.emplace_back(kError, Format(GetMessage(111).c_str(), n) + GetMessage(number), page, grid,
                              item, column);
    };
    const double d = group.GetRadius() * 20;
    const bool screws = group.IsScrew();
    const bool glued = Contains(group.KindText(), "geklebt");
    const int thicknessItem = schnitt < 19 ? 4 : 6;

    // rows 1-3
    CheckMaterialValuesPresent(messages, 0, 0);
    CheckMemberSizesGiven(messages, 0, 0);
    if (native) NoteKerto(messages, 0, 0);
    // row 4
    if (nachweis || bemAuf != 2) CheckPredrilled(messages, 0, 1);
    // rows 5-6
    if (glued) {
        const double lmin = std::max(0.5 * d * d, 10 * d) / 10;  // [cm]
        const double lad = group.lad.GetValue();
        const double half = lying ? h / 2 : b / 2;
        if (lad < lmin) add(kError, 174, 2, 1, 14, 1);
        if (lmin > half) add(kError, lying ? 182 : 181, 2, 1, 2, 1);
        if (lad > half) add(kError, lying ? 180 : 179, 2, 1, 14, 1);
    } else if (screws && group.TypeText() != "Allgemeine Schrauben") {
        const int flags = CheckScrewProduct(0, 0, 0);
        if (flags & 32) add(kError, 40, 2, 1, 1, 1);
        if (flags & 16) add(kError, 139, 2, 1, 3, 1);
        if (flags & 8) add(kError, 40, 2, 1, 1, 1);
        if ((flags & 4) && (nachweis || bemAuf != 1)) add(kError, 24, 2, 1, 5, 1);
        if (flags & 2) add(kError, 40, 2, 1, 1, 1);
        if (flags & 1) add(kError, 138, 2, 1, 1, 1);
    }
    // row 7
    const int active = group.CountActiveFasteners();
    if (!nachweis && bemAuf == 1) {
        PrepareSpacings(*this, 0, "H2");
        const double w = schnitt < 20 ? h : b;
        if (w < 2 * group.min_ars.GetValue()) add(kError, 232, 2, 1, 2, 1);
    } else {
        // rows 8-9
        group.Anz = group.AnzF * group.AnzS;
        if (active <= 0) add(kError, 27, 2, 1, 5, 1);
        const int minimum = group.GetMinimumNumber();
        const bool tooFew = active < minimum;
        if (screws && d <= 8) {
            if (tooFew) add(kError, 23, 2, 1, 5, 1);
        } else if (screws) {
            if (tooFew) add(kError, 24, 2, 1, 5, 1);
        } else if (group.IsDowel()) {
            const double shear = SumOver(m_hLoads, native ? "Qz" : "Q");
            if (ZVDOM_GetInt(m_hLoads, "Anzahl") > 0 && shear > 0.0001 && lying) add(kError, 154, 2, 1, 0, 1);
            if (tooFew && (Norm < 2 || NAD == 1)) add(kError, 25, 2, 1, 5, 1);
            if (group.AnzF > 12 && Norm == 0) add(kError, 21, 2, 1, 5, 1);
        } else if (group.IsBolt() || group.IsFittedBolt() || group.IsGluedIn()) {
            if (group.AnzF > 12 && Norm == 0) add(kError, 21, 2, 1, 5, 1);
            const double normal = SumOver(m_hLoads, native ? "Nb" : "N");
            if ((normal > 0.0001 || schnitt < 20) && tooFew) {
                if (schnitt <= 19)
                    add(kError, Norm == 0 ? 17 : 25, 2, 1, 5, 1);
                else if (Norm == 0)
                    add(kNote, 26, 2, 1, 5, 1);
                else
                    add(kError, 25, 2, 1, 5, 1);
            }
        }
    }
    // row 10
    if ((nachweis || bemAuf == 2) && Norm == 0 && schnitt < 19) {
        const double v = group.aup.GetValue() * group.AnzF;
        if (v > abstand && v != 0) add(kError, 36, 2, 1, 4, 1);
    }
    // rows 11-12
    if (nachweis || bemAuf != 2) {
        if (screws && Norm == 0 && !(group.IsThicknessSufficient(true) && group.IsThicknessSufficient(false)))
            add(kError, 37, 2, 0, thicknessItem, 1);
        if (Norm == 2) {
            const double t = std::max(group.CalcMinThickness(true), group.CalcMinThickness(false));
            if (t > (schnitt < 20 ? b / 2 : h / 2)) add(kError, 44, 2, 0, schnitt < 20 ? 4 : 6, 1);
        }
    }
    // row 13
    if (!nachweis && bemAuf == 0 && active == 1) add(kError, 229, 2, 1, 5, 1);
    // row 14
    if (abstand == 0 && schnitt < 19 && gruppen == 1) add(kError, 45, 2, 1, 4, 1);
    // row 15
    if (group.IsConnector()) {
        const std::string product = group.TypeText();
        const bool weak = beam.Mat == "NH S 7" || beam.Mat == "NH MS 7";
        const bool kerto = Contains(beam.Mat, "KERTO") && product.rfind("A", 0) != 0;
        if (Norm == 0) {
            const bool approved = product == "Appel " || product == "Kübler ";
            if (weak || (!approved && beam.Art == "LH")) add(kError, 40, 2, 1, 1, 1);
        } else if (Norm == 1) {
            if (kerto) add(kError, 78, 2, 1, 1, 1);
            if (product != "A1 " && product != "B1 " && beam.Art == "LH") add(kError, 40, 2, 1, 1, 1);
            if (Feuchte >= 0 && Feuchte < static_cast<int>(FeuchteListe.size()) &&
                FeuchteListe[static_cast<std::size_t>(Feuchte)] == "Nutzungsklasse 3")
                add(kError, 167, 2, 1, 0, 1);
        } else if (Norm == 2) {
            if (kerto) add(kError, 78, 2, 1, 1, 1);
        } else if (Norm == 3 && beam.Art != "NH") {
            add(kError, 40, 2, 1, 0, 1);
        }
    }
    // rows 16-18
    if (native && group.IsBolt()) add(kNote, 41, 2, 1, 0, 1);
    if (native) NoteHardwood(messages, 0, 0);
    if (Norm == 2 && NAD == 3 && (AnteilG < 0 || AnteilG > 1)) add(kError, 207, 3, 0, 0, 0);
    // row 19
    if (!(native || bWithLoads)) return messages.empty() ? TRUE : FALSE;
    const std::int64_t count = ZVDOM_GetInt(m_hLoads, "Anzahl");
    if (count <= 0) {
        add(kError, 3, 3, 3, 0, 0);
        return FALSE;
    }
    bool anyLoaded = false, positive = false, negative = false, moment = false;
    CMateObj connector;
    if (group.IsConnector() && group.IsSelectionValid()) connector = ConnectorRecord(group);
    for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, count)) {
        const int n = static_cast<int>(lc.index) + 1;
        const double nv = ZVDOM_GetDouble(lc.element, native ? "Nb" : "N");
        const double qv = ZVDOM_GetDouble(lc.element, native ? "Qz" : "Q");
        const double mv = ZVDOM_GetDouble(lc.element, native ? "My" : "M");
        if (nv == 0 && qv == 0 && mv == 0) continue;
        anyLoaded = true;
        positive = positive || qv > 0.00001;
        negative = negative || qv < -0.00001;
        moment = moment || mv != 0;
        // 2.
        group.SetAngles(0, 0, true);
        if (lying) {
            group.SetInternalForces(nv, 0.0, mv);
        } else if (gruppen == 0) {
            group.SetInternalForces(nv, qv, nachweis ? mv : 0.0);
        } else {
            group.SetInternalForces(0.6 * nv, CalcShearMomentForce(qv, mv, abstand), 0.0);
        }
        // 3.
        if (lying) {
            if (native && qv < 0 && !(Norm == 2 && NAD == 1))
                messages.emplace_back(kError, GetMessage(63), 3, 3, n, 2);
            if ((nachweis || bemAuf != 1) && group.GetMaxNumberInRow(b, false, false) < group.AnzS)
                add(kError, 22, 2, 0, 6, 1);
        }
        // 4.
        if ((nachweis || bemAuf != 2) && group.IsConnector() && group.IsSelectionValid()) {
            const bool steep = group.m_dForceAngle1 * 57.29577951308232 > 30;
            double minB = 0, minA = 0;
            if (Norm == 0) {
                minB = Property(connector, steep ? "minB_90" : "minB_30");
                minA = Property(connector, steep ? "minA_90" : "minA_30");
            } else if (Norm == 1 || Norm == 2) {
                minB = 1.2 * Property(connector, "dc");
                minA = 3.75 * Property(connector, "he");
            } else {
                minB = Property(connector, steep ? "minB_90_S" : "minB_30_S");
                minA = Property(connector, steep ? "minA_90_S" : "minA_30_S");
            }
            if (schnitt < 19) {
                if (h < minB) add(kError, 44, 2, 0, 6, 1);
                if (b / 2 < minA) add(kError, 44, 2, 0, 4, 1);
            } else {
                if (b < minB) add(kError, 44, 2, 0, 4, 1);
                if (h / 2 < minA) add(kError, 44, 2, 0, 6, 1);
            }
        }
        // 5.
        if ((nachweis || bemAuf == 2) && Norm != 0 && schnitt < 19 && !group.FitsInLength(abstand))
            addForCase(n, 36, 2, 1, 4, 1);
        // 6.
        if (nachweis || bemAuf != 2) {
            const bool sufficient = group.IsThicknessSufficient(true) && group.IsThicknessSufficient(false);
            if (screws && Norm != 0 && !sufficient) addForCase(n, 37, 2, 0, thicknessItem, 1);
            if (!sufficient) addForCase(n, 44, 2, 0, thicknessItem, 1);
        }
        // 7.
        if (nachweis || bemAuf != 0) {
            group.CalcMinimumDistances(8);
            const std::pair<const CDouble*, const CDouble*> spacings[] = {{&group.aup, &group.min_aup},
                                                                          {&group.arp, &group.min_arp},
                                                                          {&group.aus, &group.min_aus},
                                                                          {&group.ars, &group.min_ars}};
            for (int k = 0; k < 4; ++k)
                if (spacings[k].second->GetValue() - spacings[k].first->GetValue() > 0.001)
                    addForCase(n, 171, 2, 2, k, 1);
        }
        // 8.
        if (Norm == 0 && nv > 0 && beam.ZulZugP < 0.01) add(kError, 2, 2, 0, 14, 1);
    }
    if (moment && active == 1 && gruppen == 0 && (nachweis || bemAuf != 1)) add(kError, 95, 6, 0, 0, 0);
    if (positive && negative && !native && lying && !(Norm == 2 && NAD == 1)) add(kError, 93, 6, 0, 0, 0);
    if (!anyLoaded) add(kError, 3, 3, 3, 0, 0);
    return messages.empty() ? TRUE : FALSE;
}

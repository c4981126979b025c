// The roof's results page in words: the tree of details and load cases it offers, and the
// summary of one detail's results that it shows beside the tree. Numbers are the stored
// results; the page computes only maxima of stored utilisations and one ratio.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modules/kesbran/roof/dach.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

// The German text itself is the lookup key, so rewording it here also changes what the
// translations have to contain.
std::string T(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dachdialog", text);
}

// One line of the summary: a translated format with one number or text.
template <class... Args>
std::string Line(const char* format, Args... args) {
    // The translation is what gets formatted, so a translated text must keep the conversions of
    // the German one in kind and order: "%.3lf" needs a double, "%i" an int and "%s" a C string.
    // Callers therefore pass c_str() of strings that outlive the call.
    return Format(T(format).c_str(), args...);
}

constexpr const char* kEnd = "\r\n";

// The load cases of a detail whose values of its kind are not all 0 (the ridge point looks at
// its first two values only).
std::vector<int> LoadedCases(const CRoofDetail& d) {
    std::vector<int> cases;
    const auto keys = d.Loads.ValueKeys();
    // A ridge case with the values 0, 0 and 5 is therefore left out, while another kind of detail
    // would list it. min() keeps the bound within a shorter key list.
    const std::size_t tested =
        d.Loads.Kind() == ERoofKind::Ridge ? std::min<std::size_t>(2, keys.size()) : keys.size();
    // Counting starts at 1 because entry 0 goes with the extreme results, which the tree lists on
    // their own. It runs up to Count() inclusive, so cases must hold at least Count() + 1 entries.
    for (int k = 1; k <= d.Loads.Count(); ++k) {
        const CDaLoad& load = d.Loads.cases[static_cast<std::size_t>(k)];
        for (std::size_t v = 0; v < tested; ++v)
            if ((load.*(keys[v].value)).GetValue() != 0.0) {
                cases.push_back(k);
                break;
            }
    }
    return cases;
}

// The anchor's utilisation as the page shows it: the formed part's largest, and when that
// is not above 1 the tension perpendicular to the grain of its side's extreme results.
double AnchorUtilisation(const SRoofAnchoringInput& anchor, const CAkAus& extreme) {
    double u = anchor.choice.rRdv;
    for (const double r : anchor.choice.rRd) u = std::max(u, r);
    // With 0.6 and 0.8 from the formed part and a tension value of 1.1 the page shows 1.1. With
    // 1.2 from the formed part it shows 1.2 even beside a tension value of 1.5, which is then not
    // looked at.
    if (u <= 1.0) u = std::max({u, extreme.querzug.rel_R90d_H, extreme.querzug.rel_R90d_N});
    return u;
}

// The diameter list entry of a design result; "" outside the list.
std::string DesignedDiameter(CVerbind& group, bool nachweis, int index) {
    // The index counts within the list of its mode, so the list is filled anew before it is used.
    // This changes m_Diameters of the group, which is why RidgeText and CollarText take their
    // detail non-const.
    group.FillDiameterList(nachweis, false);
    return index >= 0 && index < static_cast<int>(group.m_Diameters.size())
               ? group.m_Diameters[static_cast<std::size_t>(index)]
               : std::string();
}

// Writes one of two texts: with a splice (Bauteile[2].Exist) the fasteners and the members they
// join, otherwise the rafters' bearing on the purlin and their anchors. The designed sizes come
// from set 0, the utilisations from set a, whose existence the caller has checked.
std::string RidgeText(CFirst& d, bool nachweis, int a) {
    std::string s;
    const CFiAus& r = d.Results[static_cast<std::size_t>(a)];
    const CFiAus& r0 = d.Results[0];
    if (d.Bauteile[2].Exist != 0) {
        if (!nachweis) {
            // The heading follows the utilisation of the shown set, while the sizes below come
            // from set 0. With a relF of 1.2 the designed joint still does not suffice, so they
            // are called the largest possible; at 1.0 or less they are the required ones.
            const bool over = r.group.relF > 1.0;
            if (d.BemAuf == 1) {
                s += T(over ? "Max. mögliche Anzahl: " : "Erforderliche Anzahl: ") + kEnd;
                s += Line("- par. Firstlasche: %i ", r0.group.AnzF) + kEnd;
                s += Line("- par. Sparren: %i ", r0.group.AnzS) + kEnd;
            } else {
                const std::string dia = DesignedDiameter(d.Gruppe, nachweis, r0.group.Durchm);
                s += Line(over ? "Max. mögl. Durchmesser: %s " : "Erf. Durchmesser: %s ", dia.c_str()) + kEnd;
            }
            s += kEnd;
        }
        s += T("Auslastungen: ") + kEnd;
        s += Line("Verbindungsmittel: %.3lf ", r.group.relF) + kEnd;
        s += Line("Sparren infolge N: %.3lf ", r.group.rel_Sigma1) + kEnd;
        s += Line("Sparren infolge Schub: %.3lf ", r.group.rel_Schub1) + kEnd;
        s += Line("Laschen infolge N: %.3lf ", r.group.rel_Sigma0) + kEnd;
        s += Line("Laschen infolge Schub: %.3lf ", r.group.rel_Schub0) + kEnd;
        return s;
    }
    const CAkAus &L = r.left, &R = r.right;
    if (nachweis) {
        // A steel purlin is judged by bending and shear of its flange; otherwise compression
        // perpendicular to the grain is shown for rafter and purlin, apart for vertical and
        // horizontal load.
        if (d.Bauteile[kRoofRidgePurlin].Category() == "Stahl") {
            s += Line("Flanschbiegung Pfette links: %.3lf ", L.flrS) + kEnd;
            s += Line("Flanschschub Pfette links: %.3lf ", L.flrT) + kEnd;
            s += Line("Flanschbiegung Pfette rechts: %.3lf ", R.flrS) + kEnd;
            s += Line("Flanschschub Pfette rechts: %.3lf ", R.flrT) + kEnd;
        } else {
            s += Line("Querpressung Sparren links (Vertikallast): %.3lf ", L.v30) + kEnd;
            s += Line("Querpressung Sparren links (Horizontallast): %.3lf ", L.v34) + kEnd;
            s += Line("Querpressung Pfette links (Vertikallast): %.3lf ", L.v32) + kEnd;
            s += Line("Querpressung Pfette links (Horizontallast): %.3lf ", L.v36) + kEnd;
            s += kEnd;
            s += Line("Querpressung Sparren rechts (Vertikallast): %.3lf ", R.v30) + kEnd;
            s += Line("Querpressung Sparren rechts (Horizontallast): %.3lf ", R.v34) + kEnd;
            s += Line("Querpressung Pfette rechts (Vertikallast): %.3lf ", R.v32) + kEnd;
            s += Line("Querpressung Pfette rechts (Horizontallast): %.3lf ", R.v36) + kEnd;
            s += kEnd;
        }
    } else {
        s += Line("Erf. Einschnitttiefe links: %.1lf cm ", L.v38) + kEnd;
        s += Line("Erf. Einschnitttiefe rechts: %.1lf cm ", R.v38) + kEnd;
        if (d.Anker[0].choice.nach && a == 0) {
            s += kEnd;
            s += Line("Erf. Verankerung links: 2 %s ", d.Anker[0].choice.Typ.c_str()) + kEnd;
            s += Line("Erf. Verankerung rechts: 2 %s ", d.Anker[1].choice.Typ.c_str()) + kEnd;
        }
    }
    // An anchor has one result for the whole detail, read beside the result sets and not from one
    // of them. It is therefore shown with the extreme results and not repeated under a load case.
    if (a == 0) {
        if (d.Anker[0].choice.nach)
            s += Line("Auslastung Verankerung links: %.3lf ", AnchorUtilisation(d.Anker[0], r0.left)) + kEnd;
        if (d.Anker[1].choice.nach)
            s +=
                Line("Auslastung Verankerung rechts: %.3lf ", AnchorUtilisation(d.Anker[1], r0.right)) + kEnd;
    }
    s += kEnd;
    s += Line("Sparren links infolge N+M: %.3lf ", L.v46) + kEnd;
    s += Line("Sparren links infolge Schub: %.3lf ", L.v47) + kEnd;
    s += kEnd;
    s += Line("Sparren rechts infolge N+M: %.3lf ", R.v46) + kEnd;
    s += Line("Sparren rechts infolge Schub: %.3lf ", R.v47) + kEnd;
    return s;
}

// Group 0 fastens the rafter, group 1 the collar beam. A design first lists what was sought for
// the groups, from set 0; the utilisations of set a follow in both modes.
std::string CollarText(CKehlb& d, bool nachweis, int a) {
    std::string s;
    const CKbAus& r = d.Results[static_cast<std::size_t>(a)];
    const CKbAus& r0 = d.Results[0];
    const CDaVerbAus &G0 = r.groups[0], &G1 = r.groups[1];
    if (!nachweis) {
        for (const int g : {1, 0}) {
            // With Teile 1 group 0 joins the rafter to the collar beam itself, as SetGroupMembers
            // sets it, so the collar beam has no group of its own to report.
            if (g == 1 && d.Teile == 1) continue;
            const std::string word = T(g == 1 ? "Kehlbalken" : "Sparren");
            const CDaVerbAus& set = r.groups[g];
            const CDaVerbAus& set0 = r0.groups[g];
            const bool over = set.relF > 1.0;
            // Here 0 asks for the spacings, 1 for the number and another value for the diameter.
            // At the ridge point a value other than 1 means the diameter.
            const int task = d.BemAuf[static_cast<std::size_t>(g)];
            if (task == 0) {
                s += Line(over ? "Max. mögliche Abstände am %s: " : "Erforderliche Abstände am %s: ",
                          word.c_str()) +
                     kEnd;
                if (set.AnzF > 1) s += Line("a1 = %.1lf cm ", set0.aup) + kEnd;
                if (set.AnzS > 1) s += Line("a2 = %.1lf cm ", set0.aus) + kEnd;
            } else if (task == 1) {
                s += Line(over ? "Max. mögliche Anzahl am %s: " : "Erforderliche Anzahl am %s: ",
                          word.c_str()) +
                     kEnd;
                s += Line("Anzahl horizontal: %i ", set0.AnzF) + kEnd;
                s += Line("Anzahl vertikal: %i ", set0.AnzS) + kEnd;
            } else {
                const std::string dia =
                    DesignedDiameter(d.Gruppen[static_cast<std::size_t>(g)], nachweis, set0.Durchm);
                s += Line(over ? "Max. mögl. Durchmesser am %s: %s " : "Erf. Durchmesser am %s: %s ",
                          word.c_str(), dia.c_str()) +
                     kEnd;
            }
            s += kEnd;
        }
    }
    s += T("Auslastungen: ") + kEnd;
    s += Line("Verbindungsmittel am Sparren: %.3lf ", G0.relF) + kEnd;
    s += Line("Sparren infolge N: %.3lf ", G0.rel_Sigma1) + kEnd;
    s += Line("Sparren infolge Schub: %.3lf ", G0.rel_Schub1) + kEnd;
    // What side 1 of a group stands for depends on Teile. With 0 it is the splice plates, fastened
    // by both groups, so the larger of the two values is shown: 0.45 and 0.62 give 0.620.
    // Otherwise it is the collar beam, whose values are then those of G0.
    if (d.Teile == 0) {
        s += Line("Verbindungsmittel am Kehlbalken: %.3lf ", G1.relF) + kEnd;
        s += Line("Kehlbalken infolge N: %.3lf ", G1.rel_Sigma1) + kEnd;
        s += Line("Kehlbalken infolge Schub: %.3lf ", G1.rel_Schub1) + kEnd;
        s += Line("Laschen infolge N: %.3lf ", std::max(G0.rel_Sigma0, G1.rel_Sigma0)) + kEnd;
        s += Line("Laschen infolge Schub: %.3lf ", std::max(G0.rel_Schub0, G1.rel_Schub0)) + kEnd;
    } else {
        s += Line("Kehlbalken infolge N: %.3lf ", G0.rel_Sigma0) + kEnd;
        s += Line("Kehlbalken infolge Schub: %.3lf ", G0.rel_Schub0) + kEnd;
    }
    return s;
}

std::string NotchText(CAuskl& d, bool nachweis, int a) {
    std::string s;
    const CAkAus& r = d.Results[static_cast<std::size_t>(a)];
    const CFormedPartChoice& anchor = d.Anker.choice;
    if (!nachweis) {
        s += Line("Erf. Einschnitttiefe: %.1lf cm ", r.v38) + kEnd;
        if (anchor.nach && a == 0) {
            s += kEnd;
            // Rafter nails and screws are not named as two pieces of a type; for them the blank
            // line alone is written, and the utilisation still follows below.
            if (anchor.Reihe != "Strong-Tie Sparrennagel" && anchor.Art != "Schrauben")
                s += Line("Erf. Verankerung: 2 %s ", anchor.Typ.c_str()) + kEnd;
        }
    } else {
        s += Line("Querpressung Sparren (Vertikallast): %.3lf ", r.v30) + kEnd;
        s += Line("Querpressung Sparren (Horizontallast): %.3lf ", r.v34) + kEnd;
        if (d.Bauteile[1].Category() == "Stahl") {
            s += Line("Flanschbiegung Pfette: %.3lf ", r.flrS) + kEnd;
            s += Line("Flanschschub Pfette: %.3lf ", r.flrT) + kEnd;
        } else {
            s += Line("Querpressung Pfette (Vertikallast): %.3lf ", r.v32) + kEnd;
            s += Line("Querpressung Pfette (Horizontallast): %.3lf ", r.v36) + kEnd;
        }
        s += kEnd;
    }
    if (anchor.nach && a == 0)
        s += Line("Auslastung Verankerung: %.3lf ", AnchorUtilisation(d.Anker, d.Results[0])) + kEnd;
    s += kEnd;
    s += Line("Sparren infolge N+M: %.3lf ", r.v46) + kEnd;
    s += Line("Sparren infolge Schub: %.3lf ", r.v47) + kEnd;
    return s;
}

std::string FootText(const CFuss& d, bool nachweis, int a) {
    std::string s;
    const CFuAus& r = d.Results[static_cast<std::size_t>(a)];
    s += Line("Sparren infolge N+M: %.3lf ", r.v64) + kEnd;
    s += Line("Sparren infolge Schub: %.3lf ", r.v65) + kEnd;
    // ho decides between two lines of a verification: other than 0 it brings the shear of the
    // bolts, at 0 the notch of the cleat.
    const bool noTop = d.ho.GetValue() == 0.0;
    if (nachweis) {
        s += Line("Bolzen auf Zug: %.3lf ", r.v50) + kEnd;
        s += Line("Pressung unter U-Scheibe: %.3lf ", r.v51) + kEnd;
        if (!noTop) s += Line("Bolzen auf Abscheren: %.3lf ", r.v68) + kEnd;
    }
    s += Line("Knagge infolge N+M: %.3lf ", r.v66) + kEnd;
    s += Line("Knagge infolge Schub: %.3lf ", r.v67) + kEnd;
    // a cleat without a notch depth has no notch to utilise: the line is left out, not
    // divided by 0
    const double tv = d.tv.GetValue();
    // The stored v52 is related to the notch depth here: 1.8 with a depth of 3 gives 0.600.
    // isfinite() also drops the line when the quotient overflows or v52 is not a number.
    if (nachweis && noTop && tv != 0.0 && std::isfinite(r.v52 / tv))
        s += Line("Knagge Ausklinkung: %.3lf ", r.v52 / tv) + kEnd;
    return s;
}

}  // namespace

// kind and a match the entries of ResultItems: kind 0 is the root, 1, -2, 8 and 4 are the kinds of
// detail, and a is the result set. The entry's index is not passed, so the detail shown is the
// current one of its kind and must be made current beforehand. An unknown kind gives an empty
// text.
std::string CDach::ResultText(int kind, int a) {
    std::string s;
    if (kind == 0) {
        s += T("Es liegen Ergebnisse für folgende Detail-\r\npunkte vor: ") + kEnd + kEnd;
        const auto names = [&](const auto& details) {
            for (const auto& d : details) s += "- " + d.Name + kEnd;
        };
        names(m_first);
        names(m_kehlb);
        names(m_auskl);
        names(m_fuss);
        return s;
    }
    ERoofKind k;
    switch (kind) {
        case 1:
            k = ERoofKind::Ridge;
            break;
        case -2:
            k = ERoofKind::Collar;
            break;
        case 8:
            k = ERoofKind::Notch;
            break;
        case 4:
            k = ERoofKind::Foot;
            break;
        default:
            return {};
    }
    // The switch below uses IFi, IKb, IAk and IFu as unchecked indexes, so they are brought into
    // range first. Where the kind has no detail, the null check ends the call with an empty page.
    BoundCurrentIndexes();
    CRoofDetail* d = Detail(k, CurrentIndex(k));
    if (!d) return {};
    s += T("Ergebnisse ") + d->Name + ": " + kEnd + kEnd;
    // a load case without its result set (a result list shorter than the loads) shows none
    const auto has = [a](const auto& results) {
        // A negative a, as the entries of the root and of a detail carry it, is refused before the
        // cast, which would turn -1 into a huge index.
        return a >= 0 && static_cast<std::size_t>(a) < results.size();
    };
    bool found = false;
    std::string body;
    switch (k) {
        case ERoofKind::Ridge:
            if ((found = has(m_first[static_cast<std::size_t>(IFi)].Results)))
                body = RidgeText(m_first[static_cast<std::size_t>(IFi)], Nachweis, a);
            break;
        case ERoofKind::Collar:
            if ((found = has(m_kehlb[static_cast<std::size_t>(IKb)].Results)))
                body = CollarText(m_kehlb[static_cast<std::size_t>(IKb)], Nachweis, a);
            break;
        case ERoofKind::Notch:
            if ((found = has(m_auskl[static_cast<std::size_t>(IAk)].Results)))
                body = NotchText(m_auskl[static_cast<std::size_t>(IAk)], Nachweis, a);
            break;
        case ERoofKind::Foot:
            if ((found = has(m_fuss[static_cast<std::size_t>(IFu)].Results)))
                body = FootText(m_fuss[static_cast<std::size_t>(IFu)], Nachweis, a);
            break;
    }
    return s + (found ? body : T("Für diesen Lastfall liegen keine Ergebnisse vor.") + kEnd);
}

// Builds the tree as paths parted by a backslash, a parent before its children. A ridge point with
// loads in cases 1 and 3 gives four entries, ending in -1, 0, 1 and 3. Details of the same name
// share a path, so kind and index tell them apart.
std::vector<CDach::SResultItem> CDach::ResultItems() const {
    std::vector<SResultItem> items;
    const std::string root = T("Ergebnisse");
    items.push_back({root, 0, 0, -1});
    const auto add = [&](const auto& details, int kind) {
        for (std::size_t i = 0; i < details.size(); ++i) {
            const std::string path = root + "\\" + details[i].Name;
            const int index = static_cast<int>(i);
            items.push_back({path, kind, index, -1});
            items.push_back({path + "\\" + T("Extremale Ergebnisse"), kind, index, 0});
            for (const int k : LoadedCases(details[i]))
                items.push_back({path + "\\" + Format(T("Lastfall %i").c_str(), k), kind, index, k});
        }
    };
    add(m_first, 1);
    add(m_kehlb, -2);
    add(m_auskl, 8);
    add(m_fuss, 4);
    return items;
}

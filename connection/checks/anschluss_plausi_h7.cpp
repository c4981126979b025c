// The input check of the beam support H7, by its kind: the steel formed part, compression
// perpendicular to the grain, the notched end (with its reinforcement) and the tenon (with the
// design rules of the codes), then the load cases.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/load_case_children.h"
#include "connection/calc/verstaerkung.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"
#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "platform/velbrack/kernel/reinforcement_rules.h"
#include "platform/velbrack/kernel/spacing_rules.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

// Grids of the support's input pages (page 2) and the load pages (page 3) per kind.
struct SSupportGrids {
    int main, secondary, loads, formedPart = -1;
};
constexpr SSupportGrids kSupportGrids[4] = {{0, 1, 3, 2}, {4, 5, 6}, {7, 8, 10}, {11, 12, 14}};
// The formed-part grid's row of the type; the support's row of the post's tenon width.
constexpr int kFormedPartTypeItem = 31;
constexpr int kTenonWidthItem = 26;

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

BOOL CAnschlussPlausi::CheckH7(CPlausiMessageList& messages, BOOL bWithLoads) {
    const ZVHANDLE input = m_hInput;
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss == 0) return FALSE;
    m_bNative = progname == "ZARN" ? 1 : 0;
    const bool native = m_bNative != 0;
    // 2.
    double version = ZVDOM_GetDouble(ZVDOM_GetRootElement(ZVDOM_GetDocument(input)), "version");
    if (!native && ZVDOM_GetInt(input, "Version") == 0) version = 2013.06;
    // 3.
    ReadServiceClass(input, anschluss);
    // 4.
    const SBeamSupportKeys keys = ReadBeamSupportKeys(anschluss);
    const int art = keys.art;
    AnteilG = keys.anteilG;
    if (!keys.KnownKind()) return messages.empty() ? TRUE : FALSE;
    // a kind the calculation does not take under the code (a file of another code or program)
    // has no rules to be checked by: the page keeps it stored and chosen nowhere.
    if (!BeamSupportKindCalculated(Norm, NAD, art)) {
        const std::string code = Norm == 2 && NAD != 0 && NAD != 1 ? CodeName(2, 0) + Format(" (NAD %d)", NAD)
                                                                   : CodeName(Norm, NAD);
        messages.emplace_back(
            kError,
            Format(AnschlussText("Die Art des Auflagers „%s“ wird unter %s nicht angeboten.").c_str(),
                   AnschlussText(kBeamSupportKindNames[art]).c_str(), code.c_str()),
            1, 0, 0, 0);
    }
    const SSupportGrids& grids = kSupportGrids[art];
    const bool frenchAnnex = Norm == 2 && NAD == 3;
    const auto checkShare = [&] {
        if (frenchAnnex && (AnteilG < 0 || AnteilG > 1)) Add(messages, kError, 207, 3, 0, 0, 0);
    };
    // KERTO of member 1, else of member 0: one note at most.
    const auto noteKerto = [&](int item) {
        if (!native) return;
        if (Has(Bauteile[kSupportMain].Mat, "KERTO")) {
            Add(messages, kNote, 173, 2, grids.main, item, 1);
        } else if (Has(Bauteile[kSupportBeam].Mat, "KERTO")) {
            Add(messages, kNote, 173, 2, grids.secondary, item, 1);
        }
    };
    if (art == 2) {
        const ZVHANDLE notchElement = ZVDOM_FindFirstChild(input, "Ausklinkung");
        if (notchElement == 0) return FALSE;
        ReadMembers(input, kBeamSupportMembers, art, bWithLoads != FALSE);
        RefuseH7Hardwood(messages, kSupportMain, grids.main, keys.Page());
        CVerstaerkung notch;
        notch.Gruppe.SetCode(Norm, NAD);
        notch.ReadData(input, version, "Ausklinkung", true);
        CheckH7Notch(messages, notch, keys, native || bWithLoads);
        return messages.empty() ? TRUE : FALSE;
    }
    ReadMembers(input, kBeamSupportMembers, art, bWithLoads != FALSE);
    RefuseH7Hardwood(messages, kSupportMain, grids.main, keys.Page());
    RefuseH7Hardwood(messages, kSupportBeam, grids.secondary, keys.Page());
    const double b0 = Bauteile[kSupportBeam].b.GetValue(), h0 = Bauteile[kSupportBeam].h.GetValue();
    const double b1 = Bauteile[kSupportMain].b.GetValue(), h1 = Bauteile[kSupportMain].h.GetValue();
    if (art == 0) {
        CheckH7PartMembers(messages, native, grids.main, grids.secondary);
        noteKerto(14);
        if (b0 != 0 && h0 != 0 && b1 != 0 && h1 != 0) CheckH7FormedPart(messages, input, grids.formedPart);
        checkShare();
    } else if (art == 1) {
        CheckH7BearingInput(messages, keys, grids.main, grids.secondary);
        noteKerto(14);
        checkShare();
    } else {
        noteKerto(2);
        CheckH7Tenon(messages, native);
    }
    if (native || bWithLoads) CheckH7Loads(messages, art, grids.loads);
    return messages.empty() ? TRUE : FALSE;
}

// Compression perpendicular to the grain: the sizes, materials and distances the arrangement's
// page shows, named as it titles its members.
void CAnschlussPlausi::CheckH7BearingInput(CPlausiMessageList& messages, const SBeamSupportKeys& keys,
                                           int mainGrid, int secondaryGrid) {
    const double b0 = Bauteile[kSupportBeam].b.GetValue(), h0 = Bauteile[kSupportBeam].h.GetValue();
    const double b1 = Bauteile[kSupportMain].b.GetValue(), h1 = Bauteile[kSupportMain].h.GetValue();
    const double aufT = keys.aufT;
    const bool frenchAnnex = Norm == 2 && NAD == 3;
    const int typC = keys.typC;
    const bool eine = keys.eine;
    // named as the page of the arrangement titles the members: the sill and the beam on it,
    // or the beam and the post standing on it
    const int page = keys.Page();
    const char* main = kBeamSupportMembers[kSupportMain].element;
    const char* beam = kBeamSupportMembers[kSupportBeam].element;
    if (h1 == 0) RefuseSizeNotGiven(messages, "H7", std::string(main) + "/h", {2, mainGrid, 6, 1}, page);
    if (b1 == 0) RefuseSizeNotGiven(messages, "H7", std::string(main) + "/b", {2, mainGrid, 4, 1}, page);
    if (h0 == 0) RefuseSizeNotGiven(messages, "H7", std::string(beam) + "/h", {2, secondaryGrid, 6, 1}, page);
    if (aufT == 0 && typC == 4)
        RefuseSizeNotGiven(messages, "H7", "anschluss/AufT", {2, mainGrid, 3, 1}, page);
    // a beam on its support bears over its own width too
    if (b0 == 0) RefuseSizeNotGiven(messages, "H7", std::string(beam) + "/b", {2, secondaryGrid, 4, 1}, page);
    CheckH7MaterialValues(messages, kSupportMain, mainGrid, page);
    CheckH7MaterialValues(messages, kSupportBeam, secondaryGrid, page);
    if ((!eine || typC == 4) && keys.abst <= 0)
        AddNamed(messages, 83, "H7", "anschluss/Abst", {2, secondaryGrid, 0, 1}, page);
    // the post's tenon stands in the beam: no wider than the post
    if (keys.Post() && b0 > 0 && keys.zaB > b0)
        messages.emplace_back(
            kError,
            Format(AnschlussText("Der Zapfen ist breiter als die Stütze: %.1f cm > b = %.1f cm.").c_str(),
                   keys.zaB, b0) +
                " (" + FieldName("H7", "anschluss/ZaB", page) + ")",
            2, mainGrid, kTenonWidthItem, 1);
    // the support's beam, which the message calls the sill
    if (frenchAnnex && typC == 4 && h1 > 40)
        AddNamed(messages, 206, "H7", std::string(main) + "/h", {2, mainGrid, 6, 1}, page);
}

// SIA 265 gives the beam support's rules for softwood only: a hardwood stored under it (the page
// offers none) is not calculated as if it were offered.
void CAnschlussPlausi::RefuseH7Hardwood(CPlausiMessageList& messages, int member, int grid, int page) const {
    const CBauteil& m = Bauteile[static_cast<std::size_t>(member)];
    if (Norm != 3 || m.Art != "LH") return;
    RefuseH7Material(messages,
                     AnschlussText("Das Material \"") + m.Mat +
                         AnschlussText("\" ist nach SIA 265 für dieses Auflager nicht vorgesehen."),
                     member, grid, page);
}

void CAnschlussPlausi::RefuseH7Material(CPlausiMessageList& messages, const std::string& text, int member,
                                        int grid, int page) const {
    // the member's material row, by the title of the member's grid on the page
    const std::string title = AnschlussText(BeamSupportMemberTitle(page, member));
    messages.emplace_back(
        kError,
        text + (title.empty() ? std::string() : " (" + title + ", " + AnschlussText("Material") + ")"), 2,
        grid, 14, 1);
}

// The material's values the calculation takes, missing from the database: the member named.
void CAnschlussPlausi::CheckH7MaterialValues(CPlausiMessageList& messages, int member, int grid,
                                             int page) const {
    if (Bauteile[static_cast<std::size_t>(member)].ZulBieg == 0)
        RefuseH7Material(messages, GetMessage(28), member, grid, page);
}

// The members of a beam support on a formed part: sizes, material values, the density the
// parts' approvals take.
void CAnschlussPlausi::CheckH7PartMembers(CPlausiMessageList& messages, bool native, int mainGrid,
                                          int secondaryGrid) {
    CheckMemberSizesGiven(messages, 1, mainGrid, "H7", kBeamSupportMembers[kSupportMain].element, 0);
    CheckMemberSizesGiven(messages, 0, secondaryGrid, "H7", kBeamSupportMembers[kSupportBeam].element, 0);
    CheckH7MaterialValues(messages, kSupportMain, mainGrid, 0);
    CheckH7MaterialValues(messages, kSupportBeam, secondaryGrid, 0);
    if (native && Bauteile[kSupportMain].rho > kApprovedDensity)
        Add(messages, kNote, 218, 2, mainGrid, 14, 1);
    if (native && Bauteile[kSupportBeam].rho > kApprovedDensity)
        Add(messages, kNote, 218, 2, secondaryGrid, 14, 1);
}

// The part chosen must be one the catalogue offers for the beams, as the page lists them: the
// calculation has no resistance for any other, and a page that found none left the choice as
// it was.
void CAnschlussPlausi::CheckH7FormedPart(CPlausiMessageList& messages, ZVHANDLE input, int grid) {
    CFormedPartChoice choice;
    choice.ReadData(input, "Formteil");
    CFormedPart part;
    part.SetCode(Norm, NAD);
    part.SetMember(true, Bauteile[kSupportMain]);
    part.SetMember(false, Bauteile[kSupportBeam]);
    std::vector<std::string> types;
    part.FillTypeList(choice.Art, choice.Reihe, types, false);
    const bool blank = choice.Typ.find_first_not_of(' ') == std::string::npos;
    if (!blank && std::any_of(types.begin(), types.end(),
                              [&](const std::string& t) { return EqualsNoCase(t, choice.Typ); }))
        return;
    const char* text = blank ? "Es wurde kein Stahlformteil ausgewählt."
                             : "Das gewählte Stahlformteil passt nicht zu den Balkenabmessungen.";
    messages.emplace_back(kError, AnschlussText(text), 2, grid, kFormedPartTypeItem, 1);
}

void CAnschlussPlausi::CheckH7Notch(CPlausiMessageList& messages, CVerstaerkung& notch,
                                    const SBeamSupportKeys& keys, bool withLoads) {
    const double aufT = keys.aufT;
    const int mainGrid = kSupportGrids[2].main, notchGrid = 8, screwGrid = 9;
    const double b1 = Bauteile[kSupportMain].b.GetValue(), h1 = Bauteile[kSupportMain].h.GetValue();
    const double c = notch.c.GetValue(), he = notch.he.GetValue(), le = notch.le.GetValue();
    constexpr int kNotch = 2;
    CheckMemberSizesGiven(messages, 1, mainGrid, "H7", kBeamSupportMembers[kSupportMain].element, kNotch);
    CheckH7MaterialValues(messages, kSupportMain, mainGrid, kNotch);
    if (aufT == 0) RefuseSizeNotGiven(messages, "H7", "anschluss/AufT", {2, notchGrid, 3, 1}, kNotch);
    if (c == 0) RefuseSizeNotGiven(messages, "H7", "Ausklinkung/c", {2, notchGrid, 33, 1}, kNotch);
    if (he == 0) RefuseSizeNotGiven(messages, "H7", "Ausklinkung/he", {2, notchGrid, 34, 1}, kNotch);
    if (c < 0.5 * aufT) Add(messages, kError, 216, 2, notchGrid, 33, 1);
    if (h1 <= he) Add(messages, kError, 217, 2, notchGrid, 34, 1);
    if (m_bNative != 0) NoteKerto(messages, 1, mainGrid);
    if (he != 0 && c / he > 1) Add(messages, kNote, 204, 2, notchGrid, 33, 1);
    if (h1 - he <= 0.001) Add(messages, kError, 219, 2, notchGrid, 34, 1);
    if (Norm == 2 && NAD == 3 && c > he) Add(messages, kError, 230, 2, notchGrid, 33, 1);
    if (Norm == 2 && NAD == 1 && le != 0 && std::atan((h1 - he) / le) * 180 / std::numbers::pi > 24)
        Add(messages, kError, 117, 2, notchGrid, 35, 1);
    if (notch.brac == 0 && Feuchte == 2) Add(messages, kError, 222, 2, screwGrid, 18, 1);
    // the reinforcement's rules hold for a square notch only; the page sets a reinforced notch
    // square, a file may hold both
    if (notch.brac != 0 && notch.alpha.GetValue() != 90) {
        const std::string text =
            AnschlussText("Verstärkungen sind nur für rechtwinklige Ausklinkungen möglich") + ": " +
            FieldName("H7", "Ausklinkung/brac", 2) + " = " + std::to_string(notch.brac) + ", " +
            FieldName("H7", "Ausklinkung/alpha", 2) + " = " + Format("%g", notch.alpha.GetValue()) + "°.";
        messages.emplace_back(kError, text, 2, notchGrid, 36, 1);
    }
    if (notch.brac != 0 && notch.out != 0) {
        if (notch.tb.GetValue() == 0)
            RefuseSizeNotGiven(messages, "H7", "Ausklinkung/tb", {2, screwGrid, 20, 1}, kNotch);
        if (notch.lb.GetValue() == 0)
            RefuseSizeNotGiven(messages, "H7", "Ausklinkung/lb", {2, screwGrid, 21, 1}, kNotch);
    } else if (notch.brac != 0) {
        NotchScrewChoice(messages, screwGrid);
        CVerbind& g = notch.Gruppe;
        g.SetInternalForces(0.0, 1.0, 0.0);
        g.CalcMinimumDistances(8);
        // the fasteners stand side by side across the width, as the picture shows them: an
        // edge distance each side and a spacing between neighbours (one alone needs no spacing);
        // screws loaded along their axes by EN 1995-1-1 Table 8.6, and reaching past the crack
        if (g.IsScrew()) {
            CheckH7NotchScrews(messages, keys, he, screwGrid);
        } else {
            const double between = std::max(static_cast<double>(g.AnzF) - 1, 0.0) * g.min_aus.GetValue();
            if (2 * g.min_ars.GetValue() + between > b1) Add(messages, kError, 220, 2, screwGrid, 5, 1);
        }
        if (g.AnzF <= 0) Add(messages, kError, 221, 2, screwGrid, 5, 1);
        if (g.IsGluedIn()) {
            const double d = 20 * g.GetRadius();  // the diameter in mm
            const double lmin = std::max(0.5 * d * d, 10 * d) / 10;
            if (lmin > std::min(he, h1 - he)) Add(messages, kError, 174, 2, screwGrid, 2, 1);
        }
    }
    // The load cases: each one on the loaded side of an unreinforced notch is checked under
    // code 1 for the short load-duration classes.
    if (!withLoads) return;
    const bool native = m_bNative != 0;
    int loads = 0;
    {
        for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"))) {
            const double v = ZVDOM_GetDouble(lc.element, native ? "Az" : "A");
            int k = static_cast<int>(ZVDOM_GetInt(lc.element, native ? "HZ" : "kled"));
            if (Norm != 0 && k > 9) k = 1;
            if (v == 0) continue;
            ++loads;
            const int typN = keys.typN;
            const bool loadedSide = (v > 0 && typN == 0) || (v < 0 && typN == 1);
            if (Norm == 1 && k <= 3 && notch.brac == 0 && loadedSide) {
                if (h1 != 0 && he / h1 < 0.5) Add(messages, kError, 223, 2, notchGrid, 34, 1);
                if (c > 0.4 * h1) Add(messages, kError, 224, 2, notchGrid, 33, 1);
            }
        }
    }
    if (loads == 0) Add(messages, kError, 3, 3, kSupportGrids[2].loads, 0, 0);
}

// A notch's screws as the calculation takes them: side by side across the main beam's width by
// EN 1995-1-1 Table 8.6 (2 a2,CG + (n − 1) a2), and reaching 6 d past the crack (8.7.2(3)) by
// their catalogue length; each refused by name.
void CAnschlussPlausi::CheckH7NotchScrews(CPlausiMessageList& messages, const SBeamSupportKeys& keys,
                                          double he, int grid) const {
    const CBauteil& main = Bauteile[kSupportMain];
    const double b = main.b.GetValue(), h = main.h.GetValue();
    CVerbind g;
    CVerstaerkung::ReadNotchScrews(g, ZVDOM_FindFirstChild(m_hInput, "Ausklinkung"), Norm, NAD, main.Mat, b,
                                   h, he);
    const double d = 20 * g.GetRadius();  // [mm]
    if (!(d > 0)) {
        // the beam's sizes bound the screws offered: none is left to calculate with
        messages.emplace_back(kError,
                              Format(AnschlussText("Der Hauptträger b = %.1f cm, h = %.1f cm nimmt keine der "
                                                   "Schrauben zur Verstärkung der Ausklinkung auf.")
                                         .c_str(),
                                     b, h),
                              2, grid, 2, 1);
        return;
    }
    const std::string screws = Format("%d ", g.AnzF) + AnschlussText("Schrauben") + " " + g.DiameterText();
    const double needed = vlbk::AxialScrewRowWidth(d, g.AnzF) / 10;
    if (needed > b) {
        const vlbk::AxialScrewSpacings a = vlbk::AxialScrewMinimumSpacings(d);
        messages.emplace_back(
            kError,
            Format(
                AnschlussText("Die Breite des Hauptträgers b = %.1f cm fasst %s nebeneinander nicht: "
                              "EN 1995-1-1, Tabelle 8.6 verlangt 2 · a2,CG + (n − 1) · a2 = 2 · %.1f + %d · "
                              "%.1f = %.1f cm.")
                    .c_str(),
                b, screws.c_str(), a.a2CG / 10, std::max(g.AnzF - 1, 0), a.a2 / 10, needed),
            2, grid, 5, 1);
    }
    double v[6] = {};
    g.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    const double entry = vlbk::NotchCrackEntry(h, he, keys.NotchAtTop(), g.m_nFromAbove != 1);
    const vlbk::ReinforcingFastener rf =
        vlbk::ReinforcingFastenerAcross(g.GetEngineType(), d, v[2], v[1], h, entry, 0, 0);
    const char* const reach = rf.lef > 0
                                  ? "%s reichen %.1f cm über den Riss der Ausklinkung hinaus: EN 1995-1-1, "
                                    "8.7.2(3) verlangt 6 d = %.1f cm."
                                  : "%s enden %.1f cm vor dem Riss der Ausklinkung: EN 1995-1-1, 8.7.2(3) "
                                    "verlangt 6 d = %.1f cm darüber hinaus.";
    if (rf.lef < 6 * d)
        messages.emplace_back(
            kError, Format(AnschlussText(reach).c_str(), screws.c_str(), std::fabs(rf.lef) / 10, 6 * d / 10),
            2, grid, 2, 1);
}

void CAnschlussPlausi::NotchScrewChoice(CPlausiMessageList& messages, int grid) const {
    // the calculation reads the screws from the notch's record with the main beam's material
    const ZVHANDLE notchElement = ZVDOM_FindFirstChild(m_hInput, "Ausklinkung");
    CVerbind screws;
    screws.SetCode(Norm, NAD);
    screws.SetSystem(10);
    screws.SetMaterials(Bauteile[kSupportMain].Mat, Bauteile[kSupportMain].Mat);
    screws.ReadData(notchElement, 70, true, true);
    CheckChoiceIndexes(messages, ZVDOM_FindFirstChild(notchElement, CVerbind::GetGroupElementName(70)),
                       screws, 2, grid);
}

// The old code's tenon rules are given for these grades of softwood only.
void CAnschlussPlausi::RefuseH7OldCodeTimber(CPlausiMessageList& messages, int member, int grid) const {
    static const char* const kOldTimber[] = {"NH S 10", "NH MS 10", "NH S 13"};
    for (const char* name : kOldTimber)
        if (Bauteile[member].Mat == name) return;
    RefuseH7Material(messages, GetMessage(48), member, grid, 3);
}

void CAnschlussPlausi::CheckH7Tenon(CPlausiMessageList& messages, bool native) {
    const int mainGrid = 11, beamGrid = 12, tenonGrid = 13;
    const double b0 = Bauteile[kSupportBeam].b.GetValue(), h0 = Bauteile[kSupportBeam].h.GetValue();
    const double b1 = Bauteile[kSupportMain].b.GetValue(), h1 = Bauteile[kSupportMain].h.GetValue();
    const ZVHANDLE input = m_hInput;
    const double ao = ZVDOM_GetDouble(input, "Zapfen_ao"), hz = ZVDOM_GetDouble(input, "Zapfen_h");
    const double t = ZVDOM_GetDouble(input, "Zapfen_t"), bz = ZVDOM_GetDouble(input, "Zapfen_b");
    const double dh = ZVDOM_GetDouble(input, "Zapfen_dh");
    const double au = h0 - ao - hz;
    const auto ratioOutside = [](double h, double b) { return h / b < 1.5 || h / b > 2.5; };
    // a refusal of a value of the page, named as the page names it ("Nebenträger, Höhe")
    constexpr int kTenon = 3;
    const auto named = [&](int number, const char* name, int grid, int item) {
        AddNamed(messages, number, "H7", name, {2, grid, item, 1}, kTenon);
    };
    if (Norm == 0) {
        RefuseH7OldCodeTimber(messages, kSupportMain, mainGrid);
        RefuseH7OldCodeTimber(messages, kSupportBeam, beamGrid);
        if (au == 0 || ao == 0) named(49, "Zapfen_ao", tenonGrid, 27);
        if (h1 > 30) named(50, "balken_1/h", mainGrid, 6);
        if (dh + ao > h1 - dh - ao - hz) named(51, "Zapfen_ao", tenonGrid, 27);
        if (ratioOutside(h1, b1)) named(52, "balken_1/b", mainGrid, 4);
        if (h1 / 3 > h1 - dh - ao - hz) named(53, "Zapfen_ao", tenonGrid, 27);
        if (hz > h1 / 3) named(54, "Zapfen_h", tenonGrid, 6);
        if (t > bz) named(57, "Zapfen_t", tenonGrid, 13);
        if (t > b1) named(57, "Zapfen_t", tenonGrid, 13);
        if (ao == au) {
            if (hz < h0 / 6) {
                named(56, "Zapfen_h", tenonGrid, 6);
            } else if (hz > h0 / 3) {
                named(60, "Zapfen_h", tenonGrid, 6);
            }
            if (h0 > 24) named(50, "balken_0/h", beamGrid, 6);
            if (native && t < 4) {
                Add(messages, kNote, 59, 2, tenonGrid, 13, 1);
            } else if (t > 6) {
                named(57, "Zapfen_t", tenonGrid, 13);
            }
            if (ratioOutside(h1, bz)) named(52, "balken_1/b", mainGrid, 4);
            if (t > 0.5 * bz) named(57, "Zapfen_t", tenonGrid, 13);
        } else if (ao > au) {
            if (hz < h0 / 6) named(56, "Zapfen_h", tenonGrid, 6);
            if (t > 0.5 * bz) named(57, "Zapfen_t", tenonGrid, 13);
            if (t > 6) named(57, "Zapfen_t", tenonGrid, 13);
            if (h0 > 24) named(50, "balken_0/h", beamGrid, 6);
            if (ratioOutside(h0, bz)) named(52, "balken_0/b", beamGrid, 4);
        } else {
            if (h0 > 30) named(50, "balken_0/h", beamGrid, 6);
            const double off = (hz + ao) - 2 * h0 / 3;
            if (off > 0.1 || off < -0.1) named(58, "Zapfen_h", tenonGrid, 6);
            if (native && (t < 4 || t > 6)) Add(messages, kNote, 59, 2, tenonGrid, 13, 1);
            if (0.5 * t > (hz + ao) / 3) named(57, "Zapfen_t", tenonGrid, 13);
        }
    } else if (Norm == 1 || (Norm == 2 && NAD == 1)) {
        if (h0 > 30) named(65, "balken_0/h", beamGrid, 6);
        if (t > 6 || t < 1.5) named(64, "Zapfen_t", tenonGrid, 13);
        if (ratioOutside(h0, b0)) named(52, "balken_0/b", beamGrid, 4);
        if (au > ao) named(66, "Zapfen_ao", tenonGrid, 27);
        if (au / h0 > 1.0 / 3) named(187, "Zapfen_ao", tenonGrid, 27);
        if (hz < h0 / 6) named(56, "Zapfen_h", tenonGrid, 6);
        if (0.5 * t > 0.4 * h0) named(67, "Zapfen_t", tenonGrid, 13);
    }
    CheckMemberSizesGiven(messages, 1, mainGrid, "H7", kBeamSupportMembers[kSupportMain].element, kTenon);
    RefuseSizesNotGiven(messages, "H7", kTenon,
                        {{h0, "balken_0/h", {2, beamGrid, 6, 1}},
                         {b0, "balken_0/b", {2, beamGrid, 4, 1}},
                         {hz, "Zapfen_h", {2, tenonGrid, 6, 1}},
                         {bz, "Zapfen_b", {2, tenonGrid, 4, 1}},
                         {t, "Zapfen_t", {2, tenonGrid, 13, 1}}});
    CheckH7MaterialValues(messages, kSupportMain, mainGrid, kTenon);
    CheckH7MaterialValues(messages, kSupportBeam, beamGrid, kTenon);
    const double x = h1 - h0 - dh + au;
    if (x > h1 || x <= 0) named(6, "Zapfen_dh", tenonGrid, 28);
    if (bz > b0) named(46, "Zapfen_b", tenonGrid, 4);
    if (hz > h0) named(47, "Zapfen_h", tenonGrid, 6);
}

void CAnschlussPlausi::CheckH7Loads(CPlausiMessageList& messages, int art, int grid) {
    const bool native = m_bNative != 0;
    static const char* const kFormedPart[2][3] = {{"Az", "Ax", "Ay"}, {"A", "Ax", "Ay"}};
    static const char* const kForces[2][4] = {{"Nb", "Qz", "My", "Az"}, {"N", "Q", "M", "A"}};
    bool loaded = false;
    for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"))) {
        const int n = art == 0 ? 3 : 4;
        for (int k = 0; k < n; ++k) {
            const char* key = art == 0 ? kFormedPart[native ? 0 : 1][k] : kForces[native ? 0 : 1][k];
            if (ZVDOM_GetDouble(lc.element, key) != 0) loaded = true;
        }
    }
    if (!loaded) Add(messages, kError, 3, 3, grid, 0, 0);
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH7(int norm) {
    using namespace rangerows;
    Table t = Member(kBeamSupportMembers[kSupportBeam].element);
    Append(t, Member(kBeamSupportMembers[kSupportMain].element));
    Append(t, {
                  {"", "Zapfen_b", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_h", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_t", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_ao", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_dh", 0, 1000, kReal, "cm"},
              });
    Append(t, Notch("Ausklinkung"));
    Append(t, {
                  {"anschluss", "Art", 0, 3, kInteger, ""},
                  {"anschluss", "TypC", 0, 4, kInteger, ""},
                  {"anschluss", "TypN", 0, 1, kInteger, ""},
                  {"anschluss", "Eine", 0, 1, kInteger, ""},
                  {"anschluss", "Abst", 0, 10000, kReal, "cm"},
                  {"anschluss", "SAbst", 0, 10000, kReal, "cm"},
                  {"anschluss", "AufT", 0, 1000, kReal, "cm"},
                  {"anschluss", "ZaB", 0, 1000, kReal, "cm"},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My", "Az", "Ax", "Ay"}, "HZ", norm));
    Append(t, Position());
    return t;
}

SInputNames InputNamesH7() {
    static constexpr SMaterialInput kMaterials[] = {{kBeamSupportMembers[kSupportBeam].element, -1},
                                                    {kBeamSupportMembers[kSupportMain].element, -1}};
    static constexpr SPageWords kWords[] = {
        // the beam support: formed part (0), compression (1; on a support the page of a post
        // on a beam), notch (2), tenon (3); the values of a member's grid headed by its title
        {".", "Zapfen_dh", "Nebenträger, Versatz oben", 0},
        {"anschluss", "SAbst", "Abstand Schwelle-Last", 1, kSupportBeam},
        {"anschluss", "Abst", "Abstand zu Balken 1", 1, kSupportBeam},
        {"anschluss", "Abst", "Abstand zu Balken 1", kPostOnBeam, kSupportBeam},
        {"anschluss", "AufT", "Ausklinkung, Auflagertiefe", 2},
        {"anschluss", "AufT", "Auflagertiefe", kPostOnBeam, kSupportMain},
        {"anschluss", "ZaB", "Zapfenbreite", kPostOnBeam, kSupportMain},
        {"Ausklinkung", "c", "Ausklinkung, c", 2},
        {"Ausklinkung", "he", "Ausklinkung, he", 2},
        {"Ausklinkung", "le", "Ausklinkung, le", 2},
        {"Ausklinkung", "alpha", "Ausklinkung, alpha", 2},
        {"Ausklinkung", "brac", "Querzugverstärkung, Verstärkung vorhanden", 2},
        {"Ausklinkung", "tb", "Querzugverstärkung, Dicke", 2},
        {"Ausklinkung", "lb", "Querzugverstärkung, Breite", 2},
        {".", "Zapfen_b", "Zapfen, Breite", 3},
        {".", "Zapfen_h", "Zapfen, Höhe", 3},
        {".", "Zapfen_t", "Zapfen, Länge", 3},
        {".", "Zapfen_ao", "Zapfen, ho", 3},
        {".", "Zapfen_dh", "Zapfen, dh", 3},
        {"", "Nb", "Hauptträger, N"},
        {"", "Qz", "Hauptträger, V"},
        {"", "My", "Hauptträger, M"},
        {"", "Az", "Nebentr., Az"},
        {"", "Ax", "Nebentr., Ax"},
        {"", "Ay", "Nebentr., Ay"},
    };
    const auto page = [](ZVHANDLE anschluss) { return ReadBeamSupportKeys(anschluss).Page(); };
    // The support depth is that of a notch and of a beam bearing on its end (a post on a beam);
    // a beam across a sill bears over the sill's width. The post's tenon width is shown on the
    // post's page only.
    const auto unused = [](ZVHANDLE anschluss, std::string_view name) {
        const SBeamSupportKeys k = ReadBeamSupportKeys(anschluss);
        const bool postOnBeam = k.Page() == kPostOnBeam;
        if (name == "anschluss/AufT") return k.art != 2 && !postOnBeam;
        if (name == "anschluss/ZaB") return !postOnBeam;
        return false;
    };
    return {kMaterials, kWords, "anschluss", "Art", {}, kBeamSupportMembers, {}, page, unused};
}

// The roof's notch and anchorage section, shared by notched supports and ridge purlins.
#include "connection/documents/anschluss_output_h8_anchorage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "connection/design/formed_part_choice.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"
#include "connection/documents/document_text.h"
#include "connection/documents/formed_part_resistances.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

// Where each side finds its elements and loads, and the texts that name the side.
struct SAnchorageSide {
    // A format taking the item number as a long. Only a native position uses it; a roof-module
    // position takes its input element and the result "all".
    const char* item;
    const char* anchorInput;
    const char* anchorResult;
    const char* setChild;  // the side's child of "LF_0"; none for a notched support
    // The ridge sides use record 3 and the notched support record 1; from it come the steel test
    // and the flange thickness.
    int purlin;            // member record of the purlin
    // This and the next name attributes of the result item. Each holds the number of a governing
    // load case counted from 1, one for stress from N and M and one for shear.
    const char* stressCase;
    const char* shearCase;
    // The native keys and the flat keys below name the same forces in the two forms of position;
    // LoadValue picks one of the pair, and a null pointer gives 0.
    const char* nativeN;
    const char* nativeQ;
    const char* nativeM;  // none: the moment is 0
    const char* flatN;
    const char* flatQ;
    const char* flatM;
    const char* notchHeading;
    const char* netHeading;
    const char* anchorHeading;
    const char* constructive;
    const char* noRafterTension;
    const char* rafterReinforcement;
};

// Indexed by the side argument of Write: 0 is the notched support, 1 the left and 2 the right
// rafter of a ridge point. The two ridge entries share item and purlin record and differ in their
// child elements, load keys and texts, so the order of the entries must not change.
constexpr SAnchorageSide kAnchorSides[3] = {
    {"Auskl_%ld", "Verankerung", "Anker", nullptr, 1, "LFS", "LFT", "N_A", "Q_A", "M_A", "N", "Q", "M",
     "Nachweis der Ausklinkung", "Nachweis des eingeschnittenen Sparrens",
     "Nachweis der Verankerung der abhebenden Auflagerkräfte mit",
     "Die Sparren sind konstruktiv gegen Abheben zu sichern.",
     "Für den Sparren ist kein Querzugnachweis erforderlich.",
     "Für den Sparren ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen ist:"},
    {"First_%ld", "Verankerung_links", "Anker_links", "links", 3, "LFS_l", "LFT_l", "N_Fi", "Q_Fi", nullptr,
     "N", "Q", nullptr, "Nachweis der Ausklinkung am linken Sparren",
     "Nachweis des eingeschnittenen Sparrens links",
     "Nachweis der Verankerung der abhebenden Auflagerkräfte links mit",
     "Die linken Sparren sind konstruktiv gegen Abheben zu sichern.",
     "Für den linken Sparren ist kein Querzugnachweis erforderlich.",
     "Für den linken Sparren ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen "
     "ist:"},
    {"First_%ld", "Verankerung_rechts", "Anker_rechts", "rechts", 3, "LFS_r", "LFT_r", "Nr_Fi", "Qr_Fi",
     nullptr, "Nr", "Qr", nullptr, "Nachweis der Ausklinkung am rechten Sparren",
     "Nachweis des eingeschnittenen Sparrens rechts",
     "Nachweis der Verankerung der abhebenden Auflagerkräfte rechts mit",
     "Die rechten Sparren sind konstruktiv gegen Abheben zu sichern.",
     "Für den rechten Sparren ist kein Querzugnachweis erforderlich.",
     "Für den rechten Sparren ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
     "bemessen ist:"},
};

// These two are compared with the stored "Art" as well as printed through T, so changing the text
// here also changes which branch an anchor takes.
constexpr const char* kAnchorScrews = "Schrauben";
constexpr const char* kAnchorNails = "Nägel";

// 1.0 itself is shown red; only above it does an anchor or a purlin fail. A value that is no
// number does both.
bool AnchorExceeds(double rel) {
    return !(rel < 1.0);
}
bool AnchorAbove(double rel) {
    return !(rel <= 1.0);
}

double AnchorValue(ZVHANDLE e, const std::string& key) {
    return ZVDOM_GetDouble(e, key);
}

// A count text that reads as no piece at all ("0").
bool NoPieces(const std::string& count) {
    // An empty text is not counted as "no pieces"; "0" and "00" are, while "10" is not, because
    // one character other than zero is enough.
    return !count.empty() && count.find_first_not_of('0') == std::string::npos;
}

// The lines of a reinforcement against tension perpendicular to the grain per load-duration
// class of the variant keys ("Ft90d_H_V%i", "Ft90d_N_V%i").
void AnchorReinforcementForces(ZVHANDLE qz, const char* variant) {
    for (int i = 0; i < 6; ++i) {
        // The variant must contain exactly one %i, which becomes the duration class: with
        // "Ft90d_H_V%i" and i = 3 the key is "Ft90d_H_V3" and the line names the class "kurz".
        // Forces up to 0.001 kN are left out.
        const double f = AnchorValue(qz, Format(variant, i));
        if (f > 0.001)
            Paragraph(0, TF("F{\\sub t, d} = %.2lf kN, KLED = %s", f, CRoofDocument::ClassName(i)));
    }
    EmptyParagraphs(1);
}

// The ten-column table of one tension check perpendicular to the grain (EN 1995-1-1, 8.1.4).
void AnchorTensionTable(const char* label, double force, double resistance, double rel) {
    TableBegin({4.75, 1.75, 0.5, 1.5, 1.25, 0.5, 2.0, 0.5, 1.5, 1.25});
    RowFormat(0);
    Cell(roof_cells::Label(label));
    Cell("\\ql F{\\sub t,90d}");
    Cell("=");
    NumberCell("@2", force);
    Cell("\\ql kN");
    // Cells are written one after another, so six empty ones do two jobs: five finish this row of
    // ten, after its five filled cells, and the sixth is the empty label column of the next row.
    // The same count after the resistance leads into the row of the utilisation. Changing the
    // columns means changing these counts.
    EmptyCells(6);
    Cell("\\ql R{\\sub t,90d}");
    Cell("=");
    NumberCell("@2", resistance);
    Cell("\\ql kN");
    EmptyCells(6);
    Cell(TF("\\ql %s F{\\sub t,90d}", T("rel.").c_str()));
    Cell("=");
    NumberCell("@3", rel);
    EmptyCells(1);
    // The red sign already appears at exactly 1.0, while Tension asks for a reinforcement only
    // above 1.0, so a table can show red without a reinforcement text after it.
    if (AnchorExceeds(rel)) {
        Cell("\\cf6 >");
        Cell("\\cf6 1.00");
    } else {
        Cell("\\f2 \xC2\xA3");
        Cell("1.00");
    }
    TableEnd();
}

// The anchor's result as the calculation wrote it, direction by direction.
CFormedPartChoice AnchorResult(ZVHANDLE r) {
    // Rebuilds the choice object from the stored attributes so that the shared resistance table
    // can print it; nothing is calculated anew. The keys carry the direction's number, as in
    // "Fd0", "Rk0" and "KLED0" for the first direction.
    CFormedPartChoice result;
    for (int i = 0; i < CFormedPartChoice::kDirections; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        result.Fd[k] = AnchorValue(r, Format("Fd%i", i));
        result.Rk[k] = AnchorValue(r, Format("Rk%i", i));
        result.Rd[k] = AnchorValue(r, Format("Rd%i", i));
        result.rRd[k] = AnchorValue(r, Format("rRd%i", i));
        result.KLED[k] = static_cast<int>(ZVDOM_GetInt(r, Format("KLED%i", i)));
        result.DN[k] = ZVDOM_GetString(r, Format("DirName%i", i));
        result.kmod[k] = AnchorValue(r, Format("kmod%i", i));
        result.RdRule[k] = static_cast<int>(ZVDOM_GetInt(r, Format("RdRule%i", i)));
    }
    result.gammaM = AnchorValue(r, "gM");
    result.rRdv = AnchorValue(r, "rRdv");
    result.KLED_Rdv = static_cast<int>(ZVDOM_GetInt(r, "KLED_Rdv"));
    return result;
}

}  // namespace

namespace roof_cells {

std::string Label(const char* text) {
    return TF("\\ql %s:", T(text).c_str());
}

std::string Compared(double rel) {
    // The colour code has no braces, so the "1.00" that follows in the same cell turns red too. In
    // the other text the braces confine the font change to the sign, and the limit after it keeps
    // the normal font.
    return !(rel < 1.0) ? "\\cf6 >" : "{\\f2 \xC2\xA3}";
}

void Row(const std::string& label, const std::string& left, const std::string& right) {
    // Exactly four cells, matching the four-column tables of this section; the narrow third one is
    // a gap between the two value columns.
    Cell(label);
    Cell(left);
    EmptyCells(1);
    Cell(right);
}

}  // namespace roof_cells

// Passes on the result of Write: true means the purlin needs a reinforcement against tension
// perpendicular to the grain.
bool CAnschlussOutput::WriteAnchorageH8(long k, bool noCrackFactor, int side) {
    return CRoofAnchorageSection(*this, m_H8.verification).Write(k, noCrackFactor, side);
}

// Finds the elements of one side, keeps them in members and then prints the steps in order; the
// later methods read those members, so none of them can run before this part. The result is true
// only when a formed part or nails were verified, held, and the purlin's tension check went above
// 1.0. Every other end, including failed anchors and screws, gives false.
bool CRoofAnchorageSection::Write(long k, bool noCrackFactor, int side) {
    // Protects the index into kAnchorSides.
    if (side < 0 || side > 2) return false;
    m_side = side;
    const SAnchorageSide& s = kAnchorSides[side];
    // 1.
    if (m_w.IsNative()) {
        const std::string name = Format(s.item, k);
        m_item = ZVDOM_FindFirstChild(m_w.InputElement(), name);
        m_result = ZVDOM_FindFirstChild(m_w.ResultElement(), name);
        m_anchorInput = ZVDOM_FindFirstChild(m_item, s.anchorInput);
        m_anchorResult = ZVDOM_FindFirstChild(m_result, s.anchorResult);
        // A native item without the anchor's input or result prints nothing at all, not even the
        // notch.
        if (m_anchorInput == 0 || m_anchorResult == 0) return false;
    } else {
        m_item = m_w.InputElement();
        m_result = ZVDOM_FindFirstChild(m_w.ResultElement(), "all");
        m_anchorInput = ZVDOM_FindFirstChild(m_w.InputElement(), s.anchorInput);
        m_anchorResult = ZVDOM_FindFirstChild(m_result, s.anchorResult);
    }
    const ZVHANDLE lf0 = ZVDOM_FindFirstChild(m_result, "LF_0");
    // For a ridge point the governing values lie one level deeper, in "links" or "rechts" of
    // "LF_0"; a notched support has them in "LF_0" itself.
    m_set = s.setChild ? ZVDOM_FindFirstChild(lf0, s.setChild) : lf0;
    // Decides two later steps: a steel purlin gets the flange check in place of the pressure on
    // wood, and no tension check perpendicular to the grain.
    m_steelPurlin = m_w.Member(s.purlin).IsSteel();
    // 3.-8.
    Notch(noCrackFactor);
    Bearing();
    // 9.-10.
    NetSection();
    // 11.-18.
    const bool tension = Anchorage() && Tension();
    // 19.
    if (side == 0) Torsion();
    // Torsion has been written by now whatever the anchorage gave, since it does not depend on the
    // anchor.
    return tension;
}

void CRoofAnchorageSection::Notch(bool noCrackFactor) {
    // Side 2 writes no heading of its own, so the right rafter stands under the one written for
    // the left.
    if (m_side != 2) Paragraph(-3, TF("%s:", T(m_verification ? "Nachweis" : "Bemessung").c_str()));
    if (!m_verification) {
        const double depth = AnchorValue(m_set, "v38");
        Paragraph(0, TF("%s: %s t{\\sub v} = %.1lf cm", T("Erforderliche Ausklinkungstiefe").c_str(),
                        T("erf.").c_str(), depth));
        // a depth beyond the limit of a verification's input check cannot be cut
        const double rel = AnchorValue(m_set, "rtv");
        // The stored value is the ratio of required to permitted depth, so dividing the depth by
        // it gives the limit back: 4.5 cm with a ratio of 1.25 prints a limit of 3.60 cm. As this
        // happens only for a ratio above 1, the division by zero cannot occur.
        if (rel > 1)
            Paragraph(0, TF("\\cf6 %s: %s t{\\sub v} = %.1lf cm > %s t{\\sub v} = %.2lf cm",
                            T("Die Ausklinkung ist tiefer als zulässig").c_str(), T("erf.").c_str(), depth,
                            T("zul.").c_str(), depth / rel));
        EmptyParagraphs(1);
    }
    if (noCrackFactor) {
        Paragraph(0,
                  T("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                    "berücksichtigt."));
        EmptyParagraphs(1);
    }
    Paragraph(0, TF("\\ul %s:\\ul0", T(kAnchorSides[m_side].notchHeading).c_str()));
}

// The bearing pressure of the notch on rafter and purlin (EN 1995-1-1, 6.1.5 and 6.2.2): the
// force is utilisation x strength x area, the stress utilisation x strength.
void CRoofAnchorageSection::Bearing() {
    // All members but the label and the angle are attribute names, looked up in m_set when the
    // rows are written. Of a pair, only the vertical entry's label is printed, because a row has
    // one label column.
    struct SBearing {
        const char* label;
        const char* rel;
        const char* strength;
        const char* area;
        const char* angle;  // the symbol's angle index
    };
    const auto rows = [&](const SBearing& v, const SBearing& h) {
        // The division by 10 turns N/mm² times cm² into kN. A utilisation of 0.8, a strength of
        // 2.5 N/mm² and an area of 50 cm² give 0.8 · 2.5 · 50 / 10 = 10 kN.
        const auto force = [&](const SBearing& b) {
            return AnchorValue(m_set, b.rel) * AnchorValue(m_set, b.strength) * AnchorValue(m_set, b.area) /
                   10;
        };
        const auto stress = [&](const SBearing& b) {
            return AnchorValue(m_set, b.rel) * AnchorValue(m_set, b.strength);
        };
        roof_cells::Row(roof_cells::Label(v.label), Format("\\ql F{\\sub v,d} = %.2lf kN", force(v)),
                        Format("\\ql F{\\sub h,d} = %.2lf kN", force(h)));
        roof_cells::Row("", Format("\\ql A{\\sub ef} = %.2lf cm²", AnchorValue(m_set, v.area)),
                        Format("\\ql A{\\sub ef} = %.2lf cm²", AnchorValue(m_set, h.area)));
        roof_cells::Row("", Format("\\ql {\\f2 s}{\\sub c,%s,v,d} = %.3lf N/mm²", v.angle, stress(v)),
                        Format("\\ql {\\f2 s}{\\sub c,%s,h,d} = %.3lf N/mm²", h.angle, stress(h)));
        roof_cells::Row(
            "", Format("\\ql f{\\sub c,%s,v,d} = %.3lf N/mm²", v.angle, AnchorValue(m_set, v.strength)),
            Format("\\ql f{\\sub c,%s,h,d} = %.3lf N/mm²", h.angle, AnchorValue(m_set, h.strength)));
        roof_cells::Row(
            "",
            TF("\\ql rel. {\\f2 s}{\\sub c,%s,v,d} = %.3lf %s 1.00", v.angle, AnchorValue(m_set, v.rel),
               roof_cells::Compared(AnchorValue(m_set, v.rel)).c_str()),
            TF("\\ql rel. {\\f2 s}{\\sub c,%s,h,d} = %.3lf %s 1.00", h.angle, AnchorValue(m_set, h.rel),
               roof_cells::Compared(AnchorValue(m_set, h.rel)).c_str()));
    };
    // 6.
    TableBegin({4.75, 4.75, 1.75, 4.75});
    RowFormat(0);
    roof_cells::Row("", TF("\\ql %s", T("vertikal").c_str()), TF("\\ql %s", T("horizontal").c_str()));
    rows({"Pressung Sparren", "v30", "v31", "AefRv", "{\\f2 a}"}, {"", "v34", "v35", "AefRh", "{\\f2 a}"});
    // One whole blank row between rafter and purlin.
    EmptyCells(4);
    // 7.
    if (m_steelPurlin) {
        // Continues the table begun here, so its rows need the same four columns.
        SteelFlange();
    } else {
        rows({"Pressung Pfette", "v32", "v33", "AefPv", "90"}, {"", "v36", "v37", "AefPh", "90"});
    }
    // 8.
    TableEnd();
    EmptyParagraphs(1);
}

// The top flange of a steel purlin in bending and shear under the rafter (EN 1993-1-1, 6.2.1(7)
// and 6.2.6 as the calculation applies them); its thickness is the profile's flange, the one
// the calculation bent (the member's "t" is its web).
void CRoofAnchorageSection::SteelFlange() {
    const double flV = AnchorValue(m_set, "flV"), flM = AnchorValue(m_set, "flM");
    const double tf = m_w.Member(kAnchorSides[m_side].purlin).to;
    // The utilisations, forces and stresses of the flange come from the governing set m_set, but
    // its width, area, section modulus and lever arm are read from the result item, where they are
    // stored once for the item.
    const double rS = AnchorValue(m_set, "flrS"), rT = AnchorValue(m_set, "flrT");
    roof_cells::Row(roof_cells::Label("Biegung Pfettenflansch"), Format("\\ql F{\\sub v,d} = %.2lf kN", flV),
                    Format("\\ql F{\\sub h,d} = %.2lf kN", AnchorValue(m_set, "flH")));
    roof_cells::Row("", Format("\\ql t{\\sub f} = %.2lf cm", tf),
                    Format("\\ql b{\\sub ef} = %.2lf cm", AnchorValue(m_result, "flw")));
    roof_cells::Row("", Format("\\ql A = %.2lf cm²", AnchorValue(m_result, "flA")), "");
    roof_cells::Row("", Format("\\ql W = %.2lf cm³", AnchorValue(m_result, "flW")), "");
    // the lever arm of the flange force; without a force there is none to show
    roof_cells::Row("", Format("\\ql l{\\sub f} = %.2lf cm", AnchorValue(m_result, "fll")),
                    Format("\\ql e = %s cm", Num(Ratio(flM, flV), 2).c_str()));
    roof_cells::Row("", Format("\\ql M = %.2lf kNcm", flM), "");
    roof_cells::Row("", Format("\\ql {\\f2 s} = %.3lf N/mm²", AnchorValue(m_set, "flS")), "");
    roof_cells::Row("", TF("\\ql rel. {\\f2 s} = %.3lf %s 1.00", rS, roof_cells::Compared(rS).c_str()), "");
    EmptyCells(4);
    roof_cells::Row(roof_cells::Label("Schub Pfettenflansch"),
                    Format("\\ql A = %.2lf cm²", m_w.Member(0).b.GetValue() * tf), "");
    roof_cells::Row("", Format("\\ql {\\f2 t} = %.3lf N/mm²", AnchorValue(m_set, "flT")), "");
    // The last row is written without Row and ends after its second cell; Bearing closes the table
    // right after this.
    Cell("");
    Cell(TF("\\ql rel. {\\f2 t} = %.3lf %s 1.00", rT, roof_cells::Compared(rT).c_str()));
}

// Reads one force of a load case. A load case below 1, a missing key, a missing load element or a
// value that is not finite all give 0, so the table prints 0.00 in those cases.
double CRoofAnchorageSection::LoadValue(long loadCase, const char* nativeKey, const char* flatKey) const {
    const char* key = m_w.IsNative() ? nativeKey : flatKey;
    if (key == nullptr || loadCase < 1) return 0;
    // A native item holds its load cases directly below its input item, whereas the roof module
    // keeps them in the separate loads element.
    const ZVHANDLE loads = m_w.IsNative() ? m_item : m_w.LoadsElement();
    // Load cases count from 1 but their elements from 0: case 3 is read from "lasten_2". The
    // result sets are not shifted, see CaseSet, where case 3 is "LF_3".
    const ZVHANDLE lc = ZVDOM_FindFirstChild(loads, Format("lasten_%ld", loadCase - 1));
    const double v = lc != 0 ? ReadCDouble(lc, key).GetValue() : 0.0;
    return std::isfinite(v) ? v : 0.0;
}

// The side element of the result set of load case `loadCase` (from 1); the envelope's when
// that set is missing.
ZVHANDLE CRoofAnchorageSection::CaseSet(long loadCase) const {
    // Number 0 would name "LF_0", the envelope, so it is not looked up here and m_set is returned
    // instead. The fallback also applies when the set exists but lacks the child of this side.
    const ZVHANDLE lf = loadCase > 0 ? ZVDOM_FindFirstChild(m_result, Format("LF_%ld", loadCase)) : 0;
    const char* child = kAnchorSides[m_side].setChild;
    const ZVHANDLE set = child != nullptr && lf != 0 ? ZVDOM_FindFirstChild(lf, child) : lf;
    return set != 0 ? set : m_set;
}

// " (LF n)" naming the load case whose set the values come from; nothing for the envelope's.
std::string CRoofAnchorageSection::CaseLabel(long loadCase) const {
    // Compares the element actually used and not just the number, so a load case whose set is
    // missing gets no label: its stresses are then the envelope's.
    return loadCase > 0 && CaseSet(loadCase) != m_set ? Format(" (LF %ld)", loadCase) : std::string();
}

// The net section of the notched rafter: stress from N and M (EN 1995-1-1, 6.2.4) and shear
// (6.1.7), each for its governing load case, its values from that case's set beside its forces.
void CRoofAnchorageSection::NetSection() {
    const SAnchorageSide& s = kAnchorSides[m_side];
    // 9.
    const long stressCase = static_cast<long>(ZVDOM_GetInt(m_result, s.stressCase));
    const long shearCase = static_cast<long>(ZVDOM_GetInt(m_result, s.shearCase));
    // Stress and shear may govern in different load cases and must not be mixed. With 3 as stress
    // case and 5 as shear case, N and M come from "lasten_2" and their stresses from "LF_3", while
    // Q comes from "lasten_4" and its stress from "LF_5".
    const double n = LoadValue(stressCase, s.nativeN, s.flatN);
    const double m = LoadValue(stressCase, s.nativeM, s.flatM);
    const double q = LoadValue(shearCase, s.nativeQ, s.flatQ);
    const ZVHANDLE stressSet = CaseSet(stressCase), shearSet = CaseSet(shearCase);
    // 10.
    Paragraph(0, TF("\\ul %s:\\ul0", T(s.netHeading).c_str()));
    TableBegin({4.75, 4.75, 1.75, 4.75});
    RowFormat(0);
    // the anchor's width taken off: the screws of one cross-section (EN 1995-1-1, 5.2(4))
    if (ZVDOM_DoesAttributeExist(m_anchorResult, "bn")) {
        // The attribute "nQ" marks screws; with any other anchor the middle cell stays blank and
        // the label speaks of the net width.
        const bool screws = ZVDOM_DoesAttributeExist(m_anchorResult, "nQ");
        roof_cells::Row(
            roof_cells::Label(screws ? "Schrauben je Querschnitt" : "Nettobreite"),
            screws ? Format("\\ql n = %ld (5.2(4))", static_cast<long>(ZVDOM_GetInt(m_anchorResult, "nQ")))
                   : std::string("\\ql "),
            Format("\\ql b{\\sub n} = %.2lf cm", AnchorValue(m_anchorResult, "bn")));
    }
    roof_cells::Row(roof_cells::Label("Nettoquerschnittswerte"),
                    Format("\\ql h{\\sub n} = %.1lf cm", AnchorValue(stressSet, "v39")),
                    Format("\\ql A{\\sub n} = %.2lf cm²", AnchorValue(stressSet, "v40")));
    roof_cells::Row("", "", Format("\\ql W{\\sub n} = %.2lf cm³", AnchorValue(stressSet, "v42")));
    EmptyCells(4);
    // Stress and utilisation of the shear check have to come from the same set, because the
    // strength printed below is their quotient: 0.90 N/mm² at a utilisation of 0.60 gives 1.50
    // N/mm².
    const double relSigma = AnchorValue(stressSet, "v46"), tau = AnchorValue(shearSet, "v45"),
                 relTau = AnchorValue(shearSet, "v47");
    roof_cells::Row(roof_cells::Label("Spannung aus N und M"),
                    Format("\\ql N{\\sub d} = %.2lf kN", n) + CaseLabel(stressCase),
                    Format("\\ql {\\f2 s}{\\sub m,d} = %.3lf N/mm²", AnchorValue(stressSet, "v44")));
    roof_cells::Row("", Format("\\ql M{\\sub d} = %.2lf kNm", m),
                    TF("\\ql rel. {\\f2 s}{\\sub m,d} = %.3lf %s 1.00", relSigma,
                       roof_cells::Compared(relSigma).c_str()));
    EmptyCells(4);
    roof_cells::Row(roof_cells::Label("Schubspannung"),
                    Format("\\ql Q{\\sub d} = %.2lf kN", q) + CaseLabel(shearCase),
                    Format("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", tau));
    // the shear strength back from stress and utilisation, k_v · f_v,d of the notch (EN 1995-1-1,
    // 6.5.2); none to show without a utilisation
    roof_cells::Row("", "",
                    Format("\\ql k{\\sub v} · f{\\sub v,d} = %s N/mm²", Num(Ratio(tau, relTau), 3).c_str()));
    roof_cells::Row(
        "", "",
        TF("\\ql rel. {\\f2 t}{\\sub v,d} = %.3lf %s 1.00", relTau, roof_cells::Compared(relTau).c_str()));
    TableEnd();
    // Takes the stress case's set, since the strengths belong to the check from N and M. It stands
    // after TableEnd because its lines are not part of the table.
    NetSectionStrengths(stressSet);
    ExceededSentence(T("die Auslastung des Nettoquerschnitts infolge N und M"), relSigma);
    ExceededSentence(T("die Auslastung des Nettoquerschnitts infolge Schub"), relTau);
}

// What rel. σ_m,d of the net section is made of: eq. 6.17 in tension, 6.2 and 6.19 in compression,
// with the axial stress and each design strength from k_mod, k_h, the characteristic value and γ_M.
void CRoofAnchorageSection::NetSectionStrengths(ZVHANDLE set) {
    // Only collects the stored parts for the shared printing function; stresses and strengths are
    // not worked out again here, so they agree with the utilisation in the table.
    SNetStrengths n;
    n.sigmaN = AnchorValue(set, "NetSigmaN");
    n.kmod = AnchorValue(set, "NetKmod");
    n.gammaM = AnchorValue(set, "NetGammaM");
    n.khT = AnchorValue(set, "NetKhT");
    n.khM = AnchorValue(set, "NetKhM");
    n.ft0k = AnchorValue(set, "NetFt0k");
    n.fc0k = AnchorValue(set, "NetFc0k");
    n.fmk = AnchorValue(set, "NetFmk");
    n.ft0d = AnchorValue(set, "NetFt0d");
    n.fc0d = AnchorValue(set, "NetFc0d");
    n.fmd = AnchorValue(set, "NetFmd");
    NetSectionStrengthLines("", n);
}

// Chooses one of four ways: no verification wanted, a constructive anchor, screws, or nails and
// formed parts. Only the last can return true, and Write goes on to Tension only then.
bool CRoofAnchorageSection::Anchorage() {
    // 11.
    CFormedPartChoice choice;
    choice.ReadData(m_item, kAnchorSides[m_side].anchorInput);
    // Kept as a member because the branch below, PartTable and FormedPart all read it; it has to
    // be set before any of them runs.
    m_art = ZVDOM_GetString(m_anchorInput, "Art");
    const bool constructive = ZVDOM_GetInt(m_anchorResult, "konst") != 0;
    // 12.
    if (!choice.nach) {
        // Without a verification the reader is told what must be anchored. "v11" stands for
        // vertical uplift and "v12" for horizontal tension; when neither is set, nothing is
        // printed.
        const bool v = ZVDOM_GetInt(m_set, "v11") != 0, h = ZVDOM_GetInt(m_set, "v12") != 0;
        const char* text = nullptr;
        if (v && h)
            text =
                "Der Sparren ist zur Aufnahme der abhebenden Auflagerkräfte (horizontal und vertikal) zu "
                "verankern.";
        else if (v)
            text = "Der Sparren ist zur Aufnahme der abhebenden vertikalen Auflagerkräfte zu verankern.";
        else if (h)
            text = "Der Sparren ist zur Aufnahme der horizontalen Zugkräfte zu verankern.";
        if (text) {
            EmptyParagraphs(1);
            Paragraph(0, T(text));
        }
        return false;
    }
    // 13.
    EmptyParagraphs(1);
    // A constructive anchor gets one sentence and no resistances, so this test comes before the
    // anchor's kind is looked at.
    if (constructive) {
        Paragraph(0, T(kAnchorSides[m_side].constructive));
        return false;
    }
    // 14.
    if (m_art == kAnchorScrews) {
        // Screws print their own verdict and end the anchorage here, so the tension check
        // perpendicular to the grain does not follow; Screws closes with a sentence saying so.
        Screws();
        return false;
    }
    // 15.-17.
    return FormedPart();
}

void CRoofAnchorageSection::Screws() {
    const ZVHANDLE r = m_anchorResult;
    const std::string screws = T(kAnchorScrews);
    Paragraph(0, TF("%s %s:", T(kAnchorSides[m_side].anchorHeading).c_str(), screws.c_str()));
    Paragraph(0, TF("\\ql %s %s %s %s je Auflager", PlainText(ZVDOM_GetString(r, "Anz1")).c_str(),
                    T("Stk.").c_str(), PlainText(ZVDOM_GetString(r, "Herst")).c_str(),
                    PlainText(ZVDOM_GetString(r, "Typ")).c_str()));
    const double rRdv = AnchorValue(r, "rRdv");
    // The remark appears only when the number reached the user's maximum and the combined
    // utilisation is still above 1.0, that is, when more screws might have helped. "Anz1" is
    // printed as text above and read as a number here, cut to a whole one for the comparison.
    if (std::trunc(AnchorValue(r, "Anz1")) == static_cast<double>(ZVDOM_GetInt(m_anchorInput, "max")) &&
        AnchorAbove(rRdv))
        Paragraph(0, T("(Die durch den Anwender vorgegebene Höchstzahl wurde erreicht.)"));
    // where the screws sit and which way they run, as the picture draws them
    Paragraph(0, T("Anordnung: rechtwinklig zur Sparrenachse von der Sparrenoberseite über der Pfette durch "
                   "den Sparren unter der Ausklinkung in die Pfette (siehe Skizze), rechtwinklig zur Faser "
                   "beider Hölzer."));
    EmptyParagraphs(1);
    ScrewModes();
    TableBegin({14.75});
    RowFormat(0);
    Cell(
        roof_cells::Label("Mit den Beispielwerten der Schrauben (keine Zulassung eines Herstellers) ergibt "
                          "sich je Auflager"));
    TableEnd();
    // axial (EN 1995-1-1, 8.7.2) and lateral (8.2) resistance of the screws, and their
    // combination (8.7.3)
    TableBegin({4.75, 5.0, 5.0});
    RowFormat(0);
    struct SScrewRow {
        const char* index;
        const char* sub;
    };
    // Counts the directions that carry a force, because a combination makes sense only when both
    // the axial and the lateral row were written.
    int written = 0;
    for (const SScrewRow& row : {SScrewRow{"0", "ax"}, SScrewRow{"1", "la"}}) {
        const double fd = AnchorValue(r, std::string("Fd") + row.index);
        // A direction without force gets no row, so the table can hold one row, two or none.
        if (fd == 0) continue;
        ++written;
        Cell(Format("\\ql F{\\sub %s,d} = %.2lf kN", row.sub, fd));
        Cell(Format("\\ql R{\\sub %s,d} = %.2lf kN", row.sub, AnchorValue(r, std::string("Rd") + row.index)));
        Cell(Format("rel. R{\\sub %s,d} = %.3lf", row.sub, AnchorValue(r, std::string("rRd") + row.index)));
    }
    // A stored -1 means that there is no combined value; the small tolerance compares it as a
    // floating-point number.
    if (written == 2 && std::fabs(rRdv + 1.0) > 0.0001) {
        Cell(roof_cells::Label("Überlagerung"));
        EmptyCells(1);
        Cell(TF("%s R{\\sub d,v} = %.3lf", T("rel.").c_str(), rRdv));
    }
    TableEnd();
    // The same condition as for the table row, so the formula never stands without its value.
    // Utilisations of 0.6 axial and 0.5 lateral combine to 0.36 + 0.25 = 0.61.
    if (written == 2 && std::fabs(rRdv + 1.0) > 0.0001)
        Paragraph(0, T("Überlagerung nach EN 1995-1-1, Gl. 8.28: (F{\\sub ax,d}/R{\\sub ax,d})² + "
                       "(F{\\sub la,d}/R{\\sub la,d})² {\\f2 \xC2\xA3} 1"));
    EmptyParagraphs(1);
    // the axial utilisation decides as much as the lateral one
    if (AnchorAbove(AnchorValue(r, "rRd0")) || AnchorAbove(AnchorValue(r, "rRd1")) ||
        AnchorAbove(AnchorValue(r, "rRd2")) || AnchorAbove(rRdv)) {
        // Reached when one utilisation is above 1.0 or not a number. Direction 2 is tested too
        // although the table has no row for it, and the -1 of a missing combination does not
        // trigger it.
        Paragraph(0, TF("\\b %s", TF("Die Verankerung mit %s ist nicht möglich.", screws.c_str()).c_str()));
        EmptyParagraphs(1);
    }
    // tension perpendicular to the grain from the screws' pull is left out (docs/limits.md)
    Paragraph(0, T("Der Querzug in Pfette und Sparren infolge der Schrauben wird nicht nachgewiesen."));
}

// One screw's axial modes (EN 1995-1-1, 8.7.2), the one that governs, its design value and the
// group's effective number along the shanks (8.7.2(8)); the lateral resistance per screw.
void CRoofAnchorageSection::ScrewModes() {
    const ZVHANDLE r = m_anchorResult;
    // Characteristic values of the three ways one screw can fail axially: withdrawal from the
    // purlin, the head pulling through the rafter, and the steel in tension.
    const double withdrawal = AnchorValue(r, "RkAx"), head = AnchorValue(r, "RkHead"),
                 steel = AnchorValue(r, "RkSteel");
    const double kmod = AnchorValue(r, "kmod"), gammaM = AnchorValue(r, "gM"),
                 gammaM2 = AnchorValue(r, "gM2");
    const double nef = AnchorValue(r, "nef");
    const long n = static_cast<long>(ZVDOM_GetInt(r, "Anz1"));
    // the design value per screw and the mode it is of, as the calculation took them
    static const char* const kModes[] = {"Ausziehen", "Kopfdurchziehen", "Zugtragfähigkeit der Schraube"};
    // The stored mode is an index into the names above, so their order must match the numbers the
    // calculation writes. Clamping keeps a damaged number inside the table: 7 would name the
    // steel.
    const char* governs = kModes[std::clamp<std::int64_t>(ZVDOM_GetInt(r, "RaxMode"), 0, 2)];
    TableBegin({14.75});
    RowFormat(0);
    Cell(roof_cells::Label("Je Schraube (EN 1995-1-1, 8.7.2)"));
    TableEnd();
    TableBegin({7.25, 4.25, 3.25});
    RowFormat(0);
    // Writes one full row of the three-column table; a row without a remark still passes an empty
    // text, or the following cells would shift.
    const auto row = [](const char* label, const std::string& value, const std::string& extra) {
        Cell(TF("\\ql %s:", T(label).c_str()));
        Cell(value);
        Cell(extra);
    };
    row("Ausziehen aus der Pfette (Gl. 8.38)", Format("\\ql F{\\sub ax,k} = %.2lf kN", withdrawal),
        Format("\\ql l{\\sub ef} = %.1lf cm", AnchorValue(r, "lef")));
    // A head value of 0 prints dashes, so that it does not read as a resistance of 0.00 kN.
    row("Kopfdurchziehen im Sparren (Gl. 8.40b)",
        head > 0 ? Format("\\ql F{\\sub head,k} = %.2lf kN", head) : std::string("\\ql --"), "");
    row("Zugtragfähigkeit der Schraube (Gl. 8.40c)", Format("\\ql F{\\sub tens,k} = %.2lf kN", steel), "");
    row("maßgebend", TF("\\ql %s", T(governs).c_str()), "");
    row("Beiwerte", Format("\\ql k{\\sub mod} = %.2lf, {\\f2 g}{\\sub M} = %.2lf", kmod, gammaM),
        Format("\\ql {\\f2 g}{\\sub M2} = %.2lf", gammaM2));
    row("Bemessungswert je Schraube", Format("\\ql R{\\sub ax,d,1} = %.3lf kN", AnchorValue(r, "Raxd1")), "");
    // The group's axial resistance grows more slowly than the number of screws: four count as 4 to
    // the power 0.9 = 3.482, so 2.5 kN per screw make about 8.71 kN and not 10.
    row("Wirksame Anzahl (8.7.2(8))", Format("\\ql n = %ld, n{\\sub ef} = n{\\super 0.9} = %.3lf", n, nef),
        Format("\\ql n{\\sub ef} · R{\\sub ax,d,1} = %.2lf kN", AnchorValue(r, "Rd0")));
    // "Rd1" is the lateral resistance of the whole group and is divided back to one screw: 12 kN
    // with four screws gives 3 kN. The test on n prevents a division by zero, and without a
    // lateral force the row is omitted as in the table of Screws.
    if (n > 0 && AnchorValue(r, "Fd1") != 0)
        row("Abscheren je Schraube (8.2)",
            Format("\\ql R{\\sub la,d,1} = %.3lf kN", AnchorValue(r, "Rd1") / static_cast<double>(n)),
            Format("\\ql n · R{\\sub la,d,1} = %.2lf kN", AnchorValue(r, "Rd1")));
    TableEnd();
    Paragraph(0,
              "R{\\sub ax,d,1} = min(k{\\sub mod} min(F{\\sub ax,k}; F{\\sub head,k}) / {\\f2 g}{\\sub M}; "
              "F{\\sub tens,k} / {\\f2 g}{\\sub M2})");
    EmptyParagraphs(1);
}

// The anchor's kind, maker, series, type and fasteners.
void CRoofAnchorageSection::PartTable(bool nails, bool hor) {
    // Names and counts from the result go through PlainText before they enter the RTF text, while
    // the fixed German words go through T.
    const ZVHANDLE r = m_anchorResult;
    const std::string herst = PlainText(ZVDOM_GetString(r, "Herst")),
                      typ = PlainText(ZVDOM_GetString(r, "Typ"));
    const std::string anz1 = PlainText(ZVDOM_GetString(r, "Anz1")),
                      vm2 = PlainText(ZVDOM_GetString(r, "VM2"));
    const std::string pieces = T("Stk.");
    Paragraph(0, TF("\\ul %s %s:\\ul0", T(kAnchorSides[m_side].anchorHeading).c_str(),
                    T(nails ? "Nägeln" : "Stahlformteilen").c_str()));
    TableBegin({4.75, 10.0});
    RowFormat(0);
    Cell(roof_cells::Label("Art"));
    // Nails and formed parts fill the same two-column table differently: nails give the maker a
    // row of its own and put the count before the type, formed parts join maker and kind and add
    // arrangement, fasteners and number per leg.
    if (nails) {
        Cell(TF("\\ql %s", T(m_art).c_str()));
        Cell(TF("\\ql %s", T("Hersteller:").c_str()));
        Cell(Format("\\ql %s", herst.c_str()));
    } else {
        Cell(Format("\\ql %s %s", herst.c_str(), T(m_art).c_str()));
    }
    Cell(roof_cells::Label("Reihe"));
    Cell("\\ql " + PlainText(ZVDOM_GetString(m_anchorInput, "Reihe")));
    Cell(roof_cells::Label("Typ"));
    if (nails) {
        Cell(Format("\\ql %s x %s", anz1.c_str(), typ.c_str()));
    } else {
        Cell(TF("\\ql %s, %s", typ.c_str(), T("zwei Stück je Auflager").c_str()));
        Cell(TF("\\ql %s", T("Anordnung der Anker").c_str()));
        Cell(TF("\\ql %s", T(hor ? "horizontal" : "vertikal").c_str()));
        const std::string vm1 = PlainText(ZVDOM_GetString(r, "VM1")),
                          anz2 = PlainText(ZVDOM_GetString(r, "Anz2"));
        // A second fastener without pieces is none; one like the first is named once.
        const bool second = !vm2.empty() && !NoPieces(anz2);
        Cell(roof_cells::Label("Verbindungsmittel"));
        Cell(!second || vm2 == vm1 ? Format("\\ql %s %s", herst.c_str(), vm1.c_str())
                                   : Format("\\ql %s %s + %s", herst.c_str(), vm1.c_str(), vm2.c_str()));
        // The counts stay separate even when the fastener was named once: equal names with 4 and 2
        // pieces print one name and "4 Stk. + 2 Stk.". With a second count of "0" only the first
        // is shown.
        Cell(roof_cells::Label("Anzahl pro Schenkel"));
        Cell(!second
                 ? Format("\\ql %s %s", anz1.c_str(), pieces.c_str())
                 : Format("\\ql %s %s + %s %s", anz1.c_str(), pieces.c_str(), anz2.c_str(), pieces.c_str()));
    }
    EmptyCells(2);
    TableEnd();
}

// Prints the anchor, its resistances and the verdict. False means that a sentence has already
// declared the anchorage impossible, and Tension is then skipped; true lets it follow.
bool CRoofAnchorageSection::FormedPart() {
    const ZVHANDLE r = m_anchorResult;
    const bool nails = m_art == kAnchorNails;
    const bool hor = ZVDOM_GetInt(m_anchorInput, "hor") != 0;
    // 15.
    PartTable(nails, hor);
    TableBegin({14.75});
    RowFormat(0);
    // Values a catalogue marks as no maker's approval are not said to follow one.
    bool approved = true;
    // The limit of 100 keeps a damaged count from running the loop for a very long time; the
    // printing of the notes below uses the same limit.
    const std::int64_t noteCount = std::min<std::int64_t>(ZVDOM_GetInt(m_result, "NumberOfNotes"), 100);
    // A single note containing the phrase is enough to drop the reference to an approval from the
    // heading, whatever the other notes say.
    for (std::int64_t i = 0; i < noteCount; ++i)
        approved = approved && std::string(ZVDOM_GetString(m_result, Format("Note%ld", static_cast<long>(i))))
                                       .find("keine Zulassung") == std::string::npos;
    Cell(roof_cells::Label(
        approved ? "Für die jeweils maßgebenden Kollektive ergibt sich gemäß Zulassung je Auflager"
                 : "Für die jeweils maßgebenden Kollektive ergibt sich je Auflager"));
    TableEnd();
    // The table function works on this object, and two values it returns decide the verdict
    // further down: whether a force met no resistance, and the largest utilisation.
    const CFormedPartChoice result = AnchorResult(r);
    SResistanceTableRules rules;
    rules.anyForce = true;
    rules.dashUnresisted = true;
    rules.superpositionRows = 0;
    rules.superpositionTolerance = 0.001;
    rules.superpositionLabel = "\\qc %s:";
    const SResistanceTableResult table = RtfFormedPartResistances(result, rules);
    // The resistances are one anchor's (the catalogue's formula for one part), the forces the
    // whole support's: the second anchor of the pair is not counted, and the table says so.
    if (!nails)
        Paragraph(0, T("F{\\sub d}: Kraft des Auflagers; R{\\sub k}, R{\\sub d}: Widerstand eines Ankers, "
                       "der zweite Anker des Auflagers ist nicht angesetzt."));
    // For nails, the same remark as for screws: the user's maximum is reached and the combined
    // utilisation is still above 1.0.
    if (nails &&
        std::trunc(AnchorValue(r, "Anz1")) == static_cast<double>(ZVDOM_GetInt(m_anchorInput, "max")) &&
        AnchorAbove(result.rRdv))
        Paragraph(0, T("(Die durch den Anwender vorgegebene Höchstzahl an Nägeln wurde erreicht.)"));
    EmptyParagraphs(1);
    const std::int64_t notes = std::min<std::int64_t>(ZVDOM_GetInt(m_result, "NumberOfNotes"), 100);
    for (std::int64_t i = 0; i < notes; ++i)
        Paragraph(0, PlainText(ZVDOM_GetString(m_result, Format("Note%ld", static_cast<long>(i)))));
    // 16. the superposition decides as much as each direction
    if (table.unresisted) {
        // Tested before the utilisation because a direction that the anchor cannot resist rules it
        // out whatever the other directions give.
        Paragraph(
            0, TF("\\b Die Verankerung mit %sn ist nicht möglich, da die vorhandenen Kraftrichtungen nicht "
                  "aufgenommen werden können.",
                  T(m_art).c_str()));
        return false;
    }
    if (AnchorAbove(table.largest)) {
        // The direction of the anchors is named only for formed parts on a purlin that is not
        // steel, the other cases share the shorter sentence.
        if (!m_steelPurlin && !nails)
            Paragraph(0, TF("\\b Die Verankerung mit %s %sn ist nicht möglich.",
                            T(hor ? "horizontalen" : "vertikalen").c_str(), T(m_art).c_str()));
        else
            Paragraph(0, TF("\\b Die Verankerung mit %sn ist nicht möglich.", T(m_art).c_str()));
        EmptyParagraphs(1);
        return false;
    }
    // 17.
    if (m_art == "Sparrenpfettenanker") {
        Paragraph(0,
                  T("Die Nägel sind an den äußeren Enden anzuordnen, jedoch ein Nagel pro Schenkel mit einem "
                    "Mindestabstand von 28mm nahe der Fuge."));
        EmptyParagraphs(1);
    }
    return true;
}

// Tension perpendicular to the grain of purlin and rafter from the anchor's pull (EN 1995-1-1,
// 8.1.4); true when the purlin's utilisation exceeds 1.0.
bool CRoofAnchorageSection::Tension() {
    // The values lie in the child "QZ" of the governing set: keys ending in H belong to the
    // purlin, those ending in N to the rafter.
    const ZVHANDLE qz = ZVDOM_FindFirstChild(m_set, "QZ");
    const bool noPurlin = ZVDOM_GetInt(qz, "kein_H") != 0, noRafter = ZVDOM_GetInt(qz, "kein_N") != 0;
    // The heading is left out when neither member needs the check; the sentences saying so are
    // still printed.
    if (!(noPurlin && noRafter))
        Paragraph(0, TF("\\ul %s:\\ul0", T("Nachweis des Querzuges infolge der Verankerung").c_str()));
    // Records the purlin's need alone. A rafter that needs reinforcement is dealt with completely
    // below and does not change the result.
    bool reinforce = false;
    if (!m_steelPurlin) {
        if (noPurlin) {
            Paragraph(0, T("Für die Pfette ist kein Querzugnachweis erforderlich."));
        } else {
            const double rel = AnchorValue(qz, "rel_R90d_H");
            AnchorTensionTable("Querzug Pfette", AnchorValue(qz, "Ft90d_H"), AnchorValue(qz, "R90d_H"), rel);
            // For a ridge side the need is only returned here, without text, so the caller has to
            // act on it; the notched support prints the purlin's forces itself.
            reinforce = AnchorAbove(rel);
            // the ridge point writes the forces of both rafters together
            if (reinforce && m_side == 0) {
                Paragraph(
                    0, T("Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte "
                         "zu bemessen ist:"));
                AnchorReinforcementForces(qz, "Ft90d_H_V%i");
            }
        }
    }
    const SAnchorageSide& s = kAnchorSides[m_side];
    if (noRafter) {
        // Reached for a steel purlin too, since the steel test above skips the purlin's part only.
        Paragraph(0, T(s.noRafterTension));
    } else {
        const double rel = AnchorValue(qz, "rel_R90d_N");
        AnchorTensionTable("Querzug Sparren", AnchorValue(qz, "Ft90d_N"), AnchorValue(qz, "R90d_N"), rel);
        if (AnchorAbove(rel)) {
            Paragraph(0, T(s.rafterReinforcement));
            AnchorReinforcementForces(qz, "Ft90d_N_V%i");
        }
    }
    return reinforce;
}

void CRoofAnchorageSection::Torsion() {
    // The first index is the duration class from 0 to 5, the second selects one of the two extreme
    // moments, so "MT2_1" is the second one of the class "mittel".
    const auto moment = [&](int i, int j) { return AnchorValue(m_result, Format("MT%i_%i", i, j)); };
    bool any = false;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j) any = any || std::fabs(moment(i, j)) > 0.001;
    // When no moment exceeds 0.001 kNm in size, neither the spacing nor the introductory sentence
    // is written.
    if (!any) return;
    EmptyParagraphs(1);
    Paragraph(0, T("Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparren) "
                   "nachzuweisen:"));
    // Per class the largest and the smallest moment over its load cases; a class whose load
    // cases give one moment shows it once.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < (moment(i, 0) == moment(i, 1) ? 1 : 2); ++j)
            if (std::fabs(moment(i, j)) > 0.001)
                Paragraph(
                    0, TF("M{\\sub t, d} = %.3lf kNm, KLED = %s", moment(i, j), CRoofDocument::ClassName(i)));
}

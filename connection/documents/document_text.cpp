#include "connection/documents/document_text.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "connection/calc/load_case_children.h"
#include "connection/design/rtf_cells.h"
#include "framework/helpers/format_signature.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"

namespace conndoc {

std::string T(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_zarn", "TimberRTF", text);
}

std::string SafeTranslatedFormat(const char* format) {
    return FittingTranslation(format, T(format));
}

std::string Num(double value, int decimals) {
    if (!std::isfinite(value)) return "-";
    return Format("%.*lf", decimals, value);
}

double Ratio(double a, double b) {
    if (b != 0) return a / b;
    return a == 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

int BoundedLoadCaseCount(int count) {
    return std::clamp(count, 0, kMaxLoadCases);
}

void OmittedLoadCasesNote(int shown) {
    Paragraph(0, TF("\\ql \\cf6 Weitere Lastfälle nach Lastfall %i werden nicht ausgegeben.", shown));
}

namespace {

// Every value of the element as it is stored.
std::vector<std::pair<std::string, std::string>> StoredValues(ZVHANDLE element) {
    std::vector<std::pair<std::string, std::string>> values;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        values.emplace_back(ZVDOM_GetAttrNameByHandle(a), ZVDOM_GetStringByHandle(a));
    return values;
}

}  // namespace

int GoverningLoadCaseOf(ZVHANDLE resultBase, const std::vector<std::string>& children) {
    const ZVHANDLE zero = ZVDOM_FindFirstChild(resultBase, "LF_0");
    if (zero == 0 || children.empty()) return 0;
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(resultBase, "maxLF")));
    for (int n = 1; n <= count; ++n) {
        const ZVHANDLE set = ZVDOM_FindFirstChild(resultBase, Format("LF_%d", n));
        bool same = set != 0;
        int compared = 0;
        for (const std::string& child : children) {
            // an empty name: the set's own values
            const ZVHANDLE a = child.empty() ? zero : ZVDOM_FindFirstChild(zero, child);
            const ZVHANDLE b = child.empty() ? set : ZVDOM_FindFirstChild(set, child);
            if (a == 0 && b == 0) continue;  // a group the connection does not have
            same = same && a != 0 && b != 0 && StoredValues(a) == StoredValues(b);
            if (!same) break;
            ++compared;
        }
        if (same && compared > 0) return n;
    }
    return 0;
}

void GoverningLoadCaseNote(ZVHANDLE resultBase, const std::vector<std::string>& children) {
    const int n = GoverningLoadCaseOf(resultBase, children);
    if (n <= 0) return;
    Paragraph(0, TF("%s: %i", T("Maßgebender Lastfall").c_str(), n));
    EmptyParagraphs(1);
}

void LargestPerCheckTable(ZVHANDLE resultBase, int count, const std::vector<SCheckOfSets>& checks) {
    if (count < 1) return;
    Paragraph(0, TF("%s:", T("Größte Auslastung je Nachweis über alle Lastfälle").c_str()));
    TableBegin({7.5, 2.0, 2.0});
    RowFormat(0);
    for (const SCheckOfSets& c : checks) {
        const SLargestValue largest = LargestOverLoadCases(resultBase, count, c.child, c.key);
        Cell(Format("\\ql %s:", c.label.c_str()));
        Cell(TF("\\ql %s %i", T("Lastfall").c_str(),
                static_cast<int>(std::max<std::int64_t>(largest.loadCase, 1))));
        Cell(Format(largest.value > 1.0 ? "\\qc \\cf6 %.3lf" : "\\qc %.3lf", largest.value));
    }
    TableEnd();
    EmptyParagraphs(1);
}

std::string PlainText(const std::string& text) {
    return rtfcells::PlainText(text);
}

void Paragraph(int level, const std::string& text) {
    rtfcells::Paragraph(level, text);
}

void EmptyParagraphs(int n) {
    for (int i = 0; i < n; ++i) rtfcells::Paragraph(0, "");
}

void Cell(const std::string& text) {
    rtfcells::Text(text);
}

void EmptyCells(int n) {
    for (int i = 0; i < n; ++i) rtfcells::Text("");
}

void NumberCell(const std::string& format, double value) {
    rtfcells::Number(format, value);
}

void TableBegin(const std::vector<double>& widthsCm) {
    rtfcells::TableBegin(widthsCm);
}

void MaterialsHeading(const std::string& title, const std::string& note) {
    Paragraph(-3, TF("%s:", T(title).c_str()));
    if (note.empty()) return;
    Paragraph(0, T(note));
    EmptyParagraphs(1);
}

const char* ExceededCheckName(const char* key) {
    const std::string k = key;
    if (k == "relF") return "die Auslastung der Verbindungsmittel";
    if (k == "rel_Sigma1") return "die Auslastung des Blechs infolge Normalspannung";
    if (k == "rel_Schub1") return "die Auslastung des Blechs infolge Schub";
    if (k == "rel_Sigma0") return "die Auslastung des Holzes infolge Normalspannung";
    if (k == "rel_Schub0") return "die Auslastung des Holzes infolge Schub";
    return "die Auslastung";
}

void FastenerResistanceLines(ZVHANDLE group, int norm) {
    const auto value = [group](const char* key) { return ZVDOM_GetDouble(group, key); };
    if (ZVDOM_DoesAttributeExist(group, "AnzF") && ZVDOM_DoesAttributeExist(group, "AnzEffF"))
        Paragraph(
            0,
            TF("n{\\sub ef} = n{\\sub ef,1} \\'b7 n{\\sub ef,2} = %.2lf \\'b7 %.2lf = %.2lf (%s n = %i \\'b7 "
               "%i)",
               value("AnzEffF"), value("AnzEffS"), value("AnzEffF") * value("AnzEffS"), T("aus").c_str(),
               static_cast<int>(ZVDOM_GetInt(group, "AnzF")), static_cast<int>(ZVDOM_GetInt(group, "AnzS"))));
    if (norm == 0 || !ZVDOM_DoesAttributeExist(group, "FvRk")) return;
    Paragraph(
        0, TF("R{\\sub d} = k{\\sub mod} F{\\sub v,Rk} / {\\f2 g}{\\sub M} = %.2lf \\'b7 %.2lf / %.2lf = "
              "%.2lf kN (%s %s, %s {\\f2 D}F{\\sub v,Rk} = %.2lf kN)",
              value("kmod"), value("FvRk"), value("gammaM"), value("Rd"), T("Versagensmechanismus").c_str(),
              PlainText(ZVDOM_GetString(group, "Versagen")).c_str(), T("darin Seileffekt").c_str(),
              value("FvRk_Seil")));
}

void NetSectionStrengthLines(const std::string& lead, const SNetStrengths& s) {
    if (!(s.kmod > 0 && s.gammaM > 0)) return;
    const std::string eq = T("Gl.");
    if (s.sigmaN >= 0) {
        Paragraph(0, lead + TF("rel. {\\f2 s} = {\\f2 s}{\\sub t,0,d} / f{\\sub t,0,d} + {\\f2 s}{\\sub m,d} "
                               "/ f{\\sub m,d} "
                               "(EN 1995-1-1, %s 6.17), {\\f2 s}{\\sub t,0,d} = %.3lf N/mm²",
                               eq.c_str(), s.sigmaN));
        const bool kte = s.kte != 1;
        Paragraph(
            0,
            lead + Format("f{\\sub t,0,d} = k{\\sub mod} k{\\sub h}%s f{\\sub t,0,k} / {\\f2 g}{\\sub M} = "
                          "%.2lf \\'b7 %.3lf%s \\'b7 %.2lf / %.2lf = %.3lf N/mm²",
                          kte ? " k{\\sub te}" : "", s.kmod, s.khT,
                          kte ? Format(" \\'b7 %.3lf", s.kte).c_str() : "", s.ft0k, s.gammaM, s.ft0d));
    } else {
        Paragraph(
            0,
            lead +
                TF("rel. {\\f2 s} = max({\\f2 s}{\\sub c,0,d} / f{\\sub c,0,d}; ({\\f2 s}{\\sub c,0,d} / "
                   "f{\\sub c,0,d})\\'b2 + {\\f2 s}{\\sub m,d} / f{\\sub m,d}) (EN 1995-1-1, %s 6.2, 6.19), "
                   "{\\f2 s}{\\sub c,0,d} = %.3lf N/mm²",
                   eq.c_str(), -s.sigmaN));
        Paragraph(
            0,
            lead +
                Format(
                    "f{\\sub c,0,d} = k{\\sub mod} f{\\sub c,0,k} / {\\f2 g}{\\sub M} = %.2lf \\'b7 %.2lf / "
                    "%.2lf = %.3lf N/mm²",
                    s.kmod, s.fc0k, s.gammaM, s.fc0d));
    }
    Paragraph(
        0,
        lead + Format("f{\\sub m,d} = k{\\sub mod} k{\\sub h} f{\\sub m,k} / {\\f2 g}{\\sub M} = %.2lf \\'b7 "
                      "%.3lf \\'b7 %.2lf / %.2lf = %.3lf N/mm² (k{\\sub h}: EN 1995-1-1, 3.2, 3.3)",
                      s.kmod, s.khM, s.fmk, s.gammaM, s.fmd));
}

std::string ReducedTensionNote(const std::string& subject, int norm, double factor) {
    const std::string clause = norm == 1 ? "DIN 1052 11.1.2" : "NA 8.1.6";
    const std::string what = subject.empty() ? std::string() : " für " + subject;
    if (!(factor > 0 && factor < 1))
        return "Die zulässige Zugspannung" + what + " wird in der Berechnung entsprechend " + clause +
               " abgemindert.";
    return Format(
        "Die zulässige Zugspannung%s wird in der Berechnung entsprechend %s auf das %.2lf-fache "
        "abgemindert.",
        what.c_str(), clause.c_str(), factor);
}

void SingleFastenerRatioLine(double force, int count, double nef, double rd, double ratio) {
    Paragraph(0, TF("%s: rel. F = F{\\sub d} \\'b7 n / (n{\\sub ef} \\'b7 R{\\sub d}) = %.2lf \\'b7 %i / "
                    "(%.2lf \\'b7 %.2lf) = %.3lf",
                    T("Das Moment verteilt sich auf die Hebelarme der Verbindungsmittel, nachgewiesen wird "
                      "das am stärksten beanspruchte")
                        .c_str(),
                    force, count, nef, rd, ratio));
}

void RowFormat(int format) {
    rtfcells::RowFormat(format);
}

void TableEnd() {
    RtfTableEnd();
}

}  // namespace conndoc

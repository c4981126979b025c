// Texts and cells of the connection documents: the translation of a document text, lines
// composed from translated formats (a translation whose conversions differ from the
// German format is not used, so a catalogue can never make a line read the wrong
// arguments), numbers that are not finite, and the RTF calls the writers make.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "connection/design/rtf_cells.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"

namespace conndoc {

// The translated document text (category "ZEV Ausgabe", section "mirbel_o_zarn", context
// "TimberRTF").
std::string T(const std::string& text);

// The translated format when it asks for the arguments of the German one, else the German
// format.
std::string SafeTranslatedFormat(const char* format);

// A line from a translated format with the arguments of the German format.
template <class... Args>
std::string TF(const char* format, Args... args) {
    const std::string chosen = SafeTranslatedFormat(format);
    return Format(chosen.c_str(), args...);
}

// A number with that many decimals (C locale), "-" when it is not finite.
std::string Num(double value, int decimals);

// a / b, and for a zero divisor 0 when a is 0 too, else infinity: a capacity of nothing
// that carries something is exceeded.
double Ratio(double a, double b);

// The load cases a document lists at most: a damaged count must not make the writer run
// for hours.
inline constexpr int kMaxLoadCases = 500;
// The count within 0 and kMaxLoadCases.
int BoundedLoadCaseCount(int count);
// The paragraph that tells the reader that the load cases after the shown ones are left out.
void OmittedLoadCasesNote(int shown);
// The load case whose results "LF_0" of the result base repeats (the governing case's
// set): the first "LF_n" whose children `children` hold the same values (an empty name the
// set's own values); 0 for none.
int GoverningLoadCaseOf(ZVHANDLE resultBase, const std::vector<std::string>& children);
// "Maßgebender Lastfall: n" above the results of the governing pass, when n is known.
void GoverningLoadCaseNote(ZVHANDLE resultBase, const std::vector<std::string>& children);
// A check of the table of largest values: its label, the child of the result set that holds it
// (empty: the set itself) and its key.
struct SCheckOfSets {
    std::string label;
    std::string child;
    const char* key;
};
// The governing pass prints one load case: each check's largest value over the load cases 1
// to `count` of the result base, with the case it occurs in, so that none is missing from the
// page (the values the host and the summary chart give).
void LargestPerCheckTable(ZVHANDLE resultBase, int count, const std::vector<SCheckOfSets>& checks);

// A text the user typed into the position (an annotation, a name) as RTF that shows it as
// typed: backslashes and braces escaped, so that no control word or group in it acts.
std::string PlainText(const std::string& text);

// --- the RTF library as the writers call it ---
void Paragraph(int level, const std::string& text);
void EmptyParagraphs(int n);
void Cell(const std::string& text);
void EmptyCells(int n);
void NumberCell(const std::string& format, double value);
void TableBegin(const std::vector<double>& widthsCm);
void RowFormat(int format);
void TableEnd();
// The table of material values and fasteners (rows in format 0), as the design base has it.
using rtfcells::MaterialTableBegin;
// The sentence that says a check exceeds its limit.
using rtfcells::ExceededSentence;
// The heading of the materials chapter ("Materialien" or "Material") and the note under it on
// the stresses the calculation reduces, with an empty paragraph after it; no note when empty.
void MaterialsHeading(const std::string& title, const std::string& note);
// The note that the calculation reduces the tensile strength of `subject` ("die Lasche", or
// empty for the member) under the German rules (DIN 1052 11.1.2, NA 8.1.6 of the annex) by the
// factor it took, as the result stored it; a result without it says no amount.
std::string ReducedTensionNote(const std::string& subject, int norm, double factor);

// The lines under a fastener table that say what its n_ef and R_d are made of: n_ef of the
// counts along and across the grain, R_d = k_mod F_v,Rk / γ_M with the failure mode and the rope
// effect's part inside F_v,Rk, as the group's result element `group` stored them (results stored
// before the parts were kept, and the old code's allowable loads, print none).
void FastenerResistanceLines(ZVHANDLE group, int norm);
// What the exceeded sentence calls the check of a fastener table's result key ("relF", the
// plates' "rel_Sigma1" and "rel_Schub1", the timber's "rel_Sigma0" and "rel_Schub0").
const char* ExceededCheckName(const char* key);

// What a timber net section's rel. σ (EN 1995-1-1, eq. 6.17 in tension, 6.2 and 6.19 in compression)
// was held against, as the calculation stored it: the axial stress σ_N (tension positive), k_mod,
// γ_M, the size factors k_h of tension and bending, the factor k_te on the tensile strength (1 where
// none), the characteristic strengths without k_h and the design strengths the check took.
struct SNetStrengths {
    double sigmaN = 0, kmod = 0, gammaM = 0, khT = 1, khM = 1, kte = 1;
    double ft0k = 0, fc0k = 0, fmk = 0, ft0d = 0, fc0d = 0, fmd = 0;
};
// The lines of the interaction and of each design strength it takes, each after `lead` ("Balken: "
// or empty); none without k_mod and γ_M (a result stored before they were kept).
void NetSectionStrengthLines(const std::string& lead, const SNetStrengths& s);

// The line under a fastener table whose F_d is the most loaded fastener's force under a moment:
// its ratio is F_d · n / (n_ef · R_d), not the group's F_d / (n_ef · R_d) the table reads as.
void SingleFastenerRatioLine(double force, int count, double nef, double rd, double ratio);

}  // namespace conndoc

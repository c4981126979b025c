// The load-combination generator of the suite. A session holds a design standard, the load
// cases and actions of one position and a set of check switches; Calc forms the
// combinations of actions by EN 1990 (fundamental, accidental, characteristic, frequent,
// quasi-permanent, equilibrium, STR/GEO, fire and seismic), with the partial factors and
// combination factors ψ of the chosen standard, and writes their rule texts
// ("1.35*(1)+1.50*(2)") and factor vectors. Two RTF protocols list the factors and the
// rules.
//
// Standards: "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC" (EN 1990 Annex A1
// recommended values), "EC_NAD" (German national annex), "EC_NAF" (recommended values on
// the 12-category list). Six load groups: permanent, variable, variable with alternative
// load cases, accidental, prestress, seismic.
//
// Every function takes the session handle first (except StartSession). Handles are
// positive, counted up and never reused; a closed or unknown handle does nothing and
// answers 0, "" or 0.0. Status results are 1 for success and 0 for failure. Strings are
// UTF-8, never null, and stay valid until the next call that changes the same item or
// the end of the session. Nothing throws across this interface.
//
// The rule-text parser at the end is shared with the engines that take combinations as
// rule texts.
//
// Not done: the "SIA 260:2003" ψ values and γ_G,inf are a simplified set that has not been
// checked against the standard; the geotechnical sets follow the German load cases LF1 to
// LF3; no other national annexes. This is not certified design software.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/export.h"

using TARVIK_HANDLE = std::int64_t;

// Sessions
ZEV_API TARVIK_HANDLE TARVIK_StartSession();
ZEV_API int TARVIK_CloseSession(TARVIK_HANDLE h);

// Standard, load groups and categories. SetNorm also switches every check off and leaves
// no load group current; variables and formed combinations stay.
ZEV_API int TARVIK_SetNorm(TARVIK_HANDLE h, const char* name);
ZEV_API int TARVIK_GetNumOfLastGruppen(TARVIK_HANDLE h);
ZEV_API const char* TARVIK_GetLastGruppe(TARVIK_HANDLE h, int group);
// -1 outside the list.
ZEV_API int TARVIK_GetLastGruppeType(TARVIK_HANDLE h, int group);
// The group of that exact name becomes current for the category calls; an unknown name
// leaves none current and answers 0.
ZEV_API int TARVIK_SetLastGruppe(TARVIK_HANDLE h, const char* name);
ZEV_API int TARVIK_GetNumOfLastKat(TARVIK_HANDLE h);
ZEV_API const char* TARVIK_GetLastKat(TARVIK_HANDLE h, int category);

// Input. ClearLFEW drops load cases, actions, formed combinations and check switches.
ZEV_API int TARVIK_ClearLFEW(TARVIK_HANDLE h);
// 1: every non-zero factor of a formed combination becomes 1.0.
ZEV_API int TARVIK_SetNoGammaPsi(TARVIK_HANDLE h, int flag);
// Load case lf (1 to 10000) belongs to the action; a second call for lf replaces the action.
ZEV_API int TARVIK_SetLastfall(TARVIK_HANDLE h, int lf, int action);
// The flag: permanent action (group 0) also with γ_G,inf; variable action (groups 1, 2)
// may also be absent. Categories are checked at Calc.
ZEV_API int TARVIK_DefEinw(TARVIK_HANDLE h, int action, int group, int category, int flag);
// "h" (height above sea level, SIA snow), "psi2_kran" (ψ2 of crane loads, "EC"),
// "GInfFactor" (multiplies γ_G,sup of the fundamental combination); other names are kept
// and listed in the factor protocol.
ZEV_API int TARVIK_SetVariable(TARVIK_HANDLE h, const char* name, double value);

// Checks ("Nachweise") of the standard, each forming one kind of combination.
ZEV_API int TARVIK_GetNumOfNachweise(TARVIK_HANDLE h);
ZEV_API int TARVIK_EnableNachweis(TARVIK_HANDLE h, int check, int on);
// The kind text of a check ("Ed", "Ed,A", …); "" outside the list.
ZEV_API const char* TARVIK_GetNachweisName(TARVIK_HANDLE h, int check);
// Limit of the combinations Calc forms; below 1 the default of 1000.
ZEV_API int TARVIK_SetMaxKombi(TARVIK_HANDLE h, int count);

// Forming and reading the combinations.
ZEV_API int TARVIK_Calc(TARVIK_HANDLE h);
ZEV_API int TARVIK_GetNumOfKombi(TARVIK_HANDLE h);
ZEV_API const char* TARVIK_GetKombiTypStr(TARVIK_HANDLE h, int index);
ZEV_API const char* TARVIK_GetKombiStr(TARVIK_HANDLE h, int index);
// m + 1 where m is the largest load case given to SetLastfall or named in a combination;
// 1 when there is none.
ZEV_API int TARVIK_GetNumOfFaktoren(TARVIK_HANDLE h);
// Writes GetNumOfFaktoren doubles: entry 0 is 1.0, entry n the factor of load case n.
ZEV_API int TARVIK_GetKombi(TARVIK_HANDLE h, int index, double* factors);

// Factors of the current standard and variables: ψ0, ψ1, ψ2 of a category (1, 1, 1 for
// groups without categories), and the favourable and unfavourable partial factor of a
// load group in the factor set of a combination kind (0 "Ed" … 15 "Ed,AE").
ZEV_API int TARVIK_GetPsi(TARVIK_HANDLE h, int group, int category, double out[3]);
ZEV_API int TARVIK_GetGamma(TARVIK_HANDLE h, int group, int set, double out[2]);

// Editing the formed list (for the rules protocol): new entries are empty; a rule text
// re-derives the factor vector, and one that does not parse gives a zero vector.
ZEV_API int TARVIK_SetNumOfKombi(TARVIK_HANDLE h, int count);
ZEV_API int TARVIK_SetKombiStr(TARVIK_HANDLE h, int index, const char* rule);
ZEV_API int TARVIK_SetKombiTypStr(TARVIK_HANDLE h, int index, const char* kind);

// Writes the factor protocol, the rules protocol or both (factors first) as RTF into the
// file, replacing it; (0, 0) writes nothing. 0 when nothing was written.
ZEV_API int TARVIK_Protokoll(TARVIK_HANDLE h, int factors, int rules, const char* file);

// --- Rule texts --------------------------------------------------------------------------
//
// Written form: terms "factor*(n)" in ascending load case n, non-zero factors only, the
// first without a sign unless negative, no blanks; factors with two decimals, up to four
// when needed ("1.35", "0.775", "1.1111").
//
// Grammar every reader accepts:
//   rule   = term { sign term }         blanks (space, tab) allowed between all tokens
//   term   = [sign] number "*" "(" loadcase ")"
//   number = digit {digit} ["." {digit}] [("e"|"E") [sign] digit {digit}]   ("." only)
//   loadcase = digit {digit}, 1 to 10000
// A load case named twice has its factors added; terms that add up to 0 are dropped.

inline constexpr int kTarvikMaxLoadCase = 10000;

struct TarvikRuleTerm {
    int loadCase = 0;
    double factor = 0.0;
    friend bool operator==(const TarvikRuleTerm&, const TarvikRuleTerm&) = default;
};

// true when the whole text follows the grammar; the terms then in ascending load case.
// Otherwise false, no terms, and a message with the character position in `error`.
ZEV_API bool TarvikParseRule(std::string_view text, std::vector<TarvikRuleTerm>& terms,
                             std::string* error = nullptr);
ZEV_API std::string TarvikFormatRule(const std::vector<TarvikRuleTerm>& terms);
// A factor as the rule texts write it (rounded to four decimals).
ZEV_API std::string TarvikFormatFactor(double factor);

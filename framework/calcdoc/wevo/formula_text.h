// The small text classifiers with which a formula line is split into a variable name, an
// expression and a result place, and the names of the Greek letters that the Symbol font
// shows for Latin letters (so that σ typed as the Symbol letter s reads sigma).
#pragma once

#include <string>

#include "platform/win/win_types.h"

// Indexed by character code: the Greek name for the Latin letters, empty for the rest.
extern std::string SymbolNameTable[256];
// Indexed by character code: 1 for members (codes 128 to 255 never are).
extern int NameCharClass[256];        // letters, digits, '_'
extern int ExpressionCharClass[256];  // names, numbers, operators, brackets, blank, '@'
extern int FormatCharClass[256];      // digits, '.', ',', '#', '-'
extern int NumberCharClass[256];      // digits, '.', ',', '-'

// Builds the five tables once per module load.
void InitSymbolTables();

// Cuts the text down to the longest run of class members from its start (leading blanks
// skipped) or, with fromEnd, the longest run that ends at its end (trailing blanks cut).
// The run may be empty. Always TRUE.
BOOL TrimToCharClass(std::string& text, const int classTable[256], BOOL fromEnd);

// Each trims the text and, when it returns TRUE, sets it to the part it recognised.
// The expression run from the start, when not empty.
BOOL IsExpressionText(std::string& text);
// A name at the end that is at least as long as the expression run from the start, does
// not start with a digit, in a text that does not hold "SUMME" in any case.
BOOL IsVariableName(std::string& text);
// A result place ("12.50", "#.##", "-3,5"): a format run at least as long as the
// expression run.
BOOL IsResultFormat(std::string& text);
// The number run from the start of a text without '='.
BOOL IsNumberText(std::string& text);

// The decimals a result place asks for: the digits behind the point of a number, the '#'
// behind "#.", else 2. Decimal commas in the text become points.
int GetResultDecimals(std::string& text);

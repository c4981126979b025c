// What a calculated position's "result" element says, read for the host, and how the host
// prints it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

// One utilisation of the governing result set: its key and value.
struct SUtilisation {
    std::string key;
    double value = 0;
    std::string label;  // the document's name of the check when the position gives it (a roof's detail)
};

// What the "result" element of a calculated position says.
struct SCalcReport {
    int loadCases = 0;                       // "maxLF"
    std::vector<SUtilisation> utilisations;  // the "rel…" keys of "LF_0", in stored order
    double governing = 0;                    // the largest of them; NaN when one is not a number
    std::vector<std::string> messages;       // "Message" of the "error" children
    bool calculated = false;                 // a "result" with "maxLF" exists
    // A storey's per-wall positions: the files the calculation wrote beside it, and those it
    // did not write, each with why.
    std::vector<std::string> wallPositions, wallPositionsNotWritten;
};

SCalcReport ReadCalcReport(ZVHANDLE document);
// The verdict: every utilisation a finite number, the largest not above 1.
bool IsVerified(const SCalcReport& report);
// "verified" or "exceeded".
const char* VerdictOf(const SCalcReport& report);
// A utilisation with three decimals; one that rounds to nothing is "0.000", never "-0.000".
std::string FormatUtilisation(double value);
// The checks of a position of the type (its "modulename") by the labels its calculation
// document gives them, in stored order; the walls of a storey by check, each with its
// largest value and the wall it belongs to.
std::vector<SUtilisation> LabelledChecks(const SCalcReport& report, const std::string& module);
// "governing check: <label>" and "governing utilisation: <value> (<verdict>)".
void PrintGoverning(std::ostream& out, const SCalcReport& report, const std::string& module = {});
// The load cases, the governing check, every check by its label (by its result key with
// `keys`) and the messages.
void PrintCalcReport(std::ostream& out, const SCalcReport& report, const std::string& module = {},
                     bool keys = false);

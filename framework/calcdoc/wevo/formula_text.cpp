#include "framework/calcdoc/wevo/formula_text.h"

#include <algorithm>
#include <string_view>

#include "platform/win/format.h"
#include "platform/win/text_helpers.h"

std::string SymbolNameTable[256];
int NameCharClass[256];
int ExpressionCharClass[256];
int FormatCharClass[256];
int NumberCharClass[256];

namespace {

bool g_symbolTablesBuilt = false;

// The Greek letter the Symbol font shows for each Latin letter; J, j, V and v are variant
// letters whose names repeat those of their base letters.
struct GreekName {
    char letter;
    const char* upper;
    const char* lower;
};
constexpr GreekName kGreekNames[] = {
    {'A', "ALPHA", "alpha"}, {'B', "BETA", "beta"},       {'C', "CHI", "chi"},
    {'D', "DELTA", "delta"}, {'E', "EPSILON", "epsilon"}, {'F', "PHI", "phi"},
    {'G', "GAMMA", "gamma"}, {'H', "ETA", "eta"},         {'I', "IOTA", "iota"},
    {'J', "THETA", "phi"},   {'K', "KAPPA", "kappa"},     {'L', "LAMBDA", "lambda"},
    {'M', "MU", "mu"},       {'N', "NU", "nu"},           {'O', "OMICRON", "omicron"},
    {'P', "PI", "pi"},       {'Q', "THETA", "theta"},     {'R', "RHO", "rho"},
    {'S', "SIGMA", "sigma"}, {'T', "TAU", "tau"},         {'U', "UPSILON", "upsilon"},
    {'V', "sigma", "pi"},    {'W', "OMEGA", "omega"},     {'X', "XI", "xi"},
    {'Y', "PSI", "psi"},     {'Z', "ZETA", "zeta"},
};

void SetMembers(int (&table)[256], std::string_view members, bool alphanumeric) {
    std::fill(std::begin(table), std::end(table), 0);
    for (char c : members) table[static_cast<unsigned char>(c)] = 1;
    if (!alphanumeric) return;
    for (int c = '0'; c <= '9'; ++c) table[c] = 1;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = 1, table[c + ('a' - 'A')] = 1;
}

bool IsMember(const int classTable[256], char c) {
    return classTable[static_cast<unsigned char>(c)] != 0;
}

const std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    }
    return text;
}

// The run of the class from the start of a copy of the text.
std::string RunFromStart(const std::string& text, const int classTable[256]) {
    std::string run = text;
    TrimToCharClass(run, classTable, FALSE);
    return run;
}

}  // namespace

void InitSymbolTables() {
    if (g_symbolTablesBuilt) return;
    for (std::string& name : SymbolNameTable) name.clear();
    for (const GreekName& g : kGreekNames) {
        SymbolNameTable[static_cast<unsigned char>(g.letter)] = g.upper;
        SymbolNameTable[static_cast<unsigned char>(g.letter + ('a' - 'A'))] = g.lower;
    }
    SetMembers(NameCharClass, "_", true);
    SetMembers(ExpressionCharClass, "_.,;+-*/^() <>!&|@", true);
    SetMembers(FormatCharClass, "0123456789.,#-", false);
    SetMembers(NumberCharClass, "0123456789.,-", false);
    g_symbolTablesBuilt = true;
}

BOOL TrimToCharClass(std::string& text, const int classTable[256], BOOL fromEnd) {
    InitSymbolTables();
    if (!fromEnd) {
        std::size_t begin = 0;
        while (begin < text.size() && text[begin] == ' ') ++begin;
        std::size_t end = begin;
        while (end < text.size() && IsMember(classTable, text[end])) ++end;
        text = text.substr(begin, end - begin);
    } else {
        std::size_t end = text.size();
        while (end > 0 && text[end - 1] == ' ') --end;
        std::size_t begin = end;
        while (begin > 0 && IsMember(classTable, text[begin - 1])) --begin;
        text = text.substr(begin, end - begin);
    }
    return TRUE;
}

BOOL IsExpressionText(std::string& text) {
    InitSymbolTables();
    text = Trim(text, kWhiteSpace);
    std::string run = RunFromStart(text, ExpressionCharClass);
    if (run.empty()) return FALSE;
    text = std::move(run);
    return TRUE;
}

BOOL IsVariableName(std::string& text) {
    InitSymbolTables();
    text = Trim(text, kWhiteSpace);
    if (Upper(text).find("SUMME") != std::string::npos) return FALSE;
    const std::string expression = RunFromStart(text, ExpressionCharClass);
    std::string name = text;
    TrimToCharClass(name, NameCharClass, TRUE);
    if (name.empty() || name.size() < expression.size() || (name[0] >= '0' && name[0] <= '9')) return FALSE;
    text = std::move(name);
    return TRUE;
}

BOOL IsResultFormat(std::string& text) {
    InitSymbolTables();
    text = Trim(text, kWhiteSpace);
    std::string expression = text;
    IsExpressionText(expression);  // the run, or the whole text when there is none
    std::string format = RunFromStart(text, FormatCharClass);
    if (format.empty() || format.size() < expression.size()) return FALSE;
    text = std::move(format);
    return TRUE;
}

BOOL IsNumberText(std::string& text) {
    InitSymbolTables();
    if (text.find('=') != std::string::npos) return FALSE;
    std::string number = RunFromStart(text, NumberCharClass);
    if (number.empty()) return FALSE;
    text = std::move(number);
    return TRUE;
}

int GetResultDecimals(std::string& text) {
    InitSymbolTables();
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    if (ScanNumber(text, " %lf ", &value)) {
        const std::size_t point = text.find('.');
        if (point == std::string::npos) return 0;
        std::size_t end = point + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        return static_cast<int>(end - point - 1);
    }
    const std::size_t hashes = text.find("#.");
    if (hashes == std::string::npos) return 2;
    std::size_t end = hashes + 2;
    while (end < text.size() && text[end] == '#') ++end;
    return static_cast<int>(end - hashes - 2);
}

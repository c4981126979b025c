#include "framework/calcdoc/document/formula_evaluation.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/calcdoc/document/wevo_settings.h"
#include "framework/calcdoc/wevo/formula_runs.h"
#include "framework/calcdoc/wevo/formula_text.h"
#include "framework/helpers/format_signature.h"
#include "framework/helpers/text_list_helpers.h"
#include "framework/values/cdouble.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"
#include "platform/win/utf8.h"
#include "platform/zvscript/zvscript.h"

namespace {

using CFormula = CWevoRichEditCtrl::CFormula;

// Searched in this order; each may be followed by its count as "(n)".
const char* const kSumKeywords[] = {"SUMME", "Summe", "summe"};
constexpr std::size_t kSumKeywordLength = 5;

constexpr const char* kResultPlaceholder = "$$RESULT$$";

// The fewest arguments each built-in function reads.
struct BuiltinArity {
    const char* name;
    std::size_t minArgs;
};
const BuiltinArity kBuiltinArities[] = {
    {"checkmax", 1},
    {"checkmin", 1},
    {"druckeas", 2},
    {"druckeasb", 3},
};

// The integer part, saturated: a hostile number must not make the conversion undefined.
long ToLong(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(LONG_MAX)) return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN)) return LONG_MIN;
    return static_cast<long>(value);
}

// A remark format in the user's language; a translation that asks for other arguments
// than the original is not used.
std::string TranslatedFormat(const char* format) {
    return FittingTranslation(format, LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "RichEditCtrl", format));
}

// Text for the RTF of a formula line: characters beyond ASCII as RTF escapes (a byte that
// is no UTF-8, such as the Symbol font's diameter sign, as itself); with bPlain, braces and
// backslashes escaped too, so that a text from outside cannot change the document's structure.
std::string ToRtfText(const std::string& text, bool bPlain) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (bPlain && (c == '\\' || c == '{' || c == '}')) out.push_back('\\');
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            out += Format("\\'%02x", c);
            ++i;
        } else if (cp <= 0xFF) {
            out += Format("\\'%02x", static_cast<unsigned>(cp));
            i += length;
        } else {
            const long code = cp > 0xFFFF ? 0x3F : static_cast<long>(cp);
            out += Format("\\u%ld?", code > 32767 ? code - 65536 : code);
            i += length;
        }
    }
    return out;
}

// Puts the remark in place of the display's last bracket pair, or behind the display.
void WriteRemark(std::string& display, const std::string& remark) {
    const std::size_t open = display.rfind('[');
    if (open == std::string::npos) {
        display += remark;
        return;
    }
    const std::size_t close = display.find(']', open);
    if (close != std::string::npos) display.erase(open, close - open + 1);
    display.insert(open, remark);
}

double EvaluateText(const std::string& text, CZEVParser* parser) {
    CDouble value(text.c_str());
    value.SetParser(parser);
    return value.GetValue();
}

void SetOwnWarning(CFormula& f, const std::string& text) {
    if (f.warning.m_strText.empty()) f.warning = CZEVParser::CParserWarning(text, 0);
}

// 1. The sum keywords: a count sums the results of the formulas before this one, no count
// the results of the sum block that ends nearest above.
void ExpandSums(std::vector<CFormula>& formulas, int index) {
    CFormula& f = formulas[static_cast<std::size_t>(index)];
    for (const char* keyword : kSumKeywords) {
        const std::size_t t = f.expression.find(keyword);
        if (t == std::string::npos) continue;
        long n = 0;
        const std::size_t open = t + kSumKeywordLength;
        if (open < f.expression.size() && f.expression[open] == '(') {
            // strtol saturates where a scanned %ld would be undefined
            n = std::strtol(f.expression.c_str() + open + 1, nullptr, 10);
        }
        double sum = 0.0;
        std::size_t replaceLength = kSumKeywordLength;
        if (n != 0) {
            const std::size_t close = f.expression.find(')', t);
            if (close == std::string::npos) {
                SetOwnWarning(
                    f, Format(TranslatedFormat("Schließende Klammer fehlt hinter %s").c_str(), keyword));
                continue;
            }
            // a negative count covers no formula
            const long long first = n < 0 ? index : (n >= index ? 0 : static_cast<long long>(index) - n);
            for (long long k = first; k < index; ++k)
                sum += std::atof(formulas[static_cast<std::size_t>(k)].result.c_str());
            replaceLength = close - t + 1;
        } else {
            int k = index;
            while (k >= 0 && !formulas[static_cast<std::size_t>(k)].inSumBlock) --k;
            for (; k >= 0 && formulas[static_cast<std::size_t>(k)].inSumBlock; --k)
                sum += std::atof(formulas[static_cast<std::size_t>(k)].result.c_str());
        }
        f.expression.replace(t, replaceLength, Format("%lf", sum));
    }
}

struct FunctionCall {
    std::size_t begin = 0;  // the at sign
    std::size_t end = 0;    // behind the closing bracket (or the expression's end)
    std::string name;
    std::vector<std::string> args;
};

// 2.1 The call at the first at sign.
FunctionCall ReadCall(const std::string& expression, std::size_t at) {
    FunctionCall call;
    call.begin = at;
    std::size_t i = at + 1;
    while (i < expression.size() && expression[i] != '(') call.name.push_back(expression[i++]);
    if (i >= expression.size()) {
        call.end = i;
        return call;
    }
    ++i;  // the list's opening bracket
    int depth = 0;
    std::string arg;
    for (; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                ++i;
                break;
            }
            --depth;
        } else if (c == ';' && depth == 0) {
            call.args.push_back(arg);
            arg.clear();
            continue;
        }
        arg.push_back(c);
    }
    // "f()" has no argument; "f(;)" has two empty ones
    if (!arg.empty() || !call.args.empty()) call.args.push_back(arg);
    call.end = i;
    return call;
}

// 2.3 The text that replaces the call; remarks go into the display.
std::string RunCall(CFormula& f, const FunctionCall& call, const std::vector<double>& values, int session) {
    const std::string name = FoldCase(call.name);
    for (const BuiltinArity& builtin : kBuiltinArities) {
        if (name == builtin.name && values.size() < builtin.minArgs) {
            SetOwnWarning(f,
                          Format(TranslatedFormat("Zu wenige Argumente für %s").c_str(), call.name.c_str()));
            return "0";
        }
    }
    const int digits = f.digits < 0 ? 0 : f.digits;
    if (name == "checkmax" || name == "checkmin") {
        const double x = values[0];
        const double lim = values.size() > 1 ? values[1] : 1.0;
        const double tol = std::pow(10.0, -digits) * 0.5;
        const bool max = name == "checkmax";
        const bool met = max ? lim + tol > x : x > lim - tol;
        const char* format = max ? (met ? "[<%.*lf]" : "[<%.*lf Nicht erfüllt!]")
                                 : (met ? "[>%.*lf]" : "[>%.*lf Nicht erfüllt!]");
        const std::string remark =
            met ? Format(format, digits, lim) : Format(TranslatedFormat(format).c_str(), digits, lim);
        WriteRemark(f.display, ToRtfText(remark, false));
        return call.args[0];
    }
    if (name == "druckeas" || name == "druckeasb") {
        const long n = ToLong(values[0] + 0.5);
        const double d = values[1] / 10.0;
        const long diameter = ToLong(d * 10.0);
        const bool fonts = f.symbolFont >= 0 && f.arialFont >= 0;
        std::string remark;
        double area = (d * 0.5) * (d * 0.5) * 3.1415927 * static_cast<double>(n);
        if (name == "druckeas") {
            remark =
                fonts ? Format(TranslatedFormat("[gewählt: %ld \\f%ld %c\\f%ld  %ld]").c_str(), n,
                               static_cast<long>(f.symbolFont), 198, static_cast<long>(f.arialFont), diameter)
                      : Format(TranslatedFormat("[gewählt: %ld $SYMBOL_D$ %ld]").c_str(), n, diameter);
        } else {
            const double s = values[2];
            area = area * 100.0 / s;
            remark =
                fonts
                    ? Format(TranslatedFormat("[%ld-schnittig, \\f%ld %c\\f%ld  %ld alle %.1lf cm]").c_str(),
                             n, static_cast<long>(f.symbolFont), 198, static_cast<long>(f.arialFont),
                             diameter, s)
                    : Format(TranslatedFormat("[%ld-schnittig, $SYMBOL_D$ %ld alle %.1lf cm]").c_str(), n,
                             diameter, s);
        }
        WriteRemark(f.display, ToRtfText(remark, false));
        return Format("%lg", area);
    }
    if (name == "max" || name == "min") {
        if (values.empty()) return "";
        double extreme = name == "max" ? -1e10 : 1e10;
        for (const double v : values) extreme = name == "max" ? std::max(extreme, v) : std::min(extreme, v);
        return Format("%lg", extreme);
    }

    // A macro function of the document: f( 4, 2)
    std::string command = call.name;
    for (std::size_t i = 0; i < call.args.size(); ++i)
        command += Format("%c %s", i == 0 ? '(' : ',', call.args[i].c_str());
    if (!call.args.empty()) command += ')';
    const double result = ZVSCRIPT_Execute(session, command);
    int line = -1, column = -1;
    const std::string error = ZVSCRIPT_GetLastError(session, &line, &column);
    // Only an error replaces the warning: a later call that succeeds must not hide an earlier failure.
    if (!error.empty()) f.warning = CZEVParser::CParserWarning(error, 0);
    const std::string text = ZVSCRIPT_GetStrResult(session);
    if (!text.empty()) WriteRemark(f.display, "[" + ToRtfText(text, true) + "]");
    return Format("%lf", result);
}

// 2. The calls, from the first at sign, until there is none.
void ExpandCalls(CFormula& f, int session, CZEVParser* parser) {
    for (std::size_t at = f.expression.find('@'); at != std::string::npos; at = f.expression.find('@')) {
        FunctionCall call = ReadCall(f.expression, at);
        std::vector<double> values;
        for (std::string& arg : call.args) {
            values.push_back(EvaluateText(arg, parser));
            arg = Format("%lg", values.back());
        }
        const std::string value = RunCall(f, call, values, session);
        f.expression.replace(call.begin, call.end - call.begin, value);
    }
}

struct WarningSettings {
    int genErrors = 1;
    int variableOverwritten = 1;
    int unknownVar = 1;
};

bool IsShown(const CZEVParser::CParserWarning& warning, const WarningSettings& settings) {
    if (!settings.genErrors) return false;
    if (warning.m_nCode == 1 && !settings.variableOverwritten) return false;
    if (warning.m_nCode == 32 && !settings.unknownVar) return false;
    return true;
}

// 4.2 The marks of an earlier run.
void RemoveWaveMarks(std::string& display) {
    if (display.rfind("\\ulwave ", 0) == 0) display.erase(0, 8);
    constexpr std::string_view kTrailing = "\\ulnone ";
    if (display.size() >= kTrailing.size() && display.ends_with(kTrailing))
        display.erase(display.size() - kTrailing.size());
    display = ReplaceText(display, "\\ulwave \\", "\\");
    display = ReplaceText(display, "\\ulwave", "");
    display = ReplaceText(display, "\\ulnone \\", "\\");
    display = ReplaceText(display, "\\ulnone ", "");
    display = ReplaceText(display, "\\ulnone", "");
}

// 4.4 The wave underline. A line that begins with a control word is the first of its run,
// which begins at the colour switch: the mark goes behind that word, inside the run, so
// that the next run finds it there and removes it.
void InsertWaveMark(std::string& display) {
    if (display.empty() || display[0] != '\\') {
        display.insert(0, "\\ulwave ");
        return;
    }
    std::size_t end = 1;
    while (end < display.size() && std::isalpha(static_cast<unsigned char>(display[end]))) ++end;
    if (end == 1) {
        display.insert(0, "\\ulwave");  // a control symbol, not a word
        return;
    }
    if (end < display.size() && display[end] == '-') ++end;
    while (end < display.size() && std::isdigit(static_cast<unsigned char>(display[end]))) ++end;
    display.insert(end, "\\ulwave");
}

// 4.3 The message of an earlier run.
void RemoveOldMessage(std::string& display) {
    const std::size_t open = display.find("[(");
    if (open == std::string::npos) return;
    const std::size_t close = display.find(")]", open);
    if (close == std::string::npos) return;
    display.erase(open, close + 2 - open);
}

void EvaluateFormulaWith(std::vector<CFormula>& formulas, int index, int session, CZEVParser& parser,
                         const char* prefix, const WarningSettings& settings) {
    CFormula& f = formulas[static_cast<std::size_t>(index)];
    // 1.
    f.warning = CZEVParser::CParserWarning("", 0);
    ExpandFormulaFunctions(&formulas, index, session, &parser);

    // 2.
    const std::string fullName = prefix && *prefix ? std::string(prefix) + "\\" + f.name : f.name;

    // 3. Reading the value evaluates the expression again, as a formula value does.
    CDouble value(f.expression.c_str());
    value.SetParser(&parser);
    switch (f.kind) {
        case 2:
            parser.SetVariable(fullName, f.name, f.unit, value.GetValue());
            f.result = Format("%.*lf", f.digits, value.GetValue());
            break;
        case 3:
            f.result = Format("%.*lf", f.digits, value.GetValue());
            break;
        case 4:
            f.result = Format("%.*lf", f.digits, value.GetValue());
            parser.SetVariable(fullName, f.name, f.unit, value.GetValue());
            break;
        default:
            return;  // 5. numbers and texts stay as they are
    }

    // 4.
    std::string& display = f.display;
    if (f.resultPos >= 0 && f.resultLen >= 0 &&
        static_cast<std::size_t>(f.resultPos) + static_cast<std::size_t>(f.resultLen) <= display.size())
        display.replace(static_cast<std::size_t>(f.resultPos), static_cast<std::size_t>(f.resultLen),
                        kResultPlaceholder);
    RemoveWaveMarks(display);
    RemoveOldMessage(display);

    std::string result = f.result;
    if (!f.warning.m_strText.empty() || !parser.m_warnings.empty()) {
        if (f.warning.m_strText.empty()) f.warning = parser.m_warnings.front();
        if (IsShown(f.warning, settings)) {
            if (display.find("\\ulwave") == std::string::npos) InsertWaveMark(display);
            display += "\\ulnone ";
            f.result += Format("[(%s)]", f.warning.m_strText.c_str());
            result += "[(" + ToRtfText(f.warning.m_strText, true) + ")]";
        }
    }
    const std::size_t place = display.find(kResultPlaceholder);
    if (place != std::string::npos)
        display.replace(place, std::string_view(kResultPlaceholder).size(), result);
}

WarningSettings ReadWarningSettings() {
    WarningSettings settings;
    settings.genErrors = ReadWevoSetting("bGenErrors", 1);
    settings.variableOverwritten = ReadWevoSetting("bVariableOverwritten", 1);
    settings.unknownVar = ReadWevoSetting("bUnknownVar", 1);
    return settings;
}

// Marks where `part` stands in the display, searched from the last '='.
void PlaceInDisplay(CFormula& f, std::size_t lastEquals, const std::string& part) {
    const std::size_t at = f.display.find(part, lastEquals == std::string::npos ? 0 : lastEquals);
    f.resultPos = at == std::string::npos || part.empty() ? -1 : static_cast<int>(at);
    f.resultLen = f.resultPos < 0 ? 0 : static_cast<int>(part.size());
}

// "expression=format": a calculation without a name; false when it is none.
bool ClassifyCalculation(CFormula& f, std::size_t lastEquals, std::string left, std::string right) {
    if (!IsExpressionText(left) || !IsResultFormat(right)) return false;
    f.name.clear();
    f.expression = left;
    f.result = right;
    std::string decimals = right;
    f.digits = GetResultDecimals(decimals);
    f.kind = 3;
    PlaceInDisplay(f, lastEquals, f.result);
    return true;
}

// One '=' at g: "name=format", "name=expression" or a calculation.
void ClassifyOneEquals(CFormula& f, std::size_t lastEquals, std::size_t g) {
    const std::string& text = f.text;
    const std::string left = text.substr(0, g);
    const std::string right = text.substr(g + 1);
    std::string name = left, format = right;
    if (IsVariableName(name) && IsResultFormat(format)) {
        f.name = name;
        f.expression = format;
        std::string decimals = format;
        f.digits = GetResultDecimals(decimals);
        f.kind = 2;
        PlaceInDisplay(f, lastEquals, f.expression);
        return;
    }
    name = left;
    std::string expression = right;
    if (IsVariableName(name) && IsExpressionText(expression)) {
        f.name = name;
        f.expression = expression;
        std::string decimals = expression;
        f.digits = GetResultDecimals(decimals);
        f.kind = 2;
        f.resultPos = -1;
        f.resultLen = 0;
        return;
    }
    ClassifyCalculation(f, lastEquals, left, right);
}

// Two '=' at g and h: "expression==format" or "name=expression=format".
void ClassifyTwoEquals(CFormula& f, std::size_t lastEquals, std::size_t g, std::size_t h) {
    const std::string& text = f.text;
    const std::string left = text.substr(0, g);
    const std::string middle = text.substr(g + 1, h - g - 1);
    const std::string rest = text.substr(h + 1);
    if (h == g + 1) {
        ClassifyCalculation(f, lastEquals, left, rest);
        return;
    }
    std::string name = left, expression = middle, format = rest;
    if (IsVariableName(name) && IsExpressionText(expression) && IsResultFormat(format)) {
        f.name = name;
        f.expression = expression;
        f.result = format;
        std::string decimals = format;
        f.digits = GetResultDecimals(decimals);
        f.kind = 4;
        PlaceInDisplay(f, lastEquals, f.result);
    }
}

}  // namespace

void ClassifyFormula(CFormula& f) {
    f.kind = 0;
    if (f.text.size() > kMaxFormulaText) return;  // no formula is that long: it stays text
    const std::string& text = f.text;
    const std::size_t lastEquals = f.display.rfind('=');

    // 1. no '=': a number
    const std::size_t g = text.find('=');
    if (g == std::string::npos) {
        std::string number = text;
        if (IsNumberText(number)) {
            f.kind = 1;
            f.result = number;
        }
        return;
    }
    // 2. three or more '=': text
    const std::size_t h = text.find('=', g + 1);
    if (h != std::string::npos && text.find('=', h + 1) != std::string::npos) return;

    // 3. one '='
    if (h == std::string::npos) {
        ClassifyOneEquals(f, lastEquals, g);
        return;
    }

    // 4. two '='
    ClassifyTwoEquals(f, lastEquals, g, h);
}

void ExpandFormulaFunctions(std::vector<CFormula>* formulas, int index, int session, CZEVParser* parser) {
    if (!formulas || index < 0 || static_cast<std::size_t>(index) >= formulas->size()) return;
    std::unique_ptr<CZEVParser> own;
    if (!parser) {
        own = std::make_unique<CZEVParser>();
        parser = own.get();
    }
    ExpandSums(*formulas, index);
    ExpandCalls((*formulas)[static_cast<std::size_t>(index)], session, parser);
}

void EvaluateFormula(std::vector<CFormula>* formulas, int index, int session, CZEVParser* parser,
                     const char* prefix) {
    if (!formulas || index < 0 || static_cast<std::size_t>(index) >= formulas->size()) return;
    std::unique_ptr<CZEVParser> own;
    if (!parser) {
        own = std::make_unique<CZEVParser>();
        parser = own.get();
    }
    EvaluateFormulaWith(*formulas, index, session, *parser, prefix, ReadWarningSettings());
}

void EvaluateWevoFormulas(CRtfChunkBuffer* rtf, COLORREF formulaColor, std::vector<CFormula>* formulas,
                          int session, CZEVParser* parentParser, CZEVParser* parser, const char* prefix) {
    if (!rtf || !formulas || rtf->GetSize() != 1) return;
    // 1.
    formulas->clear();
    ExtractFormulas(*rtf, *formulas, formulaColor);

    // 2.
    std::unique_ptr<CZEVParser> own;
    if (!parser) {
        own = std::make_unique<CZEVParser>();
        parser = own.get();
    }
    if (parentParser) parser->SetParent(parentParser);

    // 3.
    const WarningSettings settings = ReadWarningSettings();
    for (std::size_t i = 0; i < formulas->size(); ++i) {
        ClassifyFormula((*formulas)[i]);
        EvaluateFormulaWith(*formulas, static_cast<int>(i), session, *parser, prefix, settings);
    }

    // 4.
    if (!formulas->empty()) ApplyFormulaTexts(*rtf, *formulas);
}

#include "platform/zvscript/script_builtins.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/zvscript/script_strings.h"

namespace {

using Args = std::vector<ScriptValue>;

double Arg(const BuiltinCall& call, std::size_t i) {
    return ToNumber(call.args[i], call.pos);
}

long LongArg(const BuiltinCall& call, std::size_t i) {
    return ToLong(call.args[i], call.pos);
}

// Characters of a text argument (any value is taken as its text), paid for.
std::u32string TextArg(const BuiltinCall& call, std::size_t i) {
    const std::string text = ToText(call.args[i]);
    call.budget.ChargeText(text.size(), call.pos);
    return DecodeScriptText(text);
}

ScriptValue Number(const BuiltinCall& call, double value) {
    return ScriptValue::Number(CheckedResult(value, call.pos));
}

ScriptValue Text(const BuiltinCall& call, std::u32string_view chars) {
    std::string text = EncodeScriptText(chars);
    call.budget.NewText(text.size(), call.pos);
    return ScriptValue::Text(std::move(text));
}

[[noreturn]] void Invalid(const BuiltinCall& call) {
    ThrowScriptError(kInvalidArgument, call.pos);
}

// A count or place argument that may not be negative.
std::size_t CountArg(const BuiltinCall& call, std::size_t i, long least = 0) {
    const long value = LongArg(call, i);
    if (value < least) Invalid(call);
    return static_cast<std::size_t>(value);
}

// Compare mode of InStr and Replace: 0 binary, 1 text (letter case ignored).
bool TextCompareArg(const BuiltinCall& call, std::size_t i) {
    if (i >= call.args.size()) return false;
    const long mode = LongArg(call, i);
    if (mode != 0 && mode != 1) Invalid(call);
    return mode == 1;
}

ScriptValue Abs(const BuiltinCall& c) {
    return Number(c, std::fabs(Arg(c, 0)));
}
ScriptValue Sgn(const BuiltinCall& c) {
    const double x = Arg(c, 0);
    return Number(c, x > 0 ? 1 : (x < 0 ? -1 : 0));
}
ScriptValue Sqr(const BuiltinCall& c) {
    const double x = Arg(c, 0);
    if (x < 0) Invalid(c);
    return Number(c, std::sqrt(x));
}
ScriptValue Exp(const BuiltinCall& c) {
    return Number(c, std::exp(Arg(c, 0)));
}
ScriptValue Log(const BuiltinCall& c) {
    const double x = Arg(c, 0);
    if (x <= 0) Invalid(c);
    return Number(c, std::log(x));
}
ScriptValue Sin(const BuiltinCall& c) {
    return Number(c, std::sin(Arg(c, 0)));
}
ScriptValue Cos(const BuiltinCall& c) {
    return Number(c, std::cos(Arg(c, 0)));
}
ScriptValue Tan(const BuiltinCall& c) {
    return Number(c, std::tan(Arg(c, 0)));
}
ScriptValue Atn(const BuiltinCall& c) {
    return Number(c, std::atan(Arg(c, 0)));
}
ScriptValue Int(const BuiltinCall& c) {
    return Number(c, std::floor(Arg(c, 0)));
}
ScriptValue Fix(const BuiltinCall& c) {
    return Number(c, std::trunc(Arg(c, 0)));
}

// Half to even at the given number of decimals.
ScriptValue Round(const BuiltinCall& c) {
    const double x = Arg(c, 0);
    const long decimals = c.args.size() > 1 ? LongArg(c, 1) : 0;
    if (decimals < 0) Invalid(c);
    if (decimals > 15) return Number(c, x);
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return Number(c, x);  // 2^52
    return Number(c, RoundHalfEven(scaled) / scale);
}

ScriptValue CDbl(const BuiltinCall& c) {
    return Number(c, Arg(c, 0));
}
ScriptValue CInt(const BuiltinCall& c) {
    const double rounded = RoundHalfEven(Arg(c, 0));
    if (rounded < -32768 || rounded > 32767) ThrowScriptError(kOverflow, c.pos);
    return Number(c, rounded);
}
ScriptValue CLng(const BuiltinCall& c) {
    return Number(c, static_cast<double>(LongArg(c, 0)));
}
ScriptValue CStr(const BuiltinCall& c) {
    return c.args[0].IsText() ? c.args[0] : ScriptValue::Text(ToText(c.args[0]));
}
ScriptValue CBool(const BuiltinCall& c) {
    return ScriptValue::Boolean(ToBool(c.args[0], c.pos));
}

ScriptValue Len(const BuiltinCall& c) {
    return Number(c, static_cast<double>(TextArg(c, 0).size()));
}
ScriptValue Left(const BuiltinCall& c) {
    const std::u32string s = TextArg(c, 0);
    return Text(c, std::u32string_view(s).substr(0, CountArg(c, 1)));
}
ScriptValue Right(const BuiltinCall& c) {
    const std::u32string s = TextArg(c, 0);
    const std::size_t n = std::min(CountArg(c, 1), s.size());
    return Text(c, std::u32string_view(s).substr(s.size() - n));
}
ScriptValue Mid(const BuiltinCall& c) {
    const std::u32string s = TextArg(c, 0);
    const std::size_t start = CountArg(c, 1, 1);
    const std::size_t length = c.args.size() > 2 ? CountArg(c, 2) : s.size();
    if (start > s.size()) return ScriptValue::Text("");
    return Text(c, std::u32string_view(s).substr(start - 1, length));
}
ScriptValue UCase(const BuiltinCall& c) {
    return Text(c, UpperScriptText(TextArg(c, 0)));
}
ScriptValue LCase(const BuiltinCall& c) {
    return Text(c, LowerScriptText(TextArg(c, 0)));
}

// Only spaces are cut, as the language does (no tabs or line ends).
ScriptValue TrimSpaces(const BuiltinCall& c, bool front, bool back) {
    const std::u32string s = TextArg(c, 0);
    std::size_t begin = 0, end = s.size();
    while (front && begin < end && s[begin] == U' ') ++begin;
    while (back && end > begin && s[end - 1] == U' ') --end;
    return Text(c, std::u32string_view(s).substr(begin, end - begin));
}
ScriptValue Trim(const BuiltinCall& c) {
    return TrimSpaces(c, true, true);
}
ScriptValue LTrim(const BuiltinCall& c) {
    return TrimSpaces(c, true, false);
}
ScriptValue RTrim(const BuiltinCall& c) {
    return TrimSpaces(c, false, true);
}

// InStr(text, sought), InStr(start, text, sought[, compare]): the place (from 1) or 0.
ScriptValue InStr(const BuiltinCall& c) {
    const bool withStart = c.args.size() >= 3;
    const std::size_t start = withStart ? CountArg(c, 0, 1) : 1;
    std::u32string text = TextArg(c, withStart ? 1 : 0);
    std::u32string sought = TextArg(c, withStart ? 2 : 1);
    if (TextCompareArg(c, 3)) {
        text = UpperScriptText(text);
        sought = UpperScriptText(sought);
    }
    if (start > text.size()) return Number(c, 0);
    const std::size_t found = FindScriptText(text, sought, start - 1);
    return Number(c, found == std::u32string::npos ? 0 : static_cast<double>(found + 1));
}

// Replace(text, find, with[, start[, count[, compare]]]): the text from `start` on, with up
// to `count` (-1: every) occurrence replaced.
ScriptValue Replace(const BuiltinCall& c) {
    const std::u32string text = TextArg(c, 0);
    const std::u32string find = TextArg(c, 1);
    const std::u32string with = TextArg(c, 2);
    const std::size_t start = c.args.size() > 3 ? CountArg(c, 3, 1) : 1;
    const long count = c.args.size() > 4 ? LongArg(c, 4) : -1;
    if (count < -1) Invalid(c);
    const bool ignoreCase = TextCompareArg(c, 5);
    if (start > text.size()) return ScriptValue::Text("");
    const std::u32string_view rest = std::u32string_view(text).substr(start - 1);
    if (find.empty() || count == 0) return Text(c, rest);
    const std::u32string sought = ignoreCase ? UpperScriptText(find) : find;
    const std::u32string searched = ignoreCase ? UpperScriptText(rest) : std::u32string(rest);
    std::u32string out;
    std::size_t at = 0;
    for (long done = 0; count == -1 || done < count; ++done) {
        const std::size_t found = FindScriptText(searched, sought, at);
        if (found == std::u32string::npos) break;
        // Characters never take fewer bytes than one, so this bounds the text early.
        if (out.size() + (found - at) + with.size() > kMaxTextBytes) ThrowScriptError(kTextTooLong, c.pos);
        out.append(rest.substr(at, found - at)).append(with);
        at = found + find.size();
    }
    if (out.size() + (rest.size() - at) > kMaxTextBytes) ThrowScriptError(kTextTooLong, c.pos);
    out.append(rest.substr(at));
    return Text(c, out);
}

ScriptValue IsNumeric(const BuiltinCall& c) {
    const ScriptValue& v = c.args[0];
    if (!v.IsText()) return ScriptValue::Boolean(true);
    c.budget.ChargeText(v.TextBytes(), c.pos);
    return ScriptValue::Boolean(ReadNumericText(v.text()).kind == NumericText::Kind::Number);
}
ScriptValue IsEmpty(const BuiltinCall& c) {
    return ScriptValue::Boolean(c.args[0].IsEmpty());
}

// A tristate argument: -1 True, 0 False, -2 (or left out) the default.
bool TristateArg(const BuiltinCall& c, std::size_t i, bool byDefault) {
    if (i >= c.args.size() || c.args[i].IsEmpty()) return byDefault;
    const long value = LongArg(c, i);
    if (value == -2) return byDefault;
    if (value != -1 && value != 0) Invalid(c);
    return value == -1;
}

// FormatNumber(x[, decimals[, leading zero[, parentheses[, grouping]]]]): rounded half away
// from zero; two decimals by default; a leading zero, no parentheses and no grouping unless
// asked otherwise.
ScriptValue FormatNumber(const BuiltinCall& c) {
    const double x = Arg(c, 0);
    long decimals = c.args.size() > 1 && !c.args[1].IsEmpty() ? LongArg(c, 1) : -1;
    if (decimals == -1) decimals = 2;
    if (decimals < 0 || decimals > 100) Invalid(c);
    const bool leadingZero = TristateArg(c, 2, true);
    const bool parentheses = TristateArg(c, 3, false);
    const bool grouping = TristateArg(c, 4, false);
    double rounded = x;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    if (std::isfinite(x * scale) && std::fabs(x * scale) < 9007199254740992.0)  // 2^53
        rounded = std::round(x * scale) / scale;
    std::string digits = Format("%.*f", static_cast<int>(decimals), std::fabs(rounded));
    const bool negative = rounded < 0 && digits.find_first_of("123456789") != std::string::npos;
    if (!leadingZero && digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    if (grouping) {
        const std::size_t point = std::min(digits.find('.'), digits.size());
        for (std::size_t at = point; at > 3; at -= 3) digits.insert(at - 3, ",");
    }
    if (negative) digits = parentheses ? "(" + digits + ")" : "-" + digits;
    c.budget.NewText(digits.size(), c.pos);
    return ScriptValue::Text(std::move(digits));
}

// MsgBox(prompt[, buttons[, title]]): the button the user pressed.
ScriptValue MsgBox(const BuiltinCall& c) {
    const std::string prompt = ToText(c.args[0]);
    const long buttons = c.args.size() > 1 ? LongArg(c, 1) : 0;
    const std::string title = c.args.size() > 2 ? ToText(c.args[2]) : "ZVScript";
    const int answer = MessageBox(nullptr, prompt, title, static_cast<UINT>(buttons) & 0xFFFFu);
    return ScriptValue::Number(answer);
}

constexpr Builtin kBuiltins[] = {
    {"abs", 1, 1, Abs},
    {"sgn", 1, 1, Sgn},
    {"sqr", 1, 1, Sqr},
    {"exp", 1, 1, Exp},
    {"log", 1, 1, Log},
    {"sin", 1, 1, Sin},
    {"cos", 1, 1, Cos},
    {"tan", 1, 1, Tan},
    {"atn", 1, 1, Atn},
    {"int", 1, 1, Int},
    {"fix", 1, 1, Fix},
    {"round", 1, 2, Round},
    {"cdbl", 1, 1, CDbl},
    {"cint", 1, 1, CInt},
    {"clng", 1, 1, CLng},
    {"cstr", 1, 1, CStr},
    {"cbool", 1, 1, CBool},
    {"len", 1, 1, Len},
    {"left", 2, 2, Left},
    {"right", 2, 2, Right},
    {"mid", 2, 3, Mid},
    {"ucase", 1, 1, UCase},
    {"lcase", 1, 1, LCase},
    {"trim", 1, 1, Trim},
    {"ltrim", 1, 1, LTrim},
    {"rtrim", 1, 1, RTrim},
    {"instr", 2, 4, InStr},
    {"replace", 3, 6, Replace},
    {"isnumeric", 1, 1, IsNumeric},
    {"isempty", 1, 1, IsEmpty},
    {"formatnumber", 1, 5, FormatNumber},
    {"msgbox", 1, 3, MsgBox},
};

}  // namespace

const Builtin* FindBuiltin(std::string_view key) {
    for (const Builtin& builtin : kBuiltins)
        if (key == builtin.key) return &builtin;
    return nullptr;
}

const ScriptValue* FindIntrinsicConstant(std::string_view key) {
    static const std::map<std::string, ScriptValue, std::less<>> kConstants = [] {
        std::map<std::string, ScriptValue, std::less<>> m;
        const std::pair<const char*, double> numbers[] = {
            {"vbokonly", 0},
            {"vbokcancel", 1},
            {"vbabortretryignore", 2},
            {"vbyesnocancel", 3},
            {"vbyesno", 4},
            {"vbretrycancel", 5},
            {"vbcritical", 16},
            {"vbquestion", 32},
            {"vbexclamation", 48},
            {"vbinformation", 64},
            {"vbdefaultbutton1", 0},
            {"vbdefaultbutton2", 256},
            {"vbdefaultbutton3", 512},
            {"vbok", 1},
            {"vbcancel", 2},
            {"vbabort", 3},
            {"vbretry", 4},
            {"vbignore", 5},
            {"vbyes", 6},
            {"vbno", 7},
            {"vbbinarycompare", 0},
            {"vbtextcompare", 1},
            {"vbusedefault", -2},
            {"vbtrue", -1},
            {"vbfalse", 0},
        };
        for (const auto& [name, value] : numbers) m.emplace(name, ScriptValue::Number(value));
        const std::pair<const char*, const char*> texts[] = {
            {"vbcr", "\r"}, {"vblf", "\n"}, {"vbcrlf", "\r\n"}, {"vbnewline", "\r\n"}, {"vbtab", "\t"},
        };
        for (const auto& [name, value] : texts) m.emplace(name, ScriptValue::Text(value));
        return m;
    }();
    const auto found = kConstants.find(key);
    return found == kConstants.end() ? nullptr : &found->second;
}

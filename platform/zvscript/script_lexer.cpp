/*
 * Cuts a macro text into tokens in one forward pass, with at most two bytes of lookahead for most
 * decisions. The loop in Run picks a reader by the next character; each reader consumes its own
 * text, appends at most one token and leaves the position just behind what it read. Position,
 * line, column and the token list are shared by all readers, so text is consumed through Advance
 * and a line change is followed by NewLine. Errors are thrown at once, so a caller gets either the
 * complete list or none.
 */
#include "platform/zvscript/script_lexer.h"

#include <unordered_map>

#include "platform/win/format.h"
#include "platform/zvscript/script_value.h"

namespace {

// The reserved words by folded name: the parser's keywords, and those of the full language
// that this engine refuses (Kw::None there).
struct ReservedWord {
    // What the name token carries when the word is accepted; the token's kind stays Tok::Name even
    // for a keyword.
    Kw keyword;
    // True makes LexName throw instead of returning a token.
    bool refused;
};
const std::unordered_map<std::string_view, ReservedWord>& ReservedWords() {
    // Built on the first call and kept. The keys are views of string literals, which live as long
    // as the program. They must be lower case, because LexName looks up the folded name.
    static const std::unordered_map<std::string_view, ReservedWord> words = {
        {"and", {Kw::And, false}},           {"byref", {Kw::ByRef, false}},  {"byval", {Kw::ByVal, false}},
        {"call", {Kw::Call, false}},         {"case", {Kw::Case, false}},    {"const", {Kw::Const, false}},
        {"dim", {Kw::Dim, false}},           {"do", {Kw::Do, false}},        {"else", {Kw::Else, false}},
        {"elseif", {Kw::ElseIf, false}},     {"empty", {Kw::Empty, false}},  {"end", {Kw::End, false}},
        {"exit", {Kw::Exit, false}},         {"false", {Kw::False, false}},  {"for", {Kw::For, false}},
        {"function", {Kw::Function, false}}, {"if", {Kw::If, false}},        {"loop", {Kw::Loop, false}},
        {"mod", {Kw::Mod, false}},           {"next", {Kw::Next, false}},    {"not", {Kw::Not, false}},
        {"option", {Kw::Option, false}},     {"or", {Kw::Or, false}},        {"select", {Kw::Select, false}},
        {"sub", {Kw::Sub, false}},           {"then", {Kw::Then, false}},    {"to", {Kw::To, false}},
        {"true", {Kw::True, false}},         {"until", {Kw::Until, false}},  {"wend", {Kw::Wend, false}},
        {"while", {Kw::While, false}},       {"xor", {Kw::Xor, false}},      {"class", {Kw::None, true}},
        {"each", {Kw::None, true}},          {"eqv", {Kw::None, true}},      {"erase", {Kw::None, true}},
        {"goto", {Kw::None, true}},          {"imp", {Kw::None, true}},      {"is", {Kw::None, true}},
        {"let", {Kw::None, true}},           {"me", {Kw::None, true}},       {"new", {Kw::None, true}},
        {"nothing", {Kw::None, true}},       {"null", {Kw::None, true}},     {"on", {Kw::None, true}},
        {"private", {Kw::None, true}},       {"property", {Kw::None, true}}, {"public", {Kw::None, true}},
        {"redim", {Kw::None, true}},         {"resume", {Kw::None, true}},   {"set", {Kw::None, true}},
        {"stop", {Kw::None, true}},          {"with", {Kw::None, true}},
    };
    return words;
}
// No reserved word is longer than this; longer names need no lookup.
constexpr std::size_t kLongestReservedWord = 8;

// ASCII only. A letter such as "ä" outside a string or comment therefore reaches LexOperator and
// ends as an invalid character.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Applies from the second character on: Run starts a name only at a letter, so "_x" is not one.
bool IsNameChar(char c) {
    return IsLetter(c) || IsDigitChar(c) || c == '_';
}

bool IsHexDigitChar(char c) {
    return IsDigitChar(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Good for one run, since Run moves the token list out and leaves the position at the end of the
// text.
class Lexer {
public:
    Lexer(std::string_view text, bool withPlaces) : m_text(text), m_withPlaces(withPlaces) {}

    std::vector<Token> Run() {
        while (true) {
            // Blanks go first, so that trailing blanks at the end of the text are gone before the
            // end test below.
            SkipBlanks();
            if (m_at >= m_text.size()) break;
            const char c = m_text[m_at];
            if (c == '\'') {
                SkipToLineEnd();
            } else if (c == '\r' || c == '\n') {
                // Blank lines make no tokens: a text of line ends costs no more than its bytes.
                if (m_tokens.empty() || m_tokens.back().kind != Tok::Newline) Add(Tok::Newline);
                // "\r\n" is one line end, a lone "\r" or "\n" is one too. The Newline token was
                // added before this step, so its place is the line end itself and not the start of
                // the next line.
                Advance(c == '\r' && At(1) == '\n' ? 2 : 1);
                NewLine();
            } else if (c == '_' && ContinuesLine()) {
                // ContinuesLine has already moved to the next line when it returns true. When it
                // returns false it has consumed nothing, and the underscore falls through to
                // LexOperator as an invalid character.
                continue;
            } else if (IsDigitChar(c) || (c == '.' && IsDigitChar(At(1)))) {
                // ".5" is a number. A point without a digit behind it goes on to LexOperator,
                // which refuses it.
                LexNumber();
            } else if (c == '"') {
                LexString();
            } else if (IsLetter(c)) {
                LexName();
            } else {
                LexOperator(c);
            }
        }
        // Added even when the last line has no line end: "x" alone gives a Name and then End,
        // without a Newline between them.
        m_tokens.push_back(Token{Tok::End, Kw::None, Here(), {}, 0});
        return std::move(m_tokens);
    }

private:
    // Gives '\0' past the end, so the readers can look ahead without testing the length first.
    char At(std::size_t ahead) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }
    SourcePos Here() const { return m_withPlaces ? SourcePos{m_line, m_column} : SourcePos{}; }

    // Columns count characters: continuation bytes of UTF-8 do not move on.
    void Advance(std::size_t bytes) {
        // Stops at the end of the text even if more bytes are asked for. "ä" has two bytes, the
        // second of the form 10xxxxxx, so the position moves by two and the column by one.
        for (std::size_t i = 0; i < bytes && m_at < m_text.size(); ++i, ++m_at)
            if ((static_cast<unsigned char>(m_text[m_at]) & 0xC0) != 0x80) ++m_column;
    }
    void NewLine() {
        ++m_line;
        m_column = 1;
    }

    [[noreturn]] void Fail(const std::string& message, SourcePos pos) { ThrowScriptError(message, pos); }

    // Places the token at the current position. Readers that add it after consuming their text
    // must overwrite the place with the one saved at the start. The reference holds only until the
    // next token is added.
    Token& Add(Tok kind) {
        m_tokens.push_back(Token{kind, Kw::None, Here(), {}, 0});
        return m_tokens.back();
    }

    void SkipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t')) Advance(1);
    }

    void SkipToLineEnd() {
        while (m_at < m_text.size() && m_text[m_at] != '\r' && m_text[m_at] != '\n') Advance(1);
    }

    // " _" at the end of a line joins the next line to this one.
    bool ContinuesLine() {
        // The underscore must stand behind a blank or at the very start of the text.
        if (m_at > 0 && m_text[m_at - 1] != ' ' && m_text[m_at - 1] != '\t') return false;
        std::size_t end = m_at + 1;
        while (end < m_text.size() && (m_text[end] == ' ' || m_text[end] == '\t')) ++end;
        // Anything but blanks behind the underscore, even a comment, means that this is no
        // continuation.
        if (end < m_text.size() && m_text[end] != '\r' && m_text[end] != '\n') return false;
        Advance(end - m_at);
        // An underscore on the last line, with no line end behind it, is accepted and joins
        // nothing.
        if (m_at < m_text.size()) {
            Advance(m_text[m_at] == '\r' && At(1) == '\n' ? 2 : 1);
            NewLine();
        }
        return true;
    }

    // Finds the extent of the literal only; ReadNumericText turns it into a value. "1." and ".5"
    // both pass, because digits may be absent on either side of the point.
    void LexNumber() {
        const SourcePos pos = Here();
        const std::size_t start = m_at;
        while (IsDigitChar(At(0))) Advance(1);
        if (At(0) == '.') {
            Advance(1);
            while (IsDigitChar(At(0))) Advance(1);
        }
        // The "e" belongs to the number only if a digit follows, directly or behind a sign. In
        // "3Else" it does not, so the result is the number 3 and the keyword Else.
        if ((At(0) == 'e' || At(0) == 'E') &&
            (IsDigitChar(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigitChar(At(2))))) {
            // Skips the "e" and the character behind it, which is the sign or the first digit; the
            // loop takes the remaining digits.
            Advance(2);
            while (IsDigitChar(At(0))) Advance(1);
        }
        const NumericText read = ReadNumericText(m_text.substr(start, m_at - start));
        if (read.kind == NumericText::Kind::Overflow) Fail(kOverflow, pos);
        if (read.kind != NumericText::Kind::Number) Fail("Ungültige Zahl", pos);
        Token& token = Add(Tok::Number);
        token.pos = pos;
        token.number = read.value;
    }

    void LexString() {
        // The place of the opening quote, which is also where an unterminated string is reported.
        const SourcePos pos = Here();
        Advance(1);
        std::string value;
        while (true) {
            if (m_at >= m_text.size() || m_text[m_at] == '\r' || m_text[m_at] == '\n')
                Fail("Nicht abgeschlossene Zeichenfolge", pos);
            if (m_text[m_at] == '"') {
                // A doubled quote stands for one quote, a single one ends the string. In "a""b"
                // the loop copies a, adds one quote, copies b and stops, giving a"b.
                if (At(1) != '"') break;
                value += '"';
                Advance(2);
                continue;
            }
            // Copies everything up to the next quote or line end in one piece instead of byte by
            // byte.
            const std::size_t start = m_at;
            while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\r' &&
                   m_text[m_at] != '\n')
                Advance(1);
            value.append(m_text.substr(start, m_at - start));
        }
        Advance(1);
        Token& token = Add(Tok::String);
        token.pos = pos;
        token.text = std::move(value);
    }

    void LexName() {
        const SourcePos pos = Here();
        const std::size_t start = m_at;
        while (IsNameChar(At(0))) Advance(1);
        const std::string_view name = m_text.substr(start, m_at - start);
        // 255 characters still pass; since names are ASCII, bytes and characters are the same
        // here.
        if (name.size() > kMaxNameLength) Fail("Name zu lang", pos);
        // Added before the word is examined, so the token's own index can be given to
        // AtStatementStart below.
        Token& token = Add(Tok::Name);
        token.pos = pos;
        token.text = std::string(name);
        // A longer name cannot be reserved, nor can it be "rem", so folding and lookup are
        // skipped.
        if (name.size() > kLongestReservedWord) return;
        const std::string folded = FoldName(name);
        if (folded == "rem" && AtStatementStart(m_tokens.size() - 1)) {
            // Takes back the token just added for "Rem" itself; the reference to it is dead from
            // here on. Elsewhere in a statement "rem" is an ordinary name, as it is not in the
            // table.
            m_tokens.pop_back();
            SkipToLineEnd();
            return;
        }
        const auto reserved = ReservedWords().find(folded);
        if (reserved == ReservedWords().end()) return;
        if (reserved->second.refused) Fail(Format("'%s' wird nicht unterstützt", token.text.c_str()), pos);
        token.keyword = reserved->second.keyword;
    }

    // "Rem" is a comment where a statement may begin: the token before `at` ends one.
    bool AtStatementStart(std::size_t at) const {
        if (at == 0) return true;
        const Token& last = m_tokens[at - 1];
        // Then and Else count because a single-line If may have a statement right behind them.
        return last.kind == Tok::Newline || last.kind == Tok::Colon || last.keyword == Kw::Then ||
               last.keyword == Kw::Else;
    }

    void LexOperator(char c) {
        const SourcePos pos = Here();
        struct Single {
            char c;
            Tok kind;
        };
        // Operators that are decided by one character. "<", ">" and "&" need a look at the next
        // one and are handled before.
        static constexpr Single kSingles[] = {
            {':', Tok::Colon},      {'(', Tok::LParen}, {')', Tok::RParen}, {',', Tok::Comma},
            {'+', Tok::Plus},       {'-', Tok::Minus},  {'*', Tok::Star},   {'/', Tok::Slash},
            {'\\', Tok::Backslash}, {'^', Tok::Caret},  {'=', Tok::Eq},
        };
        if (c == '<' || c == '>') {
            const char next = At(1);
            Tok kind = c == '<' ? Tok::Lt : Tok::Gt;
            std::size_t length = 1;
            if (c == '<' && next == '>')
                kind = Tok::Ne, length = 2;
            else if (next == '=')
                kind = c == '<' ? Tok::Le : Tok::Ge, length = 2;
            // Added before Advance, so the token is placed at the operator's first character.
            Add(kind);
            Advance(length);
            return;
        }
        if (c == '&') {
            const char kind = At(1);
            // "&H1F" is refused as a literal, while in "&Hx" no hexadecimal digit follows the H,
            // so it is a concatenation with the name Hx.
            if ((kind == 'h' || kind == 'H' || kind == 'o' || kind == 'O') && IsHexDigitChar(At(2)))
                Fail("Hexadezimal- und Oktalzahlen werden nicht unterstützt", pos);
            Add(Tok::Amp);
            Advance(1);
            return;
        }
        for (const Single& single : kSingles) {
            if (single.c == c) {
                Add(single.kind);
                Advance(1);
                return;
            }
        }
        if (c == '.') Fail("Objektzugriffe werden nicht unterstützt", pos);
        if (c == '#') Fail("Datumsliterale werden nicht unterstützt", pos);
        if (c == '[') Fail("Namen in eckigen Klammern werden nicht unterstützt", pos);
        Fail("Ungültiges Zeichen", pos);
    }

    // Not owned; the text must outlive the run. The tokens hold copies and do not depend on it.
    std::string_view m_text;
    bool m_withPlaces;
    // Counts bytes, while m_column counts characters.
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
    std::vector<Token> m_tokens;
};

}  // namespace

std::vector<Token> TokenizeScript(std::string_view text, bool withPlaces) {
    // A byte order mark before the first line is no character of it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Lexer(text, withPlaces).Run();
}

// Folds A to Z only and keeps other bytes, so the result does not depend on the locale.
std::string FoldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

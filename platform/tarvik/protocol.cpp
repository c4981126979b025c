#include "platform/tarvik/protocol.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/format.h"
#include "platform/win/utf8.h"

namespace tarvik {

namespace {

// Text as RTF: the RTF specials escaped, tabs as \tab, other control characters dropped,
// characters beyond ASCII as \uN? (UTF-16 units, signed), bytes that are not UTF-8 as '?'.
std::string RtfEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            ++at;
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == '\t') {
                out += "\\tab ";
            } else if (c >= 0x20 && c != 0x7F) {
                out += static_cast<char>(c);
            }
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, at, cp);
        if (length == 0) {
            out += '?';
            ++at;
            continue;
        }
        at += length;
        auto unit = [&out](unsigned value) {
            out += Format("\\u%d?", static_cast<int>(static_cast<short>(value)));
        };
        if (cp >= 0x10000) {
            const unsigned v = static_cast<unsigned>(cp) - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(static_cast<unsigned>(cp));
        }
    }
    return out;
}

class RtfText {
public:
    void Heading(std::string_view text) { m_body += "{\\b " + RtfEscape(text) + "}\\par\n"; }
    void Line(std::string_view text) { m_body += RtfEscape(text) + "\\par\n"; }
    // A line of columns at tab stops of its own (twips): where a column's text ends no longer
    // decides, by the reader's font, at which default stop the next one stands.
    void Columns(std::string_view text, const std::vector<int>& stops) {
        m_body += "\\pard";
        for (int stop : stops) m_body += "\\tx" + std::to_string(stop);
        m_body += " " + RtfEscape(text) + "\\par\\pard\n";
    }
    void Blank() { m_body += "\\par\n"; }
    // One row of a table, each cell of its width (twips) and wrapped within it; the paragraph
    // after the row is out of the table again.
    void Row(const std::vector<std::pair<std::string, int>>& cells) {
        m_body += "\\trowd\\trgaph70";
        int right = 0;
        for (const auto& [text, width] : cells) m_body += "\\cellx" + std::to_string(right += width);
        m_body += "\\pard\\intbl";
        for (const auto& [text, width] : cells) m_body += " " + RtfEscape(text) + "\\cell";
        m_body += "\\row\\pard\n";
    }
    std::string Document() const {
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}"
               "{\\f2\\ftech\\fcharset2 Symbol;}}\n\\pard\\plain\\f0\\fs20\n" +
               m_body + "}\n";
    }

private:
    std::string m_body;
};

constexpr const char* kNoBreakSpace = "\u00A0";

std::string F(double value) {
    return TarvikFormatFactor(value);
}

// The kinds of the switched-on checks, each once, in check order.
std::vector<int> EnabledKinds(const Session& session) {
    std::vector<int> kinds;
    std::set<int> seen;
    for (std::size_t check = 0; check < session.checks.size(); ++check) {
        if (!session.checks[check]) continue;
        const int kind = CheckKind(session.standard, static_cast<int>(check));
        if (kind >= 0 && seen.insert(kind).second) kinds.push_back(kind);
    }
    return kinds;
}

// The reader's name of a variable the standards know; any other by the name it was set with.
std::string VariableLabel(const std::string& name) {
    if (name == "psi2_kran") return "ψ2 der Kranlasten";
    if (name == "h") return "Höhe über Meer h";
    if (name == "GInfFactor") return "Faktor γG,inf";
    return name;
}

void WriteFactors(const Session& session, RtfText& rtf) {
    const int standard = session.standard;
    const double gInf = session.Variable("GInfFactor", kDefaultGInfFactor);
    rtf.Heading(std::string("Teilsicherheits- und Kombinationsbeiwerte nach ") + StandardTitle(standard));
    std::vector<int> kinds = EnabledKinds(session);
    if (kinds.empty()) kinds = {kFundamental, kAccidentalKind};
    for (int kind : kinds) {
        const GammaPair g = Gamma(standard, kPermanent, kind, gInf);
        std::string line = std::string(KindText(kind)) + ": γG,sup = " + F(g.unfavourable) +
                           ", γG,inf = " + F(g.favourable) +
                           ", γQ = " + F(Gamma(standard, kVariable, kind, gInf).unfavourable) +
                           ", γP = " + F(Gamma(standard, kPrestress, kind, gInf).unfavourable);
        if (kind == kAccidentalKind)
            line += ", γA = " + F(Gamma(standard, kAccidental, kind, gInf).unfavourable);
        rtf.Line(line);
    }
    rtf.Blank();
    rtf.Line(std::string("Kombinationsbeiwerte: ") + GroupName(kVariable));
    const double h = session.Variable("h", kDefaultHeight);
    const double psi2Kran = session.Variable("psi2_kran", kDefaultPsi2Kran);
    // a table: a long category wraps in its own column, and no factor breaks from its value
    constexpr int kCategoryWidth = 4800, kFactorWidth = 1300;  // twips
    const auto factor = [](const char* symbol, double value) {
        return std::string(symbol) + kNoBreakSpace + "=" + kNoBreakSpace + F(value);
    };
    for (int c = 0; c < CategoryCount(standard, kVariable); ++c) {
        const Psi psi = CategoryPsi(standard, c, h, psi2Kran);
        rtf.Row({{CategoryName(standard, kVariable, c), kCategoryWidth},
                 {factor("ψ0", psi.psi0), kFactorWidth},
                 {factor("ψ1", psi.psi1), kFactorWidth},
                 {factor("ψ2", psi.psi2), kFactorWidth}});
    }
    // The variables that act on this standard's values, and any others the caller set.
    std::vector<std::string> lines;
    for (const auto& [name, value] : session.variables) {
        const bool used =
            (name == "h" && standard == kSia260) ||
            (name == "psi2_kran" && (standard == kEc || standard == kEcNad || standard == kEcNaf)) ||
            (name == "GInfFactor" && value != 1.0) ||
            (name != "h" && name != "psi2_kran" && name != "GInfFactor");
        if (used) lines.push_back(VariableLabel(name) + " = " + Format("%.10g", value));
    }
    if (!lines.empty()) {
        rtf.Blank();
        rtf.Line("Variablen:");
        for (const std::string& line : lines) rtf.Line(line);
    }
}

void WriteRules(const Session& session, RtfText& rtf) {
    rtf.Heading(std::string("Kombinationsregeln nach ") + StandardTitle(session.standard));
    for (int kind : EnabledKinds(session))
        rtf.Line(std::string(KindText(kind)) + ":\t" + KindForm(session.standard, kind));
    rtf.Blank();
    const std::vector<int> columns = {567, 1985};  // 1 and 3.5 cm
    rtf.Columns("Nr.\tNachweis\tBildungsvorschrift", columns);
    int number = 0;
    for (const Combination& combination : session.combinations)
        rtf.Columns(std::to_string(++number) + "\t" + combination.kind + "\t" + combination.Rule(), columns);
    if (!session.notes.empty()) {
        rtf.Blank();
        for (const std::string& note : session.notes) rtf.Line(note);
    }
}

}  // namespace

std::string ProtocolRtf(const Session& session, bool factors, bool rules) {
    RtfText rtf;
    if (factors) WriteFactors(session, rtf);
    if (factors && rules) rtf.Blank();
    if (rules) WriteRules(session, rtf);
    return rtf.Document();
}

}  // namespace tarvik

// Rule texts of combinations: writing "1.35*(1)+1.50*(2)" and reading it back by the
// grammar in tarvik.h. The reader works left to right without recursion, so any text is
// read in linear time.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <system_error>

#include "platform/tarvik/tarvik.h"
#include "platform/win/format.h"

namespace {

// A cursor over the text. The helpers move m_pos past what they accept; on bad input they record a
// message through Fail and answer false, which Read hands straight up. The text is only viewed, so
// it must outlive the reader.
class RuleReader {
public:
    explicit RuleReader(std::string_view text) : m_text(text) {}

    bool Read(std::map<int, double>& sums) {
        SkipBlanks();
        if (AtEnd()) return Fail("leere Bildungsvorschrift");
        bool first = true;
        while (true) {
            double sign = 1.0;
            // From the second term on a joining sign is required, and the term may still carry its
            // own. In "1.35*(1)+-0.5*(2)" sign is 1 and own is -1, so load case 2 gets -0.5.
            if (!first) {
                if (!ReadSign(sign)) return Fail("'+' oder '-' erwartet");
                SkipBlanks();
            }
            double own = 1.0;
            if (ReadSign(own)) SkipBlanks();
            double factor = 0.0;
            int loadCase = 0;
            if (!ReadTerm(factor, loadCase)) return false;
            // A new entry starts at 0.0, so repeated load cases add up: "1.35*(1)+0.15*(1)" gives
            // 1.5.
            double& sum = sums[loadCase];
            sum += sign * own * factor;
            // Each number is finite by itself, but a sum such as 1e308 plus 1e308 is not.
            if (!std::isfinite(sum)) return Fail("Faktor ist zu groß");
            first = false;
            SkipBlanks();
            if (AtEnd()) return true;
        }
    }

    const std::string& Error() const { return m_error; }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // The '\0' at the end matches no token, so the digit loops and comparisons stop there without
    // a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipBlanks() {
        while (!AtEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }

    bool ReadSign(double& sign) {
        if (Peek() == '+' || Peek() == '-') {
            sign = Peek() == '-' ? -1.0 : 1.0;
            ++m_pos;
            return true;
        }
        // Without a sign the argument stays untouched, so the caller's preset 1.0 holds.
        return false;
    }

    bool Expect(char c, const char* message) {
        SkipBlanks();
        if (Peek() != c) return Fail(message);
        ++m_pos;
        return true;
    }

    // number "*" "(" loadcase ")"
    bool ReadTerm(double& factor, int& loadCase) {
        if (!ReadNumber(factor)) return false;
        if (!Expect('*', "'*' erwartet")) return false;
        if (!Expect('(', "'(' erwartet")) return false;
        SkipBlanks();
        if (!IsDigit(Peek())) return Fail("Lastfallnummer erwartet");
        long long n = 0;
        while (IsDigit(Peek())) {
            // The value sticks at 10001, above the limit, so a digit run of any length is rejected
            // below without overflowing.
            n = std::min<long long>(n * 10 + (Peek() - '0'), kTarvikMaxLoadCase + 1LL);
            ++m_pos;
        }
        if (n < 1 || n > kTarvikMaxLoadCase)
            return Fail(Format("Lastfallnummer außerhalb 1 bis %d", kTarvikMaxLoadCase).c_str());
        loadCase = static_cast<int>(n);
        return Expect(')', "')' erwartet");
    }

    // digits ["." digits] [exponent], read without regard to the locale.
    bool ReadNumber(double& value) {
        const std::size_t start = m_pos;
        if (!IsDigit(Peek())) return Fail("Zahl erwartet");
        while (IsDigit(Peek())) ++m_pos;
        if (Peek() == '.') {
            ++m_pos;
            while (IsDigit(Peek())) ++m_pos;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            if (Peek() == '+' || Peek() == '-') ++m_pos;
            if (!IsDigit(Peek())) return Fail("Exponent erwartet");
            while (IsDigit(Peek())) ++m_pos;
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        // The scan above has fixed the extent of the number; the conversion must use exactly that
        // stretch, hence the test of end against last.
        const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) return Fail("Zahl außerhalb des Zahlenbereichs");
        if (ec != std::errc() || end != last || !std::isfinite(value)) return Fail("Zahl erwartet");
        return true;
    }

    bool Fail(const char* message) {
        // The first message is kept. The position counts bytes from 1: "1.35(1)" stops at the
        // bracket and reports character 5.
        if (m_error.empty()) m_error = Format("Zeichen %zu: %s", m_pos + 1, message);
        return false;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

}  // namespace

bool TarvikParseRule(std::string_view text, std::vector<TarvikRuleTerm>& terms, std::string* error) {
    terms.clear();
    // The map supplies the ascending load case order. Terms are filled only after a complete read,
    // so a failure leaves them empty.
    std::map<int, double> sums;
    RuleReader reader(text);
    if (!reader.Read(sums)) {
        if (error) *error = reader.Error();
        return false;
    }
    // Opposite terms can cancel: "1.5*(2)-1.5*(2)" parses successfully and yields no term.
    for (const auto& [loadCase, factor] : sums)
        if (factor != 0.0) terms.push_back({loadCase, factor});
    if (error) error->clear();
    return true;
}

std::string TarvikFormatFactor(double factor) {
    double rounded = std::round(factor * 1e4) / 1e4;
    // Catches NaN and infinity, including an overflow from the multiplication by 1e4.
    if (!std::isfinite(rounded)) rounded = 0.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    // Fixed notation needs up to 309 digits before the point for the largest double, plus sign,
    // point and four decimals.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, 4);
    if (ec != std::errc()) return "0.00";
    // The loop below strips "1.3500" to "1.35" and "0.7750" to "0.775", and stops "1.0000" at
    // "1.00".
    std::string text(buffer, end);
    // Keep two decimals at least; more only when they carry digits.
    while (text.size() > 3 && text.back() == '0' && text[text.size() - 3] != '.') text.pop_back();
    return text;
}

std::string TarvikFormatRule(const std::vector<TarvikRuleTerm>& terms) {
    std::vector<TarvikRuleTerm> sorted = terms;
    // Terms naming the same load case are not merged here; the stable sort writes them in their
    // given order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TarvikRuleTerm& a, const TarvikRuleTerm& b) {
        return a.loadCase < b.loadCase;
    });
    std::string rule;
    for (const TarvikRuleTerm& term : sorted) {
        const std::string factor = TarvikFormatFactor(term.factor);
        // Comparing the text instead of the value also drops factors that round away, such as
        // 0.00004.
        if (factor == "0.00") continue;
        // A negative factor brings its own minus as the separator: 1.35 and -0.5 become
        // "1.35*(1)-0.50*(2)".
        if (!rule.empty() && factor.front() != '-') rule += '+';
        rule += factor;
        rule += "*(";
        rule += std::to_string(term.loadCase);
        rule += ')';
    }
    return rule;
}

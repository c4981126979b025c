#include "modules/tramvel/storey_walls/ct2.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

std::string T2Text(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_holz", "T2", text);
}

CT2::CT2() : m_aWaende(2) {}

CT2::~CT2() = default;

std::string CT2::Text(const std::string& text) const {
    return T2Text(text);
}

CHOLZT2_Waende& CT2::Wall(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= m_aWaende.size())
        throw std::invalid_argument("wall index outside the wall table");
    return m_aWaende[static_cast<std::size_t>(i)];
}

const CHOLZT2_Waende& CT2::Wall(int i) const {
    return const_cast<CT2*>(this)->Wall(i);
}

int& CT2::Decisive(int wall, int key) {
    CHOLZT2_Waende& w = Wall(wall);
    for (std::size_t i = 0; i < kDecisiveKeys.size(); ++i)
        if (kDecisiveKeys[i] == key) return w.decisive[i];
    throw std::invalid_argument("no decisive-combination key");
}

int CT2::Decisive(int wall, int key) const {
    return const_cast<CT2*>(this)->Decisive(wall, key);
}

const CHOLZT12_Ergs& CT2::ErgsOf(int wall, int key) const {
    const int index = Decisive(wall, key);
    const std::vector<CHOLZT12_Ergs>& ergs = Wall(wall).m_aErgs;
    if (index < 0 || static_cast<std::size_t>(index) >= ergs.size())
        throw std::invalid_argument("decisive combination outside the results");
    return ergs[static_cast<std::size_t>(index)];
}

const std::string& CT2::KindOf(int wall, int key) const {
    const int index = Decisive(wall, key);
    const std::vector<CHOLZT2_SN>& combinations = Wall(wall).m_aSNLK;
    if (index < 0 || static_cast<std::size_t>(index) >= combinations.size())
        throw std::invalid_argument("decisive combination outside the results");
    return combinations[static_cast<std::size_t>(index)].art;
}

void CT2::SetParser() {
    CZEVParser* parser = m_owner.parser;
    Hoehe.SetParser(parser);
    for (CHOLZT2_Waende& w : m_aWaende)
        for (CDouble* v : {&w.t, &w.xA, &w.xE, &w.yA, &w.yE, &w.eK, &w.eF, &w.eR, &w.eM, &w.BreiteK,
                           &w.BreiteF, &w.BreiteR, &w.BreiteM, &w.al, &w.am})
            v->SetParser(parser);
    for (CHOLZT2_Last1Type& l : m_aLasten)
        for (CDouble* v : {&l.qa, &l.Laenge}) v->SetParser(parser);
    for (CHOLZT2_Last2Type& l : m_aLastenH)
        for (CDouble* v : {&l.qa, &l.Anfang, &l.Laenge}) v->SetParser(parser);
}

void CT2::SetDefaults() {
    SaveAs = false;
    bUtilisationView = false;
    pageNr = 1;
    SetCode(1, 0);
    FeuchteListe = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
    bShowFasteners = false;
    SysG = Ausl = Ewa = Sys = Bel = Mat = MatW = Quer = Komb = Nach = VM = VerG = VerT = 1;
    m_aWaende.assign(2, CHOLZT2_Waende{});
    Hoehe = 0.0;
    ZVerG = 150;
    ZVerT = 100;
    KoV = 3;
}

void CT2::RemoveWall(int wall) {
    if (wall < 1 || wall >= static_cast<int>(m_aWaende.size())) return;
    m_aWaende.erase(m_aWaende.begin() + wall);
    // the loads follow their walls; a load on the removed wall goes with it
    std::erase_if(m_aLasten, [&](const CHOLZT2_Last1Type& l) { return l.Tafel + 1 == wall; });
    for (CHOLZT2_Last1Type& l : m_aLasten)
        if (l.Tafel + 1 > wall) --l.Tafel;
    // a storey always has a first wall record to draw into
    if (m_aWaende.size() < 2) m_aWaende.resize(2);
}

void CT2::RemoveEmptyWalls() {
    if (m_aWaende.size() <= 2) return;
    for (std::size_t i = 1; i < m_aWaende.size() && m_aWaende.size() > 2;) {
        if (m_aWaende[i].Unplaced())
            RemoveWall(static_cast<int>(i));
        else
            ++i;
    }
}

void CT2::UpdateWallLengths() {
    for (std::size_t i = 1; i < m_aWaende.size(); ++i) {
        CHOLZT2_Waende& w = m_aWaende[i];
        const double length =
            100 * std::hypot(w.xE.GetValue() - w.xA.GetValue(), w.yE.GetValue() - w.yA.GetValue());
        w.Laenge = std::isfinite(length) ? length : 0.0;
    }
}

namespace {

constexpr double kDefaultField = 62.5;
constexpr double kDefaultWidth = 10.0;

// A plain number `value`, not a formula that gives it.
bool IsPlain(const CDouble& v, double value) {
    return v.m_bNumber && v.GetValue() == value;
}

}  // namespace

void CT2::InitRibLayout() {
    for (std::size_t i = 1; i < m_aWaende.size(); ++i) {
        CHOLZT2_Waende& w = m_aWaende[i];
        // a layout derived before follows the wall's length as the one derived now
        const bool withoutRibs = w.MRip <= 0 && w.al.GetValue() == 0 && w.am.GetValue() == 0;
        if (w.Laenge != 0 && (withoutRibs || w.HoldsDerivedRibs())) {
            const double fields = w.Laenge / kDefaultField;
            // more ribs than a position may hold would be no wall: the count is capped
            int ribs = static_cast<int>(std::min(std::floor(fields), 1000.0));
            if (std::fmod(w.Laenge, kDefaultField) == 0) --ribs;
            w.MRip = std::max(ribs, 0);
            w.al = kDefaultField;
            w.am = kDefaultField;
            w.derivedRibs = w.MRip;
            const std::array<CDouble*, 8> values = w.DefaultedValues();
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (values[k]->GetValue() != 0) continue;
                *values[k] = kDefaultWidth;
                w.defaultedValues |= 1u << k;
            }
        } else if (w.MRip < 0) {
            w.MRip = 0;
        }
    }
}

std::string CT2::DeriveRibsForNewLength(int wall) {
    if (wall < 1 || wall >= static_cast<int>(m_aWaende.size())) return {};
    CHOLZT2_Waende& w = m_aWaende[static_cast<std::size_t>(wall)];
    const bool withoutRibs = w.MRip <= 0 && w.al.GetValue() == 0 && w.am.GetValue() == 0;
    if (withoutRibs || w.HoldsDerivedRibs() || !(w.Laenge > 0) || !std::isfinite(w.Laenge)) return {};
    const int ribs = w.MRip;
    const CDouble first = w.al, field = w.am;
    w.MRip = 0;
    w.al = 0.0;
    w.am = 0.0;
    InitRibLayout();
    const auto tr = [](const char* text) {
        return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2TafelGrid", text);
    };
    std::string lines;
    const auto add = [&](const char* name, const std::string& was, const std::string& now) {
        if (was != now)
            lines += "\n" + tr(name) + ": \"" + was + "\" " + tr("ersetzt durch") + " \"" + now + "\"";
    };
    add("Mittelr.", std::to_string(ribs), std::to_string(w.MRip));
    add("1. Feld", Format("%.1lf cm", first.GetValue()), Format("%.1lf cm", w.al.GetValue()));
    add("Mittelf.", Format("%.1lf cm", field.GetValue()), Format("%.1lf cm", w.am.GetValue()));
    if (lines.empty()) return {};
    return Format(tr("Wand %i: Die Rippenteilung folgt der neuen Wandlänge.").c_str(), wall) + lines;
}

bool CHOLZT2_Waende::HoldsDerivedRibs() const {
    return derivedRibs >= 0 && MRip == derivedRibs && IsPlain(al, kDefaultField) &&
           IsPlain(am, kDefaultField);
}

std::vector<std::array<int, 4>> CT2::Planking() const {
    std::vector<std::array<int, 4>> planking;
    for (const CHOLZT2_Waende& w : m_aWaende) planking.push_back({w.ArtB1, w.D1, w.ArtB2, w.D2});
    return planking;
}

CHOLZT2_Waende CHOLZT2_Waende::AsStored() const {
    CHOLZT2_Waende stored = *this;
    if (unstoredThickness[0] >= 0 && unstoredThickness[0] == D1) stored.Dicke1 = 0.0;
    if (unstoredThickness[1] >= 0 && unstoredThickness[1] == D2) stored.Dicke2 = 0.0;
    if (HoldsDerivedRibs()) {
        stored.MRip = 0;
        stored.al = 0.0;
        stored.am = 0.0;
    }
    const std::array<CDouble*, 8> values = stored.DefaultedValues();
    for (std::size_t k = 0; k < values.size(); ++k)
        if ((defaultedValues & (1u << k)) && IsPlain(*values[k], kDefaultWidth)) *values[k] = 0.0;
    return stored;
}

namespace {

// The leading integer of a piece: blanks skipped, an optional sign, the digits up to the first
// other character; 0 without a digit, bounded to the range of an int.
int LeadingInt(const std::string& piece) {
    std::size_t i = 0;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    long long value = 0;
    for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])); ++i)
        value = std::min(value * 10 + (piece[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) return static_cast<int>(std::max(-value, static_cast<long long>(INT_MIN)));
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool IsWallNumberList(const std::string& text) {
    std::string rest = Trimmed(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string piece = Trimmed(rest.substr(0, comma));
        if (!piece.empty() && piece.front() == '+') piece.erase(0, 1);
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos) return false;
        rest = comma == std::string::npos ? std::string() : Trimmed(rest.substr(comma + 1));
        // a list ending in a comma lacks its last number
        if (comma != std::string::npos && rest.empty()) return false;
    }
    return true;
}

std::vector<int> ParseIntList(const std::string& text) {
    std::vector<int> numbers;
    std::string rest = Trimmed(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        numbers.push_back(LeadingInt(rest.substr(0, comma)));
        rest = comma == std::string::npos ? std::string() : Trimmed(rest.substr(comma + 1));
    }
    return numbers;
}

// The ranges of the numeric inputs of the native connection positions, one table per
// connection type: the members' sizes and material values, the fastener groups, the type's
// own sizes and the load cases with their load-duration class. A value outside its range is
// refused before the rules read it (an index outside its list is never looked up).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_tables.h"
#include "connection/design/verbind.h"
#include "framework/position/input_ranges.h"

namespace {

constexpr BYTE kOutOfRange = 1;
constexpr EInputKind kReal = EInputKind::Real;
constexpr EInputKind kInteger = EInputKind::Integer;
constexpr double kCount = CVerbind::kMaxPerDirection;
// A kind or switch whose own rows bound it: only its being an integer is checked here.
constexpr double kAnyInteger = 1e6;
// A size whose own rows bound it: only its being a number is checked here.
constexpr double kAnyNumber = 1e300;
// The actions and load cases of the load combinations, numbered as the generator numbers them.
constexpr double kMaxActionNumber = 10000;

using Table = std::vector<SInputRange>;

void Append(Table& table, const Table& more) {
    table.insert(table.end(), more.begin(), more.end());
}

// A member's sizes and the material values the rules take from it (0 is reported by the
// type's own rows as a size not given).
Table Member(const char* e) {
    return {{e, "b", 0, 1000, kReal, "cm"},
            {e, "h", 0, 1000, kReal, "cm"},
            {e, "t", 0, 1000, kReal, "cm"},
            {e, "WinkG", -360, 360, kReal, "°"},
            {e, "EModul", 0, 1e6, kReal, "N/mm²"},
            {e, "rho", 0, 1e4, kReal, "kg/m³"},
            {e, "ZulBieg", 0, 1000, kReal, "N/mm²"},
            {e, "ZulDruckP", 0, 1000, kReal, "N/mm²"},
            {e, "ZulDruckS", 0, 1000, kReal, "N/mm²"},
            {e, "ZulScher", 0, 1000, kReal, "N/mm²"},
            {e, "ZulSchub", 0, 1000, kReal, "N/mm²"},
            {e, "ZulZugP", 0, 1000, kReal, "N/mm²"},
            {e, "ZulZugS", 0, 1000, kReal, "N/mm²"},
            {e, "Exist", 0, 1, kInteger, ""},
            {e, "Kat", 0, 100, kInteger, ""},
            {e, "UKat", 0, 1000, kInteger, ""}};
}

// A fastener group: counts, spacings and the fastener's list entries.
Table Group(const char* e) {
    return {{e, "AnzF", 0, kCount, kInteger, ""},
            {e, "AnzS", 0, kCount, kInteger, ""},
            {e, "Durchm", 0, 1000, kInteger, ""},
            {e, "Typ", 0, 1000, kInteger, ""},
            {e, "Art", 0, 1000, kInteger, ""},
            {e, "bohr", 0, 1, kInteger, ""},
            {e, "Alpha", -360, 360, kReal, "°"},
            {e, "Versatz", -1000, 1000, kReal, "cm"},
            {e, "abr", 0, 1000, kReal, "cm"},
            {e, "arp", 0, 1000, kReal, "cm"},
            {e, "ars", 0, 1000, kReal, "cm"},
            {e, "aup", 0, 1000, kReal, "cm"},
            {e, "aus", 0, 1000, kReal, "cm"},
            {e, "lad", 0, 1000, kReal, "cm"},
            {e, "Radius", 0, 1000, kReal, "cm"},
            {e, "usb", 0, 1000, kReal, "cm"},
            {e, "usd", 0, 1000, kReal, "cm"},
            {e, "Breite1", 0, 1000, kReal, "cm"},
            {e, "Breite2", 0, 1000, kReal, "cm"},
            {e, "Hoehe1", 0, 1000, kReal, "cm"},
            {e, "Hoehe2", 0, 1000, kReal, "cm"},
            {e, "Fest", 0, 5, kInteger, ""},
            {e, "Anz", 0, CVerbind::kMaxFasteners, kInteger, ""},
            {e, "Layout", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Kreis", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Version", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Sys", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "us", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "dSB", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "vonOben", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "xpos", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "ypos", -kAnyInteger, kAnyInteger, kInteger, ""},
            // one digit per fastener: 1 takes part, 0 left out
            {e, "AktiveVM", 0, 1, EInputKind::Mask, ""}};
}

// A notch and its reinforcement: sizes, angle, switches and the reinforcement's list entry.
Table Notch(const char* e) {
    return {{e, "c", 0, 1000, kReal, "cm"},
            {e, "le", 0, 1000, kReal, "cm"},
            {e, "lb", 0, 1000, kReal, "cm"},
            {e, "tb", 0, 1000, kReal, "cm"},
            {e, "he", 0, 1000, kReal, "cm"},
            {e, "alpha", 0, 180, kReal, "°"},
            {e, "brac", 0, 1, kInteger, ""},
            {e, "out", 0, 1, kInteger, ""},
            {e, "Mat", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "version", -kAnyInteger, kAnyInteger, kInteger, ""}};
}

// The load-duration classes of the code: EN 1995-1-1 2.3.1.2 with the annexes' short-term
// wind class, DIN 1052's five, SIA 265's two; the old code's load cases H, HZ and its
// moisture cases (10-13).
double LastLoadClass(int norm) {
    switch (norm) {
        case 0:
            return 13;
        case 1:
            return 4;
        case 3:
            return 1;
        default:
            return 5;
    }
}

// The load cases' forces under the keys and their load-duration class.
Table Loads(const char* e, std::initializer_list<const char*> forces, const char* loadClass, int norm) {
    Table table;
    for (const char* key : forces) table.push_back({e, key, -1e5, 1e5, kReal, "kN bzw. kNm"});
    table.push_back({e, loadClass, 0, LastLoadClass(norm), kInteger, ""});
    return table;
}

// The switches every type's joint element holds.
Table Joint(const char* e) {
    return {{e, "keinKCR", 0, 1, kInteger, ""}, {e, "AnteilG", 0, 1, kReal, ""}};
}

Table H1Ranges(int norm) {
    Table t;
    for (const char* m : {"balken_0", "balken_1", "balken_2"}) Append(t, Member(m));
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"blech_0", "b", 0, 10000, kReal, "mm"},
                  {"blech_0", "h", 0, 10000, kReal, "mm"},
                  {"blech_0", "l", 0, 10000, kReal, "mm"},
                  {"blech_1", "b", 0, 10000, kReal, "mm"},
                  {"blech_1", "h", 0, 10000, kReal, "mm"},
                  {"blech_1", "l", 0, 10000, kReal, "mm"},
                  {"naht", "aw", 0, 100, kReal, "mm"},
                  {"naht", "al", 0, 10000, kReal, "mm"},
                  {"anschluss", "Querholz", 0, 1, kInteger, ""},
                  {"anschluss", "Bohrung", 0, 2, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My", "Ab", "Nq", "Qq", "Mq", "Aq"}, "HZ", norm));
    return t;
}

Table H2Ranges(int norm) {
    Table t = Member("balken");
    Append(t, Group("Gruppe"));
    Append(t, Notch("Verstaerkung"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Schnitt", 0, 1000, kReal, "cm"},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My"}, "HZ", norm));
    return t;
}

Table H3Ranges(int norm) {
    Table t = Member("Riegel");
    Append(t, Member("Stuetze"));
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My"}, "HZ", norm));
    return t;
}

Table H4Ranges(int norm) {
    Table t = Member("balken");
    Append(t, Member("lasche"));
    Append(t, Group("Gruppe"));
    Append(t, Group("Gruppe1"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Anzahl", 0, 1, kInteger, ""},
                  // the arrangement as older versions stored it too (+10, one more)
                  {"anschluss", "Art", -1, 15, kInteger, ""},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My"}, "HZ", norm));
    return t;
}

Table H5Ranges(int norm) {
    Table t = Member("balken");
    Append(t, Group("Gruppe"));
    Append(t, Group("Gruppe1"));
    Append(t, {
                  {"blech", "b", 0, 10000, kReal, "mm"},
                  {"blech", "h", 0, 10000, kReal, "mm"},
                  {"blech", "a", 0, 10000, kReal, "mm"},
                  {"blech", "aw", 0, 100, kReal, "mm"},
                  {"anschluss", "Anz_Bleche", 0, 1, kInteger, ""},
                  {"anschluss", "Mittig", 0, 2, kInteger, ""},
                  {"anschluss", "inVM", 0, 1, kInteger, ""},
                  {"anschluss", "System", -kAnyInteger, kAnyInteger, kInteger, ""},
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My"}, "HZ", norm));
    return t;
}

Table H6Ranges(int norm) {
    Table t = Member("balken");
    Append(t, Member("strebe_0"));
    Append(t, Member("strebe_1"));
    Append(t, {
                  {"balken", "lv", 0, 1000, kReal, "cm"},
                  {"strebe_0", "tvv", 0, 1000, kReal, "cm"},
                  {"strebe_0", "tvh", 0, 1000, kReal, "cm"},
                  {"strebe_0", "Alpha", 0, 180, kReal, "°"},
                  {"strebe_1", "tvv", 0, 1000, kReal, "cm"},
                  {"strebe_1", "tvh", 0, 1000, kReal, "cm"},
                  {"strebe_1", "Alpha", 0, 180, kReal, "°"},
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "Einseitig", 0, 1, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "N1", "N2", "Qz", "My"}, "HZ", norm));
    return t;
}

Table H7Ranges(int norm) {
    Table t = Member("balken_0");
    Append(t, Member("balken_1"));
    Append(t, {
                  {"", "Zapfen_b", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_h", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_t", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_ao", 0, 1000, kReal, "cm"},
                  {"", "Zapfen_dh", 0, 1000, kReal, "cm"},
              });
    Append(t, Notch("Ausklinkung"));
    Append(t, {
                  {"anschluss", "Art", 0, 3, kInteger, ""},
                  {"anschluss", "TypC", 0, 4, kInteger, ""},
                  {"anschluss", "TypN", 0, 1, kInteger, ""},
                  {"anschluss", "Eine", 0, 1, kInteger, ""},
                  {"anschluss", "Abst", 0, 10000, kReal, "cm"},
                  {"anschluss", "SAbst", 0, 10000, kReal, "cm"},
                  {"anschluss", "AufT", 0, 1000, kReal, "cm"},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My", "Az", "Ax", "Ay"}, "HZ", norm));
    return t;
}

Table H9Ranges(int norm) {
    Table t = Member("Schwelle");
    Append(t, Member("Stuetze1"));
    Append(t, Member("Stuetze2"));
    Append(t, {
                  {"anschluss", "Abstand", 0, 10000, kReal, "cm"},
                  {"anschluss", "Zapfen", 0, 1000, kReal, "cm"},
                  {"anschluss", "Art", 0, 1, kInteger, ""},
                  {"anschluss", "Typ", -kAnyInteger, kAnyInteger, kInteger, ""},
                  {"anschluss", "Eine", 0, 1, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Ax", "Ay", "Az", "Mx", "My", "Mz"}, "kled", norm));
    return t;
}

Table H10Ranges(int norm) {
    Table t = Member("balken");
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, {{"anschluss", "Design", 0, 1, kInteger, ""},
               {"anschluss", "Faser", 0, 2, kInteger, ""},
               {"Lasten/last*", "Richtung", 0, 2, kInteger, ""},
               {"Lasten/last*", "art", 0, 1, kInteger, ""},
               // an imported load names no load case or action yet (0)
               {"Lasten/last*", "Lastfall", 0, kMaxActionNumber, kInteger, ""},
               {"Lasten/last*", "einwirkung", 0, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/lastfaelle/lastfall*", "lf", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/lastfaelle/lastfall*", "einw", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/einwirkungen/einwirkung*", "einw", 1, kMaxActionNumber, kInteger, ""},
               {"lastUeberlagerung/einwirkungen/einwirkung*", "indexKLED", 0, LastLoadClass(norm), kInteger,
                ""}});
    Append(t, Loads("Lasten/last*", {"qa", "N", "Qy", "Qz", "Mx", "My", "Mz"}, "kled", norm));
    return t;
}

// A roof detail as its check sees it: the detail's element is the input. The detail's own
// check refuses sizes, spacings and shares that are negative or no numbers (a steel purlin
// stores no timber sizes); the table adds what it reads as counts and switches.
Table H8DetailRanges() {
    // the load cases of the detail, as many as a roof detail holds
    Table t = {{"", "AnzahlFi", 0, 1000, kInteger, ""},
               {"", "Anzahl", 0, 1000, kInteger, ""},
               {"", "AnzahlAk", 0, 1000, kInteger, ""},
               {"", "AnzahlFu", 0, 1000, kInteger, ""}};
    // its sizes and its members' are numbers here, whatever their sign (a steel purlin stores
    // -1 for the timber sizes it has not; the detail's rows refuse negative ones)
    const auto numbers = [&t](const char* e, std::initializer_list<const char*> keys) {
        for (const char* key : keys) t.push_back({e, key, -kAnyNumber, kAnyNumber, kReal, ""});
    };
    t.push_back({"", "BemAuf", -kAnyInteger, kAnyInteger, kInteger, ""});
    numbers("", {"Ausklink", "Ausklink_links", "Ausklink_rechts", "ho", "l", "tv"});
    // the members and fastener groups of the four kinds
    for (const char* member :
         {"Sparren_links", "Sparren_rechts", "Firstlasche", "Firstpfette", "Sparren_Kehl", "Kehlbalken",
          "Laschen", "Sparren_Auskl", "Mittelpfette", "Sparren_Fuss", "Fusspfette"})
        for (const SInputRange& r : Member(member)) {
            if (r.kind == kReal) {
                numbers(member, {r.key});
            } else {
                t.push_back(r);
            }
        }
    for (const char* group : {"GruppeFi", "GruppeSp1", "GruppeKb1", "GruppeFu"}) Append(t, Group(group));
    // the anchors: the switches of the horizontal force and of the verification, a count
    for (const char* anchor : {"Verankerung_links", "Verankerung_rechts", "Verankerung"})
        Append(t, {{anchor, "hor", 0, 1, kInteger, ""},
                   {anchor, "nach", 0, 1, kInteger, ""},
                   {anchor, "max", 0, 1000, kInteger, ""}});
    // the load cases of the four kinds, their load-duration classes 0-5 whatever the code
    Append(t, Loads("lasten_*", {"N_Fi", "Q_Fi", "Ahl_Fi", "Avl_Fi", "Nr_Fi", "Qr_Fi", "Ahr_Fi", "Avr_Fi"},
                    "KLED_Fi", 2));
    Append(t, Loads("lasten_*", {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}, "KLED_Kb", 2));
    Append(t, Loads("lasten_*", {"N_A", "Q_A", "M_A", "A_A", "A_Ah"}, "KLED_A", 2));
    Append(t, Loads("lasten_*", {"N_Fu", "Q_Fu", "M_Fu"}, "KLED_Fu", 2));
    return t;
}

Table TypeRanges(const std::string& type, int norm) {
    if (type == "H1") return H1Ranges(norm);
    if (type == "H2") return H2Ranges(norm);
    if (type == "H3") return H3Ranges(norm);
    if (type == "H4") return H4Ranges(norm);
    if (type == "H5") return H5Ranges(norm);
    if (type == "H6") return H6Ranges(norm);
    if (type == "H7") return H7Ranges(norm);
    if (type == "H8") return H8DetailRanges();
    if (type == "H9") return H9Ranges(norm);
    if (type == "H10") return H10Ranges(norm);
    return {};
}

}  // namespace

std::vector<SInputRange> ConnectionInputRanges(const std::string& type, int norm) {
    Table t = TypeRanges(type, norm);
    // the code and its national annex (none, NA (DE), (GB), (F), (PL), (IT), (CZ), (RO))
    // and the count of its load cases
    if (!t.empty() && type != "H8")
        Append(t, {{"", "Norm", 0, 3, kInteger, ""},
                   {"", "NAD", 0, 7, kInteger, ""},
                   {"", "Anzahl", 0, 1000, kInteger, ""}});
    return t;
}

std::vector<SInputRange> RoofInputRanges() {
    Table t = {{"", "Norm", 0, 3, kInteger, ""}, {"", "NAD", 0, 7, kInteger, ""}};
    // the details of each kind, as many as a roof holds, and the current one of each
    for (const char* count : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss"})
        t.push_back({"", count, 0, kRoofMaxDetails, kInteger, ""});
    Append(t, {{"anschluss", "Nachweis", 0, 1, kInteger, ""}, {"anschluss", "keinKCR", 0, 1, kInteger, ""}});
    return t;
}

std::vector<SInputRange> CompositeInputRanges(int norm, int nad) {
    Table t;
    for (const char* e : {"Q1", "Q2", "Q3"})
        Append(t, {{e, "b", 0, 1000, kReal, "cm"},
                   {e, "h", 0, 1000, kReal, "cm"},
                   {e, "t", 0, 1000, kReal, "cm"},
                   {e, "WinkG", -360, 360, kReal, "°"},
                   {e, "EModul", 0, 1e6, kReal, "N/mm²"},
                   {e, "Exist", 0, 1, kInteger, ""},
                   {e, "Kat", 0, 100, kInteger, ""},
                   {e, "UKat", 0, 1000, kInteger, ""}});
    // the load-duration classes the document names: SIA 265 two, DIN 1052 and EN 1995-1-1
    // five, the German annex's short-term wind a sixth
    const double lastClass = norm == 3 ? 1 : (norm == 2 && nad == 1 ? 5 : 4);
    Append(t, {{"", "Norm", 0, 3, kInteger, ""},
               {"", "NAD", 0, 7, kInteger, ""},
               {"", "Anzahl", -1, 1000, kInteger, ""},
               {"Anschluss", "Typ", 0, 7, kInteger, ""},
               {"Anschluss", "Zustand", 0, 1, kInteger, ""},
               {"Anschluss", "Feuchte", 0, 2, kInteger, ""},
               {"Anschluss", "Bohr", 0, 1, kInteger, ""},
               {"Anschluss", "e", -1000, 1000, kReal, "cm"},
               {"Anschluss", "l", 0, 1000, kReal, "m"},
               {"Anschluss", "lz", 0, 1000, kReal, "m"},
               {"Anschluss", "Abstand", 0, 1000, kReal, "cm"},
               {"lasten_*", "N", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Qy", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Qz", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Mx", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "My", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "Mz", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "kled", 0, lastClass, kInteger, ""}});
    return t;
}

namespace {

// The words of the pages for the values the checks name: a member's grid title with the row,
// a load case's column with the title of its column group ("Lastfall n" for "lasten_<n-1>").
// Where a type's pages differ by its kind, the words are those of the kind's page.
struct SPageWords {
    const char* type;
    const char* element;  // "" for the load cases, "." for the input itself
    const char* key;
    const char* words;
    int kind = -1;  // -1 every kind
};
constexpr SPageWords kPageWords[] = {
    {"H1", "balken_0", "b", "Aufgehängter Balken, Breite"},
    {"H1", "balken_0", "h", "Aufgehängter Balken, Höhe"},
    {"H1", "balken_1", "b", "Hängesäule, Breite"},
    {"H1", "balken_1", "h", "Hängesäule, Höhe"},
    {"H1", "balken_2", "b", "Querbalken, Breite"},
    {"H1", "balken_2", "h", "Querbalken, Höhe"},
    {"H1", "", "Nb", "Aufgehängter Balken, N"},
    {"H1", "", "Qz", "Aufgehängter Balken, V"},
    {"H1", "", "My", "Aufgehängter Balken, M"},
    {"H1", "", "Ab", "Aufgehängter Balken, A"},
    {"H1", "", "Nq", "Querbalken, N"},
    {"H1", "", "Qq", "Querbalken, V"},
    {"H1", "", "Mq", "Querbalken, M"},
    {"H1", "", "Aq", "Querbalken, A"},
    {"H2", "balken", "b", "Vorhandenes Bauteil, Breite"},
    {"H2", "balken", "h", "Vorhandenes Bauteil, Höhe"},
    {"H2", "", "Nb", "Balken, N"},
    {"H2", "", "Qz", "Balken, V"},
    {"H2", "", "My", "Balken, M"},
    {"H3", "", "Nb", "Riegel, N"},
    {"H3", "", "Qz", "Riegel, V"},
    {"H3", "", "My", "Riegel, M"},
    {"H4", "balken", "b", "Vorhandenes Bauteil, Breite"},
    {"H4", "balken", "h", "Vorhandenes Bauteil, Höhe"},
    {"H4", "", "Nb", "Balken, N"},
    {"H4", "", "Qz", "Balken, V"},
    {"H4", "", "My", "Balken, M"},
    {"H5", "balken", "b", "Vorhandenes Bauteil, Breite"},
    {"H5", "balken", "h", "Vorhandenes Bauteil, Höhe"},
    {"H5", "", "Nb", "Balken, N"},
    {"H5", "", "Qz", "Balken, V"},
    {"H5", "", "My", "Balken, M"},
    // the beam support: formed part (0), compression (1), notch (2), tenon (3)
    {"H7", "balken_1", "b", "Hauptträger, Breite", 0},
    {"H7", "balken_1", "h", "Hauptträger, Höhe", 0},
    {"H7", "balken_0", "b", "Nebenträger, Breite", 0},
    {"H7", "balken_0", "h", "Nebenträger, Höhe", 0},
    {"H7", ".", "Zapfen_dh", "Nebenträger, Versatz oben", 0},
    {"H7", "balken_1", "b", "Schwelle, Breite", 1},
    {"H7", "balken_1", "h", "Schwelle, Höhe", 1},
    {"H7", "balken_0", "b", "Balken, Breite", 1},
    {"H7", "balken_0", "h", "Balken, Höhe", 1},
    {"H7", "anschluss", "SAbst", "Balken, Abstand Schwelle-Last", 1},
    {"H7", "balken_1", "b", "Hauptträger, Breite", 2},
    {"H7", "balken_1", "h", "Hauptträger, Höhe", 2},
    {"H7", "anschluss", "AufT", "Ausklinkung, Auflagertiefe", 2},
    {"H7", "Ausklinkung", "c", "Ausklinkung, c", 2},
    {"H7", "Ausklinkung", "he", "Ausklinkung, he", 2},
    {"H7", "Ausklinkung", "le", "Ausklinkung, le", 2},
    {"H7", "Ausklinkung", "alpha", "Ausklinkung, alpha", 2},
    {"H7", "balken_1", "b", "Hauptträger, Breite", 3},
    {"H7", "balken_1", "h", "Hauptträger, Höhe", 3},
    {"H7", "balken_0", "b", "Nebenträger, Breite", 3},
    {"H7", "balken_0", "h", "Nebenträger, Höhe", 3},
    {"H7", ".", "Zapfen_b", "Zapfen, Breite", 3},
    {"H7", ".", "Zapfen_h", "Zapfen, Höhe", 3},
    {"H7", ".", "Zapfen_t", "Zapfen, Länge", 3},
    {"H7", ".", "Zapfen_ao", "Zapfen, ho", 3},
    {"H7", ".", "Zapfen_dh", "Zapfen, dh", 3},
    {"H7", "", "Nb", "Hauptträger, N"},
    {"H7", "", "Qz", "Hauptträger, V"},
    {"H7", "", "My", "Hauptträger, M"},
    {"H7", "", "Az", "Nebentr., Az"},
    {"H7", "", "Ax", "Nebentr., Ax"},
    {"H7", "", "Ay", "Nebentr., Ay"},
    {"H10", "balken", "b", "Holz, Breite"},
    {"H10", "balken", "h", "Holz, Höhe"},
};

// The page's words for a value as a message names it ("balken_0/b", "lasten_1/Nb", "Zapfen_b"
// of the input itself) on the page of the type's kind; "" where the table has none.
std::string PageWords(const std::string& type, const std::string& name, int kind) {
    const std::size_t slash = name.find('/');
    if (slash != std::string::npos && name.find('/', slash + 1) != std::string::npos) return {};
    const std::string element = slash == std::string::npos ? "." : name.substr(0, slash);
    const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    std::int64_t index = -1;
    const bool loadCase = element.rfind("lasten_", 0) == 0 && ReadStoredInteger(element.substr(7), index) &&
                          index >= 0 && index < 100000;
    for (const SPageWords& w : kPageWords) {
        // a kind not known takes the words of the first kind that has them
        if (type != w.type || key != w.key || (w.kind != -1 && kind != -1 && w.kind != kind)) continue;
        if (*w.element == '\0' && loadCase)
            return AnschlussText("Lastfall ") + std::to_string(index + 1) + ", " + AnschlussText(w.words);
        if (element == w.element) return AnschlussText(w.words);
    }
    return {};
}

}  // namespace

std::string FieldName(const std::string& type, const std::string& name, int kind) {
    const std::string words = PageWords(type, name, kind);
    return words.empty() ? name : words;
}

void NameFieldsWithPageWords(CPlausiMessageList& messages, const std::string& type, int kind) {
    // the value's name stands between these words in a range message and in a formula's
    // ("\x01" marks the name, "\x02" the value or formula before it)
    const auto frame = [](const std::string& text, const char* after) {
        const std::size_t name = text.find('\x01'), value = text.find('\x02');
        const std::size_t from = value < name ? value + 1 : 0;
        return std::pair<std::string, std::string>(text.substr(from, name - from), after);
    };
    const std::pair<std::string, std::string> frames[] = {
        frame(OutOfRangeText("\x01", "", 0, 0, ""), " = "),
        frame(FormulaWithoutValueText("\x01", "\x02", ""), ") ")};
    for (CPlausiMessages& m : messages)
        for (const auto& [before, after] : frames) {
            const std::size_t from = m.m_strText.find(before);
            if (before.empty() || from == std::string::npos) continue;
            const std::size_t start = from + before.size();
            const std::size_t end = m.m_strText.find(after, start);
            if (end == std::string::npos) continue;
            const std::string words = PageWords(type, m.m_strText.substr(start, end - start), kind);
            if (!words.empty()) m.m_strText.replace(start, end - start, words);
        }
}

std::vector<SMaterialInput> ConnectionMaterialInputs(const std::string& type) {
    // -1: by the member's category (1 steel); 1 a steel plate
    if (type == "H1")
        return {{"balken_0", -1}, {"balken_1", -1}, {"balken_2", -1}, {"blech_0", 1}, {"blech_1", 1}};
    if (type == "H2" || type == "H10") return {{"balken", -1}};
    if (type == "H3") return {{"Riegel", -1}, {"Stuetze", -1}};
    if (type == "H4") return {{"balken", -1}, {"lasche", -1}};
    if (type == "H5") return {{"balken", -1}, {"blech", 1}};
    if (type == "H6") return {{"balken", -1}, {"strebe_0", -1}, {"strebe_1", -1}};
    if (type == "H7") return {{"balken_0", -1}, {"balken_1", -1}};
    if (type == "H9") return {{"Schwelle", -1}, {"Stuetze1", -1}, {"Stuetze2", -1}};
    // a roof detail's members, of the four kinds
    if (type == "H8")
        return {{"Sparren_links", -1}, {"Sparren_rechts", -1}, {"Firstlasche", -1}, {"Firstpfette", -1},
                {"Sparren_Kehl", -1},  {"Kehlbalken", -1},     {"Laschen", -1},     {"Sparren_Auskl", -1},
                {"Mittelpfette", -1},  {"Sparren_Fuss", -1},   {"Fusspfette", -1}};
    return {};
}

void CAnschlussPlausi::CheckMaterialNames(CPlausiMessageList& messages, ZVHANDLE input,
                                          const std::vector<SMaterialInput>& materials) const {
    for (const SMaterialInput& m : materials) {
        for (const auto& [element, name] : FindInputElements(input, m.element)) {
            // an empty name is a member not given; its values are then missing, which the rows report
            if (ZVDOM_GetString(element, "Mat").empty()) continue;
            const int kind = m.kind >= 0 ? m.kind : (ZVDOM_GetInt(element, "Kat") == 1 ? 1 : 0);
            CPlausiMessageList found;
            CheckMaterialName(found, element, kind, {2, 0, 14, 1});
            for (CPlausiMessages& f : found) {
                const bool already =
                    std::any_of(messages.begin(), messages.end(),
                                [&](const CPlausiMessages& x) { return x.m_strText == f.m_strText; });
                if (!already) messages.push_back(std::move(f));
            }
        }
    }
}

void CAnschlussPlausi::CheckInputRanges(CPlausiMessageList& messages) const {
    std::vector<SInputOutOfRange> findings;
    const auto add = [&](std::vector<SInputOutOfRange> found, const std::string& prefix) {
        for (SInputOutOfRange& f : found) {
            f.name = prefix + f.name;
            findings.push_back(std::move(f));
        }
    };
    const auto take = [&](ZVHANDLE input, const std::vector<SInputRange>& table, const std::string& prefix) {
        add(FindInputsOutOfRange(input, table), prefix);
    };
    // the formulas below the input that gave no value
    const auto takeFormulas = [&](ZVHANDLE input) { add(FindFormulasWithoutValue(input), ""); };
    if (modulename == "H8" && ZVDOM_FindFirstChild(m_hInput, "anschluss") != 0) {
        // the whole roof: its own inputs, then every detail of the four kinds
        take(m_hInput, RoofInputRanges(), "");
        takeFormulas(m_hInput);
        for (const char* kind : {"First_*", "Kehlb_*", "Auskl_*", "Fuss_*"})
            for (const auto& [detail, prefix] : FindInputElements(m_hInput, kind)) {
                CheckMaterialNames(messages, detail, ConnectionMaterialInputs("H8"));
                take(detail, ConnectionInputRanges("H8", Norm), prefix);
            }
    } else {
        CheckMaterialNames(messages, m_hInput, ConnectionMaterialInputs(modulename));
        takeFormulas(m_hInput);
        take(m_hInput, ConnectionInputRanges(modulename, Norm), "");
        // a roof detail checked alone is checked with the roof's inputs, which say how many
        // details and load cases it holds
        if (modulename == "H8") take(ZVDOM_GetParentElement(m_hInput), RoofInputRanges(), "");
    }
    for (const SInputOutOfRange& finding : findings) {
        // a value the type's own check has named already is not named twice
        std::string named = OutOfRangeText(finding.name, "", 0, 0, "");
        named.resize(named.find(" = ") + 3);
        const auto already = std::find_if(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
            return m.m_strText.rfind(named, 0) == 0;
        });
        if (already != messages.end()) {
            // a formula that gave no value is named by its text, not by the NaN stored for it
            if (!finding.formula.empty()) already->m_strText = InputOutOfRangeText(finding);
            continue;
        }
        const bool load =
            finding.name.find("lasten_") != std::string::npos || finding.name.rfind("Lasten/", 0) == 0;
        messages.emplace_back(kOutOfRange, InputOutOfRangeText(finding), load ? 3 : 2, 0, 0, 0);
    }
    // the beam support's pages name its fields by its kind
    const int kind = modulename == "H7"
                         ? static_cast<int>(ZVDOM_GetInt(ZVDOM_FindFirstChild(m_hInput, "anschluss"), "Art"))
                         : -1;
    NameFieldsWithPageWords(messages, modulename, kind);
}

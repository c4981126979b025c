// Every connection type of the type list has its range table and the names of its inputs: the
// elements holding material names, its pages' words and the details its position is made of,
// each naming what its table bounds; a name outside the list has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/checks/input_range_tables.h"
#include "connection/pemo/connection_types.h"

namespace {

bool Bounds(const std::vector<SInputRange>& table, const std::string& element, const std::string& key) {
    return std::any_of(table.begin(), table.end(),
                       [&](const SInputRange& r) { return element == r.element && key == r.key; });
}

bool BoundsElement(const std::vector<SInputRange>& table, const std::string& element) {
    return std::any_of(table.begin(), table.end(),
                       [&](const SInputRange& r) { return element == r.element; });
}

TEST(InputRangeTables, EveryListedTypeHasItsTables) {
    for (const SConnectionType& t : kConnectionTypes) {
        for (int norm : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(t.token) + " norm " + std::to_string(norm));
            const std::vector<SInputRange> table = ConnectionInputRanges(t.token, norm);
            ASSERT_FALSE(table.empty());
            const SInputNames names = ConnectionInputNames(t.token);
            EXPECT_FALSE(names.materials.empty());
            EXPECT_EQ(ConnectionMaterialInputs(t.token).size(), names.materials.size());
            // each element holding a material name is one the table bounds
            for (const SMaterialInput& m : names.materials)
                EXPECT_TRUE(BoundsElement(table, m.element)) << m.element;
            // each value the pages name is one the table bounds: the input's own ("."), a
            // load case's ("") or an element's
            for (const SPageWords& w : names.words) {
                const std::string element = w.element;
                // a material's name is no number: its words name an element the check looks up
                if (std::string_view(w.key) == "Mat") {
                    EXPECT_TRUE(std::any_of(names.materials.begin(), names.materials.end(),
                                            [&](const SMaterialInput& m) { return element == m.element; }))
                        << element;
                    continue;
                }
                // a roof detail's own value ("Fuss_*"): the roof's table bounds each detail's
                // values as the input's own
                const bool detail = element.size() > 1 && element.back() == '*' && element != "lasten_*";
                const bool bounded =
                    element == "." || detail ? Bounds(table, "", w.key)
                    : element == "" ? Bounds(table, "lasten_*", w.key) || Bounds(table, "Lasten/last*", w.key)
                                    : Bounds(table, element, w.key);
                EXPECT_TRUE(bounded) << element << "/" << w.key;
            }
            // each fastener group the pages name is one the table bounds as a group
            for (const SInputGroup& g : names.groups)
                EXPECT_TRUE(Bounds(table, g.element, "Durchm") && Bounds(table, g.element, "aup"))
                    << g.element;
            // the value that picks the kind of the pages is bounded too
            if (names.kindElement != nullptr) {
                EXPECT_TRUE(Bounds(table, names.kindElement, names.kindKey));
            }
        }
    }
}

// A position that is one connection bounds its code, its annex and its count of load cases,
// last; a detail of a position made of details leaves them to the position.
TEST(InputRangeTables, PositionValuesCloseTheTableOfAPositionOfItsOwn) {
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        const std::vector<SInputRange> table = ConnectionInputRanges(t.token, 2);
        ASSERT_GE(table.size(), 3u);
        const bool details = !ConnectionInputNames(t.token).details.empty();
        EXPECT_EQ(Bounds(table, "", "Norm"), !details);
        EXPECT_EQ(Bounds(table, "", "NAD"), !details);
        if (details) continue;
        const std::vector<std::string> last = {table[table.size() - 3].key, table[table.size() - 2].key,
                                               table[table.size() - 1].key};
        EXPECT_EQ(last, (std::vector<std::string>{"Norm", "NAD", "Anzahl"}));
    }
}

// The roof is the position made of details: each kind with the count of its load cases,
// which its detail's table bounds.
TEST(InputRangeTables, TheRoofIsMadeOfDetails) {
    const SInputNames roof = ConnectionInputNames("H8");
    ASSERT_EQ(roof.details.size(), 4u);
    const std::vector<SInputRange> detail = ConnectionInputRanges("H8", 2);
    for (const SInputDetail& d : roof.details) EXPECT_TRUE(Bounds(detail, "", d.loadCount)) << d.prefix;
    // the members of the four kinds: each a grid shows bounded, named by its grid's title where
    // a position of the roof program keeps it, by its stored name inside a roof's detail
    ASSERT_FALSE(roof.members.empty());
    for (const SMemberEntry& m : roof.members)
        EXPECT_EQ(Bounds(detail, m.element, "b"), *m.title != '\0') << m.element;
    EXPECT_EQ(FieldName("H8", "Sparren_rechts/h"), "Rechter Sparren, Höhe");
    EXPECT_EQ(FieldName("H8", "Kehlbalken/b"), "Kehlbalken, Breite");
    EXPECT_EQ(FieldName("H8", "Mittelpfette/h"), "Pfette, Höhe");
    // a detail's part by the detail, then the part's grid and row
    EXPECT_EQ(FieldName("H8", "Kehlb_0/Kehlbalken/b"), "Kehlbalkenanschluss (Kehlb_0), Kehlbalken, Breite");
    EXPECT_EQ(FieldName("H8", "First_0/GruppeFi/AnzF"),
              "Firstpunkt (First_0), Verbindungsmittel, Anz. || Laschen");
    EXPECT_EQ(FieldName("H8", "Kehlb_0/Unbekannt/b"), "Kehlb_0/Unbekannt/b");
    EXPECT_EQ(FieldName("H8", "Kehlb_0/Kehlbalken/Gruppe/b"), "Kehlb_0/Kehlbalken/Gruppe/b");
    for (const SConnectionType& t : kConnectionTypes)
        if (std::string(t.token) != "H8") {
            EXPECT_TRUE(ConnectionInputNames(t.token).details.empty()) << t.token;
        }
}

// The beam support's pages follow its kind, the others' do not.
TEST(InputRangeTables, OnlyTheBeamSupportsPagesFollowItsKind) {
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        const SInputNames names = ConnectionInputNames(t.token);
        if (std::string(t.token) == "H7") {
            ASSERT_NE(names.kindElement, nullptr);
            EXPECT_EQ(std::string(names.kindElement) + "/" + names.kindKey, "anschluss/Art");
        } else {
            EXPECT_EQ(names.kindElement, nullptr);
        }
    }
    EXPECT_EQ(FieldName("H7", "balken_1/b", 1), "Schwelle, Breite");
    EXPECT_EQ(FieldName("H7", "balken_1/b", 0), "Hauptträger, Breite");
    EXPECT_EQ(FieldName("H7", "lasten_2/Az"), "Lastfall 3, Nebentr., Az");
    // compression on a support: the page of a post on a beam titles the same members otherwise,
    // and heads the values of their grids by those titles
    const struct {
        const char* name;
        int page;
        const char* words;
    } pages[] = {
        {"balken_1/b", kPostOnBeam, "Balken, Breite"},
        {"balken_0/h", kPostOnBeam, "Stütze, Höhe"},
        {"anschluss/Abst", kPostOnBeam, "Stütze, Abstand zu Balken 1"},
        {"anschluss/Abst", 1, "Balken, Abstand zu Balken 1"},
        {"anschluss/AufT", kPostOnBeam, "Balken, Auflagertiefe"},
        {"anschluss/SAbst", 1, "Balken, Abstand Schwelle-Last"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(FieldName("H7", p.name, p.page), p.words);
    }
    EXPECT_EQ(BeamSupportPage(1, 4), kPostOnBeam);
    EXPECT_EQ(BeamSupportPage(1, 3), 1);
    EXPECT_EQ(BeamSupportPage(2, 4), 2);
}

// A fastener group's values by its fastener grid's rows and its spacing grid's, whose rows name
// the directions as the group's grid does; a value no row shows keeps its path.
TEST(InputRangeTables, AGroupsValuesAreNamedByItsGridsRows) {
    const struct {
        const char* type;
        const char* name;
        const char* words;
    } cases[] = {
        {"H1", "Gruppe/Durchm", "Verbindungsmittel Stahl-Holz, Durchmesser"},
        {"H2", "Gruppe/usd", "Verbindungsmittel, Unterlegscheibe, Dicke"},
        {"H3", "Gruppe/Fest", "Verbindungsmittel, Material"},
        {"H4", "Gruppe1/ars", "Verbindungsmittel (biegesteife Gruppe(n)), Abstände, senkr. Faser zum Rand"},
        {"H5", "Gruppe/abr", "Verbindungsmittel, Abstände, par. Faser zum Stahlrand"},
        {"H10", "Gruppe/aus", "Verbindungsmittel, Abstände, in z-Richtung untereinander"},
        {"H10", "Gruppe/lad", "Verbindungsmittel, Einklebelänge"},
        {"H8", "Kehlb_0/GruppeSp1/aup",
         "Kehlbalkenanschluss (Kehlb_0), Verbindungsmittel am Sparren, Abstände, par. Kb. "
         "untereinander"},
        {"H8", "Kehlb_0/GruppeKb1/Typ",
         "Kehlbalkenanschluss (Kehlb_0), Verbindungsmittel am Kehlbalken, Typ"},
        {"H8", "First_0/GruppeFi/bohr", "Firstpunkt (First_0), Verbindungsmittel, vorgebohrt"},
        // a row the group's grid does not have, a value no row shows, a type without groups
        {"H8", "Kehlb_0/GruppeSp1/abr", "Kehlb_0/GruppeSp1/abr"},
        {"H10", "Gruppe/abr", "Gruppe/abr"},
        {"H1", "Gruppe/xpos", "Gruppe/xpos"},
        {"H9", "Gruppe/Durchm", "Gruppe/Durchm"},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldName(c.type, c.name), c.words) << c.type << " " << c.name;
}

TEST(InputRangeTables, OtherNamesHaveNone) {
    for (const char* name : {"", "H", "H0", "H11", "h1", "H1 ", "Q1", "H01"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ConnectionInputRanges(name, 2).empty());
        EXPECT_TRUE(ConnectionMaterialInputs(name).empty());
        const SInputNames names = ConnectionInputNames(name);
        EXPECT_TRUE(names.materials.empty());
        EXPECT_TRUE(names.words.empty());
        EXPECT_TRUE(names.details.empty());
        EXPECT_EQ(names.kindElement, nullptr);
        // a value is named as stored
        EXPECT_EQ(FieldName(name, "balken_0/b"), "balken_0/b");
    }
    EXPECT_EQ(FieldName("H1", "balken_0/b"), "Aufgehängter Balken, Breite");
}

}  // namespace

// `zevhost edit` on the pages that show one type's values in another's grids (the beam support
// on the column foot's sill page), on the notch's and the lap's reinforcement, the beam
// support's rows under SIA 265, the load rows' classes and the slotted plates' title: what a
// person sees is what is stored and what is calculated.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/written_copy.h"
#include "tests/host/zevhost_run.h"

namespace edit_beam_support {
namespace {

// The beam support's list of the kind's variants ("Typ") on its settings page.
constexpr int kVariantList = 26290;

// An attribute "element/name" of the saved input; "-" when missing.
std::string Stored(const std::string& position, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string element = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE e = InputChild(doc, element);
    const std::string value = e != 0 && ZVDOM_DoesAttributeExist(e, name) ? ZVDOM_GetString(e, name) : "-";
    ZVDOM_CloseDoc(doc);
    return value;
}

// The part of a transcript between the n-th "> dump" (from 1) and the next action.
std::string Dump(const std::string& output, int n) {
    std::size_t at = std::string::npos, from = 0;
    for (int i = 0; i < n; ++i) {
        at = output.find("> dump\n", from);
        if (at == std::string::npos) return {};
        from = at + 1;
    }
    const std::size_t end = output.find("\n> ", at + 1);
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The row of a grid in a dump ("row 3 \"Abstand zu Balken 1\" = \"62.5 cm\"" of grid #26096).
std::string GridRow(const std::string& dump, int grid, const std::string& title) {
    const std::size_t at = dump.find("    " + std::to_string(grid) + " MFCGridCtrl");
    if (at == std::string::npos) return {};
    const std::size_t end = dump.find("\n    2", at + 1);
    const std::string part = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::size_t row = part.find("\"" + title + "\" = ");
    if (row == std::string::npos) return {};
    const std::size_t value = row + title.size() + 5;
    const std::string shown = part.substr(value, part.find('\n', value) - value);
    return shown.substr(0, shown.find(" (focus)"));
}

// A grid's title in a dump.
std::string GridTitle(const std::string& dump, int grid) {
    const std::size_t at = dump.find("    " + std::to_string(grid) + " MFCGridCtrl");
    if (at == std::string::npos) return {};
    const std::size_t title = dump.find("grid \"", at);
    if (title == std::string::npos) return {};
    return dump.substr(title + 6, dump.find('"', title + 6) - title - 6);
}

// A list of the page in a dump, its line and entries ("    26290 ComboBox ..." up to the next
// control).
std::string ListInDump(const std::string& dump, int id) {
    const std::size_t at = dump.find("    " + std::to_string(id) + " ComboBox");
    if (at == std::string::npos) return {};
    const std::size_t end = dump.find("\n    2", at + 1);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A kind chosen in the list shows its variants at once, as a read of the position shows them:
// the variant stored for the kind, chosen by its name; a kind chosen never takes the entry at
// the place of another kind's choice (the fifth compression variant is no notch "oben").
TEST(ZevhostEditBeamSupport, AChosenKindShowsItsVariantsAtOnce) {
    TempDir dir;
    const struct {
        const char* line;
        const char* chosen;  // the variant shown chosen; "" the list hidden
    } steps[] = {
        {"choose #26289 \"über Querpressung\"", "Randbalken Endauflager"},
        {"choose #26290 Auflagerpressung", "Auflagerpressung"},
        {"choose #26289 \"mit Ausklinkung\"", "Ausklinkung unten"},
        {"choose #26290 \"Ausklinkung oben\"", "Ausklinkung oben"},
        {"choose #26289 \"mit Stahlformteil\"", ""},
        {"choose #26289 \"über Querpressung\"", "Auflagerpressung"},
    };
    std::string script = "tab Steuerwerte\n";
    for (const auto& step : steps) script += std::string(step.line) + "\ndump\n";
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script + "save\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    std::string last;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].line);
        last = ListInDump(Dump(run.output, static_cast<int>(i) + 1), kVariantList);
        if (*steps[i].chosen == '\0') {
            EXPECT_NE(last.find(" hidden"), std::string::npos) << last;
        } else {
            EXPECT_EQ(last.find(" hidden"), std::string::npos) << last;
            EXPECT_NE(last.find(std::string("entry \"") + steps[i].chosen + "\" selected"), std::string::npos)
                << last;
        }
    }
    EXPECT_EQ(Stored(position, "anschluss/Art"), "1");
    EXPECT_EQ(Stored(position, "anschluss/TypC"), "4");
    EXPECT_EQ(Stored(position, "anschluss/TypN"), "1");
    // the saved position read again shows the list as the last choice left it
    const SRun read = Zevhost(dir, {"edit", position, dir.Write("r.txt", "tab Steuerwerte\ndump\n")});
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(ListInDump(Dump(read.output, 1), kVariantList), last);
}

// One value of the sill page: the row, what it shows first, what is typed, where it is stored.
struct SSillValue {
    int grid;
    const char* row;
    const char* shown;
    const char* typed;
    const char* stored;  // "element/name" under "input"
};

struct SSillCase {
    const char* name;
    const char* sample;
    // the lines that bring the page up with the kind and variant
    std::string setup;
    // what the setup stores, for the copy written straight
    std::vector<SAttribute> setupStored;
    std::vector<SSillValue> values;
};

// The beam support "über Querpressung" in each variant and the column foot on its sill: the
// sizes, the distance and the tenon width show the position's values, a typed value shows, is
// stored where the type keeps it, and the calculation takes it.
TEST(ZevhostEditBeamSupport, TheSillPageShowsStoresAndCalculatesTheOpenTypesValues) {
    TempDir dir;
    const std::string toCompression = "tab Steuerwerte\nchoose #26289 \"über Querpressung\"\n";
    const std::string beam = toCompression + "choose #26290 ";
    const std::string twoBeams = "tab Geometrie\ncheck \"Nur ein Balken vorhanden\" off\n";
    const SSillCase cases[] = {
        {"H7 Randbalken Mittelauflager",
         "beam_support_h7.zvx",
         beam + "\"Randbalken Mittelauflager\"\n" + twoBeams,
         {{"anschluss/Art", "1"}, {"anschluss/TypC", "0"}, {"anschluss/Eine", "0"}},
         {{26095, "Breite", "14.0 cm", "12", "balken_1/b"},
          {26096, "Breite", "8.0 cm", "6", "balken_0/b"},
          {26096, "Abstand zu Balken 1", "62.5 cm", "50", "anschluss/Abst"}}},
        {"H7 Randbalken Endauflager",
         "beam_support_h7.zvx",
         beam + "\"Randbalken Endauflager\"\n" + twoBeams,
         {{"anschluss/Art", "1"}, {"anschluss/TypC", "1"}, {"anschluss/Eine", "0"}},
         {{26095, "Höhe", "28.0 cm", "24", "balken_1/h"}, {26096, "Höhe", "20.0 cm", "18", "balken_0/h"}}},
        {"H7 Mittelbalken Mittelauflager",
         "beam_support_h7.zvx",
         beam + "\"Mittelbalken Mittelauflager\"\n" + twoBeams,
         {{"anschluss/Art", "1"}, {"anschluss/TypC", "2"}, {"anschluss/Eine", "0"}},
         {{26096, "Breite", "8.0 cm", "10", "balken_0/b"},
          {26096, "Abstand zu Balken 1", "62.5 cm", "30", "anschluss/Abst"}}},
        {"H7 Mittelbalken Endauflager",
         "beam_support_h7.zvx",
         beam + "\"Mittelbalken Endauflager\"\ntab Geometrie\n",
         {{"anschluss/Art", "1"}, {"anschluss/TypC", "3"}},
         {{26095, "Breite", "14.0 cm", "16", "balken_1/b"}}},
        {"H7 Auflagerpressung",
         "beam_support_h7.zvx",
         beam + "\"Auflagerpressung\"\ntab Geometrie\n",
         {{"anschluss/Art", "1"}, {"anschluss/TypC", "4"}},
         {{26095, "Breite", "14.0 cm", "12", "balken_1/b"},
          {26095, "Zapfenbreite", "0.0 cm", "5", "anschluss/ZaB"},
          {26095, "Auflagertiefe", "10.0 cm", "12", "anschluss/AufT"},
          {26096, "Abstand zu Balken 1", "62.5 cm", "40", "anschluss/Abst"}}},
        {"H9 Mittelstütze",
         "compression_h9.zvx",
         "tab Geometrie\n",
         {},
         {{26095, "Breite", "16.0 cm", "14", "Schwelle/b"},
          {26095, "Zapfenbreite", "4.0 cm", "3", "anschluss/Zapfen"},
          {26096, "Höhe", "14.0 cm", "16", "Stuetze1/h"},
          {26096, "Abstand zu Stütze 1", "60.0 cm", "45", "anschluss/Abstand"}}},
        {"H9 Randstütze",
         "compression_h9.zvx",
         "tab Steuerwerte\nchoose #26188 \"Randstütze\"\ntab Geometrie\n",
         {{"anschluss/Typ", "0"}},
         {{26095, "Höhe", "12.0 cm", "10", "Schwelle/h"}, {26096, "Breite", "14.0 cm", "12", "Stuetze1/b"}}},
    };
    int n = 0;
    for (const SSillCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = c.setup + "dump\n";
        for (const SSillValue& v : c.values)
            script += "cell #" + std::to_string(v.grid) + " \"" + v.row + "\" 1 = " + v.typed + "\n";
        script += "dump\nsave\ncalc\n";
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string before = Dump(run.output, 1), after = Dump(run.output, 2);
        std::vector<SAttribute> written = c.setupStored;
        for (const SSillValue& v : c.values) {
            EXPECT_EQ(GridRow(before, v.grid, v.row), std::string("\"") + v.shown + "\"") << v.row << "\n"
                                                                                          << before;
            EXPECT_EQ(GridRow(after, v.grid, v.row), std::string("\"") + v.typed + ".0 cm\"") << v.row << "\n"
                                                                                              << after;
            EXPECT_EQ(Stored(position, v.stored), v.typed) << v.stored << "\n" << run.output;
            written.push_back({v.stored, v.typed});
        }
        // the calculation of the edited input is the calculation of the values written straight
        const std::string copy =
            WrittenCopy(dir, c.sample, "written" + std::to_string(++n) + ".zvx", written);
        const SRun straight = Zevhost(dir, {"calc", copy, "--no-doc"});
        ASSERT_EQ(straight.status, 0) << straight.output;
        EXPECT_FALSE(GoverningLine(straight.output).empty()) << straight.output;
        EXPECT_EQ(GoverningLine(run.output), GoverningLine(straight.output)) << run.output;
    }
}

// The fields the input check's refusals name ("…eingegeben! (Stütze, Höhe)"), in their order.
std::vector<std::string> NamedFields(const std::string& output) {
    std::vector<std::string> fields;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("plausibility: Fehler: ") == std::string::npos || line.back() != ')') continue;
        const std::size_t open = line.rfind(" (");
        if (open != std::string::npos) fields.push_back(line.substr(open + 2, line.size() - open - 3));
    }
    return fields;
}

// Whether the dump shows a grid of that title with a row of that title.
bool ShowsField(const std::string& dump, const std::string& field) {
    const std::size_t comma = field.rfind(", ");
    if (comma == std::string::npos) return false;
    const std::string title = field.substr(0, comma), row = field.substr(comma + 2);
    for (std::size_t at = dump.find(" MFCGridCtrl"); at != std::string::npos;
         at = dump.find(" MFCGridCtrl", at + 1)) {
        const std::size_t end = dump.find(" MFCGridCtrl", at + 1);
        const std::string grid = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (grid.find("grid \"" + title + "\"\n") != std::string::npos &&
            grid.find(" \"" + row + "\" = ") != std::string::npos)
            return true;
    }
    return false;
}

// The input check names each value it refuses as the page of the support's kind and arrangement
// shows it, by the grid's title and the row: the beam support over compression on a support is
// a post on a beam ("Stütze", "Balken"), the same members the other arrangements lay as a beam on
// a sill ("Balken", "Schwelle"); the tenon's sizes are the tenon's. A user finds every field
// named on the page.
TEST(ZevhostEditBeamSupport, TheInputCheckNamesTheFieldsAsThePageShowsThem) {
    TempDir dir;
    const std::string compression = "tab Steuerwerte\nchoose #26289 \"über Querpressung\"\nchoose #26290 ";
    // (a post's height keeps the load introduction length of 10 cm at least)
    const std::string zeroSizes =
        "cell #26095 Breite 1 = 0\ncell #26095 Höhe 1 = 0\ncell #26096 Breite 1 = 0\n"
        "cell #26096 \"Abstand zu Balken 1\" 1 = 0\n";
    const struct {
        const char* name;
        std::vector<SAttribute> written;
        std::string script;
        std::vector<std::string> named;
    } cases[] = {
        {"a beam on a sill",
         {},
         compression +
             "\"Randbalken Mittelauflager\"\ntab Geometrie\ncheck \"Nur ein Balken vorhanden\" off\n" +
             zeroSizes + "cell #26096 Höhe 1 = 0\n",
         {"Schwelle, Höhe", "Schwelle, Breite", "Balken, Höhe", "Balken, Breite",
          "Balken, Abstand zu Balken 1"}},
        {"a post on a beam",
         {},
         compression + "Auflagerpressung\ntab Geometrie\n" + zeroSizes + "cell #26095 Auflagertiefe 1 = 0\n",
         {"Balken, Höhe", "Balken, Breite", "Balken, Auflagertiefe", "Stütze, Breite",
          "Stütze, Abstand zu Balken 1"}},
        {"a post on a beam over 40 cm high under the French annex",
         {{"NAD", "3"}, {"anschluss/Art", "1"}, {"anschluss/TypC", "4"}, {"balken_1/h", "50"}},
         "tab Geometrie\n",
         {"Balken, Höhe"}},
        {"timber the old code's tenon rules do not hold for",
         {{"Norm", "0"}, {"anschluss/Art", "3"}},
         "tab Geometrie\n",
         {"Hauptträger, Material", "Nebenträger, Material"}},
        {"a tenon wider and higher than its beam",
         {},
         "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\n"
         "choose #26289 \"mit Zapfen\"\ntab Geometrie\n"
         "cell #26019 Breite 1 = 12\ncell #26019 Höhe 1 = 30\n",
         {"Zapfen, Breite", "Zapfen, Höhe"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position =
            WrittenCopy(dir, "beam_support_h7.zvx", "named" + std::to_string(++n) + ".zvx", c.written);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script + "dump\ncalc\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> named = NamedFields(run.output);
        for (const std::string& field : c.named)
            EXPECT_NE(std::find(named.begin(), named.end(), field), named.end()) << field << "\n"
                                                                                 << run.output;
        const std::string dump = Dump(run.output, 1);
        for (const std::string& field : named) EXPECT_TRUE(ShowsField(dump, field)) << field << "\n" << dump;
    }
}

// The lines of the input check's refusals and notes in a transcript.
std::string Refusals(const std::string& output) {
    std::string lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("plausibility: ") != std::string::npos) lines += line + "\n";
    return lines;
}

// A tenon stored under EN 1995 without the German annex (a file of another code), where the
// kind list does not offer it: showing every page and saving keep it, chosen nowhere, and the
// calculation refuses it by name. A code the user chooses that does not offer the stored kind
// takes the kind offered next, with a message naming both.
TEST(ZevhostEditBeamSupport, AKindTheCodeDoesNotOfferIsNeverChangedUnasked) {
    TempDir dir;
    // shown, saved and calculated as stored: the calculation takes a tenon under every annex
    const std::string refused = "Die Art des Auflagers „mit Zapfen“ wird unter DIN EN 1995 nicht angeboten.";
    const struct {
        const char* name;
        std::vector<SAttribute> written;
        std::string script;
        const char* art;
        std::vector<std::string> said;
        bool chosen;  // the kind list shows the stored kind chosen
    } cases[] = {
        {"shown and saved",
         {{"anschluss/Art", "3"}},
         "tab Geometrie\ntab Lasten\ntab Steuerwerte\ndump\nsave\ncalc\n",
         "3",
         {},
         false},
        {"a code chosen that does not offer it",
         {{"NAD", "1"}, {"anschluss/Art", "3"}},
         "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick #26171\ndump\nsave\n",
         "2",
         {"message: Die gewählte Art des Auflagers \"mit Zapfen\" wird unter dieser Norm nicht angeboten.",
          "Gewählt ist jetzt \"mit Ausklinkung\". -> OK"},
         true},
        {"a code chosen that offers it",
         {{"anschluss/Art", "3"}},
         "tab Steuerwerte\nclick #26287\ndump\nsave\ncalc\n",
         "3",
         {},
         true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position =
            WrittenCopy(dir, "beam_support_h7.zvx", "kind" + std::to_string(++n) + ".zvx", c.written);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Stored(position, "anschluss/Art"), c.art) << run.output;
        for (const std::string& text : c.said) EXPECT_NE(run.output.find(text), std::string::npos) << text;
        if (c.said.empty()) {
            EXPECT_EQ(run.output.find(refused), std::string::npos) << run.output;
        }
        const std::string list = ListInDump(Dump(run.output, 1), 26289);
        EXPECT_EQ(list.find(" selected") != std::string::npos, c.chosen) << list;
    }
}

// The post's tenon width and the support depth are checked where the page shows them, a post
// on a beam, and named as it shows them; a beam across a sill bears over the sill's width and
// shows neither, so neither is checked there.
TEST(ZevhostEditBeamSupport, TheSupportsRowsAreCheckedWhereThePageShowsThem) {
    TempDir dir;
    const struct {
        const char* name;
        std::vector<SAttribute> written;
        std::vector<std::string> refused;  // in the refusals
        std::vector<std::string> unnamed;  // nowhere in them
    } cases[] = {
        {"a post with no tenon",
         {{"anschluss/TypC", "4"}, {"anschluss/ZaB", "0"}},
         {},
         {"Zapfenbreite", "ZaB"}},
        {"a tenon narrower than the post",
         {{"anschluss/TypC", "4"}, {"anschluss/ZaB", "6"}},
         {},
         {"Zapfenbreite"}},
        {"a negative tenon width",
         {{"anschluss/TypC", "4"}, {"anschluss/ZaB", "-2"}},
         {"Balken, Zapfenbreite = -2"},
         {"ZaB"}},
        {"a tenon wider than the 8 cm post",
         {{"anschluss/TypC", "4"}, {"anschluss/ZaB", "10"}},
         {"Der Zapfen ist breiter als die Stütze: 10.0 cm > b = 8.0 cm. (Balken, Zapfenbreite)"},
         {"ZaB"}},
        {"a negative support depth under a post",
         {{"anschluss/TypC", "4"}, {"anschluss/AufT", "-5"}},
         {"Balken, Auflagertiefe = -5"},
         {"AufT"}},
        {"a beam across a sill",
         {{"anschluss/TypC", "0"}, {"anschluss/AufT", "-5"}, {"anschluss/ZaB", "-2"}},
         {},
         {"AufT", "Auflagertiefe", "ZaB", "Zapfenbreite"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SAttribute> written = {{"anschluss/Art", "1"}};
        written.insert(written.end(), c.written.begin(), c.written.end());
        const std::string position =
            WrittenCopy(dir, "beam_support_h7.zvx", "rows" + std::to_string(++n) + ".zvx", written);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Geometrie\ncalc\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string refusals = Refusals(run.output);
        for (const std::string& text : c.refused)
            EXPECT_NE(refusals.find(text), std::string::npos) << text << "\n" << run.output;
        for (const std::string& text : c.unnamed)
            EXPECT_EQ(refusals.find(text), std::string::npos) << text << "\n" << run.output;
    }
}

// An installation of the test's own whose material database holds no bending strength for
// "NH C 24", the timber of the sample's beams.
std::vector<std::string> InstallationWithoutStrength(const TempDir& dir) {
    namespace fs = std::filesystem;
    const fs::path image = fs::path(ImagePath("prog")).parent_path();
    const std::string install = dir / "install";
    fs::create_directories(install);
    for (const auto& entry : fs::directory_iterator(image))
        if (entry.path().filename() != "material.dat")
            fs::create_symlink(entry.path(), install + "/" + entry.path().filename().string());
    std::string data = TempDir::Read((image / "material.dat").string());
    for (std::size_t at = data.find("<Objekt Name=\"NH C 24\""); at != std::string::npos;
         at = data.find("<Objekt Name=\"NH C 24\"", at + 1)) {
        const std::size_t fmk = data.find("Kurzname=\"fmk\"", at);
        if (fmk != std::string::npos && fmk < data.find("</Objekt>", at))
            data.replace(fmk, 14, "Kurzname=\"xyz\"");
    }
    TempDir::WriteAt(install + "/material.dat", data);
    return {"ZEV_INSTALL_DIR=" + install, "ZEV_EXE_DIR=" + install + "/prog"};
}

// Beams whose timber the database gives no values for are refused naming each beam's material
// row as the page shows it.
TEST(ZevhostEditBeamSupport, MissingMaterialValuesNameTheMembersMaterial) {
    TempDir dir;
    const std::vector<std::string> environment = InstallationWithoutStrength(dir);
    for (const char* art : {"0", "3"}) {
        SCOPED_TRACE(art);
        const std::string position =
            WrittenCopy(dir, "beam_support_h7.zvx", std::string("values") + art + ".zvx",
                        {{"NAD", "1"}, {"anschluss/Art", art}});
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Geometrie\ndump\ncalc\n")}, environment);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> named = NamedFields(run.output);
        for (const char* field : {"Hauptträger, Material", "Nebenträger, Material"})
            EXPECT_NE(std::find(named.begin(), named.end(), field), named.end()) << field << "\n"
                                                                                 << run.output;
        const std::string dump = Dump(run.output, 1);
        for (const std::string& field : named) EXPECT_TRUE(ShowsField(dump, field)) << field << "\n" << dump;
    }
}

// The sill page's sizes decide the verdict of the beam support: a narrower beam typed on the
// page is the narrower beam the calculation checks.
TEST(ZevhostEditBeamSupport, ABeamWidthTypedOnTheSillPageChangesTheVerdict) {
    TempDir dir;
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const std::string kind = "tab Steuerwerte\nchoose #26289 \"über Querpressung\"\ntab Geometrie\n";
    const SRun unchanged = Zevhost(dir, {"edit", position, dir.Write("a.txt", kind + "calc\n")});
    const SRun narrower =
        Zevhost(dir, {"edit", position, dir.Write("b.txt", kind + "cell #26096 Breite 1 = 6\ncalc\n")});
    ASSERT_EQ(unchanged.status, 0) << unchanged.output;
    ASSERT_EQ(narrower.status, 0) << narrower.output;
    EXPECT_FALSE(GoverningLine(unchanged.output).empty()) << unchanged.output;
    EXPECT_NE(GoverningLine(narrower.output), GoverningLine(unchanged.output)) << narrower.output;
}

// The notch's reinforcing screws as the user picks them (beam 24 cm high, h_ef 18 cm, notched at
// its underside: the crack 18 cm below the top face): two 6 mm screws side by side need
// 2 · 4 d + 5 d = 7.8 cm of width (EN 1995-1-1 Table 8.6) and 6 d = 3.6 cm past the crack
// (8.7.2(3)). An 8 cm beam calculates; a 5 cm one is refused by the table's name, a 4 cm one,
// which holds none of the screws offered, by that; 6 × 160 "von oben" end 2 cm before the crack
// and are refused so. None fails with a number that is not one.
TEST(ZevhostEditBeamSupport, NotchScrewsThatCannotBeBuiltAreRefusedByName) {
    TempDir dir;
    const std::string screws =
        "tab Steuerwerte\nclick #26287\ntab Geometrie\n"
        "cellcheck #26334 \"Verstärkung vorhanden\" 1 on\nanswer \"Die gewählten\" OK\ncellchoose #26334 Typ "
        "1 Schrauben\n";
    const struct {
        const char* name;
        std::string script;
        const char* refusal;  // "" calculates
    } cases[] = {
        {"8 cm wide", "cell #26331 Breite 1 = 8\n", ""},
        {"5 cm wide", "cell #26331 Breite 1 = 5\n",
         "fasst 2 Schrauben 6 x 100 nebeneinander nicht: EN 1995-1-1, Tabelle 8.6 verlangt 2 · a2,CG + (n − "
         "1) "
         "· a2 = 2 · 2.4 + 1 · 3.0 = 7.8 cm."},
        {"4 cm wide", "cell #26331 Breite 1 = 4\n",
         "nimmt keine der Schrauben zur Verstärkung der Ausklinkung auf"},
        {"6 x 160 from above", "cellcheck #26334 \"von oben\" 1 on\n",
         "2 Schrauben 6 x 160 enden 2.0 cm vor dem Riss der Ausklinkung: EN 1995-1-1, 8.7.2(3) verlangt 6 d "
         "= "
         "3.6 cm darüber hinaus."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "beam_support_notch_h7.zvx");
        const SRun run = Zevhost(
            dir,
            {"edit", position, dir.Write("s" + std::to_string(++n) + ".txt", screws + c.script + "calc\n")});
        EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
        if (*c.refusal == '\0') {
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        } else {
            EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("not calculated"), std::string::npos) << run.output;
        }
    }
}

// The notch's reinforcement holds for a square notch only: ticking it at a sloped face, or
// opening a file that holds one, sets the face square with the message and shows the notch
// anew; at a square face nothing is said.
TEST(ZevhostEditBeamSupport, AReinforcementSetsTheNotchSquare) {
    TempDir dir;
    const std::string annex = "tab Steuerwerte\nclick #26287\ntab Geometrie\n";
    const std::string tick = "cellcheck #26334 \"Verstärkung vorhanden\" 1 on\n";
    const std::string answer = "answer \"Verstärkungen sind nur\" OK\n";
    struct Case {
        const char* name;
        std::vector<SAttribute> file;
        const char* script;
        bool message;
        const char* alpha;  // stored afterwards
        const char* le;
    };
    const Case cases[] = {
        {"ticked at 20°", {}, "cell #26333 alpha 1 = 20\n", true, "90", "0"},
        {"ticked at 60°", {}, "cell #26333 alpha 1 = 60\n", true, "90", "0"},
        {"ticked at a face typed by its length", {}, "cell #26333 le 1 = 8\n", true, "90", "0"},
        {"ticked at a square face", {}, "", false, "90", "0"},
        {"a file's reinforced sloped face",
         {{"NAD", "1"}, {"Ausklinkung/alpha", "20"}, {"Ausklinkung/le", "16.5"}, {"Ausklinkung/brac", "1"}},
         nullptr,
         true,
         "90",
         "0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string position;
        std::string script;
        if (c.script) {
            position = Sample(dir, "beam_support_notch_h7.zvx");
            script = annex + c.script + (c.message ? answer : "") + tick + "dump\nsave\n";
        } else {
            position =
                WrittenCopy(dir, "beam_support_notch_h7.zvx", "notch" + std::to_string(++n) + ".zvx", c.file);
            script = answer + "tab Geometrie\ndump\nsave\n";
        }
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        const bool said =
            run.output.find(
                "message: Verstärkungen sind nur für rechtwinklige Ausklinkungen möglich -> OK") !=
            std::string::npos;
        EXPECT_EQ(said, c.message) << run.output;
        EXPECT_EQ(Stored(position, "Ausklinkung/brac"), "1") << run.output;
        EXPECT_EQ(Stored(position, "Ausklinkung/alpha"), c.alpha) << run.output;
        EXPECT_EQ(Stored(position, "Ausklinkung/le"), c.le) << run.output;
        // the notch shows the square face
        const std::string dump = Dump(run.output, 1);
        EXPECT_EQ(GridRow(dump, 26333, "alpha"), "\"90.00°\"") << dump;
        EXPECT_EQ(GridRow(dump, 26333, "le"), "\"0.0 cm\"") << dump;
    }
}

// A file that holds a reinforcement at a sloped notch face is refused by the input check,
// which names both values; the same file with a square face calculates.
TEST(ZevhostEditBeamSupport, AReinforcedSlopedNotchFromAFileIsRefusedNamingBoth) {
    TempDir dir;
    const std::vector<SAttribute> outsidePlate = {{"NAD", "1"},
                                                  {"Ausklinkung/brac", "1"},
                                                  {"Ausklinkung/out", "1"},
                                                  {"Ausklinkung/tb", "1"},
                                                  {"Ausklinkung/lb", "10"}};
    std::vector<SAttribute> sloped = outsidePlate;
    sloped.push_back({"Ausklinkung/alpha", "20"});
    sloped.push_back({"Ausklinkung/le", "16.5"});
    const SRun refused = Zevhost(
        dir, {"calc", WrittenCopy(dir, "beam_support_notch_h7.zvx", "sloped.zvx", sloped), "--no-doc"});
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("Verstärkungen sind nur für rechtwinklige Ausklinkungen möglich: "
                                  "Querzugverstärkung, Verstärkung vorhanden = 1, Ausklinkung, alpha = 20°."),
              std::string::npos)
        << refused.output;
    EXPECT_TRUE(GoverningLine(refused.output).empty()) << refused.output;
    const SRun square = Zevhost(
        dir, {"calc", WrittenCopy(dir, "beam_support_notch_h7.zvx", "square.zvx", outsidePlate), "--no-doc"});
    EXPECT_EQ(square.status, 0) << square.output;
    EXPECT_EQ(square.output.find("rechtwinklige"), std::string::npos) << square.output;
}

// One case of a page table: the sample (with attributes written straight into it first), the
// script, rows of grids expected in the last dump ("" the row not shown) and what is stored.
struct SRowCheck {
    int grid;
    const char* row;
    const char* shown;
};
struct SPageCase {
    const char* name;
    const char* sample;
    std::vector<SAttribute> written;
    std::string script;
    std::vector<SRowCheck> rows;
    std::vector<SAttribute> stored;
    // a text the transcript must not hold
    const char* absent = nullptr;
};

void RunPageCases(const std::vector<SPageCase>& cases) {
    TempDir dir;
    int n = 0;
    for (const SPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position =
            WrittenCopy(dir, c.sample, "case" + std::to_string(++n) + ".zvx", c.written);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script + "dump\nsave\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        std::string dump;
        for (int i = 1; !Dump(run.output, i).empty(); ++i) dump = Dump(run.output, i);
        for (const SRowCheck& r : c.rows)
            EXPECT_EQ(GridRow(dump, r.grid, r.row), r.shown) << r.grid << " " << r.row << "\n" << dump;
        for (const SAttribute& a : c.stored) EXPECT_EQ(Stored(position, a.path), a.value) << a.path;
        if (c.absent) {
            EXPECT_EQ(run.output.find(c.absent), std::string::npos) << run.output;
        }
    }
}

constexpr const char* kToSia = "tab Steuerwerte\nanswer Die OK\nclick \"SIA 265\"\n";
constexpr const char* kNoDiameter = "Es wurden keine zu der vorhandenen Geometrie passenden Durchmesser";

// "Versatz oben" is the formed part's offset; beside a tenon (SIA 265) the same offset is the
// tenon's "dh", the only row that shows and stores it.
TEST(ZevhostEditBeamSupport, TheOffsetAtTheTopHasOneRow) {
    RunPageCases({
        {"formed part: its own row",
         "beam_support_h7.zvx",
         {},
         "tab Geometrie\ncell #26328 \"Versatz oben\" 1 = 2\ntab Lasten\ntab Geometrie\n",
         {{26328, "Versatz oben", "\"2.0 cm\""}},
         {{"Zapfen_dh", "2"}}},
        {"tenon: the tenon's dh, no offset beside it",
         "beam_support_h7.zvx",
         {},
         std::string(kToSia) + "tab Geometrie\ncell #26019 dh 1 = 2\ntab Lasten\ntab Geometrie\n",
         {{26019, "dh", "\"2.0 cm\""}, {26021, "Versatz oben", ""}},
         {{"anschluss/Art", "3"}, {"Zapfen_dh", "2"}}},
        {"tenon: a stored offset shown once and kept",
         "beam_support_h7.zvx",
         {{"Norm", "3"},
          {"anschluss/Art", "3"},
          {"anschluss/Feuchte", "Feuchteklasse 1"},
          {"Zapfen_dh", "1.5"}},
         "tab Geometrie\ntab Lasten\ntab Geometrie\n",
         {{26019, "dh", "\"1.5 cm\""}, {26021, "Versatz oben", ""}},
         {{"Zapfen_dh", "1.5"}}},
    });
}

// SIA 265 gives the beam support's rules for softwood: the members' lists offer no hardwood
// (the "LH" entries follow each other in the list); under EN 1995 they do.
TEST(ZevhostEditBeamSupport, UnderSia265TheBeamsOfferNoHardwood) {
    TempDir dir;
    const struct {
        const char* name;
        std::string script;
        std::vector<int> grids;
        bool hardwood;
    } cases[] = {
        {"EN 1995: formed part", "tab Geometrie\n", {26327, 26328}, true},
        {"SIA 265: tenon", std::string(kToSia) + "tab Geometrie\n", {26020, 26021}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "beam_support_h7.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script + "dump\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string dump = Dump(run.output, 1);
        for (const int grid : c.grids) {
            const std::size_t at = dump.find("    " + std::to_string(grid) + " MFCGridCtrl");
            ASSERT_NE(at, std::string::npos) << grid << "\n" << dump;
            const std::size_t entries = dump.find("entries: ", at);
            ASSERT_NE(entries, std::string::npos) << dump;
            const std::string list = dump.substr(entries, dump.find('\n', entries) - entries);
            EXPECT_NE(list.find("\"NH C 24\""), std::string::npos) << list;
            EXPECT_EQ(list.find("\"LH D") != std::string::npos, c.hardwood) << list;
        }
    }
    // a hardwood stored under SIA 265 is refused by the input check, naming it, not verified
    const std::string stored = WrittenCopy(dir, "beam_support_h7.zvx", "hardwood.zvx",
                                           {{"Norm", "3"},
                                            {"anschluss/Art", "3"},
                                            {"anschluss/Feuchte", "Feuchteklasse 1"},
                                            {"lasten_0/HZ", "0"},
                                            {"balken_0/Mat", "LH D 30"},
                                            {"balken_1/Mat", "LH D 30"}});
    const SRun calc = Zevhost(dir, {"calc", stored, "--no-doc"});
    EXPECT_NE(calc.output.find("Das Material \"LH D 30\" ist nach SIA 265"), std::string::npos)
        << calc.output;
    EXPECT_NE(calc.output.find("not calculated"), std::string::npos) << calc.output;
}

// The reinforcement's screws are sized by the timber they sit in at every load of its grid and
// at "von oben": the lap's (H2, code 21: h/2 = 12 cm wide, b = 12 cm high each side) and the
// notch's (H7, code 7: b = 12 cm, he = 18 cm on the side they come from, h - he = 6 cm on the
// other), so that screws are offered and stay screws.
TEST(ZevhostEditBeamSupport, TheReinforcementScrewsAreSizedAtEveryLoad) {
    constexpr const char* kGerman = "tab Steuerwerte\nclick #26287\ntab Geometrie\n";
    const std::string notchScrews = std::string(kGerman) +
                                    "cellcheck #26334 \"Verstärkung vorhanden\" 1 on\nanswer \"Die "
                                    "gewählten\" OK\ncellchoose #26334 Typ 1 Schrauben\n";
    RunPageCases({
        {"H2 inside: screws",
         "lap_joint_h2.zvx",
         {},
         "tab Geometrie\ncellchoose #26108 Verstärkung 1 \"innen liegend\"\nanswer \"Die gewählten\" "
         "OK\ncellchoose #26108 Typ 1 Schrauben\n",
         {{26108, "Typ", "\"Schrauben\""}, {26108, "Durchmesser", "\"6 x 160\""}},
         {{"Verstaerkung/Gruppe/Typ", "1"},
          {"Verstaerkung/Gruppe/Breite1", "12"},
          {"Verstaerkung/Gruppe/Hoehe1", "12"},
          {"Verstaerkung/Gruppe/Breite2", "12"},
          {"Verstaerkung/Gruppe/Hoehe2", "12"}},
         kNoDiameter},
        {"H7 notch: screws from below",
         "beam_support_notch_h7.zvx",
         {},
         notchScrews,
         {{26334, "Typ", "\"Schrauben\""}, {26334, "von oben", "off"}},
         {{"Ausklinkung/Gruppe/Typ", "1"},
          {"Ausklinkung/Gruppe/Hoehe1", "6"},
          {"Ausklinkung/Gruppe/Hoehe2", "18"},
          {"Ausklinkung/Gruppe/Breite2", "12"}},
         kNoDiameter},
        {"H7 notch: screws from above",
         "beam_support_notch_h7.zvx",
         {},
         notchScrews + "cellcheck #26334 \"von oben\" 1 on\n",
         {{26334, "Typ", "\"Schrauben\""}, {26334, "von oben", "on"}},
         {{"Ausklinkung/Gruppe/Typ", "1"},
          {"Ausklinkung/Gruppe/vonOben", "1"},
          {"Ausklinkung/Gruppe/Hoehe1", "18"},
          {"Ausklinkung/Gruppe/Hoehe2", "6"}},
         kNoDiameter},
        {"H7 notch: stored screws without sizes stay screws",
         "beam_support_notch_h7.zvx",
         {{"NAD", "1"}, {"Ausklinkung/brac", "1"}, {"Ausklinkung/Gruppe/Typ", "1"}},
         "tab Geometrie\n",
         {{26334, "Typ", "\"Schrauben\""}},
         {{"Ausklinkung/Gruppe/Typ", "1"}},
         kNoDiameter},
    });
}

// A class the design code does not list shows no class, as the file holds none of the list:
// after a change to SIA 265 ("normal", "stoßartig") the step joint's classes 2 and 3 and the
// beam support's 2; choosing "normal" then stores it (0); under EN 1995 class 2 is "mittel".
TEST(ZevhostEditBeamSupport, ALoadClassOutsideTheListShowsNone) {
    const std::string toSia = std::string(kToSia) + "tab Lasten\n";
    const struct {
        const char* name;
        const char* sample;
        std::string script;
        int grid;
        // per load case: the end of its row, its stored class
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {"H6 under EN 1995",
         "step_joint_h6.zvx",
         "tab Lasten\n",
         26030,
         {{"\"Klasse\": \"mittel\"", "2"}, {"\"Klasse\": \"kurz\"", "3"}}},
        {"H6 under SIA 265", "step_joint_h6.zvx", toSia, 26030, {{"\" \": \"\"", "2"}, {"\" \": \"\"", "3"}}},
        {"H6 under SIA 265, normal chosen",
         "step_joint_h6.zvx",
         toSia + "cellchoose #26030 1 6 normal\n",
         26030,
         {{"\" \": \"normal\"", "0"}, {"\" \": \"\"", "3"}}},
        {"H7 under SIA 265", "beam_support_h7.zvx", toSia, 26031, {{"\" \": \"\"", "2"}}},
        {"H7 under SIA 265, normal chosen",
         "beam_support_h7.zvx",
         toSia + "cellchoose #26031 1 7 normal\n",
         26031,
         {{"\" \": \"normal\"", "0"}}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script + "dump\nsave\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string dump = Dump(run.output, 1);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const std::string row = GridRow(dump, c.grid, std::to_string(i + 1));
            const std::string& end = c.rows[i].first;
            EXPECT_TRUE(row.size() >= end.size() &&
                        row.compare(row.size() - end.size(), end.size(), end) == 0)
                << row << "\n"
                << dump;
            EXPECT_EQ(Stored(position, "lasten_" + std::to_string(i) + "/HZ"), c.rows[i].second);
        }
    }
}

// The calculation sizes the notch's screws from the main beam as the page does (b = 12 cm; he =
// 18 cm on the side they come from, h - he = 6 cm on the other): a file whose screw group holds
// no sizes (never shown on the page) calculates as the file with the sizes written.
TEST(ZevhostEditBeamSupport, TheCalculationSizesTheNotchScrewsAsThePageDoes) {
    TempDir dir;
    for (const bool fromAbove : {false, true}) {
        SCOPED_TRACE(fromAbove ? "from above" : "from below");
        const std::vector<SAttribute> screws = {{"NAD", "1"},
                                                {"Ausklinkung/brac", "1"},
                                                {"Ausklinkung/Gruppe/Typ", "1"},
                                                {"Ausklinkung/Gruppe/vonOben", fromAbove ? "1" : "0"}};
        std::vector<SAttribute> sized = screws;
        sized.insert(sized.end(), {{"Ausklinkung/Gruppe/Breite1", "12"},
                                   {"Ausklinkung/Gruppe/Breite2", "12"},
                                   {"Ausklinkung/Gruppe/Hoehe1", fromAbove ? "18" : "6"},
                                   {"Ausklinkung/Gruppe/Hoehe2", fromAbove ? "6" : "18"}});
        const SRun unsized = Zevhost(
            dir, {"calc", WrittenCopy(dir, "beam_support_notch_h7.zvx", "unsized.zvx", screws), "--no-doc"});
        const SRun written = Zevhost(
            dir, {"calc", WrittenCopy(dir, "beam_support_notch_h7.zvx", "sized.zvx", sized), "--no-doc"});
        if (fromAbove) {
            // the 6 × 160 chosen end 2 cm before the crack, 18 cm below the top: both refused alike
            for (const SRun* r : {&unsized, &written}) {
                EXPECT_EQ(r->status, 1) << r->output;
                EXPECT_NE(r->output.find("6 x 160 enden 2.0 cm vor dem Riss"), std::string::npos)
                    << r->output;
            }
            continue;
        }
        ASSERT_EQ(written.status, 0) << written.output;
        EXPECT_FALSE(GoverningLine(written.output).empty()) << written.output;
        EXPECT_EQ(unsized.status, 0) << unsized.output;
        EXPECT_EQ(GoverningLine(unsized.output), GoverningLine(written.output)) << unsized.output;
    }
}

// The slotted plates' title follows the count of plates the mode dialog sets, and the end
// plate's distance and weld show for the connection only.
TEST(ZevhostEditBeamSupport, TheSlottedPlatesTitleFollowsTheirCount) {
    TempDir dir;
    const auto mode = [](const char* kind) {
        return std::string("tab Steuerwerte\nmodal #26063\ncellchoose #26063 Berechnungsart 1 \"") + kind +
               "\"\nok\nclick Einstellungen\ntab Geometrie\ndump\n";
    };
    struct Case {
        const char* name;
        std::string script;
        const char* title;
        bool endPlate;
    };
    const Case cases[] = {
        {"the sample's one plate", "tab Geometrie\ndump\n", "Schlitzblech", true},
        {"two plates of a joint", mode("Stoß mit zwei Schlitzblechen"), "Schlitzbleche", false},
        {"two plates of a connection", mode("Anschluss mit zwei Schlitzblechen"), "Schlitzbleche", true},
        {"two plates and back to one",
         mode("Gelenk mit zwei Schlitzblechen") + mode("Stoß mit einem Schlitzblech"), "Schlitzblech", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "slotted_plate_h5.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        // the last page shown
        std::string dump;
        for (int i = 1; !Dump(run.output, i).empty(); ++i) dump = Dump(run.output, i);
        EXPECT_EQ(GridTitle(dump, 26015), c.title) << dump;
        EXPECT_EQ(!GridRow(dump, 26015, "Abstand Stirnpl.").empty(), c.endPlate) << dump;
        EXPECT_EQ(!GridRow(dump, 26015, "Schweißnahtdicke").empty(), c.endPlate) << dump;
    }
}

// The load grid hides its first value column; its rows' menu is still chosen "by column 1", as for
// every load grid: the first load case deleted, the one added below takes its place.
TEST(ZevhostEditBeamSupport, ALoadCaseIsDeletedByTheMenuOfItsRow) {
    TempDir dir;
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const SRun run = Zevhost(dir, {"edit", position,
                                   dir.Write("s.txt",
                                             "tab Lasten\ncell #26031 1 Az = 9\ncell #26031 2 Az = 7\n"
                                             "cellmenu #26031 1 1 \"Lastfall löschen\"\nsave\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Stored(position, "lasten_0/Az"), "7") << run.output;
    EXPECT_EQ(Stored(position, "lasten_1/Az"), "-") << run.output;
}

}  // namespace
}  // namespace edit_beam_support

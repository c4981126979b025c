// Sweeps over every sample and template through `zevhost edit`, as a user tries the pages: a
// look at every tab (the roof: every button pressed, every dialog it opens cancelled) and then
// a save; every size cell typed as a formula of no value ("abc") and then as the value it
// showed, then a save. Each leaves the file as a save with no edit leaves it, or the
// transcript has a message naming each value it replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace edit_sweeps_test {
namespace {

// The positions the sweeps open: the samples of a connection or composite type and the
// templates, as "examples/NAME" or "data/Vorlagen/NAME".
std::vector<std::string> SweptPositions() {
    std::vector<std::string> positions;
    for (const char* folder : {"examples", "data/Vorlagen"}) {
        for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder))) {
            if (entry.path().extension() != ".zvx") continue;
            const ZVHANDLE doc = ZVDOM_OpenDoc(entry.path().string());
            const std::string program = doc ? ZVDOM_GetString(ZVDOM_GetRootElement(doc), "progname") : "";
            ZVDOM_CloseDoc(doc);
            // the roof, column and frame programs' positions are converted, not edited
            if (program == "ZARN" || program == "ZIDO")
                positions.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// A fresh copy of the position in the test's folder.
std::string CopyOf(const TempDir& dir, const std::string& position) {
    const std::string copy = dir / std::filesystem::path(position).filename().string();
    std::filesystem::copy_file(SourcePath(position), copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

// The "changed: …" lines of a transcript, without the calculation driver's fingerprints that a
// results page writes as it calculates (and the roof's document button as it writes the
// document): what they hold is checked on the file (`ExpectNoZeroFingerprint`).
std::vector<std::string> InputChanges(const std::string& output) {
    std::vector<std::string> lines = ChangedLines(output);
    std::erase_if(lines, [](const std::string& l) { return l.find("_fingerprint") != std::string::npos; });
    return lines;
}

// A fingerprint the position holds is the digest of a calculation or a document written: a
// zero one reads as none, so a look that calculated or wrote nothing adds none.
void ExpectNoZeroFingerprint(const std::string& position) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "info");
    for (const char* name : {"input_fingerprint", "output_fingerprint"}) {
        if (!ZVDOM_DoesAttributeExist(info, name)) continue;
        const std::vector<unsigned char> digest = ZVDOM_GetBinData(info, name);
        EXPECT_TRUE(std::any_of(digest.begin(), digest.end(), [](unsigned char b) { return b != 0; }))
            << name << " stored as a zero digest";
    }
    ZVDOM_CloseDoc(doc);
}

std::vector<std::string> MessageLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("  message: ") != std::string::npos) lines.push_back(line);
    return lines;
}

// Whether one of the messages names `value` ("2" as "2", "2.0" or "2.00").
bool Named(const std::vector<std::string>& messages, const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0') return false;
    for (const char* format : {"%g", "%.1f", "%.2f"}) {
        char text[64];
        std::snprintf(text, sizeof text, format, number);
        for (const std::string& m : messages)
            if (m.find(text) != std::string::npos) return true;
    }
    return false;
}

// What an edit changed beyond a save with no edit, unless a message names the new value or
// the new value is `typed` (a value shown rounded, typed back as shown).
std::vector<std::string> Unexplained(const std::vector<std::string>& plain, const SRun& edit,
                                     const std::string& typed = {}) {
    const std::vector<std::string> messages = MessageLines(edit.output);
    std::vector<std::string> left;
    const std::regex change(R"re(changed: .*: "[^"]*" -> "([^"]*)")re");
    for (const std::string& line : InputChanges(edit.output)) {
        if (std::find(plain.begin(), plain.end(), line) != plain.end()) continue;
        std::smatch m;
        const bool replaced = std::regex_match(line, m, change);
        if (replaced && (Named(messages, m[1].str()) || (!typed.empty() && Named({typed}, m[1].str()))))
            continue;
        left.push_back(line);
    }
    return left;
}

struct SSweep {
    std::string position;  // relative to the source folder
    int part;              // the sweep's cells are dealt out over kParts tests
};
constexpr int kParts = 4;

void PrintTo(const SSweep& sweep, std::ostream* out) {
    *out << sweep.position << " (part " << sweep.part << ")";
}

std::vector<SSweep> Sweeps() {
    std::vector<SSweep> sweeps;
    for (const std::string& p : SweptPositions())
        for (int part = 0; part < kParts; ++part) sweeps.push_back({p, part});
    return sweeps;
}

std::string SweepName(const ::testing::TestParamInfo<SSweep>& info) {
    std::string name =
        std::filesystem::path(info.param.position).stem().string() + "_" + std::to_string(info.param.part);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The titles of the position's tabs by their index.
std::vector<std::string> Tabs(const TempDir& dir, const std::string& copy) {
    const SRun dump = ZevhostOnce(dir, {"edit", copy, dir.Write("dump.txt", "dump\n")});
    EXPECT_EQ(dump.status, 0) << dump.output;
    std::vector<std::string> tabs;
    const std::regex tab(R"re(^    tab (\d+) "([^"]*)")re");
    std::istringstream lines(dump.output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, tab)) tabs.push_back(m[2].str());
    }
    EXPECT_FALSE(tabs.empty()) << dump.output;
    return tabs;
}

// The dump of one tab, after the boxes showing it brings are answered, in the view `click`
// chooses (a script line; none: the tab's first view).
std::string TabDump(const TempDir& dir, const std::string& position, std::size_t tab,
                    const std::string& click = {}) {
    const std::string copy = CopyOf(dir, position);
    const std::string lines = "answer \"\" OK\ntab #" + std::to_string(tab) + "\n" + click + "dump\n";
    const SRun run = ZevhostOnce(dir, {"edit", copy, dir.Write("tab.txt", lines)});
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

// The ids of a page's shown push buttons, or of its radio buttons (a button with a state).
std::vector<std::string> Buttons(const std::string& dump, bool radios) {
    std::vector<std::string> ids;
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::regex button(R"re(^    (\d+) Button "([^"]*)"$)re");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        const bool state = i + 1 < lines.size() && lines[i + 1].rfind("      = ", 0) == 0;
        if (std::regex_match(lines[i], m, button) && state == radios) ids.push_back(m[1].str());
    }
    return ids;
}

// The views of a tab a sweep looks at: its first, and on the roof's detail tabs each view its
// radio buttons choose, as the script line that chooses it.
std::vector<std::string> Views(const TempDir& dir, const std::string& position, std::size_t tab,
                               const std::vector<std::string>& tabs) {
    std::vector<std::string> views{std::string()};
    const bool roof = std::find(tabs.begin(), tabs.end(), "Fußpunkt") != tabs.end();
    // the settings' radio buttons choose a code, no view
    const std::string& title = tabs[tab];
    if (!roof || title == "Steuerwerte" || title == "Ergebnisse" || title == "Vortexttabelle") return views;
    for (const std::string& id : Buttons(TabDump(dir, position, tab), true))
        views.push_back("click #" + id + "\n");
    return views;
}

// A size cell as a script names it, and the value it shows (without its unit).
struct SSizeCell {
    std::string grid, row, column, title, shown;
};

// The cells of a dump that show a length (m, cm, mm) and take typing: no list cell.
std::vector<SSizeCell> SizeCells(const std::string& dump) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::string number = R"re((-?[0-9.]+(?:e[+-]?\d+)?) (?:m|cm|mm))re";
    const std::regex gridLine(R"re(^    (\d+) MFCGridCtrl)re");
    const std::regex single("^      row (\\d+) \"([^\"]*)\" = \"" + number + "\"$");
    const std::regex multi(R"re(^      row (\d+) "([^"]*)" = (".*)$)re");
    const std::regex column("\"([^\"]*)\"(?: \\(column (\\d+)\\))?: \"" + number + "\"");
    std::vector<SSizeCell> cells;
    std::string grid;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (std::regex_search(lines[i], m, gridLine)) {
            grid = m[1].str() == "0" ? std::string() : m[1].str();
            continue;
        }
        if (grid.empty()) continue;
        // the list entries of the row stand below it
        std::string entries;
        for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("        entries", 0) == 0; ++j)
            entries += lines[j];
        if (std::regex_match(lines[i], m, single)) {
            if (entries.empty()) cells.push_back({grid, m[1].str(), "1", m[2].str(), m[3].str()});
            continue;
        }
        if (!std::regex_match(lines[i], m, multi)) continue;
        const std::string row = m[1].str(), rowTitle = m[2].str(), values = m[3].str();
        for (std::sregex_iterator c(values.begin(), values.end(), column), end; c != end; ++c) {
            const std::string title = (*c)[1].str();
            if (entries.find("entries of \"" + title + "\"") != std::string::npos) continue;
            const std::string col = (*c)[2].matched ? (*c)[2].str() : "\"" + title + "\"";
            cells.push_back({grid, row, col, rowTitle + " / " + title, (*c)[3].str()});
        }
    }
    return cells;
}

class ZevhostEditSweep : public ::testing::TestWithParam<SSweep> {};

// Every size cell typed "abc" (a formula of no value: no count, choice or spacing follows it)
// and then the value it showed (what the rules last saw): the file is saved as it was.
TEST_P(ZevhostEditSweep, ATypoInASizeAndTheValueTypedBackLeaveTheFileAsItWas) {
    TempDir dir;
    const SSweep& sweep = GetParam();
    SCOPED_TRACE(sweep.position);
    const std::string script = "save\n";
    const std::vector<std::string> plain = InputChanges(
        Zevhost(dir, {"edit", CopyOf(dir, sweep.position), dir.Write("save.txt", script)}).output);
    const std::vector<std::string> tabs = Tabs(dir, CopyOf(dir, sweep.position));
    std::vector<std::string> seen;
    int index = 0;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        for (const std::string& view : Views(dir, sweep.position, tab, tabs)) {
            for (const SSizeCell& cell : SizeCells(TabDump(dir, sweep.position, tab, view))) {
                const std::string at = "#" + cell.grid + " " + cell.row + " " + cell.column;
                // a grid several tabs show is swept once
                if (std::find(seen.begin(), seen.end(), at) != seen.end()) continue;
                seen.push_back(at);
                if (index++ % kParts != sweep.part) continue;
                const std::string lines = "answer \"\" OK\ntab #" + std::to_string(tab) + "\n" + view +
                                          "answer \"\" OK\ncell " + at + " = abc\nanswer \"\" OK\ncell " +
                                          at + " = " + cell.shown + "\nsave\n";
                const SRun edit =
                    Zevhost(dir, {"edit", CopyOf(dir, sweep.position), dir.Write("typo.txt", lines)});
                // a cell the page shows read-only takes no typing
                if (edit.output.find("failed: the cell is read-only") != std::string::npos) continue;
                SCOPED_TRACE(tabs[tab] + ", " + cell.title + " (" + at + ") = abc, then " + cell.shown);
                ASSERT_EQ(edit.status, 0) << edit.output;
                for (const std::string& line : Unexplained(plain, edit, cell.shown))
                    ADD_FAILURE() << line << "\n" << edit.output;
            }
        }
    }
    EXPECT_GT(index, 0) << "no size cell found";
}

// Every tab looked at, then a save; on the roof every button of every tab pressed as well, the
// dialog it opens closed as Escape closes it.
TEST_P(ZevhostEditSweep, ALookAtEveryTabThenASaveLeavesTheFileAsItWas) {
    const SSweep& sweep = GetParam();
    // one look per position
    if (sweep.part != 0) GTEST_SKIP() << "the look runs in the sweep's first part";
    TempDir dir;
    SCOPED_TRACE(sweep.position);
    const std::vector<std::string> plain = InputChanges(
        Zevhost(dir, {"edit", CopyOf(dir, sweep.position), dir.Write("save.txt", "save\n")}).output);
    const std::vector<std::string> tabs = Tabs(dir, CopyOf(dir, sweep.position));
    // the roof's pages: its details' tabs
    const bool roof = std::find(tabs.begin(), tabs.end(), "Fußpunkt") != tabs.end();
    std::string lines;
    int buttons = 0;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        lines += "answer \"\" OK\ntab #" + std::to_string(tab) + "\n";
        if (!roof) continue;
        // each view of a detail tab, then its push buttons
        for (const std::string& view : Views(dir, sweep.position, tab, tabs)) lines += view;
        for (const std::string& id : Buttons(TabDump(dir, sweep.position, tab), false)) {
            lines += "answer \"\" OK\nclick #" + id + "\n";
            ++buttons;
        }
    }
    const std::string copy = CopyOf(dir, sweep.position);
    const SRun edit = Zevhost(dir, {"edit", copy, dir.Write("look.txt", lines + "save\n")});
    ASSERT_EQ(edit.status, 0) << edit.output;
    for (const std::string& line : Unexplained(plain, edit)) ADD_FAILURE() << line << "\n" << edit.output;
    ExpectNoZeroFingerprint(copy);
    if (roof) {
        EXPECT_GT(buttons, 4) << "the roof's buttons were not found";
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ZevhostEditSweep, ::testing::ValuesIn(Sweeps()), SweepName);

// The storey's rib layout: a wall without ribs has the default layout of its length, whether
// the "Rippen" page was looked at before the wall was lengthened or not; a wall that holds a
// layout of its own (as an older save stored the default) takes the default of its new length
// too, with a message naming what it replaced, rather than leave most of the wall without
// middle ribs.
TEST(ZevhostEditSweeps, ALengthenedWallHasTheRibsOfItsNewLength) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* before;  // lines before the wall is lengthened
        bool stored;         // wall 1 stored with 4 middle ribs at 62.5 cm, as an older look saved it
        const char* says;    // the message; "" none
    };
    const Case cases[] = {
        {"without a look", "", false, ""},
        {"after a look at the ribs", "tab Rippen\ntab Materialien\n", false, ""},
        {"a layout stored", "", true,
         "Wand 1: Die Rippenteilung folgt der neuen Wandlänge. / Mittelr.: \"4\" ersetzt durch \"7\""},
    };
    std::vector<std::string> governing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string copy = Sample(dir, "storey_t2.zvx");
        if (c.stored) {
            std::stringstream text;
            text << std::ifstream(copy).rdbuf();
            std::string xml = text.str();
            xml.replace(xml.find("MRip=\"0\""), 8, "MRip=\"4\"");
            xml.replace(xml.find("al=\"0\" am=\"0\""), 13, "al=\"62.5\" am=\"62.5\"");
            std::ofstream(copy, std::ios::trunc) << xml;
        }
        const std::string lines =
            std::string(c.before) +
            "tab Geschoss\nanswer \"Wand 1\" OK\ncell #26014 1 3 = 5\nsave\ntab Rippen\ndump\n";
        const SRun edit = Zevhost(dir, {"edit", copy, dir.Write("lengthen.txt", lines)});
        EXPECT_EQ(edit.status, 0) << edit.output;
        const std::regex ribs(R"re(row 1 "1" = .*"Mittelr\.": "(\d+)")re");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(edit.output, m, ribs)) << edit.output;
        // a 500 cm wall: 500 / 62.5 = 8 fields, 7 middle ribs
        EXPECT_EQ(m[1].str(), "7") << edit.output;
        EXPECT_EQ(edit.output.find("message: ") != std::string::npos, *c.says != 0) << edit.output;
        if (*c.says) {
            EXPECT_NE(edit.output.find(std::string("message: ") + c.says), std::string::npos) << edit.output;
        }
        const SRun calc = ZevhostOnce(dir, {"calc", copy, "--no-doc"});
        governing.push_back(GoverningLine(calc.output));
        EXPECT_FALSE(governing.back().empty()) << calc.output;
    }
    // one layout, one design
    for (const std::string& g : governing) EXPECT_EQ(g, governing.front());
}

}  // namespace
}  // namespace edit_sweeps_test

// `zevhost edit` on copies of the samples and templates: a list cell of a geometry page set to
// another entry and then back to the one it showed gives the position back as it was, or each
// value the choices replaced is named with its replacement in a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace edit_choice_back {
namespace {

// Every message box answered, whichever comes.
constexpr const char* kAnswers = "answer \"\" OK\nanswer \"\" OK\nanswer \"\" OK\nanswer \"\" OK\n";

std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string ChooseThereAndBack(const std::string& cell, const std::string& other, const std::string& back) {
    return std::string(kAnswers) + "cellchoose " + cell + " " + Quoted(other) + "\n" + kAnswers +
           "cellchoose " + cell + " " + Quoted(back) + "\n";
}

// The messages of a transcript ("message: …", its lines joined by " / ").
std::vector<std::string> Messages(const std::string& output) {
    std::vector<std::string> messages;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (const std::size_t at = line.find("message: "); at != std::string::npos)
            messages.push_back(line.substr(at));
    return messages;
}

// The cases the pages lost: there and back, the file is as it was.
TEST(ZevhostEditChoiceBack, AKindOrMaterialChosenBackGivesThePositionBack) {
    struct Case {
        const char* name;
        const char* sample;
        const char* page;
        const char* cell;  // "#ID ROW COL"
        const char* other;
        const char* back;
        const char* there;  // a message the first choice shows; "" none asked for
    };
    const Case cases[] = {
        {"hanger: a bolt and back keeps the fitted bolt's 16 mm", "hanger_h1.zvx", "tab Geometrie\n",
         "#26013 Typ 1", "Bolzen", "Passbolzen", "\"16 mm\" ersetzt durch \"M 12\""},
        {"notch: a steel purlin and back keeps the timber grade and no profile", "roof_h8.zvx",
         "tab Ausklinkung\n", "#26081 \"Pfette aus\" 1", "Stahl", "Holz", ""},
        {"rafter foot: fasteners and back keep the cut and its bolt", "roof_h8.zvx", "tab Fußpunkt\n",
         "#26077 \"Normalkraftübertrag.\" 1", "über Verbindungsmittel", "über Versatz",
         "Einschnitttiefe: \"3.0 cm\" ersetzt durch \"0.0 cm\""},
        {"notch: screws and back keep the formed part's limit", "roof_h8.zvx", "tab Ausklinkung\n",
         "#26084 \"Art der Sogverankerung\" 1", "Schrauben", "Sparrenpfettenanker", ""},
        {"panel: plywood and back keeps the thickness and the nail", "wall_panel.zvx", "tab Geometrie\n",
         "#26018 \"Material Seite 1\" 1", "Sperrholz F20/10 E40/20", "OSB/3", ""},
        {"panel: a thinner board and back keeps the nail", "wall_panel.zvx", "tab Geometrie\n",
         "#26018 \"Dicke Seite 1\" 1", "10.0 mm", "15.0 mm", ""},
        {"composite Q1: bolts and back leave the nails not predrilled", "composite_q1.zvx", "tab Geometrie\n",
         "#26011 \"Verb.-mitteltyp\" 1", "Bolzen", "Nägel", ""},
        {"composite Q2: screws and back leave the nails not predrilled", "composite_q2.zvx",
         "tab Geometrie\n", "#26011 \"Verb.-mitteltyp\" 1", "Schrauben", "Nägel", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, c.sample);
        const std::string script = c.page + ChooseThereAndBack(c.cell, c.other, c.back) + "save\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ChangedBeyondASave(dir, c.sample, run), std::vector<std::string>{}) << run.output;
        if (*c.there) {
            EXPECT_NE(run.output.find(c.there), std::string::npos) << run.output;
        }
    }
}

// The glued-in rods' kind of rod and back keeps the size and the grade; the spacings the rods'
// rule sets to the minima are named with the values they replace.
TEST(ZevhostEditChoiceBack, TheRodsKindChosenBackKeepsSizeAndGradeAndNamesTheSpacings) {
    TempDir dir;
    const std::string position = Sample(dir, "glued_rods_h10.zvx");
    const std::string script = "tab Geometrie\n" +
                               ChooseThereAndBack("#26216 Art 1", "Betonrippenstahl", "Gewindebolzen") +
                               "save\n";
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Gruppe", "Durchm"), "4") << run.output;
    EXPECT_EQ(Saved(position, "Gruppe", "Fest"), "5") << run.output;
    EXPECT_NE(run.output.find("\"M 16\" ersetzt durch \"6 mm\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Abstand a1: \"10.0 cm\" ersetzt durch \"3.0 cm\""), std::string::npos)
        << run.output;
}

// ---- the sweep over every list cell ------------------------------------------------------------

struct SListCell {
    std::string grid, row, col, value;
    std::vector<std::string> entries;
    std::string page;  // the lines that show it
};

std::vector<std::string> QuotedWords(const std::string& text) {
    std::vector<std::string> words;
    static const std::regex word("\"((?:[^\"]|\"\")*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(std::regex_replace((*it)[1].str(), std::regex("\"\""), "\""));
    return words;
}

// Whether the cell whose value `values` begins with is marked as taking no choice.
bool ReadOnly(const std::string& values) {
    static const std::regex first(R"re(^"(?:[^"]|"")*"( \(read-only\))?)re");
    std::smatch m;
    return std::regex_search(values, m, first) && m[1].matched;
}

// The list cells a dump shows (load grids aside: their lists are the loads').
std::vector<SListCell> ListCells(const std::string& dump, const std::string& page) {
    static const std::regex grid(R"re(^\s+(\d+) MFCGridCtrl)re"), title(R"re(^\s+grid "(.*)"$)re"),
        row(R"re(^\s+row (\d+) "(.*?)" = (.*)$)re"), entries(R"re(^\s+entries: (.*)$)re"),
        columnEntries(R"re(^\s+entries of "(.*?)"( \(column (\d+)\))?: (.*)$)re");
    std::vector<SListCell> cells;
    std::string id, gridTitle, rowNumber, rowValues;
    std::istringstream in(dump);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, grid)) {
            id = m[1];
        } else if (std::regex_search(line, m, title)) {
            gridTitle = m[1];
        } else if (std::regex_search(line, m, row)) {
            rowNumber = m[1];
            rowValues = m[3];
        } else if (gridTitle != "Lastfall" && std::regex_search(line, m, entries)) {
            const std::vector<std::string> value = QuotedWords(rowValues);
            // a list that takes no choice is none a user can choose in
            if (!value.empty() && !ReadOnly(rowValues))
                cells.push_back({id, rowNumber, "1", value.front(), QuotedWords(m[1]), page});
        } else if (gridTitle != "Lastfall" && std::regex_search(line, m, columnEntries)) {
            const std::string key = "\"" + m[1].str() + "\"" + m[2].str() + ": ";
            const std::size_t at = rowValues.find(key);
            const std::vector<std::string> value = at == std::string::npos
                                                       ? std::vector<std::string>{}
                                                       : QuotedWords(rowValues.substr(at + key.size()));
            const std::string column = m[3].matched ? m[3].str() : Quoted(m[1]);
            if (!value.empty() && !ReadOnly(rowValues.substr(at + key.size())))
                cells.push_back({id, rowNumber, column, value.front(), QuotedWords(m[4]), page});
        }
    }
    return cells;
}

// Each value shown in a grid row, by grid, row and place.
std::map<std::string, std::string> ShownValues(const std::string& dump) {
    static const std::regex grid(R"re(^\s+(\d+) MFCGridCtrl)re"), row(R"re(^\s+row (\d+) "(.*?)" = (.*)$)re");
    std::map<std::string, std::string> shown;
    std::string id;
    std::istringstream in(dump);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, grid)) id = m[1];
        if (!std::regex_search(line, m, row)) continue;
        const std::vector<std::string> values = QuotedWords(m[3]);
        // a minimum follows from the fastener: it is shown, not chosen
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == "Minimum")
                ++i;
            else
                shown[id + "/" + m[1].str() + "/" + std::to_string(i)] = values[i];
    }
    return shown;
}

// The pages whose lists the sweep chooses in, by the position's type (its file's name).
std::vector<std::string> GeometryPages(const std::string& file) {
    if (file.find("H8") != std::string::npos || file.find("roof") != std::string::npos)
        return {"tab Firstpunkt\nclick Sparren\n",
                "tab Firstpunkt\nclick Laschen/Pfette\n",
                "tab Firstpunkt\nclick Verbindung\n",
                "tab Kehlbalkenanschluss\nclick Laschen\n",
                "tab Kehlbalkenanschluss\nclick Sparren\n",
                "tab Kehlbalkenanschluss\nclick Kehlbalken\n",
                "tab Ausklinkung\n",
                "tab Fußpunkt\n"};
    // the hanger's cross beam too, whose lists take a choice only while it is there
    if (file.find("_H1 ") != std::string::npos || file.find("hanger") != std::string::npos)
        return {"tab Geometrie\n", "tab Steuerwerte\ncheck \"Querbalken vorhanden\" on\ntab Geometrie\n"};
    if (file.find("T2") != std::string::npos || file.find("storey") != std::string::npos)
        return {"tab Geschoss\n", "tab Materialien\n", "tab Verbindungsmittel\n"};
    return {"tab Geometrie\n"};
}

// The entries chosen on the way: every other one of a short list, three of a long one.
std::vector<std::string> OtherEntries(const SListCell& cell) {
    std::vector<std::string> others;
    for (const std::string& e : cell.entries)
        if (e != cell.value) others.push_back(e);
    if (others.size() <= 8) return others;
    return {others.front(), others[others.size() / 2], others.back()};
}

// "8.0 cm" and "8.00 cm" name one spacing; any other text names only itself.
bool SameQuantity(const std::string& a, const std::string& b) {
    if (a == b) return true;
    char *endA = nullptr, *endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
    if (endA == a.c_str() || endB == b.c_str() || std::string(endA) != std::string(endB)) return false;
    // a message rounds to one decimal, a grid may show two
    return std::abs(x - y) < 0.051;
}

// What the round trip changed that no message names: each shown value that differs afterwards
// must stand quoted in a message, both as it was and as it is; a file changed with no message
// at all names nothing.
std::vector<std::string> Unnamed(const std::string& output, const std::vector<std::string>& changed) {
    if (changed.empty()) return {};
    const std::vector<std::string> messages = Messages(output);
    if (messages.empty()) return changed;
    const std::size_t first = output.find("> dump"), second = output.find("> dump", first + 1);
    if (first == std::string::npos || second == std::string::npos) return {"no dumps"};
    const std::map<std::string, std::string> before = ShownValues(output.substr(first, second - first));
    const std::map<std::string, std::string> after = ShownValues(output.substr(second));
    // quoted in a message, a number in the format of the message's own
    const auto named = [&](const std::string& value) {
        for (const std::string& m : messages)
            for (const std::string& word : QuotedWords(m))
                if (SameQuantity(word, value)) return true;
        return false;
    };
    std::vector<std::string> unnamed;
    for (const auto& [place, was] : before) {
        const auto now = after.find(place);
        if (now == after.end() || now->second == was) continue;
        if (!named(was) || !named(now->second)) unnamed.push_back(place + ": " + was + " -> " + now->second);
    }
    return unnamed;
}

struct SSweptPage {
    std::string file, page;
};

// Each geometry page of every sample and template: one test each, so that the sweep spreads
// over the test program's entries.
std::vector<SSweptPage> SweptPages() {
    std::vector<std::string> files;
    for (const char* sample : kModuleSamples) files.push_back(SourcePath(std::string("examples/") + sample));
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("data/Vorlagen")))
        if (entry.path().extension() == ".zvx") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    std::vector<SSweptPage> pages;
    for (const std::string& file : files)
        for (const std::string& page : GeometryPages(std::filesystem::path(file).filename().string()))
            pages.push_back({file, page});
    return pages;
}

class ZevhostEditChoiceBackSweep : public ::testing::TestWithParam<SSweptPage> {};

TEST_P(ZevhostEditChoiceBackSweep, EveryListCellChosenAwayAndBackKeepsOrNamesEachValue) {
    const std::filesystem::path file = GetParam().file;
    const std::string& page = GetParam().page;
    SCOPED_TRACE(file.filename().string());
    TempDir dir;
    const auto copy = [&] {
        const std::string position = dir / "x.zvx";
        std::filesystem::copy_file(file, position, std::filesystem::copy_options::overwrite_existing);
        return position;
    };
    // what the page's lines and a save change alone
    const SRun plain = ZevhostOnce(dir, {"edit", copy(), dir.Write("p.txt", page + "save\n")});
    ASSERT_EQ(plain.status, 0) << plain.output;
    const std::vector<std::string> saved = ChangedLines(plain.output);
    std::vector<SListCell> cells;
    const SRun shown = ZevhostOnce(dir, {"edit", copy(), dir.Write("d.txt", page + "dump\n")});
    ASSERT_EQ(shown.status, 0) << shown.output;
    const std::vector<SListCell> lists = ListCells(shown.output, page);
    EXPECT_FALSE(lists.empty()) << shown.output;
    for (const SListCell& cell : lists)
        if (cell.entries.size() > 1) cells.push_back(cell);
    for (const SListCell& cell : cells) {
        for (const std::string& other : OtherEntries(cell)) {
            const std::string id = "#" + cell.grid + " " + cell.row + " " + cell.col;
            SCOPED_TRACE(cell.page + id + ": " + cell.value + " -> " + other + " -> back");
            const std::string script =
                cell.page + "dump\n" + ChooseThereAndBack(id, other, cell.value) + "dump\nsave\n";
            const SRun run = Zevhost(dir, {"edit", copy(), dir.Write("s.txt", script)});
            ASSERT_EQ(run.status, 0) << run.output;
            std::vector<std::string> changed;
            for (const std::string& line : ChangedLines(run.output))
                if (std::find(saved.begin(), saved.end(), line) == saved.end()) changed.push_back(line);
            EXPECT_EQ(Unnamed(run.output, changed), std::vector<std::string>{}) << run.output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ZevhostEditChoiceBackSweep, ::testing::ValuesIn(SweptPages()),
                         [](const ::testing::TestParamInfo<SSweptPage>& info) {
                             return "page_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace edit_choice_back

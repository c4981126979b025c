// `zevhost edit` on the variable sheet ("Vortexttabelle"): a row typed into the empty last row
// without its kind is a variable, as the row is set up, and the save keeps it; an empty sheet
// shows its column titles and the kinds a row can take.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/host/zevhost_run.h"

namespace edit_variable_sheet {
namespace {

// The stored sheet's entries as "type:desc|title:varName:val", joined by blanks.
std::string Entries(const std::string& position) {
    const std::string file = TempDir::Read(position);
    static const std::regex kEntry(
        R"re(<entry idx="\d+" type="(\d+)"[^>]*?(?:desc|title)="([^"]*)"(?: varName="([^"]*)" val="([^"]*)")?)re");
    std::string entries;
    for (std::sregex_iterator i(file.begin(), file.end(), kEntry), end; i != end; ++i)
        entries += (entries.empty() ? "" : " ") + (*i)[1].str() + ":" + (*i)[2].str() + ":" + (*i)[3].str() +
                   ":" + (*i)[4].str();
    return entries;
}

TEST(ZevhostEditVariableSheet, ARowTypedWithoutItsKindIsAVariable) {
    struct Case {
        const char* name;
        const char* edit;
        const char* stored;
    };
    const Case cases[] = {
        {"a description and a value", "cell #11050 1 1 = Breite\ncell #11050 1 3 = 12\n", "0:Breite::12"},
        {"a name alone", "cell #11050 1 2 = b\n", "0::b:0"},
        {"a value, then a heading below",
         "cell #11050 1 3 = 4\ncellchoose #11050 2 0 \"Überschrift\"\n"
         "cell #11050 2 1 = Kopf\n",
         "0:::4 1:Kopf::"},
        {"a heading chosen first", "cellchoose #11050 1 0 \"Überschrift\"\ncell #11050 1 1 = Kopf\n",
         "1:Kopf::"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = dir / "new.zvx";
        ASSERT_EQ(Zevhost(dir, {"new", "H10", position}).status, 0);
        const std::string script = std::string("tab Vortexttabelle\n") + c.edit + "save\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Entries(position), c.stored) << run.output;
    }
}

TEST(ZevhostEditVariableSheet, AnEmptySheetShowsItsTitlesAndKinds) {
    TempDir dir;
    const std::string position = dir / "new.zvx";
    ASSERT_EQ(Zevhost(dir, {"new", "H10", position}).status, 0);
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Vortexttabelle\ndump\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"Variable\": \"\" \"Wert/Formel\": \"\" \"Einheit\": \"\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("entries of \"Typ\": \"Variable\" \"Überschrift\" \"Berechnung\" \"Freier Text\""),
        std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace edit_variable_sheet

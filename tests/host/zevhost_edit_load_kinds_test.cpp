// `zevhost edit` on the loads pages of the beam support and the column foot as a person changes
// the kind (and the present directions) and then reads and types into the load grid: the grid
// shows the columns the kind's calculation reads, titled by the kind, and a value typed where
// the kind has no column is refused rather than stored and left out of the calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace edit_load_kinds {
namespace {

// A value of the first load case of the saved position ("-" when missing).
std::string FirstCase(const std::string& position, const char* key) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const ZVHANDLE first = ZVDOM_FindFirstChild(input, "lasten_0");
    const std::string value =
        first != 0 && ZVDOM_DoesAttributeExist(first, key) ? ZVDOM_GetString(first, key) : "-";
    ZVDOM_CloseDoc(doc);
    return value;
}

// The lines of the last dump's load grid `id`: its column groups and its first row.
std::string GridLines(const std::string& output, const std::string& id) {
    const std::size_t dump = output.rfind("> dump");
    if (dump == std::string::npos) return {};
    const std::size_t grid = output.find(" " + id + " MFCGridCtrl", dump);
    if (grid == std::string::npos) return {};
    const std::size_t groups = output.find("column groups:", grid);
    const std::size_t row = output.find("row 1 ", grid);
    if (groups == std::string::npos || row == std::string::npos) return {};
    const auto line = [&output](std::size_t at) { return output.substr(at, output.find('\n', at) - at); };
    return line(groups) + "\n" + line(row);
}

struct SKindCase {
    const char* name;
    const char* sample;
    const char* script;  // ends on the loads page
    const char* grid;
    std::string lines;  // the groups and the first row of the dump
    // a cell line the kind refuses, and one it takes (the key and value then stored)
    const char* refused;
    const char* taken;
    const char* key;
    const char* value;
};

const std::string kClass = " \"Klasse\": \"mittel\"";

const SKindCase kKinds[] = {
    {"beam support, notch: the support force alone", "beam_support_notch_h7.zvx", "tab Lasten\n", "26031",
     "column groups: \"Balken\" \"Lasteinwirkungsdauer\"\nrow 1 \"1\" = \"Az\": \"12.00 kN\"" + kClass, "Ax",
     "Az", "Az", "5"},
    {"beam support, notch: no member force either", "beam_support_notch_h7.zvx", "tab Lasten\n", "26031",
     "column groups: \"Balken\" \"Lasteinwirkungsdauer\"\nrow 1 \"1\" = \"Az\": \"12.00 kN\"" + kClass, "N",
     "Az", "Az", "5"},
    {"beam support, notch to tenon (offered under DIN 1052): the main beam's forces",
     "beam_support_notch_h7.zvx",
     "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\n"
     "choose #26289 \"mit Zapfen\"\ntab Lasten\n",
     "26031",
     "column groups: \"Haupttr.\" \"Nebentr.\" \"Lasteinwirkungsdauer\"\n"
     "row 1 \"1\" = \"N\": \"0.00 kN\" \"V\": \"0.00 kN\" \"M\": \"0.00 kNm\" \"Az\": \"12.00 kN\"" +
         kClass,
     "Ay", "N", "Nb", "5"},
    {"beam support, notch to bearing pressure: beam and support", "beam_support_notch_h7.zvx",
     "tab Steuerwerte\nchoose #26289 \"über Querpressung\"\ntab Lasten\ntab Steuerwerte\n"
     "choose #26290 \"Auflagerpressung\"\ntab Lasten\n",
     "26031",
     "column groups: \"Balken\" \"Auflager\" \"Lasteinwirkungsdauer\"\n"
     "row 1 \"1\" = \"N\": \"0.00 kN\" \"V\": \"0.00 kN\" \"M\": \"0.00 kNm\" \"Az\": \"12.00 kN\"" +
         kClass,
     "Ax", "M", "My", "5"},
    {"column foot, sill to formed part: the present directions open their columns", "compression_h9.zvx",
     "tab Steuerwerte\nchoose #26291 \"mit Stahlformteil\"\ntab Lasten\n", "26101",
     "column groups: \"Stütze\" \"Lasteinwirkungsdauer\"\n"
     "row 1 \"1\" = \"Fd\": \"32.00 kN\" \"H1d\": \"0.00 kN\" \"H2d\": \"0.00 kN\" \"M1d\": \"\" \"M2d\": "
     "\"\"" +
         kClass,
     "M1d", "H2d", "Ay", "5"},
    {"column foot on a formed part: a moment said present opens its column (no sample part takes it)",
     "compression_h9.zvx",
     "tab Steuerwerte\nchoose #26291 \"mit Stahlformteil\"\ntab Geometrie\n"
     "cellcheck #26336 \"Moment M1 vorh.\" 1 on\nanswer \"Es konnten keine passenden\" OK\ntab Lasten\n",
     "26101",
     "column groups: \"Stütze\" \"Lasteinwirkungsdauer\"\n"
     "row 1 \"1\" = \"Fd\": \"32.00 kN\" \"H1d\": \"0.00 kN\" \"H2d\": \"0.00 kN\" \"M1d\": \"0.00 kNm\" "
     "\"M2d\": \"\"" +
         kClass,
     "M2d", "M1d", "Mx", "5"},
};

TEST(ZevhostEditLoadKinds, TheKindsColumnsAreShownAndTheOthersTakeNothing) {
    TempDir dir;
    for (const SKindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRun shown =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "dump\n")});
        ASSERT_EQ(shown.status, 0) << shown.output;
        EXPECT_EQ(GridLines(shown.output, c.grid), c.lines) << shown.output;
        // typed where the kind has no column: refused (the script stops there)
        const std::string refused =
            std::string(c.script) + "cell #" + c.grid + " 1 " + c.refused + " = 7\nsave\n";
        const SRun refusal = Zevhost(dir, {"edit", position, dir.Write("r.txt", refused)});
        EXPECT_EQ(refusal.status, 1) << refusal.output;
        EXPECT_NE(refusal.output.find("the cell is read-only"), std::string::npos) << refusal.output;
        // typed into a column of the kind: stored
        const std::string taken =
            std::string(c.script) + "cell #" + c.grid + " 1 " + c.taken + " = " + c.value + "\nsave\n";
        const SRun take = Zevhost(dir, {"edit", position, dir.Write("t.txt", taken)});
        ASSERT_EQ(take.status, 0) << take.output;
        EXPECT_EQ(FirstCase(position, c.key), c.value) << take.output;
    }
}

}  // namespace
}  // namespace edit_load_kinds

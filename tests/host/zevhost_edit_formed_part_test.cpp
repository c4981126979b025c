// `zevhost edit` on the beam support and the column foot as a person chooses their steel formed
// part by sort, series and type: what the saved position then holds, that its calculation and
// document take the part chosen, and the message when the beams leave no part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace edit_formed_part {
namespace {

// An attribute of the child "Formteil" of the saved position's "input".
std::string Chosen(const std::string& position, const char* key) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE part =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Formteil");
    const std::string value = part != 0 ? ZVDOM_GetString(part, key) : "-";
    ZVDOM_CloseDoc(doc);
    return value;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct SChoiceCase {
    const char* name;
    const char* sample;
    const char* script;  // ends with "save"
    const char* art;
    const char* reihe;
    const char* typ;
};

const SChoiceCase kChoices[] = {
    {"beam support: the angle brackets instead of the beam hanger", "beam_support_h7.zvx",
     "tab Geometrie\ncellchoose #26330 Art 1 Winkelverbinder\ncellchoose #26330 Reihe 1 \"WV Beispiel\"\n"
     "cellchoose #26330 Typ 1 \"WV 90x105\"\nsave\n",
     "Winkelverbinder", "WV Beispiel", "WV 90x105"},
    {"column foot: the smaller column base on a formed part", "compression_h9.zvx",
     "tab Steuerwerte\nchoose #26291 \"mit Stahlformteil\"\ntab Geometrie\n"
     "cellchoose #26338 Art 1 \"Stützenfüße\"\ncellchoose #26338 Reihe 1 \"SF Beispiel\"\n"
     "cellchoose #26338 Typ 1 \"SF 100\"\nsave\n",
     "Stützenfüße", "SF Beispiel", "SF 100"},
};

TEST(ZevhostEditFormedPart, TheChosenPartIsStoredCalculatedAndDocumented) {
    TempDir dir;
    for (const SChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        // the sample as it stands, calculated on the part it names
        const std::string before = Sample(dir, c.sample);
        const std::string sample = dir / "sample.zvx";
        std::filesystem::rename(before, sample);
        const SRun original = Zevhost(dir, {"calc", sample, "--no-doc"});
        const std::string position = Sample(dir, c.sample);
        const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(edit.status, 0) << edit.output;
        EXPECT_EQ(Chosen(position, "Art"), c.art);
        EXPECT_EQ(Chosen(position, "Reihe"), c.reihe);
        EXPECT_EQ(Chosen(position, "Typ"), c.typ);
        const SRun calc = Zevhost(dir, {"calc", position});
        EXPECT_EQ(calc.status, 0) << calc.output;
        // the verdict moves with the part, and the document names it
        EXPECT_FALSE(GoverningLine(calc.output).empty()) << calc.output;
        EXPECT_NE(GoverningLine(calc.output), GoverningLine(original.output)) << calc.output;
        std::string rtf = position;
        rtf.replace(rtf.size() - 4, 4, ".rtf");
        EXPECT_NE(ReadText(rtf).find(c.typ), std::string::npos);
        std::filesystem::remove(sample);
    }
}

// A secondary beam too low for every part: the message once, the three rows read-only, and
// the choice kept; a beam that fits again offers the parts again.
TEST(ZevhostEditFormedPart, ABeamTooSmallForEveryPartSaysSoOnce) {
    TempDir dir;
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const char* const script =
        "tab Geometrie\n"
        "answer \"Aufgrund der Balkenabmessungen\" OK\n"
        "cell #26328 Höhe 1 = 10\n"
        "cell #26328 Höhe 1 = 9\n"
        "cellchoose #26330 Art 1 Winkelverbinder\n";
    const SRun small = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    // the choice is read-only now: the script stops at it
    EXPECT_EQ(small.status, 1) << small.output;
    EXPECT_EQ(
        Count(small.output, "Aufgrund der Balkenabmessungen sind keine passenden Stahlformteile verfügbar."),
        1u)
        << small.output;
    EXPECT_NE(small.output.find("failed: the cell is read-only"), std::string::npos) << small.output;
    const char* const again =
        "tab Geometrie\n"
        "answer \"Aufgrund der Balkenabmessungen\" OK\n"
        "cell #26328 Höhe 1 = 10\n"
        "cell #26328 Höhe 1 = 20\n"
        "cellchoose #26330 Art 1 Winkelverbinder\nsave\n";
    const SRun fits = Zevhost(dir, {"edit", position, dir.Write("s.txt", again)});
    ASSERT_EQ(fits.status, 0) << fits.output;
    EXPECT_EQ(Chosen(position, "Art"), "Winkelverbinder");
    EXPECT_EQ(Chosen(position, "Typ"), "WV 90x105");
}

// A beam wider than every part: the save keeps the part the user chose, and the input check
// names the missing fit and jumps to the type's row, where the calculation would have failed on
// a part not in the catalogue.
TEST(ZevhostEditFormedPart, ABeamThatNoPartFitsIsNamedByTheCheck) {
    TempDir dir;
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const char* const script =
        "tab Geometrie\n"
        "answer \"Aufgrund der Balkenabmessungen\" OK\n"
        "cell #26328 Breite 1 = 30\n"
        "save\n"
        // the jump shows the geometry page again, which says it once more
        "answer \"Aufgrund der Balkenabmessungen\" OK\n"
        "modal #518\n"
        "dump\n"
        "click \"Zum Eingabefeld springen\"\n"
        "ok\n"
        "tab Ergebnisse\n"
        "dump\n";
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Chosen(position, "Reihe"), "BSH Beispiel");
    EXPECT_EQ(Chosen(position, "Typ"), "BSH 80x160");
    EXPECT_NE(
        run.output.find("item \"Fehler: Das gewählte Stahlformteil passt nicht zu den Balkenabmessungen.\" "
                        "selected"),
        std::string::npos)
        << run.output;
    const std::string page = run.output.substr(run.output.rfind("> dump"));
    EXPECT_NE(page.find("\n    26330 MFCGridCtrl \"\" focused cell 2 1\n"), std::string::npos) << page;
    const SRun calc = Zevhost(dir, {"calc", position});
    EXPECT_EQ(calc.status, 1) << calc.output;
    EXPECT_NE(calc.output.find("not calculated: the input check found errors: "), std::string::npos)
        << calc.output;
    EXPECT_EQ(calc.output.find("im Katalog nicht vorhanden"), std::string::npos) << calc.output;
}

// The present loads of the column foot are its six check rows; a moment no column base takes
// leaves no part (the message once, when the page saves), and the check says the part is
// missing.
TEST(ZevhostEditFormedPart, ThePresentLoadsAreTheColumnFootsCheckRows) {
    TempDir dir;
    const std::string position = Sample(dir, "compression_h9.zvx");
    const char* const script =
        "tab Steuerwerte\nchoose #26291 \"mit Stahlformteil\"\ntab Geometrie\n"
        "cellcheck #26336 \"Vert. Zugkraft vorh.\" 1 off\n"
        "cellcheck #26336 \"Moment M1 vorh.\" 1 on\n"
        "cellcheck #26336 \"Moment M2 vorh.\" 1 on\n"
        "answer \"Es konnten keine passenden\" OK\nsave\nsave\n";
    const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    ASSERT_EQ(edit.status, 0) << edit.output;
    EXPECT_EQ(Chosen(position, "F2vorh"), "0");
    EXPECT_EQ(Chosen(position, "M1vorh"), "1");
    EXPECT_EQ(Chosen(position, "M2vorh"), "1");
    EXPECT_EQ(Chosen(position, "F1vorh"), "1");
    EXPECT_EQ(Count(edit.output, "Es konnten keine passenden Stützenfüße gefunden werden."), 1u)
        << edit.output;
    EXPECT_EQ(Chosen(position, "Typ"), "");
    const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(calc.status, 1) << calc.output;
}

}  // namespace
}  // namespace edit_formed_part

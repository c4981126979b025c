// `zevhost calc`, `doc` and `edit`'s `calc` run the positions through the calculation driver of
// their module, for a wall and every connection type alike: the variable sheet is printed into
// the calculation document, imported sheet values are read again from their source before the
// calculation, the input check's plausibility dialog is answered by a script (or by the host), and
// a sheet value that is no number travels as none and stops the position that imports it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace calculation_driver {
namespace {

// The sample of every type: a wall and each connection type.
struct SType {
    const char* sample;
    const char* type;
};
constexpr SType kTypes[] = {
    {"wall_panel.zvx", "T1"},      {"hanger_h1.zvx", "H1"},       {"lap_joint_h2.zvx", "H2"},
    {"dowel_circle_h3.zvx", "H3"}, {"splice_plate_h4.zvx", "H4"}, {"slotted_plate_h5.zvx", "H5"},
    {"step_joint_h6.zvx", "H6"},   {"beam_support_h7.zvx", "H7"}, {"roof_h8.zvx", "H8"},
    {"compression_h9.zvx", "H9"},  {"glued_rods_h10.zvx", "H10"},
};

// The calculation document beside a position.
std::string DocumentOf(const std::string& position) {
    return position.substr(0, position.size() - 4) + ".rtf";
}

// Replaces the position's variable sheet by `entries` (the sheet's "entry" elements).
void PutSheet(const std::string& position, const std::string& entries, int count) {
    std::string file = TempDir::Read(position);
    file = std::regex_replace(file, std::regex(R"(<vardef\b[^>]*/>|<vardef\b[\s\S]*?</vardef>)"), "");
    const std::size_t input = file.find("<input");
    ASSERT_NE(input, std::string::npos);
    const std::size_t end = file.find('>', input);
    ASSERT_NE(end, std::string::npos);
    ASSERT_NE(file[end - 1], '/');
    file.insert(end + 1, "<vardef version=\"1.1\" numOfEntries=\"" + std::to_string(count) +
                             "\" bPrint=\"1\" bPageBreak=\"0\">" + entries + "</vardef>");
    TempDir::WriteAt(position, file);
}

// Imported values are read from the positions of the current folder, as the suite's host keeps
// the project folder current: the test's folder while a case runs.
class CCurrentFolder {
public:
    explicit CCurrentFolder(const std::filesystem::path& folder) : m_before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CCurrentFolder() { std::filesystem::current_path(m_before); }
    CCurrentFolder(const CCurrentFolder&) = delete;
    CCurrentFolder& operator=(const CCurrentFolder&) = delete;

private:
    std::filesystem::path m_before;
};

// A position that exports `desc` = `value` (as the file stores it), for an import.
std::string Source(const TempDir& dir, const char* name, const std::string& desc, const std::string& value) {
    return dir.Write(name,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root progname=\"ZARN\" modulename=\"H1\" "
                     "version=\"2017.01\"><input/><exports><value desc=\"" +
                         desc + "\" varName=\"" + desc + "\" val=\"" + value +
                         "\" unit=\"kN\"/></exports></root>\n");
}

// The stored attribute `name` of the sheet entry whose `key` attribute is `value`.
std::string EntryAttribute(const std::string& position, const std::string& key, const std::string& value,
                           const std::string& name) {
    const std::string file = TempDir::Read(position);
    const std::regex entry("<entry\\b[^>]*\\b" + key + "=\"" + value + "\"[^>]*>");
    std::smatch found;
    if (!std::regex_search(file, found, entry)) return "(no entry)";
    std::smatch attribute;
    const std::string tag = found.str();
    if (!std::regex_search(tag, attribute, std::regex("\\b" + name + "=\"([^\"]*)\""))) return "(none)";
    return attribute[1].str();
}

// A heading, an exported variable, a calculation on it and the value "g" imported from the
// position `source` (its name without ".zvx"), stored as 7.
std::string SheetRows(const std::string& source) {
    return "<entry idx=\"0\" type=\"1\" title=\"Kopf\"/>"
           "<entry idx=\"1\" type=\"0\" desc=\"Breite\" varName=\"bb\" val=\"12\" unit=\"cm\" "
           "bExported=\"1\"/>"
           "<entry idx=\"2\" type=\"2\" desc=\"Doppelt\" val=\"24\" unit=\"cm\"><val exp=\"bb*2\"/></entry>"
           "<entry idx=\"3\" type=\"6\" varPath=\"" +
           source + "\\g\" desc=\"Eigengewicht\" varName=\"src_g\" value=\"7\" unit=\"kN\"/>";
}

// A copy of the sample with the sheet of SheetRows, its source "quelle.zvx" holding 9.
std::string WithSheet(const TempDir& dir, const char* sample) {
    const std::string position = Sample(dir, sample);
    Source(dir, "quelle.zvx", "g", "9");
    PutSheet(position, SheetRows("quelle"), 4);
    return position;
}

TEST(ZevhostCalculationDriver, EveryTypePrintsItsSheetWithImportsReadAgain) {
    for (const SType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TempDir dir;
        const CCurrentFolder folder(dir.path());
        const std::string position = WithSheet(dir, t.sample);
        const SRun calc = Zevhost(dir, {"calc", position});
        ASSERT_EQ(calc.status, 0) << calc.output;
        const std::string document = TempDir::Read(DocumentOf(position));
        // the heading, the rows, the calculation evaluated and the import as its source holds it now
        for (const char* shown :
             {"Kopf", "Breite", "bb = 12.00 cm", "Doppelt", "bb*2 = 24.00 cm", "src_g = 9.00 kN"})
            EXPECT_NE(document.find(shown), std::string::npos) << shown;
        EXPECT_EQ(EntryAttribute(position, "varName", "src_g", "value"), "9");

        // documented again from the results it holds: the sheet is printed again
        std::filesystem::remove(DocumentOf(position));
        const SRun doc = Zevhost(dir, {"doc", position});
        ASSERT_EQ(doc.status, 0) << doc.output;
        EXPECT_NE(TempDir::Read(DocumentOf(position)).find("Doppelt"), std::string::npos);
    }
}

// With the calculation document switched on, it is printed in place of the sheet: its one
// formula evaluated.
TEST(ZevhostCalculationDriver, EveryTypePrintsItsCalculationDocument) {
    const std::string formula =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
        "\\pard\\f0\\fs20 Nachweis Rechendokument\\par\n\\cf2 A = 6.5*7 = #.###\\cf0\\par\n}";
    for (const SType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TempDir dir;
        std::filesystem::create_directories(dir / "registry");
        dir.Write("registry/HKCU.reg",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\software\\ZEV\\Mirbel2005]\n"
                  "\"bWevo\"=\"1\"\n");
        const std::string position = Sample(dir, t.sample);
        const ZVHANDLE doc = ZVDOM_OpenDoc(position);
        ASSERT_NE(doc, 0u);
        const ZVHANDLE wevo =
            ZVDOM_AddChildElement(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Wevo");
        ZVDOM_SetInt(wevo, "iPage", 1);
        ZVDOM_SetInt(wevo, "isEmpty", 0);
        ZVDOM_SetBinData(wevo, "rtfData", formula.size(), formula.data());
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        const SRun calc = Zevhost(dir, {"calc", position});
        ASSERT_EQ(calc.status, 0) << calc.output;
        const std::string document = TempDir::Read(DocumentOf(position));
        EXPECT_NE(document.find("Nachweis Rechendokument"), std::string::npos);
        EXPECT_NE(document.find("45.500"), std::string::npos);
    }
}

TEST(ZevhostCalculationDriver, AnImportIsReadAgainBeforeEveryCalculation) {
    // no document: the import is refreshed all the same, by calc and by edit's calc
    for (const SType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TempDir dir;
        const CCurrentFolder folder(dir.path());
        const std::string position = WithSheet(dir, t.sample);
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        ASSERT_EQ(calc.status, 0) << calc.output;
        EXPECT_EQ(EntryAttribute(position, "varName", "src_g", "value"), "9");
        Source(dir, "quelle.zvx", "g", "11");
        const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", "calc\nsave\n")});
        ASSERT_EQ(edit.status, 0) << edit.output;
        EXPECT_EQ(EntryAttribute(position, "varName", "src_g", "value"), "11") << edit.output;

        // run from another folder, the source is not found: its stored value is used, and said
        std::filesystem::create_directory(dir / "elsewhere");
        const CCurrentFolder elsewhere(dir / "elsewhere");
        Source(dir, "quelle.zvx", "g", "13");
        const SRun away = Zevhost(dir, {"calc", position, "--no-doc"});
        ASSERT_EQ(away.status, 0) << away.output;
        EXPECT_NE(away.output.find("not read again, stored value used: quelle\n"
                                   "not read again, stored value used:   g [kN] = 11.00\n"),
                  std::string::npos)
            << away.output;
        EXPECT_EQ(EntryAttribute(position, "varName", "src_g", "value"), "11");
    }
}

// The importer's input check names the value; `calc` is refused through the dialog the host
// answers, an edit script's answer to the dialog leaves the position uncalculated too.
TEST(ZevhostCalculationDriver, ASheetValueThatIsNoNumberIsExportedAsNoneAndStopsItsImporter) {
    const std::string named = "Fehler: Der übernommene Wert src_k (hanger_h1 - Kaputt) ist keine Zahl.";
    for (const SType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TempDir dir;
        const CCurrentFolder folder(dir.path());
        // the source: an exported variable whose formula names what no row defines, saved (its
        // own check refuses to calculate it)
        const std::string source = Sample(dir, "hanger_h1.zvx");
        PutSheet(source,
                 "<entry idx=\"0\" type=\"0\" desc=\"Kaputt\" varName=\"kk\" val=\"0\" unit=\"kN\" "
                 "bExported=\"1\"><val exp=\"zz*2\"/></entry>",
                 1);
        const SRun exporting = Zevhost(dir, {"edit", source, dir.Write("s.txt", "save\n")});
        ASSERT_EQ(exporting.status, 0) << exporting.output;
        const std::string stored = TempDir::Read(source);
        std::smatch exported;
        ASSERT_TRUE(std::regex_search(stored, exported, std::regex(R"(<value\b[^>]*desc="Kaputt"[^>]*>)")))
            << stored;
        EXPECT_NE(exported.str().find("val=\"nan\""), std::string::npos) << exported.str();

        // the importer names the value and is not calculated
        const std::string importer = dir / "nimmt.zvx";
        std::filesystem::copy_file(SourcePath(std::string("examples/") + t.sample), importer);
        PutSheet(importer,
                 "<entry idx=\"0\" type=\"6\" varPath=\"hanger_h1\\Kaputt\" desc=\"Kaputt\" "
                 "varName=\"src_k\" value=\"0\" unit=\"kN\"/>",
                 1);
        const std::string before = TempDir::Read(importer);
        const SRun calc = Zevhost(dir, {"calc", importer, "--no-doc"});
        EXPECT_EQ(calc.status, 1) << calc.output;
        EXPECT_NE(calc.output.find("plausibility: " + named), std::string::npos) << calc.output;
        EXPECT_NE(calc.output.find("plausibility: -> Abbrechen"), std::string::npos) << calc.output;
        EXPECT_NE(calc.output.find("not calculated: the input check found errors: "), std::string::npos)
            << calc.output;
        EXPECT_EQ(TempDir::Read(importer), before);

        // the script reads the list and cancels: nothing is calculated (the sheet's row is no
        // field of the pages to jump to)
        const SRun cancelled =
            Zevhost(dir, {"edit", importer, dir.Write("s.txt", "modal #518\ndump\ncancel\ncalc\nquit\n")});
        ASSERT_EQ(cancelled.status, 0) << cancelled.output;
        EXPECT_NE(cancelled.output.find(named), std::string::npos) << cancelled.output;
        EXPECT_NE(cancelled.output.find("dialog CPlauDlg #518 closed with Abbrechen"), std::string::npos)
            << cancelled.output;
        EXPECT_NE(cancelled.output.find("not calculated"), std::string::npos) << cancelled.output;
        EXPECT_EQ(cancelled.output.find("verdict:"), std::string::npos) << cancelled.output;
        EXPECT_EQ(TempDir::Read(importer), before);
    }
}

// A copy of the sample with the attribute `key` of its first element `element` set to `value`.
std::string Changed(const TempDir& dir, const char* sample, const char* element, const char* key,
                    const char* value) {
    std::string file = TempDir::Read(SourcePath(std::string("examples/") + sample));
    const std::size_t open = file.find(std::string("<") + element + " ");
    const std::size_t close = file.find('>', open);
    const std::string tag = std::regex_replace(
        file.substr(open, close - open), std::regex(std::string(" ") + key + "=\"[^\"]*\""),
        std::string(" ") + key + "=\"" + value + "\"", std::regex_constants::format_first_only);
    file.replace(open, close - open, tag);
    return dir.Write(sample, file);
}

// The input check's dialog before every calculation: the host answers it for `calc` (the
// calculation goes on past notes, not past errors, and the messages are printed); an edit
// script answers it with a block for dialog 518.
TEST(ZevhostCalculationDriver, ThePlausibilityDialogIsAnsweredByTheScriptOrTheHost) {
    struct SCase {
        const char* name;
        const char* sample;
        const char* element;  // the value changed, none for the sample as it is
        const char* key;
        const char* value;
        const char* message;  // a message of the check's list
        bool errors;
    };
    const SCase cases[] = {
        {"a wall without height", "wall_panel.zvx", "Tafel", "Hoehe", "0",
         "Es wurden nicht alle Abmessungen eingegeben! (Geometrie der Tafel, Höhe der Tafel)", true},
        {"a hanger's beam without width", "hanger_h1.zvx", "balken_0", "b", "0",
         "Fehler: Es wurden nicht alle Abmessungen eingegeben!", true},
        {"the slotted plate's note", "slotted_plate_h5.zvx", nullptr, nullptr, nullptr,
         "Hinweis: Aufgrund der Vielzahl der möglichen Verankerungen der Stirnplatte", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position =
            c.element ? Changed(dir, c.sample, c.element, c.key, c.value) : Sample(dir, c.sample);
        const std::string before = TempDir::Read(position);
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(calc.status, c.errors ? 1 : 0) << calc.output;
        EXPECT_NE(calc.output.find(std::string("plausibility: ") + c.message), std::string::npos)
            << calc.output;
        EXPECT_NE(
            calc.output.find(c.errors ? "plausibility: -> Abbrechen" : "plausibility: -> Berechnung starten"),
            std::string::npos)
            << calc.output;
        if (c.errors) {
            EXPECT_NE(
                calc.output.find("not calculated: the input check found errors: " + std::string(c.message)),
                std::string::npos)
                << calc.output;
            EXPECT_EQ(TempDir::Read(position), before);
        }

        // the script's answer: cancelled, nothing is calculated
        TempDir::WriteAt(position, before);
        const SRun cancelled =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", "modal #518\ncancel\ncalc\n")});
        ASSERT_EQ(cancelled.status, 0) << cancelled.output;
        EXPECT_NE(cancelled.output.find("dialog CPlauDlg #518 closed with Abbrechen\n"), std::string::npos)
            << cancelled.output;
        EXPECT_NE(cancelled.output.find("not calculated"), std::string::npos) << cancelled.output;
        EXPECT_EQ(cancelled.output.find("plausibility:"), std::string::npos) << cancelled.output;
        if (c.errors) continue;
        // past a note the script starts the calculation
        const SRun started = Zevhost(
            dir,
            {"edit", position, dir.Write("s.txt", "modal #518\nclick \"Berechnung starten\"\nok\ncalc\n")});
        ASSERT_EQ(started.status, 0) << started.output;
        EXPECT_NE(started.output.find("dialog CPlauDlg #518 closed with result 3"), std::string::npos)
            << started.output;
        EXPECT_NE(started.output.find("verdict: verified"), std::string::npos) << started.output;
    }
}

}  // namespace
}  // namespace calculation_driver

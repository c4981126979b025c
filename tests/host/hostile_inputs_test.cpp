// Every numeric input of a sample, set to a value no user means (not a number, its negative,
// 1e308), is refused by the module's input check, or calculates to a governing utilisation
// not below the sample's own: a hostile value never makes a position look safer than it is.
// The inputs are found by walking the sample's input, so a new input is covered as it comes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/input_range_tables.h"
#include "host/module_driver.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zev_folders.h"

namespace {

// One sample per module (two for the beam support's kinds).
constexpr const auto& kSamples = kModuleSamples;

// A stored text that is a finite number as a whole.
bool IsNumberText(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// A numeric attribute of the input: its element, its key and where a message names it.
struct SInput {
    ZVHANDLE element;
    std::string key, text, name;
};

// The numeric attributes of the element and of its children, depth first.
void CollectInputs(ZVHANDLE element, const std::string& path, int depth, std::vector<SInput>& inputs) {
    if (depth > 8) return;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a), text = ZVDOM_GetStringByHandle(a);
        if (IsNumberText(text)) inputs.push_back({element, key, text, path + "@" + key});
    }
    int index = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c; c = ZVDOM_GetNextChild(c), ++index)
        CollectInputs(c, path + "/" + ZVDOM_GetElementName(c) + "[" + std::to_string(index) + "]", depth + 1,
                      inputs);
}

// The material names ("Mat") of the element and of its children that are names, not numbers.
void CollectMaterials(ZVHANDLE element, const std::string& path, int depth, std::vector<SInput>& materials) {
    if (depth > 8) return;
    const std::string text = ZVDOM_GetString(element, "Mat");
    if (!text.empty() && !IsNumberText(text)) materials.push_back({element, "Mat", text, path + "@Mat"});
    int index = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c; c = ZVDOM_GetNextChild(c), ++index)
        CollectMaterials(c, path + "/" + ZVDOM_GetElementName(c) + "[" + std::to_string(index) + "]",
                         depth + 1, materials);
}

// The range tables of the sample's module, each with the element its paths start from.
std::vector<std::pair<ZVHANDLE, std::vector<SInputRange>>> TablesOf(ZVHANDLE input) {
    const std::string type = ZVDOM_GetString(input, "modulename");
    const int norm = static_cast<int>(ZVDOM_GetInt(input, "Norm"));
    // a wall's load is entered with its sign (its direction), whatever acts on it; the wall
    // types name themselves by "type" only; the measures are listed (as 0 up, the hostile
    // sweep tries their negatives) for the sweep of integers to leave them out
    const std::string wall = ZVDOM_GetString(input, "type");
    std::vector<std::pair<ZVHANDLE, std::vector<SInputRange>>> tables;
    if (wall == "T1" || wall == "T2")
        tables = {{input,
                   {{"Lasten/last*", "qa", -1e5, 1e5, EInputKind::Real, ""},
                    {"LastenH/last*", "qa", -1e5, 1e5, EInputKind::Real, ""},
                    {"Lasten/last*", "einwirkung", 1, 1e4, EInputKind::Integer, ""},
                    {"Lasten/last*", "Lastfall", 1, 1e4, EInputKind::Integer, ""},
                    {"Lasten/last*", "Richtung", 0, 2, EInputKind::Integer, ""},
                    {"Lasten/last*", "art", 0, 1e6, EInputKind::Integer, ""},
                    {"Lasten/last*", "Tafel", 0, 1e6, EInputKind::Integer, ""},
                    {"LastenH/last*", "einwirkung", 1, 1e4, EInputKind::Integer, ""},
                    {"LastenH/last*", "Lastfall", 1, 1e4, EInputKind::Integer, ""},
                    {"", "Norm", 0, 3, EInputKind::Integer, ""},
                    {"", "NAD", 0, 7, EInputKind::Integer, ""},
                    // the sizes and places of the panel and of the storey's walls
                    {"Tafel", "AbstandR", 0, 1000, EInputKind::Real, "cm"},
                    {"Tafel", "AbstandM", 0, 1000, EInputKind::Real, "cm"},
                    {"Tafel", "AbstandK", 0, 1000, EInputKind::Real, "cm"},
                    {"Tafel", "AbstandF", 0, 1000, EInputKind::Real, "cm"},
                    {"Tafel", "al", 0, 10000, EInputKind::Real, "cm"},
                    {"Tafel", "am", 0, 10000, EInputKind::Real, "cm"},
                    {"Tafel", "Breite", 0, 10000, EInputKind::Real, "cm"},
                    {"Tafel", "Hoehe", 0, 10000, EInputKind::Real, "cm"},
                    {"Tafel", "t", 0, 100, EInputKind::Real, "cm"},
                    {"Breiten", "Rand", 0, 100, EInputKind::Real, "cm"},
                    {"Breiten", "Mitte", 0, 100, EInputKind::Real, "cm"},
                    {"Breiten", "Raehm", 0, 100, EInputKind::Real, "cm"},
                    {"Breiten", "Schwelle", 0, 100, EInputKind::Real, "cm"},
                    {"", "Hoehe", 0, 10000, EInputKind::Real, "cm"},
                    {"Lasten/last*", "Laenge", 0, 1e5, EInputKind::Real, "m"},
                    {"LastenH/last*", "Anfang", 0, 1e5, EInputKind::Real, "m"},
                    {"LastenH/last*", "Laenge", 0, 1e5, EInputKind::Real, "m"}}}};
    if (wall == "T2") {
        std::vector<SInputRange> table = tables.front().second;
        for (const char* key :
             {"al", "am", "BreiteR", "BreiteM", "BreiteK", "BreiteF", "Dicke1", "Dicke2", "eK", "eF",    "eR",
              "eM", "t",  "xA",      "xE",      "yA",      "yE",      "Laenge", "mx",     "my", "EModul"})
            table.push_back({"Waende/Wand*", key, 0, 1e6, EInputKind::Real, ""});
        tables.front().second = std::move(table);
    }
    if (wall == "T1" || wall == "T2") return tables;
    if (type == "Q1" || type == "Q2")
        return {{input, CompositeInputRanges(norm, static_cast<int>(ZVDOM_GetInt(input, "NAD")))}};
    if (type != "H8") return {{input, ConnectionInputRanges(type, norm)}};
    tables = {{input, RoofInputRanges()}};
    for (ZVHANDLE c = ZVDOM_GetFirstChild(input); c; c = ZVDOM_GetNextChild(c))
        tables.emplace_back(c, ConnectionInputRanges("H8", norm));
    return tables;
}

// Whether the module's table admits the value for the input: a signed force or an offset
// is entered with either sign, its negative is an ordinary value, not a hostile one.
bool Admitted(const std::vector<std::pair<ZVHANDLE, std::vector<SInputRange>>>& tables, const SInput& input,
              double value) {
    for (const auto& [root, table] : tables)
        for (const SInputRange& range : table) {
            if (input.key != range.key || value < range.low || value > range.high) continue;
            for (const auto& [element, name] : FindInputElements(root, range.element))
                if (element == input.element) return true;
        }
    return false;
}

// Whether one of the module's tables takes the input as a measure (a number of any kind).
bool IsMeasure(const std::vector<std::pair<ZVHANDLE, std::vector<SInputRange>>>& tables,
               const SInput& input) {
    for (const auto& [root, table] : tables)
        for (const SInputRange& range : table) {
            if (input.key != range.key || range.kind != EInputKind::Real) continue;
            for (const auto& [element, name] : FindInputElements(root, range.element))
                if (element == input.element) return true;
        }
    return false;
}

// The hostile texts of a stored number: not a number, 1e308 and its negative (none for 0, and
// none that the module's table admits).
std::vector<std::string> HostileTexts(
    const std::vector<std::pair<ZVHANDLE, std::vector<SInputRange>>>& tables, const SInput& input) {
    std::vector<std::string> texts{"nan", "1e308"};
    const double value = std::strtod(input.text.c_str(), nullptr);
    if (value != 0 && !Admitted(tables, input, -value))
        texts.push_back(input.text[0] == '-' ? input.text.substr(1) : "-" + input.text);
    return texts;
}

// The refusals are the expected outcome: their message boxes are answered unseen, their texts
// kept for the test to look for.
class AnsweredUnseen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The module libraries read the material database from the image when they are loaded.
        s_folders = new ZevFolders;
        s_folders->Set("ZEV_INSTALL_DIR", ImagePath(""));
        s_folders->Set("ZEV_EXE_DIR", ImagePath("prog"));
        s_previous = SetMessageBoxHandler([](const MessageBoxRequest& r) {
            s_shown += r.text + "\n";
            return IDOK;
        });
    }
    static void TearDownTestSuite() {
        SetMessageBoxHandler(std::move(s_previous));
        delete s_folders;
        s_folders = nullptr;
    }
    static ZevFolders* s_folders;
    static MessageBoxHandler s_previous;

public:
    static std::string s_shown;  // the texts of the message boxes shown
};

ZevFolders* AnsweredUnseen::s_folders = nullptr;
MessageBoxHandler AnsweredUnseen::s_previous;
std::string AnsweredUnseen::s_shown;

// The tests that set each input of a sample in turn take the inputs in parts, each part every
// kPartsth input from its own on, so that a sample of many inputs is not one long test.
constexpr int kParts = 4;

struct SSamplePart {
    const char* sample;
    int part;
};

class HostileInputs : public AnsweredUnseen, public ::testing::WithParamInterface<SSamplePart> {
protected:
    static std::string Sample() { return GetParam().sample; }
    // The inputs of this test's part.
    static std::vector<SInput> PartOf(const std::vector<SInput>& inputs) {
        std::vector<SInput> part;
        for (std::size_t i = static_cast<std::size_t>(GetParam().part); i < inputs.size(); i += kParts)
            part.push_back(inputs[i]);
        return part;
    }
};

class HostileMaterials : public AnsweredUnseen, public ::testing::WithParamInterface<const char*> {};

// The stored value's path without the input and the indexes ("Lasten/last/qa").
std::string StoredPath(const SInput& input) {
    std::string path;
    bool index = false;
    for (const char c : input.name.substr(input.name.find('/') + 1)) {
        if (c == '[' || c == ']')
            index = c == '[';
        else if (!index)
            path.push_back(c == '@' ? '/' : c);
    }
    return path;
}

// The words a refusal names a stored value by: the wall settings dialog's rows, else the
// connection pages' words (else the value's path).
std::string WordsOf(const std::string& type, const std::string& name) {
    static const std::map<std::string, std::string> kWallSettings = {
        {"RTF/ZVerG", "Zulässige Verformung im Grenzzustand der Gebrauchtauglichkeit: 1/"},
        {"RTF/ZVerT", "Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/"},
        {"RTF/KoV", "Kombinierte Beanspruchung der Beplankungen"}};
    // the composite sections' code settings and predrilling by their dialog's and grid's rows
    static const std::map<std::string, std::string> kCompositeRows = {
        {"Anschluss/Feuchte", "Holzfeuchte"},
        {"Anschluss/Zustand", "Berechnung für den"},
        {"Anschluss/Bohr", "Teilquerschnitt 2, vorgebohrt"}};
    static const std::map<std::string, std::string> kCompositeLoads = {
        {"N", "N"}, {"Qy", "Vy"}, {"Qz", "Vz"}, {"My", "My"}, {"Mz", "Mz"}};
    // a panel's and a storey wall's lists and counts by their rows ("Wand 1, " before a wall's)
    static const std::map<std::string, std::string> kWallRows = {
        {"Tafel/RMat", "Geometrie der Rippen, Material"},
        {"Tafel/Rippen", "Geometrie der Tafel, Anzahl der Mittelrippen"},
        {"Tafel/BMat1", "Beplankung, Material Seite 1"},
        {"Tafel/Dicke1", "Beplankung, Dicke Seite 1"},
        {"Tafel/BMat2", "Beplankung, Material Seite 2"},
        {"Tafel/Dicke2", "Beplankung, Dicke Seite 2"},
        {"Tafel/Verbind", "Beplankung, Verb.-mitteltyp"},
        {"Tafel/VMArt", "Beplankung, Verb.-mittelart"},
        {"Tafel/Durchm", "Beplankung, Durchmesser"},
        {"Wand/ArtR", "Rippen, Material"},
        {"Wand/ArtB1", "Beplankung 1, Material"},
        {"Wand/D1", "Beplankung 1, Dicke"},
        {"Wand/ArtB2", "Beplankung 2, Material"},
        {"Wand/D2", "Beplankung 2, Dicke"},
        {"Wand/MRip", "Anzahl, Mittelr."},
        {"Wand/VMTyp", "Verbindungsmittel, Typ"},
        {"Wand/VMArt", "Verbindungsmittel, Art"},
        {"Wand/Durchm", "Verbindungsmittel, Durchm."},
        {"Wand/Feuchte", "Feuchteverhältnis"},
        // their sizes and places by the geometry page's rows, a storey wall's by its rib row
        {"Tafel/Breite", "Geometrie der Tafel, Breite der Tafel"},
        {"Tafel/Hoehe", "Geometrie der Tafel, Höhe der Tafel"},
        {"Tafel/al", "Geometrie der Tafel, Abstand zur 1. Mittelrippe"},
        {"Tafel/am", "Geometrie der Tafel, Achsabstand Mittelrippen"},
        {"Tafel/t", "Geometrie der Rippen, Rippentiefe"},
        {"Tafel/AbstandR", "Beplankung, Abstand an Randrippen"},
        {"Tafel/AbstandM", "Beplankung, Abstand an Mittelrippen"},
        {"Tafel/AbstandF", "Beplankung, Abstand an Fußrippe"},
        {"Tafel/AbstandK", "Beplankung, Abstand an Kopfrippe"},
        {"Breiten/Rand", "Geometrie der Rippen, Breite Randrippe"},
        {"Breiten/Mitte", "Geometrie der Rippen, Breite Mittelrippe"},
        {"Breiten/Raehm", "Geometrie der Rippen, Breite Kopfrippe"},
        {"Breiten/Schwelle", "Geometrie der Rippen, Breite Fußrippe"},
        {"Wand/al", "Rippen, Feldlängen, 1. Feld"},
        {"Wand/am", "Rippen, Feldlängen, Mittelf."},
        // a wall's loads by the load grid's columns (the storey's own loads by theirs)
        {"Lasten/last/qa", "Lasten, P"},
        {"Lasten/last/Laenge", "Lasten, Länge"},
        {"LastenH/last/qa", "Globale Lasten, P"}};
    const auto wall = kWallSettings.find(name);
    if (wall != kWallSettings.end()) return wall->second;
    if (const auto row = kWallRows.find(name); row != kWallRows.end()) return row->second;
    const bool composite = type == "Q1" || type == "Q2";
    if (const auto row = kCompositeRows.find(name); composite && row != kCompositeRows.end())
        return row->second;
    // a load case's class by the load grid's column (the samples' code heads it so), a composite
    // section's load by its column
    const std::size_t slash = name.find('/');
    if (name.rfind("lasten_", 0) == 0 && slash != std::string::npos) {
        const std::string loadCase = "Lastfall " + std::to_string(std::atoi(name.c_str() + 7) + 1) + ", ";
        const std::string key = name.substr(slash + 1);
        if (key == "HZ" || key == "kled") return loadCase + "Lasteinwirkungsdauer";
        if (const auto column = kCompositeLoads.find(key); composite && column != kCompositeLoads.end())
            return loadCase + column->second;
    }
    return FieldName(type, name);
}

TEST_P(HostileInputs, AreRefusedOrNoSaferThanTheSample) {
    TempDir dir;
    const std::string position = dir / "pos.zvx";
    const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + Sample()));
    ASSERT_NE(doc, 0u);
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, position));
    // the sample's own verdict, calculated in this run: the engine's rules may change
    const SCalcRun sample = CalculatePositionFile(ImagePath(""), position);
    ASSERT_EQ(sample.outcome, ECalcOutcome::Calculated) << sample.reason;
    const double governing = sample.report.governing;
    ASSERT_TRUE(std::isfinite(governing) && governing > 0) << governing;

    const ZVHANDLE root = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    std::vector<SInput> inputs;
    CollectInputs(root, "input", 0, inputs);
    ASSERT_FALSE(inputs.empty());
    const auto tables = TablesOf(root);
    std::string unsafe;
    for (const SInput& input : PartOf(inputs)) {
        for (const std::string& hostile : HostileTexts(tables, input)) {
            ZVDOM_SetString(input.element, input.key, hostile);
            const bool saved = ZVDOM_SaveDocAs(doc, position);
            ZVDOM_SetString(input.element, input.key, input.text);
            ASSERT_TRUE(saved) << position;
            const SCalcRun run = CalculatePositionFile(ImagePath(""), position);
            if (run.outcome == ECalcOutcome::Refused) continue;
            if (run.outcome == ECalcOutcome::Calculated && run.report.governing >= governing * (1 - 1e-9))
                continue;
            unsafe += "\n  " + input.name + " = " + hostile + ": ";
            unsafe +=
                run.outcome == ECalcOutcome::Calculated ? Format("%.4g", run.report.governing) : run.reason;
        }
    }
    ZVDOM_CloseDoc(doc);
    EXPECT_TRUE(unsafe.empty()) << Sample() << " governs at " << governing
                                << "; lower or not calculated:" << unsafe;
}

// The sample calculated once in this run: the position's file and the governing utilisation.
struct SCalculatedSample {
    std::string position;
    ZVHANDLE doc = 0;
    double governing = 0;
};

// Each input of the sample set to a text by `set`, calculated: refused by the input check
// with a message that names the input (`named` of the texts shown), or calculated to a
// verdict `kept` takes. The cases that do neither.
template <class Set, class Named, class Kept>
std::string Unrefused(const SCalculatedSample& sample, const std::vector<SInput>& inputs,
                      const std::vector<std::string>& texts, Set set, Named named, Kept kept) {
    std::string found;
    for (const SInput& input : inputs)
        for (const std::string& text : texts) {
            set(input, text);
            const bool saved = ZVDOM_SaveDocAs(sample.doc, sample.position);
            // back as it was: the value and no formula beside it
            ZVDOM_SetString(input.element, input.key, input.text);
            for (ZVHANDLE c; (c = ZVDOM_FindFirstChild(input.element, input.key)) != 0;)
                ZVDOM_DeleteElement(c);
            if (!saved) return "not saved: " + sample.position;
            AnsweredUnseen::s_shown.clear();
            const SCalcRun run = CalculatePositionFile(ImagePath(""), sample.position);
            // named in a message box or in the input check's list the run's reason gives
            if (run.outcome == ECalcOutcome::Refused &&
                named(input, text, AnsweredUnseen::s_shown + "\n" + run.reason))
                continue;
            if (run.outcome == ECalcOutcome::Calculated && kept(run.report.governing)) continue;
            found += "\n  " + input.name + " = \"" + text + "\": ";
            found += run.outcome == ECalcOutcome::Calculated ? Format("%.4g", run.report.governing)
                                                             : run.reason + " / " + AnsweredUnseen::s_shown;
        }
    return found;
}

// A text typed into a number cell that names no variable the sheet defines is kept as the
// formula typed and stored with no number (the grid kit and the values library refuse the
// texts that read as no formula at all). Wherever it stands the calculation refuses the
// position naming the field and the formula, or never reads it: never a 0 in its place.
TEST_P(HostileInputs, TypedTextsNeverBecomeANumberTheCalculationUses) {
    TempDir dir;
    SCalculatedSample sample{dir / "pos.zvx", ZVDOM_OpenDoc(SourcePath(std::string("examples/") + Sample()))};
    ASSERT_NE(sample.doc, 0u);
    ASSERT_TRUE(ZVDOM_SaveDocAs(sample.doc, sample.position));
    const SCalcRun own = CalculatePositionFile(ImagePath(""), sample.position);
    ASSERT_EQ(own.outcome, ECalcOutcome::Calculated) << own.reason;
    sample.governing = own.report.governing;
    // the values of the position's frame (code, annex, counts, page numbers) stand on the input
    // itself and are no cells of numbers or formulas
    const ZVHANDLE root = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(sample.doc), "input");
    std::vector<SInput> numbers, inputs;
    CollectInputs(root, "input", 0, numbers);
    for (const SInput& input : numbers)
        if (input.element != root) inputs.push_back(input);
    ASSERT_FALSE(inputs.empty());
    const std::string found = Unrefused(
        sample, PartOf(inputs), {"abc"},
        [](const SInput& input, const std::string& text) {
            // what a cell stores for it: the formula beside a number that is none
            ZVDOM_SetString(input.element, input.key, "nan");
            ZVDOM_SetString(ZVDOM_AddChildElement(input.element, input.key), "exp", text);
        },
        [&](const SInput& input, const std::string&, const std::string& shown) {
            // named by the page's words where the type's pages give them, else by the value's path
            const std::string name = ZVDOM_GetElementName(input.element) + "/" + input.key;
            const std::string words = WordsOf(ZVDOM_GetString(root, "modulename"), name);
            // a load's value by its grid, which the load's own element does not tell
            const std::string loadWords = WordsOf(ZVDOM_GetString(root, "modulename"), StoredPath(input));
            // a composite section's values by the geometry grid's part and row ("Teilquerschnitt
            // 1, Breite")
            static const std::map<std::string, std::string> kCompositeRows = {
                {"b", "Breite"},
                {"h", "Höhe"},
                {"l", "maßg. Stützweite"},
                {"lz", "maßg. Stützweite z-z"},
                {"Abstand", "Abstand Verbindungsmittel"}};
            const auto row = kCompositeRows.find(input.key);
            const bool compositeRow = row != kCompositeRows.end() &&
                                      shown.find("(Teilquerschnitt ") != std::string::npos &&
                                      shown.find(", " + row->second + ") ") != std::string::npos;
            return shown.find("Die Formel „abc“ (") != std::string::npos &&
                   (shown.find(words + ") ") != std::string::npos ||
                    shown.find("(" + loadWords + ") ") != std::string::npos ||
                    shown.find(input.key + ") ") != std::string::npos || compositeRow);
        },
        [&](double governing) { return governing >= sample.governing * (1 - 1e-9); });
    ZVDOM_CloseDoc(sample.doc);
    EXPECT_TRUE(found.empty()) << Sample() << " governs at " << sample.governing
                               << "; not refused by name, lower or not calculated:" << found;
}

// A stored integer or list index that is no integer of its kind is refused by the input
// check naming the field, or is one the calculation does not read (its verdict unchanged):
// never read as 0 or as the number the text begins with.
TEST_P(HostileInputs, IntegersThatAreNoIntegersAreRefusedByName) {
    TempDir dir;
    SCalculatedSample sample{dir / "pos.zvx", ZVDOM_OpenDoc(SourcePath(std::string("examples/") + Sample()))};
    ASSERT_NE(sample.doc, 0u);
    ASSERT_TRUE(ZVDOM_SaveDocAs(sample.doc, sample.position));
    const SCalcRun own = CalculatePositionFile(ImagePath(""), sample.position);
    ASSERT_EQ(own.outcome, ECalcOutcome::Calculated) << own.reason;
    sample.governing = own.report.governing;
    // every value the sample holds as an integer, except the measures of the module's tables
    // (a measure of 1.9 is an ordinary one): whatever the calculation reads as a count, a
    // switch or a list index is found so, in a table or not
    const ZVHANDLE root = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(sample.doc), "input");
    const auto tables = TablesOf(root);
    std::vector<SInput> numbers, inputs;
    CollectInputs(root, "input", 0, numbers);
    for (const SInput& input : numbers)
        if (std::int64_t n = 0; ReadStoredInteger(input.text, n) && !IsMeasure(tables, input))
            inputs.push_back(input);
    ASSERT_FALSE(inputs.empty());
    const std::string type = ZVDOM_GetString(root, "modulename");
    const std::string found = Unrefused(
        sample, PartOf(inputs), {"abc", "", "nan", "0x10", "1e308", "1.9"},
        [](const SInput& input, const std::string& text) { ZVDOM_SetString(input.element, input.key, text); },
        [&](const SInput& input, const std::string&, const std::string& shown) {
            // the message names the value by its key ("…/key = …") or in its page's words
            const std::string words = WordsOf(type, ZVDOM_GetElementName(input.element) + "/" + input.key);
            return shown.find("/" + input.key + " = ") != std::string::npos ||
                   shown.find("Wert " + input.key + " = ") != std::string::npos ||
                   shown.find(words + " = ") != std::string::npos;
        },
        [&](double governing) { return std::abs(governing - sample.governing) <= 1e-9 * sample.governing; });
    ZVDOM_CloseDoc(sample.doc);
    EXPECT_TRUE(found.empty()) << Sample() << " governs at " << sample.governing
                               << "; not refused by name, changed or not calculated:" << found;
}

// A stored number emptied, blank or replaced by a word is no number of any kind: refused by the
// input check naming the field, or one the calculation does not read (its verdict unchanged);
// never read as 0 or as the field's default.
TEST_P(HostileInputs, EmptiedNumbersAreRefusedByName) {
    TempDir dir;
    SCalculatedSample sample{dir / "pos.zvx", ZVDOM_OpenDoc(SourcePath(std::string("examples/") + Sample()))};
    ASSERT_NE(sample.doc, 0u);
    ASSERT_TRUE(ZVDOM_SaveDocAs(sample.doc, sample.position));
    const SCalcRun own = CalculatePositionFile(ImagePath(""), sample.position);
    ASSERT_EQ(own.outcome, ECalcOutcome::Calculated) << own.reason;
    sample.governing = own.report.governing;
    const ZVHANDLE root = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(sample.doc), "input");
    std::vector<SInput> inputs;
    CollectInputs(root, "input", 0, inputs);
    ASSERT_FALSE(inputs.empty());
    const std::string type = ZVDOM_GetString(root, "modulename");
    const std::string found = Unrefused(
        sample, PartOf(inputs), {"", " ", "abc"},
        [](const SInput& input, const std::string& text) { ZVDOM_SetString(input.element, input.key, text); },
        [&](const SInput& input, const std::string& text, const std::string& shown) {
            // the refusal of the one value changed shows its text as no number ("Geschoss, Höhe
            // = „“ ist keine Zahl", in the words of a page the tables do not know), or names the
            // value; a value of the input itself is named by its key alone
            const std::string name =
                input.element == root ? input.key : ZVDOM_GetElementName(input.element) + "/" + input.key;
            const std::string words = WordsOf(type, name);
            return shown.find(" = „" + text + "“ ist keine Zahl") != std::string::npos ||
                   shown.find(" = „" + text + "“ ist keine ganze Zahl") != std::string::npos ||
                   shown.find("/" + input.key + " = ") != std::string::npos ||
                   shown.find("Wert " + input.key + " = ") != std::string::npos ||
                   shown.find(words + " = ") != std::string::npos;
        },
        [&](double governing) { return std::abs(governing - sample.governing) <= 1e-9 * sample.governing; });
    ZVDOM_CloseDoc(sample.doc);
    EXPECT_TRUE(found.empty()) << Sample() << " governs at " << sample.governing
                               << "; not refused by name, changed or not calculated:" << found;
}

// A material name the database does not hold is refused wherever a module reads one: it would
// be calculated as some other material while the position keeps the name.
TEST_P(HostileMaterials, UnknownMaterialsAreRefused) {
    TempDir dir;
    const std::string position = dir / "pos.zvx";
    const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + GetParam()));
    ASSERT_NE(doc, 0u);
    std::vector<SInput> materials;
    CollectMaterials(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "input", 0, materials);
    std::string taken;
    for (const SInput& material : materials) {
        ZVDOM_SetString(material.element, material.key, "xyz");
        const bool saved = ZVDOM_SaveDocAs(doc, position);
        ZVDOM_SetString(material.element, material.key, material.text);
        ASSERT_TRUE(saved) << position;
        const SCalcRun run = CalculatePositionFile(ImagePath(""), position);
        if (run.outcome != ECalcOutcome::Refused)
            taken += "\n  " + material.name + " (was " + material.text + ")";
    }
    ZVDOM_CloseDoc(doc);
    EXPECT_TRUE(taken.empty()) << GetParam() << ": an unknown material calculated in" << taken;
}

// The values found to calculate as safer than the samples, each refused with the message
// that names it.
struct SFound {
    const char* sample;
    const char* element;
    const char* key;
    const char* text;
    const char* message;
};

using FoundInputs = AnsweredUnseen;

// The load-case message of a load whose load case the combinations do not hold.
constexpr const char* kNoLoadCase = "Die Zuordnung der Lasten zu den Lastfällen ist nicht vollständig!";

TEST_F(FoundInputs, AreRefusedWithTheirMessage) {
    const SFound cases[] = {
        {"beam_support_notch_h7.zvx", "Ausklinkung", "he", "nan",
         "Der Wert Ausklinkung, he = nan liegt außerhalb"},
        {"beam_support_notch_h7.zvx", "Ausklinkung", "he", "-18",
         "Der Wert Ausklinkung, he = -18 liegt außerhalb"},
        {"beam_support_notch_h7.zvx", "Ausklinkung", "c", "nan",
         "Der Wert Ausklinkung, c = nan liegt außerhalb"},
        {"beam_support_notch_h7.zvx", "balken_1", "Mat", "xyz",
         "Das Material \"xyz\" ist in der Materialdatei"},
        {"composite_q2.zvx", "Anschluss", "l", "nan",
         "Der Wert Teilquerschnitt 1, maßg. Stützweite = nan liegt außerhalb"},
        {"composite_q2.zvx", "Anschluss", "l", "-4",
         "Der Wert Teilquerschnitt 1, maßg. Stützweite = -4 liegt außerhalb"},
        {"composite_q2.zvx", "Anschluss", "lz", "nan",
         "Der Wert Teilquerschnitt 1, maßg. Stützweite z-z = nan liegt außerhalb"},
        {"composite_q2.zvx", "lasten_0", "kled", "-3",
         "Der Wert Lastfall 1, Lasteinwirkungsdauer = -3 liegt außerhalb"},
        {"composite_q1.zvx", "lasten_0", "kled", "-2",
         "Der Wert Lastfall 1, Lasteinwirkungsdauer = -2 liegt außerhalb"},
        {"composite_q1.zvx", "lasten_0", "kled", "5",
         "Der Wert Lastfall 1, Lasteinwirkungsdauer = 5 liegt außerhalb"},
        {"composite_q1.zvx", "Anschluss", "Bohr", "-1",
         "Der Wert Teilquerschnitt 2, vorgebohrt = -1 liegt außerhalb"},
        {"lap_joint_h2.zvx", "anschluss", "Nachweis", "nan",
         "Der Wert anschluss/Nachweis = „nan“ ist keine ganze Zahl"},
        {"step_joint_h6.zvx", "strebe_0", "Mat", "xyz", "Das Material \"xyz\" ist in der Materialdatei"},
        {"step_joint_h6.zvx", "strebe_1", "Mat", "xyz", "Das Material \"xyz\" ist in der Materialdatei"},
        // the load combinations of the walls: values that dropped an action or lowered a factor
        {"wall_panel.zvx", "lastUeberlagerung", "GInfFactor", "-1",
         "Der Wert lastUeberlagerung/GInfFactor = -1 liegt außerhalb des zulässigen Bereichs von 1 bis 1.2."},
        {"wall_panel.zvx", "lastUeberlagerung/einwirkungen/einwirkung*", "indexGruppe", "-1",
         "Der Wert lastUeberlagerung/einwirkungen/einwirkung/indexGruppe = -1 liegt außerhalb"},
        {"wall_panel.zvx", "lastUeberlagerung/einwirkungen/einwirkung*", "indexGruppeHHHH", "nan",
         "Der Wert lastUeberlagerung/einwirkungen/einwirkung/indexGruppeHHHH = „nan“ ist keine ganze Zahl"},
        {"storey_t2.zvx", "lastUeberlagerung/einwirkungen/einwirkung*", "einw", "-3",
         "Der Wert lastUeberlagerung/einwirkungen/einwirkung/einw = -3 liegt außerhalb"},
        {"storey_t2.zvx", "lastUeberlagerung/einwirkungen/einwirkung*", "indexLuda", "1e308",
         "Der Wert lastUeberlagerung/einwirkungen/einwirkung/indexLuda = 1e308 liegt außerhalb"},
        {"storey_t2.zvx", "lastUeberlagerung", "GInfFactor", "nan",
         "Der Wert lastUeberlagerung/GInfFactor = nan liegt außerhalb"},
        {"storey_t2.zvx", "Lasten/last*", "einwirkung", "nan",
         "Der Wert Lasten/last/einwirkung = „nan“ ist keine ganze Zahl"},
        // a glued-in rods' load of a load case the combinations do not hold would drop out of
        // every combination (the sample holds load cases 1 to 3)
        // a service class beyond the code's three, which the reading takes as the first
        {"glued_rods_h10.zvx", "anschluss", "Feuchte", "3", "Der Wert anschluss/Feuchte = 3 liegt außerhalb"},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "4", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "7", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "10001", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "2147483648", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "1e308", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "1.9", kNoLoadCase},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "1abc", kNoLoadCase},
        // a wall's load that is no number is no load of 0
        {"wall_panel.zvx", "Lasten/last*", "qa", "abc",
         "Der Wert Lasten, P = „abc“ ist keine Zahl; zulässig ist der Bereich von"},
        {"storey_t2.zvx", "LastenH/last*", "qa", "abc",
         "Der Wert Globale Lasten, P = „abc“ ist keine Zahl; zulässig ist der Bereich von"},
        {"wall_panel.zvx", "Lasten/last*", "Richtung", "1.9",
         "Der Wert Lasten/last/Richtung = „1.9“ ist keine ganze Zahl; zulässig ist der Bereich von 0 bis 2."},
        // an integer is a whole decimal number, not what a text begins with
        {"slotted_plate_h5.zvx", "lasten_0", "HZ", "",
         "Der Wert Lastfall 1, Lasteinwirkungsdauer = „“ ist keine ganze Zahl"},
        {"slotted_plate_h5.zvx", "lasten_0", "HZ", "0x1",
         "Der Wert Lastfall 1, Lasteinwirkungsdauer = „0x1“ ist keine ganze Zahl"},
        // integers and list indexes that are none, wherever the calculation reads them
        {"slotted_plate_h5.zvx", "anschluss", "Mittig", "1e308",
         "Der Wert anschluss/Mittig = 1e308 liegt außerhalb"},
        {"slotted_plate_h5.zvx", "anschluss", "inVM", "abc",
         "Der Wert anschluss/inVM = „abc“ ist keine ganze Zahl"},
        {"storey_t2.zvx", "Waende/Wand", "ArtR", "nan",
         "Der Wert Wand 1, Rippen, Material = „nan“ ist keine ganze Zahl."},
        {"storey_t2.zvx", "Waende/Wand", "MRip", "1.9",
         "Der Wert Wand 1, Anzahl, Mittelr. = „1.9“ ist keine ganze Zahl."},
        {"storey_t2.zvx", "", "Anzahl", "abc", "Der Wert Anzahl = „abc“ ist keine ganze Zahl"},
        {"wall_panel.zvx", "Tafel", "Durchm", "abc",
         "Der Wert Beplankung, Durchmesser = „abc“ ist keine ganze Zahl"},
        {"wall_panel.zvx", "Tafel", "Rippen", "abc",
         "Der Wert Geometrie der Tafel, Anzahl der Mittelrippen = „abc“ ist keine ganze Zahl"},
        {"wall_panel.zvx", "Tafel", "Seiten", "",
         "Der Wert Tafel/Seiten = „“ ist keine ganze Zahl; zulässig ist der Bereich von 0 bis 1."},
        {"step_joint_h6.zvx", "", "Anzahl", "0x10",
         "Der Wert Anzahl = „0x10“ ist keine ganze Zahl; zulässig ist der Bereich von 0 bis 1000."},
        {"lap_joint_h2.zvx", "Gruppe", "AktiveVM", "abc", "Der Wert Gruppe/AktiveVM = abc liegt außerhalb"},
        {"lap_joint_h2.zvx", "Gruppe", "Layout", "1.9",
         "Der Wert Gruppe/Layout = „1.9“ ist keine ganze Zahl."},
        {"splice_plate_h4.zvx", "anschluss", "Art", "abc",
         "Der Wert anschluss/Art = „abc“ ist keine ganze Zahl; zulässig ist der Bereich von -1 bis 15."},
        {"compression_h9.zvx", "anschluss", "Typ", "", "Der Wert anschluss/Typ = „“ ist keine ganze Zahl."},
        {"glued_rods_h10.zvx", "lastUeberlagerung/einwirkungen/einwirkung*", "einw", "1.9",
         "Der Wert lastUeberlagerung/einwirkungen/einwirkung/einw = „1.9“ ist keine ganze Zahl; zulässig "
         "ist der Bereich von 1 bis 10000."},
        {"roof_h8.zvx", "First_0/GruppeFi", "AnzF", "abc",
         "Der Wert Firstpunkt (First_0), Verbindungsmittel, Anz. || Laschen = „abc“ ist keine ganze Zahl"},
        {"roof_h8.zvx", "Auskl_0/Mittelpfette", "b", "abc",
         "Der Wert Ausklinkung (Auskl_0), Pfette, Breite = „abc“ ist keine Zahl."},
        {"composite_q1.zvx", "", "Anzahl", "nan", "Der Wert Anzahl = „nan“ ist keine ganze Zahl"},
        // a roof detail's count of load cases that is no count
        {"roof_h8.zvx", "First_0", "AnzahlFi", "", "Der Wert First_0/AnzahlFi = „“ ist keine ganze Zahl"},
        // an emptied number is no number: not 0, not the field's default
        {"composite_q1.zvx", "lasten_0", "Qz", "", "Der Wert Lastfall 1, Vz = „“ ist keine Zahl"},
        {"composite_q1.zvx", "lasten_0", "Qz", " ", "Der Wert Lastfall 1, Vz = „ “ ist keine Zahl"},
        {"dowel_circle_h3.zvx", "lasten_0", "My", "", " = „“ ist keine Zahl"},
        {"splice_plate_h4.zvx", "lasten_0", "Nb", "", " = „“ ist keine Zahl"},
        {"wall_panel.zvx", "Lasten/last*", "qa", "", "Der Wert Lasten, P = „“ ist keine Zahl"},
        {"glued_rods_h10.zvx", "Lasten/last*", "Lastfall", "1.9",
         "Der Wert Lasten/last/Lastfall = „1.9“ ist keine ganze Zahl"},
        // the range check names a value in its page's words
        {"hanger_h1.zvx", "balken_0", "b", "-5", "Der Wert Aufgehängter Balken, Breite = -5 liegt außerhalb"},
        {"hanger_h1.zvx", "lasten_0", "Ab", "1e308",
         "Der Wert Lastfall 1, Aufgehängter Balken, A = 1e+308 liegt außerhalb"},
        {"splice_plate_h4.zvx", "balken", "h", "nan",
         "Der Wert Vorhandenes Bauteil, Höhe = nan liegt außerhalb"},
    };
    TempDir dir;
    const std::string position = dir / "pos.zvx";
    for (const SFound& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.element + "@" + c.key + " = " + c.text);
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + c.sample));
        ASSERT_NE(doc, 0u);
        // the first element the path leads to
        const auto elements =
            FindInputElements(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), c.element);
        ASSERT_FALSE(elements.empty());
        const ZVHANDLE element = elements.front().first;
        ASSERT_TRUE(ZVDOM_DoesAttributeExist(element, c.key));
        ZVDOM_SetString(element, c.key, c.text);
        const bool saved = ZVDOM_SaveDocAs(doc, position);
        ZVDOM_CloseDoc(doc);
        ASSERT_TRUE(saved);
        s_shown.clear();
        const SCalcRun run = CalculatePositionFile(ImagePath(""), position);
        EXPECT_EQ(run.outcome, ECalcOutcome::Refused) << run.report.governing;
        EXPECT_NE((s_shown + run.reason).find(c.message), std::string::npos) << s_shown << run.reason;
    }
}

// A roof detail whose count takes none of the load cases it holds would be checked without
// them: the roof is refused as a connection of a count 0 is, naming the count. A detail that
// holds no load case carries nothing: it counts 0 and is never the one exceeded.
TEST_F(FoundInputs, RoofDetailsWithoutLoadCasesCarryNothing) {
    struct Case {
        const char* detail;
        const char* count;
        const char* text;  // the count stored
        bool emptied;      // the detail's load cases removed too
    };
    const Case cases[] = {
        {"First_0", "AnzahlFi", "0", false}, {"Kehlb_0", "Anzahl", "0", false},
        {"Auskl_0", "AnzahlAk", "0", false}, {"Fuss_0", "AnzahlFu", "0", false},
        {"Fuss_0", "AnzahlFu", "-2", false}, {"First_0", "AnzahlFi", "0", true},
        {"Kehlb_0", "Anzahl", "0", true},    {"Auskl_0", "AnzahlAk", "0", true},
        {"Fuss_0", "AnzahlFu", "0", true},
    };
    TempDir dir;
    const std::string position = dir / "roof.zvx";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.detail) + "/" + c.count + " = " + c.text + (c.emptied ? ", emptied" : ""));
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/roof_h8.zvx"));
        ASSERT_NE(doc, 0u);
        const ZVHANDLE detail =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), c.detail);
        ASSERT_TRUE(ZVDOM_DoesAttributeExist(detail, c.count));
        ZVDOM_SetString(detail, c.count, c.text);
        for (ZVHANDLE l; c.emptied && (l = ZVDOM_FindFirstChild(detail, "lasten_0")) != 0;)
            ZVDOM_DeleteElement(l);
        for (int i = 1; c.emptied && i < 3; ++i)
            ZVDOM_DeleteElement(ZVDOM_FindFirstChild(detail, "lasten_" + std::to_string(i)));
        const bool saved = ZVDOM_SaveDocAs(doc, position);
        ZVDOM_CloseDoc(doc);
        ASSERT_TRUE(saved);
        s_shown.clear();
        const SCalcRun run = CalculatePositionFile(ImagePath(""), position);
        if (!c.emptied) {
            EXPECT_EQ(run.outcome, ECalcOutcome::Refused) << run.report.governing;
            const std::string named = s_shown + run.reason;
            EXPECT_NE(named.find("Die Position enthält keinen Lastfall."), std::string::npos) << named;
            EXPECT_NE(named.find(std::string(c.detail) + "/" + c.count + " = " + c.text), std::string::npos)
                << named;
            continue;
        }
        ASSERT_EQ(run.outcome, ECalcOutcome::Calculated) << run.reason << s_shown;
        EXPECT_TRUE(IsVerified(run.report)) << run.report.governing;
        const auto it = std::find_if(run.report.utilisations.begin(), run.report.utilisations.end(),
                                     [&](const SUtilisation& u) { return u.key == c.detail; });
        ASSERT_NE(it, run.report.utilisations.end());
        EXPECT_EQ(it->value, 0.0);
    }
}

// "roof_h8" of "roof_h8.zvx"
std::string SampleName(const char* file) {
    std::string name = file;
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<SSamplePart> SampleParts() {
    std::vector<SSamplePart> parts;
    for (const char* sample : kSamples)
        for (int part = 0; part < kParts; ++part) parts.push_back({sample, part});
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Samples, HostileInputs, ::testing::ValuesIn(SampleParts()),
                         [](const ::testing::TestParamInfo<SSamplePart>& info) {
                             return SampleName(info.param.sample) + "_" + std::to_string(info.param.part);
                         });
INSTANTIATE_TEST_SUITE_P(Samples, HostileMaterials, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return SampleName(info.param);
                         });

}  // namespace

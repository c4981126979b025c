#include <cmath>

#include "tests/framework/calcdoc/sheet/sheet_fixture.h"

using namespace sheet_rows;

namespace {

using SheetPersistence = SheetTest;

// A position document with an "input" element; closed with the test.
struct Document {
    Document()
        : doc(ZVDOM_CreateDoc("root")), input(ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input")) {}
    ~Document() { ZVDOM_CloseDoc(doc); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ZVHANDLE doc;
    ZVHANDLE input;
};

std::vector<std::string> AttributeNames(ZVHANDLE element) {
    std::vector<std::string> names;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        names.push_back(ZVDOM_GetAttrNameByHandle(a));
    return names;
}

int CountChildren(ZVHANDLE parent, const char* name) {
    int count = 0;
    for (ZVHANDLE c = ZVDOM_FindFirstChild(parent, name); c; c = ZVDOM_FindNextChild(c, name)) ++count;
    return count;
}

template <class T>
const T& As(const CVarDef& sheet, int index) {
    const CVarDef::CVarDefEntry* entry = sheet.GetEntry(index);
    EXPECT_NE(entry, nullptr) << "slot " << index;
    return dynamic_cast<const T&>(*entry);
}

// A sheet holding every kind of row once, an empty slot between, with formats set.
void FillEveryKind(CVarDef& sheet) {
    auto& a = AddVariable(sheet, "Länge", "l", "2", "m", 1);
    a.format = 1 | 8;
    a.digits = 3;
    a.textHeight = 12;
    AddVariable(sheet, "Fläche", "A", "l*3", "m²");
    AddHeader(sheet, "Lasten").format = 4;
    AddFormula(sheet, "Nachweis", "A/2", "m²").digits = 1;
    sheet.entries.emplace_back();  // an empty slot
    AddText(sheet, "Freier Text {mit} Klammern");
    auto picture = std::make_unique<CVarDef::CVarDefPicture>();
    picture->fileName = "bild.png";
    picture->fileBuffer = {0x89, 'P', 'N', 'G', 0, 1, 2};
    picture->fileLength = 7;
    picture->dWidth = 8.5;
    picture->dHeight = 4.25;
    sheet.entries.push_back(std::move(picture));
    auto sketch = std::make_unique<CVarDef::CVarDefSkizze>();
    sketch->fileBuffer = {1, 2, 3};
    sketch->fileLength = 3;
    sketch->dWidth = 10.0;
    sheet.entries.push_back(std::move(sketch));
    AddImport(sheet, "P1\\Auflager\\A", "P1_A", 12.5, "kN");
    AddSum(sheet, "Summe", "s", 1).val = 99.0;
    sheet.bPageBreak = 1;
}

}  // namespace

TEST_F(SheetPersistence, EveryKindIsWrittenInTheCurrentLayoutAndReadBack) {
    CVarDef sheet;
    FillEveryKind(sheet);
    Document d;
    sheet.WriteData(d.input);

    const ZVHANDLE vardef = ZVDOM_FindFirstChild(d.input, "vardef");
    EXPECT_EQ(AttributeNames(vardef), (std::vector<std::string>{"version", "numOfEntries", "bPageBreak"}));
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(vardef, "version"), 1.1);
    EXPECT_EQ(ZVDOM_GetInt(vardef, "numOfEntries"), 10);
    EXPECT_EQ(CountChildren(vardef, "entry"), 9);  // the empty slot writes none
    const ZVHANDLE first = ZVDOM_FindFirstChild(vardef, "entry");
    EXPECT_EQ(AttributeNames(first),
              (std::vector<std::string>{"idx", "type", "format", "textHeight", "digits", "desc", "varName",
                                        "val", "unit", "bExported"}));
    const ZVHANDLE formula = ZVDOM_FindNextChild(first, "entry");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(formula, "val"), "exp"), "l*3");

    WriteSource("P1", {{"Auflager\\A", 12.5, "kN"}});
    CVarDef back;
    back.ReadData(d.input);
    ASSERT_EQ(back.GetEntryCount(), 10);
    EXPECT_EQ(back.bPageBreak, 1);

    const auto& l = As<CVarDef::CVarDefVariable>(back, 0);
    EXPECT_EQ(l.desc, "Länge");
    EXPECT_EQ(l.varName, "l");
    EXPECT_EQ(l.unit, "m");
    EXPECT_EQ(l.bExported, 1);
    EXPECT_EQ(l.format, 9);
    EXPECT_EQ(l.digits, 3);
    EXPECT_EQ(l.textHeight, 12);
    EXPECT_TRUE(l.val.m_bNumber);
    EXPECT_EQ(As<CVarDef::CVarDefVariable>(back, 1).val.GetText(), "l*3");
    EXPECT_EQ(As<CVarDef::CVarDefHeader>(back, 2).title, "Lasten");
    EXPECT_EQ(As<CVarDef::CVarDefHeader>(back, 2).format, 4);
    EXPECT_EQ(As<CVarDef::CVarDefFormula>(back, 3).val.GetText(), "A/2");
    EXPECT_EQ(As<CVarDef::CVarDefFormula>(back, 3).digits, 1);
    EXPECT_EQ(back.GetEntry(4), nullptr);
    EXPECT_EQ(As<CVarDef::CVarDefText>(back, 5).text, "Freier Text {mit} Klammern");
    const auto& picture = As<CVarDef::CVarDefPicture>(back, 6);
    EXPECT_EQ(picture.fileName, "bild.png");
    EXPECT_EQ(picture.fileBuffer, (std::vector<unsigned char>{0x89, 'P', 'N', 'G', 0, 1, 2}));
    EXPECT_EQ(picture.fileLength, 7);
    EXPECT_DOUBLE_EQ(picture.dWidth, 8.5);
    EXPECT_DOUBLE_EQ(picture.dHeight, 4.25);
    const auto& sketch = As<CVarDef::CVarDefSkizze>(back, 7);
    EXPECT_EQ(sketch.fileLength, 3);
    EXPECT_DOUBLE_EQ(sketch.dWidth, 10.0);
    const auto& imported = As<CVarDef::CVarDefImpVal>(back, 8);
    EXPECT_EQ(imported.impVal.varPath, "P1\\Auflager\\A");
    EXPECT_EQ(imported.impVal.varName, "P1_A");
    EXPECT_DOUBLE_EQ(imported.impVal.value, 12.5);
    EXPECT_STREQ(imported.GetImportMessage(), "");
    const auto& sum = As<CVarDef::CVarDefTableSum>(back, 9);
    EXPECT_EQ(sum.varName, "s");
    EXPECT_DOUBLE_EQ(sum.val, 99.0);
    EXPECT_EQ(sum.bExported, 1);
    EXPECT_EQ(back.GetEntry(9)->GetImportMessage(), nullptr);
}

TEST_F(SheetPersistence, ImportedValuesAreRefreshedFromTheirSourceWhenRead) {
    CVarDef sheet;
    AddImport(sheet, "P1\\Auflager\\A", "P1_A", 1.0, "kN");
    AddImport(sheet, "P2\\q", "P2_q", 3.5, "kN/m");
    Document d;
    sheet.WriteData(d.input);
    WriteSource("P1", {{"Auflager\\A", 42.0, "kN/m"}});

    CVarDef back;
    back.ReadData(d.input);
    const auto& found = As<CVarDef::CVarDefImpVal>(back, 0);
    EXPECT_DOUBLE_EQ(found.impVal.value, 42.0);
    EXPECT_EQ(found.impVal.unit, "kN/m");
    const auto& missing = As<CVarDef::CVarDefImpVal>(back, 1);
    EXPECT_DOUBLE_EQ(missing.impVal.value, 3.5);
    EXPECT_EQ(std::string(missing.GetImportMessage()),
              "Datei 'P2.zvx' nicht gefunden (alter Wert P2_q=3.50 kN/m).");
}

TEST_F(SheetPersistence, SlotsWithoutEntriesAreCountedAndAnEmptySheetRemovesItsElement) {
    Document d;
    CVarDef slots;
    slots.SetEntryCount(3);
    slots.WriteData(d.input);
    const ZVHANDLE vardef = ZVDOM_FindFirstChild(d.input, "vardef");
    EXPECT_EQ(ZVDOM_GetInt(vardef, "numOfEntries"), 3);
    EXPECT_TRUE(ZVDOM_DoesAttributeExist(vardef, "bPageBreak"));
    EXPECT_EQ(CountChildren(vardef, "entry"), 0);

    CVarDef empty;
    empty.WriteData(d.input);
    EXPECT_EQ(CountChildren(d.input, "vardef"), 0);

    // the page break after an empty sheet is printed, so it survives a save
    empty.bPageBreak = 1;
    empty.WriteData(d.input);
    CVarDef back;
    back.ReadData(d.input);
    EXPECT_EQ(back.GetEntryCount(), 0);
    EXPECT_EQ(back.bPageBreak, 1);
}

TEST_F(SheetPersistence, AStoredSheetKeepsTheKeysItsWriterDoesNotWrite) {
    // an empty sheet of another program: no slots, and a key this version does not know
    Document d;
    ZVHANDLE stored = ZVDOM_AddChildElement(d.input, "vardef");
    ZVDOM_SetInt(stored, "bPrint", 1);
    ZVDOM_SetInt(stored, "bPageBreak", 0);
    CVarDef empty;
    empty.ReadData(d.input);
    empty.WriteData(d.input);
    ASSERT_EQ(CountChildren(d.input, "vardef"), 1);
    stored = ZVDOM_FindFirstChild(d.input, "vardef");
    EXPECT_EQ(AttributeNames(stored), (std::vector<std::string>{"bPrint", "bPageBreak"}));
    EXPECT_EQ(ZVDOM_GetInt(stored, "bPrint"), 1);

    // rows added to it: written in the current layout, the unknown key kept
    CVarDef sheet;
    sheet.ReadData(d.input);
    AddHeader(sheet, "Lasten");
    sheet.WriteData(d.input);
    ASSERT_EQ(CountChildren(d.input, "vardef"), 1);
    stored = ZVDOM_FindFirstChild(d.input, "vardef");
    EXPECT_EQ(ZVDOM_GetInt(stored, "bPrint"), 1);
    EXPECT_EQ(ZVDOM_GetInt(stored, "numOfEntries"), 1);
    EXPECT_EQ(CountChildren(stored, "entry"), 1);
    CVarDef back;
    back.ReadData(d.input);
    ASSERT_EQ(back.GetEntryCount(), 1);
    EXPECT_EQ(As<CVarDef::CVarDefHeader>(back, 0).title, "Lasten");

    // the rows deleted again: the sheet that held them goes
    CVarDef none;
    none.WriteData(d.input);
    EXPECT_EQ(CountChildren(d.input, "vardef"), 0);
}

TEST_F(SheetPersistence, TwoSheetElementsLeaveTheSheetAsItWasAndSavingRemovesBoth) {
    Document d;
    CVarDef one;
    AddHeader(one, "Eins");
    one.WriteData(d.input);
    ZVDOM_CloneElementTree(ZVDOM_FindFirstChild(d.input, "vardef"), ZVDOM_AddChildElement(d.input, "vardef"));

    CVarDef sheet;
    AddText(sheet, "bleibt");
    sheet.ReadData(d.input);
    ASSERT_EQ(sheet.GetEntryCount(), 1);
    EXPECT_EQ(As<CVarDef::CVarDefText>(sheet, 0).text, "bleibt");

    CVarDef fresh;
    fresh.ReadData(d.input);
    EXPECT_EQ(fresh.GetEntryCount(), 0);
    fresh.WriteData(d.input);
    EXPECT_EQ(CountChildren(d.input, "vardef"), 0);
}

TEST_F(SheetPersistence, OlderLayoutLoadsHeadingsAndVariablesAndIsWrittenBackInTheCurrentOne) {
    Document d;
    const ZVHANDLE vardef = ZVDOM_AddChildElement(d.input, "vardef");
    ZVDOM_SetInt(vardef, "numOfVars", 3);
    const ZVHANDLE header = ZVDOM_AddChildElement(vardef, "var");
    ZVDOM_SetInt(header, "idx", 0);
    ZVDOM_SetInt(header, "bHeader", 1);
    ZVDOM_SetString(header, "name", "Geometrie");
    const ZVHANDLE variable = ZVDOM_AddChildElement(vardef, "var");
    ZVDOM_SetInt(variable, "idx", 2);
    ZVDOM_SetInt(variable, "bHeader", 0);
    ZVDOM_SetString(variable, "name", "Spannweite");
    ZVDOM_SetString(variable, "shortName", "L");
    const CDouble formula("2*3");
    WriteCDouble(variable, "val", &formula);
    ZVDOM_SetString(variable, "unit", "m");
    const ZVHANDLE outside = ZVDOM_AddChildElement(vardef, "var");
    ZVDOM_SetInt(outside, "idx", 3);
    ZVDOM_SetString(outside, "name", "verworfen");

    CVarDef sheet;
    sheet.bPageBreak = 1;
    sheet.ReadData(d.input);
    ASSERT_EQ(sheet.GetEntryCount(), 3);
    EXPECT_EQ(As<CVarDef::CVarDefHeader>(sheet, 0).title, "Geometrie");
    EXPECT_EQ(sheet.GetEntry(1), nullptr);
    const auto& l = As<CVarDef::CVarDefVariable>(sheet, 2);
    EXPECT_EQ(l.desc, "Spannweite");
    EXPECT_EQ(l.varName, "L");
    EXPECT_EQ(l.val.GetText(), "2*3");
    EXPECT_EQ(l.unit, "m");
    EXPECT_EQ(l.bExported, 0);
    EXPECT_EQ(l.digits, 2);
    EXPECT_EQ(sheet.bPageBreak, 1);  // the older layout has no page break of its own

    sheet.WriteData(d.input);
    const ZVHANDLE written = ZVDOM_FindFirstChild(d.input, "vardef");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(written, "version"), 1.1);
    EXPECT_EQ(ZVDOM_GetInt(written, "numOfEntries"), 3);
    std::vector<std::int64_t> indexes;
    for (ZVHANDLE e = ZVDOM_FindFirstChild(written, "entry"); e; e = ZVDOM_FindNextChild(e, "entry"))
        indexes.push_back(ZVDOM_GetInt(e, "idx"));
    EXPECT_EQ(indexes, (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(CountChildren(written, "var"), 0);
}

struct EntryCase {
    const char* name;
    std::int64_t idx;
    std::int64_t type;
    bool withDigits;
    std::int64_t digits;
    int expectedDigits;  // -1: no entry is read
};
const EntryCase kEntries[] = {
    {"no digits", 0, 0, false, 0, 2},     {"digits 0", 0, 0, true, 0, 0},
    {"digits 5", 0, 2, true, 5, 5},       {"kind 8", 0, 8, true, 1, -1},
    {"kind -1", 0, -1, true, 1, -1},      {"idx = count", 2, 0, true, 1, -1},
    {"negative idx", -1, 0, true, 1, -1}, {"huge idx", 1LL << 40, 0, true, 1, -1},
};

TEST_F(SheetPersistence, EntriesAreReadWithTheirDefaultsOrDroppedWhenTheyFitNoSlotOrKind) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        Document d;
        const ZVHANDLE vardef = ZVDOM_AddChildElement(d.input, "vardef");
        ZVDOM_SetDouble(vardef, "version", 1.1);
        ZVDOM_SetInt(vardef, "numOfEntries", 2);
        const ZVHANDLE entry = ZVDOM_AddChildElement(vardef, "entry");
        ZVDOM_SetInt(entry, "idx", c.idx);
        ZVDOM_SetInt(entry, "type", c.type);
        if (c.withDigits) ZVDOM_SetInt(entry, "digits", c.digits);
        CVarDef sheet;
        sheet.ReadData(d.input);
        ASSERT_EQ(sheet.GetEntryCount(), 2);
        const CVarDef::CVarDefEntry* read = sheet.GetEntry(static_cast<int>(c.idx));
        if (c.expectedDigits < 0) {
            EXPECT_EQ(sheet.GetEntry(0), nullptr);
            EXPECT_EQ(sheet.GetEntry(1), nullptr);
        } else {
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->type, c.type);
            EXPECT_EQ(read->digits, c.expectedDigits);
        }
    }
}

TEST_F(SheetPersistence, ChangingAKindKeepsTheRowOnlyWhenTheKindStays) {
    CVarDef sheet;
    AddVariable(sheet, "Länge", "l", "2", "m", 1).digits = 4;
    sheet.entries.emplace_back();

    sheet.ChangeEntryType(0, CVarDef::kVariable);
    EXPECT_EQ(As<CVarDef::CVarDefVariable>(sheet, 0).desc, "Länge");
    sheet.ChangeEntryType(0, CVarDef::kFormula);
    const auto& formula = As<CVarDef::CVarDefFormula>(sheet, 0);
    EXPECT_EQ(formula.desc, "");
    EXPECT_EQ(formula.digits, 2);
    sheet.ChangeEntryType(0, 9);
    EXPECT_EQ(sheet.GetEntry(0), nullptr);
    // An empty slot takes any kind; an index outside the list changes nothing.
    sheet.ChangeEntryType(1, CVarDef::kText);
    EXPECT_EQ(sheet.GetEntry(1)->type, CVarDef::kText);
    sheet.ChangeEntryType(2, CVarDef::kText);
    sheet.ChangeEntryType(-1, CVarDef::kText);
    EXPECT_EQ(sheet.GetEntryCount(), 2);
}

TEST_F(SheetPersistence, CopiedRowsTakeTheValuesButNotTheFormat) {
    CVarDef sheet;
    auto& original = AddVariable(sheet, "Länge", "l", "a+1", "m", 1);
    original.digits = 4;
    original.format = 1;
    original.textHeight = 14;
    const auto copy = CVarDef::CreateEntry(CVarDef::kVariable);
    copy->CopyValues(original);
    const auto& v = dynamic_cast<const CVarDef::CVarDefVariable&>(*copy);
    EXPECT_EQ(v.val.GetText(), "a+1");
    EXPECT_FALSE(v.val.m_bNumber);
    EXPECT_EQ(v.varName, "l");
    EXPECT_EQ(v.bExported, 1);
    EXPECT_EQ(v.digits, 2);
    EXPECT_EQ(v.format, 0);
    EXPECT_EQ(v.textHeight, 0);

    // A row of another kind copies nothing; a table sum leaves its sum.
    const auto header = CVarDef::CreateEntry(CVarDef::kHeader);
    header->CopyValues(original);
    EXPECT_EQ(dynamic_cast<const CVarDef::CVarDefHeader&>(*header).title, "");
    auto& sum = AddSum(sheet, "Summe", "s", 1);
    sum.val = 5.0;
    const auto sumCopy = CVarDef::CreateEntry(CVarDef::kTableSum);
    sumCopy->CopyValues(sum);
    EXPECT_EQ(dynamic_cast<const CVarDef::CVarDefTableSum&>(*sumCopy).varName, "s");
    EXPECT_DOUBLE_EQ(dynamic_cast<const CVarDef::CVarDefTableSum&>(*sumCopy).val, 0.0);

    // A picture's copy owns a buffer of its own.
    CVarDef::CVarDefPicture picture;
    picture.fileBuffer = {1, 2, 3};
    picture.fileLength = 3;
    picture.fileName = "a.emf";
    CVarDef::CVarDefPicture pictureCopy;
    pictureCopy.CopyValues(picture);
    picture.FreeBuffer();
    EXPECT_EQ(pictureCopy.fileBuffer, (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(pictureCopy.fileName, "a.emf");
}

TEST_F(SheetPersistence, ResettingAndResizingTheSheet) {
    CVarDef sheet;
    FillEveryKind(sheet);
    sheet.bWarningShown = 1;
    sheet.bPrint = 0;
    sheet.SetEntryCount(2);
    EXPECT_EQ(sheet.GetEntryCount(), 2);
    EXPECT_EQ(As<CVarDef::CVarDefVariable>(sheet, 1).varName, "A");
    sheet.SetEntryCount(4);
    EXPECT_EQ(sheet.GetEntry(3), nullptr);
    sheet.RemoveAll();
    EXPECT_EQ(sheet.GetEntryCount(), 0);
    EXPECT_EQ(sheet.bPageBreak, 0);
    EXPECT_EQ(sheet.bWarningShown, 0);
    EXPECT_EQ(sheet.bPrint, 0);
}

TEST_F(SheetPersistence, CollectedImportsAreCopiesWithoutMessage) {
    CVarDef sheet;
    AddVariable(sheet, "a", "a", "1");
    AddImport(sheet, "P1\\x", "P1_x", 1.0).impVal.message = "alt";
    AddImport(sheet, "P2\\y", "P2_y", 2.0);
    std::vector<CImportData::ImpVal> values(5);
    sheet.CollectImpVals(values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].varPath, "P1\\x");
    EXPECT_EQ(values[0].message, "");
    EXPECT_EQ(values[1].varName, "P2_y");
}

TEST_F(SheetPersistence, SourceListNamesEachImportsPositionAndWhetherItsInputChanged) {
    auto calculated = [&](const std::string& name, bool changedSince) {
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
        ZVDOM_SetInt(input, "x", 1);
        unsigned char digest[16];
        ZVDOM_GetFingerPrint(input, digest);
        ZVDOM_SetBinData(ZVDOM_AddChildElement(root, "info"), "input_fingerprint", 16, digest);
        if (changedSince) ZVDOM_SetInt(input, "x", 2);
        ZVDOM_SaveDocAs(doc, project + "/" + name + ".zvx");
        ZVDOM_CloseDoc(doc);
    };
    calculated("Quelle1", false);
    calculated("Quelle2", true);
    WriteSource("Ohne", {});

    CVarDef sheet;
    AddImport(sheet, "Quelle1\\a", "a", 1);
    AddImport(sheet, "Quelle2\\b", "b", 1);
    AddImport(sheet, "Ohne\\c", "c", 1);
    AddImport(sheet, "Fehlt\\d", "d", 1);
    AddImport(sheet, "", "e", 1);
    Document d;
    sheet.WriteData(d.input);
    ZVDOM_SaveDocAs(d.doc, project + "/Ziel.ZVX");

    CVarDef::CImpValPosListFinder finder;
    std::vector<std::string> sources;
    std::vector<int> changed;
    finder.CollectSources(project + "/Ziel.ZVX", sources, changed);
    EXPECT_EQ(sources, (std::vector<std::string>{"Quelle1.zvx", "Quelle2.zvx", "Ohne.zvx", "Fehlt.zvx"}));
    EXPECT_EQ(changed, (std::vector<int>{0, 1, -1, -1}));
    // A path of another kind is not looked at.
    finder.CollectSources(project + "/Ziel.txt", sources, changed);
    EXPECT_EQ(sources.size(), 4u);
    // The cache answers the same handle for the same path.
    EXPECT_EQ(finder.GetDocument("Quelle1.zvx"), finder.GetDocument("Quelle1.zvx"));
    EXPECT_EQ(finder.GetDocument("Fehlt.zvx"), 0);
}

TEST_F(SheetPersistence, SourceListOfTheMostValuesFromOnePosition) {
    // A full sheet of values imported from the position itself, whose input changed since
    // it was calculated, and one from a position that is missing.
    CVarDef sheet;
    for (int i = 0; i + 1 < kMaxVarDefSlots; ++i) AddImport(sheet, "Ziel\\v" + std::to_string(i), "v", 1);
    AddImport(sheet, "Fehlt\\d", "d", 1);
    Document d;
    sheet.WriteData(d.input);
    unsigned char digest[16] = {};
    ZVDOM_SetBinData(ZVDOM_AddChildElement(ZVDOM_GetRootElement(d.doc), "info"), "input_fingerprint", 16,
                     digest);
    ZVDOM_SaveDocAs(d.doc, project + "/Ziel.zvx");

    CVarDef::CImpValPosListFinder finder;
    std::vector<std::string> sources;
    std::vector<int> changed;
    finder.CollectSources(project + "/Ziel.zvx", sources, changed);
    std::vector<std::string> expectedSources(kMaxVarDefSlots - 1, "Ziel.zvx");
    expectedSources.push_back("Fehlt.zvx");
    std::vector<int> expectedChanged(kMaxVarDefSlots - 1, 1);
    expectedChanged.push_back(-1);
    EXPECT_EQ(sources, expectedSources);
    EXPECT_EQ(changed, expectedChanged);
}

/*
 * Exercises how CLKData and its factor table are stored in a document and read back: written
 * attributes and their order, defaults, conversion of older action codes, and values outside their
 * ranges. Each test starts from an empty "input" element under the root. The data under test puts
 * a "lastUeberlagerung" element there, or the test builds one by hand when it needs content that
 * WriteData would not produce. CLKData has to be given a standard with SetNorm before WriteData,
 * because without one nothing is written. Message boxes are counted through the fixture's ui
 * object, which collects them over a whole test.
 */
#include <filesystem>

#include "tests/framework/loads/combinations/lk_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// A document with a root and its "input" element.
class LKDataDocument : public LKDataTest {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("root");
        input = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
    }
    // After Reload, doc is the reopened document, so this closes whichever one is current.
    void TearDown() override { ZVDOM_CloseDoc(doc); }

    // Saves and reopens the document, as a position goes to disk and back.
    void Reload() {
        // Closing the document ends the use of its old handles, so doc and input are both fetched
        // again, and a test must look up other elements after this call. A failed ASSERT leaves
        // only this helper, not the calling test. If saving fails, the old document is still open
        // for TearDown.
        const std::string file = dir / "pos.zvx";
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, file));
        ZVDOM_CloseDoc(doc);
        doc = ZVDOM_OpenDoc(file);
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        ASSERT_NE(input, 0);
    }
    // Looked up on each call instead of being kept, because WriteData replaces the element and
    // Reload replaces the document. The result is 0 when there is no such element.
    ZVHANDLE Element() const { return ZVDOM_FindFirstChild(input, "lastUeberlagerung"); }
    // Names come in document order, so comparing the list with an expected one also checks the
    // order in which attributes were written.
    std::vector<std::string> AttributeNames(ZVHANDLE element) const {
        std::vector<std::string> names;
        for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
            names.push_back(ZVDOM_GetAttrNameByHandle(a));
        return names;
    }
    std::vector<std::string> ChildNames(ZVHANDLE element) const {
        std::vector<std::string> names;
        for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c; c = ZVDOM_GetNextChild(c))
            names.push_back(ZVDOM_GetElementName(c));
        return names;
    }

    TempDir dir;
    ZVHANDLE doc = 0;
    ZVHANDLE input = 0;
};

// A variable action with its fields filled in. The numbers differ from field to field, apart from
// the two group indices, so that two mixed-up attributes show in the comparison. Three values are
// meant to change on the way through the document: the "alt" in title and desc is replaced by
// computed text, and the alternative group -2 comes back as 0.
CLKData::LK_EinwType FullEinw() {
    CLKData::LK_EinwType e;
    e.einw = 2;
    e.title = "alt";
    e.lastfaelle = "2 ";
    e.indexGruppe = 1;
    e.indexGruppeHHHH = 1;
    e.indexKategorie = 7;
    e.indexKLED = 3;
    e.einwNichtAufteilen = true;
    e.lastfallMax = 4;
    e.lastfallMin = 5;
    e.alternativgruppe = -2;
    e.desc = "alt";
    e.readonly = true;
    e.maxmin = 6;
    e.indexLuda = 8;
    return e;
}

TEST_F(LKDataDocument, WritingBeforeTheStandardIsSetWritesNothing) {
    CLKData data;
    data.WriteData(input);
    EXPECT_EQ(Element(), 0);
    // Passes when the call simply returns, as a handle of 0 leaves nothing to look at afterwards.
    data.WriteData(0);
}

TEST_F(LKDataDocument, EveryFieldGoesThroughTheDocumentAndBack) {
    CLKData data;
    data.SetNorm(0);
    data.m_iModus = 3;
    data.m_bMitAlternativLasten = true;
    data.m_dSchneeHoehe = 420.5;
    data.m_dPsi2Kran = 0.6;
    // Sixteen significant digits, so a writer that shortens the number to fewer places fails the
    // comparison after reading.
    data.m_dGInfFactor = 1.111111111111111;
    data.m_bNachweisMitGammaInf = false;
    // Each pair is load case, then action. The last two pairs hold a load case 0 and an action -1,
    // and neither comes back: four go in and two are expected.
    data.m_aLastfaelle = {{1, 1}, {2, 2}, {0, 2}, {3, -1}};
    CLKData::LK_EinwType permanent = Einw(1, 0, 4, 2);
    permanent.alternativgruppe = 3;
    permanent.einwNichtAufteilen = true;
    // The third action has number 0 and is gone after reading, which leaves actions 1 and 2. The
    // permanent one carries a category, an alternative group and a flag that it must lose.
    data.m_aEinw = {permanent, FullEinw(), Einw(0, 1)};
    data.m_aResults = {{"Ed", "1.35*(1)", "1.35*(1)", "", {}}, {"Ed,A", "1.00*(1)", "1.00*(1)", "Text", {}}};
    data.WriteData(input);
    Reload();

    const ZVHANDLE element = Element();
    EXPECT_EQ(
        AttributeNames(element),
        (std::vector<std::string>{"modus", "lknorm", "version", "nachweisMitGammaInf", "mitAlternativLasten",
                                  "mitAlternativGruppen", "schneeHoehe", "psi2_kran", "GInfFactor"}));
    EXPECT_EQ(ChildNames(element),
              (std::vector<std::string>{"sicherheitsbeiwerte", "lastfaelle", "einwirkungen", "results"}));
    EXPECT_EQ(ZVDOM_GetInt(element, "version"), 2);
    // This is the permanent action, the first in the list. Its attributes are written in full,
    // even those whose values do not apply to a permanent action.
    const ZVHANDLE action = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(element, "einwirkungen"), "einwirkung");
    EXPECT_EQ(AttributeNames(action),
              (std::vector<std::string>{"einw", "title", "lastfaelle", "indexGruppe", "indexGruppeHHHH",
                                        "indexKategorie", "indexKLED", "einwNichtAufteilen", "lastfallMax",
                                        "lastfallMin", "alternativgruppe", "desc", "readonly", "maxmin",
                                        "indexLuda"}));
    const ZVHANDLE results = ZVDOM_FindFirstChild(element, "results");
    EXPECT_EQ(AttributeNames(ZVDOM_FindFirstChild(results, "result")),
              (std::vector<std::string>{"art", "regel", "regelUser"}));  // "desc" only when not empty

    CLKData back;
    back.m_bEinwAusLastfaellen = false;
    back.ReadData(input);
    EXPECT_EQ(back.m_iNorm, 0);
    EXPECT_EQ(back.m_iModus, 3);
    EXPECT_EQ(back.m_iVersion, 2);
    EXPECT_TRUE(back.m_bMitAlternativLasten);
    EXPECT_FALSE(back.m_bNachweisMitGammaInf);
    EXPECT_DOUBLE_EQ(back.m_dSchneeHoehe, 420.5);
    EXPECT_DOUBLE_EQ(back.m_dPsi2Kran, 0.77);  // not read
    EXPECT_DOUBLE_EQ(back.m_dGInfFactor, 1.111111111111111);
    ASSERT_EQ(back.m_aLastfaelle.size(), 2u);  // only load cases with numbers above 0
    EXPECT_EQ(back.m_aLastfaelle[1].lf, 2);
    EXPECT_EQ(back.m_aLastfaelle[1].einw, 2);

    // Ends the test on a mismatch, since the lines below index both actions.
    ASSERT_EQ(Numbers(back), (std::vector<int>{1, 2}));
    const CLKData::LK_EinwType& p = back.m_aEinw[0];
    EXPECT_EQ(p.indexKategorie, 0);  // permanent actions lose category, class, group, flag
    EXPECT_EQ(p.indexKLED, 0);
    EXPECT_EQ(p.alternativgruppe, 0);
    EXPECT_FALSE(p.einwNichtAufteilen);
    EXPECT_EQ(p.desc, "1: ständig");
    const CLKData::LK_EinwType& v = back.m_aEinw[1];
    // A fresh copy of what was written, used for the fields that must survive unchanged. Title,
    // desc and alternativgruppe are compared with literals instead, because they are expected to
    // differ from it.
    const CLKData::LK_EinwType w = FullEinw();
    EXPECT_EQ(v.indexGruppe, w.indexGruppe);
    EXPECT_EQ(v.indexGruppeHHHH, w.indexGruppeHHHH);
    EXPECT_EQ(v.indexKategorie, w.indexKategorie);
    EXPECT_EQ(v.indexKLED, w.indexKLED);
    EXPECT_TRUE(v.einwNichtAufteilen);
    EXPECT_EQ(v.lastfallMax, 4);
    EXPECT_EQ(v.lastfallMin, 5);
    EXPECT_EQ(v.alternativgruppe, 0);  // below 1 written as 0
    EXPECT_TRUE(v.readonly);
    EXPECT_EQ(v.maxmin, 6);
    EXPECT_EQ(v.indexLuda, 8);
    EXPECT_EQ(v.title, "2: Veränderliche Einwirkung, Windlasten");  // recomputed when written
    EXPECT_EQ(v.desc, "2: Windlasten");
    EXPECT_EQ(v.lastfaelle, "2 ");

    ASSERT_EQ(back.m_aResults.size(), 2u);
    EXPECT_EQ(back.m_aResults[1].art, "Ed,A");
    EXPECT_EQ(back.m_aResults[1].regel, "1.00*(1)");
    EXPECT_EQ(back.m_aResults[1].desc, "Text");

    // The factor table of the standard ("DIN 1055-100") came along.
    ASSERT_EQ(back.m_Beiwerte.m_aKombinationsbeiwerte.size(), 12u);
    EXPECT_EQ(back.m_Beiwerte.m_aKombinationsbeiwerte[7].name, "Windlasten");
    EXPECT_DOUBLE_EQ(back.m_Beiwerte.m_aKombinationsbeiwerte[7].psi1, 0.5);
    EXPECT_NEAR(back.m_Beiwerte.gamma_g_unguenstig, 1.5, 1e-12);
}

// Counts on two levels, as either could double. A second element would make the first count 2.
// Records appended to a reused element would keep that count at 1 but give 34 records instead of
// the 17 that belong to standard 3.
TEST_F(LKDataDocument, WritingTwiceReplacesTheElement) {
    CLKData data;
    data.SetNorm(3);
    data.WriteData(input);
    data.WriteData(input);
    int count = 0;
    for (ZVHANDLE e = Element(); e; e = ZVDOM_FindNextChild(e, "lastUeberlagerung")) ++count;
    EXPECT_EQ(count, 1);
    const ZVHANDLE factors = ZVDOM_FindFirstChild(Element(), "sicherheitsbeiwerte");
    int records = 0;
    for (ZVHANDLE k = ZVDOM_FindFirstChild(factors, "kombinationsbeiwerte"); k;
         k = ZVDOM_FindNextChild(k, "kombinationsbeiwerte"))
        ++records;
    EXPECT_EQ(records, 17);
}

// A stored title survives only if its number, its kind of action and its category all agree with
// the action. Category 0 is the special case: the computed text leaves it out, yet a title that
// names it is still accepted. For action 2 the long title stays, while action 3 with "Windlasten"
// and the same category 0 falls back to the short text.
TEST_F(LKDataDocument, AStoredTitleThatNamesTheFirstCategoryOfItsActionStays) {
    CLKData data;
    data.SetNorm(3);
    struct Case {
        CLKData::LK_EinwType einw;
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        // the display text leaves the first category unnamed; a title naming it says the same
        {Einw(2, 1, 0), "2: Veränderliche Einwirkung, Kategorie A: Wohn- und Aufenthaltsräume",
         "2: Veränderliche Einwirkung, Kategorie A: Wohn- und Aufenthaltsräume"},
        // a title of another category than the action's is written anew
        {Einw(3, 1, 0), "3: Veränderliche Einwirkung, Windlasten", "3: Veränderliche Einwirkung"},
        {Einw(4, 1, 11), "4: Veränderliche Einwirkung, Kategorie A: Wohn- und Aufenthaltsräume",
         "4: Veränderliche Einwirkung, Windlasten"},
        // another action's number, or a permanent action, is written anew too
        {Einw(5, 1, 0), "2: Veränderliche Einwirkung, Kategorie A: Wohn- und Aufenthaltsräume",
         "5: Veränderliche Einwirkung"},
        {Einw(1, 0, 0), "1: Ständige Einwirkung, Kategorie A: Wohn- und Aufenthaltsräume",
         "1: Ständige Einwirkung"},
    };
    // The written titles are matched with the cases by index, so the list must hold nothing but
    // the cases.
    data.m_aEinw.clear();
    for (const Case& c : cases) {
        data.m_aEinw.push_back(c.einw);
        data.m_aEinw.back().title = c.stored;
    }
    data.WriteData(input);
    std::vector<std::string> titles;
    for (ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(Element(), "einwirkungen"), "einwirkung"); e;
         e = ZVDOM_FindNextChild(e, "einwirkung"))
        titles.push_back(ZVDOM_GetString(e, "title"));
    ASSERT_EQ(titles.size(), std::size(cases));
    for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(titles[i], cases[i].written) << cases[i].stored;
}

// Without the element the standard goes from 3 to 1 and the actions stay as they were. An element
// that exists but is empty behaves differently: the standard then reads as 0 and the default
// actions are put in, as the next test shows.
TEST_F(LKDataDocument, AMissingElementOnlyResetsTheStandard) {
    CLKData data;
    data.m_iNorm = 3;
    data.m_aEinw = {Einw(4, 1)};
    data.ReadData(input);
    EXPECT_EQ(data.m_iNorm, 1);
    EXPECT_EQ(Numbers(data), (std::vector<int>{4}));
    data.ReadData(0);
    EXPECT_EQ(Numbers(data), (std::vector<int>{4}));
}

TEST_F(LKDataDocument, MissingAttributesReadAsDefaultsAndNoActionsGiveTheDefaultActions) {
    ZVDOM_AddChildElement(input, "lastUeberlagerung");
    CLKData data;
    data.m_bEinwAusLastfaellen = false;
    // This value and the factor 3.0 are set away from their defaults on purpose. Only then can the
    // checks tell an attribute that falls back to the current value, which stays true, from one
    // that falls back to a fixed value, which becomes 1.0.
    data.m_bMitAlternativGruppen = true;
    data.m_dGInfFactor = 3.0;
    data.ReadData(input);
    EXPECT_EQ(data.m_iModus, 0);  // "modus" is read without a default
    EXPECT_EQ(data.m_iNorm, 0);
    EXPECT_EQ(data.m_iVersion, 0);
    EXPECT_TRUE(data.m_bNachweisMitGammaInf);
    EXPECT_TRUE(data.m_bMitAlternativGruppen);  // the current value
    EXPECT_DOUBLE_EQ(data.m_dGInfFactor, 1.0);
    EXPECT_EQ(Numbers(data), (std::vector<int>{1, 2, 3}));  // the three default actions
    EXPECT_TRUE(data.m_aResults.empty());
}

// One stored action and what it must look like after reading. The old values go into the document,
// the new ones are compared with the data, and message tells whether exactly one box or none is
// expected.
struct OldCase {
    const char* name;
    bool mitAlternativLasten;
    int norm;
    int oldGroup, oldCategory, indexGruppe;
    int newGroup, newCategory, newIndexGruppe;
    bool message;
};
// Files before version 1 stored the generator's old group codes and categories.
const OldCase kOldCases[] = {
    {"old code 7 is an alternative action", false, 0, 7, 4, 0, 2, 6, 0, true},
    {"the same with alternative actions offered", true, 0, 7, 4, 0, 2, 6, 2, false},
    {"old code 3 is variable", false, 0, 3, 2, 0, 1, 1, 1, false},
    {"old code 13 is accidental", false, 4, 13, 1, 0, 3, 0, 2, false},
    {"old code 14 is prestress, without a category", false, 0, 14, 6, 0, 4, 0, 3, false},
    {"old code 0 is permanent", false, 0, 0, 5, 0, 0, 0, 0, false},
    {"norm 1 drops the category", false, 1, 2, 5, 0, 1, 0, 1, false},
    {"categories above 9 stay", false, 3, 1, 12, 0, 1, 12, 1, false},
    {"old codes from 15 on stay", false, 0, 15, 3, 0, 15, 2, 0, false},
    {"a list index stands in for a missing generator group", false, 0, 0, 7, 6, 2, 9, 6, true},
};

TEST_F(LKDataDocument, ActionsOfOlderFilesAreConverted) {
    for (const OldCase& c : kOldCases) {
        SCOPED_TRACE(c.name);
        // Removes the element of the previous row, which would otherwise be found first and read
        // again.
        ZVDOM_DeleteAllElements(input, "lastUeberlagerung");
        const ZVHANDLE element = ZVDOM_AddChildElement(input, "lastUeberlagerung");
        // No "version" is set, so it reads as 0 and the conversion of old codes takes place.
        ZVDOM_SetInt(element, "lknorm", c.norm);
        const ZVHANDLE action =
            ZVDOM_AddChildElement(ZVDOM_AddChildElement(element, "einwirkungen"), "einwirkung");
        ZVDOM_SetInt(action, "einw", 1);
        ZVDOM_SetInt(action, "indexGruppe", c.indexGruppe);
        ZVDOM_SetInt(action, "indexGruppeHHHH", c.oldGroup);
        ZVDOM_SetInt(action, "indexKategorie", c.oldCategory);
        ZVDOM_SetInt(action, "indexKLED", 2);
        // Boxes from earlier rows remain in the list, so only the growth during this row counts.
        const std::size_t before = ui.Boxes().size();
        CLKData data;
        // Set before reading, because the conversion depends on it and the element built here has
        // no such attribute. The first two rows differ in nothing else that is stored or set, yet
        // end with index 0 and 2.
        data.m_bMitAlternativLasten = c.mitAlternativLasten;
        data.ReadData(input);
        ASSERT_EQ(data.m_aEinw.size(), 1u);
        EXPECT_EQ(data.m_aEinw[0].indexGruppeHHHH, c.newGroup);
        EXPECT_EQ(data.m_aEinw[0].indexKategorie, c.newCategory);
        EXPECT_EQ(data.m_aEinw[0].indexGruppe, c.newIndexGruppe);
        // The class 2 stored above is kept, except by a permanent action, which has none.
        EXPECT_EQ(data.m_aEinw[0].indexKLED, c.newGroup == 0 ? 0 : 2);
        const std::size_t shown = ui.Boxes().size() - before;
        EXPECT_EQ(shown, c.message ? 1u : 0u);
        if (shown) {
            EXPECT_EQ(ui.Boxes().back().text,
                      "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung "
                      "aufgetreten");
        }
    }
}

// Both actions store generator group 0 and category 4, and only the list index differs. Action 1
// with index 0 is permanent and loses its category. Action 2 with index 3 takes group 3 from that
// index and keeps category 4, which a conversion of old codes would not leave to chance.
TEST_F(LKDataDocument, ReadingOnlyTheActionsSkipsTheOldCodes) {
    const ZVHANDLE element = ZVDOM_AddChildElement(input, "lastUeberlagerung");
    const ZVHANDLE actions = ZVDOM_AddChildElement(element, "einwirkungen");
    for (int n : {1, 2}) {
        const ZVHANDLE action = ZVDOM_AddChildElement(actions, "einwirkung");
        ZVDOM_SetInt(action, "einw", n);
        ZVDOM_SetInt(action, "indexGruppe", n == 1 ? 0 : 3);
        ZVDOM_SetInt(action, "indexGruppeHHHH", n == 1 ? 0 : 0);
        ZVDOM_SetInt(action, "indexKategorie", 4);
    }
    CLKData data;
    // Action 9 must be replaced by the ones read, while the result entry must still be there
    // afterwards.
    data.m_aEinw = {Einw(9, 1)};
    data.m_aResults = {{"Ed", "", "", "", {}}};
    data.ReadEinwOnly(input);
    ASSERT_EQ(Numbers(data), (std::vector<int>{1, 2}));
    EXPECT_EQ(data.m_aEinw[0].indexKategorie, 0);   // rule 3: permanent
    EXPECT_EQ(data.m_aEinw[1].indexGruppeHHHH, 3);  // rule 1, and no old-code conversion
    EXPECT_EQ(data.m_aEinw[1].indexKategorie, 4);
    EXPECT_EQ(data.m_aResults.size(), 1u);
}

TEST_F(LKDataDocument, TheFactorTableHasItsOwnReaderAndWriter) {
    CLKData::LK_SicherheitsbeiwerteType table;
    // A single record is enough to notice doubling: if the second WriteData appended, two would be
    // read back.
    table.m_aKombinationsbeiwerte = {{"Windlasten", 0.6, 0.2, 0.0}};
    table.gamma_a = 1.0;
    table.gamma_e0g_2 = 1.1;
    table.WriteData(input);  // adds both elements
    table.WriteData(input);  // the records are replaced, not doubled
    CLKData::LK_SicherheitsbeiwerteType back;
    back.ReadData(input);
    ASSERT_EQ(back.m_aKombinationsbeiwerte.size(), 1u);
    EXPECT_EQ(back.m_aKombinationsbeiwerte[0].name, "Windlasten");
    EXPECT_DOUBLE_EQ(back.m_aKombinationsbeiwerte[0].psi0, 0.6);
    EXPECT_DOUBLE_EQ(back.gamma_e0g_2, 1.1);

    CLKData::LK_SicherheitsbeiwerteType untouched;
    // An unusual value, so that a reader which reset the table to defaults would be noticed.
    untouched.gamma_a = 7.0;
    untouched.ReadData(ZVDOM_GetRootElement(doc));  // no "lastUeberlagerung" there
    EXPECT_DOUBLE_EQ(untouched.gamma_a, 7.0);
}

}  // namespace

namespace {

// Numbers no program writes: huge action and load-case numbers, negative ones, a standard
// and a mode out of range, many actions. Reading, upkeep, generation and writing answer
// with messages and skipped entries, never with an exception.
TEST_F(LKDataDocument, HostileContentIsReadAndUsedSafely) {
    const ZVHANDLE element = ZVDOM_AddChildElement(input, "lastUeberlagerung");
    // Does not fit into 32 bits. Its lower 32 bits are all 0, so cutting it off would quietly give
    // standard 0, whereas clamping gives INT32_MAX.
    ZVDOM_SetInt(element, "lknorm", 1LL << 40);
    ZVDOM_SetInt(element, "modus", -5);
    ZVDOM_SetInt(element, "version", 2);
    const ZVHANDLE loadCases = ZVDOM_AddChildElement(element, "lastfaelle");
    // The fourth pair is looked up at index 3 further down, so the odd pairs before it must keep
    // their places when read.
    const std::pair<long long, long long> cases[] = {
        {1, 1}, {2, -7}, {3, 1LL << 40}, {1LL << 40, 2}, {-4, 2}};
    for (const auto& [lf, einw] : cases) {
        const ZVHANDLE c = ZVDOM_AddChildElement(loadCases, "lastfall");
        ZVDOM_SetInt(c, "lf", lf);
        ZVDOM_SetInt(c, "einw", einw);
    }
    const ZVHANDLE actions = ZVDOM_AddChildElement(element, "einwirkungen");
    for (int n = 0; n < 3000; ++n) {
        const ZVHANDLE a = ZVDOM_AddChildElement(actions, "einwirkung");
        // Every seventh number is negated, and n = 0 gives action 0, so invalid numbers are spread
        // among valid ones.
        ZVDOM_SetInt(a, "einw", n % 7 == 0 ? -n : n);
        ZVDOM_SetInt(a, "indexGruppe", n % 9);
        ZVDOM_SetInt(a, "indexGruppeHHHH", n % 11 - 2);
        // The LL suffix makes the product 64 bits wide. From n = 2148 on it exceeds INT32_MAX, so
        // both fitting and oversized categories occur.
        ZVDOM_SetInt(a, "indexKategorie", n * 1000003LL);
        ZVDOM_SetInt(a, "alternativgruppe", 1LL << 50);
    }
    CLKData data;
    data.m_bEinwAusLastfaellen = false;
    // Runs the generator twice: first with the clamped standard and mode -5 as read, then with
    // standard 3 and mode 3, so that the odd actions and load cases also meet valid settings.
    // Writing comes last, on what is left.
    EXPECT_NO_THROW({
        data.ReadData(input);
        EXPECT_EQ(data.m_iModus, -5);
        EXPECT_EQ(data.m_iNorm, INT32_MAX);  // clamped, not wrapped
        data.SetNorm(data.m_iNorm);
        data.SyncEinwWithLastfaelle();
        data.GenerateKombis(TRUE);
        data.SetNorm(3);
        data.SetModus(3);
        data.GenerateKombis(TRUE);
        data.WriteData(input);
    });
    EXPECT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(data.m_aLastfaelle[3].lf, INT32_MAX);
    EXPECT_LE(data.m_aResults.size(), 1000u);
}

// The section the data writes itself lies inside the data's ranges; each stored value put
// outside its range is found by its name, and the group's range follows the offered list.
TEST_F(LKDataDocument, StoredValuesOutsideTheirRangesAreFound) {
    CLKData data;
    data.SetNorm(3);
    data.SetModus(3);
    data.m_bMitAlternativLasten = true;
    LoadCases(data, {{1, 1}, {2, 2}});
    data.m_aEinw = {Einw(1, 0), Einw(2, 1, 0, 2)};
    data.WriteData(input);
    // The baseline for the rows below: with nothing out of range at the start, whatever is found
    // later comes from the one value that was changed.
    ASSERT_TRUE(FindInputsOutOfRange(input, data.InputRanges()).empty());
    std::vector<std::string> groups;
    data.GetLastGruppen(groups);
    ASSERT_FALSE(groups.empty());
    // The index counts from 0, so with five offered groups "4" is accepted and "5" refused. Taking
    // both from the list keeps the rows right if the list changes length.
    const std::string lastGroup = std::to_string(groups.size() - 1), beyond = std::to_string(groups.size());

    const char* const kSection = "lastUeberlagerung";
    const char* const kActions = "lastUeberlagerung/einwirkungen/einwirkung*";
    const char* const kLoadCases = "lastUeberlagerung/lastfaelle/lastfall*";
    // One attribute to overwrite: the path of its element, its name, the text to store, and
    // whether that text must be reported.
    struct SCase {
        const char* path;
        const char* key;
        std::string text;
        bool refused;
    };
    // Values are given as text so that "nan", "1e308" and "2.5" can be stored in attributes that
    // normally hold whole numbers. The two accepted rows guard against a check that refuses
    // everything.
    const SCase cases[] = {
        {kSection, "GInfFactor", "1.111111111111111", false},
        {kSection, "GInfFactor", "0.9", true},
        {kSection, "GInfFactor", "-1", true},
        {kSection, "GInfFactor", "nan", true},
        {kSection, "GInfFactor", "1e308", true},
        {kSection, "schneeHoehe", "-1", true},
        {kSection, "nachweisMitGammaInf", "2", true},
        {kActions, "indexGruppe", lastGroup, false},
        {kActions, "indexGruppe", beyond, true},
        {kActions, "indexGruppe", "-1", true},
        {kActions, "indexGruppe", "nan", true},
        {kActions, "indexGruppeHHHH", "-1", true},
        {kActions, "indexGruppeHHHH", "1e308", true},
        {kActions, "einw", "0", true},
        {kActions, "einw", "2.5", true},
        {kActions, "einw", "-3", true},
        {kActions, "indexKLED", "5", true},
        {kActions, "indexLuda", "1e308", true},
        {kActions, "alternativgruppe", "10", true},
        {kLoadCases, "lf", "nan", true},
        {kLoadCases, "einw", "-1", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "@" + c.key + " = " + c.text);
        const auto elements = FindInputElements(input, c.path);
        ASSERT_FALSE(elements.empty());
        // Only the first match is changed, even where the path covers several actions or load
        // cases. The prefix is what the reported name must begin with.
        const auto& [element, prefix] = elements.front();
        // A misspelt key would otherwise just add a new attribute, and the row would test nothing
        // stored by WriteData.
        ASSERT_TRUE(ZVDOM_DoesAttributeExist(element, c.key));
        const std::string stored = ZVDOM_GetString(element, c.key);
        ZVDOM_SetString(element, c.key, c.text);
        const std::vector<SInputOutOfRange> found = FindInputsOutOfRange(input, data.InputRanges());
        // Restored before anything is checked, so the next row starts from a section with valid
        // values again.
        ZVDOM_SetString(element, c.key, stored);
        // Exactly one finding is allowed, so a bad value must not cause reports for other
        // attributes. It also guards the access to found[0].
        ASSERT_EQ(found.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(found[0].name, prefix + c.key);
        }
    }
}

}  // namespace

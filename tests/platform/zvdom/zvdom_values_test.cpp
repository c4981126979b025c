#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"
#include "tests/platform/zvdom/attr_names.h"
#include "tests/support/temp_dir.h"

namespace {

// Saves and reopens a document; the caller closes the result.
ZVHANDLE Reload(ZVHANDLE doc, const TempDir& dir) {
    const std::string file = dir / "reload.zvx";
    EXPECT_TRUE(ZVDOM_SaveDocAs(doc, file));
    ZVDOM_CloseDoc(doc);
    const ZVHANDLE reopened = ZVDOM_OpenDoc(file);
    EXPECT_NE(reopened, 0);
    return reopened;
}

TEST(ZvdomValues, TypedValuesSurviveSaveAndReload) {
    const std::int64_t ints[] = {0,
                                 1,
                                 -1,
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min(),
                                 0x7FFF12345678ABCD};
    const double doubles[] = {0.1,
                              1e-300,
                              -0.0,
                              5e-324,
                              1.0 / 3.0,
                              2013.02,
                              -1.7976931348623157e308,
                              std::numeric_limits<double>::infinity()};
    const std::string texts[] = {"",
                                 "Grüße Ä Ö Ü ß",
                                 "line1\nline2\r\n\tx",
                                 "quote\" <tag> & 'apos'",
                                 "  leading and trailing  ",
                                 std::string("ctl\x01\x1f", 5),
                                 "bad \xff\xfe utf8",
                                 std::string("nul\0inside", 10)};
    std::vector<unsigned char> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<unsigned char>(i);

    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "values");
    for (size_t i = 0; i < std::size(ints); ++i) ZVDOM_SetInt(e, "i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) ZVDOM_SetDouble(e, "d" + std::to_string(i), doubles[i]);
    for (size_t i = 0; i < std::size(texts); ++i) ZVDOM_SetString(e, "s" + std::to_string(i), texts[i]);
    ZVDOM_SetDouble(e, "nan", std::nan(""));
    ASSERT_TRUE(ZVDOM_SetBinData(e, "bin", bytes.size(), bytes.data()));
    ASSERT_TRUE(ZVDOM_SetBinData(e, "empty", 0, nullptr));

    doc = Reload(doc, dir);
    e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "values");
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(ZVDOM_GetInt(e, "i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) {
        const double got = ZVDOM_GetDouble(e, "d" + std::to_string(i));
        // a zero reads back without its sign: it is stored as "0" (DoublesAreWrittenAsText)
        EXPECT_EQ(std::signbit(got), doubles[i] != 0.0 && std::signbit(doubles[i])) << i;
        EXPECT_EQ(got, doubles[i]) << i;
    }
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(ZVDOM_GetString(e, "s" + std::to_string(i)), texts[i]) << i;
    EXPECT_TRUE(std::isnan(ZVDOM_GetDouble(e, "nan")));
    EXPECT_EQ(ZVDOM_GetBinDataLength(e, "bin"), 256u);
    EXPECT_EQ(ZVDOM_GetBinData(e, "bin"), bytes);
    EXPECT_TRUE(ZVDOM_DoesAttributeExist(e, "empty"));
    EXPECT_EQ(ZVDOM_GetBinDataLength(e, "empty"), 0u);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomValues, TypedGettersReadAnyStoredText) {
    struct Case {
        const char* text;
        std::int64_t asInt;
        double asDouble;
    };
    const Case cases[] = {
        {"12abc", 12, 12.0},
        {"2013.02", 2013, 2013.02},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"  42", 42, 42.0},
        {"+7", 7, 7.0},
        {"-15", -15, -15.0},
        {"12,5", 12, 12.0},
        {"1e3", 1, 1000.0},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max(), 1e20},
        {"-99999999999999999999", std::numeric_limits<std::int64_t>::min(), -1e20},
        {"1e400", 1, std::numeric_limits<double>::infinity()},
        {"1e-400", 1, 0.0},
    };
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ZVDOM_SetString(root, "v", c.text);
        EXPECT_EQ(ZVDOM_GetInt(root, "v"), c.asInt);
        EXPECT_EQ(ZVDOM_GetDouble(root, "v"), c.asDouble);
    }
    // A version written as a double reads back as the text the document head shows.
    ZVDOM_SetDouble(root, "version", 2013.02);
    EXPECT_EQ(ZVDOM_GetString(root, "version"), "2013.02");
    ZVDOM_SetInt(root, "num", -12);
    EXPECT_EQ(ZVDOM_GetString(root, "num"), "-12");
    EXPECT_EQ(ZVDOM_GetDouble(root, "num"), -12.0);
    // Bytes are not text, and text is not bytes.
    ZVDOM_SetBinData(root, "bin", 3, "123");
    EXPECT_EQ(ZVDOM_GetInt(root, "bin"), 0);
    EXPECT_EQ(ZVDOM_GetString(root, "bin"), "");
    EXPECT_EQ(ZVDOM_GetBinDataLength(root, "num"), 0u);
    ZVDOM_CloseDoc(doc);
}

// The text a double is stored as: the shortest that reads back exactly, and a zero of either
// sign as "0", so that a reader comparing stored texts never meets "-0".
TEST(ZvdomValues, DoublesAreWrittenAsText) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {-0.0, "0"},          {0.0, "0"},        {-0.0 * 5.0, "0"},
        {-1.5, "-1.5"},       {0.1, "0.1"},      {-5e-324, "-5e-324"},
        {2013.02, "2013.02"}, {-1e15, "-1e+15"}, {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "values");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ZVDOM_SetDouble(e, "d" + std::to_string(i), cases[i].value);
        EXPECT_EQ(ZVDOM_GetString(e, "d" + std::to_string(i)), cases[i].text) << cases[i].value;
    }
    // an attribute that held another value is overwritten the same way
    ZVDOM_SetDouble(e, "d3", -0.0);
    EXPECT_EQ(ZVDOM_GetString(e, "d3"), "0");
    ZVDOM_SetDouble(e, "d3", -1.5);
    doc = Reload(doc, dir);
    e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "values");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ZVDOM_GetString(e, "d" + std::to_string(i)), cases[i].text) << cases[i].value;
    EXPECT_FALSE(std::signbit(ZVDOM_GetDouble(e, "d0")));
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomValues, MissingAttributesReadZeroOrTheDefault) {
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    EXPECT_EQ(ZVDOM_GetInt(root, "none"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(root, "none"), 0.0);
    EXPECT_EQ(ZVDOM_GetString(root, "none"), "");
    EXPECT_EQ(ZVDOM_GetIntWithDefault(root, "none", -999999, 0), -999999);
    EXPECT_EQ(ZVDOM_GetDoubleWithDefault(root, "none", -99382822.0, 1), -99382822.0);
    ZVDOM_SetInt(root, "zero", 0);
    EXPECT_EQ(ZVDOM_GetIntWithDefault(root, "zero", 5), 0);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(root, "none"));
    EXPECT_TRUE(ZVDOM_GetBinData(root, "none").empty());
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomValues, AttributesKeepTheirOrderAcrossOverwriteKindChangeAndReload) {
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    ZVDOM_SetInt(e, "dataLength", 3);
    ZVDOM_SetString(e, "title", "x");
    ZVDOM_SetBinData(e, "data", 3, "abc");
    ZVDOM_SetString(e, "poi", "p");
    ZVDOM_SetInt(e, "dataLength", 4);             // overwrite keeps the place
    ZVDOM_SetBinData(e, "title", 2, "\x00\x01");  // a change of kind too
    ZVDOM_SetString(e, "poi", "ctl\x02");
    const std::vector<std::string> expected = {"dataLength", "title", "data", "poi"};
    EXPECT_EQ(AttrNames(e), expected);
    doc = Reload(doc, dir);
    e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(AttrNames(e), expected);
    EXPECT_EQ(ZVDOM_GetInt(e, "dataLength"), 4);
    EXPECT_EQ(ZVDOM_GetBinDataLength(e, "title"), 2u);
    EXPECT_EQ(ZVDOM_GetString(e, "poi"), "ctl\x02");

    ZVHANDLE a = ZVDOM_GetFirstAttrHandle(e);
    EXPECT_EQ(ZVDOM_GetIntByHandle(a), 4);
    a = ZVDOM_GetNextAttrHandle(ZVDOM_GetNextAttrHandle(a));
    EXPECT_EQ(ZVDOM_GetBinDataLengthByHandle(a), 3u);
    unsigned char small[2] = {0, 0};
    EXPECT_EQ(ZVDOM_GetBinDataByHandle(a, small, sizeof small), 2u);  // never past the buffer
    EXPECT_EQ(small[1], 'b');
    EXPECT_EQ(ZVDOM_GetStringByHandle(ZVDOM_GetNextAttrHandle(a)), "ctl\x02");
    ZVDOM_DeleteAttr(e, "data");
    EXPECT_EQ(ZVDOM_GetAttrNameByHandle(a), "");  // the handle died with its attribute
    EXPECT_EQ(AttrNames(e), (std::vector<std::string>{"dataLength", "title", "poi"}));
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomValues, NamesThatAreNotXmlNamesRoundTrip) {
    const std::string names[] = {"a b", "1x",   "x:y",   "_x0041_", "b:fake", "s:fake",
                                 "Maß", "a\\b", "-lead", ".dot",    "<&\">",  "tab\tname"};
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    for (const std::string& n : names) {
        ZVDOM_SetString(root, n, "v:" + n);
        ZVDOM_AddChildElement(root, n);
    }
    doc = Reload(doc, dir);
    root = ZVDOM_GetRootElement(doc);
    EXPECT_EQ(AttrNames(root), std::vector<std::string>(std::begin(names), std::end(names)));
    ZVHANDLE child = ZVDOM_GetFirstChild(root);
    for (const std::string& n : names) {
        EXPECT_EQ(ZVDOM_GetString(root, n), "v:" + n);
        EXPECT_EQ(ZVDOM_GetElementName(child), n);
        EXPECT_EQ(ZVDOM_FindFirstChild(root, n), child);
        child = ZVDOM_GetNextChild(child);
    }
    // An empty name is refused rather than stored under a name nobody asked for.
    EXPECT_EQ(ZVDOM_AddChildElement(root, ""), 0);
    ZVDOM_SetInt(root, "", 1);
    EXPECT_EQ(AttrNames(root).size(), std::size(names));
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomValues, ByPathAccess) {
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetIntByPath(root, "input\\Anschluss\\geo", "n", 7);
    ZVHANDLE geo =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(root, "input"), "Anschluss"), "geo");
    ASSERT_NE(geo, 0);
    EXPECT_EQ(ZVDOM_GetInt(geo, "n"), 7);
    EXPECT_EQ(ZVDOM_GetIntByPath(root, "input\\Anschluss\\geo", "n", -999999), 7);
    EXPECT_EQ(ZVDOM_GetIntByPath(root, "input\\missing", "n", -999999), -999999);
    EXPECT_EQ(ZVDOM_GetIntByPath(root, "input\\Anschluss\\geo", "missing", -1), -1);
    ZVDOM_SetDouble(geo, "x", 2.5);
    EXPECT_EQ(ZVDOM_GetDoubleByPath(root, "input\\Anschluss\\geo", "x", 0.0), 2.5);
    ZVDOM_SetIntByPath(root, "input\\Anschluss\\geo", "n", 8);  // reuses the existing path
    EXPECT_EQ(ZVDOM_FindNextChild(ZVDOM_FindFirstChild(root, "input"), "input"), 0);
    EXPECT_EQ(ZVDOM_GetInt(geo, "n"), 8);
    EXPECT_EQ(ZVDOM_GetIntByPath(root, "", "missing", 3), 3);
    ZVDOM_CloseDoc(doc);
}

}  // namespace

#include "framework/position/value_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ChildNames(ZVHANDLE parent) {
    std::vector<std::string> names;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(parent); c; c = ZVDOM_GetNextChild(c))
        names.push_back(ZVDOM_GetElementName(c) + ":" + ZVDOM_GetString(c, "desc"));
    return names;
}

class ValuePathTest : public ::testing::Test {
protected:
    ValuePathTest()
        : doc(ZVDOM_CreateDoc("root")),
          exports(ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "exports")) {}
    ~ValuePathTest() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE doc;
    ZVHANDLE exports;
};

TEST_F(ValuePathTest, PlainPathStoresOneValueKeyedByDescription) {
    WriteValueByPath(exports, "ignored", "Span", "l", 4.5, "m");
    ASSERT_EQ(ChildNames(exports), (std::vector<std::string>{"value:Span"}));
    ZVHANDLE value = ZVDOM_GetFirstChild(exports);
    EXPECT_EQ(ZVDOM_GetString(value, "varName"), "l");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(value, "val"), 4.5);
    EXPECT_EQ(ZVDOM_GetString(value, "unit"), "m");
}

TEST_F(ValuePathTest, FoldersAreReusedAndWritingAgainReplacesTheValue) {
    WriteValueByPath(exports, "A\\x", "other", "o", 1.0, "");
    WriteValueByPath(exports, "A\\B\\x", "B", "b", 2.0, "kN");
    WriteValueByPath(exports, "A\\B\\x", "B", "b", 3.0, "kN");
    ASSERT_EQ(ChildNames(exports), (std::vector<std::string>{"folder:A"}));
    ZVHANDLE a = ZVDOM_GetFirstChild(exports);
    ASSERT_EQ(ChildNames(a), (std::vector<std::string>{"value:other", "folder:B"}));
    ZVHANDLE b = ZVDOM_FindFirstChildWithAttr(a, "desc", "B");
    ASSERT_EQ(ChildNames(b), (std::vector<std::string>{"value:B"}));
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_GetFirstChild(b), "val"), 3.0);
}

TEST_F(ValuePathTest, DeepPathNeedsNoRecursionAndNullElementIsIgnored) {
    std::string path;
    for (int i = 0; i < 2000; ++i) path += "f\\";
    WriteValueByPath(exports, path + "x", "v", "v", 1.0, "");
    ZVHANDLE e = exports;
    int depth = 0;
    while (ZVDOM_GetElementName(ZVDOM_GetFirstChild(e)) == "folder") {
        e = ZVDOM_GetFirstChild(e);
        ++depth;
    }
    EXPECT_EQ(depth, 2000);
    WriteValueByPath(0, "a\\b", "d", "v", 1.0, "");
}

}  // namespace

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"

namespace {

std::vector<std::string> ChildTags(ZVHANDLE parent) {
    std::vector<std::string> out;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(parent); c; c = ZVDOM_GetNextChild(c)) {
        out.push_back(ZVDOM_GetElementName(c) + "=" + ZVDOM_GetString(c, "id"));
    }
    return out;
}

class ZvdomElements : public ::testing::Test {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("");
        root = ZVDOM_GetRootElement(doc);
        for (const char* spec : {"a1", "b2", "a3", "c4", "a5"}) {
            ZVHANDLE e = ZVDOM_AddChildElement(root, std::string(1, spec[0]));
            ZVDOM_SetString(e, "id", spec + 1);
            ZVDOM_SetInt(e, "num", spec[1] - '0');
        }
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE doc = 0, root = 0;
};

TEST_F(ZvdomElements, ChildrenKeepOrderAndAreFoundByName) {
    EXPECT_EQ(ChildTags(root), (std::vector<std::string>{"a=1", "b=2", "a=3", "c=4", "a=5"}));
    std::vector<std::string> as;
    for (ZVHANDLE a = ZVDOM_FindFirstChild(root, "a"); a; a = ZVDOM_FindNextChild(a, "a")) {
        as.push_back(ZVDOM_GetString(a, "id"));
    }
    EXPECT_EQ(as, (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(ZVDOM_FindFirstChild(root, "A"), 0);  // names are case-sensitive
    EXPECT_TRUE(ZVDOM_DoesElementExist(root, "c"));
    EXPECT_FALSE(ZVDOM_DoesElementExist(root, "d"));
    // The same element always answers with the same handle.
    EXPECT_EQ(ZVDOM_FindFirstChild(root, "b"), ZVDOM_GetNextChild(ZVDOM_GetFirstChild(root)));
    EXPECT_EQ(ZVDOM_GetParentElement(ZVDOM_FindFirstChild(root, "b")), root);
    EXPECT_EQ(ZVDOM_GetParentElement(root), 0);
    EXPECT_EQ(ZVDOM_GetDocument(ZVDOM_FindFirstChild(root, "b")), doc);
}

TEST_F(ZvdomElements, FindsChildrenByAttributeTextIncludingInts) {
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChildWithAttr(root, "num", "4"), "id"), "4");
    ZVHANDLE first = ZVDOM_FindFirstChildWithAttr(root, "id", "3");
    EXPECT_EQ(ZVDOM_GetElementName(first), "a");
    EXPECT_EQ(ZVDOM_FindNextChildWithAttr(first, "id", "3"), 0);
    ZVDOM_SetString(ZVDOM_FindFirstChild(root, "c"), "id", "3");
    EXPECT_EQ(ZVDOM_GetElementName(ZVDOM_FindNextChildWithAttr(first, "id", "3")), "c");
    EXPECT_EQ(ZVDOM_FindFirstChildWithAttr(root, "num", "04"), 0);  // text comparison, not numeric
}

TEST_F(ZvdomElements, DeletingWhileWalkingAndDeletingAll) {
    // Delete each "a" and restart the search from the first: the next one is found.
    int deleted = 0;
    for (ZVHANDLE a = ZVDOM_FindFirstChild(root, "a"); a; a = ZVDOM_FindFirstChild(root, "a")) {
        ZVDOM_DeleteElement(a);
        EXPECT_EQ(ZVDOM_GetElementName(a), "");  // a deleted element's handle is dead
        ++deleted;
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(ChildTags(root), (std::vector<std::string>{"b=2", "c=4"}));
    ZVHANDLE b = ZVDOM_FindFirstChild(root, "b");
    ZVHANDLE inner = ZVDOM_AddChildElement(b, "inner");
    ZVDOM_SetInt(inner, "x", 1);
    ZVHANDLE attr = ZVDOM_GetFirstAttrHandle(inner);
    ZVDOM_AddChildElement(root, "b");
    ZVDOM_DeleteAllElements(root, "b");
    EXPECT_EQ(ChildTags(root), (std::vector<std::string>{"c=4"}));
    EXPECT_EQ(ZVDOM_GetInt(inner, "x"), 0);  // descendants' handles die too
    EXPECT_EQ(ZVDOM_GetIntByHandle(attr), 0);
    ZVDOM_DeleteElement(root);  // the root stays
    EXPECT_EQ(ZVDOM_GetRootElement(doc), root);
}

TEST_F(ZvdomElements, CloneCopiesAttributesAndChildrenAcrossDocuments) {
    ZVHANDLE other = ZVDOM_CreateDoc("");
    ZVHANDLE target = ZVDOM_AddChildElement(ZVDOM_GetRootElement(other), "target");
    ZVDOM_SetString(target, "id", "old");
    ZVDOM_SetString(target, "own", "kept");
    ZVDOM_AddChildElement(target, "ownChild");
    ZVDOM_SetString(root, "id", "rootId");
    ZVDOM_SetBinData(root, "bin", 2, "xy");
    ZVDOM_CloneElementTree(root, target);
    EXPECT_EQ(ZVDOM_GetString(target, "id"), "rootId");  // overwritten in place
    EXPECT_EQ(ZVDOM_GetString(target, "own"), "kept");
    EXPECT_EQ(ZVDOM_GetBinDataLength(target, "bin"), 2u);
    std::vector<std::string> tags = ChildTags(target);
    EXPECT_EQ(tags.size(), 6u);
    EXPECT_EQ(tags.front(), "ownChild=");
    ZVDOM_CloseDoc(other);
}

TEST_F(ZvdomElements, CloneIntoItsOwnSubtreeCopiesOnce) {
    ZVHANDLE a = ZVDOM_FindFirstChild(root, "a");
    ZVDOM_CloneElementTree(root, a);
    EXPECT_EQ(ChildTags(a).size(), 5u);
    EXPECT_EQ(ChildTags(root).size(), 5u);
    ZVDOM_CloneElementTree(a, a);
    EXPECT_EQ(ChildTags(a).size(), 10u);
}

TEST(ZvdomHandles, NullClosedAndStaleHandlesAreAnsweredSafely) {
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE child = ZVDOM_AddChildElement(root, "c");
    ZVDOM_SetInt(child, "x", 1);
    ZVHANDLE attr = ZVDOM_GetFirstAttrHandle(child);
    ZVDOM_CloseDoc(doc);
    unsigned char digest[16];
    for (ZVHANDLE h : {ZVHANDLE{0}, doc, root, child, attr, ZVHANDLE{-5}, ZVHANDLE{1} << 40}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(ZVDOM_GetRootElement(h), 0);
        EXPECT_EQ(ZVDOM_GetDocument(h), 0);
        EXPECT_EQ(ZVDOM_AddChildElement(h, "x"), 0);
        EXPECT_EQ(ZVDOM_FindFirstChild(h, "c"), 0);
        EXPECT_EQ(ZVDOM_FindNextChild(h, "c"), 0);
        EXPECT_EQ(ZVDOM_GetFirstChild(h), 0);
        EXPECT_EQ(ZVDOM_GetNextChild(h), 0);
        EXPECT_EQ(ZVDOM_FindFirstChildWithAttr(h, "x", "1"), 0);
        EXPECT_EQ(ZVDOM_GetParentElement(h), 0);
        EXPECT_EQ(ZVDOM_GetElementName(h), "");
        EXPECT_FALSE(ZVDOM_DoesElementExist(h, "c"));
        ZVDOM_DeleteElement(h);
        ZVDOM_DeleteAllElements(h, "c");
        ZVDOM_CloneElementTree(h, h);
        ZVDOM_SetInt(h, "x", 1);
        ZVDOM_SetString(h, "x", "1");
        ZVDOM_DeleteAttr(h, "x");
        EXPECT_EQ(ZVDOM_GetInt(h, "x"), 0);
        EXPECT_EQ(ZVDOM_GetString(h, "x"), "");
        EXPECT_EQ(ZVDOM_GetIntWithDefault(h, "x", 9), 9);
        ZVDOM_SetIntByPath(h, "a\\b", "x", 1);
        EXPECT_EQ(ZVDOM_GetIntByPath(h, "a", "x", 4), 4);
        EXPECT_FALSE(ZVDOM_SetBinData(h, "b", 1, "x"));
        EXPECT_EQ(ZVDOM_GetBinDataLength(h, "b"), 0u);
        EXPECT_EQ(ZVDOM_GetFirstAttrHandle(h), 0);
        EXPECT_EQ(ZVDOM_GetNextAttrHandle(h), 0);
        EXPECT_EQ(ZVDOM_GetAttrNameByHandle(h), "");
        EXPECT_EQ(ZVDOM_GetStringByHandle(h), "");
        EXPECT_FALSE(ZVDOM_GetFingerPrint(h, digest));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(digest), 16), std::string(16, '\0'));
        EXPECT_FALSE(ZVDOM_SaveDoc(h));
        EXPECT_EQ(ZVDOM_GetCompleteFileName(h), "");
        ZVDOM_CloseDoc(h);
    }
}

TEST(ZvdomNames, MakeValidElementName) {
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"Ergebnis", "Ergebnis"},
        {"M_y,d [kNm]", "M_y_d__kNm_"},
        {"1. Lastfall", "_1._Lastfall"},
        {"-x", "_-x"},
        {".x", "_.x"},
        {"", "_"},
        {"a\\b/c", "a_b_c"},
        {"Maß", "Maß"},
        {"x:y", "x_y"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZVDOM_MakeValidElementName(c.text), c.name) << c.text;
    EXPECT_EQ(ZVDOM_MakeValidElementName("a b"), ZVDOM_MakeValidElementName("a b"));
}

}  // namespace

// Elements with many attributes, where lookups go through the element's name index: every
// change must keep what the getters see, the attribute order and the saved file as a plain
// scan would.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"
#include "tests/platform/zvdom/attr_names.h"
#include "tests/support/temp_dir.h"

namespace {

// What an element should hold, in order: name and text ("" with bytes for a byte value).
struct Expected {
    std::string name;
    std::string text;
    // Selects the getter that ExpectHolds uses; when true, text carries the raw bytes.
    bool bytes = false;
};

// Compares the element with the model in two ways: a lookup for each name, then the complete list
// of names. Names in the model must be unique, because a lookup by name can show only one of
// several equal ones.
void ExpectHolds(ZVHANDLE e, const std::vector<Expected>& model) {
    std::vector<std::string> names;
    for (const Expected& m : model) {
        names.push_back(m.name);
        EXPECT_TRUE(ZVDOM_DoesAttributeExist(e, m.name)) << m.name;
        if (m.bytes) {
            const std::vector<unsigned char> data = ZVDOM_GetBinData(e, m.name);
            EXPECT_EQ(std::string(data.begin(), data.end()), m.text) << m.name;
        } else {
            EXPECT_EQ(ZVDOM_GetString(e, m.name), m.text) << m.name;
        }
    }
    // Catches what the lookups above cannot: a wrong order, a leftover attribute or a doubled one.
    EXPECT_EQ(AttrNames(e), names);
}

TEST(ZvdomManyAttributes, SetsOverwritesAndDeletesKeepOrderAndValues) {
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    std::vector<Expected> model;
    // Makes the same change to the element and to the model, which finds names by a plain scan.
    // The capture is by reference, so after the reload below the lambda works on the new e.
    auto set = [&](const std::string& name, const std::string& text, bool bytes) {
        if (bytes)
            ZVDOM_SetBinData(e, name, text.size(), text.data());
        else
            ZVDOM_SetString(e, name, text);
        for (Expected& m : model) {
            if (m.name == name) {
                m = {name, text, bytes};  // an overwrite keeps the place
                return;
            }
        }
        model.push_back({name, text, bytes});
    };
    auto remove = [&](const std::string& name) {
        ZVDOM_DeleteAttr(e, name);
        // Erases nothing when the name is absent, so removing an unknown name must leave the
        // element as it was.
        std::erase_if(model, [&](const Expected& m) { return m.name == name; });
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(e, name)) << name;
    };

    // Names differing only in case or by an escaped character are different attributes.
    for (int i = 0; i < 120; ++i) set("a" + std::to_string(i), std::to_string(i * 7), false);
    set("A5", "upper", false);
    set("a 5", "with a space", false);
    set("ctl", "line\x01", false);  // held encoded
    // Turns every third value from text into bytes without moving it. The next loop turns some
    // back: a9 goes from "63" to the bytes "bin9" and then to text again.
    for (int i = 0; i < 120; i += 3) set("a" + std::to_string(i), "bin" + std::to_string(i), true);
    for (int i = 1; i < 120; i += 4) set("a" + std::to_string(i), "again\x02", false);
    for (int i = 0; i < 120; i += 5) remove("a" + std::to_string(i));
    remove("a 5");
    remove("never set");
    // Multiples of ten were all removed just above, so these sets append. For example, a10 leaves
    // its place after a9 and returns behind ctl.
    for (int i = 0; i < 120; i += 10) set("a" + std::to_string(i), "back", false);  // now at the end
    // a5 was removed and 5 is no multiple of ten, so it stays gone and reads as empty, while A5
    // keeps its own value.
    EXPECT_EQ(ZVDOM_GetString(e, "a5"), "");
    EXPECT_EQ(ZVDOM_GetString(e, "A5"), "upper");
    ExpectHolds(e, model);

    const std::string file = dir / "many.zvx";
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, file));
    ZVDOM_CloseDoc(doc);
    doc = ZVDOM_OpenDoc(file);
    // Closing the document ended the old handles, so both doc and e must be fetched again before
    // the model is compared.
    e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result");
    ExpectHolds(e, model);
    set("a7", "after reload", false);
    // a8 was untouched by the loops above, so this deletes an attribute that came from the file.
    remove("a8");
    ExpectHolds(e, model);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomManyAttributes, RepeatedNamesOfAForeignFileReadFirstThenNext) {
    TempDir dir;
    std::string xml = "<root><e";
    for (int i = 0; i < 40; ++i) xml += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    // Setting a name again overwrites it, so repeated names have to be written into the file by
    // hand. The second n3 stands between the dup entries to mix the two chains.
    xml += " dup=\"first\" n3=\"repeat\" dup=\"second\" dup=\"third\"/></root>";
    const ZVHANDLE doc = ZVDOM_OpenDoc(dir.Write("repeated.zvx", xml));
    ASSERT_NE(doc, 0);
    const ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "e");
    EXPECT_EQ(ZVDOM_GetString(e, "n3"), "3");
    EXPECT_EQ(ZVDOM_GetString(e, "dup"), "first");
    ZVDOM_SetString(e, "dup", "first changed");  // the first one, in place
    EXPECT_EQ(ZVDOM_GetString(e, "dup"), "first changed");
    // Each delete takes away only the first attribute of that name and uncovers the next: dup
    // reads "first changed", then "second", then "third", and then is gone.
    ZVDOM_DeleteAttr(e, "dup");
    EXPECT_EQ(ZVDOM_GetString(e, "dup"), "second");
    ZVDOM_DeleteAttr(e, "n3");
    EXPECT_EQ(ZVDOM_GetString(e, "n3"), "repeat");
    ZVDOM_DeleteAttr(e, "dup");
    EXPECT_EQ(ZVDOM_GetString(e, "dup"), "third");
    ZVDOM_DeleteAttr(e, "dup");
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(e, "dup"));
    ZVDOM_DeleteAttr(e, "n3");
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(e, "n3"));
    std::vector<std::string> left;
    for (int i = 0; i < 40; ++i) {
        if (i != 3) left.push_back("n" + std::to_string(i));
    }
    // Both n3 entries and all three dup entries are gone, and the other 39 names keep their file
    // order.
    EXPECT_EQ(AttrNames(e), left);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomManyAttributes, DeletedAndCopiedElementsReadTheirOwnAttributes) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE source = ZVDOM_AddChildElement(root, "source");
    for (int i = 0; i < 50; ++i) ZVDOM_SetInt(source, "k" + std::to_string(i), i);
    EXPECT_EQ(ZVDOM_GetInt(source, "k49"), 49);

    // An element made after a deletion may take the deleted one's memory.
    for (int round = 0; round < 3; ++round) {
        const ZVHANDLE doomed = ZVDOM_AddChildElement(root, "doomed");
        for (int i = 0; i < 50; ++i) ZVDOM_SetInt(doomed, "k" + std::to_string(i), 100 + i);
        // Looks up a name before the deletion, so that anything kept for lookups on doomed exists
        // when its memory is released.
        EXPECT_EQ(ZVDOM_GetInt(doomed, "k20"), 120);
        ZVDOM_DeleteElement(doomed);
        const ZVHANDLE fresh = ZVDOM_AddChildElement(root, "fresh");
        // A stale lookup would still find k20 here, with the value 120.
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(fresh, "k20"));
        ZVDOM_SetInt(fresh, "k20", 7);
        EXPECT_EQ(AttrNames(fresh), std::vector<std::string>{"k20"});
        // Clears the new element by name, so the next round starts with only source below the
        // root.
        ZVDOM_DeleteAllElements(root, "fresh");
    }

    // A copy into an element with many attributes overwrites in place and appends the rest.
    const ZVHANDLE target = ZVDOM_AddChildElement(root, "target");
    // Overlaps source in k25 to k49. The negative values tell which side a value came from after
    // the copy.
    for (int i = 25; i < 75; ++i) ZVDOM_SetInt(target, "k" + std::to_string(i), -i);
    EXPECT_EQ(ZVDOM_GetInt(target, "k74"), -74);
    ZVDOM_CloneElementTree(source, target);
    std::vector<std::string> names;
    for (int i = 25; i < 75; ++i) names.push_back("k" + std::to_string(i));
    // k0 to k24 existed only in source, so they follow the names target already had.
    for (int i = 0; i < 25; ++i) names.push_back("k" + std::to_string(i));
    EXPECT_EQ(AttrNames(target), names);
    // k3 was appended, k30 and k49 were overwritten (k30 from -30 to 30), and k60 is not in
    // source, so it keeps -60.
    for (const auto& [name, value] : {std::pair{"k3", 3}, {"k30", 30}, {"k49", 49}, {"k60", -60}})
        EXPECT_EQ(ZVDOM_GetInt(target, name), value) << name;

    // Into itself's child: copied first, so the copy does not see itself.
    const ZVHANDLE inner = ZVDOM_AddChildElement(target, "inner");
    ZVDOM_CloneElementTree(target, inner);
    // inner started without attributes, so it must show all 75 names in the order target has them.
    EXPECT_EQ(AttrNames(inner), names);
    EXPECT_EQ(ZVDOM_GetInt(inner, "k60"), -60);
    ZVDOM_CloseDoc(doc);
}

}  // namespace

// Material databases whose "Prioritaet" texts are built to break the lists: huge, negative
// and out-of-range numbers only order, never size a list, and each is reported once.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "framework/materials/mate_handler.h"
#include "tests/framework/materials/material_fixture.h"

namespace {

using List = std::vector<std::string>;

struct PriorityCase {
    const char* text;  // the "Prioritaet" of the object "X" beside "A" (0) and "B" (1)
    bool refused;
};

const PriorityCase kPriorities[] = {
    {"4000000000", true},
    {"9223372036854775807", true},
    {"9223372036854775808", true},  // beyond 64 bits: read as the largest
    {"99999999999999999999999", true},
    {"-9223372036854775808", true},
    {"-1", true},
    {"10000", true},
    {"9999", false},
    {"2", false},
    {"1", false},  // the slot of "B": listed after the ordered names
};

class MaterialPriorities : public ::testing::Test {
protected:
    std::string StandardPath() const { return folders.install() + "/material.dat"; }
    ZevFolders folders;
};

TEST_F(MaterialPriorities, HostilePrioritiesOnlyOrderTheLists) {
    for (const PriorityCase& c : kPriorities) {
        SCOPED_TRACE(c.text);
        MaterialDoc std(StandardPath());
        const ZVHANDLE n = std.Norm("Holz", "NH", "EC5");
        AddLevel(n, "Objekt", "A", 0);
        AddLevel(n, "Objekt", "B", 1);
        ZVDOM_SetString(AddLevel(n, "Objekt", "X"), "Prioritaet", c.text);
        // The same text on a category and a sub-category.
        ZVDOM_SetString(AddLevel(std.root(), "Kategorie", "Extra"), "Prioritaet", c.text);
        const ZVHANDLE category = ZVDOM_GetParentElement(ZVDOM_GetParentElement(n));
        ZVDOM_SetString(AddLevel(category, "Unterkategorie", "Extra"), "Prioritaet", c.text);
        std.Save();

        ScriptedBoxes boxes;
        CMateHandler h;
        List objects, categories, subCategories;
        const int count = h.GetObjects("Holz", "NH", "EC5", objects);
        h.GetObjects("Holz", "NH", "EC5", objects);  // reported once only
        h.GetCategories(categories);
        h.GetSubCategories("Holz", subCategories);
        EXPECT_EQ(count, static_cast<int>(objects.size()));
        const long long priority = c.refused ? -1 : std::stoll(c.text);
        EXPECT_EQ(h.GetMaterial("Holz", "NH", "EC5", "X").m_nPriority, priority);
        if (c.refused) {
            EXPECT_EQ(objects, (List{"A", "B", "X"}));
            EXPECT_EQ(categories, (List{"Holz", "Extra"}));
            EXPECT_EQ(subCategories, (List{"NH", "Extra"}));
            ASSERT_EQ(boxes.texts.size(), 3u);
            EXPECT_EQ(boxes.texts[0],
                      std::string("Die Materialdatenbank gibt \"X\" die Priorität \"") + c.text +
                          "\"; erlaubt sind ganze Zahlen von 0 bis 9999. Der Eintrag steht am "
                          "Ende der Liste.");
            EXPECT_NE(boxes.texts[1].find("\"Extra\""), std::string::npos);
            continue;
        }
        EXPECT_TRUE(boxes.texts.empty());
        const std::size_t slots = std::max<std::size_t>(2, static_cast<std::size_t>(priority) + 1);
        ASSERT_EQ(objects.size(), slots + (priority < 2 ? 1 : 0));
        EXPECT_EQ(objects[0], "A");
        EXPECT_EQ(objects[1], "B");
        EXPECT_EQ(objects.back(), "X");
        EXPECT_EQ(h.GetDefaultObjectIndex("Holz", "NH", "EC5"), 0);
        EXPECT_EQ(categories.back(), priority == 0 ? "Holz" : "Extra");
    }
}

TEST_F(MaterialPriorities, AHugePriorityTakenOverFromAPositionIsListedLast) {
    MaterialDoc std(StandardPath());
    AddLevel(std.Norm("Holz", "NH", "EC5"), "Objekt", "C24", 0);
    std.Save();
    const ZVHANDLE position = ZVDOM_CreateDoc(folders.root() + "/Pos 1.zvx");
    const ZVHANDLE carried = ZVDOM_AddChildElement(ZVDOM_GetRootElement(position), "objekt");
    ZVDOM_SetString(carried, "Name", "Eigen");
    ZVDOM_SetString(carried, "Prioritaet", "9223372036854775807");
    AddProperty(carried, "fmk", "30");

    ScriptedBoxes boxes(IDYES);
    CMateHandler h;
    h.TakeOverMaterial("Holz", "NH", "EC5", carried, FALSE);
    List objects;
    EXPECT_EQ(h.GetObjects("Holz", "NH", "EC5", objects), 2);
    EXPECT_EQ(objects, (List{"C24", "Eigen"}));
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "Eigen", "fmk"), "30");
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.back().find("\"Eigen\" die Priorität \"9223372036854775807\""), std::string::npos);
    ZVDOM_CloseDoc(position);
}

}  // namespace

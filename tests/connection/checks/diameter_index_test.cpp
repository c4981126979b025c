// A fastener group stores its diameter as an index into the diameter list its members and
// code give. The reading takes an index the list does not hold as the list's first entry, so
// every type check refuses such an index by its name before a fastener the user never chose
// is calculated: every group of every connection sample, the roof's details included.
#include <gtest/gtest.h>

#include <string>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/checks/message_rows.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace diameter_index_test {
namespace {

struct SGroupCase {
    const char* sample;
    const char* detail;  // the roof's detail element; null: the position's input
    const char* group;   // the group's element
    SPlausiTarget target;
    // a key of "anschluss" and its value that make the type use the group (null: none)
    const char* key = nullptr;
    const char* value = nullptr;
};

// The samples' groups with their diameter row: the fastener grid's diameter item, the rafter
// foot's on its cleat grid.
const SGroupCase kGroups[] = {
    {"examples/hanger_h1.zvx", nullptr, "Gruppe", {2, 3, 2, 1}},
    {"examples/lap_joint_h2.zvx", nullptr, "Gruppe", {2, 1, 2, 1}},
    {"examples/dowel_circle_h3.zvx", nullptr, "Gruppe", {2, 2, 2, 1}},
    {"examples/splice_plate_h4.zvx", nullptr, "Gruppe", {2, 2, 2, 1}},
    // a splice of two groups
    {"examples/splice_plate_h4.zvx", nullptr, "Gruppe1", {2, 2, 2, 1}, "Art", "4"},
    {"examples/slotted_plate_h5.zvx", nullptr, "Gruppe", {2, 2, 2, 1}},
    // a rigid joint of two groups
    {"examples/slotted_plate_h5.zvx", nullptr, "Gruppe1", {2, 2, 2, 1}, "System", "2"},
    {"examples/glued_rods_h10.zvx", nullptr, "Gruppe", {2, 0, 2, 1}},
    {"examples/roof_h8.zvx", "First_0", "GruppeFi", {2, 3, 2, 1}},
    {"examples/roof_h8.zvx", "Kehlb_0", "GruppeSp1", {3, 3, 2, 1}},
    {"examples/roof_h8.zvx", "Kehlb_0", "GruppeKb1", {3, 4, 2, 1}},
    {"examples/roof_h8.zvx", "Fuss_0", "GruppeFu", {5, 2, 22, 1}},
};

class DiameterIndex : public ShippedMaterials {
protected:
    // The sample's check with the group's "Durchm" set to `index` (empty: as stored); the
    // messages naming the group's diameter.
    CPlausiMessageList Refusals(const SGroupCase& c, const char* index) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(c.sample));
        EXPECT_NE(doc, 0);
        ZVHANDLE checked = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        if (c.detail != nullptr) checked = ZVDOM_FindFirstChild(checked, c.detail);
        const ZVHANDLE group = ZVDOM_FindFirstChild(checked, c.group);
        EXPECT_NE(group, 0);
        if (*index != '\0') ZVDOM_SetString(group, "Durchm", index);
        if (c.key != nullptr) ZVDOM_SetString(ZVDOM_FindFirstChild(checked, "anschluss"), c.key, c.value);
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(checked, checked, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        CPlausiMessageList naming;
        const std::string name = std::string("\"") + c.group + "/Durchm\" = ";
        for (const CPlausiMessages& m : messages)
            if (m.m_strText.find(name) != std::string::npos) naming.push_back(m);
        return naming;
    }
};

TEST_F(DiameterIndex, AnIndexBeyondTheGroupsListIsRefusedByItsName) {
    for (const SGroupCase& c : kGroups) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.group);
        // as stored, every sample's choice is an entry of its list
        EXPECT_TRUE(Refusals(c, "").empty()) << check_rows::Describe(Refusals(c, ""));
        // an index far beyond any list, within what the range table lets through
        const CPlausiMessageList refused = Refusals(c, "999");
        ASSERT_EQ(refused.size(), 1u) << check_rows::Describe(refused);
        const CPlausiMessages& m = refused.front();
        EXPECT_NE(m.m_strText.find(std::string("(\"") + c.group + "/Durchm\" = \"999\")"), std::string::npos)
            << m.m_strText;
        EXPECT_EQ(m.m_bError, 1);
        EXPECT_EQ(m.m_nPage, c.target.page);
        EXPECT_EQ(m.m_nGrid, c.target.grid);
        EXPECT_EQ(m.m_nItem, c.target.item);
        EXPECT_EQ(m.m_nColumn, c.target.column);
    }
}

// The ridge's boards are 4 cm thick and unpredrilled: of the EN 10230 nails only 2.5 x 60
// needs no more than 40 mm of timber (EN 1995-1-1 (8.19): 14 d = 35 mm; 3.1 mm gives 43.4 mm)
// and reaches far enough into the rafter (8 d = 20 mm; 40 + 20 ≤ 60 mm). The list holds one
// entry: index 0 is the choice, 1 already lies beyond it.
TEST_F(DiameterIndex, TheRidgesListHoldsOneNail) {
    const SGroupCase& ridge = kGroups[8];
    ASSERT_STREQ(ridge.group, "GruppeFi");
    EXPECT_TRUE(Refusals(ridge, "0").empty());
    EXPECT_EQ(Refusals(ridge, "1").size(), 1u);
    EXPECT_EQ(Refusals(ridge, "3").size(), 1u);
}

}  // namespace
}  // namespace diameter_index_test

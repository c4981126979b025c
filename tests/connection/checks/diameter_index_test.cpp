// A fastener group stores its choice of fastener as three indexes: its kind ("Typ") into the
// kinds its code allows, its type ("Art") into the kind's types and its diameter ("Durchm")
// into the diameters its type, members and code give. The reading takes an index a list does
// not hold as the list's first entry, so every type check refuses such an index by its name
// before a fastener the user never chose is calculated: every group of every connection
// sample, the roof's details and the screws of a reinforcement included.
#include <gtest/gtest.h>

#include <string>

#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_tables.h"
#include "tests/connection/checks/message_rows.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace diameter_index_test {
namespace {

// The rows of a group's choice in its grid: kind, type, diameter.
struct SChoiceRows {
    int kind, type, diameter;
};
constexpr SChoiceRows kFastenerGrid{0, 1, 2};

struct SGroupCase {
    const char* sample;
    const char* detail;  // the roof's detail element; null: the position's input
    const char* group;   // the group's element
    int page, grid;
    SChoiceRows items = kFastenerGrid;
    // a key of "anschluss" and its value that make the type use the group (null: none)
    const char* key = nullptr;
    const char* value = nullptr;
    // the record of the input that holds the group as its reinforcing screws (null: the input)
    const char* holder = nullptr;
};

// The samples' groups with their choice rows: the fastener grid's, the rafter foot's on its
// cleat grid.
const SGroupCase kGroups[] = {
    {"examples/hanger_h1.zvx", nullptr, "Gruppe", 2, 3},
    {"examples/lap_joint_h2.zvx", nullptr, "Gruppe", 2, 1},
    {"examples/dowel_circle_h3.zvx", nullptr, "Gruppe", 2, 2},
    {"examples/splice_plate_h4.zvx", nullptr, "Gruppe", 2, 2},
    // a splice of two groups
    {"examples/splice_plate_h4.zvx", nullptr, "Gruppe1", 2, 2, kFastenerGrid, "Art", "4"},
    {"examples/slotted_plate_h5.zvx", nullptr, "Gruppe", 2, 2},
    // a rigid joint of two groups
    {"examples/slotted_plate_h5.zvx", nullptr, "Gruppe1", 2, 2, kFastenerGrid, "System", "2"},
    {"examples/glued_rods_h10.zvx", nullptr, "Gruppe", 2, 0},
    {"examples/roof_h8.zvx", "First_0", "GruppeFi", 2, 3},
    {"examples/roof_h8.zvx", "Kehlb_0", "GruppeSp1", 3, 3},
    {"examples/roof_h8.zvx", "Kehlb_0", "GruppeKb1", 3, 4},
    {"examples/roof_h8.zvx", "Fuss_0", "GruppeFu", 5, 2, {23, 24, 22}},
    // the screws reinforcing the lap's end against tension across the grain
    {"examples/lap_joint_h2.zvx", nullptr, "Gruppe", 2, 3, kFastenerGrid, nullptr, nullptr, "Verstaerkung"},
    // the screws reinforcing a beam support's notch
    {"examples/beam_support_notch_h7.zvx", nullptr, "Gruppe", 2, 9, kFastenerGrid, nullptr, nullptr,
     "Ausklinkung"},
};

// The name a message gives the group's key: the words its type's pages give it ("…_h1.zvx" a
// sample of "H1"), else its path.
std::string FieldName(const SGroupCase& c, const char* key) {
    const std::string path =
        std::string(c.holder != nullptr ? std::string(c.holder) + "/" : "") + c.group + "/" + key;
    const std::string sample = c.sample;
    const std::size_t from = sample.rfind("_h") + 1;
    std::string type = sample.substr(from, sample.rfind('.') - from);
    type[0] = 'H';
    return ::FieldName(type, path);
}

// Bolts inside a reinforcement record, as its grid stores them: the first kind of the
// reinforcement's kinds, its one type, the first diameter.
void MakeReinforcingScrews(ZVHANDLE holder) {
    ZVDOM_SetString(holder, "brac", "1");
    ZVDOM_SetString(holder, "out", "0");
    ZVDOM_SetString(holder, "version", "1");
    if (ZVDOM_FindFirstChild(holder, "Gruppe") != 0) return;
    const ZVHANDLE group = ZVDOM_AddChildElement(holder, "Gruppe");
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"Version", "1"},
                                     {"Typ", "0"},
                                     {"Art", "0"},
                                     {"Durchm", "0"},
                                     {"AnzF", "2"},
                                     {"AnzS", "1"}})
        ZVDOM_SetString(group, key, value);
}

class DiameterIndex : public ShippedMaterials {
protected:
    // The sample's check with the group's `key` set to `index` (empty: as stored); the
    // messages naming that key of the group.
    CPlausiMessageList Refusals(const SGroupCase& c, const char* index, const char* key = "Durchm") {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(c.sample));
        EXPECT_NE(doc, 0);
        ZVHANDLE checked = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        if (c.detail != nullptr) checked = ZVDOM_FindFirstChild(checked, c.detail);
        ZVHANDLE parent = checked;
        if (c.holder != nullptr) {
            parent = ZVDOM_FindFirstChild(checked, c.holder);
            MakeReinforcingScrews(parent);
        }
        const ZVHANDLE group = ZVDOM_FindFirstChild(parent, c.group);
        EXPECT_NE(group, 0);
        if (*index != '\0') ZVDOM_SetString(group, key, index);
        if (c.key != nullptr) ZVDOM_SetString(ZVDOM_FindFirstChild(checked, "anschluss"), c.key, c.value);
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(checked, checked, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        CPlausiMessageList naming;
        const std::string name = "\"" + FieldName(c, key) + "\" = ";
        for (const CPlausiMessages& m : messages)
            if (m.m_strText.find(name) != std::string::npos) naming.push_back(m);
        return naming;
    }
};

TEST_F(DiameterIndex, AnIndexBeyondTheGroupsListIsRefusedByItsName) {
    // each of the three choices at its row; the kind and the type as the pages call them
    const struct {
        const char* key;
        int SChoiceRows::*item;
        const char* words;
    } choices[] = {{"Typ", &SChoiceRows::kind, "Der gespeicherte Typ der Verbindungsmittel"},
                   {"Art", &SChoiceRows::type, "Die gespeicherte Art der Verbindungsmittel"},
                   {"Durchm", &SChoiceRows::diameter, "Der gespeicherte Durchmesser der Verbindungsmittel"}};
    for (const SGroupCase& c : kGroups) {
        // as stored, every sample's choice is an entry of its lists
        for (const auto& choice : choices) {
            SCOPED_TRACE(std::string(c.sample) + " " + FieldName(c, choice.key));
            EXPECT_TRUE(Refusals(c, "", choice.key).empty())
                << check_rows::Describe(Refusals(c, "", choice.key));
            // an index far beyond any list, within what the range table lets through
            const CPlausiMessageList refused = Refusals(c, "999", choice.key);
            EXPECT_EQ(refused.size(), 1u) << check_rows::Describe(refused);
            if (refused.size() != 1) continue;
            const CPlausiMessages& m = refused.front();
            EXPECT_EQ(m.m_strText.rfind(choice.words, 0), 0u) << m.m_strText;
            EXPECT_NE(m.m_strText.find("(\"" + FieldName(c, choice.key) + "\" = \"999\")"), std::string::npos)
                << m.m_strText;
            EXPECT_EQ(m.m_bError, 1);
            EXPECT_EQ(m.m_nPage, c.page);
            EXPECT_EQ(m.m_nGrid, c.grid);
            EXPECT_EQ(m.m_nItem, c.items.*choice.item);
            EXPECT_EQ(m.m_nColumn, 1);
        }
    }
}

// A group of an older record stored its kind as an index into one combined list, which the
// reading converts by the entry's name: its "Typ" is no index into the kinds.
TEST_F(DiameterIndex, AnOlderGroupsKindIsNotTakenForAnIndexOfTheKinds) {
    const SGroupCase& hanger = kGroups[0];
    const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(hanger.sample));
    ASSERT_NE(doc, 0);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const ZVHANDLE group = ZVDOM_FindFirstChild(input, "Gruppe");
    ZVDOM_SetString(group, "Version", "0");
    ZVDOM_SetString(group, "Art", "999");
    CPlausiMessageList messages;
    CAnschlussPlausi check;
    check.Check(input, input, &messages, TRUE);
    ZVDOM_CloseDoc(doc);
    for (const CPlausiMessages& m : messages)
        EXPECT_EQ(m.m_strText.find("Gruppe/Art"), std::string::npos) << m.m_strText;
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

// The roof as a whole, as its calculation checks it: every detail's stored choice, named by the
// detail, and nothing of what the pages check on each detail whole.
TEST_F(DiameterIndex, TheWholeRoofNamesEachDetailsChoiceBeyondItsList) {
    const struct {
        const char* detail;
        const char* group;
        const char* key;
        const char* named;
        const char* field;  // the group's grid and row, the foot's cleat group by its path
    } cases[] = {
        {"First_0", "GruppeFi", "Durchm", "Firstpunkt (First_0): Der gespeicherte Durchmesser",
         "Verbindungsmittel, Durchmesser"},
        {"First_0", "GruppeFi", "Typ", "Firstpunkt (First_0): Der gespeicherte Typ",
         "Verbindungsmittel, Typ"},
        {"Kehlb_0", "GruppeKb1", "Art", "Kehlbalkenanschluss (Kehlb_0): Die gespeicherte Art",
         "Verbindungsmittel am Kehlbalken, Art"},
        {"Fuss_0", "GruppeFu", "Durchm", "Fußpunkt (Fuss_0): Der gespeicherte Durchmesser",
         "GruppeFu/Durchm"},
    };
    const auto check = [](const char* detail, const char* group, const char* key, const char* value) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/roof_h8.zvx"));
        EXPECT_NE(doc, 0);
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        if (detail != nullptr)
            ZVDOM_SetString(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, detail), group), key, value);
        CPlausiMessageList messages;
        CAnschlussPlausi plausi;
        plausi.Check(input, input, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        return messages;
    };
    // as stored, the roof calculates
    EXPECT_TRUE(check(nullptr, nullptr, nullptr, nullptr).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.detail) + "/" + c.group + "/" + c.key);
        const CPlausiMessageList messages = check(c.detail, c.group, c.key, "7");
        ASSERT_EQ(messages.size(), 1u) << check_rows::Describe(messages);
        EXPECT_EQ(messages.front().m_strText.rfind(c.named, 0), 0u) << messages.front().m_strText;
        EXPECT_NE(messages.front().m_strText.find("(\"" + std::string(c.field) + "\" = \"7\")"),
                  std::string::npos)
            << messages.front().m_strText;
        EXPECT_EQ(messages.front().m_bError, 1);
    }
}

}  // namespace
}  // namespace diameter_index_test

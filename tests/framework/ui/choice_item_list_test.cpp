#include "framework/ui/choice_item_list.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"

namespace {

using Ints = std::vector<int>;
using Doubles = std::vector<double>;
using Texts = std::vector<std::string>;

// Steel grades with ids and strengths that differ from their positions.
CChoiceItemList SteelGrades() {
    CChoiceItemList list;
    list.Add(235, 23.5, "S235");
    list.Add(275, 27.5, "S275");
    list.Add(355, 35.5, "S355");
    return list;
}

void ExpectItems(const CChoiceItemList& list, const Ints& options, const Ints& ids, const Doubles& values,
                 const Texts& texts) {
    EXPECT_EQ(list.GetCount(), static_cast<int>(texts.size()));
    EXPECT_EQ(list.GetOptions(), options);
    EXPECT_EQ(list.GetIds(), ids);
    EXPECT_EQ(list.GetValues(), values);
    EXPECT_EQ(list.GetTexts(), texts);
}

TEST(ChoiceItemList, EachAddFillsWhatItIsNotGivenWithThePosition) {
    struct Case {
        const char* name;
        std::function<void(CChoiceItemList&)> add;
        int option, id;
        double value;
    };
    // Two items come first, so the new item's position is 2.
    const Case cases[] = {
        {"option, id, value, text", [](CChoiceItemList& l) { l.Add(7, 40, 4.5, "neu"); }, 7, 40, 4.5},
        {"id, value, text", [](CChoiceItemList& l) { l.Add(40, 4.5, "neu"); }, 2, 40, 4.5},
        {"id, text", [](CChoiceItemList& l) { l.Add(40, "neu"); }, 2, 40, 2.0},
        {"value, text", [](CChoiceItemList& l) { l.Add(4.5, "neu"); }, 2, 2, 4.5},
        {"text", [](CChoiceItemList& l) { l.Add("neu"); }, 2, 2, 2.0},
        {"strings", [](CChoiceItemList& l) { l.AddStrings({"neu"}); }, 2, 2, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CChoiceItemList list;
        list.Add(10, 1.5, "a");
        list.Add(11, 2.5, "b");
        c.add(list);
        ExpectItems(list, {0, 1, c.option}, {10, 11, c.id}, {1.5, 2.5, c.value}, {"a", "b", "neu"});
    }
}

TEST(ChoiceItemList, AddStringsNumbersEachStringInTurn) {
    CChoiceItemList list;
    list.Add(99, "erste");
    list.AddStrings({"x", "y", "z"});
    ExpectItems(list, {0, 1, 2, 3}, {99, 1, 2, 3}, {0.0, 1.0, 2.0, 3.0}, {"erste", "x", "y", "z"});
    Texts texts{"old", "entries"};
    list.GetTexts(texts);
    EXPECT_EQ(texts, (Texts{"erste", "x", "y", "z"}));
}

TEST(ChoiceItemList, RemoveRenumbersTheOptions) {
    CChoiceItemList list;
    for (const char* text : {"a", "b", "c"}) list.Add(text);
    ExpectItems(list, {0, 1, 2}, {0, 1, 2}, {0.0, 1.0, 2.0}, {"a", "b", "c"});
    EXPECT_EQ(list.Remove(1), 2);
    ExpectItems(list, {0, 1}, {0, 2}, {0.0, 2.0}, {"a", "c"});
}

TEST(ChoiceItemList, RemoveTakesTheItemOfTheIdWhateverItsOption) {
    CChoiceItemList list;
    list.Add(5, 100, 1.0, "a");
    list.Add(0, 200, 2.0, "b");
    list.Add(9, 300, 3.0, "c");
    EXPECT_EQ(list.Remove(300), 2);
    ExpectItems(list, {0, 1}, {100, 200}, {1.0, 2.0}, {"a", "b"});
}

TEST(ChoiceItemList, RemoveOfAnUnknownIdRemovesNothing) {
    CChoiceItemList list = SteelGrades();
    EXPECT_EQ(list.Remove(999), 3);
    ExpectItems(list, {0, 1, 2}, {235, 275, 355}, {23.5, 27.5, 35.5}, {"S235", "S275", "S355"});
    CChoiceItemList empty;
    EXPECT_EQ(empty.Remove(0), 0);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(ChoiceItemList, LooksUpOptionsByIdValueAndText) {
    CChoiceItemList list = SteelGrades();
    list.Add(275, 99.0, "S275");  // a second item of equal id and text: the first one counts
    const double justAbove = std::nextafter(27.5, 100.0);
    struct Case {
        const char* name;
        int got;
        int expected;
    };
    const Case cases[] = {
        {"id", list.OptionOfId(355, -1), 2},
        {"repeated id", list.OptionOfId(275, -1), 1},
        {"unknown id", list.OptionOfId(1, 7), 7},
        {"value", list.OptionOfValue(27.5, -1), 1},
        {"unknown value", list.OptionOfValue(2.5, 7), 7},
        {"value off by the last bit", list.OptionOfValue(justAbove, 7), 7},
        {"text", list.OptionOfText("S355", -1), 2},
        {"repeated text", list.OptionOfText("S275", -1), 1},
        {"text in other case", list.OptionOfText("s355", 7), 7},
        {"id of text", list.IdOfText("S355", -1), 355},
        {"id of unknown text", list.IdOfText("S460", 99), 99},
        {"id of option", list.IdOfOption(3, -1), 275},
        {"id of unknown option", list.IdOfOption(4, -1), -1},
        {"position of option", list.FindOption(2), 2},
        {"position of unknown option", list.FindOption(-1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(list.ValueOfOption(3, -1.0), 99.0);
    EXPECT_EQ(list.ValueOfOption(8, -1.0), -1.0);
    EXPECT_EQ(list.TextOfOption(0, "-"), "S235");
    EXPECT_EQ(list.TextOfOption(-1, "-"), "-");
}

TEST(ChoiceItemList, OptionLookupsGoThroughTheOptionIndexNotThePosition) {
    CChoiceItemList list;
    list.Add(4, 40, 0.4, "vier");
    list.Add(1, 10, 0.1, "eins");
    EXPECT_EQ(list.FindOption(1), 1);
    EXPECT_EQ(list.OptionOfId(40, -1), 4);
    EXPECT_EQ(list.IdOfOption(1, -1), 10);
    EXPECT_EQ(list.ValueOfOption(4, -1.0), 0.4);
    EXPECT_EQ(list.TextOfOption(0, "keine"), "keine");
}

TEST(ChoiceItemList, AnEmptyListAnswersTheDefaults) {
    const CChoiceItemList list;
    EXPECT_EQ(list.IdOfOption(0, 12), 12);
    EXPECT_EQ(list.ValueOfOption(0, 1.25), 1.25);
    EXPECT_EQ(list.TextOfOption(0, "leer"), "leer");
    EXPECT_EQ(list.OptionOfText("", 3), 3);
    EXPECT_EQ(list.FindOption(0), -1);
}

TEST(ChoiceItemList, SetSubListFillsTheGapWithEmptyLists) {
    CChoiceItemList list;
    for (const char* text : {"a", "b", "c", "d"}) list.Add(text);
    CChoiceItemList dependent;
    dependent.AddStrings({"x", "y"});
    list.SetSubList(3, dependent);
    ASSERT_EQ(list.GetSubLists().size(), 4u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(list.GetSubLists()[k].GetCount(), 0) << k;
    EXPECT_EQ(list.GetSubList(3).GetTexts(), (Texts{"x", "y"}));
    // The list keeps its own copy.
    dependent.Add("z");
    EXPECT_EQ(list.GetSubList(3).GetCount(), 2);
    // Setting a lower entry keeps the others.
    list.SetSubList(1, dependent);
    EXPECT_EQ(list.GetSubLists().size(), 4u);
    EXPECT_EQ(list.GetSubList(1).GetCount(), 3);
    EXPECT_EQ(list.GetSubList(3).GetCount(), 2);
}

TEST(ChoiceItemList, SubListsAreKeptByOptionIndex) {
    CChoiceItemList list = SteelGrades();
    CChoiceItemList bolts;
    bolts.AddStrings({"M12", "M16"});
    list.SetSubList(355, bolts);
    EXPECT_EQ(list.GetSubLists().size(), 3u);
    EXPECT_EQ(list.GetSubList(355).GetTexts(), (Texts{"M12", "M16"}));
    EXPECT_EQ(list.GetSubList(275).GetCount(), 0);
    CChoiceItemList shorter;
    shorter.Add("nur");
    EXPECT_EQ(shorter.GetSubList(0).GetCount(), 0);  // no entry at all
}

TEST(ChoiceItemList, CopiesOwnSubListsDeeplyAndLinkedListsAsPointers) {
    CChoiceItemList list = SteelGrades();
    CChoiceItemList owned;
    owned.Add("eigen");
    CChoiceItemList linked;
    linked.Add("fremd");
    list.SetSubList(275, owned);
    list.SetLinkedList(275, &linked);

    CChoiceItemList copy = list;
    owned.Add("zwei");
    list.SetSubList(275, owned);
    EXPECT_EQ(copy.GetSubList(275).GetTexts(), Texts{"eigen"});
    EXPECT_EQ(list.GetSubList(275).GetCount(), 2);
    EXPECT_EQ(copy.GetLinkedList(275), &linked);
    EXPECT_EQ(copy.GetTexts(), list.GetTexts());
}

TEST(ChoiceItemList, LinkedListsAreNullWhereNoneIsLinked) {
    CChoiceItemList list = SteelGrades();
    CChoiceItemList linked;
    EXPECT_EQ(list.GetLinkedList(355), nullptr);
    list.SetLinkedList(355, &linked);
    ASSERT_EQ(list.GetLinkedLists().size(), 3u);
    EXPECT_EQ(list.GetLinkedLists()[0], nullptr);
    EXPECT_EQ(list.GetLinkedLists()[1], nullptr);
    EXPECT_EQ(list.GetLinkedList(355), &linked);
    EXPECT_EQ(list.GetLinkedList(275), nullptr);
    list.SetLinkedList(355, nullptr);
    EXPECT_EQ(list.GetLinkedList(355), nullptr);
}

TEST(ChoiceItemList, ClearEmptiesItemsAndDependentLists) {
    CChoiceItemList list = SteelGrades();
    CChoiceItemList other;
    other.Add("x");
    list.SetSubList(355, other);
    list.SetLinkedList(355, &other);
    list.Clear();
    ExpectItems(list, {}, {}, {}, {});
    EXPECT_TRUE(list.GetSubLists().empty());
    EXPECT_TRUE(list.GetLinkedLists().empty());
    EXPECT_EQ(list.GetLinkedList(355), nullptr);
}

TEST(ChoiceItemList, FillComboBoxReplacesTheEntriesAndSelects) {
    CUiDriver driver;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "Stahl", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    const CChoiceItemList list = SteelGrades();
    struct Case {
        int sel;
        int expectedSel;
    };
    for (const Case& c : {Case{1, 1}, Case{-1, -1}, Case{0, 0}}) {
        SCOPED_TRACE(c.sel);
        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{5, 5, 100, 80}, &parent, 200));
        combo.AddString("alt");
        combo.SetCurSel(0);
        list.FillComboBox(&combo, c.sel);
        Texts shown;
        for (int i = 0; i < combo.GetCount(); ++i) {
            std::string text;
            combo.GetLBText(i, text);
            shown.push_back(text);
        }
        EXPECT_EQ(shown, list.GetTexts());
        EXPECT_EQ(combo.GetCurSel(), c.expectedSel);
    }
    list.FillComboBox(nullptr, 0);
    EXPECT_EQ(list.GetCount(), 3);
}

}  // namespace

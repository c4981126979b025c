#include "framework/ui/dialogs/dialog_rows.h"

#include <gtest/gtest.h>

#include "platform/ui/styles.h"

namespace {

bool Overlap(const DlgItemTemplate& a, const DlgItemTemplate& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool Inside(const DlgItemTemplate& inner, const DlgItemTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool IsGroup(const DlgItemTemplate& item) {
    return (item.style & 0xF) == BS_GROUPBOX && item.className == "Button";
}

DialogTemplate Sample() {
    CDialogRows rows(160);
    rows.Group("Vorschrift")
        .Row({RadioItem(11, "A", true)})
        .Row({RadioItem(12, "B", false, 60), ComboItem(13)})
        .EndGroup()
        .Labelled("Breite", EditItem(14))
        .NextColumn()
        .Group("Ausgabe")
        .Row({ButtonItem(15, "Numerisch", 70), ButtonItem(16, "Grafisch", 70)})
        .EndGroup();
    return rows.Page(500);
}

TEST(DialogRows, KeepsIdsTextsAndOrder) {
    const DialogTemplate t = Sample();
    EXPECT_EQ(t.id, 500);
    std::vector<int> ids;
    for (const DlgItemTemplate& item : t.items)
        if (item.id > 0) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(t.items[1].text, "A");
    EXPECT_TRUE(t.items[1].style & WS_GROUP);
    EXPECT_EQ(t.items[3].className, "ComboBox");
}

TEST(DialogRows, ControlsNeitherOverlapNorLeaveTheirGroupOrThePage) {
    const DialogTemplate t = Sample();
    for (std::size_t i = 0; i < t.items.size(); ++i) {
        const DlgItemTemplate& a = t.items[i];
        SCOPED_TRACE(a.text + " " + std::to_string(a.id));
        EXPECT_GT(a.cx, 0);
        EXPECT_GT(a.cy, 0);
        EXPECT_LE(a.x + a.cx, t.cx);
        EXPECT_LE(a.y + a.cy, t.cy);
        for (std::size_t j = i + 1; j < t.items.size(); ++j) {
            const DlgItemTemplate& b = t.items[j];
            if (IsGroup(a) || IsGroup(b)) continue;
            EXPECT_FALSE(Overlap(a, b)) << b.text << " " << b.id;
        }
    }
    // the first group holds the radios and the list, not the labelled row below it
    const DlgItemTemplate& group = t.items[0];
    ASSERT_TRUE(IsGroup(group));
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(Inside(t.items[i], group)) << i;
    EXPECT_FALSE(Inside(t.items[5], group));
}

TEST(DialogRows, NextColumnStartsRightOfTheWidestSoFar) {
    const DialogTemplate t = Sample();
    short rightOfFirst = 0;
    for (std::size_t i = 0; i < 6; ++i)
        rightOfFirst = std::max<short>(rightOfFirst, static_cast<short>(t.items[i].x + t.items[i].cx));
    for (std::size_t i = 6; i < t.items.size(); ++i) EXPECT_GT(t.items[i].x, rightOfFirst) << t.items[i].text;
}

}  // namespace

// The results pages of the lap joint and splice plate: a glued-in fastener group cannot be
// written as a slotted plate position, so its button is off.
#include <string>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/b_ergs_h2.h"
#include "modules/kesbran/pages/l_ergs_h4.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/lasche.h"
#include "tests/connection/design/design_fixture.h"

namespace joint_results {
namespace {

class CLapResults : public CBErgs {
public:
    using CBErgs::SecondLinkAllowed;
};
class CSpliceResults : public CLErgs {
public:
    using CLErgs::SecondLinkAllowed;
};

// Chooses the kind by its name in the group's list; false when the list has none of it.
bool ChooseKind(CVerbind& group, const std::string& kind) {
    for (std::size_t i = 0; i < group.m_Kinds.size(); ++i)
        if (group.m_Kinds[i] == kind) {
            group.m_nKind = static_cast<int>(i);
            group.FillTypeList(false);
            group.m_nType = 0;
            return true;
        }
    return false;
}

using JointResultsTest = ShippedMaterials;

TEST_F(JointResultsTest, AGluedInGroupCannotBeWrittenAsASlottedPlate) {
    CBlatt lap;
    lap.m_group.FillKindList(20);
    CLapResults page;
    page.SetTypeObject(&lap);
    EXPECT_TRUE(page.SecondLinkAllowed());
    ASSERT_TRUE(ChooseKind(lap.m_group, "Eingeklebte Verbindungsmittel"));
    ASSERT_TRUE(lap.m_group.IsGluedIn());
    EXPECT_FALSE(page.SecondLinkAllowed());

    CLasche splice;
    CSpliceResults splicePage;
    splicePage.SetTypeObject(&splice);
    EXPECT_TRUE(splicePage.SecondLinkAllowed());
    // either group glued in: the second is the rigid group of a hinge
    splice.m_groups[1].FillKindList(20);
    ASSERT_TRUE(ChooseKind(splice.m_groups[1], "Eingeklebte Verbindungsmittel"));
    EXPECT_FALSE(splicePage.SecondLinkAllowed());
}

}  // namespace
}  // namespace joint_results

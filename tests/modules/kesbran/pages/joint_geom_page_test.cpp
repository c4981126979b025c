// The pages of the slotted plate and the splice plate in the dialog the host makes: a pick in
// the preview puts the focus into the grid the picked element stands for (choosing a hinge's
// group first), and rows across the grain that no longer fit are shown cut in the fastener
// grid.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "framework/position/call_interface.h"
#include "modules/kesbran/pages/b_geom_h2.h"
#include "modules/kesbran/pages/l_geom_h4.h"
#include "modules/kesbran/pages/s_geom_h5.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace zarn_dlg_joints {
namespace {

// The dialog and preview made as the host makes them, on a copy of a sample.
class JointPages : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {
protected:
    void Open(const char* sample) {
        document = HostDialogFixture::Open(sample);
        SetData(document);
    }
    // The sample's geometry page shown ("Geometrie"), null without one.
    template <class Page>
    Page* GeometryPage(const char* sample) {
        Open(sample);
        if (!ui.SelectTab(m_dialog->Tabs(), 2)) return nullptr;
        return Find<Page>();
    }
    template <class Page>
    Page* Find() {
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (auto* page = dynamic_cast<Page*>(m_dialog->Page(slot))) return page;
        return nullptr;
    }

    ZVHANDLE document = 0;
    CUiDriver ui;
    CGridDriver cells{ui};
};

TEST_F(JointPages, APickInAHingedVerificationChoosesTheGroupAndItsSpacing) {
    Open("slotted_plate_h5.zvx");
    CSchlitz& slotted = m_dialog->m_data.m_SlottedPlate;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));  // "Geometrie"
    CSGeom* page = Find<CSGeom>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsShown());
    slotted.Nachweis = true;
    slotted.System = 2;
    slotted.SelectedGroup = 0;
    page->UpdateData(FALSE);

    slotted.OnGraphicPick(17);
    EXPECT_EQ(slotted.SelectedGroup, 1);
    // the fastener grid shows group 1 and the spacing grid its row of item 0
    const int choice = page->m_fasteners.RowOf(CVerbBasisGrid::kRowGroupChoice);
    ASSERT_GE(choice, 0);
    EXPECT_EQ(page->m_fasteners.GetChoiceIndex(choice, 1), 1);
    EXPECT_EQ(page->m_spacings.Group(), &slotted.m_groups[1]);
    EXPECT_EQ(page->m_spacings.GetFocusRow(), CAbstaende2::RowOfItem(CAbstaende2::kItemAup));

    // 22 is the same spacing of the hinged group 0
    slotted.OnGraphicPick(22);
    EXPECT_EQ(slotted.SelectedGroup, 0);
    EXPECT_EQ(page->m_spacings.Group(), &slotted.m_groups[0]);

    // designing the spacings: nothing to go to, nothing changes
    slotted.Nachweis = false;
    slotted.BemAuf = 0;
    slotted.OnGraphicPick(17);
    EXPECT_EQ(slotted.SelectedGroup, 0);
    // a member's size
    slotted.OnGraphicPick(6);
    EXPECT_EQ(page->m_timber.GetFocusRow(), page->m_timber.RowOfItem(6));
}

TEST_F(JointPages, RowsAcrossThatNoLongerFitAreShownCutInTheFastenerGrid) {
    Open("splice_plate_h4.zvx");
    CLasche& splice = m_dialog->m_data.m_SplicePlate;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CLGeom* page = Find<CLGeom>();
    ASSERT_NE(page, nullptr);
    CVerbind& g = splice.m_groups[static_cast<std::size_t>(splice.SelectedGroup)];
    g.AnzS = 12;
    g.UpdateCount();
    page->UpdateData(FALSE);
    ui.OnMessageBox("Die gewählte Anzahl", IDOK);
    // the edge distance at its minimum spreads twelve rows closer than their minimum
    ASSERT_TRUE(cells.TypeIntoCell(page->m_spacings, CAbstaende2::RowOfItem(CAbstaende2::kItemArs), 1,
                                   std::to_string(g.min_ars.GetValue())));
    const int fits = g.GetMaxRowsInWidth(page->m_spacings.AvailableWidth());
    ASSERT_LT(fits, 12);
    EXPECT_EQ(g.AnzS, fits);
    const int across = page->m_fasteners.RowOf(CVerbBasisGrid::kRowAcross);
    ASSERT_GE(across, 0);
    EXPECT_EQ(page->m_fasteners.GetInt(across, 1), fits);
    // saved with the page
    ASSERT_EQ(Call("GetData", {{"CWnd*", Pointer(m_dialog)}, {"int", document}}), 1);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input"),
                                                "Gruppe"),
                           "AnzS"),
              fits);
}

// A material chosen for the beam or the plates reaches both groups, the second also while the
// joint has one group: the plates are each group's first member, the beam its second.
TEST_F(JointPages, AChosenMaterialReachesEachGroupsMemberOfIt) {
    CLGeom* page = GeometryPage<CLGeom>("splice_plate_h4.zvx");
    ASSERT_NE(page, nullptr);
    CLasche& splice = m_dialog->m_data.m_SplicePlate;
    for (CGeomBasisGrid* grid : {&page->m_beam, &page->m_plate}) {
        const int row = grid->RowOfItem(CGeomBasisGrid::kItemMaterial);
        ASSERT_GE(row, 0);
        const std::vector<std::string>& options = grid->MaterialOptions();
        ASSERT_GE(options.size(), 3u);
        const CBauteil* member = grid->BoundMember();
        ASSERT_NE(member, nullptr);
        // an entry that neither member holds
        std::size_t pick = 0;
        while (pick < options.size() && (options[pick] == " " || options[pick] == splice.balken.Mat ||
                                         options[pick] == splice.lasche.Mat))
            ++pick;
        ASSERT_LT(pick, options.size());
        ASSERT_TRUE(cells.ChooseCellOption(*grid, row, 1, static_cast<int>(pick)));
        EXPECT_EQ(member->Mat, options[pick]);
        for (const CVerbind& g : splice.m_groups) {
            EXPECT_EQ(g.m_strMaterialName1, splice.lasche.Mat);
            EXPECT_EQ(g.m_strMaterialName2, splice.balken.Mat);
        }
    }
}

// The lap joint's member is both members of its group: a material chosen reaches both.
TEST_F(JointPages, AChosenMaterialIsBothMembersOfTheLapJointsGroup) {
    CBGeom* page = GeometryPage<CBGeom>("lap_joint_h2.zvx");
    ASSERT_NE(page, nullptr);
    CBlatt& lap = m_dialog->m_data.m_LapJoint;
    const int row = page->m_member.RowOfItem(CGeomBasisGrid::kItemMaterial);
    ASSERT_GE(row, 0);
    const std::vector<std::string>& options = page->m_member.MaterialOptions();
    const auto other = std::find_if(options.begin(), options.end(),
                                    [&lap](const std::string& o) { return o != " " && o != lap.balken.Mat; });
    ASSERT_NE(other, options.end());
    const std::string chosen = *other;
    ASSERT_TRUE(cells.ChooseCellOption(page->m_member, row, 1, static_cast<int>(other - options.begin())));
    EXPECT_EQ(lap.balken.Mat, chosen);
    EXPECT_EQ(lap.m_group.m_strMaterialName1, chosen);
    EXPECT_EQ(lap.m_group.m_strMaterialName2, chosen);
}

// Selecting a cell of the timber's grid draws the joint's member view, of the plate's grid the
// plate's view.
TEST_F(JointPages, ASelectedCellChoosesTheSlottedPlatesView) {
    CSGeom* page = GeometryPage<CSGeom>("slotted_plate_h5.zvx");
    ASSERT_NE(page, nullptr);
    const CSchlitz& slotted = m_dialog->m_data.m_SlottedPlate;
    const int plateWidth = page->m_plate.RowOfItem(CGeomBasisGrid::kItemWidth);
    const int timberWidth = page->m_timber.RowOfItem(CGeomBasisGrid::kItemWidth);
    ASSERT_GE(plateWidth, 0);
    ASSERT_GE(timberWidth, 0);
    cells.ClickCell(page->m_plate, plateWidth, 1);
    EXPECT_FALSE(slotted.MemberViewActive);
    cells.ClickCell(page->m_timber, timberWidth, 1);
    EXPECT_TRUE(slotted.MemberViewActive);
    cells.ClickCell(page->m_plate, plateWidth, 1);
    EXPECT_FALSE(slotted.MemberViewActive);
}

}  // namespace
}  // namespace zarn_dlg_joints

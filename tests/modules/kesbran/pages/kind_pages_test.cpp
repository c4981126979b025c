// The pages of the step joint, the beam support, the column foot and the glued-in rods in the
// connection library's dialog as a user works them: tabs, lists, buttons, tree items and the
// grids' rows, with the samples.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/case_list_results_page.h"
#include "modules/kesbran/pages/k_ergs_h10.h"
#include "modules/kesbran/pages/p_geom_h9.h"
#include "modules/kesbran/pages/v_geom_h6.h"
#include "modules/kesbran/pages/z_geom_h7.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace kind_pages {
namespace {

// The dialog and the preview made by the interface as the host makes them, with a sample.
class KindPages : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {
protected:
    void Open(const std::string& example) {
        document = HostDialogFixture::Open(example);
        SetData(document);
    }
    void Tab(const char* title) {
        for (int i = 0; i < m_dialog->Tabs().GetItemCount(); ++i)
            if (m_dialog->Tabs().GetItemText(i) == title) {
                ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), i));
                return;
            }
        FAIL() << "no tab " << title;
    }
    // The page of the dialog of that class that is shown now.
    template <class Page>
    Page* Shown() {
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (auto* page = dynamic_cast<Page*>(m_dialog->Page(slot)); page && page->IsWindowVisible())
                return page;
        return nullptr;
    }
    // The results page of the slot shown (the results tab would calculate first, with the
    // engine of the installation).
    template <class Page>
    Page* ShowResults(int slot) {
        auto* page = dynamic_cast<Page*>(m_dialog->Page(slot));
        if (page) page->ShowWindow(SW_SHOW);
        return page;
    }
    static bool RowShown(CGeomBasisGrid* grid, int item) {
        const int row = grid ? grid->RowOfItem(item) : -1;
        return row >= 0 && grid->IsRowShown(row);
    }

    ZVHANDLE document = 0;
    CUiDriver driver;
};

TEST_F(KindPages, StepJointGeometryFollowsTheKindAndTheStruts) {
    Open("step_joint_h6.zvx");
    CVersatz& joint = m_dialog->m_data.m_StepJoint;
    struct Case {
        int art;
        bool einseitig;
        bool nachweis;
        bool front, back, secondStrut, copyButton;
    };
    const Case cases[] = {
        {4, false, true, true, true, true, true},     // "Doppelter Stirnversatz": both depths
        {0, false, true, true, false, true, true},    // "Stirnversatz": the front depth only
        {0, true, true, true, false, false, false},   // one-sided: no second strut
        {4, false, false, false, false, true, true},  // design: no depths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.art) + (c.einseitig ? " one-sided" : " two-sided") +
                     (c.nachweis ? " verification" : " design"));
        Tab("Steuerwerte");
        joint.Art = c.art;
        joint.Einseitig = c.einseitig;
        joint.Nachweis = c.nachweis;
        Tab("Geometrie");
        CVGeom* page = Shown<CVGeom>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(RowShown(page->GeometryGrid(CVGeom::kStrut1), CGeomBasisGrid::kItemFrontDepth), c.front);
        EXPECT_EQ(RowShown(page->GeometryGrid(CVGeom::kStrut1), CGeomBasisGrid::kItemBackDepth), c.back);
        EXPECT_EQ(RowShown(page->GeometryGrid(CVGeom::kStrut2), CGeomBasisGrid::kItemWidth), c.secondStrut);
        EXPECT_EQ(page->GetDlgItem(CVGeom::kStrut2Copy)->IsWindowVisible() != FALSE, c.copyButton);
    }
}

TEST_F(KindPages, StepJointStrutButtonsCopyTheCrossSection) {
    Open("step_joint_h6.zvx");
    CVersatz& joint = m_dialog->m_data.m_StepJoint;
    joint.Einseitig = false;
    Tab("Geometrie");
    CVGeom* page = Shown<CVGeom>();
    ASSERT_NE(page, nullptr);
    driver.Click(CUiDriver::Item(*page, CVGeom::kStrut1Copy));
    EXPECT_DOUBLE_EQ(joint.strebe_0.b.GetValue(), joint.balken.b.GetValue());
    EXPECT_DOUBLE_EQ(joint.strebe_0.h.GetValue(), joint.balken.h.GetValue());
    // as if typed into strut 1's grid
    joint.strebe_0.WinkG = 37.0;
    joint.tvv[0] = 3.5;
    page->UpdateData(FALSE);
    driver.Click(CUiDriver::Item(*page, CVGeom::kStrut2Copy));
    EXPECT_DOUBLE_EQ(joint.strebe_1.b.GetValue(), joint.strebe_0.b.GetValue());
    EXPECT_DOUBLE_EQ(joint.strebe_1.WinkG.GetValue(), 37.0);
    EXPECT_DOUBLE_EQ(joint.tvv[1].GetValue(), 3.5);
}

TEST_F(KindPages, TheBeamSupportShowsTheGeometryPageOfItsKind) {
    Open("beam_support_h7.zvx");
    CZapfen& support = m_dialog->m_data.m_BeamSupport;
    struct Case {
        int art;
        int firstGrid;
    };
    const Case cases[] = {{0, 26327}, {1, CPGeom::kSill}, {2, 26331}, {3, 26020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        Tab("Lasten");
        support.Art = c.art;
        Tab("Geometrie");
        bool found = false;
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (auto* page = m_dialog->Page(slot); page && page->IsWindowVisible())
                found = found || CUiDriver::Item(*page, c.firstGrid) != nullptr;
        EXPECT_TRUE(found);
    }
    // the compression page serves the beam support with its own texts
    support.Art = 1;
    support.TypC = 4;
    Tab("Lasten");
    Tab("Geometrie");
    CPGeom* page = Shown<CPGeom>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetDlgItem(CPGeom::kSingle)->IsWindowVisible());
    EXPECT_TRUE(RowShown(page->GeometryGrid(CPGeom::kSill), CPGeom::kEntryBearing));
    EXPECT_FALSE(RowShown(page->GeometryGrid(CPGeom::kColumn), CPGeom::kEntrySillDistance));
}

// A kind chosen while the variant list was never filled (the page loaded a kind without
// variants) shows its variants at once with the variant stored for it, as a read of the
// position and a kind picked in the sketch show it; a kind without variants hides the list and
// leaves the stored ones alone.
TEST_F(KindPages, AKindChosenShowsItsStoredVariantAtOnce) {
    Open("beam_support_h7.zvx");
    CZapfen& support = m_dialog->m_data.m_BeamSupport;
    ASSERT_EQ(support.Art, 0);
    ASSERT_EQ(support.TypC, 1);
    support.TypN = 1;
    Tab("Steuerwerte");
    CWnd* settings = m_dialog->Page(24);
    const struct {
        const char* kind;
        int art;
        const char* shown;  // "" the list hidden
    } steps[] = {{"über Querpressung", 1, "Randbalken Endauflager"},
                 {"mit Ausklinkung", 2, "Ausklinkung oben"},
                 {"mit Stahlformteil", 0, ""}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.kind);
        ASSERT_TRUE(driver.Choose(CUiDriver::Item(*settings, 26289), step.kind));
        EXPECT_EQ(support.Art, step.art);
        EXPECT_EQ(support.TypC, 1);
        EXPECT_EQ(support.TypN, 1);
        CWnd* variants = settings->GetDlgItem(26290);
        EXPECT_EQ(variants->IsWindowVisible(), *step.shown != '\0');
        if (*step.shown != '\0') {
            EXPECT_EQ(variants->GetWindowText(), step.shown);
        }
    }
}

TEST_F(KindPages, TheTenonNotesLoadTheirDocumentIntoThePreview) {
    // the notes as the installation ships them
    std::filesystem::create_directories(folders.install() + "/zarn");
    std::filesystem::copy_file(SourcePath("data/zarn/Zapfengeometrie_neu.rtf"),
                               folders.install() + "/zarn/Zapfengeometrie_neu.rtf");
    Open("beam_support_h7.zvx");
    CZapfen& support = m_dialog->m_data.m_BeamSupport;
    Tab("Steuerwerte");
    CWnd* settings = m_dialog->Page(24);
    driver.Click(CUiDriver::Item(*settings, 26170));
    ASSERT_TRUE(driver.Choose(CUiDriver::Item(*settings, 26289), "mit Zapfen"));
    Tab("Geometrie");
    CZGeom* page = Shown<CZGeom>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetDlgItem(CZGeom::kNotes)->IsWindowVisible());
    driver.Click(CUiDriver::Item(*page, CZGeom::kNotes));
    const RichTextboxView view = GetRichTextboxView(m_preview->m_document.GetSafeHwnd());
    EXPECT_NE(view.loadedPath.find("zarn/Zapfengeometrie_neu.rtf"), std::string::npos) << view.loadedPath;
    EXPECT_NE(view.loadedContent.find("Zapfen"), std::string::npos);
    EXPECT_EQ(m_preview->m_tab.GetCurSel(), CModulePreview::kViewDocument);
    // no notes under SIA 265
    Tab("Steuerwerte");
    driver.Click(CUiDriver::Item(*settings, 26172));
    EXPECT_EQ(support.Art, 3);
    Tab("Geometrie");
    EXPECT_FALSE(Shown<CZGeom>()->GetDlgItem(CZGeom::kNotes)->IsWindowVisible());
}

// Load-duration codes of DIN 1052:1988 mean nothing under another code: leaving it turns them
// into what the reader makes of them, at once (the calculation before a new reading read them
// under the new code).
TEST_F(KindPages, LeavingTheOldCodeTurnsItsLoadDurationCodes) {
    Open("beam_support_h7.zvx");
    CZapfen& support = m_dialog->m_data.m_BeamSupport;
    Tab("Steuerwerte");
    CWnd* settings = m_dialog->Page(24);
    driver.Click(CUiDriver::Item(*settings, 26169));
    ASSERT_EQ(support.Norm, 0);
    ASSERT_GE(support.m_loads.size(), 2u);
    support.m_loads[1].HZ = 12;
    driver.Click(CUiDriver::Item(*settings, 26171));
    EXPECT_EQ(support.Norm, 2);
    EXPECT_EQ(support.m_loads[1].HZ, 1);
    // a code change between the new codes leaves the classes as they are
    support.m_loads[1].HZ = 3;
    driver.Click(CUiDriver::Item(*settings, 26170));
    EXPECT_EQ(support.m_loads[1].HZ, 3);
    // no reminder: the beam support keeps its loads' classes without asking
    for (const std::string& text : m_boxes.texts)
        EXPECT_EQ(text.find("Lastdauer"), std::string::npos) << text;
}

TEST_F(KindPages, ColumnFootSingleColumnHidesTheDistance) {
    Open("compression_h9.zvx");
    CPressung& foot = m_dialog->m_data.m_Compression;
    foot.Eine = false;
    Tab("Geometrie");
    CPGeom* page = Shown<CPGeom>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(RowShown(page->GeometryGrid(CPGeom::kColumn), CPGeom::kEntryDistance));
    driver.Click(CUiDriver::Item(*page, CPGeom::kSingle));
    EXPECT_TRUE(foot.Eine);
    EXPECT_FALSE(RowShown(page->GeometryGrid(CPGeom::kColumn), CPGeom::kEntryDistance));
    Tab("Lasten");
    Tab("Geometrie");
    EXPECT_FALSE(RowShown(page->GeometryGrid(CPGeom::kColumn), CPGeom::kEntryDistance));
}

// The results lists offer the governing entry and the calculated cases the position holds.
TEST_F(KindPages, ResultsListsOfferOnlyTheCasesWithResults) {
    struct Case {
        const char* sample;
        int slot;
        int listed;  // the cases listed after "maßg."
    };
    // each sample has two load cases (one for the beam support); its results name three
    const Case cases[] = {
        {"step_joint_h6.zvx", 23, 2}, {"beam_support_h7.zvx", 29, 1}, {"compression_h9.zvx", 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        Open(c.sample);
        m_dialog->m_data.m_StepJoint.maxLF = 3;
        m_dialog->m_data.m_StepJoint.m_results.resize(3);
        m_dialog->m_data.m_BeamSupport.maxLF = 3;
        m_dialog->m_data.m_Compression.m_nResultCount = 3;
        auto* page = ShowResults<CCaseListResultsPage>(c.slot);
        ASSERT_NE(page, nullptr);
        CComboBox& list = page->m_list;
        const auto entry = [&list](int i) {
            std::string text;
            list.GetLBText(i, text);
            return text;
        };
        ASSERT_EQ(list.GetCount(), c.listed + 1);
        EXPECT_EQ(entry(0), "maßg.");
        for (int i = 1; i < list.GetCount(); ++i) EXPECT_EQ(entry(i), std::to_string(i));
        EXPECT_EQ(list.GetCurSel(), 0);
        // the drawing follows the chosen entry; picks are off while a result is shown
        if (list.GetCount() > 1) {
            ASSERT_TRUE(driver.Choose(list.GetSafeHwnd(), 1));
            EXPECT_EQ(m_dialog->SelectedResultEntry(m_dialog->m_data.m_strModuleName), 1);
        }
        page->ShowWindow(SW_HIDE);
    }
}

TEST_F(KindPages, StepJointResultsBeyondTheRecordsAreNotListed) {
    Open("step_joint_h6.zvx");
    Tab("Steuerwerte");
    CVersatz& joint = m_dialog->m_data.m_StepJoint;
    // a result naming more cases than it holds records of
    joint.ReadResults(0);
    const int held = static_cast<int>(joint.m_results.size()) - 1;
    ASSERT_GE(held, 1);
    joint.maxLF = held + 5;
    auto* page = dynamic_cast<CCaseListResultsPage*>(m_dialog->Page(23));
    ASSERT_NE(page, nullptr);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(page->m_list.GetCount(), held + 1);
    EXPECT_TRUE(joint.ResultsShown);
    page->ShowWindow(SW_HIDE);
    EXPECT_FALSE(joint.ResultsShown);
}

TEST_F(KindPages, GluedRodsResultsTreeShowsTheChosenCombination) {
    Open("glued_rods_h10.zvx");
    CKlebung& rods = m_dialog->m_data.m_GluedInRods;
    // ten combinations, the third with the largest pull-out of its rods 0.42, the tenth 0.9
    rods.CombinationResults.resize(10);
    for (std::size_t i = 0; i < rods.CombinationResults.size(); ++i) {
        rods.CombinationResults[i].rods.resize(4);
        rods.CombinationResults[i].rods[i % 4].RelRax = 0.1 + 0.01 * static_cast<double>(i);
    }
    rods.CombinationResults[2].rods[3].RelRax = 0.42;
    rods.CombinationResults[9].rods[0].RelRax = 0.9;
    CKErgs* page = ShowResults<CKErgs>(45);
    ASSERT_NE(page, nullptr);
    // the tenth combination's item comes before the second's, as text order has it
    HTREEITEM root = page->m_tree.GetRootItem();
    HTREEITEM second = page->m_tree.GetNextSiblingItem(page->m_tree.GetChildItem(root));
    EXPECT_EQ(page->m_tree.GetItemText(second), "Kollektiv 1");
    EXPECT_EQ(page->m_tree.GetItemText(page->m_tree.GetNextSiblingItem(second)), "Kollektiv 10");
    EXPECT_TRUE(rods.ResultsShown);
    const std::array<double, CKErgs::kRows> overall = page->m_values;
    ASSERT_TRUE(driver.SelectPath(page->m_tree.GetSafeHwnd(), "Ergebnisse\\Kollektiv 3"));
    // the largest utilisation of the third combination's rods, in percent
    EXPECT_DOUBLE_EQ(page->m_values[CKErgs::kPullOut], 42.0);
    EXPECT_DOUBLE_EQ(overall[CKErgs::kPullOut], 90.0);
    ASSERT_TRUE(driver.SelectPath(page->m_tree.GetSafeHwnd(), "Ergebnisse\\Extremale Ergebnisse"));
    EXPECT_EQ(page->m_values, overall);
}

TEST(GluedRodsMaxima, AResultOfMinusOneNeverRaisesTheMaximum) {
    CKlebung rods;
    rods.Faser = 1;
    rods.CombinationResults.resize(3);
    rods.CombinationResults[0].RelR90d = 0.25;
    rods.CombinationResults[1].RelR90d = -1;
    rods.CombinationResults[2].RelR90d = 0.5;
    rods.CombinationResults[2].rods.resize(2);
    rods.CombinationResults[2].rods[1].RelRax = 0.8;
    rods.CombinationResults[2].rods[0].RelSigmaZ = 0.3;
    const auto all = CKErgs::Maxima(rods, -1);
    EXPECT_DOUBLE_EQ(all[CKErgs::kPerpendicular], 50.0);
    EXPECT_DOUBLE_EQ(all[CKErgs::kPullOut], 80.0);
    // across the grain the rod end is not checked
    EXPECT_DOUBLE_EQ(all[CKErgs::kRodEnd], 0.0);
    // chosen alone, the combination without the check shows 0
    EXPECT_DOUBLE_EQ(CKErgs::Maxima(rods, 1)[CKErgs::kPerpendicular], 0.0);
    EXPECT_DOUBLE_EQ(CKErgs::Maxima(rods, 2)[CKErgs::kRodEnd], 30.0);
    // a combination the results do not hold shows nothing
    EXPECT_EQ(CKErgs::Maxima(rods, 7), (std::array<double, CKErgs::kRows>{}));
    rods.CombinationResults[0].RelR90d = -1;
    rods.CombinationResults[2].RelR90d = -1;
    EXPECT_DOUBLE_EQ(CKErgs::Maxima(rods, -1)[CKErgs::kPerpendicular], 0.0);
}

}  // namespace
}  // namespace kind_pages

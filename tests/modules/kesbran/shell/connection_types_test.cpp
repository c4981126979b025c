// Every connection type of the type list is built: its template elements, its data object, its
// input pages on each tab of its row and the rows of the shared grids on them; a text that names
// no type reaches none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "connection/pemo/connection_types.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "platform/ui/messages.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/support/build_paths.h"

namespace {

TEST(ConnectionTypes, EveryListedTypeIsBuilt) {
    CZarnData data;
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        EXPECT_TRUE(CZarnData::IsTypeBuilt(t.token));
        EXPECT_FALSE(CZarnData::TemplateElementsOf(t.token).empty());
        EXPECT_NE(data.GetTypeObject(t.token), nullptr);
    }
    for (const char* name : {"", "H0", "H11", "h1", "Q1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CZarnData::IsTypeBuilt(name));
        EXPECT_EQ(data.GetTypeObject(name), nullptr);
    }
}

// Each type's data object is its own, not a neighbour's.
TEST(ConnectionTypes, EachTypeHasItsOwnObject) {
    CZarnData data;
    EXPECT_EQ(data.GetTypeObject("H1"), &data.m_Hanger);
    EXPECT_EQ(data.GetTypeObject("H9"), &data.m_Compression);
    EXPECT_EQ(data.GetTypeObject("H10"), &data.m_GluedInRods);
    std::vector<const CBasis*> seen;
    for (const SConnectionType& t : kConnectionTypes) {
        const CBasis* object = data.GetTypeObject(t.token);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), object), 0) << t.token;
        seen.push_back(object);
    }
}

TEST(ConnectionTypes, EveryListedTypeHasPagesOnItsTabs) {
    const std::span<const SPageSlot> slots = CZarnDlg::Slots();
    const std::span<const STabPage> pages = CZarnDlg::TabPageTable();
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        int shown = 0;
        for (const STabPage& p : pages) {
            if (std::string(p.type) != t.token) continue;
            ++shown;
            ASSERT_GE(p.slot, 0);
            ASSERT_LT(static_cast<std::size_t>(p.slot), slots.size());
            const SPageSlot& slot = slots[static_cast<std::size_t>(p.slot)];
            EXPECT_NE(slot.make, nullptr);
            EXPECT_GT(slot.templateId, 0);
            // its settings page is its own (a geometry page may be another type's: the beam
            // support on a sill shows the compression's)
            if (p.tab == 1) {
                EXPECT_EQ(std::string(slot.type), t.token);
            }
        }
        // the settings page and at least geometry, loads and results
        EXPECT_GE(shown, 4);
        // a slot of its own
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(),
                                [&](const SPageSlot& s) { return std::string(s.type) == t.token; }));
    }
}

// Each tab of a type's row, up to its results tab, shows one of its pages for variant 0.
TEST(ConnectionTypes, EveryTabOfATypesRowHasAPage) {
    const std::span<const STabPage> pages = CZarnDlg::TabPageTable();
    const std::span<const STabRow> rows = CZarnDlg::TabRowTable();
    const auto rowOf = [&](const char* token) {
        const auto own = std::find_if(rows.begin(), rows.end(), [&](const STabRow& r) {
            return r.type && std::string(r.type) == token;
        });
        return own != rows.end() ? *own : rows.back();
    };
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().type, nullptr);  // the common row serves every other type
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        const STabRow row = rowOf(t.token);
        for (int tab = 1; tab <= row.resultsTab; ++tab) {
            SCOPED_TRACE(tab);
            EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const STabPage& p) {
                return std::string(p.type) == t.token && p.tab == tab &&
                       (p.variant == kAnyVariant || p.variant == 0);
            }));
        }
    }
}

TEST(ConnectionTypes, ATextNamingNoTypeHasNoPagesNorRow) {
    for (const char* name : {"H0", "H11", "h1", "Q1", "T2", ""}) {
        SCOPED_TRACE(name);
        for (const SPageSlot& s : CZarnDlg::Slots()) EXPECT_NE(std::string(s.type), name);
        for (const STabPage& p : CZarnDlg::TabPageTable()) EXPECT_NE(std::string(p.type), name);
        for (const STabRow& r : CZarnDlg::TabRowTable())
            if (r.type) {
                EXPECT_NE(std::string(r.type), name);
            }
    }
}

// The tab annotations a position keeps: the roof's row is the long one, a position that names
// no type keeps room for any row.
TEST(ConnectionTypes, AnnotationsFollowTheTypesTabRow) {
    struct SCase {
        const char* type;
        std::size_t annotations;
    };
    for (const SCase& c :
         {SCase{"H1", 5}, SCase{"H7", 5}, SCase{"H8", 8}, SCase{"H10", 5}, SCase{"", 8}, SCase{"H11", 8}}) {
        SCOPED_TRACE(c.type);
        CZarnData data;
        data.m_strModuleName = c.type;
        data.ResetToDefaults();
        EXPECT_EQ(data.m_annotations.size(), c.annotations);
    }
}

// The types' samples in the dialog as the host opens them: every input tab of every listed type
// shows its page, and its geometry and load grids have rows.
class ConnectionTypePages : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {
protected:
    // The first sample of the type ("examples/…_h7.zvx").
    static std::string SampleOf(const char* token) {
        std::string suffix = "_";
        for (const char* c = token; *c; ++c)
            suffix += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        suffix += ".zvx";
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(SourcePath("examples"))) {
            const std::string name = e.path().filename().string();
            if (name.size() > suffix.size() && name.ends_with(suffix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names.empty() ? std::string() : names.front();
    }
    struct SGrids {
        int geometry = 0;     // the shared geometry grids
        int filled = 0;       // grids of any kind with a value row
        int emptyShared = 0;  // shared grids (geometry, loads, fasteners) without one
    };
    // The grids among the visible windows below a window.
    static void CountGrids(CWnd* parent, SGrids& grids) {
        for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!child->IsWindowVisible()) continue;
            if (auto* grid = dynamic_cast<CZEVGridCtrl*>(child)) {
                // a title row or column and at least one value row
                const bool filled = grid->GetRowCount() >= 2;
                const bool geometry = dynamic_cast<CGeomBasisGrid*>(child) != nullptr;
                const bool shared = geometry || dynamic_cast<CLastBasisGrid*>(child) != nullptr ||
                                    dynamic_cast<CVerbBasisGrid*>(child) != nullptr;
                grids.geometry += geometry;
                grids.filled += filled;
                grids.emptyShared += shared && !filled;
            }
            CountGrids(child, grids);
        }
    }
};

TEST_F(ConnectionTypePages, EveryListedTypesTabsShowItsPagesAndGridRows) {
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        const std::string sample = SampleOf(t.token);
        ASSERT_FALSE(sample.empty()) << "no sample of the type";
        SetData(Open(sample));
        ASSERT_EQ(m_dialog->m_data.m_strModuleName, t.token);
        const STabRow& row = m_dialog->TabRowOf(t.token);
        ASSERT_EQ(m_dialog->Tabs().GetItemCount(), row.resultsTab + 1);
        SGrids all;
        CUiDriver driver;
        // the input tabs; the results tab would calculate
        for (int tab = 1; tab < row.resultsTab; ++tab) {
            SCOPED_TRACE(tab);
            ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
            CModulePage* page = m_dialog->Page(m_dialog->SlotOnTab(tab));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->IsWindowVisible());
            SGrids grids;
            CountGrids(page, grids);
            // past the settings every input tab is a grid's
            if (tab > 1) {
                EXPECT_GT(grids.filled, 0);
            }
            all.geometry += grids.geometry;
            all.emptyShared += grids.emptyShared;
        }
        EXPECT_GT(all.geometry, 0);
        EXPECT_EQ(all.emptyShared, 0);
    }
}

}  // namespace

// The connection library's main input dialog and preview as the host drives them, with the
// pages of a position of the examples: the fixtures and helpers of the page tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calcdoc/sheet/var_def.h"
#include "framework/helpers/tree_paths.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/dlg_allg.h"
#include "framework/ui/resize_ctrl.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/pages/a_einstg_h1.h"
#include "modules/kesbran/pages/a_ergs_h1.h"
#include "modules/kesbran/pages/a_geom1_h1.h"
#include "modules/kesbran/pages/a_last_h1.h"
#include "modules/kesbran/pages/d_einstg_h3.h"
#include "modules/kesbran/pages/d_ergs_h3.h"
#include "modules/kesbran/pages/da_auskl_h8.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

class ZarnDlgHost : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {};

// The hanger's pages after the settings: geometry (slot 1), loads (slot 2), results (slot 3).
class ZarnHangerPages : public ZarnDlgHost {
protected:
    template <class Page>
    Page& At(int slot) {
        return *static_cast<Page*>(m_dialog->Page(slot));
    }
    CAGeom1& Geometry() { return At<CAGeom1>(1); }
    CALast& Loads() { return At<CALast>(2); }
    CAErgs& Results() { return At<CAErgs>(3); }
    CAufh& Hanger() { return m_dialog->m_data.m_Hanger; }
    // The hanger hung in the beam axis (every beam load column open) with `n` load cases,
    // typed into the load grid as a user does; the loads tab stays shown.
    void OpenWithCases(int n) {
        SetData(Open("hanger_h1.zvx"));
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
        driver.Click(CUiDriver::Item(At<CAEinstg>(0), CAEinstg::kBore));
        ASSERT_EQ(Hanger().Bohrung, 1);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
        for (int row = 1; row <= n; ++row)
            ASSERT_TRUE(cells.TypeIntoCell(Loads().m_grid, row, 1, std::to_string(10 * row)));
    }
    // The results page shown on the results the position holds (as the results tab shows it
    // after its calculation).
    void ShowResults() {
        m_dialog->m_data.ReadViewResults();
        Results().ShowWindow(SW_SHOW);
    }
    CUiDriver driver;
    CGridDriver cells{driver};
    BoxRecorder boxes;  // after the driver: the boxes come here
};

// The index of the tab with this title; -1 for none.
inline int TabIndex(const std::vector<std::string>& titles, const char* title) {
    const auto it = std::find(titles.begin(), titles.end(), title);
    return it == titles.end() ? -1 : static_cast<int>(it - titles.begin());
}

// A position of the project beside the hanger that exports the value "A".
inline void WriteExportingPosition(const std::string& file, double value) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "progname", "ZARN");
    ZVDOM_SetString(root, "modulename", "H1");
    const ZVHANDLE v = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "exports"), "value");
    ZVDOM_SetString(v, "desc", "A");
    ZVDOM_SetString(v, "varName", "A");
    ZVDOM_SetString(v, "unit", "kN");
    ZVDOM_SetDouble(v, "val", value);
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, file));
    ZVDOM_CloseDoc(doc);
}

// The project folder (the current one) holds the open position and P1 while the test runs.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::string& folder) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ProjectFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

// P1's "A" chosen in the value-transfer dialog, which is then ended with `answer`.
inline void ChooseP1AndEnd(CUiDriver& driver, CDialog& d, int answer) {
    auto& dialog = static_cast<CDlgImportVal&>(d);
    // as a selection of P1 in the list, which offers only the programs that the process's
    // registry knows
    dialog.ShowExports("P1.zvx");
    ASSERT_TRUE(driver.DoubleClickPath(dialog.tree, "A [kN] =  12.50"));
    driver.Click(CUiDriver::Item(dialog.m_hWnd, answer));
}

// The names of the imported values of the position's variable sheet.
inline std::vector<std::string> SheetImports(CZarnData& data) {
    std::vector<std::string> names;
    for (const auto& e : data.m_varDef.entries)
        if (e && e->type == CVarDef::kImpVal)
            names.push_back(CVarDef::GetImpValName(static_cast<const CVarDef::CVarDefImpVal&>(*e).impVal));
    return names;
}

class ZarnCirclePages : public ZarnDlgHost {
protected:
    CDEinstg& Settings() { return *static_cast<CDEinstg*>(m_dialog->Page(8)); }
    CDErgs& Results() { return *static_cast<CDErgs*>(m_dialog->Page(11)); }
    CDKreis& Circle() { return m_dialog->m_data.m_DowelCircle; }
    CUiDriver driver;
    BoxRecorder boxes;
};

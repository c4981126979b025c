// The member library's input dialog and preview in a host window, as the dialog and page tests
// drive them; the storey's sample with its storey page and the preview's plan shown.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/pages/einst_q1.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "tests/modules/host_dialog_fixture.h"

using Texts = std::vector<std::string>;

// The member library's dialog and preview in a host window, with its settings page at hand.
class HolzDlgHost : public HostDialogFixture<CHolzDlg, CTramvelPreview, TramvelInterface> {
protected:
    void Annotate(const std::string& note) {
        std::string text = note;
        EXPECT_EQ(
            Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}}), 1);
    }
    CH1Einst& SettingsPage() const { return *static_cast<CH1Einst*>(m_dialog->Page(0)); }
    HWND SettingsItem(int id) const { return CUiDriver::Item(SettingsPage(), id); }

    CUiDriver ui;
    CGridDriver cells{ui};
    CGraphDriver graph{ui};
};

inline HWND PreviewItem(CTramvelPreview& preview, int id) {
    return CUiDriver::Item(preview, id);
}

// The storey sample on its storey page, the preview on its plan.
class StoreyTools : public HolzDlgHost {
protected:
    void SetUp() override {
        HolzDlgHost::SetUp();
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    CT2GeschGrid& Walls() { return m_dialog->StoreyPage()->m_walls; }
    void Press(int button) { ui.Click(PreviewItem(*m_preview, button)); }
};

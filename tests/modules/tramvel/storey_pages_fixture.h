// The storey sample in the member library's input dialog and preview, made through the
// library's interface call as the host makes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "modules/tramvel/pages/ergs_t2.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

inline std::int64_t StoreyCall(const char* action,
                               const std::vector<std::pair<const char*, std::int64_t>>& params) {
    const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
    for (const auto& [type, value] : params) AddInterfaceParam(call, type, value);
    const std::int64_t result = TramvelInterface(call);
    ZVDOM_CloseDoc(call);
    return result;
}

inline std::int64_t Address(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// The storey sample in the dialog and preview the host makes, on its start tab.
class StoreyPages : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1200, 800},
                                    nullptr, 0));
        m_dialog = reinterpret_cast<CHolzDlg*>(
            static_cast<std::intptr_t>(StoreyCall("CreateInputDlg", {{"CWnd*", Address(&m_host)}})));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = reinterpret_cast<CTramvelPreview*>(static_cast<std::intptr_t>(StoreyCall(
            "CreatePreviewDlg", {{"CWnd*", Address(&m_host)}, {"CWnd*", Address(m_dialog)}, {"BOOL", 1}})));
        ASSERT_NE(m_preview, nullptr);
        const std::string path = folders.user() + "/storey_t2.zvx";
        std::filesystem::copy_file(SourcePath("examples/storey_t2.zvx"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        m_document = ZVDOM_OpenDoc(path);
        ASSERT_NE(m_document, 0u);
        ASSERT_EQ(StoreyCall("SetData", {{"CWnd*", Address(m_dialog)}, {"int", m_document}}), 1);
    }
    void TearDown() override {
        if (m_document) ZVDOM_CloseDoc(m_document);
        for (CWnd* window : {static_cast<CWnd*>(m_preview), static_cast<CWnd*>(m_dialog)}) {
            if (!window) continue;
            window->DestroyWindow();
            delete window;
        }
        m_host.DestroyWindow();
        ShippedMaterials::TearDown();
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    template <class Page>
    Page& PageOf() {
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (auto* page = dynamic_cast<Page*>(m_dialog->Page(slot))) return *page;
        throw std::logic_error("no such page");
    }
    void Tab(int tab) { ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), tab)); }
    // The results page over the storey's own calculation (the results tab's run through the
    // host is the edit tests').
    CT2Ergs& CalculatedResults() {
        Storey().Calculate(m_document, false);
        m_dialog->m_data.ReadResults(m_document);
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (CModulePage* page = m_dialog->Page(slot); page && page->IsWindowVisible())
                page->ShowWindow(SW_HIDE);
        CT2Ergs& page = PageOf<CT2Ergs>();
        page.ShowWindow(SW_SHOW);
        return page;
    }

    // The shares of wall i in the horizontal loads, summed up.
    double Shares(std::size_t wall) {
        double sum = 0;
        for (const CHOLZT2_Last2Type& l : Storey().m_aLastenH)
            if (wall < l.m_aAnteile.size()) sum += std::abs(l.m_aAnteile[wall]);
        return sum;
    }

    CWnd m_host;
    CHolzDlg* m_dialog = nullptr;
    CTramvelPreview* m_preview = nullptr;
    ZVHANDLE m_document = 0;
    BoxRecorder m_boxes;
    CUiDriver ui;
    CGridDriver cells{ui};
    CGraphDriver graph{ui};
};

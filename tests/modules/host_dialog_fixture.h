// A module library's main input dialog and preview as the host drives them: a host window, the
// dialog and the preview made through the library's interface call as the host makes them, and
// copies of example positions opened in the temporary installation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/position/call_interface.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

// Opens the position's actions dialog with `open`, deletes its last action through the grid's
// menu and answers Abbrechen, then OK: Cancel keeps every action, OK drops the deleted one.
inline void ExpectActionsDialogCancelKeepsAndOkTakes(CUiDriver& ui, CGridDriver& cells, const CLKData& lk,
                                                     const std::function<void()>& open) {
    const auto titles = [&] {
        std::vector<std::string> t;
        for (const CLKData::LK_EinwType& e : lk.m_aEinw) t.push_back(e.title);
        return t;
    };
    const std::vector<std::string> before = titles();
    ASSERT_GE(before.size(), 2u);
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        ui.OnModal(kLKDlgTemplate, [&](CDialog& d) {
            auto& dialog = static_cast<CLKDlg&>(d);
            ui.OnMenu("Einwirkung löschen");
            cells.RightClickCell(dialog.m_EinwGrid, static_cast<int>(before.size()), 1);
            ui.Click(CUiDriver::Item(dialog.m_hWnd, answer));
        });
        open();
        std::vector<std::string> expected = before;
        if (answer == IDOK) expected.pop_back();
        EXPECT_EQ(titles(), expected);
    }
}

struct SInterfaceParam {
    const char* type;
    std::int64_t value;
};

template <class Dialog, class Preview, std::int64_t (*Interface)(ZVHANDLE)>
class HostDialogFixture : public ShippedMaterials {
protected:
    static std::int64_t Pointer(const void* p) {
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
    }
    // One interface call of the library with its parameters in order.
    static std::int64_t Call(const char* action, const std::vector<SInterfaceParam>& params) {
        const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
        for (const SInterfaceParam& p : params) AddInterfaceParam(call, p.type, p.value);
        const std::int64_t result = Interface(call);
        ZVDOM_CloseDoc(call);
        return result;
    }

    void SetUp() override {
        ShippedMaterials::SetUp();
        RECT r{0, 0, 1200, 800};
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0));
        m_dialog = reinterpret_cast<Dialog*>(
            static_cast<std::intptr_t>(Call("CreateInputDlg", {{"CWnd*", Pointer(&m_host)}})));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = reinterpret_cast<Preview*>(static_cast<std::intptr_t>(Call(
            "CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", Pointer(m_dialog)}, {"BOOL", 1}})));
        ASSERT_NE(m_preview, nullptr);
    }
    void TearDown() override {
        for (const ZVHANDLE d : m_documents) ZVDOM_CloseDoc(d);
        // the host destroys the windows it was given
        if (m_preview) {
            m_preview->DestroyWindow();
            delete m_preview;
        }
        if (m_dialog) {
            m_dialog->DestroyWindow();
            delete m_dialog;
        }
        m_host.DestroyWindow();
        ShippedMaterials::TearDown();
    }
    ZVHANDLE Open(const std::string& example) {
        const std::string path = folders.user() + "/" + example;
        std::filesystem::copy_file(SourcePath("examples/" + example), path,
                                   std::filesystem::copy_options::overwrite_existing);
        const ZVHANDLE document = ZVDOM_OpenDoc(path);
        EXPECT_NE(document, 0u);
        m_documents.push_back(document);
        return document;
    }
    void SetData(ZVHANDLE document) {
        EXPECT_EQ(Call("SetData", {{"CWnd*", Pointer(m_dialog)}, {"int", document}}), 1);
    }
    void GetData(ZVHANDLE document) {
        EXPECT_EQ(Call("GetData", {{"CWnd*", Pointer(m_dialog)}, {"int", document}}), 1);
    }
    std::vector<std::string> TabTitles() const {
        std::vector<std::string> titles;
        for (int i = 0; i < m_dialog->Tabs().GetItemCount(); ++i)
            titles.push_back(m_dialog->Tabs().GetItemText(i));
        return titles;
    }

    CWnd m_host;
    Dialog* m_dialog = nullptr;
    Preview* m_preview = nullptr;
    std::vector<ZVHANDLE> m_documents;
    BoxRecorder m_boxes;
};

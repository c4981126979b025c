// The connection library's main input dialog and preview as the host drives them: through
// the interface call, with positions of the examples.
#include "modules/kesbran/shell/zarn_dlg.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/shell.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace {

std::int64_t DlgPointer(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

struct SDlgParam {
    const char* type;
    std::int64_t value;
};

std::int64_t DlgCall(const char* action, std::vector<SDlgParam> params) {
    const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
    for (const SDlgParam& p : params) AddInterfaceParam(call, p.type, p.value);
    const std::int64_t result = KesbranInterface(call);
    ZVDOM_CloseDoc(call);
    return result;
}

// A host window, the dialog and the preview made as the host makes them, and a copy of an
// example position opened in the temporary installation.
class ZarnDlgHost : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        RECT r{0, 0, 1200, 800};
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0));
        m_dialog = reinterpret_cast<CZarnDlg*>(
            static_cast<std::intptr_t>(DlgCall("CreateInputDlg", {{"CWnd*", DlgPointer(&m_host)}})));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = reinterpret_cast<CKesbranPreview*>(static_cast<std::intptr_t>(
            DlgCall("CreatePreviewDlg",
                    {{"CWnd*", DlgPointer(&m_host)}, {"CWnd*", DlgPointer(m_dialog)}, {"BOOL", 1}})));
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
        m_documents.push_back(document);
        return document;
    }
    void SetData(ZVHANDLE document) {
        EXPECT_EQ(DlgCall("SetData", {{"CWnd*", DlgPointer(m_dialog)}, {"int", document}}), 1);
    }
    void GetData(ZVHANDLE document) {
        EXPECT_EQ(DlgCall("GetData", {{"CWnd*", DlgPointer(m_dialog)}, {"int", document}}), 1);
    }
    std::vector<std::string> TabTitles() {
        std::vector<std::string> titles;
        for (int i = 0; i < m_dialog->Tabs().GetItemCount(); ++i)
            titles.push_back(m_dialog->Tabs().GetItemText(i));
        return titles;
    }

    CWnd m_host;
    CZarnDlg* m_dialog = nullptr;
    CKesbranPreview* m_preview = nullptr;
    std::vector<ZVHANDLE> m_documents;
    BoxRecorder m_boxes;
};

TEST_F(ZarnDlgHost, OpensAHangerOnItsGeometryTab) {
    SetData(Open("hanger_h1.zvx"));
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{m_dialog->m_data.GetVortextTabTitle(), "Steuerwerte",
                                                     "Geometrie", "Lasten", "Ergebnisse"}));
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
    EXPECT_TRUE(m_dialog->IsWindowVisible());
    EXPECT_EQ(m_dialog->GetParent(), &m_host);
    EXPECT_EQ(m_preview->GetParent(), &m_host);
}

TEST_F(ZarnDlgHost, RoofPositionsHaveSevenTabsAndOpenOnTheSettings) {
    SetData(Open("roof_h8.zvx"));
    EXPECT_EQ(TabTitles(),
              (std::vector<std::string>{m_dialog->m_data.GetVortextTabTitle(), "Steuerwerte", "Firstpunkt",
                                        "Kehlbalkenanschluss", "Ausklinkung", "Fußpunkt", "Ergebnisse"}));
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 1);
    // and back to a hanger: the same five tabs as before
    SetData(Open("hanger_h1.zvx"));
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
    EXPECT_EQ(m_dialog->Tabs().GetItemText(4), "Ergebnisse");
}

TEST_F(ZarnDlgHost, SettingTheSameDocumentAgainKeepsTheTabs) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    SetData(document);
    // not rebuilt, not reselected: the user's tab stays
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 3);
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
}

TEST_F(ZarnDlgHost, PreviewOpensOnTheTwoDimensionalView) {
    EXPECT_EQ(m_preview->m_tab.GetItemCount(), 3);
    EXPECT_EQ(m_preview->m_tab.GetCurSel(), 1);
    EXPECT_TRUE(m_preview->m_graph2D.IsWindowVisible());
    EXPECT_FALSE(m_preview->m_graph3D.IsWindowVisible());
    EXPECT_FALSE(m_preview->m_document.IsWindowVisible());
    EXPECT_FALSE(m_preview->GetDlgItem(CModulePreview::kPrintButton)->IsWindowVisible());
    // the graphs are the preview's child controls, where a user's click lands
    EXPECT_EQ(CUiDriver::Item(*m_preview, CModulePreview::kGraph2D), m_preview->m_graph2D.GetSafeHwnd());
    EXPECT_EQ(CUiDriver::Item(*m_preview, CModulePreview::kGraph3D), m_preview->m_graph3D.GetSafeHwnd());
}

TEST_F(ZarnDlgHost, ActionsRefuseAWindowThatIsNoConnectionDialog) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    EXPECT_EQ(DlgCall("SetData", {{"CWnd*", DlgPointer(&m_host)}, {"int", document}}), 1);
    EXPECT_EQ(DlgCall("CreateEmptyDoc", {{"CWnd*", DlgPointer(&m_host)}}), 0);
    // a preview needs the library's input dialog
    EXPECT_EQ(DlgCall("CreatePreviewDlg",
                      {{"CWnd*", DlgPointer(&m_host)}, {"CWnd*", DlgPointer(&m_host)}, {"BOOL", 1}}),
              0);
    EXPECT_EQ(DlgCall("CreatePreviewDlg", {{"CWnd*", DlgPointer(&m_host)}, {"CWnd*", 0}, {"BOOL", 1}}), 0);
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), 0);
}

TEST_F(ZarnDlgHost, AnnotationsFollowTheTabUpToTheRoofsLastTab) {
    const ZVHANDLE roof = Open("roof_h8.zvx");
    SetData(roof);
    CUiDriver driver;
    for (int tab = 0; tab < m_dialog->Tabs().GetItemCount(); ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
        std::string text = "Notiz " + std::to_string(tab);
        EXPECT_EQ(DlgCall("Annotation",
                          {{"CWnd*", DlgPointer(m_dialog)}, {"CString*", DlgPointer(&text)}, {"BOOL", 1}}),
                  1);
    }
    GetData(roof);
    // read back into a fresh position: every tab's text is kept, the roof's last ones too
    CZarnData reread;
    reread.ReadData(roof);
    ASSERT_GE(reread.m_annotations.size(), 7u);
    for (std::size_t tab = 0; tab < 7; ++tab)
        EXPECT_EQ(reread.m_annotations[tab], "Notiz " + std::to_string(tab));
}

TEST_F(ZarnDlgHost, AnnotationWithoutASelectedTabLeavesTheText) {
    m_dialog->Tabs().SetCurSel(-1);
    std::string text = "unverändert";
    EXPECT_EQ(DlgCall("Annotation",
                      {{"CWnd*", DlgPointer(m_dialog)}, {"CString*", DlgPointer(&text)}, {"BOOL", 0}}),
              1);
    EXPECT_EQ(text, "unverändert");
}

TEST_F(ZarnDlgHost, GetDataOfAnotherDocumentWritesNothing) {
    const ZVHANDLE shown = Open("hanger_h1.zvx");
    SetData(shown);
    const ZVHANDLE other = Open("dowel_circle_h3.zvx");
    const std::string before = DocumentPrint(ZVDOM_GetRootElement(other));
    GetData(other);
    EXPECT_EQ(DocumentPrint(ZVDOM_GetRootElement(other)), before);
}

TEST_F(ZarnDlgHost, HelpKeyOpensTheHelpDocumentOnce) {
    SetData(Open("hanger_h1.zvx"));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    CUiDriver driver;
    driver.Focus(m_dialog->Tabs());
    driver.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

}  // namespace

// The preview a module library's host embeds beside the main input dialog: the position
// as a 3D graph, a 2D graph or its calculation document, on three tabs. The type objects
// draw into the two graphs; the preview switches the views, calculates and shows the
// document, opens and prints it, and hands picks in the drawings to the current type.
// The graphs and the document view are ordinary child controls of the dialog.
#pragma once

#include <array>
#include <string>

#include "framework/position/rich_text_ctrl.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/resize_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

class CModuleMainDlg;

class CModulePreview : public CDialog, public IGraphEventSink {
public:
    static constexpr int kTemplate = 26003;
    static constexpr int kGraph2D = 3500;
    static constexpr int kGraph3D = 3501;
    static constexpr int kDocumentView = 3502;
    static constexpr int kTabCtrl = 26005;
    static constexpr int kEditButton = 3473;
    static constexpr int kPrintButton = 3474;
    enum EView { kView3D = 0, kView2D = 1, kViewDocument = 2, kViewLoadedDocument = 3 };

    // `context`: the translation context of the tab titles.
    CModulePreview(CModuleMainDlg& dialog, std::string context);
    ~CModulePreview() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // Shows the controls of the selected tab; the document tab shows the document.
    virtual void ShowSelectedTab();
    // 0 the 3D graph, 1 the 2D graph, 2 the document (calculated when due; the 2D graph
    // when there are no current results), 3 the document as loaded; other values nothing.
    virtual void ShowView(int view);
    void LayoutControls();
    void OnGraphEvent(const GraphEvent& event) override;
    // The input dialog whose position is shown; null once it is gone.
    CModuleMainDlg* Dialog() const { return m_pDialog; }
    void ForgetDialog() { m_pDialog = nullptr; }

    CPlotarin2D m_graph2D;
    CPlotarin3D m_graph3D;
    CRichTextCtrl m_document;
    CTabCtrl m_tab;

protected:
    // "bearbeiten": calculate with the document when due and open it.
    virtual void OnEditOutput();
    // "drucken": the output file, as it is named, to the printer.
    virtual void OnPrintOutput();
    virtual void OnGraph2DEvent(const GraphEvent& event);
    virtual void OnGraph3DEvent(const GraphEvent& event);

    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Visibility of the three views and the two buttons.
    void ShowControls(bool graph3D, bool graph2D, bool document);
    void SelectTab(int tab);

    CModuleMainDlg* m_pDialog;
    std::string m_strContext;
    std::string m_strResourceModule;
    std::string m_strSection;
    CResizeCtrl m_resize;
    bool m_bResizerSet = false;
    std::array<float, 16> m_storedView{};
    bool m_bViewStored = false;

private:
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnEditButton() { OnEditOutput(); }
    void OnPrintButton() { OnPrintOutput(); }
};

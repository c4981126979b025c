#include "framework/ui/dialogs/module_preview.h"

#include <utility>

#include "framework/position/output_file.h"
#include "framework/system/settings_store.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/resources.h"

namespace {

constexpr const char* kTabTitles[] = {"3D-Ansicht", "2D-Ansicht", "Vorschau Ausgabe"};
constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

CModulePreview::CModulePreview(CModuleMainDlg& dialog, std::string context)
    : CDialog(kTemplate),
      m_pDialog(&dialog),
      m_strContext(std::move(context)),
      m_strResourceModule(dialog.Texts().resourceModule),
      m_strSection(dialog.Texts().section) {}

CModulePreview::~CModulePreview() {
    if (m_pDialog && m_pDialog->GetPreview() == this) m_pDialog->SetPreview(nullptr);
    m_graph2D.SetEventSink(nullptr);
    m_graph3D.SetEventSink(nullptr);
}

const CRuntimeClass* CModulePreview::GetThisClass() {
    static const CRuntimeClass c{"CModulePreview", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CModulePreview::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CModulePreview::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {OnNotifyEntry<CModulePreview>(TCN_SELCHANGE, kTabCtrl, &CModulePreview::OnTabChanged),
         OnCommandEntry<CModulePreview>(kEditButton, &CModulePreview::OnEditButton),
         OnCommandEntry<CModulePreview>(kPrintButton, &CModulePreview::OnPrintButton)}};
    return &map;
}

void CModulePreview::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGraph3D, m_graph3D);
    DDX_Control(pDX, kGraph2D, m_graph2D);
    DDX_Control(pDX, kDocumentView, m_document);
    DDX_Control(pDX, kTabCtrl, m_tab);
}

LRESULT CModulePreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleInModule(m_strResourceModule, [&] { return CDialog::WindowProc(message, wParam, lParam); });
}

BOOL CModulePreview::OnInitDialog() {
    CDialog::OnInitDialog();
    m_graph2D.SetEventSink(this, kGraph2D);
    m_graph3D.SetEventSink(this, kGraph3D);
    m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
    m_graph2D.Clear();
    int index = 0;
    for (const char* title : kTabTitles)
        m_tab.InsertItem(index++, LGV_Translate("ZEV Eingabe", m_strSection, m_strContext, title));
    m_tab.SetCurSel(kView2D);
    ShowSelectedTab();
    LayoutControls();
    return TRUE;
}

void CModulePreview::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowSelectedTab();
    *result = 0;
}

void CModulePreview::ShowControls(bool graph3D, bool graph2D, bool document) {
    if (m_graph3D.GetSafeHwnd()) m_graph3D.ShowWindow(graph3D ? SW_SHOW : SW_HIDE);
    if (m_graph2D.GetSafeHwnd()) m_graph2D.ShowWindow(graph2D ? SW_SHOW : SW_HIDE);
    if (m_document.GetSafeHwnd()) {
        m_document.ShowWindow(document ? SW_SHOW : SW_HIDE);
        m_document.EnableWindow(document ? TRUE : FALSE);
    }
    for (const int id : {kEditButton, kPrintButton})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(document ? SW_SHOW : SW_HIDE);
}

void CModulePreview::SelectTab(int tab) {
    if (m_tab.GetSafeHwnd()) m_tab.SetCurSel(tab);
}

void CModulePreview::ShowSelectedTab() {
    const int sel = m_tab.GetSafeHwnd() ? m_tab.GetCurSel() : -1;
    ShowControls(sel == kView3D, sel == kView2D, sel == kViewDocument);
    if (sel != kViewDocument) return;
    ShowView(kViewDocument);
    if (m_document.GetSafeHwnd())
        m_document.SetBackColor(
            static_cast<COLORREF>(ReadSettingInt(kSettingsKey, "rgb3", static_cast<int>(kWhite))));
}

void CModulePreview::ShowView(int view) {
    switch (view) {
        case kView3D:
            ShowControls(true, false, false);
            SelectTab(kView3D);
            return;
        case kView2D:
            ShowControls(false, true, false);
            SelectTab(kView2D);
            return;
        case kViewDocument: {
            ShowControls(false, false, false);
            if (!m_pDialog) return;
            m_pDialog->UpdateAllPages(TRUE);
            CMainDlgPosition& position = m_pDialog->Position();
            const std::string file = position.ViewOutputFile();
            const SViewCalcOutcome outcome = position.CalculateForView(true, true);
            if (!outcome.bCalculated && outcome.bInputChanged) {
                ShowView(kView2D);
                return;
            }
            position.ReadViewResults();
            ShowControls(false, false, true);
            if (m_document.GetSafeHwnd()) m_document.LoadRtfFile(file);
            SelectTab(kViewDocument);
            return;
        }
        case kViewLoadedDocument:
            ShowControls(false, false, true);
            SelectTab(kViewDocument);
            return;
        default:
            return;
    }
}

void CModulePreview::OnEditOutput() {
    if (m_pDialog) m_pDialog->Position().OpenOutput();
}

void CModulePreview::OnPrintOutput() {
    if (m_pDialog) PrintFile(m_pDialog->Position().ViewOutputFile());
}

void CModulePreview::OnGraphEvent(const GraphEvent& event) {
    if (event.controlId == kGraph2D) OnGraph2DEvent(event);
    if (event.controlId == kGraph3D) OnGraph3DEvent(event);
}

void CModulePreview::OnGraph2DEvent(const GraphEvent& event) {
    if (event.id == kGraphEventPick && m_pDialog)
        m_pDialog->Position().OnViewPick(static_cast<int>(event.value));
}

void CModulePreview::OnGraph3DEvent(const GraphEvent& event) {
    if (event.id == kGraphEvent3DPick) {
        if (m_pDialog) m_pDialog->Position().OnViewPick(static_cast<int>(event.value));
        return;
    }
    if (event.id != kGraphEvent3DCommand) return;
    // command 1 keeps the view the user turned to, command 2 goes back to it
    if (event.value == 1) {
        m_graph3D.GetView3D(m_storedView.data());
        m_bViewStored = true;
    } else if (event.value == 2 && m_bViewStored) {
        m_graph3D.SetView3D(m_storedView.data());
        m_graph3D.Refresh3D();
    }
}

void CModulePreview::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void CModulePreview::LayoutControls() {
    if (!m_graph3D.GetSafeHwnd() || !m_graph2D.GetSafeHwnd() || !m_document.GetSafeHwnd() ||
        !m_tab.GetSafeHwnd())
        return;
    if (!m_bResizerSet) {
        RECT tab{};
        RECT view{};
        GetRectInParent(m_hWnd, m_tab.GetSafeHwnd(), &tab);
        GetRectInParent(m_hWnd, m_graph3D.GetSafeHwnd(), &view);
        const int a = static_cast<int>(view.left - tab.left);
        const int b = static_cast<int>(view.top - tab.top);
        for (CWnd* control : {static_cast<CWnd*>(&m_graph3D), static_cast<CWnd*>(&m_graph2D),
                              static_cast<CWnd*>(&m_document)})
            m_resize.Add(control->GetSafeHwnd(), 0, 0, 100, 100, 2 * a, a + b, -2 * a, -2 * a);
        m_resize.Add(m_tab.GetSafeHwnd(), 0, 0, 100, 100, a, a, -a, -a);
        m_bResizerSet = true;
    }
    RECT client{};
    GetClientRect(&client);
    m_resize.Resize(client);
    RECT r{};
    GetRectInParent(m_hWnd, m_graph3D.GetSafeHwnd(), &r);
    m_graph3D.SetWindowRect3D(static_cast<short>(r.left), static_cast<short>(r.top),
                              static_cast<short>(r.right - r.left), static_cast<short>(r.bottom - r.top));
    GetRectInParent(m_hWnd, m_graph2D.GetSafeHwnd(), &r);
    m_graph2D.SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top),
                            static_cast<short>(r.right - r.left), static_cast<short>(r.bottom - r.top));
}

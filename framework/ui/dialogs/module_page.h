// The base of every input page of a module type: a child dialog of the main input dialog
// that exchanges its data only while it is shown and the position is of its own type,
// saves when it is hidden and loads when it is shown, never closes on Enter or Escape, and opens
// the help document on F1. Its window texts are translated in its own context.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dialog.h"

class CModuleMainDlg;
class CModulePreview;

class CModulePage : public CDialog {
public:
    CModulePage(UINT templateId, std::string type, std::string context);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetMainDialog(CModuleMainDlg* dialog) { m_pMainDlg = dialog; }
    CModuleMainDlg* GetMainDialog() const { return m_pMainDlg; }
    void SetPreview(CModulePreview* preview) { m_pPreview = preview; }
    CModulePreview* GetPreview() const { return m_pPreview; }
    const std::string& GetTypeName() const { return m_strType; }
    bool IsShown() const { return m_bShown; }
    // The position is of this page's type (a page may serve more than one).
    virtual bool IsOwnType() const;
    // Shows the part of the page (a sub-tab) that holds the control; most pages have none.
    virtual void RevealControl(CWnd* /*control*/) {}

    BOOL OnInitDialog() override;
    // TRUE and nothing done unless the page is shown and the position is of its type.
    BOOL UpdateData(BOOL bSave = TRUE) override;
    void OnOK() override {}
    // Escape inside a page neither ends nor hides it: only the host destroys the dialog.
    void OnCancel() override {}

protected:
    // A loads page's value transfer ("Lastübernahme"): the page saves, the transfer dialog runs
    // on the position's variable sheet and after OK the sheet page takes the values over.
    // True after OK; the caller then loads its pages and redraws.
    bool RunValueTransfer();
    // The exchange behind the guard: the page's grids, then the dialog exchange.
    virtual BOOL ExchangePage(BOOL bSave) { return CDialog::UpdateData(bSave); }
    // Show: the page loads; hide: it saves. The shown flag is set before a show and
    // cleared after a hide.
    virtual void OnPageShown() { UpdateData(FALSE); }
    virtual void OnPageHidden() { UpdateData(TRUE); }
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnHelpInfo(HELPINFO* info) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string Translate(const char* text) const;

    std::string m_strType;
    std::string m_strContext;
    bool m_bShown = false;
    CModuleMainDlg* m_pMainDlg = nullptr;
    CModulePreview* m_pPreview = nullptr;
};

// The help document beside the host program, opened by the shell; a failure is not reported.
void OpenHelpDocument();
// Runs a window's message handling with the library's resources searched first; an
// exception is reported to the user and the message counts as not handled.
LRESULT HandleInModule(const std::string& resourceModule, const std::function<LRESULT()>& handle);

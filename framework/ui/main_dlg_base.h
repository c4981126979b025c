// The base of every module's main input dialog, which the host parents into one of its
// windows: it never closes itself on Enter or Escape, remembers its size at start-up,
// selects a tab from outside (the plausibility dialog jumps to an input field through it)
// and builds the path of a module's defaults template position.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/zvdom/zvdom.h"

class CMainDlgBase : public CDialog {
public:
    CMainDlgBase() = default;
    explicit CMainDlgBase(UINT templateId, CWnd* pParent = nullptr) : CDialog(templateId, pParent) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    // The host alone destroys a main dialog.
    void OnOK() override {}
    void OnCancel() override {}

    // Shows the pages of the selected tab and hides the others; the base shows nothing.
    virtual void ShowTabPage() {}

    // Selects tab nTab (a page id for a CZEVTabCtrl, else a tab position) and shows its
    // pages. The tab that is current already is left alone, except tab 0, whose pages
    // are always shown again.
    void SelectTab(int nTab, CTabCtrl* pTab);
    // Brings a control of the shown page to the front where the page shows its controls in
    // parts of its own (sub-tabs); the base has none.
    virtual void RevealControl(CWnd* /*control*/) {}
    void GetInitialSize(int& nWidth, int& nHeight) const;

protected:
    int m_nInitWidth = 0;
    int m_nInitHeight = 0;
};

// "<shared data>\Vorlagen\ZV-<program>[_<module>] Vorbelegung.zvx", or below the folder
// of the user's setting "VorlagenDir" when it has one.
std::string GetDefaultsTemplatePath(const std::string& program, const std::string& module);
// Copies the module's defaults template to `target` (nothing when there is none), makes
// the copy writable and opens it; 0 when the target cannot be opened. The caller closes
// the document.
ZVHANDLE OpenDefaultsTemplateCopy(const std::string& program, const std::string& module,
                                  const std::string& target);

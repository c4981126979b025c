// Dialogs made from templates, modeless (Create) or modal (DoModal), and the dialog
// manager that gives Tab, Enter, Escape, arrows and F1 their dialog meaning.
//
// DoModal creates the dialog owned by its parent's top-level window (WM_SIZE before the
// controls exist, then the controls, WM_INITDIALOG, WM_SHOWWINDOW), disables the owner,
// runs the script a test registered for it, and when there is none or the script left
// it open, fires its due timers and then presses Escape. The run ends hidden first, then
// destroyed; the owner is enabled again. EndDialog on a modeless dialog only hides it.
#pragma once

#include "platform/ui/window.h"
#include "platform/win/export.h"

#include <vector>

struct DialogTemplate;

class ZEV_API CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;
    using CWnd::Create;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Modeless: a child page stays hidden unless its template says visible.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    BOOL IsModal() const { return m_bModal; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, UINT code) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL CreateFromTemplate(const DialogTemplate& dialog, HWND parent, bool modal);

    bool m_bModal = false;
    bool m_bEnded = false;
    INT_PTR m_nModalResult = -1;
};

// The dialog manager: handles a key message for `dialog` or one of its controls.
ZEV_API BOOL IsDialogMessage(HWND dialog, MSG* msg);
// The visible, enabled default push button of a dialog, else IDOK.
ZEV_API int GetDefaultButtonId(HWND dialog);
// The modal dialogs running now, innermost last.
ZEV_API std::vector<CDialog*> GetModalStack();

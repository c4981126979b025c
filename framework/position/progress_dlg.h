// The progress window of long runs: a bar, a percent text, a status text and a cancel
// button. While it exists its owner is disabled; every call that moves the bar first
// handles the waiting window messages, so the window stays alive and "Abbrechen" is
// seen although the work runs on the user-interface thread.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/progress_ctrl.h"

class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(UINT captionId = 0);
    ~CProgressDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    using CDialog::Create;
    BOOL Create(CWnd* parent = nullptr);
    BOOL DestroyWindow() override;

    void SetRange(int lower, int upper);
    int SetStep(int step);
    int SetPos(int pos);
    int DeltaPos(int delta);
    int StepIt();
    void SetStatusText(const std::string& text);
    // The cancel flag, cleared by reading it.
    BOOL IsCancelled();
    void PumpMessages();
    void EnableOwner();

    CProgressCtrl m_Progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdatePercent(int pos);

    UINT m_nCaptionID;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    BOOL m_bCancel = FALSE;
    BOOL m_bParentDisabled = FALSE;
    HWND m_hOwner = nullptr;
};

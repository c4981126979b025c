// A small modal message window that closes itself after a given time, or at once when
// the user presses OK.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

class CShortInfoDlg : public CDialog {
public:
    explicit CShortInfoDlg(CWnd* parent = nullptr);
    ~CShortInfoDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetMessage(const std::string& text, UINT timeMs);
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    static constexpr UINT_PTR kTimerId = 0x1234;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR id) override;

private:
    std::string m_strMessage;
    UINT m_nTime = 1000;
};

// Shows the text in a short information window without a parent for the given time and
// returns when it has closed.
void ShowShortInfo(const std::string& text, int milliseconds);

// Asks for the share of permanent loads in the total load, which only glued laminated timber
// in service class 2 needs. The text is taken as a number between 0 and 1, with a decimal
// comma or point; anything else is refused with a message naming the field and the text, and
// the dialog stays open.
//
// Use: AskLoadRatio(parent, type.AnteilG) - or CLoadRatio with m_strRatio as the pages do.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/dialog.h"

class CLoadRatio : public CDialog {
public:
    explicit CLoadRatio(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The share a text stands for: a number from 0 to 1, "0,5" as 0.5; none for anything else.
    static std::optional<double> ParseRatio(const std::string& text);

    std::string m_strRatio;
};

// Shows the share (as "%.3lf") for editing; TRUE and the new share after OK, FALSE and the
// share unchanged after "Abbrechen".
BOOL AskLoadRatio(CWnd* parent, double& share);

// The editor's settings dialog: how formula errors are marked in the document, how the
// load-transfer protocol is handled, and the page number the printed document starts
// with. The five switches are user settings (section "Wevo"); the page number belongs
// to the document and is exchanged by the caller.
#pragma once

#include "platform/ui/dialog.h"

class CWevoDlgSettings : public CDialog {
public:
    explicit CWevoDlgSettings(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    const MessageMap* GetMessageMap() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnGenErrors();

    int bGenErrors = 1;
    int bVariableOverwritten = 1;
    int bUnknownVar = 1;
    int ltCmd = 0;
    int ltHide = 0;
    int firstPage = 1;

private:
    void EnableErrorChecks();
};

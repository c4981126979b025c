// The general output settings of a position (dialog 517, "Allgemeine Einstellungen"):
// a free text line for the calculation document, the first page number, a page break
// after the pre-text tables and, where offered, thicker lines in graphics. The settings
// pages of the modules open it modally on the position data object.
#pragma once

#include <string>

#include "framework/ui/general_output_data.h"
#include "platform/ui/dialog.h"
#include "platform/ui/spin_ctrl.h"

class CDlgAllg : public CDialog {
public:
    explicit CDlgAllg(CWnd* pParent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CGeneralOutputData* pData) { m_pData = pData; }
    BOOL OnInitDialog() override;

    CSpinButtonCtrl m_spin;
    int m_nFirstPage = 0;
    std::string m_strFreeText;
    BOOL m_bPageBreak = FALSE;
    BOOL m_bThickLines = FALSE;
    CGeneralOutputData* m_pData = nullptr;  // not owned; set by the opener
    BOOL m_bShowThickLines = FALSE;         // whether the thick-lines check box is offered

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnOK() override;

private:
    void OnHelp();
};
